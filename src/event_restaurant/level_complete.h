// The end of a won event level. It pays one star and nothing else, and has stored that before anything moves.
#pragma once

#include "widgets/popup.h"

class BUE_LComplete : public Popup {
protected:
    void init() override;

private:
    void addCelebration();
    void flyStarInto(engine::Node& button);
};
