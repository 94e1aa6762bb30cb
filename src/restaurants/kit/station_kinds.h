// The kinds of station, as a kitchen describes them to Kitchen::add. The rules are the kit's; the hooks are for the
// kitchen's own animations and change no state.
//
// Fields are set by name, in the order they stand here.
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/scene/action.h"
#include "restaurants/kit/restaurant_tables.h"
#include "restaurants/kit/station.h"

using Hook = std::function<void(Station&)>;
using TimedHook = std::function<void(Station&, float seconds)>;
using FillingHook = std::function<void(Station& machine, const std::vector<Station*>& filling, float seconds)>;

// Names a group that was added earlier.
class GroupRef {
public:
    GroupRef() = default;
    GroupRef(StationGroup& group) : group_(&group) {}

    operator StationGroup*() const { return group_; }
    StationGroup* operator->() const { return group_; }

private:
    StationGroup* group_ = nullptr;
};

// What stands in the place of a station that an upgrade or a later level has yet to bring: a burner with a lock on
// it, a shut door. It goes on the play layer, by the station's index where a table gives more than one value.
struct LockLook {
    // With a %d, numbered by the station's index from `firstNumber`.
    const char* picture = nullptr;
    int firstNumber = 1;
    // Its centre. Without one, the station's own place, and its scale.
    std::vector<engine::Vec2> at;
    // Without one, the station's own.
    std::vector<int> z;
    // At the station's scale, where `at` places it.
    bool scaled = false;
};

struct Look {
    const char* picture = "";
    // Its plain parts, in the order in which they are drawn.
    PartRows parts;
    // After those, all other parts, and the scenery that belongs to a slot. The station knows its index and its lock
    // by then.
    Hook dress;
    engine::Vec2 anchor{0.5, 0.5};
    // A tap makes the station bounce, unless it moves by itself when tapped, as a pot that lifts to pour.
    bool tapEffect = true;
    // In place of the bounce, on every tap that reaches it: a squash of its own.
    Hook onTap;
    // Shown while the station is locked.
    LockLook lock;
};

// Shows the lock's picture if the station is locked.
void showLock(Station& station, const LockLook& lock);

// How the parts of a layer come in: each appears after its wait, displaced, scaled and turned, and settles.
struct Entrance {
    engine::Vec2 from;
    engine::Vec2 scale{1, 1};
    float rotation = 0;
    float seconds = 0;
    float jump = 0;  // The height of an arc on the way.
    engine::Ease ease = engine::Ease::Linear;
    float wait = 0;
    float stagger = 0;  // More wait for each further part.
    // More wait for each slot before this one in its row, by the slot's index: muffins that pop up on their plates
    // 0.05 s apart.
    float staggerBySlot = 0;
    // When set, the growth takes this long instead, with an ease of its own: a topping that is full size before it
    // has fallen, or a dab that swells past its size as it lands.
    float growFor = 0;
    engine::Ease growEase = engine::Ease::Linear;
    // When set, it rocks as it comes, in place of the turn from `rotation`: to `rock.x` degrees from where it rests,
    // to `rock.y` and back, a third of the time each: a wedge that lands rocking, -20, 20 and 0.
    engine::Vec2 rock;
    // When set, in place of the arc: it goes straight up this many points over `seconds`, and straight back down onto
    // its place over `fallFor`.
    float rise = 0;
    float fallFor = 0;
    // When set, it grows past its size to this share of it (over `growFor`, or `seconds`), and `shrinkAt` seconds in
    // it shrinks back to its size over `shrinkFor`; without a `shrinkAt`, as soon as it has swollen.
    float swell = 0;
    float shrinkFor = 0;
    float shrinkAt = 0;
    // When set, the turn from `rotation` takes this long instead: a fish that is straight before it has slid home.
    float turnFor = 0;
    // When set, every part shows from the tap, displaced, and waits there for its turn: pieces of chicken that stand
    // over the bucket and drop in one after another. Else each part appears only as its wait ends.
    bool waitsInView = false;
    // Where it comes to rest, off its place; `from` and the rise are taken from there.
    engine::Vec2 restsAt;
};

