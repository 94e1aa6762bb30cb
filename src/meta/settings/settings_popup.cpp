/*
 * Builds all three tab pages at once and then switches between them by visibility alone. init adds
 * the tabs, fills their pages and plays the entrance, in which only the parts of the first page
 * pop in one by one. The account controls read the global sign-in and download flags, and the
 * sign-in button watches for a change made elsewhere. syncButton_ links the two: a change of
 * account keeps it busy for a while, and it takes no taps meanwhile.
 */
#include "meta/settings/settings_popup.h"

#include "meta/settings/download_all_button.h"
#include "meta/settings/language_selection.h"
#include "online/account.h"
#include "online/demo_class.h"
#include "online/download_state.h"
#include "online/popups/data_deletion.h"
#include "online/popups/support_screen.h"
#include "online/popups/sync_progress.h"
#include "shop/prompts/rate_us.h"
#include "state/sound.h"
#include "widgets/alert.h"
#include "widgets/popup_effects.h"
#include "widgets/sound_switches.h"

using namespace engine;

namespace {

// The panel's middle. It also decides on which side a tab's handle hangs.
constexpr float kMiddle = 587;

struct SocialPage {
    const char* picture;
    const char* name;
    Link link;
    Vec2 position;
};

constexpr SocialPage kSocialPages[] = {
    {"KQ_STP_SocialIcon1.png", "Facebook", Link::SocialPage, {498, 364}},
    {"KQ_STP_SocialIcon2.png", "Instagram", Link::PhotoPage, {673, 363}},
    {"KQ_STP_SocialIcon4.png", "Youtube", Link::VideoPage, {674, 180}},
    {"KQ_STP_SocialIcon3.png", "Twitter", Link::NewsPage, {496, 181}},
};

}  // namespace

void KQSetting::init() {
    // interceptTap takes every tap while this flag is set, so one left over from earlier would
    // make the popup deaf.
    setSignInRunning(false);
    auto* back = panel({kMiddle, 303}, {494, 572});
    auto* heading = title(phrase("SETTINGS"), {586, 565});
    // The page returns its own entrance steps, from 0.4 to 0.7 seconds. The panel, heading,
    // handles and cross are added around them; the order in the list does not follow the times.
    std::vector<Step> entrance = KQCreatePopup(addTab(kSettings, phrase("Settings"), {316, 388}));
    createSocial(addTab(kSocial, phrase("Social"), {316, 199}));
    createSupport(addTab(kSupport, phrase("Support"), {858, 297}));
    // Has to wait for all three addTab calls, since it touches the handle and page of every tab,
    // and those are null until then.
    selectTab(kSettings);

    entrance.push_back({0.1f, {back}});
    entrance.push_back({0.3f, {heading}});
    for (const Tab& tab : tabs_) entrance.push_back({0.8f, {tab.handle}});
    entrance.push_back({0.9f, {closeButton({831, 564})}});
    // The settings dim the screen later and more slowly than most popups, and hold no taps while their parts pop in:
    // each control answers as soon as it shows.
    enter(entrance, {.dim = {.wait = 0.2f, .fade = 0.4f}, .buttonsTakeTapsPoppingIn = true, .holdsTaps = false});
}

// True keeps the tap from the controls, so nothing here can be pressed while a sign-in is under
// way.
bool KQSetting::interceptTap(Vec2 /*world*/) {
    return IsSignInRunning;
}

// Returns the tab's page.
Node* KQSetting::addTab(TabId id, const char* name, Vec2 position) {
    // The handles at x 316 hang on the left of 587, the one at 858 on the right. On the right the
    // picture is mirrored and the name turned the other way.
    const bool isOnRight = position.x > kMiddle;
    auto* handle = picture("KQ_STP_TabInActive.png", position, -1);
    handle->setFlippedX(isOnRight);
    addLabel(handle, name, centerOf(handle, {isOnRight ? 4 : -4, 0}),
             {.font = kFontDisplay, .size = 40, .box = {125, 35}, .color = kDarkInk, .bold = true})
        ->setRotation(isOnRight ? 90 : -90);
    onTap(handle, [this, id] { selectTab(id); }, {.delay = 0, .hold = 0.25f, .squash = false});
    // The page is a bare node at no position of its own, so its parts are placed in the same
    // coordinates as the panel.
    tabs_[id] = {handle, content()->add()};
    return tabs_[id].page;
}

