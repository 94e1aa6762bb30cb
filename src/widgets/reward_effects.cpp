/*
 * Flies icons to and from the wallet display and keeps new credits out of the displayed totals for
 * a while. An earning changes the wallet first and records the amount in a shared table under a
 * ticket; the shown totals subtract what the table holds until the ticket is erased. An Unshown
 * owns its ticket until it is shown, destroyed or handed to a timer. Payments debit the wallet
 * directly and fly icons the other way. The icons remove themselves when their flight ends.
 */
#include "widgets/reward_effects.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <map>

#include "engine/core/random.h"
#include "engine/fx/particles.h"
#include "engine/scene/actions.h"
#include "engine/scene/director.h"
#include "state/sound.h"
#include "state/wallet.h"
#include "widgets/screen.h"
#include "widgets/sprites.h"
#include "widgets/tags.h"
#include "widgets/wallet_display.h"

using namespace engine;

namespace {

// Also the cap in flyIcons and the number by which addIcon finds the last icon.
constexpr int kIcons = 4;
constexpr float kIconGap = 0.015f;
constexpr int kFlightZ = 100000;
constexpr int kLowFlightZ = 10000;

using Counter = const Node* (WalletDisplay::*)() const;

// What sets one currency's effect apart from another's. The constants below fill it by position,
// so a new field in the middle shifts the values after it.
struct Reward {
    const char* picture;
    const char* tail;
    Counter counter;  // Null when no display shows it.
    Unshown (*credit)(int amount);
    // The x to fly to when there is neither a display nor a target.
    float defaultX;
    // Icons start up to this far from the source on either side, on each axis.
    Vec2 scatter;
    float scale;
    float pause;
    // The lower limit of the curve's random bend; the upper one is 150 for each currency.
    float leastBend;
    int z;
    // A heart trails its sparks from its middle, and is gone the moment it lands.
    bool heart = false;
};

constexpr Reward kCoin{"UITopPanelCoin.png",
                       "CoinTailParticle.plist",
                       &WalletDisplay::coinCounter,
                       creditCoins,
                       704,
                       {25, 25},
                       0.7f,
                       0.2f,
                       50,
                       kLowFlightZ};
constexpr Reward kDiamond{"UITopPanelDiamond.png",
                          "DiamondTailParticle.plist",
                          &WalletDisplay::diamondCounter,
                          creditDiamonds,
                          503,
                          {15, 10},
                          0.7f,
                          0.1f,
                          50,
                          kFlightZ};
constexpr Reward kHeart{"UITopPanelHeart.png",
                        "CoinTailParticle.plist",
                        nullptr,
                        creditHearts,
                        302,
                        {25, 25},
                        0.8f,
                        0.2f,
                        100,
                        kLowFlightZ,
                        true};

// How long the icons of an earning fly; the slow ones are those of the "New" forms.
constexpr float kEarningSeconds = 0.5f;
constexpr float kSlowCoinsSeconds = 1;
constexpr float kSlowDiamondsSeconds = 0.8f;

struct Held {
    Unshown::Counter counter;
    int amount;
};

// Credits not yet displayed, by ticket. Ticket 0 is not used as a key, since it marks an Unshown
// that holds nothing.
std::map<int, Held> unshown;

int unshownOf(Unshown::Counter counter) {
    // Summed in 64 bits and then capped, as two holds of 2,000,000,000 would overflow an int.
    std::int64_t sum = 0;
    for (const auto& [ticket, held] : unshown) sum += held.counter == counter ? held.amount : 0;
    return static_cast<int>(std::min<std::int64_t>(sum, INT_MAX));
}

int shownOf(Unshown::Counter counter, int balance) {
    // With a balance of 500 and 120 held, 380 is shown. If spending brings the balance to 100
    // meanwhile, the floor shows 0 rather than -20.
    return std::max(balance - unshownOf(counter), 0);
}

// What a credit added, which a cap may make less than was asked.
Unshown credit(Unshown::Counter counter, int (*balance)(), void (*add)(int), int amount) {
    const int before = balance();
    add(amount);
    // The difference is held, not the request. If a cap of 99 cuts a credit of 10 on 95 down to 4,
    // holding 4 keeps 95 on display, while holding 10 would make it drop to 89.
    return {counter, balance() - before};
}

// Looks at the layer's named children first, then at the layer itself and its ancestors, so a
// panel on the layer wins over the display it stands on. Null when neither search finds one.
const WalletDisplay* findDisplay(const Node* layer) {
    for (const char* name : {kNameWalletPanel, kNameMapDisplay}) {
        if (const auto* display = layer->child<WalletDisplay>(name)) return display;
    }
    for (const Node* node = layer; node; node = node->parent()) {
        if (const auto* display = dynamic_cast<const WalletDisplay*>(node)) return display;
    }
    return nullptr;
}

Vec2 pointIn(const Node* layer, const Node* node) {
    // The two nodes may have different parents, so the position goes through world space.
    return layer->toLocal(node->worldPosition());
}

// A display wins over the target. Without one, a target whose x is 0 counts as not given, whatever
// its y.
Vec2 walletPoint(const Reward& reward, const Node* layer, Vec2 target) {
    const WalletDisplay* display = reward.counter ? findDisplay(layer) : nullptr;
    if (display) return pointIn(layer, (display->*reward.counter)());
    return target.x != 0 ? target : Vec2{reward.defaultX, 616 + HeightAdjust};
}

Vec2 randomVec(Vec2 low, Vec2 high) {
    const float x = lookFloat(low.x, high.x);
    return {x, lookFloat(low.y, high.y)};
}

Action flight(Vec2 from, Vec2 to, float seconds, float leastBend, bool fades = true) {
    // The curve's control point is the midpoint less the bend. From (0, 0) to (400, 600) with a
    // bend of (100, 100), it is (100, 200).
    const Vec2 bend = randomVec({leastBend, leastBend}, {150, 150});
    Action curve = bezierTo(seconds, from, (from + to) / 2 - bend, to);
    if (!fades) return sequence(std::move(curve), removeSelf());
    // After landing, the icon fades for 0.1 seconds and stays 0.15 more before it goes, along with
    // a tail if it has one.
    return sequence(std::move(curve), fadeTo(0.1f, 0), delay(0.15f), removeSelf());
}

// The first and the last of a group trail sparks.
MSSprite* addIcon(Node* layer, const char* picture, const char* tailFile, int number, Vec2 position, int z = kFlightZ,
                  bool tailInTheMiddle = false) {
    auto* icon = createTPSprite(layer, picture, position, z);
    icon->setGlobalZ(1);
    // The last is counted by kIcons and not by the group's size, so a flight of two icons has a
    // tail on the first alone.
    if (number == 0 || number == kIcons - 1) {
        if (tailInTheMiddle) {
            icon->addChild(make<ParticleSystem>(tailFile), 1)->setPosition(icon->size().center());
        } else {
            auto* tail = icon->add<ParticleSystem>(tailFile);
            tail->setPosition(icon->width() / 2, 5);
            // Global z does not pass from the icon to its child, so the tail gets the same value
            // itself.
            tail->setGlobalZ(1);
        }
    }
    return icon;
}

void popUpAndFly(Node* icon, const Reward& reward, float wait, Vec2 to, float seconds) {
    icon->setScale(0);
    // The flight's start is read here, before the icon moves. The hop has no net displacement, so
    // the icon is back on that point when the curve begins.
    icon->run(sequence(delay(wait), together(scaleTo(0.1f, reward.scale), jumpBy(0.1f, {}, 10)), delay(reward.pause),
                       flight(icon->position(), to, seconds, reward.leastBend, !reward.heart)));
}

// Every earning: the credit, held from the displays until the icons land, and the icons' flight to the wallet.
void earn(const Reward& reward, const Node* source, Node* layer, int amount, Vec2 target, float seconds, bool sound) {
    // The temporary hands its ticket to the timer; without showAfter, its destructor would end the
    // hold on this very line. An amount of 0 holds nothing, and the icons fly all the same.
    reward.credit(amount).showAfter(kCreditDelay);
    if (sound) Sound_CoinAdd();
    const Vec2 from = pointIn(layer, source);
    const Vec2 to = walletPoint(reward, layer, target);
    for (int i = 0; i < kIcons; ++i) {
        auto* icon = addIcon(layer, reward.picture, reward.tail, i, from + randomVec(-reward.scatter, reward.scatter),
                             reward.z, reward.heart);
        // Each icon starts 0.015 seconds after the one before, so the fourth waits 0.045.
        popUpAndFly(icon, reward, kIconGap * static_cast<float>(i), to, seconds);
    }
}

void flyOut(const Reward& reward, const Node* destination, Node* layer, Vec2 target, float seconds) {
    Sound_CoinGo();
    // The wallet's point is the start here and the node's the end, the reverse of an earning.
    flyIcons(layer, {.picture = reward.picture, .seconds = seconds, .tail = reward.tail},
             walletPoint(reward, layer, target), pointIn(layer, destination));
}

}  // namespace

