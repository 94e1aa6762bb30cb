#include "engine/gfx/resample.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace engine {
namespace {

// Lobes of the windowed sinc, in target pixels each side. Made much smaller, three keep outlines as crisp as the full
// art drawn smaller through the sampler, where two look softer; made a little smaller, two are as crisp already, and
// cost two thirds as much.
constexpr double kLobesMuchSmaller = 3;
constexpr double kLobesLittleSmaller = 2;
// Sources this many times larger than their target, or more, are much smaller.
constexpr double kMuchSmaller = 1.5;

double lobesFor(double ratio) {
    return ratio >= kMuchSmaller ? kLobesMuchSmaller : kLobesLittleSmaller;
}

double lanczos(double x, double lobes) {
    x = std::abs(x);
    if (x < 1e-9) return 1;
    if (x >= lobes) return 0;
    const double pi = std::numbers::pi * x;
    return lobes * std::sin(pi) * std::sin(pi / lobes) / (pi * pi);
}

using Pixel = float __attribute__((vector_size(16)));
using WholePixel = int __attribute__((vector_size(16)));

// A sum rounded to a premultiplied pixel: alpha within 0 and 255, and colour within 0 and alpha, however far the
// filter's lobes overshoot at a hard edge.
void store(Pixel sum, std::uint8_t* out) {
    const Pixel zero{};
    Pixel alpha = Pixel{} + sum[3];
    alpha = alpha < 0 ? zero : alpha;
    alpha = alpha > 255 ? zero + 255 : alpha;
    sum = sum < 0 ? zero : sum;
    sum = sum > alpha ? alpha : sum;
    const WholePixel whole = __builtin_convertvector(sum + 0.5f, WholePixel);
    for (int c = 0; c < 4; ++c) out[c] = static_cast<std::uint8_t>(whole[c]);
}

}  // namespace

Resampler::Axis::Axis(int source, int target) : first(target), under(target) {
    const double ratio = static_cast<double>(source) / target;
    const double lobes = lobesFor(ratio);
    const double reach = lobes * std::max(1.0, ratio);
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
        for (int tap = 0; tap < taps; ++tap) weight[tap] /= sum;
    }
}

std::pair<int, int> Resampler::Axis::over(int from, int to) const {
    return {static_cast<int>(std::ranges::lower_bound(under, from) - under.begin()),
            static_cast<int>(std::ranges::lower_bound(under, to) - under.begin())};
}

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
        if (fromX < toX && fromY < toY) boxes_.push_back({box, fromX, toX, fromY, toY});
    }
}

// One target pixel of a narrowed row, reading source pixels `low` to `high` only.
void Resampler::narrowAcross(const float* in, int k, int low, int high, float* out) const {
    const float* weight = &across_.weights[static_cast<std::size_t>(k) * across_.taps];
    float sum[4] = {};
    for (int tap = 0; tap < across_.taps; ++tap) {
        const float* pixel = in + 4 * (std::clamp(across_.first[k] + tap, low, high) + across_.taps);
        for (int c = 0; c < 4; ++c) sum[c] += weight[tap] * pixel[c];
    }
    std::copy_n(sum, 4, out + 4 * k);
}

void Resampler::add(const std::uint8_t* row) {
    if (added_ >= source_.height) return;
    const int pad = across_.taps;
    float* in = padded_.data() + 4 * pad;
    for (int x = 0; x < source_.width; ++x) {
        const std::uint8_t* pixel = row + 4 * x;
        const float alpha = pixel[3];
        const float share = alpha * (1.0f / 255);
        const Pixel premultiplied{pixel[0] * share, pixel[1] * share, pixel[2] * share, alpha};
        std::memcpy(in + 4 * x, &premultiplied, sizeof premultiplied);
    }
    for (int x = 1; x <= pad; ++x) {
        std::copy_n(in, 4, in - 4 * x);
        std::copy_n(in + 4 * (source_.width - 1), 4, in + 4 * (source_.width - 1 + x));
    }
    narrow(added_++);
    while (emitted_ < target_.height && std::min(down_.first[emitted_] + down_.taps - 1, source_.height - 1) < added_) {
        emitRow(emitted_++);
    }
}

void Resampler::narrow(int y) {
    const float* in = padded_.data();
    float* out = &narrowed_[static_cast<std::size_t>(y % down_.taps) * target_.width * 4];
    const int taps = across_.taps;
    for (int k = 0; k < target_.width; ++k) {
        const float* weight = &across_.weights[static_cast<std::size_t>(k) * taps];
        const float* pixel = in + 4 * (across_.first[k] + taps);
        // The four channels of a pixel at once.
        Pixel sum{};
        for (int tap = 0; tap < taps; ++tap) {
            Pixel value;
            std::memcpy(&value, pixel + 4 * tap, sizeof value);
            sum += weight[tap] * value;
        }
        std::memcpy(out + 4 * k, &sum, sizeof sum);
    }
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
        return &narrowed_[static_cast<std::size_t>(std::clamp(y, 0, source_.height - 1) % taps) * rowFloats];
    };
    const float* weight = &down_.weights[static_cast<std::size_t>(m) * taps];
    // The rows that each target pixel of this row reads, clamped to `low` and `high`.
    const auto sumColumns = [&](int from, int to, int low, int high) {
        rows_.clear();
        for (int tap = 0; tap < taps; ++tap) rows_.push_back(narrowedRow(std::clamp(down_.first[m] + tap, low, high)));
        for (int k = from; k < to; ++k) {
            Pixel sum{};
            for (int tap = 0; tap < taps; ++tap) {
                Pixel value;
                std::memcpy(&value, rows_[tap] + 4 * k, sizeof value);
                sum += weight[tap] * value;
            }
            std::memcpy(&sums_[4 * static_cast<std::size_t>(k)], &sum, sizeof sum);
        }
    };
    sumColumns(0, target_.width, 0, source_.height - 1);
    for (const Box& box : boxes_) {
        if (m < box.fromY || m >= box.toY) continue;
        if (down_.first[m] >= box.source.top && down_.first[m] + taps <= box.source.bottom) continue;
        sumColumns(box.fromX, box.toX, box.source.top, box.source.bottom - 1);
    }
    std::uint8_t* out = &made_.at(0, m).r;
    for (int k = 0; k < target_.width; ++k) {
        Pixel sum;
        std::memcpy(&sum, &sums_[4 * static_cast<std::size_t>(k)], sizeof sum);
        store(sum, out + 4 * k);
    }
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
