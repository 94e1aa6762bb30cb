/*
 * Keeps the scene tree: who owns whom, the drawing order, the way into and out of the scene, and
 * the transforms. Removal goes in steps: the subtree exits the scene, is retired for good, and
 * passes to the Director, which destroys it later. Sorting waits until someone needs the order.
 * Actions and timers are passed on to an Activity, which a node gets when it first needs one.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/scene/activity.h"
#include "engine/scene/director.h"

namespace engine {
namespace {

// Shared by all nodes and only counts up, so no two arrivals are equal and the order among equal z
// is settled.
std::uint64_t lastArrival = 0;

}  // namespace

Node::Node() = default;
Node::~Node() = default;

Layer::Layer() {
    setSize(director().visibleSize());
    setAnchor({0.5f, 0.5f});
    setIgnoresAnchor(true);
}

void Node::adopt(std::unique_ptr<Node> child) {
    Node& added = *child;
    added.parent_ = this;
    added.arrival_ = ++lastArrival;
    // An equal z needs no sort, since the newest arrival belongs last anyway. After children with
    // z 0 and 5, adding a 5 keeps the order and adding a 3 breaks it.
    if (!children_.empty() && children_.back()->z_ > added.z_) sorted_ = false;
    children_.push_back(std::move(child));
    // The child takes on the state of its new parent. One moved within the running scene is in it
    // already, so neither `onEnter` nor `onExit` is called.
    if (retired_) {
        added.retire();
    } else if (inScene_) {
        added.enterScene();
    } else {
        added.exitScene();
    }
}

// Needs a parent. Erasing keeps the order of the siblings, so they need no new sort.
std::unique_ptr<Node> Node::leaveParent() {
    auto& siblings = std::exchange(parent_, nullptr)->children_;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    auto self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Node::removeFromParent() {
    if (!parent_ || retired_) return;
    // Exits while the node still has its parent and its handles still work, so `onExit` can use
    // both.
    exitScene();
    if (!parent_) return;  // `onExit` removed it already
    retire();
    director().bury(leaveParent());
}

void Node::removeChild(int tag) {
    if (Node* found = childTagged(tag)) found->removeFromParent();
}

void Node::removeChild(std::string_view name) {
    if (Node* found = childNamed(name)) found->removeFromParent();
}

void Node::removeAllChildren() {
    for (Node* node : children()) node->removeFromParent();
}

void Node::moveToParent(Node& parent) {
    if (parent_ && !retired_) parent.adopt(leaveParent());
}

// Children enter first, so `onEnter` finds them in the scene; on the way out `onExit` comes before
// theirs. The flag is set early so that a child added meanwhile enters through `adopt`, and is
// read again because a child's `onEnter` may have removed this node.
void Node::enterScene() {
    if (inScene_ || retired_) return;
    inScene_ = true;
    for (Node* node : children()) node->enterScene();
    if (inScene_) onEnter();
}

void Node::exitScene() {
    if (!std::exchange(inScene_, false)) return;
    onExit();
    for (Node* node : children()) node->exitScene();
}

// Cannot be undone. Dropping `life_` turns every Handle to the node null, and from here on `run`
// and `schedule` do nothing.
void Node::retire() {
    retired_ = true;
    life_.reset();
    stopAllActions();
    unscheduleAll();
    for (const auto& node : children_) node->retire();
}

// Handles watch this token; its content means nothing. A retired node gets no new one, so a Handle
// made to it is null from the start.
std::weak_ptr<void> Node::life() {
    if (!life_ && !retired_) life_ = std::make_shared<char>();
    return life_;
}

void Node::sortChildren() const {
    if (std::exchange(sorted_, true)) return;
    std::ranges::sort(children_, {}, [](const auto& node) { return std::pair(node->z_, node->arrival_); });
}

std::vector<Node*> Node::children() const {
    sortChildren();
    std::vector<Node*> snapshot;
    snapshot.reserve(children_.size());
    for (const auto& node : children_) snapshot.push_back(node.get());
    return snapshot;
}

Node* Node::childTagged(int tag) const {
    sortChildren();
    for (const auto& node : children_) {
        if (node->tag_ == tag) return node.get();
    }
    return nullptr;
}

Node* Node::childNamed(std::string_view name) const {
    sortChildren();
    for (const auto& node : children_) {
        if (node->name_ == name) return node.get();
    }
    return nullptr;
}

// Goes through the children in place, not through a snapshot, which is why the visitor must not
// add or remove nodes. With children of z -1, 0 and 2 the order is -1, this node, 0, 2.
void Node::walk(const std::function<void(Node&)>& visitor) {
    sortChildren();
    std::size_t i = 0;
    for (; i < children_.size() && children_[i]->z_ < 0; ++i) children_[i]->walk(visitor);
    visitor(*this);
    for (; i < children_.size(); ++i) children_[i]->walk(visitor);
}

void Node::setZ(int z) {
    if (z == z_) return;
    z_ = z;
    arrival_ = ++lastArrival;
    if (parent_) parent_->sorted_ = false;
}

Affine Node::toParent() const {
    const Size own = size();
    const Vec2 pivot{anchor_.x * own.width, anchor_.y * own.height};
    Affine result = Affine::placement(ignoresAnchor_ ? position_ + pivot : position_, rotation_, scale_);
    // Moves the origin so that the pivot, not the corner, lands on the position. A node of 100x50
    // at (200, 100), with its anchor in the middle and scale 2, has the pivot (50, 25) and its
    // corner at (100, 50).
    const Vec2 corner = result.apply(-pivot);
    result.tx = corner.x;
    result.ty = corner.y;
    return result;
}

Affine Node::toWorld() const {
    return parent_ ? parent_->toWorld() * toParent() : toParent();
}

bool Node::isShown() const {
    return visible_ && (!parent_ || parent_->isShown());
}

void Node::setOpacity(int opacity) {
    // Without the clamp the cast would wrap, and 256 would become 0.
    color_.a = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255));
}

Activity& Node::activity() {
    if (!activity_) activity_ = std::make_unique<Activity>(*this);
    return *activity_;
}

void Node::run(Action action, int tag) {
    if (!retired_) activity().run(std::move(action), tag);
}

void Node::stopAction(int tag) {
    if (activity_) activity_->stopAction(tag);
}

void Node::stopAllActions() {
    if (activity_) activity_->stopAllActions();
}

void Node::tagActions(int tag) {
    if (activity_) activity_->tagActions(tag);
}

void Node::stopActionsBut(int tag) {
    if (activity_) activity_->stopActionsBut(tag);
}

int Node::actionCount() const {
    return activity_ ? activity_->actionCount() : 0;
}

bool Node::isActing(int tag) const {
    return activity_ && activity_->isActing(tag);
}

void Node::schedule(std::string_view key, float interval, std::function<void()> callback, std::uint32_t repeats,
                    float delay) {
    if (!retired_) activity().schedule(key, interval, std::move(callback), repeats, delay);
}

void Node::scheduleOnce(std::string_view key, float delay, std::function<void()> callback) {
    schedule(key, 0, std::move(callback), 0, delay);
}

void Node::unschedule(std::string_view key) {
    if (activity_) activity_->unschedule(key);
}

void Node::unscheduleAll() {
    if (activity_) activity_->unscheduleAll();
}

bool Node::isScheduled(std::string_view key) const {
    return activity_ && activity_->isScheduled(key);
}

void Node::scheduleUpdate() {
    if (!retired_) activity().setUpdating(true);
}

void Node::unscheduleUpdate() {
    if (activity_) activity_->setUpdating(false);
}

void Node::listen(TouchListener listener) {
    // A new object each time, so a callback of the old listener that is running keeps its own.
    listener_ = std::make_shared<TouchListener>(std::move(listener));
}

void Node::setSwallowsTouches(bool swallows) {
    if (listener_) listener_->swallows = swallows;
}

void Node::visit(Renderer& renderer, const Affine& parentToWorld) {
    // A hidden node hides its whole subtree, as children are reached only through it.
    if (visible_) drawSubtree(renderer, parentToWorld * toParent());
}

// Keeps the same order as `walk`, so with equal global z the node drawn last is the first to be
// offered a touch.
void Node::drawSubtree(Renderer& renderer, const Affine& toWorld) {
    sortChildren();
    std::size_t i = 0;
    for (; i < children_.size() && children_[i]->z_ < 0; ++i) children_[i]->visit(renderer, toWorld);
    draw(renderer, toWorld);
    for (; i < children_.size(); ++i) children_[i]->visit(renderer, toWorld);
}

}  // namespace engine
