/*
 * Hands each event to nodes from the topmost down until one takes it. The nodes that accept a
 * touch as it begins become its claimants, and its later events go to them alone. Callbacks may
 * remove nodes, replace listeners or cancel the touch, so the loops hold handles and copies and
 * test each handle before use.
 */
#include "engine/scene/input.h"

#include <algorithm>

#include "engine/scene/director.h"

namespace engine {

Input& input() {
    static Input instance;
    return instance;
}

std::vector<Handle<>> Input::topmostFirst(bool (*wanted)(const Node&)) {
    Node* scene = director().scene();
    if (!scene || director().isChangingScene() || director().isPaused()) return {};
    std::vector<Node*> nodes;
    scene->walk([&](Node& node) {
        if (wanted(node)) nodes.push_back(&node);
    });
    // The walk gives drawing order, and a stable sort keeps it among equal global z. Nodes drawn
    // as A, B, C with global z 0, 5, 0 come back as B, C, A.
    std::ranges::stable_sort(nodes, {}, &Node::globalZ);
    return {nodes.rbegin(), nodes.rend()};
}

bool Input::hearsTouches(const Node& node) {
    return node.isTouchEnabled() && !node.isPaused();
}

// Asks again whether the node hears touches, as an earlier listener may have paused or disabled
// it. The node's own bounds are not tested, so `began` has to decide whether the touch hits.
bool Input::isReachable(const Node& node, Vec2 location) {
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (!above->letsTouchesIn(location)) return false;
    }
    return hearsTouches(node);
}

void Input::tell(Node& node, Callback callback) const {
    // The copy keeps the callback alive should it replace the listener.
    const auto listener = node.listener_;
    if ((*listener).*callback) ((*listener).*callback)(touch_);
}

void Input::touchBegan(Vec2 location) {
    touchCancelled();
    // Before the listeners, so that a text field touched now can take the focus and keep it.
    setFocus(nullptr);
    touch_ = {location, location, location};
    for (const auto& node : topmostFirst(hearsTouches)) {
        if (!node || !isReachable(*node, location)) continue;
        const auto listener = node->listener_;
        // A listener without `began` claims the touch.
        if (listener->began && !listener->began(touch_)) continue;
        claimants_.push_back(node);
        if (listener->swallows) break;
    }
}

void Input::touchMoved(Vec2 location) {
    touch_.previous = std::exchange(touch_.location, location);
    for (const auto& node : std::vector(claimants_)) {
        if (node && hearsTouches(*node)) tell(*node, &TouchListener::moved);
    }
}

void Input::touchEnded(Vec2 location) {
    touch_.previous = std::exchange(touch_.location, location);
    // Emptied before the calls, so a callback that cancels the touch does not reach the same
    // claimants twice.
    for (const auto& node : std::exchange(claimants_, {})) {
        if (node) tell(*node, hearsTouches(*node) ? &TouchListener::ended : &TouchListener::cancelled);
    }
}

void Input::touchCancelled() {
    for (const auto& node : std::exchange(claimants_, {})) {
        if (node) tell(*node, &TouchListener::cancelled);
    }
}

void Input::wheel(Vec2 location, Vec2 notches) {
    for (const auto& node : topmostFirst(hearsTouches)) {
        if (!node || !isReachable(*node, location)) continue;
        const auto listener = node->listener_;
        // A listener that swallows but has no wheel callback stops the wheel too.
        if (listener->wheel ? listener->wheel(location, notches) : listener->swallows) return;
    }
}

// A field that has the focus loses it, and the back key still goes back: Escape closes a popup at the first press.
void Input::backKey() {
    setFocus(nullptr);
    for (const auto& node : topmostFirst([](const Node& one) { return one.backHandler_ && !one.isPaused(); })) {
        if (!node) continue;
        const auto handler = node->backHandler_;
        if (handler && handler()) return;
    }
}

void Input::typeText(std::string_view utf8) {
    if (focus_) focus_->insertText(utf8);
}

void Input::editKey(EditKey key) {
    if (focus_) focus_->pressKey(key);
}

void Input::setFocus(TextFocus* focus) {
    // Set before the call, so `loseFocus` already sees the new focus and may call
    // `setFocus(nullptr)` without being called again.
    TextFocus* before = std::exchange(focus_, focus);
    if (before && before != focus) before->loseFocus();
}

}  // namespace engine
