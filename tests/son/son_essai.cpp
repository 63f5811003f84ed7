// Plays two sounds through the real sound output a few milliseconds apart, or
// checks a recording of them: the first must be cut off where the second
// starts, and the second must play whole.
//
//   son_essai play          plays A (440 Hz, 600 ms) then, 40 ms later, B (880 Hz, 250 ms)
//   son_essai check FILE    checks a raw mono s16le 44100 Hz recording of that

#include <chrono>
#include <cmath>
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/sound/sound_output.h"

namespace {

constexpr int kRate = 44100;

std::string Wave(double frequence, int ms) {
    const int n = kRate * ms / 1000;
    std::string pcm;
    for (int i = 0; i < n; ++i) {
        const auto v = static_cast<std::int16_t>(12000 * std::sin(2 * M_PI * frequence * i / kRate));
        pcm += static_cast<char>(v & 0xFF);
        pcm += static_cast<char>((v >> 8) & 0xFF);
    }
    auto le32 = [](std::uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    auto le16 = [](std::uint16_t v) { return std::string{char(v), char(v >> 8)}; };
    return "RIFF" + le32(static_cast<std::uint32_t>(36 + pcm.size())) + "WAVEfmt " + le32(16) + le16(1) + le16(1) +
           le32(kRate) + le32(kRate * 2) + le16(2) + le16(16) + "data" + le32(static_cast<std::uint32_t>(pcm.size())) + pcm;
}

// Dominant frequency of a block by counting zero crossings.
double Frequence(const std::vector<std::int16_t>& s, std::size_t debut, std::size_t n) {
    int croisements = 0;
    for (std::size_t i = debut + 1; i < debut + n; ++i) croisements += (s[i - 1] < 0) != (s[i] < 0);
    return croisements * kRate / (2.0 * static_cast<double>(n));
}

int Jouer() {
    platform::SoundOutput sortie;
    const std::string a = Wave(440, 600), b = Wave(880, 250);
    sortie.setFormat(a);
    // Wait for the server with a generous limit; the result does not depend on it.
    for (int i = 0; i < 500 && !sortie.connected(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (!sortie.connected()) {
        std::fprintf(stderr, "no sound server\n");
        return 2;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the stream opens
    sortie.play(a);
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
    sortie.play(b);
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));  // let B play out before closing
    return 0;
}

int Verifier(const char* chemin) {
    std::ifstream f(chemin, std::ios::binary);
    std::vector<std::int16_t> s;
    for (std::int16_t v; f.read(reinterpret_cast<char*>(&v), 2);) s.push_back(v);
    const std::size_t bloc = kRate / 100;  // 10 ms
    std::vector<char> vu;                  // per block: '.', 'A' or 'B'
    for (std::size_t i = 0; i + bloc <= s.size(); i += bloc) {
        double e = 0;
        for (std::size_t k = i; k < i + bloc; ++k) e += std::abs(s[k]);
        if (e / bloc < 5000) {  // silence, or a block only partly filled (an edge)
            vu.push_back('.');
            continue;
        }
        const double hz = Frequence(s, i, bloc);
        vu.push_back(std::abs(hz - 440) < 120 ? 'A' : std::abs(hz - 880) < 200 ? 'B' : '?');
    }
    std::string trace(vu.begin(), vu.end());
    const auto premierA = trace.find('A'), premierB = trace.find('B'), dernierB = trace.rfind('B');
    const std::size_t a = premierA == std::string::npos ? 0 : std::count(trace.begin(), trace.end(), 'A');
    const std::size_t b = premierB == std::string::npos ? 0 : dernierB - premierB + 1;
    std::printf("%s\nA: %zu blocks of 10 ms, B: %zu blocks\n", trace.c_str(), a, b);
    bool ok = true;
    if (premierA == std::string::npos || premierB == std::string::npos || premierB < premierA) ok = false;
    // A is cut off: far less than its 600 ms, and nothing of it after B starts.
    if (a < 1 || a > 20 || trace.find('A', premierB) != std::string::npos) ok = false;
    // B plays whole: 250 ms, within a block or two either side.
    if (b < 23 || b > 27) ok = false;
    std::puts(ok ? "OK" : "FAIL");
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "play") == 0) return Jouer();
    if (argc >= 3 && std::strcmp(argv[1], "check") == 0) return Verifier(argv[2]);
    std::fprintf(stderr, "usage: son_essai play | check FILE\n");
    return 2;
}