inline constexpr Entrance kPopIn{.scale = {0, 0}, .seconds = 0.3f, .ease = engine::Ease::BackOut, .stagger = 0.03f};
inline constexpr Entrance kDropIn{.from = {0, 30}, .seconds = 0.1f, .wait = 0.05f, .stagger = 0.05f};
// A drink that comes into its glass from the floor up: over 0.15 s it grows up past its size, to 1.2 of it, and over
// 0.1 s it settles back.
inline constexpr Entrance kDrinkSpringsUp{
    .scale = {1, 0}, .seconds = 0.25f, .growFor = 0.15f, .swell = 1.2f, .shrinkFor = 0.1f};
// Food that springs up onto what holds it: it grows from nothing with a spring as it hops `height` points and rocks
// to one side, to the other and back (`rock`), `seconds` in all, the parts `stagger` seconds apart.
constexpr Entrance rockingHop(float height, float stagger = 0, engine::Vec2 rock = {-20, 20}, float seconds = 0.3f) {
    return {.scale = {0, 0},
            .seconds = seconds,
            .jump = height,
            .stagger = stagger,
            .growFor = seconds,
            .growEase = engine::Ease::BackOut,
            .rock = rock};
}

// Food that springs up from nothing where it lands and settles: it rises `height` points over `up` seconds and comes
// back down over `down`, as it grows to `swell` of its size over `growFor`; it shrinks to its size over `shrinkFor`
// as it starts down. The parts `stagger` seconds apart.
constexpr Entrance riseAndSettle(float height, float up, float down, float swell, float growFor, float shrinkFor,
                                 float stagger = 0) {
    return {.scale = {0, 0},
            .seconds = up,
            .stagger = stagger,
            .growFor = growFor,
            .rise = height,
            .fallFor = down,
            .swell = swell,
            .shrinkFor = shrinkFor,
            .shrinkAt = up};
}

// Food that pops up in what holds it: it grows from nothing in `growFor` seconds as it hops `height` points up and
// back down in `seconds`, the parts `stagger` seconds apart: a coffee that pops up in its glass as the brew ends.
constexpr Entrance popsUp(float height, float seconds, float growFor, float stagger = 0) {
    return {.scale = {0, 0}, .seconds = seconds, .jump = height, .stagger = stagger, .growFor = growFor};
}

// Food that bounces on from nothing: up `height` points as it swells to `swell` times its size in half of `seconds`,
// and straight down to its place and size in the other half, the parts `stagger` seconds apart: a meat-egg that
// bounces onto its plate.
constexpr Entrance bounceOn(float height, float swell = 1.2f, float seconds = 0.3f, float stagger = 0) {
    const float half = seconds / 2;
    return riseAndSettle(height, half, half, swell, half, half, stagger);
}

inline constexpr const char* kSoundAdd = "EXTRA ITEM  ADD_COMMON.mp3";
inline constexpr const char* kSoundCream = "CREAM ADD_COMMON.mp3";

// Where a station's food goes: to the first slot of `onto` that fits. An empty cooker or a machine starts on it.
struct Delivery {
    GroupRef onto;
    // The tag of the parts that show it there. Cookers, machines and stock need none.
    int layer = kNoLayer;
    // Layers that the slot must hold, and must not.
    Layers needs;
    Layers excludes;
    // At least one of these, as well: a sauce that goes on a duck or a bun.
    Layers needsAnyOf;
    // Usually a topping and whatever has needs go on a filled slot, and all else on an empty one.
    std::optional<Fit> fit;
    bool toAll = false;     // Every slot that fits. A machine always fills all.
    bool carries = false;   // The giver's layers come along: a filled bowl goes into the oven.
    int slot = kAnySlot;    // Only the slot of this index.
    bool fromLast = false;  // The last slot that fits, not the first: pork onto the highest empty plate.
    // A stack: the slot may hold this many of the layer, and the nth shows the parts tagged `layer` + n - 1.
    int upTo = 1;
    // Where each layer of a stack comes to rest, off its place, the first layer's first: sponges that sit a little
    // down into the one below. Past the list, in its place.
    std::vector<engine::Vec2> stackRests;
    // One of the layer for each of these that the slot holds, all in one go, onto a slot that has none of it yet: cream
    // on every layer of a cake.
    int perLayer = kNoLayer;
    // At most so many of these layers on the slot: `{.of = {kDip, kFig}, .most = 2}`.
    Cap cap;

