#include "events/delivery/delivery_popup.h"

#include "engine/core/random.h"
#include "engine/gfx/animation.h"
#include "events/delivery/bag_opening.h"
#include "state/sound.h"
#include "widgets/figures.h"
#include "widgets/hint_identities.h"

using namespace engine;

namespace {

constexpr int kChefTrack = 1;
constexpr Color kGreenInk{16, 98, 0};

Vec2 bagPlace(int bag) {
    return {75 + 200 * static_cast<float>(bag), 108};
}

// Each bag's counter stands a little further right of its bag than the one before, as the table's perspective asks;
// its collect button takes its place once the bag is full.
Vec2 counterPlace(int bag) {
    constexpr float kCounterY = 58;
    constexpr float kCounterShift = 5;
    return {bagPlace(bag).x + kCounterShift * static_cast<float>(bag), kCounterY};
}

}  // namespace

void DeliveryBox_MainPopup::init() {
    panel({575, 319}, {780, 528});
    picture("DeliveryBE_PopupBackIMG.png", {575, 320});
    TextLook headingLook = kTitleBarLook;
    headingLook.size = 35;
    headingLook.outline = {{168, 29, 78}, 2};
    // The words stand 80 points up the 114-point ribbon.
    addTitleBar(content(), phrase("Chef's Delivery"), {575, 557}, {}, headingLook, 23);
    addChef();
    closeButton({948, 565}, {}, {.identity = kHintNever});
    picture("DeliveryBE_Table.png", {575, 118});

    auto* speech = picture("DeliveryBE_Desc.png", {670, 450});
    speech->setAnchor({1, 0.5f});
    addLabel(speech, phrase("Collect chef's tickets and open delivery bags,Repeat"), centerOf(speech, {-5, 0}),
             {.size = 35, .box = {245, 90}, .color = kGreenInk});

    for (int bag = 1; bag <= kBagCount; ++bag) addBag(bag);
    if (isHintAvailable) demonstrate();
    zoomIn();
}

void DeliveryBox_MainPopup::addChef() {
    chef_ = addPopupChef(content(), {792, 146});
    chef_->setScale(-0.9f, 0.9f);
    charRandomAnim();
    schedule("chef", 1, [this] { charRandomAnim(); });
}

// Every second the chef, once still, plays a pair of idles; a delay as long as the pair keeps the next one back until
// it has played out.
void DeliveryBox_MainPopup::charRandomAnim() {
    if (chef_->isActing()) return;
    const bool cheers = lookBelow(3) == 1;
    const char* first = cheers ? "Random2" : "Idle";
    const char* then = cheers ? "Idle" : "Idle_EB";
    chef_->setAnimation(kChefTrack, first);
    chef_->addAnimation(kChefTrack, then);
    chef_->run(delay(chef_->animationDuration(first) + chef_->animationDuration(then)));
}

void DeliveryBox_MainPopup::addBag(int bag) {
    Bag& view = bags_[bag - 1];
    view.figure = addBagFigure(content(), bag, bagPlace(bag), 0.8f);

    const Vec2 label = counterPlace(bag);
    view.plate = picture("DeliveryBE_CollectBack.png", label, 1);
    constexpr float kTicketScale = 0.8f;
    createTPSprite(view.plate, DBGetGiftImage(ticketGift(bag, 0).type), {-5, view.plate->height() / 2 + 5})
        ->setScale(kTicketScale);
    // The score stands a little right of the plate's middle, clear of the ticket on its left end.
    constexpr float kScoreRight = 10;
    view.score = addLabel(view.plate, "", centerOf(view.plate, {kScoreRight, 0}),
                          {.size = 25, .box = {80, 25}, .color = kGreenInk});
    const ButtonLook collectLook{.size = {195, 86},
                                 .fontSize = 50,
                                 .layout = ButtonLayout{.text = {5, 0}, .textBox = {190, 50}},
                                 .outline = Color{13, 94, 16}};
    view.collect = button(phrase("Collect"), label, collectLook, [this, bag] { collect(bag); },
                          {.delay = 0, .identity = kHintDeliveryCollect});
    view.collect->setZ(1);
    showBag(bag, isBagFull(bag));
}

void DeliveryBox_MainPopup::showBag(int bag, bool offersCollect) {
    const Bag& view = bags_[bag - 1];
    view.score->setText(format("%d/%d", DeliveryBoxScoreGet(bag), DBTargetScore[bag - 1]));
    view.plate->setVisible(!offersCollect);
    view.collect->setVisible(offersCollect);
    if (offersCollect) view.figure->setAnimation(0, "Idle", true);
}

// The tutorial makes a present of the first bag, and offers it when the chef has had her say.
void DeliveryBox_MainPopup::demonstrate() {
    DeliveryBoxScoreINC(1, DBTargetScore[0]);
    showBag(1, false);
    schedule("showCollectBTNForHint", 0, [this] {
        if (!checkForHintTap(kHintDeliveryCollect)) return;
        showBag(1, true);
        unschedule("showCollectBTNForHint");
    });
}

void DeliveryBox_MainPopup::collect(int bag) {
    constexpr float kCarrySeconds = 0.2f;
    reportHintTap(this, kHintDeliveryCollect);
    const Bag& view = bags_[bag - 1];
    view.figure->setZ(5);
    view.figure->run(sequence(moveTo(kCarrySeconds, kOpeningBagPlace), hide(), place(bagPlace(bag))));

    lockThen(kCarrySeconds, [this, bag, view] {
        chef_->setAnimation(kChefTrack, "Clap");
        chef_->addAnimation(kChefTrack, "Idle");
        view.collect->setVisible(false);
        view.figure->setZ(0);
        DeliveryBoxResetScore(bag);
        openPopup<DeliveryBox_Reward>(this, 10000, kNoTag, bag)->onClose([this, bag] {
            lockThen(1, [this, bag] { deliveryBoxOpenEffect(bag); });
        });
    });
}

void DeliveryBox_MainPopup::deliveryBoxOpenEffect(int bag) {
    playSound("ITEM UPGRADE.mp3");
    picture("CMN_UpgradeEffect_1.png", bagPlace(bag) + Vec2{0, 80}, 10)
        ->run(sequence(animate(Animation::numbered("CMN_UpgradeEffect_", 1, 22, 0.05f)), removeSelf()));
    bags_[bag - 1].figure->setVisible(true);
    bags_[bag - 1].figure->setAnimation(0, "Start");
    // The bag may have held tickets for the others. Their plates show half a second on, and the popup takes taps again
    // a second after the bag is back.
    lockThen(0.5f, [this] {
        for (int each = 1; each <= kBagCount; ++each) showBag(each, isBagFull(each));
        lockFor(0.5f);
    });
}
