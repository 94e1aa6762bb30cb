/*
 * Reads a restaurant's greeting from its facts, with "" as fallback.
 */
#include "level/panel/welcome_texts.h"

#include "state/registry.h"

const char* welcomeText(int truck) {
    const RestaurantFacts* facts = findFacts(truck);
    return facts ? facts->welcome : "";
}
