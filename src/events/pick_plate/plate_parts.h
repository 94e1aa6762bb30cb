// What the popups of Zado Zore Dudid share.
#pragma once

#include "engine/ui/scroll_view.h"
#include "events/gifts.h"
#include "widgets/popup.h"

// The run's gifts, six to a row, under the heading "Rewards". It scrolls once it has a third row.
class PlateGiftRow : public engine::ScrollView {
public:
    static PlateGiftRow* addTo(engine::Node* parent, engine::Vec2 center);
    PlateGiftRow();

    void showGifts(const std::vector<Gift>& gifts);
    // The slot of the gift with that index, scrolled into view. An unused one is empty.
    engine::Node* bringSlotIntoView(std::size_t index);
    // The gift that just came in swells a tenth over its own size and its count to 1.1, and both settle back.
    void pulse(std::size_t index);

private:
    void makeRoomFor(std::size_t slots);

    struct Filled {
        engine::Node* picture;
        engine::Node* count;
    };
    std::vector<engine::Node*> slots_;
    std::vector<Filled> filled_;
};

// "Play" with a price. It takes the diamonds and calls `play` a second later, or says that there are too few.
TextButton* addDiamondPlayButton(TapLayer& popup, engine::Vec2 position, engine::Size size, int price,
                                 TapLayer::Callback play);
