// The sounds made at build time: both libraries' manifests, every sound they name, and every voice
// pack, read as the client reads them and measured.
#include "platform/Audio.h"

#include <gtest/gtest.h>
#include <sndfile.h>
#include <zlib.h>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <vector>

using namespace caldmere;

namespace {

// The built sounds, and next the sources they are made from. Both macros must expand to string
// literals, because they are joined and converted at compile time.
const QString kSounds = QStringLiteral(CALDMERE_SOUNDS_DIR);
const QString kRecipes = QStringLiteral(CALDMERE_SOURCE_DIR "/content/sounds");

// A missing file and an empty one both give an empty array, so callers have to check for that
// before comparing or decoding.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Attributes are kept as written, so loop holds the text true or false. A missing attribute and an
// empty one look alike here; only stop is recorded by its presence.
struct ManifestSound {
    QString id, index, loop, event;
    bool hasStop = false;
};

struct Manifest {
    QString name;
    std::vector<ManifestSound> sounds;
};

// Walks the root's children one at a time. A root with another name is skipped whole, which leaves
// the manifest empty for the caller's checks to catch.
Manifest readManifest(const QByteArray& xml) {
    Manifest manifest;
    QXmlStreamReader reader(xml);
    while (reader.readNextStartElement()) {
        if (reader.name() == u"manifest") {
            manifest.name = reader.attributes().value("name").toString();
            continue;  // into its children
        }
        if (reader.name() == u"sound") {
            const auto a = reader.attributes();
            manifest.sounds.push_back({a.value("id").toString(), a.value("index").toString(),
                                       a.value("loop").toString(), a.value("event").toString(),
                                       a.hasAttribute("stop")});
        }
        // Moves to the end of this element so that the next read finds its sibling. Without it the
        // loop would step into the element's children, or stop at its end tag.
        reader.skipCurrentElement();
    }
    // An ASSERT cannot be used in a function that returns a value, so a parse error is recorded
    // and what was read so far is still returned.
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return manifest;
}

// Decoded samples as floats, read the way the platform reads sounds: from the bytes in memory.
struct Samples {
    std::vector<float> data;  // interleaved
    int channels = 0;
    int rate = 0;
    // A frame is one sample for each channel: 88200 floats in stereo are 44100 frames, or one
    // second at a rate of 44100. The zero checks here and in seconds() cover a sound that failed
    // to decode.
    qint64 frames() const { return channels ? static_cast<qint64>(data.size()) / channels : 0; }
    double seconds() const { return rate ? double(frames()) / rate : 0; }
    double peak() const {
        float p = 0;
        for (float x : data) p = std::max(p, std::abs(x));
        return p;
    }
    // Averages over the samples of all channels together. The sum is kept in double because adding
    // many small squares in float would lose precision.
    double rms() const {
        double sum = 0;
        for (float x : data) sum += double(x) * x;
        return data.empty() ? 0 : std::sqrt(sum / data.size());
    }
};

// The read position that libsndfile moves through the callbacks below. It only views the bytes, so
// the array behind them must outlive the decoding.
struct Memory {
    QByteArrayView bytes;
    sf_count_t at = 0;
};

// Lets libsndfile read from memory through callbacks and collects the whole sound. Bytes it cannot
// open give empty samples with zero channels, which callers see as zero frames.
Samples decodeSamples(QByteArrayView bytes) {
    SF_VIRTUAL_IO io{};
    io.get_filelen = [](void* m) -> sf_count_t { return static_cast<Memory*>(m)->bytes.size(); };
    io.seek = [](sf_count_t offset, int whence, void* p) -> sf_count_t {
        auto* m = static_cast<Memory*>(p);
        const sf_count_t base = whence == SEEK_CUR ? m->at : whence == SEEK_END ? m->bytes.size() : 0;
        // Keeps the position within the bytes: with 100 of them, a seek to 10 before the end lands
        // on 90 and one to 10 past it stays at 100. The read below relies on this.
        return m->at = std::clamp<sf_count_t>(base + offset, 0, m->bytes.size());
    };
    io.read = [](void* out, sf_count_t count, void* p) -> sf_count_t {
        auto* m = static_cast<Memory*>(p);
        // Hands over no more than what is left: at 90 of 100 bytes a request for 32 gets 10, and
        // the next one gets 0, which libsndfile takes as the end.
        const sf_count_t n = std::clamp<sf_count_t>(m->bytes.size() - m->at, 0, count);
        if (n > 0) std::memcpy(out, m->bytes.data() + m->at, static_cast<size_t>(n));
        m->at += n;
        return n;
    };
    // The file is opened for reading only, so there is nothing to write.
    io.write = [](const void*, sf_count_t, void*) -> sf_count_t { return 0; };
    io.tell = [](void* p) -> sf_count_t { return static_cast<Memory*>(p)->at; };
    // libsndfile keeps a pointer to this and passes it to each callback, so it has to live until
    // sf_close.
    Memory memory{bytes};
    SF_INFO info{};
    SNDFILE* file = sf_open_virtual(&io, SFM_READ, &info, &memory);
    Samples samples;
    if (!file) return samples;
    samples.channels = info.channels;
    samples.rate = info.samplerate;
    std::vector<float> chunk(4096 * static_cast<size_t>(info.channels));
    // The call counts frames and not floats, hence the multiplication: a last read of 100 stereo
    // frames adds 200 floats. Zero frames end the loop.
    for (sf_count_t n; (n = sf_readf_float(file, chunk.data(), 4096)) > 0;)
        samples.data.insert(samples.data.end(), chunk.begin(), chunk.begin() + n * info.channels);
    sf_close(file);
    return samples;
}

// Every sound is normalised with its peak at -1 dBFS at most; a little is left for decoders that round
// differently. Quieter than -40 dBFS on average would be a sound nobody hears.
constexpr double kPeakCeiling = 0.905;  // -0.87 dBFS
constexpr double kRmsFloor = 0.01;      // -40 dBFS

// Checks a sound the way the client will use it: the platform decodes it, and it is audible and unclipped.
void expectGoodSound(const QByteArray& bytes, const std::string& what, double maxSeconds) {
    SCOPED_TRACE(what);
    ASSERT_FALSE(bytes.isEmpty()) << "missing";
    const Sound sound = Sound::decode(bytes);
    ASSERT_TRUE(sound.valid()) << sound.error().toStdString();
    const Samples samples = decodeSamples(bytes);
    ASSERT_GT(samples.frames(), 0);
    // The platform's decoder and the one above measure the length separately; 50 ms of difference
    // is allowed between them.
    EXPECT_NEAR(samples.seconds() * 1000, sound.lengthMs(), 50);
    EXPECT_LE(samples.seconds(), maxSeconds);
    EXPECT_GT(samples.rms(), kRmsFloor);
    // -1 dBFS is an amplitude of about 0.891, so the ceiling of 0.905 leaves roughly 0.014 for
    // rounding.
    EXPECT_LT(samples.peak(), kPeakCeiling);
}

// Takes the locales from the table in the sources and not from the built folder, so a pack that
// was never built is noticed as missing.
QStringList voiceLocales() {
    QStringList locales;
    const QString table = QString::fromUtf8(readFile(kRecipes + QStringLiteral("/voices.txt")));
    // The multiline option lets the caret match at the start of every line. A line counts only if
    // it begins with a code such as en_US followed by white space, so other lines in the table are
    // passed over.
    static const QRegularExpression line(QStringLiteral("^([a-z]{2}_[A-Z]{2})\\s"),
                                         QRegularExpression::MultilineOption);
    for (auto it = line.globalMatch(table); it.hasNext();) locales << it.next().captured(1);
    return locales;
}

// Returns the inflated bytes only when the stream reached its proper end. Any error, and a stream
// cut short, gives an empty array.
QByteArray inflate(const QByteArray& packed) {
    QByteArray out;
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return {};
    // Plain zlib headers declare the input pointer without const, though inflating does not write
    // to the input.
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.constData()));
    z.avail_in = static_cast<uInt>(packed.size());
    char buffer[65536];
    int status = Z_OK;
    // When the input runs out before the stream ends, zlib can make no progress and returns a
    // status other than Z_OK, so a truncated pack leaves the loop.
    while (status == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(buffer);
        z.avail_out = sizeof buffer;
        // The leading colons pick zlib's function; without them the name would find the
        // one-argument function being defined here.
        status = ::inflate(&z, Z_NO_FLUSH);
        // Only the part of the buffer that was filled is added: with 65000 bytes still free, 536
        // were written.
        out.append(buffer, static_cast<qsizetype>(sizeof buffer - z.avail_out));
    }
    inflateEnd(&z);
    return status == Z_STREAM_END ? out : QByteArray();
}

