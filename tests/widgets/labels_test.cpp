/*
 * Checks the text of labels: which font sets it, which plural form and mended wording a language
 * gives, and how often a label asks for its text again. The language is shared by the whole
 * process, so the tests that change it end by going back to language 0, English. Most tests run
 * through a table of cases and print the case that failed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/format.h"
#include "engine/text/text_layout.h"
#include "state/language.h"
#include "support/engine_test.h"
#include "widgets/labels.h"

namespace {

using Labels = EngineTest;

// Asks for the system font, lays the text out and expects each glyph to come from the font of the
// first one. A word patched together from two faces would fail here.
TEST_F(Labels, AWordIsSetInOneFontEvenWhereTheGameFontHasSomeOfItsLetters) {
    // The rounded face has a few Greek letters for its symbols, but not the whole alphabet.
    for (const char* text : {"Επόμενο", "ΡΥΘΜΙΣΕΙΣ", "Δώρο", "Далее", "Năng lượng", "Play"}) {
        const engine::TextLayout layout = engine::layOutText(text, {.font = kFontSystem, .fontSize = 30});
        // Stops the test at an empty layout, because the next line takes its first glyph.
        ASSERT_FALSE(layout.glyphs.empty()) << text;
        const engine::Font* first = layout.glyphs.front().font;
        EXPECT_TRUE(std::ranges::all_of(layout.glyphs, [&](const auto& glyph) { return glyph.font == first; })) << text;
        // Glyph 0 is what a font draws for a character that it lacks, so one font throughout is
        // not enough: it must also have every letter.
        EXPECT_EQ(std::ranges::count(layout.glyphs, 0U, &engine::PlacedGlyph::glyph), 0) << text;
    }
}

// Every case asks for the display face. The German text keeps it, also across a line break, which
// is no letter and must not count as a missing one. The Hindi and Chinese texts go over to the
// system font.
TEST_F(Labels, ATranslationKeepsTheLooksFaceWhereThatFaceHasAllItsLetters) {
    const struct {
        int language;
        const char* text;
        const char* font;
    } kCases[] = {
        {0, "Save Progress", kFontDisplay},
        {10, "Fortschritt speichern", kFontDisplay},
        {10, "Fortschritt\nspeichern", kFontDisplay},
        {3, "प्रगति सहेजें", kFontSystem},
        {1, "保存进度", kFontSystem},
    };
    engine::Node parent;
    for (const auto& [language, text, font] : kCases) {
        selectLanguage(language);
        EXPECT_EQ(addLabel(&parent, text, {}, {.font = kFontDisplay})->font(), font) << text;
    }
    selectLanguage(0);
}

// The cases sit where the rules part. In Russian (8), 21 takes the form of 1, while 11 takes that
// of 25. In Polish (21), 22 and 12 differ although both end in 2. In French (5), 0 is singular.
// Romanian (26) adds "de" from 19 to 20. Japanese (11) has one form for all.
TEST_F(Labels, ACountTakesTheFormThatItsLanguagesRuleGivesIt) {
    loadLanguage();
    const struct {
        int language;
        int count;
        const char* coins;
        const char* dishes;
    } kCases[] = {
        {0, 1, "1 Coin", "1 Dish"},
        {0, 8, "8 Coins", "8 Dishes"},
        {0, 0, "0 Coins", "0 Dishes"},
        {10, 1, "1 Münze", "1 Gericht"},
        {10, 21, "21 Münzen", "21 Gerichte"},
        {5, 0, "0 Pièce", "0 Plat"},
        {5, 2, "2 Pièces", "2 Plats"},
        {8, 1, "1 монета", "1 блюдо"},
        {8, 3, "3 монеты", "3 блюда"},
        {8, 11, "11 монет", "11 блюд"},
        {8, 21, "21 монета", "21 блюдо"},
        {8, 25, "25 монет", "25 блюд"},
        {21, 22, "22 monety", "22 dania"},
        {21, 12, "12 monet", "12 dań"},
        {28, 4, "4 mince", "4 jídla"},
        {26, 1, "1 monedă", "1 fel"},
        {26, 19, "19 monede", "19 feluri"},
        {26, 20, "20 de monede", "20 de feluri"},
        {11, 1, "1コイン", "1皿"},
        {11, 5, "5コイン", "5皿"},
    };
    for (const auto& [language, count, coins, dishes] : kCases) {
        selectLanguage(language);
        // The count goes in twice: first to choose the pattern, then to fill its %d. For 3 in
        // Russian the pattern with "монеты" is chosen and becomes "3 монеты".
        EXPECT_EQ(engine::format(MultiLanguagePlural("%d Coin", "%d Coins", count), count), coins) << language;
        EXPECT_EQ(engine::format(MultiLanguagePlural("%d Dish", "%d Dishes", count), count), dishes) << language;
    }
    selectLanguage(0);
}

// A misspelt key keeps its translations, and English reads it mended.
TEST_F(Labels, EnglishReadsAMisspeltKeyMended) {
    // The mends are expected only while English is loaded; further down the same old key is looked
    // up in German.
    loadLanguage(0);
    const struct {
        const char* key;
        const char* shown;
    } kCases[] = {
        {"More Cutomer", "More Customers"},
        {"Serve Atleast", "Serve At Least"},
        {"Please Enter at-least 3 Character.", "Please Enter at least 3 Characters."},
        {"Customer wants a Ribs. Let's get cooking!", "Customer wants Ribs. Let's get cooking!"},
        {"Customer wants a Pork Steaks . Let's get cooking!", "Customer wants Pork Steaks. Let's get cooking!"},
        {"Customer wants a Churros. Let's get cooking!", "Customer wants Churros. Let's get cooking!"},
        {"Customer wants a Omlette . Let's get cooking!", "Customer wants an Omelette. Let's get cooking!"},
        {"Customer wants a Chicken . Let's get cooking!", "Customer wants a Chicken. Let's get cooking!"},
        {"Customer wants a Sausage . Let's get cooking!", "Customer wants a Sausage. Let's get cooking!"},
        {"Welcome Chef! Let's make SeaFood.", "Welcome Chef! Let's make Seafood."},
        // Grammar, and a key whose mend had been written over the key itself in place of its text.
        {"Give you 3 more customer", "Gives you 3 more customers"},
        {"Customer wants a Kiwi Mojito", "Customer wants a Kiwi Mojito."},
        {"Tap the Button to turn up the heat it has to be hot to cook the seafood",
         "Tap the button to turn up the heat: it has to be hot to cook the seafood."},
        // A key that was not misspelt is shown as it is.
        {"Customer wants a Sausage. Let's get cooking!", "Customer wants a Sausage. Let's get cooking!"},
    };
    for (const auto& [key, shown] : kCases) EXPECT_EQ(MultiLanguage(key), shown) << key;
    // Another language still finds its translation under the old key.
    loadLanguage(10);
    // Two ways to go wrong: the key comes back untranslated, or the English mend shows up in
    // German.
    EXPECT_NE(MultiLanguage("More Cutomer"), "More Cutomer");
    EXPECT_NE(MultiLanguage("More Cutomer"), "More Customers");
    loadLanguage(0);
}

}  // namespace

// Counters made in one frame are asked again by turns, each within its interval, so no one frame asks them all.
TEST_F(Labels, CountersMadeTogetherAreAskedAgainByTurnsWithinTheirInterval) {
    // Sixteen labels get the same interval in the same frame, the case in which all of them could
    // fall due together. Each notes the frame in which it is asked for the second time, and the
    // test looks at how those frames are spread.
    engine::Node* parent = show()->addChild(engine::make<engine::Node>());
    constexpr int kLabels = 16;
    constexpr float kInterval = 0.25f;
    int frame = 0;
    std::vector<int> firstAskedAgain(kLabels, -1);
    for (int k = 0; k < kLabels; ++k) {
        keepText(
            addLabel(parent, "", {}, {}),
            [&, k, asked = 0]() mutable {
                // The first asking finds 0 and notes nothing, the second finds 1 and notes the
                // frame, and later ones change nothing. Each label has its own counter, as it is
                // part of the closure.
                if (asked++ == 1) firstAskedAgain[k] = frame;
                return std::to_string(k);
            },
            kInterval);
    }
    // 0.25 seconds at 60 frames a second make 15 frames; the loop runs 16, one to spare.
    const int framesInAnInterval = static_cast<int>(std::lround(kInterval * 60));
    // Counts with the outer variable, because the labels' closures read the current frame from it.
    for (frame = 1; frame <= framesInAnInterval + 1; ++frame) runFrames(1);
    std::vector<int> frames = firstAskedAgain;
    // A label that was not asked a second time still has its initial -1.
    EXPECT_TRUE(std::ranges::none_of(frames, [](int at) { return at < 0; })) << "a counter waited past its interval";
    std::ranges::sort(frames);
    // Sorting brings equal frames together, and unique then moves the repeats to the end, so the
    // part before them holds each frame once. Frames 2, 2, 5, 9 would count as 3, one too few.
    const auto repeated = std::ranges::unique(frames);
    EXPECT_GE(std::distance(frames.begin(), repeated.begin()), 4) << "the counters were asked again in too few frames";
}
