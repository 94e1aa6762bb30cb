// Writes one picture's SVG: shapes, placement, the house look and effects.
#pragma once

#include <functional>
#include <set>

#include "art/drawing.h"
#include "art/element.h"

namespace bake {

// An element of SVG or of the art language, as opposed to a part.
bool isBuiltIn(std::string_view tag);

class Shapes {
public:
    using Content = std::function<void()>;

    explicit Shapes(Drawing& drawing) : drawing_(drawing) {}

    // Draws an element of SVG, or a box, oval, icon or reference. `content` draws what it holds.
    void draw(Element& element, const Content& content);
    // Draws `content` with the element's placement, effects and paint.
    void group(Element& element, const Content& content);
    void moved(double x, double y, double degrees, const Content& content);
    void characters(std::string_view text);
    void finish();

private:
    struct Look {
        std::string fill;
        std::string stroke;  // Whole attributes.
    };

    void placed(Element& element, const Content& content);
    void shape(Element& element, const Content& content);
    void text(Element& element, const Content& content);
    void plain(Element& element, const Content& content);
    void reference(Element& element);
    void icon(Element& element);

    Look look(Element& element, double lineWidth);
    std::vector<std::string> filters(Element& element);
    std::string remainingAttributes(Element& element);
    std::string usable(const std::string& paint);
    // Gives a gradient, filter or clip path an id, and returns its url.
    std::string define(std::string element);

    Drawing& drawing_;
    std::string body_;
    std::set<std::string> definitions_;
};

}  // namespace bake
