// Turns a score into music in two steps around the soundfont renderer:
//   score_bake midi <score> <out.mid>            a loop is written three times over
//   score_bake finish <score> <raw.wav> <out.wav> cut, faded and levelled
// A loop keeps only its middle pass, which starts with the previous pass still ringing and ends
// cross-faded into the end of the first, so it joins itself without a seam.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "art/audio/tools/score.h"
#include "art/audio/tools/wav_file.h"

namespace Audio = Taluma::Art::Audio;

namespace {

constexpr int Division = 480;     // ticks per beat
constexpr float MusicPeak = 0.8f; // levelled peak: headroom under full scale

void PutVar(std::vector<unsigned char>& out, std::uint32_t v) {
    unsigned char bytes[5];
    int n = 0;
    do {
        bytes[n++] = static_cast<unsigned char>(v & 0x7f);
        v >>= 7;
    } while (v != 0);
    while (n-- > 0)
        out.push_back(static_cast<unsigned char>(bytes[n] | (n > 0 ? 0x80 : 0)));
}

void PutTrack(std::ofstream& file, const std::multimap<std::uint32_t, std::vector<unsigned char>>& events) {
    std::vector<unsigned char> body;
    std::uint32_t last = 0;
    for (const auto& [tick, bytes] : events) {
        PutVar(body, tick - last);
        body.insert(body.end(), bytes.begin(), bytes.end());
        last = tick;
    }
    PutVar(body, 0);
    body.insert(body.end(), {0xff, 0x2f, 0x00});
    const auto size = static_cast<std::uint32_t>(body.size());
    const unsigned char head[] = {'M',
                                  'T',
                                  'r',
                                  'k',
                                  static_cast<unsigned char>(size >> 24),
                                  static_cast<unsigned char>(size >> 16),
                                  static_cast<unsigned char>(size >> 8),
                                  static_cast<unsigned char>(size)};
    file.write(reinterpret_cast<const char*>(head), 8);
    file.write(reinterpret_cast<const char*>(body.data()), static_cast<std::streamsize>(body.size()));
}

std::uint32_t Tick(double beat) {
    return static_cast<std::uint32_t>(std::lround(beat * Division));
}

void WriteMidi(const Audio::Score& score, const std::filesystem::path& path) {
    const int passes = score.Loop ? 3 : 1;
    const double passBeats = score.Beats();
    std::ofstream file(path, std::ios::binary);
    const auto tracks = static_cast<unsigned char>(score.Parts.size() + 1);
    const unsigned char header[] = {
        'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, tracks, Division >> 8, Division & 0xff};
    file.write(reinterpret_cast<const char*>(header), sizeof header);

    std::multimap<std::uint32_t, std::vector<unsigned char>> tempo;
    const auto micros = static_cast<std::uint32_t>(std::lround(60000000.0 / score.Tempo));
    tempo.insert({0,
                  {0xff, 0x51, 0x03, static_cast<unsigned char>(micros >> 16),
                   static_cast<unsigned char>(micros >> 8), static_cast<unsigned char>(micros)}});
    PutTrack(file, tempo);

    for (std::size_t i = 0; i < score.Parts.size(); ++i) {
        const auto& part = score.Parts[i];
        const auto channel = static_cast<unsigned char>(i < 9 ? i : i + 1); // 9 is the drum kit
        std::multimap<std::uint32_t, std::vector<unsigned char>> events;
        auto control = [&](unsigned char number, int value) {
            events.insert({0,
                           {static_cast<unsigned char>(0xb0 | channel), number,
                            static_cast<unsigned char>(std::clamp(value, 0, 127))}});
        };
        control(7, part.Volume);
        control(10, part.Pan);
        control(91, part.Reverb);
        control(93, 0);
        events.insert(
            {0, {static_cast<unsigned char>(0xc0 | channel), static_cast<unsigned char>(part.Program)}});
        for (int pass = 0; pass < passes; ++pass) {
            for (const auto& n : part.Notes) {
                const double start = n.Beat + pass * passBeats;
                const auto pitch = static_cast<unsigned char>(std::clamp(n.Pitch, 0, 127));
                // Equal ticks keep their order of insertion, so an off lands before the next note's on.
                events.insert(
                    {Tick(start + n.Length), {static_cast<unsigned char>(0x80 | channel), pitch, 0}});
                events.insert({Tick(start),
                               {static_cast<unsigned char>(0x90 | channel), pitch,
                                static_cast<unsigned char>(n.Velocity)}});
            }
        }
        PutTrack(file, events);
    }
    if (!file)
        throw std::runtime_error("cannot write " + path.string());
}

// A gentle high-pass (one pole at 20 Hz) over the whole render: the low strings and drums leave
// an offset the speaker would only push against.
void RemoveOffset(Audio::Wave& wave) {
    const auto channels = static_cast<std::size_t>(wave.Channels);
    const double keep = std::exp(-2 * 3.14159265358979 * 20.0 / wave.Rate);
    for (std::size_t c = 0; c < channels; ++c) {
        double x1 = 0, y1 = 0;
        for (std::size_t i = c; i < wave.Samples.size(); i += channels) {
            const double x = wave.Samples[i];
            y1 = x - x1 + keep * y1;
            x1 = x;
            wave.Samples[i] = static_cast<float>(y1);
        }
    }
}

void Finish(const Audio::Score& score, const std::filesystem::path& rawPath,
            const std::filesystem::path& outPath) {
    Audio::Wave raw = Audio::ReadWav(rawPath);
    RemoveOffset(raw);
    const auto channels = static_cast<std::size_t>(raw.Channels);
    const double rate = raw.Rate;
    Audio::Wave out{raw.Rate, raw.Channels, {}};
    if (score.Loop) {
        const auto length = static_cast<std::size_t>(std::lround(score.Seconds() * rate));
        if (raw.Frames() < 2 * length)
            throw std::runtime_error("the render is shorter than two passes");
        out.Samples.assign(raw.Samples.begin() + static_cast<std::ptrdiff_t>(length * channels),
                           raw.Samples.begin() + static_cast<std::ptrdiff_t>(2 * length * channels));
        // The renderer does not play two passes quite alike (its voices drift), so the middle
        // pass's end would meet its own start with a tick. Its last half second is cross-faded
        // into the end of the first pass, which leads into that start sample for sample.
        const auto fade = std::min(length, static_cast<std::size_t>(rate / 2));
        for (std::size_t f = 0; f < fade; ++f) {
            const double w = 0.5 - 0.5 * std::cos(3.14159265358979 * (static_cast<double>(f) + 0.5) /
                                                  static_cast<double>(fade));
            const std::size_t at = length - fade + f;
            for (std::size_t c = 0; c < channels; ++c) {
                float& s = out.Samples[at * channels + c];
                s = static_cast<float>((1 - w) * s + w * raw.Samples[at * channels + c]);
            }
        }
    } else {
        const auto length =
            std::min(raw.Frames(), static_cast<std::size_t>((score.Seconds() + score.Tail) * rate));
        out.Samples.assign(raw.Samples.begin(),
                           raw.Samples.begin() + static_cast<std::ptrdiff_t>(length * channels));
        // The ring is cut by a fade over the last part of the tail, to silence at the end.
        const auto fade = std::min(length, static_cast<std::size_t>(std::max(0.2, score.Tail * 0.6) * rate));
        for (std::size_t f = 0; f < fade; ++f) {
            const double x = static_cast<double>(f) / static_cast<double>(fade);
            const auto g = static_cast<float>(0.5 + 0.5 * std::cos(3.14159265358979 * (1 - x)));
            for (std::size_t c = 0; c < channels; ++c)
                out.Samples[(length - 1 - f) * channels + c] *= g * 1.0f;
        }
        for (std::size_t c = 0; c < channels && length > 0; ++c)
            out.Samples[(length - 1) * channels + c] = 0;
    }
    float peak = 0;
    for (float s : out.Samples)
        peak = std::max(peak, std::abs(s));
    if (peak < 1e-5f)
        throw std::runtime_error("the render is silent");
    for (float& s : out.Samples)
        s *= MusicPeak / peak;
    Audio::WriteWav(outPath, out);
}

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (!((mode == "midi" && argc == 4) || (mode == "finish" && argc == 5))) {
        std::cerr << "usage: score_bake midi <score> <out.mid> | finish <score> <raw.wav> <out.wav>\n";
        return 2;
    }
    try {
        std::ifstream file(argv[2]);
        std::stringstream text;
        text << file.rdbuf();
        const Audio::Score score = Audio::ParseScore(text.str());
        if (mode == "midi")
            WriteMidi(score, argv[3]);
        else
            Finish(score, argv[3], argv[4]);
    } catch (const std::exception& e) {
        std::cerr << argv[2] << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}
