/*
 * Takes the player from the offer of a restaurant's pack to its download. The entry function opens
 * either the notice of a running download or the offer, which leads to a confirmation for one pack
 * or starts fetching all packs directly. The confirmation starts the transfer and opens the
 * progress popup, which polls demoClass on each update and closes once nothing is running. A popup
 * that leads to another opens it on its own parent before removing itself.
 */
#include "online/popups/download_popups.h"

#include "online/demo_class.h"
#include "online/download_state.h"
#include "state/level_state.h"
#include "state/packs.h"

using namespace engine;

namespace {

constexpr int kDownloadZ = 1000100;
constexpr int kTagDownload = 9898;

std::string sizeText(const char* caption, float megabytes) {
    return format("%s : %s", MultiLanguage(caption), downloadSizeText(megabytes));
}

}  // namespace

// Adds the offer's contents to an already opened popup, so a second call would add them again. The
// zero-based world becomes a one-based truck: world 2 offers truck 3, while kEventTruck and
// anything above it offer the event's pack. The event gets one centred button; a restaurant gets
// two, each with its size beneath.
void DownloadAsk::setSelectedWorld(int world) {
    const bool isEvent = world >= kEventTruck;
    const int truck = isEvent ? kEventTruck : world + 1;
    // The words of the all-packs button keep a wider margin than those of the other.
    const auto look = [](float margin) {
        constexpr Size kSize{198, 84};
        return ButtonLook{.size = kSize,
                          .fontSize = 30,
                          .layout = ButtonLayout{.textBox = {kSize.width - margin, kSize.height - 20}},
                          .outline = Color{0, 119, 0}};
    };
    const TextLook sizeLook{.size = 30, .box = {150, 33}, .color = kInk};

    panel({568, 349}, {472, 356});
    label(isEvent ? phrase("To enjoy new event please download.")
                  : phrase("To enjoy new restaurant please select any one option below."),
          {568, 413}, {.box = {366, 120}, .color = kInk});
    button(isEvent ? phrase("Download") : phrase("Download This Truck"), isEvent ? Vec2{568, 285} : Vec2{461, 295},
           look(30), [this, truck] { downloadThis(truck); });
    label(sizeText(phrase("Size"), getPackSize(truck)), {isEvent ? 568.f : 473.f, 229}, sizeLook);
    if (!isEvent) {
        button(phrase("Download All Trucks"), {676, 295}, look(50), [this] { downloadAll(); });
        label(sizeText(phrase("Size"), getTruckDownloadSize()), {664, 229}, sizeLook);
    }
    closeButton({790, 502})->setZ(2);
}

void DownloadAsk::downloadThis(int truck) {
    // When this fails the offer stays open, so the player can tap again.
    if (!demoClass::requireConnection()) return;
    openPopup<DownloadConfirmation_Popup>(parent(), kDownloadZ, kTagDownload, truck);
    removeFromParent();
}

void DownloadAsk::downloadAll() {
    if (!demoClass::requireConnection()) return;
    // A download that is already running is not started a second time, but the offer closes either
    // way.
    if (!demoClass::isDownloadRunning()) demoClass::downloadAllTruck(false);
    close();
}

void DownloadConfirmation_Popup::init() {
    // The answer is taken a little after the tap, No later than Yes, and the popup stays locked for half a second.
    constexpr float kLockSeconds = 0.5f;
    constexpr float kYesSeconds = 0.3f;
    constexpr float kNoSeconds = 0.4f;
    leaveAtOnce();
    panel({567, 356}, {472, 361});
    title(phrase("DOWNLOAD"), {563, 518.5f});
    label(sizeText(phrase("Download Size"), getPackSize(truck_)), {565, 426}, {.box = {356, 46}, .color = kInk});
    label(phrase("Are You Sure You Want To Download?"), {572, 333}, {.size = 35, .box = {362, 82}, .color = kInk});
    // Each answer's word asks 60 points in the middle of its button and shrinks to fit.
    const auto answer = [](ButtonColor color, Color outline) {
        constexpr Size kSize{190, 76};
        return ButtonLook{.color = color,
                          .size = kSize,
                          .fontSize = 60,
                          .layout = ButtonLayout{.textBox = {kSize.width - 15, 60}},
                          .outline = outline};
    };
    // Delay and hold add up to kLockSeconds: No waits 0.4 s and holds for 0.1 s, Yes waits 0.3 s
    // and holds for 0.2 s.
    setBackButton(button(phrase("No"), {466, 246}, answer(ButtonColor::Blue, {0, 74, 122}), [this] { close(); },
                         {.delay = kNoSeconds, .hold = kLockSeconds - kNoSeconds}));
    button(phrase("Yes"), {670, 246}, answer(ButtonColor::Green, {3, 96, 14}),
           [this] {
               // The transfer is started before the progress popup opens, because that popup
               // closes on the first update that finds no download running.
               demoClass::DownloadFileFromURL(getDownloadFileName(truck_));
               openPopup<DownloadPopup>(parent(), kDownloadZ, kTagDownload);
               removeFromParent();
           },
           {.delay = kYesSeconds, .hold = kLockSeconds - kYesSeconds});
}

