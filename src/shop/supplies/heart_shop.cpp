/*
 * Shows the hearts and sells them, with refresh() turning the timer and the heart count into the
 * popup's changing look. init() builds the parts, calls refresh() once so that no text starts
 * empty, and then repeats it four times a second. The parts must exist by then, as refresh()
 * checks no pointer. The video's heart and the refill for diamonds both change the stored count,
 * and a later refresh picks that up. Both buttons accept taps only while there is room for another
 * heart.
 */
#include "shop/supplies/heart_shop.h"

#include "engine/core/clock.h"
#include "engine/fx/particles.h"
#include "engine/gfx/animation.h"
#include "engine/gfx/clip.h"
#include "shop/shop_parts.h"
#include "state/timers.h"
#include "state/wallet.h"
#include "widgets/alert.h"
#include "widgets/figures.h"
#include "widgets/reward_effects.h"
#include "widgets/wallet_panel.h"

using namespace engine;

namespace {

constexpr const char* kVideo = "VideoForHeart";
constexpr int kRefillDiamonds = 100;
// The wave starts at this height and rises 0.09 a second: after 600 seconds it stands 54 higher,
// at -100.
constexpr float kWaveBaseY = -154;
constexpr float kWaveRisePerSecond = 0.09f;
// The words stand left of the middle and the film sign near the right end, at its own size.
constexpr ButtonLayout kVideoLayout{.text = {-27.5f, -0.5f}, .textBox = {150, 40}, .icon = {77.5f, 1.5f}};

bool hasRoomForHearts() {
    return getHearts() < kMaxHearts;
}

}  // namespace

void KQHeartShop::init() {
    auto* back = panel({568, 294}, {770, 544});
    Rig* chef = addPopupChef(content(), {805, 42}, 1.05f);
    chef->setAnimation(0, "Idle_EB", true);
    TextLook headingLook = kTitleBarLook;
    headingLook.box = {260, 45};
    auto* heading = title(phrase("GET MORE ENERGY"), {568, 551}, {500, 109}, headingLook, 21);
    auto* plate = createHeartPlate();
    videoButton_ = addVideoButton(content(), format("+1 %s", MultiLanguage("Energy")), {445, 185},
                                  {.color = ButtonColor::Blue,
                                   .size = {245, 85},
                                   .fontSize = 60,
                                   .layout = kVideoLayout,
                                   .outline = Color{1, 81, 137}},
                                  kVideo, {.delay = 0, .hold = 1, .when = hasRoomForHearts});
    createRefillButton();
    auto* cross = savingCloseButton({946, 546});
    CommonCDPanel::addTo(this, 1);

    refresh();
    schedule("refresh", 0.25f, [this] { refresh(); });
    // The 1 has the effect credit the heart, as nothing else here does; refill() passes 0, having
    // credited its hearts already.
    onVideoReward(kVideo, [this] {
        HeartAddEffect(videoButton_, this, 1, CommonCDPanel::getCoinEndPosi());
        lockFor(kCreditDelay);
    });
    enter({{0.1f, {back}},
           {0.3f, {heading}},
           {0.4f, {plate, chef}},
           {0.5f, {videoButton_}},
           {0.6f, {refillButton_}},
           {0.8f, {cross}}},
          {.buttonsTakeTapsPoppingIn = true});
}

