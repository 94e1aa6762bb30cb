// The scrolling list of every team screen, and the rows that several of them show.
#pragma once

#include "engine/ui/scroll_view.h"
#include "online/teams/team_dialog.h"

class TeamList : public SC9Sprite {
public:
    // The list scrolls inside the panel, 4 points in from its rim and with a bar, unless a view is given: its corner
    // from the panel's middle and its size, with no bar.
    TeamList(engine::Vec2 position, engine::Size size, engine::Rect view = {});

    engine::ScrollView& scroll() const { return *scroll_; }
    // Its children are the items. They are stacked from the top in drawing order, each by its middle.
    engine::Node* items() const { return &scroll_->content(); }
    // How far under the top the first item starts, how far apart the items stand and how far right of the middle.
    struct Stacking {
        float top = 4;
        float gap = 4;
        float across = 0;
    };
    void setStacking(const Stacking& stacking) { stacking_ = stacking; }

    // Replaces the items with those that `addItems` makes, keeping the scroll position.
    void fill(const std::function<void()>& addItems);
    void restack();
    // Shown while there are no items, translated, at that font size.
    void setEmptyText(std::string_view text, float fontSize = 28);
    // The same, in a box and colour of its own.
    void setEmptyText(std::string_view text, float fontSize, engine::Size box, engine::Color color);

    // A row's plate. With an effect it is a button.
    engine::Node* addRow(std::string_view picture, std::function<void()> effect = {});

private:
    engine::ScrollView* scroll_;
    engine::Label* emptyText_;
    Stacking stacking_;
};

inline constexpr int kLongestRanking = 100;

// Ranks count from 0.
void addRank(engine::Node* row, int rank);

// Rank, badge and name, and the member count at `countX`; the badge's middle stands `badgeY` over the row's foot.
engine::Node* addTeamRow(TeamList& list, const TeamDetail& team, int rank, float countX, std::function<void()> effect,
                         const StatLook& count = {}, float badgeY = 43);

struct PlayerRow {
    std::string userId;
    int rank;
    // A second line under the name, with a small picture before it.
    std::string notePicture;
    std::string note;
    float noteY = 27;
    // Where the note's words begin.
    float noteX = 197;
    float levelX = 504;
    std::function<void()> effect;
};

engine::Node* addPlayerRow(TeamList& list, const PlayerRow& row);

// A team's members, best first, the leader marked. With `onRemove`, all others get a Remove button. Without one, each
// row's level stands at `levelX`.
void addMemberRows(TeamList& list, const TeamDetail& team, const std::function<void(std::string)>& onRemove = {},
                   float levelX = 500);
