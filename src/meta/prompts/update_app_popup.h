// Tells of a newer version and leads to the store page.
#pragma once

#include "widgets/popup.h"

class KQUpdateAppPopup : public Popup {
protected:
    void init() override;
};
