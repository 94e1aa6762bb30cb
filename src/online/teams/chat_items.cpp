/*
 * Builds the rows of the team chat as nodes. Typed messages and heart requests share addBubble,
 * which mirrors the row for the player's own; notices and join requests are boxes sized by their
 * pictures. The functions add their row to the given list and return it, while a
 * HeartRequestBubble is constructed by itself and stays active: the caller reports each gift
 * through countGiftFrom, which updates the bar and closes the offer when the player has given or
 * the count is full.
 */
#include "online/teams/chat_items.h"

#include "online/account.h"
#include "online/avatars.h"

using namespace engine;

namespace {

constexpr float kItemWidth = 580;
constexpr float kAvatarSide = 62;
constexpr int kHeartsPerRequest = 5;
constexpr Color kNameInk{170, 96, 122};
constexpr Color kRequestInk{20, 106, 12};
// The answers to a request say Yes, No and Send in plain white body letters, 3 points over the button's middle.
constexpr CaptionLook kAnswerCaption{.text = {.size = 25}, .box = {100, 25}, .offset = {0, 3}};
constexpr int kClosedOfferOpacity = 250;

// Makes `item` a line with the sender's avatar at one end and the bubble beside it.
SC9Sprite* addBubble(Node* item, const std::string& sender, const char* picture, Size size) {
    // Mirrors a position for the player's own row. The avatar's middle lies at 62 / 2 + 4 = 35 for
    // others and at 580 - 35 = 545 for the player.
    const auto across = [own = sender == UserID](float x) { return own ? kItemWidth - x : x; };
    item->setSize({kItemWidth, size.height});
    addAvatar(item, sender, {across(kAvatarSide / 2 + 4), size.height - kAvatarSide / 2}, kAvatarSide);
    return createSC9Sprite(item, picture, {across(kAvatarSide + 6 + size.width / 2), item->height() / 2}, size);
}

void addSenderName(Node* bubble, const std::string& sender, float width) {
    addPlayerText(bubble, playerName(sender), {24, bubble->height() - 20},
                  {.size = 20, .box = {width, 24}, .color = kNameInk, .align = HAlign::Left});
}

const char* noticeFormat(MessageKind kind) {
    switch (kind) {
        case MessageKind::Joined: return phrase("%s joined the team");
        case MessageKind::LeaderLeft: return phrase("Leader %s has left the team");
        case MessageKind::NewLeader: return phrase("%s has become the new leader");
        // Every kind without a case of its own reads as a plain leaving, so a new kind of notice
        // needs its case here.
        default: return phrase("%s left the team");
    }
}

}  // namespace

Node* addTextBubble(Node* list, const std::string& key, const LBChatEntry& entry) {
    constexpr float kTextWidth = 350;
    constexpr float kTallestText = 150;
    auto text = make<Label>(firstCharacters(entry.text, kLongestShownMessage), kFontSystem, 25);
    text->setClipsToBox();
    // A height of 0 leaves the text free to wrap at this width, so that its full height can be
    // measured next.
    text->setBox({kTextWidth, 0});
    // The bubble's size follows from the text, so this is settled before anything is added to the
    // list. Text 90 points high gives 92 and a bubble of 140; text of 400 is held to 150, shrunk
    // to fit, in a bubble of 198.
    const float height = std::min(text->textSize().height + 2, kTallestText);
    if (height == kTallestText) text->fitInto({kTextWidth, height});
    text->setAlignment(HAlign::Left);
    text->setTextColor(kBlack);

    Node* item = list->add();
    auto* bubble = addBubble(item, entry.sender, entry.sender == UserID ? "FB_TMChatBoxR1.png" : "FB_TMChatBoxL1.png",
                             {kTextWidth + 48, height + 48});
    addSenderName(bubble, entry.sender, 220);
    // Today's message gives its time and an older one its date, so that the chat left open over midnight dates
    // yesterday's as it opens again.
    keepText(
        addLabel(bubble, "", {bubble->width() - 24, bubble->height() - 20},
                 {.size = 18, .box = {110, 22}, .color = kNameInk, .align = HAlign::Right}),
        [key] { return chatDateText(key, true); }, 1);
    // Of the 48 points added to the height, 14 lie below the text and 34 above it, where name and
    // date stand. The label is handed over here, so `text` is empty afterwards.
    bubble->addChild(std::move(text))->setPosition(bubble->width() / 2, 14 + height / 2);
    return item;
}

Node* addNotice(Node* list, MessageKind kind, const std::string& userId) {
    const bool joined = kind == MessageKind::Joined;
    auto* box = createTPSprite(list, joined ? "FB_TMChatJoinBox1.png" : "FB_TMChatJoinBox2.png", {});
    // One line from the box's top left corner, 20 points in.
    constexpr Size kLine{300, 35};
    // The pattern is translated before the name goes in, since the finished sentence would match
    // no phrase.
    addPlayerText(
        box, format(MultiLanguage(noticeFormat(kind)), playerName(userId)), {20, box->height() - kLine.height / 2},
        {.size = 35, .box = kLine, .color = joined ? Color{23, 157, 46} : Color{186, 76, 86}, .align = HAlign::Left});
    return box;
}

