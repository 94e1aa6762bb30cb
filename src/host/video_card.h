// Stands in for a rewarded advertisement: it rewards when it runs out, and does not when it is closed early.
// The game holds still behind it, as it would behind a real one.
#pragma once

#include "widgets/popup.h"

namespace host {

class VideoCard : public Popup {
public:
    // Does nothing while a card is showing.
    static void play(Callback onWatched);

    explicit VideoCard(Callback onWatched) : onWatched_(std::move(onWatched)) {}

protected:
    void init() override;
    void update(float seconds) override;

private:
    void holdGame();
    void finish(bool watched);

    Callback onWatched_;
    std::vector<engine::Handle<>> held_;
    engine::Progress* bar_ = nullptr;
    engine::Label* countdown_ = nullptr;
    float played_ = 0;
};

}  // namespace host
