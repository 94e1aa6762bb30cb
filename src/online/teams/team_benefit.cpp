#include "online/teams/team_benefit.h"

using namespace engine;

void FB_TeamBenefit::init() {
    constexpr const char* kBenefits[] = {phrase("Get free Heart"), phrase("Get free Coins"),
                                         phrase("Chat With Team Members")};
    frame(phrase("Benefits of Team"), 79, {495, 431});
    label(phrase("What are the benefits of team?"), {568, 436}, {.size = 28, .box = {420, 34}, .color = kInk});
    panel({568, 259}, {420, 297}, "Sc9Pop_BG4.png");
    for (int i = 0; i < std::ssize(kBenefits); ++i) {
        const float y = 355 - 96 * i;
        if (i > 0) picture("FB_Benefit_Line.png", {568, y + 48});
        picture(format("FB_Benefit_Icon%d.png", i), {415, y});
        label(kBenefits[i], {475, y}, {.size = 29, .box = {295, 72}, .color = kInk, .align = HAlign::Left});
    }
    zoomIn();
}
