// Edit Profile: the avatar, its frame and the name that other players see. Nothing is saved before Continue.
#pragma once

#include <array>

#include "engine/ui/edit_box.h"
#include "online/avatars.h"
#include "online/teams/team_dialog.h"

class FB_Avtar : public TeamDialog {
protected:
    void init() override;

private:
    struct Page {
        MSSprite* tab = nullptr;
        engine::Node* grid = nullptr;
    };

    void addPages();
    void addPage(int page, std::string_view caption, engine::Node* grid);
    void EnableMainTAB(int page);
    void showPreview();
    void save();

    AvatarChoice choice_;
    std::array<Page, 2> pages_;
    engine::EditBox* name_ = nullptr;
    engine::Handle<> preview_;
};
