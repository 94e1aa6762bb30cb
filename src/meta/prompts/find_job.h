// What a map says of a level whose shifts are all played. Its opener proposes another level when it closes.
#pragma once

#include "widgets/popup.h"

class KQFindJob : public Popup {
protected:
    void init() override;
};
