#include "events/tournament/tournament_start.h"

#include "events/event_list.h"
#include "events/tournament/tournament.h"
#include "events/tournament/tournament_rules_popups.h"
#include "widgets/hint_identities.h"
#include "widgets/tags.h"

using namespace engine;

namespace {

// The start board names its ribbon in a smaller, thinner-lined hand than a popup's title, 83 points up from its foot.
constexpr TextLook kStartTitleLook{.font = kFontDisplay, .size = 35, .box = {260, 35}, .outline = {{168, 29, 78}, 2}};
constexpr float kStartTitleY = 83;  // above the ribbon's foot
// The goal's and the countdown's words are in the board's own olive, a shade warmer than the common ink.
constexpr Color kBoardInk{95, 88, 27};

}  // namespace

Node* addTournamentCountdown(Node* parent, Vec2 position, Color ink) {
    auto* tag = createTPSprite(parent, "TRMStartPopup_TimerBg.png", position);
    tag->setRotation(-15);
    createTPSprite(tag, "TRMStartPopup_TimerClock.png", {15, -5})->setAnchor({0.5f, 0});
    keepText(addLabel(tag, "", {40, tag->height() / 2},
                      {.size = 25, .box = {95, 25}, .color = ink, .bold = true, .align = HAlign::Left}),
             [] { return eventCountdownText(kEventTournament); });
    return tag;
}

void TRM_StartPopup::init() {
    giveWayAtEventEnd(*this, kEventTournament, {}, kPopupTournamentStart);
    auto* board = panel({565, 304}, {444, 504});
    // The ribbon lies under the board's tag and buttons, which reach up to it; its name is written with the board's
    // other words.
    const TitleBar ribbon = addTitleBar(board, "", {222, 477}, {}, kStartTitleLook);
    createTPSprite(board, "TRMStartPopup_Logo.png", {222, 321});
    closeButton({780, 540}, {}, {.identity = kHintNever});
    onTap(createTPSprite(board, "TRMStartPopup_Info.png", {391, 413}), [this] { TRM_InfoPopup::openOver(this); },
          {.identity = kHintNever});
    addTournamentCountdown(board, {103, 415}, kOliveInk);

    auto* goal = createTPSprite(board, "TRMStartPopup_TargetDesc.png", {222, 160});
    createTPSprite(goal, leagueGoalPicture(WhichTournamentReach), {35, goal->height() / 2});
    addLabel(goal, leagueOf(WhichTournamentReach).goal, {70, goal->height() / 2},
             {.box = {270, 50}, .color = kBoardInk, .align = HAlign::Left});
    addLabel(board, phrase("Chef's Tournament"),
             {222, ribbon.bar->position().y - ribbon.bar->height() / 2 + kStartTitleY}, kStartTitleLook);
    button(phrase("Start"), {565, 120}, {.size = {237, 84}, .fontSize = 50, .outline = Color{13, 94, 16}},
           [this] { start(); }, {.identity = kHintTournamentJoin});
    showAtOnce();
}

void TRM_StartPopup::start() {
    reportHintTap(this, kHintTournamentJoin);
    close();
    if (eventSecondsLeft(kEventTournament) > 0) joinTournament();
}