// Sets every tab, not just the old and the new one, so it needs no record of which was selected
// before. The match is by address within tabs_.
void KQSetting::selectTab(TabId id) {
    for (const Tab& tab : tabs_) {
        const bool isSelected = &tab == &tabs_[id];
        tab.handle->setPicture(isSelected ? "KQ_STP_TabActive.png" : "KQ_STP_TabInActive.png");
        tab.page->setVisible(isSelected);
    }
}

// The support page passes a wider size and slightly different edge than the settings page; the
// rest of the look is shared.
TextButton* KQSetting::addBlueButton(Node* page, const char* text, const char* icon, Vec2 position, Size size,
                                     Color outline, Callback effect) {
    const ButtonLook look{.color = ButtonColor::Blue, .size = size, .fontSize = 40, .icon = icon, .outline = outline};
    return onTap(addButton(page, text, position, look), std::move(effect));
}

// Returns the order in which the page's parts pop in.
std::vector<Popup::Step> KQSetting::KQCreatePopup(Node* page) {
    constexpr Size kHalfWidth{208, 80};
    constexpr Color kEdge{0, 82, 121};
    auto* switches = addSoundSwitches(*this, page, {kMiddle, 452});
    auto* moreApps = addBlueButton(page, phrase("More App Ad"), "KQ_STP_MoreAppIcon.png", {480, 322}, kHalfWidth, kEdge,
                                   [] { openLink(Link::OtherApps); });
    auto* language = addBlueButton(page, phrase("Language"), "KQ_STP_LanguageIcon.png", {694, 322}, kHalfWidth, kEdge,
                                   [this] { openPopup<KQLanguageSelection>(this, 999, kPopupLanguage); });
    auto* download = page->add<DownloadAllButton>();
    download->setPosition(508, 230);
    // A tap counts only while the button is Ready. start checks the connection and a running
    // download again, as the button's state can be up to a second old.
    onTap(download, [download] { download->start(); },
          {.delay = 0, .hold = 0.25f, .when = [download] { return download->isReady(); }});
    // A braced list is evaluated from left to right, so the sync button exists before the sign-in
    // button that refers to it.
    return {{0.4f, {switches}},
            {0.5f, {moreApps, language}},
            {0.6f, {download, addSyncButton(page), addSignInButton(page)}},
            {0.7f, addFooter(page)}};
}

// Stores the button in syncButton_, which both sync and the account watcher use. While any action
// runs on it, isActing holds and taps are refused.
Node* KQSetting::addSyncButton(Node* page) {
    syncButton_ = createTPSprite(page, "KQ_STP_SyncIcon.png", {722, 230});
    addLabel(syncButton_, phrase("Sync Progress"), centerOf(syncButton_, {22, 3}),
             {.font = kFontDisplay, .size = 40, .box = {92, 53}, .outline = {{39, 94, 13}, 2}});
    // The button answers on the tap itself; while packs download it only says so, with no press and no sound.
    return onTap(syncButton_, [this] { sync(); },
                 {.delay = 0, .sound = false, .squash = false, .when = [this] { return !syncButton_->isActing(); }});
}

// Has three outcomes: a notice while packs download, a sign-in when nobody is signed in, and
// otherwise the sync itself.
void KQSetting::sync() {
    if (isDownloadStart) {
        showDescriptionTag(syncButton_, phrase("Wait Until Truck Download Running!"), centerOf(syncButton_));
        return;
    }
    // The press and the sound are made here by hand because the button's own were turned off, so
    // that the notice above comes without them.
    TapEffect(syncButton_);
    ButtonSound();
    lockFor(0.25f);
    if (!isSignIn) return demoClass::signIn();
    // Leaves the press effect a moment to show before the progress popup covers it.
    lockThen(0.2f, [this] { SyncProgress::addTo(this); });
}

