/*
 * Builds the hostile inputs from valid ones, purely in memory. Nested markup and enlarged pictures
 * start from bytes the caller passes in, and bytes of an unknown kind come back unchanged. The
 * repeated scans start from a JPEG encoded here, whose segments are walked to find where its last
 * scan begins and ends. An empty string from there means that no such picture could be made.
 */
#include "playtest/damage/hostile_files.h"

#include <turbojpeg.h>
#include <zlib.h>

#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

namespace playtest {
namespace {

// The root whose opening tag is looked for, and the element that is then nested inside it.
struct Nesting {
    std::string_view root;
    std::string_view nested;
};

// Tried in order, and the first root with room inside it decides.
constexpr Nesting kNestings[] = {{"plist", "array"}, {"rig", "bone"}};

constexpr std::string_view kPageTag = "SKTX";
// The tag, then the width and the height.
constexpr std::size_t kPageWidthAt = 4;
// Four bytes of tag and two words of four bytes each.
constexpr std::size_t kPageHeaderBytes = 12;
// The signature holds no zero byte, so the view made from the literal covers all eight bytes.
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
// The header chunk comes first: its length, its type, the width and the height, and after five more bytes its checksum.
constexpr std::size_t kPngTypeAt = 12;
constexpr std::size_t kPngWidthAt = 16;
// The checksum covers the 17 bytes from 12 to 28: four of type and 13 of header data.
constexpr std::size_t kPngChecksumAt = 29;

constexpr unsigned char kMarker = 0xff;
constexpr unsigned char kStartOfScan = 0xda;
constexpr unsigned char kEndOfImage = 0xd9;

// A marker inside a scan's coded data: a stuffed zero or a restart marker, which belong to the scan.
bool withinScan(unsigned char code) {
    // A 0xff in the coded data is followed by a zero to tell it from a marker.
    return code == 0 || (code >= 0xd0 && code <= 0xd7);
}

// Writes four bytes in the order asked for: 0x0102 becomes 00 00 01 02 big-endian and 02 01 00 00
// little-endian. The caller checks beforehand that the four bytes lie within the string.
void putWord(std::string& bytes, std::size_t at, std::uint32_t word, bool bigEndian) {
    for (int index = 0; index < 4; ++index) {
        const int shift = 8 * (bigEndian ? 3 - index : index);
        bytes[at + index] = static_cast<char>(word >> shift);
    }
}

}  // namespace

std::string nestedDeep(std::string_view markup, int levels) {
    for (const auto& [root, nested] : kNestings) {
        const std::size_t opens = markup.find("<" + std::string(root));
        const std::size_t inside = markup.find('>', opens);
        // Searching from npos finds nothing, so testing both results after the second search is
        // enough. A root that closes itself, as in "<rig/>", has no inside and is passed over.
        if (opens == std::string_view::npos || inside == std::string_view::npos || markup[inside - 1] == '/') continue;
        // With two levels, "<rig><x/></rig>" becomes "<rig><bone><bone></bone></bone><x/></rig>".
        std::string deep(markup.substr(0, inside + 1));
        for (int level = 0; level < levels; ++level) deep += "<" + std::string(nested) + ">";
        for (int level = 0; level < levels; ++level) deep += "</" + std::string(nested) + ">";
        return deep + std::string(markup.substr(inside + 1));
    }
    return std::string(markup);
}

std::string claimingSide(std::string picture, int side) {
    if (picture.starts_with(kPageTag) && picture.size() >= kPageHeaderBytes) {
        putWord(picture, kPageWidthAt, side, false);
        putWord(picture, kPageWidthAt + 4, side, false);
    } else if (picture.starts_with(kPngSignature) && picture.size() >= kPngChecksumAt + 4) {
        putWord(picture, kPngWidthAt, side, true);
        putWord(picture, kPngWidthAt + 4, side, true);
        const auto* header = reinterpret_cast<const Bytef*>(picture.data() + kPngTypeAt);
        // Has to come after both sizes are written, since they are part of what is summed. With
        // the old checksum a reader could turn the file away before it looked at the size.
        putWord(picture, kPngChecksumAt, crc32(0, header, kPngChecksumAt - kPngTypeAt), true);
    }
    return picture;
}

// Only the scan count grows, not the picture: the last scan is copied in front of the end marker
// until the count is reached.
std::string repeatedScans(int side, int scans) {
    // One flat grey, so that the coded scans stay short.
    const std::vector<unsigned char> pixels(static_cast<std::size_t>(side) * side * 3, 128);
    const std::unique_ptr<void, int (*)(tjhandle)> codec(tjInitCompress(), tjDestroy);
    unsigned char* out = nullptr;
    unsigned long length = 0;
    if (tjCompress2(codec.get(), pixels.data(), side, 0, side, TJPF_RGB, &out, &length, TJSAMP_420, 90,
                    TJFLAG_PROGRESSIVE) != 0) {
        // The encoder may have allocated the buffer before it failed, and tjFree accepts null.
        tjFree(out);
        return "";
    }
    const std::string jpeg(reinterpret_cast<const char*>(out), length);
    tjFree(out);
    // Segments say their length; a scan's coded data runs on to the next marker of its own.
    std::vector<std::size_t> starts;
    // Skips the two bytes of the start marker, which has no length.
    std::size_t at = 2;
    while (at + 3 < jpeg.size() && static_cast<unsigned char>(jpeg[at]) == kMarker) {
        const auto code = static_cast<unsigned char>(jpeg[at + 1]);
        if (code == kEndOfImage) break;
        if (code == kStartOfScan) starts.push_back(at);
        // The length counts its own two bytes but not the marker's, so ff c4 00 1f moves on by 2 +
        // 31 = 33.
        at += 2 + (static_cast<unsigned char>(jpeg[at + 2]) << 8 | static_cast<unsigned char>(jpeg[at + 3]));
        if (code != kStartOfScan) continue;
        // The length of a scan segment covers only its header, so the coded data after it is
        // searched byte by byte for the next real marker.
        while (at + 1 < jpeg.size() && (static_cast<unsigned char>(jpeg[at]) != kMarker ||
                                        withinScan(static_cast<unsigned char>(jpeg[at + 1])))) {
            ++at;
        }
    }
    // The walk has to have stopped at the end marker with a scan behind it. Otherwise the bounds
    // of the last scan are not known.
    if (starts.empty() || at + 1 >= jpeg.size() || static_cast<unsigned char>(jpeg[at + 1]) != kEndOfImage) return "";
    const std::size_t end = at;
    // Tables defined before the last scan stay in force for a decoder, so the copies need only the
    // scan itself.
    const std::string scan = jpeg.substr(starts.back(), end - starts.back());
    std::string many = jpeg.substr(0, end);
    many.reserve(many.size() + scan.size() * scans);
    // The scans already there count: with 10 of them and 500 asked for, 490 copies are added. If
    // there are enough already, none is.
    for (int count = std::ssize(starts); count < scans; ++count) many += scan;
    return many + jpeg.substr(end);
}

}  // namespace playtest
