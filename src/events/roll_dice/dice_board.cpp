/*
 * Shows the dice game's ring and plays out rolls that rollDice() has already settled in the store.
 * A tap on Roll throws the dice, walks the marker square by square and then lets the reward fly
 * off its square. When the fourth key is in, the chest opens over the board, and closing it
 * rebuilds the ring from the store. Pictures are tagged with their square's number, which is how
 * the end of a walk finds its reward. The flag rolling_ spans the whole show and keeps a second
 * roll from starting within it.
 */
#include "events/roll_dice/dice_board.h"

#include "engine/fx/particles.h"
#include "engine/gfx/animation.h"
#include "engine/gfx/clip.h"
#include "events/event_guide.h"
#include "events/event_list.h"
#include "events/roll_dice/dice_chest.h"
#include "online/account.h"
#include "online/avatars.h"
#include "state/sound.h"
#include "widgets/game_actions.h"
#include "widgets/hint_identities.h"
#include "widgets/reward_effects.h"
#include "widgets/screen.h"
#include "widgets/sprites.h"
#include "widgets/wallet_panel.h"

using namespace engine;

namespace {

// Clockwise round a diamond whose corners are the keys.
constexpr Vec2 kSquares[kDiceSquares] = {
    {633, 480}, {689, 434}, {746, 406}, {803, 359}, {860, 320}, {919, 281}, {862, 246}, {804, 207},
    {748, 177}, {689, 130}, {633, 90},  {577, 53},  {517, 94},  {459, 132}, {402, 178}, {343, 207},
    {287, 246}, {230, 284}, {289, 328}, {345, 361}, {403, 411}, {460, 440}, {519, 477}, {576, 515},
};
// The first two lie beneath the key box and the others above it; addKeyBox() decides this by
// index.
constexpr Vec2 kDecor[] = {{450, 320}, {693, 325}, {458, 269}, {523, 238}, {618, 249}, {706, 278}};
constexpr Vec2 kDiceLanding[] = {{455, 330}, {697, 334}};

constexpr const char* kKeyPicture = "RDEReward_Key.png";
constexpr float kSquareSide = 56;
constexpr int kDimmed = 150;
constexpr int kActionSpin = 1010;
constexpr float kThrowSeconds = 2;
// As high as the board's buttons.
constexpr int kDiceZ = 10;
// Counted from the tap. It must not be less than kThrowSeconds, because the difference, 3 - 2 = 1
// second, is how long the dice lie still with their result.
constexpr float kWalkStartsAt = 3;
constexpr float kSecondsPerSquare = 0.25f;

// The squares' pictures are the gifts' at a smaller size.
std::string GetRewardImg(int type) {
    return format("RDEReward_%s.png", plainGiftName(type));
}

// The label is a child of the picture and shrinks with it, so its scale and its height over the
// lower edge are divided by the picture's scale. At a scale of 0.5 the label gets scale 2 and y
// 10, which shows as 5. Call it once the picture has its lasting size, and never at scale 0.
void addAmount(Node* picture, int amount) {
    const float scale = picture->scale();
    addLabel(picture, format("%d", amount), {picture->width() / 2, 5 / scale},
             {.font = kFontDisplay, .size = 35, .box = {65, 35}, .color = {255, 255, 0}, .outline = {{190, 0, 0}, 2}})
        ->setScale(1 / scale);
}

// From the starting square on, both ends included.
std::vector<Vec2> GetPlayerPath(int from, int to) {
    std::vector<Vec2> path{kSquares[from - 1]};
    for (int square = from; square != to;) {
        // Steps from 24 back to 1: a walk from 23 to 2 passes 23, 24, 1 and 2, which makes four
        // points.
        square = square % kDiceSquares + 1;
        path.push_back(kSquares[square - 1]);
    }
    return path;
}

}  // namespace

