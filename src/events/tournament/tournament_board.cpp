/*
 * Builds the ranking board from the tournament's view as it stands at opening, then reacts to taps
 * and to the end of the event. init() has to create the countdown and the league panel before
 * showFinish(), which hides them, can run. In the first league the panel holds a bar of milestone
 * boxes that pay their gifts in order; in the others it holds advice. After the end, leave() ranks
 * the group again and either completes the tournament or opens the champion popup on the map.
 */
#include "events/tournament/tournament_board.h"

#include "engine/core/random.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "events/event_list.h"
#include "events/gift_icons.h"
#include "events/tournament/tournament_rules_popups.h"
#include "events/tournament/tournament_start.h"
#include "online/account.h"
#include "online/avatars.h"
#include "online/records.h"
#include "state/sound.h"
#include "widgets/map_display.h"
#include "widgets/tags.h"

using namespace engine;

namespace {

constexpr Vec2 kLeaguePanel{582, 380};
constexpr float kRowHeight = 78;
constexpr int kMedalPlaces = 3;
// Indexed by place less one: the first place shows picture 0, the second and third picture 1, the
// fourth to sixth picture 2.
constexpr int kGiftBoxOfPlace[kPrizePlaces] = {0, 1, 1, 2, 2, 2};
constexpr TextLook kAdviceLook{.font = kFontDisplay, .size = 30, .box = {400, 70}, .color = kInk};
// The board's ribbon is as wide as its frame and a little over, its name smaller and thinner-edged than a popup's.
constexpr Size kRibbon{591, 113};
constexpr TextLook kBoardTitleLook{.font = kFontDisplay, .size = 35, .box = {280, 54}, .outline = {{227, 24, 79}, 2}};
// In the leagues that count no milestones, the goal's picture stands at x 382 with the words to its right.
constexpr float kGoalPictureX = 62.5f;

}  // namespace

void TRM_Leaderboard::init() {
    // A milestone reached in time waits on the board to be claimed before the prize takes its place.
    giveWayAtEventEnd(
        *this, kEventTournament, [] { return !isMilestoneDue(milestonesTaken()); }, kPopupTournamentLeaderboard);
    panel({582, 303}, {574, 578});
    addRankBadge();
    addTitleBar(content(), phrase("Chef's Tournament"), {582, 577}, kRibbon, kBoardTitleLook);
    closeButton({863, 577}, [this] { leave(); });
    onTap(picture("TRMStartPopup_Info.png", {741, 509}), [this] { TRM_InfoPopup::openOver(this); });
    countdown_ = addTournamentCountdown(content(), {441, 520});

    leaguePanel_ = picture("TRMLB_CustTargetPop.png", kLeaguePanel);
    createTPSprite(leaguePanel_, leagueGoalPicture(league_),
                   {league_ == 1 ? 42 : kGoalPictureX, leaguePanel_->height() / 2});
    // league_ was copied when the board was made, so the panel, the score and the goal pictures
    // stay with one league even if the record changes meanwhile.
    league_ == 1 ? addMilestones() : addAdvice();
    addRows();

    // A tournament already over at opening asks for the thanks whatever the rank. Otherwise the
    // flag is looked at four times a second, and if it turns true while the board is open, the
    // thanks are only for those below sixth place. showFinish() stops this polling.
    if (IsTournamentCompleted) {
        showFinish(true);
    } else {
        schedule("end", 0.25f, [this] {
            if (IsTournamentCompleted) showFinish(UserTRMRank > kPrizePlaces);
        });
    }
    zoomIn();
    ladder_ = addChild(make<TRM_LeagueScroll>(), 100);
}

void TRM_Leaderboard::addRankBadge() {
    picture("TRMLB_Rays.png", {582, 475})->run(forever(rotateBy(20, 360)));
    auto* badge = picture("TRMLB_TopIcon.png", {582, 475});
    addLabel(badge, format("%d", UserTRMRank), {badge->width() / 2, 15},
             {.size = 20, .box = {50, 26}, .color = {180, 73, 0}, .bold = true});
}

void TRM_Leaderboard::addAdvice() {
    addLabel(leaguePanel_, leagueOf(league_).advice, centerOf(leaguePanel_, {34, 0}), kAdviceLook);
}

