// Compares a decoded file with its source: finds the lag that aligns them best, then prints
// the lag, the SNR and the segmental SNR (median-free mean over 1024-sample segments,
// each clamped to -10..80 dB) in dB. Both inputs: 16-bit PCM WAV, same channel count.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The samples of one file, with channel c of frame f at index f * channels + c. frames() divides
// by channels, so it may be called only once channels is non-zero, which readWav ensures by
// throwing otherwise.
struct Pcm {
    int channels = 0;
    std::vector<double> samples;  // interleaved
    size_t frames() const { return samples.size() / static_cast<size_t>(channels); }
};

// The top byte is widened to unsigned before its shift, because shifting it into bit 31 of an int
// would make the value negative.
uint32_t le32(const unsigned char* p) {
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
}

Pcm readWav(const char* path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0)
        throw std::runtime_error(std::string("not a WAV file: ") + path);
    Pcm pcm;
    // Chunks start after the 12-byte RIFF header, each with a 4-byte name and a 4-byte size ahead
    // of its body.
    for (size_t pos = 12; pos + 8 <= bytes.size();) {
        const uint32_t size = le32(&bytes[pos + 4]);
        if (std::memcmp(&bytes[pos], "fmt ", 4) == 0) pcm.channels = bytes[pos + 10];
        if (std::memcmp(&bytes[pos], "data", 4) == 0) {
            // A data chunk that announces more than the file holds is cut at the end of the file,
            // and a lone last byte is dropped.
            const size_t end = std::min(bytes.size(), pos + 8 + size);
            for (size_t i = pos + 8; i + 1 < end; i += 2)
                pcm.samples.push_back(static_cast<int16_t>(bytes[i] | bytes[i + 1] << 8));
            // The walk ends at the first data chunk, so a fmt chunk is found only if it comes
            // earlier.
            break;
        }
        // An odd-sized chunk is followed by a pad byte: size 3 moves on by 8 + 3 + 1 = 12.
        pos += 8 + size + (size & 1);
    }
    if (pcm.channels == 0) throw std::runtime_error(std::string("no fmt chunk: ") + path);
    return pcm;
}

// Sums the squared differences between frame i of ref and frame i + lag of test, on every step-th
// frame. Frames outside test count as silence, so a lag that slides the signals apart costs the
// full energy of ref there.
double errorAt(const Pcm& ref, const Pcm& test, long lag, size_t step) {
    double error = 0;
    const size_t frames = ref.frames();
    for (size_t i = 0; i < frames; i += step) {
        const long j = static_cast<long>(i) + lag;
        for (int c = 0; c < ref.channels; ++c) {
            const double t = j >= 0 && static_cast<size_t>(j) < test.frames()
                                 ? test.samples[static_cast<size_t>(j) * test.channels + c]
                                 : 0.0;
            const double d = ref.samples[i * ref.channels + c] - t;
            error += d * d;
        }
    }
    return error;
}

// Tries each lag from -range to range on one frame in seven. Lag 0 is the starting point and only
// a strictly smaller error replaces it, so a tie keeps the earlier choice.
long bestLag(const Pcm& ref, const Pcm& test, long range) {
    long best = 0;
    double bestError = errorAt(ref, test, 0, 7);
    for (long lag = -range; lag <= range; ++lag) {
        const double e = errorAt(ref, test, lag, 7);
        if (e < bestError) {
            bestError = e;
            best = lag;
        }
    }
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: audio_compare <source.wav> <decoded.wav> [max-lag]\n");
        return 2;
    }
    const Pcm ref = readWav(argv[1]);
    const Pcm test = readWav(argv[2]);
    const long range = argc > 3 ? std::stol(argv[3]) : 2200;
    const long lag = bestLag(ref, test, range);
    constexpr size_t kSegment = 1024;
    double signal = 0, noise = 0, segmentSum = 0;
    size_t segments = 0;
    for (size_t start = 0; start < ref.frames(); start += kSegment) {
        double s = 0, n = 0;
        for (size_t i = start; i < std::min(ref.frames(), start + kSegment); ++i) {
            const long j = static_cast<long>(i) + lag;
            for (int c = 0; c < ref.channels; ++c) {
                const double r = ref.samples[i * ref.channels + c];
                const double t = j >= 0 && static_cast<size_t>(j) < test.frames()
                                     ? test.samples[static_cast<size_t>(j) * test.channels + c]
                                     : 0.0;
                s += r * r;
                n += (r - t) * (r - t);
            }
        }
        signal += s;
        noise += n;
        // A segment where the source is silent has no meaningful ratio and stays out of the mean,
        // but its noise still counts in the overall SNR.
        if (s > 0) {
            // The floor on n avoids a division by zero: s = 1e6 with n = 0 gives 150 dB, clamped
            // to 80, while n = 1e4 gives 20 dB.
            segmentSum += std::clamp(10 * std::log10(s / std::max(n, 1e-9)), -10.0, 80.0);
            ++segments;
        }
    }
    std::printf("lag %ld  snr %.2f dB  segsnr %.2f dB  frames %zu/%zu\n", lag,
                10 * std::log10(signal / std::max(noise, 1e-9)),
                segments ? segmentSum / static_cast<double>(segments) : 0.0, ref.frames(),
                test.frames());
    return 0;
}
