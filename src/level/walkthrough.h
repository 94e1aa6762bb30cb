// The tutorial overlay: it dims the screen around one or two highlights, points a tapping hand at the first and lets
// the chef say a line. It only draws; what may be tapped meanwhile is up to the hint gate. One overlay serves a whole
// tutorial, as each hint replaces the one before.
//
//     Walkthrough::addTo(*this)->ShowHint({.position = pan->worldPosition(), .body = phrase("Tap the pan!")});
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/node.h"

namespace engine {
class Label;
}
class HintHand;
class HintSpeech;
class HintSpotlight;

// The defaults are a tutorial's usual step: a ring and the hand on a dimmed screen. Positions are world points.
struct Hint {
    engine::Vec2 position{};
    engine::Vec2 scale{1, 1};
    std::string body{};  // What the chef says, in English. Without it there is no speech popup.
    bool dimScreen = true;
    bool showHand = true;
    bool showRing = true;
    bool ringAsksForTap = false;     // Without the hand, the ring alone shows where to tap.
    bool popupAtPosition = false;    // The popup stands at the position, in place of the first highlight.
    bool showTapToContinue = false;  // The invitation shows after two seconds...
    bool tapToClose = false;         // ...and from then on a tap removes the overlay.
    std::optional<engine::Vec2> secondPosition{};
    engine::Vec2 secondScale{1, 1};
    // The node that the first highlight is about. The highlight, the hand and the tap they ask for go along with it
    // wherever it moves, as far from it as they stood at first.
    engine::Node* follows = nullptr;
};

class Walkthrough : public engine::Layer {
public:
    static constexpr int kZ = 10000;

    // A new overlay on top of `owner`, or at that z, tagged as the hint layer.
    static Walkthrough* addTo(engine::Node& owner, int z = kZ);

    void ShowHint(const Hint& hint);
    // The card that explains likes, with a highlight. A tap closes it.
    void ShowLikeHint(engine::Vec2 position, engine::Vec2 scale);
    // Clears the hint; the overlay stays.
    void HideHint();

    // The world point that the hand is tapping, if it shows.
    std::optional<engine::Vec2> handTarget() const { return handTarget_; }
    // The world point that the hint asks the player to tap, once it has settled: where the hand taps, or the ring
    // that asks for a tap without it.
    std::optional<engine::Vec2> tapTarget() const { return tapTarget_; }
    bool asksForAnyTap() const;
    // Runs once a tap has closed it.
    void onClosed(std::function<void()> then) { onClosed_ = std::move(then); }
    // A tap that closes it lets the level run again, unless something else holds the level and will let it go.
    void setResumesLevel(bool resumes) { resumesLevel_ = resumes; }

private:
    void init() override;
    void update(float seconds) override;
    void buildLikeCard();
    void inviteTap(float y, bool closes);
    void onTap();

    engine::Node* dimmer_ = nullptr;
    HintSpotlight* first_ = nullptr;
    HintSpotlight* second_ = nullptr;
    HintSpeech* speech_ = nullptr;
    HintHand* hand_ = nullptr;
    engine::Node* likeCard_ = nullptr;
    engine::Label* tapLabel_ = nullptr;
    std::optional<engine::Vec2> handTarget_;
    std::optional<engine::Vec2> tapTarget_;
    bool closesOnTap_ = false;
    bool resumesLevel_ = true;
    std::function<void()> onClosed_;
    // Where the first highlight stands, in world points, and what it goes along with.
    engine::Vec2 pointedAt_;
    engine::Handle<engine::Node> followed_;
    engine::Vec2 fromFollowed_;
    bool highlightFollows_ = false;
};
