#pragma once
// A gate over another channel with a mute flag of its own, shut at first: the currency counters'
// sounds play through it on the effects channel once the player's effects setting opens it.

#include "core/contracts/ISoundPlayer.h"

namespace caldmere {

class SoundPlayerDecorator : public ISoundPlayer {
public:
    explicit SoundPlayerDecorator(std::shared_ptr<ISoundPlayer> playerInstance)
        : playerInstance_(std::move(playerInstance)) {}

    quint32 volumePercent() const override { return playerInstance_->volumePercent(); }
    void setVolumePercent(quint32 percent) override { playerInstance_->setVolumePercent(percent); }
    // The gate's own flag; neither stops nor resumes anything.
    bool muted() const override { return muted_; }
    void setMuted(bool muted) override { muted_ = muted; }
    void setDomain(const std::shared_ptr<DefinitionSpace>&) override {}
    ManifestPreprocessor manifestPreprocessor() const override { return nullptr; }
    void setManifestPreprocessor(ManifestPreprocessor) override {}
    QString lastSoundName() const override { return QString(); }
    void setLastSoundName(const QString&) override {}

    void muteOnly(bool) override {}
    void playEvent(const QString&) override {}
    void play(const QString& name) override {
        if (!muted_) playerInstance_->play(name);
    }
    void prepare(const QString& name) override { playerInstance_->prepare(name); }
    bool isCurrentlyPlaying(const QString& name = QString()) const override {
        return playerInstance_->isCurrentlyPlaying(name);
    }
    void loop(const QString& name, bool stopOthers = true) override {
        if (!muted_) playerInstance_->loop(name, stopOthers);
    }
    void stream(const QString&, const QString&, bool, double = 1000) override {}
    void stop(const QString&) override {}
    void pause(const QString& name) override { playerInstance_->pause(name); }
    void stopAll() override {}
    void resume() override {}
    bool playExisting(const QString&, bool) override { return false; }
    void halt(const QString&) override {}
    void soundComplete(const Channel&) override {}

    const std::shared_ptr<ISoundPlayer>& playerInstance() const { return playerInstance_; }

private:
    std::shared_ptr<ISoundPlayer> playerInstance_;
    bool muted_ = true;
};

}  // namespace caldmere
