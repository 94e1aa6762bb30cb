#include "engine/text/font.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <map>
#include <set>

#include "engine/io/files.h"
#include "engine/io/log.h"
#include "engine/io/missing.h"
#include "engine/text/font_table.h"

namespace engine {
namespace {

// FreeType counts in 64ths of a pixel.
constexpr int kSubpixels = 64;
constexpr float kBoldEms = 0.025f;

class Library {
public:
    Library() { FT_Init_FreeType(&freeType); }
    Library(const Library&) = delete;
    ~Library() {
        fonts.clear();
        FT_Done_FreeType(freeType);
    }

    FT_Library freeType = nullptr;
    // Null for a file that could not be opened.
    std::map<std::string, std::unique_ptr<Font>> fonts;
    std::set<std::string> toldUnreadable;
};

Library& library() {
    static Library instance;
    return instance;
}

// Nothing when the file cannot be read now.
hb_font_t* openShaper(const std::string& path, int faceIndex) {
    hb_blob_t* blob = hb_blob_create_from_file(path.c_str());
    if (hb_blob_get_length(blob) == 0) {
        hb_blob_destroy(blob);
        return nullptr;
    }
    hb_face_t* face = hb_face_create(blob, faceIndex);
    hb_font_t* shaper = hb_font_create(face);
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    return shaper;
}

// Nothing for a file that is missing or holds no font, and nothing with `unreadableNow` set for one that the system is
// too short of descriptors or memory to open now, which is neither.
std::unique_ptr<Font> openFont(const std::string& file, bool& unreadableNow) {
    const std::size_t mark = file.rfind('#');
    const int faceIndex = mark == std::string::npos ? 0 : std::atoi(file.c_str() + mark + 1);
    const std::string path = files::find(file.substr(0, mark));
    FT_Face face = nullptr;
    errno = 0;
    if (!path.empty() && FT_New_Face(library().freeType, path.c_str(), faceIndex, &face) != 0) {
        unreadableNow = files::isShortage(errno);
    }
    if (!face) {
        if (!unreadableNow) reportMissing("font", file);
        return nullptr;
    }
    hb_font_t* shaper = openShaper(path, faceIndex);
    if (!shaper) {
        // The face was read a moment ago: the file is there, and a second reading was refused.
        FT_Done_Face(face);
        unreadableNow = true;
        return nullptr;
    }
    return std::make_unique<Font>(face, shaper);
}

// A font that cannot be opened now is not kept as missing: it is opened again when next asked for.
const Font* fontInFile(const std::string& file) {
    if (file.empty()) return nullptr;
    const auto [entry, isNew] = library().fonts.try_emplace(file);
    if (!isNew) return entry->second.get();
    bool unreadableNow = false;
    entry->second = openFont(file, unreadableNow);
    if (!unreadableNow) return entry->second.get();
    // Told once, as text asks for its font again and again.
    if (library().toldUnreadable.insert(file).second)
        logWarning("font not readable now, so opened again later: %s", file);
    library().fonts.erase(entry);
    return nullptr;
}

void grow(FT_Glyph& glyph, int subpixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library().freeType, &stroker) != 0) return;
    FT_Stroker_Set(stroker, subpixels, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
    FT_Stroker_Done(stroker);
}

GlyphBitmap copyBitmap(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& source = glyph.bitmap;
    GlyphBitmap bitmap{glyph.left, glyph.top, static_cast<int>(source.width), static_cast<int>(source.rows)};
    for (int row = 0; row < bitmap.height; ++row) {
        const std::uint8_t* start = source.buffer + static_cast<std::ptrdiff_t>(row) * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), start, start + bitmap.width);
    }
    return bitmap;
}

}  // namespace

const Font* Font::named(const std::string& name) {
    const FontTable& table = fontTable();
    const auto alias = table.aliases.find(name);
    const Font* font = alias == table.aliases.end() ? nullptr : fontInFile(alias->second);
    return font ? font : fontInFile(table.defaultFile);
}

const Font* Font::fallbackFor(char32_t character) {
    for (const std::string& file : fallbacksInUse()) {
        const Font* font = fontInFile(file);
        if (font && font->has(character)) return font;
    }
    return nullptr;
}

Font::Font(FT_FaceRec_* face, hb_font_t* shaper) : face_(face, FT_Done_Face), shaper_(shaper, hb_font_destroy) {}

bool Font::has(char32_t character) const {
    return FT_Get_Char_Index(face_.get(), character) != 0;
}

bool Font::hasAll(std::string_view utf8) const {
    const auto length = static_cast<std::int32_t>(utf8.size());
    for (std::int32_t at = 0; at < length;) {
        UChar32 character = 0;
        U8_NEXT(utf8.data(), at, length, character);
        if (character < 0 || (!u_iscntrl(character) && !has(static_cast<char32_t>(character)))) return false;
    }
    return true;
}

float Font::unitsPerEm() const {
    return static_cast<float>(hb_face_get_upem(hb_font_get_face(shaper())));
}

GlyphBitmap Font::render(const GlyphRequest& request) const {
    FT_Face face = face_.get();
    if (FT_Set_Pixel_Sizes(face, 0, request.pixelsPerEm) != 0) return {};
    if (FT_Load_Glyph(face, request.glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    if (request.bold) {
        const auto strength = static_cast<FT_Pos>(kBoldEms * kSubpixels * request.pixelsPerEm);
        FT_Outline_Embolden(&face->glyph->outline, strength);
        FT_Outline_Translate(&face->glyph->outline, -strength / 2, -strength / 2);
    }
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &glyph) != 0) return {};
    if (request.outlineQuarters > 0) grow(glyph, request.outlineQuarters * kSubpixels / 4);
    GlyphBitmap bitmap;
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0) {
        bitmap = copyBitmap(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    FT_Done_Glyph(glyph);
    return bitmap;
}

}  // namespace engine
