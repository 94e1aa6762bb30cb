// What a rig file says: bones, the slots that hang pictures on them, and animations. All rigs of one file share it.
// The format is described in docs/rigs-particles-sound.md; here y already points up.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {

struct RigError : std::runtime_error {
    RigError(std::ptrdiff_t at, const std::string& message) : std::runtime_error(message), offset(at) {}
    std::ptrdiff_t offset;  // into the text
};

struct RigData {
    static constexpr int kNone = -1;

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

    // Throws RigError.
    static RigData parse(std::string_view xml);

    const Animation* animationNamed(std::string_view name) const;
    int slotNamed(std::string_view name) const;
    std::string pictureOf(const std::string& attachment, std::string_view skin) const;
};

}  // namespace engine
