// The steps of a bake. Each turns one kind of source into files of the game, and has its own file in steps/.
#pragma once

#include "bake.h"

namespace bake {

void bakePictures(Bake& bake);
void bakeFonts(Bake& bake);
void bakeTexts(Bake& bake);
void bakeSettings(Bake& bake);
void bakeRigs(Bake& bake);
void bakeParticles(Bake& bake);
void bakeSounds(Bake& bake);

inline constexpr void (*kSteps[])(Bake&) = {bakePictures, bakeFonts,     bakeTexts, bakeSettings,
                                            bakeRigs,     bakeParticles, bakeSounds};

}  // namespace bake
