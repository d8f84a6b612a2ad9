/*
 * Brings a settings payload of varying form to one JSON object, copies its three mute switches
 * into the configuration model, then sets the sound channels from that model. The static apply
 * does this work and execute only feeds it, so a caller without a command can take the same path.
 */
#include "net/commands/ProcessGetSettingsResultCommand.h"

#include "assets/sound/EncodedSoundPlayer.h"
#include "assets/sound/SoundSingleton.h"
#include "core/records/SettingsDTO.h"
#include "platform/BoundedJson.h"

namespace caldmere {
namespace {

// The pointer form of any_cast gives null on a type mismatch, so an unexpected type ends as
// nullopt without throwing.
std::optional<Json> settingsObject(const std::any& settings) {
    if (const auto* json = std::any_cast<Json>(&settings)) {
        if (json->is_null()) return std::nullopt;
        if (!json->is_string()) return *json;
        return BoundedJson::parse(json->get<std::string>());
    }
    if (const auto* text = std::any_cast<QString>(&settings)) return BoundedJson::parse(text->toUtf8());
    return std::nullopt;
}

}  // namespace

void ProcessGetSettingsResultCommand::execute() {
    AbstractServiceResultCommand::execute();
    apply(data(), *configurationModel);
}

void ProcessGetSettingsResultCommand::apply(const std::any& settings, IConfigurationModel& configuration) {
    const std::optional<Json> source = settingsObject(settings);
    // Without an object, the model and the channels keep their present state.
    if (!source || !source->is_object()) return;
    const auto dto = makeDTO<SettingsDTO>(*source);
    configuration.setEffectsMuted(dto->effectsMuted);
    configuration.setMusicMuted(dto->musicMuted);
    configuration.setVoiceMuted(dto->voiceMuted);
    SoundSingleton& sound = SoundSingleton::instance();
    // Read back from the model, so the channels follow what it now holds.
    sound.effectPlayer->setMuted(configuration.effectsMuted());
    sound.voicePlayer->setMuted(configuration.voiceMuted());
    sound.musicPlayer->setMuted(configuration.musicMuted());
}

}  // namespace caldmere
