/*
 * Shrinks a picture in two passes while its rows arrive. `add` premultiplies and pads a row,
 * `narrow` resamples it across into a ring of `down_.taps` rows, and `emitRow` sums that ring
 * downwards into a target row as soon as the last source row it reads is in. Both passes take
 * their reading positions and weights from tables that `Axis` works out once. Boxes get a second
 * sum, written over the first, where the filter would cross their edges. Rows must come in order
 * from the top, all of them before `finish`, which moves the picture out, so each resampler makes
 * one picture.
 */
#include "engine/gfx/resample.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

// Lobes of the windowed sinc, in target pixels each side. Made much smaller, three keep outlines as crisp as the full
// art drawn smaller through the sampler, where two look softer; made a little smaller, two are as crisp already, and
// cost two thirds as much.
constexpr double kLobesMuchSmaller = 3;
constexpr double kLobesLittleSmaller = 2;
// Sources this many times larger than their target, or more, are much smaller.
constexpr double kMuchSmaller = 1.5;

// `ratio` is source over target: 3000 pixels made 1000 give 3 and so three lobes, 1200 made 1000
// give 1.2 and so two.
double lobesFor(double ratio) {
    return ratio >= kMuchSmaller ? kLobesMuchSmaller : kLobesLittleSmaller;
}

double lanczos(double x, double lobes) {
    x = std::abs(x);
    // At zero the formula below would divide zero by zero; its limit there is 1.
    if (x < 1e-9) return 1;
    if (x >= lobes) return 0;
    const double pi = std::numbers::pi * x;
    // `pi` already holds pi times x. Between the first and second zero the result is negative:
    // with two lobes, x = 1.5 gives about -0.064. Such weights are why sums can overshoot and need
    // `bounded`.
    return lobes * std::sin(pi) * std::sin(pi / lobes) / (pi * pi);
}

using Pixel = float __attribute__((vector_size(16)));
using WholePixel = int __attribute__((vector_size(16)));

// Pixels summed side by side. Each sum adds a tap at a time, and one alone would wait on its last addition.
constexpr int kSideBySide = 4;

// Copied with memcpy because the float buffers need not be aligned to 16 bytes, which reading
// through a `Pixel` pointer would demand.
Pixel load(const float* channels) {
    Pixel pixel;
    std::memcpy(&pixel, channels, sizeof pixel);
    return pixel;
}

// A sum rounded to a premultiplied pixel: alpha within 0 and 255, and colour within 0 and alpha, however far the
// filter's lobes overshoot at a hard edge.
Pixel bounded(Pixel sum) {
    const Pixel zero{};
    // Spreads alpha over all four lanes. It is bounded before the colours, as it is their upper
    // limit: a sum of {260, -3, 90, 100} becomes {100, 0, 90, 100}.
    Pixel alpha = Pixel{} + sum[3];
    alpha = alpha < 0 ? zero : alpha;
    alpha = alpha > 255 ? zero + 255 : alpha;
    sum = sum < 0 ? zero : sum;
    // The half makes the callers' truncating conversion round to nearest. At most 255.5 comes out,
    // which still truncates to 255.
    return (sum > alpha ? alpha : sum) + 0.5f;
}

#if defined(__SSE2__)
// Four pixels, rounded as `bounded` has them, to bytes.
void storeFour(const Pixel* sums, std::uint8_t* out) {
    __m128i whole[4];
    for (int i = 0; i < 4; ++i) whole[i] = _mm_cvttps_epi32(bounded(sums[i]));
    // Both packs saturate, but the values are already within 0 and 255, so they only narrow them,
    // keeping the pixels in order.
    const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(whole[0], whole[1]), _mm_packs_epi32(whole[2], whole[3]));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), bytes);
}

