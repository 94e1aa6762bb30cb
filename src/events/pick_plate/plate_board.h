// The board of Zado Zore Dudid. It lives for one run: it starts at the first round whenever it opens, and ends with a
// claim or by giving up.
#pragma once

#include "events/pick_plate/plate_event.h"
#include "events/pick_plate/plate_run_popups.h"
#include "widgets/popup.h"

namespace engine {
class ScrollView;
}
class PlateGiftRow;

class PickPlate_PAPopup : public Popup, public PlateRun {
public:
    // For the popups on top of it.
    void continueRound() override;
    void openClaim() override;
    void closeBoard() override { removeFromParent(); }

protected:
    void init() override;

private:
    struct Plate {
        MSSprite* lid;
        MSSprite* reward;
    };

    // Building
    void addPlates();
    void addLadder();

    // A round
    void deal(std::optional<int> leftOpen = {});
    void cover(const Plate& plate, std::optional<Gift> gift);
    void showRound();
    void openPlates(int picked);
    void takeReward(int picked);

    std::vector<int> pool_;
    PlateDeal dealt_;
    std::optional<int> leftOpen_;  // The empty plate of a continued round.
    std::array<Plate, kPlateCount> plates_{};
    PlateGiftRow* giftRow_ = nullptr;
    engine::ScrollView* ladder_ = nullptr;
    std::vector<MSSprite*> rungs_;
    engine::Node* arrows_ = nullptr;
};
