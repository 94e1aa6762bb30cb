/*
 * Runs the monthly contest in which players compete in groups within a league. The player's group
 * and leagues live in the leaderboard records; shortTRMMAP copies them into the view, ranks the
 * group and draws up the prizes. A month goes from the countdown through joining and the scores
 * banked after shifts to the completed mark, and completeTournament then settles the result and
 * moves the player to the next league. Screens read the view through constant references, so it
 * has to be brought up to date before they open.
 */
#include "events/tournament/tournament.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "events/delivery/delivery_box.h"
#include "online/account.h"
#include "online/data_save.h"
#include "online/demo_class.h"
#include "online/records.h"
#include "state/language.h"
#include "state/progress.h"
#include "state/stored.h"
#include "state/timers.h"
#include "widgets/tags.h"

using namespace engine;
using namespace player_field;

namespace {

constexpr int kLastDay = 20;
constexpr int kGroupCount = 10;
constexpr int kGroupSize = 10;
constexpr int kPromotedPercent = 20;
constexpr int kDemotedPercent = 80;
constexpr const char* kMilestonesKey = "TRM1GiftGetCount";
constexpr const char* kPrizePaidKey = "TRMPrizePaid_%s";

// Settling takes a player out of the group. These fields keep their result, so that those who settle later are still
// ranked against everyone.
constexpr const char* kLastContest = "LeagueLastContest";
constexpr const char* kLastScore = "LeagueLastScore";

constexpr const char* kServeCustomersGoal = phrase("Serve customers to win The Tournament and earn prizes!");
constexpr const char* kServeCustomersAdvice = phrase("Serve customers to improve your score!");
constexpr League kLeagues[kLeagueCount] = {
    {phrase("Apprentice"), kServeCustomersGoal, kServeCustomersAdvice},
    {phrase("Line Cook"), phrase("Serve dishes to win The Tournament and earn prizes!"),
     phrase("Serve dishes to improve your score!")},
    {phrase("Prep Cook"), phrase("Make combos to win The Tournament and earn prizes!"),
     phrase("Make combos to improve your score!")},
    {phrase("Sous Chef"), phrase("Collect tips to win The Tournament and earn prizes!"),
     phrase("Collect tips to improve your score!")},
    {phrase("Head Chef"), kServeCustomersGoal, kServeCustomersAdvice},
};

// reach is the league the player may start in, while the league being played is held outside as
// WhichTournamentStarted. A rank of 0 means not ranked yet, and gifts are indexed by place minus
// one.
struct TournamentView {
    int group = 0;
    int reach = 0;
    bool completed = false;
    std::vector<Standing> standings;
    int rank = 0;
    std::array<std::vector<Gift>, kPrizePlaces> gifts;
};

// The constant references further down are bound to its members, so a write here shows through
// them at once; rankGroup relies on this when it fills one and searches the other.
TournamentView view;

// Some moment in the month of the tournament that IsTournamentCompleted speaks of.
Timestamp completedMonth = 0;

bool isLeague(int league) {
    return league >= 1 && league <= kLeagueCount;
}

// Null while the map is being updated, so the numbers read through it fall to 0, the same as for a
// player in no group or league.
const LBUserDetail* ownRecord() {
    return isUserMAPUpdating ? nullptr : findPlayer(UserID);
}

int ownNumber(const char* field) {
    const LBUserDetail* own = ownRecord();
    return own ? fieldNumber(*own, field) : 0;
}

// Held within 0 and the number of leagues, because callers use the result minus one as an index
// once they know it is above 0.
int ownLeague(const char* field) {
    return std::clamp(ownNumber(field), 0, kLeagueCount);
}

bool playsIn(const LBUserDetail& record, int league, int group) {
    return fieldNumber(record, kLeagueRunning) == league && fieldNumber(record, kLeagueGroup) == group;
}

// The month, league and group in which the player competes.
std::string contestName() {
    // Once completed, the month is the contest's own and not today's. League 3, group 2 of May
    // still gives a name ending in "-5/3/2" when settled in June, which is what lets rankGroup
    // match it with other members' records.
    const DateTime date = localTime(IsTournamentCompleted ? completedMonth : now());
    return format("%d-%d/%d/%d", date.year, date.month, WhichTournamentStarted, WhichTournamentGroup);
}

// Writes the player's place in the leagues, with every score at 0, and any further fields.
void writeLeagueFields(int group, int running, int reach, DataSave::Texts fields = {}, DataSave::Texts values = {}) {
    fields.insert(fields.end(), {kLeagueGroup, kLeagueRunning, kLeagueReach});
    values.insert(values.end(), {std::to_string(group), std::to_string(running), std::to_string(reach)});
    fields.insert(fields.end(), std::begin(kLeagueScores), std::end(kLeagueScores));
    // The scores get their zeros from this padding. Any further fields must therefore come with
    // exactly as many values, or the values would slide onto the wrong fields.
    values.resize(fields.size(), "0");
    DataSave::LBUpdateUser(UserID, fields, values);
}

// Needs a league in play, since its number minus one picks the score field. Members still in the
// group count with their live score, settled ones with the score kept from this same contest, and
// no record counts twice.
void rankGroup() {
    const std::string contest = contestName();
    view.standings.clear();
    for (const auto& [id, record] : LBUserDetailsNew) {
        if (playsIn(record, WhichTournamentStarted, WhichTournamentGroup)) {
            view.standings.push_back({id, fieldNumber(record, kLeagueScores[WhichTournamentStarted - 1])});
        } else if (fieldText(record, kLastContest) == contest) {
            view.standings.push_back({id, fieldNumber(record, kLastScore)});
        }
    }
    // An exchange sort, whose order among equal scores is the same for every member.
    for (auto better = view.standings.begin(); better != view.standings.end(); ++better) {
        for (auto other = better + 1; other != view.standings.end(); ++other) {
            if (other->score > better->score) std::iter_swap(better, other);
        }
    }
    // Ranks count from 1, so 0 remains free to mean that no ranking was made.
    const auto own = std::ranges::find(tournamentStandings, UserID, &Standing::userId);
    view.rank = static_cast<int>(own - tournamentStandings.begin()) + 1;
}

// Starts from the full plain list each time, so that a prize swapped in for another event
// disappears once that event is over. Swaps replace entries without adding any: the champion popup
// lays out its icons by the number of prizes.
void drawUpPrizes() {
    constexpr Gift kLollipop{kGiftLollipop, 1};
    constexpr Gift kNoBurn{kGiftNoBurn, 1};
    constexpr Gift kInstantCook{kGiftInstantCook, 1};
    view.gifts = {{
        {kNoBurn,
         kInstantCook,
         {kGiftServeAll, 1},
         {kGiftServeOne, 1},
         {kGiftMoreCustomers, 1},
         {kGiftExtraTime, 1},
         kHalfHourOfHearts},
        {kLollipop, kNoBurn, kInstantCook, kHalfHourOfHearts},
        {kLollipop, kNoBurn, kHalfHourOfHearts},
        {kLollipop},
        {kLollipop},
        {kLollipop},
    }};
    if (isEventActive(kEventSignatureDish, true)) {
        view.gifts[0][2] = ingredientGift(1);
        view.gifts[1][1] = ingredientGift(2);
        view.gifts[2][0] = ingredientGift(3);
    }
    // Comes after the ingredients, so when both apply the second place gets tickets in the slot
    // that held ingredient 2. The first place keeps both, as they use different slots.
    if (drawsTickets()) {
        view.gifts[0][1] = ticketGift(2, 3);
        view.gifts[1][1] = ticketGift(4, 2);
    }
}

bool mayCompete() {
    return isSignIn && getReachTruck() >= GetEventUnlockTruckNum(kEventTournament);
}

void markCompleted(Timestamp inItsMonth) {
    view.completed = true;
    completedMonth = inItsMonth;
}

// The countdown is dated back to the day before the 1st, so that it ends on the 20th.
void startCountdown() {
    if (const int day = localTime().day; day <= kLastDay) {
        // On the 5th the timer starts out five days old.
        startTimerAgo(kTimerTournament, day * kSecondsPerDay);
        setEventActive(kEventTournament, true);
    } else {
        markCompleted(now());
    }
}

void activateTournament() {
    if (!mayCompete()) return;
    if (!getTimerStatus(kTimerTournament)) startCountdown();
    // A countdown begun on the last day is already over, so ending is tried right after starting.
    // It also comes before shortTRMMAP, because the contest name used for ranking depends on the
    // completed mark.
    endEventIfOver(kEventTournament);
    shortTRMMAP();
    followTournamentRecord();
}

void onEnd() {
    const auto sinceStart = static_cast<Timestamp>(getSavedTimeCommon(kTimerTournament));
    // Counts back to the start and then forward half the duration. The start itself is dated to
    // the day before the 1st, in the month before; the middle falls near the 10th, in the right
    // month however late the end is noticed.
    markCompleted(now() - sinceStart + timerDuration(kTimerTournament) / 2);
}

bool isListed() {
    if (!mayCompete()) return false;
    // A player in a league stays listed after the 20th, as the result is still to be settled.
    if (GetUserTRMRunning() > 0) return true;
    return localTime().day <= kLastDay && (GetUserTRMReach() > 0 || isEventActive(kEventTournament, false));
}

EventEntrance entrance() {
    if (!isSignIn) return {.refusal = phrase("Please sign in to participate in tournament.")};
    if (!demoClass::CheckInternetConnection()) {
        return {.refusal = phrase("Please Check Your Internet Connection And Try Again..!")};
    }
    if (!findPlayer(UserID)) return {.refusal = phrase("Please sync your Leaderboard progress properly!")};

    // The answers below read the view, so it is renewed first. The prize is asked about before the
    // leaderboard because a player with a prize due also still has a league in play, and would
    // otherwise be sent past it.
    shortTRMMAP();
    if (isTournamentPrizeDue()) return {kPopupTournamentChampion};
    if (WhichTournamentStarted > 0) return {kPopupTournamentLeaderboard};
    if (!getTimerStatus(kTimerTournament)) return {.refusal = phrase("Tournament is finished try again next time.")};
    return isLeague(WhichTournamentReach) ? EventEntrance{kPopupTournamentStart} : EventEntrance{};
}

void bankShift(std::vector<EventCollectable>&) {
    if (isEventActive(kEventTournament, true)) INCTRMScore(WhichTournamentStarted, UserTRMScoreCount);
}

}  // namespace