    // Plays for each slot that takes it, several times over when one action fills several slots.
    const char* sound = nullptr;
    // The sound plays once for all the slots that one action fills: a jug that rings once for its three glasses.
    bool soundOnce = false;
    // Plays once when the action finds no slot free to take it: the pot that rings for a storage it found full.
    const char* soundWhenFull = nullptr;
    // A drink and what floats in it come into their glass in place, and one that a pour has filled is laid at once,
    // whatever the entrance; the glass's landing moves them.
    Entrance entrance;
    // In its place, a drink that a pour has filled takes `entrance` in its glass all the same, about its own anchor:
    // juice that pops up inside a glass that pops in.
    bool drinkPops = false;
    // For each slot that took it. The default squashes a container.
    Hook onArrive;
};

// Raw food without end: it feeds cookers or a machine, or puts a base on a container.
struct Source {
    int identity = kNoStation;
    int item = kNoItem;  // It is locked while this is.
    Slot slot;
    Look look;
    Delivery gives;
    // For a cooker that two sources share: where this one's food goes when cooked, in place of the cooker's `gives`.
    Delivery then;
    // Each helping uses up a portion of this stock. With `holdsStock` the portions stand on this station's canvas.
    GroupRef spends;
    bool holdsStock = false;
    // The stock's last ready portion goes first, in place of its first.
    bool spendsHighestFirst = false;
    Hook onGive;
    // When a tap finds nowhere to give.
    Hook onRefuse;
};

// Adds a layer to food that is there.
struct Topping {
    int identity = kNoStation;
    int item = kNoItem;
    Slot slot;
    Look look;
    Delivery gives;
    GroupRef spends;
    bool holdsStock = false;
    bool spendsHighestFirst = false;
    Hook onGive;
    // When a tap finds nowhere to give: a bowl whose petals hop though no glass takes them.
    Hook onRefuse;
};

// One topping of a table whose toppings all go onto the same group, by Kitchen::addToppings: the fields of a Topping
// and of its delivery that tell one such topping from the next, in the order in which a table's columns give them.
struct ToppingRow {
    int identity = kNoStation;
    int item = kNoItem;
    Slot slot;
    Look look;
    int layer = kNoLayer;
    Layers needs;
    Layers excludes;
    const char* sound = kSoundAdd;
    Entrance entrance;
    Hook onGive;
    Layers needsAnyOf;
    // In place of the holder's own landing.
    Hook onArrive;
};

// The pictures of the bar that runs while ready food is burning: "CommonProgressBack2.png" and so on. The rim on top
// of it is chosen apart, since some kitchens keep the rim of the cooking bar.
struct BurnBar {
    int pictures = 2;
    int rim = kSameAsBack;
    bool flame = true;

    static constexpr int kSameAsBack = 0;
};

// The bar keeps the cooking bar's rim while the food burns.
inline constexpr BurnBar kCookingRim{.rim = 1};

// How long a station works while a tutorial runs: a fixed time, or a share of its own. Instant cooking wins over both.
struct HintTime {
    float seconds = 1;
    float share = 0;  // When above 0, in place of `seconds`.

    float of(float ownSeconds) const { return share > 0 ? ownSeconds * share : seconds; }
};

inline constexpr HintTime kHintSecond{};
inline constexpr HintTime kHintHalfTime{.share = 0.5f};

// When in a run a station's own sound plays: `share` of the run and then `seconds` more, a negative figure counting
// back; never before the start nor after the end. An oven door that shuts once the tray is in, a lid that lifts just
// before the food is done.
struct SoundMoment {
    float share = 0;
    float seconds = 0;

    float of(float run) const { return std::clamp(run * share + seconds, 0.f, run); }
    bool atEnd() const { return share >= 1 && seconds >= 0; }
};

inline constexpr SoundMoment kAtStart{};
inline constexpr SoundMoment kAtEnd{.share = 1};
// A pan or grill that starts to sizzle once the food has settled on it.
inline constexpr SoundMoment kOnceSettled{.share = 0.07f};

// What wears out as cookers give, as a fryer's oil: after `batches` taps that give food, they take none for
// `refillSeconds`, and then start afresh.
struct Wear {
    int batches = 0;  // 0 for nothing that wears.
    float refillSeconds = 0;
    const char* refillSound = nullptr;  // Once, as the refill starts.
    SoundMoment refillSoundAt;          // Of the refill.
};

