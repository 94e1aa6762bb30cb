/*
 * Draws a booster as an icon with a count badge, settling once in the constructor whether it is
 * locked, while refresh has to be called again whenever the stock changes.
 */
#include "level/panel/booster_button.h"

#include "engine/core/format.h"
#include "state/progress.h"
#include "state/wallet.h"
#include "widgets/labels.h"

using namespace engine;

BoosterButton::BoosterButton(int booster, int identity)
    : MSSprite("Boost_PABack.png"), booster_(booster), locked_(getReachLevelGlobal() < getBoostUnlockLevel(booster)) {
    icon_ = createTPSprite(this, locked_ ? "Boost_PALock.png" : getBoosterImage(booster), centerOf(this));
    AdjustScale1(icon_, 46);
    setIdentity(identity);
    badge_ = createTPSprite(this, "Boost_PACounter.png", size().center() + Vec2{20, -20}, 1);
    badge_->setVisible(!locked_);
    count_ = createLabelTTF(badge_, "", kFontBody, 18, {22, 24}, badge_->size().center(), kWhite);
    refresh();
}

bool BoosterButton::isInStock() const {
    return getBoosterCount(booster_) > 0;
}

// Lollipops are made on the world map, not sold.
bool BoosterButton::isForSale() const {
    // The lock is tested too, so a locked booster with no stock is not offered.
    return !locked_ && booster_ != kBoosterLollipop && !isInStock();
}

void BoosterButton::refresh() {
    // With none left, an unlocked booster other than the lollipop shows a larger "+". A locked one
    // gets its number, but in a hidden badge.
    count_->setText(isForSale() ? "+" : format("%d", getBoosterCount(booster_)));
    count_->setScale(isForSale() ? 1.5f : 1);
    const int dimmed = booster_ == kBoosterLollipop ? 150 : 220;
    icon_->setOpacity(isInStock() ? 255 : dimmed);
}