const int& WhichTournamentGroup = view.group;
const int& WhichTournamentReach = view.reach;
const bool& IsTournamentCompleted = view.completed;
const std::vector<Standing>& tournamentStandings = view.standings;
const int& UserTRMRank = view.rank;
const std::array<std::vector<Gift>, kPrizePlaces>& TRMGiftList = view.gifts;

const EventRules kTournamentRules{
    .activate = activateTournament,
    .isListed = isListed,
    .entrance = entrance,
    .hasReward = [] { return isMilestoneDue(milestonesTaken()) || isTournamentPrizeDue(); },
    .bankShift = bankShift,
    .onEnd = onEnd,
};

int GetUserTRMGroup() {
    return ownNumber(kLeagueGroup);
}

int GetUserTRMRunning() {
    return ownLeague(kLeagueRunning);
}

int GetUserTRMReach() {
    return ownLeague(kLeagueReach);
}

// Any league but the one in play scores 0, whatever the record holds for it.
int GetTRMScore(int league) {
    return isLeague(league) && league == WhichTournamentStarted ? ownNumber(kLeagueScores[league - 1]) : 0;
}

// Counts within the league the player is about to join, not the one in play.
int GetTRMGroupMember(int group) {
    return static_cast<int>(std::ranges::count_if(
        LBUserDetailsNew, [group](const auto& entry) { return playsIn(entry.second, WhichTournamentReach, group); }));
}

