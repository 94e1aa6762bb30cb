/*
 * Drives widgets with simulated touches, wheel turns and keys, then checks their state. The
 * widgets are added to the stage's root, and input reaches them through the same input() as the
 * focus. Motion needs time, so a test lets frames pass before it reads an offset.
 */
#include "engine/stage.h"
#include "engine/ui/button.h"
#include "engine/ui/edit_box.h"
#include "engine/ui/scroll_view.h"

namespace engine {
namespace {

using Widgets = Stage;

TEST_F(Widgets, ListTellsTapsFromDragsAndHidesWhatIsScrolledOut) {
    auto* list = root->add<ScrollView>(Size(200, 200), Axis::Vertical);
    list->setContentSize({200, 1000});
    int taps = 0;
    auto* button = list->content().add<Button>("row.png", [&] { ++taps; });
    button->setSize({200, 100});
    // Offset 0 shows the top of the content, so height 900 appears at 900 - (1000 - 200) = 100,
    // under the first tap.
    button->setPosition(100, 900);
    tap({100, 100});
    EXPECT_EQ(taps, 1);

    input().touchBegan({100, 100});
    input().touchMoved({100, 300});
    wait(0.5f);
    input().touchEnded({100, 300});
    wait(1);
    EXPECT_NEAR(list->offset(), 200, 1);
    tap(button->worldPosition());
    EXPECT_EQ(taps, 1);

    input().wheel({100, 100}, {0, -50});
    wait(1);
    EXPECT_EQ(list->offset(), 800);

    input().touchBegan({100, 10});
    input().touchMoved({100, 190});
    frames(1);
    input().touchEnded({100, 190});
    wait(2);
    EXPECT_NEAR(list->offset(), 800, 0.01) << "it springs back from beyond the end";
}

TEST_F(Widgets, EditBoxCountsCharactersAndGivesUpTheFocus) {
    auto* box = root->add<EditBox>(EditBoxOptions{.size = {200, 40}, .maxLength = 5, .capitalizesWords = true});
    tap({0, 0});
    // The line break is dropped and 本 would be the sixth character. Characters are counted, not
    // bytes.
    input().typeText("a\nü b日本");
    EXPECT_EQ(box->text(), "Aü B日");
    input().editKey(EditKey::Backspace);
    input().editKey(EditKey::Home);
    input().editKey(EditKey::Right);
    input().editKey(EditKey::Delete);
    EXPECT_EQ(box->text(), "A B");

    tap({500, 500});
    EXPECT_FALSE(input().wantsText());
    box->focus();
    box->removeFromParent();
    EXPECT_FALSE(input().wantsText());
}

}  // namespace
}  // namespace engine
