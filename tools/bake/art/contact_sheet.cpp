/*
 * Lays the chosen pictures out in rows on one sheet and saves it as a PNG. writeContactSheet()
 * picks the cells and has their pixels rendered in parallel; then blanks are dropped, arrange()
 * gives the rest their places, and paintCell() draws them one by one. The order matters: a cell
 * has no place before arrange(), and the surface needs the height that it returns.
 */
#include "art/contact_sheet.h"

#include <cairo.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

constexpr double kSheetWidth = 1900;
constexpr double kGap = 8;
constexpr double kLetterWidth = 7;
constexpr double kLabelHeight = 30;
// Small pictures are shown larger than life, and two of the widest share a row.
constexpr double kLargestZoom = 1.4;
// Three gaps and two cells fill a row: (1900 - 24) / 2 = 938.
constexpr double kWidestCell = (kSheetWidth - 3 * kGap) / 2;
constexpr double kTallestCell = 660;
constexpr int kTallestSheet = 32000;

struct Cell {
    const Picture* picture;
    Cutout cutout;
    double x, y, width, height;

    std::string label() const { return Path(picture->drawing.name).stem(); }
};

// Returns the sheet's height.
double arrange(std::vector<Cell>& cells) {
    double x = kGap, y = kGap, rowHeight = 0;
    for (auto& cell : cells) {
        const Drawing& drawing = cell.picture->drawing;
        const double zoom = std::min({kLargestZoom, kWidestCell / drawing.width, kTallestCell / drawing.height});
        cell.width = drawing.width * zoom;
        cell.height = drawing.height * zoom;
        // The label's width is reckoned, not measured, and leaves room for nine letters at least,
        // as the line with the size needs under a short name.
        const double room = std::max({cell.width, kLetterWidth * cell.label().size(), kLetterWidth * 9});
        if (x + room > kSheetWidth) {
            x = kGap;
            // Ahead of the first cell this adds 0, so a very long label there leaves no empty row
            // above it.
            y += std::exchange(rowHeight, 0);
        }
        cell.x = x;
        cell.y = y;
        // Whole steps, here and in the row's height, let each cell start on a whole pixel.
        x += std::floor(room + kGap);
        rowHeight = std::max(rowHeight, std::ceil(cell.height + kLabelHeight + kGap));
    }
    return y + rowHeight;
}

void paintPixels(cairo_t* cairo, Cell& cell) {
    engine::Image& image = cell.cutout.image;
    image.premultiply();
    // Cairo wants premultiplied pixels, with blue first in memory on a little-endian machine. The
    // image is changed in place, so a second call on the same cell would swap red and blue back.
    for (size_t i = 0; i < image.byteCount(); i += 4) std::swap(image.bytes()[i], image.bytes()[i + 2]);
    cairo_surface_t* pixels = cairo_image_surface_create_for_data(image.bytes(), CAIRO_FORMAT_ARGB32, image.width(),
                                                                  image.height(), image.width() * 4);
    cairo_save(cairo);
    cairo_translate(cairo, cell.x, cell.y);
    cairo_scale(cairo, cell.width / cell.cutout.full.width, cell.height / cell.cutout.full.height);
    // The image is a part of the canvas and goes in at its offset, in canvas pixels that the scale
    // above turns into the cell's.
    cairo_set_source_surface(cairo, pixels, cell.cutout.left, cell.cutout.top);
    cairo_paint(cairo);
    cairo_restore(cairo);
    cairo_surface_destroy(pixels);
}

void paintCell(cairo_t* cairo, Cell& cell) {
    cairo_set_source_rgb(cairo, 0.66, 0.72, 0.76);
    cairo_rectangle(cairo, cell.x, cell.y, cell.width, cell.height);
    cairo_fill(cairo);
    paintPixels(cairo, cell);

    const Drawing& drawing = cell.picture->drawing;
    cairo_set_source_rgb(cairo, 1, 1, 1);
    cairo_move_to(cairo, cell.x, cell.y + cell.height + 13);
    cairo_show_text(cairo, cell.label().c_str());
    cairo_set_source_rgb(cairo, 0.7, 0.75, 0.8);
    cairo_move_to(cairo, cell.x, cell.y + cell.height + 27);
    cairo_show_text(cairo, fmt::format("{:g} x {:g}", drawing.width, drawing.height).c_str());
}

}  // namespace

void writeContactSheet(const Bake& bake, const Path& sources, const std::string& filter, const Path& png) {
    const Catalog catalog(bake, sources);
    std::vector<Cell> cells;
    for (const auto& picture : catalog.pictures()) {
        if (isUnder(picture.file->path(), sources) && picture.drawing.name.find(filter) != std::string::npos) {
            cells.push_back({&picture});
        }
    }
    // Each task writes to its own cell, so they need no lock.
    bake.parallel(cells.size(), [&](size_t i) { cells[i].cutout = catalog.cutout(*cells[i].picture); });
    std::erase_if(cells, [](const Cell& cell) { return cell.cutout.image.empty(); });
    if (cells.empty()) throw Error("there is nothing to show in " + sources.string());
    const double height = arrange(cells);
    if (height > kTallestSheet)
        throw Error("too many pictures for one sheet; name a subfolder or a part of their names");

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kSheetWidth, static_cast<int>(height));
    cairo_t* cairo = cairo_create(surface);
    cairo_set_source_rgb(cairo, 0.25, 0.29, 0.34);
    cairo_paint(cairo);
    cairo_select_font_face(cairo, "Nunito", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cairo, 12);
    for (auto& cell : cells) paintCell(cairo, cell);
    // Cairo keeps an error in the surface, so one that could not be created shows up here too.
    const cairo_status_t status = cairo_surface_write_to_png(surface, png.c_str());
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) throw Error("cannot write " + png.string());
}

}  // namespace bake
