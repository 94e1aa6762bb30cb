#include "meta/world_popup.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "online/download_state.h"
#include "online/popups/download_popups.h"
#include "shop/prompts/not_enough_keys.h"
#include "state/packs.h"
#include "state/progress.h"
#include "state/sound.h"
#include "state/stored.h"
#include "widgets/navigation.h"

using namespace engine;

namespace {

constexpr const char* kFont = "PoetsenOne-Regular.ttf";
constexpr float kCardPitch = 281;
// The cards stand a pitch apart from 175 points in, on a row 30 points wider than their pitches.
constexpr float kFirstCardX = 175;
constexpr float kRowEnd = 30;
constexpr float kCardY = 295;
constexpr float kBackdropFade = 0.2f;

struct CardLook {
    const char* box;
    const char* keyBoard;
    Color text;
};

constexpr CardLook kLockedLook{"WPBox1.png", "WPKeyBoard3.png", kWhite};
constexpr CardLook kOpenLook{"WPBox2.png", "WPKeyBoard1.png", {94, 88, 27}};
constexpr CardLook kRunningLook{"WPBox3.png", "WPKeyBoard2.png", kWhite};

float cardX(int truck) {
    return kFirstCardX + kCardPitch * (static_cast<float>(truck) - 1);
}

void veil(Node* picture, const char* sign) {
    createTPSprite(picture, "WPTruckTransparent.png", centerOf(picture))->setOpacity(170);
    createTPSprite(picture, sign, centerOf(picture));
}

void addKeyBoard(Node* card, int truck, const CardLook& look) {
    auto* board = createTPSprite(card, look.keyBoard, {card->width() / 2, 70});
    auto* key = createTPSprite(board, "UITopPanelKey.png", {20, board->height() / 2});
    key->setScale(0.6f);
    // The count reads on from the key's right edge.
    addLabel(board, format("%d/%d", getTruckCollectedKeys(truck), getTruckLevels(truck)),
             key->position() + Vec2{key->width() / 2 + 2, 0},
             {.font = kFont, .size = 25, .box = {100, 25}, .color = look.text, .align = HAlign::Left});
}

// The level range stands 3 points lower than on a card built with its pack once the pack has come during the visit.
// A card still waiting for its pack keeps it at the usual height: 10 points lower it would sit on the card's rim.
constexpr float kLevelY = 30;
constexpr float kLevelYAfterDownload = 27;

void drawCard(Sprite* card, int truck, bool packCameDuringVisit) {
    const bool isOpen = getTruckStatus(truck) == kTruckOpen;
    const bool isRunning = truck == RunningTruck;
    const CardLook& look = isRunning ? kRunningLook : isOpen ? kOpenLook : kLockedLook;
    card->setPicture(look.box);
    const float middle = card->width() / 2;

    // The running restaurant's name stands on a plate a little under the name's middle.
    if (isRunning) createTPSprite(card, "WPActivePenal.png", {middle, card->height() + 22}, -1);
    addLabel(card, format("%d. %s", truck, MultiLanguage(getTruckName(truck))), {middle, card->height() + 25},
             {.font = kFont, .size = 35, .box = {card->width() + 20, 40}});
    const int before = getLevelNumPref(truck);
    const bool lacksPack = isOpen && !isTruckDownloaded(truck);
    const float levelY = packCameDuringVisit ? kLevelYAfterDownload : kLevelY;
    addLabel(card, format("%s %d-%d", MultiLanguage("LEVEL"), before + 1, before + getTruckLevels(truck)),
             {middle, levelY}, {.font = kFont, .size = 35, .box = {170, 40}, .color = look.text});

    auto* picture = createTPSprite(card, format("KQ2_GiftPopup_Card%d.png", truck), {middle, 254});
    if (!isOpen) veil(picture, "WPLock.png");
    if (lacksPack) {
        veil(picture, "WPTruckDwnloadIcon.png");
        addButton(card, phrase("Download"), {middle, 86},
                  {.color = ButtonColor::Blue,
                   .size = {210, 65},
                   .fontSize = 45,
                   .layout = ButtonLayout{.text = {0, 3}, .textBox = {200, 45}},
                   .outline = Color{5, 44, 123}});
    } else {
        addKeyBoard(card, truck, look);
    }
}

}  // namespace

