#include "platform/SoundLibraries.h"

#include <dlfcn.h>
#include <QtGlobal>
#include <type_traits>
#include <utility>

namespace caldmere::sound {
namespace {

struct Loaded {
    DeviceCalls device;
    DecoderCalls decoder;
    bool hasDevice = false;
    bool hasDecoder = false;
};

// Each call by its own name; false, and every call null, when the library or one call is missing.
template <class Calls, class Take>
bool resolve(void* library, Calls& calls, Take takeAll) {
    if (!library) return false;
    bool all = true;
    takeAll([&](auto& call, const char* name) {
        call = reinterpret_cast<std::remove_reference_t<decltype(call)>>(dlsym(library, name));
        all = all && call;
    });
    if (!all) calls = Calls{};
    return all;
}

Loaded load() {
    Loaded loaded;
    // Kept for the run: the sound device's threads run their code until the program ends.
    DeviceCalls& d = loaded.device;
    loaded.hasDevice = resolve(dlopen("libopenal.so.1", RTLD_NOW | RTLD_LOCAL), d, [&d](auto take) {
        take(d.alcOpenDevice, "alcOpenDevice");
        take(d.alcCloseDevice, "alcCloseDevice");
        take(d.alcCreateContext, "alcCreateContext");
        take(d.alcDestroyContext, "alcDestroyContext");
        take(d.alcMakeContextCurrent, "alcMakeContextCurrent");
        take(d.alcGetCurrentContext, "alcGetCurrentContext");
        take(d.alGetError, "alGetError");
        take(d.alGenBuffers, "alGenBuffers");
        take(d.alDeleteBuffers, "alDeleteBuffers");
        take(d.alBufferData, "alBufferData");
        take(d.alGenSources, "alGenSources");
        take(d.alDeleteSources, "alDeleteSources");
        take(d.alSourcei, "alSourcei");
        take(d.alSourcef, "alSourcef");
        take(d.alGetSourcei, "alGetSourcei");
        take(d.alSourceQueueBuffers, "alSourceQueueBuffers");
        take(d.alSourcePlay, "alSourcePlay");
        take(d.alSourceStop, "alSourceStop");
        take(d.alListenerf, "alListenerf");
    });
    if (!loaded.hasDevice) qInfo("audio: the sound device's library did not load");
    DecoderCalls& c = loaded.decoder;
    loaded.hasDecoder = resolve(dlopen("libsndfile.so.1", RTLD_NOW | RTLD_LOCAL), c, [&c](auto take) {
        take(c.sf_open_virtual, "sf_open_virtual");
        take(c.sf_close, "sf_close");
        take(c.sf_readf_short, "sf_readf_short");
        take(c.sf_error, "sf_error");
        take(c.sf_strerror, "sf_strerror");
    });
    if (!loaded.hasDecoder) qWarning("audio: the sound decoder's library did not load");
    return loaded;
}

// Loaded by the first caller, on its thread (the sound output's opening thread, as a rule); any other
// caller meanwhile waits for it.
const Loaded& libraries() {
    static const Loaded once = load();
    return once;
}

}  // namespace

const DeviceCalls* device() {
    const Loaded& loaded = libraries();
    return loaded.hasDevice ? &loaded.device : nullptr;
}

const DecoderCalls* decoder() {
    const Loaded& loaded = libraries();
    return loaded.hasDecoder ? &loaded.decoder : nullptr;
}

}  // namespace caldmere::sound
