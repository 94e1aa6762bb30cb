/*
 * Explains the tournament with two rules popups and a ladder of the leagues. Both popups hand
 * their lines to RulesPopup::build(), which stacks an illustrated box for each line from the top
 * down, at a fixed pitch or at given places, and makes Ok the back button. The ladder is a layer
 * that scrolls the shields of the leagues, lights the player's own and opens the leagues' rules.
 */
#include "events/tournament/tournament_rules_popups.h"

#include "engine/ui/scroll_view.h"
#include "events/tournament/tournament.h"

using namespace engine;

namespace {

// Opened from the board, the rules are its children like the ladder, which stands at 100, so they
// need a higher order to cover it.
constexpr int kZRules = 10000;
// The rules name their ribbon in a smaller, thinner-lined hand than a popup's title, a little higher on it.
constexpr TextLook kRulesTitleLook{.font = kFontDisplay, .size = 40, .box = {260, 40}, .outline = {{168, 29, 78}, 2}};
constexpr float kRulesTitleY = 81;
constexpr Size kRulesRibbon{477, 111};
// The lines and Ok's word are in the rules' own olive and green.
constexpr Color kRulesInk{95, 88, 27};
constexpr Color kOkOutline{13, 94, 16};

// One place for each of kTournamentLines: build() takes both by the same index without checking,
// so a new line needs a place here and an icon of its number.
constexpr Vec2 kTournamentBoxes[] = {{566, 494}, {566, 407}, {566, 320}, {566, 233}, {566, 163}};

constexpr const char* kTournamentLines[] = {
    phrase("Play any level except bonus level!"), phrase("Serve dishes to improve score!"),
    phrase("Compete with other players!"),        phrase("Make your ways to top of the leaderboard!"),
    phrase("Top 6 players get prize!"),
};

constexpr const char* kLeagueLines[] = {
    phrase("Earn top spot in the leaderboard!"),
    phrase("Move up to higher leagues!"),
    phrase("Receive bigger prizes!"),
};

}  // namespace

void RulesPopup::build(const char* heading, const char* pictures, std::span<const char* const> lines,
                       const Frame& frame, float pitch, float lineSize, float lineWidth, std::span<const Vec2> places) {
    constexpr float kPanelWidth = 444;
    panel(frame.foot + Vec2{0, frame.height / 2}, {kPanelWidth, frame.height});
    const TitleBar ribbon = addTitleBar(content(), heading, {568, frame.ribbonY}, kRulesRibbon, kRulesTitleLook);
    ribbon.label->setPosition({ribbon.bar->width() / 2, kRulesTitleY});
    // The middle of the first box, half a pitch below 530. A pitch of 135 puts three boxes at
    // 462.5, 327.5 and 192.5.
    float y = 530 - pitch / 2;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Each box but the last points to the next, which it overlaps.
        const Vec2 place = places.empty() ? Vec2{568, y} : places[i];
        // The order falls as the index rises, so five lines get 5 down to 1 and each box lies
        // above the next.
        auto* box = picture(format("%s_PopupBox%d.png", pictures, i + 1 < lines.size() ? 1 : 2), place,
                            static_cast<int>(lines.size() - i));
        auto* icon = createTPSprite(box, format("%s_PopupIcon%d.png", pictures, static_cast<int>(i)), {});
        // Placed only now, because the position needs the icon's own width.
        icon->setPosition(icon->width() / 2 + 12, box->height() / 2 + 1);
        // The text's height follows the pitch even when places are given: a pitch of 81 leaves 61.
        addLabel(box, lines[i], {icon->width() + 24, box->height() / 2 + 1},
                 {.font = kFontDisplay,
                  .size = lineSize,
                  .box = {lineWidth > 0 ? lineWidth : box->width() - icon->width() - 38, pitch - 20},
                  .color = kRulesInk,
                  .align = HAlign::Left});
        y -= pitch;
    }
    // Ok shrinks the rules away on the tap itself, as it squashes.
    setBackButton(button(phrase("Ok"), {frame.okX, 81}, {.size = {237, 84}, .fontSize = 50, .outline = kOkOutline},
                         [this] { close(); }, {.delay = 0}));
    zoomIn();
}

void TRM_InfoPopup::openOver(Node* parent) {
    openPopup<TRM_InfoPopup>(parent, kZRules);
}

void TRM_InfoPopup::init() {
    build(phrase("Chef's Tournament"), "TRMChefInfo", kTournamentLines, {{568, 21}, 572, 570, 564}, 81, 25, 280,
          kTournamentBoxes);
}

void TRM_InfoPopup2::init() {
    build(phrase("Chef's League"), "TRMLeagueInfo", kLeagueLines, {{568, 30}, 542, 548}, 135, 30);
}

void TRM_LeagueScroll::init() {
    constexpr Size kView{130, 585};
    constexpr float kPitch = 146;
    auto* panel = createTPSprite(content(), "TRMLeagueListPanel.png", {1078 + WidthAdjust, 316});
    onTap(createTPSprite(panel, "TRMLeagueListInfoBTN.png", {-10, panel->height() - 10}),
          [this] { openPopup<TRM_InfoPopup2>(this, kZRules); });

    auto* ladder = content()->add<ScrollView>(kView, Axis::Vertical);
    ladder->setPosition(Vec2{1072 + WidthAdjust, 316} - kView.center());
    ladder->setContentSize({kView.width, kPitch * kLeagueCount});
    // League 1 is lowest, at 92, and league 5 highest, at 676 of the content's 730.
    const auto placeOf = [&](int league) {
        return Vec2{kView.width / 2, 92 + kPitch * static_cast<float>(league - 1)};
    };

    // Without a record the league is 0, and the first shield is lit.
    auto* glow =
        createTPSprite(&ladder->content(), "TRMLeagueListGlow.png", placeOf(std::max(WhichTournamentStarted, 1)));
    glow->run(forever(fadeTo(0.5f, 150), fadeTo(0.5f, 255)));
    createTPSprite(glow, "TRMLeagueListRays.png", centerOf(glow));
    for (int league = 1; league <= kLeagueCount; ++league) {
        auto* shield =
            createTPSprite(&ladder->content(), format("TRMLeagueList_Icon%d.png", league - 1), placeOf(league), 1);
        addLabel(shield, leagueOf(league).name, {shield->width() / 2, -13}, {.size = 24, .box = {120, 30}});
    }
    // The view shows 585 of the 730. Seen from the bottom, the fourth shield's middle at 530 is
    // still inside and the fifth's at 676 is not, so only a player in the fifth league does
    // without the scroll.
    if (WhichTournamentStarted < kLeagueCount) ladder->scrollToEnd(0.5f);
}
