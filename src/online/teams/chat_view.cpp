/*
 * Keeps the team chat list in step with what arrives and with the player's team. Each update hands
 * newly arrived chat to sortChat(), which drops rows that have left the window and adds the new
 * ones, while refresh() empties the list when the team changes and rebuilds the boxes for join
 * requests. Everything the player sends goes through post(), which adds no row itself: a message
 * shows only when it comes in with a batch. Rows and boxes are held by handles, since a node can
 * leave the list before its entry does.
 */
#include "online/teams/chat_view.h"

#include <set>

#include "online/account.h"
#include "online/data_save.h"
#include "online/popups/waiting.h"
#include "online/teams/chat_items.h"
#include "online/teams/mail_box.h"
#include "state/timers.h"
#include "state/wallet.h"
#include "widgets/alert.h"
#include "widgets/reward_effects.h"
#include "widgets/text_field.h"

using namespace engine;

namespace {

// The thank-you phrase in sendHeart() spells out 500 itself, so the two must change together.
constexpr int kCoinsForHelp = 500;
constexpr int kJoinRequestZ = 1;  // After every message.
// In the view's own coordinates, 385 to 997 across and 40 to 125 up, which takes in the field (398
// to 788) and the Send button (790 to 980).
constexpr Rect kInputArea{{385, 40}, {612, 85}};

}  // namespace

ChatView::ChatView(TeamDialog& hub)
    : TeamView(hub), list_(add<TeamList>(kListCenter, kListSize, kListWindow)), buttons_(add()), inputBar_(add()) {
    list_->scroll().setBounces(false);
    addControls();
    showInput(false);
    scheduleUpdate();
    // Hears every touch before the list, which keeps those that scroll it, and lets each go on.
    add()->listen({.began = [this](const Touch&) { return isShown(); },
                   .ended = [this](const Touch& touch) { noticeTap(touch.location); },
                   .swallows = false});
}

void ChatView::addControls() {
    askButton_ = hub.onTap(
        addButton(buttons_, phrase("Ask For Heart"), {555, 83},
                  {.size = {245, 75}, .fontSize = 26, .icon = "FB_Chat_HeartIcon.png", .outline = kListButtonEdge}),
        [this] { askForHearts(); });
    // Shares the Ask button's place but has no tap handler; update() shows it while the timer runs
    // and the Ask button once the timer reads 0.
    askCountdown_ =
        addButton(buttons_, "", {555, 83},
                  {.color = ButtonColor::Gray, .size = {248, 76}, .fontSize = 32, .outline = kListButtonEdge});
    hub.onTap(addButton(buttons_, phrase("Chat"), {837, 83},
                        {.size = {248, 76}, .fontSize = 32, .icon = "FB_Chat_KQIcon.png", .outline = kListButtonEdge}),
              [this] { showInput(true); });

    // The field ends just short of the Send button.
    input_ = addTextField(inputBar_, {593, 85},
                          {.size = {390, 60},
                           .placeholder = phrase("Type Here..."),
                           .maxLength = kLongestMessage,
                           .capitalizesWords = false,
                           .color = {145, 88, 78}});
    input_->onReturn = [this] { sendTyped(); };
    hub.onTap(addButton(inputBar_, phrase("Send"), {885, 81},
                        {.size = {190, 75}, .fontSize = 32, .outline = kListButtonEdge}),
              [this] { sendTyped(); });
}

void ChatView::refresh() {
    const TeamDetail* team = ownTeam();
    const std::string teamId = team ? fieldText(*team, team_field::kId) : "";
    // Messages are dropped only when the team is another one, so other refreshes keep the
    // conversation. Clearing the items also removes the join request boxes, whose handles
    // addTeamJoinRequest() therefore tests before use.
    if (teamId != teamId_) {
        teamId_ = teamId;
        list_->items()->removeAllChildren();
        rows_.clear();
        if (team) DataSave::LBChatReadAllMsg(teamId_);
    }
    addTeamJoinRequest();
}

void ChatView::update(float /*seconds*/) {
    const int wait = timerSecondsLeft(kTimerTeam);
    askButton_->setVisible(wait == 0);
    askCountdown_->setVisible(wait > 0);
    if (wait > 0) askCountdown_->label()->setText(hoursText(wait));

    // The team is tested first, so a batch is taken only when there is a team to show it for.
    if (!teamId_.empty() && IsChatUpdateInBox) sortChat(takeChatForView());
}

