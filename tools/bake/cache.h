// The baker's memory: results stored under a hash of all that went into them. Entries appear whole or not at all, so
// any number of bakes may share one cache, and it may be deleted at any time between bakes.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "source.h"

namespace bake {

// A hash of a list of texts. A step begins its keys with its own name and a version, and raises the version when its
// code gives other bytes: Key("sound 1").add(source).
class Key {
public:
    Key() = default;
    explicit Key(std::string_view bytes) { add(bytes); }
    static Key fromText(std::string text);

    Key& add(std::string_view bytes);
    Key& add(const Key& other) { return add(other.text_); }

    const std::string& text() const { return text_; }
    bool operator==(const Key&) const = default;

private:
    std::string text_;
};

class Cache {
public:
    explicit Cache(Path folder) : folder_(std::move(folder)) {}

    std::optional<std::string> find(const Key& key) const;
    void store(const Key& key, std::string_view bytes) const;
    // The stored bytes, made and stored first if need be.
    std::string get(const Key& key, const std::function<std::string()>& make) const;

private:
    Path pathOf(const Key& key) const;

    Path folder_;
};

}  // namespace bake
