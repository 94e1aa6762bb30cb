/*
 * Holds a restaurant's stations together: it builds their groups, turns touches into taps on them,
 * empties slots, and reads cooking times and capacities by upgrade level. A touch goes from
 * stationAt through the group's aim to startAction, which tells the tutorial if the group acted.
 * Emptying a slot through resetItem lets the machines that fill its row run again. Machines stay
 * still until letMachinesStart sets machinesMayStart_, which happens in init, by a timer on the
 * scene, or with the first startAutoActions.
 */
#include "restaurants/kit/kitchen.h"

#include <algorithm>

#include "engine/scene/actions.h"
#include "level/boost_top_panel.h"
#include "level/pa_top_panel.h"
#include "level/screens/chosen_boosters.h"
#include "restaurants/kit/cook_timer.h"
#include "restaurants/kit/decor.h"
#include "restaurants/kit/groups/container_group.h"
#include "restaurants/kit/groups/cooker_group.h"
#include "restaurants/kit/groups/dispenser_group.h"
#include "restaurants/kit/groups/gauge_group.h"
#include "restaurants/kit/groups/machine_group.h"
#include "restaurants/kit/groups/mixer_group.h"
#include "state/hint_gate.h"
#include "state/progress.h"
#include "state/registry.h"
#include "state/sound.h"
#include "state/wallet.h"
#include "widgets/game_actions.h"
#include "widgets/kitchen_utils.h"
#include "widgets/screen.h"
#include "widgets/sprites.h"

using namespace engine;

namespace {

constexpr int kPlayLayerZ = 10;
constexpr float kMusicDelay = 0.2f;
constexpr float kTouchDelay = 1;
constexpr float kInstantCookSeconds = 0.1f;
constexpr float kThrowSeconds = 0.2f;
constexpr float kThrowSoundDelay = 0.15f;
constexpr const char* kDoubleTapTimer = "resetDoubleTap";
constexpr const char* kStartMachinesTimer = "KitchenStartsMachines";

// Set by init, so running() names the kitchen that was initialised last.
Handle<Kitchen> runningKitchen;

// The entry for the item's upgrade level; 0 while it is locked or has no such sequence.
template <typename T>
T atLevel(const Item& item, const std::vector<T>& sequence) {
    if (item.level < 1 || sequence.empty()) return 0;
    // Levels count from 1 and stop at the last entry: for {6, 5, 4}, level 2 gives 5 and level 5
    // still gives 4.
    return sequence[std::min<std::size_t>(item.level, sequence.size()) - 1];
}

void lift(Node& item, float globalZ) {
    // Set on each node of the piece, so that its child sprites rise and fall with it.
    item.walk([globalZ](Node& node) { node.setGlobalZ(globalZ); });
}

}  // namespace

// The tutorial reads its lessons from the member, since the parameter has been moved from by then;
// style_ must therefore be initialised before tutorial_.
Kitchen::Kitchen(KitchenStyle style) : style_(std::move(style)), tutorial_(*this, style_.tutorials) {}

Kitchen* Kitchen::running() {
    return runningKitchen;
}

Restaurant& Kitchen::config() const {
    return config_ ? *config_ : restaurantConfig(style_.truck);
}

void Kitchen::init() {
    runningKitchen = this;
    // A hint that was open when the last level was left must not gate this one.
    openHintGate();
    setBurnHintRunning(false);
    setDoubleTap(false);
    config().CMNCfgOnLevelScreenT();
    config().generateOrders(WhichLevel, WhichSubLevel);
    if (!style_.embedded) setX(WidthAdjust);

    run(after(kMusicDelay, [this] { playMusic(style_.music); }));
    // Touches are not swallowed, so other listeners still get them. Both handlers are needed: the
    // touch's start decides whether it is a double tap, and its end acts on the station.
    listen({.began =
                [this](const Touch& touch) {
                    onTouchesBegan(touch.location);
                    return true;
                },
            .ended = [this](const Touch& touch) { onTouchesEnded(touch.location); },
            .swallows = false});
    setTouchEnabled(false);
    scheduleOnce("EnableTouch", kTouchDelay, [this] { setTouchEnabled(true); });

    referee_ = addChild(make<PATopPanel>(), PATopPanel::kZ, kTagReferee);
    addChild(make<BoostTopPanel>(), BoostTopPanel::kZ, kTagBoosterPanel);
    // Must exist before setupPlayArea, because addScenery and addTappableTray put their sprites on
    // it. The sky and the garlands come afterwards, as they search the children that have been
    // added by then.
    playLayer_ = addChild(make<Node>(), kPlayLayerZ);
    setupPlayArea();
    if (!style_.embedded) raiseTheSky();
    stretchGarlands();
    // Zero or less starts the machines at once and a positive delay is left to onEnter. With no
    // value they wait for startAutoActions.
    if (style_.machinesStartAfter && *style_.machinesStartAfter <= 0) letMachinesStart();
}

