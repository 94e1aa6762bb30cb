// The settings, on three tabs: sound, language, downloads and the account; the maker's pages; and support.
#pragma once

#include <array>

#include "online/links.h"
#include "widgets/popup.h"

// A popup whose pages all live as long as it does; changing tabs creates and destroys nothing.
class KQSetting : public Popup {
protected:
    void init() override;
    bool interceptTap(engine::Vec2 world) override;

private:
    // The values index tabs_, so kTabCount has to stay last to give the array its size.
    enum TabId { kSettings, kSocial, kSupport, kTabCount };
    // Both pointers are null until addTab has filled the entry.
    struct Tab {
        MSSprite* handle = nullptr;
        engine::Node* page = nullptr;
    };

    // Tabs
    engine::Node* addTab(TabId id, const char* name, engine::Vec2 position);
    void selectTab(TabId id);

    // Pages
    std::vector<Step> KQCreatePopup(engine::Node* page);
    void createSocial(engine::Node* page);
    void createSupport(engine::Node* page);
    TextButton* addBlueButton(engine::Node* page, const char* text, const char* icon, engine::Vec2 position,
                              engine::Size size, engine::Color outline, Callback effect);
    std::vector<engine::Node*> addFooter(engine::Node* page);

    // The account
    engine::Node* addSyncButton(engine::Node* page);
    engine::Node* addSignInButton(engine::Node* page);
    // Runs on a tap of the sync button and may end in a sign-in instead.
    void sync();
    void askToDeleteData();

    std::array<Tab, kTabCount> tabs_;
    // Set while the settings page is built; the account watcher also runs a delay on it.
    MSSprite* syncButton_ = nullptr;
};
