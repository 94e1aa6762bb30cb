/*
 * Builds a restaurant's map, proposes a level on it and turns touches into actions. A choice
 * passes through shared state: choose() writes the selected level and shift, and showChoice(),
 * tappedThumb() and the popups work from that. Local levels count from 1 and index thumbs_ from 0;
 * adding levelBase_ gives the global number. Actions running on the map layer also serve as a
 * lock, since isBusy() turns releases away until they end.
 */
#include "worldmap/level_screen.h"

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/fx/particles.h"
#include "engine/gfx/animation.h"
#include "engine/io/store.h"
#include "engine/scene/actions.h"
#include "meta/map_state.h"
#include "meta/prompts/find_job.h"
#include "meta/top_panel.h"
#include "meta/tutorial/tutorial_scripts.h"
#include "shop/prompts/not_enough_keys.h"
#include "state/dispatch.h"
#include "state/hint_gate.h"
#include "state/progress.h"
#include "state/sound.h"
#include "widgets/labels.h"
#include "widgets/navigation.h"
#include "widgets/popup_effects.h"
#include "widgets/tags.h"
#include "worldmap/key_box.h"
#include "worldmap/level_thumb.h"
#include "worldmap/map_layer.h"
#include "worldmap/map_ways.h"
#include "worldmap/opening_view.h"

using namespace engine;

namespace {

// In the map layer.
constexpr int kZButtons = 7;
constexpr int kZHighlight = 19;
// The highlight's glow lies under the thumbnails and its sparkle over them; the previous signpost
// stands in front of both, the next one behind.
constexpr int kZThumbs = 20;
constexpr int kZHighlightSparkle = 21;
constexpr int kZPreviousButton = 25;
// In the screen.
constexpr int kZDisplay = 100;

constexpr float kDragDistance = 20;
constexpr float kDragSpeed = 2;
constexpr float kPointsPerWheelNotch = 120;
constexpr Vec2 kThumbFoot{0, -60};
// The sparkle of the highlight plays a little lower, over the front of its glow.
constexpr Vec2 kSparkleFromThumb{1, -75};

// A full cycle takes twice the given time: shimmer(1) repeats every 2 seconds.
Action shimmer(float seconds) {
    return forever(fadeTo(seconds, 150), fadeTo(seconds, 255));
}

void answerButton(Node* button) {
    TapEffect(button);
    ButtonSound();
}

// The hint gate is asked only once the touch lies on the button, so a miss never reaches it.
bool isHit(const MSSprite& button, Vec2 world) {
    return button.containsWorldPoint(world) && checkForHintTap(button.getIdentity());
}

}  // namespace

void LevelScreen::init() {
    setName(format("LevelScreenW%d", layout_.worldNumber));
    setX(WidthAdjust);
    // Comes first because levelBase_ and the stored states of levels and keys are looked up by
    // RunningTruck.
    selectRunningTruck(layout_.worldNumber);
    setTruckStatus(RunningTruck, kTruckOpen);
    levelBase_ = getLevelNumPref(RunningTruck);
    // Cleared before createLevels(), where a departing key sets it again; scheduleAutoPopups()
    // takes a value above 0 to mean that a key is flying.
    setKeyAnimTime(0);

    listenToTouches();
    run(after(0.2f, [] { playMusic("LEVEL SCREEN MUSIC.mp3"); }));
    mapLayer_ = add<MapLayer>(layout_);
    createHighlight();
    createLevels();
    setPage0Obj();
    AutoScroll();
    display_ = addChild(make<KQUI_TopPanel>(), kZDisplay);
    scheduleAutoPopups();
}