// The opening pauses the kitchen under its target card, and a machine that starts a while after the build does not
// wait for the card: the scene keeps that time.
void Kitchen::onEnter() {
    Layer::onEnter();
    const std::optional<float> delay = style_.machinesStartAfter;
    if (!delay || *delay <= 0 || machinesMayStart_ || !parent()) return;
    // The timer belongs to the parent and may fire when this kitchen is gone, hence the handle in
    // place of a plain pointer.
    parent()->scheduleOnce(kStartMachinesTimer, *delay, [kitchen = Handle<Kitchen>(this)] {
        if (Kitchen* built = kitchen.get()) built->letMachinesStart();
    });
}

namespace {

constexpr float kRoomWidth = 1500;
// A backdrop is drawn for screens up to 4:3.
constexpr float kDrawnTop = kDesignSize.width * 3 / 4;

}  // namespace

void Kitchen::raiseTheSky() {
    const float top = kDesignSize.height + HeightAdjust;
    // The sky is taken above the left edge of the narrowest screen.
    if (backdropAbove_) return raiseSky(*backdropAbove_, top, 0, backdropAbove_->box().top());
    for (Node* child : children()) {
        auto* backdrop = dynamic_cast<MSSprite*>(child);
        // The first sprite at least 1500 wide counts as the backdrop, and only that one is raised.
        if (!backdrop || backdrop->size().width < kRoomWidth) continue;
        return raiseSky(*backdrop, top, 0, kDrawnTop);
    }
}

void Kitchen::stretchGarlands() {
    for (Node* child : children()) {
        auto* garland = dynamic_cast<MSSprite*>(child);
        const float width = garland ? garland->size().width : 0;
        // Wide enough to span the design width but narrower than a room: that is how a garland is
        // told from a backdrop. Children that are no sprites have width 0 and drop out.
        if (width >= kDesignSize.width && width < kRoomWidth) decor::acrossTheScreen(*garland);
    }
}

void Kitchen::letMachinesStart() {
    // Set first, because runMachines returns at once without it.
    machinesMayStart_ = true;
    runMachines();
}

MSSprite& Kitchen::addBackdrop(std::string_view picture, Vec2 at, int z) {
    return *createTPSprite(this, picture, at, z);
}

void Kitchen::addBackdropAbove(const MSSprite& backdrop, std::string_view picture) {
    const Rect below = backdrop.box();
    // On a screen that the backdrop already covers nothing is added, and raiseTheSky then searches
    // for the backdrop itself.
    if (kDesignSize.height + HeightAdjust <= below.top()) return;
    backdropAbove_ = createTPSprite(this, picture, {below.center().x, below.top() - kBackdropOverlap}, backdrop.z());
    // Anchored at the middle of its lower edge, so the position above places that edge just under
    // the backdrop's top and leaves no gap between the two.
    backdropAbove_->setAnchor({0.5f, 0});
}

MSSprite& Kitchen::addScenery(std::string_view picture, Vec2 at, int z) {
    return *createTPSprite(playLayer_, picture, at, z);
}

MSSprite& Kitchen::addTappableTray(std::string_view picture, Vec2 at, int z) {
    return *trays_.emplace_back(&addScenery(picture, at, z));
}