QStringList callIds() {
    QStringList ids;
    // Fifteen numbers fall to each letter. For 42, (42 - 1) / 15 is 2, which picks N and gives
    // N42; 15 still gives B and 16 is the first with I.
    for (int n = 1; n <= 75; ++n) ids << QStringLiteral("%1%2").arg(QChar(u"BINGO"[(n - 1) / 15])).arg(n);
    return ids;
}

}  // namespace

TEST(SoundManifests, AreInTheBuildAsWrittenAndNameEveryTrackAndEffectOnce) {
    for (const QString& library : {QStringLiteral("Music"), QStringLiteral("SoundEffects")}) {
        const QString built = QString::fromUtf8(readFile(QStringLiteral("%1/%2/%2Manifest.xml").arg(kSounds, library)));
        // Needed beside the comparison below, since two missing files would both read as empty and
        // compare equal.
        EXPECT_FALSE(built.isEmpty()) << library.toStdString();
        EXPECT_EQ(built, QString::fromUtf8(readFile(QStringLiteral("%1/%2Manifest.xml").arg(kRecipes, library))));
    }

    const Manifest music = readManifest(readFile(kSounds + QStringLiteral("/Music/MusicManifest.xml")));
    EXPECT_EQ(music.name, QStringLiteral("Music"));
    std::set<QString> indexes;
    for (const ManifestSound& s : music.sounds) {
        EXPECT_EQ(s.loop, QStringLiteral("true")) << s.id.toStdString();
        EXPECT_EQ(s.event, s.id);
        indexes.insert(s.index);
    }
    std::set<QString> cityKeys;
    for (int i = 1; i <= 16; ++i) cityKeys.insert(QString::number(i));
    // Sixteen plain numbers and 1_1 to 1_4 make the 20 keys.
    for (int i = 1; i <= 4; ++i) cityKeys.insert(QStringLiteral("1_%1").arg(i));
    EXPECT_EQ(music.sounds.size(), 20u);
    // Twenty entries whose indexes form a set of twenty keys leave no room for a repeated or
    // missing index.
    EXPECT_EQ(indexes, cityKeys);

    const Manifest effects = readManifest(readFile(kSounds + QStringLiteral("/SoundEffects/SoundEffectsManifest.xml")));
    EXPECT_EQ(effects.name, QStringLiteral("SoundEffects"));
    std::set<QString> ids;
    for (const ManifestSound& s : effects.sounds) {
        EXPECT_EQ(s.loop, QStringLiteral("false")) << s.id.toStdString();
        EXPECT_EQ(s.event, s.id);
        EXPECT_FALSE(s.hasStop);
        ids.insert(s.id);
    }
    EXPECT_EQ(effects.sounds.size(), 70u);
    // The set drops duplicates, so equal counts mean that every id occurs once.
    EXPECT_EQ(ids.size(), 70u);
}

