/*
 * Checks that a text is laid out in a single font that has all its letters, and that a label keeps
 * its look's font where it can. The first test looks at the laid out glyphs, the second at the
 * font a label chose for each language.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/text/text_layout.h"
#include "foundation/labels.h"
#include "support/engine_test.h"

namespace {

using Labels = EngineTest;

TEST_F(Labels, AWordIsSetInOneFontEvenWhereTheGameFontHasSomeOfItsLetters) {
    // The rounded face has a few Greek letters for its symbols, but not the whole alphabet.
    for (const char* text : {"Επόμενο", "ΡΥΘΜΙΣΕΙΣ", "Δώρο", "Далее", "Năng lượng", "Play"}) {
        const engine::TextLayout layout = engine::layOutText(text, {.font = kFontSystem, .fontSize = 30});
        // front() below needs at least one glyph.
        ASSERT_FALSE(layout.glyphs.empty()) << text;
        const engine::Font* first = layout.glyphs.front().font;
        EXPECT_TRUE(std::ranges::all_of(layout.glyphs, [&](const auto& glyph) { return glyph.font == first; })) << text;
        // Glyph 0 is the one a font draws for a letter it lacks.
        EXPECT_EQ(std::ranges::count(layout.glyphs, 0U, &engine::PlacedGlyph::glyph), 0) << text;
    }
}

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
        LanguageID = language;
        EXPECT_EQ(addLabel(&parent, text, {}, {.font = kFontDisplay})->font(), font) << text;
    }
    // LanguageID is global, so it is put back for the tests that follow.
    LanguageID = 0;
}

}  // namespace
