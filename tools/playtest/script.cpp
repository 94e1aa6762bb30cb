/*
 * Reads scripts: text into lines, lines into words, and each line's words into a call of dispatch
 * on the table of steps. The first step that throws ends the script. Its error keeps its type when
 * the line number is added, because the type decides the exit status.
 */
#include "playtest/script.h"

#include <algorithm>

#include "engine/core/format.h"
#include "playtest/session.h"

using engine::format;

namespace playtest {

Words splitWords(std::string_view line) {
    constexpr std::string_view kBlanks = " \t\r\n";
    std::vector<std::string> words;
    for (size_t start; (start = line.find_first_not_of(kBlanks)) != line.npos && line[start] != '#';) {
        const bool quoted = line[start] == '"';
        line.remove_prefix(start + quoted);
        // Outside quotes a `#` ends the word as well: `tap 1 2#x` gives three words. Inside them
        // blanks and `#` are kept, and a pair of quotes with nothing between gives an empty word.
        const size_t end = quoted ? line.find('"') : std::min(line.find_first_of(" \t\r\n#"), line.size());
        if (end == line.npos) throw BadUsage("a quote is not closed");
        words.emplace_back(line.substr(0, end));
        line.remove_prefix(end + quoted);
    }
    return Words(std::move(words));
}

void runLine(std::string_view line, int number) {
    try {
        const Words words = splitWords(line);
        // Blank lines and comments have no words and do nothing, but they still count in the
        // numbering.
        if (words.has(0)) dispatch(Steps::all(), words);
    } catch (const Failure& failure) {
        throw Failure(format("line %d: %s", number, failure.what()));
    } catch (const BadUsage& mistake) {
        throw BadUsage(format("line %d: %s", number, mistake.what()));
    }
}

std::vector<std::string> play(std::string_view script) {
    return capture([&] {
        for (int number = 1; !script.empty(); ++number) {
            const auto line = script.substr(0, script.find('\n'));
            // Takes the line break along, which the last line may lack.
            script.remove_prefix(std::min(line.size() + 1, script.size()));
            runLine(line, number);
        }
    });
}

}  // namespace playtest
