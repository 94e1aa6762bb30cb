/*
 * Bakes small projects in temporary folders and checks the pictures, texts and fonts that come
 * out, or the error that stops the bake. A test writes its sources through Project, runs the
 * steps, and reads the results back with the engine's decoders, so it compares what those decoders
 * see rather than raw files. The folder keeps its cache and ledger between runs of one project, so
 * the order of writes and runs matters where a test bakes more than once. Sizes in the sources are
 * design points, and a sheet holds two pixels for each.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "art/catalog.h"
#include "engine/gfx/sheet_format.h"
#include "engine/io/plist.h"
#include "engine/io/temp_folder.h"
#include "engine/io/zip.h"
#include "engine/text/font_table.h"
#include "steps.h"

namespace bake {
namespace {

using engine::Color;
using testing::AllOf;
using testing::HasSubstr;

constexpr Color kRed{255, 0, 0, 255};
constexpr Color kBlue{0, 0, 255, 255};
// Also what colourAt gives for a point outside a picture's stored rectangle.
constexpr Color kClear{0, 0, 0, 0};

// A project of its own, with sources, a cache and an output folder.
class Project {
public:
    // Puts the sources on the sheet Main, which index and colourAt read unless told otherwise. A
    // test that needs other settings writes folder.xml again.
    Project() { write("folder.xml", R"(<folder sheet="Main"/>)"); }

    // Const because it changes files on disk and not the object, so tests can hold a const Project
    // and still edit its sources.
    void write(const std::string& name, const std::string& text) const {
        writeFile(folder_ / ("assets/" + name), text);
    }
    // Beside the sources, as the licences and the npm packages are.
    void writeBeside(const std::string& name, const std::string& text) const { writeFile(folder_ / name, text); }
    // An empty name gives the output folder itself, which is how the bakes below are told where to
    // write.
    std::string output(const std::string& name) const { return folder_ / ("out/" + name); }

    // Returns how many files were written.
    int run(unsigned jobs = 2) const {
        // Each run makes a new Bake over the same folders. What one run knows of the last comes
        // from the cache and ledger on disk, so a second run stands for a later start of the
        // program.
        Bake bake({folder_ / "assets", folder_ / "packages", output(""), folder_ / "cache", folder_ / "ledger", jobs});
        bakePictures(bake);
        bakeTexts(bake);
        // Comes after the steps, and its count is what the tests of repeated runs compare.
        return bake.finish();
    }

    // The last argument says whether fonts of the system may stay where they are; run leaves it at
    // its default.
    void bakeFontsOnly(bool systemFonts) const {
        Bake bake({folder_ / "assets", folder_ / "packages", output(""), folder_ / "cache", folder_ / "ledger", 2,
                   systemFonts});
        bakeFonts(bake);
        bake.finish();
    }

    // Success is a text too, so a table of cases can expect "no error" in the same column as the
    // messages. Exceptions that are not an Error pass through and fail the test.
    std::string failure() const {
        try {
            run();
        } catch (const Error& error) {
            return error.what();
        }
        return "no error";
    }

    // The name may hold a folder, as in "unpacked/Late", for a sheet that a test has unzipped
    // below the output folder.
    engine::SheetIndex index(const std::string& sheet = "Main") const {
        return engine::decodeSheetIndex(readFile(output(sheet + ".plist"))).value();
    }

    // The colour that the game would draw at a design point, measured from the picture's top left.
    Color colourAt(const std::string& picture, int x, int y) const {
        const auto sheet = index();
        const auto& frame = sheet.frames.at(picture);
        // Design points become pixels, then the margin trimmed off the picture is taken away. With
        // a left margin of 16, point 10 is pixel 20 of the canvas and column 4 of the stored
        // rectangle.
        x = x * 2 - frame.left;
        y = y * 2 - frame.top;
        // A point in the trimmed margin is transparent. The check also keeps the lookup below from
        // reading a neighbour on the page.
        if (x < 0 || y < 0 || x >= frame.width || y >= frame.height) return kClear;
        return engine::decodeSheetPage(readFile(output(sheet.pages.at(frame.page).file)))
            .value()
            .at(frame.x + x, frame.y + y);
    }

private:
    engine::TempFolder folder_;
};

TEST(Bake, DrawsPartsLoopsLayersAndReferencesWhereTheyBelong) {
    const Project project;
    project.write("parts/dot.art", R"(<palette hot="#f00" cold="#00f"/>
        <part name="dot" w="4" c="hot" state="'on'"><box if="state == 'on'" w="w" fill="c"/><else><content/></else></part>)");
    // Layers 1, 2 and 4 are drawn out of a last of 4, which leaves Tray3 blank. In layer 4 the dot
    // is off, so it draws the content it was given, a box in the colour named by c.
    project.write("a.art", R"(
        <layers name="Tray%d" size="40 20" last="4">
          <layer n="1..2"><dot x="n == 1 ? -10 : 10" y="5"/></layer>
          <layer n="4"><for state="off" c="[cold]"><dot state="state"><box w="4" fill="c"/></dot></for></layer>
        </layers>
        <pic name="Icon" size="20 10"><ref pic="Tray[1,4]" scale=".5" flip="x"/></pic>
        <alias name="Big" of="Icon" scale="2"/>)");
    project.run();

    // The art counts from the middle of the canvas and colourAt from its top left: the dot at -10,
    // 5 on a canvas of 40 by 20 is at 10, 15.
    EXPECT_EQ(project.colourAt("Tray1.png", 10, 15), kRed);
    EXPECT_EQ(project.colourAt("Tray2.png", 30, 15), kRed);
    EXPECT_EQ(project.colourAt("Tray2.png", 10, 15), kClear);
    EXPECT_EQ(project.colourAt("Tray4.png", 20, 10), kBlue);
    // Halved and flipped, the dot of Tray1 moves from -10, 5 to 5, 2.5, which is 15, 7.5 on the
    // Icon of 20 by 10. Big doubles that to 30, 15.
    EXPECT_EQ(project.colourAt("Big.png", 30, 15), kRed);
    EXPECT_EQ(project.colourAt("Big.png", 20, 10), kBlue);
    // A blank keeps the canvas, which is the hit area.
    const auto blank = project.index().frames.at("Tray3.png");
    // No pixels are stored, yet the full size is still 40 by 20 points in pixels.
    EXPECT_EQ(std::tuple(blank.width, blank.fullWidth, blank.fullHeight), std::tuple(0, 80, 40));
}

// The palette reaches B by the longest way: through inner, outer and A, which B refers to. C uses
// none of these and lies loose, so it shows what must be left alone.
TEST(Bake, RedoesWhatAChangeReachesAndNothingElse) {
    const Project project;
    project.write("parts/palette.art", R"(<palette tone="#f00"/>)");
    project.write("parts/inner.art", R"(<part name="inner"><box w="4" fill="tone"/></part>)");
    project.write("parts/outer.art", R"(<part name="outer"><inner/></part>)");
    project.write("a/a.art", R"(<pic name="A" size="10"><outer/></pic>)");
    project.write("b/b.art", R"(<pic name="B" size="10"><ref pic="A"/></pic>)");
    project.write("c/c.art", R"(<pic name="C" size="10" loose="1"><box w="8" fill="#0f0"/></pic>)");
    project.run();
    // With unchanged sources the second run writes nothing.
    EXPECT_EQ(project.run(), 0);

    project.write("parts/palette.art", R"(<palette tone="#00f"/>)");
    EXPECT_EQ(project.run(), 3);  // The index and the pages of A and B.
    EXPECT_EQ(project.colourAt("B.png", 5, 5), kBlue);

    // The colour is now written in the part itself, so red can only come from the edited part and
    // not from the palette, which still says blue.
    project.write("parts/inner.art", R"(<part name="inner"><box w="4" fill="#f00"/></part>)");
    project.run();
    EXPECT_EQ(project.colourAt("B.png", 5, 5), kRed);

    // A lost output is made again although no source has changed, and nothing else is written with
    // it.
    std::filesystem::remove(project.output("C.png"));
    EXPECT_EQ(project.run(), 1);
    // Once no source defines C, its old output has to go as well.
    project.write("c/c.art", "");
    project.run();
    EXPECT_FALSE(std::filesystem::exists(project.output("C.png")));
}

// The wall fills most of a page, and the strip finds no room beside it, however much of a page the strip takes.
TEST(Bake, AnOverflowThatFitsGoesOntoATallerPageRatherThanAPageOfItsOwn) {
    // In pixels the wall is 2000 by 2000 and the strip 2000 by 200 or 2000 by 1200.
    for (const char* strip : {"1000 100", "1000 600"}) {
        const Project project;
        project.write("a.art", fmt::format(R"art(<pic name="Wall" size="1000"><box w="W" fill="#fff"/></pic>
            <pic name="Strip" size="{}"><box w="W" fill="#f80"/></pic>)art",
                                           strip));
        project.run();
        const auto index = project.index();
        // Stops here on a wrong count, since the next line reads the first page.
        ASSERT_EQ(index.pages.size(), 1U) << strip;
        // Even the low strip needs 2000 + 200 = 2200 rows below one another.
        EXPECT_GT(index.pages[0].height, 2048);
        const auto& wall = index.frames.at("Wall.png");
        const auto& lower = index.frames.at("Strip.png");
        // Either may come first, but their rows must not overlap.
        EXPECT_TRUE(lower.y >= wall.y + wall.height || wall.y >= lower.y + lower.height);
        EXPECT_EQ(project.colourAt("Strip.png", 500, 50), (Color{255, 136, 0, 255}));
        EXPECT_EQ(project.colourAt("Wall.png", 500, 500), (Color{255, 255, 255, 255}));
    }
}

// Pictures whose names differ only in their closing number are the layers or frames of one thing, drawn together: they
// share a page, though the small layer would fit beside a taller picture of another page.
TEST(Bake, TheLayersOfOneThingShareAPage) {
    const Project project;
    project.write("a.art", R"art(<pic name="Thing_0" size="1000 590"><box w="W" h="H" fill="#fff"/></pic>
        <pic name="Thing_1" size="100"><box w="W" h="H" fill="#f80"/></pic>
        <pic name="Wall" size="1000 600"><box w="W" h="H" fill="#f00"/></pic>
        <pic name="Roof" size="1000 600"><box w="W" h="H" fill="#0f0"/></pic>
        <pic name="Door" size="1000 600"><box w="W" h="H" fill="#00f"/></pic>)art");
    project.run();
    const auto index = project.index();
    // There are four pictures 2000 pixels wide, so three pages mean that at least two of them
    // share one. The small layer must not end up on a page without its partner.
    EXPECT_EQ(index.pages.size(), 3U);
    EXPECT_EQ(index.frames.at("Thing_0.png").page, index.frames.at("Thing_1.png").page);
    EXPECT_EQ(project.colourAt("Thing_1.png", 50, 50), (Color{255, 136, 0, 255}));
}

// The walls are full of scattered circles with a fixed seed, so a difference between the two bakes
// would come from the threads and not from chance.
TEST(Bake, PacksOverflowToMorePagesAndAreTheSameBytesOnAnyNumberOfThreads) {
    const Project one, many;
    for (const Project* project : {&one, &many}) {
        project->write("late/folder.xml", R"(<folder sheet="Late" pack="Late.zip"/>)");
        project->write("late/a.art", R"art(
            <pic name="Wall[1..3]" size="1000"><box w="W" fill="#fff"/>
              <scatter n="9" w="500" seed="n"><circle r="rand(5, 30)" c="#f80"/></scatter></pic>
            <pic name="Back" size="30 20" loose="1"/>)art");
        // One project is baked by a single job and the other by four.
        project->run(project == &one ? 1 : 4);
    }
    // Compared inside EXPECT_TRUE so that a difference does not print two whole archives.
    EXPECT_TRUE(readFile(one.output("packs/Late.zip")) == readFile(many.output("packs/Late.zip")));

    // A sheet with a pack is delivered inside the archive, with no index beside it.
    EXPECT_FALSE(std::filesystem::exists(one.output("Late.plist")));
    // The archive was made a moment ago by this test, so each name is admitted, up to 1 << 30 =
    // 1073741824 bytes.
    const engine::UnzipRules anything{.admits = [](std::string_view) { return true; }, .largestContents = 1 << 30};
    ASSERT_TRUE(engine::unzip(one.output("packs/Late.zip"), one.output("unpacked"), anything));
    const auto pages = one.index("unpacked/Late").pages;
    ASSERT_EQ(pages.size(), 2U);
    EXPECT_EQ(pages[0].file, "Late.pvr.ccz");
    // The name of the second page is taken from the index, which is how a reader of the sheet has
    // to find it.
    EXPECT_TRUE(engine::decodeSheetPage(readFile(one.output("unpacked/" + pages[1].file))));
    // The loose picture travels in the same archive, at its full 30 by 20 points although nothing
    // is drawn on it.
    EXPECT_EQ(engine::Image::load(one.output("unpacked/Back.png")).value().size(), (engine::PixelSize{60, 40}));
}

// A sheet carries a copy of a loose picture on each of its pages, so that the picture batches with what it is drawn
// between; the copies go where the page's own pictures leave room, which stay as they were, and a full page grows at
// its foot.
TEST(Bake, EachPageCarriesACopyOfTheNamedPicturesAndKeepsItsOwnWhereTheyWere) {
    // The flag says whether the pages have to grow to take the copy.
    const std::pair<const char*, bool> cases[] = {
        // A tall and a wide picture leave a corner free; walls that fill their pages leave none.
        {R"(<pic name="Tall" size="100 600"><box w="W" h="H" fill="#fff"/></pic>
            <pic name="Wide" size="600 100"><box w="W" h="H" fill="#fff"/></pic>)",
         false},
        {R"(<pic name="Wall[1..3]" size="1000"><box w="W" fill="#fff"/></pic>)", true},
    };
    for (const auto& [art, grows] : cases) {
        // Returned by pointer, so the project and its temporary folder outlive the lambda and both
        // bakes can be compared. The folder fx has no sheet of its own, so Puff comes out as a
        // loose file.
        const auto bakeWith = [&](const char* manifest) {
            auto project = std::make_unique<Project>();
            project->write("folder.xml", manifest);
            project->write("a.art", art);
            project->write("fx/folder.xml", "<folder/>");
            project->write("fx/fx.art", R"(<pic name="Puff" size="20"><box w="16" fill="#f00"/></pic>)");
            project->run();
            return project;
        };
        // The two bakes differ in the carries attribute alone, so a difference between their
        // sheets is due to the copies.
        const auto plain = bakeWith(R"(<folder sheet="Main"/>)");
        const auto carrying = bakeWith(R"(<folder sheet="Main" carries="Puff.png"/>)");
        const engine::SheetIndex before = plain->index();
        const engine::SheetIndex after = carrying->index();
        // The loop below reads both lists by the same index, so their lengths must agree first.
        ASSERT_EQ(after.pages.size(), before.pages.size()) << art;
        // Whole frames are compared, position and page included.
        for (const auto& [name, frame] : before.frames) EXPECT_EQ(after.frames.at(name), frame) << art << name;
        for (int page = 0; page < std::ssize(after.pages); ++page) {
            // Frames are found by name, so the copy on each page needs a name of its own, made
            // from the page's file and the picture.
            const std::string copy = engine::copyOnPage(after.pages[page].file, "Puff.png");
            ASSERT_TRUE(after.frames.contains(copy)) << art << page;
            EXPECT_EQ(after.frames.at(copy).page, page);
            EXPECT_EQ(carrying->colourAt(copy, 10, 10), kRed);
            // Both ways are checked: a page with a free corner must keep its height, and a full
            // one must gain some.
            EXPECT_EQ(after.pages[page].height > before.pages[page].height, grows) << art << page;
            EXPECT_EQ(after.pages[page].width, before.pages[page].width);
        }
        // The copies come in addition to the loose file and do not replace it.
        EXPECT_TRUE(std::filesystem::exists(carrying->output("Puff.png")));
    }
}

TEST(Bake, RefusesToCarryWhatIsNoPictureOrOntoNoSheet) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<folder sheet="Main" carries="Nowhere.png"/>)", "Nowhere.png is no picture"},
        {R"(<folder carries="Puff.png"/>)", "only a folder with a sheet carries pictures"},
    };
    // Puff exists in both cases, so the second fails for want of a sheet and not for want of the
    // picture.
    for (const auto& [manifest, message] : cases) {
        const Project project;
        project.write("folder.xml", manifest);
        project.write("fx/folder.xml", "<folder/>");
        project.write("fx/fx.art", R"(<pic name="Puff" size="20"><box w="16" fill="#f00"/></pic>)");
        EXPECT_THAT(project.failure(), HasSubstr(message)) << manifest;
    }
}

// The cases run from broken XML, through names, sizes and attributes, to expressions and endless
// references. A bare unknown word is reported as no number, while one inside a sum is reported by
// its name.
TEST(Bake, StopsAtABadSourceWithFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<pic name="A" size="9"><g></pic>)", "mismatch"},
        {R"(<blank name="Good[1..2]"/>)", "Good1.png is already defined"},
        {R"(<pic name="A"/>)", "needs a size"},
        {R"(<pic name="A" size="9 2047"/>)", "1 to 2046 points"},
        {R"(<pic name="A" size="9"><dott/></pic>)", "<dott>"},
        {R"(<pic name="A" size="9"><dot radius="3"/></pic>)", "radius"},
        {R"(<pic name="A" size="9"><dot r="wide * 2"/></pic>)", "wide"},
        {R"(<pic name="A" size="9"><dot r="wide"/></pic>)", "not a number"},
        {R"(<pic name="A" size="9"><box w="4" c="rde"/></pic>)", "not a colour"},
        {R"(<pic name="A" size="9"><ref pic="Nowhere"/></pic>)", "no picture Nowhere.png"},
        {R"(<pic name="A" size="9"><ref pic="A"/></pic>)", "contains itself"},
        {R"(<part name="echo"><echo/></part><pic name="A" size="9"><echo/></pic>)", "without end"},
    };
    for (const auto& [source, message] : cases) {
        const Project project;
        // Gives the cases something sound to collide with or misuse: a part that takes r but no
        // radius, and a Good1 that Good[1..2] defines again.
        project.write("a.art", R"(<part name="dot" r="2"><circle r="r"/></part><blank name="Good1"/>)");
        project.write("bad.art", std::string("\n\n") + source);
        EXPECT_THAT(project.failure(), AllOf(HasSubstr("bad.art:3:"), HasSubstr(message))) << source;
    }
}

// On a canvas of 20 the edges lie at -10 and 10. A box of width 10 at x = 8 spans 3 to 13 and is
// cut at the right; at y = -8 it spans -13 to -3 and is cut at the top. A bleed excuses the sides
// it names and no others, so bleed="top" does not help a box cut at the bottom. The circle of
// radius 10 and the box of 20 by 20 touch the edges without being cut.
TEST(Bake, RefusesAPictureCutByItsCanvasUnlessItBleedsThere) {
    // A bar four points high that crosses the right edge is cut there; shapes that graze or fill the canvas are not.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<pic name="A" size="20 20"><box x="8" w="10" h="4" fill="#f00"/></pic>)", "A.png is cut at its right edge"},
        {R"(<pic name="A" size="20 20"><box y="-8" w="4" h="10" fill="#f00"/></pic>)", "A.png is cut at its top edge"},
        {R"(<pic name="A" size="20 20" bleed="right"><box x="8" w="10" h="4" fill="#f00"/></pic>)", "no error"},
        {R"(<pic name="A" size="20 20" bleed="all"><box y="8" w="4" h="10" fill="#f00"/></pic>)", "no error"},
        {R"(<pic name="A" size="20 20" bleed="top"><box y="8" w="4" h="10" fill="#f00"/></pic>)", "its bottom edge"},
        {R"(<layers name="A%d" size="20 20" last="1" bleed="left"><layer n="1"><box x="-8" w="10" h="4" fill="#f00"/>)"
         R"(</layer></layers>)",
         "no error"},
        {R"(<pic name="A" size="20 20" origin="screen"><box x="576" y="320" w="10" h="4" fill="#f00"/></pic>)",
         "no error"},
        {R"(<pic name="A" size="20 20"><circle r="10" fill="#f00"/></pic>)", "no error"},
        {R"(<pic name="A" size="20 20"><box w="20" h="20" r="4" fill="#f00"/></pic>)", "no error"},
        {R"(<pic name="A" size="20 20" bleed="up"/>)", "bleed names the sides"},
    };
    for (const auto& [source, message] : cases) {
        // A new project for each case, so no cache or output of an earlier one plays a part.
        const Project project;
        project.write("a.art", source);
        EXPECT_THAT(project.failure(), HasSubstr(message)) << source;
    }
}

// The header of a translation that has `forms` plural forms, chosen by `rule`.
std::string poHeader(const std::string& forms = "nplurals=2; plural=(n != 1);") {
    return "msgid \"\"\nmsgstr \"Plural-Forms: " + forms + "\\n\"\n\n";
}

TEST(Bake, BuildsTheTextTableAndRefusesOtherPlaceholders) {
    const Project project;
    const auto translate = [&](const std::string& german) {
        // Holds one text without a translation, one with the translation under test, and "Play"
        // again under a context.
        project.write("text/de.po", poHeader() + "msgid \"Play\"\nmsgstr \"\"\n\nmsgid \"%d of %s\"\nmsgstr \"" +
                                        german + "\"\n\nmsgctxt \"a game\"\nmsgid \"Play\"\nmsgstr \"Spiel\"\n");
    };
    // The order here is the order of each row in the table: 0 is English, 1 French and 2 German.
    project.write("text/languages.xml", R"(<language code="en"/><language code="fr"/><language code="de"/>)");
    translate("%d von %s");
    project.run();
    const auto table = engine::Plist::parse(readFile(project.output("MultiLanguage.plist")));
    const auto& texts = table["%d of %s"].asArray();
    ASSERT_EQ(texts.size(), 3U);
    // French has no file, so its place holds the source text.
    EXPECT_EQ(texts[1].asString(), "%d of %s");
    EXPECT_EQ(texts[2].asString(), "%d von %s");
    // No language translates the plain "Play", so it gets no row.
    EXPECT_FALSE(table.contains("Play"));
    // A text with a context of its own is kept apart, and stands as itself where it has no translation.
    const auto& play = table["a game\004Play"].asArray();
    ASSERT_EQ(play.size(), 3U);
    EXPECT_EQ(play[1].asString(), "Play");
    EXPECT_EQ(play[2].asString(), "Spiel");

    for (const char* wrong : {"%s hat %d", "%d von", "%d % von %s"}) {
        translate(wrong);
        EXPECT_THAT(project.failure(), HasSubstr("de.po:7: the placeholders differ")) << wrong;
    }
}

TEST(Bake, ACountedTextHasEachLanguagesFormsAndItsRule) {
    const Project project;
    project.write("text/languages.xml", R"(<language code="en"/><language code="ru"/><language code="ja"/>)");
    // Gives form 0 for 1 and 21, form 1 for 2 to 4 and 22, and form 2 for 5, and also for 11 and
    // 12, which the tests on n%100 keep out of the first two.
    const std::string russian =
        "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && "
        "(n%100<10 || n%100>=20) ? 1 : 2);";
    const auto translate = [&](const std::string& header, const std::string& forms) {
        project.write("text/ru.po", header + "msgid \"%d Coin\"\nmsgid_plural \"%d Coins\"\n" + forms);
    };
    translate(poHeader(russian), "msgstr[0] \"%d монета\"\nmsgstr[1] \"%d монеты\"\nmsgstr[2] \"%d монет\"\n");
    project.write("text/ja.po", poHeader("nplurals=1; plural=0;") + "msgid \"Play\"\nmsgstr \"プレイ\"\n");
    project.run();

    const auto table = engine::Plist::parse(readFile(project.output("MultiLanguage.plist")));
    const auto& coins = table["%d Coin"].asArray();
    ASSERT_EQ(coins.size(), 3U);
    // English has no file, so its two forms are the msgid and the msgid_plural of the source.
    EXPECT_EQ(coins[0].asArray().size(), 2U);
    EXPECT_EQ(coins[0].asArray()[1].asString(), "%d Coins");
    ASSERT_EQ(coins[1].asArray().size(), 3U);
    EXPECT_EQ(coins[1].asArray()[1].asString(), "%d монеты");
    // Japanese has a file without this text, and a counted text then gets an empty list, not the
    // source text that a plain one gets.
    EXPECT_TRUE(coins[2].asArray().empty());
    const auto languages = engine::Plist::parse(readFile(project.output("Languages.plist")));
    // One rule for each language in the order of languages.xml, English included though no file
    // states its rule.
    ASSERT_EQ(languages["plurals"].asArray().size(), 3U);
    EXPECT_EQ(languages["plurals"].asArray()[0].asString(), "n != 1");
    EXPECT_EQ(languages["plurals"].asArray()[2].asString(), "0");

    // A rule must exist, be readable, and stay within its forms: n % 3 gives 2 for n = 2, but
    // nplurals=2 has only forms 0 and 1. Each form must then be there, with the placeholders of
    // the source.
    const struct {
        std::string header, forms, failure;
    } kWrong[] = {
        {"", "msgstr[0] \"%d монета\"\n", "ru.po:1: its header gives no \"Plural-Forms"},
        {poHeader("nplurals=3; plural=n % 3 ==;"), "msgstr[0] \"%d монета\"\n", "no rule the game can follow"},
        {poHeader("nplurals=2; plural=n % 3;"), "msgstr[0] \"%d монета\"\nmsgstr[1] \"%d монет\"\n",
         "its plural rule gives 2 a form it has not"},
        {poHeader(russian), "msgstr[0] \"%d монета\"\nmsgstr[1] \"%d монеты\"\n", "needs all 3 plural forms"},
        {poHeader(russian), "msgstr[0] \"%d монета\"\nmsgstr[1] \"монеты\"\nmsgstr[2] \"%d монет\"\n",
         "the placeholders differ"},
    };
    for (const auto& [header, forms, failure] : kWrong) {
        // Replaces ru.po alone; the other files stay as they were in the bake that succeeded.
        translate(header, forms);
        EXPECT_THAT(project.failure(), HasSubstr(failure)) << header << forms;
    }
}

TEST(Bake, FontsOfSystemPackagesAreCopiedUnlessTheyMayStayWhereTheyAre) {
    // Read from the machine itself, so the test needs this font installed.
    const std::string system = "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf";
    const Project project;
    project.writeBeside("LICENSE", "the code's licence\n");
    project.writeBeside("LICENSE-assets", "the assets' licence\n");
    // The same bytes under another name and among the packages, to stand for a font that is not
    // the system's.
    project.writeBeside("packages/own/Own.ttf", readFile(system));
    project.writeBeside("packages/own/LICENSE", "the font's licence\n");
    project.write("fonts.xml", R"(<font file="own/Own.ttf" default="true"/>
        <font file=")" + system + R"(" fallback="true"/><credit title="Own" licence="own/LICENSE"/>)");
    // Both rounds use one project, copying first. The second must therefore also remove the copy
    // that the first left in the output.
    for (const bool systemFonts : {false, true}) {
        project.bakeFontsOnly(systemFonts);
        const auto table = engine::decodeFontTable(readFile(project.output(engine::kFontTableFile))).value();
        EXPECT_EQ(table.defaultFile, "fonts/Own.ttf");
        // A font that stays in place is listed by its full path, a copied one by its path in the
        // output.
        EXPECT_EQ(table.fallbacks.at(0), systemFonts ? system : "fonts/NotoSans-Bold.ttf");
        EXPECT_EQ(std::filesystem::exists(project.output("fonts/NotoSans-Bold.ttf")), !systemFonts);
        EXPECT_THAT(
            readFile(project.output("Credits.txt")),
            AllOf(HasSubstr("the code's licence"), HasSubstr("the assets' licence"), HasSubstr("the font's licence")));
    }
}

}  // namespace
}  // namespace bake