void shortTRMMAP() {
    view.group = GetUserTRMGroup();
    setWhichTournamentStarted(GetUserTRMRunning());
    view.reach = GetUserTRMReach();
    // Without a league and group there is nothing to rank, and the standings, rank and prizes keep
    // their former contents. Readers should check WhichTournamentStarted first.
    if (WhichTournamentStarted < 1 || WhichTournamentGroup < 1) return;
    rankGroup();
    drawUpPrizes();
}

void followTournamentRecord() {
    // During an update the player's own numbers read as 0 and would look like having left the
    // tournament.
    if (isUserMAPUpdating) return;
    if (const LBUserDetail* own = ownRecord(); own && mayCompete()) {
        if (fieldText(*own, kLeagueReach) == "0" && demoClass::CheckInternetConnection()) {
            DataSave::LBUpdateUser(UserID, {kLeagueReach}, {"1"});
        }
        // The paid mark is kept until the record itself shows no league in play. Up to then a view
        // rebuilt from the record could find the prize due again, and the mark is what refuses it.
        if (GetUserTRMRunning() == 0) takeFlag(format(kPrizePaidKey, UserID));
    }
    const bool unranked = WhichTournamentStarted > 0 && UserTRMRank == 0;
    // Ranking walks all the records, so the view is rebuilt only where it has no rank or disagrees
    // with the player's record.
    if (unranked || WhichTournamentStarted != GetUserTRMRunning() || WhichTournamentReach != GetUserTRMReach()) {
        shortTRMMAP();
    }
}

void startMonthsTournamentInPlay() {
    if (!mayCompete() || getTimerStatus(kTimerTournament)) return;
    // Past the 20th a start only marks the month's result, which the map's build marks as it is shown; and a countdown
    // started on the 20th ends at once, so that it is started again only where that would mark a month not marked.
    const int day = localTime().day;
    if (day > kLastDay || (day == kLastDay && IsTournamentCompleted)) return;
    startCountdown();
    endEventIfOver(kEventTournament);
}

