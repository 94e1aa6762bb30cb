// The settings' button that fetches every missing restaurant pack. It fills up while any download runs, whoever
// started it, and is grey once nothing is missing.
#pragma once

#include "engine/gfx/progress.h"
#include "widgets/sprites.h"

class DownloadAllButton : public MSSprite {
public:
    DownloadAllButton() : MSSprite("KQ_STP_DownloadBTN.png") {}

    bool isReady() const { return state_ == State::Ready; }
    void start();

protected:
    void init() override;

private:
    enum class State { Ready, Running, Done };

    static State presentState();
    void updateDownloadProgress();
    void show(State state);

    State state_ = State::Ready;
    engine::Progress* bar_ = nullptr;  // While running.
};
