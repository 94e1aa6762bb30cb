/*
 * Lays out one popup in two forms, chosen by showNewCafe: a plain notice with a heading, or an
 * advertisement with the truck's scene, a tag and a gift note. KQPopupEnter gathers the pieces
 * into timed steps and starts the entrance with them. Find Keys removes what covers the map and
 * hands over to the map display.
 */
#include "shop/prompts/not_enough_keys.h"

#include "state/progress.h"
#include "widgets/map_display.h"

using namespace engine;

void KQNotEnoughKeys::KQPopupEnter(int truck, int requiredKeys, bool showNewCafe) {
    auto* back = panel({568, 325}, {494, 556});
    auto* inner = panel(showNewCafe ? Vec2{566, 419} : Vec2{568, 397}, {336, 246}, "Sc9Pop_BG3.png");
    // A truck outside 1 to kTruckCount falls back to the first scene. The result is used only by
    // the advertising form.
    const std::string scene = format("KQNEK_Truck%d.png", truck >= 1 && truck <= kTruckCount ? truck : 1);
    createTPSprite(inner, showNewCafe ? scene : "KQ_NEKCommon.png", centerOf(inner));
    std::vector<Step> steps{{0.1f, {back}}, {0.4f, {inner}}};

    if (showNewCafe) {
        steps.push_back({0.5f, {createNewCafeTag()}});
        steps.push_back({0.6f, {createGiftNote()}});
    } else {
        TextLook headingLook = kTitleBarLook;
        headingLook.box = {260, 45};
        steps.push_back({0.3f, {title(phrase("NOT ENOUGH KEYS"), {568, 565}, {}, headingLook)}});
    }

    // The tag and the gift note take 0.5 and 0.6, so with them the count, button and cross come at
    // 0.7, 0.8 and 0.9 rather than 0.5, 0.6 and 0.7.
    const float later = showNewCafe ? 0.2f : 0;
    steps.push_back({0.5f + later, createKeyCount(requiredKeys, showNewCafe ? 224 : 234)});
    steps.push_back({0.6f + later,
                     {button(phrase("Find Keys"), {576.01f, 116.05f}, {.size = {328, 87}, .fontSize = 38},
                             [this] { findKeys(); })}});
    steps.push_back({0.7f + later, {closeButton({785, 572})}});
    enter(steps, {.buttonsTakeTapsPoppingIn = true});
}

// "You need" ends a small gap before the count, which reads on after it; the line under them runs across the panel.
constexpr float kYouNeedEndX = 574;
constexpr float kKeyCountX = 593;
constexpr float kUnlockLineX = 569;
constexpr float kUnlockLineBelow = 39;
constexpr Color kKeysInk{94, 88, 27};

// Returned together so that the three labels pop in as one step. With y at 224, the lower line
// stands at 185.
std::vector<Node*> KQNotEnoughKeys::createKeyCount(int requiredKeys, float y) {
    return {
        label(phrase("You need"), {kYouNeedEndX, y},
              {.size = 30, .box = {200, 40}, .color = kKeysInk, .align = HAlign::Right}),
        label(format("%d/%d", getAllCollectedKeys(), requiredKeys), {kKeyCountX, y},
              {.font = kFontDisplay, .size = 45, .box = {122, 50}, .outline = {kKeysInk, 2}, .align = HAlign::Left}),
        label(phrase("keys to unlock new levels"), {kUnlockLineX, y - kUnlockLineBelow},
              {.size = 40, .box = {326, 50}, .color = kKeysInk}),
    };
}

Node* KQNotEnoughKeys::createNewCafeTag() {
    auto* tag = picture("KQNEK2_NewCafeTag.png", {572, 583});
    addLabel(
        tag, phrase("New Cafe"), centerOf(tag, {0, 8}),
        {.font = kFontDisplay, .size = 34, .box = {210, 42}, .color = {255, 222, 0}, .outline = {{70, 30, 130}, 2}});
    return tag;
}

// Only announces the gift; nothing is granted from here.
Node* KQNotEnoughKeys::createGiftNote() {
    auto* note = picture("KQNEK2_HeartBox.png", {568, 282});
    createTPSprite(note, "KQNEK2_Heart.png", {34, 33});
    addLabel(note, phrase("Open for FREE Gift!"), centerOf(note, {42, 0}),
             {.size = 24, .box = {224, 48}, .color = kInk});
    auto* plate = createTPSprite(note, "KQNEK2_TimePanel.png", {66, 14}, 1);
    addLabel(plate, phrase("30m"), centerOf(plate), {.size = 17, .box = {42, 22}, .color = kInk});
    return note;
}

void KQNotEnoughKeys::findKeys() {
    // The restaurant selection, when this stands on it, would hide the level that is found.
    Node* leaving = parent()->tag() == kPopupWorlds ? parent() : this;
    // Removing the worlds popup takes this one, its child, with it, so nothing after this line may
    // touch members; the map display is looked up afresh and may be absent.
    leaving->removeFromParent();
    if (auto* display = MapDisplay::find()) display->Findlevel();
}
