/*
 * Lists the running events as a strip of thumbs and turns a tap on one into the popup, alert or
 * change of world it leads to. Building the strip arms the events first, since arming decides
 * which are listed. Four times a second the strip then ends what is over and rebuilds itself if
 * the list has changed. Event screens use the same end check and the same entrance rules to give
 * way when their event ends.
 */
#include "events/event_list.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/scene/actions.h"
#include "engine/ui/scroll_view.h"
#include "events/build_up/build_up_progress.h"
#include "events/event_thumb.h"
#include "events/tournament/tournament.h"
#include "online/download_state.h"
#include "state/language.h"
#include "state/packs.h"
#include "state/progress.h"
#include "state/sound.h"
#include "state/stored.h"
#include "widgets/hint_identities.h"
#include "widgets/map_display.h"
#include "widgets/navigation.h"
#include "widgets/popup_effects.h"
#include "widgets/screen.h"

using namespace engine;

namespace {

// An event's kind is added to this to tag its thumb, so the market, kind 9, is found under 509.
// The tap effect and the flight of market items look thumbs up this way.
constexpr int kTagFirstThumb = 500;
constexpr Size kViewSize{112, 585};
constexpr float kTop = 609;
constexpr float kRowHeight = 130;

struct Listing {
    EventKind kind;
    MapHintIdentity identity;
};

// From top to bottom.
constexpr Listing kListings[] = {
    {kEventDeliveryBox, kHintDeliveryThumb},  {kEventSignatureDish, kHintSignatureThumb},
    {kEventTournament, kHintTournamentThumb}, {kEventBlossomPlant, kHintBlossomThumb},
    {kEventRollDice, kHintDiceThumb},         {kEventPickPlate, kHintPlateThumb},
    {kEventMarket, kHintMarketThumb},         {kEventBuildUp, kHintBuildUpThumb},
};

int identityOf(EventKind kind) {
    for (const Listing& listing : kListings) {
        if (listing.kind == kind) return listing.identity;
    }
    return kHintNever;
}

std::vector<EventKind> listedEvents() {
    std::vector<EventKind> kinds;
    for (const auto [kind, identity] : kListings) {
        const EventRules& rules = eventRules(kind);
        // An event's own listing rule replaces the switch altogether, so it can be listed while
        // still switched off.
        if (rules.isListed ? rules.isListed() : isEventActive(kind, false)) kinds.push_back(kind);
    }
    return kinds;
}

bool isBuildUpFinished() {
    // All three must hold: the last level reached, a total of at least one per level, and no run
    // in progress.
    const int levels = getTruckLevels(kEventTruck);
    return getReachLevel(kEventTruck) >= levels && getTruckTotalCap(kEventTruck) >= levels &&
           !isEventActive(kEventBuildUp, true);
}

}  // namespace

void loadEventSheets() {
    if (store().getBool("IsAllEventResLoad")) return;
    addGameSheet("KQ2_UIAllEvent_1.plist");
    saveBool("IsAllEventResLoad", true);
}

bool hasPopupOver(const Node& screen) {
    for (const Node* child : screen.children()) {
        const auto* layer = dynamic_cast<const TapLayer*>(child);
        // The search goes down only through tap layers that are not modal; a popup below any other
        // kind of node is not found.
        if (layer && (layer->isModal() || hasPopupOver(*layer))) return true;
    }
    return false;
}

// Polls on the screen's own schedule. Without `shown`, only a refusal makes the screen give way,
// and the polling goes on until then; with it, the polling stops once the thumb leads to this same
// popup.
void giveWayAtEventEnd(TapLayer& screen, EventKind kind, std::function<bool()> atRest, int shown) {
    const EventRules& rules = eventRules(kind);
    if (!rules.entrance) return;
    // A screen shown while its thumb refuses it is left as it is, and so is one that can only have been reached once
    // the countdown was over.
    if (shown ? !isEventActive(kind, true) : rules.entrance().refusal != nullptr) return;
    screen.schedule("eventEnd", 0.25f, [&screen, &rules, kind, atRest = std::move(atRest), shown] {
        // Waiting leaves the event's end for a later round, so a screen in the middle of something
        // is not replaced under it.
        if (screen.isLocked() || (atRest && !atRest()) || hasPopupOver(screen)) return;
        endEventIfOver(kind);
        // No thumb refuses an event whose countdown runs, and asking may read the online record.
        if (isEventActive(kind, true)) return;
        const EventEntrance entrance = rules.entrance();
        auto* display = screen.ancestor<MapDisplay>();
        // The alert, or the screen the thumb now leads to, takes the place of the event's screens.
        if (entrance.refusal && display) {
            display->OpenPopup(kPopupAlert, 0, entrance.refusal);
        } else if (shown && entrance.popup && entrance.popup != shown && display) {
            display->OpenPopup(entrance.popup);
        } else if (shown) {
            screen.unschedule("eventEnd");
        }
    });
}

void AllEventListPopup::init() {
    setName("AllEventScroll");
    loadEventSheets();
    activateEvents();
    // Comes before the market effect, which needs the thumbs in place to find where to fly.
    createPopup(listedEvents());
    MEventItemCollectEffect();
    schedule("checkEvents", 0.25f, [this] { checkEvents(); });
}

