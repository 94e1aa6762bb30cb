// The result lines' verdicts, and the list of the shifts that need help held against what the player needed.
#include "playtest/autoplay/help.h"

#include <gmock/gmock.h>

#include <sstream>

using namespace playtest;

namespace {

// Fields left out keep their defaults, so kBoosters names no extra help and kExtraTime no
// boosters; the comparisons below rely on that.
const Help kBoosters{.boosters = true};
const Help kExtraTime{.extra = "extra time"};
const Help kBoth{.boosters = true, .extra = "extra time"};

TEST(HelpVerdict, ReadsBackWhatItSays) {
    // Help{} is in the round trip because a win without help must read back as an empty Help, not
    // as std::nullopt, which stands for no win that can be read.
    for (const Help& help : {Help{}, kBoosters, kExtraTime, kBoth, Help{.extra = "extra customers"}}) {
        EXPECT_EQ(helpIn("20 3 1  1635/1660  " + verdict(help)), help) << verdict(help);
    }
    EXPECT_EQ(verdict(kBoth), "won with boosters and extra time");
    // The last line is a win, but with words that verdict() does not write, so it may not pass for
    // a win without help.
    for (const char* line : {"20 3 1  1500/1660  lost", "20 3 1 crashed: lost", "20 3 1  1/2  won with luck"}) {
        EXPECT_EQ(helpIn(line), std::nullopt) << line;
    }
}

TEST(HelpList, FailsWhenItIsWrongEitherWay) {
    const std::string list =
        "# RESTAURANT LEVEL SHIFT [extra time]: the arithmetic\n"
        "20 20 2: boosters only\n"
        "20 28 1 extra time: then the second chance\n"
        "7 20 2 extra time: another restaurant's\n";
    struct Case {
        std::map<std::string, Help> helped;
        std::optional<std::string> fault;
    };
    // A shift listed with extra time passes with kBoth and with kExtraTime alike: its boosters are
    // not checked. Restaurant 7's line causes no fault in any case, as listFault is asked about
    // 20.
    const Case cases[] = {
        {{{"20 20 2", kBoosters}, {"20 28 1", kBoth}}, std::nullopt},
        {{{"20 20 2", kBoosters}, {"20 28 1", kExtraTime}}, std::nullopt},
        {{{"20 20 2", kBoosters}, {"20 28 1", kBoosters}}, "20 28 1 needs no extra time"},
        {{{"20 20 2", kBoosters}}, "20 28 1 needs no extra time"},
        {{{"20 28 1", kExtraTime}}, "20 20 2 needs no boosters"},
        {{{"20 20 2", kBoth}, {"20 28 1", kBoth}}, "20 20 2 needs extra time, which LIST does not say"},
        {{{"20 20 2", kBoosters}, {"20 28 1", kBoth}, {"20 29 1", kBoosters}},
         "20 29 1 needs boosters and is not in LIST"},
        {{{"20 20 2", kBoosters}, {"20 28 1", kBoth}, {"20 2 1", kExtraTime}},
         "20 2 1 needs extra time and is not in LIST"},
    };
    // Reading uses up the stream, so each case gets a new one.
    for (const Case& each : cases) {
        std::istringstream in(list);
        EXPECT_EQ(listFault(in, "LIST", 20, each.helped), each.fault) << each.fault.value_or("no fault");
    }

    std::istringstream misspelt("20 20 2 extra tme: a typing error\n");
    // The player's need agrees with the intended entry, so the fault can come only from the
    // misspelt words, which it must quote.
    EXPECT_THAT(listFault(misspelt, "LIST", 20, {{"20 20 2", kExtraTime}}),
                testing::Optional(testing::HasSubstr("\"extra tme\"")));
}

}  // namespace