void flyIcons(Node* layer, const IconFlight& icons, Vec2 from, Vec2 to) {
    // A count above four is cut to four; zero or less flies nothing.
    for (int i = 0; i < std::min(icons.count, kIcons); ++i) {
        auto* icon = addIcon(layer, icons.picture, icons.tail, i, from);
        icon->setScale(icons.scale);
        // Hidden until its turn, or the icons would sit in a pile on the starting point.
        icon->setVisible(false);
        icon->run(sequence(delay(kIconGap * static_cast<float>(i)), show(), flight(from, to, icons.seconds, 100)));
    }
}

Unshown::Unshown(Counter counter, int amount) {
    static int lastTicket = 0;
    // Nothing to hold: the ticket stays 0, and showing it later does nothing.
    if (amount <= 0) return;
    ticket_ = ++lastTicket;
    unshown[ticket_] = {counter, amount};
}

Unshown& Unshown::operator=(Unshown&& other) noexcept {
    // Moving onto itself would otherwise release the hold. For another object, the old hold ends
    // first, and the source is emptied so that its destructor can't end the one taken over.
    if (this != &other) {
        show();
        ticket_ = std::exchange(other.ticket_, 0);
    }
    return *this;
}

void Unshown::showAfter(float seconds) {
    if (ticket_ == 0) return;
    // The timer runs on the director's background, not on a layer that may close first. It
    // captures the ticket and not this object, which may be gone by then, and sets the object's
    // own ticket to 0 so that its destructor leaves the hold alone.
    director().background().run(after(seconds, [ticket = std::exchange(ticket_, 0)] { unshown.erase(ticket); }));
}

