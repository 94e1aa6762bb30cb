// What a rig file says: bones, the slots that hang pictures on them, and animations. All rigs of one file share it.
// The format is described in docs/rigs-particles-sound.md; here y already points up.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/io/xml.h"

namespace engine {

struct RigError : std::runtime_error {
    RigError(std::ptrdiff_t at, const std::string& message) : std::runtime_error(message), offset(at) {}
    std::ptrdiff_t offset;  // into the text
};

struct RigData {
    static constexpr int kNone = -1;
    // Far above the rigs the game ships: the largest has 98 elements, 6 levels deep, and 201 keys written out. A rig
    // beyond them is damaged.
    static constexpr XmlLimits kLimits{.depth = 64, .elements = 4096};
    // Keys in all, those that an animation takes from the one it is like included: a chain of such animations
    // multiplies the keys of a few elements.
    static constexpr std::size_t kMostKeys = 1 << 16;

    struct Bone {
        std::string name;
        int parent;  // always an earlier bone
        Vec2 pivot;
    };

    struct Slot {
        std::string name;
        int bone;
        int attachment;
        Vec2 center;
        int z;
    };

    // The first five belong to a bone, the others to a slot.
    enum class Property { X, Y, Turn, ScaleX, ScaleY, Opacity, Attachment };

    struct Key {
        float time;
        float value;
    };

    struct Curve {
        int target;
        Property property;
        std::vector<Key> keys;
        float period;  // the keys start over after this long
        bool eased;

        float valueAt(float time) const;
    };

    struct Animation {
        std::string name;
        float duration;
        std::vector<Curve> curves;
    };

    Vec2 origin;
    std::string prefix;
    std::vector<std::string> skins;
    std::vector<std::string> attachments;
    std::vector<Bone> bones;
    std::vector<Slot> slots;  // in drawing order
    std::vector<Animation> animations;

    // Throws RigError, also for a rig beyond the limits.
    static RigData parse(std::string_view xml);

    const Animation* animationNamed(std::string_view name) const;
    int slotNamed(std::string_view name) const;
    std::string pictureOf(const std::string& attachment, std::string_view skin) const;
};

}  // namespace engine
