#include "art/sheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <optional>
#include <string_view>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include "engine/gfx/sheet_format.h"

namespace bake {
namespace {

using engine::kSheetPadding;
using engine::PixelBox;
using engine::SheetIndex;
using engine::SheetPage;

constexpr int kPageSide = 2048;

Key keyOf(const PictureGroup& group) {
    std::string members;
    for (const Picture* picture : group) members += picture->drawing.name + picture->key.text();
    return Key("sheet 4").add(members);
}

// Places as many of `rects` as fit on a page of that size; says whether all did.
bool pack(std::vector<stbrp_rect>& rects, int width, int height) {
    stbrp_context context;
    std::vector<stbrp_node> nodes(width);
    stbrp_init_target(&context, width, height, nodes.data(), width);
    return stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())) == 1;
}

// What of `waiting` goes onto a page of that size. Pictures of one family are the frames or layers of one thing, drawn
// together, so a family goes onto a page whole where it can, the largest first; a page that takes no whole family
// takes what fits.
std::vector<stbrp_rect> chooseForPage(const std::vector<stbrp_rect>& waiting, const std::vector<int>& familyOf,
                                      int width, int height) {
    std::vector<stbrp_rect> all = waiting;
    if (pack(all, width, height)) return all;
    std::map<int, std::vector<stbrp_rect>> families;
    std::map<int, long> areas;
    for (const stbrp_rect& rect : waiting) {
        families[familyOf[rect.id]].push_back(rect);
        areas[familyOf[rect.id]] += static_cast<long>(rect.w) * rect.h;
    }
    std::vector<int> order;
    for (const auto& [family, rects] : families) order.push_back(family);
    std::ranges::stable_sort(order, std::greater{}, [&](int family) { return areas[family]; });
    std::vector<stbrp_rect> chosen;
    for (const int family : order) {
        std::vector<stbrp_rect> tried = chosen;
        tried.insert(tried.end(), families[family].begin(), families[family].end());
        if (pack(tried, width, height)) chosen = std::move(tried);
    }
    if (!chosen.empty()) return chosen;
    std::erase_if(all, [](const stbrp_rect& rect) { return !rect.was_packed; });
    return all;
}

// Fills one more page, of at least `height`, from `waiting`, and leaves there what does not fit.
void fillPage(std::vector<stbrp_rect>& waiting, const std::vector<int>& familyOf,
              std::vector<engine::SheetFrame>& frames, SheetIndex& index, int height = kPageSide) {
    int width = kPageSide;
    for (const auto& rect : waiting) {
        width = std::max<int>(width, rect.w);
        height = std::max<int>(height, rect.h);
    }
    engine::SheetPage page{"page", 1, 1};
    std::vector<bool> placed(frames.size());
    for (const auto& rect : chooseForPage(waiting, familyOf, width, height)) {
        placed[rect.id] = true;
        frames[rect.id].page = static_cast<int>(index.pages.size());
        frames[rect.id].x = rect.x + kSheetPadding / 2;
        frames[rect.id].y = rect.y + kSheetPadding / 2;
        page.width = std::max(page.width, rect.x + rect.w);
        page.height = std::max(page.height, rect.y + rect.h);
    }
    index.pages.push_back(page);
    std::erase_if(waiting, [&](const stbrp_rect& rect) { return placed[rect.id]; });
}

// The family of a picture: its name without the number it ends in, as "Oven3" and "Sofa0_2" have.
std::string familyName(std::string_view name) {
    if (name.ends_with(".png")) name.remove_suffix(4);
    while (!name.empty() && (std::isdigit(static_cast<unsigned char>(name.back())) || name.back() == '_'))
        name.remove_suffix(1);
    return std::string(name);
}

