#include "engine/text/shaping.h"

#include <hb.h>
#include <unicode/ubidi.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <memory>

#include "engine/text/font.h"

namespace engine {
namespace {

constexpr char16_t kReplacement = 0xFFFD;
constexpr char16_t kFirstRightToLeft = 0x0590;

// Arabic and the scripts of South and Southeast Asia.
bool stacksMarks(char16_t character) {
    return character >= 0x0600 && character < 0x10A0;
}

bool isBlank(char16_t character) {
    return character == u' ' || character == u'\n';
}

std::u16string toUtf16(std::string_view utf8) {
    std::u16string characters(utf8.size(), 0);
    const int capacity = static_cast<int>(utf8.size());
    int length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8WithSub(characters.data(), capacity, &length, utf8.data(), capacity, kReplacement, nullptr, &status);
    characters.resize(U_SUCCESS(status) ? length : 0);
    std::erase(characters, u'\r');
    std::ranges::replace(characters, u'\t', u' ');
    return characters;
}

std::vector<std::uint8_t> directionLevels(const std::u16string& characters) {
    std::vector<std::uint8_t> levels(characters.size());
    if (std::ranges::all_of(characters, [](char16_t c) { return c < kFirstRightToLeft; })) return levels;
    const icu::LocalUBiDiPointer bidi(ubidi_open());
    UErrorCode status = U_ZERO_ERROR;
    ubidi_setPara(bidi.getAlias(), characters.data(), std::ssize(characters), UBIDI_DEFAULT_LTR, nullptr, &status);
    const UBiDiLevel* found = ubidi_getLevels(bidi.getAlias(), &status);
    if (U_SUCCESS(status)) std::copy_n(found, levels.size(), levels.begin());
    return levels;
}

const Font* chooseFont(char32_t character, const Font& wanted, const Font* previous) {
    const auto code = static_cast<UChar32>(character);
    if (previous) {
        // Joiners and marks must be shaped together with the letter they belong to.
        if (u_hasBinaryProperty(code, UCHAR_DEFAULT_IGNORABLE_CODE_POINT)) return previous;
        if ((U_GET_GC_MASK(code) & U_GC_M_MASK) && previous->has(character)) return previous;
    }
    if (character == U'\n' || wanted.has(character)) return &wanted;
    if (previous && previous->has(character)) return previous;
    const Font* fallback = Font::fallbackFor(character);
    return fallback ? fallback : &wanted;
}

UScriptCode scriptOf(UChar32 character) {
    UErrorCode status = U_ZERO_ERROR;
    return uscript_getScript(character, &status);
}

// A Latin font often carries a few Greek or Cyrillic letters for its symbols. A word of a script that the wanted font
// covers only in part is set wholly in one fallback that covers it, so that two designs never meet inside a word.
// Returns the font for each code unit that such a word begins or continues, null elsewhere.
std::vector<const Font*> wholeWordFallbacks(const std::u16string& characters, const Font& wanted) {
    const int length = static_cast<int>(characters.size());
    std::vector<const Font*> fonts(characters.size(), nullptr);
    for (int begin = 0; begin < length;) {
        int end = begin;
        UChar32 character = 0;
        U16_NEXT(characters.data(), end, length, character);
        const UScriptCode script = scriptOf(character);
        if (script <= USCRIPT_INHERITED) {
            begin = end;
            continue;
        }
        std::vector<UChar32> word{character};
        for (int next = end; next < length; end = next) {
            U16_NEXT(characters.data(), next, length, character);
            const UScriptCode own = scriptOf(character);
            if (own != script && own != USCRIPT_INHERITED) break;
            word.push_back(character);
        }
        const auto missing = std::ranges::find_if(word, [&](UChar32 c) { return !wanted.has(c); });
        const Font* fallback = missing == word.end() ? nullptr : Font::fallbackFor(*missing);
        if (fallback && std::ranges::all_of(word, [&](UChar32 c) { return fallback->has(c); })) {
            std::fill(fonts.begin() + begin, fonts.begin() + end, fallback);
        }
        begin = end;
    }
    return fonts;
}

std::vector<ShapedRun> splitIntoRuns(const std::u16string& characters, const Font& wanted) {
    const std::vector<std::uint8_t> levels = directionLevels(characters);
    const std::vector<const Font*> wordFonts = wholeWordFallbacks(characters, wanted);
    const int length = static_cast<int>(characters.size());
    std::vector<ShapedRun> runs;
    UScriptCode runScript = USCRIPT_COMMON;
    for (int next = 0; next < length;) {
        const int index = next;
        UChar32 character = 0;
        U16_NEXT(characters.data(), next, length, character);
        UErrorCode status = U_ZERO_ERROR;
        const UScriptCode script = uscript_getScript(character, &status);
        const bool hasOwnScript = script > USCRIPT_INHERITED;
        const Font* font = wordFonts[index] ? wordFonts[index]
                                            : chooseFont(character, wanted, runs.empty() ? nullptr : runs.back().font);

        const bool changesScript = hasOwnScript && runScript != USCRIPT_COMMON && script != runScript;
        if (runs.empty() || changesScript || runs.back().font != font || runs.back().level != levels[index]) {
            runs.push_back({.font = font, .begin = index, .level = levels[index]});
            runScript = USCRIPT_COMMON;
        }
        if (hasOwnScript) runScript = script;
        runs.back().end = next;
    }
    return runs;
}

void shapeRun(ShapedRun& run, const std::u16string& characters) {
    const std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> owner(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_t* buffer = owner.get();
    hb_buffer_add_utf16(buffer, reinterpret_cast<const std::uint16_t*>(characters.data()),
                        static_cast<int>(characters.size()), run.begin, run.end - run.begin);
    hb_buffer_set_direction(buffer, run.level % 2 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    // Left unset, the language would come from the desktop's locale.
    hb_buffer_set_language(buffer, hb_language_from_string("und", -1));
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(run.font->shaper(), buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    const float em = run.font->unitsPerEm();
    for (unsigned index = 0; index < count; ++index) {
        if (characters[glyphs[index].cluster] == u'\n') continue;
        run.glyphs.push_back({.glyph = glyphs[index].codepoint,
                              .cluster = static_cast<int>(glyphs[index].cluster),
                              .advance = static_cast<float>(places[index].x_advance) / em,
                              .offset = Vec2{places[index].x_offset, places[index].y_offset} / em});
    }
}

}  // namespace

ShapedText shapeText(std::string_view utf8, const Font& font) {
    ShapedText text{.characters = toUtf16(utf8)};
    text.advances.resize(text.characters.size());
    text.runs = splitIntoRuns(text.characters, font);
    text.stacksMarks = std::ranges::any_of(text.characters, stacksMarks);
    for (ShapedRun& run : text.runs) {
        shapeRun(run, text.characters);
        for (const ShapedGlyph& glyph : run.glyphs) text.advances[glyph.cluster] += glyph.advance;
    }
    return text;
}

std::vector<int> lineBreaks(const std::u16string& characters) {
    const int length = static_cast<int>(characters.size());
    UErrorCode status = U_ZERO_ERROR;
    // Chinese and Japanese are written without spaces, and Korean with spaces between words. Breaking by phrases keeps
    // their words whole: Han and kana by ICU's dictionary of both languages, Hangul at the spaces alone. ICU offers it
    // under the Japanese locale only; it breaks every other script as the default rules do.
    static const icu::LocalUBreakIteratorPointer breaker(ubrk_open(UBRK_LINE, "ja@lw=phrase", nullptr, 0, &status));
    if (breaker.isNull()) return {length};
    ubrk_setText(breaker.getAlias(), characters.data(), length, &status);
    // A path such as /home/cook/games is a word of its own, which is split only when it is longer than a line.
    std::vector<bool> inPath(characters.size());
    std::vector<int> breaks;
    for (int at = 0; at < length; ++at) {
        const bool wordStarts = at == 0 || isBlank(characters[at - 1]);
        inPath[at] = !isBlank(characters[at]) && (wordStarts ? characters[at] == u'/' : inPath[at - 1]);
        if (at > 0 && wordStarts && inPath[at]) breaks.push_back(at);
    }
    for (int at = ubrk_next(breaker.getAlias()); at != UBRK_DONE; at = ubrk_next(breaker.getAlias())) {
        if (at < length && inPath[at - 1] && inPath[at]) continue;
        breaks.push_back(at);
    }
    std::ranges::sort(breaks);
    const auto repeated = std::ranges::unique(breaks);
    breaks.erase(repeated.begin(), repeated.end());
    return breaks;
}

std::vector<const ShapedRun*> inVisualOrder(const std::vector<const ShapedRun*>& runs) {
    std::vector<UBiDiLevel> levels;
    for (const ShapedRun* run : runs) levels.push_back(run->level);
    std::vector<int> order(runs.size());
    ubidi_reorderVisual(levels.data(), static_cast<int>(levels.size()), order.data());
    std::vector<const ShapedRun*> sorted;
    for (const int index : order) sorted.push_back(runs[index]);
    return sorted;
}

}  // namespace engine
