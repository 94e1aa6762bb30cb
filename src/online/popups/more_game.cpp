/*
 * Builds a vertical strip of icon buttons, each of which plays the button sound and opens its
 * promotion's link. The icons are laid out from the top in table order, and each wiggles at its
 * own interval. A second after opening, the strip scrolls to its start.
 */
#include "online/popups/more_game.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/scene/actions.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "online/links.h"
#include "state/sound.h"
#include "widgets/screen.h"

using namespace engine;

namespace {

struct Promotion {
    const char* icon;
    Link link;
};

// From the top.
constexpr Promotion kPromotions[] = {
    {"MoreGamesIconButton9.png", Link::PromotedGame6}, {"MoreGamesIconButton5.png", Link::PromotedGame4},
    {"MoreGamesIconButton7.png", Link::PromotedGame5}, {"MoreGamesIconButton1.png", Link::PromotedGame1},
    {"MoreGamesIconButton6.png", Link::PromotedGame2}, {"MoreGamesIconButton4.png", Link::PromotedGame3},
};

// At most; on a short screen the tiles close up, so that all of them show.
constexpr float kPitch = 114;

}  // namespace

void moreGame::init() {
    const float height = kDesignSize.height + HeightAdjust;
    // Six icons at the full pitch need 684 points. On a lower strip, say 600 high, the pitch falls
    // to 100 and the content is exactly as high as the strip.
    const float pitch = std::min(kPitch, height / std::size(kPromotions));
    auto* strip = add<ScrollView>(Size{100, height}, Axis::Vertical);
    strip->setPosition(960, 0);
    strip->setContentSize({strip->width(), pitch * std::size(kPromotions)});

    float y = strip->content().height() - pitch / 2;
    for (const Promotion& promotion : kPromotions) {
        auto* icon = strip->content().add<Button>(promotion.icon, [link = promotion.link] {
            ButtonSound();
            openLink(link);
        });
        icon->setPosition(strip->width() / 2, y);
        // The random wait is drawn once, when the action is built, so each icon keeps its own
        // rhythm and they rarely move together.
        icon->run(forever(delay(lookFloat(2, 4)), rotateTo(0.15f, -5), rotateTo(0.15f, 5), rotateTo(0.15f, 0)));
        y -= pitch;
    }
    strip->scrollToEnd();
    run(after(1, [strip] { strip->scrollToStart(1); }));
}