// Packs the pictures of the last two pages onto one, as tall as it must be, where that fits: a group's pictures are
// drawn together, and a page of their own for some would cost a draw call wherever they stand among those of the other
// page, as a customer's arms do over its body.
void mergeLastPages(const std::vector<int>& familyOf, std::vector<engine::SheetFrame>& frames, SheetIndex& index) {
    const auto pages = static_cast<int>(index.pages.size());
    if (pages < 2) return;
    const engine::SheetPage& last = index.pages.back();
    const engine::SheetPage& before = index.pages[pages - 2];
    std::vector<stbrp_rect> lastTwo;
    for (int i = 0; i < std::ssize(frames); ++i) {
        if (frames[i].width > 0 && frames[i].page >= pages - 2)
            lastTwo.push_back({i, frames[i].width + kSheetPadding, frames[i].height + kSheetPadding});
    }
    for (int height = before.height + last.height; height <= engine::kLongestArtSide; height += 64) {
        std::vector<stbrp_rect> waiting = lastTwo;
        std::vector<engine::SheetFrame> tried = frames;
        SheetIndex shorter = index;
        shorter.pages.resize(pages - 2);
        fillPage(waiting, familyOf, tried, shorter, height);
        if (!waiting.empty() || shorter.pages.back().height > engine::kLongestArtSide) continue;
        frames = std::move(tried);
        index = std::move(shorter);
        return;
    }
}

SheetIndex layOut(const Bake& bake, const Catalog& catalog, const PictureGroup& group) {
    // Pictures that look the same share a frame.
    PictureGroup distinct;
    std::map<std::string, size_t> frameOfKey;
    for (const Picture* picture : group) {
        if (frameOfKey.emplace(picture->key.text(), distinct.size()).second) distinct.push_back(picture);
    }
    std::vector<engine::SheetFrame> frames(distinct.size());
    bake.parallel(distinct.size(), [&](size_t i) {
        const Cutout cutout = catalog.cutout(*distinct[i]);
        frames[i] = {.width = cutout.image.width(),
                     .height = cutout.image.height(),
                     .left = cutout.left,
                     .top = cutout.top,
                     .fullWidth = cutout.full.width,
                     .fullHeight = cutout.full.height};
    });

    std::vector<stbrp_rect> waiting;
    std::vector<int> familyOf(frames.size());
    std::map<std::string, int> families;
    for (int i = 0; i < std::ssize(frames); ++i) {
        familyOf[i] = families.emplace(familyName(distinct[i]->drawing.name), families.size()).first->second;
        if (frames[i].width > 0)
            waiting.push_back({i, frames[i].width + kSheetPadding, frames[i].height + kSheetPadding});
    }
    SheetIndex index;
    do {
        fillPage(waiting, familyOf, frames, index);
    } while (!waiting.empty());
    mergeLastPages(familyOf, frames, index);
    for (const Picture* picture : group) index.frames[picture->drawing.name] = frames[frameOfKey[picture->key.text()]];
    return index;
}

// Where a box of that size, padding included, fits on the page among what lies there, the page's size kept: the
// highest place, then the leftmost. Nothing where it fits nowhere.
std::optional<PixelBox> freePlace(const SheetIndex& layout, int page, int width, int height) {
    std::vector<PixelBox> taken;
    for (const auto& [name, frame] : layout.frames) {
        if (frame.page != page || frame.isBlank()) continue;
        const int pad = kSheetPadding / 2;
        taken.push_back({frame.x - pad, frame.y - pad, frame.x + frame.width + pad, frame.y + frame.height + pad});
    }
    std::vector<int> lefts{0}, tops{0};
    for (const PixelBox& box : taken) lefts.push_back(box.right), tops.push_back(box.bottom);
    std::ranges::sort(lefts);
    std::ranges::sort(tops);
    const SheetPage& size = layout.pages[page];
    for (const int top : tops) {
        for (const int left : lefts) {
            const PixelBox box{left, top, left + width, top + height};
            if (box.right > size.width || box.bottom > size.height) continue;
            const auto crosses = [&](const PixelBox& other) {
                return box.left < other.right && other.left < box.right && box.top < other.bottom &&
                       other.top < box.bottom;
            };
            if (std::ranges::none_of(taken, crosses)) return box;
        }
    }
    return std::nullopt;
}