Node* addJoinRequest(Node* list, const std::string& userId, const std::function<void(bool)>& onAnswer) {
    auto* box = createTPSprite(list, "FB_PrivateTeamJoinReqBox.png", {});
    const float middle = box->width() / 2;
    const TextLook look{.size = 24, .box = {box->width() - 40, 28}, .color = kRequestInk};
    addPlayerText(box, format(MultiLanguage("%s(lv.%s)"), playerName(userId), std::to_string(playerLevel(userId))),
                  {middle, 112}, look);
    addLabel(box, phrase("want's to join the team, approve?"), {middle, 84}, look);
    // Each button keeps its own copy of onAnswer, because the reference may be gone by the time of
    // a tap. The box does not close itself after an answer; that is left to the callback.
    addCaption(
        addListButton(box, "FB_PrivateTeamJoinReqBox_Yes.png", {middle + 80, 38}, [onAnswer] { onAnswer(true); }),
        phrase("Yes"), kAnswerCaption);
    addCaption(
        addListButton(box, "FB_PrivateTeamJoinReqBox_No.png", {middle - 80, 38}, [onAnswer] { onAnswer(false); }),
        phrase("No"), kAnswerCaption);
    return box;
}

HeartRequestBubble::HeartRequestBubble(const std::string& key, std::string requester,
                                       std::function<void(Node*)> onButton)
    : requester_(std::move(requester)) {
    setName(key);
    const bool own = requester_ == UserID;
    auto* bubble =
        addBubble(this, requester_, own ? "FB_ChatHeartReqBackR.png" : "FB_ChatHeartReqBackL.png", {420, 112});
    addSenderName(bubble, requester_, 150);
    addLabel(bubble, phrase("Requesting hearts"), {396, 92},
             {.size = 22, .box = {210, 26}, .color = kRequestInk, .bold = true, .align = HAlign::Right});
    addLabel(bubble, phrase("Heart received."), {155, 62}, {.size = 25, .box = {200, 25}, .color = {175, 109, 131}});

    bar_ = addProgressBar(bubble, "FB_ChatHeartReqPrgBack.png", "FB_ChatHeartReqPrg.png", {155, 31});
    Node* track = bar_->parent();
    createTPSprite(track, "FB_ChatHeartReqHeart.png", {0, track->height() / 2});
    counter_ = addLabel(track, "", centerOf(track), {.size = 25, .box = {100, 25}});
    showCount();

    // The handler reads button_ at the tap, when it has been set, and not while the button is
    // still being made.
    button_ = addListButton(bubble, own ? "FB_ChatHeartReqInfo.png" : "FB_ChatHeartReqSend.png", {340, 42},
                            [this, onButton = std::move(onButton)] { onButton(button_); });
    // The player's own request gets no caption, and caption_ stays null; countGiftFrom relies on
    // this to tell that there is no offer to close.
    if (!own) {
        CaptionLook caption = kAnswerCaption;
        caption.text.bold = true;
        caption_ = addCaption(button_, phrase("Send"), caption);
    }
}

void HeartRequestBubble::countGiftFrom(const std::string& giver) {
    // A sixth gift leaves the count at 5/5.
    hearts_ = std::min(hearts_ + 1, kHeartsPerRequest);
    showCount();
    if (!caption_) return;
    // Tested first, so a gift from the player reads "Sent" even if it was the one that filled the
    // request. Once the offer is closed, later gifts from others no longer change the caption.
    if (giver == UserID) {
        closeOffer(phrase("Sent"));
    } else if (open_ && hearts_ == kHeartsPerRequest) {
        closeOffer(phrase("Full"));
    }
}

void HeartRequestBubble::showCount() {
    counter_->setText(format("%d/%d", hearts_, kHeartsPerRequest));
    // The float factor comes first, so the division is not a whole-number one: 3 of 5 hearts give
    // 60.
    bar_->setPercentage(100.f * hearts_ / kHeartsPerRequest);
}

void HeartRequestBubble::closeOffer(std::string_view caption) {
    open_ = false;
    button_->setPicture("FB_ChatHeartReqSendDisable.png");
    // A closed offer's button stands a shade short of opaque.
    button_->setOpacity(kClosedOfferOpacity);
    // With an empty handler a tap does nothing more, so no further heart goes out from this
    // bubble. The next line needs caption_, so closeOffer is only for requests by others.
    button_->setOnTap({});
    caption_->setText(MultiLanguage(caption));
}