// The order counts: squares without a reward are filled before their pictures are made, and the
// marker must exist before SetupRewards() places it. While a roll is being shown, the condition
// given to giveWayAtEventEnd() is false.
void RollDicePAPopup::init() {
    giveWayAtEventEnd(*this, kEventRollDice, [this] { return !rolling_; });
    RD_SETRandomRewards();
    chestGifts_ = drawChestGifts();

    // The lawn goes on up a screen taller than 4:3, from a column clear of the trees.
    MSSprite* lawn = picture("RDE_PABG.png", kScreenCenter);
    raiseSky(*lawn, kDesignSize.height + HeightAdjust, 1000, lawn->box().top());
    ring_ = content()->add();
    ring_->setY(24);
    addKeyBox();
    // The rewards have a node of their own so that SetupRewards() can clear them all without
    // touching the marker or the key box.
    squares_ = ring_->addChild(make<Node>(), 3);
    addMarker();
    SetupRewards(false);
    addButtons();
    CommonCDPanel::addTo(this);

    lockFor(0.5f);
    if (isHintAvailable) showHint();
    // The keys are counted from the store, so a board that was left with all four keys and an
    // unopened chest goes on to the chest here.
    checkRDKeysCollected();
}

void RollDicePAPopup::addButtons() {
    setBackButton(onTap(picture("RDE_BackBTN.png", {80, 59}, 10),
                        [this] {
                            lockForGood();
                            NEW_popupExit(content(), dimmer(), this);
                        },
                        {.identity = kHintNever}));
    onTap(picture("RDE_InfoBTN.png", {240, 582 + HeightAdjust}, 10), [this] { showHint(); },
          {.delay = 0, .identity = kHintNever});

    rollButton_ =
        button(phrase("Roll"), {990, 59}, {.size = {227, 98}, .fontSize = 50, .outline = Color{13, 94, 16}},
               [this] { roll(); }, {.delay = 0, .identity = kHintDiceRoll, .when = [this] { return canRoll(); }});
    rollButton_->setZ(10);
    auto* plate = picture("RDE_TokenInfo.png", {rollButton_->x(), rollButton_->box().top()}, 10);
    plate->setAnchor({0.5f, 0});
    createTPSprite(plate, "RDE_TokenIcon.png", {10, plate->height() / 2});
    tokens_ = addLabel(plate, "", centerOf(plate, {10, 0}),
                       {.font = kFontDisplay, .size = 40, .box = {125, 40}, .color = kInk});
    // Writes the first whisker count and dims the button if need be, so it has to follow the
    // creation of both.
    setRolling(false);
}

void RollDicePAPopup::addKeyBox() {
    for (int i = 0; i < std::ssize(kDecor); ++i)
        createTPSprite(ring_, format("RDE_MiddleKeyBox_Decor%d.png", i), kDecor[i], i < 2 ? 0 : 2);
    createTPSprite(ring_, "RDE_MiddleKeyBox1_Close.png", {561, 352});
    auto* plate = createTPSprite(ring_, "RDE_MiddleKeyBoxPanel.png", {589, 237}, 2);
    keyBar_ = addProgressBar(plate, "RDE_MiddleKeyBoxPanelPrgBack.png", "RDE_MiddleKeyBoxPanelPrg.png", {138, 40});
    keyCount_ = addLabel(keyBar_, "", centerOf(keyBar_), {.box = {50, 30}, .outline = {{13, 94, 16}, 2}});
    keyIcon_ = createTPSprite(plate, kKeyPicture, {39, 39});
    showKeys();
}

void RollDicePAPopup::showKeys() {
    // Three of the four keys fill the bar to 75 percent.
    keyBar_->setPercentage(100 * static_cast<float>(GetMiddleKeyCollected()) / kDiceKeys);
    keyCount_->setText(format("%d/%d", GetMiddleKeyCollected(), kDiceKeys));
}

void RollDicePAPopup::addMarker() {
    marker_ = createTPSprite(ring_, "RDE_PlayerTag.png", {}, 20);
    marker_->setAnchor({0.5f, 0});
    auto* window = marker_->add<Clip>(0.1f);
    window->setPosition(centerOf(marker_, {0, 6}));
    window->makeStencil<Sprite>("RDE_PlayerClip.png");
    addAvatar(window, UserID, {}, 70);
}

