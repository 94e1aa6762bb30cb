/*
 * Plays the game from outside: it runs frames one by one, hands gestures to the input and
 * describes the scene as lines of text. Time passes only in nextFrame(), which wait(), waitUntil()
 * and the gestures call, so seconds here are counted in frames and not by the clock. Each frame is
 * run, timed if asked, shown to the watcher and then ended, which is where a planned kill strikes.
 * The readers share nodesOnShow(), which goes from the bottom of the drawing order to the top,
 * while ranks for tapping count from the top. The timing, the watcher, the planned kill and the
 * settling time are globals that stay set until changed.
 */
#include "playtest/driver.h"

#include <cxxabi.h>

#include <csignal>
#include <ctime>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/catalog.h"
#include "app/splash_screen.h"
#include "engine/core/format.h"
#include "engine/fx/particles.h"
#include "engine/fx/rig.h"
#include "engine/gfx/clip.h"
#include "engine/gfx/progress.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/sprite.h"
#include "engine/io/store.h"
#include "engine/platform/application.h"
#include "engine/platform/window.h"
#include "engine/scene/director.h"
#include "engine/scene/input.h"
#include "engine/text/label.h"
#include "engine/ui/scroll_view.h"
#include "host/desktop_host.h"
#include "online/bridge.h"
#include "widgets/tap_layer.h"

using namespace engine;