void ChatView::sortChat(const host::Messages& batch) {
    // Measured before any row changes, because restacking moves the end. Within one point counts
    // as the end: with a maximum of 640, an offset of 639.5 follows and 600 stays.
    const ScrollView& scroll = list_->scroll();
    // Whoever has scrolled back to read is left there, unless they wrote the news themselves.
    bool follow = scroll.offset() >= scroll.maxOffset() - 1;
    bool giftSeen = false;
    for (const auto& [key, entry] : batch) {
        const bool isGift = messageKind(entry.text) == MessageKind::HeartGift;
        giftSeen = giftSeen || isGift;
        // The player's own gift does not count as news they wrote, since it gets no row to scroll
        // to.
        follow = follow || (entry.sender == UserID && !isGift);
    }

    // One flag for each entry of LBTChatArrivals, matched by index.
    const std::vector<bool> shown = shownChatRows();
    std::set<std::string> chosen;
    for (size_t i = 0; i < shown.size(); ++i) {
        if (shown[i]) chosen.insert(LBTChatArrivals[i]);
    }
    std::erase_if(rows_, [&](auto& row) {
        if (chosen.contains(row.first)) return false;
        if (row.second) row.second->removeFromParent();
        return true;
    });
    // A batch comes after all that came before it, so its rows go at the end. A row that leaves the window never
    // comes back: what arrives later only fills it sooner.
    for (size_t i = 0; i < shown.size(); ++i) {
        const std::string& key = LBTChatArrivals[i];
        // Messages without a row are passed on too, because a gift or a departure still changes
        // the requests already standing.
        if (const auto found = batch.find(key); found != batch.end()) addChat(key, found->second, shown[i]);
    }
    // The rows must be stacked before the scroll, which relies on where the new end lies.
    list_->restack();
    if (follow) list_->scroll().scrollToEnd();
    if (giftSeen) DataSave::LBChatReadAllHeartReqest();
}

void ChatView::addChat(const std::string& key, const LBChatEntry& entry, bool asRow) {
    Node* items = list_->items();
    Node* row = nullptr;
    switch (const MessageKind kind = messageKind(entry.text)) {
        case MessageKind::Text:
            if (asRow) row = addTextBubble(items, key, entry);
            break;
        case MessageKind::HeartRequest:
            if (!asRow) break;
            row =
                items->add<HeartRequestBubble>(key, entry.sender, [this, key, requester = entry.sender](Node* button) {
                    // The requester is copied into the handler, while the team is read at the tap.
                    // A tap on one's own request opens the mail box instead of sending a heart.
                    if (requester != UserID) return sendHeart({requester, key, teamId_}, button);
                    openTeamDialog<FB_MailBox>(this);
                });
            break;
        case MessageKind::HeartGift:
            // Requests are found by the message key they were added under; when the request has no
            // row, the gift changes nothing here.
            if (auto* request = items->child<HeartRequestBubble>(HeartGift::parse(entry.text).requestKey)) {
                request->countGiftFrom(entry.sender);
            }
            break;
        case MessageKind::Left:
        case MessageKind::LeaderLeft:
            // Whoever leaves takes their open requests along, even if the notice itself gets no
            // row.
            for (Node* item : items->children()) {
                auto* request = dynamic_cast<HeartRequestBubble*>(item);
                if (request && request->requester() == entry.sender) request->removeFromParent();
            }
            [[fallthrough]];
        case MessageKind::Joined:
        case MessageKind::NewLeader:
            if (asRow) row = addNotice(items, kind, entry.sender);
            break;
    }
    if (row) rows_.emplace_back(key, row);
}