// Four straight pixels, premultiplied, as `premultiplied` makes each.
void premultiplyFour(const std::uint8_t* pixels, float* out) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels));
    const __m128i halves[] = {_mm_unpacklo_epi8(bytes, zero), _mm_unpackhi_epi8(bytes, zero)};
    // The set functions take the highest lane first, so the mask covers the three colour lanes and
    // `alphaLane` puts 1 in the fourth. Colours are thus multiplied by alpha / 255 and alpha by 1:
    // {200, 100, 0, 128} becomes about {100.4, 50.2, 0, 128}.
    const __m128 colour = _mm_castsi128_ps(_mm_set_epi32(0, -1, -1, -1));
    const __m128 alphaLane = _mm_set_ps(1, 0, 0, 0);
    for (int i = 0; i < 4; ++i) {
        const __m128i half = halves[i / 2];
        const __m128 pixel = _mm_cvtepi32_ps(i % 2 ? _mm_unpackhi_epi16(half, zero) : _mm_unpacklo_epi16(half, zero));
        const __m128 share = _mm_mul_ps(_mm_shuffle_ps(pixel, pixel, _MM_SHUFFLE(3, 3, 3, 3)), _mm_set1_ps(1.0f / 255));
        _mm_storeu_ps(out + 4 * i, _mm_mul_ps(pixel, _mm_or_ps(_mm_and_ps(share, colour), alphaLane)));
    }
}
#endif

void store(Pixel sum, std::uint8_t* out) {
    const WholePixel whole = __builtin_convertvector(bounded(sum), WholePixel);
    for (int c = 0; c < 4; ++c) out[c] = static_cast<std::uint8_t>(whole[c]);
}

// Colour by alpha over 255, and alpha as it is.
Pixel premultiplied(const std::uint8_t* pixel) {
    const float alpha = pixel[3];
    const float share = alpha * (1.0f / 255);
    return Pixel{pixel[0] * share, pixel[1] * share, pixel[2] * share, alpha};
}

}  // namespace

// Pixel centres lie at halves, so target pixel k stands for source position (k + 0.5) * ratio -
// 0.5. For 300 pixels made 100, the ratio is 3, the reach 9 and `taps` 19; target 0 is centred on
// source pixel 1 and reads from -8 to 10. Positions outside the source are kept as they are: the
// readers pad or clamp.
Resampler::Axis::Axis(int source, int target) : first(target), under(target) {
    const double ratio = static_cast<double>(source) / target;
    const double lobes = lobesFor(ratio);
    const double reach = lobes * std::max(1.0, ratio);
    // One more than the width of the window, so that the pixels from `first` on cover it wherever
    // the centre falls. Taps beyond the lobes weigh zero.
    taps = static_cast<int>(std::ceil(2 * reach)) + 1;
    weights.assign(static_cast<std::size_t>(target) * taps, 0);
    for (int k = 0; k < target; ++k) {
        const double centre = (k + 0.5) * ratio - 0.5;
        first[k] = static_cast<int>(std::ceil(centre - reach));
        under[k] = std::min(source - 1, static_cast<int>(std::floor((k + 0.5) * ratio)));
        float* weight = &weights[static_cast<std::size_t>(k) * taps];
        float sum = 0;
        for (int tap = 0; tap < taps; ++tap) {
            weight[tap] = static_cast<float>(lanczos((first[k] + tap - centre) / std::max(1.0, ratio), lobes));
            sum += weight[tap];
        }
        // A sampled sinc adds up only nearly to one. Dividing by the sum keeps flat colour flat
        // instead of letting its brightness ripple from pixel to pixel.
        for (int tap = 0; tap < taps; ++tap) weight[tap] /= sum;
    }
}

// `under` never decreases, so both ends can be searched by halves. With a ratio of 3 it runs 1, 4,
// 7, 10, so source pixels [3, 9) give targets [1, 3). Boxes that adjoin share no target pixel.
std::pair<int, int> Resampler::Axis::over(int from, int to) const {
    return {static_cast<int>(std::ranges::lower_bound(under, from) - under.begin()),
            static_cast<int>(std::ranges::lower_bound(under, to) - under.begin())};
}

