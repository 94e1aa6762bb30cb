// A Node is one element of the scene tree: it has a place, children, running actions, timers and input handlers.
//
// A parent owns its children. `add` returns a plain pointer, which is good until the child is removed and for the rest
// of that frame, so a node may remove itself or its parent inside its own callback. Whoever keeps a node that others
// can remove keeps a Handle. Actions, timers and input run only while the node is in the running scene and not paused.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/scene/action.h"
#include "engine/scene/touch.h"

namespace engine {

class Activity;
class Renderer;

inline constexpr int kNoTag = -1;
inline constexpr std::uint32_t kEndless = UINT32_MAX;

// Constructs a node and calls its `init`.
template <class T, class... Args>
std::unique_ptr<T> make(Args&&... args);

class Node {
public:
    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // Tree
    template <class T = Node, class... Args>
    T* add(Args&&... args) {
        return addChild(make<T>(std::forward<Args>(args)...));
    }
    template <class T>
    T* addChild(std::unique_ptr<T> child) {
        T* added = child.get();
        adopt(std::move(child));
        return added;
    }
    template <class T>
    T* addChild(std::unique_ptr<T> child, int z, int tag = kNoTag) {
        child->setZ(z);
        if (tag != kNoTag) child->setTag(tag);
        return addChild(std::move(child));
    }
    // Ends the actions, timers and input of the whole subtree. Removing twice is harmless.
    void removeFromParent();
    void removeChild(int tag);
    void removeChild(std::string_view name);
    void removeAllChildren();
    // Keeps the node's own position, actions and timers.
    void moveToParent(Node& parent);

    Node* parent() const { return parent_; }
    // A snapshot in drawing order, so the caller may add and remove while it walks.
    std::vector<Node*> children() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    // The first child with that tag or name; null when there is none or it is no T.
    template <class T = Node>
    T* child(int tag) const {
        return dynamic_cast<T*>(childTagged(tag));
    }
    template <class T = Node>
    T* child(std::string_view name) const {
        return dynamic_cast<T*>(childNamed(name));
    }
    template <class T>
    T* ancestor() const {
        for (Node* node = parent_; node; node = node->parent_) {
            if (auto* found = dynamic_cast<T*>(node)) return found;
        }
        return nullptr;
    }
    // This node and all below it, in drawing order. The callback must not add or remove nodes.
    void walk(const std::function<void(Node&)>& visitor);
    bool isInScene() const { return inScene_; }

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& name() const { return name_; }
    void setName(std::string_view name) { name_ = name; }

    // Order. Children with a negative z are drawn before their parent; among equals, the one set last is on top.
    // Global z sorts the whole scene first and does not pass to children.
    int z() const { return z_; }
    void setZ(int z);
    float globalZ() const { return globalZ_; }
    void setGlobalZ(float z) { globalZ_ = z; }

    // Place
    Vec2 position() const { return position_; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    void setPosition(Vec2 position) { position_ = position; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }
    float scale() const { return scale_.x; }
    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }
    void setScaleX(float x) { scale_.x = x; }
    void setScaleY(float y) { scale_.y = y; }
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    // The pivot, as a share of the size. It lies on the position unless the position ignores it.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    void setIgnoresAnchor(bool ignores) { ignoresAnchor_ = ignores; }
    virtual Size size() const { return size_; }
    virtual void setSize(Size size) { size_ = size; }
    float width() const { return size().width; }
    float height() const { return size().height; }

    // Spaces
    Affine toParent() const;
    Affine toWorld() const;
    Vec2 toWorld(Vec2 local) const { return toWorld().apply(local); }
    Vec2 toLocal(Vec2 world) const { return toWorld().inverse().apply(world); }
    Vec2 worldPosition() const { return parent_ ? parent_->toWorld(position_) : position_; }
    Rect box() const { return toParent().apply(Rect{{}, size()}); }  // in the parent's space
    Rect worldBox() const { return toWorld().apply(Rect{{}, size()}); }
    bool containsWorldPoint(Vec2 world) const { return Rect{{}, size()}.contains(toLocal(world)); }

    // Look. Opacity and colour do not pass to children.
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    // Visible, and so are all its ancestors.
    bool isShown() const;
    int opacity() const { return color_.a; }
    void setOpacity(int opacity);
    // The tint; its alpha is the opacity, which `setColor` leaves alone.
    Color color() const { return color_; }
    void setColor(Color color) { color_ = {color.r, color.g, color.b, color_.a}; }

