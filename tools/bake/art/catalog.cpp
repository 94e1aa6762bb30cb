/*
 * Indexes the pictures that the art files define and turns them into SVG, pixels or cutouts, with
 * the cache sparing repeated work. The constructor lists the files in parallel, indexes the
 * pictures by name and then links them, which settles their sizes and cache keys; the other
 * methods rely on both. SVG text is loaded per file when first needed, and filledIn() and
 * nestedSvg() call each other to put pictures inside pictures.
 */
#include "art/catalog.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "art_code_hash.h"

namespace bake {

// These fields are the cached list's format. A fresh list passes through JSON too, so a field left
// out here would reach no picture.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Drawing, name, line, width, height, loose, bleed, demo, aliasOf, aliasScale,
                                   references, svg)

namespace {

// Counted from the picture where linking began. A circle of references never gets a key on its way
// round, so it runs into this limit instead of recursing forever.
constexpr int kDeepestReference = 20;

// The key is taken by value, so the caller's own key stays that of the list.
Key svgsKey(Key expansion) {
    return expansion.add("svgs");
}

}  // namespace

bool isUnder(const Path& path, const Path& folder) {
    // The added separator keeps "art/demo" from taking in "art/demos/x.art". An empty folder
    // contains nothing.
    return !folder.empty() && (path == folder || path.native().starts_with((folder / "").native()));
}

Catalog::Catalog(const Bake& bake, const Path& demosUnder)
    : bake_(bake),
      library_(bake),
      icons_(bake.settings().packages),
      renderer_(bake),
      expansions_(library_.files().size()) {
    std::vector<std::vector<Picture>> lists(expansions_.size());
    // Each task writes only to its own index, so no lock is needed, and joining the lists in file
    // order makes the result independent of thread timing.
    bake.parallel(lists.size(), [&](size_t i) {
        const XmlSource& file = *library_.files()[i];
        const bool demos = isUnder(file.path(), demosUnder);
        expansions_[i].demos = demos ? Demos::kDraw : Demos::kSkip;
        // The word for demos or pictures keeps a file's two possible expansions apart in the
        // cache.
        expansions_[i].key = Key(kArtCodeHash).add(demos ? "demos" : "pictures").add(library_.keyOf(file));
        lists[i] = listPictures(i);
    });
    for (auto& list : lists) std::ranges::move(list, std::back_inserter(pictures_));
    // From here on pointers into `pictures_` are kept, so it must not grow or be reordered any
    // more. Demos stay out of the index: their names may repeat, and no picture can refer to them.
    for (auto& picture : pictures_) {
        if (picture.drawing.demo) continue;
        const auto [first, added] = byName_.emplace(picture.drawing.name, &picture);
        if (!added) {
            throw SourceError(picture.where(),
                              picture.drawing.name + " is already defined at " + first->second->where());
        }
    }
    // Linking waits for the full index because a picture may refer to one in a later file.
    for (auto& picture : pictures_) link(picture, 0);
}

const Picture* Catalog::find(const std::string& name) const {
    const auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : found->second;
}

// A file has two entries in the cache: its list, with a hash in place of each SVG, and the SVGs.
std::string Catalog::expandAndStore(size_t fileIndex) const {
    const Expansion& expansion = expansions_[fileIndex];
    auto drawings = expand(library_, *library_.files()[fileIndex], expansion.demos);
    std::string svgs;
    for (auto& drawing : drawings) {
        // An empty SVG gets its terminator too, so that the position in this text stays the
        // drawing's index in the file.
        svgs += drawing.svg + '\0';
        // With a hash per drawing, changing one SVG leaves the keys of unrelated pictures in the
        // same file as they were.
        if (!drawing.svg.empty()) drawing.svg = Key(drawing.svg).text();
    }
    bake_.cache().store(svgsKey(expansion.key), svgs);
    return nlohmann::json(drawings).dump();
}

std::vector<Picture> Catalog::listPictures(size_t fileIndex) {
    const auto list = bake_.cache().get(expansions_[fileIndex].key, [&] { return expandAndStore(fileIndex); });
    std::vector<Picture> pictures;
    for (auto& drawing : nlohmann::json::parse(list).get<std::vector<Drawing>>()) {
        // At this point the field holds the hash, not an SVG; it moves into the key and leaves the
        // drawing's field empty.
        const Key ownKey = Key::fromText(std::exchange(drawing.svg, ""));
        pictures.push_back({std::move(drawing), library_.files()[fileIndex].get(), fileIndex, pictures.size(), ownKey});
    }
    return pictures;
}

