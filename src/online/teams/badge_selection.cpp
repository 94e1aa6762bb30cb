#include "online/teams/badge_selection.h"

#include "online/avatars.h"
#include "online/teams/choice_grid.h"

using namespace engine;

namespace {

// The chooser's Ok is edged in a warmer green than the kit's green button.
constexpr ButtonLook kOkLook{.fontSize = 32, .outline = Color{6, 95, 0}};

}  // namespace

void FB_BadgeSelection::init() {
    // Its title has no edge, only a plum shadow up and to the right.
    frame(phrase("Team Badge"), 18, {630, 545}, {.look = edged(kTitleBarLook, {})})->setShadow({168, 29, 78}, {2, 2});
    const auto drawBadge = [](Node* cell, int badge) {
        createTPSprite(cell, teamBadgePicture(badge), centerOf(cell))->setScale(0.55f);
    };
    content()->add<ChoiceGrid>(
        Vec2{569, 330}, Size{575, 379},
        GridLook{.count = kTeamBadgeCount, .columns = 6, .draw = drawBadge, .framed = false, .tick = Vec2{10, -25}},
        badge_, [this](int badge) { badge_ = badge; });
    button(phrase("Ok"), {568, 86}, kOkLook, [this] {
        onChosen_(badge_);
        close();
    });
    zoomIn();
}
