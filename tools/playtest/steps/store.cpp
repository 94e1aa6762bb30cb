// Steps that write and read the store.
#include "engine/io/store.h"

#include "engine/core/format.h"
#include "playtest/registry.h"

using namespace engine;

namespace playtest {
namespace {

void set(const Words& words) {
    const bool isFlag = words[1] == "true" || words[1] == "false";
    store().setInt(words[0], isFlag ? words[1] == "true" : words.integer(1));
}

void get(const Words& words) {
    print(store().holdsString(words[0]) ? store().getString(words[0]) : std::to_string(store().getInt64(words[0])));
}

void getFloat(const Words& words) {
    print(format("%g", store().getFloat(words[0])));
}

const Steps kSteps{
    {"set", "KEY VALUE", "stores an int, true or false", set},
    {"setfloat", "KEY VALUE", "stores a float", [](const Words& w) { store().setDouble(w[0], w.number(1)); }},
    {"setstring", "KEY TEXT", "stores a string", [](const Words& w) { store().setString(w[0], w[1]); }},
    {"get", "KEY", "prints the stored value as an int, or a string as it is", get},
    {"getfloat", "KEY", "prints the stored value as a float", getFloat},
};

}  // namespace
}  // namespace playtest
