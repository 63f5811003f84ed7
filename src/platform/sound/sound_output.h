// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sound output over the desktop's sound server (PulseAudio, or PipeWire's
// PulseAudio service). One stream, corked while silent so that nothing runs
// between sounds; a new sound flushes what plays and starts at once. Without
// a server every call is silently ignored.

#include <cstdint>
#include <memory>
#include <string_view>

namespace platform {

class SoundOutput {
public:
    SoundOutput();
    ~SoundOutput();
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    // The format of the game's sounds (all alike): the stream is opened for it.
    void setFormat(std::string_view waveBytes);
    // Plays a WAVE image, copied for the server before this returns; cuts off
    // the playing sound.
    void play(std::string_view waveBytes);
    // Whether a server answered.
    bool connected() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
