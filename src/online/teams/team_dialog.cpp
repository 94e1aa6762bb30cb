/*
 * Supplies the building blocks of the team screens: a framed panel with title and cross, timed
 * notices, labels, list buttons, stat boxes and badges, and the texts for a team's size, type and
 * message dates. A dialog usually calls frame() first and then places its own widgets in the same
 * content node. The free functions keep no state of their own; they work on the parent node they
 * are given.
 */
#include "online/teams/team_dialog.h"

#include <cstdlib>

#include "engine/core/clock.h"
#include "online/avatars.h"
#include "online/chat.h"
#include "state/packs.h"
#include "state/sound.h"

using namespace engine;

// Loading here puts the pack in place before a derived dialog's init() can ask for its pictures.
TeamDialog::TeamDialog() {
    loadLeaderBoardTexturePack();
}

TextButton* TeamDialog::button(std::string_view text, Vec2 position, const ButtonLook& look, Callback effect) {
    return onTap(addButton(content(), text, position, look), std::move(effect));
}

void TeamDialog::closeButton(Vec2 position) {
    Popup::closeButton(position, {}, {.delay = 0});
}

// Everything is measured from the panel's foot. A 472 by 393 panel standing on 103 has its top at
// 496, a title plate 492 wide with its middle at 491, and its cross 12 points in from the right
// edge. A panel 877 wide would ask for a plate of 897 and gets the limit of 600.
Label* TeamDialog::frame(std::string_view heading, float bottom, Size size, const FrameTitle& title) {
    const float top = bottom + size.height;
    panel({kScreenCenter.x, bottom + size.height / 2}, size);
    const float width = title.width > 0 ? title.width : std::min(size.width + 20, 600.f);
    TextLook words = title.look;
    if (title.box.width > 0) words.box = title.box;
    const TitleBar plate = addTitleBar(content(), heading, {kScreenCenter.x, top - title.drop}, {width, 110}, words);
    plate.label->setPosition(centerOf(plate.bar, {0, title.rise}));
    if (title.shadow.a > 0) plate.label->setShadow(title.shadow, title.shadowOffset);
    closeButton({kScreenCenter.x + size.width / 2 - 12, top});
    return plate.label;
}

void showTeamMSG(Node* screen, std::string_view text) {
    constexpr int kTagNotice = 1515151515;
    constexpr int kNoticeZ = 20000;
    constexpr float kNoticeSeconds = 2;
    // The tag finds an earlier notice on this screen, which goes first so that two never lie over
    // each other.
    screen->removeChild(kTagNotice);
    auto* box = createTPSprite(screen, "FB_T_InfoBOX.png", kScreenCenter, kNoticeZ);
    box->setTag(kTagNotice);
    addLabel(box, text, centerOf(box), {.size = 36, .box = {box->width() - 70, 72}, .color = {76, 18, 38}});
    // It stands whole from its first frame and goes as its time is up, with no motion either way.
    box->run(sequence(delay(kNoticeSeconds), removeSelf()));
}

// The label is made empty and filled afterwards, which keeps the player's words out of addLabel().
// The system font replaces whatever font the look asks for.
Label* addPlayerText(Node* parent, const std::string& text, Vec2 position, TextLook look) {
    look.font = kFontSystem;
    auto* label = addLabel(parent, "", position, look);
    label->setText(text);
    label->setClipsToBox();
    return label;
}

// A plain Button does not pass through the dialog's onTap(), so the lock check and the click sound
// are done by hand. The screen is looked up at each tap; a button with no TapLayer above it counts
// as unlocked.
Button* addListButton(Node* parent, std::string_view picture, Vec2 position, std::function<void()> effect) {
    auto* button = parent->add<Button>(picture);
    button->setPosition(position);
    button->setOnTap([button, effect = std::move(effect)] {
        const auto* screen = button->ancestor<TapLayer>();
        if (screen && screen->isLocked()) return;
        ButtonSound();
        effect();
    });
    return button;
}

Label* addCaption(Node* button, std::string_view text, const CaptionLook& look) {
    TextLook words = look.text;
    // Width and height fall back separately: on a button 140 wide, a look that sets neither gives
    // a box of 124 by 30.
    words.box = {look.box.width > 0 ? look.box.width : button->width() - 16,
                 look.box.height > 0 ? look.box.height : 30};
    auto* label = addLabel(button, text, centerOf(button, look.offset), words);
    if (look.shadow.a > 0) label->setShadow(look.shadow, look.shadowOffset);
    return label;
}

// Starts from the default caption and then replaces its outline, so font, size, box and offset
// stay those of CaptionLook.
Label* addCaption(Node* button, std::string_view text, const CaptionEdge& edge) {
    auto* label = addCaption(button, text);
    setCaptionEdge(label, edge);
    return label;
}

void setCaptionEdge(Label* label, const CaptionEdge& edge) {
    label->setOutline(edge.outline.color, edge.outline.width);
    label->setShadow(edge.shadow, {0, -2});
}

void addStat(Node* parent, std::string_view caption, const std::string& value, Vec2 position, const StatLook& look) {
    auto* box = createTPSprite(parent, "FB_TP_MTSmallBox.png", position);
    // The caption's middle is its rise plus half its height over the box's top edge: by default -1
    // + 15 = 14 points.
    addLabel(box, caption, {box->width() / 2, box->height() + look.captionRise + look.captionBox.height / 2},
             {.size = look.captionSize, .box = look.captionBox, .color = kTeamInk, .bold = look.captionBold});
    addLabel(box, value, centerOf(box),
             {.size = look.valueSize,
              .box = {box->width() - look.valueInset, look.valueSize},
              .color = kTeamInk,
              .bold = look.valueBold});
}

MSSprite* addTeamBadge(Node* parent, const TeamDetail& team, Vec2 position, float scale) {
    auto* badge = createTPSprite(parent, teamBadgePicture(fieldNumber(team, team_field::kBadge)), position);
    // The scale also applies to whatever is later added to the badge as a child, such as a team's
    // name.
    badge->setScale(scale);
    return badge;
}

std::string memberCountText(const TeamDetail& team) {
    return format("%d/%d", getTeamMember(team).size(), kTeamMemberLimit);
}

std::string teamTypeText(bool isPublic) {
    return isPublic ? MultiLanguage("Public") : MultiLanguage("Private");
}

bool isPublicTeam(const TeamDetail& team) {
    // Only an exact match with kPublicTeam counts as public; every other value is treated as
    // private.
    return fieldText(team, team_field::kType) == kPublicTeam;
}

std::string chatDateText(const std::string& key, bool clockForToday) {
    const DateTime sent = localTime(chatTime(key));
    const DateTime today = localTime();
    // The year is compared as well, because the day of the year alone would also match the same
    // day of another year. Minutes are padded and hours are not, as in 9:05.
    if (clockForToday && sent.year == today.year && sent.dayOfYear == today.dayOfYear) {
        return format("%d:%02d", sent.hour, sent.minute);
    }
    return format("%d-%d-%d", sent.day, sent.month, sent.year);
}
