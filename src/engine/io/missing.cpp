/*
 * Keeps a list of assets not found, searched before adding so that repeats neither log nor grow
 * it.
 */
#include "engine/io/missing.h"

#include <algorithm>

#include "engine/io/log.h"

namespace engine {
namespace {

std::vector<MissingAsset> missing;

}  // namespace

void reportMissing(std::string_view kind, std::string_view name) {
    MissingAsset asset{std::string(kind), std::string(name)};
    if (std::ranges::find(missing, asset) != missing.end()) return;
    logWarning("missing %s: %s", kind, name);
    missing.push_back(std::move(asset));
}

const std::vector<MissingAsset>& missingAssets() {
    return missing;
}

// An asset reported again after this is logged and listed anew.
void clearMissingAssets() {
    missing.clear();
}

}  // namespace engine
