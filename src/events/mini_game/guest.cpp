/*
 * Moves one customer through its visits: it rises at a place, opens a bubble with two foods, gives
 * them up one by one as they are served, and sinks again. The same object is reused for later
 * visits, so its place, its readiness and the tags of its thoughts must be right again before each
 * one.
 */
#include "events/mini_game/guest.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/fx/rig.h"
#include "engine/scene/actions.h"
#include "events/mini_game/food_panel.h"
#include "widgets/game_actions.h"
#include "widgets/popup_effects.h"

using namespace engine;

namespace {

// Indexed by place - 1. The figure stands 276 to the right of these, so place 4 shows it at -155 +
// 276 = 121.
constexpr float kPlaceX[MiniGameGuest::kPlaces] = {595, 345, 95, -155};
constexpr float kBelowCounter = -300;
constexpr float kRiseSeconds = 0.5f;

constexpr Size kBubbleSize{150, 200};
constexpr Vec2 kThoughtPlaces[] = {{77, 148}, {77, 54}};
constexpr float kThoughtScale = 0.8f;

}  // namespace

MiniGameGuest::MiniGameGuest(int skin) : bubble_(addChild(make<Node>(), 10)) {
    auto* figure = add<Rig>(format("Customer%d.skel", skin + 1));
    figure->setPosition(276, 589);
    figure->setAnimation(1, "Idle", true);

    bubble_->setSize(kBubbleSize);
    bubble_->setAnchor({0, 0.8f});
    bubble_->setPosition(327, 530);
    createTPSprite(bubble_, "MGP_Character_Popup.png", kBubbleSize.center());
    for (MSSprite*& thought : thoughts_) thought = bubble_->add<MSSprite>();
    setVisible(false);
}

void MiniGameGuest::characterComeEffect(int place, const std::vector<int>& foods) {
    place_ = place;
    generateCharacterThinkingItem(foods);
    bubble_->stopAllActions();
    bubble_->setScale(0);

    const float x = kPlaceX[place - 1];
    // A guest counts as away before it has finished sinking, so the rest of its last departure may
    // still be running and would hide it again.
    stopAllActions();
    setVisible(true);
    setPosition(x, kBelowCounter);
    run(sequence(delay(0.5f), moveTo(kRiseSeconds, {x, 0}), ZorderLocalAction(place),
                 call([this] { bubble_->run(sequence(scaleTo(0.15f, 1), call([this] { ready_ = true; }))); })));
}

// Needs at least two foods, or half is 0. With eight on show, the first thought comes from entries
// 0 to 3 and the second from 4 to 7, so the two differ if the list has no duplicates. With an odd
// count the last entry is not drawn.
void MiniGameGuest::generateCharacterThinkingItem(const std::vector<int>& foods) {
    const int half = static_cast<int>(foods.size()) / 2;
    for (int i = 0; i < kFoodsWanted; ++i) {
        const int food = foods.at(i * half + randomBelow(half));
        MSSprite* thought = thoughts_[i];
        thought->stopAllActions();
        thought->setPicture(miniGameFoodPicture(food));
        thought->setTag(food);
        thought->setPosition(kThoughtPlaces[i]);
        thought->setScale(kThoughtScale);
    }
}

std::vector<int> MiniGameGuest::wantedFoods() const {
    std::vector<int> foods;
    for (const MSSprite* thought : thoughts_) {
        if (ready_ && thought->tag() != kNoTag) foods.push_back(thought->tag());
    }
    return foods;
}

std::optional<Vec2> MiniGameGuest::serve(int food) {
    const auto found = std::ranges::find(thoughts_, food, &Node::tag);
    if (!ready_ || found == thoughts_.end()) return std::nullopt;

    MSSprite* served = *found;
    // Cleared before the animation starts, so that a quick second tap cannot serve the same
    // thought again.
    served->setTag(kNoTag);
    served->stopAllActions();
    served->run(sequence(scaleTo(0.15f, 1.4f * kThoughtScale), scaleTo(0.15f, kThoughtScale),
                         call([this] { TapEffect(bubble_); }), scaleTo(0, 0)));
    for (MSSprite* thought : thoughts_) {
        if (thought->tag() != kNoTag) thought->run(sequence(delay(0.7f), moveTo(0.1f, kBubbleSize.center())));
    }
    return served->worldPosition();
}

// The place is freed 0.7 + 0.6 = 1.3 seconds after the call, before the guest sinks. Both fields
// are reset ahead of the callback, which may therefore treat the guest as gone.
void MiniGameGuest::characterGoEffect(std::function<void()> placeFreed) {
    run(sequence(after(0.7f, [this] { bubble_->run(scaleTo(0.2f, 0)); }),
                 after(0.6f,
                       [this, placeFreed = std::move(placeFreed)] {
                           place_ = 0;
                           ready_ = false;
                           placeFreed();
                       }),
                 delay(0.3f), ZorderLocalAction(0), moveTo(kRiseSeconds, {x(), kBelowCounter}), hide()));
}
