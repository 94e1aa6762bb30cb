// The result for places 1 to 6: a podium and the prizes. Collect, the only way out, pays them and settles the
// tournament.
#pragma once

#include "events/gifts.h"
#include "widgets/popup.h"

class TRM_ChampionPopup : public Popup {
protected:
    void init() override;

private:
    void addPodium();
    void addDecorations();
    void addPrizes();
    void collect();

    std::vector<Gift> prizes_;
    std::vector<engine::Node*> icons_;
};
