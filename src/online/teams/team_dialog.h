// What the team screens share: their popups' frame, their colours, their short notices and their small widgets.
#pragma once

#include <optional>

#include "engine/ui/button.h"
#include "online/records.h"
#include "widgets/popup.h"

inline constexpr engine::Color kTeamInk{174, 69, 13};
inline constexpr engine::Color kTeamPlum{113, 41, 66};

inline constexpr ButtonLook kTeamButton{.fontSize = 32};

// How a dialog letters its title, and how far over the plate's middle the words stand; how wide its plate is (0: 20
// points wider than the panel, at most 600) and how far under the panel's top edge the plate's middle stands.
struct FrameTitle {
    TextLook look = kTitleBarLook;
    // The box the words wrap and shrink in; 0: the look's own.
    engine::Size box;
    float rise = 20;
    float width = 0;
    float drop = 5;
    // A shadow under the words, when not clear.
    engine::Color shadow{0, 0, 0, 0};
    engine::Vec2 shadowOffset{2, 2};
};

// The plum-edged title of the mail box and the change and leave confirmations, in a 230 by 45 box 3 points higher
// than the default.
inline constexpr FrameTitle kPlumTitle{.look = kPlumTitleLook, .box = {230, 45}, .rise = 23};

class TeamDialog : public Popup {
public:
    // On these screens a button acts at once.
    template <class T>
    T* onTap(T* node, Callback effect, Tap how = {}) {
        how.delay = 0;
        return Popup::onTap(node, std::move(effect), std::move(how));
    }

protected:
    TeamDialog();

    TextButton* button(std::string_view text, engine::Vec2 position, const ButtonLook& look, Callback effect);
    void closeButton(engine::Vec2 position);

    // The panel, centred across and standing on `bottom`, with its title and cross; gives the title's words.
    engine::Label* frame(std::string_view heading, float bottom, engine::Size size, const FrameTitle& title = {});
};

// Opens a dialog over the screen that `opener` belongs to.
template <class T, class... Args>
T* openTeamDialog(engine::Node* opener, Args&&... args) {
    auto* screen = dynamic_cast<Popup*>(opener) ? opener : opener->ancestor<Popup>();
    return openPopup<T>(screen, 100, engine::kNoTag, std::forward<Args>(args)...);
}

// A notice for two seconds; a newer one replaces it. The text is translated.
void showTeamMSG(engine::Node* screen, std::string_view text);

// What a player typed: never translated, in the font that has every script, and never drawn past its box.
engine::Label* addPlayerText(engine::Node* parent, const std::string& text, engine::Vec2 position, TextLook look);

// A button for the inside of a list, where a drag must scroll. It keeps its screen's lock as any other does.
engine::Button* addListButton(engine::Node* parent, std::string_view picture, engine::Vec2 position,
                              std::function<void()> effect);
// A list button's words: in the display font at 25 points, edged in dark green, 2 points over the middle, in the
// button's width less 16, unless a screen letters its own.
struct CaptionLook {
    TextLook text{.font = kFontDisplay, .size = 25, .outline = {{40, 60, 20}, 2}};
    // 0 across: the button's width less 16; 0 high: 30.
    engine::Size box;
    engine::Vec2 offset{0, 2};
    // A shadow under the words, when not clear.
    engine::Color shadow{0, 0, 0, 0};
    engine::Vec2 shadowOffset{0, -2};
};
engine::Label* addCaption(engine::Node* button, std::string_view text, const CaptionLook& look = {});
// Some lists' buttons letter their words with a thin edge over a shadow 2 points low.
struct CaptionEdge {
    Outline outline;
    engine::Color shadow;
};
inline constexpr CaptionEdge kShadowedCaption{{engine::kBlack, 1}, {1, 107, 1}};
engine::Label* addCaption(engine::Node* button, std::string_view text, const CaptionEdge& edge);
// Gives a label that edge and shadow.
void setCaptionEdge(engine::Label* label, const CaptionEdge& edge);

// A value in a small box under its caption.
// How a caption stands over a small box and a value in it: a member count, a level.
struct StatLook {
    float captionSize = 30;
    engine::Size captionBox{120, 30};
    bool captionBold = false;
    // The caption's foot stands this far over the box's top edge; below it, it sinks into the box's rim.
    float captionRise = -1;
    float valueSize = 30;
    // The value's box is this much narrower than the box.
    float valueInset = 5;
    bool valueBold = true;
};
void addStat(engine::Node* parent, std::string_view caption, const std::string& value, engine::Vec2 position,
             const StatLook& look = {});

MSSprite* addTeamBadge(engine::Node* parent, const TeamDetail& team, engine::Vec2 position, float scale);
std::string memberCountText(const TeamDetail& team);
std::string teamTypeText(bool isPublic);
bool isPublicTeam(const TeamDetail& team);

// When a message was sent (`chatTime`): "3-7-2024", or "14:05" with `clockForToday` when it is of today.
std::string chatDateText(const std::string& key, bool clockForToday);
