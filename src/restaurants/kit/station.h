// A Station is one thing in a kitchen: a tray, a pan, a plate, a machine. Its picture's size is its hit area.
//
// It is drawn from Parts that share its canvas. A part's tag is the layer of food it shows, or its role in an
// animation. Emptying a station hides its tagged parts and puts them back as they were first placed, so an animation
// never has to clean up after itself.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/fx/particles.h"
#include "restaurants/kit/kitchen_plan.h"
#include "widgets/sprites.h"
#include "widgets/tags.h"

class CookTimer;
class Kitchen;
class StationGroup;

// What a cooker shows, and its emitters.
enum CookerTag : int { kTagRaw = 1202, kTagCooked, kTagBurnt, kTagSteam, kTagSmoke };

// Whether the widgets or the kit give a tag its meaning in a kitchen: on a station's parts, or on the kitchen's
// own layers. A kitchen's own tags, of layers and of parts alike, stay clear of these, and each of its sets of tags
// says so with `static_assert(clearOfFoundationTags({...}))`.
constexpr bool isFoundationTag(int tag) {
    const bool onStations = tag == kTagEmptyLayer || tag == kTagRunningLayer || tag == kTagFixedLayer ||
                            tag == kTagGlitter || (tag >= kTagRaw && tag <= kTagSmoke);
    const bool onKitchen = tag >= kTagReferee && tag <= kTagPause;
    return onStations || onKitchen;
}

constexpr bool clearOfFoundationTags(std::initializer_list<int> tags) {
    return std::ranges::none_of(tags, isFoundationTag);
}

// The motions that a station's look starts as the station is built are its life, which goes on whatever the station
// does: its parts' rest and its own, as it finishes or is emptied, stop only what was started on them later.
inline constexpr int kLifeAction = 1300;
// A burning food's fades end with that food: an idling piece keeps its motions as its station is emptied, but a fade
// left running would go on over the next food the station cooks.
inline constexpr int kScorchAction = 1301;

inline constexpr const char* kSteamFile = "CMNSteam.plist";
inline constexpr const char* kSmokeFile = "CMNBurn.plist";

// Where a station stands.
struct Slot {
    engine::Vec2 at;
    int z = 0;
    float scale = 1;
    // The centre of its progress bar, in the play layer.
    std::optional<engine::Vec2> bar;
    float barScale = 1;
    // In place of the group's picture.
    const char* picture = nullptr;
    // In place of the play layer: the oven that a tray stands in.
    engine::Node* parent = nullptr;
    // The size the bar grows to as the food burns, where it is not `barScale`.
    std::optional<float> burnBarScale;
    // How far above it what lands on it may drop, hop or rise from, where the ledge stands close behind it: a plate of
    // the back row. Without it, as far as its entrance says.
    std::optional<float> headroom;
    // How far it stands turned, in degrees, at rest: a fryer set askew in its row.
    float turn = 0;
    // In place of the group's anchor: a piece drawn on a canvas that its row shares, which turns and grows about its
    // own spot there.
    std::optional<engine::Vec2> anchor;
};

struct PartStyle {
    // Untagged parts are the station itself and always show.
    int tag = kTagEmptyLayer;
    // Its bottom left corner on the station's canvas, or with `byAnchor` its pivot.
    engine::Vec2 at;
    engine::Vec2 anchor{0.5, 0.5};
    bool byAnchor = false;
    int z = 1;
    float scale = 1;
    float rotation = 0;
    int opacity = 255;
    bool hidden = false;
    const char* name = "";
    // It has an endless motion of its own, which goes on while it is hidden.
    bool idles = false;
    // Liquid that rises inside its own shape, a Fill (fill.h). Its picture is the liquid when full.
    bool fills = false;
};

