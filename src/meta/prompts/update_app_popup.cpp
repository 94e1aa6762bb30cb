#include "meta/prompts/update_app_popup.h"

#include "online/links.h"

using namespace engine;

namespace {

// The ribbon's usual lettering, 5 points larger.
constexpr TextLook kUpdateTitleLook = [] {
    TextLook look = kTitleBarLook;
    look.size = 50;
    return look;
}();

// The words fill the button but for 10 points each side and 7.5 above and below, 2 points under its middle.
constexpr ButtonLayout kAnswerLayout{.text = {0, -2}, .textBox = {170, 61}};

}  // namespace

void KQUpdateAppPopup::init() {
    panel({568, 327}, {494, 331});
    title(phrase("UPDATE"), {568, 460}, {}, kUpdateTitleLook);
    label(phrase("New Version Of The App Is Available, Please Update The App From Store!"), {568, 348},
          {.size = 60, .box = {375, 120}, .color = kDarkInk});
    setBackButton(button(phrase("No"), {458, 230},
                         {.color = ButtonColor::Red, .layout = kAnswerLayout, .outline = Color{174, 0, 0}},
                         [this] { close(); }));
    button(phrase("Update"), {678, 230}, {.layout = kAnswerLayout}, [] { openLink(Link::StorePage); });
}
