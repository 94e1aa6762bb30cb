/*
 * Builds stations out of tagged parts, emitters and a progress bar, and brings them back to rest.
 * Food is recorded twice, as layers and as an action step that counts helpings, and the two can
 * differ. Motions running when keepLife() is called are tagged as life, and later clean-up stops
 * the rest and spares those. So keepLife() has to come after the parts are added and before food
 * starts any motion. clear() undoes what cooking and serving did, but leaves the lock in force.
 */
#include "restaurants/kit/station.h"

#include <algorithm>

#include "engine/core/format.h"
#include "restaurants/kit/cook_timer.h"
#include "restaurants/kit/fill.h"
#include "restaurants/kit/kitchen.h"
#include "widgets/kitchen_utils.h"

using namespace engine;

namespace {

constexpr int kBarZ = 110;

// Parts with these three tags are skipped when a station is emptied, so they keep both their pose
// and their visibility.
bool showsFood(const Part& part) {
    return part.tag() != kTagEmptyLayer && part.tag() != kTagRunningLayer && part.tag() != kTagFixedLayer;
}

void keepAsLife(Node& node) {
    node.tagActions(kLifeAction);
    for (Node* child : node.children()) keepAsLife(*child);
}

}  // namespace

Part& PartHolder::addPart(std::string_view picture, const PartStyle& style) {
    if (style.fills) return *add<Fill>(picture, style);
    return *add<Part>(picture, style);
}

// Both ends count: 2 to 12 adds eleven parts, and a first above last adds none.
Parts PartHolder::addParts(std::string_view pattern, int first, int last, const PartStyle& style) {
    Parts added;
    for (int number = first; number <= last; ++number) added.push_back(&addPart(format(pattern, number), style));
    return added;
}

void PartHolder::addParts(const PartRows& rows) {
    for (const PartRow& row : rows) {
        if (row.numbers) {
            addParts(row.pattern, row.numbers->first, row.numbers->second, row.style);
        } else {
            addPart(row.pattern, row.style);
        }
    }
}

// Looks at direct children only, so a part carried by another part has to be asked for from that
// part. Emitters and other nodes are passed over.
Parts PartHolder::parts() const {
    Parts found;
    for (Node* node : children()) {
        if (auto* part = dynamic_cast<Part*>(node)) found.push_back(part);
    }
    return found;
}

Parts PartHolder::parts(int tag) const {
    Parts found = parts();
    std::erase_if(found, [&](const Part* part) { return part->tag() != tag; });
    return found;
}

Parts PartHolder::parts(std::string_view name) const {
    Parts found = parts();
    std::erase_if(found, [&](const Part* part) { return part->name() != name; });
    return found;
}

Part::Part(std::string_view picture, const PartStyle& style) : PartHolder(picture), style_(style) {
    setTag(style.tag);
    setName(style.name);
    setZ(style.z);
    setIgnoresAnchor(!style.byAnchor);
    Part::pose();
}

void Part::pose() {
    setAnchor(style_.anchor);
    setPosition(style_.at);
    setScale(style_.scale);
    setRotation(style_.rotation);
    setOpacity(style_.opacity);
    setVisible(!style_.hidden);
}

// An idling part keeps all its actions here, whatever their tag, so a motion that must end has to
// be stopped by its own tag first.
void Part::rest() {
    if (!style_.idles) stopActionsBut(kLifeAction);
    pose();
}

void Part::restart() {
    rest();
    // Needed after rest(), since the pose hides a part whose style is `hidden`.
    setVisible(true);
}

Station::Station(StationGroup& group, std::string_view picture, const Slot& slot)
    : PartHolder(picture), group_(group), slot_(slot) {
    setPosition(slot.at);
    setScale(slot.scale);
    setRotation(slot.turn);
    setZ(slot.z);
}

Kitchen& Station::kitchen() const {
    return group_.kitchen();
}

