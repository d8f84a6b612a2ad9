#pragma once
// The sound device's library and the sound decoder's, loaded by the program itself on the thread
// that first asks for them (the sound output's opening thread) rather than by the system before the
// program starts: with the libraries they bring (the codecs, the sound servers' clients) they are a
// dozen, and their loading held the window's first frame back by a few milliseconds though nothing
// plays before it. Whatever else calls one of them meanwhile waits for the loading to end; a library
// that does not load leaves its calls null, and the sound plays silently (Audio) or does not decode
// (Sound::decode).

#include <AL/al.h>
#include <AL/alc.h>
#include <sndfile.h>

namespace caldmere::sound {

// Only the names are taken from the headers: nothing here is linked to the libraries.
struct DeviceCalls {
    decltype(&::alcOpenDevice) alcOpenDevice = nullptr;
    decltype(&::alcCloseDevice) alcCloseDevice = nullptr;
    decltype(&::alcCreateContext) alcCreateContext = nullptr;
    decltype(&::alcDestroyContext) alcDestroyContext = nullptr;
    decltype(&::alcMakeContextCurrent) alcMakeContextCurrent = nullptr;
    decltype(&::alcGetCurrentContext) alcGetCurrentContext = nullptr;
    decltype(&::alGetError) alGetError = nullptr;
    decltype(&::alGenBuffers) alGenBuffers = nullptr;
    decltype(&::alDeleteBuffers) alDeleteBuffers = nullptr;
    decltype(&::alBufferData) alBufferData = nullptr;
    decltype(&::alGenSources) alGenSources = nullptr;
    decltype(&::alDeleteSources) alDeleteSources = nullptr;
    decltype(&::alSourcei) alSourcei = nullptr;
    decltype(&::alSourcef) alSourcef = nullptr;
    decltype(&::alGetSourcei) alGetSourcei = nullptr;
    decltype(&::alSourceQueueBuffers) alSourceQueueBuffers = nullptr;
    decltype(&::alSourcePlay) alSourcePlay = nullptr;
    decltype(&::alSourceStop) alSourceStop = nullptr;
    decltype(&::alListenerf) alListenerf = nullptr;
};

struct DecoderCalls {
    decltype(&::sf_open_virtual) sf_open_virtual = nullptr;
    decltype(&::sf_close) sf_close = nullptr;
    decltype(&::sf_readf_short) sf_readf_short = nullptr;
    decltype(&::sf_error) sf_error = nullptr;
    decltype(&::sf_strerror) sf_strerror = nullptr;
};

// The calls, once loaded (by the first caller; the others wait for it); null when the library or
// one of its calls is missing.
const DeviceCalls* device();
const DecoderCalls* decoder();

}  // namespace caldmere::sound
