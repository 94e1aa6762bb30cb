// A cut-out figure: pictures in slots on a tree of bones, moved by named animations.
//
// Each track plays one animation and queues the next ones; a higher track overrides a lower. Between drawings a rig
// only keeps time, so it costs next to nothing without a window.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/fx/rig_data.h"
#include "engine/gfx/sprite_frame.h"
#include "engine/scene/node.h"

namespace engine {

class Rig : public Node {
public:
    // "NAME.skel". Its pictures are ordinary ones, so it needs no atlas, but their sheet must be loaded. A missing or
    // damaged file is reported and gives a rig with nothing in it.
    explicit Rig(std::string_view file);

    // Tracks. An animation that the rig lacks is reported and changes nothing.
    void setAnimation(int track, std::string_view name, bool loop = false);
    // Follows what is playing and queued; a looping animation gives way at the end of its round.
    void addAnimation(int track, std::string_view name, bool loop = false);
    void setToSetupPose() { tracks_.clear(); }
    void setTimeScale(float scale) { timeScale_ = scale; }
    // At the end of every animation, and of every round of a looping one.
    void onComplete(std::function<void(int track, const std::string& name)> callback);

    // Empty once the track has played out; the figure then holds its last pose.
    std::string_view currentAnimation(int track) const;
    bool isPlaying(int track) const { return !currentAnimation(track).empty(); }
    // The tracks that play something now, lowest first.
    std::vector<int> playingTracks() const;
    const std::string& file() const { return file_; }
    // Whether something waits behind the current animation.
    bool hasQueued(int track) const;
    // 0 for an animation that the rig lacks.
    float animationDuration(std::string_view name) const;

    // Look. A slot or skin that the rig lacks changes nothing.
    void setSkin(std::string_view skin);
    void setSlotVisible(std::string_view slot, bool visible);
    bool isSlotVisible(std::string_view slot) const;
    // What the pose of this moment draws, in the rig's own points; empty for a rig with nothing to draw.
    Rect drawnBox() const;

protected:
    void update(float seconds) override;
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    struct Entry {
        const RigData::Animation* animation = nullptr;
        bool loop = false;
        float time = 0;
    };

    struct Track {
        Entry current;
        std::deque<Entry> queue;
        bool finished = true;
        // The pose that the current animation blends in from.
        Entry previous;
        float sinceChange = 0;

        void start(const Entry& entry);
    };

    struct Pose;

    const RigData::Animation* findAnimation(std::string_view name) const;
    void loadPictures(std::string_view skin);
    Pose pose() const;
    std::vector<Affine> bonePlacements(const Pose& now, const Affine& toWorld) const;

    std::string file_;
    std::shared_ptr<const RigData> data_;
    std::vector<SpriteFrame> frames_;  // by attachment
    std::vector<bool> hidden_;         // by slot
    std::map<int, Track> tracks_;
    std::function<void(int, const std::string&)> onComplete_;
    float timeScale_ = 1;
};

}  // namespace engine