    // Actions. One that is started now takes its first step in the next frame, and counts until its last step is over.
    void run(Action action, int tag = kNoTag);
    void stopAction(int tag);
    void stopAllActions();
    // The actions that run now with no tag carry this one from now on.
    void tagActions(int tag);
    // Stops every action but those that carry this tag.
    void stopActionsBut(int tag);
    int actionCount() const;
    bool isActing() const { return actionCount() > 0; }
    bool isActing(int tag) const;

    // Timers. The first call comes after `delay` (or one interval when that is 0), then `repeats` more; an interval of
    // 0 is every frame. Scheduling a key again replaces its timer.
    void schedule(std::string_view key, float interval, std::function<void()> callback,
                  std::uint32_t repeats = kEndless, float delay = 0);
    void scheduleOnce(std::string_view key, float delay, std::function<void()> callback);
    void unschedule(std::string_view key);
    // Timers and `update` alike.
    void unscheduleAll();
    bool isScheduled(std::string_view key) const;
    void scheduleUpdate();
    void unscheduleUpdate();

    // Holds this node's actions, timers and input, not its children's.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    // Input
    void listen(TouchListener listener);
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    bool isTouchEnabled() const { return touchEnabled_ && listener_; }
    void setSwallowsTouches(bool swallows);
    // The back key goes to the topmost handler, and further down only when that returns false.
    void onBackKey(std::function<bool()> handler) { backHandler_ = std::move(handler); }
    // A node that clips its children also keeps touches outside its window from them.
    virtual bool letsTouchesIn(Vec2 /*world*/) const { return true; }

    // Drawing
    virtual void visit(Renderer& renderer, const Affine& parentToWorld);

protected:
    // After construction, when virtual calls work, and before the node has a parent.
    virtual void init() {}
    // On joining and leaving the running scene.
    virtual void onEnter() {}
    virtual void onExit() {}
    // Every frame after `scheduleUpdate`.
    virtual void update(float /*seconds*/) {}
    virtual void draw(Renderer&, const Affine& /*toWorld*/) {}
    // The children behind, `draw`, then the children in front.
    void drawSubtree(Renderer& renderer, const Affine& toWorld);

private:
    template <class T, class... Args>
    friend std::unique_ptr<T> make(Args&&... args);
    template <class T>
    friend class Handle;
    friend class Activity;
    friend class Director;
    friend class Input;

    void adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> leaveParent();
    void enterScene();
    void exitScene();
    void retire();
    void sortChildren() const;
    Node* childTagged(int tag) const;
    Node* childNamed(std::string_view name) const;
    Activity& activity();
    std::weak_ptr<void> life();

    Node* parent_ = nullptr;
    mutable std::vector<std::unique_ptr<Node>> children_;
    std::unique_ptr<Activity> activity_;
    std::shared_ptr<TouchListener> listener_;
    std::function<bool()> backHandler_;
    std::shared_ptr<void> life_;
    std::string name_;
    Vec2 position_;
    Vec2 scale_{1, 1};
    Vec2 anchor_;
    Size size_;
    float rotation_ = 0;
    float globalZ_ = 0;
    int z_ = 0;
    int tag_ = kNoTag;
    std::uint64_t arrival_ = 0;
    Color color_;
    bool visible_ = true;
    bool ignoresAnchor_ = false;
    bool paused_ = false;
    bool touchEnabled_ = true;
    bool inScene_ = false;
    bool retired_ = false;
    mutable bool sorted_ = true;
};

template <class T, class... Args>
std::unique_ptr<T> make(Args&&... args) {
    auto node = std::make_unique<T>(std::forward<Args>(args)...);
    static_cast<Node&>(*node).init();
    return node;
}

// A node the size of the screen, placed by its bottom left corner and scaled and turned about its middle.
class Layer : public Node {
public:
    Layer();
};

// A pointer to a node that turns null as soon as the node, or any of its ancestors, is removed.
template <class T = Node>
class Handle {
public:
    Handle() = default;
    Handle(T* node) : node_(node) {
        if (node) life_ = static_cast<Node*>(node)->life();
    }

    T* get() const { return life_.expired() ? nullptr : node_; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

private:
    T* node_ = nullptr;
    std::weak_ptr<void> life_;
};

}  // namespace engine
