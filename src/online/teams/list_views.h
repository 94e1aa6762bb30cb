// The hub's pages that are lists: the player's team, the two rankings, and the teams that the player may join.
#pragma once

#include "online/teams/team_list.h"
#include "online/teams/team_view.h"

class MyTeamView : public TeamView {
public:
    explicit MyTeamView(TeamDialog& hub);
    void refresh() override;

private:
    void RemoveBTNPressed(const std::string& memberId);

    TeamList* list_;
    engine::Node* memberCount_;
};

// A ranking of everyone, or of one country, chosen by two tabs above it.
class RankingView : public TeamView {
protected:
    RankingView(TeamDialog& hub, engine::Vec2 listCenter, engine::Size listSize, engine::Rect view = {});

    TeamList& list() const { return *list_; }
    bool isInCountry(const host::Record& record) const;
    // The world's ranking, not one country's.
    bool isWorldwide() const { return country_ == 0; }

private:
    void selectCountry(int country);

    TeamList* list_;
    std::vector<MSSprite*> countryTabs_;
    std::vector<engine::Label*> countryCaptions_;
    int country_ = 0;
};

class TopTeamsView : public RankingView {
public:
    explicit TopTeamsView(TeamDialog& hub);
    void refresh() override;

private:
    engine::Node* search_;
};

class TopPlayersView : public RankingView {
public:
    explicit TopPlayersView(TeamDialog& hub);
    void refresh() override;
};

class EligibleTeamsView : public TeamView {
public:
    explicit EligibleTeamsView(TeamDialog& hub);
    void refresh() override;

private:
    TeamList* list_;
    engine::Node* search_;
};