// The buffers are sized from `across_.taps` and `down_.taps`, so both axes must stay declared
// before them in the class.
Resampler::Resampler(PixelSize source, PixelSize target, std::vector<PixelBox> boxes)
    : source_(source),
      target_(target),
      across_(source.width, target.width),
      down_(source.height, target.height),
      padded_(static_cast<std::size_t>(source.width + 2 * across_.taps) * 4),
      narrowed_(static_cast<std::size_t>(down_.taps) * target.width * 4),
      sums_(static_cast<std::size_t>(target.width) * 4),
      made_(target.width, target.height) {
    for (const PixelBox& box : boxes) {
        const auto [fromX, toX] = across_.over(box.left, box.right);
        const auto [fromY, toY] = down_.over(box.top, box.bottom);
        // A box too small to hold the centre of any target pixel has nothing to correct and is
        // dropped.
        if (fromX < toX && fromY < toY) boxes_.push_back({box, fromX, toX, fromY, toY});
    }
}

// One target pixel of a narrowed row, reading source pixels `low` to `high` only.
void Resampler::narrowAcross(const float* in, int k, int low, int high, float* out) const {
    const float* weight = &across_.weights[static_cast<std::size_t>(k) * across_.taps];
    float sum[4] = {};
    for (int tap = 0; tap < across_.taps; ++tap) {
        // Clamping comes first, in source coordinates, and then `across_.taps` skips the left
        // padding. In a box from 10 to 20, a tap aimed at 7 reads pixel 10 again.
        const float* pixel = in + 4 * (std::clamp(across_.first[k] + tap, low, high) + across_.taps);
        for (int c = 0; c < 4; ++c) sum[c] += weight[tap] * pixel[c];
    }
    std::copy_n(sum, 4, out + 4 * k);
}

void Resampler::add(const std::uint8_t* row) {
    // Rows beyond the height are ignored, since they would overwrite ring rows.
    if (added_ >= source_.height) return;
    const int pad = across_.taps;
    float* in = padded_.data() + 4 * pad;
    int x = 0;
#if defined(__SSE2__)
    for (; x + 4 <= source_.width; x += 4) premultiplyFour(row + 4 * x, in + 4 * x);
#endif
    for (; x < source_.width; ++x) {
        const Pixel pixel = premultiplied(row + 4 * x);
        std::memcpy(in + 4 * x, &pixel, sizeof pixel);
    }
    // Repeats the first and last pixels outwards, so that the main loop of `narrow` can read past
    // either end without clamping each tap.
    for (int x = 1; x <= pad; ++x) {
        std::copy_n(in, 4, in - 4 * x);
        std::copy_n(in + 4 * (source_.width - 1), 4, in + 4 * (source_.width - 1 + x));
    }
    narrow(added_++);
    // A target row is due once its last source row, or the source's last if that comes sooner, is
    // in. With 300 rows made 100, target 0 waits for row 10, while row 299 completes targets 97,
    // 98 and 99 together, hence a loop. Emitting at once matters: the next source row overwrites
    // the oldest in the ring.
    while (emitted_ < target_.height && std::min(down_.first[emitted_] + down_.taps - 1, source_.height - 1) < added_) {
        emitRow(emitted_++);
    }
}

