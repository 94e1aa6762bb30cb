// Writes into the services file as another program could, past the game's own checks: for trying what the game
// makes of a hostile player's record, team, message or photo address.
#include <fmt/core.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <functional>
#include <thread>

#include "engine/core/clock.h"
#include "host/database.h"
#include "playtest/driver.h"
#include "playtest/registry.h"
#include "playtest/session.h"

namespace playtest {
namespace {

constexpr std::int64_t kMicroseconds = 1'000'000;

// "TEXT*N" stands for N copies of TEXT, so that a line of a script can hold a megabyte; "-" for nothing.
std::string expand(const std::string& word) {
    if (word == "-") return "";
    const size_t star = word.rfind('*');
    int copies = 0;
    if (star == std::string::npos ||
        std::from_chars(word.data() + star + 1, word.data() + word.size(), copies).ec != std::errc() || copies < 1) {
        return word;
    }
    std::string text;
    for (int i = 0; i < copies; ++i) text.append(word, 0, star);
    return text;
}

class Planter {
public:
    // Through the host first, so that the file has its tables.
    Planter() : sql_((host::Database(session().settings().services), session().settings().services)) {}

    void plant(const Words& words) {
        const std::string name = expand(words[0]);
        const std::string teamName = expand(words[1]);
        const std::string message = expand(words[2]);
        const std::string photo = expand(words[3]);
        const std::string id = fmt::format("{:016X}", std::hash<std::string>()("planted " + name));

        sql_.writing([&] {
            sql_.run("UPDATE clock SET revision = revision + 1");
            const std::string team = teamName.empty() ? "" : joinOrFound(teamName, id, name);
            write("players", id,
                  {{"ID", id},
                   {"DisplayName", name},
                   {"PhotoUrl", photo},
                   {"Country", ""},
                   {"ReachLevel", "30"},
                   {"ReachTruck", "2"},
                   {"TeamID", team.empty() ? "0" : team},
                   {"AvtarPic", "0"},
                   {"AvtarFrame", "0"},
                   {"LeagueReach", "0"}});
            if (!message.empty() && !team.empty()) post(team, id, message, words);
            return true;
        });
    }

private:
    // The id of the team of that name, which the player joins, or of a new one that the player leads.
    std::string joinOrFound(const std::string& teamName, const std::string& id, const std::string& name) {
        const auto found =
            sql_.run("SELECT id FROM fields WHERE collection = 'teams' AND field = 'TeamName' AND value = ? LIMIT 1",
                     {teamName});
        if (!found.empty()) {
            const std::string& team = found[0][0];
            // Twelve fields and the members, and one more with the newcomer.
            const std::int64_t members =
                sql_.number("SELECT count(*) - 11 FROM fields WHERE collection = 'teams' AND id = ?", {team});
            write("teams", team, {{"Member", std::to_string(members)}, {id, name}});
            return team;
        }
        write("teams", id,
              {{"TeamID", id},
               {"Leader", name},
               {"TeamName", teamName},
               {"Member", "1"},
               {"Country", ""},
               {"TeamIcon", "1"},
               {"TeamType", "Public"},
               {"TeamScore", "30"},
               {"RequiredLevel", "1"},
               {"Help", "0"},
               {"TeamDESC", ""},
               {"TeamRequest", "0"},
               {id, name}});
        return id;
    }

    // Stamped as the host would stamp it, or as a host of the last round did (`older`: at the moment after the
    // clock's), or with the time stamp given, which the host's clock does not follow; a count of them is numbered from
    // 0, a microsecond apart.
    void post(const std::string& team, const std::string& id, const std::string& text, const Words& words) {
        const int count = words.has(5) ? static_cast<int>(words.number(5)) : 1;
        const bool stamped = words.has(4) && words[4] != "older";
        for (int i = 0; i < count; ++i) {
            std::int64_t moment = 0;
            if (stamped) {
                moment = static_cast<std::int64_t>(words.number(4) * kMicroseconds) + i;
            } else {
                moment = sql_.number("UPDATE clock SET moment = max(moment, ?) RETURNING moment",
                                     {static_cast<std::int64_t>(engine::now()) * kMicroseconds});
                moment = words.has(4) ? sql_.number("UPDATE clock SET moment = moment + 1 RETURNING moment")
                                      : host::takeMessageMoment(sql_);
            }
            sql_.run("INSERT INTO messages VALUES (?, ?, ?, ?, '')",
                     {moment, team, id, count > 1 ? fmt::format("{} {}", text, i) : text});
        }
    }

    void write(const char* collection, const std::string& id,
               std::initializer_list<std::pair<std::string, std::string>> fields) {
        for (const auto& [field, value] : fields) {
            sql_.run("REPLACE INTO fields VALUES (?, ?, ?, ?)", {collection, id, field, value});
        }
        sql_.run("REPLACE INTO stamps SELECT ?, ?, revision FROM clock", {collection, id});
    }

    engine::Sqlite sql_;
};

// Runs the game at the pace of the wall clock, so that what it fetches over the network can come.
void live(const Words& words) {
    for (long frame = 0; frame < std::lround(words.number(0) * 60); ++frame) {
        wait(1.0 / 60);
        std::this_thread::sleep_for(std::chrono::microseconds(1'000'000 / 60));
    }
}

const Steps kSteps{
    {"live", "SECONDS", "runs the game at the pace of the wall clock", live},
    {"plant", "NAME TEAM MESSAGE PHOTO [SECONDS|older [COUNT]]",
     "writes another player into the services file, in the team of that name or a new one, with a message in its "
     "chat, stamped as the game stamps it, at SECONDS if given, or as a game of the last round did (older), or COUNT "
     "of them numbered; \"-\" leaves a part out, TEXT*N repeats TEXT",
     [](const Words& words) { Planter().plant(words); }},
};

}  // namespace
}  // namespace playtest
