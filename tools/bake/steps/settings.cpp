// Settings files go beside the game as they are.
#include "steps.h"

namespace bake {

void bakeSettings(Bake& bake) {
    for (const Path& source : bake.sources(".ini")) bake.output(source.filename().string(), readFile(source));
}

}  // namespace bake
