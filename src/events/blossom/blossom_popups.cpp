/*
 * Builds the blossom event's start screen and its play screen. The start button stores that the
 * run has begun and opens the play screen, which draws plant, bar and boxes from the stored score
 * and gift count. A tap on the box that is due tilts the jug and plays the plant's next growth;
 * three seconds later the gift is counted, the next box may start to bounce and the reward popup
 * opens.
 */
#include "events/blossom/blossom_popups.h"

#include "engine/core/random.h"
#include "engine/fx/particles.h"
#include "events/event_guide.h"
#include "events/event_list.h"
#include "events/reward_popup.h"
#include "state/stored.h"
#include "widgets/figures.h"
#include "widgets/hint_identities.h"
#include "widgets/map_display.h"

using namespace engine;

namespace {

constexpr const char* kTitle = phrase("Blossom Plant Event");
constexpr TextLook kTitleLook{
    .font = kFontDisplay, .size = 40, .box = {450, 40}, .color = {255, 255, 0}, .outline = {{168, 29, 30}, 2}, .z = 5};
// The start screen letters its title plain on the title picture's band.
constexpr TextLook kStartTitleLook{.font = kFontDisplay, .size = 40, .box = {450, 40}, .color = {255, 255, 0}};

// The curtains hang from the frame's sides; drawn aside they hang a little higher, the right one further out.
constexpr Vec2 kClosedLeft{195, 281};
constexpr Vec2 kClosedRight{933, 281};
constexpr Vec2 kOpenLeft{195, 278};
constexpr Vec2 kOpenRight{935, 278};

constexpr Vec2 kJugRest{436, 192};
constexpr Vec2 kJugPouring{457, 280};
// The boxes' feet, placed by hand on the bar's back; they do not follow kBlossomMarkPercentages.
constexpr float kBoxY[kBlossomGifts] = {24, 70, 117, 163, 210};
constexpr int kRewardCards[kBlossomGifts] = {2, 2, 2, 3, 5};
// The one ingredient of the signature dish that the plant's gifts may hold.
constexpr int kGardenIngredient = 4;

void charRandomAnim(Rig& chef) {
    // This runs again on a timer, so a movement still playing must be left to finish instead of
    // being restarted.
    if (chef.isPlaying(1)) return;
    const bool fidgets = lookBelow(3) == 1;
    chef.setAnimation(1, fidgets ? "Random2" : "Idle");
    // Queued behind the animation just set: Random2 falls back to Idle, and Idle goes on to
    // Idle_EB.
    chef.addAnimation(1, fidgets ? "Idle" : "Idle_EB");
}

void addGardener(Node* parent, Vec2 position, float scale) {
    Rig* chef = addPopupChef(parent, position, scale);
    // Called once by hand so that the chef moves before the timer first fires.
    charRandomAnim(*chef);
    chef->schedule("fidget", 1, [chef] { charRandomAnim(*chef); });
}

std::string boxPicture(int gift, bool taken) {
    // The last gift has box picture 1 and the others share 2; the second number tells whether it
    // is taken. Gift 4 untaken is BPE_PAGiftBox1_0.png, gift 0 taken is BPE_PAGiftBox2_1.png.
    return format("BPE_PAGiftBox%d_%d.png", gift == kBlossomGifts - 1 ? 1 : 2, taken ? 1 : 0);
}

}  // namespace

void BPE_StartPopup::init() {
    giveWayAtEventEnd(*this, kEventBlossomPlant);
    picture("BPE_StartPopupBack.png", {577, 333});
    addGardener(content(), {305, 66}, 1);
    picture("BPE_StartPopupCharUp.png", {311, 104});
    picture("BPE_StartPopupCharUp2.png", {309, 123})->setScale(1.1f);
    addTitle();
    label(phrase("Beat levels to grow flowers and get cool rewards!"), {704, 363},
          {.size = 50, .box = {312, 188}, .color = {41, 129, 8}});
    addCountdown();

    button(phrase("Start"), {620, 88},
           {.size = {282, 97},
            .fontSize = 50,
            .layout = ButtonLayout{.text = {0, -2}, .textBox = {200, 50}},
            .outline = kLeafEdge},
           [this] {
               // Stored before the play screen opens; from now on the event's entrance leads there
               // instead of here.
               saveBool(kKeyBlossomStarted, true);
               reportHintTap(this, kHintBlossomStart);
               ancestor<MapDisplay>()->OpenPopup(kPopupBlossomPlay);
           },
           {.identity = kHintBlossomStart});
    closeButton({980, 555}, {}, {.identity = kHintNever});
    zoomIn();
}