// Builds the pictures from the stored state alone, so it serves both the first showing and the new
// ring after a chest. With `animate` they grow from nothing over half a second.
void RollDicePAPopup::SetupRewards(bool animate) {
    squares_->removeAllChildren();
    for (int square = 1; square <= kDiceSquares; ++square) {
        const SquareKind kind = squareKind(square);
        const std::optional<Gift> gift = squareGift(square);
        // squareGift() gives nothing for keys and surprises either, so only a reward square is
        // skipped for lacking a gift.
        if (RD_GetIsRewardCollected(square) || (kind == SquareKind::Reward && !gift)) continue;

        const std::string name = gift                      ? GetRewardImg(gift->type)
                                 : kind == SquareKind::Key ? kKeyPicture
                                                           : "RDEReward_Surprize.png";
        auto* reward = createTPSprite(squares_, name, kSquares[square - 1]);
        reward->setTag(square);
        if (gift) addAmount(reward, gift->count);
        if (!animate) continue;
        reward->setScale(0);
        reward->run(scaleTo(0.5f, 1));
    }
    // After a chest the stored position is 1 again, so this also takes the marker back to the
    // start.
    marker_->setPosition(kSquares[RD_GETPlayerPos() - 1]);
}

bool RollDicePAPopup::canRoll() const {
    return !rolling_ && RD_GetEarnToken() >= kRollPrice;
}

// Reads the whisker count afresh each time. Called after rollDice() has taken the price, it turns
// 30/10 into 20/10 at once, and the button stays dimmed until the roll is over.
void RollDicePAPopup::setRolling(bool rolling) {
    rolling_ = rolling;
    tokens_->setText(format("%d/%d", RD_GetEarnToken(), kRollPrice));
    rollButton_->walk([opacity = canRoll() ? 255 : kDimmed](Node& part) { part.setOpacity(opacity); });
}

void RollDicePAPopup::roll() {
    reportHintTap(this, kHintDiceRoll);
    // Must be read before rollDice(), which moves the stored position to the landing square.
    const int from = RD_GETPlayerPos();
    const DiceRoll roll = rollDice();
    // Kept in a member because the gift is handed over only after the walk, long after this
    // function has returned.
    if (roll.gift) rolledGift_.emplace(std::vector{*roll.gift});

    setRolling(true);
    DiceEffect(roll);
    lockThen(kWalkStartsAt, [this, from, roll] { walkMarker(from, roll); });
    // A double one walks 3 points in 0.75 seconds and is over at 3 + 0.75 + 0.5 = 4.25. A double
    // six walks 13 points and takes until 6.75, so on longer walks it is rolling_, and not this
    // lock, that holds back the next roll.
    lockFor(4.3f);
}

// Throws one die in from beyond each side of the screen. They turn in opposite directions and run
// through their faces in opposite order, so they don't look like copies.
void RollDicePAPopup::DiceEffect(const DiceRoll& roll) {
    for (const bool left : {true, false}) {
        const int i = left ? 0 : 1;
        auto* die =
            picture("RDE_DiceAnim1.png", {kScreenCenter.x + (left ? -1 : 1) * (IPAD_WIDTH / 2 + 100), 600}, kDiceZ);
        die->setScale(0.6f);
        const Animation faces = Animation::numbered("RDE_DiceAnim", left ? 1 : 6, left ? 6 : 1, 0.05f);
        // The spin has a tag of its own so that it can be stopped at landing without ending the
        // sequence that moves the die and later removes it.
        die->run(forever(together(rotateBy(0.5f, left ? -360 : 360), animate(faces))), kActionSpin);
        // On landing, the spin gives way to an upright picture of the rolled face. The face is
        // copied into the callback, since `roll` is only a reference and the callback runs two
        // seconds later.
        die->run(sequence(jumpTo(kThrowSeconds, kDiceLanding[i], 100).eased(Ease::BackInOut),
                          call([die, face = roll.dice[i]] {
                              die->stopAction(kActionSpin);
                              die->setRotation(0);
                              die->setPicture(format("RDE_DiceAnim%d.png", face));
                          }),
                          delay(kWalkStartsAt - kThrowSeconds), removeSelf()));
    }
    run(sequence(delay(1), soundCue("OFFER POPUP SPARKLE.mp3")));
}