StationGroup& Kitchen::add(Source source) {
    return add(std::make_unique<DispenserGroup>(*this, std::move(source)));
}

StationGroup& Kitchen::add(Topping topping) {
    return add(std::make_unique<DispenserGroup>(*this, topping));
}

StationGroup& Kitchen::add(Cookers cookers) {
    return add(std::make_unique<CookerGroup>(*this, std::move(cookers)));
}

StationGroup& Kitchen::add(Machine machine) {
    return add(std::make_unique<MachineGroup>(*this, std::move(machine)));
}

StationGroup& Kitchen::add(Stock stock) {
    return add(std::make_unique<ContainerGroup>(*this, stock));
}

StationGroup& Kitchen::add(Mixer mixer) {
    return add(std::make_unique<MixerGroup>(*this, std::move(mixer)));
}

StationGroup& Kitchen::add(Containers containers) {
    return add(std::make_unique<ContainerGroup>(*this, std::move(containers)));
}

StationGroup& Kitchen::add(Gauge gauge) {
    return add(std::make_unique<GaugeGroup>(*this, std::move(gauge)));
}

StationGroup& Kitchen::add(JuiceCorner corner) {
    // Only fills in a choice the row left open; an explicit false stays.
    corner.glasses.servesFirstReady = corner.glasses.servesFirstReady.value_or(true);
    // The glasses go in first because the jug's route needs a reference to their group. Only that
    // part of the corner is moved out here, and pouringJug uses the rest.
    StationGroup& glasses = add(std::move(corner.glasses));
    add(pouringJug(glasses, std::move(corner)));
    return glasses;
}

void Kitchen::addToppings(GroupRef onto, std::initializer_list<ToppingRow> rows) {
    for (const ToppingRow& row : rows) {
        add(Topping{.identity = row.identity,
                    .item = row.item,
                    .slot = row.slot,
                    .look = row.look,
                    .gives = {.onto = onto,
                              .layer = row.layer,
                              .needs = row.needs,
                              .excludes = row.excludes,
                              .needsAnyOf = row.needsAnyOf,
                              .sound = row.sound,
                              .entrance = row.entrance,
                              .onArrive = row.onArrive},
                    .onGive = row.onGive});
    }
}

StationGroup& Kitchen::add(std::unique_ptr<StationGroup> group) {
    // Groups are held by pointer, so the references given out by add stay good as the list grows.
    // The order of adding is also the order in which machines are asked to run.
    return *groups_.emplace_back(std::move(group));
}

Station* Kitchen::station(int identity) const {
    for (const auto& group : groups_) {
        for (Station* each : group->stations()) {
            // If an identity occurs twice the group added first wins; callers must expect null
            // when there is none.
            if (each->getIdentity() == identity) return each;
        }
    }
    return nullptr;
}

bool Kitchen::isUnlocked(int itemOrRecipe) const {
    return getItemLevel(style_.truck, itemOrRecipe) > 0;
}

int Kitchen::capacity(int item) const {
    const Item record = config().getItemDetails(item);
    // An item without a capacity list holds 1 once it is unlocked and 0 before.
    if (record.capacity.empty()) return record.level > 0 ? 1 : 0;
    return atLevel(record, record.capacity);
}

int Kitchen::level(int item) const {
    return std::max(config().getItemDetails(item).level, 0);
}

float Kitchen::cookSeconds(int item, const HintTime& duringHint) const {
    const Item record = config().getItemDetails(item);
    return cookSeconds(atLevel(record, record.cookTime), duringHint);
}

float Kitchen::cookSeconds(float own, const HintTime& duringHint) const {
    // The booster comes before the hint, so even a lesson's own time gives way to 0.1 s.
    if (isBoosterEnable(kBoosterInstantCook)) return kInstantCookSeconds;
    return isHintAvailable ? duringHint.of(own) : own;
}

float Kitchen::burnSeconds(int item) const {
    const Item record = config().getItemDetails(item);
    return atLevel(record, record.burnTime);
}

bool Kitchen::canBurn() const {
    // Food does not burn while a hint is available, so a player who is reading is not punished.
    return !isHintAvailable;
}

