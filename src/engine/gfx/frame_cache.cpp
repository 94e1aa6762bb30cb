#include "engine/gfx/frame_cache.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <map>
#include <mutex>
#include <set>

#include "engine/gfx/art_level.h"
#include "engine/gfx/resample.h"
#include "engine/gfx/sheet_format.h"
#include "engine/gfx/texture.h"
#include "engine/io/files.h"
#include "engine/io/log.h"
#include "engine/io/missing.h"

namespace engine {
namespace {

// Stands in for a damaged texture: a faint shape keeps buttons and stations findable.
constexpr Color kDamagedColor{128, 128, 128, 96};

struct Sheet {
    std::string folder;
    SheetIndex index;
};

struct FrameEntry {
    const Sheet* sheet;
    const SheetFrame* frame;
};

struct LoosePicture {
    std::string path;
    PixelSize pixels;
};

struct TextureEntry {
    TexturePtr texture;
    // The trim that last found it held.
    std::uint64_t lastHeld = 0;
};

struct Cache {
    std::map<std::string, Sheet> sheets;
    // In the order of adding.
    std::vector<const Sheet*> sheetOrder;
    std::map<std::string_view, FrameEntry> frames;
    std::map<std::string, LoosePicture, std::less<>> pictures;
    std::map<std::string, TextureEntry> textures;
    // The art that a screen once showed more of than the part it was made of. Made again later, it is made whole at
    // once, rather than in part and then whole again in the middle of the scene.
    std::set<std::string, std::less<>> wholeForGood;
    std::uint64_t trims = 0;
};

Cache& cache() {
    static Cache instance;
    return instance;
}

// A texture let go leaves behind whether it must be made whole.
void letGo(const std::string& path, const Texture& texture) {
    if (texture.isWholeForGood()) cache().wholeForGood.insert(path);
}

// A texture made again for art that must be made whole.
TexturePtr& remembered(TexturePtr& texture, const std::string& path) {
    if (cache().wholeForGood.contains(path)) texture->markWholeForGood();
    return texture;
}

std::string locate(std::string_view name) {
    if (name.empty()) return {};
    const std::string path = files::find(name);
    return path.empty() ? files::find(files::writablePath() + std::string(name)) : path;
}

bool isPage(std::string_view path) {
    return path.ends_with(".ccz");
}

std::optional<PixelSize> claimedSize(std::string_view path, std::string_view bytes) {
    return isPage(path) ? measureSheetPage(bytes) : Image::measure(bytes);
}

bool fitsArt(PixelSize size) {
    return std::max(size.width, size.height) <= kLongestArtSide;
}

// The bytes of an art file, and whether the system was too short of descriptors or memory to read them.
struct ArtFile {
    std::string bytes;
    bool unreadableNow = false;
    int reason = 0;
};

ArtFile readArt(const std::string& path) {
    auto bytes = files::read(path);
    if (bytes) return {std::move(*bytes)};
    return {.unreadableNow = files::isShortage(errno), .reason = errno};
}

// Art that cannot be read now is asked for again at every frame until it can: each file is told once, from any thread.
void tellUnreadable(std::string_view what, const std::string& path, int reason) {
    static std::mutex guard;
    static std::set<std::string, std::less<>> told;
    const std::scoped_lock lock(guard);
    if (told.insert(path).second)
        logWarning("%s not readable now (%s), so read again later: %s", what, std::strerror(reason), path);
}

// What is drawn in the place of art that cannot be made. Art that could not be read now is not damaged: it is made
// again when next drawn.
Image standIn(const std::string& path, const ArtFile& file) {
    if (file.unreadableNow) {
        tellUnreadable("Texture", path, file.reason);
        Texture::noteUnreadableNow();
    } else {
        logWarning("Damaged or missing texture: %s", path);
    }
    return {1, 1, kDamagedColor};
}

Image loadPixels(const std::string& path) {
    ArtFile file = readArt(path);
    const auto size = claimedSize(path, file.bytes);
    std::optional<Image> image;
    if (size && fitsArt(*size)) {
        image = isPage(path) ? decodeSheetPage(std::move(file.bytes)) : Image::decode(file.bytes);
    }
    if (image) return std::move(*image);
    return standIn(path, file);
}

// Where a picture runs to the edge of its canvas, its last pixels are repeated into the padding. Filtering would
// otherwise fade that edge, and pictures laid side by side would show a seam. `rows` holds `rowCount` of the page's
// rows from `firstRow` on; only what lies in them is extended, from what lies in them.
constexpr int kEdgeReach = kSheetPadding / 2;

void extendEdges(Image& rows, int firstRow, int rowCount, PixelSize page, const SheetFrame& frame) {
    const int right = frame.x + frame.width - 1;
    const int bottom = frame.y + frame.height - 1;
    if (right >= page.width || bottom >= page.height) return;
    const int fromX = std::max(0, frame.x - (frame.left == 0 ? kEdgeReach : 0));
    const int fromY = std::max(0, frame.y - (frame.top == 0 ? kEdgeReach : 0));
    const int toX = std::min(page.width - 1, right + (frame.left + frame.width == frame.fullWidth ? kEdgeReach : 0));
    const int toY = std::min(page.height - 1, bottom + (frame.top + frame.height == frame.fullHeight ? kEdgeReach : 0));
    const int lastRow = firstRow + rowCount - 1;
    const auto at = [&](int x, int y) -> Color& { return rows.at(x, y - firstRow); };
    for (int y = std::max(frame.y, firstRow); y <= std::min(bottom, lastRow); ++y) {
        for (int x = fromX; x < frame.x; ++x) at(x, y) = at(frame.x, y);
        for (int x = right + 1; x <= toX; ++x) at(x, y) = at(right, y);
    }
    const auto copyRow = [&](int from, int to) {
        if (from < firstRow || from > lastRow || to < firstRow || to > lastRow) return;
        std::copy(&at(fromX, from), &at(toX, from) + 1, &at(fromX, to));
    };
    for (int y = fromY; y < frame.y; ++y) copyRow(frame.y, y);
    for (int y = bottom + 1; y <= toY; ++y) copyRow(bottom, y);
}

// Rows of a page read at a time when it is made smaller.
constexpr int kBandRows = 64;

// Reads the page a band of rows at a time, each band extended with the rows around it that its edges reach, and hands
// each band's rows to `take(from, to, row)`, where `row(y)` is row y from `from` up to `to`. The same rows as extending
// the whole page, without the whole page in memory.
template <class Take>
bool readExtended(SheetPageReader& reader, PixelSize size, const std::vector<SheetFrame>& frames, Take take) {
    const std::size_t rowBytes = static_cast<std::size_t>(size.width) * 4;
    Image band(size.width, kBandRows + 2 * kEdgeReach);
    int bandTop = 0;
    int read = 0;
    for (int from = 0; from < size.height; from += kBandRows) {
        const int to = std::min(size.height, from + kBandRows);
        const int top = std::max(0, from - kEdgeReach);
        const int end = std::min(size.height, to + kEdgeReach);
        std::memmove(band.bytes(), band.bytes() + (top - bandTop) * rowBytes, (read - top) * rowBytes);
        bandTop = top;
        if (!reader.read(band.bytes() + (read - top) * rowBytes, end - read)) return false;
        read = end;
        for (const SheetFrame& frame : frames) {
            if (frame.y - kEdgeReach <= end && frame.y + frame.height + kEdgeReach >= top) {
                extendEdges(band, top, end - top, size, frame);
            }
        }
        take(from, to, [&](int y) { return band.bytes() + (y - top) * rowBytes; });
    }
    return reader.finish();
}

// A frame with the padding around it that its edges are extended into, or that a filter reads as clear: all that a
// resampled frame, or a frame on a texture of its own, is made of.
PixelBox paddedBox(const SheetFrame& frame, PixelSize page) {
    return {std::max(0, frame.x - kEdgeReach), std::max(0, frame.y - kEdgeReach),
            std::min(page.width, frame.x + frame.width + kEdgeReach),
            std::min(page.height, frame.y + frame.height + kEdgeReach)};
}

std::vector<PixelBox> frameBoxes(const std::vector<SheetFrame>& frames, PixelSize page) {
    std::vector<PixelBox> boxes;
    for (const SheetFrame& frame : frames) boxes.push_back(paddedBox(frame, page));
    return boxes;
}

// The frames whose extended edges can reach into `box`.
std::vector<SheetFrame> framesNear(const std::vector<SheetFrame>& frames, PixelBox box) {
    std::vector<SheetFrame> near;
    for (const SheetFrame& frame : frames) {
        if (frame.x - kEdgeReach < box.right && frame.x + frame.width + kEdgeReach > box.left &&
            frame.y - kEdgeReach < box.bottom && frame.y + frame.height + kEdgeReach > box.top) {
            near.push_back(frame);
        }
    }
    return near;
}

// The part `box` of a page, straight, with the edges of `frames` extended as the whole page extended would hold them.
// The page is read to its end all the same, so that damage anywhere in it is noticed as it is for the whole page.
std::optional<Image> partOfPage(std::string bytes, const std::vector<SheetFrame>& frames, PixelBox box) {
    SheetPageReader reader(std::move(bytes));
    const auto size = reader.size();
    if (!size || !fitsArt(*size) || box.left < 0 || box.top < 0 || box.right > size->width ||
        box.bottom > size->height || box.width() <= 0 || box.height() <= 0) {
        return std::nullopt;
    }
    Image part(box.width(), box.height());
    const bool whole = readExtended(reader, *size, framesNear(frames, box), [&](int from, int to, const auto& row) {
        for (int y = std::max(from, box.top); y < std::min(to, box.bottom); ++y) {
            std::memcpy(&part.at(0, y - box.top), row(y) + static_cast<std::size_t>(box.left) * 4,
                        static_cast<std::size_t>(box.width()) * 4);
        }
    });
    return whole ? std::optional(std::move(part)) : std::nullopt;
}

// The part `box` of the page made at a half, as halving the whole page extended would give it: the rows and columns
// that the box halves, halved as they are read.
std::optional<Image> halfPartOfPage(std::string bytes, const std::vector<SheetFrame>& frames, PixelBox box) {
    SheetPageReader reader(std::move(bytes));
    const auto size = reader.size();
    if (!size || !fitsArt(*size) || box.left < 0 || box.top < 0 || box.right > (size->width + 1) / 2 ||
        box.bottom > (size->height + 1) / 2 || box.width() <= 0 || box.height() <= 0) {
        return std::nullopt;
    }
    const int left = 2 * box.left;
    const int columns = std::min(2 * box.width(), size->width - left);
    const PixelBox source{left, 2 * box.top, left + columns, std::min(size->height, 2 * box.bottom)};
    Image part(box.width(), box.height());
    const bool whole = readExtended(reader, *size, framesNear(frames, source), [&](int from, int to, const auto& row) {
        for (int y = std::max(from / 2, box.top); y < std::min((to + 1) / 2, box.bottom); ++y) {
            halveRowPremultiplied(row(2 * y) + static_cast<std::size_t>(left) * 4,
                                  row(std::min(2 * y + 1, size->height - 1)) + static_cast<std::size_t>(left) * 4,
                                  columns, &part.at(0, y - box.top).r);
        }
    });
    return whole ? std::optional(std::move(part)) : std::nullopt;
}

// The page made at `level` (below one), as it is read: the same pixels as extending the whole page and halving it,
// or, at a level above a half, resampling each frame of it alone.
std::optional<Image> pageAtLevel(std::string bytes, const std::vector<SheetFrame>& frames, float level) {
    SheetPageReader reader(std::move(bytes));
    const auto size = reader.size();
    if (!size || !fitsArt(*size)) return std::nullopt;
    if (isResampledLevel(level)) {
        Resampler resampler(*size, sizeAtLevel(*size, level), frameBoxes(frames, *size));
        const bool whole = readExtended(reader, *size, frames, [&](int from, int to, const auto& row) {
            for (int y = from; y < to; ++y) resampler.add(row(y));
        });
        return whole ? std::optional(resampler.finish()) : std::nullopt;
    }
    Image half((size->width + 1) / 2, (size->height + 1) / 2);
    const bool whole = readExtended(reader, *size, frames, [&](int from, int to, const auto& row) {
        for (int y = from / 2; y < (to + 1) / 2; ++y) {
            halveRowPremultiplied(row(2 * y), row(std::min(2 * y + 1, size->height - 1)), size->width,
                                  half.bytes() + static_cast<std::size_t>(y) * half.width() * 4);
        }
    });
    return whole ? std::optional(Texture::fromHalf(std::move(half), level)) : std::nullopt;
}

Texture::LevelLoader pageLoader(const std::string& path, const std::vector<SheetFrame>& frames) {
    return [path, frames](float level) {
        if (level < 1) {
            if (auto made = pageAtLevel(files::read(path).value_or(""), frames, level)) return std::move(*made);
        }
        Image image = loadPixels(path);
        for (const SheetFrame& frame : frames) extendEdges(image, 0, image.height(), image.size(), frame);
        return Texture::atLevel(std::move(image), level);
    };
}

// A frame alone is made from its part of the page, whatever level it is asked at.
Texture::Cutter pageCutter(const std::string& path, const std::vector<SheetFrame>& frames, PixelSize page,
                           float pixelsPerPoint) {
    return [path, frames, page, pixelsPerPoint](PixelBox asked) -> Texture::Cut {
        const auto found = std::ranges::find_if(frames, [&](const SheetFrame& frame) {
            return asked == PixelBox{frame.x, frame.y, frame.x + frame.width, frame.y + frame.height};
        });
        if (found == frames.end()) return {};
        const PixelBox box = paddedBox(*found, page);
        const Texture::Loader loader = [path, frame = *found, box] {
            ArtFile file = readArt(path);
            if (auto part = partOfPage(std::move(file.bytes), {frame}, box)) return std::move(*part);
            return standIn(path, file);
        };
        return {std::make_shared<Texture>(loader, PixelSize{box.width(), box.height()}, pixelsPerPoint), box};
    };
}

TexturePtr pageTexture(const Sheet& sheet, int page) {
    const std::string path = sheet.folder + sheet.index.pages[page].file;
    TexturePtr& texture = cache().textures[path].texture;
    if (texture) return texture;
    std::vector<SheetFrame> frames;
    for (const auto& [name, frame] : sheet.index.frames) {
        if (frame.page == page && !frame.isBlank()) frames.push_back(frame);
    }
    const PixelSize pixels{sheet.index.pages[page].width, sheet.index.pages[page].height};
    texture = std::make_shared<Texture>(pageLoader(path, frames), pixels, sheet.index.scale);
    texture->setPartLoader([path, frames](float level, PixelBox box) -> std::optional<Image> {
        if (level < 1 && level != 0.5f) return std::nullopt;
        ArtFile file = readArt(path);
        auto part = level < 1 ? halfPartOfPage(std::move(file.bytes), frames, box)
                              : partOfPage(std::move(file.bytes), frames, box);
        if (!part) return standIn(path, file);
        if (level >= 1) part->premultiply();
        return part;
    });
    texture->setCutter(pageCutter(path, frames, pixels, sheet.index.scale));
    return remembered(texture, path);
}

// A picture made smaller is decoded straight to its half, or resampled, where its file allows.
Image pictureAtLevel(const std::string& path, float level) {
    if (level < 1) {
        const std::string bytes = files::read(path).value_or("");
        const auto size = Image::measure(bytes);
        if (size && fitsArt(*size)) {
            if (isResampledLevel(level)) {
                if (auto made = Image::decodeResampled(bytes, sizeAtLevel(*size, level))) return std::move(*made);
            } else if (auto half = Image::decodeHalvedAndPremultiplied(bytes)) {
                return Texture::fromHalf(std::move(*half), level);
            }
        }
    }
    return Texture::atLevel(loadPixels(path), level);
}

// A part of a picture at its full size or at a half is read a row at a time, where its file allows.
Image picturePart(const std::string& path, float level, PixelBox box) {
    const ArtFile file = readArt(path);
    const auto size = Image::measure(file.bytes);
    if (size && fitsArt(*size)) {
        if (level < 1) {
            if (auto part = Image::decodeHalvedPart(file.bytes, box)) return std::move(*part);
        } else if (auto part = Image::decodePart(file.bytes, box)) {
            part->premultiply();
            return std::move(*part);
        }
    }
    return standIn(path, file);
}

TexturePtr pictureTexture(const LoosePicture& picture) {
    TexturePtr& texture = cache().textures[picture.path].texture;
    if (!texture) {
        texture = std::make_shared<Texture>(
            Texture::LevelLoader([path = picture.path](float level) { return pictureAtLevel(path, level); }),
            picture.pixels, kArtScale);
        texture->setPartLoader([path = picture.path](float level, PixelBox box) -> std::optional<Image> {
            if (level < 1 && level != 0.5f) return std::nullopt;
            return picturePart(path, level, box);
        });
        texture->markOnePicture();
        remembered(texture, picture.path);
    }
    return texture;
}

void listFrames(const Sheet& sheet) {
    for (const auto& [name, frame] : sheet.index.frames) cache().frames[name] = {&sheet, &frame};
}

SpriteFrame sheetFrame(std::string_view name, const Sheet& sheet, const SheetFrame& source) {
    const float points = 1 / sheet.index.scale;
    SpriteFrame frame{.name = std::string(name), .size = Size{source.fullWidth, source.fullHeight} * points};
    if (source.isBlank()) return frame;

    const SheetPage& page = sheet.index.pages[source.page];
    const auto uv = [&](float x, float y) { return Vec2{x / page.width, y / page.height}; };
    frame.texture = pageTexture(sheet, source.page);
    frame.trimmed = {Vec2{source.left, source.fullHeight - source.top - source.height} * points,
                     Size{source.width, source.height} * points};
    frame.uvBottomLeft = uv(source.x, source.y + source.height);
    frame.uvTopRight = uv(source.x + source.width, source.y);
    return frame;
}

SpriteFrame wholeFrame(std::string_view name, TexturePtr texture, PixelSize pixels, float pixelsPerPoint) {
    const Size size = Size{pixels.width, pixels.height} * (1 / pixelsPerPoint);
    return {.name = std::string(name), .texture = std::move(texture), .size = size, .trimmed = {{}, size}};
}

// A picture found, one that is not anywhere, and one that is there but that the system was too short of descriptors
// or memory to read. That one is neither damaged nor missing: nothing is kept of it, and it is looked for again when
// next asked for.
struct FoundPicture {
    const LoosePicture* picture = nullptr;
    bool unreadableNow = false;
};

FoundPicture loosePicture(std::string_view name) {
    if (const auto known = cache().pictures.find(name); known != cache().pictures.end()) return {&known->second};
    const std::string path = locate(name);
    if (path.empty()) return {};
    const ArtFile file = readArt(path);
    if (file.unreadableNow) {
        tellUnreadable("Picture", path, file.reason);
        return {.unreadableNow = true};
    }
    const auto pixels = claimedSize(path, file.bytes);
    if (!pixels || !fitsArt(*pixels)) {
        logWarning("Damaged picture: %s", path);
        return {};
    }
    return {&cache().pictures.emplace(name, LoosePicture{path, *pixels}).first->second};
}

// What `findFrame` finds, and whether the picture was there but could not be read.
std::optional<SpriteFrame> frameOf(std::string_view name, bool& unreadableNow) {
    if (const auto entry = cache().frames.find(name); entry != cache().frames.end()) {
        return sheetFrame(name, *entry->second.sheet, *entry->second.frame);
    }
    const FoundPicture found = loosePicture(name);
    unreadableNow = found.unreadableNow;
    if (!found.picture) return std::nullopt;
    return wholeFrame(name, pictureTexture(*found.picture), found.picture->pixels, kArtScale);
}

}  // namespace

bool isOversized(std::string_view name, std::string_view bytes) {
    const auto size = claimedSize(name, bytes);
    return size && !fitsArt(*size);
}

bool addSheet(const std::string& file) {
    if (hasSheet(file)) return true;
    const std::string path = locate(file);
    if (path.empty()) {
        reportMissing("sheet", file);
        errno = ENOENT;
        return false;
    }
    const ArtFile read = readArt(path);
    if (read.unreadableNow) {
        tellUnreadable("Sheet", path, read.reason);
        errno = read.reason;
        return false;
    }
    auto index = decodeSheetIndex(read.bytes);
    if (!index) {
        logWarning("Damaged sheet: %s", path);
        errno = EINVAL;
        return false;
    }
    const Sheet& sheet = cache().sheets[file] = {path.substr(0, path.rfind('/') + 1), std::move(*index)};
    cache().sheetOrder.push_back(&sheet);
    listFrames(sheet);
    return true;
}

bool hasSheet(const std::string& file) {
    return cache().sheets.contains(file);
}

void removeSheet(const std::string& file) {
    const auto removed = cache().sheets.extract(file);
    if (!removed) return;
    const Sheet& sheet = removed.mapped();
    for (const SheetPage& page : sheet.index.pages) cache().textures.erase(sheet.folder + page.file);
    std::erase(cache().sheetOrder, &sheet);
    cache().frames.clear();
    for (const Sheet* remaining : cache().sheetOrder) listFrames(*remaining);
}

void clearFrameCache() {
    cache() = {};
}

std::optional<SpriteFrame> findFrame(std::string_view name) {
    bool unreadableNow = false;
    return frameOf(name, unreadableNow);
}

std::optional<SpriteFrame> findCopyBeside(std::string_view picture, std::string_view neighbour) {
    const auto entry = cache().frames.find(neighbour);
    if (entry == cache().frames.end()) return std::nullopt;
    const Sheet& sheet = *entry->second.sheet;
    const SheetPage& page = sheet.index.pages[entry->second.frame->page];
    const auto copy = sheet.index.frames.find(copyOnPage(page.file, picture));
    if (copy == sheet.index.frames.end()) return std::nullopt;
    return sheetFrame(picture, sheet, copy->second);
}

std::string fileOfTexture(const Texture* texture) {
    for (const auto& [path, entry] : cache().textures) {
        if (entry.texture.get() == texture) return path.substr(path.find_last_of('/') + 1);
    }
    return {};
}

SpriteFrame frameNamed(std::string_view name) {
    bool unreadableNow = false;
    if (auto frame = frameOf(name, unreadableNow)) return std::move(*frame);
    if (!unreadableNow) reportMissing("picture", name);
    return {.name = std::string(name), .unreadableNow = unreadableNow};
}

void forgetPicture(std::string_view name) {
    const std::string path = locate(name);
    std::erase_if(cache().pictures,
                  [&](const auto& entry) { return entry.first == name || entry.second.path == path; });
    cache().textures.erase(path);
}

SpriteFrame frameFromImage(const Image& image, float pixelsPerPoint) {
    if (image.empty()) return {};
    auto texture = std::make_shared<Texture>([image] { return image; }, image.size(), pixelsPerPoint);
    texture->markOnePicture();
    return wholeFrame("", std::move(texture), image.size(), pixelsPerPoint);
}

std::size_t textureBudgetFor(float coverage) {
    const float level = artLevel(coverage);
    return static_cast<std::size_t>(static_cast<float>(kTextureBudgetBytes) * level * level);
}

void trimTextures(std::size_t budgetBytes) {
    const std::uint64_t now = ++cache().trims;
    std::size_t total = 0;
    std::vector<std::pair<std::uint64_t, std::string_view>> idle;
    for (auto& [path, entry] : cache().textures) {
        total += entry.texture->residentBytesWithCuts();
        if (entry.texture.use_count() > 1) {
            entry.lastHeld = now;
        } else if (entry.texture->residentBytesWithCuts() == 0) {
            // Never drawn, or no longer on the GPU: it costs nothing to make again.
            letGo(path, *entry.texture);
            entry.texture.reset();
        } else {
            idle.emplace_back(entry.lastHeld, path);
        }
    }
    std::erase_if(cache().textures, [](const auto& entry) { return !entry.second.texture; });
    if (total <= budgetBytes) return;
    std::ranges::sort(idle);
    for (const auto& [lastHeld, path] : idle) {
        if (total <= budgetBytes) break;
        const auto entry = cache().textures.find(std::string(path));
        total -= entry->second.texture->residentBytesWithCuts();
        letGo(entry->first, *entry->second.texture);
        cache().textures.erase(entry);
    }
}

}  // namespace engine
