/*
 * Turns the XML of a rig into a RigData and answers questions about it: a curve's value at a time,
 * things by name, picture paths. Parser walks the bones depth first, gathering slots on the way,
 * then sorts the slots, and only then reads the animations, because their curves refer to bones
 * and slots by index. A std::runtime_error thrown during that walk leaves as a RigError with the
 * offset of the element being read.
 */
#include "engine/fx/rig_data.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <pugixml.hpp>

#include "engine/core/format.h"
#include "engine/fx/fields.h"

namespace engine {
namespace {

using Property = RigData::Property;

// "scale" stands here twice, so one such attribute makes two curves, one for ScaleX and one for
// ScaleY; hence the multimap.
const std::multimap<std::string_view, Property> kProperties{
    {"x", Property::X},          {"y", Property::Y},       {"turn", Property::Turn},
    {"sx", Property::ScaleX},    {"sy", Property::ScaleY}, {"scale", Property::ScaleX},
    {"scale", Property::ScaleY}, {"o", Property::Opacity}, {"show", Property::Attachment},
};

int indexNamed(const auto& items, std::string_view name) {
    const auto found = std::ranges::find_if(items, [name](const auto& item) { return item.name == name; });
    return found == items.end() ? RigData::kNone : static_cast<int>(found - items.begin());
}

// Good for one rig only: parse moves the gathered data out at the end, and the key count and
// attachment numbers are never reset.
class Parser {
public:
    RigData parse(pugi::xml_node rig) {
        try {
            readRig(rig);
        } catch (const std::runtime_error& error) {
            throw RigError(reading_.offset_debug(), error.what());
        }
        return std::move(data_);
    }

private:
    void readRig(pugi::xml_node rig) {
        reading_ = rig;
        // Has to come before the first pointOf or valueOf, which multiply by it.
        scale_ = fields::number(rig.attribute("scale").as_string("1"));
        data_.origin = pointOf(rig.attribute("origin"));
        data_.prefix = rig.attribute("pictures").value();
        data_.skins = fields::words(rig.attribute("skins").value());
        // The rig element itself becomes bone 0. Its missing parent is also how readBone knows
        // that animations are allowed among its children.
        readBone(rig, "root", RigData::kNone);
        // Slots of equal z keep the order of the text. Sorting after the animations were read
        // would leave curves pointing at the wrong slots, as a target is an index into this list.
        std::ranges::stable_sort(data_.slots, {}, &RigData::Slot::z);
        for (const pugi::xml_node animation : rig.children("animation")) readAnimation(animation);
    }

    void readBone(pugi::xml_node bone, const char* name, int parent) {
        const int index = static_cast<int>(data_.bones.size());
        data_.bones.push_back({name, parent, pointOf(bone.attribute("at"))});
        for (const pugi::xml_node child : bone.children()) {
            reading_ = child;
            const std::string kind = child.name();
            const char* childName = child.attribute("name").value();
            if (kind == "bone") {
                readBone(child, childName, index);
            } else if (kind == "slot") {
                // A slot without "show" shows the attachment of its own name; "-" leaves it empty.
                data_.slots.push_back({childName, index, attachmentNamed(child.attribute("show").as_string(childName)),
                                       pointOf(child.attribute("at")), child.attribute("z").as_int()});
            } else if (kind != "animation" || parent != RigData::kNone) {
                throw std::runtime_error("a bone holds no <" + kind + ">");
            }
        }
    }

    void readAnimation(pugi::xml_node node) {
        reading_ = node;
        RigData::Animation animation{node.attribute("name").value(), fields::number(node.attribute("length").value())};
        if (animation.duration <= 0) throw std::runtime_error("an animation needs a length above 0");
        if (const pugi::xml_attribute like = node.attribute("like")) {
            // Only animations read earlier can be found, so none can be like itself. The copied
            // curves keep their own periods, whatever this animation's length. Their keys are
            // counted before the copy is made, so the limit stops a long chain first.
            const auto& model = data_.animations[require(data_.animations, like.value())].curves;
            for (const RigData::Curve& curve : model) countKeys(curve.keys.size());
            animation.curves = model;
        }
        for (const pugi::xml_node key : node.children()) {
            reading_ = key;
            readCurves(key, animation);
        }
        data_.animations.push_back(std::move(animation));
    }

    void readCurves(pugi::xml_node key, RigData::Animation& animation) {
        const bool ofSlot = key.attribute("slot");
        const int target = ofSlot ? require(data_.slots, key.attribute("slot").value())
                                  : require(data_.bones, key.attribute("bone").value());
        // A length of 2 with a "times" of 4 gives a period of 0.5. A missing, zero or negative
        // count means one run.
        const float period = animation.duration / static_cast<float>(std::max(1, key.attribute("times").as_int()));
        for (const pugi::xml_attribute attribute : key.attributes()) {
            const std::string name = attribute.name();
            if (name == "slot" || name == "bone" || name == "times" || name == "linear") continue;
            const auto [first, last] = kProperties.equal_range(name);
            // Leans on the order of the enum: Opacity and what follows it belong to slots. The
            // empty range is tested first, as there is no entry to read then.
            if (first == last || (first->second >= Property::Opacity) != ofSlot) {
                throw std::runtime_error(std::string(ofSlot ? "a slot" : "a bone") + " has no '" + name + "'");
            }
            for (auto entry = first; entry != last; ++entry) {
                std::vector<RigData::Key> keys = readKeys(attribute.value(), entry->second, period);
                countKeys(keys.size());
                animation.curves.push_back(
                    {target, entry->second, std::move(keys), period, !key.attribute("linear").as_bool()});
            }
        }
    }

