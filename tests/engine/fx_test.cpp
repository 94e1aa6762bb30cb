/*
 * Plays rigs and particle systems on a stage and judges them by the vertices and batches of a
 * recorded frame, not by pixels. The fixture writes rigs, styles and sheet indexes into a
 * temporary folder and loads them from there. A test then moves time on with wait() and measures
 * the result with drawn(). For particles the draw is itself a step: they catch up with the clock
 * as they are drawn, so particleCount() is read after drawn().
 */
#include <gmock/gmock.h>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/fx/fields.h"
#include "engine/fx/particle_style.h"
#include "engine/fx/particles.h"
#include "engine/fx/rig.h"
#include "engine/fx/rig_data.h"
#include "engine/gfx/frame_cache.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/sheet_format.h"
#include "engine/gfx/sprite.h"
#include "engine/io/files.h"
#include "engine/io/missing.h"
#include "engine/io/plist.h"
#include "engine/io/temp_folder.h"
#include "engine/stage.h"

namespace engine {
namespace {

using testing::ElementsAre;

// The file's y axis points down, the scene's up. At rest the dot stands 100 + 100 - 50 = 150 above
// the rig: the hand, the slot, then the origin taken off. The first skin shows at the start.
// Vanish takes Reach's keys and adds one that empties the slot from 0.25 on.
constexpr const char* kArm = R"(
<rig pictures="%" skins="Small Large" origin="0 50">
  <bone name="arm" at="0 0"><bone name="hand" at="0 -100"><slot name="Dot" at="0 -100"/></bone></bone>
  <animation name="Swing" length="1"><key bone="arm" turn="0 90"/></animation>
  <animation name="Reach" length=".5"><key bone="hand" y="0 -20"/></animation>
  <animation name="Vanish" length=".5" like="Reach"><key slot="Dot" show="Dot .25:-"/></animation>
</rig>)";

class Fx : public Stage {
protected:
    Fx() {
        const SheetFrame small{.width = 4, .height = 4, .fullWidth = 4, .fullHeight = 4};
        const SheetFrame large{.width = 20, .height = 20, .fullWidth = 20, .fullHeight = 20};
        // The dots differ only in size, 4 and 20, so the width of what is drawn tells which one a
        // rig shows. The page dots.pvr.ccz is named but not written, as these tests stop at the
        // draw list.
        addSheet(file("dots.plist", encodeSheetIndex({.scale = 1,
                                                      .pages = {{"dots.pvr.ccz", 20, 20}},
                                                      .frames = {{"SmallDot.png", small}, {"LargeDot.png", large}}})));
        clearMissingAssets();
    }
    // The sheet is registered outside the fixture, so without this later tests would still find
    // its pictures.
    ~Fx() override { clearFrameCache(); }

    std::string file(const std::string& name, std::string_view text) {
        files::write(folder / name, text);
        return folder / name;
    }

    // The picture is set here over whatever the caller gave. Each call writes the same
    // sparks.plist, so a second one in a test replaces the first file.
    ParticleSystem* emitter(Plist::Dictionary fields) {
        fields["pictures"] = "SmallDot.png";
        return root->add<ParticleSystem>(file("sparks.plist", Plist(fields).toXml()));
    }

    // The box around everything that the scene draws.
    Rect drawn() {
        Renderer renderer;
        renderer.begin({{-500, -500}, {1000, 1000}}, {1000, 1000});
        root->visit(renderer, {});
        renderer.end();
        // Without a vertex the bounds below would stay crossed and give a box of size -1000, where
        // an empty scene is to equal Rect{}.
        if (renderer.drawList().vertices.empty()) return {};
        Vec2 low{500, 500};
        Vec2 high = -low;
        for (const GpuVertex& vertex : renderer.drawList().vertices) {
            low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
            high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
        }
        return {low, {high.x - low.x, high.y - low.y}};
    }