void TRM_Leaderboard::addMilestones() {
    const int score = GetTRMScore(league_);
    // A threshold's place along the bar, as a share of the last one: 125 of 1250 is 0.1 and 500 is
    // 0.4. The cast keeps the division from truncating to 0.
    const auto shareOf = [](int points) { return static_cast<float>(points) / kMilestoneScores.back(); };
    // With no score nothing can have been earned, so a count left from an earlier run is cleared
    // before the loop below reads it to hide boxes.
    if (score < 1) setMilestonesTaken(0);

    addLabel(leaguePanel_, leagueOf(league_).advice, {294, 78},
             {.font = kFontDisplay, .size = 20, .box = {420, 25}, .color = kInk});
    Progress* bar = addProgressBar(leaguePanel_, "TRMLB_CustTargetPrg1.png", "TRMLB_CustTargetPrg2.png", {284, 36},
                                   100 * shareOf(score));
    addLabel(bar, format("%d/%d", score, kMilestoneScores.back()), {0.7f * bar->width(), bar->height() / 2},
             {.size = 20, .box = {130, 24}, .outline = {kDarkInk, 2}});

    for (int i = 0; i < std::ssize(kMilestoneScores); ++i) {
        auto* box = createTPSprite(bar, format("TRMLB_CustTargetGiftbox%d.png", i + 1),
                                   {shareOf(kMilestoneScores[i]) * bar->width(), bar->height() / 2 + 6}, 1);
        if (kMilestoneScores[i] != kMilestoneScores.back()) {
            auto* plate = createTPSprite(box, "TRMLB_CustTargetNum.png", {box->width() / 2, -2});
            addLabel(plate, format("%d", kMilestoneScores[i]), centerOf(plate),
                     {.size = 16, .box = {36, 19}, .color = kInk, .bold = true});
        }
        // Taken boxes are hidden but still stored, so that an index into milestones_ is the
        // milestone's number.
        box->setVisible(i >= milestonesTaken());
        milestones_.push_back(onTap(box, [this, i] { tapMilestone(i); }, {.delay = 0}));
    }
    inviteToDueMilestone();
}

void TRM_Leaderboard::tapMilestone(int milestone) {
    MSSprite* box = milestones_[milestone];
    const bool due = isMilestoneDue(milestone);
    showGiftTag(content(), milestoneGifts(milestone), content()->toLocal(box->worldPosition()) + Vec2{0, 28}, {0.5f, 0},
                due ? 1 : 2);
    if (!due) return;

    // The count is stored before inviteToDueMilestone() reads it below: after box 0 it is 1, and
    // box 1 starts to pulse at once if it is due too.
    setMilestonesTaken(milestone + 1);
    for (const Gift gift : milestoneGifts(milestone)) DBAddGifts(gift.type, gift.count, box, this);
    box->run(sequence(delay(1), hide()));
    lockFor(2);
    inviteToDueMilestone();
}

// The count of taken milestones is also the number of the next one. isMilestoneDue() has to answer
// false for 3, when all are taken, because milestones_ has no such entry.
void TRM_Leaderboard::inviteToDueMilestone() {
    const int next = milestonesTaken();
    if (!isMilestoneDue(next)) return;
    milestones_[next]->run(forever(delay(lookFloat(1, 1.5f)), scaleTo(0.1f, 1.2f), scaleTo(0.1f, 1)));
}

void TRM_Leaderboard::addRows() {
    auto* well = panel({581, 184}, {525, 299}, "Sc9Pop_BG4.png");
    // The rows scroll inside the well's rim.
    rows_ = content()->add<ScrollView>(Size{521, 291}, Axis::Vertical);
    rows_->setPosition(well->position() - rows_->size().center());
    rows_->setContentSize({rows_->width(), kRowHeight * static_cast<float>(tournamentStandings.size())});

    // Places run downwards from the top of the content. Ten players make it 780 high, with the
    // first row's middle at 740 and the last one's at 38.
    float y = rows_->content().height() - 40;
    int place = 1;
    for (const Standing& standing : tournamentStandings) {
        addRow(place++, standing, y);
        y -= kRowHeight;
    }
}