void Resampler::narrow(int y) {
    const float* in = padded_.data();
    float* out = &narrowed_[static_cast<std::size_t>(y % down_.taps) * target_.width * 4];
    const int taps = across_.taps;
    // The four channels of a pixel at once, and several pixels side by side, whose sums do not wait on each other.
    const auto sumPixels = [&]<int kCount>(int k) {
        const float* pixels[kCount];
        const float* weights[kCount];
        Pixel sums[kCount] = {};
        for (int i = 0; i < kCount; ++i) {
            pixels[i] = in + 4 * (across_.first[k + i] + taps);
            weights[i] = &across_.weights[static_cast<std::size_t>(k + i) * taps];
        }
        for (int tap = 0; tap < taps; ++tap) {
#pragma GCC unroll 4
            for (int i = 0; i < kCount; ++i) sums[i] += weights[i][tap] * load(pixels[i] + 4 * tap);
        }
        for (int i = 0; i < kCount; ++i) std::memcpy(out + 4 * (k + i), &sums[i], sizeof sums[i]);
    };
    int k = 0;
    for (; k + kSideBySide <= target_.width; k += kSideBySide) sumPixels.template operator()<kSideBySide>(k);
    for (; k < target_.width; ++k) sumPixels.template operator()<1>(k);
    // Redoes the target pixels of each box that this row crosses, leaving out those whose taps all
    // fall inside it, as their first sum is already right.
    for (const Box& box : boxes_) {
        if (y < box.source.top || y >= box.source.bottom) continue;
        for (int k = box.fromX; k < box.toX; ++k) {
            if (across_.first[k] >= box.source.left && across_.first[k] + taps <= box.source.right) continue;
            narrowAcross(in, k, box.source.left, box.source.right - 1, out);
        }
    }
}

void Resampler::emitRow(int m) {
    const int taps = down_.taps;
    const std::size_t rowFloats = static_cast<std::size_t>(target_.width) * 4;
    const auto narrowedRow = [&](int y) -> const float* {
        // Clamped before the remainder is taken, as a negative row would give a negative slot.
        return &narrowed_[static_cast<std::size_t>(std::clamp(y, 0, source_.height - 1) % taps) * rowFloats];
    };
    const float* weight = &down_.weights[static_cast<std::size_t>(m) * taps];
    // The rows that each target pixel of this row reads, clamped to `low` and `high`.
    const auto sumColumns = [&](int from, int to, int low, int high) {
        rows_.clear();
        for (int tap = 0; tap < taps; ++tap) rows_.push_back(narrowedRow(std::clamp(down_.first[m] + tap, low, high)));
        const auto sumPixels = [&]<int kCount>(int k) {
            Pixel sums[kCount] = {};
            for (int tap = 0; tap < taps; ++tap) {
#pragma GCC unroll 4
                for (int i = 0; i < kCount; ++i) sums[i] += weight[tap] * load(rows_[tap] + 4 * (k + i));
            }
            std::memcpy(&sums_[4 * static_cast<std::size_t>(k)], sums, sizeof sums);
        };
        int k = from;
        for (; k + kSideBySide <= to; k += kSideBySide) sumPixels.template operator()<kSideBySide>(k);
        for (; k < to; ++k) sumPixels.template operator()<1>(k);
    };
    sumColumns(0, target_.width, 0, source_.height - 1);
    // Writes over the sums of the box's own columns where the filter passes its top or bottom. The
    // target's centre lies in the box, so the clamped rows are still among those the ring holds.
    for (const Box& box : boxes_) {
        if (m < box.fromY || m >= box.toY) continue;
        if (down_.first[m] >= box.source.top && down_.first[m] + taps <= box.source.bottom) continue;
        sumColumns(box.fromX, box.toX, box.source.top, box.source.bottom - 1);
    }
    // Rounding to bytes happens only here, after both passes, so that overshoot and fractions from
    // the first are not lost before the second.
    std::uint8_t* out = &made_.at(0, m).r;
    int k = 0;
#if defined(__SSE2__)
    for (; k + 4 <= target_.width; k += 4) {
        const Pixel four[] = {load(&sums_[4 * k]), load(&sums_[4 * k + 4]), load(&sums_[4 * k + 8]),
                              load(&sums_[4 * k + 12])};
        storeFour(four, out + 4 * k);
    }
#endif
    for (; k < target_.width; ++k) store(load(&sums_[4 * static_cast<std::size_t>(k)]), out + 4 * k);
}

Image Resampler::finish() {
    return std::move(made_);
}

Image Resampler::resampled(const Image& straight, PixelSize target, std::vector<PixelBox> boxes) {
    Resampler resampler(straight.size(), target, std::move(boxes));
    for (int y = 0; y < straight.height(); ++y) resampler.add(&straight.at(0, y).r);
    return resampler.finish();
}

}  // namespace engine
