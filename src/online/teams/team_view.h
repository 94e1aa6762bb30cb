// The page of one tab of the team hub. It is laid out in the hub's own points.
#pragma once

#include "online/teams/team_dialog.h"

class TeamView : public engine::Node {
public:
    explicit TeamView(TeamDialog& hub) : hub(hub) {}

    // Brings the page up to date with the records: when it is shown, and when they change while it shows.
    virtual void refresh() = 0;
    // The player has gone to another tab.
    virtual void leave() {}

protected:
    static constexpr engine::Vec2 kListCenter{691, 351};
    static constexpr engine::Size kListSize{600, 450};
    // The lists scroll in a window of their own inside the panel, from its middle, with no bar.
    static constexpr engine::Rect kListWindow{{-295, -220}, {585, 445}};
    static constexpr engine::Vec2 kMainButton{691, 85};
    static constexpr ButtonLook kMainButtonLook{.size = {250, 75}, .fontSize = 32};
    // The hub edges its lists' About and Search and the chat's buttons in a darker green than its other buttons.
    static constexpr engine::Color kListButtonEdge{0, 44, 0};
    static constexpr ButtonLook kDarkEdgedButtonLook{.size = {250, 75}, .fontSize = 32, .outline = kListButtonEdge};

    TeamDialog& hub;
};
