/*
 * Builds the rating popup from a board with stars and an animated chef, two buttons and a check
 * box. The 5 Star button goes through askHostOnce, so the host's dialogue gets the first request
 * and the store page the later ones. Being static, askHostOnce can also use up that first request
 * without the popup.
 */
#include "shop/prompts/rate_us.h"

#include "engine/core/random.h"
#include "online/demo_class.h"
#include "online/links.h"
#include "state/stored.h"
#include "widgets/figures.h"

using namespace engine;

namespace {

constexpr int kTrack = 1;
// Repeated names weight the pick: Idle_EB and Idle fill two places of five each, Random2 one.
constexpr const char* kIdleAnimations[] = {"Idle_EB", "Idle", "Random2", "Idle_EB", "Idle"};

// Runs over and over from the schedule in createRatingPanel. It adds two animations only when none
// is queued, so the queue is refilled but does not grow without end.
void IdleAnimation(Rig* chef) {
    if (chef->hasQueued(kTrack)) return;
    chef->addAnimation(kTrack, lookPick(kIdleAnimations));
    chef->addAnimation(kTrack, "Idle");
}

}  // namespace

bool KQRateUS::askHostOnce() {
    if (!firstTime("RateusOpenOnce")) return false;
    demoClass::InAppReviewOpen();
    return true;
}

void KQRateUS::init() {
    constexpr Size kButton{224, 86};
    auto* back = panel({543, 294}, {630, 436});
    auto* rating = createRatingPanel();
    auto* heading = title(phrase("RATE US"), {539, 505});
    auto* complain = button(phrase("Complain"), {421, 171},
                            {.color = ButtonColor::Blue, .size = kButton, .fontSize = 35, .outline = Color{0, 74, 122}},
                            demoClass::OpenEmailComposer);
    auto* praise =
        button(phrase("5 Star"), {663, 171}, {.size = kButton, .fontSize = 35}, [this] { rate(); }, {.delay = 0.3f});
    enter({{0.1f, {back}},
           {0.3f, {heading}},
           {0.4f, {rating}},
           {0.5f, {complain}},
           {0.6f, {praise}},
           {0.7f, {createDontAsk()}},
           {0.8f, {closeButton({843, 506})}}},
          {.buttonsTakeTapsPoppingIn = true});
}

Node* KQRateUS::createRatingPanel() {
    // The stars stand at their places on the popup, over the board that holds them.
    constexpr Vec2 kStars[] = {{467, 365}, {534, 365}, {601, 365}, {669, 365}, {736, 365}};
    auto* board = picture("KQ_RateUsPenal.png", {542, 348});
    // Turns a point on the popup into one on the board by way of the board's centre: the first
    // star, at 467, 365, is 75 left of and 17 above the board's position.
    const auto onBoard = [board](Vec2 point) { return point - board->position() + centerOf(board); };
    addLabel(board, phrase("Do you like the game?"), {297.73f, 213.19f},
             {.size = 40, .box = {340, 44}, .outline = {kInk, 2}});
    addLabel(board, phrase("Good rating will encourage us to give you more awesome content!"), {361.63f, 37.99f},
             {.size = 36, .box = {353, 57}, .color = kInk});
    for (const Vec2 star : kStars) createTPSprite(board, "KQ_RateusStar.png", onBoard(star));
    createTPSprite(board, "KQ_RateUsFood1.png", {586, 166});
    createTPSprite(board, "KQ_RateUsFood2.png", {620, 90});
    createTPSprite(board, "KQ_RateUsFood3.png", {600, -4});

    Rig* chef = addPopupChef(board, {92, 5}, 0.6f);
    chef->setAnimation(kTrack, "Idle_EB");
    // The opening run is Idle_EB and three times Random1; IdleAnimation holds off until that queue
    // has emptied.
    for (int i = 0; i < 3; ++i) chef->addAnimation(kTrack, "Random1");
    chef->schedule("idle", 0, [chef] { IdleAnimation(chef); });
    return board;
}

Node* KQRateUS::createDontAsk() {
    auto* area = picture("KQ_RateUsShape.png", {543, 94});
    addLabel(area, phrase("Don't ask again"), centerOf(area, {-18, 0}), {.size = 22, .box = {170, 30}});
    auto* box = createTPSprite(area, "KQ_RateUsBox.png", {area->width() - 30, area->height() / 2});
    auto* tick = createTPSprite(box, "KQ_RateUsTick.png", centerOf(box, {3, 3}));
    tick->setVisible(false);
    const auto toggle = [tick] {
        // The tick's visibility is the only state kept here, and each tap saves it, so closing the
        // popup needs no further step.
        tick->setVisible(!tick->isVisible());
        saveBool("DontAskAgainRateus", tick->isVisible());
    };
    return onTap(area, toggle, {.delay = 0, .squash = false});
}

void KQRateUS::rate() {
    if (!askHostOnce()) openLink(Link::StorePage);
    removeFromParent();
}
