#pragma once

// How the chef greets the player in a restaurant, in English. Empty for a number that is no restaurant.
const char* welcomeText(int truck);
