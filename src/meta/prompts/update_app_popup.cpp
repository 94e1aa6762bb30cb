#include "meta/prompts/update_app_popup.h"

#include "online/links.h"

void KQUpdateAppPopup::init() {
    panel({568, 327}, {494, 331});
    title(phrase("UPDATE"), {568, 460});
    label(phrase("New Version Of The App Is Available, Please Update The App From Store!"), {568, 348},
          {.size = 60, .box = {375, 120}, .color = kDarkInk});
    setBackButton(button(phrase("No"), {458, 230}, {.color = ButtonColor::Red}, [this] { close(); }));
    button(phrase("Update"), {678, 230}, {}, [] { openLink(Link::StorePage); });
}
