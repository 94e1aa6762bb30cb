/*
 * Offers the choice between going on with the level and leaving it. init builds the parts,
 * collects the booster slots in slots_ and brings them in group by group; a tap on an owned
 * booster only toggles its slot, and resumeLevel then uses the ticked ones. The back button does
 * the same as Continue.
 */
#include "level/screens/pause_screen.h"

#include "level/level_controls.h"
#include "level/screens/booster_slot.h"
#include "level/screens/quit_popup.h"
#include "level/screens/screen_parts.h"
#include "shop/store/shop_screen.h"
#include "widgets/alert.h"
#include "widgets/sound_switches.h"

using namespace engine;

namespace {

constexpr Size kBoxSize{422, 146};
constexpr Size kButtonSize{208, 80};
constexpr Color kBoostersInk{94, 88, 27};

}  // namespace

void KQPauseScreen::init() {
    auto* back = panel({569, 304}, {494, 557});
    auto* heading = title(shiftTitle(), {568, 561});
    auto* settings = addSoundSwitches(*this, content(), {568, 432});
    auto* boosters = addBoosters();
    auto* resume =
        button(phrase("Continue"), {677, 100}, {.size = kButtonSize}, [this] { resumeLevel(); }, {.delay = 0.3f});
    auto* exit = button(phrase("Exit"), {462, 100}, {.color = ButtonColor::Red, .size = kButtonSize},
                        [this] {
                            // Opened while this screen is still attached, since parent() is
                            // needed. The callback captures nothing and takes the parent as an
                            // argument, because this screen has been removed by the time it runs.
                            openPopup<KQQuitPopup>(parent(), 1000, kTagPause, [](Node& parent) {
                                openPopup<KQPauseScreen>(&parent, 1000, kTagPause);
                            });
                            removeFromParent();
                        },
                        {.delay = 0.3f});
    setBackButton(resume);

    enter({{0.1f, {back}},
           {0.3f, {heading}},
           {0.4f, {settings}},
           {0.5f, {boosters}},
           {0.6f, {slots_.begin(), slots_.end()}},
           {0.7f, {resume, exit}}},
          {.buttonsTakeTapsPoppingIn = true});
}

Node* KQPauseScreen::addBoosters() {
    auto* box = panel({568, 230}, kBoxSize, "Sc9Pop_BG3.png");
    addLabel(box, phrase("Boosters"), {kBoxSize.width / 2, 173},
             {.size = 50, .box = {130, 40}, .color = kBoostersInk, .bold = true});
    for (int i = 0; i < std::ssize(kLevelBoosters); ++i) {
        auto* slot = slots_.emplace_back(content()->add<BoosterSlot>(i, kPauseMarks));
        // Slots stand 127 apart, the first at x 442 and the second at 569.
        slot->setPosition({442 + 127 * i, 230});
        // A slot, unlike the buttons, takes no tap until it has popped in.
        if (slot->state() == BoosterSlot::State::Offered) {
            onTap(slot, [this, slot] { tapBooster(slot); }, {.delay = 0, .when = [slot] { return !isSettling(slot); }});
        }
    }
    return box;
}

void KQPauseScreen::tapBooster(BoosterSlot* slot) {
    if (slot->isOwned()) {
        slot->toggle();
    } else {
        showAlert(this, phrase("You do not have booster"))->onOk([this] { openBoosterShop(this, 999); });
    }
}

// Boosters are used before the level runs again, and the controls are looked up before close(),
// while this screen still has its ancestors. Without a LevelControls above it, the screen just
// closes.
void KQPauseScreen::resumeLevel() {
    for (BoosterSlot* slot : slots_) slot->useIfTicked();
    if (auto* panel = ancestor<LevelControls>()) panel->ResumeAll();
    close();
}
