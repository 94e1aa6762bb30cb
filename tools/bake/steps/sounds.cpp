// Each <sound> of a .sounds file becomes "NAME.mp3". The game asks for that ending; the contents are Ogg Vorbis.
#include <deque>
#include <sstream>

#include "engine/fx/fields.h"
#include "sound/score.h"
#include "sound/vorbis.h"
#include "steps.h"

namespace bake {
namespace {

struct Sound {
    const XmlSource* source;
    pugi::xml_node node;
};

void bakeSound(Bake& bake, const Sound& sound) {
    std::ostringstream description;
    sound.node.print(description);
    const Key key = Key("sound 1").add(description.str());
    for (const std::string& name : engine::fields::words(sound.node.attribute("name").value(), "|")) {
        bake.output(name + ".mp3", key,
                    [&] { return encodeVorbis(perform(*sound.source, sound.node).samples(), kSampleRate); });
    }
}

}  // namespace

void bakeSounds(Bake& bake) {
    std::deque<XmlSource> sources;
    std::vector<Sound> sounds;
    for (const Path& path : bake.sources(".sounds")) {
        const XmlSource& source = sources.emplace_back(path);
        for (const pugi::xml_node node : source.root().children()) {
            if (node.name() != std::string_view("sound") || !node.attribute("name")) {
                source.fail(node, "expected <sound name=...>");
            }
            sounds.push_back({&source, node});
        }
    }
    bake.parallel(sounds.size(), [&](size_t i) { bakeSound(bake, sounds[i]); });
}

}  // namespace bake