void joinTournament() {
    int group = 1;
    while (group <= kGroupCount && GetTRMGroupMember(group) >= kGroupSize) ++group;
    // Takes the first group with room: with 1 and 2 full and seven players in 3, that is 3. When
    // all ten are full the count stands at 11, and a random group grows past its size.
    if (group > kGroupCount) group = randomInt(1, kGroupCount);

    writeLeagueFields(group, WhichTournamentReach, WhichTournamentReach);
    view.group = group;
    setWhichTournamentStarted(WhichTournamentReach);
    // The view is set without waiting for the record. A rank of 0 with a league in play makes
    // followTournamentRecord rank the new group.
    view.rank = 0;
    // It may still be set from a month in which the player took no part.
    if (getTimerStatus(kTimerTournament)) view.completed = false;
    setMilestonesTaken(0);
}

void INCTRMScore(int league, int amount) {
    if (WhichTournamentStarted < 1) return;
    // Stands before the checks, so the reset happens even if no record can take the score. The
    // amount is a copy and is not changed by it.
    resetTournamentScore();
    const auto own = LBUserDetailsNew.find(UserID);
    if (own == LBUserDetailsNew.end() || league != WhichTournamentStarted) return;

    // The local record rises at once, so that the next shift's write makes up for one that does not arrive.
    const char* field = kLeagueScores[league - 1];
    // Added in 64 bits, so that a large stored score cannot overflow an int.
    const std::string score = std::to_string(std::int64_t{fieldNumber(own->second, field)} + amount);
    setPlayerRecordField(UserID, field, score);
    DataSave::LBUpdateUser(UserID, {field}, {score});
}

bool isTournamentPrizeDue() {
    return IsTournamentCompleted && WhichTournamentStarted > 0 && UserTRMRank >= 1 && UserTRMRank <= kPrizePlaces &&
           !store().getBool(format(kPrizePaidKey, UserID));
}

void markTournamentPrizePaid() {
    // The key carries the user's ID, so accounts on one device keep separate marks.
    saveBool(format(kPrizePaidKey, UserID), true);
}

void completeTournament() {
    if (WhichTournamentStarted < 1) return;
    const int league = leagueAfter(WhichTournamentReach, UserTRMRank, static_cast<int>(tournamentStandings.size()));
    // The contest name, score and next league all depend on the view, so they are gathered and
    // written before it is cleared. The new league then comes back from the record, when
    // followTournamentRecord finds that it differs from 0.
    writeLeagueFields(0, 0, league, {kLastContest, kLastScore},
                      {contestName(), std::to_string(GetTRMScore(WhichTournamentStarted))});
    view.reach = view.group = 0;
    setWhichTournamentStarted(0);
    view.completed = false;
}

// In a group of ten, place 2 is 20 percent and goes up, place 3 is 30 and stays, and place 8 is 80
// and goes down. The top league has nowhere higher and league 1 nowhere lower. A place of 0 earns
// no rise, and an empty group is counted as one to avoid dividing by zero.
int leagueAfter(int league, int place, int members) {
    const int percent = place * 100 / std::max(members, 1);
    if (percent >= 1 && percent <= kPromotedPercent) return std::min(league + 1, kLeagueCount);
    return percent >= kDemotedPercent && league > 1 ? league - 1 : league;
}

// Milestones count from 0, so the first gives one of each gift and the next gives two.
std::vector<Gift> milestoneGifts(int milestone) {
    const int count = milestone + 1;
    return {{kGiftMoreCustomers, count}, {kGiftLollipop, count}, {kGiftNoBurn, count}};
}

int milestonesTaken() {
    return storedCount(kMilestonesKey);
}

void setMilestonesTaken(int count) {
    saveInt(kMilestonesKey, count);
}

// Milestones fall due in order: just the next untaken one can be due, and its number is checked
// against the list before the score is looked up. The score asked for is league 1's, so none is
// due while another league is played.
bool isMilestoneDue(int milestone) {
    return milestone == milestonesTaken() && milestone < std::ssize(kMilestoneScores) &&
           GetTRMScore(1) >= kMilestoneScores[milestone];
}

// A number out of range gets the nearest league, so 0 gives the first. The reference points into a
// constant table and stays valid.
const League& leagueOf(int league) {
    return kLeagues[std::clamp(league, 1, kLeagueCount) - 1];
}

std::string leagueGoalPicture(int league) {
    return format("TRMStartPopup_Target%dIcon.png", std::clamp(league, 1, kLeagueCount));
}
