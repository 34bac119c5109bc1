/*
 * Works out a sound's playing time from its headers: soundLength() sends RIFF data to a walk over
 * the chunks and anything else to a walk over the MPEG frames. Reads past the end give 0, so a
 * truncated header cannot overrun the buffer.
 */
#include "platform/sound_file.hpp"

#include <cstdint>

namespace ashvolo {
namespace {

using Seconds = std::chrono::duration<double>;

std::uint32_t byteAt(std::string_view bytes, size_t at) {
    return at < bytes.size() ? static_cast<unsigned char>(bytes[at]) : 0;
}

std::uint32_t littleEndianAt(std::string_view bytes, size_t at) {
    return byteAt(bytes, at) | byteAt(bytes, at + 1) << 8 | byteAt(bytes, at + 2) << 16 |
           byteAt(bytes, at + 3) << 24;
}

std::optional<Duration> wavLength(std::string_view bytes) {
    double bytesPerSecond = 0;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const std::string_view chunk = bytes.substr(at, 4);
        const size_t size = littleEndianAt(bytes, at + 4);
        // Byte 8 of the chunk's content starts the average bytes per second: 176400 with 352800
        // bytes of data gives 2 seconds.
        if (chunk == "fmt ") bytesPerSecond = littleEndianAt(bytes, at + 16);
        if (chunk == "data" && bytesPerSecond > 0) return Seconds(size / bytesPerSecond);
        // Chunks are padded to an even length, and the padding is not part of the size.
        at += 8 + size + size % 2;
    }
    return {};
}

std::optional<Duration> mp3Length(std::string_view bytes) {
    constexpr int kilobitRates[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    constexpr int sampleRates[4] = {44100, 48000, 32000, 0};
    constexpr int samplesPerFrame = 1152;

    size_t at = 0;
    // The tag's size has seven bits in each byte and leaves out the 10-byte header: 0, 0, 2, 1
    // means 257, so the frames start at 267.
    if (bytes.starts_with("ID3"))
        at =
            10 + (byteAt(bytes, 6) << 21 | byteAt(bytes, 7) << 14 | byteAt(bytes, 8) << 7 | byteAt(bytes, 9));

    Seconds length{};
    while (byteAt(bytes, at) == 0xff && (byteAt(bytes, at + 1) & 0xfe) == 0xfa) {
        const std::uint32_t format = byteAt(bytes, at + 2);
        const int bitRate = kilobitRates[format >> 4] * 1000, sampleRate = sampleRates[format >> 2 & 3];
        if (bitRate == 0 || sampleRate == 0) break;
        length += Seconds(1.0 * samplesPerFrame / sampleRate);
        // 144 * 128000 / 44100 is 417 whole bytes, and the padding bit adds one.
        at += samplesPerFrame / 8 * bitRate / sampleRate + (format >> 1 & 1);
    }
    if (length == Seconds::zero()) return {};
    return length;
}

}  // namespace

std::optional<Duration> soundLength(std::string_view bytes) {
    return bytes.starts_with("RIFF") ? wavLength(bytes) : mp3Length(bytes);
}

}  // namespace ashvolo
