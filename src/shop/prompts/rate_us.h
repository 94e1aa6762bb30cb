// Asks for a rating. A complaint goes to support by mail, and a check box ends the automatic asking.
#pragma once

#include "widgets/popup.h"

class KQRateUS : public Popup {
public:
    // The very first request for a rating is the host's own review dialogue; true when this was it.
    static bool askHostOnce();

protected:
    void init() override;

private:
    engine::Node* createRatingPanel();
    engine::Node* createDontAsk();
    void rate();
};
