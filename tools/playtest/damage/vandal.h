// Damages what the game reads: stored values, the services file and files on the disk.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/random.h"
#include "engine/io/store_value.h"

namespace playtest {

class Vandal {
public:
    // The seed also decides how much is damaged: from one thing in thirty to every other one.
    explicit Vandal(std::uint64_t seed);

    // Values become negative, huge or of the wrong type, or go missing.
    void damageStore();
    void damageServices(const std::string& file);

    // Whether it is the turn of one more thing.
    bool strikes() { return random_.between(1, 100) <= percent_; }
    // Cuts or garbles the file, or leaves it well formed and hostile. A link is replaced, and what it leads to is left
    // alone.
    void damageFile(const std::string& path);
    // Writes a table of translations, which the game ships empty for now, that turns common texts into bad ones.
    void writeTextTable(const std::string& path);

private:
    engine::StoreValue badValue();
    void garbleNumbers(std::string& bytes);
    void garbleTexts(std::string& bytes);
    const auto& pick(const auto& items) { return items[random_.between(0, static_cast<int>(std::size(items)) - 1)]; }

    engine::Random random_;
    int percent_;
};

}  // namespace playtest
