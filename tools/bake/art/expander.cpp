/*
 * Runs an art source like a program and collects the drawings that its elements describe.
 * children() walks the nodes in order and passes each element through its loop and conditions to
 * perform(), which picks the action by tag and comes back to children() for what is nested.
 * Outside a picture, tags declare pictures; draw() sets shapes_, and until it is reset tags draw
 * shapes. A Place carries the scope, id suffix and caller down, while the script and the finished
 * drawings belong to the whole run.
 */
#include "art/expander.h"

#include <fmt/format.h>

#include <sstream>

#include "art/names.h"
#include "art/scatter.h"
#include "art/shapes.h"
#include "engine/gfx/sheet_format.h"

namespace bake {
namespace {

constexpr int kDeepestCall = 50;
constexpr double kBlankSide = 2;
// Baked and padded on a sheet, a picture is still no longer than any art that the game draws.
constexpr double kLongestSide = (engine::kLongestArtSide - engine::kSheetPadding) / engine::kArtScale;
constexpr double kDemoSide = 200;
constexpr double kScreenWidth = 1136;
constexpr double kScreenHeight = 640;

// The <layers> whose <layer>s are being drawn.
struct Station {
    std::string pattern;
    Drawing canvas;
    std::string origin;
    std::set<std::string> drawn;

    std::string nameOf(const std::string& number) const {
        return pictureFileName(std::string(pattern).replace(pattern.find("%d"), 2, number));
    }
};

// Where an element is being run.
struct Place {
    const XmlSource* file;
    Scope scope;
    std::string idSuffix;
    int depth = 0;
    // The call of the part that the element stands in, for <content/>.
    const Place* caller = nullptr;
    pugi::xml_node call;
};

class Expander {
public:
    Expander(const Library& library, const XmlSource& file, Demos demos)
        : library_(library), file_(file), demos_(demos) {}

    std::vector<Drawing> run() {
        children(file_.root(), {&file_, paletteScope(file_)});
        if (demos_ == Demos::kDraw && drawings_.empty()) showParts();
        return std::move(drawings_);
    }

private:
    // Loops and conditions

    void children(pugi::xml_node parent, Place place) {
        // True at first, so an <else> with no condition before it is skipped. After a failed <if>,
        // an <else if="..."> that holds sets it again and turns off the next <else>; one that
        // fails lets that run.
        bool lastTest = true;
        for (const auto node : parent.children()) {
            const std::string_view tag = node.name();
            located(*place.file, node, [&] {
                if (node.type() != pugi::node_element) return characters(node, place);
                // `place` is a copy, so the new scope serves the siblings that follow and what
                // they hold, and ends with the parent.
                if (tag == "let") return declare(node, place.scope = script_.enter(place.scope));
                if (tag == "else" && lastTest) return;
                const bool shown = repeated(node, place);
                if (tag == "if" || tag == "else" || node.attribute("if")) lastTest = shown;
            });
        }
    }

    // Returns whether the element's conditions held.
    bool repeated(pugi::xml_node node, const Place& place) {
        const std::string_view loop = node.attribute("for").value();
        if (loop.empty()) return conditional(node, place);
        const size_t equals = loop.find('=');
        if (equals == std::string_view::npos) throw Error(R"(write for="k = 1..3")");
        const auto name = loop.substr(0, loop.find_first_of(" ="));
        // For "k = 1..3" the name is "k" and the list "1..3". With nothing after the sign, min()
        // turns npos into the end, where substr() gives an empty list instead of throwing.
        const auto list = loop.substr(std::min(loop.find_first_not_of(' ', equals + 1), loop.size()));
        bool shown = false;
        // The condition is tested anew in each round, where it can use the loop's variable; one
        // round that passes is enough to skip a following <else>.
        each({{name, list}}, place, [&](const Place& inside) { shown |= conditional(node, inside); });
        return shown;
    }

    bool conditional(pugi::xml_node node, const Place& place) {
        for (const char* name : {"if", "test"}) {
            if (node.attribute(name) && !script_.test(place.scope, node.attribute(name).value())) return false;
        }
        perform(node, place);
        return true;
    }

    using Lists = std::vector<std::pair<std::string_view, std::string_view>>;

    void each(const Lists& lists, Place place, const std::function<void(const Place&)>& body) {
        const Scope outer = script_.enter(place.scope);
        std::optional<int> count;
        // value_or() evaluates its argument even when `count` is set, so each list is read in
        // `outer`, but the first one sets the number of rounds. Without lists there are no rounds.
        for (const auto& [name, source] : lists) count = count.value_or(script_.list(outer, name, source));
        for (int index = 0; index < count.value_or(0); ++index) {
            place.scope = script_.enter(outer);
            for (const auto& list : lists) script_.step(place.scope, list.first, index);
            body(place);
        }
    }

