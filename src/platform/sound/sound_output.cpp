#include "platform/sound/sound_output.h"

#include <dlfcn.h>
#include <pulse/pulseaudio.h>

#include <atomic>
#include <iterator>
#include <list>
#include <memory>

#include "platform/core/memoire.h"
#include "platform/sound/sound_server.h"
#include "platform/sound/wave.h"

namespace platform {

namespace {

// The client library of the sound server, loaded at run time: only when a
// server may answer (see soundServerMayAnswer) is it mapped, with the
// libraries it brings.
#define BL_PULSE_FONCTIONS(X) \
    X(threaded_mainloop_new) \
    X(threaded_mainloop_free) \
    X(threaded_mainloop_start) \
    X(threaded_mainloop_stop) \
    X(threaded_mainloop_lock) \
    X(threaded_mainloop_unlock) \
    X(threaded_mainloop_get_api) \
    X(context_new) \
    X(context_unref) \
    X(context_connect) \
    X(context_disconnect) \
    X(context_get_state) \
    X(context_set_state_callback) \
    X(stream_new) \
    X(stream_unref) \
    X(stream_connect_playback) \
    X(stream_disconnect) \
    X(stream_get_state) \
    X(stream_write) \
    X(stream_flush) \
    X(stream_cork) \
    X(stream_trigger) \
    X(stream_drain) \
    X(operation_unref) \
    X(usec_to_bytes)

struct Pulse {
#define BL_PULSE_MEMBRE(nom) decltype(&::pa_##nom) nom = nullptr;
    BL_PULSE_FONCTIONS(BL_PULSE_MEMBRE)
#undef BL_PULSE_MEMBRE
};

// The loaded library's functions, or null when it or one of them is missing.
const Pulse* ChargerPulse() {
    static const Pulse* const pulse = []() -> const Pulse* {
        void* bibliotheque = dlopen("libpulse.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!bibliotheque) return nullptr;
        static Pulse p;
        bool complete = true;
#define BL_PULSE_LIEN(nom)                                                                      \
    p.nom = reinterpret_cast<decltype(p.nom)>(dlsym(bibliotheque, "pa_" #nom));                \
    complete = complete && p.nom;
        BL_PULSE_FONCTIONS(BL_PULSE_LIEN)
#undef BL_PULSE_LIEN
        // The library stays: it cannot be unloaded anyway.
        return complete ? &p : nullptr;
    }();
    return pulse;
}

}  // namespace

struct SoundOutput::Impl {
    explicit Impl(const Pulse& p) : pa(p) {}
    const Pulse& pa;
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
        const pa_context_state_t etat = impl->pa.context_get_state(c);
        impl->ready = etat == PA_CONTEXT_READY;
        if (etat == PA_CONTEXT_FAILED || etat == PA_CONTEXT_TERMINATED) impl->silent = true;
        if (impl->ready) impl->openStream();
    }

    static void onDrained(pa_stream* s, int, void* data) {
        auto* d = static_cast<Drain*>(data);
        Impl* impl = d->impl;
        // Cork once the last sound has played out: a corked stream costs nothing.
        if (d->generation == impl->generation)
            impl->pa.operation_unref(impl->pa.stream_cork(s, 1, nullptr, nullptr));
        impl->drains.erase(d->self);
    }

    // Opens the one stream, corked, for the format of the game's sounds.
    // Called in the loop thread (or with its lock held).
    void openStream() {
        if (!ready || !specKnown || stream) return;
        stream = pa.stream_new(context, "Bouncelot3", &spec, nullptr);
        if (!stream) return;
        pa_buffer_attr attr{};
        attr.maxlength = static_cast<std::uint32_t>(-1);
        attr.tlength = static_cast<std::uint32_t>(pa.usec_to_bytes(20 * PA_USEC_PER_MSEC, &spec));
        attr.prebuf = static_cast<std::uint32_t>(-1);
        attr.minreq = static_cast<std::uint32_t>(-1);
        attr.fragsize = static_cast<std::uint32_t>(-1);
        const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_START_CORKED | PA_STREAM_ADJUST_LATENCY);
        pa.stream_connect_playback(stream, nullptr, &attr, flags, nullptr, nullptr);
    }
};

SoundOutput::SoundOutput() {
    // With no server to answer, the library is not even loaded: every call is ignored.
    if (!soundServerMayAnswer(SoundServerClues::system())) return;
    const Pulse* pulse = ChargerPulse();
    if (!pulse) return;
    impl_ = std::make_unique<Impl>(*pulse);
    Impl& i = *impl_;
    const Pulse& pa = i.pa;
    i.loop = pa.threaded_mainloop_new();
    if (!i.loop) return;
    i.context = pa.context_new(pa.threaded_mainloop_get_api(i.loop), "Bouncelot3");
    if (!i.context) return;
    pa.context_set_state_callback(i.context, &Impl::onContext, &i);
    // No autospawn: with no server the game stays silent instead of starting one.
    if (pa.context_connect(i.context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) return;
    pa.threaded_mainloop_start(i.loop);
}

SoundOutput::~SoundOutput() {
    if (!impl_) return;
    Impl& i = *impl_;
    const Pulse& pa = i.pa;
    if (i.loop) pa.threaded_mainloop_stop(i.loop);
    if (i.stream) {
        pa.stream_disconnect(i.stream);
        pa.stream_unref(i.stream);
    }
    if (i.context) {
        pa.context_disconnect(i.context);
        pa.context_unref(i.context);
    }
    if (i.loop) pa.threaded_mainloop_free(i.loop);
}

bool SoundOutput::connected() const {
    if (!impl_ || !impl_->loop) return false;
    const Pulse& pa = impl_->pa;
    pa.threaded_mainloop_lock(impl_->loop);
    const bool r = impl_->ready;
    pa.threaded_mainloop_unlock(impl_->loop);
    return r;
}

void SoundOutput::setFormat(std::string_view bytes) {
    if (!impl_ || !impl_->loop) return;
    Impl& i = *impl_;
    const Pulse& pa = i.pa;
    const auto wave = parseWave(bytes);
    if (!wave) return;
    pa.threaded_mainloop_lock(i.loop);
    if (!i.specKnown) {
        i.spec.format = wave->bitsPerSample == 16 ? PA_SAMPLE_S16LE : PA_SAMPLE_U8;
        i.spec.rate = wave->rate;
        i.spec.channels = static_cast<std::uint8_t>(wave->channels);
        i.specKnown = true;
        i.openStream();
    }
    pa.threaded_mainloop_unlock(i.loop);
}

void SoundOutput::play(std::string_view bytes) {
    // Without a server the sound's bytes are not even read.
    if (!impl_ || !impl_->loop || !impl_->context || impl_->silent) return;
    Impl& i = *impl_;
    const Pulse& pa = i.pa;
    // A sound embedded in the program is read through its file: touching it
    // in memory maps whole blocks of the file around it into the process.
    const auto copie = std::make_unique_for_overwrite<char[]>(bytes.size());
    if (LireDepuisFichier(bytes.data(), bytes.size(), copie.get())) bytes = {copie.get(), bytes.size()};
    const auto wave = parseWave(bytes);
    if (!wave) return;
    pa.threaded_mainloop_lock(i.loop);
    const bool memeFormat = i.specKnown && wave->rate == i.spec.rate && wave->channels == i.spec.channels &&
                            (wave->bitsPerSample == 16) == (i.spec.format == PA_SAMPLE_S16LE);
    // Until the server has answered, and for a sound of another format, nothing plays.
    if (memeFormat && i.stream && pa.stream_get_state(i.stream) == PA_STREAM_READY) {
        ++i.generation;
        // Cut off what plays, queue the new sound whole and start it at once.
        pa.operation_unref(pa.stream_flush(i.stream, nullptr, nullptr));
        pa.stream_write(i.stream, wave->samples.data(), wave->samples.size(), nullptr, 0, PA_SEEK_RELATIVE);
        pa.operation_unref(pa.stream_cork(i.stream, 0, nullptr, nullptr));
        pa.operation_unref(pa.stream_trigger(i.stream, nullptr, nullptr));
        i.drains.push_back({&i, i.generation, {}});
        i.drains.back().self = std::prev(i.drains.end());
        pa.operation_unref(pa.stream_drain(i.stream, &Impl::onDrained, &i.drains.back()));
    }
    pa.threaded_mainloop_unlock(i.loop);
}

}  // namespace platform
