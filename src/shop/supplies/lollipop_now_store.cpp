#include "shop/supplies/lollipop_now_store.h"

#include "shop/supplies/lollipop_batch.h"
#include "state/wallet.h"

using namespace engine;

namespace {

constexpr const char* kIcon = "LollipopYouhaveLollipop.png";

MSSprite* addCountBox(Node* parent, int count, Vec2 position) {
    auto* box = createTPSprite(parent, "LollipopNowBox.png", position);
    addLabel(box, std::to_string(count), {39, 25}, {.size = 30, .box = {56, 36}, .color = kDarkInk, .bold = true});
    createTPSprite(box, kIcon, {84, 26})->setScale(0.65f);
    return box;
}

}  // namespace

void KQLollipopNowStore::init() {
    const auto confirm = [this] {
        collect_();
        close();
    };
    enter({{0.1f, {panel({567, 300}, {472, 391})}},
           {0.3f, {title(phrase("NOW STORE"), {567, 480})}},
           {0.4f, {createFillBar()}},
           {0.5f, {createCapacityNote()}},
           {0.6f, {createFreePlaces()}},
           {0.7f, {button(phrase("Collect"), {568, 173}, {.size = {207, 81}}, confirm, {.delay = 0.3f})}},
           {0.8f, {closeButton({786, 482})}}});
}

Node* KQLollipopNowStore::createFillBar() {
    const int count = getBoosterCount(kBoosterLollipop);
    const float percent = 100.f * static_cast<float>(count) / static_cast<float>(getCandyStorage());
    Node* track =
        addProgressBar(content(), "LollipopNowProgressBack.png", "LollipopNowProgress.png", {576, 405}, percent)
            ->parent();
    addLabel(track, format("%d / %d", count, getCandyStorage()), centerOf(track),
             {.size = 26, .box = {160, 34}, .outline = {kBlack, 2}});
    createTPSprite(track, kIcon, {-4, 18});
    return track;
}

Node* KQLollipopNowStore::createCapacityNote() {
    auto* note = picture("LollipopNowPanel.png", {567, 328});
    addLabel(note, phrase("You can store at a time."), {126, 38}, {.size = 24, .box = {220, 60}, .color = kInk});
    addCountBox(note, getCandyStorage(), {310, 37});
    return note;
}

Node* KQLollipopNowStore::createFreePlaces() {
    auto* box = addCountBox(content(), freeLollipopPlaces(), {582, 252});
    addLabel(box, phrase("Collect"), {-12, 26}, {.size = 30, .box = {140, 38}, .color = kInk, .align = HAlign::Right});
    addLabel(box, phrase("now"), {124, 26}, {.size = 30, .box = {120, 38}, .color = kInk, .align = HAlign::Left});
    return box;
}
