// The pictures, as the folders' manifests ask: on sheets or as loose files, beside the game or in a pack.
#include <fmt/format.h>

#include <algorithm>
#include <sstream>
#include "art/archive.h"
#include "art/edges.h"
#include "art/sheet.h"
#include "steps.h"

namespace bake {
namespace {

// An empty sheet means loose files, and an empty pack means files beside the game.
struct Manifest {
    std::string sheet;
    std::string pack;
};

// What a sheet is made of: the pictures of each folder that feeds it, and the pictures from elsewhere that each of its
// pages carries a copy of.
struct SheetPlan {
    std::string pack;
    std::map<Path, std::vector<const Picture*>> folders;
    std::vector<const Picture*> carried;
};

// Manifests must all be read before the first add, which looks them up. The plan points at the
// catalog's pictures and does not own them, so the catalog has to outlive it.
struct Plan {
    std::map<Path, Manifest> manifests;
    std::map<std::string, SheetPlan> sheets;
    std::vector<std::pair<const Picture*, std::string>> loose;  // With its pack.

    // `carries` names pictures drawn among the sheet's own, as the particles of its stations are: a copy of each on
    // every page lets them join the batch of what they are drawn between.
    void readManifest(const Catalog& catalog, const Path& path) {
        const XmlSource file(path);
        const auto node = file.root().child("folder");
        if (!node) throw SourceError(path, 1, "it needs a <folder>");
        const Manifest manifest{node.attribute("sheet").value(), node.attribute("pack").value()};
        // Stored before the sheet is looked at, so a folder without a sheet also ends the search
        // of manifestOf for the pictures below it.
        manifests[path.parent_path()] = manifest;
        if (manifest.sheet.empty()) {
            if (node.attribute("carries")) file.fail(node, "only a folder with a sheet carries pictures");
            return;
        }
        // The first folder that names the sheet settles its pack. For later ones try_emplace
        // changes nothing, and the check that follows compares their pack with the settled one.
        SheetPlan& plan = sheets.try_emplace(manifest.sheet, manifest.pack).first->second;
        if (plan.pack != manifest.pack) file.fail(node, "another folder puts " + manifest.sheet + " into another pack");
        std::istringstream names(node.attribute("carries").value());
        for (std::string name; names >> name;) {
            const Picture* picture = catalog.find(name);
            if (!picture) file.fail(node, name + " is no picture");
            // Several folders may feed one sheet and ask for the same picture, which is carried
            // once.
            if (std::ranges::find(plan.carried, picture) == plan.carried.end()) plan.carried.push_back(picture);
        }
    }

    // Climbs from the file towards the root, and the nearest manifest wins whole: for a/b/c.svg it
    // tries the file itself, then a/b, then a. Nothing is merged from the folders further up.
    const Manifest& manifestOf(const Picture& picture) const {
        for (Path folder = picture.file->path(); folder.has_relative_path(); folder = folder.parent_path()) {
            if (const auto found = manifests.find(folder); found != manifests.end()) return found->second;
        }
        throw SourceError(picture.where(), "neither this folder nor one above it has a folder.xml");
    }

