/*
 * Builds a popup that shows how full the lollipop storage is, how much it holds and how many
 * lollipops still fit, and runs the callback it was given once the player confirms. Each create
 * function hands back the one node that carries its part, so init() can let the parts enter one
 * after another.
 */
#include "shop/supplies/lollipop_now_store.h"

#include "shop/supplies/lollipop_batch.h"
#include "state/wallet.h"

using namespace engine;

namespace {

constexpr const char* kIcon = "LollipopYouhaveLollipop.png";

constexpr float kSmallIcon = 0.65f;
constexpr TextLook kWordsLook{.size = 36, .box = {98, 36}, .color = kInk};

}  // namespace

void KQLollipopNowStore::init() {
    // The callback is a member of this popup, so it runs before close() begins to end its owner.
    const auto confirm = [this] {
        collect_();
        close();
    };
    auto* back = panel({567, 310}, {472, 371});
    // Its ribbon stands a tenth larger than other popups' ribbons, its words with it.
    auto* ribbon = title(phrase("NOW STORE"), {567, 475});
    ribbon->setScale(1.1f);
    enter({{0.1f, {back}},
           {0.3f, {ribbon}},
           {0.4f, {createFillBar()}},
           {0.5f, {createCapacityNote()}},
           {0.6f, {createFreePlaces()}},
           {0.7f,
            {button(phrase("Collect"), {568, 181},
                    {.size = {207, 81}, .layout = ButtonLayout{.text = {0, -2}, .textBox = {145, 47}}}, confirm,
                    {.delay = 0.3f})}},
           {0.8f, {closeButton({772, 492})}}},
          {.buttonsTakeTapsPoppingIn = true});
}

Node* KQLollipopNowStore::createFillBar() {
    const int count = getBoosterCount(kBoosterLollipop);
    // Floats keep the fraction: 4 of 15 gives about 26.7 percent.
    const float percent = 100.f * static_cast<float>(count) / static_cast<float>(getCandyStorage());
    // The bar's parent is the track. Label and icon hang on the track too, so they enter together
    // with the bar.
    Node* track =
        addProgressBar(content(), "LollipopNowProgressBack.png", "LollipopNowProgress.png", {568, 405}, percent)
            ->parent();
    addLabel(track, format("%d / %d", count, getCandyStorage()), centerOf(track, {0, -2}),
             {.size = 34, .box = {160, 34}, .outline = {kBlack, 2}});
    createTPSprite(track, kIcon, {-3.5f, 15});
    return track;
}

Node* KQLollipopNowStore::createCapacityNote() {
    // The capacity stands in a box at the note's right end, with the count and a lollipop over it.
    constexpr Vec2 kNotePlace{565, 325};
    constexpr Vec2 kBoxPlace{654, 323};
    auto* note = picture("LollipopNowPanel.png", kNotePlace);
    // Children are placed relative to the note, so the box's place becomes an offset from the
    // note's middle: {654, 323} less {565, 325} is {89, -2}.
    createTPSprite(note, "LollipopNowBox.png", centerOf(note, kBoxPlace - kNotePlace));
    addLabel(note, phrase("You can store at a time."), {105.5f, 33.5f}, {.size = 37, .box = {173, 58}, .color = kInk});
    addLabel(note, std::to_string(getCandyStorage()), {273.5f, 31.5f}, {.size = 36, .box = {60, 36}, .color = kInk});
    createTPSprite(note, kIcon, {317.5f, 33.5f})->setScale(kSmallIcon);
    return note;
}

Node* KQLollipopNowStore::createFreePlaces() {
    auto* box = picture("LollipopNowBox.png", {577, 250});
    // collectTapped() opens this popup with 1 to 4 places free, so the number is neither zero nor
    // a whole batch.
    addLabel(box, std::to_string(freeLollipopPlaces()), {41, 25}, {.size = 36, .box = {60, 36}, .color = kDarkInk});
    createTPSprite(box, kIcon, {82, 27})->setScale(kSmallIcon);
    // The word before the box is aligned right and the one after it left, so that translations of
    // another length grow away from the box.
    TextLook before = kWordsLook;
    before.align = HAlign::Right;
    addLabel(box, phrase("Collect"), {-10, 27}, before);
    TextLook after = kWordsLook;
    after.align = HAlign::Left;
    addLabel(box, phrase("now"), {120, 28}, after);
    return box;
}
