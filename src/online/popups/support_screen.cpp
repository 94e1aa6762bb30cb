#include "online/popups/support_screen.h"

#include "online/links.h"

using namespace engine;

void SupportScreen::init() {
    auto* back = panel({568, 350}, {472, 371});
    // Its title is plain white, a little larger than most, 2 points right of the ribbon's middle.
    TextLook heading = kTitleBarLook;
    heading.size = 47;
    heading.outline = {};
    const TitleBar ribbon = addTitleBar(content(), phrase("Support"), {567, 502}, {}, heading, 22);
    ribbon.label->setPosition(ribbon.label->position() + Vec2{2, 0});
    auto* page = panel({568, 377}, {400, 166}, "Sc9Pop_BG4.png");
    addLabel(page,
             phrase("Hey! Now You Can Communicate With Us Directly By Joining Our Chat Group. Where You Can Give Your "
                    "Ideas And Suggestions To Improve The Game. Let's Create The Best Game Together!"),
             {199, 97}, {.size = 25, .box = {320, 130}, .color = {0, 94, 181}});
    auto* address = label(linkAddress(Link::Community), {560, 278}, {.size = 30, .box = {350, 50}, .color = kInk});
    auto* join = button(phrase("Join"), {576, 220}, {.size = {208, 80}, .outline = Color{6, 95, 0}}, [this] {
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
