// What explains the tournament: its rules, the ladder of leagues beside the board, and the leagues' rules.
#pragma once

#include <span>

#include "widgets/popup.h"

// A title over illustrated lines, and Ok.
class RulesPopup : public Popup {
protected:
    // The panel stands on `foot`, the middle of its lower edge; the ribbon's middle stands at `ribbonY` and Ok's at
    // `okX`.
    struct Frame {
        engine::Vec2 foot;
        float height;
        float ribbonY;
        float okX = 568;
    };
    // `pictures` begins the names of the boxes and of the lines' icons. The boxes stand `pitch` apart from the top, or
    // at `places` when given, one for each line. A line is written at `lineSize` in a box `lineWidth` wide, or as wide
    // as its box leaves beside the icon when that is 0.
    void build(const char* heading, const char* pictures, std::span<const char* const> lines, const Frame& frame,
               float pitch, float lineSize, float lineWidth = 0, std::span<const engine::Vec2> places = {});
};

class TRM_InfoPopup : public RulesPopup {
public:
    static void openOver(engine::Node* parent);

protected:
    void init() override;
};

class TRM_InfoPopup2 : public RulesPopup {
protected:
    void init() override;
};

class TRM_LeagueScroll : public TapLayer {
public:
    TRM_LeagueScroll() : TapLayer(false) {}

protected:
    void init() override;
};
