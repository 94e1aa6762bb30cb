// The tournament's board: the player's group as last ranked, with the prizes of its places. Closing it after the end
// leads to the result.
#pragma once

#include "events/tournament/tournament.h"
#include "widgets/popup.h"

namespace engine {
class ScrollView;
}

class TRM_Leaderboard : public Popup {
protected:
    void init() override;

private:
    void addRankBadge();
    void addAdvice();
    void addMilestones();
    void tapMilestone(int milestone);
    void inviteToDueMilestone();
    void addRows();
    void addRow(int place, const Standing& standing, float y);
    void showPrizes(int place, const engine::Node* giftBox);
    void showFinish(bool withThanks);
    void leave();

    int league_ = WhichTournamentStarted;
    engine::Node* countdown_ = nullptr;
    engine::Node* leaguePanel_ = nullptr;
    std::vector<MSSprite*> milestones_;
    engine::ScrollView* rows_ = nullptr;
    engine::Node* ladder_ = nullptr;
};