// Every thumbnail is made now; those behind the key box stay hidden until it opens.
void LevelScreen::createLevels() {
    // Sets StationBreak and shownCount_, on which the visibility below and the key box depend.
    // With a station at 5, shownCount_ is 6 and the box sits on thumbs_[5].
    findStationBreak();
    for (int index = 0; const Vec2 slot : layout_.slots) {
        const int level = ++index;
        // The key lies on the shift with this index, counted from 0: at index 1 it is earned once
        // 2 shifts are played. Only kKeyNone is raised to kKeyEarned, so a key already collected
        // does not fly again. The slot after the last level holds only a box and earns nothing.
        const bool isEarned = getTruckSubLevel(RunningTruck, level) > CMNGetKeyIndex(RunningTruck, level);
        if (isEarned && level <= layout_.levelCount() && getLevelKeyAnim(RunningTruck, level) == kKeyNone) {
            setLevelKeyAnim(RunningTruck, level, kKeyEarned);
        }
        LevelThumb* thumb = mapLayer_->addChild(make<LevelThumb>(level), kZThumbs);
        thumb->setPosition(slot);
        thumb->setScale(layout_.thumbScale);
        thumb->setVisible(level <= shownCount_);
        thumbs_.push_back(thumb);
    }
    thumbs_[layout_.hintThumbIndex]->setIdentity(kIdentityHintThumb);
    thumbs_[5]->setIdentity(kIdentitySixthThumb);
    placeKeyBox();
    // Must follow placeKeyBox(), because the box's board is told at once to leave out the flying
    // key.
    collectEarnedKey();
}

void LevelScreen::createHighlight() {
    highlight_ = mapLayer_->addChild(make<Node>(), kZHighlight);
    createTPSprite(highlight_, "LvlThumbGlow.png", {0, 5})->run(shimmer(1));
    createTPSprite(highlight_, "LvlThumbRays.png", {3, 75})->run(shimmer(0.5f));
    auto* sparkle = mapLayer_->addChild(make<ParticleSystem>("LvlThmbParticle2.plist"), kZHighlightSparkle);
    sparkle->setGrouped(true);
    highlightSparkle_ = sparkle;
}

void LevelScreen::setPage0Obj() {
    upgradeButton_ = createTPSprite(mapLayer_, "KQ2_LvlUpgradeBtn1.png", layout_.upgradeButtonPos, kZButtons);
    upgradeButton_->run(forever(animate(Animation::numbered("KQ2_LvlUpgradeBtn", 1, 2, 0.5f))));
    previousButton_ = addSignpost(phrase("Previous Restaurant"), layout_.previousButtonPos, false);
    nextButton_ = addSignpost(phrase("Next Restaurant"), layout_.nextButtonPos, true);
}

MSSprite* LevelScreen::addSignpost(const char* text, Vec2 corner, bool pointsRight) {
    MSSprite* post =
        createTPSprite(mapLayer_, "TSNextPrevWorld.png", corner, pointsRight ? kZButtons : kZPreviousButton);
    // Placed by its corner, the post keeps its position whatever the anchor; the anchor is the
    // pivot when completeRestaurant() makes the next sign pulse.
    post->setIgnoresAnchor(true);
    post->setAnchor({pointsRight ? 0.4f : 0.6f, 0});
    post->setFlippedX(pointsRight);
    addLabel(
        post, text, {pointsRight ? kNextTextCentre : kPreviousTextCentre, 200},
        {.font = "AmazingViews-vmJjM.ttf", .size = 60, .box = {kSignTextWidth, 104}, .outline = {{53, 0, 121}, 2}});
    return post;
}

void LevelScreen::scheduleAutoPopups() {
    if (layout_.autoPopupHintGate && store().getInt(tutorialSeenKey(kActivitySecondLevel)) < 1) return;
    const bool isKeyFlying = KeyAnimTime > 0;
    // The wait outlasts the flight, which starts after 0.1 seconds and takes 0.9 + 1.5 *
    // KeyAnimTime: for a time of 1 that ends at 2.5 seconds, and the popup comes at 2.8.
    const float afterKey = KeyAnimTime + 1.8f;
    mapLayer_->holdFor(isKeyFlying ? afterKey : 0.5f);
    run(after(isKeyFlying ? afterKey : 0.3f, [this] {
        if (autoPopupsAllowed_) display_->autoOpenPopup();
    }));
}

LevelThumb* LevelScreen::thumbOf(int level) const {
    return level >= 1 && level <= shownCount_ ? thumbs_[level - 1] : nullptr;
}

bool LevelScreen::isLastRestaurant() const {
    return getTruckIndex(RunningTruck) + 1 >= static_cast<int>(TruckSequence.size());
}

// StationBreak counts the levels before the box, so a station at 5 puts the box on level 6.
bool LevelScreen::isKeyBoxSlot(int level) const {
    return level - 1 == StationBreak;
}

bool LevelScreen::isBusy() const {
    return mapLayer_->isActing() || display_->isBusy();
}

