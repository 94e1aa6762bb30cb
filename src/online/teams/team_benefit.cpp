/*
 * Builds a static popup of three benefits, each an icon with its text beside it, set one under
 * another on an inner panel.
 */
#include "online/teams/team_benefit.h"

using namespace engine;

void FB_TeamBenefit::init() {
    constexpr const char* kBenefits[] = {phrase("Get free Heart"), phrase("Get free Coins"),
                                         phrase("Chat With Team Members")};
    TextLook title = kPlumTitleLook;
    title.size = 35;
    frame(phrase("Benefits of Team"), 69, {475, 411}, {.look = title, .box = {260, 35}, .rise = 23});
    // Our frame centres the panel at 568; the rows keep their places in it.
    constexpr Vec2 kPanelCorner{330.5f, 69};
    label(phrase("What are the benefits of team?"), kPanelCorner + Vec2{237.5f, 355},
          {.size = 30, .box = {375, 30}, .color = kOliveInk});
    panel(kPanelCorner + Vec2{237.5f, 180}, {420, 297}, "Sc9Pop_BG4.png");
    for (int i = 0; i < std::ssize(kBenefits); ++i) {
        // Rows are 90 points apart, counted down from the panel's corner at 69: their middles
        // stand at 354, 264 and 174.
        const Vec2 at = kPanelCorner + Vec2{103, 285 - 90.f * i};
        auto* icon = picture(format("FB_Benefit_Icon%d.png", i), at);
        addLabel(icon, kBenefits[i], {icon->width() + 35, icon->height() / 2},
                 {.size = 30, .box = {260, 30}, .color = kOliveInk, .align = HAlign::Left});
        // A line goes 40 points under a row's middle, at 314 and 224; the last row has none
        // beneath it.
        if (i < std::ssize(kBenefits) - 1) picture("FB_Benefit_Line.png", {568, at.y - 40});
    }
    zoomIn();
}
