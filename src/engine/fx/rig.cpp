/*
 * Plays animations on numbered tracks and poses a tree of bones with them. `update` moves only the
 * times of the tracks, their queues and the completion callbacks. `draw` and `drawnBox` each build
 * a fresh pose from the setup values and the tracks, turn it into one transform per bone and place
 * the picture of each visible slot with it. The parsed data is shared between rigs and read-only,
 * and tracks point at animations inside it, so the rig holds on to it for as long as it lives.
 */
#include "engine/fx/rig.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/frame_cache.h"
#include "engine/gfx/renderer.h"
#include "engine/io/files.h"
#include "engine/io/missing.h"

namespace engine {
namespace {

using Property = RigData::Property;

constexpr float kBlendSeconds = 0.18F;

std::shared_ptr<const RigData> loadRig(std::string_view file) {
    static std::map<std::string, std::shared_ptr<const RigData>, std::less<>> loaded;
    if (const auto found = loaded.find(file); found != loaded.end()) return found->second;
    try {
        auto data = std::make_shared<const RigData>(RigData::parse(files::read(file).value_or("")));
        return loaded.emplace(file, std::move(data)).first->second;
    } catch (const RigError&) {
        // The failure is not kept, so the next rig of this name tries the file again. The empty
        // data has no bones, by which `findAnimation` recognises it.
        reportMissing("rig", file);
        return std::make_shared<const RigData>();
    }
}

}  // namespace

// What the animations add to the setup. A bone at rest has no shift, no turn and scale 1, while a
// slot starts with the attachment from the data.
struct Rig::Pose {
    struct Bone {
        Vec2 shift;
        float turn = 0;
        Vec2 scale{1, 1};
    };
    struct Slot {
        int attachment;
        float opacity = 1;
    };

    std::vector<Bone> bones;
    std::vector<Slot> slots;

    // Overwrites only the properties that have a curve and leaves the others as they were. This
    // lets a higher track move one arm while a lower one walks the legs.
    void apply(const Entry& entry) {
        if (!entry.animation) return;
        for (const RigData::Curve& curve : entry.animation->curves) {
            const float value = curve.valueAt(entry.time);
            switch (curve.property) {
                case Property::X: bones[curve.target].shift.x = value; break;
                case Property::Y: bones[curve.target].shift.y = value; break;
                case Property::Turn: bones[curve.target].turn = value; break;
                case Property::ScaleX: bones[curve.target].scale.x = value; break;
                case Property::ScaleY: bones[curve.target].scale.y = value; break;
                case Property::Opacity: slots[curve.target].opacity = value; break;
                case Property::Attachment: slots[curve.target].attachment = static_cast<int>(value); break;
            }
        }
    }