Node* KQHeartShop::createHeartPlate() {
    auto* plate = picture("HPHeartPopupBG.png", {439, 366});
    const float middle = plate->width() / 2;
    auto* heart = createTPSprite(plate, "HPHeartBack.png", {middle, 116});

    // The stencil cuts the wave and the particles to the heart's shape. The back and the top are
    // children of the plate's heart side and stay uncut, the top being added last to lie over the
    // wave.
    auto* inside = heart->add<Clip>(0.95f);
    inside->setPosition(centerOf(heart));
    inside->makeStencil<Sprite>("HPHeartClip.png");
    wave_ = createTPSprite(inside, "HeartWave1.png", {1.5f, kWaveBaseY});
    wave_->setScale(1.5f);
    wave_->run(forever(animate(Animation::numbered("HeartWave", 1, 23, 0.05f))));
    inside->add<ParticleSystem>("HeartFillParti.plist")->setPosition(21.52f, -152.27f);
    createTPSprite(heart, "HPHeartTop.png", centerOf(heart));

    caption_ = addLabel(plate, "", {227.32f, 246.74f}, {.size = 26, .box = {221, 26}, .color = kInk});
    countdown_ = addLabel(plate, "", {234.02f, 213.76f}, {.size = 31, .box = {110, 31}, .color = kInk, .bold = true});
    // Whole minutes: leftover seconds are dropped, so a duration of 1850 seconds would read as 30.
    const int minutes = timerDuration(kTimerHeartRefill) / kSecondsPerMinute;
    addLabel(plate, format(MultiLanguage("Energy Will Be Restored Every %d Minutes."), minutes), {236.08f, 17.44f},
             {.size = 23, .box = {355, 21}, .color = kInk});
    return plate;
}

void KQHeartShop::createRefillButton() {
    refillButton_ = panel({446, 95}, {370, 89}, "Sc9Pop_GreenBTN.png");
    addLabel(refillButton_, phrase("Refill Energy"), {126, 43},
             {.font = kFontDisplay, .size = 37, .box = {178, 50}, .outline = kGreenOutline});
    createTPSprite(refillButton_, "HPDiamond.png", {254, 45});
    addLabel(refillButton_, std::to_string(kRefillDiamonds), {322, 43},
             {.font = kFontDisplay, .size = 37, .box = {60, 37}, .outline = kGreenOutline});
    // Unlike the other buttons, the refill takes no tap until it has popped in.
    onTap(refillButton_, [this] { refill(); },
          {.delay = 0, .when = [this] { return hasRoomForHearts() && !isSettling(refillButton_); }});
}

void KQHeartShop::refresh() {
    const int secondsLeft = static_cast<int>(InitEnergyTimer());
    const bool isFull = !hasRoomForHearts();
    // Full hearts count as a finished refill, which puts the wave at its highest. Otherwise, were
    // the duration 1800 with 600 seconds left, 1200 would be done and the wave would rise 108, to
    // -46.
    const int secondsDone = timerDuration(kTimerHeartRefill) - (isFull ? 0 : secondsLeft);

    wave_->setY(kWaveBaseY + kWaveRisePerSecond * static_cast<float>(secondsDone));
    caption_->setText(isFull ? MultiLanguage("Your Energy Is Full") : MultiLanguage("Time To Next Energy"));
    countdown_->setVisible(!isFull);
    countdown_->setText(minutesText(secondsLeft));
    // The fading is only a look; the tap conditions of the two buttons do the refusing.
    videoButton_->setOpacity(isFull ? 150 : 255);
    refillButton_->setOpacity(isFull ? 150 : 255);
}

// The price is the same however many hearts are missing, and the button's tap condition sees to it
// that at least one is. Exactly 100 diamonds are enough; with fewer, the alert shows and nothing
// is spent or credited.
void KQHeartShop::refill() {
    constexpr float kSpendSeconds = 0.5f;
    if (getDiamond() < kRefillDiamonds) {
        showAlert(this, phrase("You do not have enough diamond"));
        return;
    }
    DiamondDeductEffect(refillButton_, this, kRefillDiamonds);
    // The hearts are stored with their price, and the flight only shows them.
    creditHearts(kMaxHearts - getHearts()).showAfter(kSpendSeconds + kCreditDelay);
    // The flight leaves after kSpendSeconds, and showAfter() above waits that long plus
    // kCreditDelay, so the shown count changes in step with the flight. Change the two times
    // together.
    lockThen(kSpendSeconds, [this] { HeartAddEffect(refillButton_, this, 0, CommonCDPanel::getCoinEndPosi()); });
    lockFor(2);
}
