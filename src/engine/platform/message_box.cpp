/*
 * Builds the box as a small tree: a dimmer over the visible scene, a panel in its middle, and on
 * the panel two texts and a button. Panel and button are the same kind of plate, computed as
 * triangles. The box keeps its own copy of the message, and the button's node for the hit test.
 */
#include "engine/platform/message_box.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/color_layer.h"
#include "engine/gfx/renderer.h"
#include "engine/scene/director.h"
#include "engine/text/label.h"

namespace engine {
namespace {

constexpr Size kPanelSize{640, 300};
constexpr Size kButtonSize{180, 56};
constexpr Color kDimmer{0, 0, 0, 150};
constexpr Color kPaper = rgb(0xfff6e3);
constexpr Color kInk = rgb(0x4a2c1a);
constexpr Color kButtonGreen = rgb(0x4f9d2f);

// An outlined, rounded plate. It needs no picture, so it can also report that the pictures are gone.
class Plate : public Node {
public:
    Plate(Size size, Color fill, Vec2 center) {
        setSize(size);
        setColor(fill);
        setAnchor({0.5, 0.5});
        setPosition(center);
    }

private:
    static constexpr float kRadius = 20;
    static constexpr float kOutline = 3;
    static constexpr int kStepsPerCorner = 8;

    void draw(Renderer& renderer, const Affine& toWorld) override {
        // The larger shape goes first and the fill covers all but its rim. Both turn about the
        // same pivots, so the outline reaches 3 units beyond the node's size.
        renderer.drawTriangles(nullptr, fan(kRadius + kOutline), toWorld, {.color = kInk, .globalZ = globalZ()});
        renderer.drawTriangles(nullptr, fan(kRadius), toWorld, paintOf(*this));
    }

    // Walks the rim anticlockwise from the right side, nine points to a corner. Index 13 is corner
    // 1, step 4: 90 * 1.5 = 135 degrees about the upper left pivot.
    Vec2 rimPoint(int index, float radius) const {
        const int corner = index / (kStepsPerCorner + 1) % 4;
        const float angle = radians(90.0f * (corner + 1.0f * (index % (kStepsPerCorner + 1)) / kStepsPerCorner));
        const Vec2 pivot{corner == 0 || corner == 3 ? width() - kRadius : kRadius,
                         corner < 2 ? height() - kRadius : kRadius};
        return pivot + Vec2(std::cos(angle), std::sin(angle)) * radius;
    }

    std::vector<Vertex> fan(float radius) const {
        std::vector<Vertex> triangles;
        // The last point of a corner and the first of the next share an angle but not a pivot, so
        // the triangle between them makes the straight side. Index 36 wraps to 0 and closes the
        // shape.
        for (int i = 0; i < 4 * (kStepsPerCorner + 1); ++i) {
            for (Vec2 point : {size().center(), rimPoint(i, radius), rimPoint(i + 1, radius)}) {
                triangles.push_back({point});
            }
        }
        return triangles;
    }
};

void addText(Node& plate, const std::string& text, float fontSize, Color color, float y, float height) {
    auto* label = plate.add<Label>(text, "", fontSize);
    // Leaves 30 units free on either side.
    label->fitInto({plate.width() - 60, height});
    label->setTextColor(color);
    label->setPosition(plate.width() / 2, y);
}

}  // namespace

MessageBox::MessageBox(const SystemRequests::Message& message) : message_(message) {
    const Size screen = director().visibleSize();
    add<ColorLayer>(kDimmer, screen);
    auto* panel = add<Plate>(kPanelSize, kPaper, screen.center());
    addText(*panel, message.title, 32, kInk, 256, 48);
    addText(*panel, message.text, 24, kInk, 162, 130);
    // The place is in the panel's own coordinates and names the button's centre, so it spans 26 to
    // 82 in height.
    button_ = panel->add<Plate>(kButtonSize, kButtonGreen, Vec2(kPanelSize.width / 2, 54));
    addText(*button_, "OK", 28, kWhite, kButtonSize.height / 2, 44);
}

}  // namespace engine