    // "time:value", or a bare value whose time is its share of the period.
    std::vector<RigData::Key> readKeys(std::string_view text, Property property, float period) {
        const std::vector<std::string> words = fields::words(text);
        if (words.empty()) throw std::runtime_error("a curve needs a key");
        // Bare values spread from the start of the period to its end: three over a period of 1
        // fall on 0, 0.5 and 1. A lone one falls on 0, and the max keeps its spacing from a
        // division by zero.
        const float spacing = period / static_cast<float>(std::max<std::size_t>(1, words.size() - 1));
        std::vector<RigData::Key> keys;
        for (const std::string& word : words) {
            const std::size_t colon = word.find(':');
            const bool timed = colon != std::string::npos;
            const float time =
                timed ? fields::number(word.substr(0, colon)) : spacing * static_cast<float>(keys.size());
            // Equal times pass and make a jump: after "0.5:1 0.5:0", valueAt gives 0 at 0.5
            // itself.
            if (!keys.empty() && time < keys.back().time) throw std::runtime_error("'" + word + "' is out of order");
            const std::string value = timed ? word.substr(colon + 1) : word;
            keys.push_back({time, valueOf(value, property)});
        }
        return keys;
    }

    float valueOf(const std::string& text, Property property) {
        switch (property) {
            case Property::Attachment: return static_cast<float>(attachmentNamed(text));
            case Property::X: return scale_ * fields::number(text);
            case Property::Y: return -scale_ * fields::number(text);
            default: return fields::number(text);
        }
    }

    // Rigs are written in the coordinates of their pictures, where y points down.
    Vec2 pointOf(pugi::xml_attribute attribute) const {
        const Vec2 point = fields::pair(attribute.as_string("0"));
        return Vec2{point.x, -point.y} * scale_;
    }

    // Looked up in a map, since a rig may show tens of thousands of them.
    int attachmentNamed(const std::string& name) {
        if (name == "-") return RigData::kNone;
        // The size before the push is the new name's index, so map and list must grow together. A
        // known name gets its earlier index.
        const auto [entry, added] = attachmentIndex_.try_emplace(name, static_cast<int>(data_.attachments.size()));
        if (added) data_.attachments.push_back(name);
        return entry->second;
    }

    void countKeys(std::size_t count) {
        keys_ += count;
        if (keys_ > RigData::kMostKeys) throw std::runtime_error(format("more than %d keys", RigData::kMostKeys));
    }

    static int require(const auto& items, const std::string& name) {
        const int index = indexNamed(items, name);
        if (index == RigData::kNone) throw std::runtime_error("there is no '" + name + "'");
        return index;
    }

    RigData data_;
    std::map<std::string, int, std::less<>> attachmentIndex_;
    std::size_t keys_ = 0;
    pugi::xml_node reading_;
    float scale_ = 1;
};

}  // namespace

RigData RigData::parse(std::string_view xml) {
    pugi::xml_document document;
    if (const auto fault = readXml(document, xml, kLimits, pugi::parse_default)) {
        throw RigError(fault->offset, fault->what);
    }
    if (!document.child("rig")) throw RigError(0, "there is no <rig>");
    return Parser().parse(document.child("rig"));
}

// Needs at least one key, which readKeys ensures. Later periods fold back onto the first: with a
// period of 0.5, a time of 1.2 becomes 0.2, while 1.0 becomes 0.5 and not 0. The small subtraction
// keeps a time that rounding put just past an end from starting the keys over.
float RigData::Curve::valueAt(float time) const {
    // A time on the period's end belongs to its last key, so a finished animation holds that.
    if (time > period) time -= period * (std::ceil(time / period - 1e-4F) - 1);
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end() || property == Property::Attachment) return last.value;
    // The divisor is above zero even among keys of equal time: upper_bound puts last at or before
    // the time and next after it.
    const float share = (time - last.time) / (next->time - last.time);
    // The eased share starts and ends slowly: 0.25 becomes 0.0625 * 2.5 = 0.15625, while 0.5 stays
    // 0.5.
    return std::lerp(last.value, next->value, eased ? share * share * (3 - 2 * share) : share);
}

const RigData::Animation* RigData::animationNamed(std::string_view name) const {
    const int index = indexNamed(animations, name);
    return index == kNone ? nullptr : &animations[index];
}

int RigData::slotNamed(std::string_view name) const {
    return indexNamed(slots, name);
}

std::string RigData::pictureOf(const std::string& attachment, std::string_view skin) const {
    std::string picture = prefix + attachment + ".png";
    // Only the first % gives way to the skin: prefix "a/%/", attachment "arm" and skin "red" make
    // "a/red/arm.png".
    if (const std::size_t mark = picture.find('%'); mark != std::string::npos) picture.replace(mark, 1, skin);
    return picture;
}

}  // namespace engine
