/*
 * Plays sounds by id or by event from an attached definition library. setDomain supplies the
 * library and manifest; play and loop first try playExisting and fetch encoded bytes only when
 * that declines. The manifest decides repetition for play, while loop always repeats.
 */
#include "assets/sound/SoundPlayer.h"

#include "assets/sound/SoundAssets.h"

namespace caldmere {

SoundPlayer::SoundPlayer(QString name, SoundOutput output, std::shared_ptr<DefinitionSpace> domain)
    : AbstractSoundPlayer(std::move(name), std::move(output)) {
    if (domain) setDomain(domain);
}

void SoundPlayer::setDomain(const std::shared_ptr<DefinitionSpace>& domain) {
    if (!domain) return;
    // Thrown before any member changes, which is what keeps the former library usable.
    if (!domain->find(name_ + QStringLiteral("Manifest"))) throw std::runtime_error("No manifest found.");
    domain_ = domain;
    manifest_.reset();
    if (auto document = domain->find(name_ + QStringLiteral("Manifest_XMLClass"))) {
        std::unique_ptr<QObject> made(document->create());
        if (auto asset = qobject_cast<SoundManifestAsset*>(made.get())) manifest_ = asset->data();
    }
    // Runs only while attaching, so a preprocessor has to be set before setDomain to affect that
    // library.
    if (manifest_ && manifestPreprocessor_) manifestPreprocessor_(*manifest_);
}

void SoundPlayer::setManifestPreprocessor(ManifestPreprocessor preprocessor) {
    manifestPreprocessor_ = std::move(preprocessor);
}

void SoundPlayer::playEvent(const QString& eventName) {
    if (!manifest_ || muted_) return;
    // A copy, so the loops below do not depend on the shared document staying unchanged while
    // sounds start and stop.
    const auto sounds = manifest_->sounds();
    for (const auto& sound : sounds)
        if (sound.attribute(QStringLiteral("event")) == eventName) play(sound.id());
    // Stops come after starts: a sound naming the same event in both attributes ends up stopped.
    for (const auto& sound : sounds)
        if (sound.attribute(QStringLiteral("stop")) == eventName) stop(sound.id());
}

void SoundPlayer::play(const QString& name) {
    quietly([&] {
        if (!manifest_ || muted_) return;
        const bool loops = manifest_->loops(name);
        if (playExisting(name, loops)) return;
        if (!domain_) return;
        startFromLibrary(name, loops);
    });
}

// Unlike play, this checks neither the mute flag nor the manifest.
void SoundPlayer::loop(const QString& name, bool stopOthers) {
    quietly([&] {
        if (playExisting(name, true)) {
            lastSoundName_ = name;
            return;
        }
        if (!domain_) return;
        if (stopOthers) stopAll();
        lastSoundName_ = name;
        startFromLibrary(name, true);
    });
}

void SoundPlayer::stopAll() {
    quietly([&] {
        for (const QString& id : playingIds()) {
            if (manifest_ && manifest_->lists(id) && !manifest_->loops(id)) soundPlayHeads_.erase(id);
            halt(id);
        }
    });
}

void SoundPlayer::prepare(const QString& name) {
    quietly([&] {
        if (domain_ && manifest_) keepAhead(name, libraryBytes(name));
    });
}

// Uses domain_ unchecked, so callers must test it first. The bytes are returned by value and
// outlive the temporary asset.
QByteArray SoundPlayer::libraryBytes(const QString& id) const {
    auto definition = domain_->find(id);
    if (!definition) throw SoundError("the library holds no such sound");
    std::unique_ptr<QObject> made(definition->create());
    auto asset = qobject_cast<SoundBytesAsset*>(made.get());
    if (!asset) throw SoundError("the definition is not a sound");
    return asset->bytes();
}

void SoundPlayer::startFromLibrary(const QString& id, bool loop) { startNew(id, libraryBytes(id), loop); }

}  // namespace caldmere