// A sign on a cooker whose first cooking is done, while the food waits for the layer of its second stage: a plus that
// asks for the meat. It beats to the first of `sizes` and back to the second without end, each half taking a time
// drawn from `seconds`, anew each time or once for good, and rests `pause` seconds after each beat.
struct WaitingSign {
    const char* picture = "CommonProgressPlus.png";
    engine::Vec2 at;  // Its bottom left corner on the cooker's canvas.
    std::pair<float, float> sizes{0.95f, 1};
    std::pair<float, float> seconds{0.2f, 0.25f};
    bool drawnAnew = true;
    float pause = 0;
    // With it, in place of the first of `sizes`: it swells by this share of its picture whatever the cooker's own
    // size, as a plus that grows by a tenth of its picture on a back griller drawn at 0.8 as on the front one.
    float swellsBy = 0;
};

// Pans, grills and oven trays: each cooks one helping, which waits for a tap and may burn.
struct Cookers {
    int firstIdentity = kNoStation;
    int item = kNoItem;        // Its cook time, burn time and capacity.
    int capacityOf = kNoItem;  // When the capacity is another item's.
    std::vector<Slot> slots;
    Look look;
    bool hiddenWhenEmpty = false;
    StartsBy startsBy = StartsBy::Food;
    HintTime hintTime;
    // A cook time of its own, in place of the item's: a press that always takes 1.5 s.
    std::optional<float> seconds;
    // Its timer rings the ready bell as the food is ready; without, a plate that is only being filled keeps quiet.
    bool rings = true;
    bool burns = true;               // Nor does it when the item has no burn time.
    std::optional<BurnBar> burnBar;  // The kitchen's when none is given.
    // After a first cooking, which cannot burn, the food waits for this layer and then cooks again.
    int secondStage = kNoLayer;
    std::optional<WaitingSign> waitingSign;
    // A tap on ready food fills as many slots as the item's upgrade level: a jam maker that spreads three pies.
    bool portionPerLevel = false;
    // Ready food stays after each tap that gives it, until a bar of the item's burn time drains and the cooker is
    // empty again, unburnt: a boiler that gives noodles while they are fresh. The bar waits while a hint runs.
    bool givesUntilStale = false;
    // Shown from the moment such food has gone stale until the cooker starts again: a plus that asks for a new boil.
    std::optional<WaitingSign> staleSign;
    // With more than 0, such a bar blinks to nothing and back, this long each way, as the food is done and as it goes
    // stale, and then stands empty until the next cooking; without, it comes full at once and shrinks away at the end.
    float freshBlink = 0;
    // Ready food gives one portion a tap, as many as the item's upgrade level, and is gone with the last: a griller
    // that serves one to three plates of pork.
    bool portionsOneATap = false;
    // Having given its food it empties this many seconds later, taking nothing meanwhile, unless the cooker it gave to
    // is done by then, when it empties at once: a plate that is lifted onto the griller and set down again.
    float emptiesAfter = 0;
    Wear wear;

    Delivery gives;
    // In place of `gives`: it serves these itself, and can be thrown away whole.
    Dishes dishes;

