/*
 * Confirms the exit and then carries it out. init shows the heart that breakHeart later shatters
 * in place; quit locks the popup, calls for the heart and goes to the world map, unless
 * leaveEventKitchen handles the exit. The cross runs back_ instead and takes no heart.
 */
#include "level/screens/quit_popup.h"

#include "level/screens/screen_parts.h"
#include "state/level_state.h"
#include "state/sound.h"
#include "state/timers.h"
#include "state/wallet.h"
#include "widgets/navigation.h"

using namespace engine;

void KQQuitPopup::init() {
    const bool free = hasUnlimitedHearts();
    auto* back = panel({568, 321}, {440, 309});
    auto* heading = title(shiftTitle(), {568, 462});
    heart_ = picture(free ? "KQ_QuitInfinityheart.png" : "QuitFulHeart.png", {568, 379});
    constexpr Color kQuitInk{94, 88, 27};
    auto* question = label(phrase("Really Want to quit!"), {568, 310},
                           {.size = 50, .box = {320, 36}, .color = kQuitInk, .bold = true});
    auto* warning =
        label(phrase("You will lose a life"), {568, 265}, {.size = 50, .box = {320, 33}, .color = kQuitInk});
    // Hidden rather than left out, so that enter can list it either way.
    warning->setVisible(!free);
    auto* ok = button(phrase("OK"), {568, 193}, {.fontSize = 50}, [this] { quit(); }, {.delay = 0});
    auto* cross = closeButton({772, 492},
                              [this] {
                                  // back_ runs first: it needs the parent, and it belongs to the
                                  // popup being removed.
                                  back_(*parent());
                                  removeFromParent();
                              },
                              {.delay = 0.3f});

    enter({{0.1f, {back}}, {0.3f, {heading}}, {0.4f, {heart_, question, warning}}, {0.5f, {ok}}, {0.6f, {cross}}},
          {.buttonsTakeTapsPoppingIn = true});
}

void KQQuitPopup::breakHeart() {
    // Each piece starts where it sat in the whole heart and springs to its place in the picture of the broken one.
    constexpr Vec2 kStarts[] = {{5, 0}, {-5, 0}, {12, -14}, {4, -20}, {-4, -18}, {-12, -14}};
    heart_->setPicture("QuitBrokenHeartGlow.png");
    for (int i = 0; i < std::ssize(kStarts); ++i) {
        const Vec2 home = centerOf(heart_);
        auto* piece = createTPSprite(heart_, format("QuitBrokenHeart%d.png", i + 1), home + kStarts[i]);
        // The first two pieces are the halves: they start tilted by 8 and -8 and hop 10 high while
        // they straighten; the other four go home without a hop.
        const bool half = i < 2;
        if (half) piece->setRotation(i == 0 ? 8 : -8);
        piece->run(together(jumpTo(0.2f, home, half ? 10 : 0), rotateTo(0.2f, 0)));
    }
    playSound("HEART BREAK.mp3");
}

// Locking first keeps a second tap from taking a second heart. Unlimited hearts are asked about
// again, as they may have run out since init. The 0.3 second wait lets the 0.2 second break
// finish.
void KQQuitPopup::quit() {
    lockForGood();
    if (!hasUnlimitedHearts()) breakHeart();
    DECHearts(1);
    if (!leaveEventKitchen(this)) lockThen(0.3f, [] { RedirectToWorld(RunningTruck); });
}
