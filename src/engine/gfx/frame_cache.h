// Finds pictures by name. A sheet stays registered for the run and costs only its index; a texture is decoded when it
// is first drawn, and kept when nothing holds it any longer for as long as the textures kept fit in a budget.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/sprite_frame.h"

namespace engine {

class Image;
class Texture;

// Whether the header of a picture's file claims a side longer than kLongestArtSide (sheet_format.h): a sheet page for a
// name that ends in ".ccz", else a PNG or a JPEG. Such a picture is damaged, wherever it comes from, and is refused
// before it is decoded, which would take the claimed memory first. A header that cannot be read is left to the
// decoding, which refuses it before taking any memory.
bool isOversized(std::string_view name, std::string_view bytes);

// Sheets. `file` is "NAME.plist" on the search paths, or a full path. Adding a sheet again does nothing; where two
// sheets hold one name, the later one wins. A missing or damaged sheet is logged and gives false, as does one that the
// system is too short of descriptors or memory to read now; errno then tells which, as `files::read` has it, and
// `files::isShortage` tells the last from damage.
bool addSheet(const std::string& file);
bool hasSheet(const std::string& file);
void removeSheet(const std::string& file);
// Forgets all sheets and pictures.
void clearFrameCache();

// A sheet's frame, else a loose picture on the search paths (or a full path), else one under the writable path.
std::optional<SpriteFrame> findFrame(std::string_view name);
// The copy of `picture` that the page of the sheet frame `neighbour` carries (sheet_format.h), named as the picture;
// nothing where the page carries none, or `neighbour` is no sheet frame.
std::optional<SpriteFrame> findCopyBeside(std::string_view picture, std::string_view neighbour);
// The same, but a picture that is nowhere is reported as missing and gives a blank frame of no size. One that is there
// but cannot be read for want of descriptors or memory gives the blank frame too, unreported and marked so, and is
// read when next asked for.
SpriteFrame frameNamed(std::string_view name);
// The file that a page or loose picture held now was read from, without its folder; empty for any other texture.
// It looks through every texture held, so it is for tools rather than frames.
std::string fileOfTexture(const Texture* texture);
// For a loose picture whose file was replaced.
void forgetPicture(std::string_view name);
SpriteFrame frameFromImage(const Image& image, float pixelsPerPoint = 1);

// What the GPU may keep of textures that no screen holds, so that a popup opened again or a scene gone back to finds
// them still there, for a window that shows the art whole.
inline constexpr std::size_t kTextureBudgetBytes = std::size_t{48} << 20;

// The budget for a window that shows art at `coverage` screen pixels a texel: the same share of it as the textures
// take of their whole size there, so that it keeps as many pictures in any window.
std::size_t textureBudgetFor(float coverage);

// While the textures found by name take more than `budgetBytes` on the GPU, drops those that nothing else holds, the
// one held longest ago first; those that are on the GPU no longer go at once. What is held stays, whatever it takes.
// The renderer calls it as it presents frames.
void trimTextures(std::size_t budgetBytes = kTextureBudgetBytes);

}  // namespace engine
