/*
 * Fills the popup that introduces the market event and sends the player on to the board. Its
 * button stores the start of the run; closing the popup stores nothing, so the event's entrance
 * goes on leading here.
 */
#include "events/market/market_start_popup.h"

#include "events/event_list.h"
#include "events/market/market_event.h"
#include "state/stored.h"
#include "widgets/hint_identities.h"
#include "widgets/map_display.h"

using namespace engine;

void MEvent_StartPopup::init() {
    giveWayAtEventEnd(*this, kEventMarket);
    picture("MEventStartPopup.png", {557, 328});
    label(phrase("Market Event"), {568, 522},
          {.font = kFontDisplay, .size = 55, .box = {375, 50}, .color = {255, 255, 0}, .outline = {{195, 77, 26}, 2}});
    label(phrase("Win levels to prepare and get exciting rewards!"), {675, 380},
          {.size = 35, .box = {340, 110}, .color = kOliveInk});
    picture("MEventStartTrolly.png", {393, 281});
    auto* timer = picture("MEventStartTimerBG.png", {674, 293});
    // The time starts just right of the tag's clock, 2 points under its middle.
    keepText(addLabel(timer, "", {52, timer->height() / 2 - 2}, {.size = 35, .box = {100, 30}, .align = HAlign::Left}),
             [] { return eventCountdownText(kEventMarket); });

    button(phrase("Play"), {676, 216}, {.size = {210, 85}, .fontSize = 50, .outline = kLeafEdge},
           [this] {
               // Stored before the board opens, as the event's entrance reads this key to choose
               // between this popup and the board.
               saveBool(kKeyMarketStarted, true);
               reportHintTap(this, kHintMarketStart);
               // The popup must hang below a MapDisplay, since the result is used without a check.
               ancestor<MapDisplay>()->OpenPopup(kPopupMarketPlay);
           },
           {.identity = kHintMarketStart});
    closeButton({924, 519}, {}, {.identity = kHintNever});
    if (!isHintAvailable) zoomIn();
}
