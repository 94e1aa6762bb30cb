// Steps that write and read the store, and one that damages its files.
#include "engine/io/store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "engine/core/format.h"
#include "playtest/registry.h"
#include "playtest/session.h"

using namespace engine;

namespace playtest {
namespace {

void set(const Words& words) {
    const bool isFlag = words[1] == "true" || words[1] == "false";
    const int value = isFlag ? words[1] == "true" : words.integer(1);
    session().writeOwn([&] { store().setInt(words[0], value); });
}

void get(const Words& words) {
    print(store().holdsString(words[0]) ? store().getString(words[0]) : std::to_string(store().getInt64(words[0])));
}

void getFloat(const Words& words) {
    print(format("%g", store().getFloat(words[0])));
}

constexpr off_t kGarbledBytes = 1024;

// Where it stands, as a failing disk or another program might: the game is not told. It waits for the saves of the
// frames so far, so that none of them writes over the damage.
void garble(const Words& words) {
    if (words[0].find('/') != std::string::npos) throw BadUsage("the name of a file in the profile");
    store().settle();
    const std::string path = session().settings().profile + "/" + words[0];
    const int file = ::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat status {};
    const bool isFile = file >= 0 && ::fstat(file, &status) == 0 && S_ISREG(status.st_mode);
    const off_t length = std::min(status.st_size, kGarbledBytes);
    const std::string noise(length, '\xa5');
    const bool garbled = isFile && ::pwrite(file, noise.data(), length, status.st_size - length) == length;
    if (file >= 0) ::close(file);
    if (!garbled) throw Failure("cannot garble " + path);
}

const Steps kSteps{
    {"set", "KEY VALUE", "stores an int, true or false", set},
    {"setfloat", "KEY VALUE", "stores a float",
     [](const Words& w) { session().writeOwn([&] { store().setDouble(w[0], w.number(1)); }); }},
    {"setstring", "KEY TEXT", "stores a string",
     [](const Words& w) { session().writeOwn([&] { store().setString(w[0], w[1]); }); }},
    {"get", "KEY", "prints the stored value as an int, or a string as it is", get},
    {"getfloat", "KEY", "prints the stored value as a float", getFloat},
    {"garble", "NAME", "once the saves have caught up, overwrites the last kilobyte of that file in the profile",
     garble},
};

}  // namespace
}  // namespace playtest
