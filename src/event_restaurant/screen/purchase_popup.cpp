#include "event_restaurant/screen/purchase_popup.h"

#include "event_restaurant/screen/build_up_tutorial.h"
#include "events/build_up/build_up_progress.h"
#include "events/build_up/decor_objects.h"
#include "state/language.h"
#include "state/level_state.h"

using namespace engine;

void DecorPurchasePopup::init() {
    const DecorObject& object = kDecorObjects[object_];
    auto* board = picture("BUE_US1_PSPopup.png", kScreenCenter);
    // English names are lettered a size larger; every language shrinks its name into the same box.
    addLabel(board, object.name, {board->width() / 2, board->height() - 30},
             {.font = kFontDisplay, .size = LanguageID == 0 ? 40.0f : 38.0f, .box = {158, 38}, .color = {77, 131, 156}})
        ->setWrap(false);
    createTPSprite(board, format(object.board, design_), centerOf(board, {0, 17}))->setScale(0.9f);

    buy_ = picture("BUE_US1_PSBTN.png", {568, 210});
    addLabel(buy_, format("%d", BUE_getObjectUpgradePrice(kEventTruck, object_)), centerOf(buy_, {-24, -2}),
             {.font = kFontDisplay, .size = 45, .box = {50, 45}, .outline = {{2, 95, 14}, 2}});
    createTPSprite(buy_, "BUE_US1_PSStar.png", centerOf(buy_, {24, 2}));
    onTap(buy_, onBuy_, {.delay = 0, .hold = 0.6f, .identity = kIdentityBuyObject});

    setBackButton(onTap(picture("BUE_US1_PSBack.png", {70, 82}), onCancel_, {.delay = 0.25f, .identity = 0}));
    // It grows evenly to its size in 0.4 s, the dimmer with it, and shrinks away the same way. The tap that opens it
    // has made its click already.
    zoomIn({.seconds = 0.4f, .ease = engine::Ease::Linear, .dimmerScales = true, .sound = false});
}
