// The upright bar of the build progress, with a gift at each milestone that turns into a tick once it is collected.
#pragma once

#include <vector>

#include "engine/gfx/progress.h"
#include "engine/text/label.h"
#include "widgets/sprites.h"

class BuildProgressPanel : public engine::Node {
public:
    // Brings the bar and the count, and the ticks, up to what is stored.
    void showProgress();
    void ProgressRightShow();

    // At the foot of the bar.
    const engine::Node& capIcon() const { return *cap_; }

protected:
    void init() override;

private:
    struct Milestone {
        MSSprite* gift;
        MSSprite* tick;
    };

    void addMilestone(int milestone);
    void showCount();
    float heightAt(int progress) const;

    MSSprite* trough_ = nullptr;
    engine::Progress* bar_ = nullptr;
    MSSprite* cap_ = nullptr;
    MSSprite* marker_ = nullptr;
    engine::Label* count_ = nullptr;
    std::vector<Milestone> milestones_;
};
