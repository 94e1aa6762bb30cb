/*
 * Builds the scrolling list that the team screens share, and the rows that go in it. Filling
 * clears the scrolled content, lets a callback add new rows, then measures them, sizes the content
 * and places them from the top down. Rows added, removed or resized outside a fill stay unplaced
 * until the list is restacked. The row builders stand on one another: a member's row is a player's
 * row, and team and player rows both start with the rank.
 */
#include "online/teams/team_list.h"

#include "online/account.h"
#include "online/avatars.h"

using namespace engine;

namespace {

constexpr float kBorder = 4;
constexpr int kMedalCount = 3;

constexpr TextLook kRowName{.size = 30, .box = {165, 30}, .color = kTeamInk, .align = HAlign::Left};

}  // namespace

TeamList::TeamList(Vec2 position, Size size, Rect view)
    : SC9Sprite("Sc9Pop_BG4.png", size),
      scroll_(add<ScrollView>(
          view.size.width > 0 ? view.size : Size{size.width - 2 * kBorder, size.height - 2 * kBorder}, Axis::Vertical)),
      emptyText_(addLabel(this, "", centerOf(this), {.size = 28, .box = {480, 80}, .color = kInk})) {
    setPosition(position);
    // A view of no width counts as none given. A 600 by 450 panel then scrolls in 592 by 442 from
    // its corner at (4, 4). A given view starts from the panel's middle: in a 582 by 263 panel,
    // (-287, -128) puts its corner at (4, 3.5).
    const bool isOwnView = view.size.width > 0;
    scroll_->setPosition(isOwnView ? size.center() + view.origin : Vec2{kBorder, kBorder});
    scroll_->setShowsBar(!isOwnView);
}

// The callback must put its rows under items(), as addRow does; a node added to the list itself
// would be neither cleared nor stacked.
void TeamList::fill(const std::function<void()>& addItems) {
    items()->removeAllChildren();
    addItems();
    restack();
}

void TeamList::restack() {
    const std::vector<Node*> stack = items()->children();
    float height = stacking_.top;
    // A gap follows the last item too. With the default stacking, two rows of 80 make 4 + 84 + 84
    // = 172.
    for (const Node* item : stack) height += item->height() + stacking_.gap;
    scroll_->setContentSize({scroll_->width(), height});

    // Heights count up from the foot, so the stack works down from the content's top: in 172
    // points, two rows of 80 are centred at 128 and 44.
    float top = items()->height() - stacking_.top;
    for (Node* item : stack) {
        item->setAnchor({0.5f, 0.5f});
        item->setPosition(items()->width() / 2 + stacking_.across, top - item->height() / 2);
        top -= item->height() + stacking_.gap;
    }
    emptyText_->setVisible(stack.empty());
}

void TeamList::setEmptyText(std::string_view text, float fontSize) {
    emptyText_->setText(MultiLanguage(text));
    emptyText_->setFontSize(fontSize);
}

void TeamList::setEmptyText(std::string_view text, float fontSize, Size box, Color color) {
    setEmptyText(text, fontSize);
    emptyText_->setBox(box);
    emptyText_->setTextColor(color);
}

Node* TeamList::addRow(std::string_view picture, std::function<void()> effect) {
    if (effect) return addListButton(items(), picture, {}, std::move(effect));
    return createTPSprite(items(), picture, {});
}

void addRank(Node* row, int rank) {
    auto* back = createTPSprite(row, format("FB_TP_MTRankBack%d.png", std::min(rank, kMedalCount)), {40, 43});
    // Ranks 0 to 2 have a picture each and no number. From 3 on they share the fourth picture and
    // are numbered from 1, so rank 3 reads 4.
    if (rank < kMedalCount) return;
    addLabel(back, format("%d", rank + 1), centerOf(back),
             {.size = 35, .box = {40, 35}, .color = kTeamPlum, .bold = true});
}

Node* addTeamRow(TeamList& list, const TeamDetail& team, int rank, float countX, std::function<void()> effect,
                 const StatLook& count, float badgeY) {
    Node* row = list.addRow("FB_TP_MTPanel.png", std::move(effect));
    addRank(row, rank);
    addTeamBadge(row, team, {115, badgeY}, 0.45f);
    TextLook name = kRowName;
    name.size = 30;
    // The name starts at 165, so its box ends 55 points short of the count wherever that stands:
    // with the count at 504 it is 284 wide and ends at 449.
    name.box = {countX - 220, 62};  // A long name takes two lines.
    addPlayerText(row, teamName(team), {165, 41}, name);
    addStat(row, phrase("Members"), memberCountText(team), {countX, 32}, count);
    return row;
}

Node* addPlayerRow(TeamList& list, const PlayerRow& player) {
    Node* row = list.addRow(player.userId == UserID ? "FB_TP_UserPanel.png" : "FB_TP_MTPanel.png", player.effect);
    addRank(row, player.rank);
    addAvatar(row, player.userId, {111, 41}, 70);
    addPlayerText(row, playerName(player.userId), {165, player.note.empty() ? 41.f : 61.f}, kRowName);
    if (!player.note.empty()) {
        AdjustScale1(createTPSprite(row, player.notePicture, {175, player.noteY}), 28);
        addPlayerText(row, player.note, {player.noteX, 27},
                      {.size = 21, .box = {155, 25}, .color = kTeamPlum, .align = HAlign::Left});
    }
    addStat(row, phrase("Levels"), format("%d", playerLevel(player.userId)), {player.levelX, 32});
    return row;
}

void addMemberRows(TeamList& list, const TeamDetail& team, const std::function<void(std::string)>& onRemove,
                   float levelX) {
    const std::vector<std::string> members = membersByLevel(team);
    // A team of one gets no Remove buttons, even with a callback, and its level stays at `levelX`.
    const bool removable = onRemove && members.size() > 1;
    int rank = 0;
    for (const std::string& member : members) {
        // The team's id is also its leader's user id.
        const bool leads = member == fieldText(team, team_field::kId);
        Node* row = addPlayerRow(list, {.userId = member,
                                        .rank = rank++,
                                        .notePicture = "FB_CM_LeaderBadge.png",
                                        .note = leads ? MultiLanguage("Leader") : "",
                                        .noteX = 195,
                                        .levelX = removable ? 400.f : levelX});
        if (!removable || leads) continue;
        // The callback and the member's id are copied into the button, which is tapped long after
        // this loop has ended.
        auto* remove = addListButton(row, "FB_TP_RemoveBTN.png", {498, 43}, [onRemove, member] { onRemove(member); });
        addCaption(remove, phrase("Remove"),
                   {.text = {.font = kFontDisplay, .size = 32, .outline = {kBlack, 1}},
                    .box = {remove->width() - 10, 32},
                    .offset = {2, 0},
                    .shadow = {1, 107, 1}});
    }
}
