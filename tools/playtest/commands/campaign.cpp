// The `campaign` command: a new player who goes from the splash to the end of a restaurant by taps alone. The maps,
// the popups, the tutorials, the downloads and the upgrade shelves are all passed through their own buttons; the
// shifts are played by the automatic player with only the upgrades that the campaign bought.
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/io/log.h"
#include "engine/io/missing.h"
#include "engine/scene/director.h"
#include "engine/scene/input.h"
#include "engine/text/label.h"
#include "level/pa_top_panel.h"
#include "level/screens/booster_slot.h"
#include "level/walkthrough.h"
#include "playtest/autoplay/trial.h"
#include "playtest/driver.h"
#include "playtest/registry.h"
#include "playtest/session.h"
#include "playtest/steps/worldmap.h"
#include "restaurants/kit/kitchen.h"
#include "shop/upgrade/upgrade_card.h"
#include "shop/upgrade/upgrade_pop.h"
#include "state/dispatch.h"
#include "state/hint_gate.h"
#include "state/level_state.h"
#include "state/progress.h"
#include "state/registry.h"
#include "state/wallet.h"
#include "widgets/loading_screen.h"
#include "widgets/popup.h"
#include "widgets/popup_effects.h"
#include "widgets/tap_layer.h"
#include "worldmap/level_screen.h"
#include "worldmap/level_thumb.h"

using namespace engine;

namespace playtest {
namespace {

// Bounds, all in game time, so that a campaign that cannot go on says so rather than running for ever.
// In one place (the same screens and hint) for this long, it is stuck.
constexpr double kLongestStay = 180;
// A campaign that has won no shift for this long makes no progress.
constexpr double kLongestWithoutWin = 1800;
// Losses of one shift before it gives up on it.
constexpr int kMostLosses = 14;
// Losses of one shift before it takes the boosters it owns.
constexpr int kLossesBeforeBoosters = 3;
// Losses of one shift before each try may also buy the second chance once, with diamonds, as a player would: a few
// shifts ask for more than their limit lets in.
constexpr int kLossesBeforeSecondChance = 6;
// A heart comes back every so often; the clock is moved on by this much while it waits for one.
constexpr double kHeartWaitStep = 5 * kSecondsPerMinute;
// Wheel turns towards the start of a map before it gives up on finding the upgrade button.
constexpr int kMostScrolls = 6;
constexpr int kScrollNotches = 20;
// How long a popup that the campaign has no use for is watched before it is left.
constexpr double kFirstLook = 1.5;
// Taps on one step of a tutorial before the finger is held there instead, and for how long.
constexpr int kTapsBeforeHolding = 4;
constexpr double kHoldSeconds = 3.5;
// The top edge of the screen has nothing to tap by mistake.
constexpr float kTopMargin = 4;

std::string joined(const std::vector<std::string>& screens) {
    std::string line;
    for (const std::string& screen : screens) line += (line.empty() ? "" : " ") + screen;
    return line;
}

std::string joinedScreens() {
    return joined(screens());
}

// Presses the first of these labels that is on show, once its button has popped in: a button that is still settling
// takes no taps.
bool pressAny(std::initializer_list<std::string_view> labels) {
    constexpr double kLongestEntrance = 2;
    const std::vector<std::string> shown = texts();
    for (std::string_view text : labels) {
        if (std::ranges::find(shown, text) == shown.end()) continue;
        const Handle<> label = findTopmost([text](Node& node) {
            const auto* label = as<Label>(node);
            return label && label->text() == text && isOnShow(node);
        });
        waitUntil([&] { return !label || !isSettling(label->parent()); }, kLongestEntrance);
        press(text);
        return true;
    }
    return false;
}

// The map's upgrade button, which flickers between two pictures; empty when it is not on show.
std::string upgradeButton() {
    for (const std::string& picture : images()) {
        if (picture == "KQ2_LvlUpgradeBtn1.png" || picture == "KQ2_LvlUpgradeBtn2.png") return picture;
    }
    return "";
}

// Drags the running map until the signpost with that text stands clear of the display's edges, and taps it.
void tapSignpost(std::string_view text) {
    constexpr float kNearEnough = 250;
    constexpr float kLongestDrag = 300;
    constexpr int kMostDrags = 20;
    const auto signpost = [text]() -> Node* {
        return findTopmost([text](Node& node) {
            const auto* label = as<Label>(node);
            return label && label->text() == text && label->isShown();
        });
    };
    const Vec2 middle{director().visibleSize().width / 2, director().visibleSize().height / 2};
    float before = 0;
    for (int drags = 0; drags < kMostDrags; ++drags) {
        const Node* post = signpost();
        if (!post) throw Failure(format("the map has no signpost \"%s\"", text));
        const float x = post->worldBox().center().x;
        if (std::abs(middle.x - x) < kNearEnough || x == before) break;
        before = x;
        // The map moves twice as far as the finger.
        drag(middle, middle + Vec2(std::clamp((middle.x - x) / 2, -kLongestDrag, kLongestDrag), 0));
    }
    tap(signpost()->worldBox().center());
}

const Walkthrough* askingHint() {
    const auto* hint = find<Walkthrough>();
    return hint && (hint->tapTarget() || hint->asksForAnyTap()) ? hint : nullptr;
}

// The topmost popup, which is the one that takes taps.
const TapLayer* topPopup() {
    return static_cast<const TapLayer*>(findTopmost([](Node& node) {
        const auto* layer = as<TapLayer>(node);
        return layer && layer->isModal() && layer->isShown() && &node != director().mainLayer();
    }));
}

// Every shift played, and the last key box opened, which opens the next restaurant; the last restaurant has no next one
// to open, so all its boxes are.
bool isComplete(int truck) {
    for (int level = 1; level <= shippedLevelCount(truck); ++level) {
        if (getTruckSubLevel(truck, level) < kShiftsPerLevel) return false;
    }
    if (truck < kTruckCount) return getTruckStatus(truck + 1) == kTruckOpen;
    return std::ranges::all_of(CMNGetKeyStations(truck),
                               [truck](int station) { return getLevelKeyAnim(truck, station) >= kKeyCollected; });
}

class Campaign {
public:
    explicit Campaign(int lastTruck) : lastTruck_(lastTruck) {}

