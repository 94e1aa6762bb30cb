// Each <sound> of a .sounds file becomes "NAME.mp3". The game asks for that ending; the contents are Ogg Vorbis.
#include <cctype>
#include <deque>
#include <map>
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

// The name a player would give a sound: without case, runs of blanks, or what follows the last underscore, which
// tells where the sound belongs. "EXTRA ITEM  ADD_COMMON" and "extra item add" are one name spelt twice.
std::string spokenName(std::string_view name) {
    name = name.substr(0, name.rfind('_'));
    std::string spoken;
    for (const char letter : name) {
        const bool blank = std::isspace(static_cast<unsigned char>(letter)) != 0;
        if (blank && (spoken.empty() || spoken.back() == ' ')) continue;
        spoken += blank ? ' ' : static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    while (!spoken.empty() && spoken.back() == ' ') spoken.pop_back();
    return spoken;
}

// Two names are two sounds: the game never plays one noise for two things. Names of one sound are spellings of one
// name, and no two sounds come out the same.
void checkEachNameIsItsOwnSound(const Bake& bake, const std::vector<Sound>& sounds) {
    std::map<std::string, std::string> nameOfBytes;
    for (const Sound& sound : sounds) {
        for (const std::string& name : engine::fields::words(sound.node.attribute("name").value(), "|")) {
            const auto [first, fresh] = nameOfBytes.emplace(readFile(bake.settings().output / (name + ".mp3")), name);
            if (!fresh && spokenName(first->second) != spokenName(name)) {
                sound.source->fail(sound.node, "\"" + name + "\" is the same sound as \"" + first->second + "\"");
            }
        }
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
    checkEachNameIsItsOwnSound(bake, sounds);
}

}  // namespace bake
