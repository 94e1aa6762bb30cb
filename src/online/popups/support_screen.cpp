#include "online/popups/support_screen.h"

#include "online/links.h"

using namespace engine;

void SupportScreen::init() {
    auto* back = panel({568, 350}, {472, 371});
    // The title is plain white, a little larger than other popups' and two points right of its plate's middle.
    constexpr TextLook kTitleLook{.font = kFontDisplay, .size = 47, .box = {280, 54}};
    const TitleBar ribbon = addTitleBar(content(), phrase("Support"), {567, 502}, {}, kTitleLook);
    ribbon.label->setPosition(centerOf(ribbon.bar, {2, 22}));
    auto* page = panel({568, 377}, {400, 166}, "Sc9Pop_BG4.png");
    addLabel(page,
             phrase("Hey! Now You Can Communicate With Us Directly By Joining Our Chat Group. Where You Can Give Your "
                    "Ideas And Suggestions To Improve The Game. Let's Create The Best Game Together!"),
             {199, 97}, {.size = 25, .box = {320, 130}, .color = {0, 94, 181}});
    auto* address = label(linkAddress(Link::Community), {560, 278}, {.size = 30, .box = {350, 50}, .color = kInk});
    auto* join = button(phrase("Join"), {576, 220}, {.size = {208, 80}, .outline = kFernEdge}, [this] {
        openLink(Link::Community);
        close();
    });
    auto* cross = closeButton({777, 510});
    enter({{0.1f, {back}},
           {0.3f, {ribbon.bar}},
           {0.4f, {ribbon.label}},
           {0.5f, {page}},
           {0.6f, {address}},
           {0.7f, {join}},
           {0.8f, {cross}}},
          {.dim = {.wait = 0.2f, .fade = 0.4f}, .buttonsTakeTapsPoppingIn = true, .holdsTaps = false});
    // It takes no tap for half a second; then each button answers from its first frame.
    lockFor(0.5f);
}
