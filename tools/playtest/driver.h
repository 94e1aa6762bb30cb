// The hands and eyes of a player, for steps, commands and tests. Points are world points, origin bottom left.
// What cannot be done throws Failure.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/scene/node.h"
#include "playtest/session.h"

namespace engine {
class Label;
}

namespace playtest {

// What runs after each gesture, so that two taps never make a double tap.
inline constexpr double kSettleSeconds = 0.5;
// What a script's gestures run: kSettleSeconds until the script asks for another time, as a scenario that looks at the
// frames just after a tap does.
double gestureSettle();
void setGestureSettle(double seconds);

// Time
// While a list is given, the processor time of each frame that these functions run is added to it, with that of
// handling the gestures made since the frame before.
void timeFrames(std::vector<double>* into);
// While one is given, this runs after each frame that these functions run, as a look at every frame of a stretch.
void watchFrames(std::function<void()> look);
// SIGKILL at the end of that many frames from now: as the frame's store hands over, or once that is saved and what
// waited for it has gone out.
void killAfterFrames(int frames, bool saved);
// SIGKILL as that many writes to the services file from now have been made.
void killAfterWrites(int writes);
// Starts the game and runs until the title screen is up.
void launch();
void wait(double seconds);
// False when the time ran out first.
bool waitUntil(const std::function<bool()>& condition, double seconds);

// Gestures
// The finger is down for one frame.
void tap(engine::Vec2 point, double settleSeconds = gestureSettle());
void doubleTap(engine::Vec2 point);
void drag(engine::Vec2 from, engine::Vec2 to);
void back();
// Presses back until no popup is left on the main layer, waiting for one that cannot be left yet, such as a wheel that
// turns, for that many seconds at most. False when a popup stays.
bool backToMainLayer(double seconds);
// The topmost visible label with that text.
void press(std::string_view text);
// The topmost visible sprite with that picture, or the one that is `rank` from the top.
void tapImage(std::string_view picture, int rank = 1);

// Looking
// Shown, not clear, not collapsed, on the screen and not clipped away. It may lie under a popup.
bool isOnShow(const engine::Node& node);
// The nodes on show, topmost last.
std::vector<engine::Node*> nodesOnShow();
std::string className(const engine::Node& node);
// The main layer's class and those of the popups open on it, topmost last.
std::vector<std::string> screens();
// Line breaks read as blanks.
std::vector<std::string> texts();
std::vector<std::string> images();
// Where each visible sprite with that picture stands in its parent, "X Y z=Z", as a kitchen places it, to whole points
// or to that many digits after the point: a jiggle of a third of a point shows only so.
std::vector<std::string> placesOf(std::string_view picture, int digits = 0);
// How wide and high each of them stands in its parent, "W H", to whole points or to that many digits.
std::vector<std::string> sizesOf(std::string_view picture, int digits = 0);
// Each visible label that says that text (line breaks read as blanks), "X Y z=Z W H opacity=O": where it stands in
// its parent, how wide and high it stands there and how opaque it is drawn, to that many digits after the point.
std::vector<std::string> labelsOf(std::string_view text, int digits);
// For each of those labels, the font size it asks for and the one it is drawn at once shrunk into its box.
std::vector<std::string> letteringOf(std::string_view text, int digits);
// For each of those labels, the colour of its letters, the tint laid over them and its outline, "text=R,G,B
// tint=R,G,B outline=R,G,B,A width=W" (or "outline=none"), the width to that many digits after the point.
std::vector<std::string> inksOf(std::string_view text, int digits);
// For each of those labels, its font file and whether it is drawn bold, "FONT bold" or "FONT regular".
std::vector<std::string> facesOf(std::string_view text);
// The shadow under each visible label with that text: its colour and offset, or none.
std::vector<std::string> shadesOf(std::string_view text);
// How opaque each of them is drawn, from 1 to 255.
std::vector<std::string> opacitiesOf(std::string_view picture);
// How far each of them is turned, in degrees, whole or to that many digits: a wobble of a degree shows only so.
std::vector<std::string> turnsOf(std::string_view picture, int digits = 0);
// Where on the screen each of them is drawn: left, bottom, right, top, to whole points or to that many digits after
// the point.
std::vector<std::string> boxesOf(std::string_view picture, int digits = 0);
// Each visible scroll view, "L B R T clip=L B R T content=W H": where its box is drawn on the screen, the part of it
// that shows once the clips around it have cut it, and how large its content is, to that many digits after the point.
std::vector<std::string> scrollsOf(int digits = 0);
// Where the boxes of the visible sprites of the one picture meet those of the other, each shared box as `boxes`
// prints it, or "apart" when none does: a bar that springs up over the jug it times shows on the frame it does.
std::vector<std::string> overlapsOf(std::string_view picture, std::string_view other);
// Each visible sprite with one of those pictures, in the order the frame draws them: "N PICTURE z=A/B/C", numbered
// from 1 among them, with the z of each node from the scene down to the sprite, and "#TAG" after the z of each that
// carries a tag, then "global=G" where the sprite's own global z is not 0. A panel's place over the stations is its
// ancestors' z, which `places` does not print.
std::vector<std::string> orderOf(const std::vector<std::string>& pictures);
// How much of each visible progress picture with that picture shows, in percent to whole numbers or to that many
// digits: "40 bar from=left" for a bar (it grows from the left, right, bottom, top or middle; "bottom,left" both ways),
// "40 sweep from=12 clockwise" for a round timer, whose hand starts at twelve o'clock.
std::vector<std::string> sharesOf(std::string_view picture, int digits = 0);
// Where a node stands in its parent, its z, scale and turn: "X Y z=Z scale=S turn=T", to whole points or to that many
// digits after the point (the scale to two at least), as `emitters`, `figures` and `piece` print them.
std::string standing(const engine::Node& node, int digits);
// Each shown emitter made from that particle file, in drawing order: "X Y z=Z scale=S turn=T emitting|stopped", placed
// in its parent, to whole points or to that many digits (the scale to two at least). An emitter has no box, so it is
// listed wherever it stands.
std::vector<std::string> emittersOf(std::string_view file, int digits = 0);
// Where on the screen each of them stands, "X Y", to whole points or to that many digits: an emitter that hangs on a
// moving part moves with it there, while its place in its parent stays.
std::vector<std::string> spotsOf(std::string_view file, int digits = 0);
// Each of them, likewise: "total=N rate=R", the particles it holds in full flow and makes a second, then "for=S", the
// seconds since its emission last started, or "stopped"; `counted` draws the frame and adds "held=N", those alive.
std::vector<std::string> emittedBy(std::string_view file, bool counted);
// Each shown figure made from that rig file, likewise: "X Y z=Z scale=S", then "N=ANIMATION" for each track that plays.
std::vector<std::string> figuresOf(std::string_view file, int digits = 0);
void shot(const std::string& path);

// The node as a T, or null: a `dynamic_cast` for looks that ask it of every node of a scene. Whether a class is a T
// is worked out once for each class, as casting a node that is not is the slow case.
template <class T>
T* as(engine::Node& node) {
    static std::unordered_map<const std::type_info*, bool> isOne;
    const auto [known, isNew] = isOne.try_emplace(&typeid(node));
    if (isNew) known->second = dynamic_cast<T*>(&node) != nullptr;
    return known->second ? dynamic_cast<T*>(&node) : nullptr;
}
template <class T>
const T* as(const engine::Node& node) {
    return as<T>(const_cast<engine::Node&>(node));
}

// The topmost T in the running scene, on show or not; null when there is none.
engine::Node* findTopmost(const std::function<bool(engine::Node&)>& matches);
template <class T>
T* find() {
    return static_cast<T*>(findTopmost([](engine::Node& node) { return as<T>(node) != nullptr; }));
}
// The topmost label whose text passes the test, or says exactly that, on show or not; null when there is none.
const engine::Label* findLabel(const std::function<bool(const std::string&)>& matches);
const engine::Label* findLabel(std::string_view text);

}  // namespace playtest
