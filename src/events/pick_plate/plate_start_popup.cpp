#include "events/pick_plate/plate_start_popup.h"

#include "engine/core/clock.h"
#include "events/event_list.h"
#include "events/pick_plate/plate_event.h"
#include "events/pick_plate/plate_parts.h"
#include "widgets/hint_identities.h"
#include "widgets/map_display.h"
#include "widgets/wallet_panel.h"

using namespace engine;

namespace {

constexpr Vec2 kButtonPlace{568, 130};
constexpr Size kButtonSize{253, 85};
constexpr Vec2 kStatusPlace{568, 66};
constexpr TextLook kStatusLook{.size = 30, .box = {400, 36}, .color = kInk};
constexpr Color kWordsInk{95, 88, 27};
constexpr TextLook kTitleLook = [] {
    TextLook look = kTitleBarLook;
    look.size = 50;
    look.outline = {{168, 29, 78}, 2};
    return look;
}();

}  // namespace

void PickPlate_StartPopup::init() {
    CommonCDPanel::addTo(this);
    panel({568, 303}, {480, 570});
    addTitleBar(content(), phrase("Zado Zore Dudid"), {568, 558}, {}, kTitleLook);
    label(phrase("Rewards upgrade with each round!"), {568, 495}, {.size = 45, .box = {420, 36}, .color = kInk});
    picture("PPE_StartBanner.png", {568, 326});
    picture("PPE_StartDescBack.png", {568, 447});
    label(phrase("Collect your rewards and stop any time!"), {568, 447},
          {.size = 50, .box = {396, 34}, .color = kWordsInk});

    if (isHintAvailable || hasFreePlateRun()) {
        offerFreeRun();
    } else {
        offerPaidRun();
    }
    closeButton({811, 573}, {}, {.identity = kHintNever});
    if (!isHintAvailable) zoomIn();
}

void PickPlate_StartPopup::offerFreeRun() {
    button(phrase("Free Play"), kButtonPlace, {.size = kButtonSize},
           [this] {
               reportHintTap(this, kHintPlateFreePlay);
               PPEventFreePlayEnable(false);
               openBoard();
           },
           {.identity = kHintPlateFreePlay});
    label(phrase("Daily Free Plays!"), kStatusPlace, kStatusLook);
}

void PickPlate_StartPopup::offerPaidRun() {
    TextButton* play = addDiamondPlayButton(*this, kButtonPlace, kButtonSize, kPlateRunPrice, [this] { openBoard(); });
    // The free run comes with the new day, at midnight, as after a start then; the count stands at nought from the
    // day's last minute, and once the run is there.
    Label* status = label("", kStatusPlace, kStatusLook);
    keepText(status, [dayIsOver = false]() mutable {
        const DateTime time = localTime();
        dayIsOver = dayIsOver || (time.hour == 23 && time.minute == 59) || hasFreePlateRun();
        return format("%s %02dh %02dm", MultiLanguage("Free Play After"), dayIsOver ? 0 : 23 - time.hour,
                      dayIsOver ? 0 : 59 - time.minute);
    });
    // Once it is there, it takes the paid run's place as opening the board again shows it, unless a paid run is under
    // way or an alert stands over the board.
    schedule("freeRun", 0.25f, [this, play, status] {
        if (!hasFreePlateRun() || isLocked() || hasPopupOver(*this)) return;
        unschedule("freeRun");
        play->removeFromParent();
        status->removeFromParent();
        offerFreeRun();
    });
}

void PickPlate_StartPopup::openBoard() {
    ancestor<MapDisplay>()->OpenPopup(kPopupPickPlatePlay);
}
