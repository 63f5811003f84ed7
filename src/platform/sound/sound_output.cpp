// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sound/sound_output.h"

#include <pulse/pulseaudio.h>

#include <atomic>
#include <iterator>
#include <list>
#include <memory>

#include "platform/sound/wave.h"

namespace platform {

struct SoundOutput::Impl {
    pa_threaded_mainloop* loop = nullptr;
    pa_context* context = nullptr;
    pa_stream* stream = nullptr;
    pa_sample_spec spec{};
    bool specKnown = false;
    bool ready = false;
    // No server answered: nothing is ever played (the game does not reconnect).
    std::atomic<bool> silent{false};
    std::uint64_t generation = 0;  // which sound a drain belongs to

    struct Drain {
        Impl* impl;
        std::uint64_t generation;
        std::list<Drain>::iterator self;
    };
    std::list<Drain> drains;  // owned here, so none is lost if the stream goes first

    static void onContext(pa_context* c, void* self) {
        auto* impl = static_cast<Impl*>(self);
        const pa_context_state_t etat = pa_context_get_state(c);
        impl->ready = etat == PA_CONTEXT_READY;
        if (etat == PA_CONTEXT_FAILED || etat == PA_CONTEXT_TERMINATED) impl->silent = true;
        if (impl->ready) impl->openStream();
    }

    static void onDrained(pa_stream* s, int, void* data) {
        auto* d = static_cast<Drain*>(data);
        Impl* impl = d->impl;
        // Cork once the last sound has played out: a corked stream costs nothing.
        if (d->generation == impl->generation)
            pa_operation_unref(pa_stream_cork(s, 1, nullptr, nullptr));
        impl->drains.erase(d->self);
    }

    // Opens the one stream, corked, for the format of the game's sounds.
    // Called in the loop thread (or with its lock held).
    void openStream() {
        if (!ready || !specKnown || stream) return;
        stream = pa_stream_new(context, "Bouncelot3", &spec, nullptr);
        if (!stream) return;
        pa_buffer_attr attr{};
        attr.maxlength = static_cast<std::uint32_t>(-1);
        attr.tlength = static_cast<std::uint32_t>(pa_usec_to_bytes(20 * PA_USEC_PER_MSEC, &spec));
        attr.prebuf = static_cast<std::uint32_t>(-1);
        attr.minreq = static_cast<std::uint32_t>(-1);
        attr.fragsize = static_cast<std::uint32_t>(-1);
        const auto flags =
            static_cast<pa_stream_flags_t>(PA_STREAM_START_CORKED | PA_STREAM_ADJUST_LATENCY);
        pa_stream_connect_playback(stream, nullptr, &attr, flags, nullptr, nullptr);
    }
};

SoundOutput::SoundOutput() : impl_(std::make_unique<Impl>()) {
    Impl& i = *impl_;
    i.loop = pa_threaded_mainloop_new();
    if (!i.loop) return;
    i.context = pa_context_new(pa_threaded_mainloop_get_api(i.loop), "Bouncelot3");
    if (!i.context) return;
    pa_context_set_state_callback(i.context, &Impl::onContext, &i);
    // No autospawn: with no server the game stays silent instead of starting one.
    if (pa_context_connect(i.context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) return;
    pa_threaded_mainloop_start(i.loop);
}

SoundOutput::~SoundOutput() {
    Impl& i = *impl_;
    if (i.loop) pa_threaded_mainloop_stop(i.loop);
    if (i.stream) {
        pa_stream_disconnect(i.stream);
        pa_stream_unref(i.stream);
    }
    if (i.context) {
        pa_context_disconnect(i.context);
        pa_context_unref(i.context);
    }
    if (i.loop) pa_threaded_mainloop_free(i.loop);
}

bool SoundOutput::connected() const {
    if (!impl_->loop) return false;
    pa_threaded_mainloop_lock(impl_->loop);
    const bool r = impl_->ready;
    pa_threaded_mainloop_unlock(impl_->loop);
    return r;
}

void SoundOutput::setFormat(std::string_view bytes) {
    if (!impl_->loop) return;
    Impl& i = *impl_;
    const auto wave = parseWave(bytes);
    if (!wave) return;
    pa_threaded_mainloop_lock(i.loop);
    if (!i.specKnown) {
        i.spec.format = wave->bitsPerSample == 16 ? PA_SAMPLE_S16LE : PA_SAMPLE_U8;
        i.spec.rate = wave->rate;
        i.spec.channels = static_cast<std::uint8_t>(wave->channels);
        i.specKnown = true;
        i.openStream();
    }
    pa_threaded_mainloop_unlock(i.loop);
}

void SoundOutput::play(std::string_view bytes) {
    // Without a server the sound's bytes are not even read.
    if (!impl_->loop || !impl_->context || impl_->silent) return;
    Impl& i = *impl_;
    const auto wave = parseWave(bytes);
    if (!wave) return;
    pa_threaded_mainloop_lock(i.loop);
    const bool memeFormat = i.specKnown && wave->rate == i.spec.rate &&
                            wave->channels == i.spec.channels &&
                            (wave->bitsPerSample == 16) == (i.spec.format == PA_SAMPLE_S16LE);
    // Until the server has answered, and for a sound of another format, nothing plays.
    if (memeFormat && i.stream && pa_stream_get_state(i.stream) == PA_STREAM_READY) {
        ++i.generation;
        // Cut off what plays, queue the new sound whole and start it at once.
        pa_operation_unref(pa_stream_flush(i.stream, nullptr, nullptr));
        pa_stream_write(i.stream, wave->samples.data(), wave->samples.size(), nullptr, 0,
                        PA_SEEK_RELATIVE);
        pa_operation_unref(pa_stream_cork(i.stream, 0, nullptr, nullptr));
        pa_operation_unref(pa_stream_trigger(i.stream, nullptr, nullptr));
        i.drains.push_back({&i, i.generation, {}});
        i.drains.back().self = std::prev(i.drains.end());
        pa_operation_unref(pa_stream_drain(i.stream, &Impl::onDrained, &i.drains.back()));
    }
    pa_threaded_mainloop_unlock(i.loop);
}

}  // namespace platform