void Unshown::show() {
    // Can be called twice: the first call leaves ticket 0, which the table does not contain.
    unshown.erase(std::exchange(ticket_, 0));
}

Unshown creditCoins(int amount) {
    // The counter, the getter and the adder must belong to the same currency, or the hold would
    // lower another one's display.
    return credit(Unshown::kCoins, getCoin, INCCoin, amount);
}

Unshown creditDiamonds(int amount) {
    return credit(Unshown::kDiamonds, getDiamond, INCDiamond, amount);
}

Unshown creditHearts(int amount) {
    return credit(Unshown::kHearts, getHearts, INCHearts, amount);
}

int shownCoins() {
    return shownOf(Unshown::kCoins, getCoin());
}

int shownDiamonds() {
    return shownOf(Unshown::kDiamonds, getDiamond());
}

int shownHearts() {
    return shownOf(Unshown::kHearts, getHearts());
}

void forgetUnshownCredits() {
    // Timers already running find their tickets gone and erase nothing. Ticket numbers are not
    // restarted, so such a timer can't end a newer hold.
    unshown.clear();
}

void CoinAddEffect(const Node* source, Node* layer, int amount, Vec2 target, bool sound) {
    earn(kCoin, source, layer, amount, target, kEarningSeconds, sound);
}

void CoinAddEffectNew(const Node* source, Node* layer, int amount, Vec2 target, bool sound) {
    earn(kCoin, source, layer, amount, target, kSlowCoinsSeconds, sound);
}

void DiamondAddEffect(const Node* source, Node* layer, int amount, Vec2 target, bool sound) {
    earn(kDiamond, source, layer, amount, target, kEarningSeconds, sound);
}

void DiamondAddEffectNew(const Node* source, Node* layer, int amount, Vec2 target, bool sound) {
    earn(kDiamond, source, layer, amount, target, kSlowDiamondsSeconds, sound);
}

void HeartAddEffect(const Node* source, Node* layer, int amount, Vec2 target, bool sound) {
    earn(kHeart, source, layer, amount, target, kEarningSeconds, sound);
}

void ItemAddEffect(const Node* source, Node* layer, std::string_view picture, Vec2 target, bool sound) {
    if (sound) Sound_CoinAdd();
    // The item borrows the diamond's scatter, size, pause and bend, but has no tail.
    const Vec2 from = pointIn(layer, source) + randomVec(-kDiamond.scatter, kDiamond.scatter);
    auto* icon = createTPSprite(layer, picture, from, kFlightZ);
    icon->setGlobalZ(1);
    // A target with an x other than 0 is used even if there is a display. Otherwise walletPoint
    // gives the diamond counter, or the diamond's default point without a display.
    popUpAndFly(icon, kDiamond, 0, target.x != 0 ? target : walletPoint(kDiamond, layer, target), 0.5f);
}

void CoinDeductEffect(const Node* destination, Node* layer, int amount, Vec2 target) {
    // Only credits are held back, so the shown total falls at once, before the icons arrive.
    DECCoin(amount);
    Reward coin = kCoin;
    // A changed copy: with no display and no target, coins being paid start at x 503 and not at
    // the 704 where earned ones land.
    coin.defaultX = kDiamond.defaultX;
    flyOut(coin, destination, layer, target, 0.6f);
}

void DiamondDeductEffect(const Node* destination, Node* layer, int amount, Vec2 target) {
    DECDiamond(amount);
    // Diamonds being paid fly for 0.3 seconds, half the time of coins.
    flyOut(kDiamond, destination, layer, target, 0.3f);
}
