#include "level/referee/order_card.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/gfx/progress.h"
#include "engine/scene/actions.h"
#include "level/referee/scoreboard.h"
#include "state/dispatch.h"
#include "state/sound.h"

using namespace engine;

namespace {

constexpr int kNoDish = -1;
constexpr float kColumnX = 50;

// At most this high when the card opens, by the number of dishes on it: a smaller picture keeps its own size. Our
// dishes are drawn wider than high, so each also stays this narrow, clear of the patience bar.
constexpr float kOpenHeight[] = {75, 75, 62};
constexpr float kOpenWidth[] = {92, 86, 86};
// Where the lowest dish stands as the card opens, and the gap above each one.
constexpr float kOpenFoot[] = {74, 20, 2};
constexpr float kOpenGap[] = {0, 15, 0};

// The scale that holds a picture at most `size` high, and never enlarges it.
float capped(const Node& icon, float size) {
    return std::min(size / std::max(icon.height(), 1.f), 1.f);
}

float shownHeight(const Node& icon) {
    return icon.height() * icon.scaleY();
}

}  // namespace

OrderCard::OrderCard(bool withLikeMarker) : MSSprite("CMNCustPopup.png") {
    setScale(0);
    createTPSprite(this, "CMNCustPopupTail.png", {-5, 72}, 1);
    int z = 3;
    for (MSSprite*& icon : icons_) {
        icon = addChild(make<MSSprite>(), z--);
        icon->setAnchor({0.5f, 0});
    }
    token_ = addChild(make<MSSprite>(), 4);
    token_->setPosition(0, 0.9f * height());

    frame_ = createTPSprite(this, "CMNCustPoPProgBack.png", {100, 100}, 10);
    bar_ = frame_->add<Progress>("CMNCustPoPProg1.png");
    bar_->setBar({0.5, 0}, {0, 1});
    bar_->setPosition(frame_->size().center());
    lollipop_ = createTPSprite(frame_, "CandyUse.png", {}, 10);
    lollipop_->setScale(0.6f);
    lollipop_->setVisible(false);
    if (withLikeMarker) like_ = createTPSprite(frame_, "Goal_Like.png", {}, 10);
}

void OrderCard::open(const std::vector<int>& order) {
    for (std::size_t i = 0; i < icons_.size(); ++i) {
        const bool ordered = i < order.size();
        icons_[i]->stopAllActions();
        icons_[i]->setVisible(ordered);
        icons_[i]->setReceipe(ordered ? order[i] : kNoDish);
        if (ordered) icons_[i]->setPicture(getItemImageName(order[i]));
    }
    layOpen(order.size());
    if (like_) restoreLike();
    playSound("thinking bubble.mp3");
    stopAllActions();
    run(scaleTo(0.2f, 1).eased(Ease::BackOut));
}

void OrderCard::close() {
    frame_->stopAllActions();
    stopAllActions();
    if (scale() > 0) run(scaleTo(0.3f, 0).eased(Ease::BackIn));
}

MSSprite* OrderCard::iconOf(int recipe) const {
    const auto found = std::ranges::find(icons_, recipe, &MSSprite::getReceipe);
    return found == icons_.end() ? nullptr : *found;
}

Vec2 OrderCard::worldPositionOf(int recipe) const {
    // Measured on the fully open card, since a quick player serves while it is still popping up.
    const MSSprite* icon = iconOf(recipe);
    if (!icon) return parent()->toWorld(position());
    return parent()->toWorld(position() + icon->position() + Vec2{0, shownHeight(*icon) / 2} - size().center());
}

void OrderCard::tickOff(int recipe) {
    MSSprite* icon = iconOf(recipe);
    if (!icon) return;
    icon->setReceipe(kNoDish);
    const auto becomeTick = [icon] {
        icon->setPicture("LS_BoosterTik.png");
        playSound("right tick.mp3");
    };
    icon->run(sequence(delay(0.5f), scaleTo(0.1f, 0), call(becomeTick), scaleTo(0.1f, 1).eased(Ease::BackOut),
                       delay(0.1f), hide(), call([this] { ArrangeItem(); })));
}

// Stacks the dishes up the card as it opens, the first one lowest.
void OrderCard::layOpen(std::size_t dishes) {
    if (dishes == 0) return;
    const std::size_t row = std::min(dishes, icons_.size()) - 1;
    float y = kOpenFoot[row];
    for (std::size_t i = 0; i <= row; ++i) {
        MSSprite& icon = *icons_[i];
        icon.setScale(std::min(capped(icon, kOpenHeight[row]), kOpenWidth[row] / std::max(icon.width(), 1.f)));
        icon.setPosition(kColumnX, y);
        y += shownHeight(icon) + kOpenGap[row];
    }
}

// Lays out what is left once a dish has been ticked off: one dish grows to fill the card, two stand apart.
void OrderCard::ArrangeItem() {
    std::vector<MSSprite*> wanted;
    for (MSSprite* icon : icons_) {
        if (icon->getReceipe() != kNoDish) {
            wanted.push_back(icon);
        } else if (icon->isVisible()) {
            return;  // It is being ticked off, and arranges the rest when that is over.
        }
    }
    if (wanted.size() == 1) {
        AdjustScale1(wanted[0], 92);
        wanted[0]->setPosition(kColumnX, 74);
    } else if (wanted.size() == 2) {
        AdjustScale1(wanted[0], 85);
        wanted[0]->setPosition(kColumnX, 20);
        const float above = capped(*wanted[0], 75) * wanted[0]->height();
        AdjustScale1(wanted[1], 75);
        wanted[1]->setPosition(kColumnX, 15 + above + 20);
    }
}

Vec2 OrderCard::onBar(float percent) const {
    return {frame_->width() / 2, frame_->height() * percent / Patience::kFull};
}

void OrderCard::showPatience(float percent) {
    bar_->setPercentage(percent);
    if (!like_ || likeDropped_ == (percent < CustLikePercValue)) return;
    likeDropped_ ? restoreLike() : dropLike();
}

void OrderCard::showMood(CustomerMood mood) {
    bar_->setPicture(format("CMNCustPoPProg%d.png", mood));
    frame_->stopAllActions();
    frame_->setScale(1);
    if (mood == kMoodAngry)
        frame_->run(forever(repeat(sequence(scaleTo(0.2f, 1.1f), scaleTo(0.1f, 1)), 2), delay(0.2f)));
}

void OrderCard::climbLollipop() {
    lollipop_->stopAllActions();
    lollipop_->setPosition(onBar(bar_->percentage()));
    lollipop_->run(sequence(show(), moveTo(1, onBar(Patience::kFull)), hide()));
}

void OrderCard::dropLike() {
    likeDropped_ = true;
    like_->run(together(jumpBy(0.5f, {0, -20}, 50), scaleBy(0.2f, 0.9f, -0.9f), fadeOut(0.7f)));
}

void OrderCard::restoreLike() {
    likeDropped_ = false;
    like_->stopAllActions();
    like_->setOpacity(255);
    like_->setScale(0.6f);
    like_->setPosition(onBar(CustLikePercValue));
    like_->setVisible(true);
}

Vec2 OrderCard::takeLike() {
    if (!like_) return worldPosition();
    like_->setVisible(false);
    return like_->worldPosition();
}

void OrderCard::showToken(const std::string& picture, float scale) {
    token_->setVisible(!picture.empty());
    token_->setScale(scale);
    if (!picture.empty()) token_->setPicture(picture);
}
