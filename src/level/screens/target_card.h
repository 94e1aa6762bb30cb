// The card that tells the goals as a level opens. It takes no taps: it flies the goal icons into the level's display,
// leaves by itself and then lets the booster panel start the play.
#pragma once

#include <vector>

#include "engine/fx/rig.h"
#include "widgets/popup.h"

class KQTargetPopup : public Popup {
protected:
    void init() override;

private:
    struct Row {
        int kind;
        MSSprite* icon;
    };

    void addRow(int entry, engine::Vec2 position);
    void KQPopupEnter();
    void flyToDisplay(const Row& row);
    void leave();

    MSSprite* card_ = nullptr;
    engine::Node* face_ = nullptr;
    engine::Rig* chef_ = nullptr;
    std::vector<Row> rows_;
};
