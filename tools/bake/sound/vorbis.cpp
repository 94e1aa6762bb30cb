/*
 * Encodes interleaved stereo samples as an Ogg Vorbis file in memory. encodeVorbis feeds an
 * Encoder block by block; the packets that come out gather in the Ogg stream until finish ends it
 * and appends the pages to the bytes of the file.
 */
#include "sound/vorbis.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace bake {
namespace {

constexpr float kQuality = 0.4F;
constexpr std::size_t kBlockFrames = 4096;
// Any number will do, and a fixed one gives the same bytes on every bake.
constexpr int kStreamSerial = 1;

class Encoder {
public:
    explicit Encoder(int sampleRate) {
        vorbis_info_init(&info_);
        if (vorbis_encode_init_vbr(&info_, 2, sampleRate, kQuality) != 0) {
            throw std::runtime_error("the Vorbis encoder cannot start");
        }
        vorbis_analysis_init(&state_, &info_);
        vorbis_block_init(&state_, &block_);
        ogg_stream_init(&stream_, kStreamSerial);
        writeHeaders();
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;
    ~Encoder() {
        // Cleared in the opposite order of the set-up, since the later parts build on the earlier
        // ones.
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&state_);
        vorbis_info_clear(&info_);
    }

    // No frames end the stream.
    void write(const float* samples, std::size_t frames) {
        // The library lends one array for each side, with room for kBlockFrames, so `frames` must
        // not be larger.
        float** sides = vorbis_analysis_buffer(&state_, kBlockFrames);
        for (std::size_t i = 0; i < 2 * frames; ++i) {
            sides[i % 2][i / 2] = samples[i];
        }
        vorbis_analysis_wrote(&state_, static_cast<int>(frames));
        // The encoder holds samples back until it has enough, so one write may yield no block or
        // several.
        while (vorbis_analysis_blockout(&state_, &block_) == 1) {
            ogg_packet packet;
            vorbis_analysis(&block_, &packet);
            ogg_stream_packetin(&stream_, &packet);
        }
    }

    std::string finish() {
        write(nullptr, 0);
        flushPages();
        return file_;
    }

private:
    void writeHeaders() {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet headers[3];
        vorbis_analysis_headerout(&state_, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) {
            ogg_stream_packetin(&stream_, &header);
        }
        vorbis_comment_clear(&comment);
        // The format wants the audio to begin on a fresh page, so the headers are flushed out
        // first.
        flushPages();
    }

    void flushPages() {
        // Flushing also gives out pages that are not yet full, until nothing is left.
        for (ogg_page page; ogg_stream_flush(&stream_, &page) != 0;) {
            file_.append(page.header, page.header + page.header_len);
            file_.append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info info_{};
    vorbis_dsp_state state_{};
    vorbis_block block_{};
    ogg_stream_state stream_{};
    std::string file_;
};

}  // namespace

std::string encodeVorbis(const std::vector<float>& samples, int sampleRate) {
    Encoder encoder(sampleRate);
    const std::size_t frames = samples.size() / 2;
    // 10000 frames go in as 4096, 4096 and 1808.
    for (std::size_t done = 0; done < frames; done += kBlockFrames) {
        encoder.write(&samples[2 * done], std::min(kBlockFrames, frames - done));
    }
    return encoder.finish();
}

}  // namespace bake