void BPE_StartPopup::addTitle() {
    constexpr Vec2 kPlace{588, 550};
    picture("BPE_StartPopupTitleBack.png", kPlace);
    // The title picture serves language 0, English; other languages get the translated phrase as a
    // label in the same place.
    if (LanguageID == 0) {
        picture("BPE_StartPopupTitle.png", kPlace);
    } else {
        label(kTitle, kPlace, kStartTitleLook);
    }
}

void BPE_StartPopup::addCountdown() {
    auto* back = picture("BPE_StartPopupTimerBack.png", {704, 211});
    createTPSprite(back, "BPE_StartPopupTimerClock.png", {10, back->height() / 2});
    // The label starts empty because its text comes from the function passed along with it.
    keepText(addLabel(back, "", {50, back->height() / 2 - 2},
                      {.size = 40, .box = {150, 40}, .color = {122, 91, 81}, .align = HAlign::Left}),
             [] { return eventCountdownText(kEventBlossomPlant); });
}

void BPE_PAPopup::init() {
    giveWayAtEventEnd(*this, kEventBlossomPlant);
    picture("BPE_PABG.png", {568, 280});
    addGardener(content(), {336, 160}, 0.6f);
    picture("BPE_PAGiftBox_Table.png", {565, 140});
    addPlant();
    addGiftBar();
    addCurtains();
    // Frame, title and buttons sit at z 5, in front of the curtains at 4, which in turn cover the
    // plant and the jug.
    picture("BPE_PAPopup.png", {568, 315}, 5);
    label(kTitle, {564, 542}, kTitleLook);

    onTap(picture("BPE_PAInfoBTN.png", {166, 520}, 5), [this] { showHint(); },
          {.delay = 0, .identity = kHintBlossomInfo});
    closeButton({992, 516}, {}, {.identity = kHintNever})->setZ(5);
    zoomIn();
    // Half a second is also the time the curtains take to draw aside.
    lockThen(0.5f, [this] { reportHintTap(this, kHintAnywhere); });
}

void BPE_PAPopup::addCurtains() {
    for (const bool left : {true, false}) {
        const auto hang = [this, left](const char* state, Vec2 leftPlace, Vec2 rightPlace) {
            auto* curtain =
                picture(format("BPE_PACurtain_%s%s.png", state, left ? "L" : "R"), left ? leftPlace : rightPlace, 4);
            // Anchored at its outer edge, so that scaling the width to 0 draws the curtain towards
            // its own side instead of its middle.
            curtain->setAnchor({left ? 0 : 1, 0.5f});
            return curtain;
        };
        // The stage opens as the curtains are drawn aside, and they hang open from then on.
        constexpr float kDrawSeconds = 0.5f;
        // The open curtain is made at once but stays hidden until the closed one has narrowed to
        // nothing and is about to be removed.
        auto* open = hang("Open", kOpenLeft, kOpenRight);
        open->setVisible(false);
        hang("Close", kClosedLeft, kClosedRight)
            ->run(sequence(scaleTo(kDrawSeconds, 0, 1), call([open] { open->setVisible(true); }), removeSelf()));
    }
}

void BPE_PAPopup::addPlant() {
    picture("BPE_PAPlantBase.png", {568, 154});
    plant_ = content()->add<Rig>("BlossomPlant.skel");
    plant_->setPosition(578, 150);
    plant_->setScale(1.1f);
    // The number of gifts taken is the plant's stage: with two taken it plays Plant2, the same
    // animation that taking the second gift played. With none taken no growth is set.
    if (const int stage = BPEventIsGiftCollected(); stage > 0) plant_->setAnimation(1, format("Plant%d", stage));
    jug_ = picture("BPE_PAJug.png", kJugRest, 1);
}

