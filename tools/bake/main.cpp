// The baker's command line. It works on the sources and the build folder that it was built from.
#include <fmt/format.h>

#include <cstdlib>
#include <thread>

#include "art/contact_sheet.h"
#include "folders.h"
#include "steps.h"

namespace {

using namespace bake;

constexpr const char* kUsage = R"(bake                                    bakes what changed
bake sheet FOLDER|FILE OUT.png [TEXT]   draws a contact sheet, of the names that contain TEXT
bake list                               lists every picture with its size and source
bake icons WORD...                      finds the names of icons
)";

// Fills in the folders and the number of jobs, with the environment going before the built-in
// values. An empty cache folder, from either place, means the one inside the build. A job count
// such as "0" or "abc" is passed over for the number of hardware threads, which may be reported as
// 0 and is then raised to 1.
Settings settings() {
    const Path source = std::filesystem::canonical(kSourceFolder);
    const Path build = kBuildFolder;
    const char* cache = std::getenv("SKILLET_BAKE_CACHE");
    if (!cache) cache = kCacheFolder;
    const char* jobs = std::getenv("SKILLET_BAKE_JOBS");
    return {.assets = source / "assets",
            .packages = kPackagesFolder,
            .output = build / "share/skillet-street",
            .cache = *cache ? cache : build / "bake-cache",
            .ledger = build / "bake-ledger.txt",
            .jobs = jobs && std::atoi(jobs) > 0 ? std::atoi(jobs) : std::max(1U, std::thread::hardware_concurrency()),
            .systemFonts = kSystemFonts};
}

void bakeAll(Bake& bake) {
    bake.parallel(std::size(kSteps), [&](size_t i) { kSteps[i](bake); });
    // A bake for which finish gives 0 prints nothing.
    if (const int written = bake.finish()) fmt::print("baked {} files\n", written);
}

void listPictures(const Bake& bake) {
    const Catalog catalog(bake);
    for (const auto& picture : catalog.pictures()) {
        const Drawing& drawing = picture.drawing;
        // The path starts at the folder that holds the assets, as in assets/a.svg, and the line
        // follows it after a colon.
        fmt::print("{}\t{:g} x {:g}\t{}:{}\n", drawing.name, drawing.width, drawing.height,
                   picture.file->path().lexically_relative(bake.settings().assets.parent_path()).string(),
                   drawing.line);
    }
}

// Returns 2 for words that fit no command; failures leave as exceptions, which main turns into 1.
// The settings are read before the words, so even a wrong command needs an existing source folder.
int run(const std::vector<std::string>& words) {
    Bake bake(settings());
    if (words.empty()) {
        bakeAll(bake);
    } else if (words[0] == "sheet" && (words.size() == 3 || words.size() == 4)) {
        // The picture to write comes before the filter text on the command line but after it in
        // the call. Only the input goes through canonical, which throws for a path that does not
        // exist.
        writeContactSheet(bake, std::filesystem::canonical(words[1]), words.size() == 4 ? words[3] : "", words[2]);
    } else if (words[0] == "list" && words.size() == 1) {
        listPictures(bake);
    } else if (words[0] == "icons" && words.size() > 1) {
        const Icons icons(bake.settings().packages);
        for (size_t i = 1; i < words.size(); ++i) fmt::print("{}\n", fmt::join(icons.namesWith(words[i]), " "));
    } else {
        fmt::print(stderr, "{}", kUsage);
        return 2;
    }
    return 0;
}

}  // namespace

int main(int count, char** arguments) {
    try {
        return run({arguments + 1, arguments + count});
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
