#pragma once
// What every fuzz target shares: the one entry point libFuzzer calls, and a quiet Qt application made
// once, on the offscreen platform, for the readers that need one.

#include <QByteArray>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace caldmere::fuzz {

// Makes the application on the first call; warnings and debug lines are dropped, since every input
// the fuzzer tries is broken in some way and each would be reported.
void ensureApplication();

// The input as bytes, without a copy.
inline QByteArray bytesOf(const uint8_t* data, size_t size) {
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
}

}  // namespace caldmere::fuzz
