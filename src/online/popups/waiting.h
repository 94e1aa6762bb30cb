// Waiting for the host: the overlay with its spinner, and the wait for a write to be confirmed.
#pragma once

#include "online/paid_edits.h"
#include "widgets/popup.h"

inline constexpr int kTagWaitingForData = 524685;
inline constexpr int kTagWaitingForEdit = 582582;

// Covers its parent, dimmed and with its spinner from the first frame, and takes every touch until whoever added it
// removes it.
class FB_Loading : public Popup {
public:
    static FB_Loading* addTo(engine::Node* screen, int tag);

protected:
    void init() override;
};

// A turning spinner, for those who show their own wait.
MSSprite* addSpinner(engine::Node* parent, engine::Vec2 position);

struct ServerEdit {
    // The key under which its confirmation is counted.
    const char* operation;
    // Makes the one counted write, which carries the ticket, now or later.
    std::function<void(const EditTicket&)> send;
    // What the player is shown of its takings; the wallet already holds them.
    std::function<void()> onDone;
    std::function<void()> onFail;
    // How long the overlay stays once the write is confirmed, before `onDone`: the screen's own pause.
    float settle = 0;
    // Taken or given with the stored write, whatever becomes of the screen and the game.
    Takings takings;
};

// Sends the edit behind the waiting overlay. Offline, on a failure and on a time-out the player is told instead.
void awaitServerEdit(engine::Node* screen, ServerEdit edit);
