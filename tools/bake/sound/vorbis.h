#pragma once

#include <string>
#include <vector>

namespace bake {

// An Ogg Vorbis file of interleaved stereo samples. Vorbis keeps the exact length, so a loop has no gap.
std::string encodeVorbis(const std::vector<float>& samples, int sampleRate);

}  // namespace bake
