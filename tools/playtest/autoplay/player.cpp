/*
 * Plays one shift by touching the screen, from a fresh look at the kitchen before each move.
 * playShift() lets a hint on show go first, then cook(), and waits briefly when neither finds
 * anything to do. cook() has a Planner rank the taps, puts the dish chosen by dishToServe() in
 * front, and makes the first one that canTouch() allows. Touches and short waits go through
 * pass(), which keeps the order book, the diary and the count of lost customers up to date.
 */
#include "playtest/autoplay/player.h"

#include <algorithm>
#include <charconv>

#include "engine/core/format.h"
#include "engine/scene/director.h"
#include "level/pa_top_panel.h"
#include "level/referee/seats.h"
#include "level/walkthrough.h"
#include "playtest/driver.h"
#include "playtest/kitchens.h"
#include "restaurants/kit/kitchen.h"
#include "state/hint_gate.h"
#include "state/level_state.h"
#include "state/wallet.h"
#include "widgets/popup_effects.h"
#include "widgets/tags.h"
#include "widgets/tap_layer.h"
#include "widgets/widgets.h"

using namespace engine;

namespace playtest {
namespace {

// The first is the least time from one touch to the next, the second the wait when there was
// nothing to do.
constexpr double kTouchSeconds = 0.2;
constexpr double kGlanceSeconds = 0.1;
// Two touches closer than this may be taken for a double tap: the kitchen's window, and a margin, as the kitchen reads
// a touch in the frame before its timer closes the window.
constexpr double kDoubleTapSeconds = Kitchen::kDoubleTapSeconds + 0.05;
constexpr float kDoubleTapDistance = Kitchen::kDoubleTapDistance + 5;

constexpr float kComboLastMoment = 0.5f;
// Dishes are not held back from a customer below this patience, or in the last seconds.
constexpr float kUneasyPatience = 35;
constexpr int kClosingSeconds = 3;

// The second chance's offer for diamonds is the button with one on it; these boosters would pay for it first.
constexpr const char* kDiamondPicture = "SCDiamond.png";
constexpr int kContinueBoosters[] = {kBoosterExtraTime, kBoosterMoreCustomers};
constexpr double kLongestEntrance = 3;
constexpr double kLongestContinue = 3;

std::string listOf(const std::vector<int>& numbers) {
    std::string text;
    for (int number : numbers) text += format(text.empty() ? "%d" : "+%d", number);
    return text;
}

// The cast holds because the search accepts only a TextButton; goOn() copes with there being none.
TextButton* diamondOffer() {
    return static_cast<TextButton*>(findTopmost([](Node& node) {
        const auto* button = as<TextButton>(node);
        return button && button->icon() && button->icon()->pictureName() == kDiamondPicture && isOnShow(node);
    }));
}

}  // namespace

// The clock starts here and not in playShift(), whose time limit and diary both count from this
// moment.
Player::Player(Tactics tactics, int continues)
    : tactics_(std::move(tactics)),
      kitchen_(kitchen()),
      referee_(kitchen_.referee()),
      orders_(referee_),
      start_(director().time()),
      continuesLeft_(continues) {
    if (continues == 0) return;
    for (int booster : kContinueBoosters) addBooster(booster, -getBoosterCount(booster));
}

ShiftResult Player::playShift(double mostSeconds) {
    // goOn() spends a second chance, so it must come last: it is tried only once the shift is over
    // and while time remains. When it fails, the loop ends.
    while (director().time() - start_ < mostSeconds && (!isOver() || goOn())) {
        if (!followHint() && !cook()) pass(kGlanceSeconds);
    }
    const Scoreboard& score = referee_.score();
    const bool won = referee_.stage() == PATopPanel::Stage::Won;
    const std::string bought =
        continued_ == 0 ? "" : format(", %d second chance%s bought", continued_, continued_ == 1 ? "" : "s");
    return {.won = won,
            .ended = isOver(),
            .achieved = score.achieved(),
            .target = score.target(),
            .dishesServed = served_,
            .customersLost = lost_,
            .continues = continued_,
            .seconds = director().time() - start_,
            .summary = format("%d of %d; %d dishes served, %d combo coins, %d customers lost, %d thrown away%s%s",
                              score.achieved(), score.target(), served_, score.earnCombo(), lost_, discarded_, bought,
                              won ? "" : troubles()),
            .diary = diary_};
}

// The end screen decides, not the referee's stage. Between the two the loop keeps waiting, as
// cook() holds off unless the stage is Running.
bool Player::isOver() const {
    return kitchen_.child(kTagLevelEnd) != nullptr;
}

// Only a shift that ran out of its limit is bought on: a broken special goal stays broken. The profile is given the
// diamonds that the offer's button asks for, as a player would buy them, just before the tap.
bool Player::goOn() {
    if (continuesLeft_ == 0 || referee_.stage() != PATopPanel::Stage::Missed) return false;
    const auto* screen = dynamic_cast<const TapLayer*>(kitchen_.child(kTagLevelEnd));
    TextButton* offer = nullptr;
    // Looks the button up anew each time, so `offer` is the one found by the last check. It must
    // have come to rest, as the touch goes to where its centre is at that moment.
    const auto poppedIn = [&] {
        offer = diamondOffer();
        return screen && offer && !screen->isLocked() && !isSettling(offer);
    };
    if (!waitUntil(poppedIn, kLongestEntrance)) {
        faults_.insert("the second chance offers nothing for diamonds");
        return false;
    }
    const std::string& asked = offer->label()->text();
    int price = 0;
    // Reads the digits at the start of the label and ignores what follows them. No number, or one
    // that is not above 0, ends the attempt before any diamonds are given.
    if (std::from_chars(asked.data(), asked.data() + asked.size(), price).ec != std::errc{} || price <= 0) {
        faults_.insert("the second chance's price reads \"" + asked + "\"");
        return false;
    }
    INCDiamond(price);
    note(format("buy the second chance for %d diamonds", price));
    touch(offer->worldBox().center());
    const auto resumed = [this] { return !isOver() && referee_.stage() == PATopPanel::Stage::Running; };
    if (!waitUntil(resumed, kLongestContinue)) {
        faults_.insert("the second chance takes no tap");
        return false;
    }
    // Counted only once the end screen is gone and the shift runs again.
    --continuesLeft_;
    ++continued_;
    return true;
}

bool Player::followHint() {
    if (!isHintAvailable && !referee_.isPaused()) return false;
    const auto* hint = find<Walkthrough>();
    if (!hint || (!hint->asksForAnyTap() && !hint->tapTarget())) return false;

    // The top edge of the screen has nothing to tap by mistake.
    const Size screen = director().visibleSize();
    const Vec2 point = hint->asksForAnyTap() ? Vec2{screen.width / 2, screen.height - 4} : *hint->tapTarget();
    note(format("hint: tap %.0f %.0f", point.x, point.y));
    // The burn hint gets two touches on the same spot, as throwing food away takes a double tap.
    if (IsBurnHintRunning) touch(point);
    touch(point);
    // Waits out the double tap window, so that the next touch cannot pair up with this one.
    pass(kDoubleTapSeconds);
    return true;
}

bool Player::cook() {
    if (isHintAvailable || referee_.stage() != PATopPanel::Stage::Running || referee_.isPaused()) return false;
    const KitchenPlan plan = kitchen_.describe();
    // Made from the first look and kept for the whole shift, while the plan is new each time.
    if (!cookbook_) cookbook_.emplace(plan);
    const std::vector<Demand> demands = orders_.demands(tactics_.remembers);
    for (const Demand& demand : demands) {
        if (cookbook_->waysToMake(demand.recipe).empty())
            faults_.insert(format("%d cannot be made here", demand.recipe));
    }

    // When the special goal forbids the dustbin, the planner proposes no throwing away.
    const Planner planner(plan, *cookbook_, tactics_, demands, goalKind(kSpecialGoal) != kGoalNoDustbin);
    std::vector<Move> moves = planner.moves();
    const Offer* offer = dishToServe(planner.offers());
    // Goes ahead of every other move, even the rescue of food about to burn.
    if (offer) moves.insert(moves.begin(), {offer->slot});

    // Makes one move per look, as the touch changes the kitchen that the others were planned for.
    // Moves that cannot be touched yet are passed over for the next best.
    for (const Move& move : moves) {
        const SlotPlan& slot = *move.slot;
        if (!slot.tapPoint && kitchen_.station(slot.identity)->takesTaps()) {
            faults_.insert(format("no tap reaches station %d", slot.identity));
        }
        if (!canTouch(move)) continue;
        // Must be asked before Serve: a dish to park sits in a slot whose tap serves, and would be
        // counted as served.
        if (move.parks) {
            note(format("park %d from %d", slot.recipe, slot.identity));
        } else if (move.discards) {
            note(format("throw away %d%s", slot.identity, slot.burnt ? ", burnt" : ""));
            ++discarded_;
            // The first half of the double tap; the touch after the branches is the second.
            touch(*slot.tapPoint);
        } else if (slot.tap.action == TapPlan::Serve) {
            note(format("serve %d from %d, combo %d", slot.recipe, slot.identity,
                        referee_.score().comboRun() % Scoreboard::kLongestCombo + 1));
            ++served_;
        } else {
            note(format("tap %d%s%s", slot.identity, slot.tap.targets.empty() ? "" : " -> ", listOf(slot.tap.targets)));
        }
        touch(*slot.tapPoint);
        return true;
    }
    return false;
}

// Combos pay from their third dish and start anew after their fifth, so on a coin goal dishes go out in fives: they
// are banked until a run can start, and a run is stretched while the kitchen catches up.
const Offer* Player::dishToServe(const std::vector<Offer>& offers) const {
    if (offers.empty()) return nullptr;
    const Offer& neediest = *std::ranges::min_element(offers, {}, &Offer::patience);
    if (neediest.patience < kUneasyPatience) return &neediest;
    if (const auto blocking = std::ranges::find_if(offers, &Offer::inTheWay); blocking != offers.end())
        return &*blocking;

    const Scoreboard& score = referee_.score();
    const LevelLimit& limit = referee_.limit();
    const bool hurried = limit.isTimed() && (orders_.isFull() || limit.left() <= kClosingSeconds);
    const Offer* next = &offers.front();
    if (tactics_.comboBank == 0 || score.goalKind() != kGoalCoins || hurried) return next;

    const int bank = static_cast<int>(offers.size());
    // Waiting for a fuller bank is pointless when every dish asked for is ready and nobody can
    // come in to ask for more.
    const bool isAllThereIs = bank == std::ssize(orders_.demands(0)) && (orders_.isFull() || !orders_.expectsMore());
    const int run = score.comboRun() % Scoreboard::kLongestCombo;
    if (run == 0) return bank >= tactics_.comboBank || isAllThereIs ? next : nullptr;
    // With a longest combo of 5, a run of 2 and 3 dishes ready can be finished, so they go out.
    // With only 2 ready they are held until the combo is about to lapse, and then one is served to
    // stretch it.
    return run + bank >= Scoreboard::kLongestCombo || score.comboSecondsLeft() < kComboLastMoment ? next : nullptr;
}

// Within the double tap window a touch may pair with the last one. That does no harm if the slot
// does the same on a double tap, or lies far enough away. Throwing away always waits, as its own
// two taps must be the ones that pair.
bool Player::canTouch(const Move& move) const {
    const SlotPlan& slot = *move.slot;
    if (!slot.tapPoint) return false;
    if (director().time() - lastTouchTime_ >= kDoubleTapSeconds) return true;
    if (move.discards) return false;
    return slot.doubleTap.action == slot.tap.action || slot.tapPoint->distanceTo(lastTouchPoint_) >= kDoubleTapDistance;
}

void Player::touch(Vec2 point) {
    lastTouchTime_ = director().time();
    lastTouchPoint_ = point;
    tap(point, 0);
    // Waits only for what the tap itself has left of kTouchSeconds.
    pass(lastTouchTime_ + kTouchSeconds - director().time());
}

// Looks before the wait too, so that a change brought by the last tap is dated before it.
void Player::pass(double seconds) {
    noteCustomers();
    wait(seconds);
    noteCustomers();
}

void Player::noteCustomers() {
    orders_.watchDoor();
    for (int slot = 0; slot < kSeatCount; ++slot) {
        const CustPopup& seat = referee_.seats().bubble(slot);
        const std::vector<int>& order = seat.getActivityList();
        // The exchange has to come first, so that the seat's state is remembered even when its
        // order is empty. A customer who goes with an empty order has been served; one who goes
        // with dishes still listed is lost.
        if (std::exchange(wasWaiting_[slot], seat.isWaiting()) == seat.isWaiting() || order.empty()) continue;
        note(format(seat.isWaiting() ? "seat %d orders %s" : "seat %d LEAVES without %s", slot, listOf(order)));
        if (!seat.isWaiting()) ++lost_;
    }
}

void Player::note(const std::string& event) {
    diary_.push_back(format("%6.1f  %4d  %s", director().time() - start_, referee_.score().achieved(), event));
}

// Says why a shift was not won. One that ended needs only its faults; one that hangs also names
// the hint it is stuck in, or else what the stations hold: " 12=3+5" is station 12 with layers 3
// and 5.
std::string Player::troubles() const {
    std::string text;
    for (const std::string& fault : faults_) text += "; " + fault;
    if (referee_.stage() == PATopPanel::Stage::GoalBroken) text += "; the special goal broke";
    if (isOver()) return text;
    if (isHintAvailable) return text + format("; stuck in a hint that waits for station %d", HintIdentity);
    text += "; the shift does not end, with these stations:";
    for (const GroupPlan& group : kitchen_.describe()) {
        for (const SlotPlan& slot : group.slots) {
            if (!slot.layers.empty() || slot.burnt)
                text += format(" %d=%s", slot.identity, slot.burnt ? "burnt" : listOf(slot.layers));
        }
    }
    return text;
}

}  // namespace playtest
