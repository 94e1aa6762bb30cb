#include "level/screens/pause_screen.h"

#include "foundation/alert.h"
#include "foundation/sound.h"
#include "level/boost_top_panel.h"
#include "level/screens/booster_slot.h"
#include "level/screens/quit_popup.h"
#include "level/screens/screen_parts.h"

using namespace engine;

namespace {

constexpr Size kBoxSize{422, 146};
constexpr Size kButtonSize{208, 80};

void drawSwitch(MSSprite* track, bool on) {
    track->removeAllChildren();
    track->setPicture(on ? "KQNew_Pause_SoundProgress.png" : "KQNew_Pause_SoundProgressBack.png");
    addLabel(track, on ? phrase("ON") : phrase("OFF"), centerOf(track, {on ? -20 : 20, 0}),
             {.font = kFontDisplay, .size = 25, .box = {60, 32}, .color = on ? kWhite : kInk});
    createTPSprite(track, "KQNew_Pause_SoundProgressRound.png", {on ? track->width() - 24 : 24, track->height() / 2});
}

}  // namespace

void KQPauseScreen::init() {
    auto* back = panel({569, 304}, {494, 557});
    auto* heading = title(shiftTitle(), {568, 561});
    auto* settings = addSettings();
    auto* boosters = addBoosters();
    auto* resume =
        button(phrase("Continue"), {677, 100}, {.size = kButtonSize}, [this] { resumeLevel(); }, {.delay = 0.3f});
    auto* exit = button(phrase("Exit"), {462, 100}, {.color = ButtonColor::Red, .size = kButtonSize},
                        [this] {
                            openPopup<KQQuitPopup>(parent(), 1000, kTagPause);
                            removeFromParent();
                        },
                        {.delay = 0.3f});
    setBackButton(resume);

    enter({{0.1f, {back}},
           {0.3f, {heading}},
           {0.4f, {settings}},
           {0.5f, {boosters}},
           {0.6f, {slots_.begin(), slots_.end()}},
           {0.7f, {resume, exit}}});
}

Node* KQPauseScreen::addSettings() {
    auto* box = panel({568, 432}, kBoxSize, "Sc9Pop_BG3.png");
    addSwitch(box, phrase("Sound"), 107, effects, saveEffectsSetting);
    addSwitch(box, phrase("Music"), 40, music, saveMusicSetting);
    return box;
}

void KQPauseScreen::addSwitch(Node* box, std::string_view name, float y, const float& volume, void (*save)(float)) {
    addLabel(box, name, {122, y}, {.font = kFontDisplay, .size = 36, .box = {170, 44}, .color = kInk});
    auto* track = createTPSprite(box, "KQNew_Pause_SoundProgress.png", {310, y});
    drawSwitch(track, volume > 0);
    const auto flip = [track, &volume, save] {
        save(volume > 0 ? 0 : 1);
        ButtonSound();  // After the change, so that it is heard at the new volume.
        drawSwitch(track, volume > 0);
    };
    onTap(track, flip, {.delay = 0, .hold = 0.3f, .sound = false});
}

Node* KQPauseScreen::addBoosters() {
    auto* box = panel({568, 230}, kBoxSize, "Sc9Pop_BG3.png");
    addLabel(box, phrase("Boosters"), {kBoxSize.width / 2, 173},
             {.size = 34, .box = {300, 42}, .color = kInk, .bold = true});
    for (int i = 0; i < std::ssize(kLevelBoosters); ++i) {
        auto* slot = slots_.emplace_back(content()->add<BoosterSlot>(i));
        slot->setPosition({442 + 127 * i, 230});
        if (slot->state() == BoosterSlot::State::Offered) onTap(slot, [this, slot] { tapBooster(slot); }, {.delay = 0});
    }
    return box;
}

void KQPauseScreen::tapBooster(BoosterSlot* slot) {
    if (slot->isOwned()) {
        slot->toggle();
    } else {
        openPopup<KQAleartMsgCommon>(this, 100)->SetTextName(phrase("You do not have booster"), true, 1);
    }
}

void KQPauseScreen::resumeLevel() {
    for (BoosterSlot* slot : slots_) slot->useIfTicked();
    if (auto* panel = ancestor<BoostTopPanel>()) panel->ResumeAll();
    close();
}
