// Announces the free booster for a video, once each time that offer starts.
#pragma once

#include "widgets/popup.h"

class KQCongratsPopup : public Popup {
protected:
    void init() override;

private:
    void CheckForhint(const engine::Node* great);
};