void TRM_Leaderboard::addRow(int place, const Standing& standing, float y) {
    const bool isOwn = standing.userId == UserID;
    const int skin = isOwn ? 2 : 1;
    auto* row = createTPSprite(&rows_->content(), format("TRMLB_Panel%d_0.png", skin), {rows_->width() / 2, y});
    const float middle = row->height() / 2 + 1;

    // Places one to three have medals 0 to 2; later places share picture 3 and get their number
    // written on it.
    auto* medal =
        createTPSprite(row, format("TRMLB_PanelMedal%d.png", std::min(place - 1, kMedalPlaces)), {36, middle});
    if (place > kMedalPlaces) {
        addLabel(medal, format("%d", place), centerOf(medal),
                 {.size = 35, .box = {44, 44}, .color = kInk, .bold = true});
    }
    addAvatar(row, standing.userId, {100, middle}, 70);
    addLabel(row, "", {140, middle},
             {.font = kFontSystem, .size = 25, .box = {150, 56}, .color = kInk, .align = HAlign::Left})
        ->setText(playerName(standing.userId));

    if (place <= kPrizePlaces) {
        auto* giftBox = row->add<engine::Button>(format("TRMLB_PanelGiftbox%d.png", kGiftBoxOfPlace[place - 1]));
        giftBox->setPosition(340, middle);
        giftBox->setScale(0.9f);
        // The tap keeps the place and not the standing, which is a reference into a list that
        // ranking again can replace.
        giftBox->setOnTap([this, place, giftBox] {
            ButtonSound();
            TapEffect(giftBox);
            showPrizes(place, giftBox);
        });
    }

    auto* plate = createTPSprite(row, format("TRMLB_Panel%d_1.png", skin), {row->width() - 66, middle});
    createTPSprite(plate, leagueGoalPicture(league_), {14, plate->height() / 2})->setScale(0.75f);
    addLabel(plate, format("%d", standing.score), centerOf(plate, {15, 0}),
             {.size = 24, .box = {66, 30}, .color = isOwn ? Color{16, 110, 20} : kInk, .bold = true});
}

// The rows keep still while the tag stands beside one of them.
void TRM_Leaderboard::showPrizes(int place, const Node* giftBox) {
    showGiftTag(content(), TRMGiftList[place - 1], content()->toLocal(giftBox->worldPosition()) - Vec2{30, 0},
                {1, 0.5f}, 2);
    rows_->setTouchEnabled(false);
    scheduleOnce("rows", 2.5f, [this] { rows_->setTouchEnabled(true); });
}

void TRM_Leaderboard::showFinish(bool withThanks) {
    unschedule("end");
    countdown_->setVisible(false);
    auto* tag = picture("TRMLB_FinishTag.png", countdown_->position());
    tag->setRotation(countdown_->rotation());
    addLabel(tag, phrase("Finish"), centerOf(tag), {.font = kFontDisplay, .size = 25, .box = {100, 30}});
    // A milestone that was reached in time can still be claimed.
    if (!withThanks || isMilestoneDue(milestonesTaken())) return;
    leaguePanel_->setVisible(false);
    label(phrase("Thanks for playing! Try again next time"), kLeaguePanel, kAdviceLook);
}

// A winner settles by collecting the prize, so that it still waits if the game ends first.
void TRM_Leaderboard::leave() {
    // The ladder was added to the popup itself and not to its content, so it is taken away
    // separately before the closing starts.
    ladder_->removeFromParent();
    // The steps after this still use the popup, and the search for the map climbs from it, so it
    // has to stay in the tree until this method returns.
    close();
    if (!IsTournamentCompleted) return;
    // Records may have arrived while the board was open, so the group is ranked again before the
    // place decides about a prize.
    shortTRMMAP();
    auto* display = ancestor<MapDisplay>();
    // completeTournament() takes the player out of the group, so it must not run here while a
    // prize for their place there is still due.
    if (!isTournamentPrizeDue()) {
        completeTournament();
    } else if (display) {
        display->OpenPopup(kPopupTournamentChampion);
    }
}