ParticleSystem& Station::addEmitter(std::string_view file, const EmitterStyle& style) {
    Node& holder = style.on ? static_cast<Node&>(*style.on) : *this;
    auto* emitter = holder.addChild(make<ParticleSystem>(file), style.z, style.tag);
    // A hung emitter is a child of its part, where a look-up among the station's own children
    // misses it; this list lets emitter() find it by tag.
    if (style.on) hungEmitters_.push_back(emitter);
    emitter->setPosition(style.at);
    emitter->setScale(style.scale);
    emitter->setRotation(style.rotation);
    emitter->setPositionVariance(emitter->positionVariance() - style.narrower);
    if (!style.running) {
        emitter->stop();
        // Only emitters that start out stopped are listed, so clear() never silences one that runs
        // from the start.
        foodEmitters_.push_back(emitter);
    }
    return *emitter;
}

void Station::addSteamAndSmoke(Vec2 at, float scale, int z) {
    addEmitter(kSteamFile, {.tag = kTagSteam, .at = at, .z = z, .scale = scale});
    addEmitter(kSmokeFile, {.tag = kTagSmoke, .at = at, .z = z, .scale = scale});
}

void Station::startEmitter(int tag) const {
    if (auto* found = emitter(tag)) found->restart();
}

void Station::stopEmitter(int tag) const {
    if (auto* found = emitter(tag)) found->stop();
}

ParticleSystem* Station::emitter(int tag) const {
    if (auto* own = child<ParticleSystem>(tag)) return own;
    const auto hung = std::ranges::find(hungEmitters_, tag, &Node::tag);
    return hung == hungEmitters_.end() ? nullptr : *hung;
}

void Station::lock() {
    locked_ = true;
    setOpacity(kOpacityLocked);
    setVisible(false);
}

// The opacity has to match exactly, so a station that is dimmed or halfway through a fade takes no
// tap.
bool Station::takesTaps() const {
    return isShown() && opacity() == kOpacityUsable && checkForHintTap(getIdentity());
}

bool Station::holds(int layer) const {
    return std::ranges::find(layers_, layer) != layers_.end();
}

// Food without a layer raises only the step. After two such helpings layers() is still empty, yet
// isEmpty() is false.
void Station::hold(int layer) {
    if (layer != kNoLayer) layers_.push_back(layer);
    setActionStep(getActionStep() + 1);
}

void Station::clear() {
    // Stopped before the placing below, or a move still under way would carry the station off its
    // slot again.
    stopActionsBut(kLifeAction);
    setPosition(slot_.at);
    setScale(slot_.scale);
    setRotation(slot_.turn);
    // This also ends a presentation, whose own last step would have made it tappable again.
    if (!locked_) setOpacity(kOpacityUsable);
    resetAll(false, false, false, 0, kNoRecipe);
    layers_.clear();
    if (timer_) timer_->stopItemProgress();
    for (ParticleSystem* emitter : foodEmitters_) emitter->stop();
    for (Part* part : parts()) {
        if (!showsFood(*part)) continue;
        // Comes before rest(), which would let the fade run on in an idling part.
        part->stopAction(kScorchAction);
        part->rest();
        // The pose shows any part not styled as hidden, so the food is hidden last.
        part->setVisible(false);
    }
}

void Station::keepLife() {
    keepAsLife(*this);
}

// Made on first use and kept from then on. The bar is a child of the play layer, so moving or
// scaling the station leaves it in place. Without a bar position in the slot the timer still
// exists, but is not shown.
CookTimer& Station::timer() {
    if (!timer_) {
        timer_ = kitchen().playLayer().addChild(
            make<CookTimer>(slot_.barScale, kitchen().style().barsHiddenDuringHint, slot_.burnBarScale), kBarZ);
        timer_->setPosition(slot_.bar.value_or(Vec2{}));
        timer_->setVisible(slot_.bar.has_value());
    }
    return *timer_;
}