namespace playtest {
namespace {

// The driver plays the game's own restaurants, also in the tests that ask the catalog without starting a game.
const bool catalogInstalled = (installCatalog(), true);

// Seconds of game time, turned into frames by waitUntil.
constexpr double kLongestLaunch = 30;
// The wait after the first tap of two, in place of the usual settling time.
constexpr double kDoubleTapGap = 0.1;
constexpr int kDragFrames = 15;

// Belongs to the caller of timeFrames and has to outlive the timing. Null means that nothing is
// timed.
std::vector<double>* frameTimes = nullptr;
// Milliseconds spent on gestures that the next frame has yet to take over.
double gesturesSinceFrame = 0;
double settleAfterGestures = kSettleSeconds;
std::function<void()> frameWatch;

// Processor time of this thread only, so waiting for the disk or for other threads does not count.
// 2 s and 500,000 ns give 2000.5.
double threadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// A window hands the game its input in the frame, so the handling of a gesture counts towards the next one.
template <class Gesture>
void handOver(const Gesture& gesture) {
    const double start = frameTimes ? threadMilliseconds() : 0;
    gesture();
    if (frameTimes) gesturesSinceFrame += threadMilliseconds() - start;
}

// With framesLeft at 0 no kill is planned. `saved` asks for the store to settle first, so that the
// kill finds its writes done.
struct PlannedKill {
    int framesLeft = 0;
    bool saved = false;
} plannedKill;

// A frame here takes a small part of the wall-clock time of the game's own, and less than a save: what waits for the
// disk is let through at the end of its frame, as it is on a machine whose disk keeps up with the frames.
void endFrame() {
    // The first test keeps the count from going below 0. A plan of one frame strikes at the end of
    // the very next one.
    if (plannedKill.framesLeft > 0 && --plannedKill.framesLeft == 0) {
        if (plannedKill.saved) store().settle();
        ::raise(SIGKILL);
    }
    if (store().isWaiting()) store().settle();
}

void nextFrame() {
    if (!frameTimes) {
        runFrame();
    } else {
        const double start = threadMilliseconds();
        runFrame();
        // The exchange adds the gesture time and clears it in one step, so it is counted once: 0.3
        // ms of gestures and 4 ms of frame are recorded as 4.3.
        frameTimes->push_back(threadMilliseconds() - start + std::exchange(gesturesSinceFrame, 0));
    }
    // Stands outside the timed part, so a slow watcher does not distort the times, and before
    // endFrame, so it still sees the frame that a kill ends.
    if (frameWatch) frameWatch();
    endFrame();
}

long framesIn(double seconds) {
    // Rounds to the nearest frame, so a time under half a frame gives none.
    return std::lround(seconds * kFramesPerSecond);
}

// Those that match, in drawing order. Sorting only those is what makes a look at a large scene cheap.
std::vector<Node*> inDrawingOrder(const std::function<bool(const Node&)>& matches = nullptr) {
    // Without a scene the list is empty. The pointers are good only until the scene changes, so
    // they must not be kept across a frame.
    std::vector<Node*> nodes;
    if (Node* scene = director().scene()) {
        scene->walk([&](Node& node) {
            if (!matches || matches(node)) nodes.push_back(&node);
        });
    }
    // The sort is stable, so nodes with the same global z keep the order in which the tree was
    // walked.
    std::ranges::stable_sort(nodes, {}, &Node::globalZ);
    return nodes;
}

// The part of the node's box that is on the screen.
Vec2 tapPointOf(const Node& node) {
    // The middle of the box after cutting it to the screen: a box from -50 to 30 across is tapped
    // at 15. This gives a point on the node only if the two meet, which isOnShow checks before it
    // asks.
    const Rect box = node.worldBox();
    const Size screen = director().visibleSize();
    return {(std::max(box.left(), 0.0f) + std::min(box.right(), screen.width)) / 2,
            (std::max(box.bottom(), 0.0f) + std::min(box.top(), screen.height)) / 2};
}

// Line breaks become spaces, so that a label takes one line of output and can be matched by a
// one-line text. A node that is not a label gives an empty text.
std::string textOf(const Node& node) {
    const auto* label = as<Label>(node);
    std::string text = label ? label->text() : "";
    std::ranges::replace(text, '\n', ' ');
    return text;
}

std::string pictureOf(const Node& node) {
    const auto* sprite = as<Sprite>(node);
    return sprite ? sprite->pictureName() : "";
}

using Reading = std::string (*)(const Node&);

// Nodes without a text or picture are dropped, and repeated ones stay. The order is from the
// bottom up.
std::vector<std::string> readAll(Reading read) {
    std::vector<std::string> lines;
    for (const Node* node : nodesOnShow()) {
        if (auto line = read(*node); !line.empty()) lines.push_back(std::move(line));
    }
    return lines;
}

// Rank 1 is the topmost match: of three matches it is the one at index 2. An empty text matches
// nothing here, because it is also what the reading gives for nodes of other kinds.
bool tapWhere(Reading read, std::string_view wanted, int rank) {
    auto nodes = nodesOnShow();
    std::erase_if(nodes, [&](const Node* node) { return wanted.empty() || read(*node) != wanted; });
    if (rank < 1 || rank > std::ssize(nodes)) return false;
    // The point is worked out before the tap starts. The tap runs frames that may delete nodes, so
    // the list must not be used after it.
    tap(tapPointOf(*nodes[nodes.size() - rank]));
    return true;
}

bool isPopup(const Node& node) {
    const auto* layer = as<TapLayer>(node);
    return layer && layer->isModal();
}

}  // namespace

// Replaces an earlier plan, and 0 frames cancels it.
void killAfterFrames(int frames, bool saved) {
    plannedKill = {frames, saved};
}

void killAfterWrites(int writes) {
    // The lambda is mutable because it counts down its own copy: with 3, the process dies right
    // after the third write. SIGKILL cannot be caught, so no destructor or exit handler gets to
    // tidy up.
    desktopHost().afterEachWrite([writes]() mutable {
        if (--writes == 0) ::raise(SIGKILL);
    });
}

// The time of gestures made before this call is dropped, so the first frame is not charged for it.
// Passing null ends the timing.
void timeFrames(std::vector<double>* into) {
    frameTimes = into;
    gesturesSinceFrame = 0;
}

// Takes the place of an earlier watcher, and an empty function ends the watching.
void watchFrames(std::function<void()> look) {
    frameWatch = std::move(look);
}

void launch() {
    session().start();
    // A main layer alone is not enough: the splash screen is one as well, and during a change of
    // scene the new layer is not yet settled.
    const auto isUp = [] {
        const Node* layer = director().mainLayer();
        return layer && !dynamic_cast<const SplashScreen*>(layer) && !director().isChangingScene();
    };
    if (!waitUntil(isUp, kLongestLaunch)) throw Failure("the title screen did not come up");
}

void wait(double seconds) {
    for (long frame = framesIn(seconds); frame > 0; --frame) nextFrame();
}

bool waitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tried before the first frame and again after the last, so 0 seconds is a
    // plain test that runs no frame.
    for (long framesLeft = framesIn(seconds); !condition(); --framesLeft) {
        if (framesLeft <= 0) return false;
        nextFrame();
    }
    return true;
}

