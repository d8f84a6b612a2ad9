// A voice pack as the asset loader hands it to the number caller: inflated, its manifest read, and
// every clip it names cut out and started on a silent output, which decodes it. The first byte says
// whether the rest is the pack as sent (a zlib stream) or its inflated form, compressed here, so
// that the fuzzer reaches the manifest and the clips as well as the stream.

#include "FuzzSupport.h"

#include "assets/sound/EncodedSoundPlayer.h"
#include "platform/Audio.h"
#include "platform/Clock.h"

#include <zlib.h>

using namespace caldmere;

namespace {
QByteArray zlibStream(const QByteArray& bytes) {
    uLongf size = compressBound(uLong(bytes.size()));
    QByteArray out(qsizetype(size), '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.constData()),
              uLong(bytes.size()), 1);
    out.resize(qsizetype(size));
    return out;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    fuzz::ensureApplication();
    static const std::shared_ptr<Clock> clock = Clock::fake();
    static const std::shared_ptr<Audio> audio = std::make_shared<Audio>(clock, Audio::Output::Silent);
    const QByteArray rest = fuzz::bytesOf(data + 1, size - 1);
    const QByteArray pack = (data[0] & 1) ? zlibStream(rest) : rest;

    EncodedSoundPlayer voice(QStringLiteral("VoiceSounds"), SoundOutput{audio, nullptr});
    if (!voice.defineFromBytes(pack)) return 0;
    (void)voice.currentAssetName();
    (void)voice.assetItemCount();
    (void)voice.assetBuildDate();
    // The calls the caller speaks, and a few names of no call.
    static const QStringList letters{QStringLiteral("B"), QStringLiteral("I"), QStringLiteral("N"), QStringLiteral("G"),
                                     QStringLiteral("O")};
    for (int number = 1; number <= 75; ++number) voice.play(letters[(number - 1) / 15] + QString::number(number));
    voice.play(QStringLiteral("BingoVoice"));
    voice.loop(QStringLiteral("B1"));
    clock->advance(50);
    voice.stopAll();
    clock->advance(50);
    return 0;
}
