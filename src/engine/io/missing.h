// The assets that were asked for and not found. The game carries on without them; `playtest assets` lists them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct MissingAsset {
    std::string kind;
    std::string name;

    bool operator==(const MissingAsset&) const = default;
};

// `kind` is "picture", "sheet", "sound", "font", "particles", "rig" or "file". Each asset is logged and listed once.
void reportMissing(std::string_view kind, std::string_view name);

// In the order they were first asked for.
const std::vector<MissingAsset>& missingAssets();
void clearMissingAssets();

}  // namespace engine