double gestureSettle() {
    return settleAfterGestures;
}

void setGestureSettle(double seconds) {
    settleAfterGestures = seconds;
}

// One frame runs between touch and release, so the game sees the finger down before it goes up.
// What the release causes shows in the frames of the wait, and with 0 seconds none follows.
void tap(Vec2 point, double settleSeconds) {
    handOver([&] { input().touchBegan(point); });
    nextFrame();
    handOver([&] { input().touchEnded(point); });
    wait(settleSeconds);
}

void doubleTap(Vec2 point) {
    tap(point, kDoubleTapGap);
    tap(point);
}

void drag(Vec2 from, Vec2 to) {
    handOver([&] { input().touchBegan(from); });
    // Each round runs a frame and then moves, so the touch itself gets a frame before the first
    // move. The last move lands exactly on `to`, and the release follows it without a frame in
    // between.
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        nextFrame();
        // From 0 to 300 across, the fifth of the 15 moves is at 300 * 5 / 15 = 100.
        handOver([&] { input().touchMoved(from + (to - from) * frame / kDragFrames); });
    }
    handOver([&] { input().touchEnded(to); });
    wait(gestureSettle());
}

void back() {
    handOver([] { input().backKey(); });
    wait(gestureSettle());
}

bool backToMainLayer(double seconds) {
    // screens() lists the main layer first, so more than one entry means that a popup is still
    // open. The list is read again after each press, because one press may close several or open
    // another.
    for (double waited = 0; screens().size() > 1; waited += kSettleSeconds) {
        if (waited >= seconds) return false;
        back();
    }
    return true;
}

void press(std::string_view text) {
    // The whole text has to match, with spaces where the label breaks its lines. Of several labels
    // the topmost is pressed.
    if (!tapWhere(textOf, text, 1)) throw Failure(format("no visible label says \"%s\"", text));
}

void tapImage(std::string_view picture, int rank) {
    if (!tapWhere(pictureOf, picture, rank)) throw Failure(format("no visible sprite %d shows %s", rank, picture));
}

// Stricter than isShown(): the node also needs some opacity, a box with an area and a place on the
// screen. The cheap tests come first, and the walk up the tree is left to the nodes that pass
// them.
bool isOnShow(const Node& node) {
    if (!node.isShown() || node.opacity() == 0) return false;
    const Rect box = node.worldBox();
    if (box.size.width <= 0 || box.size.height <= 0 || !box.intersects({{}, director().visibleSize()})) return false;
    for (const Node* above = node.parent(); above; above = above->parent()) {
        // Only the tap point is asked about. A node whose tap point a parent clips away counts as
        // hidden, even if another part of it can be seen.
        if (!above->letsTouchesIn(tapPointOf(node))) return false;
    }
    return true;
}

std::vector<Node*> nodesOnShow() {
    return inDrawingOrder(isOnShow);
}