Node* KQSetting::addSignInButton(Node* page) {
    auto* button = createTPSprite(page, "KQ_STP_SignInBTN.png", {kMiddle, 135});
    auto* icon = createTPSprite(button, "CommonNewSigninSign.png", {54, button->height() / 2 + 2});
    auto* name = addLabel(button, "", {100, icon->y()},
                          {.size = 40, .box = {250, 50}, .color = {1, 165, 98}, .bold = true, .align = HAlign::Left});
    // Captures the two nodes by value, so the copy kept by the schedule below stays usable after
    // this method returns.
    const auto showAccount = [icon, name] {
        icon->setPicture(isSignIn ? "CommonNewSignoutSign.png" : "CommonNewSigninSign.png");
        name->setText(isSignIn ? FirstName : MultiLanguage("Sign In"));
    };
    // The watcher reacts to changes only, so the first state has to be drawn here.
    showAccount();
    // The last seen state lives in the lambda itself, which is why it is mutable. Comparing first
    // means that the picture and name are set once per change and not on every run.
    button->schedule("account", 0, [this, showAccount, wasSignedIn = isSignIn]() mutable {
        if (wasSignedIn == isSignIn) return;
        wasSignedIn = isSignIn;
        showAccount();
        // A change of account starts a sync of its own.
        syncButton_->run(delay(3));
    });
    // The tap does not redraw anything. The watcher does that once isSignIn has really changed, so
    // a sign-in that fails leaves the button as it was.
    return onTap(button, demoClass::toggleSignIn, {.delay = 0});
}

// Used by the settings and the support page, each getting its own set. The nodes are returned so
// that they can join the entrance as one step.
std::vector<Node*> KQSetting::addFooter(Node* page) {
    constexpr float kY = 54;
    const auto addLink = [this, page](const char* text, float x, Link link) {
        auto* label = addLabel(page, text, {x, kY}, {.size = 20, .box = {144, 25}, .color = kDarkInk});
        label->setUnderline();
        return onTap(label, [link] { openLink(link); });
    };
    return {addLink(phrase("Privacy Policy"), 450, Link::Privacy),
            addLink(phrase("Terms of service"), 710, Link::Terms),
            addLabel(page, format("v.%s", CurrentVersion), {578, kY},
                     {.size = 25, .box = {145, 25}, .color = kBlack, .bold = true})};
}

void KQSetting::createSocial(Node* page) {
    createSC9Sprite(page, "Sc9Pop_BG4.png", {kMiddle, 259}, {388, 388});
    addLabel(page, phrase("Be first to know about Updates, Special Event and More!"), {591, 487},
             {.size = 35, .box = {382, 70}, .color = kInk, .bold = true});
    // The name hangs 18 points below each icon's lower edge, as a child of the icon, and so moves
    // with it.
    for (const SocialPage& social : kSocialPages) {
        auto* icon = createTPSprite(page, social.picture, social.position);
        addLabel(icon, social.name, {icon->width() / 2, -18}, {.size = 25, .box = {150, 30}, .color = kInk});
        // Copies the link into the callback, which then does not depend on the loop's variable.
        onTap(icon, [link = social.link] { openLink(link); });
    }
}

void KQSetting::createSupport(Node* page) {
    constexpr Size kSize{320, 86};
    constexpr Color kEdge{0, 83, 122};
    // The four buttons stand 104 points apart, from 462 down to 150, so a fifth would run into the
    // footer at 54.
    addBlueButton(page, phrase("Rate Us"), "KQ_STP_RateUsIcon.png", {kMiddle, 462}, kSize, kEdge,
                  [this] { openPopup<KQRateUS>(this, 999, kPopupRateUs); });
    addBlueButton(page, phrase("Contact Us"), "KQ_STP_ContactUSIcon.png", {kMiddle, 358}, kSize, kEdge,
                  demoClass::OpenEmailComposer);
    addBlueButton(page, phrase("Support"), "KQ_STP_SupportIconSetting.png", {kMiddle, 254}, kSize, kEdge,
                  [this] { openPopup<SupportScreen>(this, 100); });
    addBlueButton(page, phrase("Delete My Data"), "KQ_STP_DeleteIcon.png", {kMiddle, 150}, kSize, kEdge,
                  [this] { askToDeleteData(); });
    // The returned nodes are dropped, because this page is hidden during the entrance and has no
    // steps in it.
    addFooter(page);
}

// Deletion needs an account, so without one the player gets an alert. It opens at 1000, one above
// the 999 of the other popups here.
void KQSetting::askToDeleteData() {
    if (isSignIn) {
        openPopup<DeleteCnfrm>(this, 999);
    } else {
        showAlert(this, phrase("Please Sign In First To Delete Your Data."), 1000);
    }
}
