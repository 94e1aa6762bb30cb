// What the store and its file hand each other.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace engine {

// The empty alternative marks a removed key among changes.
using StoreValue = std::variant<std::monostate, std::int64_t, double, std::string>;

struct StoreKeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

using StoreValues = std::unordered_map<std::string, StoreValue, StoreKeyHash, std::equal_to<>>;

}  // namespace engine
