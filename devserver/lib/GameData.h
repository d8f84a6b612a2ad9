#pragma once
// The tunable numbers of the game, read from the JSON files of devserver/data: the level table, what a
// new player starts with, the daily bonus, and the rules for guest names.

#include "devserver/lib/Json.h"

#include <QStringList>
#include <vector>

namespace caldmere::devserver {

struct Level {
    int number = 0;
    qint64 xp = 0;  // total experience at which the level begins
    Json award = Json::object();
};

struct BonusPart {
    int tokens = 0;
    int coins = 0;
};

struct GameData {
    std::vector<Level> levels;  // in level order, starting at 0 experience

    int startCoins = 0;
    int startTokens = 0;
    int startKeys = 0;
    Json startPowerUps = Json::object();  // count by power-up kind, written as text
    int tokensPerCompletedVideo = 0;

    qint64 bonusIntervalMs = 24 * 3600 * 1000;
    qint64 bonusEarlyMs = 0;  // a claim this much before the bonus is due still pays
    BonusPart bonusBase;
    BonusPart bonusEmail;  // paid beside the base once the player has given an e-mail address

    // The lobby list as lobbies.json has it: each lobby with its cities in the order they are offered.
    Json lobbies = Json::array();

    // The store's catalogue as packages.json has it: coin-priced groups under "store", money-priced
    // groups under "payment", each a list in the order the client addresses it by; and the boosts.
    Json storePackages = Json::object();
    Json paymentPackages = Json::object();
    Json boostPackages = Json::array();

    // The achievements a round can earn, as achievements.json has them: number, name, description,
    // picture (below the pictures folder), rule {kind, count}, one-time and daily awards.
    Json achievements = Json::array();

    // The daily prize wheel as dailyprize.json has it: its eight prizes in slice order (id, name,
    // picture below the pictures folder, level, items, weight) and how many days a run has.
    Json prizes = Json::array();
    int prizeDays = 5;

    // The gifts players send each other, as gifts.json has them: the registered gifts, the giftable
    // power-ups, the feed-post templates by key and the Facebook friends of every Facebook player who
    // do not play.
    Json gifts = Json::array();
    Json powerUpGifts = Json::array();
    Json feedposts = Json::object();
    Json facebookFriends = Json::array();

    // The surveys as surveys.json has them: id, title, description, an optional reward {id, name,
    // picture, items} and the questions in order, each with its answers.
    Json surveys = Json::array();

    // The billboards as billboards.json has them: the client-side ones, each bound to the trigger
    // that shows it; the showcase, one of which joins each list in turn, bound to the showcase
    // trigger, so that a player meets every action; and the packages the giveaways hand out.
    Json billboards = Json::array();
    Json showcase = Json::array();
    QString showcaseTrigger;
    Json giveaways = Json::array();

    // The slot machines as slots.json has them: the symbols every machine draws from (name, what three
    // in a line pay per line bet, effects), how deep free spins may nest, and per machine its city,
    // name, per-line bets, default bet, experience per spin, pay lines and the three reel strips.
    Json slots = Json::object();
    // The race lobby as racerooms.json has it: its key and its cities, each with its rooms. Race rooms
    // are listed and joined; their rounds are not played here.
    QString raceLobbyKey;
    Json raceCities = Json::array();

    int guestNameMaxLength = 16;
    QStringList refusedWords;  // lower case; a guest name holding one is refused

    // Reads levels.json, player.json, lobbies.json, packages.json and, when there, achievements.json,
    // gifts.json, surveys.json, billboards.json, dailyprize.json and slots.json from the folder;
    // on failure says which file and why.
    static std::optional<GameData> load(const QString& folder, QString* error);

    // The level of a total experience: the last level whose threshold it reaches.
    int levelFor(qint64 xp) const;
};

}  // namespace caldmere::devserver