    // A loose picture leaves its sheet but keeps the pack of the folder. On a sheet, pictures are
    // grouped by the folder that holds them, even where the manifest comes from one above.
    void add(const Picture& picture) {
        const Manifest& manifest = manifestOf(picture);
        if (manifest.sheet.empty() || picture.drawing.loose) {
            loose.emplace_back(&picture, manifest.pack);
        } else {
            sheets[manifest.sheet].folders[picture.file->path().parent_path()].push_back(&picture);
        }
    }
};

// The format is part of the key, so a JPEG and a PNG of one picture are separate products. Catalog
// and picture are held by reference and must live until the product is made.
Product looseFile(const Catalog& catalog, const Picture& picture) {
    const bool jpeg = picture.drawing.name.ends_with(".jpg");
    return {picture.drawing.name, Key(jpeg ? "jpeg 1" : "png 1").add(picture.key), [&catalog, &picture, jpeg] {
                const engine::Image image = catalog.render(picture);
                return jpeg ? image.encodeJpeg() : image.encodePng();
            }};
}

// The key comes from the names and keys of the members, so it is known before anything is drawn,
// and a renamed member changes it. The members are held by reference and must stay in place until
// the pack is made.
Product packOf(const Bake& bake, const std::string& name, const std::vector<Product>& members) {
    Key key("pack 1");
    for (const auto& member : members) key.add(member.name).add(member.key);
    return {"packs/" + name, key, [&bake, &members] {
                std::vector<ArchiveEntry> entries(members.size());
                // Each worker fills the entry of its own index, so the archive keeps the order of
                // the members whichever is ready first.
                bake.parallel(members.size(), [&](size_t i) {
                    entries[i] = {members[i].name, bake.cache().get(members[i].key, members[i].make)};
                });
                return zipOf(entries);
            }};
}

// The desktop's icons of the game, all from the window's icon: in the sizes that desktops look for, and scalable.
// Sources without a window icon have none.
constexpr const char* kIconPicture = "icon.png";
constexpr int kDesktopIconSizes[] = {48, 64, 128, 256, 512};

std::vector<Product> desktopIcons(const Catalog& catalog) {
    std::vector<Product> icons;
    const Picture* icon = catalog.find(kIconPicture);
    if (!icon) return icons;
    for (const int side : kDesktopIconSizes) {
        icons.push_back({fmt::format("desktop/icons/{0}x{0}.png", side),
                         Key("desktop icon 1").add(icon->key).add(std::to_string(side)), [&catalog, icon, side] {
                             return catalog.render(*icon, {side, side}).encodePng();
                         }});
    }
    // Its key has no size in it, which sets it apart from those of the PNG icons.
    icons.push_back({"desktop/icons/scalable.svg", Key("desktop icon 1").add(icon->key),
                     [&catalog, icon] { return catalog.svg(*icon); }});
    return icons;
}

// A picture whose ink runs into a border that it does not bleed over is refused.
void refuseCutPictures(const Bake& bake, const Catalog& catalog) {
    const auto& pictures = catalog.pictures();
    // One place for each picture: the workers never write to the same string, and the faults come
    // out in the catalog's order. They are gathered so that one error tells of them all.
    std::vector<std::string> faults(pictures.size());
    bake.parallel(pictures.size(), [&](size_t i) {
        const Picture& picture = pictures[i];
        const Drawing& drawing = picture.drawing;
        if (drawing.demo || !drawing.aliasOf.empty() || picture.ownKey == Key()) return;
        // The cut sides are cached under the picture's key and compared with the bleed afterwards,
        // so the stored answer does not depend on what the bleed allows.
        const std::string sides =
            drawing.bleed == "all"
                ? ""
                : sidesNotAllowed(bake.cache().get(Key("cut sides 2").add(picture.key),
                                                   [&] { return cutSides(catalog.cutout(picture)); }),
                                  drawing.bleed);
        if (!sides.empty()) {
            faults[i] =
                fmt::format("{}: {} is cut at its {} edge; give it room on its canvas, or bleed=\"{}\" if it runs on",
                            picture.where(), drawing.name, sides, sides);
        }
    });
    std::erase(faults, "");
    if (!faults.empty()) throw Error(fmt::format("{}", fmt::join(faults, "\n")));
}

}  // namespace

void bakePictures(Bake& bake) {
    const Catalog catalog(bake);
    refuseCutPictures(bake, catalog);
    Plan plan;
    for (const Path& path : bake.sources("/folder.xml")) plan.readManifest(catalog, path);
    for (const auto& picture : catalog.pictures()) plan.add(picture);

    // A map cannot be reached by index, which the parallel loop needs.
    std::vector<std::pair<std::string, SheetPlan>> sheets(plan.sheets.begin(), plan.sheets.end());
    std::vector<std::vector<Product>> sheetFiles(sheets.size());
    bake.parallel(sheets.size(), [&](size_t i) {
        std::vector<PictureGroup> groups;
        for (const auto& [folder, pictures] : sheets[i].second.folders) groups.push_back(pictures);
        sheetFiles[i] = makeSheet(bake, catalog, sheets[i].first, groups, sheets[i].second.carried);
    });

    std::map<std::string, std::vector<Product>> byPack;
    for (size_t i = 0; i < sheets.size(); ++i) {
        std::ranges::move(sheetFiles[i], std::back_inserter(byPack[sheets[i].second.pack]));
    }
    for (const auto& [picture, pack] : plan.loose) byPack[pack].push_back(looseFile(catalog, *picture));

    // A copy, so byPack keeps its entry and the loop over the packs passes over it. From here on
    // byPack must not change, as the products of the packs refer to its lists until the last
    // output.
    std::vector<Product> products = byPack[""];
    std::ranges::move(desktopIcons(catalog), std::back_inserter(products));
    for (const auto& [pack, members] : byPack) {
        if (!pack.empty()) products.push_back(packOf(bake, pack, members));
    }
    bake.parallel(products.size(), [&](size_t i) { bake.output(products[i].name, products[i].key, products[i].make); });
}

}  // namespace bake
