/*
 * Searches a screen's node tree for what a tutorial points at, and for popups that would take its
 * taps. The functions keep no state between calls. Only scrollIntoView changes anything: it moves
 * the list around the node.
 */
#include "meta/tutorial/hint_target.h"

#include <algorithm>

#include "engine/ui/scroll_view.h"
#include "widgets/sprites.h"
#include "widgets/tap_layer.h"

using namespace engine;

// The walk goes on after a match. A modal layer met later marks the match as covered, and a
// different match from then on replaces it with the mark cleared.
HintTarget findHintTarget(Node& screen, int identity) {
    HintTarget target;
    screen.walk([&](Node& node) {
        Node* found = nullptr;
        if (const auto* layer = dynamic_cast<TapLayer*>(&node)) {
            target.isCovered = target.isCovered || (target.node && layer->isModal());
            found = layer->buttonWithIdentity(identity);
        } else if (const auto* picture = dynamic_cast<Identified*>(&node)) {
            if (picture->getIdentity() == identity && node.isShown()) found = &node;
        }
        // The same node may turn up twice, through its layer and as a picture; the second time
        // must not clear the mark.
        if (found && (!target.node || (target.isCovered && found != target.node))) target = {found};
    });
    return target;
}

bool holdsPopup(Node& screen) {
    bool found = false;
    screen.walk([&](Node& node) {
        const auto* layer = dynamic_cast<TapLayer*>(&node);
        // The screen may itself be a modal layer, so it is left out.
        found = found || (layer && layer != &screen && layer->isModal() && layer->isShown());
    });
    return found;
}

Node* scrollIntoView(const Node& node) {
    auto* list = node.ancestor<ScrollView>();
    if (!list) return nullptr;
    const Rect view = list->worldBox();
    const Rect box = node.worldBox();
    const bool scrollsSideways = list->content().width() > list->width();
    const float beforeStart = scrollsSideways ? view.left() - box.left() : box.top() - view.top();
    const float pastEnd = scrollsSideways ? box.right() - view.right() : view.bottom() - box.bottom();
    // A node 40 past the end gives a shift of 40, one 30 before the start gives -30. The start
    // wins, so a node larger than the view shows its beginning.
    const float shift = beforeStart > 0 ? -beforeStart : std::max(pastEnd, 0.f);
    if (shift != 0) list->scrollTo(std::clamp(list->offset() + shift, 0.f, list->maxOffset()));
    return list;
}
