#include "online/teams/badge_selection.h"

#include "online/avatars.h"
#include "online/teams/choice_grid.h"

using namespace engine;

namespace {

// The chooser's Ok is edged in a warmer green than the kit's green button.
constexpr ButtonLook kOkLook{.fontSize = 32, .outline = Color{6, 95, 0}};
// Seven rows of six badges, each 18 points clear of the next at our badges' size, in a window with no bar.
constexpr GridLook::Layout kBadgeGrid{.view = {{-287, -187}, {577, 377}}, .cell = {96, 98}, .first = {50, 51}};
// Its title has no edge: a plum shadow lies under it, up and to the right.
constexpr FrameTitle kTitle{
    .look = {.font = kFontDisplay, .size = 45, .box = {280, 54}}, .rise = 23, .shadow = {168, 29, 78}};

}  // namespace

void FB_BadgeSelection::init() {
    frame(phrase("Team Badge"), 18, {630, 535}, kTitle);
    const auto drawBadge = [](Node* cell, int badge) {
        createTPSprite(cell, teamBadgePicture(badge), centerOf(cell))->setScale(0.55f);
    };
    content()->add<ChoiceGrid>(Vec2{569, 330}, Size{575, 379},
                               GridLook{.count = kTeamBadgeCount,
                                        .columns = 6,
                                        .draw = drawBadge,
                                        .framed = false,
                                        .tick = Vec2{10, -25},
                                        .layout = kBadgeGrid},
                               badge_, [this](int badge) { badge_ = badge; });
    button(phrase("Ok"), {568, 86}, kOkLook, [this] {
        onChosen_(badge_);
        close();
    });
    zoomIn();
}
