// The way to a restaurant's pack: the offer, the confirmation, the progress of one pack, and the notice that all packs
// are being fetched in the background.
#pragma once

#include "widgets/popup.h"

class DownloadAsk : public Popup {
public:
    // Builds the offer. `world` is the restaurant's number less one, or kEventTruck.
    void setSelectedWorld(int world);

protected:
    // It has no entrance, and goes at once when closed.
    void init() override { leaveAtOnce(); }

private:
    void downloadThis(int truck);
    void downloadAll();
};

class DownloadConfirmation_Popup : public Popup {
public:
    explicit DownloadConfirmation_Popup(int truck) : truck_(truck) {}

protected:
    void init() override;

private:
    int truck_;
};

// Closes when the download has ended, however it ended.
class DownloadPopup : public Popup {
protected:
    void init() override;
    void update(float seconds) override;

private:
    engine::Progress* bar_ = nullptr;
    MSSprite* marker_ = nullptr;
};

class DownloadRunning : public Popup {
protected:
    void init() override;
};

// The offer of the restaurant's pack, or the notice while all packs are being fetched.
void offerDownload(engine::Node* screen, int truck);
