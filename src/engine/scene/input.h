// Hands touches, the wheel, the back key and typed text to the nodes of the running scene. The window and the
// headless driver both come in here, with world points.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter };

// Whatever takes typed text while it has the focus.
class TextFocus {
public:
    virtual void insertText(std::string_view utf8) = 0;
    virtual void pressKey(EditKey key) = 0;
    virtual void loseFocus() = 0;

protected:
    ~TextFocus() = default;
};

class Input {
public:
    // The game is played with one finger: a touch that begins while another is down cancels that one.
    void touchBegan(Vec2 location);
    void touchMoved(Vec2 location);
    void touchEnded(Vec2 location);
    void touchCancelled();
    void wheel(Vec2 location, Vec2 notches);
    // Leaves a text field first, if one has the focus.
    void backKey();

    // Text
    void typeText(std::string_view utf8);
    void editKey(EditKey key);
    bool wantsText() const { return focus_ != nullptr; }
    void setFocus(TextFocus* focus);
    bool hasFocus(const TextFocus* focus) const { return focus_ == focus; }

private:
    using Callback = std::function<void(const Touch&)> TouchListener::*;

    // The nodes of the running scene that pass `wanted`, topmost first. None during a change of scene.
    static std::vector<Handle<>> topmostFirst(bool (*wanted)(const Node&));
    static bool hearsTouches(const Node& node);
    static bool isReachable(const Node& node, Vec2 location);
    void tell(Node& node, Callback callback) const;

    Touch touch_;
    std::vector<Handle<>> claimants_;
    TextFocus* focus_ = nullptr;
};

Input& input();

}  // namespace engine
