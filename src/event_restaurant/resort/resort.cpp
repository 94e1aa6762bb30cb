/*
 * Draws the resort and swaps the designs of its decor objects. A design is drawn the first time it
 * is asked for and then kept, so a later change only switches which holders are visible. Each
 * piece sits in a holder node of its own: the holder carries visibility, z and the layer it is
 * lodged in, while the sprite inside carries the pose that the build steps animate. Holders and
 * pieces share their index throughout.
 */
#include "event_restaurant/resort/resort.h"

#include "engine/core/format.h"
#include "engine/gfx/progress.h"
#include "engine/scene/actions.h"
#include "events/build_up/build_up_progress.h"
#include "widgets/screen.h"
#include "widgets/sprites.h"

using namespace engine;

namespace {

constexpr int kShorePages = 2;
constexpr float kShorePageWidth = 1520;
// As long as the wall needs to land: its last picture starts at 0.1 seconds and falls for 0.4.
constexpr float kCarriedHiddenSeconds = 0.5f;

void rest(Node& sprite, const Piece& piece) {
    // Actions have to stop first, or a running one would move the sprite away from the pose set
    // here.
    sprite.stopAllActions();
    sprite.setPosition(piece.at);
    sprite.setScale(piece.scale);
    sprite.setRotation(piece.rotation);
    sprite.setOpacity(255);
    sprite.setVisible(true);
}

Sprite& addSprite(Node& parent, const Piece& piece) {
    if (!piece.isBar) return *parent.add<MSSprite>(piece.picture);
    auto* bar = parent.add<Progress>(piece.picture);
    bar->setBar({0, 0.5}, {1, 0});
    bar->setPercentage(100);
    return *bar;
}

void addPiece(Node& parent, const Piece& piece) {
    Sprite& sprite = addSprite(parent, piece);
    sprite.setAnchor(piece.anchor);
    sprite.setIgnoresAnchor(!piece.byAnchor);
    rest(sprite, piece);
    for (const Piece& part : piece.parts) addPiece(sprite, part);
}

// Steps move a piece from where it stands, so one that is still under way is put in its place first.
void arrive(Node& sprite, const Piece& piece) {
    rest(sprite, piece);
    if (piece.build) piece.build(sprite);
    // Parts were added in order, so child and part match by index. Emitters that steps add among
    // the children have a higher z and do not disturb this.
    const std::vector<Node*> parts = sprite.children();
    for (std::size_t index = 0; index < piece.parts.size(); ++index) arrive(*parts[index], piece.parts[index]);
}

}  // namespace

void Resort::init() {
    for (int page = 0; page < kShorePages; ++page) {
        shore_.push_back(createTPSprite(this, format("BUE_US1_Shore%d.png", page), {kShorePageWidth * page, 0}));
        shore_.back()->setAnchor({0, 0});
    }
    // All nodes are made before any object is drawn, so objects stack by id, whatever is redrawn
    // later.
    for (Object& object : objects_) object.node = add<Node>();
    for (int object = 0; object < kDecorCount; ++object) CreateObject(object, BUE_getObjectUpgradeNo(object), false);
}

void Resort::raiseSky(float top) {
    for (MSSprite* page : shore_) ::raiseSky(*page, top, page->x(), top);
}

void Resort::CreateObject(int id, int design, bool animate) {
    // Keeps out ids and designs that would run past the arrays here and in the catalogue.
    if (id < 0 || id >= kDecorCount || design < kUnbuilt || design > kDesignCount) return;
    Object& object = objects_[id];
    object.shown = design;
    if (!object.designs[design]) object.designs[design] = draw(*object.node, describeDesign(DecorId(id), design));

    for (int each = kUnbuilt; each <= kDesignCount; ++each) {
        if (!object.designs[each]) continue;
        for (Node* holder : object.designs[each]->holders) {
            // Stops a delayed `show` from an earlier building, which could otherwise reveal a
            // design that has just been hidden.
            holder->stopAllActions();
            holder->setVisible(each == design);
        }
    }
    // Needed after every change: a new wall design has its own layer, and the railing must move
    // over from the old one, which is now hidden.
    lodgeGuests();
    if (animate) playBuilding(shownDesign(id));
}

Resort::Drawn Resort::draw(Node& parent, Design design) {
    Node* layer = parent.add<Layer>();
    layer->setSize(kDesignSize);
    layer->setScaleY(design.heightScale);
    layer->setY(design.lift);

    std::vector<Node*> holders;
    for (const Piece& piece : design.pieces) {
        holders.push_back(layer->addChild(make<Node>(), piece.z));
        addPiece(*holders.back(), piece);
    }
    return {std::move(design), layer, std::move(holders)};
}

// A host is drawn before its guests are, so it is always there.
void Resort::lodgeGuests() {
    for (const Object& object : objects_) {
        const std::optional<Drawn>& guest = object.designs[object.shown];
        for (std::size_t index = 0; guest && index < guest->holders.size(); ++index) {
            if (const auto host = guest->design.pieces[index].host) {
                guest->holders[index]->moveToParent(*shownDesign(*host).layer);
            }
        }
    }
}

void Resort::playBuilding(const Drawn& drawn) {
    for (const DecorId carried : drawn.design.carries) {
        for (Node* holder : shownDesign(carried).holders) {
            // The holder is hidden and not the sprite, so the guest's own pose and actions stay as
            // they are.
            holder->setVisible(false);
            holder->run(sequence(delay(kCarriedHiddenSeconds), show()));
        }
    }
    for (std::size_t index = 0; index < drawn.holders.size(); ++index) {
        // The sprite was the holder's first child, and emitters come in behind it with z 10, so
        // the front one is the piece.
        arrive(*drawn.holders[index]->children().front(), drawn.design.pieces[index]);
    }
}
