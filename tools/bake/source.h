// Files as the baker reads and writes them, and errors that point into them.
#pragma once

#include <filesystem>
#include <optional>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace bake {

using Path = std::filesystem::path;

// Stops the bake.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// An error that knows its place: "file:line: message".
struct SourceError : Error {
    SourceError(const std::string& where, const std::string& message) : Error(where + ": " + message) {}
    SourceError(const Path& file, size_t line, const std::string& message)
        : SourceError(file.string() + ':' + std::to_string(line), message) {}
};

std::optional<std::string> tryReadFile(const Path& path);
std::string readFile(const Path& path);
// Makes the folders on the way. Readers see the old file or the new one, never half of it.
void writeFile(const Path& path, std::string_view bytes);

// A parsed XML file, which needs no root element.
class XmlSource {
public:
    explicit XmlSource(Path path);

    const Path& path() const { return path_; }
    const std::string& text() const { return text_; }
    pugi::xml_node root() const { return document_; }

    size_t lineOf(pugi::xml_node node) const { return lineAt(node.offset_debug()); }
    std::string where(pugi::xml_node node) const { return path_.string() + ':' + std::to_string(lineOf(node)); }
    [[noreturn]] void fail(pugi::xml_node node, const std::string& message) const;

private:
    size_t lineAt(ptrdiff_t offset) const;

    Path path_;
    std::string text_;
    pugi::xml_document document_;
};

}  // namespace bake
