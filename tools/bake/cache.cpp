/*
 * Chains hashes into keys and keeps each result in a file named after its key.
 */
#include "cache.h"

#include <fmt/format.h>
#include <xxhash.h>

namespace bake {
namespace {

std::string digest(std::string_view bytes) {
    const XXH128_hash_t hash = XXH3_128bits(bytes.data(), bytes.size());
    return fmt::format("{:016x}{:016x}", hash.high64, hash.low64);
}

}  // namespace

Key Key::fromText(std::string text) {
    Key key;
    key.text_ = std::move(text);
    return key;
}

Key& Key::add(std::string_view bytes) {
    // Hashing each part first keeps boundaries distinct: "ab" then "c" differs from "a" then "bc".
    text_ = digest(text_ + digest(bytes));
    return *this;
}

Path Cache::pathOf(const Key& key) const {
    // Needs a text of at least two characters; substr(2) throws on an empty key.
    return folder_ / key.text().substr(0, 2) / key.text().substr(2);
}

std::optional<std::string> Cache::find(const Key& key) const {
    return tryReadFile(pathOf(key));
}

void Cache::store(const Key& key, std::string_view bytes) const {
    writeFile(pathOf(key), bytes);
}

std::string Cache::get(const Key& key, const std::function<std::string()>& make) const {
    if (auto stored = find(key)) return std::move(*stored);
    // Nothing is stored if this throws.
    std::string bytes = make();
    store(key, bytes);
    return bytes;
}

}  // namespace bake