// The close button stands over everything the popup holds, the cards' scroll included.
constexpr int kCloseZ = 11;

void KQWorldPopup::init() {
    auto* background = picture("WPBG.png", kScreenCenter);
    background->setOpacity(0);
    background->run(fadeIn(kBackdropFade));
    // The heading is this popup's own: yellow letters on a stretched name plate, where other popups take a ribbon.
    auto* heading = label(phrase("TRUCK SELECTION"), {568, 580 + HeightAdjust},
                          {.font = kFont, .size = 80, .box = {450, 85}, .color = {255, 248, 51}});
    createTPSprite(heading, "WPActivePenal.png", centerOf(heading, {0, -5}), -1)->setScale(2.1f, 1.4f);

    truckScroll_ = content()->add<ScrollView>(Size{IPAD_WIDTH, 550}, Axis::Horizontal);
    truckScroll_->setPosition(-WidthAdjust, -15 + HeightAdjust / 2);
    truckScroll_->setContentSize({kRowEnd + kCardPitch * kTruckCount, truckScroll_->height()});
    refreshScroll();
    scrollToRunningTruck();

    auto* cross = closeButton({1085 + WidthAdjust, 596 + HeightAdjust});
    cross->setZ(kCloseZ);
    // The dimmer comes in with the backdrop that covers it. The cards take taps from the first frame, and the cross
    // once it has popped in.
    enter({{0.2f, {cross}}}, {.dim = {.wait = 0, .fade = kBackdropFade}, .holdsTaps = false});
    onClose([this] { content()->setVisible(false); });
    scheduleUpdate();
}

void KQWorldPopup::update(float /*seconds*/) {
    if (takeFlag(kKeyDownloadSuccess)) refreshScroll();
}

void KQWorldPopup::refreshScroll() {
    Node& row = truckScroll_->content();
    row.removeAllChildren();
    for (const int truck : TruckSequence) {
        auto* card = row.add<engine::Button>(kLockedLook.box);
        card->setPosition(cardX(truck), kCardY);
        card->setZ(1);
        card->setOnTap([this, card, truck] { ClaimButtonPressed(card, truck); });
        if (!isTruckDownloaded(truck)) lackedPack_.insert(truck);
        drawCard(card, truck, lackedPack_.contains(truck) && isTruckDownloaded(truck));
    }
}

// The running restaurant's card stands in the middle, and one of the last three shows the end of the rows.
void KQWorldPopup::scrollToRunningTruck() {
    constexpr int kLastShownWhole = 3;
    if (isEventTruck()) return;
    const float end = truckScroll_->maxOffset();
    const float middle = cardX(RunningTruck) - IPAD_WIDTH / 2;
    truckScroll_->scrollTo(RunningTruck > kTruckCount - kLastShownWhole ? end : std::clamp(middle, 0.f, end), 0.5f);
}

void KQWorldPopup::ClaimButtonPressed(Node* card, int truck) {
    if (isLocked()) return;
    TapEffect(card);
    ButtonSound();
    if (truck == RunningTruck) {
        lockThen(0.1f, [this] { close(); });
    } else if (getTruckStatus(truck) != kTruckOpen) {
        openPopup<KQNotEnoughKeys>(this, 10000, kPopupNotEnoughKeys)
            ->KQPopupEnter(truck, getRequiredKeyToUnlockTruck(truck), true);
    } else if (mustDownloadFirst(truck)) {
        offerDownload(this, truck);
    } else {
        selectRunningTruck(truck);
        lockForGood();
        lockThen(0.1f, [this] { showLoadingScreen(this, 1000, false); });
        lockThen(4.1f, [truck] { RedirectToWorld(truck); });
    }
}
