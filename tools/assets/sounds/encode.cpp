/*
 * Encodes channels of samples as a complete WAV or MP3 file, returned as bytes in a string. The
 * WAV is put together by hand from nested chunks, while the MP3 comes from LAME, one encoding at a
 * time. Both take the length from the first channel, so there must be at least one and the others
 * must be as long.
 */
#include "encode.hpp"

#include <lame/lame.h>

#include <memory>
#include <mutex>
#include <stdexcept>

namespace assets::sounds {

namespace {

constexpr int kilobitsPerChannel = 96;

std::string littleEndian(size_t value, int byteCount) {
    std::string bytes;
    for (int i = 0; i < byteCount; ++i) bytes += static_cast<char>(value >> (8 * i));
    return bytes;
}

// The size counts the content without the name and size fields. RIFF wants chunks padded to even
// lengths; 16-bit samples are even already, so no padding is written.
std::string chunk(const std::string& name, const std::string& content) {
    return name + littleEndian(content.size(), 4) + content;
}

size_t checked(int lameResult) {
    if (lameResult < 0) throw std::runtime_error("the MP3 encoder failed with " + std::to_string(lameResult));
    return static_cast<size_t>(lameResult);
}

}  // namespace

std::string encodeWav(const Channels& channels) {
    constexpr size_t pcm = 1, bits = 16;
    const size_t frameSize = channels.size() * bits / 8;
    const std::string format = littleEndian(pcm, 2) + littleEndian(channels.size(), 2) +
                               littleEndian(sampleRate, 4) + littleEndian(sampleRate * frameSize, 4) +
                               littleEndian(frameSize, 2) + littleEndian(bits, 2);
    std::string samples;
    for (size_t i = 0; i < channels.front().size(); ++i) {
        for (const Signal& signal : channels) {
            // Samples must lie between -1 and 1, as only the low 16 bits are kept. A negative
            // value wraps in size_t, and its low bytes are its two's complement: -1 gives FF FF.
            samples += littleEndian(static_cast<size_t>(std::lround(signal[i] * 32767)), 2);
        }
    }
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", samples));
}

std::string encodeMp3(const Channels& channels) {
    // LAME's encoders share tables that each of them fills anew.
    static std::mutex encoding;
    const std::lock_guard lock(encoding);

    // Closes the encoder on every way out, also when checked() throws.
    const std::unique_ptr<lame_global_flags, int (*)(lame_t)> encoder(lame_init(), lame_close);
    lame_t lame = encoder.get();
    const auto channelCount = static_cast<int>(channels.size());
    lame_set_in_samplerate(lame, sampleRate);
    lame_set_out_samplerate(lame, sampleRate);
    lame_set_num_channels(lame, channelCount);
    lame_set_brate(lame, kilobitsPerChannel * channelCount);
    checked(lame_init_params(lame));

    const auto length = static_cast<int>(channels.front().size());
    const int room = length * 5 / 4 + 2 * 7200;  // LAME's worst case, for the samples and the flush
    std::vector<unsigned char> bytes(static_cast<size_t>(room));
    // Passes the first and last channel as left and right, which are the same signal in mono.
    size_t size = checked(lame_encode_buffer_ieee_double(lame, channels.front().data(),
                                                         channels.back().data(), length, bytes.data(), room));
    // Appends the frames LAME still holds back, with only the remaining room on offer; without
    // this the end of the sound would be lost.
    size += checked(lame_encode_flush(lame, bytes.data() + size, room - static_cast<int>(size)));
    lame_get_lametag_frame(lame, bytes.data(), size);  // over the blank first frame kept for it
    bytes.resize(size);
    return {bytes.begin(), bytes.end()};
}

}  // namespace assets::sounds
