// A .rig file is checked and copied to "NAME.skel" for each of its names.
#include <algorithm>

#include "engine/fx/fields.h"
#include "engine/fx/rig_data.h"
#include "steps.h"

namespace bake {

void bakeRigs(Bake& bake) {
    for (const Path& path : bake.sources(".rig")) {
        const XmlSource source(path);
        const std::string& text = source.text();
        try {
            // Parsed only for the check; what is written is the text as it was read.
            engine::RigData::parse(text);
        } catch (const engine::RigError& error) {
            const auto linesBefore = std::count(text.begin(), text.begin() + error.offset, '\n');
            throw SourceError(path, static_cast<size_t>(linesBefore) + 1, error.what());
        }
        const pugi::xml_node rig = source.root().child("rig");
        if (!rig.attribute("name")) source.fail(rig, "a rig needs a name");
        for (const std::string& name : engine::fields::words(rig.attribute("name").value(), "|")) {
            // A rig with several names is written once for each, with the same contents.
            bake.output(name + ".skel", text);
        }
    }
}

}  // namespace bake