// The copies that `pageFile` carries of pictures that live elsewhere, put where the page's own pictures leave room,
// so that those stay where they were, pixel for pixel. A page with no room left grows at its foot.
void addCopies(const Catalog& catalog, const PictureGroup& carried, const std::string& pageFile, int page,
               SheetIndex& layout) {
    for (const Picture* picture : carried) {
        const Cutout cutout = catalog.cutout(*picture);
        if (cutout.image.width() == 0) continue;
        const int width = cutout.image.width() + kSheetPadding;
        const int height = cutout.image.height() + kSheetPadding;
        SheetPage& size = layout.pages[page];
        std::optional<PixelBox> place = freePlace(layout, page, width, height);
        if (!place) {
            place = PixelBox{0, size.height, width, size.height + height};
            size.width = std::max(size.width, width);
            size.height += height;
            if (size.height > engine::kLongestArtSide)
                throw Error(pageFile + " has no room for " + picture->drawing.name);
        }
        layout.frames[engine::copyOnPage(pageFile, picture->drawing.name)] = {.page = page,
                                                                              .x = place->left + kSheetPadding / 2,
                                                                              .y = place->top + kSheetPadding / 2,
                                                                              .width = cutout.image.width(),
                                                                              .height = cutout.image.height(),
                                                                              .left = cutout.left,
                                                                              .top = cutout.top,
                                                                              .fullWidth = cutout.full.width,
                                                                              .fullHeight = cutout.full.height};
    }
}

// The picture that a frame shows: its own, or the one it is a copy of.
const Picture& pictureOf(const Catalog& catalog, const std::string& frame) {
    const Picture* own = catalog.find(frame);
    return own ? *own : *catalog.find(frame.substr(frame.rfind('/') + 1));
}

std::string paintPage(const Catalog& catalog, const SheetIndex& layout, int page) {
    engine::Image image(layout.pages[page].width, layout.pages[page].height);
    for (const auto& [name, frame] : layout.frames) {
        if (frame.page != page || frame.width == 0) continue;
        const engine::Image pixels = catalog.cutout(pictureOf(catalog, name)).image;
        if (pixels.size() != engine::PixelSize{frame.width, frame.height})
            throw Error("the bake cache is stale; delete it");
        for (int y = 0; y < frame.height; ++y)
            std::copy_n(&pixels.at(0, y), frame.width, &image.at(frame.x, frame.y + y));
    }
    return engine::encodeSheetPage(image);
}

}  // namespace

std::vector<Product> makeSheet(const Bake& bake, const Catalog& catalog, const std::string& name,
                               const std::vector<PictureGroup>& givenGroups, const PictureGroup& carried) {
    // The game takes a sheet without a page for missing.
    const auto groups = givenGroups.empty() ? std::vector<PictureGroup>(1) : givenGroups;
    std::vector<Key> keys(groups.size());
    std::vector<std::shared_ptr<const SheetIndex>> layouts(groups.size());
    bake.parallel(groups.size(), [&](size_t i) {
        keys[i] = keyOf(groups[i]);
        auto layout = engine::decodeSheetIndex(
            bake.cache().get(keys[i], [&] { return engine::encodeSheetIndex(layOut(bake, catalog, groups[i])); }));
        if (!layout) throw Error(name + " has a page that the game cannot read; is a picture too large for a sheet?");
        layouts[i] = std::make_shared<const SheetIndex>(std::move(*layout));
    });
    Key copiesKey("copies 1");
    for (const Picture* picture : carried) copiesKey.add(picture->drawing.name).add(picture->key);

    std::vector<Product> products;
    SheetIndex index;
    Key indexKey(name);
    for (size_t i = 0; i < groups.size(); ++i) {
        const int firstPage = static_cast<int>(index.pages.size());
        std::vector<std::string> files;
        auto withCopies = std::make_shared<SheetIndex>(*layouts[i]);
        for (int page = 0; page < std::ssize(withCopies->pages); ++page) {
            const int number = firstPage + page + 1;
            files.push_back(number == 1 ? name + ".pvr.ccz" : fmt::format("{}.{}.pvr.ccz", name, number));
            addCopies(catalog, carried, files.back(), page, *withCopies);
        }
        const std::shared_ptr<const SheetIndex> layout = std::move(withCopies);
        for (int page = 0; page < std::ssize(layout->pages); ++page) {
            index.pages.push_back({files[page], layout->pages[page].width, layout->pages[page].height});
            products.push_back(
                {files[page],
                 Key(keys[i]).add(copiesKey).add(fmt::format("{} {}", page, fmt::join(engine::textureKey(), " "))),
                 [&catalog, layout, page] { return paintPage(catalog, *layout, page); }});
        }
        for (auto [picture, frame] : layout->frames) {
            frame.page += firstPage;
            index.frames[picture] = frame;
        }
        indexKey.add(keys[i]).add(copiesKey);
    }
    products.push_back(
        {name + ".plist", indexKey, [index = std::move(index)] { return engine::encodeSheetIndex(index); }});
    return products;
}

}  // namespace bake
