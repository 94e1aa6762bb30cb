/*
 * Lays the run's gifts out in a scrolling grid and sells plays for diamonds. slots_ only ever
 * grows, while showGifts() rebuilds filled_ under the same indices. A slot can therefore be asked
 * for before its gift is shown, but pulse() works only after showGifts().
 */
#include "events/pick_plate/plate_parts.h"

#include <algorithm>

#include "state/wallet.h"
#include "widgets/alert.h"
#include "widgets/reward_effects.h"

using namespace engine;

namespace {

constexpr Size kRowSize{469, 154};
constexpr std::size_t kColumns = 6;
constexpr std::size_t kRowsInView = 2;
constexpr float kPitch = 75;
constexpr float kGiftSide = 60;
constexpr float kPulseStep = 0.1f;
constexpr float kPictureSwell = 0.1f;
constexpr float kCountSwell = 1.1f;

}  // namespace

PlateGiftRow* PlateGiftRow::addTo(Node* parent, Vec2 center) {
    auto* row = parent->add<PlateGiftRow>();
    row->setPosition(center - kRowSize.center());

    // The heading hangs on the parent, not on the scrolled content, so it stays put while the rows
    // move.
    auto* plate = createTPSprite(parent, "PPE_RewardsPlate.png", center + Vec2{0, 98});
    addLabel(plate, phrase("Rewards"), centerOf(plate), {.size = 35, .box = {124, 34}, .color = kInk});
    createTPSprite(plate, "PPE_FailPopupExtra.png", centerOf(plate, {-94, 0}));
    createTPSprite(plate, "PPE_FailPopupExtra.png", centerOf(plate, {94, 0}))->setFlippedX(true);
    return row;
}

PlateGiftRow::PlateGiftRow() : ScrollView(kRowSize, Axis::Vertical) {
    setTouchEnabled(false);
}

void PlateGiftRow::makeRoomFor(std::size_t slots) {
    while (slots_.size() < slots) slots_.push_back(content().add());
    // Rounds up: 6 slots make one row, 7 make two, and 13 make three, which turns scrolling on.
    const std::size_t rows = (slots_.size() + kColumns - 1) / kColumns;
    setContentSize({kRowSize.width, kPitch * static_cast<float>(rows)});
    setTouchEnabled(rows > kRowsInView);
    // Places are measured from the content's top, so a new row moves the older slots too. Slot 7
    // is column 1, row 1: 115 from the left and 115 below the top.
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const Vec2 cell(i % kColumns, i / kColumns);
        slots_[i]->setPosition(40 + kPitch * cell.x, content().height() - 40 - kPitch * cell.y);
    }
}

void PlateGiftRow::showGifts(const std::vector<Gift>& gifts) {
    makeRoomFor(gifts.size());
    // The nodes noted here are about to be removed from their slots.
    filled_.clear();
    for (std::size_t i = 0; i < gifts.size(); ++i) {
        slots_[i]->removeAllChildren();
        auto* picture = createTPSprite(slots_[i], DBGetGiftImage(gifts[i].type), {});
        AdjustScale1(picture, kGiftSide);
        auto* count = addLabel(slots_[i], format("X%d", gifts[i].count), {15, -20},
                               {.font = kFontDisplay, .size = 35, .box = {100, 46}, .outline = {{30, 67, 0}, 2}});
        filled_.push_back({picture, count});
    }
}

void PlateGiftRow::pulse(std::size_t index) {
    if (index >= filled_.size()) return;
    const auto [picture, count] = filled_[index];
    // The picture was scaled to fit its slot, so it swells from that size, say 0.6 to 0.7, and not
    // from 1.
    const float size = picture->scale();
    picture->run(sequence(scaleTo(kPulseStep, size + kPictureSwell), scaleTo(kPulseStep, size)));
    count->run(sequence(scaleTo(kPulseStep, kCountSwell), scaleTo(kPulseStep, 1)));
}

Node* PlateGiftRow::bringSlotIntoView(std::size_t index) {
    makeRoomFor(index + 1);
    // The first 12 gifts fill the two rows seen at the top; for later ones the row scrolls to its
    // bottom.
    scrollTo(index < kColumns * kRowsInView ? 0 : maxOffset());
    return slots_[index];
}

TextButton* addDiamondPlayButton(TapLayer& popup, Vec2 position, Size size, int price, TapLayer::Callback play) {
    auto* button = addButton(popup.content(), format("%d  %s", price, MultiLanguage("Play")), position,
                             {.size = size, .icon = "PPE_FailDiamond.png"});
    const auto pay = [&popup, button, price, play = std::move(play)] {
        // The balance is read at each tap, so diamonds gained while the popup is open count.
        // Having exactly the price is enough.
        if (getDiamond() < price) {
            showAlert(&popup, phrase("You do not have enough diamond to play"), 100, kPopupAlert);
            return;
        }
        DiamondDeductEffect(button, &popup, price);
        popup.lockThen(1, play);
    };
    return popup.onTap(button, pay, {.delay = 0});
}