// Plain parts of one style: a single picture, or a numbered run such as {"Tray%d.png", 2, 12, {.tag = kBun}}.
struct PartRow {
    PartRow(const char* picture, const PartStyle& style = {}) : pattern(picture), style(style) {}
    PartRow(const char* pattern, int first, int last, const PartStyle& style = {})
        : pattern(pattern), numbers{{first, last}}, style(style) {}

    const char* pattern;
    std::optional<std::pair<int, int>> numbers;
    PartStyle style;
};
using PartRows = std::vector<PartRow>;

class Part;
using Parts = std::vector<Part*>;

// A picture with parts on it: a station, or a part that carries parts of its own.
class PartHolder : public MSSprite {
public:
    using MSSprite::MSSprite;

    // `pattern` holds a %d.
    Part& addPart(std::string_view picture, const PartStyle& style = {});
    Parts addParts(std::string_view pattern, int first, int last, const PartStyle& style = {});
    // In the order of the rows.
    void addParts(const PartRows& rows);
    Parts parts() const;
    Parts parts(int tag) const;
    Parts parts(std::string_view name) const;
    // The first of them, which has to be there.
    Part& part(int tag) const { return *parts(tag).at(0); }
    Part& part(std::string_view name) const { return *parts(name).at(0); }
};

class Part : public PartHolder {
public:
    Part(std::string_view picture, const PartStyle& style);

    const PartStyle& style() const { return style_; }
    // Stops what was started on it since it was built, and puts it back as it was first placed.
    void rest();
    // The same, and then it shows.
    void restart();

protected:
    // Puts it as it was first placed.
    virtual void pose();

private:
    PartStyle style_;
};

struct EmitterStyle {
    int tag = engine::kNoTag;
    engine::Vec2 at;
    int z = 5;
    float scale = 1;
    float rotation = 0;
    // Taken off the spread of the description.
    engine::Vec2 narrower;
    // It emits from the start, and emptying the station leaves it alone.
    bool running = false;
    // The part it hangs on, at `at` in that part's own space, so that it moves and turns with the part; the station
    // still starts and stops it by its tag. None: the station itself.
    Part* on = nullptr;
};

class Station : public PartHolder {
public:
    Station(StationGroup& group, std::string_view picture, const Slot& slot);

    StationGroup& group() const { return group_; }
    Kitchen& kitchen() const;
    const Slot& slot() const { return slot_; }
    engine::Vec2 center() const { return size().center(); }
    engine::Vec2 worldCenter() const { return toWorld(center()); }

    // Emitters. Starting or stopping one that is not there does nothing.
    engine::ParticleSystem& addEmitter(std::string_view file, const EmitterStyle& style);
    // The usual pair of a cooker, tagged kTagSteam and kTagSmoke.
    void addSteamAndSmoke(engine::Vec2 at, float scale = 1, int z = EmitterStyle{}.z);
    void startEmitter(int tag) const;
    void stopEmitter(int tag) const;
    // Its own emitter with that tag, else one it hung on a part, or null.
    engine::ParticleSystem* emitter(int tag) const;

    // A slot beyond the item's capacity, or a topping that is still to come. It is hidden and takes no food.
    bool isLocked() const { return locked_; }
    void lock();
    // Whether it is there to be tapped, wherever the tap is.
    bool takesTaps() const;

    // Content
    const Layers& layers() const { return layers_; }
    bool holds(int layer) const;
    bool isEmpty() const { return getActionStep() == 0; }
    // Counts one more helping; kNoLayer is food that has no layer of its own.
    void hold(int layer);
    // Idle, empty and in its place.
    void clear();
    // What moves on it and on its parts now is their life from now on.
    void keepLife();

    CookTimer& timer();
    const CookTimer* runningTimer() const { return timer_; }

private:
    StationGroup& group_;
    Slot slot_;
    Layers layers_;
    std::vector<engine::ParticleSystem*> foodEmitters_;
    std::vector<engine::ParticleSystem*> hungEmitters_;
    CookTimer* timer_ = nullptr;
    bool locked_ = false;
};
