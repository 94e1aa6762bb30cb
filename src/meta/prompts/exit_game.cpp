#include "meta/prompts/exit_game.h"

#include "engine/scene/director.h"

using namespace engine;

void KQExitGame::init() {
    panel({568, 327}, {494, 341});
    title(phrase("EXIT GAME"), {568, 478}, {537, 128});
    label(phrase("Sure You Wanna Quit?"), {568, 360}, {.size = 50, .box = {370, 110}, .color = kDarkInk});
    button(phrase("Yes"), {458, 230}, {.color = ButtonColor::Red}, [] { director().quit(); });
    setBackButton(button(phrase("No"), {678, 230}, {.color = ButtonColor::Blue}, [this] { close(); }));
}