    // A share of 1 gives the other pose, 0 changes nothing. Slots are left out, so opacity and
    // attachment switch at once when an animation changes.
    void pullTowards(const Pose& other, float share) {
        for (std::size_t i = 0; i < bones.size(); ++i) {
            Bone& bone = bones[i];
            bone.shift += (other.bones[i].shift - bone.shift) * share;
            bone.scale += (other.bones[i].scale - bone.scale) * share;
            // Takes the shorter way round: from 350 to 10 degrees the remainder of -340 is 20, so
            // half a share gives 360 and not 180.
            bone.turn += std::remainder(other.bones[i].turn - bone.turn, 360.0F) * share;
        }
    }
};

void Rig::Track::start(const Entry& entry) {
    // The copy keeps the time that the old animation had reached, and nothing advances it
    // afterwards: the blend starts from a frozen pose.
    previous = current;
    current = entry;
    // An entry that starts late, with time left over from its predecessor, is that far into its
    // blend too.
    sinceChange = entry.time;
    finished = false;
}

Rig::Rig(std::string_view file) : file_(file), data_(loadRig(file)), hidden_(data_->slots.size()) {
    // A rig without skins puts its own name in their place, so one description can serve several figures.
    loadPictures(data_->skins.empty() ? file.substr(0, file.rfind('.')) : data_->skins.front());
    scheduleUpdate();
}

void Rig::loadPictures(std::string_view skin) {
    // Keeps one frame per attachment in the order of the data, so the attachment numbers in slots
    // and curves index `frames_` under every skin.
    frames_.clear();
    for (const std::string& attachment : data_->attachments) {
        frames_.push_back(frameNamed(data_->pictureOf(attachment, skin)));
    }
}

const RigData::Animation* Rig::findAnimation(std::string_view name) const {
    const RigData::Animation* animation = data_->animationNamed(name);
    // A rig without bones stays silent here, because its file was reported on loading.
    if (!animation && !data_->bones.empty()) reportMissing("rig", file_ + ": " + std::string(name));
    return animation;
}

void Rig::setAnimation(int track, std::string_view name, bool loop) {
    // The track is touched only once the animation is found, so an unknown name neither creates a
    // track nor clears a queue.
    if (const auto* animation = findAnimation(name)) {
        tracks_[track].queue.clear();
        tracks_[track].start({animation, loop});
    }
}

void Rig::addAnimation(int track, std::string_view name, bool loop) {
    // On a track that has played out there is nothing to wait for, so the animation starts at once
    // and blends in from the held pose.
    if (!isPlaying(track)) {
        setAnimation(track, name, loop);
    } else if (const auto* animation = findAnimation(name)) {
        tracks_[track].queue.push_back({animation, loop});
    }
}

void Rig::onComplete(std::function<void(int, const std::string&)> callback) {
    onComplete_ = std::move(callback);
}

std::string_view Rig::currentAnimation(int track) const {
    const auto found = tracks_.find(track);
    if (found == tracks_.end() || found->second.finished) return {};
    // The pointer is set here: `finished` is cleared only by `start`, which gets animations that
    // were found.
    return found->second.current.animation->name;
}

std::vector<int> Rig::playingTracks() const {
    std::vector<int> playing;
    for (const auto& [number, track] : tracks_) {
        if (!track.finished) playing.push_back(number);
    }
    return playing;
}

bool Rig::hasQueued(int track) const {
    const auto found = tracks_.find(track);
    return found != tracks_.end() && !found->second.queue.empty();
}

float Rig::animationDuration(std::string_view name) const {
    const RigData::Animation* animation = data_->animationNamed(name);
    return animation ? animation->duration : 0;
}

void Rig::setSkin(std::string_view skin) {
    if (std::ranges::find(data_->skins, skin) != data_->skins.end()) loadPictures(skin);
}

void Rig::setSlotVisible(std::string_view slot, bool visible) {
    if (const int index = data_->slotNamed(slot); index != RigData::kNone) hidden_[index] = !visible;
}

bool Rig::isSlotVisible(std::string_view slot) const {
    const int index = data_->slotNamed(slot);
    return index != RigData::kNone && !hidden_[index];
}

void Rig::update(float seconds) {
    // A negative time scale holds the figure still instead of running it backwards.
    const float step = std::max(0.0F, seconds * timeScale_);
    std::vector<std::pair<int, const RigData::Animation*>> completed;
    for (auto& [number, track] : tracks_) {
        // Counted for finished tracks as well, or an animation shorter than the blend would stay
        // stuck halfway into it.
        track.sinceChange += step;
        if (track.finished) continue;
        Entry& current = track.current;
        current.time += step;
        // One step may pass several ends. With 0.5 seconds playing, 0.4 queued and a step of 1.2
        // from the start, the first ends with 0.7 over, and the second begins at 0.7 and ends in
        // the same call. `current` refers to the track's entry, so after `start` the condition
        // tests the new animation.
        while (!track.finished && current.time >= current.animation->duration) {
            completed.emplace_back(number, current.animation);
            const float over = current.time - current.animation->duration;
            // Set back to the exact end before `start` copies the entry as the pose to blend from;
            // a finished track holds this same pose.
            current.time = current.animation->duration;
            if (!track.queue.empty()) {
                track.start({track.queue.front().animation, track.queue.front().loop, over});
                track.queue.pop_front();
            } else if (current.loop) {
                current.time = std::fmod(over, current.animation->duration);
            } else {
                track.finished = true;
            }
        }
    }
    // Told afterwards and through a copy, because the callback may change the tracks or replace itself.
    for (const auto& [number, animation] : completed) {
        if (const auto callback = onComplete_) callback(number, animation->name);
    }
}

Rig::Pose Rig::pose() const {
    Pose pose{std::vector<Pose::Bone>(data_->bones.size())};
    pose.slots.reserve(data_->slots.size());
    for (const RigData::Slot& slot : data_->slots) pose.slots.push_back({slot.attachment});
    // The map runs from the lowest number to the highest, so higher tracks write last. Finished
    // tracks are applied too, which holds their last pose.
    for (const auto& [number, track] : tracks_) {
        if (track.previous.animation && track.sinceChange < kBlendSeconds) {
            // Both poses start from what the lower tracks left, so the blend concerns this track
            // alone. After 0.045 of the 0.18 seconds the old pose still has a share of 0.75. The
            // first animation of a track has no previous one and shows at once.
            Pose before = pose;
            before.apply(track.previous);
            pose.apply(track.current);
            pose.pullTowards(before, 1 - track.sinceChange / kBlendSeconds);
        } else {
            pose.apply(track.current);
        }
    }
    return pose;
}

std::vector<Affine> Rig::bonePlacements(const Pose& now, const Affine& toWorld) const {
    const Affine canvasToWorld = toWorld * Affine::translation(-data_->origin);
    std::vector<Affine> boneToWorld;
    boneToWorld.reserve(now.bones.size());
    for (std::size_t i = 0; i < now.bones.size(); ++i) {
        const RigData::Bone& bone = data_->bones[i];
        const Pose::Bone& moved = now.bones[i];
        // A parent must come before its children in the data, since its transform is read from
        // those already built.
        const Affine parent = bone.parent == RigData::kNone ? canvasToWorld : boneToWorld[bone.parent];
        // Scales and turns about the pivot: it is moved to the origin, transformed and put back
        // with the shift. At rest the two translations cancel, so the bone adds nothing to its
        // parent, and pivots and slot centres share the canvas coordinates.
        boneToWorld.push_back(parent * Affine::placement(bone.pivot + moved.shift, moved.turn, moved.scale) *
                              Affine::translation(-bone.pivot));
    }
    return boneToWorld;
}

Rect Rig::drawnBox() const {
    const Pose now = pose();
    // The identity in place of the world transform gives the boxes in the rig's own points.
    const std::vector<Affine> boneToRig = bonePlacements(now, Affine{});
    bool any = false;
    float left = 0, bottom = 0, right = 0, top = 0;
    for (std::size_t i = 0; i < now.slots.size(); ++i) {
        if (hidden_[i] || now.slots[i].attachment == RigData::kNone) continue;
        const RigData::Slot& slot = data_->slots[i];
        const SpriteFrame& frame = frames_[now.slots[i].attachment];
        if (!frame.texture) continue;
        const Rect box =
            (boneToRig[slot.bone] * Affine::translation(slot.center - frame.size.center())).apply(frame.trimmed);
        // The first box is taken as it is; otherwise the initial zeros would stretch a box from 10
        // to 30 into one from 0 to 30.
        left = any ? std::min(left, box.left()) : box.left();
        bottom = any ? std::min(bottom, box.bottom()) : box.bottom();
        right = any ? std::max(right, box.right()) : box.right();
        top = any ? std::max(top, box.top()) : box.top();
        any = true;
    }
    return {{left, bottom}, {right - left, top - bottom}};
}

void Rig::draw(Renderer& renderer, const Affine& toWorld) {
    const Pose now = pose();
    const std::vector<Affine> boneToWorld = bonePlacements(now, toWorld);
    for (std::size_t i = 0; i < now.slots.size(); ++i) {
        // Tested before the lookup, because kNone is no index into `frames_`.
        if (hidden_[i] || now.slots[i].attachment == RigData::kNone) continue;
        const RigData::Slot& slot = data_->slots[i];
        const SpriteFrame& frame = frames_[now.slots[i].attachment];
        Paint paint = paintOf(*this);
        // Scales the node's own alpha: 200 at opacity 0.5 becomes 100. The clamp keeps the result
        // within a byte.
        paint.color.a = static_cast<std::uint8_t>(paint.color.a * std::clamp(now.slots[i].opacity, 0.0F, 1.0F));
        renderer.drawFrame(frame, boneToWorld[slot.bone] * Affine::translation(slot.center - frame.size.center()),
                           paint);
    }
}

}  // namespace engine
