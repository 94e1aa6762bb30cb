#include "widgets/sound_switches.h"

#include "state/sound.h"
#include "widgets/labels.h"
#include "widgets/sprites.h"

using namespace engine;

namespace {

// On, the word stands left of the middle and the knob at the right end; off, the word a little lower right of the
// middle and the knob at the left end.
constexpr Vec2 kOnWord{-25, 0};
constexpr Vec2 kOffWord{20, -3};
constexpr float kOnKnobFromRight = 27;
constexpr float kOffKnobX = 15;

void drawSwitch(MSSprite* track, bool on) {
    track->removeAllChildren();
    track->setPicture(on ? "KQNew_Pause_SoundProgress.png" : "KQNew_Pause_SoundProgressBack.png");
    addLabel(track, on ? phrase("ON") : phrase("OFF"), centerOf(track, on ? kOnWord : kOffWord),
             {.font = kFontDisplay, .size = 25, .box = {60, 32}, .color = on ? kWhite : kInk});
    createTPSprite(track, "KQNew_Pause_SoundProgressRound.png",
                   {on ? track->width() - kOnKnobFromRight : kOffKnobX, track->height() / 2});
}

// The effects' own switch clicks only as it turns them on: turned off, it has nothing to be heard by.
enum class Click { Always, WhenOn };

void addSwitch(TapLayer& layer, Node* box, std::string_view name, float y, const float& volume, void (*save)(float),
               Click click) {
    addLabel(box, name, {122, y}, {.font = kFontDisplay, .size = 40, .box = {115, 40}, .color = kInk, .bold = true});
    auto* track = createTPSprite(box, "KQNew_Pause_SoundProgress.png", {310, y});
    drawSwitch(track, volume > 0);
    const auto flip = [track, &volume, save, click] {
        save(volume > 0 ? 0 : 1);
        // After the change, so that it is heard at the new volume.
        if (click == Click::Always || volume > 0) ButtonSound();
        drawSwitch(track, volume > 0);
    };
    layer.onTap(track, flip, {.delay = 0, .hold = 0.3f, .sound = false});
}

}  // namespace

Node* addSoundSwitches(TapLayer& layer, Node* parent, Vec2 position) {
    auto* box = createSC9Sprite(parent, "Sc9Pop_BG3.png", position, {422, 146});
    constexpr float kSoundY = 110;
    constexpr float kMusicY = 35;
    addSwitch(layer, box, phrase("Sound"), kSoundY, effects, saveEffectsSetting, Click::WhenOn);
    addSwitch(layer, box, phrase("Music"), kMusicY, music, saveMusicSetting, Click::Always);
    return box;
}