void Catalog::link(Picture& picture, int depth) {
    // A picture that has its key was linked already, perhaps through another that refers to it.
    if (picture.key != Key()) return;
    if (depth > kDeepestReference) throw SourceError(picture.where(), picture.drawing.name + " contains itself");
    const auto linked = [&](const std::string& name) -> const Picture& {
        const auto found = byName_.find(name);
        if (found == byName_.end()) throw SourceError(picture.where(), "there is no picture " + name);
        // Links the target first, so that its key and size are final before the caller uses them.
        link(*found->second, depth + 1);
        return *found->second;
    };

    Drawing& drawing = picture.drawing;
    Key key = Key(renderer_.key()).add(picture.ownKey);
    for (const auto& name : drawing.references) key.add(linked(name).key);
    if (!drawing.aliasOf.empty()) {
        const Picture& original = linked(drawing.aliasOf);
        // An alias without a width takes its size from the original: 100 by 40 at a scale of 0.5
        // gives 50 by 20.
        if (drawing.width == 0) {
            drawing.width = original.drawing.width * drawing.aliasScale;
            drawing.height = original.drawing.height * drawing.aliasScale;
        }
        if (drawing.width == original.drawing.width && drawing.height == original.drawing.height) {
            // At equal size the alias shares the original's key, and with it the cached cutout.
            picture.key = original.key;
            return;
        }
        key.add(original.key);
    }
    picture.key = key.add(fmt::format("{} {}", drawing.width, drawing.height));
}

const std::string& Catalog::ownSvg(const Picture& picture) const {
    Expansion& expansion = expansions_[picture.fileIndex];
    // Threads that ask for the same file at once wait for a single load.
    std::call_once(expansion.loaded, [&] {
        const Key key = svgsKey(expansion.key);
        std::istringstream svgs(bake_.cache().get(key, [&] {
            // Reached when the SVGs are missing from the cache although the list may still be
            // there; expanding the file stores them under this very key.
            expandAndStore(picture.fileIndex);
            return bake_.cache().find(key).value();
        }));
        // The terminators of "A", an empty SVG and "B" give back three strings, the middle one
        // empty, so indexes still fit.
        for (std::string svg; std::getline(svgs, svg, '\0');) expansion.svgs.push_back(std::move(svg));
    });
    return expansion.svgs.at(picture.indexInFile);
}

// The picture's content with the icons and other pictures in their places.
std::string Catalog::filledIn(const Picture& picture) const {
    const Drawing& drawing = picture.drawing;
    if (!drawing.aliasOf.empty()) {
        const Picture& original = *find(drawing.aliasOf);
        // The smaller ratio fits the original inside the alias without distortion: 100 by 40 into
        // 50 by 30 takes 0.5, not 0.75.
        const double scale = std::min(drawing.width / original.drawing.width, drawing.height / original.drawing.height);
        if (picture.key == original.key) return filledIn(original);
        return fmt::format(R"svg(<g transform="scale({})">{}</g>)svg", scale, nestedSvg(original));
    }
    const std::string& svg = ownSvg(picture);
    const std::string marks = {kPictureMark, kIconMark};
    std::string result;
    size_t done = 0;
    for (size_t open = 0; (open = svg.find_first_of(marks, done)) != std::string::npos;) {
        // A name stands between two marks of the same kind, so the opening character also finds
        // the end.
        const size_t close = svg.find(svg[open], open + 1);
        const std::string name = svg.substr(open + 1, close - open - 1);
        result += svg.substr(done, open - done) + (svg[open] == kIconMark ? icons_.svg(name) : nestedSvg(*find(name)));
        done = close + 1;
    }
    return result + svg.substr(done);
}

std::string Catalog::nestedSvg(const Picture& picture) const {
    // Puts the origin at the picture's centre: one of 100 by 40 spans -50 to 50 and -20 to 20. The
    // stated fill and stroke stop it from inheriting those of the picture around it.
    const double width = picture.drawing.width;
    const double height = picture.drawing.height;
    return fmt::format(R"(<svg x="{0}" y="{1}" width="{2}" height="{3}" viewBox="{0} {1} {2} {3}" fill="none" )"
                       R"(stroke="none" stroke-linejoin="round" stroke-linecap="round">{4}</svg>)",
                       -width / 2, -height / 2, width, height, filledIn(picture));
}

engine::Image Catalog::render(const Picture& picture) const {
    return render(picture, pixelsOf(picture.drawing.width, picture.drawing.height));
}

engine::Image Catalog::render(const Picture& picture, engine::PixelSize pixels) const {
    try {
        return renderer_.render(nestedSvg(picture), picture.drawing.width, picture.drawing.height, pixels);
    } catch (const Error& error) {
        throw SourceError(picture.where(), picture.drawing.name + ": " + error.what());
    }
}

std::string Catalog::svg(const Picture& picture) const {
    return svgDocument(nestedSvg(picture), picture.drawing.width, picture.drawing.height);
}

Cutout Catalog::cutout(const Picture& picture) const {
    if (picture.ownKey == Key() && picture.drawing.aliasOf.empty()) {
        // Such a picture gets its full pixel size alone, with no rendering and no cache entry.
        return {.full = pixelsOf(picture.drawing.width, picture.drawing.height)};
    }
    // The key covers the renderer, content, references and size, so a change to any of them leads
    // to a new rendering.
    return Cutout::decode(bake_.cache().get(picture.key, [&] { return Cutout::of(render(picture)).encode(); }));
}

}  // namespace bake
