/*
 * Lays out sixteen plates of food, reveals them four at a time and makes four of them trade places
 * when a countdown runs out. The foods are created hidden in init, and revealed_ divides the
 * visible front of foods_ from the rest. Drops and swaps run under the tag kActionMoving, by which
 * foodAt passes over a food that is still on its way. Callers drive the timing through
 * IncreaseFoodInPanel and SwipeTimerStart.
 */
#include "events/mini_game/food_panel.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "engine/core/random.h"
#include "engine/scene/actions.h"
#include "widgets/screen.h"

using namespace engine;

namespace {

constexpr int kFoodKinds = 64;
constexpr int kFoodsPerReveal = 4;
constexpr int kSwapCountdown = 7;
constexpr int kActionMoving = 123;

// In the order in which they appear: from the middle outwards.
constexpr Vec2 kPlates[] = {{498, 217}, {637, 217},  {498, 67},  {637, 67},  {359, 217}, {776, 217},
                            {359, 67},  {776, 67},   {220, 217}, {916, 217}, {220, 67},  {916, 67},
                            {82, 217},  {1056, 217}, {82, 67},   {1056, 67}};

}  // namespace

std::string miniGameFoodPicture(int food) {
    return format("MGP_FoodIem_%d.png", food + 1);
}

void MiniGameFoodPanel::init() {
    createTPSprite(this, "MGP_Base.png", kScreenCenter);

    std::array<int, kFoodKinds> order{};
    std::iota(order.begin(), order.end(), 0);
    shuffle(order);
    for (const Vec2 position : kPlates) {
        // foods_ grows by one per plate, so its size is the index of the next number. The shuffled
        // list holds each number once, so no two plates get the same food.
        const int number = order[foods_.size()];
        plates_.push_back(createTPSprite(this, "MGP_Food_Plate.png", position));
        plates_.back()->setVisible(false);
        auto* food = foods_.emplace_back(createTPSprite(this, miniGameFoodPicture(number), position, 1));
        food->setAnchor({0.5f, 0.2f});
        // The tag carries the number, from 0, that visibleFoods reports; the picture's file name
        // counts from 1.
        food->setTag(number);
        food->setVisible(false);
    }

    swapClock_ = createTPSprite(this, "MGP_Base_Clock.png", {80, 335});
    swapClock_->setAnchor({0.5f, 0});
    swapClock_->setVisible(false);
    createTPSprite(swapClock_, "MGP_Base_ClockIcon.png", centerOf(swapClock_));
    swapLabel_ = addLabel(swapClock_, "", {98, 35},
                          {.font = "ASTRII.ttf", .size = 50, .box = {76, 54}, .color = {82, 191, 253}});
    swapCountdown_ = kSwapCountdown;
}

void MiniGameFoodPanel::IncreaseFoodInPanel() {
    constexpr Vec2 kDrop{0, 25};
    // Stops at the 16 plates, so a call with all of them out does nothing.
    const int end = std::min<int>(revealed_ + kFoodsPerReveal, std::size(kPlates));
    for (; revealed_ < end; ++revealed_) {
        plates_[revealed_]->setVisible(true);
        MSSprite* food = foods_[revealed_];
        food->setVisible(true);
        food->setOpacity(0);
        food->setPosition(kPlates[revealed_] + kDrop);
        food->run(together(fadeIn(0.2f), moveTo(0.2f, kPlates[revealed_])), kActionMoving);
    }
}

void MiniGameFoodPanel::SwipeTimerStart() {
    // One step per call: 7 becomes 6 at the first and 0 at the seventh, which shuffles; the eighth
    // goes back to 7. Later shuffles are thus eight calls apart.
    swapCountdown_ = swapCountdown_ < 1 ? kSwapCountdown : swapCountdown_ - 1;
    swapClock_->setVisible(true);
    swapLabel_->setText(format("%.2d", swapCountdown_));
    if (swapCountdown_ == 0) SuffleFoodItems();
}

void MiniGameFoodPanel::SuffleFoodItems() {
    constexpr int kSwapped = 4;
    if (revealed_ < kSwapped) return;
    // A copy is shuffled, since foods_ must keep its order: its first revealed_ entries are the
    // visible ones.
    std::vector<MSSprite*> picks(foods_.begin(), foods_.begin() + revealed_);
    shuffle(picks);
    for (int i = 0; i < kSwapped; ++i) {
        // Picks 0 and 2 trade places, as do 1 and 3. The jump comes 0.2 seconds later, when the
        // food is squeezed to no width, so this loop still reads the old positions.
        const Vec2 partner = picks[(i + 2) % kSwapped]->position();
        picks[i]->stopAllActions();
        picks[i]->run(sequence(scaleTo(0.2f, 0, 1), place(partner), scaleTo(0.2f, 1)), kActionMoving);
    }
}

std::vector<int> MiniGameFoodPanel::visibleFoods() const {
    std::vector<int> numbers;
    // The numbers come in order of appearance, not of position, which a swap may have changed.
    for (int i = 0; i < revealed_; ++i) numbers.push_back(foods_[i]->tag());
    return numbers;
}

MSSprite* MiniGameFoodPanel::foodAt(Vec2 world) const {
    // Goes by where a food is now, since swaps part its index from its plate. The result is null
    // when the point hits no food, or only a hidden or moving one.
    const auto found = std::ranges::find_if(foods_, [world](const MSSprite* food) {
        return food->isVisible() && !food->isActing(kActionMoving) && food->containsWorldPoint(world);
    });
    return found == foods_.end() ? nullptr : *found;
}