    void loop(pugi::xml_node node, const Place& place) {
        Lists lists;
        for (const auto list : node.attributes()) {
            if (std::string_view(list.name()) != "if") lists.emplace_back(list.name(), list.value());
        }
        each(lists, place, [&](const Place& inside) { children(node, inside); });
    }

    void perform(pugi::xml_node node, const Place& place) {
        const std::string_view tag = node.name();
        Element element(node, script_, place.scope, place.idSuffix);
        // The order of the tests decides what a name means: a part cannot replace the tags above
        // its lookup, but goes before a picture tag, <scatter> or a shape of the same name. It
        // also comes before the check of shapes_, so a part called outside a picture can declare
        // pictures.
        if (tag == "part" || tag == "palette") {
            if (node.parent() != place.file->root()) throw Error(fmt::format("<{}> belongs at the top level", tag));
        } else if (tag == "for") {
            loop(node, place);
        } else if (tag == "if" || tag == "else") {
            children(node, place);
        } else if (tag == "content") {
            content(element, place);
        } else if (const Definition* part = library_.part(*place.file, tag)) {
            call(*part, element, place);
        } else if (!shapes_) {
            declarePictures(element, place);
        } else if (tag == "scatter") {
            scatterContent(element, place);
        } else {
            shapes_->draw(element, [&] { children(node, place); });
        }
    }

    // Variables

    void declare(pugi::xml_node node, Scope scope) {
        for (const auto variable : node.attributes()) script_.define(scope, variable.name(), variable.value());
    }

    Scope paletteScope(const XmlSource& file) {
        const Scope scope = script_.enter(Scope::kRoot);
        for (const auto& palette : library_.palettes(file)) {
            located(*palette.file, palette.node, [&] { declare(palette.node, scope); });
        }
        return scope;
    }

    // What the parts of a file see.
    Scope fileScope(const XmlSource& file) {
        if (const auto known = fileScopes_.find(&file); known != fileScopes_.end()) return known->second;
        const Scope scope = paletteScope(file);
        // These are all the top-level <let>s, also those below the part, while in children() an
        // element sees just the ones above it.
        for (const auto node : file.root().children("let")) located(file, node, [&] { declare(node, scope); });
        return fileScopes_[&file] = scope;
    }

    // Parts

    void call(const Definition& part, Element& element, const Place& place) {
        // Counted from 0, this allows 51 calls inside one another and ends an endless recursion
        // with an error.
        if (place.depth > kDeepestCall) throw Error("the part calls itself without end");
        // The scope grows from the part's file, not from the caller, whose variables come in
        // through parameters. `inside` points to `place`, which outlives it, as the part has run
        // before this returns.
        const Place inside{part.file,     script_.enter(fileScope(*part.file)), nextIdSuffix(), place.depth + 1, &place,
                           element.node()};
        for (const auto parameter : part.node.attributes()) {
            if (std::string_view(parameter.name()) == "name") continue;
            // What the caller gives has the caller's id suffix, so a url(#g) handed to a part
            // still means the caller's own g. A default is defined in the part's scope instead.
            if (const auto given = element.take(parameter.name())) {
                script_.pass(place.scope, *given, inside.scope, parameter.name(), parameter.value());
            } else {
                script_.define(inside.scope, parameter.name(), parameter.value());
            }
        }
        try {
            grouped(element, [&] { children(part.node, inside); });
        } catch (const SourceError& error) {
            // Just the outermost call adds its place, so an error five parts deep gets one "in
            // <...>" line, not five.
            if (place.depth > 0) throw;
            throw SourceError(place.file->where(element.node()),
                              fmt::format("in <{}>\n{}", element.tag(), error.what()));
        }
    }

    void content(Element& element, const Place& place) {
        // The call's children run in the caller's place, with its variables, ids and own caller,
        // so <content/> also passes through nested parts. Outside a part there is no caller and
        // nothing runs.
        if (place.caller) grouped(element, [&] { children(place.call, *place.caller); });
    }

    void grouped(Element& element, const Shapes::Content& content) {
        if (shapes_) return shapes_->group(element, content);
        element.refuseOthers();
        content();
    }

    std::string nextIdSuffix() { return fmt::format("-{}-{}", pictureId_, ++calls_); }

    // Inside a picture

    void characters(pugi::xml_node node, const Place& place) {
        if (!shapes_) throw Error("text outside a picture");
        shapes_->characters(script_.text(place.scope, node.value()));
    }

