#pragma once
// A sound channel over one sound library: the music or the effects. Its sounds are the library's
// definitions, made once per id and kept; the library's manifest says which of them repeat when
// played and which event names start or stop them.

#include "assets/sound/AbstractSoundPlayer.h"
#include "assets/sound/SoundManifest.h"

namespace caldmere {

class SoundPlayer : public AbstractSoundPlayer {
public:
    // `name` ("Music", "SoundEffects") names the manifest definitions the library must hold.
    SoundPlayer(QString name, SoundOutput output, std::shared_ptr<DefinitionSpace> domain = nullptr);

    // Attaches a library and reads its manifest; throws "No manifest found." when the library holds
    // no name + "Manifest", keeping the former library. None does nothing.
    void setDomain(const std::shared_ptr<DefinitionSpace>& domain) override;
    ManifestPreprocessor manifestPreprocessor() const override { return manifestPreprocessor_; }
    void setManifestPreprocessor(ManifestPreprocessor preprocessor) override;

    void playEvent(const QString& eventName) override;
    void play(const QString& name) override;
    void prepare(const QString& name) override;
    void loop(const QString& name, bool stopOthers = true) override;
    // Looping sounds keep their saved positions, the manifest's other sounds lose theirs, and sounds
    // the manifest does not list keep theirs.
    void stopAll() override;

    const std::shared_ptr<SoundManifest>& manifest() const { return manifest_; }

private:
    // Makes the library's definition of the id, keeps it and starts it.
    void startFromLibrary(const QString& id, bool loop);
    // The file's bytes of the library's definition of the id; throws when it holds no such sound.
    QByteArray libraryBytes(const QString& id) const;

    std::shared_ptr<DefinitionSpace> domain_;
    std::shared_ptr<SoundManifest> manifest_;
    ManifestPreprocessor manifestPreprocessor_;
};

}  // namespace caldmere
