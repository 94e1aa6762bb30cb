/*
 * Lays out short texts in many scripts and checks what comes back: the number of lines, their
 * widths, the glyphs and the font size reached. Many checks compare one layout with another, such
 * as a wrapped line with the same words laid out alone, so few widths are written down as numbers.
 * The font table, the font language and the list of missing assets outlive a single call, so a
 * test sets or clears what it relies on before it measures. The tests of written sizes and plural
 * rules need no font and run through tables of cases.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/debian_fonts.h"
#include "engine/io/missing.h"
#include "engine/text/label.h"
#include "engine/text/numbers.h"
#include "engine/text/plural_rule.h"
#include "engine/text/text_layout.h"
#include "support/few_descriptors.h"

namespace engine {
namespace {

// GoogleTest builds a new fixture for each test, so useDebianFonts() runs again even after a test
// that left a font table of its own behind.
class Text : public testing::Test {
protected:
    Text() { useDebianFonts(); }

    // A box side of 0 sets no limit: without a box the text breaks only at its own newlines, and
    // {200, 0} wraps at 200 into as many lines as it takes.
    static TextLayout layOut(std::string_view text, Size box = {}, Overflow overflow = Overflow::None) {
        return layOutText(text, {.font = "Sans", .fontSize = 30, .box = box, .overflow = overflow});
    }
    static float widthOf(std::string_view text) { return layOut(text).textSize.width; }
};

TEST_F(Text, WrapsBetweenWordsInEveryScript) {
    struct Case {
        std::string firstLine, rest;
    };
    // Thai has no spaces, a Chinese line never starts with a full stop, and a path keeps its slashes.
    const Case cases[] = {{"Serve the", " customer"},
                          {"Подайте", " блюдо"},
                          {"ग्राहक को", " परोसें"},
                          {"เสิร์ฟอาหาร", "ลูกค้า"},
                          {"为顾客上", "菜。"},
                          {"손님에게", " 서빙하세요"},
                          {"on the profile", " /home/cook/games"}};
    for (const auto& [firstLine, rest] : cases) {
        // The box is 2 units too narrow for the whole text, which forces exactly one break. The
        // first line's width then tells where the break fell.
        const TextLayout layout = layOut(firstLine + rest, {widthOf(firstLine + rest) - 2, 0});
        ASSERT_EQ(layout.lines.size(), 2U) << firstLine;
        EXPECT_NEAR(layout.lines[0].width, widthOf(firstLine), 0.5) << firstLine;
        // Glyph 0 is what a font gives for a character it lacks, so a single one means that no
        // suitable font was found.
        EXPECT_EQ(std::ranges::count(layout.glyphs, 0U, &PlacedGlyph::glyph), 0) << firstLine;
    }
    // The four are "one", an empty line, "three" and the empty line after the last break; \r\n
    // counts as one break.
    EXPECT_EQ(layOut("one\n\nthree\r\n").lines.size(), 4U);
}

// Chinese and Japanese have no spaces, yet a line may not part a word: 餐厅 ("restaurant") never leaves 厅 alone.
// Latin keeps breaking at spaces and after hyphens and slashes, and a word longer than the line is still split.
TEST_F(Text, BreaksLinesOnlyWhereTheLanguageAllows) {
    struct Case {
        std::vector<std::string> lines;
        // The line that just fits the box; without it the box is just short of the whole text.
        std::string_view fitting = {};
    };
    const Case cases[] = {
        {{"下一家", "餐厅"}},
        {{"下一間", "餐廳"}},
        {{"这家餐厅的", "文件已损坏，", "请重新下载。"}, "文件已损坏，"},
        {{"次の", "レストラン"}},
        {{"レストランの", "ファイルが壊れ", "ています。"}, "ファイルが壊れ"},
        {{"ร้านอาหารถัด", "ไป"}},
        {{"Nächstes", " Restaurant"}},
        {{"Drei-Gänge-", "Menü"}},
        {{"skillet.example/restaurants/", "menu"}},
    };
    for (const auto& [lines, fitting] : cases) {
        std::string text;
        for (const std::string& line : lines) text += line;
        // With `fitting` the box holds that line and 2 units more. 文件已损坏， has six characters, so 文
        // would still find room after the five of 这家餐厅的, but it goes down to stay with 件.
        const float box = fitting.empty() ? widthOf(text) - 2 : widthOf(fitting) + 2;
        const TextLayout layout = layOut(text, {box, 0});
        ASSERT_EQ(layout.lines.size(), lines.size()) << text;
        for (size_t index = 0; index < lines.size(); ++index) {
            // The blank at a break adds nothing to a line's width, so " Restaurant" is compared
            // with "Restaurant".
            const std::string& line = lines[index];
            // Kana kern with their neighbours, so a line measures a little apart from its text alone.
            EXPECT_NEAR(layout.lines[index].width, widthOf(line.starts_with(' ') ? line.substr(1) : line), 1.5) << line;
        }
    }
    for (const std::string word : {"Donaudampfschifffahrtsgesellschaftskapitän", "skilletstreet.example"}) {
        const TextLayout split = layOut(word, {150, 0});
        EXPECT_GT(split.lines.size(), 1U) << word;
        for (const TextLine& line : split.lines) EXPECT_LE(line.width, 150.1) << word;
    }
}

TEST_F(Text, ShapesConjunctsAndRunsRightToLeft) {
    // Three code points, a consonant, a joining sign and another consonant, become one glyph.
    EXPECT_EQ(layOut("क्ष").glyphs.size(), 1U);
    // The vowel sign is typed after its consonant and stands before it.
    EXPECT_EQ(layOut("कि").glyphs.back().glyph, layOut("क").glyphs.front().glyph);
    // Glyphs are listed from left to right as drawn. The Arabic word comes first and makes the
    // whole line run from the right, so the 7 typed last is the leftmost glyph.
    EXPECT_EQ(layOut("دار 7").glyphs.front().glyph, layOut("7").glyphs.front().glyph);
}

TEST_F(Text, HanCharactersTakeTheFormsOfTheChosenLanguage) {
    FontTable table = fontTable();
    table.languages["ja"] = {"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc#0"};
    setFontTable(table);
    // The two forms of this character differ, so each face maps it to a glyph of its own.
    const auto glyphOf = [](const std::string& language) {
        // The language stays set after the call. The order of the calls below therefore also shows
        // that a change takes effect on a text already laid out, and the last one puts the empty
        // language back.
        setFontLanguage(language);
        return layOut("直").glyphs.at(0).glyph;
    };
    const auto chinese = glyphOf("");
    EXPECT_NE(glyphOf("ja"), chinese);
    EXPECT_EQ(glyphOf("ko"), chinese);
    EXPECT_EQ(glyphOf(""), chinese);
}

TEST_F(Text, ShrinksOnlyAsFarAsItMustAndKeepsWordsWhole) {
    EXPECT_EQ(layOut("Play", {200, 40}, Overflow::Shrink).fontSize, 30);

    // The box is tall enough for several lines, so only the rule against splitting a word makes
    // the font smaller here.
    const TextLayout word = layOut("Einstellungen", {140, 200}, Overflow::Shrink);
    EXPECT_EQ(word.lines.size(), 1U);
    EXPECT_LE(word.textSize.width, 140);
    // Sizes go down in steps of 3 percent, so the largest that fits fills at least about 0.97 *
    // 140 = 135.8; 133 leaves some room for rounding.
    EXPECT_GT(word.textSize.width, 133);

    for (const std::string& text : {std::string("Serve each order as fast as you can"), std::string(200, 'W')}) {
        const Size size = layOut(text, {150, 60}, Overflow::Shrink).textSize;
        EXPECT_LE(size.width, 150.1);
        EXPECT_LE(size.height, 60.1);
    }
}

TEST_F(Text, ALongTextInManyDirectionsPlacesEachGlyphOnceAndShrinksToTheLargestStepThatFits) {
    std::string text;
    for (int part = 0; part < 60; ++part) text += "Serve دار ग्राहक 7 ";
    // Ending in a word leaves the last line no blank to drop, hence the `- 1` below: 41 lines
    // would have 40 glyphs fewer than the single line.
    text += "end";
    const TextLayout line = layOut(text);
    const TextLayout lines = layOut(text, {200, 0});
    ASSERT_GT(lines.lines.size(), 30U);
    // Each line drops only the blank it ends in.
    EXPECT_EQ(lines.glyphs.size(), line.glyphs.size() - (lines.lines.size() - 1));

    const Size box{300, 120};
    const TextLayout shrunk = layOut(text, box, Overflow::Shrink);
    EXPECT_LE(shrunk.textSize.height, box.height + 0.01);
    EXPECT_LE(shrunk.textSize.width, box.width + 0.01);
    // Dividing by 0.97 goes back up by one step. That size, wrapped at the same width but with no
    // limit on height, must be too tall, or the shrinking went a step too far.
    const TextLayout stepUp =
        layOutText(text, {.font = "Sans", .fontSize = shrunk.fontSize / 0.97f, .box = {box.width, 0}});
    EXPECT_GT(stepUp.textSize.height, box.height);
}

TEST_F(Text, AlignsInsideItsBox) {
    TextStyle style{.font = "Sans", .box = {200, 100}, .horizontal = HAlign::Right, .vertical = VAlign::Bottom};
    const TextLine low = layOutText("Pan ", style).lines[0];
    EXPECT_NEAR(low.origin.x + low.width, 200, 0.01);
    // y grows upwards from the bottom of the box, so a line at the bottom has a small one.
    EXPECT_LT(low.origin.y, 10);

    style.horizontal = HAlign::Center;
    style.vertical = VAlign::Center;
    const TextLine middle = layOutText("Pan", style).lines[0];
    EXPECT_NEAR(middle.origin.x + middle.width / 2, 100, 0.01);
    EXPECT_NEAR(middle.origin.y, 43, 1);
}

TEST_F(Text, SurvivesBrokenTextTinyBoxesAndMissingFonts) {
    // 0xFF never occurs in UTF-8 and 0xC3 lacks its second byte; each still takes up one glyph
    // beside the "a".
    EXPECT_EQ(layOut("a\xFF\xC3").glyphs.size(), 3U);
    EXPECT_EQ(layOut("abc", {1, 1}, Overflow::Shrink).lines.size(), 3U);

    clearMissingAssets();
    // A font that is not in the table is replaced by the one that "Sans" gives, and its name is
    // noted once.
    EXPECT_EQ(Label("Pan", "Unlisted.ttf", 30).width(), widthOf("Pan"));
    EXPECT_EQ(missingAssets(), (std::vector<MissingAsset>{{"font", "Unlisted.ttf"}}));
    // This table replaces the whole former one, so no font is left to fall back on, and the text
    // measures 0 instead of failing.
    setFontTable({.defaultFile = "Nowhere.ttf"});
    EXPECT_EQ(widthOf("Pan"), 0);
}

// A font that the system has too few descriptors to open is neither missing nor kept as such: text is laid out in it
// once it can be opened.
TEST_F(Text, AFontThatCannotBeOpenedNowIsOpenedAtTheNextAsking) {
    // One that no other test opens, so that it is not open yet.
    setFontTable({.defaultFile = "/usr/share/fonts/truetype/noto/NotoSans-Italic.ttf"});
    clearMissingAssets();
    // Starts at -1 so that a measured 0 differs from no measurement at all.
    float shortWidth = -1;
    {
        // The shortage lasts only for this block; the checks after it need descriptors again.
        const FewDescriptors none(0);
        shortWidth = widthOf("Pan");
    }
    EXPECT_EQ(shortWidth, 0);
    EXPECT_TRUE(missingAssets().empty());
    EXPECT_GT(widthOf("Pan"), 0);
    EXPECT_EQ(layOut("fi").glyphs.size(), 1U) << "shaped into a ligature";
}

TEST_F(Text, ALabelsSizeFollowsItsTextUntilItHasABox) {
    Label label("9", "Sans", 30);
    const float digit = label.width();
    label.setText("99");
    // The digits share one width, so two of them measure twice as much as one.
    EXPECT_NEAR(label.width(), 2 * digit, 0.5);
    label.fitInto({20, 40});
    EXPECT_EQ(label.size(), Size(20, 40));
    // Two digits at size 30 are wider than 20, so the text had to shrink into the box.
    EXPECT_LT(label.fittedFontSize(), 30);
}

TEST(Numbers, ASizeIsWrittenInTheLanguagesForm) {
    // One decimal is kept and rounded, so 0.06 becomes 0.1. French has a narrow no-break space
    // before its own unit, and an empty or unknown language gets the form that English has.
    const struct {
        const char* language;
        double megabytes;
        const char* text;
    } kCases[] = {
        {"en", 27.34, "27.3 MB"},     {"de", 27.34, "27,3 MB"}, {"fr", 27.34, "27,3\u202fMo"},
        {"hi", 1234.5, "1,234.5 MB"}, {"", 0.06, "0.1 MB"},     {"zz", 27.3, "27.3 MB"},
    };
    for (const auto& [language, megabytes, text] : kCases) {
        EXPECT_EQ(megabytesText(megabytes, language), text) << language;
    }
}

TEST(PluralRules, EachLanguagesRuleChoosesItsForm) {
    // In the fourth rule 21 gives form 0, as 21 % 10 is 1, but 11 and 111 give form 2, since their
    // remainder by 100 is 11. The last rule checks precedence and order: 11 * 2 / 4 + 1 is 22 / 4
    // + 1 = 6 in whole numbers.
    const struct {
        const char* rule;
        std::vector<unsigned long> formsOf0To5And11And21And22And25And101And111;
    } kCases[] = {
        {"0", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"(n != 1)", {1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"(n > 1)", {0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2)",
         {2, 0, 1, 1, 1, 2, 2, 0, 1, 2, 0, 2}},
        {"(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2)", {2, 0, 1, 1, 1, 2, 2, 2, 1, 2, 2, 2}},
        {"(n==1) ? 0 : (n>=2 && n<=4) ? 1 : 2", {2, 0, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2}},
        {"n==1 ? 0 : (n==0 || (n%100 > 0 && n%100 < 20)) ? 1 : 2", {1, 0, 1, 1, 1, 1, 1, 2, 2, 2, 1, 1}},
        {"!(n - 1) ? 0 : n * 2 / 4 + 1", {1, 0, 2, 2, 3, 3, 6, 11, 12, 13, 51, 56}},
    };
    // In the same order as the forms of each case, which are looked up by the same index, so a new
    // count needs a new form in every row.
    const unsigned long kCounts[] = {0, 1, 2, 3, 4, 5, 11, 21, 22, 25, 101, 111};
    for (const auto& [rule, forms] : kCases) {
        const auto parsed = PluralRule::parse(rule);
        ASSERT_TRUE(parsed) << rule;
        for (size_t i = 0; i < std::size(kCounts); ++i)
            EXPECT_EQ(parsed->form(kCounts[i]), forms[i]) << rule << kCounts[i];
    }
    // A rule made without parsing tells one from many, as "(n != 1)" does.
    EXPECT_EQ(PluralRule().form(1), 0U);
    EXPECT_EQ(PluralRule().form(7), 1U);
    // Its syntax is right; it is refused only for its depth of nesting.
    const std::string kTooDeep = std::string(100, '(') + "n" + std::string(100, ')');
    for (const std::string& broken :
         {std::string(), std::string("n =="), std::string("(n != 1"), std::string("n != 1)"), std::string("m != 1"),
          std::string("n = 1"), std::string("n != 1; x"), std::string("n ? 1"), std::string("n & 1"), kTooDeep}) {
        EXPECT_FALSE(PluralRule::parse(broken)) << broken;
    }
}

}  // namespace
}  // namespace engine