// Looks no further than the player has come: with levelBase_ 20 and global level 23 reached, only
// levels 1 to 3 are tried. Levels start at 1, which leaves 0 free to mean none.
int LevelScreen::firstLevelOwingKey() const {
    const int reached = getReachLevelGlobal() - levelBase_;
    for (int level = 1; level <= shownCount_ && level <= reached; ++level) {
        if (!isKeyBoxSlot(level) && getLevelKeyAnim(RunningTruck, level) == kKeyNone &&
            getTruckSubLevel(RunningTruck, level) < kShiftsPerLevel) {
            return level;
        }
    }
    return 0;
}

// Returns 0 if no extra shift is on offer. The box's slot is left out, as its level cannot be
// played yet.
int LevelScreen::randomExtraShiftLevel() const {
    std::vector<int> levels;
    for (int level = 1; level <= shownCount_; ++level) {
        if (!isKeyBoxSlot(level) && thumbOf(level)->offersExtraShift()) levels.push_back(level);
    }
    return levels.empty() ? 0 : randomPick(levels);
}

// Accepts a level that is not on the map; it then counts as neither hard nor an extra shift.
void LevelScreen::choose(int level) {
    const LevelThumb* thumb = thumbOf(level);
    selectWhichLevel(levelBase_ + level);
    selectHardLevel(thumb && thumb->isHard());
    selectExtraShift(thumb && thumb->offersExtraShift());
    // An ordinary choice is the shift after those played: 1 played gives 2. A finished level
    // without an extra shift thus lands above kShiftsPerLevel, by which tappedThumb() knows that
    // nothing is left to play.
    selectWhichSubLevel(IsExtraShiftEnable ? kShiftsPerLevel : getTruckSubLevel(RunningTruck, level) + 1);
}

// Prefers a level that owes its key, then, if allowed, a random extra shift, and last the level
// reached. In that last case automatic popups are switched off for this screen unless the stored
// flag is set.
void LevelScreen::setWhichLevel(bool chooseExtraShift) {
    int level = firstLevelOwingKey();
    if (level == 0 && chooseExtraShift) level = randomExtraShiftLevel();
    if (level == 0) {
        level = getReachLevelLocal(RunningTruck);
        if (!store().getBool("SpinWheelOpenSecondTime")) autoPopupsAllowed_ = false;
    }
    choose(level);
}

void LevelScreen::AutoScroll(bool chooseExtraShift) {
    setWhichLevel(chooseExtraShift);
    showChoice(chooseExtraShift);
}

// Works from WhichLevel, so choose() must have run before. A level off the map hides the highlight
// and leaves the scroll position alone.
void LevelScreen::showChoice(bool chooseExtraShift) {
    const int level = WhichLevel - levelBase_;
    const LevelThumb* proposed = thumbOf(level);
    const bool owesKey = !isKeyBoxSlot(level) && getLevelKeyAnim(RunningTruck, level) == kKeyNone;
    for (Node* part : {highlight_, highlightSparkle_}) part->setVisible(proposed && (owesKey || chooseExtraShift));
    if (proposed) {
        highlight_->setPosition(proposed->position() + kThumbFoot);
        highlightSparkle_->setPosition(proposed->position() + kSparkleFromThumb);
    }
    if (!proposed) return;
    mapLayer_->showFromLeft(*proposed);
    if (chooseExtraShift || !owesKey) return;
    // Passing false to the others brings their cards to rest, so that one thumbnail hops at a
    // time.
    for (LevelThumb* thumb : thumbs_) thumb->setHopping(thumb == proposed);
}

void LevelScreen::FindLatestLevel() {
    const int level = StationBreak == kNoStation ? 0 : firstLevelOwingKey();
    if (level != 0) {
        if (layout_.findChoosesAgain) {
            AutoScroll();
        } else {
            choose(level);
            showChoice(false);
        }
        display_->OpenTruck(RunningTruck);
    }
    removeChild(kTagNoJob);
}

