// Liquid that rises in its vessel: juice in a glass, tea in a cup, a drink in a blender's jug.
//
// Its picture is the liquid when full, which is also the inside of the vessel up to the brim. A lower level draws the
// same picture that much further down and shows it only where the full liquid would be, so the surface rises between
// the walls, however the vessel tapers, and never stands above the brim. The shape moves, turns and hops with the part.
#pragma once

#include "restaurants/kit/station.h"

class Fill : public Part {
public:
    Fill(std::string_view picture, const PartStyle& style);

    // 0 is empty, 1 full. Putting the part back as it was first placed fills it.
    float level() const { return level_; }
    void setLevel(float level);

    void visit(engine::Renderer& renderer, const engine::Affine& parentToWorld) override;

protected:
    void pose() override;

private:
    float level_ = 1;
};