TEST(SoundEffects, EveryEffectAndEveryCueDecodesAudiblyUnclippedAndShort) {
    const Manifest effects = readManifest(readFile(kSounds + QStringLiteral("/SoundEffects/SoundEffectsManifest.xml")));
    // Stops here on an empty manifest, where the loop below would check nothing and pass.
    ASSERT_FALSE(effects.sounds.empty());
    std::set<QString> listed;
    for (const ManifestSound& s : effects.sounds) {
        listed.insert(s.id);
        expectGoodSound(readFile(kSounds + QStringLiteral("/SoundEffects/%1.ogg").arg(s.id)), s.id.toStdString(), 3.0);
    }
    // The sounds of the game's cues that the effects library lists; each must be one of the above.
    const char* const cues[] = {"Normal_Rooms_Entry",
                                "Specialty_Rooms_Entry",
                                "Round_Start_SFX",
                                "Game_Over_SFX",
                                "First_Place_Bingo_1",
                                "Second_Place_Bingo_2",
                                "Third_Place_Bingo_3",
                                "Runner_Up_Bingos_Called_SFX_4",
                                "Button_Click_3",
                                "Achievement_SFX",
                                "Level_Up_SFX",
                                "Large_Menu_Slide_In_1",
                                "Open_Vaults_1",
                                "Mystery_Box_Added",
                                "Coins_Added",
                                "Tokens_Added",
                                "PowerUp_Added",
                                "Daub_Number_3",
                                "BingoVoice",
                                "Bad_Call_8",
                                "Power_Up_Charged_3",
                                "Power_Up_Activated_2",
                                "Vault_Squares_Added_1",
                                "Instant_Win_Added_3",
                                "Coin_Pop_in_Square_1",
                                "Double_XP_1",
                                "Double_Money_1",
                                "ThreeBall_whoosh",
                                "Supercharged",
                                "Daub_Vault_1",
                                "Daub_Coin_1",
                                "Reel_Spin_1",
                                "Reel_Spin_2",
                                "Reel_Spin_3",
                                "Reel_Spin_4",
                                "Reel_Stop",
                                "Default_Win_Payout",
                                "Wild_Payout",
                                "BigWin_Payout"};
    for (const char* cue : cues) EXPECT_TRUE(listed.count(QLatin1String(cue))) << cue;
    // The race views' and the race payout's effects: in the library, played by id, and not in the manifest.
    for (const char* id : {"Race_Activating_a_PowerUp_2", "Race_Trigger_PowerUp_1", "Collecting_Payouts"}) {
        // Not being listed, these were not reached by the loop above, so their files are checked
        // here.
        EXPECT_FALSE(listed.count(QLatin1String(id))) << id;
        expectGoodSound(readFile(kSounds + QStringLiteral("/SoundEffects/%1.ogg").arg(QLatin1String(id))), id, 3.0);
    }
}

