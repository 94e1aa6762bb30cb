/*
 * Reads and writes whole files, and parses XML so that errors can name a line. XmlSource keeps the
 * text beside the parsed document because lineAt counts its line breaks.
 */
#include "source.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <random>

namespace bake {

std::optional<std::string> tryReadFile(const Path& path) {
    // Opened at its end, so that tellg gives the size.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) return std::nullopt;
    std::string bytes(static_cast<size_t>(file.tellg()), '\0');
    if (!file.seekg(0).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

std::string readFile(const Path& path) {
    auto bytes = tryReadFile(path);
    if (!bytes) throw Error("cannot read " + path.string());
    return std::move(*bytes);
}

void writeFile(const Path& path, std::string_view bytes) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    // The process number and a random one keep writers of the same path out of each other's draft.
    // It lies beside the target, because a rename cannot cross file systems.
    const Path draft = fmt::format("{}.{}-{}.tmp", path.string(), getpid(), std::random_device()());
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Closing writes out what is still buffered, so the check below also sees a full disk.
    file.close();
    if (!file) throw Error("cannot write " + path.string());
    std::filesystem::rename(draft, path);
}

XmlSource::XmlSource(Path path) : path_(std::move(path)), text_(readFile(path_)) {
    const auto result = document_.load_buffer(text_.data(), text_.size(), pugi::parse_default | pugi::parse_fragment);
    if (!result) throw SourceError(path_, lineAt(result.offset), result.description());
}

void XmlSource::fail(pugi::xml_node node, const std::string& message) const {
    throw SourceError(where(node), message);
}

size_t XmlSource::lineAt(ptrdiff_t offset) const {
    return 1 + std::count(text_.begin(), text_.begin() + std::clamp<ptrdiff_t>(offset, 0, std::ssize(text_)), '\n');
}

}  // namespace bake