    TempFolder folder;
};

TEST_F(Fx, BonesCarryTheirChildrenTracksAddUpAndTheLastPoseHolds) {
    Rig* rig = root->add<Rig>(file("arm.skel", kArm));
    EXPECT_LT(drawn().center().distanceTo({0, 150}), 0.01);
    rig->setAnimation(0, "Swing");
    rig->setAnimation(1, "Reach");
    wait(2);
    // Swing has turned the arm by 90, which carries the hand from above it to its right, 100 + 20
    // away with Reach's shift. The slot still stands 100 above the hand: the turn moves the hand's
    // place but does not tilt it. So x = 120 and y = 100 - 50 = 50.
    EXPECT_LT(drawn().center().distanceTo({120, 50}), 0.01);

    const float small = drawn().size.width;
    rig->setSkin("Large");
    EXPECT_NEAR(drawn().size.width - small, 16, 0.01);
    rig->setAnimation(1, "Vanish");
    wait(0.3F);
    EXPECT_EQ(drawn(), Rect{});
    rig->setToSetupPose();
    EXPECT_LT(drawn().center().distanceTo({0, 150}), 0.01);

    rig->setSlotVisible("Dot", false);
    EXPECT_EQ(drawn(), Rect{});
    // A second rig from the same file still shows the slot: hiding belongs to one rig, not to the
    // file's data.
    EXPECT_TRUE(root->add<Rig>(folder / "arm.skel")->isSlotVisible("Dot"));
}

TEST_F(Fx, AQueueWaitsForTheEndOfALoopsRoundAndThenRunsDry) {
    Rig* rig = root->add<Rig>(file("arm.skel", kArm));
    std::vector<std::string> completed;
    rig->onComplete([&](int, const std::string& name) { completed.push_back(name); });
    rig->setAnimation(0, "Swing", true);
    wait(1.5F);
    rig->addAnimation(0, "Reach");
    wait(0.4F);
    EXPECT_EQ(rig->currentAnimation(0), "Swing");
    EXPECT_TRUE(rig->hasQueued(0));
    wait(0.2F);
    EXPECT_EQ(rig->currentAnimation(0), "Reach");
    // Reach began at 2.0 and has about 0.4 left, which double speed plays in 0.2, within the wait.
    // At plain speed it would still be playing.
    rig->setTimeScale(2);
    wait(0.25F);
    EXPECT_FALSE(rig->isPlaying(0));
    EXPECT_THAT(completed, ElementsAre("Swing", "Swing", "Reach"));
}

TEST_F(Fx, MissingAndDamagedFilesAreReportedAndDrawNothing) {
    const std::string damaged =
        file("bad.skel", R"(<rig><animation name="A" length="1"><key bone="x" y="1"/></animation></rig>)");
    for (const std::string& name : {damaged, folder / "absent"}) {
        Rig* rig = root->add<Rig>(name);
        rig->setAnimation(0, "A");
        EXPECT_EQ(rig->animationDuration("A"), 0);
        root->add<ParticleSystem>(name);
    }
    wait(1);
    EXPECT_EQ(drawn(), Rect{});
    // Two files, each asked for once as a rig and once as a particle style, make four reports.
    EXPECT_EQ(missingAssets().size(), 4U);
}

std::string repeated(std::string_view text, std::size_t times) {
    std::string all;
    for (std::size_t time = 0; time < times; ++time) all += text;
    return all;
}

TEST(FxFiles, RigsAndParticlesBeyondTheirLimitsAreDamaged) {
    const std::string manyWords = repeated("1 ", fields::kMostWords + 1);
    // Each animation is like the one before, and so takes all its keys again.
    std::string chain = R"(<rig><animation name="A0" length="1"><key bone="root" x=")" +
                        repeated("1 ", fields::kMostWords) + R"("/></animation>)";
    // A0 and its copies hold (kMostKeys / kMostWords + 1) * kMostWords keys, which passes the
    // limit even when the division rounds down: with limits of 10 and 4, three animations hold 12.
    for (std::size_t link = 1; link <= RigData::kMostKeys / fields::kMostWords; ++link) {
        chain += format(R"(<animation name="A%d" length="1" like="A%d"/>)", link, link - 1);
    }
    chain += "</rig>";
    const struct {
        const char* what;
        std::string xml;
    } kRigs[] = {
        {"300,000 nested bones", "<rig>" + repeated("<bone>", 300'000) + repeated("</bone>", 300'000) + "</rig>"},
        {"20,000 animations",
         "<rig>" + repeated(R"(<animation name="A" length="1"><key bone="root" x="1"/></animation>)", 20'000) +
             "</rig>"},
        {"30,000 slots", "<rig>" + repeated(R"(<slot name="S"/>)", 30'000) + "</rig>"},
        {"a key of too many words",
         R"(<rig><animation name="A" length="1"><key bone="root" x=")" + manyWords + R"("/></animation></rig>)"},
        {"animations that copy too many keys", chain},
    };
    for (const auto& [what, xml] : kRigs) EXPECT_THROW(RigData::parse(xml), RigError) << what;
    EXPECT_THROW(ParticleStyle::parse(Plist::Dictionary{{"pictures", manyWords}}), std::runtime_error);
}

TEST_F(Fx, ParticlesCatchUpWhenDrawnWithoutTouchingTheGamesRandomness) {
    seedRandom(7);
    ParticleSystem* sparks = emitter({{"count", "20"}, {"life", "1"}, {"speed", "50 20"}});
    wait(30);
    drawn();
    // 20 particles that live 1 second mean 20 births a second. After 30 undrawn seconds one draw
    // must show that steady number; half a life after stop(), half of them are left.
    EXPECT_NEAR(sparks->particleCount(), 20, 1);
    sparks->stop();
    wait(0.5F);
    drawn();
    EXPECT_NEAR(sparks->particleCount(), 10, 1);
    // The next shared number is still the first that seed 7 gives, so the particles took none.
    EXPECT_EQ(randomBits(), Random(7).bits());
}

TEST_F(Fx, FreeParticlesStayBehindAndGroupedOnesFollow) {
    ParticleSystem* sparks = emitter({{"count", "1"}, {"life", "5"}});
    wait(0.1F);
    drawn();
    sparks->setPosition(100, 0);
    EXPECT_NEAR(drawn().center().x, 0, 0.01);
    sparks->setGrouped(true);
    EXPECT_NEAR(drawn().center().x, 100, 0.01);
}

TEST_F(Fx, ABurstWaitsForItsRestartAndRemovesItselfOnTimeUndrawn) {
    const Handle<ParticleSystem> burst = emitter({{"count", "9"}, {"life", ".8 .2"}, {"duration", ".5"}});
    burst->setAutoRemove(true);
    burst->stop();
    wait(3);
    ASSERT_TRUE(burst);
    EXPECT_EQ(drawn(), Rect{});
    burst->restart();
    // The last particle is gone at most 0.5 + 0.8 + 0.2 = 1.5 after the restart, so the burst is
    // still there at 1.45 and gone at 1.55. Nothing draws it meanwhile, so its removal must go by
    // the clock.
    wait(1.45F);
    ASSERT_TRUE(burst);
    EXPECT_FALSE(burst->isEmitting());
    wait(0.1F);
    EXPECT_FALSE(burst);
}

// A page that carries a copy of a particle's picture lends it to the emitters that hang on its pictures, at any depth,
// so that their particles are drawn from the same texture as what they are drawn between; elsewhere the picture's own
// page serves.
TEST_F(Fx, AnEmitterDrawsFromTheCopyOnThePageOfThePictureItHangsOn) {
    const SheetFrame pan{.width = 20, .height = 20, .fullWidth = 20, .fullHeight = 20};
    const SheetFrame dot{.x = 30, .width = 4, .height = 4, .fullWidth = 4, .fullHeight = 4};
    addSheet(file("room.plist",
                  encodeSheetIndex({.scale = 1,
                                    .pages = {{"room.pvr.ccz", 40, 20}},
                                    .frames = {{"Pan.png", pan}, {copyOnPage("room.pvr.ccz", "SmallDot.png"), dot}}})));
    const std::string sparks =
        file("sparks.plist", Plist({{"pictures", "SmallDot.png"}, {"count", "5"}, {"size", "4"}}).toXml());
    // How many textures the frame draws from. The particles are drawn at their picture's size, as a page's own pictures
    // are, so that none is given a texture of its own.
    const auto texturesWith = [&](const std::function<void(Node&)>& hang) {
        root->removeAllChildren();
        hang(*root->add<Sprite>("Pan.png"));
        wait(0.5F);
        Renderer renderer;
        renderer.begin({{-500, -500}, {1000, 1000}}, {1000, 1000});
        root->visit(renderer, {});
        renderer.end();
        int textures = 0;
        // A texture counts once for each batch that uses it, so 1 means a single batch of a single
        // texture.
        for (const Batch& batch : renderer.drawList().batches) textures += batch.textureCount;
        return textures;
    };
    EXPECT_EQ(texturesWith([&](Node& pan) { pan.add<ParticleSystem>(sparks); }), 1);
    EXPECT_EQ(texturesWith([&](Node& pan) { pan.add<Node>()->add<ParticleSystem>(sparks); }), 1);
    EXPECT_EQ(texturesWith([&](Node&) { root->add<ParticleSystem>(sparks); }), 2);
    EXPECT_EQ(texturesWith([&](Node& pan) { pan.add<Sprite>("LargeDot.png")->add<ParticleSystem>(sparks); }), 2);
    EXPECT_TRUE(missingAssets().empty());
}

}  // namespace
}  // namespace engine
