#include "shop/prompts/rate_us.h"

#include "engine/core/random.h"
#include "online/demo_class.h"
#include "online/links.h"
#include "state/stored.h"
#include "widgets/figures.h"

using namespace engine;

namespace {

constexpr int kTrack = 1;
constexpr const char* kIdleAnimations[] = {"Idle_EB", "Idle", "Random2", "Idle_EB", "Idle"};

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
    auto* heading = title(phrase("RATE US"), {543, 515});
    auto* complain =
        button(phrase("Complain"), {421, 171}, {.color = ButtonColor::Blue, .size = kButton, .fontSize = 35},
               demoClass::OpenEmailComposer);
    auto* praise =
        button(phrase("5 Star"), {663, 171}, {.size = kButton, .fontSize = 35}, [this] { rate(); }, {.delay = 0.3f});
    enter({{0.1f, {back}},
           {0.3f, {heading}},
           {0.4f, {rating}},
           {0.5f, {complain}},
           {0.6f, {praise}},
           {0.7f, {createDontAsk()}},
           {0.8f, {closeButton({843, 506})}}});
}

Node* KQRateUS::createRatingPanel() {
    auto* board = picture("KQ_RateUsPenal.png", {543, 348});
    addLabel(board, phrase("Do you like the game?"), {345, 198}, {.size = 34, .box = {340, 44}, .outline = {kInk, 3}});
    addLabel(board, phrase("Good rating will encourage us to give you more awesome content!"), {350, 52},
             {.size = 24, .box = {340, 76}, .color = kInk});
    for (const float x : {215.f, 280.f, 345.f, 410.f, 475.f}) createTPSprite(board, "KQ_RateusStar.png", {x, 134});
    createTPSprite(board, "KQ_RateUsFood1.png", {586, 166});
    createTPSprite(board, "KQ_RateUsFood2.png", {620, 90});
    createTPSprite(board, "KQ_RateUsFood3.png", {600, -4});

    Rig* chef = addPopupChef(board, {92, 5}, 0.6f);
    chef->setAnimation(kTrack, "Idle_EB");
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
        tick->setVisible(!tick->isVisible());
        saveBool("DontAskAgainRateus", tick->isVisible());
    };
    return onTap(area, toggle, {.delay = 0, .squash = false});
}

void KQRateUS::rate() {
    if (!askHostOnce()) openLink(Link::StorePage);
    removeFromParent();
}