void AllEventListPopup::createPopup(const std::vector<EventKind>& kinds) {
    // Kept even when empty, as the periodic check compares against it to tell whether to rebuild.
    kinds_ = kinds;
    if (kinds.empty()) return;
    // The strip is no longer than its thumbs, so that it hides no more of the map than it must.
    const float length = kRowHeight * static_cast<float>(kinds.size());
    // Three events give a view 390 points long; eight would need 1040, so there the height limit
    // applies and the strip scrolls.
    const Size view{kViewSize.width, std::min(length, kViewSize.height + HeightAdjust)};
    const float middle = kTop + HeightAdjust - view.height / 2;
    auto* panel = createSC9Sprite(this, "TRMLeagueListPanel.png", {32 - WidthAdjust, middle});
    panel->setScale9PrefSize({panel->width(), view.height + 14}, 30, 30, 30, 30);
    panel_ = panel;

    scroll_ = add<ScrollView>(view, Axis::Vertical);
    // The scroll view is placed by its corner, the panel by its centre, hence the subtraction that
    // lines them up.
    scroll_->setPosition(Vec2{56 - WidthAdjust, middle} - view.center());
    scroll_->setShowsBar(true);
    scroll_->setContentSize({view.width, length});

    // Thumbs are laid from the top down: with three, at 339, 209 and 79.
    float y = scroll_->content().height() - 51;
    for (const EventKind kind : kinds) {
        auto* thumb = scroll_->content().addChild(make<EventThumb>(kind), 1, kTagFirstThumb + kind);
        thumb->setPosition(kViewSize.width / 2, y);
        thumb->setIdentity(identityOf(kind));
        thumb->setOnTap([this, kind] { EventThumbPressed(kind); });
        if (kind == kinds.front()) thumb->keepGlowing();
        if (kind != kinds.back()) thumb->addSeparator();
        // Switches on an event that got here by its own listing rule.
        setEventActive(kind, true);
        y -= kRowHeight;
    }
}

void AllEventListPopup::checkEvents() {
    for (const Listing& listing : kListings) endEventIfOver(listing.kind);
    followTournamentRecord();
    // A tournament whose month begins on the map, say.
    if (std::vector<EventKind> kinds = listedEvents(); kinds != kinds_) {
        if (panel_) panel_->removeFromParent();
        if (scroll_) scroll_->removeFromParent();
        // Cleared before rebuilding because an empty list returns early from `createPopup` and
        // would leave both pointing at removed nodes.
        panel_ = nullptr;
        scroll_ = nullptr;
        createPopup(kinds);
    }
}

void AllEventListPopup::EventThumbPressed(EventKind kind) {
    if (isActing() || !checkForHintTap(identityOf(kind))) return;
    ButtonSound();
    TapEffect(scroll_->content().child(kTagFirstThumb + kind));

    // The end check goes first so that the entrance answers for an event already stopped, not for
    // one whose time has just run out.
    endEventIfOver(kind);
    const EventRules& rules = eventRules(kind);
    const EventEntrance entrance = rules.entrance ? rules.entrance() : EventEntrance{};
    reportHintTap(this, identityOf(kind));
    // This event opens a restaurant instead of a popup, so the entrance is not followed here.
    if (kind == kEventBuildUp) return RedirectToBuildUpEvent();
    follow(entrance);
}

void AllEventListPopup::follow(EventEntrance entrance) {
    auto* display = ancestor<MapDisplay>();
    if (!display) return;
    if (entrance.refusal) display->OpenPopup(kPopupAlert, 0, entrance.refusal);
    if (entrance.popup) display->OpenPopup(entrance.popup);
}

// The checks run from download to finished event to tutorial to building, and the first that fails
// decides what the player sees. Nothing is locked until all have passed.
void AllEventListPopup::RedirectToBuildUpEvent() {
    auto* display = ancestor<MapDisplay>();
    if (!display || isActing()) return;
    if (isDownloadStart) return follow({.refusal = phrase("Wait Until Truck Download Running!")});
    if (!isTruckDownloaded(kEventTruck)) return display->OpenPopup(kPopupDownloadAsk, kEventTruck);
    if (isBuildUpFinished()) return follow(eventIsFinished());
    if (!checkForHintTap(kHintBuildUpThumb) || !ensureRestaurantIsBuilt(kEventTruck, display)) return;
    if (!loadTruckResource(kEventTruck)) return;

    // The display stays locked until the world changes. The sequence runs on this layer, so
    // `isActing` turns further thumb taps away meanwhile.
    display->lockForGood();
    run(sequence(after(0.5f, [display] { showLoadingScreen(display, 100000, false); }),
                 after(3, [] { RedirectToWorld(kEventTruck); })));
}

// The items of the shift just won fly to the market's thumb.
void AllEventListPopup::MEventItemCollectEffect() {
    // Both are taken before any early return, so this happens even when there is no strip to fly
    // to.
    const auto counts = takeMarketItems();
    const bool wereBanked = takeMarketScore() == 0;
    if (!scroll_) return;
    if (!isHintAvailable) scroll_->scrollToEnd();
    const Node* market = scroll_->content().child(kTagFirstThumb + kEventMarket);
    if (!market || !wereBanked) return;

    // Worked out after the scrolling, since the thumb lies in the scrolled content while the items
    // fly in this layer.
    const Vec2 goal = toLocal(market->worldPosition());
    for (int item = 1; item <= kMarketItemCount; ++item) {
        if (counts[item] < 1) continue;
        const Vec2 start{lookFloat(550, 650), lookFloat(150, 200)};
        for (int i = 0; i < counts[item]; ++i) {
            // Items count from 1 but their pictures from 0. Copies of one item share a start and
            // leave 0.05 seconds apart, so the third sets off after 0.6 seconds and lands after
            // 1.4.
            createTPSprite(this, format("MEventOrderIcon%d.png", item - 1), start, 2)
                ->run(sequence(delay(0.5f + 0.05f * static_cast<float>(i)), moveTo(0.8f, goal), removeSelf()));
        }
    }
}
