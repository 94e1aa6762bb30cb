// `kills signed-in`: the effects that live in the profile and the services file at once, killed at swept moments.
//
// Signed in, an effect lives in the profile and in the services file at once. Each run makes one, a paid team
// action, a gift, an upgrade or a sync that carries spending, and is killed at the end of one of the frames that
// follow, as the frame is handed to the saving thread or once it is saved, or as one of its writes to the services
// file is made: moment after moment, so that each state the effect passes through is met. The restart syncs; then
// both files must hold all of the effect or none of it, and the cloud the wallet's balances. A paid action's note
// that a kill left is settled at the next sign-in: that sign-in is swept the same way, and so is a copy of the
// profile, put back after it or started beside it.
#include "playtest/commands/kills.h"

#include <sys/wait.h>

#include <array>
#include <cstdlib>
#include <filesystem>

#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/io/store.h"
#include "engine/platform/system.h"
#include "host/database.h"
#include "host/desktop_host.h"
#include "online/account.h"
#include "online/bridge.h"
#include "online/chat.h"
#include "online/data_save.h"
#include "online/records.h"
#include "online/teams/team_hub.h"
#include "playtest/driver.h"
#include "playtest/processes.h"
#include "playtest/registry.h"
#include "playtest/script.h"
#include "state/progress.h"
#include "state/wallet.h"

using namespace engine;

namespace playtest::kills {
namespace {

constexpr const char* kCook = "Cook";
constexpr const char* kMate = "Mate";
constexpr int kBooster = kBoosterExtraTime;
constexpr int kTeamPrice = 5;
constexpr int kSpentDiamonds = 100;
constexpr int kCoinsForHelp = 500;
// The shop's pack of the booster, not free, and where its button is.
constexpr int kBoosterPack = 3;
constexpr int kBoosterPackPrice = 150;
constexpr Vec2 kBoosterPackButton{441, 351};
// What the first day of the shop's rewards pays, in diamonds, and where the tap takes it.
constexpr int kFirstDayReward = 3;
constexpr Vec2 kDayRewardPrize{418, 90};
// The first upgrade that the first restaurant's popup offers.
constexpr int kUpgradePrice = 198;
constexpr int kFramesSwept = 8;
// How often a profile and its copy start together.
constexpr int kRunsTogether = 10;
constexpr int kWritesSwept = 3;
// A run that made fewer writes than its kill waited for.
constexpr int kExitFewerWrites = 3;
// Longer than anything that follows an action before its kill.
constexpr double kActionSeconds = 3;

// What both files hold that an action may change.
struct Ledger {
    std::int64_t diamonds = 0, coins = 0, hearts = 0, boosters = 0, wealth = 0;
    std::int64_t cloudDiamonds = 0, cloudCoins = 0, cloudBoosters = 0;
    std::int64_t inTeam = 0, giftsAccepted = 0, giftsSent = 0, posted = 0;

    static constexpr std::array kFields{&Ledger::diamonds,      &Ledger::coins,         &Ledger::hearts,
                                        &Ledger::boosters,      &Ledger::wealth,        &Ledger::cloudDiamonds,
                                        &Ledger::cloudCoins,    &Ledger::cloudBoosters, &Ledger::inTeam,
                                        &Ledger::giftsAccepted, &Ledger::giftsSent,     &Ledger::posted};

