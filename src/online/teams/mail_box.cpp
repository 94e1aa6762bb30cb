#include "online/teams/mail_box.h"

#include "engine/scene/director.h"
#include "online/data_save.h"
#include "online/demo_class.h"
#include "online/popups/waiting.h"
#include "state/timers.h"
#include "state/wallet.h"
#include "widgets/reward_effects.h"

using namespace engine;

namespace {

// How long an empty mail box waits for the heart requests it has just asked for.
constexpr float kRequestsWait = 2;
// A shade lies along the foot of the list, under the mails, where it is drawn with the list's own back.
constexpr const char* kListShade = "FB_MS_ScrollLowerShadow.png";
constexpr Vec2 kListShadeFromMiddle{0, -199};
constexpr Size kListShadeSize{559, 24};
// The list scrolls, with no bar, in the part of its 578 by 418 window from (-291, -206) that the panel's outline
// lets show.
constexpr Rect kMailWindow{{-287.5f, -206}, {574.5f, 414.5f}};

}  // namespace

void FB_MailBox::init() {
    frame(phrase("Mail Box"), 36, {630, 515}, kPlumTitle);
    list_ = content()->add<TeamList>(Vec2{567, 285}, Size{575, 417}, kMailWindow);
    list_->add<SC9Sprite>(kListShade, kListShadeSize)->setPosition(centerOf(list_, kListShadeFromMiddle));
    list_->scroll().setZ(1);  // The mails pass over it.
    DataSave::LBChatReadAllHeartReqest();
    showAtOnce();
    if (!LBTChatHeartRequest.empty()) return showList();

    FB_Loading::addTo(this, kTagWaitingForData);
    run(after(kRequestsWait, [this] {
        removeChild(kTagWaitingForData);
        showList();
    }));
}

void FB_MailBox::showList() {
    list_->setEmptyText(phrase("Your Mail Box is empty"), 35, {500, 35}, Color{174, 69, 13});
    CheckMailBox();
    AddItemIntoScroll();
    scheduleUpdate();
}

void FB_MailBox::update(float /*seconds*/) {
    if (shown_ != MailData) AddItemIntoScroll();
}

void FB_MailBox::AddItemIntoScroll() {
    shown_ = MailData;
    list_->fill([this] {
        for (const MailSTR& mail : shown_) {
            Node* row = list_->addRow("FB_MS_Panel.png");
            createTPSprite(row, "FB_MS_HeartIMG.png", {39, 41});
            const Vec2 middle = centerOf(row);
            addPlayerText(row, format(MultiLanguage("Your Teammate %s sent you Heart."), playerName(mail.senderId)),
                          {90, middle.y},
                          {.size = 27, .box = {305, 60}, .color = kTeamInk, .bold = true, .align = HAlign::Left});
            addCaption(addListButton(row, "FB_MS_AcceptBTN.png", middle + Vec2{207, 10},
                                     [this, mail] { AcceptPressed(mail); }),
                       phrase("Accept"), CaptionEdge{{{23, 90, 0}, 1}, {1, 107, 1}});
            addLabel(row, chatDateText(mail.chatKey, false), {487, 15},
                     {.size = 15, .box = {75, 15}, .color = kTeamInk});
        }
    });
}

void FB_MailBox::AcceptPressed(const MailSTR& mail) {
    if (!demoClass::requireConnection()) return;
    if (getHearts() >= kMaxHearts || hasUnlimitedHearts()) return showTeamMSG(this, phrase("Your heart is full"));

    const std::string accepted = mail.text + kHeartAcceptedMarker;
    // The accepted gift stays on the list while its heart flies off, and leaves it 0.6 s after the tap; the box takes
    // no tap until then, so that the gift cannot be accepted twice.
    constexpr double kListedAfterTap = 0.6;
    const double tapped = director().time();
    const auto shown = [this, mail, accepted, tapped] {
        setHeartRequestText(mail.chatKey, accepted);
        HeartAddEffect(list_, this, kCreditedBefore);
        const double left = std::max(0.0, kListedAfterTap - (director().time() - tapped));
        lockThen(static_cast<float>(left), [this] { CheckMailBox(); });
    };
    // A gift that was accepted on another profile is refused; reading the mail again takes it off the list.
    awaitServerEdit(this, {.operation = "AcceptHeart",
                           .send =
                               [=](const EditTicket& ticket) {
                                   DataSave::LBChatUpdateKey(mail.chatKey, mail.text, accepted, ticket);
                               },
                           .onDone = shown,
                           .onFail = DataSave::LBChatReadAllHeartReqest,
                           .takings = {.hearts = 1}});
}
