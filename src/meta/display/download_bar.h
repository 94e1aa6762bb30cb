// The tab under the wallet bar that shows while restaurant packs are fetched in the background.
#pragma once

#include "engine/gfx/progress.h"
#include "widgets/labels.h"
#include "widgets/sprites.h"

class DownloadBar : public MSSprite {
public:
    DownloadBar() : MSSprite("TSDW_Base.png") {}

protected:
    void init() override;

private:
    void updateDownloadProgress();
    void reset();

    engine::Progress* bar_ = nullptr;
    engine::Label* percent_ = nullptr;
};

// Moves a bar to the download's percentage. While the host reports none it creeps one on, up to `creepLimit`.
void followDownload(engine::Progress& bar, float creepLimit);