void DownloadPopup::init() {
    panel({567, 341}, {500, 370});
    panel({567, 445}, {314, 90}, "Sc9Pop_BG3.png");
    // The title stands a little left of and under the plate's middle.
    label(phrase("Downloading"), {564, 444},
          {.font = kFontDisplay, .size = 45, .box = {280, 54}, .color = kInk, .bold = true});
    bar_ = addProgressBar(content(), "DW_ProgressBack.png", "DW_ProgressFill.png", {567, 345});
    marker_ = createTPSprite(bar_->parent(), "DW_ProgressIcon.png", {0, bar_->y()});

    // The words end at the right of their box, on its foot, and the dots follow them.
    auto* wait = label(phrase("Please Wait"), {443, 288}, {.box = {200, 40}, .color = kInk});
    wait->setAlignment(HAlign::Right, VAlign::Bottom);
    wait->setAnchor({0, 0.5f});
    for (int i = 0; i < 3; ++i) {
        auto* dot = label(".", {wait->x() + wait->width() + 10 * (i + 1), wait->y() + 2},
                          {.size = 40, .box = {40, 40}, .color = kInk});
        dot->setAlignment(HAlign::Left, VAlign::Bottom);
        dot->setAnchor({0.1f, 0.5f});
        dot->setVisible(false);
        // The two waits add up to 2 s for each dot, which keeps the loops in step: the dots appear
        // at 0.5, 0.9 and 1.3 s and vanish together at 2 s.
        const float appears = 0.5f + 0.4f * i;
        dot->run(forever(hide(), delay(appears), show(), delay(2 - appears)));
    }
    // Cancelling does not close the popup itself; the next update that finds the download stopped
    // does. The back button takes the same way.
    setBackButton(button(phrase("Cancel"), {567, 220}, {.color = ButtonColor::Red, .size = {180, 66}, .fontSize = 30},
                         demoClass::cancelDownload, {.delay = 0}));
    scheduleUpdate();

    // It has no entrance: it stands at its full size 0.3 s after it opens.
    constexpr float kShowsAfter = 0.3f;
    // Updates are already scheduled while the scale is zero, so a download that ends within this
    // time can close the popup before it is seen.
    setScale(0);
    run(after(kShowsAfter, [this] { setScale(1); }));
}

void DownloadPopup::update(float /*seconds*/) {
    bar_->setPercentage(demoClass::getDownloadingPercentage());
    // The marker rides the end of the fill: at 25 percent of a track 400 wide it stands at x 100.
    // It reads the percentage back from the bar, so the bar has to be set first.
    marker_->setX(bar_->parent()->width() * bar_->percentage() / 100);
    if (!demoClass::isDownloadRunning()) close();
}

void DownloadRunning::init() {
    auto* back = panel({568, 349}, {440, 220});
    addLabel(back, phrase("Download Running ..."), {220, 152}, {.size = 40, .box = {360, 55}, .color = {90, 86, 22}});
    auto* cancel =
        button(phrase("Cancel"), {474, 305}, {.color = ButtonColor::Red, .size = {175, 76}, .fontSize = 34}, [this] {
            // This notice does not poll the download, so it has to close itself after cancelling.
            demoClass::cancelDownload();
            close();
        });
    auto* ok = button(phrase("OK"), {662, 305}, {.size = {175, 76}, .outline = Color{0, 98, 14}}, [this] { close(); });
    // Going back counts as OK and leaves the download running.
    setBackButton(ok);
    enter({{0.1f, {back}}, {0.2f, {cancel, ok}}}, {.buttonsTakeTapsPoppingIn = true});
}

void offerDownload(Node* screen, int truck) {
    constexpr int kPopupZ = 999;
    if (isDownloadStart) {
        openPopup<DownloadRunning>(screen, kPopupZ, kPopupDownloadRunning);
    } else {
        // The offer counts restaurants from zero, so truck 3 is passed as world 2 and turned back
        // into 3 there. The event's number is passed unchanged, as the offer recognises it by that
        // value.
        openPopup<DownloadAsk>(screen, kPopupZ, kPopupDownloadAsk)
            ->setSelectedWorld(truck == kEventTruck ? truck : truck - 1);
    }
}
