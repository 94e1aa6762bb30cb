// The world map's keys: their flight into the box, the opening of the box and what lies behind it.
#include "engine/fx/particles.h"
#include "engine/gfx/animation.h"
#include "engine/scene/actions.h"
#include "meta/map_state.h"
#include "meta/top_panel.h"
#include "shop/rewards/gift_popup.h"
#include "state/dispatch.h"
#include "state/progress.h"
#include "state/sound.h"
#include "worldmap/key_box.h"
#include "worldmap/level_screen.h"
#include "worldmap/level_thumb.h"
#include "worldmap/map_layer.h"

using namespace engine;

namespace {

constexpr int kZFlyingKey = 100;
constexpr float kKeyFlyLeftEdge = 100;
// Where the key lands, from the chest's corner on the map, whatever the scale of the thumbnails.
constexpr Vec2 kKeyLanding{90, 90};
constexpr float kRevealStagger = 0.15f;
constexpr float kRevealedScale = 1;

}  // namespace

void LevelScreen::findStationBreak() {
    setStationBreak(kNoStation);
    shownCount_ = layout_.levelCount();
    for (const int station : CMNGetKeyStations(RunningTruck)) {
        if (station > layout_.levelCount() || getLevelKeyAnim(RunningTruck, station) >= kKeyCollected) continue;
        setStationBreak(station);
        shownCount_ = station + 1;
        return;
    }
}

void LevelScreen::placeKeyBox() {
    if (StationBreak == kNoStation) return;
    thumbs_[StationBreak]->setVisible(true);
    thumbs_[StationBreak]->showKeyBox(levelBase_ + StationBreak);
}

// One key flies on each visit; any others wait for the next.
void LevelScreen::collectEarnedKey() {
    for (int level = 1; level <= shownCount_; ++level) {
        if (getLevelKeyAnim(RunningTruck, level) != kKeyEarned) continue;
        setLevelKeyAnim(RunningTruck, level, level == StationBreak ? kKeyInBox : kKeyCollected);
        if (StationBreak == kNoStation) continue;  // No box is left to fly to.

        LevelThumb* boxThumb = thumbs_[StationBreak];
        const bool isFar = boxThumb->x() > layout_.keyFlyRightEdge || boxThumb->x() < kKeyFlyLeftEdge;
        setKeyAnimTime(isFar ? 1 : 0.5f);
        boxThumb->keyBox()->awaitKey();
        mapLayer_->holdFor(2);
        run(after(0.1f, [=, this] { flyKey(*thumbOf(level), *boxThumb, isFar); }));
        return;
    }
}

void LevelScreen::flyKey(const LevelThumb& from, LevelThumb& to, bool followsKey) {
    MSSprite* key = createTPSprite(mapLayer_, "LvlKeyAnim1.png", from.position(), kZFlyingKey);
    key->setVisible(false);
    key->setScale(0.9f);
    key->run(forever(animate(Animation::numbered("LvlKeyAnim", 1, 10, 0.05f))));
    auto* trail = key->addChild(make<ParticleSystem>("XJ1_LVLKeyStar.plist"), -1);
    trail->setPosition(centerOf(key));
    trail->stop();
    mapLayer_->showFromLeft(from);
    Sound_KeyAddSpark();

    const Handle<KeyBox> box = to.keyBox();
    const auto start = [=, this, &to] {
        trail->restart();
        if (followsKey) mapLayer_->panToCenter(to, 1);
    };
    const auto arrive = [box] {
        if (box) box->receiveKey();
    };
    const auto settle = [=, this] {
        if (!box || box->bounceWhenComplete() || !followsKey) return;
        if (const LevelThumb* reach = thumbOf(getReachLevelLocal(RunningTruck))) mapLayer_->panToCenter(*reach, 0.5f);
    };
    // The map is held until the key has settled, so that the box cannot be opened under it.
    const Action flight = sequence(
        delay(0.5f), show(), call(start),
        jumpTo(KeyAnimTime, mapLayer_->toLocal(box->chestCornerInWorld()) + kKeyLanding, 25).eased(Ease::SineOut),
        scaleTo(0.2f, 0.3f), delay(0.1f), fadeOut(0.1f), hide(), call(arrive), delay(KeyAnimTime / 2), call(settle),
        removeSelf());
    mapLayer_->holdFor(flight.duration());
    key->run(flight);
}

void LevelScreen::keyBoxOpened() {
    const int station = StationBreak;
    setLevelKeyAnim(RunningTruck, station, kKeyCollected);
    findStationBreak();
    if (station == layout_.levelCount()) {
        thumbs_[station]->setVisible(false);
        return completeRestaurant();
    }
    ShowLevelAction(station);
    AutoScroll();
}

// The next stretch jumps out of the opened box, one level after another. What it reveals, the new key box with it,
// stands at full size on a map whose thumbnails are smaller, until the map is built again.
void LevelScreen::ShowLevelAction(int openedStation) {
    mapLayer_->holdFor(1.5f);
    thumbs_[openedStation]->showLevel();
    if (StationBreak != kNoStation) thumbs_[StationBreak]->setScale(kRevealedScale);
    placeKeyBox();
    const Vec2 start = layout_.slots[openedStation];
    float wait = 0.01f;
    for (int index = openedStation + 1; index < shownCount_; ++index) {
        if (index == StationBreak) continue;
        thumbs_[index]->setScale(0);
        thumbs_[index]->run(sequence(
            delay(wait), place(start), show(), call(Sound_LevelAdd),
            together(scaleTo(0.3f, kRevealedScale).eased(Ease::BackOut), jumpTo(0.3f, layout_.slots[index], 100))));
        wait += kRevealStagger;
    }
}

// The last restaurant of the street has no successor to open or to point at, and still earns its gift.
void LevelScreen::completeRestaurant() {
    if (!isLastRestaurant()) {
        const int next = TruckSequence[getTruckIndex(RunningTruck) + 1];
        if (getTruckStatus(next) == kTruckOpen) return;
        setTruckStatus(next, kTruckOpen);
        display_->UnlockTruckTimeActivateMiniGamme();
        nextButton_->stopAllActions();
        nextButton_->run(forever(scaleTo(0.2f, 1.1f), scaleTo(0.2f, 1)));
    }
    mapLayer_->holdFor(1.5f);
    openPopup<KQGiftPopup>(this, 1000)->KQPopupEnter(GiftKind::Restaurant, KQGiftPopup::pay(GiftKind::Restaurant));
}
