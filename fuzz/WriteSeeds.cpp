// Writes the short WAV files the conversion fuzzers start from into the folder given as the
// argument: the sample formats, channel counts and chunk layouts the encoder takes in. fuzz/run.sh
// encodes them with xwmaconv to seed the decoding fuzzer as well.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

namespace {

void putLe(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(value >> (8 * i)));
}

struct Seed {
    const char* name;
    std::uint16_t formatTag;  // 1 integer PCM, 3 float
    std::uint16_t channels;
    std::uint32_t sampleRate;
    std::uint16_t bits;
    std::uint32_t frames;
    bool oddChunk;  // an odd-sized chunk with its pad byte before the data
};

// A tone in `bits`-bit samples; float files carry a NaN and both infinities as well.
std::string samples(const Seed& seed) {
    std::string out;
    const int bytes = seed.bits / 8;
    for (std::uint32_t i = 0; i < seed.frames * seed.channels; ++i) {
        const double value = 0.4 * std::sin(0.07 * i);
        if (seed.formatTag == 3) {
            float sample = static_cast<float>(value);
            if (i == 7) sample = std::numeric_limits<float>::quiet_NaN();
            if (i == 9) sample = std::numeric_limits<float>::infinity();
            if (i == 11) sample = -std::numeric_limits<float>::infinity();
            out.append(reinterpret_cast<const char*>(&sample), sizeof sample);
        } else if (bytes == 1) {
            out.push_back(static_cast<char>(128 + std::lround(value * 127)));
        } else {
            const double scale = std::ldexp(1.0, seed.bits - 1) - 1;
            putLe(out, static_cast<std::uint32_t>(std::lround(value * scale)), bytes);
        }
    }
    return out;
}

std::string waveFile(const Seed& seed) {
    const std::string data = samples(seed);
    const std::uint32_t frameBytes = seed.channels * (seed.bits / 8u);
    std::string body = "WAVEfmt ";
    putLe(body, 16, 4);
    putLe(body, seed.formatTag, 2);
    putLe(body, seed.channels, 2);
    putLe(body, seed.sampleRate, 4);
    putLe(body, seed.sampleRate * frameBytes, 4);
    putLe(body, frameBytes, 2);
    putLe(body, seed.bits, 2);
    if (seed.oddChunk) body += std::string("junk\3\0\0\0abc\0", 12);
    body += "data";
    putLe(body, static_cast<std::uint32_t>(data.size()), 4);
    body += data;
    if (data.size() % 2 != 0) body.push_back('\0');
    std::string file = "RIFF";
    putLe(file, static_cast<std::uint32_t>(body.size()), 4);
    return file + body;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const std::vector<Seed> seeds{
        {"mono-16bit-8000.wav", 1, 1, 8000, 16, 800, false},
        {"stereo-16bit-22050.wav", 1, 2, 22050, 16, 1500, false},
        {"mono-8bit-11025-odd-chunk.wav", 1, 1, 11025, 8, 1001, true},
        {"mono-float-16000.wav", 3, 1, 16000, 32, 1000, false},
        {"three-24bit-32000.wav", 1, 3, 32000, 24, 600, false},
        {"nine-16bit-44100.wav", 1, 9, 44100, 16, 300, false},
    };
    for (const Seed& seed : seeds) {
        std::ofstream(std::filesystem::path(argv[1]) / seed.name, std::ios::binary)
            << waveFile(seed);
    }
    return 0;
}
