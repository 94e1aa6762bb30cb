/*
 * Edits a working copy of the player's avatar and sends it to the server together with the typed
 * name. The copy, choice_, starts from the current avatar; each of the two grids writes one field
 * of it and has the preview drawn anew. The name stays in its text field until save() reads it.
 */
#include "online/teams/profile_popup.h"

#include "online/account.h"
#include "online/data_save.h"
#include "online/popups/waiting.h"
#include "online/teams/choice_grid.h"
#include "state/language.h"
#include "widgets/text_field.h"

using namespace engine;

namespace {

constexpr size_t kShortestName = 3;

}  // namespace

void FB_Avtar::init() {
    // Set before anything is built, because the grids take their starting selection from it and
    // the preview draws it.
    choice_ = avatarOf(UserID);
    frame(phrase("Edit Profile"), 1, {877, 573}, {.rise = 23});
    label(phrase("Your Name"), {474, 505},
          {.size = 26, .box = {150, 32}, .color = {94, 27, 21}, .align = HAlign::Right});
    name_ = addTextField(content(), {630, 505},
                         {.size = {290, 52},
                          .placeholder = phrase("Enter Name..."),
                          .maxLength = kLongestPlayerName,
                          .fontSize = 22,
                          .color = {145, 88, 78}});
    if (findPlayer(UserID)) name_->setText(playerName(UserID));
    // A name that has been cleared asks for the new one.
    name_->onChange = [this] {
        if (name_->text().empty()) name_->setPlaceholder(MultiLanguage("Enter Your New Name"));
    };
    addPages();
    panel({866, 283}, {232, 350}, "Sc9Pop_BG4.png");
    showPreview();
    button(phrase("Continue"), {568, 58},
           {.size = {190, 75},
            .fontSize = 32,
            .layout = ButtonLayout{.text = {0, -2}, .textBox = {145, 32}},
            .outline = kLeafEdge},
           [this] { save(); });
    // Needs the pages_ that addPages() fills. Both grids stand on the same spot, so one has to be
    // hidden from the start.
    EnableMainTAB(0);
    // Its buttons answer once they have faded in, while the panel still grows.
    zoomIn({.holdsTaps = false});
}

void FB_Avtar::addPages() {
    // The member pointer names the field of AvatarChoice that a grid edits, so one lambda builds
    // both grids.
    const auto addGrid = [this](int count, int AvatarChoice::*part) {
        const auto draw = [part](Node* cell, int number) {
            // A cell sets just its own part and leaves the other at its default, so cells do not
            // follow the pick in the other grid.
            AvatarChoice shown;
            shown.*part = number;
            addAvatar(cell, UserID, shown, centerOf(cell), cell->width() * 0.95f);
        };
        return content()->add<ChoiceGrid>(Vec2{449, 283}, Size{582, 350},
                                          GridLook{.count = count, .columns = 3, .draw = draw, .tick = Vec2{55, -52}},
                                          choice_.*part, [this, part](int number) {
                                              choice_.*part = number;
                                              showPreview();
                                          });
    };
    addPage(0, phrase("Avatar"), addGrid(kAvatarCount, &AvatarChoice::picture));
    addPage(1, phrase("Frame"), addGrid(kAvatarFrameCount, &AvatarChoice::frame));
}

void FB_Avtar::addPage(int page, std::string_view caption, Node* grid) {
    auto* tab = picture("FB_AV_TabNormal.png", {146, 375 - 175 * page}, -1);
    tab->setAnchor({1, 0.5f});
    addLabel(tab, caption, centerOf(tab, {-6, 0}), {.size = 34, .box = {120, 34}, .color = {33, 60, 0}})
        ->setRotation(-90);
    pages_[page] = {onTap(tab, [this, page] { EnableMainTAB(page); }), grid};
}

void FB_Avtar::EnableMainTAB(int shown) {
    for (const Page& page : pages_) {
        const bool selected = &page == &pages_[shown];
        page.tab->setPicture(selected ? "FB_AV_TabSelected.png" : "FB_AV_TabNormal.png");
        page.grid->setVisible(selected);
    }
}

void FB_Avtar::showPreview() {
    // There is no preview yet when init() calls this; later calls take the old avatar away so that
    // they do not pile up.
    if (preview_) preview_->removeFromParent();
    preview_ = addAvatar(content(), UserID, choice_, {866, 283}, 222);
}

void FB_Avtar::save() {
    const std::string name = typedText(name_);
    if (name.size() < kShortestName) return showTeamMSG(this, phrase("Name Must be at-least 3 Characters!"));
    // With no player record, or with neither avatar nor name changed, the popup closes without
    // asking the server. The length check above comes first, so a short name gets its notice even
    // when nothing else changed.
    if (!findPlayer(UserID) || (choice_ == avatarOf(UserID) && name == playerName(UserID))) return close();
    awaitServerEdit(this, {"UpdateProfile",
                           [this, name](const EditTicket& ticket) {
                               DataSave::LBUpdateProfile(choice_.picture, choice_.frame, name, ticket);
                           },
                           [this] { close(); }});
}
