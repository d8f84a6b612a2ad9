/*
 * Binds cue names to effect ids, as plain constants without logic. A misspelt cue fails to
 * compile, whereas a misspelt id compiles and shows only when SoundPlayer searches its library for
 * a definition of that name.
 */
#pragma once
// The game's sound cues: one name for each moment that makes a sound, resolved to the id of an
// effect. Callers hand the value to the effects channel. A cue without a sound in this build is the
// null text, and playing it plays nothing. Several cues share a sound and so restart each other.

#include <QString>

namespace caldmere {

// For a library loaded by defineFolder, a value is a sound file's name without its ending:
// "Round_Start_SFX" is read from Round_Start_SFX.ogg, .mp3 or .wav. Rename the file and the value
// together. Whether a cue repeats is not decided here but by the manifest entry with that id.
struct SoundConst {
    static inline const QString NORMAL_ROOMS_ENTRY = QStringLiteral("Normal_Rooms_Entry");
    static inline const QString SPECIALTY_ROOMS_ENTRY = QStringLiteral("Specialty_Rooms_Entry");
    static inline const QString ROUND_START = QStringLiteral("Round_Start_SFX");
    static inline const QString GAME_OVER = QStringLiteral("Game_Over_SFX");
    // The trailing number is part of the id and carries no meaning for the code.
    static inline const QString FIRST_PLACE_BINGO = QStringLiteral("First_Place_Bingo_1");
    static inline const QString SECOND_PLACE_BINGO = QStringLiteral("Second_Place_Bingo_2");
    static inline const QString THIRD_PLACE_BINGO = QStringLiteral("Third_Place_Bingo_3");
    static inline const QString RUNNER_UP_BINGOS = QStringLiteral("Runner_Up_Bingos_Called_SFX_4");
    static inline const QString CLOSE_POPUP_CLICK = QStringLiteral("Button_Click_3");
    static inline const QString ACHIEVEMENTS_EARNED = QStringLiteral("Achievement_SFX");
    static inline const QString LEVEL_UP = QStringLiteral("Level_Up_SFX");
    static inline const QString RACE_COLLECTING_PAYOUTS = QStringLiteral("Collecting_Payouts");
    // Same id as CLOSE_POPUP_CLICK, so replacing that sound file changes both clicks.
    static inline const QString DEFAULT_CLICK = QStringLiteral("Button_Click_3");
    static inline const QString OPEN_POPUP = QStringLiteral("Large_Menu_Slide_In_1");
    static inline const QString INVALID_CLICK = QStringLiteral("Invalid_Click");
    // The tie-in edition's cues have no sound in this build.
    static inline const QString FENN_WELCOME_TO_BINGO_FENN;
    // These cues are default-constructed, so they all compare equal and cannot be told apart by
    // value.
    static inline const QString FENN_POP_BUBBLECHEST;
    static inline const QString FENN_RECEIVE_POPPERS;
    static inline const QString FENN_RECEIVE_POWERUPS;
    // The ids of the chest cues speak of vaults, here and in ACTIVATE_PU_CHEST and DAUB_CHEST_PU;
    // search for both words when tracing one.
    static inline const QString OPEN_CHEST = QStringLiteral("Open_Vaults_1");
    static inline const QString RECEIVE_KEYS = QStringLiteral("Mystery_Box_Added");
    static inline const QString RECEIVE_COINS = QStringLiteral("Coins_Added");
    static inline const QString RECEIVE_TOKENS = QStringLiteral("Tokens_Added");
    static inline const QString RECEIVE_POWERUPS = QStringLiteral("PowerUp_Added");
    static inline const QString NORMAL_DAUB = QStringLiteral("Daub_Number_3");
    static inline const QString BAD_DAUB = QStringLiteral("Player_Daubs_Cards_Bad");
    // An id in the effects library like the others, whatever its spelling suggests; the clips of
    // the voice channel are found in the voice pack's own content table instead.
    static inline const QString GOOD_BINGO = QStringLiteral("BingoVoice");
    static inline const QString BAD_BINGO = QStringLiteral("Bad_Call_8");
    static inline const QString POWER_UP_CHARGED_FULL = QStringLiteral("Power_Up_Charged_3");
    static inline const QString POWER_UP_CHARGED_LEVEL2 = QStringLiteral("Power_Up_Activated_2");
    // Levels 1 and 2 deliver the same id, so a listener hears no difference between them; only the
    // full charge has its own.
    static inline const QString POWER_UP_CHARGED_LEVEL1 = QStringLiteral("Power_Up_Activated_2");
    static inline const QString ACTIVATE_PU_CHEST = QStringLiteral("Vault_Squares_Added_1");
    static inline const QString ACTIVATE_PU_INSTANTWIN = QStringLiteral("Instant_Win_Added_3");
    static inline const QString ACTIVATE_PU_COIN = QStringLiteral("Coin_Pop_in_Square_1");
    static inline const QString ACTIVATE_PU_DOUBLE_XP = QStringLiteral("Double_XP_1");
    static inline const QString ACTIVATE_PU_DOUBLE_COINS = QStringLiteral("Double_Money_1");
    // Ids are compared with their case when the manifest is consulted, so the small "w" has to
    // stay as the library spells it.
    static inline const QString ACTIVATE_PU_NEXT_BALLS = QStringLiteral("ThreeBall_whoosh");
    static inline const QString ACTIVATE_PU_SUPERCHARGED = QStringLiteral("Supercharged");
    static inline const QString DAUB_CHEST_PU = QStringLiteral("Daub_Vault_1");
    static inline const QString DAUB_COIN_PU = QStringLiteral("Daub_Coin_1");
    // Each spin cue has its own id, so one spin does not restart another. CLASSIC_SLOTS_REEL_STOP
    // is a single id, so a second stop cued while the first still sounds restarts it.
    static inline const QString CLASSIC_SLOTS_REEL_SPIN_1 = QStringLiteral("Reel_Spin_1");
    static inline const QString CLASSIC_SLOTS_REEL_SPIN_2 = QStringLiteral("Reel_Spin_2");
    static inline const QString CLASSIC_SLOTS_REEL_SPIN_3 = QStringLiteral("Reel_Spin_3");
    static inline const QString CLASSIC_SLOTS_REEL_SPIN_4 = QStringLiteral("Reel_Spin_4");
    static inline const QString CLASSIC_SLOTS_REEL_STOP = QStringLiteral("Reel_Stop");
    static inline const QString CLASSIC_SLOTS_DEFAULT_PAYOUT = QStringLiteral("Default_Win_Payout");
    static inline const QString CLASSIC_SLOTS_WILD_PAYOUT = QStringLiteral("Wild_Payout");
    static inline const QString CLASSIC_SLOTS_BIGWIN_PAYOUT = QStringLiteral("BigWin_Payout");
};

}  // namespace caldmere
