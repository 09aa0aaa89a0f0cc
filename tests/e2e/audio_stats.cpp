// Reads a raw recording (signed 16-bit little-endian, stereo, 44100 Hz) and
// prints what the end-to-end tests judge by: the overall RMS amplitude (0..1),
// the number of separate bursts of sound, and when the first one starts.
//   audio_stats FILE  ->  rms=0.1234 bursts=5 first=1.23 last=5.67 seconds=9.00
// Given FROM and COUNT, it also counts the whole seconds FROM + i .. FROM + i + 1
// (i below COUNT) that hold any sound, and draws them, '#' sounding, '.' not:
//   audio_stats FILE 1.5 60  ->  ... sounding=58 map=##.###...
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: audio_stats FILE [FROM COUNT]\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "audio_stats: cannot open %s\n", argv[1]);
        return 2;
    }
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t frames = bytes.size() / 4;
    constexpr int kRate = 44100;
    constexpr size_t kWindow = kRate / 50;  // 20 ms
    constexpr double kThreshold = 0.01;     // RMS of a window that counts as sound
    constexpr double kGap = 0.15;           // silence that separates two bursts, seconds

    double total = 0;
    int bursts = 0;
    double first = -1, last = -1, quiet_since = 0;
    bool in_burst = false;
    const double from = argc == 4 ? std::atof(argv[2]) : 0;
    const int count = argc == 4 ? std::atoi(argv[3]) : 0;
    std::string map(static_cast<size_t>(count > 0 ? count : 0), '.');
    for (size_t w = 0; w * kWindow < frames; ++w) {
        double sum = 0;
        size_t n = 0;
        for (size_t f = w * kWindow; f < frames && f < (w + 1) * kWindow; ++f) {
            for (int c = 0; c < 2; ++c) {
                const auto lo = static_cast<uint8_t>(bytes[f * 4 + c * 2]);
                const auto hi = static_cast<uint8_t>(bytes[f * 4 + c * 2 + 1]);
                const double v = static_cast<int16_t>(lo | (hi << 8)) / 32768.0;
                sum += v * v;
                ++n;
            }
        }
        total += sum;
        const double rms = n ? std::sqrt(sum / n) : 0;
        const double t = static_cast<double>(w * kWindow) / kRate;
        if (rms >= kThreshold) {
            const double into = t - from;
            if (into >= 0 && into < count) map[static_cast<size_t>(into)] = '#';
            if (!in_burst && (bursts == 0 || t - quiet_since >= kGap)) {
                ++bursts;
                if (first < 0) first = t;
            }
            in_burst = true;
            last = t;
        } else if (in_burst) {
            in_burst = false;
            quiet_since = t;
        }
    }
    const double rms = frames ? std::sqrt(total / (frames * 2.0)) : 0;
    std::printf("rms=%.4f bursts=%d first=%.2f last=%.2f seconds=%.2f", rms, bursts, first, last,
                static_cast<double>(frames) / kRate);
    if (argc == 4) {
        int sounding = 0;
        for (const char c : map) sounding += c == '#';
        std::printf(" sounding=%d map=%s", sounding, map.c_str());
    }
    std::printf("\n");
    return 0;
}
