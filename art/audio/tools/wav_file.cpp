// WAV files: the RIFF header, a format chunk and one data chunk.
#include "art/audio/tools/wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace Taluma::Art::Audio {

namespace {

// Converts between interleaved float samples in memory and RIFF bytes on disk. WriteWav assembles
// the whole file in a buffer through the little-endian Put helpers and writes it in one go.
// ReadWav loads the whole file and walks it chunk by chunk, decoding numbers with Get. Output is
// 16-bit PCM, while input may also be 32-bit float.
void Put16(std::vector<char>& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
}

void Put32(std::vector<char>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

// Copies exactly four characters, without the terminator, so a shorter tag needs its padding
// spelled out, as in "fmt ".
void PutTag(std::vector<char>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

// Lowest byte first, for up to four bytes: 0x44 0xac read as two bytes gives 0xac44, or 44100.
std::uint32_t Get(const std::vector<unsigned char>& in, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v |= static_cast<std::uint32_t>(in[at + static_cast<std::size_t>(i)]) << (8 * i);
    return v;
}

} // namespace

void WriteWav(const std::filesystem::path& path, const Wave& wave) {
    const auto dataBytes = static_cast<std::uint32_t>(wave.Samples.size() * 2);
    std::vector<char> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own 8-byte tag and size field, hence 36 of the 44 header bytes.
    // One second of mono at 48000 Hz has 96000 data bytes and stores 96036.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, static_cast<std::uint16_t>(wave.Channels));
    Put32(out, static_cast<std::uint32_t>(wave.Rate));
    Put32(out, static_cast<std::uint32_t>(wave.Rate * wave.Channels * 2));
    Put16(out, static_cast<std::uint16_t>(wave.Channels * 2));
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (float s : wave.Samples) {
        // Without the clamp a sample beyond full scale would wrap to the opposite sign in the
        // 16-bit cast. Scaling by 32767 maps -1 to -32767 and 1 to 32767.
        const float c = std::clamp(s, -1.0f, 1.0f);
        Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(c * 32767.0f))));
    }
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    if (!file)
        throw std::runtime_error("Cannot write " + path.string());
}

Wave ReadWav(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("Cannot open " + path.string());
    const std::vector<unsigned char> in((std::istreambuf_iterator<char>(file)),
                                        std::istreambuf_iterator<char>());
    if (in.size() < 12 || std::memcmp(in.data(), "RIFF", 4) != 0 ||
        std::memcmp(in.data() + 8, "WAVE", 4) != 0) {
        throw std::runtime_error("Not a WAV file: " + path.string());
    }
    Wave wave;
    int format = 0;
    int bits = 0;
    std::size_t at = 12;
    while (at + 8 <= in.size()) {
        const std::uint32_t size = Get(in, at + 4, 4);
        const std::size_t body = at + 8;
        // A chunk that claims more bytes than the file holds is cut at the file's end, so a
        // truncated data chunk still yields the samples present.
        const std::size_t end = std::min(in.size(), body + size);
        if (std::memcmp(in.data() + at, "fmt ", 4) == 0 && size >= 16) {
            format = static_cast<int>(Get(in, body, 2));
            wave.Channels = static_cast<int>(Get(in, body + 2, 2));
            wave.Rate = static_cast<int>(Get(in, body + 4, 4));
            bits = static_cast<int>(Get(in, body + 14, 2));
            // 0xfffe marks the extensible layout, where the real format code is the first two
            // bytes of the sub-format field at offset 24.
            if (format == 0xfffe && size >= 26)
                format = static_cast<int>(Get(in, body + 24, 2));
        } else if (std::memcmp(in.data() + at, "data", 4) == 0) {
            // The format chunk has to come before the data: until it is read, format is 0 and a
            // data chunk is rejected.
            if (format == 1 && bits == 16) {
                // An incomplete sample at the end is dropped. Dividing by 32768 maps -32768 to
                // exactly -1 and keeps 32767 just below 1.
                for (std::size_t i = body; i + 2 <= end; i += 2) {
                    wave.Samples.push_back(static_cast<float>(static_cast<std::int16_t>(Get(in, i, 2))) /
                                           32768.0f);
                }
            } else if (format == 3 && bits == 32) {
                for (std::size_t i = body; i + 4 <= end; i += 4) {
                    const std::uint32_t raw = Get(in, i, 4);
                    float v;
                    std::memcpy(&v, &raw, 4);
                    wave.Samples.push_back(v);
                }
            } else {
                throw std::runtime_error("Unsupported sample format in " + path.string());
            }
        }
        // Chunks are padded to an even length that their size does not count: a 5-byte chunk at 12
        // puts the next one at 26.
        at = body + size + (size & 1);
    }
    if (wave.Channels < 1)
        throw std::runtime_error("No format chunk in " + path.string());
    return wave;
}

} // namespace Taluma::Art::Audio