    std::string text() const {
        std::string line;
        for (const auto field : kFields) line += format("%d ", this->*field);
        return line;
    }
    static Ledger parse(const Words& words) {
        Ledger ledger;
        for (size_t i = 0; i < kFields.size(); ++i) ledger.*kFields[i] = std::stoll(words[static_cast<int>(i)]);
        return ledger;
    }
    bool operator==(const Ledger&) const = default;
};

struct SignedInAction {
    const char* name;
    // Sets the files up for the action, as another game could, and opens its screen.
    std::function<void()> prepare;
    // The last tap, or whatever sends the effect.
    std::function<void()> act;
    // The ledger once the effect is whole.
    std::function<Ledger(Ledger)> effect;
    // A sync has no "before" to go back to: the restart syncs in any case.
    bool syncs = false;
    // The action's note is left by a kill as its commit is stored, and a copy of the profile is taken while it stands.
    enum class Copy {
        None,
        // The sign-in that settles the note is swept, and the copy is put back after.
        PutBack,
        // The profile and the copy sign in at once.
        StartedTogether,
    } copy = Copy::None;
};

using Copy = SignedInAction::Copy;

std::string accountId(const std::string& name) {
    return host::Database(session().settings().services).openAccount(name, "").id;
}

Ledger ledgerNow() {
    const std::string cook = accountId(kCook);
    const std::string mate = accountId(kMate);
    host::Database file(session().settings().services);
    Ledger ledger{.diamonds = getDiamond(),
                  .coins = getCoin(),
                  .hearts = getHearts(),
                  .boosters = getBoosterCount(kBooster),
                  .wealth = wealth()};
    if (const auto global = file.readDocument(cook, DataSave::getGlobalDocName())) {
        for (size_t i = 0; i < std::min(global->keys.size(), global->values.size()); ++i) {
            const std::string& key = global->keys[i];
            if (key == "HGameDiamond") ledger.cloudDiamonds = global->values[i];
            if (key == "HGameCoin") ledger.cloudCoins = global->values[i];
            if (key == format("BoosterCount_%d", kBooster)) ledger.cloudBoosters = global->values[i];
        }
    }
    const host::Records players = file.changesSince(0).players;
    const auto own = players.find(cook);
    ledger.inTeam = own != players.end() && own->second.contains("TeamID") && own->second.at("TeamID") != kNoTeam;
    // The player's gifts are read as those still open: the accepted ones are found in the team's chat.
    for (const auto& [key, message] : file.chat(mate)) {
        ledger.giftsAccepted += message.text.find(kHeartAcceptedMarker) != std::string::npos;
        if (message.sender != cook) continue;
        const bool gift = messageKind(message.text) == MessageKind::HeartGift;
        ledger.giftsSent += gift;
        ledger.posted += !gift;
    }
    return ledger;
}

// The mate's team, with the cook in it or not, as a game of the mate's would have left it.
void setUpTeams(bool cookIsMember) {
    const std::string cook = accountId(kCook);
    const std::string mate = accountId(kMate);
    host::Record team{{"TeamID", mate},       {"Leader", kMate}, {"TeamName", "Mates"},  {"Member", "1"},
                      {"Country", ""},        {"TeamIcon", "1"}, {"TeamType", "Public"}, {"TeamScore", "30"},
                      {"RequiredLevel", "1"}, {"Help", "0"},     {"TeamDESC", ""},       {"TeamRequest", "0"},
                      {mate, kMate}};
    if (cookIsMember) {
        team[cook] = kCook;
        team["Member"] = "2";
    }
    host::Database file(session().settings().services);
    const bool stored = file.commit(
        {host::RemoveRecord{host::Collection::Teams, cook}, host::RemoveField{host::Collection::Teams, mate, cook},
         host::WriteFields{host::Collection::Teams, mate, team},
         host::WriteFields{host::Collection::Players,
                           mate,
                           {{"ID", mate},
                            {"DisplayName", kMate},
                            {"PhotoUrl", ""},
                            {"Country", ""},
                            {"ReachLevel", "30"},
                            {"ReachTruck", "2"},
                            {"TeamID", mate},
                            {"AvtarPic", "0"},
                            {"AvtarFrame", "0"},
                            {"LeagueReach", "0"}}},
         host::WriteFields{host::Collection::Players, cook, {{"TeamID", cookIsMember ? mate : kNoTeam}}}},
        now());
    if (!stored) throw Failure("the teams could not be set up");
}

void post(const std::string& sender, const std::string& text, const std::string& addressee) {
    host::Database file(session().settings().services);
    if (!file.commit({host::PostMessage{accountId(kMate), {accountId(sender), text}, addressee}}, now())) {
        throw Failure("the message could not be posted");
    }
}

// The mate's game spends nothing meanwhile: the cloud's balances stay as the cook's game left them.
void openTeamScreen() {
    play("map 2\n wait 2\n back\n wait 1\n tapimage FB_UI_TeamBTN.png\n wait 2");
}

// The shop over the second restaurant's map, and the steps that lead to the action.
void openShop(const std::string& steps) {
    play("map 2\n wait 2\n back\n wait 1\n tapimage UITP_Shop.png\n wait 1\n" + steps);
}

void spendOffline(const std::function<void()>& spend) {
    desktopHost().setOnline(false);
    spend();
    wait(1);
}

void syncAgain() {
    desktopHost().setOnline(true);
    DataSave::getGlobalData();
}

void prepareCreateTeam() {
    setUpTeams(false);
    wait(1);
    openTeamScreen();
    play("tap 787 515\n type cooks\n wait 0.5");
}

Ledger createTeam(Ledger ledger) {
    ledger.diamonds -= kTeamPrice;
    ledger.cloudDiamonds = ledger.diamonds;
    ledger.inTeam = 1;
    return ledger;
}

void prepareAcceptHeart() {
    setUpTeams(true);
    store().setInt("HGameHearts", 2);
    const std::string cook = accountId(kCook);
    post(kMate, HeartGift{cook, "0000000001.000000", accountId(kMate)}.text(), cook);
    wait(1);
    play("map 2\n wait 2\n back\n until images = UITP_Exclamation.png 6\n tapimage FB_UI_MailBTN.png\n wait 2");
}

Ledger acceptHeart(Ledger ledger) {
    ++ledger.hearts;
    ++ledger.giftsAccepted;
    return ledger;
}

void prepareSendHeart() {
    setUpTeams(true);
    store().setInt("HGameHearts", 3);
    post(kMate, kHeartRequestMessage, "");
    wait(1);
    openTeamScreen();
}

Ledger sendHeart(Ledger ledger) {
    --ledger.hearts;
    ledger.coins += kCoinsForHelp;
    ledger.wealth += kCoinsForHelp;
    ledger.cloudCoins = ledger.coins;
    ++ledger.giftsSent;
    return ledger;
}

// The team screen, with the cook in the mate's team or not, and the steps that lead to the action.
void openTeamScreenOf(bool cookIsMember, const std::string& steps) {
    setUpTeams(cookIsMember);
    wait(1);
    openTeamScreen();
    play(steps);
}

// A message or notice of the cook's in the mate's team, and the cook in that team or not.
Ledger posting(Ledger ledger, std::int64_t inTeam) {
    ledger.inTeam = inTeam;
    ++ledger.posted;
    return ledger;
}

const std::vector<SignedInAction>& signedInActions() {
    static const std::vector<SignedInAction> actions{
        {"create-team", prepareCreateTeam, [] { press("Create"); }, createTeam},
        {"accept-heart", prepareAcceptHeart, [] { press("Accept"); }, acceptHeart},
        {"send-heart", prepareSendHeart, [] { press("Send"); }, sendHeart},
        {"spent-booster", [] { spendOffline([] { decBooster(kBooster); }); }, syncAgain,
         [](Ledger ledger) {
             ledger.cloudBoosters = ledger.boosters;
             return ledger;
         },
         true},
        {"spent-diamonds", [] { spendOffline([] { DECDiamond(kSpentDiamonds); }); }, syncAgain,
         [](Ledger ledger) {
             ledger.cloudDiamonds = ledger.diamonds;
             return ledger;
         },
         true},
        {"upgrade",
         [] {
             sellBackUpgrades(1);
             // The cloud's copy of the restaurant is made to match, or its larger levels would come back.
             host::Document truck{DataSave::getTruckDocName(1), DataSave::Truck_DataEntry(1), {}};
             for (const std::string& key : truck.keys) truck.values.push_back(store().getInt(key));
             host::Database(session().settings().services).writeDocuments(accountId(kCook), {truck});
             store().setInt("HGameCoin", 1000);
             play("map 1\n wait 2\n back\n upgrades\n wait 2\n tap 275 432\n wait 1");
         },
         [] { press("Upgrade"); },
         [](Ledger ledger) {
             ledger.coins -= kUpgradePrice;
             ledger.cloudCoins = ledger.coins;
             return ledger;
         }},
        {"join-team",
         [] {
             openTeamScreenOf(false, format("tapimage FB_T_LeftThumbIcon%d.png\n wait 1\n press Mates\n wait 1",
                                            FB_TeamPopup::kTeams));
         },
         [] { press("Join"); }, [](Ledger ledger) { return posting(ledger, 1); }},
        {"leave-team",
         [] {
             openTeamScreenOf(true, format("tapimage FB_T_LeftThumbIcon%d.png\n wait 1\n press About\n wait 1\n"
                                           " press Leave\n wait 1",
                                           FB_TeamPopup::kMyTeam));
         },
         [] { press("Yes"); }, [](Ledger ledger) { return posting(ledger, 0); }},
        {"chat", [] { openTeamScreenOf(true, "press Chat\n wait 0.5\n type hello\n wait 0.5"); }, [] { press("Send"); },
         [](Ledger ledger) { return posting(ledger, ledger.inTeam); }},
        {"buy-booster",
         [] {
             store().setBool(format("BoosterFreeCollect%d", kBooster - kBoosterMoreCustomers), true);
             openShop("press Boosters\n wait 0.5");
         },
         [] {
             tap(kBoosterPackButton, 0.2);
             back();
         },
         [](Ledger ledger) {
             ledger.diamonds -= kBoosterPackPrice;
             ledger.boosters += kBoosterPack;
             ledger.cloudDiamonds = ledger.diamonds;
             ledger.cloudBoosters = ledger.boosters;
             return ledger;
         }},
        {"day-reward",
         [] {
             store().setInt("CurrentAccessDay", 0);
             store().setBool("ActiveDailyChallenge", true);
             openShop("press Claim\n wait 1");
         },
         [] {
             tap(kDayRewardPrize, 0.2);
             back();
         },
         [](Ledger ledger) {
             ledger.diamonds += kFirstDayReward;
             ledger.cloudDiamonds = ledger.diamonds;
             return ledger;
         }},
        {"settle-create-team", prepareCreateTeam, [] { press("Create"); }, createTeam, false, Copy::PutBack},
        {"settle-accept-heart", prepareAcceptHeart, [] { press("Accept"); }, acceptHeart, false, Copy::PutBack},
        {"settle-send-heart", prepareSendHeart, [] { press("Send"); }, sendHeart, false, Copy::PutBack},
        {"together-create-team", prepareCreateTeam, [] { press("Create"); }, createTeam, false, Copy::StartedTogether},
        {"together-accept-heart", prepareAcceptHeart, [] { press("Accept"); }, acceptHeart, false,
         Copy::StartedTogether},
        {"together-send-heart", prepareSendHeart, [] { press("Send"); }, sendHeart, false, Copy::StartedTogether},
    };
    return actions;
}

void makeSignedInProfile(const Options& settings) {
    Session game(settings);
    play(
        format("launch\n nobonus\n reach 2 12\n set HGameCoin 100000\n set HGameDiamond 5000\n set HGameHearts 3\n"
               " set BoosterCount_%d 40\n wait 1.5\n host account %s\n press Save Progress\n wait 4",
               kBooster, kCook));
    accountId(kMate);
    game.end();
}

// When a run is killed: at the end of a frame after the action, or as it has written to the services file.
struct Moment {
    int frames = 0;
    bool saved = false;
    int writes = 0;

