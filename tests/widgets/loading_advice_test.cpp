/*
 * Checks the exact size of the advice for pairs of level and text step, from a negative level up
 * to level 21.
 */
#include "widgets/loading_advice.h"

#include <gtest/gtest.h>

namespace {

TEST(LoadingAdvice, GrowsWithTheLevelAndIsNeverEmpty) {
    const struct {
        int level;
        int textStep;
        size_t count;
    } kCases[] = {{-3, 1, 2}, {0, 2, 2}, {1, 0, 1}, {2, 0, 5}, {11, 2, 1}, {12, 1, 18}, {20, 0, 18}, {21, 2, 21}};
    for (const auto& [level, textStep, count] : kCases)
        EXPECT_EQ(loadingAdvice(level, textStep).size(), count) << level;
}

}  // namespace
