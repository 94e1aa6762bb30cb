/*
 * Hangs the chef's rig on the parent, then hides four slots; the parent keeps it and the pointer
 * is borrowed.
 */
#include "widgets/figures.h"

using namespace engine;

Rig* addPopupChef(Node* parent, Vec2 position, float scale, int z) {
    auto* chef = parent->addChild(make<Rig>("Quillane2 PopUp Character.skel"), z);
    chef->setPosition(position);
    chef->setScale(scale);
    for (const char* slot : {"Round1", "Round2", "appron_Round", "Body_Round"}) HideSlot(chef, slot);
    return chef;
}