    void scatterContent(Element& element, Place place) {
        const double width = element.number("w", 40);
        const ScatterArea area{.count = static_cast<int>(element.number("n", 10)),
                               .width = width,
                               .height = element.number("h", width),
                               .oval = element.words("shape") != "box",
                               .hole = element.number("hole"),
                               .seed = static_cast<int>(element.number("seed", 1))};
        const double spin = element.number("spin");
        // The content's random numbers follow from this seed, not from how many were drawn before.
        script_.restartRandom(area.seed);
        shapes_->group(element, [&] {
            int index = 0;
            for (const auto& point : scatter(area)) {
                place.scope = script_.enter(element.scope());
                script_.set(place.scope, "i", std::to_string(index++));
                shapes_->moved(point.x, point.y, point.turn * spin, [&] { children(element.node(), place); });
            }
        });
    }

    // Pictures

    void declarePictures(Element& element, const Place& place) {
        const std::string_view tag = element.tag();
        if (tag == "layers") return layers(element, place);
        if (tag == "layer") return layer(element, place);
        if (tag == "demo" && demos_ == Demos::kSkip) return;
        if (tag != "pic" && tag != "blank" && tag != "alias" && tag != "demo") {
            throw Error(fmt::format("<{}> is not a picture, nor a part known here", tag));
        }
        const std::string unnamed = fmt::format("{} {}", element.node().first_child().name(), drawings_.size() + 1);
        for (const auto& member : expandFamily(element.words("name", tag == "demo" ? unnamed : ""))) {
            const Place inside = withChoices(place, member.choices);
            // Each member gets a new Element, since an attribute can be taken once and may use the
            // member's n and m. The name was read through `element` and is taken here just to
            // count as used.
            Element own(element.node(), script_, inside.scope, "");
            own.take("name");
            Drawing drawing =
                canvas(own, tag == "blank" ? Drawing{.width = kBlankSide, .height = kBlankSide} : Drawing{});
            drawing.name = pictureFileName(member.name);
            drawing.demo = tag == "demo";
            if (tag == "alias") {
                drawing.aliasOf = pictureFileName(own.words("of"));
                drawing.aliasScale = own.number("scale", 1);
                own.refuseOthers();
                drawings_.push_back(std::move(drawing));
            } else {
                picture(std::move(drawing), own, own.words("origin"), inside);
            }
        }
    }

    Place withChoices(Place place, const std::vector<std::string>& choices) {
        place.scope = script_.enter(place.scope);
        if (!choices.empty()) script_.set(place.scope, "n", choices[0]);
        if (choices.size() > 1) script_.set(place.scope, "m", choices[1]);
        return place;
    }

    Drawing canvas(Element& element, Drawing drawing) {
        // The line is in the file being expanded, even when a part from another file declares the
        // picture: ownNode_ is then the element here that led to it.
        drawing.line = file_.lineOf(ownNode_);
        drawing.loose = element.number("loose", drawing.loose) != 0;
        drawing.bleed = element.words("bleed", drawing.bleed);
        std::istringstream sides(drawing.bleed);
        for (std::string side; sides >> side;) {
            if (side != "left" && side != "right" && side != "top" && side != "bottom" && side != "all") {
                throw Error("bleed names the sides left, right, top and bottom, or all, not " + side);
            }
        }
        // Without a size the given one stays: 0 for a <pic>, which draw() refuses, 2 x 2 for a
        // <blank>, and that of <layers> for a <layer>.
        if (!element.has("size")) return drawing;
        std::istringstream size(element.text("size"));
        std::string width, height;
        // "120 80" is 120 wide and 80 high; "120" is a square.
        size >> width >> height;
        drawing.width = script_.number(element.scope(), width);
        drawing.height = height.empty() ? drawing.width : script_.number(element.scope(), height);
        if (std::min(drawing.width, drawing.height) < 1 || std::max(drawing.width, drawing.height) > kLongestSide) {
            throw Error(fmt::format("a picture's sides are 1 to {} points", kLongestSide));
        }
        return drawing;
    }

    void picture(Drawing drawing, Element& element, const std::string& origin, Place place) {
        if (!origin.empty() && origin != "corner" && origin != "screen") throw Error("no such origin: " + origin);
        if (origin == "screen") drawing.bleed = "all";  // It covers the screen, and the screen's edges cut it.
        // Drawings lie around (0, 0), the middle of the canvas. On 200 x 100, "corner" moves the
        // content by (-100, -50), which puts its (0, 0) at the top left. "screen" moves it by
        // (-568, -320) whatever the canvas, so the middle of the screen is in the middle of the
        // picture.
        const double x = origin == "corner" ? drawing.width : origin == "screen" ? kScreenWidth : 0;
        const double y = origin == "corner" ? drawing.height : origin == "screen" ? kScreenHeight : 0;
        element.refuseOthers();
        draw(std::move(drawing), [&] {
            // Made in here because draw() has just set the picture's id and restarted the count.
            place.idSuffix = nextIdSuffix();
            if (origin.empty()) return children(element.node(), place);
            shapes_->moved(-x / 2, -y / 2, 0, [&] { children(element.node(), place); });
        });
    }