    void play();

private:
    void act();
    void followHint(const Walkthrough& hint);
    void playShift();
    void onMap(LevelScreen& map);
    void onPopup(const std::string& popup);
    void onLevelStart();
    void shop();
    void waitForHeart();
    void leaveUnknown(const std::string& popup);

    // Coins from the last shifts go into the kitchen before the next: after a new level, or when the cheapest
    // upgrade has become affordable.
    bool wantsShelves() const { return getReachLevelGlobal() != shelvesSeenAt_ || getCoin() >= cheapestLeft_; }
    bool look();
    void note(const std::string& line) const;
    [[noreturn]] void fail(const std::string& why) const;

    int lastTruck_;
    int shifts_ = 0;
    int lost_ = 0;
    std::map<std::tuple<int, int, int>, int> losses_;
    double lastWin_ = 0;

    // The screens as last looked at, which stand until the next frame or gesture.
    std::vector<std::string> open_;
    std::string place_;
    double arrivedAt_ = 0;
    // The cheapest upgrade that was on sale when the shelves were left, and the level it was seen at.
    int cheapestLeft_ = 0;
    int shelvesSeenAt_ = 0;
    int leaveTries_ = 0;
    int scrollsToShelves_ = 0;
    int doubledShift_ = 0;
    int hintTapped_ = 0;
    int hintTaps_ = 0;
};

void Campaign::note(const std::string& line) const {
    if (options().verbose) logInfo("campaign: %s  [%s]", line, joinedScreens());
}

void Campaign::fail(const std::string& why) const {
    throw Failure(format("%s, on the screens: %s (hint %s), after %d shifts, with %d coins", why, joinedScreens(),
                         isHintAvailable ? std::to_string(HintIdentity) : "none", shifts_, getCoin()));
}

bool Campaign::look() {
    open_ = screens();
    const std::string place = format("%s hint %d", joined(open_), isHintAvailable ? HintIdentity : -1);
    if (place == place_) return false;
    place_ = place;
    arrivedAt_ = director().time();
    leaveTries_ = 0;
    return true;
}

void Campaign::play() {
    Session game;
    launch();
    lastWin_ = director().time();
    int reported = 0;
    while (!isComplete(lastTruck_)) {
        look();
        const double now = director().time();
        if (now - arrivedAt_ > kLongestStay) fail(format("no way on for %.0f seconds", now - arrivedAt_));
        if (now - lastWin_ > kLongestWithoutWin) fail(format("no shift won for %.0f seconds", now - lastWin_));
        act();
        for (; reported < lastTruck_ && isComplete(reported + 1); ++reported) {
            print(format("restaurant %d complete: %d coins, %d shifts, %d lost", reported + 1, getCoin(), shifts_,
                         lost_));
        }
    }
    const int coins = getCoin();
    game.end();
    if (options().strictAssets && !missingAssets().empty()) {
        throw Failure(format("%d missing assets were asked for, the first %s", missingAssets().size(),
                             missingAssets().front().name));
    }
    print(format("reached %d with %d coins after %d shifts", lastTruck_, coins, shifts_));
}

void Campaign::act() {
    if (director().isChangingScene() || find<KQLoadingScreen>()) return wait(kSettleSeconds);
    const std::vector<std::string>& open = open_;
    if (Kitchen* running = Kitchen::running(); running && open.size() == 1) {
        if (running->isTouchEnabled() && running->referee().stage() == PATopPanel::Stage::Running) return playShift();
    }
    if (const Walkthrough* hint = askingHint(); hint && (isHintAvailable || open.size() == 1)) return followHint(*hint);
    if (open.size() > 1) return onPopup(open.back());
    if (open.empty()) return wait(kSettleSeconds);
    if (auto* map = find<LevelScreen>(); map && director().mainLayer() == map) return onMap(*map);
    // The event restaurant, which a tutorial leads into, is left for the restaurants' maps.
    if (open.front() == "BUE_UpgradeScreen1") {
        if (director().time() - arrivedAt_ < kFirstLook) return wait(kSettleSeconds);
        note("leave the event restaurant");
        return back();
    }
    if (open.front() == "KQMainScreen") {
        if (!pressAny({"Start"})) wait(kSettleSeconds);
        return;
    }
    wait(kSettleSeconds);
}

void Campaign::followHint(const Walkthrough& hint) {
    const Size screen = director().visibleSize();
    const Vec2 point = hint.asksForAnyTap() ? Vec2{screen.width / 2, screen.height - kTopMargin} : *hint.tapTarget();
    // A step that taps do not move on asks for the finger to stay, as its text says.
    hintTaps_ = HintIdentity == hintTapped_ ? hintTaps_ + 1 : 1;
    hintTapped_ = HintIdentity;
    if (hintTaps_ % kTapsBeforeHolding == 0) {
        note(format("hint %d: hold %.0f %.0f", HintIdentity, point.x, point.y));
        input().touchBegan(point);
        wait(kHoldSeconds);
        input().touchEnded(point);
        return wait(kSettleSeconds);
    }
    note(format("hint %d: tap %.0f %.0f", HintIdentity, point.x, point.y));
    tap(point);
}

void Campaign::playShift() {
    const std::tuple<int, int, int> id{RunningTruck, runningLocalLevel(), WhichSubLevel};
    const int losses = losses_[id];
    const Tactics& tactics = tacticsToTry()[losses % tacticsToTry().size()];
    const int continues = losses >= kLossesBeforeSecondChance ? 1 : 0;
    const ShiftResult result = Player(tactics, continues).playShift();
    ++shifts_;
    if (options().verbose) {
        print(format("%d %d %d  %s: %s", std::get<0>(id), std::get<1>(id), std::get<2>(id), tactics.name,
                     result.summary));
    }
    if (!result.ended) fail(format("shift %d %d %d never ended", std::get<0>(id), std::get<1>(id), std::get<2>(id)));
    if (result.won) {
        lastWin_ = director().time();
        return;
    }
    ++lost_;
    if (++losses_[id] >= kMostLosses) {
        fail(
            format("shift %d %d %d was lost %d times", std::get<0>(id), std::get<1>(id), std::get<2>(id), kMostLosses));
    }
}

void Campaign::onMap(LevelScreen& map) {
    if (map.isBusy()) return wait(kSettleSeconds);
    const int truck = RunningTruck;
    if (isComplete(truck)) {
        note("next restaurant");
        return tapSignpost("Next Restaurant");
    }
    if (wantsShelves()) {
        const std::string button = upgradeButton();
        if (button.empty() && ++scrollsToShelves_ <= kMostScrolls) {
            // The shelves' button stands at the start of the map.
            note("scroll to the upgrade button");
            input().wheel({director().visibleSize().width / 2, director().visibleSize().height / 2},
                          {0, kScrollNotches});
            return wait(1);
        }
        scrollsToShelves_ = 0;
        shelvesSeenAt_ = getReachLevelGlobal();
        cheapestLeft_ = getCoin() + 1;
        if (!button.empty()) {
            note("upgrades");
            return tapImage(button);
        }
    }
    // The first level that still has shifts to play, or the key box that stands in the way.
    int box = 0;
    for (int level = 1; level <= shippedLevelCount(truck) + 1; ++level) {
        const LevelThumb* thumb = map.thumbOf(level);
        if (!thumb || !thumb->isVisible()) break;
        if (thumb->keyBox()) {
            if (!box) box = level;
            continue;
        }
        if (thumb->isLocked() || getTruckSubLevel(truck, level) >= kShiftsPerLevel) continue;
        note(format("level %d", level));
        return tapLevel(level);
    }
    if (!box) fail("the map offers no level to play");
    note(format("key box %d", box));
    tapLevel(box);
}

void Campaign::onLevelStart() {
    if (wantsShelves() && !isHintAvailable && pressAny({"Upgrade"})) {
        note("upgrades from the level start");
        shelvesSeenAt_ = getReachLevelGlobal();
        cheapestLeft_ = getCoin() + 1;
        return;
    }
    // A shift lost again and again is played with the boosters the campaign has.
    if (losses_[{RunningTruck, runningLocalLevel(), WhichSubLevel}] >= kLossesBeforeBoosters) {
        for (Node* node : nodesOnShow()) {
            const auto* slot = dynamic_cast<const BoosterSlot*>(node);
            if (!slot || slot->state() != BoosterSlot::State::Offered || !slot->isOwned()) continue;
            note(format("tick booster %d", slot->booster()));
            return tap(slot->worldBox().center());
        }
    }
    if (getHearts() == 0) note("no hearts");
    note("play");
    if (!pressAny({"Play"})) wait(kSettleSeconds);
}

// Buys the upgrade that the shelves recommend for as long as the coins last.
void Campaign::shop() {
    auto* shelves = find<upgradePop>();
    const UpgradeCard* best = nullptr;
    int cheapest = 0;
    for (const UpgradeCard& card : shelves->cards()) {
        if (!card.isOnSale()) continue;
        if (cheapest == 0 || card.price() < cheapest) cheapest = card.price();
        if (card.price() <= getCoin() && (!best || card.price() < best->price())) best = &card;
    }
    if (const UpgradeCard* recommended = shelves->recommended(); recommended && recommended->price() <= getCoin()) {
        best = recommended;
    }
    if (!best) {
        cheapestLeft_ = cheapest == 0 ? getCoin() + 1 : cheapest;
        note(format("leave the shelves, the cheapest at %d", cheapest));
        return back();
    }
    note(format("upgrade %d to %d for %d", best->item(), best->level() + 1, best->price()));
    tap(best->picture()->worldBox().center());
}

void Campaign::waitForHeart() {
    if (getHearts() > 0) {
        note("hearts are back");
        return back();
    }
    note("wait for a heart");
    advanceClock(kHeartWaitStep);
    wait(1);
}

void Campaign::leaveUnknown(const std::string& popup) {
    // A tutorial may yet come to lead through it.
    if (director().time() - arrivedAt_ < kFirstLook) return wait(kSettleSeconds);
    note("leave " + popup);
    ++leaveTries_;
    if (leaveTries_ % 3 == 1) return back();
    if (pressAny({"OK", "Collect", "Claim", "Close", "Continue", "Later", "No Thanks", "Cancel"})) return;
    wait(1);
}

void Campaign::onPopup(const std::string& popup) {
    // Taps do nothing while a popup comes in or goes.
    const TapLayer* top = topPopup();
    if (top && top->isLocked()) return wait(kSettleSeconds / 2);
    if (const auto* shown = dynamic_cast<const Popup*>(top); shown && shown->isClosing()) return wait(kSettleSeconds);
    if (popup == "LevelStart") return onLevelStart();
    if (popup == "KQTargetPopup") return tap({director().visibleSize().width / 2, director().visibleSize().height / 2});
    if (popup == "KQCompleteScreen") {
        // The coins of a shift are doubled for watching a video, once.
        if (doubledShift_ != shifts_ && pressAny({"Double Coin"})) {
            note("double the coins");
            doubledShift_ = shifts_;
            return;
        }
        if (!pressAny({"Next"})) wait(kSettleSeconds);
        return;
    }
    if (popup == "KQSecondChance") return back();
    if (popup == "KQFailScreen") {
        if (!pressAny({"Try Again"})) wait(kSettleSeconds);
        return;
    }
    if (popup == "KQHeartShop") return waitForHeart();
    if (popup == "upgradePop") return shop();
    if (popup == "UpgradeConfirm") {
        if (!pressAny({"Upgrade"})) wait(kSettleSeconds);
        return;
    }
    if (popup == "DownloadAsk") {
        note("download");
        // The event's pack is asked for in a word of its own.
        if (!pressAny({"Download This Truck", "Download"})) wait(kSettleSeconds);
        return;
    }
    if (popup == "DownloadConfirmation_Popup") {
        if (!pressAny({"Yes"})) wait(kSettleSeconds);
        return;
    }
    // A rewarded video pays when it has run out, and a download ends by itself.
    if (popup == "VideoCard" || popup == "DownloadRunning" || popup == "DownloadPopup") return wait(1);
    // Its back key goes on with the event's round.
    if (popup == "PickPlate_ExitPopup") {
        if (!pressAny({"Exit & Claim"})) wait(kSettleSeconds);
        return;
    }
    if (popup == "KQGiftPopup") {
        if (!pressAny({"Collect"})) wait(kSettleSeconds);
        return;
    }
    leaveUnknown(popup);
}

const Commands kCommands{
    {"campaign", "R", "plays from a new profile by taps alone until that restaurant is complete",
     [](const Words& words) {
         const int truck = words.integer(0);
         if (truck < 1 || truck > kTruckCount || !findRestaurant(truck)) {
             throw BadUsage(format("there is no restaurant %d", truck));
         }
         Campaign(truck).play();
     }},
};

}  // namespace
}  // namespace playtest
