// The restaurants of the game and the screens that the rooms below the application open without naming them.
#pragma once

// Hands them to the rooms below, together with the alert that tells of a damaged pack. The game and the headless
// driver call it before anything asks for a restaurant; calling it again changes nothing.
void installCatalog();