    // While it cooks, from then until the food is ready. One that starts with the cooking is heard in the very frame
    // of the tap, as a pan hisses as the cutlet goes in.
    const char* sound = nullptr;
    SoundMoment soundAt;
    // Above 0: it sounds this share of the cook time from then, in place of until the food is ready, and so past the
    // moment it is ready where it starts late: a boil that is heard for a whole cook time from the lid going on.
    float soundShare = 0;
    // It plays once from then to the end of its file, nothing cutting it as the food is ready: a toaster's hum that
    // runs down by itself.
    bool soundPlaysOut = false;
    bool soundLoops = false;           // Over and over until then, as a toaster's hum, where it is shorter.
    const char* startSound = nullptr;  // Once, as each cooking starts: an oven door that shuts.
    SoundMoment startSoundAt;
    const char* readySound = nullptr;  // Once, as the food is ready: the door that opens.
    SoundMoment readySoundAt = kAtEnd;
    // The kit starts the steam, and swaps it for smoke when the food is burnt; with `steamsWhileBurnt` the burnt food
    // smokes and steams at once, as a roll on a grill.
    bool steamsWhileBurnt = false;
    // Burnt food in several pieces, as a waffle baked in two halves, flies off piece by piece, each on its own arc
    // from where it lay; by default what burnt flies as one piece.
    bool burntFliesApart = false;
    TimedHook onStart;  // The default is anim::brown.
    Hook onHalfDone;
    TimedHook onSecondStage;
    Hook onReady;
    TimedHook onBurning;  // The default is anim::scorch.
    Hook onBurnt;
    // As its burnt food sets off for the dustbin: what moved the food about on the cooker lets go of it.
    Hook onThrow;
    Hook onReset;  // Also at set-up.
    // After each emptying in play, not at set-up: a toaster that bounces as its toast is taken or thrown away.
    Hook onEmptied;
    Hook onGive;  // After each tap that gives: the food that leaves it.
    // On the first cooker: after each tap that gives, with the share of the wear (1 when it is worn out), and as the
    // refill starts, with its seconds.
    std::function<void(Station&, float share)> onWear;
    TimedHook onRefill;
};

// What the sound of a machine whose containers fill on timers of their own plays once for.
enum class SoundFor {
    Pour,   // The pour, as the machine starts it; a container that joins a pour under way adds none.
    Start,  // Each start that sets containers filling, also one that joins a pour under way: a jug poured again.
    // Each container, at those moments of its own filling: a ladle that pours into one bowl after another.
    Container,
};

// Fills every free container, or stock, in one run. Nothing in it burns.
struct Machine {
    int identity = kNoStation;
    int item = kNoItem;  // Its cook time and its lock.
    Slot slot;
    Look look;
    StartsBy startsBy = StartsBy::Tap;
    HintTime hintTime;
    // It starts even when nothing is free; what finds no place at the end is lost.
    bool runsWhenFull = false;
    // One of several machines over one row, counted from 0: it starts only while more of the row's slots are free than
    // its number, and fills only the first free one. Three muffin makers share three bowls so.
    int turn = -1;
    // A gauge inside whose band alone it starts, as a boiler that boils only while the heat is right.
    GroupRef whileInBand;
    // Without `gives`, started by food: each run's food goes where the `then` of the source that started it says, as
    // an oven that bakes either of two foods for plates of their own. Such a machine starts whenever it is free.
    // Each container has its own timer and bar, and is busy while it fills.
    bool timerPerSlot = false;
    // With `timerPerSlot`: each container's timer rings the ready bell as it is full. A jug that keeps glasses full
    // without a bar of their own fills them in silence.
    bool bellPerSlot = true;
    Delivery gives;
    // More that the same run fills, each by its own route: a boiler that fills three storages at once. Not with
    // `timerPerSlot`.
    std::vector<Delivery> alsoGives;
    // A run fills only the containers that were free when it started, not one emptied while it runs: a press whose
    // fruit was shared out as it went in. Not with `timerPerSlot`.
    bool fillsWhatWasFree = false;
    // The run's bar shows on each container that it is to fill, at the bar of the container's slot, and each rings as
    // it is full, in place of the machine's own bar and bell: a juicer whose glasses each show how long they have to
    // go. Not with `timerPerSlot`.
    bool barPerContainer = false;
    // The run ends this long before its bar is full and rings, as a toaster whose toast pops up a moment before the
    // bell; the machine is free again from then. Not with `timerPerSlot`.
    float endsAhead = 0;

    // Starting with the run, it is heard in the very frame of the tap or emptying that starts it; with
    // `soundAgainEvery`, its first round is.
    const char* sound = nullptr;
    SoundMoment soundAt;
    float soundShare = 1;  // Of the run: how long it sounds.
    // Over and over for that long, as a pot's bubbling, where the sound is shorter. With `soundAgainEvery`, its first
    // round loops and the later ones play once each.
    bool soundLoops = false;
    // With `timerPerSlot`: what the sound plays once for.
    SoundFor soundFor = SoundFor::Pour;
    float soundAbove = 0;  // Runs this long or shorter (a lesson's, a booster's) make no sound.
    // Above 0: the sound starts over every so many seconds, from the run's start until it ends, as a motor that is
    // switched on again. With `timerPerSlot` it then runs from the first glass until the last is full, not for each.
    float soundAgainEvery = 0;
    const char* startSound = nullptr;  // Once, as a run starts.
    SoundMoment startSoundAt;
    const char* readySound = nullptr;  // Once, as a run ends.
    SoundMoment readySoundAt = kAtEnd;
    TimedHook onStart;
    TimedHook onPour;  // With `timerPerSlot`: for each container, as its own timer starts.
    // Without it: after onStart, the containers that the run is to fill when it ends, so that they fill while it pours.
    FillingHook onFilling;
    Hook onFinish;  // Before the containers are filled.
};

