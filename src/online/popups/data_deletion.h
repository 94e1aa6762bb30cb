// Deleting what the services hold of the signed-in player: the question, and the screen that does it.
#pragma once

#include "widgets/popup.h"

class DeleteCnfrm : public Popup {
protected:
    void init() override;
};

// Removes the cloud documents, the player's record and team membership, signs out and closes. The progress on this
// machine stays.
class DataDelete : public Popup {
protected:
    void init() override;
};
