// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sounds made for checking the real sound output, and what a recording of
// the sound server's null sink heard: the raw mono s16le 44100 Hz file that
// `parec` writes while it runs, read as it grows.

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace son {

constexpr int kTaux = 44100;
constexpr std::size_t kBloc = kTaux / 100;  // 10 ms

// A WAVE image (mono, 16 bits, 44100 Hz) of a sine of the given frequency,
// length and amplitude.
inline std::string Onde(double frequence, int ms, int amplitude = 12000) {
    const int n = kTaux * ms / 1000;
    std::string pcm;
    for (int i = 0; i < n; ++i) {
        const auto v =
            static_cast<std::int16_t>(amplitude * std::sin(2 * M_PI * frequence * i / kTaux));
        pcm += static_cast<char>(v & 0xFF);
        pcm += static_cast<char>((v >> 8) & 0xFF);
    }
    auto le32 = [](std::uint32_t v) {
        return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    };
    auto le16 = [](std::uint16_t v) { return std::string{char(v), char(v >> 8)}; };
    return "RIFF" + le32(static_cast<std::uint32_t>(36 + pcm.size())) + "WAVEfmt " + le32(16) +
           le16(1) + le16(1) + le32(kTaux) + le32(kTaux * 2) + le16(2) + le16(16) + "data" +
           le32(static_cast<std::uint32_t>(pcm.size())) + pcm;
}

// The recording so far, sample by sample.
class Enregistrement {
public:
    explicit Enregistrement(const std::string& chemin)
        : fd_(::open(chemin.c_str(), O_RDONLY | O_CLOEXEC)) {}
    ~Enregistrement() {
        if (fd_ >= 0) ::close(fd_);
    }
    Enregistrement(const Enregistrement&) = delete;
    Enregistrement& operator=(const Enregistrement&) = delete;

    bool ouvert() const { return fd_ >= 0; }

    // Reads what the recorder added since the last call (whole samples only).
    void Lire() {
        char tampon[65536];
        for (ssize_t n; fd_ >= 0 && (n = ::read(fd_, tampon, sizeof tampon)) > 0;) {
            reste_.append(tampon, static_cast<std::size_t>(n));
            std::size_t i = 0;
            for (; i + 1 < reste_.size(); i += 2)
                s_.push_back(
                    static_cast<std::int16_t>(static_cast<unsigned char>(reste_[i]) |
                                              static_cast<unsigned char>(reste_[i + 1]) << 8));
            reste_.erase(0, i);
        }
    }

    const std::vector<std::int16_t>& echantillons() const { return s_; }

    // What each whole 10 ms block from sample `debut` on holds: '.' for
    // silence (or a block only partly filled, at an edge), 'A' for 440 Hz,
    // 'B' for 880 Hz, '?' for anything else.
    std::string Trace(std::size_t debut = 0) const {
        std::string trace;
        for (std::size_t i = debut; i + kBloc <= s_.size(); i += kBloc) {
            double e = 0;
            int croisements = 0;
            for (std::size_t k = i; k < i + kBloc; ++k) {
                e += std::abs(s_[k]);
                if (k > i) croisements += (s_[k - 1] < 0) != (s_[k] < 0);
            }
            const double hz = croisements * kTaux / (2.0 * kBloc);
            trace += e / kBloc < 5000           ? '.'
                     : std::abs(hz - 440) < 120 ? 'A'
                     : std::abs(hz - 880) < 200 ? 'B'
                                                : '?';
        }
        return trace;
    }

private:
    int fd_;
    std::string reste_;
    std::vector<std::int16_t> s_;
};

// Polls until `vu` answers true, every `pas`, for at most `limite`.
inline bool Attendre(const std::function<bool()>& vu, std::chrono::steady_clock::duration limite,
                     std::chrono::steady_clock::duration pas) {
    for (const auto fin = std::chrono::steady_clock::now() + limite;
         std::chrono::steady_clock::now() < fin; std::this_thread::sleep_for(pas))
        if (vu()) return true;
    return vu();
}

// A trace in runs, for reading: "..........AAAB" gives ".x10 Ax3 Bx1".
inline std::string Resume(const std::string& trace) {
    std::string r;
    for (std::size_t i = 0; i < trace.size();) {
        std::size_t j = i;
        while (j < trace.size() && trace[j] == trace[i]) ++j;
        r += (r.empty() ? "" : " ") + std::string(1, trace[i]) + "x" + std::to_string(j - i);
        i = j;
    }
    return r;
}

}  // namespace son