void LevelScreen::listenToTouches() {
    listen({
        .began =
            [this](const Touch&) {
                dragged_ = false;
                return true;
            },
        .moved =
            [this](const Touch& touch) {
                // Under a hint dragged_ stays false, so even a long stroke ends as a tap and the
                // map stays put.
                if (isHintAvailable) return;
                // Once set, this holds until the next touch: a drag that returns to its start is
                // still no tap.
                dragged_ = dragged_ || touch.start.distanceTo(touch.location) > kDragDistance;
                if (dragged_ && !mapLayer_->isActing()) mapLayer_->scrollBy(kDragSpeed * touch.delta().x);
            },
        .ended =
            [this](const Touch& touch) {
                if (isBusy()) return;
                if (!dragged_) return tapped(touch.location);
                if (!isHintAvailable) mapLayer_->settle();
            },
        .wheel =
            [this](Vec2, Vec2 notches) {
                // A positive y notch moves the map right, towards its start, and a positive x
                // notch moves it left, by 120 points each.
                if (!isHintAvailable && !isBusy()) mapLayer_->scrollBy((notches.y - notches.x) * kPointsPerWheelNotch);
                return true;
            },
    });
}

// Thumbnails come first: some stand within the empty corners of a signpost.
void LevelScreen::tapped(Vec2 world) {
    for (int level = 1; level <= shownCount_; ++level) {
        const LevelThumb* thumb = thumbOf(level);
        if (thumb->isHit(world) && checkForHintTap(thumb->getIdentity())) return tappedThumb(level);
    }
    if (isHit(*previousButton_, world)) {
        answerButton(previousButton_);
        goToWorld(RunningTruck - 1);
    } else if (isHit(*nextButton_, world)) {
        tappedNext();
    } else if (!isHintAvailable && isHit(*upgradeButton_, world)) {
        answerButton(upgradeButton_);
        OpenUpgradeFromLevelScreen(this, RunningTruck);
    }
}

void LevelScreen::tappedNext() {
    answerButton(nextButton_);
    if (isLastRestaurant()) {
        // The street ends here: the sign leads back to the choice of restaurants.
        mapLayer_->run(sequence(after(0.3f, [this] { display_->OpenPopup(kPopupWorlds); }), delay(2)));
        return;
    }
    const int needed = getRequiredKeyToUnlockTruck(RunningTruck + 1);
    if (getAllCollectedKeys() >= needed) {
        goToWorld(RunningTruck + 1);
    } else {
        showKeysNeeded(needed);
    }
}

void LevelScreen::goToWorld(int truck) {
    // The delay after the call keeps isBusy() true, so a second tap cannot start another
    // transition.
    mapLayer_->run(
        sequence(after(0.3f, [this, truck] { RedirectToWorldWithTransition(truck, this, false); }), delay(2)));
}

void LevelScreen::tappedThumb(int level) {
    LevelThumb& thumb = *thumbOf(level);
    if (isHintAvailable) display_->HintCallback(thumb.getIdentity());
    // The box's slot is let through although its level may be locked, since the tap is meant for
    // the box.
    if (!isKeyBoxSlot(level) && thumb.isLocked()) return;

    choose(level);
    TapEffect(&thumb);
    playSound("LEVEL SELECTION TAP_COMMON.mp3");
    if (isKeyBoxSlot(level)) {
        tappedKeyBox(thumb);
    } else if (WhichSubLevel <= kShiftsPerLevel) {
        display_->OpenTruck(RunningTruck);
    } else {
        // With every shift played there is nothing to open; closing the popup proposes another
        // level, an extra shift included.
        openPopup<KQFindJob>(this, 10000, kTagNoJob)->onClose([this] { AutoScroll(true); });
    }
}

void LevelScreen::tappedKeyBox(LevelThumb& thumb) {
    // The same sum that placeKeyBox() gives the board: levelBase_ 20 and station 5 ask for 25
    // keys. The station's own key must also have reached the box.
    const int needed = levelBase_ + StationBreak;
    if (getLevelKeyAnim(RunningTruck, StationBreak) != kKeyInBox || getAllCollectedKeys() < needed) {
        return showKeysNeeded(needed);
    }
    // Covers the 0.85 seconds of the opening animation, so that a second tap cannot open the box
    // again.
    mapLayer_->holdFor(1);
    thumb.keyBox()->open([this] { keyBoxOpened(); });
}

void LevelScreen::showKeysNeeded(int keys) {
    openPopup<KQNotEnoughKeys>(this, 10000, kPopupNotEnoughKeys)->KQPopupEnter(RunningTruck, keys, false);
}
