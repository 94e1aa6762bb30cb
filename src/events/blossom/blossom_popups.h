// The blossom plant's two screens.
#pragma once

#include <array>

#include "events/blossom/blossom_event.h"
#include "widgets/popup.h"

namespace engine {
class Rig;
}

// Introduces a run and starts it.
class BPE_StartPopup : public Popup {
protected:
    void init() override;

private:
    void addTitle();
    void addCountdown();
};

// The plant, and the bar with its five gift boxes. Taking a gift waters the plant, which grows by one stage.
class BPE_PAPopup : public Popup {
protected:
    void init() override;

private:
    void addCurtains();
    void addPlant();
    void addGiftBar();

    void targetDoneBoxEffect();
    void flowerGrowAction(int gift);
    void showHint();

    engine::Rig* plant_ = nullptr;
    MSSprite* jug_ = nullptr;
    std::array<MSSprite*, kBlossomGifts> boxes_{};
};
