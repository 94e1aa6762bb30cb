// Every picture of the game by name. A source is expanded, and a picture rendered, only if the cache lacks the result.
#pragma once

#include <deque>

#include "art/expander.h"
#include "art/icons.h"
#include "art/render.h"

namespace bake {

struct Picture {
    Drawing drawing;  // Without its SVG, which is fetched only to render.
    const XmlSource* file = nullptr;
    size_t fileIndex = 0;
    size_t indexInFile = 0;
    Key ownKey;  // Of its SVG.
    Key key;     // Of its pixels: pictures that look the same have the same key.

    std::string where() const { return file->path().string() + ':' + std::to_string(drawing.line); }
};

class Catalog {
public:
    // The demos of the files under `demosUnder` count as pictures.
    explicit Catalog(const Bake& bake, const Path& demosUnder = {});

    // In the order of their files and lines.
    const std::vector<Picture>& pictures() const { return pictures_; }
    const Picture* find(const std::string& name) const;

    // Safe on any thread.
    engine::Image render(const Picture& picture) const;
    engine::Image render(const Picture& picture, engine::PixelSize pixels) const;
    // The picture as an SVG file of its own.
    std::string svg(const Picture& picture) const;
    Cutout cutout(const Picture& picture) const;

private:
    struct Expansion {
        Demos demos = Demos::kSkip;
        Key key;
        std::once_flag loaded;
        std::vector<std::string> svgs;
    };

    std::vector<Picture> listPictures(size_t fileIndex);
    std::string expandAndStore(size_t fileIndex) const;
    void link(Picture& picture, int depth);
    const std::string& ownSvg(const Picture& picture) const;
    std::string nestedSvg(const Picture& picture) const;
    std::string filledIn(const Picture& picture) const;

    const Bake& bake_;
    Library library_;
    Icons icons_;
    Renderer renderer_;
    mutable std::deque<Expansion> expansions_;
    std::vector<Picture> pictures_;
    std::map<std::string, Picture*> byName_;
};

// Whether `path` is `folder` or lies in it.
bool isUnder(const Path& path, const Path& folder);

}  // namespace bake