// A station with portions of its own, as a cake beater: a tap while it has none mixes a batch of as many as the item's
// capacity; otherwise a tap spends one on the first slot that takes it. With `gives.perLayer` one portion covers every
// layer of a stack.
struct Mixer {
    int identity = kNoStation;
    int item = kNoItem;  // Its mixing time, the portions of a batch, and its lock.
    Slot slot;
    Look look;
    HintTime hintTime;
    // The portions of a batch at every level, in place of the item's capacity: a cream machine that always gives three.
    int batch = 0;
    Delivery gives;

    const char* sound = nullptr;  // While it mixes, from the very frame of the tap that starts it.
    TimedHook onStart;
    // After a batch is mixed and after each portion is spent, with the portions left.
    std::function<void(Station&, int portions)> onPortions;
};

// Portions that a machine or a cooker fills. A source or topping spends them, or each gives itself when tapped.
struct Stock {
    int firstIdentity = kNoStation;
    int capacityOf = kNoItem;
    // In place of `capacityOf`: a store that holds one portion for each upgrade level of this item.
    int levelOf = kNoItem;
    std::vector<Slot> slots;
    Look look;
    bool hiddenWhenEmpty = true;
    Delivery gives;
    const char* resetSound = nullptr;  // As a portion is used up, however.
    Hook onGive;
    // As a portion is used up, after it is cleared: what it does on the way out.
    Hook onReset;
};

// Plates, glasses and bowls. A tap offers the dish to the customers, a double tap throws it away.
struct Containers {
    int firstIdentity = kNoStation;
    int capacityOf = kNoItem;
    int levelOf = kNoItem;  // As a stock's.
    std::vector<Slot> slots;
    Look look;
    bool hiddenWhenEmpty = false;
    Dishes dishes;
    // A tap on any of the row serves the first that is ready. The glasses of a JuiceCorner do so unless it says no.
    std::optional<bool> servesFirstReady;
    // A double tap throws its dish away; by default unless it serves the first that is ready.
    std::optional<bool> throwable;
    // In place of serving: a tap sends the food on, into an oven. With `dishes`, only a whole dish goes.
    Delivery gives;
    // Where a tap sends a finished dish that no customer takes, with its layers: a juice nobody wants, to the first
    // free holding slot. Without a free one it stays.
    Delivery parksIn;

    const char* serveSound = nullptr;
    // A served one stands still, as a glass that starts to fill again the moment it is emptied. Else it squashes.
    bool stillWhenServed = false;
    const char* resetSound = nullptr;  // However it was emptied.
    Hook onReset;                      // Not at set-up.
    // As something lands on one, where the delivery has no onArrive of its own. Without it, it squashes as at a tap.
    Hook onArrive;
};

// A value from 0 to 100 that two buttons steer, as the heat under a pot, shown by a bar that fills from the left. A tap
// on either button sends it towards its end, which it reaches in `seconds` from wherever it stands; a tap on the end
// where it stands does nothing. A machine whose `whileInBand` names it starts only while the value is inside the band.
struct Gauge {
    int identity = kNoStation;  // The raising button; the lowering one is the next identity.
    int item = kNoItem;         // Its lock.
    Slot raise;
    Slot lower;
    Look look;  // Of both buttons; each slot may have a picture of its own.
    // The bar, in the play layer. Without a picture it is not drawn.
    const char* bar = nullptr;
    engine::Vec2 barAt;
    int barZ = 0;
    float seconds = 16;
    float low = 20;
    float high = 80;  // Both ends are inside.

    // On the raising button, each frame in which the value moves, with the value.
    std::function<void(Station&, float value)> onMove;
    // On the button that was tapped, with the seconds to the end it runs to.
    TimedHook onTap;
};
