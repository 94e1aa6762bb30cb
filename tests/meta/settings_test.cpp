/*
 * Plays the settings screen in scripted sessions and checks two effects that come with a delay: a
 * download that is cancelled offers its button again, and the language highlight moves only some
 * time after a tap.
 */
#include <gmock/gmock.h>

#include "engine/text/label.h"
#include "online/demo_class.h"
#include "playtest/driver.h"
#include "playtest/script.h"

using namespace engine;
using playtest::play;
using testing::ElementsAre;

namespace {

TEST(Settings, OfferTheDownloadAgainWhenItBreaksOffOnTheTitleScreen) {
    playtest::Session session;
    play("launch\n wait 1.5\n tapimage UITP_Setting.png\n wait 1\n press \"Download All\"");
    play("expect texts = \"Downloading ...\"");
    demoClass::cancelDownload();
    play("until texts = \"Download All\" 2");
}

// A label that is not found gives a default Vec2 instead of a null dereference, so the tap still
// takes place and the expectations after it have to tell.
Vec2 middleOfLabel(std::string_view text) {
    const Label* label = playtest::findLabel(text);
    return label ? label->worldBox().center() : Vec2{};
}

// The highlight follows a chosen language 0.2 s after the tap, and a second choice meanwhile is not taken.
TEST(Settings, MoveTheLanguageHighlightAMomentAfterTheTap) {
    playtest::Session session;
    play("launch\n wait 1.5\n tapimage UITP_Setting.png\n wait 1\n press Language\n wait 1");
    const auto highlighted = [] { return playtest::boxesOf("MultiPanelBGSelected.png"); };
    const auto english = highlighted();
    playtest::tap(middleOfLabel("Deutsch"), 0.1);
    EXPECT_EQ(highlighted(), english);
    // This tap falls within the 0.2 s in which the first choice is still pending. The match on a
    // single box below also requires that just one highlight is left.
    playtest::tap(middleOfLabel("Español"), 0.1);
    play("wait 0.5");
    EXPECT_THAT(highlighted(), ElementsAre("566 259 739 330"));
}

}  // namespace
