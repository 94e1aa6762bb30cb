// The endless idle motions of scenery and stations.
#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "engine/fx/particles.h"
#include "engine/fx/rig.h"
#include "engine/gfx/clip.h"
#include "engine/scene/action.h"
#include "restaurants/kit/station_kinds.h"
#include "widgets/sprites.h"

class Kitchen;

namespace decor {

// Placing
// A child on the parent's canvas, with its bottom left corner at `at`.
MSSprite& overlay(engine::Node& parent, std::string_view picture, engine::Vec2 at = {}, int z = 1);
MSSprite& mirrored(MSSprite& sprite);
// Wide screens show a wing beside each edge of the narrowest, `WidthAdjust` wide in the window that the kitchen is
// built for and this wide at 21:9. This stands a prop, with all that is put in it, wholly in one of them against the
// counter's end, with its foot at `bottom`: shrunk to fit the wing at 21:9, and in a narrower window further, down to
// `kBesideShrink` of that size, to fit its wing. Where even that does not fit, it is not shown. So no window cuts it.
inline constexpr float kBesideWidth = (640.0f * 21 / 9 - 1136) / 2;
inline constexpr float kBesideShrink = 0.55f;
// The name of every prop that stands there.
inline constexpr const char* kBesideName = "BesideTheScreen";
MSSprite& besideTheScreen(MSSprite& sprite, bool onLeft, float bottom);
// A prop of several pictures, a stand of pieces that sway or a tank with its water, stands there by that rule as one:
// a node `size` big with its foot at `bottom`, whose pictures are put on it from its bottom left corner.
engine::Node& besideTheScreen(engine::Node& parent, engine::Size size, int z, bool onLeft, float bottom);
// A prop that must keep its place, under a lamp that hangs there say, is shown only in a window that holds it whole,
// with every picture that belongs to it. Call it once they stand where they stand.
MSSprite& onlyWhereWhole(MSSprite& sprite);
// The same for a figure, by what its pose of this moment draws.
engine::Rig& onlyWhereWhole(engine::Rig& rig);
// A prop and what belongs to it stand or go together in every window, whoever placed them: the piece, a lamp on a
// kennel say, moves into the prop where it stands on the screen, so that the window that hides or shrinks the prop
// does the same to it. Its own motions, a blink that shows it say, show it only where the prop shows. Call it once
// the prop stands where it stands.
engine::Node& belongsTo(engine::Node& piece, engine::Node& prop);
// Where a prop, or a group of them, that many points wide stands by that rule: its scale and the middle of its width.
struct InTheWing {
    bool shown;
    float scale;
    float middle;
};
InTheWing inTheWing(float width, bool onLeft);
// A garland that spans the narrowest screen is enlarged, keeping its shape and its top, until it spans the widest too,
// so that no screen shows its ends in mid-air.
MSSprite& acrossTheScreen(MSSprite& garland);
// From now on its position is its bottom left corner, and it turns about `pivot`.
MSSprite& hinged(MSSprite& sprite, engine::Vec2 pivot);
engine::ParticleSystem& addParticles(engine::Node& parent, std::string_view file, engine::Vec2 at, int z = 0);
// A child at `at` that shows what is put in it only inside the picture `shape`, centred on it: the glass of a jar or
// a tank, the bed of a grill.
engine::Clip& window(engine::Node& parent, std::string_view shape, engine::Vec2 at, int z);
// It loops this animation.
engine::Rig& addRig(engine::Node& parent, std::string_view file, engine::Vec2 at, int z,
                    std::string_view animation = "animation");
// The two layers of snow that fall behind the customers.
void addSnow(Kitchen& kitchen);

// Moving. `pattern` holds a %d.
engine::Action frames(std::string_view pattern, int first, int last, float frameSeconds);
void loopFrames(engine::Sprite& sprite, std::string_view pattern, int first, int last, float frameSeconds);
// The same from its first frame on, stopping what it ran before: a pot whose loop starts again with each batch.
void loopFramesAnew(engine::Sprite& sprite, std::string_view pattern, int first, int last, float frameSeconds);
// Hot oil, a sauce or a brew that shimmers on a station from the start, whatever the station does: a part that loops
// the frames numbered from 1 to `last` without end, even while hidden.
inline constexpr const char* kSimmerPart = "Simmer";
Part& simmer(PartHolder& holder, std::string_view pattern, int last, float frameSeconds, int z = 0);
// How a bobbing piece moves: with `whole` it keeps to whole points and degrees from its own place. The parts `along`
// with it, the cooked and burnt looks drawn over raw food say, make the same moves from their own places.
struct Bobbing {
    bool whole = false;
    Parts along;
};
// Pieces of fruit, or seeds, that float in a jug's juice: parts numbered from `first` to `last` that each bob on their
// own without end, every `seconds` half a second's drift to a new place and angle; `holding` and `bobbing` as `bob`
// has them.
inline constexpr const char* kFloatingPart = "Floating";
Parts floating(PartHolder& holder, std::string_view pattern, int first, int last, float seconds = 1, float holding = 0,
               Bobbing bobbing = {});
// To `degrees` and to its opposite, `seconds` each way.
void sway(engine::Node& node, float degrees, float seconds);
// Leaves, or the pieces of a stand, that sway one after another: after `wait`, to `degrees` one way, to the other
// and back to rest, `seconds` each, the wait and all over again without end.
void swayInTurn(engine::Node& node, float wait, float degrees, float seconds);
// Down to `opacity` and back, `seconds` each way, and then a pause.
void flicker(engine::Node& node, int opacity, float seconds, float pause = 0);
// Coals or a fire that flicker between a dim and a bright glow without end. The two opacities and the times of the
// two fades are chosen at random once, from these whole ranges and this span of seconds, so that no two fires keep
// time. With `brightFirst` the first fade goes to the bright glow.
struct Flicker {
    std::pair<int, int> dim;
    std::pair<int, int> bright;
    std::pair<float, float> seconds;
    bool brightFirst = false;
};
void flickerAtRandomPace(engine::Node& node, const Flicker& flicker);
// Each second it floats to a new point, up to `reach` from where it stands now; with `whole`, a whole number of points
// away on each axis.
void drift(engine::Node& node, engine::Vec2 reach, bool whole = false);
// Every `seconds` it sets off for a new place and angle, up to `reach` from its own place and `degrees` either way,
// and gets there in `moving` seconds: fruit bobbing in a jug, a lid rattling on a pot. With `holding`, as `every`
// has it: the next wait starts that long after a move does, so a first wait of 0 moves at once. `bobbing` keeps it to
// whole points and degrees, or takes other parts along.
void bob(engine::Node& node, float seconds, float moving, engine::Vec2 reach, float degrees, float holding = 0,
         Bobbing bobbing = {});
// The two show in turn. With `waitsFirst` both start dark, and the first lights after one wait.
void alternate(engine::Node& first, engine::Node& second, float seconds, bool waitsFirst = false);
// After each wait it runs a newly made action, so one with random values differs every time. With `holding`, the next
// wait starts that long after the action does: a half second's wait and a half second's turn, say.
void every(engine::Node& node, float seconds, std::function<engine::Action()> make, float holding = 0);
// The same rhythm as an action, to run by a tag or after others: a newly made action at once, and the next `seconds`
// after it starts, however long it runs.
engine::Action everyFromNow(float seconds, std::function<engine::Action()> make);
// Every `seconds` to a new random angle within `degrees` either way (with `whole`, a whole number of degrees), size,
// or opacity.
void tremble(engine::Node& node, float seconds, float degrees, bool whole = false);
void throb(engine::Node& node, float seconds, float smallest, float largest);
// To the first of `sizes` and back to the second without end, each half taking a time drawn from `seconds`: anew for
// every half, or once for good.
void beat(engine::Node& node, std::pair<float, float> sizes, std::pair<float, float> seconds, bool drawnAnew);
// With `holding`, each glow holds that long before the next fade starts.
void glimmer(engine::Node& node, float seconds, int faintest, float holding = 0);

}  // namespace decor