void Kitchen::onTouchesBegan(Vec2 world) {
    // The first touch of a pair only notes its place and starts the clock. Any second touch clears
    // that place, near or far, so three quick taps make one double tap and a new first touch.
    if (!firstTap_) {
        setDoubleTap(false);
        firstTap_ = world;
        scheduleOnce(kDoubleTapTimer, static_cast<float>(kDoubleTapSeconds), [this] { resetDoubleTap(); });
        return;
    }
    if (firstTap_->distanceTo(world) < kDoubleTapDistance) {
        unschedule(kDoubleTapTimer);
        setDoubleTap(true);
    }
    firstTap_.reset();
}

void Kitchen::resetDoubleTap() {
    setDoubleTap(false);
    firstTap_.reset();
}

void Kitchen::onTouchesEnded(Vec2 world) {
    Station* touched = stationAt(world);
    if (!touched) return answerOnTray(world);
    // Aim may choose another station of the group than the one touched. It can be dereferenced
    // because stationAt passes over stations for which it gives null.
    Station& meant = *touched->group().aim(*touched);
    Sound_CommonTap();
    // A group's own tap hook replaces the usual effect, not the action below.
    if (const Hook& own = meant.group().onTap()) {
        own(meant);
    } else if (meant.group().tapEffect()) {
        // A station that stands on a tray moves together with the whole tray.
        const bool onTray = std::ranges::find(trays_, meant.parent()) != trays_.end();
        TapEffect(onTray ? meant.parent() : &meant);
    }
    startAction(meant);
}

// A tray takes no food, even while a lesson waits for another station.
void Kitchen::answerOnTray(Vec2 world) {
    const auto tray = std::ranges::find_if(
        trays_, [world](const MSSprite* each) { return each->isVisible() && each->containsWorldPoint(world); });
    if (tray == trays_.end()) return;
    Sound_CommonTap();
    TapEffect(*tray);
}

Station* Kitchen::stationAt(Vec2 world) const {
    return stationAt(tapTargets(), world);
}

Kitchen::TapTargets Kitchen::tapTargets() const {
    TapTargets targets;
    // This order settles overlaps, since stationAt takes the first box that fits. One identity
    // brings in its whole group, and groups that are not listed get no taps.
    for (int identity : style_.tapOrder) {
        const Station* first = station(identity);
        if (!first) continue;
        for (Station* each : first->group().stations()) targets.emplace_back(each, each->worldBox());
    }
    return targets;
}

Station* Kitchen::stationAt(const TapTargets& targets, Vec2 world) {
    for (const auto& [each, box] : targets) {
        // A station that takes no taps or has nothing to aim at does not block one that lies under
        // it later in the list.
        if (box.contains(world) && each->takesTaps() && each->group().aim(*each)) return each;
    }
    return nullptr;
}

void Kitchen::startAction(Station& station) {
    // Taps that changed nothing are kept from the tutorial, so a lesson does not move on by them.
    if (station.group().tap(station, checkIsDoubleTap())) tutorial_.stationActed(station);
}

bool Kitchen::serve(Station& slot, bool squash) {
    // If no customer takes the food, the slot is left as it was.
    if (!referee_->ServeCustomer(slot)) return false;
    // The next tap must not throw away what comes onto this plate next.
    resetDoubleTap();
    resetItem(slot);
    if (squash) TapEffect(&slot);
    return true;
}

