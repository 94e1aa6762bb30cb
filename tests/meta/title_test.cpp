/*
 * Launches the game in a new session for each test and reads the node tree to check the title
 * screen, and the loading overlay that comes after Start. The finders give the topmost matching
 * node or null, so a test asserts the pointer before it reads through it. Pictures of logos are
 * named by language number, while English has a rig instead, which is why the loops over languages
 * start at 1.
 */
#include <gmock/gmock.h>

#include <string>

#include "engine/core/format.h"
#include "engine/fx/rig.h"
#include "engine/gfx/frame_cache.h"
#include "engine/gfx/sprite.h"
#include "engine/scene/director.h"
#include "engine/text/label.h"
#include "meta/title/main_screen.h"
#include "playtest/driver.h"
#include "playtest/script.h"
#include "state/language.h"

using namespace engine;
using playtest::play;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

// The English logo: the rig whose pieces land and then idle.
const Rig* logoRig() {
    // The cast down is valid because the predicate accepts nothing but a Rig. A duration above 0
    // for "animation2" tells the logo from other rigs, and null means that no such rig is shown,
    // which the language test expects for languages 11 and 31.
    return static_cast<const Rig*>(playtest::findTopmost([](Node& node) {
        const auto* rig = playtest::as<Rig>(node);
        return rig && rig->isShown() && rig->animationDuration("animation2") > 0;
    }));
}

std::string logoOf(int language) {
    return format("MainScreenMultiLang_%d.png", language);
}

// Matches by picture name alone and does not ask for visibility or scale, so a logo is found even
// while its scale is still 0.
const Node* sprite(const std::string& picture) {
    return playtest::findTopmost([&](Node& node) {
        const auto* sprite = playtest::as<Sprite>(node);
        return sprite && sprite->pictureName() == picture;
    });
}

TEST(Title, ShowsTheLogoOfTheChosenLanguage) {
    playtest::Session session;
    play("launch\n wait 1.5");
    EXPECT_NE(logoRig(), nullptr);
    for (int language = 1; language < static_cast<int>(languageNames().size()); ++language) {
        EXPECT_THAT(playtest::images(), Not(Contains(logoOf(language))));
    }

    // Another language's logo is one picture, which grows in from nothing from 0.7 s on and stands whole by 1.2 s.
    for (const int language : {11, 31}) {
        SCOPED_TRACE(language);
        selectLanguage(language);
        // The scene is built anew after the language is selected, and the waits count from here:
        // 0.6 s is before the growth starts, 0.9 s is in the middle of it, and 1.3 s is past its
        // end at 1.2 s.
        director().replaceScene(makeTitleScreen);
        play("wait 0.6");
        const Node* logo = sprite(logoOf(language));
        ASSERT_NE(logo, nullptr);
        EXPECT_EQ(logo->scale(), 0);
        play("wait 0.3");
        EXPECT_GT(logo->scale(), 0);
        play("wait 0.4");
        EXPECT_EQ(logo->scale(), 1);
        EXPECT_THAT(playtest::placesOf(logoOf(language)), ElementsAre("742 454 z=2"));
        EXPECT_EQ(logoRig(), nullptr);
    }
}

TEST(Title, HasALogoForEveryLanguage) {
    playtest::Session session;
    play("launch");
    for (int language = 1; language < static_cast<int>(languageNames().size()); ++language) {
        // Looks up the frame without building a scene, and goes on after a failure, so one run
        // names each logo that is missing.
        EXPECT_TRUE(findFrame(logoOf(language))) << logoOf(language);
    }
}

TEST(Title, WritesOnItsButtonsAsLaidOut) {
    playtest::Session session;
    play("launch\n wait 1.5");
    const auto* start = playtest::findLabel("Start");
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->style().fontSize, 78);
    EXPECT_EQ(start->style().box, (Size{268, 78}));
    EXPECT_EQ(start->outlineWidth(), 2);
    // Subtracting the middle of the parent turns the position into an offset from the button's
    // centre, so the check does not depend on where the button stands.
    EXPECT_EQ(start->position() - start->parent()->size().center(), (Vec2{0, 3}));

    const auto* saveProgress = playtest::findLabel("Save Progress");
    ASSERT_NE(saveProgress, nullptr);
    EXPECT_EQ(saveProgress->style().fontSize, 50);
    EXPECT_EQ(saveProgress->style().box, (Size{175, 50}));
    EXPECT_EQ(saveProgress->position() - saveProgress->parent()->size().center(), (Vec2{30, 3}));
}

TEST(Title, HangsItsVersionFromTheTopRight) {
    playtest::Session session;
    play("launch\n wait 1.5");
    const auto* version = playtest::findLabel([](const std::string& text) { return text.starts_with("v."); });
    ASSERT_NE(version, nullptr);
    // With x = 1035 and a width of 100, the right edge of the box lies at 1135.
    EXPECT_EQ(version->worldBox(), (Rect{{1035, 527}, {100, 40}}));
    EXPECT_EQ(version->style().fontSize, 35);
}

TEST(LoadingOverlay, GivesItsAdviceOnOneLineUnderTheBar) {
    playtest::Session session;
    play("launch\n set TruckSubLevels_1_1 1\n wait 1.5\n press Start");
    const auto* advice = playtest::findLabel([](const std::string& text) { return text.starts_with("Advice : "); });
    ASSERT_NE(advice, nullptr);
    const Rect box = advice->worldBox();
    // Centre and size together fix the box: it runs from 18 to 1118 across and from 70 to 150 in
    // height.
    EXPECT_EQ(box.center(), (Vec2{568, 110}));
    EXPECT_EQ(box.size, (Size{1100, 80}));
    EXPECT_EQ(advice->outlineColor(), kBlack);
    EXPECT_EQ(advice->outlineWidth(), 2);
}

}  // namespace
