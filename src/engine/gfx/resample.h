// Pictures made smaller by a share that is not a half, as the rows of their files come.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/gfx/image.h"

namespace engine {

// Each target pixel is a windowed sinc of the premultiplied source pixels around the point of the source it stands
// for, the whole source mapped onto the whole target, so that texture coordinates mean the same in both. The rows of
// the source are taken in turn and only the few that the filter spans are held, already narrowed.
//
// A target pixel whose centre lies in one of `boxes` reads nothing outside it, as though the box were a picture of its
// own with its edges repeated: a sheet's frames are resampled each alone and show nothing of their neighbours.
class Resampler {
public:
    Resampler(PixelSize source, PixelSize target, std::vector<PixelBox> boxes = {});

    // The next row of the source, in straight RGBA.
    void add(const std::uint8_t* row);
    // Once every row is in: the target, premultiplied.
    Image finish();

    // The whole of a straight picture.
    static Image resampled(const Image& straight, PixelSize target, std::vector<PixelBox> boxes = {});

private:
    // Where each target pixel along one side reads: its first source pixel and its weights, `taps` of them.
    struct Axis {
        int taps = 0;
        std::vector<int> first;
        std::vector<float> weights;
        // The source pixel under each target pixel's centre.
        std::vector<int> under;

        Axis(int source, int target);
        // The target pixels whose centres lie in source pixels [from, to).
        std::pair<int, int> over(int from, int to) const;
    };

    struct Box {
        PixelBox source;
        int fromX, toX, fromY, toY;
    };

    void narrow(int y);
    void narrowAcross(const float* in, int k, int low, int high, float* out) const;
    void emitRow(int m);

    PixelSize source_;
    PixelSize target_;
    Axis across_;
    Axis down_;
    std::vector<Box> boxes_;
    // The source row being narrowed, premultiplied, with its edge pixels repeated `across_.taps` times each side.
    std::vector<float> padded_;
    // The last `down_.taps` narrowed rows, row y at y % down_.taps.
    std::vector<float> narrowed_;
    std::vector<float> sums_;
    std::vector<const float*> rows_;
    int added_ = 0;
    int emitted_ = 0;
    Image made_;
};

}  // namespace engine