void Kitchen::dustbinAction(Station& slot, const std::vector<Node*>& pieces) {
    slot.setIsBusy(true);
    // Stopped before the pieces fly, so a run still going on the slot does not end on food that is
    // being thrown away.
    if (slot.runningTimer()) slot.timer().stopItemProgress();

    // The dustbin is out of sight beyond the right edge, however wide the screen is.
    const Vec2 dustbin = style_.throwTarget + Vec2{2 * WidthAdjust, 0};
    for (Node* item : pieces) {
        // Adding the distance from the box's centre to the position aims the piece's middle at the
        // bin: with position 10 and centre 30, a bin at 500 gives 480.
        const Vec2 target =
            item->parent()->toLocal(dustbin) + Vec2{0, style_.throwRise} + item->position() - item->box().center();
        item->stopAllActions();
        lift(*item, 1);
        item->run(together(jumpTo(kThrowSeconds, target, 100), scaleTo(kThrowSeconds, 0.5f)));
    }

    // Taken now for the later report, which should show the spot where the throw began.
    const Vec2 from = slot.worldCenter();
    // The slot is emptied only when the flight of 0.2 s is over, so the pieces must live until
    // then. They drop back to global z 0 before the reset.
    run(after(kThrowSeconds, [this, &slot, pieces] {
        for (Node* item : pieces) lift(*item, 0);
        resetItem(slot);
    }));
    scheduleOnce("throwSound", kThrowSoundDelay, [this] { playSound(style_.throwSound); });
    // Must be read here and not in the delayed action: throwForLesson clears the flag as soon as
    // its tap returns.
    if (throwingForLesson_) return;
    run(after(style_.throwReportDelay, [this, from] {
        if (goalKind(kSpecialGoal) == kGoalNoDustbin) referee_->SpecialTargetFail(from, false);
    }));
}

void Kitchen::throwForLesson(Station& slot) {
    throwingForLesson_ = true;
    // Goes straight to the group as a double tap, past startAction, so the tutorial is not told
    // that the station acted.
    slot.group().tap(slot, true);
    throwingForLesson_ = false;
}

// An emptied slot calls back only the machines that fill its row: serving a plate leaves the juice jug alone.
void Kitchen::resetItem(Station& slot) {
    StationGroup& row = slot.group();
    // The slot must be empty before the machines are asked, since they look for free slots to
    // decide whether to start.
    row.resetItem(slot);
    if (!machinesMayStart_) return;
    for (const auto& group : groups_) {
        if (group->fills(row)) group->runIfDue();
    }
}

void Kitchen::playFor(const char* sound, float seconds, float delay, bool loop) {
    if (!sound) return;
    if (delay > 0) {
        // The length counts from the end of the delay, so a sound of 3 s after 1 s stops at 4 s.
        run(sequence(engine::delay(delay), SoundAction(sound, seconds, loop)));
    } else {
        // Heard in this frame; the action stops it. Should the kitchen go before the action first runs, the change of
        // scene stops it with every other sound.
        run(SoundAction(playSound(sound, loop), seconds));
    }
}

void Kitchen::playAfter(const char* sound, float delay) {
    if (!sound) return;
    if (delay > 0) {
        run(sequence(engine::delay(delay), soundCue(sound)));
    } else {
        playSound(sound);
    }
}

void Kitchen::playFrom(const char* sound, SoundMoment moment, float seconds, bool loop) {
    const float from = moment.of(seconds);
    // Shortened by the wait so that it ends with the run: from 1 s into a run of 4 s it plays for
    // 3 s.
    playFor(sound, seconds - from, from, loop);
}

void Kitchen::reportBurnt(Station& slot) {
    if (goalKind(kSpecialGoal) == kGoalNoBurn) referee_->SpecialTargetFail(slot.worldCenter(), false);
}

void Kitchen::checkForHint() {
    tutorial_.checkForHint();
    startAutoActions();
}

void Kitchen::startAutoActions() {
    // Later calls stop here, so the items are presented once however often hints are checked.
    if (std::exchange(autoActionsStarted_, true)) return;
    // May come after the machines were already started; groups then decide afresh in runIfDue
    // whether they are due.
    letMachinesStart();
    for (int identity : style_.presented) {
        Station* fresh = station(identity);
        if (!fresh || fresh->isLocked()) continue;
        auto* holder = dynamic_cast<MSSprite*>(fresh->parent());
        // A hidden station cannot be shown off itself, so its holder is presented in its place
        // where the style asks for that.
        if (style_.presentsHolders && !fresh->isVisible() && holder) {
            HintForItems(this, holder, identity);
        } else {
            HintForItems(this, fresh);
        }
    }
}

void Kitchen::runMachines() {
    if (!machinesMayStart_) return;
    for (const auto& group : groups_) group->runIfDue();
}
