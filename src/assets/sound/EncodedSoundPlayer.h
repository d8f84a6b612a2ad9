#pragma once
// The voice channel: plays short clips cut out of one voice pack. A pack is one zlib stream; inflated
// it holds a digit d, then d digits giving the manifest's length L, then L bytes of JSON manifest
// ({"meta": {"name", "size", "buildDate"}, "content": {clip id: {"position", "size", "loop"}}}),
// then the clips' encoded sound data, each located by its entry from the start of that data.

#include "assets/packages/AssetItemLoader.h"
#include "assets/sound/AbstractSoundPlayer.h"
#include "core/records/Json.h"

namespace caldmere {

class EncodedSoundPlayer : public AbstractSoundPlayer {
public:
    // An inflated pack larger than this is refused.
    static constexpr qsizetype MaxPackBytes = 64 << 20;

    EncodedSoundPlayer(QString name, SoundOutput output);

    // Defines the pack; none forgets it. With finishExisting the clips playing now run to their end
    // untracked. False when the bytes are empty, not a zlib stream, or hold no readable manifest; the
    // pack defined before then stays. The same pack (name and build stamp) again is kept as it is.
    bool defineFromBytes(const std::optional<QByteArray>& bytes, bool finishExisting = true);
    // How the asset loader tells a voice pack player and hands it a pack's bytes.
    static AssetItemLoader::VoicePack assetLoaderHooks();

    QString currentAssetName() const;
    quint32 assetItemCount() const;
    QString assetBuildDate() const;

    // A voice pack is no library and has no manifest document.
    void setDomain(const std::shared_ptr<DefinitionSpace>&) override {}
    ManifestPreprocessor manifestPreprocessor() const override { return nullptr; }
    void setManifestPreprocessor(ManifestPreprocessor) override {}
    void playEvent(const QString&) override {}

    void play(const QString& name) override;
    void prepare(const QString& name) override;
    void loop(const QString& name, bool stopOthers = true) override;
    // Halts the pack's clips and forgets their positions; streamed sounds play on.
    void stopAll() override;

protected:
    // Forgets the pack and every sound made from it.
    void clean();

private:
    bool defined() const { return !data_.isNull(); }
    const Json* entryFor(const QString& id) const;
    // The clip's bytes, checked to lie inside the clip data.
    QByteArray cut(const Json& entry) const;
    void startClip(const QString& id, const Json& entry, bool loop);

    Json lookup_;
    Json meta_;
    quint32 dataOffset_ = 0;
    QByteArray data_;
};

}  // namespace caldmere
