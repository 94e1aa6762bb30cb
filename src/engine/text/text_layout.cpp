#include "engine/text/text_layout.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <span>

#include "engine/text/font.h"
#include "engine/text/shaping.h"

namespace engine {
namespace {

// Lines have one height in all fonts, with the capitals centred in it, so that changing the font behind a name
// moves no screen's layout. In ems.
constexpr float kLineHeight = 1.16f;
constexpr float kStackedLineHeight = 1.36f;
constexpr float kCapitalHeight = 0.7f;

constexpr float kShrinkStep = 0.97f;
constexpr float kSmallestFontSize = 4;
// A text shrinks this far to keep its words whole; below that they are split instead.
constexpr float kWholeWordsShare = 0.45f;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();
// Absorbs rounding, so that a text fits the box it was measured for.
constexpr float kSlack = 0.01f;

struct Span {
    int begin = 0;
    int end = 0;
};

struct Wrapping {
    std::vector<Span> lines;
    bool splitsWord = false;
};

class Typesetter {
public:
    Typesetter(ShapedText text, const TextStyle& style)
        : text_(std::move(text)),
          style_(style),
          breaks_(lineBreaks(text_.characters)),
          reach_(length() + 1),
          inkEnd_(length() + 1) {
        std::partial_sum(text_.advances.begin(), text_.advances.end(), reach_.begin() + 1);
        for (int end = 1; end <= length(); ++end)
            inkEnd_[end] = isBlank(text_.characters[end - 1]) ? inkEnd_[end - 1] : end;
    }

    // Shrinking tries the sizes of a ladder, each a step below the one before, and takes the largest that fits.
    // Smaller sizes fit at least as well, so the ladder is searched by halves: a few passes over the text, however
    // long it is.
    TextLayout layOut() const {
        const float fontSize = std::max(style_.fontSize, 1.f);
        Wrapping wrapping = wrap(fontSize);
        if (style_.overflow != Overflow::Shrink || fits(wrapping, fontSize)) return place(wrapping.lines, fontSize);

        std::vector<float> ladder{fontSize};
        while (ladder.back() > kSmallestFontSize) ladder.push_back(ladder.back() * kShrinkStep);
        // The first rung is known not to fit, and the last is taken when nothing does.
        size_t tooLarge = 0, taken = ladder.size() - 1;
        while (taken - tooLarge > 1) {
            const size_t middle = tooLarge + (taken - tooLarge) / 2;
            (fits(wrap(ladder[middle]), ladder[middle]) ? taken : tooLarge) = middle;
        }
        return place(wrap(ladder[taken]).lines, ladder[taken]);
    }

private:
    int length() const { return static_cast<int>(text_.characters.size()); }
    float lineHeight(float fontSize) const { return fontSize * (text_.stacksMarks ? kStackedLineHeight : kLineHeight); }

    float linePitch(float fontSize) const {
        // Tight spacing is chosen for Latin letters; stacked marks would collide.
        const float spacing = text_.stacksMarks ? std::max(style_.lineSpacing, 0.f) : style_.lineSpacing;
        return lineHeight(fontSize) + spacing * fontSize / std::max(style_.fontSize, 1.f);
    }

    // In ems, without the spaces at the end.
    float width(Span span) const { return reach_[inkEnd(span)] - reach_[span.begin]; }

    int inkEnd(Span span) const { return std::max(inkEnd_[span.end], span.begin); }

    static bool isBlank(char16_t character) { return character == u' ' || character == u'\n'; }

    // The end of the longest start of `word` that fits; always at least one cluster.
    int splitPoint(Span word, float limit) const {
        int split = word.end;
        for (int index = word.begin + 1; index < word.end; ++index) {
            if (text_.advances[index] == 0 || isBlank(text_.characters[index])) continue;
            if (split != word.end && width({word.begin, index}) > limit) break;
            split = index;
        }
        return split;
    }

    Wrapping wrap(float fontSize) const {
        const float limit = style_.wrap && style_.box.width > 0 ? (style_.box.width + kSlack) / fontSize : kUnlimited;
        Wrapping wrapping;
        Span line;
        const auto breakAt = [&](int index) {
            wrapping.lines.push_back({line.begin, index});
            line.begin = index;
        };
        for (const int wordEnd : breaks_) {
            if (line.end > line.begin && width({line.begin, wordEnd}) > limit) breakAt(line.end);
            line.end = wordEnd;
            while (width(line) > limit) {
                const int split = splitPoint(line, limit);
                if (split == line.end) break;
                breakAt(split);
                wrapping.splitsWord = true;
            }
            if (wordEnd > 0 && text_.characters[wordEnd - 1] == u'\n') breakAt(wordEnd);
        }
        wrapping.lines.push_back(line);
        return wrapping;
    }