// Gives the class without its namespaces. The demangled name is allocated with malloc, hence the
// free.
std::string className(const Node& node) {
    const std::unique_ptr<char, decltype(&std::free)> full(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = full.get();
    // The search backwards starts at the first '<', so scopes inside template arguments are left
    // alone: "a::Box<b::Node>" gives "Box<b::Node>". Without a '<' it starts from the end.
    const auto scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

// The main layer comes first and the popups follow from the bottom up, so the last entry is the
// one in front. Without a main layer the list is empty.
std::vector<std::string> screens() {
    const Node* main = director().mainLayer();
    if (!main) return {};
    // One class may serve many screens, which then go by their names.
    std::vector<std::string> names{main->name().starts_with(className(*main)) ? main->name() : className(*main)};
    // Asks isShown() and not isOnShow(), so a popup counts even while it is fully transparent or
    // off the screen.
    const auto shownPopup = [main](const Node& node) { return &node != main && isPopup(node) && node.isShown(); };
    for (const Node* node : inDrawingOrder(shownPopup)) names.push_back(className(*node));
    return names;
}

std::vector<std::string> texts() {
    return readAll(textOf);
}

std::vector<std::string> images() {
    return readAll(pictureOf);
}

// Positions are relative to the parent, unlike those of boxesOf. `digits` sets the decimals: with
// 1, a line reads "12.5 40.0 z=3".
std::vector<std::string> placesOf(std::string_view picture, int digits) {
    const std::string number = "%." + std::to_string(digits) + "f";
    std::vector<std::string> lines;
    for (const Node* node : nodesOnShow()) {
        if (pictureOf(*node) != picture) continue;
        const Vec2 at = node->position();
        lines.push_back(format(number + " " + number + " z=%d", at.x, at.y, node->z()));
    }
    return lines;
}

std::vector<std::string> sizesOf(std::string_view picture, int digits) {
    const std::string number = "%." + std::to_string(digits) + "f";
    std::vector<std::string> lines;
    for (const Node* node : nodesOnShow()) {
        if (pictureOf(*node) != picture) continue;
        // A mirrored node has a negative scale, so its sign is dropped: a width of 100 at -0.5
        // gives 50. Only the node's own scale counts here, not that of its parents.
        lines.push_back(format(number + " " + number, node->width() * std::abs(node->scaleX()),
                               node->height() * std::abs(node->scaleY())));
    }
    return lines;
}

std::vector<std::string> labelsOf(std::string_view text, int digits) {
    const std::string number = "%." + std::to_string(digits) + "f";
    std::vector<std::string> lines;
    for (const Node* node : nodesOnShow()) {
        // The test for a label matters when `text` is empty, since every other kind of node reads
        // as empty too.
        if (!as<Label>(*node) || textOf(*node) != text) continue;
        const Vec2 at = node->position();
        lines.push_back(format(number + " " + number + " z=%d " + number + " " + number + " opacity=%d", at.x, at.y,
                               node->z(), node->width() * std::abs(node->scaleX()),
                               node->height() * std::abs(node->scaleY()), node->opacity()));
    }
    return lines;
}

std::vector<std::string> letteringOf(std::string_view text, int digits) {
    const std::string number = "%." + std::to_string(digits) + "f";
    std::vector<std::string> lines;
    for (const Node* node : nodesOnShow()) {
        const auto* label = as<Label>(*node);
        if (!label || textOf(*node) != text) continue;
        // The size the label was given, and the size it is drawn at after fitting.
        lines.push_back(format("size=" + number + " drawn=" + number, label->fontSize(), label->fittedFontSize()));
    }
    return lines;
}

// The text colour and the node's tint are given apart, since either can change what is seen. The
// outline is described only if it has a width.
std::vector<std::string> inksOf(std::string_view text, int digits) {
    const auto rgb = [](Color c) { return format("%d,%d,%d", c.r, c.g, c.b); };
    std::vector<std::string> lines;
    for (const Node* node : nodesOnShow()) {
        const auto* label = as<Label>(*node);
        if (!label || textOf(*node) != text) continue;
        std::string line = "text=" + rgb(label->textColor()) + " tint=" + rgb(node->color());
        const Color outline = label->outlineColor();
        line += label->outlineWidth() > 0 ? format(" outline=%s,%d width=%." + std::to_string(digits) + "f",
                                                   rgb(outline), outline.a, label->outlineWidth())
                                          : std::string(" outline=none");
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> facesOf(std::string_view text) {
    std::vector<std::string> lines;
    for (const Node* node : nodesOnShow()) {
        const auto* label = as<Label>(*node);
        if (!label || textOf(*node) != text) continue;
        lines.push_back(label->font() + (label->bold() ? " bold" : " regular"));
    }
    return lines;
}

std::vector<std::string> shadesOf(std::string_view text) {
    std::vector<std::string> lines;
    for (const Node* node : nodesOnShow()) {
        const auto* label = as<Label>(*node);
        if (!label || textOf(*node) != text) continue;
        const Color shade = label->shadowColor();
        const Vec2 offset = label->shadowOffset();
        // A shadow with no opacity counts as none, whatever its colour and offset.
        lines.push_back(shade.a == 0
                            ? std::string("shadow=none")
                            : format("shadow=%d,%d,%d offset=%g,%g", shade.r, shade.g, shade.b, offset.x, offset.y));
    }
    return lines;
}

// Lists the given pictures from back to front, each with the z values that lead to it, so that a
// wrong order can be traced to the parent that causes it.
std::vector<std::string> orderOf(const std::vector<std::string>& pictures) {
    std::vector<std::string> lines;
    for (const Node* node : nodesOnShow()) {
        const std::string name = pictureOf(*node);
        if (name.empty() || std::ranges::find(pictures, name) == pictures.end()) continue;
        std::vector<const Node*> chain;
        // The chain stops below the scene, which has no parent, and is then read backwards to
        // begin at the top. A node at z 1 in a parent at z 10 with tag 5 gives "10#5/1".
        for (const Node* each = node; each && each->parent(); each = each->parent()) chain.push_back(each);
        std::string path;
        for (auto each = chain.rbegin(); each != chain.rend(); ++each) {
            if (!path.empty()) path += '/';
            path += std::to_string((*each)->z());
            if ((*each)->tag() != kNoTag) path += format("#%d", (*each)->tag());
        }
        std::string line = format("%d %s z=%s", static_cast<int>(lines.size()) + 1, name.c_str(), path.c_str());
        // The global z is sorted on before the tree order, so a value other than 0 explains a
        // place that the path does not.
        if (node->globalZ() != 0) line += format(" global=%g", node->globalZ());
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<std::string> sharesOf(std::string_view picture, int digits) {
    // Which side a bar grows from, told by where its midpoint stands along the way it grows.
    const auto side = [](float midpoint, const char* low, const char* high) {
        return midpoint <= 0 ? low : midpoint >= 1 ? high : "middle";
    };
    std::vector<std::string> lines;
    for (const Node* node : nodesOnShow()) {
        const auto* progress = as<Progress>(*node);
        // Both tests have to hold, so a progress node is found by the picture that it shows as a
        // sprite.
        if (!progress || pictureOf(*node) != picture) continue;
        std::string line = format("%." + std::to_string(digits) + "f", progress->percentage());
        if (progress->kind() == Progress::Kind::Bar) {
            const Vec2 rate = progress->changeRate();
            const Vec2 midpoint = progress->midpoint();
            line += " bar from=";
            // A rate of 0 means that the bar does not grow that way. Rate (1, 0) with midpoint (0,
            // 0.5) gives "left", and rate (1, 1) names both sides, the vertical one first. If both
            // rates are 0 the horizontal side is still named, so the field is never blank.
            if (rate.y != 0) line += side(midpoint.y, "bottom", "top");
            if (rate.x != 0 && rate.y != 0) line += ",";
            if (rate.x != 0 || rate.y == 0) line += side(midpoint.x, "left", "right");
        } else {
            line += progress->isReversed() ? " sweep from=12 anticlockwise" : " sweep from=12 clockwise";
        }
        lines.push_back(line);
    }
    return lines;
}

std::string standing(const Node& node, int digits) {
    const std::string number = "%." + std::to_string(digits) + "f";
    // Scales keep at least two decimals, or 0.85 would print as 1 when no digits are asked for.
    const std::string fine = "%." + std::to_string(std::max(digits, 2)) + "f";
    std::string line = format(number + " " + number + " z=%d", node.position().x, node.position().y, node.z());
    // One number stands for both scales when they are equal.
    line += node.scaleX() == node.scaleY() ? format(" scale=" + fine, node.scaleX())
                                           : format(" scale=" + fine + "," + fine, node.scaleX(), node.scaleY());
    line += format(" turn=" + number, node.rotation());
    return line;
}

namespace {

// Finds the nodes of one kind that were loaded from `file`. It asks only isShown(), because
// isOnShow() turns away a node whose box has no area, as well as one off the screen.
template <typename Kind>
std::vector<const Kind*> shownFrom(std::string_view file) {
    std::vector<const Kind*> found;
    for (const Node* node : inDrawingOrder()) {
        const auto* kind = as<Kind>(*node);
        if (kind && kind->file() == file && node->isShown()) found.push_back(kind);
    }
    return found;
}

}  // namespace

// Positions are relative to the parent. spotsOf gives the places of the same emitters in the
// world, in the same order.
std::vector<std::string> emittersOf(std::string_view file, int digits) {
    std::vector<std::string> lines;
    for (const ParticleSystem* emitter : shownFrom<ParticleSystem>(file)) {
        lines.push_back(standing(*emitter, digits) + (emitter->isEmitting() ? " emitting" : " stopped"));
    }
    return lines;
}

std::vector<std::string> spotsOf(std::string_view file, int digits) {
    const std::string number = "%." + std::to_string(digits) + "f";
    std::vector<std::string> lines;
    for (const ParticleSystem* emitter : shownFrom<ParticleSystem>(file)) {
        const Vec2 at = emitter->worldPosition();
        lines.push_back(format(number + " " + number, at.x, at.y));
    }
    return lines;
}

std::vector<std::string> emittedBy(std::string_view file, bool counted) {
    if (counted) {
        // Particles are made as their emitter is drawn, so the frame is drawn first, as a window would draw it now.
        Renderer renderer;
        // The renderer is thrown away at the end of the block: only the effect of drawing on the
        // emitters is wanted. Without `counted` nothing is drawn and the emitters are left as they
        // are.
        recordFrame(renderer, session().settings().screen);
    }
    std::vector<std::string> lines;
    for (const ParticleSystem* emitter : shownFrom<ParticleSystem>(file)) {
        std::string line = format("total=%d rate=%.1f", emitter->totalParticles(), emitter->emissionRate());
        line += emitter->isEmitting() ? format(" for=%.2f", emitter->emittingFor()) : std::string(" stopped");
        if (counted) line += format(" held=%d", emitter->particleCount());
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> figuresOf(std::string_view file, int digits) {
    std::vector<std::string> lines;
    for (const Rig* rig : shownFrom<Rig>(file)) {
        std::string line = standing(*rig, digits);
        // A rig can play several animations at once, so each track is listed with its own. A rig
        // that plays nothing ends after its turn.
        for (const int track : rig->playingTracks()) {
            line += format(" %d=%s", track, std::string(rig->currentAnimation(track)));
        }
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> opacitiesOf(std::string_view picture) {
    std::vector<std::string> lines;
    for (const Node* node : nodesOnShow()) {
        if (pictureOf(*node) == picture) lines.push_back(std::to_string(node->opacity()));
    }
    return lines;
}

std::vector<std::string> turnsOf(std::string_view picture, int digits) {
    const std::string number = "%." + std::to_string(digits) + "f";
    std::vector<std::string> lines;
    for (const Node* node : nodesOnShow()) {
        if (pictureOf(*node) == picture) lines.push_back(format(number, node->rotation()));
    }
    return lines;
}

std::vector<std::string> boxesOf(std::string_view picture, int digits) {
    const std::string number = "%." + std::to_string(digits) + "f";
    std::vector<std::string> lines;
    for (const Node* node : nodesOnShow()) {
        if (pictureOf(*node) != picture) continue;
        const Rect box = node->worldBox();
        // Left, bottom, right and top in the world, so boxes under different parents can be
        // compared.
        lines.push_back(format(number + " " + number + " " + number + " " + number, box.left(), box.bottom(),
                               box.right(), box.top()));
    }
    return lines;
}

namespace {

// The part that two boxes share. For boxes that do not meet, the far edges are held at the near
// ones: 0 to 10 and 20 to 30 give 20 to 20, a width of 0 and never a negative one.
Rect meet(const Rect& one, const Rect& other) {
    const float left = std::max(one.left(), other.left());
    const float bottom = std::max(one.bottom(), other.bottom());
    const float right = std::max(left, std::min(one.right(), other.right()));
    const float top = std::max(bottom, std::min(one.top(), other.top()));
    return {{left, bottom}, {right - left, top - bottom}};
}

}  // namespace

std::vector<std::string> scrollsOf(int digits) {
    const std::string number = "%." + std::to_string(digits) + "f";
    const std::string box = number + " " + number + " " + number + " " + number;
    std::vector<std::string> lines;
    for (const Node* node : nodesOnShow()) {
        const auto* view = as<ScrollView>(*node);
        if (!view) continue;
        const Rect drawn = view->worldBox();
        // A stencil clip shows what lies over its stencil's pictures, which stand inside the stencil's box.
        Rect shown = drawn;
        // Every clip above the view narrows what is left, so the walk goes all the way up and does
        // not stop at the first. A clip without a stencil is passed over.
        for (const Node* around = view->parent(); around; around = around->parent()) {
            if (as<RectClip>(*around)) shown = meet(shown, around->worldBox());
            if (const auto* clip = as<Clip>(*around); clip && clip->stencil()) {
                shown = meet(shown, clip->stencil()->worldBox());
            }
        }
        // Compared with the drawn box, the content's size tells which way the view has something
        // to scroll.
        const Size inside = view->content().size();
        lines.push_back(format(box + " clip=" + box + " content=" + number + " " + number, drawn.left(), drawn.bottom(),
                               drawn.right(), drawn.top(), shown.left(), shown.bottom(), shown.right(), shown.top(),
                               inside.width, inside.height));
    }
    return lines;
}

std::vector<std::string> overlapsOf(std::string_view picture, std::string_view other) {
    std::vector<Rect> boxes;
    std::vector<Rect> others;
    for (const Node* node : nodesOnShow()) {
        const std::string name = pictureOf(*node);
        // Two separate tests, so a picture compared with itself lands in both lists and each box
        // also meets itself.
        if (name == picture) boxes.push_back(node->worldBox());
        if (name == other) others.push_back(node->worldBox());
    }
    std::vector<std::string> lines;
    for (const Rect& box : boxes) {
        for (const Rect& each : others) {
            // Boxes that only touch along an edge share nothing that shows.
            const float left = std::max(box.left(), each.left());
            const float right = std::min(box.right(), each.right());
            const float bottom = std::max(box.bottom(), each.bottom());
            const float top = std::min(box.top(), each.top());
            if (left < right && bottom < top) lines.push_back(format("%.0f %.0f %.0f %.0f", left, bottom, right, top));
        }
    }
    // Also the answer when one of the two pictures is not on show.
    if (lines.empty()) lines.emplace_back("apart");
    return lines;
}

void shot(const std::string& path) {
    Window& window = session().window();
    // Draws first, so that the capture holds the scene as it stands after the last gesture.
    window.draw();
    if (!window.capture().save(path)) throw Failure("cannot write " + path);
}

// Hidden nodes are looked at as well, so a caller that needs a visible one has to test for it in
// `matches`.
Node* findTopmost(const std::function<bool(Node&)>& matches) {
    // The last match in drawing order: the highest, and of those as high the last in the tree.
    Node* found = nullptr;
    if (Node* scene = director().scene()) {
        scene->walk([&](Node& node) {
            // The comparison comes first, so `matches` is not called for nodes below the one
            // already found. Equal heights pass, which lets the later node win.
            if ((!found || node.globalZ() >= found->globalZ()) && matches(node)) found = &node;
        });
    }
    return found;
}

const Label* findLabel(const std::function<bool(const std::string&)>& matches) {
    // The cast holds because only labels can match, and a null result stays null. The text is
    // compared as the label has it, with its line breaks, unlike in press().
    return static_cast<const Label*>(findTopmost([&](Node& node) {
        const auto* label = as<Label>(node);
        return label && matches(label->text());
    }));
}

const Label* findLabel(std::string_view text) {
    return findLabel([text](const std::string& candidate) { return candidate == text; });
}

}  // namespace playtest
