// Each <particles> of a .particles file becomes "NAME.plist": its attributes over those of the <preset> it is like.
#include <deque>

#include "engine/fx/fields.h"
#include "engine/fx/particle_style.h"
#include "engine/io/plist.h"
#include "steps.h"

namespace bake {
namespace {

using Fields = engine::Plist::Dictionary;
using Presets = std::map<std::string, Fields, std::less<>>;

// The preset's fields are copied first and the node's own attributes written over them: a preset
// with a=1 and b=2, under a node with b=3, gives a=1 and b=3. Since "like" and "name" are dropped,
// a preset hands on neither.
Fields fieldsOf(const XmlSource& source, pugi::xml_node node, const Presets& presets) {
    Fields fields;
    if (const pugi::xml_attribute like = node.attribute("like")) {
        const auto preset = presets.find(like.value());
        if (preset == presets.end()) source.fail(node, std::string("there is no preset '") + like.value() + "'");
        fields = preset->second;
    }
    for (const pugi::xml_attribute attribute : node.attributes()) fields[attribute.name()] = attribute.value();
    fields.erase("like");
    if (fields.erase("name") == 0) source.fail(node, "a name is needed");
    try {
        // Parsed only for the check. Presets come through here too, so each must parse by itself,
        // and a failure gains the file and line of its node.
        engine::ParticleStyle::parse(fields);
    } catch (const std::runtime_error& error) {
        source.fail(node, error.what());
    }
    return fields;
}

}  // namespace

void bakeParticles(Bake& bake) {
    // A deque, as its elements stay where they are when more are added at the end.
    std::deque<XmlSource> sources;
    Presets presets;
    for (const Path& path : bake.sources(".particles")) {
        const XmlSource& source = sources.emplace_back(path);
        for (const pugi::xml_node node : source.root().children("preset")) {
            if (!presets.emplace(node.attribute("name").value(), fieldsOf(source, node, presets)).second) {
                source.fail(node, "this preset is defined twice");
            }
        }
    }
    // A second pass, so that particles can be like a preset of any file. A preset sees only those
    // read before it.
    for (const XmlSource& source : sources) {
        for (const pugi::xml_node node : source.root().children()) {
            const std::string_view kind = node.name();
            if (kind == "preset") continue;
            if (kind != "particles") source.fail(node, "expected <preset> or <particles>");
            const std::string description = engine::Plist(fieldsOf(source, node, presets)).toXml();
            for (const std::string& name : engine::fields::words(node.attribute("name").value(), "|")) {
                bake.output(name + ".plist", description);
            }
        }
    }
}

}  // namespace bake