// The time follows the number of points, start included: a roll of 7 has 8 points and takes 2
// seconds. The reward effect starts on arrival, and rolling is allowed again half a second later.
void RollDicePAPopup::walkMarker(int from, const DiceRoll& roll) {
    const std::vector<Vec2> path = GetPlayerPath(from, roll.square);
    marker_->run(sequence(splineThrough(kSecondsPerSquare * static_cast<float>(path.size()), path, 1),
                          call([this, roll] { RewardCollectEffect(roll); }),
                          after(0.5f, [this] { setRolling(false); })));
}

// Shows what the roll has won. The square was marked as taken at the tap, so a key already counts
// in the store before it flies. A square that was taken earlier has no picture and ends here.
void RollDicePAPopup::RewardCollectEffect(const DiceRoll& roll) {
    auto* reward = squares_->child<MSSprite>(roll.square);
    if (roll.wasTaken || !reward) return;
    playSound("COIN ADD SPARKLE.mp3");

    // Only a key gets this far without a gift: a surprise always draws one, and a reward square
    // without a gift has no picture.
    if (!roll.gift) {
        ItemAddEffect(reward, this, kKeyPicture, toLocal(keyIcon_->worldPosition()), false);
        reward->removeFromParent();
        showKeys();
        return checkRDKeysCollected();
    }
    // A surprise first turns into its gift for 0.45 seconds. That has to stay below the 0.5
    // seconds in walkMarker(), because the next roll puts a new gift into rolledGift_.
    const bool isSurprise = squareKind(roll.square) == SquareKind::Surprise;
    if (isSurprise) {
        reward->setPicture(DBGetGiftImage(roll.gift->type));
        // The size is set before the amount is added, because addAmount() works from the picture's
        // scale at that moment.
        AdjustScale1(reward, 1.4f * kSquareSide);
        addAmount(reward, roll.gift->count);
        // Among the marker's siblings its z can be set just above the marker, which would
        // otherwise cover the gift it stands on.
        reward->moveToParent(*ring_);
        reward->setZ(marker_->z() + 1);
    } else {
        // Gone from its square as the marker lands; its gift flies from where it stood.
        reward->setVisible(false);
    }
    // Over before the next roll is allowed.
    reward->run(sequence(after(isSurprise ? 0.45f : 0, [this, reward] { rolledGift_->handOver(0, reward, this); }),
                         removeSelf()));
}

// Does nothing below four keys. With all four, the burst comes at 0.5 seconds, the merged key at 1
// and the chest at 2.
void RollDicePAPopup::checkRDKeysCollected() {
    if (GetMiddleKeyCollected() < kDiceKeys) return;
    lockThen(0.5f, [this] {
        auto* burst = keyIcon_->parent()->addChild(make<ParticleSystem>("RDE_PrtclKeyMerge.plist"), 5);
        burst->setPosition(keyIcon_->position());
        burst->setAutoRemove(true);
    });
    lockThen(1, [this] { keyIcon_->setPicture("RDEReward_KeyAfterMerge.png"); });
    lockThen(2, [this] { completeRewardAction(); });
}

void RollDicePAPopup::completeRewardAction() {
    // Done as the chest opens, so that it goes by the events running now and not by those that ran
    // when the board was opened.
    offerEventGiftsInChest(chestGifts_);
    // By the time the chest closes, its collect() has emptied and redrawn the squares, so the
    // callback only has to show the stored state: a full ring and no keys.
    openPopup<RollDiceChest>(this, 100, kNoTag, chestGifts_)->onClose([this] {
        SetupRewards(true);
        keyIcon_->setPicture(kKeyPicture);
        showKeys();
    });
}

void RollDicePAPopup::showHint() {
    constexpr const char* kArrow = "RDE_HintArraw0.png";
    EventGuide::showOver(
        *this,
        {{"RDE_HintPic0.png", {221, 187}, phrase("Complete Any Level")},
         {"RDE_HintPic1.png", {403, 510}, phrase("Earn Whisker")},
         {"RDE_HintPic2.png", {867, 494}, phrase("Roll The Dice")},
         {"RDE_HintPic3.png", {897, 157}, phrase("Win Amazing Rewards")}},
        {{kArrow, {207, 370}, -20}, {kArrow, {595, 521}, 30, 0.95f}, {kArrow, {898, 296}, 120, 0.85f}});
}
