// Closes a lost shift: the sad chef, how far the goal got, and Try Again, which takes a heart and leads to the map.
#pragma once

#include "widgets/popup.h"

class KQFailScreen : public Popup {
protected:
    void init() override;

private:
    engine::Node* addResult();
    void tryAgain();
};
