/*
 * Writes SVG one element at a time, appending to body_ and collecting gradients, clip paths and
 * filters in definitions_ until finish joins the two. draw picks a method by tag; placed wraps the
 * output in groups for filters, position and clip, and group adds paint and opacity. Content
 * callbacks write what goes inside, so an opening tag must be in body_ before the callback runs
 * and the closing one after it. The code relies on Element handing out an attribute once: what
 * other methods have read, remainingAttributes leaves out.
 */
#include "art/shapes.h"

#include <fmt/format.h>

#include <algorithm>

#include "art/names.h"
#include "cache.h"

namespace bake {
namespace {

using Names = std::set<std::string_view>;

const Names kShapes = {"box", "oval", "path", "rect", "circle", "ellipse", "polygon", "polyline", "line"};
const Names kPlain = {"defs", "linearGradient", "radialGradient", "stop",   "clipPath", "mask",
                      "use",  "pattern",        "filter",         "symbol", "tspan",    "textPath"};
// Of these, draw knows g, text, icon and ref. The others end in its error if they get that far, so
// the caller has to deal with them first. They are listed so that no part can take their names.
const Names kOthers = {"g",     "text", "icon", "ref", "scatter", "pic", "blank", "alias", "layers",
                       "layer", "demo", "part", "let", "palette", "for", "if",    "else",  "content"};
// Attributes whose value is worked out as a number. One that is missing here is copied as text, so
// an expression in it would not be calculated.
const Names kNumbers = {"x",
                        "y",
                        "cx",
                        "cy",
                        "r",
                        "rx",
                        "ry",
                        "x1",
                        "y1",
                        "x2",
                        "y2",
                        "fx",
                        "fy",
                        "width",
                        "height",
                        "fill-opacity",
                        "stroke-opacity",
                        "offset",
                        "dx",
                        "dy",
                        "stop-opacity",
                        "stroke-dashoffset",
                        "letter-spacing"};
const Names kPaints = {"fill", "stroke", "stop-color", "flood-color"};

constexpr double kLineWidth = 2;
// A picture up to this area is filtered whole. In a larger one that is too slow, and an effect ends at half its
// element's size beyond the element.
constexpr double kSmallArea = 420 * 420;

bool isPlain(std::string_view tag) {
    // Filter primitives are known by a capital after "fe": feBlend is plain, while feather is free
    // to be a part's name.
    return kPlain.contains(tag) || (tag.starts_with("fe") && tag.size() > 2 && std::isupper(tag[2]));
}

std::string escaped(std::string_view text) {
    std::string result;
    // Values are written between double quotes, so an apostrophe can stay as it is.
    for (const char c : text)
        result += c == '<' ? "&lt;" : c == '&' ? "&amp;" : c == '"' ? "&quot;" : std::string(1, c);
    return result;
}

std::string attribute(std::string_view name, std::string_view value) {
    // An empty value gives no attribute at all. Callers count on this to leave out a missing fill
    // or transform, and to test whether there is something to write.
    return value.empty() ? "" : fmt::format(R"( {}="{}")", name, escaped(value));
}

std::string attribute(std::string_view name, double value) {
    return fmt::format(R"( {}="{:.6g}")", name, value);
}

std::string placement(Element& element) {
    // A rect keeps SVG's own x and y, which remainingAttributes writes later; for other elements
    // they move the centre.
    const bool corner = element.tag() == "rect";
    const double x = corner ? 0 : element.number("x");
    const double y = corner ? 0 : element.number("y");
    const double degrees = element.number("rotate");
    const double scale = element.number("scale", 1);
    const std::string flip = element.words("flip");
    // A flip is a negative scale: scale 2 with flip "x" gives scale(-2 2).
    const double sx = scale * element.number("sx", 1) * (flip.find('x') == std::string::npos ? 1 : -1);
    const double sy = scale * element.number("sy", 1) * (flip.find('y') == std::string::npos ? 1 : -1);

    std::string transform;
    // SVG applies the last transform first, so an element is scaled, then turned around its own
    // origin, then moved. The element's own "transform" is appended at the end and so acts before
    // these.
    if (x != 0 || y != 0) transform += fmt::format("translate({:.6g} {:.6g})", x, y);
    if (degrees != 0) transform += fmt::format("rotate({:.6g})", degrees);
    if (sx != 1 || sy != 1) transform += fmt::format("scale({:.6g} {:.6g})", sx, sy);
    return transform + element.text("transform");
}

// A rounded box whose top edge is shorter by the share `taper`, as a table top is from the front.
std::string taperedBox(double w, double h, double r, double taper) {
    // With w 100 and taper 0.2, `top` is 40: the upper edge is 80 wide and the lower one 100.
    const double top = w / 2 * (1 - taper);
    // How far the slanted side moves outwards over a height of r, so that the corner curves end on
    // that side. With w 100, h 50, r 5 and taper 0.2 it is 1, and the side runs from 41 to 49. The
    // floor of 1 avoids dividing by a zero height.
    const double lean = (w / 2 - top) * r / std::max(h, 1.0);
    return fmt::format(
        "M{0} {2}Q{1} {2} {3} {4}L{5} {6}Q{7} {8} {9} {8}H-{9}Q-{7} {8} -{5} {6}L-{3} {4}Q-{1} {2} -{0} {2}Z",
        std::max(0.0, top - r), top, -h / 2, top + lean, r - h / 2, w / 2 - lean, h / 2 - r, w / 2, h / 2, w / 2 - r);
}

// The opening of the SVG element, with the measures that are ours.
std::string geometry(Element& element) {
    const std::string_view tag = element.tag();
    // The tag is left open so that shape can append attributes. Elements that keep SVG's own
    // measures get just their name here, and remainingAttributes adds the rest.
    if (tag != "box" && tag != "oval" && !(tag == "rect" && element.has("w"))) return fmt::format("<{}", tag);
    if (!element.has("w")) throw Error(fmt::format("<{}> needs a \"w\"", tag));
    const double w = std::max(0.0, element.number("w"));
    // Without "h" the height equals the width, so "w" alone makes a square or a circle.
    const double h = std::max(0.0, element.number("h", w));
    if (tag == "oval") return "<ellipse" + attribute("rx", w / 2) + attribute("ry", h / 2);

    // Asked before "r" is read, because reading uses the attribute up.
    const bool rounded = element.has("r");
    // Corners cannot pass half the shorter side: w 40, h 10 and r 8 give a radius of 5.
    const double r = std::clamp(element.number("r"), 0.0, std::min(w, h) / 2);
    // A taper of 1 brings the top to a point, and more is cut to that. A negative taper makes the
    // top wider than the bottom.
    if (const double taper = std::min(element.number("taper"), 1.0); taper != 0) {
        return "<path" + attribute("d", taperedBox(w, h, r, taper));
    }
    const std::string rect =
        "<rect" + attribute("width", w) + attribute("height", h) + (rounded ? attribute("rx", r) : "");
    // A box is centred on its origin, and its "x" and "y" have gone into the placement. A rect
    // starts at its corner.
    return tag == "box" ? rect + attribute("x", -w / 2) + attribute("y", -h / 2) : rect;
}

// The blurred silhouette, made firmer by `slope`, in one colour behind the element.
std::string backing(const std::string& colour, double deviation, double slope, double intercept, double drop = 0) {
    return fmt::format(R"(<feGaussianBlur in="SourceAlpha" stdDeviation="{:.4g}"/><feOffset dy="{:.4g}"/>)"
                       R"(<feComponentTransfer result="a">)"
                       R"(<feFuncA type="linear" slope="{}" intercept="{}"/></feComponentTransfer>)"
                       R"(<feFlood flood-color="{}"/><feComposite in2="a" operator="in"/>)"
                       R"(<feComposite in="SourceGraphic"/>)",
                       deviation, drop, slope, intercept, colour);
}

}  // namespace

// Library refuses these names for parts, so a tag added to the sets above can no longer be used as
// a part's name.
bool isBuiltIn(std::string_view tag) {
    return kShapes.contains(tag) || kOthers.contains(tag) || isPlain(tag);
}

void Shapes::draw(Element& element, const Content& content) {
    const std::string_view tag = element.tag();
    if (kShapes.contains(tag)) return placed(element, [&] { shape(element, content); });
    if (tag == "text") return placed(element, [&] { text(element, content); });
    if (tag == "icon") return group(element, [&] { icon(element); });
    if (tag == "ref") return group(element, [&] { reference(element); });
    // Plain elements skip placement, paint shorthands and filters; their attributes go out under
    // their own names.
    if (isPlain(tag)) return plain(element, content);
    if (tag != "g") throw Error(fmt::format("there is no element or part <{}> here", tag));
    group(element, [&] {
        // By now group has read the paint, opacity and placement, so what remains is what it has
        // no use for. That goes on an inner group.
        body_ += "<g" + remainingAttributes(element) + '>';
        content();
        body_ += "</g>";
    });
}

void Shapes::group(Element& element, const Content& content) {
    placed(element, [&] {
        const Look paint = look(element, kLineWidth);
        std::string attributes = attribute("fill", paint.fill) + paint.stroke;
        const double opacity = element.number("o", element.number("opacity", 1));
        if (opacity != 1) attributes += attribute("opacity", opacity);
        // With neither paint nor opacity the extra group is left out, and the test at the end must
        // match this one to keep the tags balanced.
        if (!attributes.empty()) body_ += "<g" + attributes + '>';
        content();
        if (!attributes.empty()) body_ += "</g>";
    });
    // This has to follow the content, which still reads attributes of its own, such as an icon's
    // size.
    element.refuseOthers();
}

void Shapes::moved(double x, double y, double degrees, const Content& content) {
    // The raw string needs the "svg" delimiter because its text holds a closing bracket followed
    // by a quote, which would end a plain one.
    body_ += fmt::format(R"svg(<g transform="translate({:.2f} {:.2f})rotate({:.1f})">)svg", x, y, degrees);
    content();
    body_ += "</g>";
}

void Shapes::characters(std::string_view text) {
    body_ += escaped(text);
}

void Shapes::finish() {
    // When nothing was drawn, drawing_.svg is left untouched, even if there are definitions.
    if (!body_.empty()) drawing_.svg = fmt::format("<defs>{}</defs>{}", fmt::join(definitions_, ""), body_);
}

void Shapes::placed(Element& element, const Content& content) {
    // SVG allows no group inside a clip path, so there a shape carries its own placement.
    if (std::string_view(element.node().parent().name()) == "clipPath") return content();

    // Filters go outside the transform, so a shadow falls straight down by its given distance
    // however the element is turned or scaled.
    std::vector<std::string> groups = filters(element);
    std::string inner = attribute("transform", placement(element));
    if (element.has("clip")) {
        // The clip sits on the same group as the transform, so its path is in the element's own
        // coordinates and turns and scales with it.
        inner +=
            attribute("clip-path", define("<clipPath><path" + attribute("d", element.words("clip")) + "/></clipPath>"));
    }
    if (!inner.empty()) groups.push_back(inner);
    for (const auto& attributes : groups) body_ += "<g" + attributes + '>';
    content();
    for (size_t i = 0; i < groups.size(); ++i) body_ += "</g>";
}

void Shapes::shape(Element& element, const Content& content) {
    std::string outline = geometry(element);
    const Look paint = look(element, kLineWidth);
    const double opacity = element.number("o", element.number("opacity", 1));
    // Outside a clip path, placed has already used these attributes up and this adds nothing.
    // Inside one, it is where the shape gets its position.
    outline += attribute("transform", placement(element));
    // Called after geometry, look and placement have taken their attributes; earlier, it would
    // write those a second time.
    outline += remainingAttributes(element);
    const std::string fill = attribute("fill", paint.fill);

    // Children are painted inside the shape: first the fill, then the children clipped to the
    // outline, then the stroke over them, so that the line covers the cut edge. Opacity sits on
    // the group around all three, or the layers would show through each other.
    if (element.node().first_child()) {
        body_ += "<g" + attribute("opacity", opacity) + '>' + outline + fill + R"( stroke="none"/><g)" +
                 attribute("clip-path", define("<clipPath>" + outline + "/></clipPath>")) + R"( stroke="none">)";
        content();
        body_ += "</g>" + outline + paint.stroke + R"( fill="none"/></g>)";
    } else if (opacity == 1) {
        body_ += outline + fill + paint.stroke + "/>";
    } else if ((fill.empty() || paint.stroke.empty()) && outline.find("-opacity") == std::string::npos) {
        // Unlike "opacity", these cost the renderer no layer of the picture's size.
        body_ += outline + fill + paint.stroke + attribute("fill-opacity", opacity) +
                 attribute("stroke-opacity", opacity) + "/>";
    } else {
        // Fill and stroke overlap along the inner half of the line, where separate opacities would
        // let the fill show through. This branch also takes a shape that already has an attribute
        // such as "fill-opacity", which must not be written twice.
        body_ += outline + fill + paint.stroke + attribute("opacity", opacity) + "/>";
    }
}

void Shapes::text(Element& element, const Content& content) {
    constexpr double kHalfCapHeight = 0.35;
    constexpr double kOutlineShare = 0.18;
    const double size = element.number("size", element.number("font-size", 24));
    // The display font, the body font, or another family of the game's fonts by name.
    const std::string font = element.words("font");
    const bool display = font.empty();
    const bool body = font == "body";
    // The default outline grows with the letters: at size 24 it is 24 * 0.18 = 4.32 wide.
    const Look paint = look(element, size * kOutlineShare);
    body_ += "<g" + attribute("opacity", element.number("o", element.number("opacity", 1))) + '>';
    // SVG puts the baseline at y, so it is lowered by half a capital's height to centre the line
    // on the origin: 8.4 at size 24.
    std::string opening = "<text" + attribute("y", size * kHalfCapHeight) + attribute("font-size", size) +
                          attribute("font-family", display ? "Lilita One"
                                                   : body  ? "Nunito"
                                                           : font) +
                          attribute("font-weight", display ? 400
                                                   : body  ? 800
                                                           : 700) +
                          attribute("text-anchor", element.words("text-anchor", "middle"));
    opening += remainingAttributes(element);
    const auto letters = [&](const std::string& attributes) {
        body_ += opening + attributes + '>';
        content();
        body_ += "</text>";
    };
    // The outline is drawn first and the letters over it, so just its outer half shows and the
    // strokes do not eat into the letters. This runs the content twice, so the content must write
    // the same text both times.
    if (!paint.stroke.empty()) letters(paint.stroke + R"( fill="none")");
    // Both values are spelled out, or the letters could inherit the fill and stroke of a group
    // around them.
    letters(attribute("fill", paint.fill.empty() ? "#000" : paint.fill) + R"( stroke="none")");
    body_ += "</g>";
}

void Shapes::plain(Element& element, const Content& content) {
    body_ += fmt::format("<{}{}>", element.tag(), remainingAttributes(element));
    content();
    body_ += fmt::format("</{}>", element.tag());
}

void Shapes::reference(Element& element) {
    // One element can refer to a whole family: "Oil[1..3]" adds Oil1.png, Oil2.png and Oil3.png.
    // The body gets just the file names between marks, in the same order as the list of
    // references.
    for (const auto& member : expandFamily(element.words("pic"))) {
        drawing_.references.push_back(pictureFileName(member.name));
        body_ += kPictureMark + drawing_.references.back() + kPictureMark;
    }
}

void Shapes::icon(Element& element) {
    // Only the icon's name is written, between marks. Icon SVGs are one unit wide, so the scale is
    // the width in design points.
    body_ += fmt::format(R"svg(<g transform="scale({:.6g})">{}{}{}</g>)svg", element.number("size", 40), kIconMark,
                         element.words("name"), kIconMark);
}

Shapes::Look Shapes::look(Element& element, double lineWidth) {
    std::string fill = element.paint("fill");
    std::string stroke = element.paint("stroke");
    // Checked before the line below reads the three names. That line evaluates its nested defaults
    // first, so it uses up all three even when "sw" wins.
    const bool widthGiven = element.has("sw") || element.has("stroke-width") || element.has("line");
    const double width = element.number("sw", element.number("stroke-width", element.number("line", lineWidth)));
    // "c" fills in what is missing: a shade of it for the fill and an ink of it for the stroke. An
    // explicit value wins, and "none" counts as one.
    if (const auto colour = element.take("c")) {
        if (fill.empty()) fill = element.script().shade(element.scope(), *colour);
        if (stroke.empty()) stroke = element.script().ink(element.scope(), *colour);
    }
    Look result{usable(fill), attribute("stroke", usable(stroke))};
    // A width without a stroke is still written, so that children of a group can inherit it.
    if (widthGiven || !stroke.empty()) result.stroke += attribute("stroke-width", width);
    return result;
}

// Outermost first.
std::vector<std::string> Shapes::filters(Element& element) {
    std::vector<std::string> groups;
    const auto add = [&](const std::string& primitives) {
        // An area of 400 by 400 is 160000, under the limit of 176400, and gets the wide fixed
        // region. One of 500 by 400 is 200000 and gets the region relative to the element.
        const char* region = drawing_.width * drawing_.height <= kSmallArea
                                 ? R"(filterUnits="userSpaceOnUse" x="-4000" y="-4000" width="8000" height="8000")"
                                 : R"(x="-50%" y="-50%" width="200%" height="200%")";
        groups.push_back(attribute(
            "filter",
            define(fmt::format(R"(<filter color-interpolation-filters="sRGB" {}>{}</filter>)", region, primitives))));
    };
    const auto wanted = [](const std::string& colour) { return !colour.empty() && colour != "none"; };

    // The filter added first is outermost and so acts last: blur softens the shadow and glow too,
    // while hue and saturation change the bare element before a tint or backing is added.
    if (const double blur = element.number("blur"); blur > 0) {
        add(fmt::format(R"(<feGaussianBlur stdDeviation="{:.4g}"/>)", blur));
    }
    if (const double drop = element.number("shadow"); drop > 0) {
        // A shadow of 4 is blurred by 2.5 and moved down by 4.
        add(backing("#3a1a1060", 0.5 + drop / 2, 1, 0, drop));
    }
    const double glowWidth = element.number("glow-width", 8);
    // Alpha is multiplied by 1.8, so the glow is solid from about 0.56 and fades out softly below
    // that.
    if (const auto glow = element.paint("glow"); wanted(glow)) add(backing(glow, glowWidth / 2, 1.8, 0));
    const double haloWidth = element.number("halo-width", 2);
    // Alpha a becomes 14a - 0.5: clear below about 0.036 and solid above about 0.107. This turns
    // the blur into a band with a nearly hard edge.
    if (const auto halo = element.paint("halo"); wanted(halo)) add(backing(halo, haloWidth / 1.4, 14, -0.5));
    const double share = element.number("tint-by", 0.5);
    if (const auto tint = element.paint("tint"); wanted(tint)) {
        // "atop" keeps the element's own alpha, so the tint colours its pixels and does not spill
        // into the clear area around it.
        add(fmt::format(R"(<feFlood flood-color="{}" flood-opacity="{:.4g}"/>)"
                        R"(<feComposite in2="SourceGraphic" operator="atop"/>)",
                        tint, share));
    }
    if (const double hue = element.number("hue"); hue != 0) {
        add(fmt::format(R"(<feColorMatrix type="hueRotate" values="{:.4g}"/>)", hue));
    }
    if (const double saturation = element.number("saturate", 1); saturation != 1) {
        add(fmt::format(R"(<feColorMatrix type="saturate" values="{:.4g}"/>)", saturation));
    }
    return groups;
}

// Copies what no other method has read, with expressions worked out according to the attribute's
// kind. A percentage such as "50%" is no expression for a number, so it goes through as text.
std::string Shapes::remainingAttributes(Element& element) {
    std::string attributes;
    for (const auto source : element.node().attributes()) {
        const char* name = source.name();
        if (!element.has(name)) continue;
        if (kPaints.contains(name)) {
            attributes += attribute(name, usable(element.paint(name)));
        } else if (kNumbers.contains(name) && !std::string_view(source.value()).ends_with('%')) {
            attributes += attribute(name, element.number(name));
        } else {
            attributes += attribute(name, element.text(name));
        }
    }
    return attributes;
}

std::string Shapes::usable(const std::string& paint) {
    // A gradient arrives as an element and is replaced by a reference to its definition; a colour,
    // "none" or a url passes unchanged.
    return paint.starts_with('<') ? define(paint) : paint;
}

std::string Shapes::define(std::string element) {
    // The id comes from the element's text before the id is put in, so equal elements share one
    // definition and the output stays the same from run to run. The leading letter is there
    // because an XML id cannot start with a digit.
    const std::string id = 'd' + Key(element).text().substr(0, 10);
    // The id goes right after the tag's name, at the first space or closing bracket, so `element`
    // must begin with its opening tag.
    definitions_.insert(element.insert(element.find_first_of(" >"), attribute("id", id)));
    return "url(#" + id + ')';
}

}  // namespace bake