    Size measure(const std::vector<Span>& lines, float fontSize) const {
        float widest = 0;
        for (const Span line : lines) widest = std::max(widest, width(line));
        return {widest * fontSize, lineHeight(fontSize) + linePitch(fontSize) * static_cast<float>(lines.size() - 1)};
    }

    bool fits(const Wrapping& wrapping, float fontSize) const {
        if (wrapping.splitsWord && fontSize > style_.fontSize * kWholeWordsShare) return false;
        const Size size = measure(wrapping.lines, fontSize);
        const auto within = [](float length, float room) { return room <= 0 || length <= room + kSlack; };
        return within(size.width, style_.box.width) && within(size.height, style_.box.height);
    }

    TextLayout place(const std::vector<Span>& lines, float fontSize) const {
        TextLayout layout{.fontSize = fontSize, .textSize = measure(lines, fontSize)};
        layout.size = {style_.box.width > 0 ? style_.box.width : layout.textSize.width,
                       style_.box.height > 0 ? style_.box.height : layout.textSize.height};
        // Both alignments are declared in the order start, middle, end.
        const float across = static_cast<float>(style_.horizontal) / 2;
        const float down = static_cast<float>(style_.vertical) / 2;
        float middle =
            layout.size.height - (layout.size.height - layout.textSize.height) * down - lineHeight(fontSize) / 2;
        for (const Span line : lines) {
            const float lineWidth = width(line) * fontSize;
            const Vec2 origin{(layout.size.width - lineWidth) * across, middle - kCapitalHeight * fontSize / 2};
            layout.lines.push_back({origin, lineWidth});
            placeGlyphs(line, origin, layout);
            layout.end = {origin.x + (reach_[line.end] - reach_[line.begin]) * fontSize, middle - fontSize / 2};
            middle -= linePitch(fontSize);
        }
        return layout;
    }

    // Only the runs and glyphs of the line are visited, so that placing all lines is one pass over the text.
    void placeGlyphs(Span line, Vec2 pen, TextLayout& layout) const {
        line.end = inkEnd(line);
        std::vector<const ShapedRun*> runs;
        const auto first =
            std::ranges::partition_point(text_.runs, [&](const ShapedRun& run) { return run.end <= line.begin; });
        for (auto run = first; run != text_.runs.end() && run->begin < line.end; ++run) runs.push_back(&*run);
        for (const ShapedRun* run : inVisualOrder(runs)) {
            for (const ShapedGlyph& glyph : glyphsWithin(*run, line)) {
                layout.glyphs.push_back({run->font, glyph.glyph, pen + glyph.offset * layout.fontSize});
                pen.x += glyph.advance * layout.fontSize;
            }
        }
    }

    // A run's glyphs stand from left to right, so their clusters rise, or fall in a run that reads right to left.
    static std::span<const ShapedGlyph> glyphsWithin(const ShapedRun& run, Span line) {
        const bool rightToLeft = run.level % 2 == 1;
        const auto before = [&](int cluster, int index) { return rightToLeft ? cluster >= index : cluster < index; };
        const auto start = std::ranges::partition_point(run.glyphs, [&](const ShapedGlyph& glyph) {
            return before(glyph.cluster, rightToLeft ? line.end : line.begin);
        });
        const auto stop = std::ranges::partition_point(start, run.glyphs.end(), [&](const ShapedGlyph& glyph) {
            return before(glyph.cluster, rightToLeft ? line.begin : line.end);
        });
        return {start, stop};
    }

    ShapedText text_;
    const TextStyle& style_;
    std::vector<int> breaks_;
    // The width of all before each character, in ems.
    std::vector<float> reach_;
    // For each end of a span, the end without the blanks before it.
    std::vector<int> inkEnd_;
};

}  // namespace

TextLayout layOutText(std::string_view utf8, const TextStyle& style) {
    const Font* font = Font::named(style.font);
    return Typesetter(font ? shapeText(utf8, *font) : ShapedText{}, style).layOut();
}

}  // namespace engine