void ChatView::addTeamJoinRequest() {
    const size_t shownBefore = joinRequestBoxes_.size();
    // The exchange leaves the member empty, so the loop below refills it from nothing and no box
    // is listed twice.
    for (Node* box : std::exchange(joinRequestBoxes_, {})) {
        if (box) box->removeFromParent();
    }
    // A team's id is its leader's user id, so this finds a team only for a leader; for other
    // players the loop has nothing to add.
    const TeamDetail* led = findTeam(UserID);
    for (const std::string& userId : led ? joinRequests(*led) : std::vector<std::string>()) {
        if (!findPlayer(userId)) continue;
        Node* box = addJoinRequest(list_->items(), userId,
                                   [this, userId](bool approved) { answerJoinRequest(userId, approved); });
        box->setZ(kJoinRequestZ);
        joinRequestBoxes_.emplace_back(box);
    }
    list_->restack();
    // Scrolls only when the number grows: from 2 boxes to 3 it does, from 3 to 2 it leaves the
    // reader in place.
    if (joinRequestBoxes_.size() > shownBefore) list_->scroll().scrollToEnd();
}

void ChatView::noticeTap(Vec2 world) {
    // The Chat button, 713 to 961 across and 45 to 121 up, lies inside this area too, so the tap
    // that opens the input does not also close it.
    if (!kInputArea.contains(toLocal(world))) showInput(false);
}

void ChatView::showInput(bool open) {
    inputBar_->setVisible(open);
    buttons_->setVisible(!open);
    if (open) input_->focus();
}

void ChatView::post(const std::string& text, std::function<void()> onDone, Takings takings) {
    awaitServerEdit(
        &hub,
        {.operation = "SendMessage",
         .send = [this, text](const EditTicket& ticket) { DataSave::LBChatSendMsg(teamId_, text, UserID, ticket); },
         .onDone = std::move(onDone),
         .takings = takings});
}

void ChatView::sendTyped() {
    input_->focus();
    const std::string text = typedText(input_);
    if (text.empty()) return showTeamMSG(&hub, phrase("Please type proper message to send!"));
    // Such a message would pass for a notice or a gift, so the player is told why it does not go.
    if (holdsChatMarker(text)) {
        showAlert(&hub, phrase("Messages cannot hold the words that the game uses for its notices."))->onOk([this] {
            input_->focus();
        });
        return;
    }
    // Cleared only once the edit is done, so until then the typed words stay in the field.
    post(text, [this] { input_->setText(""); });
}

void ChatView::askForHearts() {
    // The wait starts when the request has gone through, not at the tap; update() then swaps the
    // button for the countdown.
    post(kHeartRequestMessage, [] { SaveTimeCommon(kTimerTeam); });
}

void ChatView::sendHeart(const HeartGift& gift, Node* button) {
    if (getHearts() < 1) return showTeamMSG(&hub, phrase("You don't have enough heart to send."));
    post(gift.text(),
         [this, button = Handle<>(button)] {
             // The edit's takings paid the coins as it was stored; here they only fly, and the displays count them
             // as the icons land.
             Unshown(Unshown::kCoins, kCoinsForHelp).showAfter(kCreditDelay);
             // The button may have left the list with its request while the edit was under way;
             // the coins then fly from the list.
             CoinAddEffect(button ? button.get() : list_, &hub, kCreditedBefore);
             showTeamMSG(&hub, phrase("Congratulation! you got 500 coins for help."));
         },
         {.coins = kCoinsForHelp, .hearts = -1});
}

void ChatView::answerJoinRequest(const std::string& userId, bool approved) {
    const TeamDetail* team = findTeam(UserID);
    if (!team) return;
    // A player who has since joined another team is reported and then dropped from the requests
    // below, just like a declined one. A full team returns early and keeps the request, so the
    // leader can approve it later.
    if (approved && teamOf(userId)) {
        showTeamMSG(&hub, format(MultiLanguage("%s has already joined another team."), playerName(userId)));
    } else if (approved && !IsFBTeamAvailable(UserID)) {
        return showTeamMSG(&hub, phrase("This Team is Full!"));
    } else if (approved) {
        return awaitServerEdit(
            &hub, {"JoinTeam", [userId](const EditTicket& ticket) { DataSave::LBJoinTeam(UserID, userId, ticket); }});
    }
    // Starts from the team's present requests, not those the box was built from, so requests that
    // came in meanwhile are kept.
    std::vector<std::string> requests = joinRequests(*team);
    std::erase(requests, userId);
    awaitServerEdit(&hub, {"UpdateTeam", [requests](const EditTicket& ticket) {
                               DataSave::LBUpdateTeam(UserID, {team_field::kRequests}, {joinRequestsText(requests)},
                                                      ticket);
                           }});
}
