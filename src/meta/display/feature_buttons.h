// The column of buttons along the right edge of a map, and the button that fetches the restaurant's missing pack.
#pragma once

#include "widgets/sprites.h"

class KQUI_TopPanel;

class FeatureButtons : public engine::Layer {
public:
    explicit FeatureButtons(KQUI_TopPanel& display) : display_(display) {}

    void setLollipopGlobalZ(float z);
    // Leaves the settings, the shop, the lollipops and the restaurants.
    void arrangeForBuildUp();

protected:
    void init() override;

private:
    MSSprite* addRound(const char* icon, float y, const char* back = "UITP_CommonButton.png");
    void opens(MSSprite* button, int popup, int hintIdentity, int value = 0);
    bool addLockedUntil(int level, const char* picture, float y);

    void addLollipops();
    void addHappinessGoals();
    void addDailyTasks();
    void addWheel();
    void addFreeDiamonds();
    void addDownload();

    KQUI_TopPanel& display_;
    MSSprite* settingsButton_ = nullptr;
    MSSprite* shopButton_ = nullptr;
    MSSprite* lollipopButton_ = nullptr;
    MSSprite* worldButton_ = nullptr;
};