TEST(SoundMusic, EveryCityLoopDecodesAudiblyUnclippedAndJoinsWithoutAClick) {
    const Manifest music = readManifest(readFile(kSounds + QStringLiteral("/Music/MusicManifest.xml")));
    ASSERT_FALSE(music.sounds.empty());
    for (const ManifestSound& s : music.sounds) {
        // The channel plays each track under the id it gives it when it reads the manifest.
        const QString id = QStringLiteral("City%1Music").arg(s.index);
        const QByteArray bytes = readFile(kSounds + QStringLiteral("/Music/%1.ogg").arg(id));
        expectGoodSound(bytes, id.toStdString(), 60.0);
        const Samples samples = decodeSamples(bytes);
        EXPECT_EQ(samples.channels, 2) << id.toStdString();
        // With the limit given to expectGoodSound, a loop must last between 8 and 60 seconds.
        EXPECT_GE(samples.seconds(), 8.0) << id.toStdString();
        // From the last frame back to the first the wave moves no more than it does from one frame to
        // the next almost everywhere inside the loop: a step there would be heard at every repeat.
        for (int c = 0; c < samples.channels; ++c) {
            // Each channel is measured by itself, because neighbouring floats belong to different
            // channels and their difference is no step of the wave.
            std::vector<float> steps;
            for (qint64 i = 1; i < samples.frames(); ++i)
                steps.push_back(
                    std::abs(samples.data[i * samples.channels + c] - samples.data[(i - 1) * samples.channels + c]));
            // Puts the value that 99 in 100 steps do not exceed in its place without sorting the
            // rest. Of 1000000 steps it is the one at index 990000, so a few sharp attacks in the
            // music cannot raise the limit.
            std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
            const float usual = steps[steps.size() * 99 / 100];
            // The channel's first sample is at index c and its last lies in the final frame.
            const float wrap = std::abs(samples.data[c] - samples.data[(samples.frames() - 1) * samples.channels + c]);
            EXPECT_LE(wrap, usual) << id.toStdString() << " channel " << c;
        }
    }
}

