// The overlay that runs a full cloud sync: once the global document is in, it reads and merges every document, then
// writes them all back. Its opener adds it with kTagSync; it removes itself, or on a map rebuilds the map.
#pragma once

#include "widgets/popup.h"

class SyncProgress : public Popup {
public:
    // Does nothing while the screen has one.
    static void addTo(engine::Node* screen);

protected:
    void init() override;
    void update(float seconds) override;

private:
    enum class Phase { Waiting, Reading, Writing };

    void begin(Phase phase);
    void finish(bool succeeded);

    engine::Label* message_ = nullptr;
    Phase phase_ = Phase::Waiting;
    float secondsInPhase_ = 0;
};

// The plate on which the cloud's doings are told. Returns its label.
engine::Label* addCloudPlate(engine::Node* parent, std::string_view text);
