#include "meta/prompts/exit_game.h"

#include "engine/scene/director.h"

using namespace engine;

namespace {

// The words fill the button but for 10 points each side and 7.5 above and below, with the kit's lift for the lip.
constexpr ButtonLayout kAnswerLayout{.text = {0, 3}, .textBox = {170, 61}};

}  // namespace

void KQExitGame::init() {
    panel({568, 327}, {494, 341});
    title(phrase("EXIT GAME"), {568, 478}, {537, 128}, kTitleBarLook, 25);
    label(phrase("Sure You Wanna Quit?"), {568, 360}, {.size = 50, .box = {370, 110}, .color = kDarkInk});
    button(phrase("Yes"), {458, 230}, {.color = ButtonColor::Red, .layout = kAnswerLayout, .outline = Color{174, 0, 0}},
           [] { director().quit(); });
    setBackButton(button(phrase("No"), {678, 230},
                         {.color = ButtonColor::Blue, .layout = kAnswerLayout, .outline = Color{0, 74, 122}},
                         [this] { close(); }));
}