TEST(VoicePacks, EachHoldsEveryCallInBoundsAndEachCallDecodes) {
    const QStringList locales = voiceLocales();
    // Guards against a table that is missing or no longer matches the pattern, which would leave
    // no packs to check.
    ASSERT_GE(locales.size(), 5);
    for (const QString& locale : locales) {
        SCOPED_TRACE(locale.toStdString());
        const QByteArray pack = inflate(readFile(kSounds + QStringLiteral("/%1.audio").arg(locale)));
        ASSERT_FALSE(pack.isEmpty()) << "missing, or not a whole zlib stream";

        // A digit d, d digits of the manifest's length, the manifest, then the clips.
        ASSERT_TRUE(pack[0] >= '1' && pack[0] <= '9');
        // A pack that starts with 41234 has four digits of length and a manifest of 1234 bytes, so
        // its clips start at 1 + 4 + 1234 = 1239.
        const int digits = pack[0] - '0';
        bool ok = false;
        const qsizetype length = pack.mid(1, digits).toLongLong(&ok);
        ASSERT_TRUE(ok);
        const qsizetype dataOffset = 1 + digits + length;
        // Must hold before the parse below, which reads up to this offset through bare pointers.
        ASSERT_LE(dataOffset, pack.size());
        // The last argument turns exceptions off, so bad JSON comes back as a discarded value that
        // can be asserted on.
        const auto manifest =
            nlohmann::json::parse(pack.constData() + 1 + digits, pack.constData() + dataOffset, nullptr, false);
        ASSERT_FALSE(manifest.is_discarded());
        EXPECT_EQ(manifest["meta"]["name"], locale.toStdString());
        EXPECT_EQ(manifest["meta"]["size"], 75);
        EXPECT_FALSE(manifest["meta"]["buildDate"].get<std::string>().empty());

        const auto& content = manifest["content"];
        // Together with the lookup of all 75 calls below, the count proves that the pack has no
        // other entries.
        EXPECT_EQ(content.size(), 75u);
        // Positions in the manifest count from the first byte after it, so they are checked
        // against this size and not the pack's.
        const qsizetype clipData = pack.size() - dataOffset;
        std::map<qint64, qint64> spans;  // position to end, to find overlaps
        for (const QString& call : callIds()) {
            SCOPED_TRACE(call.toStdString());
            ASSERT_TRUE(content.contains(call.toStdString()));
            const auto& entry = content[call.toStdString()];
            const qint64 position = entry["position"].get<qint64>(), size = entry["size"].get<qint64>();
            EXPECT_EQ(entry["loop"], false);
            ASSERT_GE(position, 0);
            ASSERT_GT(size, 0);
            ASSERT_LE(position + size, clipData);
            spans[position] = position + size;
            expectGoodSound(pack.mid(dataOffset + position, size), call.toStdString(), 3.0);
        }
        // The map is ordered by position, so comparing each clip with the end of the one before is
        // enough. Clips at 0 to 100 and 100 to 250 pass, one starting at 90 would fail, and gaps
        // are allowed.
        qint64 end = 0;
        for (const auto& [from, to] : spans) {
            EXPECT_GE(from, end) << "clips overlap";
            end = to;
        }
    }
}
