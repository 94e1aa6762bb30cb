// Steps that print what the player sees and hears.
#include <algorithm>
#include <sstream>
#include <string>

#include "engine/audio/audio.h"
#include "engine/core/format.h"
#include "engine/fx/particles.h"
#include "engine/fx/rig.h"
#include "engine/gfx/frame_cache.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/texture.h"
#include "engine/platform/system.h"
#include "engine/platform/window.h"
#include "engine/scene/director.h"
#include "engine/text/label.h"
#include "playtest/driver.h"
#include "playtest/registry.h"

using namespace engine;

namespace playtest {
namespace {

// Builds one line for a node: its class, the picture or text if it has one, its box, and then the
// states worth telling. The casts are separate tests and not a chain, so a class that is several
// of these things at once gets each part.
std::string describe(const Node& node) {
    std::string line = className(node);
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) line += " " + sprite->pictureName();
    if (const auto* label = dynamic_cast<const Label*>(&node)) line += format(" \"%s\"", label->text());
    // The box is in world coordinates and rounded to whole points, so a left edge at 10.4 prints
    // as 10, and boxes of nodes at different depths can be compared directly.
    const Rect box = node.worldBox();
    line += format(" [%.0f %.0f %.0f %.0f]", box.left(), box.bottom(), box.right(), box.top());
    // From here on a part shows when it differs from the plain state, which keeps a large tree
    // readable. A node without name or tag, at z 3 and opacity 128, adds " z=3 opacity=128" and
    // nothing else.
    if (!node.name().empty()) line += " name=" + node.name();
    if (node.tag() != kNoTag) line += format(" tag=%d", node.tag());
    if (node.z() != 0) line += format(" z=%d", node.z());
    if (node.opacity() != 255) line += format(" opacity=%d", node.opacity());
    if (!node.isVisible()) line += " hidden";
    if (node.isActing()) line += " acting";
    // Asks about track 0 alone; an animation that runs on another track does not show in this
    // line.
    if (const auto* rig = dynamic_cast<const Rig*>(&node); rig && rig->isPlaying(0)) {
        line += " playing=" + std::string(rig->currentAnimation(0));
    }
    if (const auto* emitter = dynamic_cast<const ParticleSystem*>(&node)) {
        // An emitter has no picture for `turns` to find, so its own turn shows here.
        if (emitter->rotation() != 0) line += format(" turn=%.0f", emitter->rotation());
        // An emitter that has stopped can still have particles in the air, so a missing "emitting"
        // does not mean that nothing is seen of it.
        if (emitter->isEmitting()) line += " emitting";
    }
    if (node.isTouchEnabled()) line += " listening";
    return line;
}

// Prints the node before its children, two spaces further in for each level, so a grandchild of
// the scene starts after four spaces. Without a scene it prints nothing. Hidden nodes and what is
// below them are printed too, marked by describe.
void dump(const Node* node, int depth) {
    if (!node) return;
    print(std::string(2 * depth, ' ') + describe(*node));
    for (const Node* child : node->children()) dump(child, depth + 1);
}

void printMessages(const Words&) {
    for (const auto& message : systemRequests().messages) {
        print("title: " + message.title);
        // The text is cut at its line breaks, so that each line is printed by itself. An empty
        // text gives the title alone, and a break at the very end adds no empty line.
        std::istringstream lines(message.text);
        for (std::string line; std::getline(lines, line);) print(line);
    }
}

// The frame is batched as a window would draw it now.
void printDrawCalls(const Words&) {
    // A renderer of its own for each call, so that the count holds this frame and nothing recorded
    // before it.
    Renderer renderer;
    recordFrame(renderer, session().settings().screen);
    print(std::to_string(renderer.drawCalls()));
}

// Each draw call of the frame as a window would draw it now: its textures, how many pictures it draws and the first
// and last of them. The mask of a clip goes before its first batch, and again only where another clip marked its own
// in between.
void printBatches(const Words&) {
    Renderer renderer;
    // Switched on before the frame is recorded, because the names are gathered along with the
    // batches and read by the same index further down.
    renderer.setNaming(true);
    recordFrame(renderer, session().settings().screen);
    const DrawList& list = renderer.drawList();
    const auto& names = renderer.batchNames();
    // Two things are followed: `clip` is the clip of the batch before, `marked` the last clip
    // whose mask was printed. With masked clips 1, none, 1, 2, 1 in a row, masks come before the
    // first, fourth and fifth batch; the third needs none, since the mask of clip 1 still stands.
    int clip = kNoClip;
    int marked = kNoClip;
    // Masks and batches share this counter, so the numbers run through without a gap and the last
    // one is the number of lines printed.
    int call = 0;
    for (std::size_t at = 0; at < list.batches.size(); ++at) {
        const Batch& batch = list.batches[at];
        // A clip without masks prints no mask line and leaves `marked` alone, so the mask of an
        // earlier clip still counts as standing after it.
        if (batch.clip != clip && batch.clip != kNoClip && batch.clip != marked &&
            !list.clips[static_cast<std::size_t>(batch.clip)].masks.empty()) {
            marked = batch.clip;
            // A clip can have several masks, and a mask several batches, each of them a draw call.
            // Two masks of one and three batches give four lines with the same clip number.
            for (const int mask : list.clips[static_cast<std::size_t>(batch.clip)].masks) {
                for (std::size_t part = 0; part < list.masks[static_cast<std::size_t>(mask)].batches.size(); ++part) {
                    print(format("%d mask clip=%d", ++call, batch.clip));
                }
            }
        }
        // Also set for a batch without a clip, so that a return to a clip is noticed and then
        // checked against `marked`.
        clip = batch.clip;
        std::string textures;
        for (int slot = 0; slot < batch.textureCount; ++slot) {
            // The pointer is borrowed from the batch, which the renderer above keeps for the whole
            // loop.
            const Texture* texture = batch.textures[static_cast<std::size_t>(slot)].get();
            std::string file = fileOfTexture(texture);
            // A texture without a file of its own still needs a word in the list, or the commas
            // would stand next to each other: a canvas is told apart from the rest.
            if (file.empty()) file = texture->isCanvas() ? "(canvas)" : "(cut)";
            textures += (slot ? "," : "") + file;
        }
        const auto& pictures = names[at].pictures;
        // The number of pictures comes from the names and not from the batch, so it depends on the
        // naming switched on above.
        std::string line = format("%d %s pictures=%zu", ++call, textures.c_str(), pictures.size());
        if (batch.clip != kNoClip) line += format(" clip=%d", batch.clip);
        // Counts on at least one name for each batch, since front() has no meaning on an empty
        // list. With a single picture, first and last would be the same, so the last is left out.
        line += " first=" + pictures.front();
        if (pictures.size() > 1) line += " last=" + pictures.back();
        print(line);
    }
}

// A paused sound stays in the list with a mark, so that a pause can be told from a stop.
void printLoops(const Words&) {
    for (const auto& sound : audio::playing()) print(sound.file + (sound.paused ? " paused" : ""));
}

// A script calls this before the action it wants to look at, so that the steps that print or count
// afterwards see that action alone. The record of system requests is replaced as a whole, which
// drops message boxes and addresses together.
void forget(const Words&) {
    audio::clearHistory();
    systemRequests() = {};
}

// Where the text may hold several words, DIGITS comes first and is required, because all the words
// after it are joined into the text. Where a single picture or file name is enough, DIGITS follows
// it and may be left out. A new step should keep to this, or a number in a label could not be told
// from the digits.
const Steps kSteps{
    {"screens", "", "prints the main layer and its popups, topmost last",
     [](const Words&) { print(Words(screens()).joined()); }},
    {"texts", "", "prints each visible label", [](const Words&) { print(texts()); }},
    {"images", "", "prints the picture of each visible sprite", [](const Words&) { print(images()); }},
    {"places", "NAME [DIGITS]",
     "prints where each visible sprite with that picture stands in its parent, and its z; to whole points, or to that "
     "many digits after the point",
     [](const Words& w) { print(placesOf(w[0], w.digits(1, "places"))); }},
    {"sizes", "NAME [DIGITS]",
     "prints how wide and high each visible sprite with that picture stands in its parent; to whole points, or to "
     "that many digits after the point",
     [](const Words& w) { print(sizesOf(w[0], w.digits(1, "sizes"))); }},
    {"labels", "DIGITS TEXT...",
     "prints where each visible label with that text stands in its parent and its z, how wide and high it stands "
     "there and how opaque it is, from 1 to 255; to that many digits after the point",
     [](const Words& w) { print(labelsOf(w.from(1).joined(), w.digits(0, "labels"))); }},
    {"lettering", "DIGITS TEXT...",
     "prints the font size that each visible label with that text asks for and the size it is drawn at, shrunk to "
     "fit its box; to that many digits after the point",
     [](const Words& w) { print(letteringOf(w.from(1).joined(), w.digits(0, "lettering"))); }},
    {"inks", "DIGITS TEXT...",
     "prints the colour of the letters of each visible label with that text, the tint over them and its outline's "
     "colour and width; the width to that many digits after the point",
     [](const Words& w) { print(inksOf(w.from(1).joined(), w.digits(0, "inks"))); }},
    {"faces", "TEXT...", "prints the font file of each visible label with that text and whether it is drawn bold",
     [](const Words& w) { print(facesOf(w.from(0).joined())); }},
    {"shade", "TEXT...", "prints the colour and offset of the shadow under each visible label with that text, or none",
     [](const Words& w) { print(shadesOf(w.from(0).joined())); }},
    {"opacities", "NAME", "prints how opaque each visible sprite with that picture is, from 1 to 255",
     [](const Words& w) { print(opacitiesOf(w[0])); }},
    {"turns", "NAME [DIGITS]",
     "prints how far each visible sprite with that picture is turned, in degrees; to whole degrees, or to that many "
     "digits after the point",
     [](const Words& w) { print(turnsOf(w[0], w.digits(1, "turns"))); }},
    {"boxes", "NAME [DIGITS]",
     "prints where on the screen each visible sprite with that picture is drawn: left, bottom, right, top; to whole "
     "points, or to that many digits after the point",
     [](const Words& w) { print(boxesOf(w[0], w.digits(1, "boxes"))); }},
    {"scrolls", "[DIGITS]",
     "prints where on the screen each visible scroll view's box is drawn, left, bottom, right, top, the part of it "
     "that its clips let show, and its content's width and height; to whole points, or to that many digits after "
     "the point",
     [](const Words& w) { print(scrollsOf(w.digits(0, "scrolls"))); }},
    {"order", "NAME...",
     "prints each visible sprite with one of those pictures in the order the frame draws them, numbered from 1, with "
     "the z of each node from the scene down to it, and a tag after the z of each that carries one, then its global "
     "z where that is not 0",
     [](const Words& w) { print(orderOf(w.all())); }},
    {"shares", "NAME [DIGITS]",
     "prints how much of each visible progress picture with that picture shows, in percent, and the way it fills: a "
     "bar from its left, right, bottom, top or middle, a round timer from twelve o'clock, clockwise or anticlockwise; "
     "to whole percents, or to that many digits after the point",
     [](const Words& w) { print(sharesOf(w[0], w.digits(1, "shares"))); }},
    {"overlap", "NAME OTHER",
     "prints where the boxes of the visible sprites with the one picture meet those with the other, left, bottom, "
     "right, top, or apart when none do",
     [](const Words& w) { print(overlapsOf(w[0], w[1])); }},
    {"emitters", "FILE [DIGITS]",
     "prints where each shown emitter of that particle file stands in its parent, its z, scale and turn, and whether "
     "it emits; to whole points, or to that many digits after the point",
     [](const Words& w) { print(emittersOf(w[0], w.digits(1, "emitters"))); }},
    {"spots", "FILE [DIGITS]",
     "prints where on the screen each shown emitter of that particle file stands; to whole points, or to that many "
     "digits after the point",
     [](const Words& w) { print(spotsOf(w[0], w.digits(1, "spots"))); }},
    {"emitted", "FILE [held]",
     "prints for each shown emitter of that particle file how many particles it holds in full flow and makes a "
     "second, and for how many seconds it has emitted since its last start, or that it has stopped; with held, also "
     "how many it holds alive as the frame is drawn now",
     [](const Words& w) {
         // Another second word is refused here, so the next line can take the mere presence of one
         // as "held".
         if (w.has(1) && w[1] != "held") throw BadUsage("emitted takes a file and, at most, the word held");
         print(emittedBy(w[0], w.has(1)));
     }},
    {"figures", "FILE [DIGITS]",
     "prints where each shown figure of that rig file stands in its parent, its z, scale and turn, and the animation "
     "each of its tracks plays; to whole points, or to that many digits after the point",
     [](const Words& w) { print(figuresOf(w[0], w.digits(1, "figures"))); }},
    {"dump", "", "prints the scene tree with world boxes: left, bottom, right, top",
     [](const Words&) { dump(director().scene(), 0); }},
    {"shot", "FILE", "saves the frame as PNG", [](const Words& w) { shot(w[0]); }},
    {"drawcalls", "", "prints how many draw calls the frame takes, batched as a window would draw it now",
     printDrawCalls},
    {"batches", "",
     "prints each draw call of the frame, batched as a window would draw it now: its textures, how many pictures it "
     "draws and the first and last of them",
     printBatches},
    {"sounds", "", "prints the sounds started lately", [](const Words&) { print(audio::history()); }},
    {"heard", "NAME", "prints how many times that sound was started lately",
     [](const Words& w) { print(std::to_string(std::ranges::count(audio::history(), w[0]))); }},
    {"stopped", "NAME",
     "prints how many times the game stopped that sound lately, whether or not it was still sounding, so that a "
     "cut short is seen without a sound device",
     [](const Words& w) { print(std::to_string(std::ranges::count(audio::stopped(), w[0]))); }},
    {"length", "NAME", "prints how many seconds that sound lasts when it plays to its end, to hundredths",
     [](const Words& w) { print(format("%.2f", audio::length(w[0]))); }},
    {"loops", "", "prints the looping sounds and the music", printLoops},
    {"messages", "", "prints the title and each line of the system message boxes so far", printMessages},
    {"urls", "", "prints each address opened so far", [](const Words&) { print(systemRequests().urls); }},
    {"forget", "", "empties the lists of sounds started and stopped, messages and urls", forget},
    {"quitting", "", "prints 1 once the game has asked to end, else 0",
     [](const Words&) { print(director().isQuitting() ? "1" : "0"); }},
};

}  // namespace
}  // namespace playtest
