// Plays a <sound> element, as docs/rigs-particles-sound.md describes it, on the synthesiser.
#pragma once

#include "sound/synth.h"
#include "source.h"

namespace bake {

Recording perform(const XmlSource& source, pugi::xml_node sound);

}  // namespace bake