    void draw(Drawing drawing, const Shapes::Content& content) {
        if (drawing.width == 0) throw Error("a picture needs a size");
        // Size, random numbers and ids are set anew for each picture, so that they do not depend
        // on the pictures before it in the file.
        script_.set(Scope::kRoot, "W", fmt::to_string(drawing.width));
        script_.set(Scope::kRoot, "H", fmt::to_string(drawing.height));
        script_.restartRandom(0);
        pictureId_ = Key(drawing.name).text().substr(0, 6);
        calls_ = 0;
        // From here until the reset, tags are taken as shapes and cannot declare a picture.
        // `drawing` is moved away only after that.
        shapes_.emplace(drawing);
        content();
        shapes_->finish();
        shapes_.reset();
        drawings_.push_back(std::move(drawing));
    }

    void layers(Element& element, const Place& place) {
        Station station{element.words("name"), canvas(element, {}), element.words("origin")};
        if (station.pattern.find("%d") == std::string::npos) throw Error("the name of <layers> needs a %d");
        if (station.canvas.width == 0) throw Error("<layers> needs a size");
        const int first = static_cast<int>(element.number("first", 1));
        const int last = static_cast<int>(element.number("last"));
        element.refuseOthers();

        Station* outer = std::exchange(station_, &station);
        children(element.node(), place);
        station_ = outer;
        // Numbers that no <layer> drew become blanks with the canvas of <layers>: with first 1,
        // last 4 and layers 1 and 3, these are 2 and 4.
        for (int number = first; number <= last; ++number) {
            station.canvas.name = station.nameOf(std::to_string(number));
            if (!station.drawn.contains(station.canvas.name)) drawings_.push_back(station.canvas);
        }
    }

    void layer(Element& element, const Place& place) {
        if (!station_ || !element.has("n")) throw Error("a <layer> has an \"n\" and stands in <layers>");
        // One <layer> can stand for several numbers; each is drawn on its own with n set to it.
        for (const auto& number : expandChoices(element.text("n"))) {
            const Place inside = withChoices(place, {number});
            Element own(element.node(), script_, inside.scope, "");
            own.take("n");
            Drawing drawing = canvas(own, station_->canvas);
            drawing.name = station_->nameOf(number);
            station_->drawn.insert(drawing.name);
            picture(std::move(drawing), own, own.words("origin", station_->origin), inside);
        }
    }

    void showParts() {
        for (const auto node : file_.root().children("part")) {
            const std::string name = node.attribute("name").value();
            // No node means no attributes, so each parameter takes its default and <content/>
            // finds nothing to run.
            Element bare({}, script_, Scope::kRoot, "");
            draw({.name = name, .width = kDemoSide, .height = kDemoSide, .demo = true}, [&] {
                // Depth 1 keeps call() from adding the tag and line of a node that does not exist
                // to an error.
                call({&file_, node}, bare, {&file_, Scope::kRoot, "", 1});
            });
        }
    }

    // Gives the errors of `work` a file and a line.
    void located(const XmlSource& file, pugi::xml_node node, const std::function<void()>& work) {
        // While an element of another file runs, ownNode_ stays on the element of this file that
        // led there.
        const auto outer = std::exchange(ownNode_, &file == &file_ ? node : ownNode_);
        try {
            work();
        } catch (const SourceError&) {
            throw;
        } catch (const Error& error) {
            file.fail(node, error.what());
        }
        ownNode_ = outer;
    }

    const Library& library_;
    const XmlSource& file_;
    Demos demos_;
    Script script_;
    std::map<const XmlSource*, Scope> fileScopes_;
    std::vector<Drawing> drawings_;
    pugi::xml_node ownNode_;  // The innermost running element of file_.
    Station* station_ = nullptr;
    std::optional<Shapes> shapes_;  // While a picture is being drawn.
    std::string pictureId_;
    int calls_ = 0;
};

}  // namespace

std::vector<Drawing> expand(const Library& library, const XmlSource& file, Demos demos) {
    // A new Expander for each call, so that scopes, counts and drawings start empty.
    return Expander(library, file, demos).run();
}

}  // namespace bake
