/*
 * Lays out the popup once in init and passes its parts to enter with rising start times. The
 * picture and description are fixed by booster_ at that moment, while the booster count and the
 * diamond balance are read again through keepText, so buy has no label to update. buy compares the
 * balance with kPrice and ends in an alert or in a payment and one more booster. It does not close
 * the popup itself; closing goes through onClose, which hands control back to the level.
 */
#include "level/booster_purchase_single.h"

#include "engine/core/format.h"
#include "level/level_controls.h"
#include "state/language.h"
#include "state/wallet.h"
#include "widgets/alert.h"
#include "widgets/reward_effects.h"
#include "widgets/tags.h"
#include "widgets/wallet_panel.h"

using namespace engine;

namespace {

constexpr float kEveryFrame = 0;
// The count fills its badge but for a thin rim.
constexpr Size kCounterInset{5, 3};
// The title plate's middle stands this far under the panel's top edge.
constexpr float kTitleBelowTop = 20;
// The words on the panel.
constexpr Color kWordsInk{94, 88, 27};
// The price stands right of the middle and its diamond, half as large again, left of it.
constexpr ButtonLayout kBuyLayout{.text = {40, -2}, .textBox = {85, 47}, .icon = {-45, 0}, .iconScale = 1.5f};

// Holds bare pointers and copies no text, so what they point to must last until init has built its
// sprites and labels.
struct Offer {
    const char* picture;
    const char* description;
};

// Any booster other than the two serving ones gets the candy picture and the patience text, so a
// further kind needs its own case here.
Offer offerOf(int booster) {
    if (booster == kBoosterServeAll)
        return {"BoosPur_InstaServe.png", phrase("Serve all the waiting customers at once")};
    if (booster == kBoosterServeOne) return {"BoosPur_Magic.png", phrase("Serve any one customer")};
    return {"BoosPur_Candy.png", phrase("Refill the customer's patience")};
}

}  // namespace

void BoosterPurchaseSingle::init() {
    const Offer offer = offerOf(booster_);
    auto* back = panel({568, 330}, {625, 410});
    createSC9Sprite(back, "Sc9Pop_BG5.png", {back->width() / 2, back->height() / 2}, back->size());
    createSC9Sprite(back, "Sc9Pop_Line.png", {back->width() / 2, 77}, Size{600, 2});
    // With the panel at y 330 and 410 high, the plate's middle comes to 330 + 205 - 20 = 515.
    auto* heading = title(phrase("OUT OF BOOSTER"), {568, back->position().y + back->height() / 2 - kTitleBelowTop}, {},
                          kRoseTitleLook, kRoseTitleLift);
    auto* chef = picture("BoosPur_Character.png", {392.13f, 349.87f});
    auto* box = addOffer(offer.picture);
    auto* description = label(offer.description, {670, 324}, {.size = 40, .box = {282, 62}, .color = kWordsInk});
    buyButton_ = button(format("%d", kPrice), {652, 249},
                        {.size = {247, 90}, .icon = "BoosPur_Diamond.png", .layout = kBuyLayout}, [this] { buy(); },
                        {.delay = 0, .hold = 0.4f});
    auto* balance = addBalance();
    auto* cross = closeButton({860, 526});
    CommonCDPanel::addTo(this);

    // The controls are looked up when the popup closes; without such an ancestor there is nothing
    // to resume. The refresh makes a booster bought here show in the level's counts.
    onClose([this] {
        auto* controls = ancestor<LevelControls>();
        if (!controls) return;
        controls->ResumeAll();
        controls->refreshLbl();
    });
    enter({{0.1f, {back, heading}},
           {0.3f, {chef}},
           {0.4f, {box}},
           {0.5f, {description}},
           {0.6f, {buyButton_}},
           {0.7f, {balance}},
           {0.8f, {cross}}},
          {.buttonsTakeTapsPoppingIn = true});
}

// Picture, amount and counter are children of the box, so init can bring them in as one part.
Node* BoosterPurchaseSingle::addOffer(const char* boosterPicture) {
    auto* box = picture("BoosPur_Box.png", {649, 416});
    createTPSprite(box, boosterPicture, centerOf(box, {0, 10}));
    addLabel(box, "1X", {97.53f, 17.36f}, {.size = 42, .box = {40, 25}, .color = kWordsInk});
    auto* counter = createTPSprite(box, "BoosPur_Counter.png", {25.36f, 17.88f});
    // The label starts empty and gets its text from the lambda, which asks for the count of
    // booster_ anew at each call.
    keepText(
        addLabel(counter, "", centerOf(counter),
                 {.size = 42,
                  .box = {counter->width() - kCounterInset.width, counter->height() - kCounterInset.height},
                  .bold = true}),
        [this] { return format("%d", getBoosterCount(booster_)); }, kEveryFrame);
    return box;
}

// Words, diamond and number hang on one node and are placed from it: with the line at x 637, the
// words end at 610 and the balance starts at 666.
Node* BoosterPurchaseSingle::addBalance() {
    // The line stands on its diamond; the words end left of it and the balance starts right of it.
    constexpr Size kWordsBox{188, 36};
    constexpr float kWordsEnd = -27;
    constexpr float kBalanceStart = 29;
    constexpr float kTextY = -2;
    Node* line = content()->add();
    line->setPosition(637, 172);
    addLabel(line, phrase("Your Gems :"), {kWordsEnd, kTextY},
             {.size = 35, .box = kWordsBox, .color = kWordsInk, .align = HAlign::Right});
    createTPSprite(line, "BoosPur_Diamond.png", {});
    keepText(
        addLabel(line, "", {kBalanceStart, kTextY},
                 {.size = 35, .box = kWordsBox, .color = kWordsInk, .align = HAlign::Left}),
        [] { return format("%d", getDiamond()); }, kEveryFrame);
    return line;
}

void BoosterPurchaseSingle::buy() {
    // The exact price is enough: 33 diamonds buy, 32 bring the alert and return before anything is
    // paid or added.
    if (getDiamond() < kPrice) {
        showAlert(this, phrase("You do not have enough diamond to purchase"), 100, kPopupAlert);
        return;
    }
    DiamondDeductEffect(buyButton_, this, kPrice);
    addBooster(booster_, 1);
}
