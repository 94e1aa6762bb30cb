// How an event's game works, told in three or four captioned pictures with arrows between them. A tap closes it.
#pragma once

#include "widgets/popup.h"

class EventGuide : public Popup {
public:
    struct Picture {
        std::string name;
        engine::Vec2 position;
        const char* caption;
    };
    struct Arrow {
        std::string name;
        engine::Vec2 position;
        float rotation = 0;
        float scale = 1;
    };

    // Over `board`, which takes no taps for a moment after the guide has gone. Closing it moves a tutorial on.
    static void showOver(TapLayer& board, std::vector<Picture> pictures, std::vector<Arrow> arrows);

    EventGuide(std::vector<Picture> pictures, std::vector<Arrow> arrows)
        : pictures_(std::move(pictures)), arrows_(std::move(arrows)) {}

protected:
    void init() override;
    bool interceptTap(engine::Vec2 world) override;

private:
    void dismiss();

    std::vector<Picture> pictures_;
    std::vector<Arrow> arrows_;
};