    std::string text() const {
        if (writes > 0) return format("as it made write %d", writes);
        return format("at the end of frame %d%s", frames, saved ? " once saved" : "");
    }
};

// Prints the ledger before the action, and is killed at the moment given.
void actAndDie(const Options& settings, const SignedInAction& action, Moment moment) {
    Session game(settings);
    launch();
    wait(3);
    action.prepare();
    store().settle();
    print(ledgerNow().text());
    moment.writes > 0 ? killAfterWrites(moment.writes) : killAfterFrames(moment.frames, moment.saved);
    action.act();
    wait(kActionSeconds);
    if (moment.writes > 0) std::_Exit(kExitFewerWrites);
    throw Failure(format("%s was not killed %s", action.name, moment.text()));
}

void restartSignedIn(const Options& settings) {
    Session game(settings);
    launch();
    for (const SystemRequests::Message& message : systemRequests().messages) {
        throw Failure("the restart said: " + message.text);
    }
    wait(4);
    store().settle();
    print(ledgerNow().text());
    game.end();
}

// Signs in with the note that a kill left, and is killed at the moment given, counted from the frame that signs in.
void settleAndDie(const Options& settings, Moment moment) {
    Session game(settings);
    bool armed = false;
    watchFrames([&] {
        if (armed || !isSignIn) return;
        armed = true;
        moment.writes > 0 ? killAfterWrites(moment.writes) : killAfterFrames(moment.frames, moment.saved);
    });
    launch();
    wait(kActionSeconds);
    if (moment.writes > 0) std::_Exit(kExitFewerWrites);
    throw Failure(format("the settling was not killed %s", moment.text()));
}

void copyProfile(const std::string& from, const std::string& to) {
    std::filesystem::remove_all(to);
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
}

}  // namespace

void killSignedIn(const Words& words, const std::string& folder) {
    const std::string only = words.has(1) ? words[1] : "";
    // For the actions whose copy starts beside the profile, the runs.
    const int frames = words.has(2) ? words.integer(2) : 0;
    const auto& actions = signedInActions();
    if ((words.has(2) && frames < 1) ||
        (!only.empty() && std::ranges::none_of(actions, [&](const auto& a) { return a.name == only; }))) {
        std::vector<std::string> names;
        for (const SignedInAction& action : actions) names.emplace_back(action.name);
        throw BadUsage("kills signed-in [ACTION [FRAMES|RUNS]], where ACTION is one of " + Words(names).joined());
    }
    const std::string output = folder + "/output";
    const auto inProcess = [&](const std::function<void()>& job) { return printedApart(job, output); };
    const auto lastLedger = [&](const std::vector<std::string>& said, const char* whose) {
        if (said.empty()) throw Failure(format("the %s told no ledger", whose));
        return Ledger::parse(splitWords(said.back()));
    };

    int kills = 0;
    int restarts = 0;
    int halfDone = 0;
    for (const SignedInAction& action : actions) {
        if (!only.empty() && action.name != only) continue;
        const std::string profile = folder + "/" + action.name;
        const std::string services = profile + ".db";
        inProcess([&] { makeSignedInProfile(optionsFor(profile, services, options().seed)); });
        const bool together = action.copy == Copy::StartedTogether;
        std::vector<Moment> moments;
        if (together) moments.resize(frames > 0 ? frames : kRunsTogether);
        for (int frame = 1; frame <= (frames > 0 ? frames : kFramesSwept) && !together; ++frame) {
            moments.push_back({frame, false});
            moments.push_back({frame, true});
        }
        for (int write = 1; write <= kWritesSwept && !together; ++write) moments.push_back({.writes = write});
        const std::string copy = profile + ".copy";
        int whole = 0;
        int held = 0;
        int copies = 0;
        int copiesBroken = 0;
        int paidTwice = 0;
        const int halfDoneBefore = halfDone;
        for (size_t run = 0; run < moments.size(); ++run) {
            const Moment moment = moments[run];
            const std::uint64_t seed = options().seed + run;
            const Options settings = optionsFor(profile, services, seed);
            const auto killed = [&](const std::function<void()>& job) {
                const int id = startApart(job, output);
                int ending = 0;
                waitpid(id, &ending, 0);
                if (WIFEXITED(ending) && WEXITSTATUS(ending) == kExitFewerWrites) return false;
                if (!WIFSIGNALED(ending) || WTERMSIG(ending) != SIGKILL) {
                    throw Failure(format("%s: the run to be killed %s ended before", action.name, moment.text()));
                }
                return true;
            };
            const auto restart = [&] {
                ++restarts;
                return lastLedger(inProcess([&] { restartSignedIn(settings); }), "restart");
            };
            const auto halfDoneAt = [&](const char* when, const Ledger& before, const Ledger& done,
                                        const Ledger& after) {
                ++halfDone;
                print(
                    format("%s, killed %s%s: half done\n  before %s\n  whole  %s\n  found  %s\n"
                           "  (diamonds coins hearts boosters wealth, in the cloud diamonds coins boosters, "
                           "in a team, gifts accepted, gifts sent, messages posted)",
                           action.name, moment.text(), when, before.text(), done.text(), after.text()));
            };

            // The note stands once the commit is stored and the game is killed: the settling must pay it once.
            const auto leaveNote = [&] {
                if (!killed([&] { actAndDie(settings, action, {.writes = 1}); })) {
                    throw Failure(format("%s: the action made no write", action.name));
                }
                copyProfile(profile, copy);
                return lastLedger(linesOf(output), "run");
            };

            if (together) {
                const Ledger before = leaveNote();
                const Options ofCopy = optionsFor(copy, services, seed);
                const std::string outputOfCopy = output + "-copy";
                const int first = startApart([&] { restartSignedIn(settings); }, output);
                const int second = startApart([&] { restartSignedIn(ofCopy); }, outputOfCopy);
                for (const int ending : {awaitProcess(first), awaitProcess(second)}) {
                    if (ending != 0) throw Exit{ending};
                }
                restarts += 2;
                // Each restarts once more, so that it has taken on what the other sent to the cloud. The hearts live
                // in each profile alone: those that both gained or gave away are counted as one profile's.
                const Ledger ofTheCopy =
                    lastLedger(printedApart([&] { restartSignedIn(ofCopy); }, outputOfCopy), "restart of the copy");
                Ledger found = restart();
                found.hearts += ofTheCopy.hearts - before.hearts;
                const Ledger done = action.effect(before);
                ++copies;
                if (found == done) {
                    ++whole;
                    continue;
                }
                const Ledger twice = action.effect(done);
                if (found.diamonds == twice.diamonds && found.coins == twice.coins && found.hearts == twice.hearts) {
                    ++paidTwice;
                }
                halfDoneAt(" beside a copy started with it", before, done, found);
                continue;
            }

            if (action.copy == Copy::PutBack) {
                const Ledger before = leaveNote();
                if (killed([&] { settleAndDie(settings, moment); })) {
                    ++held;
                    ++kills;
                }
                const Ledger done = action.effect(before);
                const Ledger after = restart();
                if (after == done) {
                    ++whole;
                } else {
                    halfDoneAt(" as it settled", before, done, after);
                }
                // The copy holds the hearts it held: they live in the profile alone. The account's takings, and the
                // balances that the cloud holds, are there once.
                copyProfile(copy, profile);
                Ledger copied = done;
                copied.hearts = before.hearts;
                const Ledger found = restart();
                ++copies;
                if (found != copied) {
                    ++copiesBroken;
                    halfDoneAt(", the copy put back", before, copied, found);
                }
                continue;
            }

            if (!killed([&] { actAndDie(settings, action, moment); })) continue;
            ++held;
            ++kills;
            const Ledger before = lastLedger(linesOf(output), "run");
            const Ledger after = restart();
            const Ledger done = action.effect(before);
            // Nothing happened, and the restart's sync brought the cloud in step.
            Ledger untouched = before;
            untouched.cloudDiamonds = after.diamonds;
            untouched.cloudCoins = after.coins;
            untouched.cloudBoosters = after.boosters;
            if (after == done) {
                ++whole;
            } else if (action.syncs || after != untouched) {
                halfDoneAt("", before, done, after);
            }
        }
        const int broken = halfDone - halfDoneBefore - copiesBroken;
        if (together) {
            print(format("%s: %d settlings beside a copy started at once: paid once %d, paid twice %d, half done %d",
                         action.name, copies, whole, paidTwice, broken - paidTwice));
            continue;
        }
        if (action.copy == Copy::PutBack) {
            // Each settling is checked, killed or not.
            print(
                format("%s: killed %d times as it settled, %d settlings: whole %d, half done %d; copies put back %d, "
                       "paid again %d",
                       action.name, held, static_cast<int>(moments.size()), whole, broken, copies, copiesBroken));
            continue;
        }
        print(format("%s: killed %d times: whole %d, untouched %d, half done %d", action.name, held, whole,
                     held - whole - broken, broken));
    }
    if (halfDone > 0) throw Failure(format("%d of %d restarts found an effect half done", halfDone, restarts));
    print(format("killed %d times signed in", kills));
}

}  // namespace playtest::kills
