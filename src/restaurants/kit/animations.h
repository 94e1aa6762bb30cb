// The motions that food and machines make in many kitchens. A kitchen's hooks are built from these and from actions.
// Whatever they leave running on a slot's food ends when the slot is emptied; a machine calls `rest` when it finishes.
#pragma once

#include <optional>
#include <vector>

#include "engine/fx/particles.h"
#include "engine/scene/actions.h"
#include "restaurants/kit/station_kinds.h"

class Fill;

namespace anim {

// At once
void show(const Parts& parts);
void hide(const Parts& parts);
// Stops what was started on them since they were built (not their life), and puts them back as they were first placed.
void rest(const Parts& parts);
// The same for the station itself.
void standStill(Station& station);
// Both, for a machine's onFinish.
void restMachine(Station& machine);
// Runs the action on each of them, from its first place and shown.
void play(const Parts& parts, const engine::Action& action);

// Food coming in
void enter(const Parts& parts, const Entrance& entrance);
// The entrance as it comes to that slot: later by its `staggerBySlot` for each slot before it in its row, and from no
// higher than the slot's headroom.
Entrance forSlot(Entrance entrance, const Station& slot);
// So high above that slot, or as high as its headroom lets it be.
float heightAbove(const Station& slot, float height);
// The whole station comes in: a glass that jumps up full. Does for Delivery::onArrive what `entrance` does for layers.
Hook arrive(const Entrance& entrance);
// The same for a portion that comes onto the storage holding it, which gives the tap bounce under it, wide first.
Hook arriveTapHolder(const Entrance& entrance);
// The same, and the station that holds the portion squashes tall, then wide, `holderSeconds` a step, unless it moves
// already: a storage that a cooker stocks.
Hook arriveOnHolder(const Entrance& entrance, float holderSeconds = 0.15f);
// Flies in an arc to a world point.
engine::Action fly(const engine::Node& node, engine::Vec2 world, float seconds, float height);

// The station's stopped emitter with that tag runs while the station works, and stops a little before it finishes, so
// that its last particles settle as it does.
void emitWhile(Station& station, int tag, float seconds);
// The station's emitter with that tag starts `wait` seconds into its run: a fire that flares up under the food.
void emitFrom(Station& station, int tag, float wait);
// The same for `seconds` only: big bubbles that rise in the oil a moment after the food goes in, and die down just
// before it is done.
void emitFor(Station& station, int tag, float wait, float seconds);
// The same for an emitter that stands deeper among the station's parts, in a window that shows it only over the oil.
void emitFor(Station& station, engine::ParticleSystem& emitter, float wait, float seconds);
// A cooker whose steam rises only from `wait` seconds into its run.
void steamFrom(Station& cooker, float wait);

// Cooking: the raw parts turn into the cooked ones, and those into the burnt ones over the second half of the time.
void brown(Station& cooker, float seconds);
// The same with times of their own, as shares of the cooking time: the raw parts fade out from `rawFrom` over
// `rawFor`, and the cooked ones in from `cookedFrom` over `cookedFor`.
struct Browning {
    float rawFrom = 0.5f;
    float rawFor = 0.5f;
    float cookedFrom = 0;
    float cookedFor = 1;
};
void brownOver(Station& cooker, float seconds, const Browning& browning);
// Food put into a pot or a machine as it starts: its parts grow from that share of their size, nothing by default, to
// their size in `seconds`, whatever else they do meanwhile.
void popIn(const Parts& parts, float seconds, float from = 0);
// The light behind an oven's door while it bakes: it brightens and dims without end, each of the two fades taking a
// time drawn for the run, between 0.6 and 0.8 s.
void ovenGlow(engine::Node& light);
void scorch(Station& cooker, float seconds);
// The same, with the cooked picture fading over the second half of the time, under the burnt one as it comes.
void scorchHalf(Station& cooker, float seconds);
// As burnt food is thrown from a cooker whose raw pieces carry their browned and burnt looks as they jostle: the
// jostle ends, so that the throw alone moves the looks.
void stillRaw(Station& cooker);
// The same, with the cooked picture holding until `cookedFrom` of the time and fading over the rest; at 1 it stays
// full under the burnt one to the end.
void scorchFrom(Station& cooker, float seconds, float cookedFrom);
// A cooker that draws the pieces of several foods: those of the parts that belong to the named one.
Parts named(const Parts& parts, std::string_view name);
// The cooked pieces of the food in a shared cooker stay until the end, and its burnt ones come over the second half.
// The cooked ones fade from `cookedFrom` of the time; from 1 on, they stay full.
void scorchPieces(const Parts& cooked, const Parts& burnt, float seconds, float cookedFrom = 0.9f);
// Food that quivers on the bars without end: every `every` seconds it sets off for its own size give or take up to
// `by`, and gets there in `seconds` unless the next one starts first.
struct Quiver {
    float by = 0.03f;
    float seconds = 0.15f;
    float every = 0.15f;
};
void quiver(Part& part, const Quiver& quiver);
// Raw food laid on a grill: from `off` its place and turned by `turn`, onto its place in `seconds`, and then it
// quivers.
struct LayOn {
    engine::Vec2 off;
    float turn = 0;
    float seconds = 0.1f;
    Quiver quiver;
};
void layOn(Part& part, const LayOn& layOn);
// Pieces dropped into a pan of oil: the raw ones one after another, `stagger` apart, and the cooked ones with the last
// of them. Each shows `off` its place, turned by `turn`, and slides onto its place in `seconds` turning flat; then it
// jiggles there, every `every` seconds to a new point up to `reach` from its place, in `moving`. Dough that swells as
// it fries shows at `size` of its own size and grows to it over `growFor`.
struct DropIn {
    engine::Vec2 off{0, 50};
    float turn = 30;
    float seconds = 0.12f;
    float stagger = 0.035f;
    float every = 1;
    float moving = 0.5f;
    engine::Vec2 reach{2, 2};
    float size = 1;
    float growFor = 0;
    // And it turns up to this many degrees either way as it trembles.
    float degrees = 0;
    // With this, the next wait starts that long after a tremble does: a first wait of 0 trembles as it lands.
    float holding = 0;
    // It trembles to whole points and degrees.
    bool whole = false;
    // Only the raw pieces drop and tremble; the cooked ones stand still at their places as they brown over them.
    bool rawOnly = false;
    // The cooked ones drop together with the last raw one, where they drop one `stagger` after it.
    bool cookedWithLastRaw = false;
};
void dropIn(Station& pan, const DropIn& dropIn);
// Up, over and down again, as a pancake; `turned` is called at the top.
engine::Action flip(float seconds, float height, std::function<void()> turned);
// Endless: food trembling in hot fat, and a running motor.
engine::Action sizzle(float reach = 1);
engine::Action vibrate(float amount = 0.01f, float seconds = 0.05f);
// Endless: food shaking in a pan. Every `seconds` it sets off for a new point, a whole number of points up to `reach`
// up and to the right of where it stands as this begins, and gets there in `seconds`.
void jitter(engine::Node& node, engine::Vec2 reach, float seconds = 0.2f);
// A machine that hums while it runs: it swells by `swell` and back again without end, about its own size, so that one
// drawn smaller than its picture stays so.
void hum(Station& machine, engine::Vec2 swell, float seconds = 0.1f);
// A pot or a machine at work, or the lid on it: `from` seconds into its run it squashes through `squash`, and then
// swells by `swell` on each axis and back, `step` seconds each way, without end (a toaster that shudders grows taller
// alone); at `until` it takes its own scale again and squashes through `end`. Each squash goes to those scales of its
// own in turn, `step` seconds each, and back. Emptying the station ends all of it.
struct Pulse {
    float from = 0;
    float until = 0;
    std::vector<engine::Vec2> squash{{0.8f, 1.2f}, {1.2f, 0.8f}};
    std::vector<engine::Vec2> end{{1.2f, 0.8f}, {0.8f, 1.2f}};
    engine::Vec2 swell{0.03f, 0.03f};
    float step = 0.1f;
};
void pulse(Station& station, const Pulse& pulse);
void pulse(Part& part, const Pulse& pulse);
// A lid, a cover or a ladle that goes onto a pot for its run: hidden until `from` seconds in, it comes from `off` its
// own place, turned by `turn`, onto its place in `seconds`, and goes back and hides `seconds` before the run ends,
// turned by `turnBack` where that is given.
struct PutOn {
    float from = 0;
    engine::Vec2 off;
    float turn = 0;
    float seconds = 0.1f;
    std::optional<float> turnBack;
    // It is gone as the run ends however short the run: one too short for it to come on and go back again shows it
    // off its place from `from` to the end. Without this it comes whole and goes whole, after the run if need be.
    bool goneByTheEnd = false;
};
void putOn(Part& part, float runSeconds, const PutOn& putOn);

// Pouring
// Shows after `wait` for `seconds`.
engine::Action showFor(float wait, float seconds);
// Shows after `wait` and grows from that share of its size: soft ice swelling in its cup. Liquid in a vessel rises
// with `rise`, as a scaled picture would pass the walls of a vessel that tapers.
void fill(Part& part, engine::Vec2 from, float seconds, float wait = 0);
// The same, and then it is gone again: a stream.
void pour(Part& part, engine::Vec2 from, float seconds, float wait = 0);
// A vessel being filled: its fills (fill.h) show empty after `wait` and rise to the brim over `seconds`, and its other
// parts, a straw or a slice on the rim, come once it is full.
void rise(const Parts& parts, float seconds, float wait = 0);
// A jug that pours where it stands, as a juice corner's jug with a path of its own: over `edge` seconds it goes by `to`
// from where it stands, leaning to `tip` degrees; over the run less both edges it goes on by `by`, leaning `tipBy`
// more; and over `back` seconds (`edge` where not given) it comes back upright to where it stood. Without a way back it
// stays leaning at the end of its pour.
struct TiltPour {
    engine::Vec2 to;
    float tip = 0;
    engine::Vec2 by;
    float tipBy = 0;
    float edge = 0.2f;
    std::optional<float> back;
    bool comesBack = true;
};
// The jug's motion over a run of `seconds`, from `from`. A run shorter than its edges takes no time to pour on.
engine::Action tiltPour(engine::Vec2 from, float seconds, const TiltPour& tilt);
// A stream that hangs from a spout into a liquid rising in a vessel (fill.h): it shows after `wait` for `seconds` and
// then hides, and on every frame reaches from where its top stands then, however the spout moves, straight down into
// the liquid's surface, turned back by its vessel's lean. Its picture hangs by its top middle, as `hangingStream`
// places it. With a shape it grows out of the spout over `grows` seconds and narrows to `narrowsTo` of its width by
// its end.
struct StreamShape {
    float grows = 0;
    float narrowsTo = 1;
};
engine::Action streamInto(const Fill& liquid, float wait, float seconds, const StreamShape& shape = {});
// A glass that a small jug of its own fills where it stands, over a run of `seconds`. The jug, the glass's part named
// `jug`, shows at once, holds for a fifth of the run and then over three quarters of it goes on by `by`, turning `turn`
// degrees, while the juice in it (its part named `juice`, if any) shrinks to `juiceTo` of its size; it goes as the run
// ends. Its stream, the jug's part named kStreamPart, which hangs from the spout, shows with it at `streamFrom` of its
// size and is whole after a twentieth of the run; after a tenth more it thins towards `streamTo` over nine tenths,
// turning back as the jug turns so that it falls straight. The glass's liquid rises from a twenty-fifth of the run to
// the brim over 0.95 of it.
struct SmallJug {
    const char* jug = "";
    engine::Vec2 by;
    float turn = 0;
    engine::Vec2 streamFrom{0.6f, 0.5f};
    engine::Vec2 streamTo{0.75f, 0.7f};
    const char* juice = nullptr;
    float juiceTo = 1;
};
void smallJugPour(Station& glass, float seconds, const SmallJug& jug);
// The glass's row of that jug, named `name`: hidden until it pours, it stands with its spout, `spoutOnJug` on its
// canvas of `side` points square, at `spout` on the glass.
PartRow smallJugRow(const char* picture, engine::Vec2 spout, engine::Vec2 spoutOnJug, float side, const char* name);
// A jug that keeps glasses full pours as a juice corner (juice_corner.h) does.
// The style of a stream that hangs from a spout on a vessel's canvas, behind the vessel: it is turned back by the
// vessel's tip, so that it falls straight while the vessel leans, and stays hidden until a pour shows it.
PartStyle hangingStream(engine::Vec2 spout, float tip, const char* name);

// Feedback of a station that has given something
// To each of the scales in turn, relative to the station's own, and back, each step eased so; with `firstSeconds`, the
// first step takes that long instead of `secondsEach`.
void squash(Station& station, std::initializer_list<engine::Vec2> scales, float secondsEach = 0.1f,
            engine::Ease ease = engine::Ease::Linear, float firstSeconds = 0);
struct Hop {
    float height = 20;
    float seconds = 0.1f;
    float wait = 0;
    float stagger = 0.02f;
    // When set, each part stretches as it goes up, to these shares of its size over the first half of the hop, then
    // to the wide shares over a quarter and back to its size over the last quarter: a pickle that springs off its
    // bowl, (0.95, 1.2) then (1.1, 0.95).
    engine::Vec2 tall;
    engine::Vec2 wide;
};
// For a container's onArrive: it squashes tall, then wide, then back to its own size, `secondsEach` a step (the first
// `firstSeconds`, where that is given), each step eased so; with `whenStill`, not while it moves already.
Hook landingSquash(float secondsEach, bool whenStill = true, engine::Ease ease = engine::Ease::Linear,
                   float firstSeconds = 0);
// For a container's onArrive, in place of the tap squash: it stands still as what it takes arrives, a glass that is
// full where it stands as its pour is done.
inline const Hook kStandsStill = [](Station&) {};
// For a juice's onArrive where the glasses fill at once: the glass lands as `landed` has it, and its parts with `tag`,
// the pieces of a garnish, drop onto it from `height` points above in `seconds`, one after another `stagger` apart,
// counting on from the pieces of the glasses before it.
Hook garnishOnceFull(Hook landed, int tag, float height, float seconds, float stagger);
// For a container's onArrive: unless it moves already, it shrinks to nothing at once and pops back up through `scales`
// of its own size to that size, `secondsEach` a step, as a cup that a pour has just filled.
Hook landingPop(float secondsEach, std::vector<engine::Vec2> scales = {{0.8f, 1.2f}, {1.2f, 0.8f}});
// The parts that are not moving already hop one after another.
void hop(const Parts& parts, const Hop& hop = {});
// For onGive: all parts of the station hop.
Hook hopParts(const Hop& hop = {});
// The same, but for the parts named kNameNotJump, which lie still among them; the wait grows only by those that hop.
Hook hopAllButStill(const Hop& hop = {});
// A storage that has given something pulses, and its contents hop, `stagger` seconds apart: those from the part
// numbered `from` on, as the pieces below them lie too deep in it to move.
Hook pulseAndHop(float stagger, std::size_t from = 0);
// For onGive of a storage that holds its stock: the portions still on it bounce (unless not `bounce`) and hop one
// after another, the first after `wait`; the storage itself stays still.
struct HeldHop {
    // A place already spent keeps its turn in the order unseen, so the portions behind it go up as late as if it
    // were there.
    bool spentKeepTurns = false;
    // Every portion bounces at once, each still hopping in its turn.
    bool bounceAtOnce = false;
};
Hook hopHeld(const Hop& hop = {}, bool bounce = true, HeldHop held = {});
// For onArrive: an empty glass or bowl that was not drawn springs up as it is filled, the slots of the row `stagger`
// seconds apart.
Hook springUp(float stagger);
// For onArrive: a portion that pops up from nothing onto the tray that holds it, the slots of the row `stagger`
// seconds apart: it squashes tall, then wide, then to its own size, 0.1 s each, as it hops `height` high in 0.2 s. Its
// tray squashes too, `holderSeconds` a step, unless it is moving already.
struct PopUp {
    float stagger = 0.05f;
    float height = 20;
    // None, with 0: the tray stays still.
    float holderSeconds = 0.15f;
    // Every portion of the row hops as it is given; only its squash waits for its turn.
    bool hopsAtOnce = false;
};
Hook popUp(const PopUp& popUp = {});
// The pop of one piece, from nothing to `own`, after `wait`: for a portion drawn as several pieces. With `hopsAtOnce`
// only the squash waits, and the hop starts now.
void popFromNothing(engine::Node& piece, float wait, float height, float own = 1, bool hopsAtOnce = false);
// For onArrive: the parts of that layer turn to -25 degrees, to 20 and back, 0.1 s each, as they land, a wedge that
// wobbles on the rim; the slot bounces as usual, or does `landing` in its place.
Hook twistIn(int layer, Hook landing = {});
// For onArrive: a bowl or a glass that is drawn already squashes as it is filled, tall, wide and back to its size,
// `seconds` each, the slots of the row `stagger` seconds apart.
Hook settleInTurn(float stagger, float seconds = 0.1f);
// The same from nothing: a glass that pops in filled as the pour ends, tall first.
Hook popInTurn(float stagger, float seconds = 0.1f);
// For onArrive: `landing`, and the slot's part of that name comes in its own way meanwhile: the straw that drops into
// a glass as the glass pops up full.
Hook withPart(Hook landing, const char* part, const Entrance& entrance);
// The same for every part of that name, one after another by the entrance's stagger: the garnishes that drop round a
// steak as it lands.
Hook withParts(Hook landing, const char* name, const Entrance& entrance);

// Bubbles that swell and burst at random points of a pot's soup while it cooks: every `every` seconds one more, tinted,
// somewhere in the box from `from` over `span` on the station's canvas, at `smallest` of its size or up to `spread`
// more, and gone once it has burst, each frame of its burst `frame` seconds. A run shorter than `shortest` shows none,
// and none come in its last `stopBefore` seconds.
struct Splashes {
    engine::Vec2 from;
    engine::Vec2 span;
    engine::Color tint{255, 255, 255, 255};
    float every = 0.15f;
    float smallest = 0.5f;
    float spread = 0.35f;
    float shortest = 1;
    float stopBefore = 0;
    float frame = 0.04f;
    int z = 20;
};
void splash(Station& pot, float seconds, const Splashes& splashes);

// A pot that boils with its lid on: after `from` it squashes down and then up, `step` seconds each, throbs to
// `stretch` of its size and back, `throbStep` seconds each way, for `throbbing` seconds, and squashes up, down and back
// to its own size, `step` seconds each.
struct Wobble {
    float from = 0;
    float step = 0.1f;
    float throbbing = 0;
    engine::Vec2 stretch{1, 0.97f};
    float throbStep = 0.2f;
};
void wobble(Station& station, const Wobble& wobble);

}  // namespace anim