void BPE_PAPopup::addGiftBar() {
    auto* bar = addProgressBar(content(), "BPE_PAProgressBack.png", "BPE_PAProgress.png", {745, 284},
                               blossomBarPercentage(BPEventGetScore()));
    bar->setBar({0.5f, 0}, {0, 1});
    Node* back = bar->parent();
    for (int gift = 0; gift < kBlossomGifts; ++gift) {
        // The marks use the same percentages as the fill, so the fill meets a mark exactly at its
        // gift's target.
        const Vec2 mark{bar->width() / 2, bar->height() * kBlossomMarkPercentages[gift] / 100};
        // The last mark would lie at 100, the very top of the bar, and gets no point.
        if (gift < kBlossomGifts - 1) createTPSprite(bar, "BPE_PAProgressPoint.png", mark);
        // Each target is lettered left of the bar, level with the foot of its box.
        const Vec2 boxPlace{76, kBoxY[gift]};
        addLabel(back, format("%d", BPEventFlowerTarget[gift]), boxPlace + Vec2{-95, 5},
                 {.font = kFontDisplay, .size = 25, .box = {50, 25}, .outline = {{0, 78, 3}, 2}});

        boxes_[gift] = createTPSprite(back, boxPicture(gift, gift < BPEventIsGiftCollected()), boxPlace, 1);
        // Standing on its foot, the box keeps its place on the shelf line while
        // targetDoneBoxEffect squashes and stretches it.
        boxes_[gift]->setAnchor({0.5f, 0});
        // A tap counts for the next gift in order, once its target is reached. The condition is a
        // function because both the count and the due box change while the screen is open.
        onTap(boxes_[gift], [this, gift] { flowerGrowAction(gift); },
              {.delay = 0, .identity = kHintNever, .when = [gift] {
                   return gift == BPEventIsGiftCollected() && isBlossomGiftReady();
               }});
    }
    // Needs boxes_ filled, so it follows the loop.
    targetDoneBoxEffect();
}

void BPE_PAPopup::targetDoneBoxEffect() {
    // Also returns when all five gifts are taken, which keeps the index below within boxes_.
    if (!isBlossomGiftReady()) return;
    boxes_[BPEventIsGiftCollected()]->run(
        forever(scaleTo(0.1f, 1.2f, 0.8f), scaleTo(0.1f, 0.8f, 1.2f), scaleTo(0.1f, 1), delay(1)));
}

void BPE_PAPopup::flowerGrowAction(int gift) {
    MSSprite* box = boxes_[gift];
    // The bounce runs forever and may be stopped halfway through a squash, so the scale has to be
    // set back by hand.
    box->stopAllActions();
    box->setScale(1);
    TapEffect(box);

    // Gifts count from 0 and growth stages from 1: gift 0 plays Plant1.
    const std::string growth = format("Plant%d", gift + 1);
    // The growth's length also sets how long the water pours and how long the jug stays tilted.
    const float seconds = GetAnimationDuration(plant_, growth);
    jug_->run(sequence(together(rotateTo(0.05f, 25), moveTo(0.05f, kJugPouring)), call([this, growth, seconds] {
                           plant_->setAnimation(1, growth);
                           auto* water = content()->add<ParticleSystem>("Prtcl_BPEventWaterPour.plist");
                           water->setPosition(540, 292);
                           water->setDuration(seconds);
                           water->setAutoRemove(true);
                       }),
                       delay(seconds), together(rotateTo(0.05f, 0), moveTo(0.05f, kJugRest))));

    // The gift is counted here, not at the tap, so until then this box still passes its tap
    // condition. The count must rise before targetDoneBoxEffect, which reads it to find the next
    // box; otherwise the box just taken would bounce again.
    lockThen(3, [this, box, gift] {
        box->setPicture(boxPicture(gift, true));
        BPEventSetGiftCollected();
        targetDoneBoxEffect();
        SignatureDish_GiftPopup::open(this, kRewardCards[gift], {kGardenIngredient});
    });
}

void BPE_PAPopup::showHint() {
    reportHintTap(this, kHintBlossomInfo);
    EventGuide::showOver(*this,
                         {{"BPE_HintPic0.png", {200, 210}, phrase("Serve Customers")},
                          {"BPE_HintPic1.png", {599, 480}, phrase("Grow Flowers")},
                          {"BPE_HintPic2.png", {950, 219}, phrase("Win Amazing Rewards")}},
                         {{"BPE_HintArraw0.png", {280, 430}}, {"BPE_HintArraw1.png", {900, 390}}});
}
