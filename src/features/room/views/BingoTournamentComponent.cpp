/*
 * Turns the tournament model into the texts and row maps that the panel's skin shows, and each row
 * map into the label, colour and avatar of one line. setData first settles the state, which picks
 * the skin state, then the texts, then the rows. Values that depend on the language are kept in a
 * form that languageChanged can format again.
 */
#include "features/room/views/BingoTournamentComponent.h"

#include "assets/ResourceManager.h"
#include "assets/util/NumberFormatter.h"
#include "assets/util/PlaceText.h"
#include "assets/util/TimerHelper.h"
#include "core/records/TournamentPlayerDTO.h"
#include "core/records/TournamentStatusDTO.h"
#include "core/util/PlayerName.h"

namespace caldmere {

namespace {
// Holds the key and parameters rather than finished words, so after a change of language the
// status needs just a new signal.
BundleText text(const QString& key, const QStringList& parameters = {}) {
    return BundleText{QStringLiteral("game"), key, parameters};
}

// Numbers, nulls and nested values come out as an invalid variant; setData therefore inserts place
// and points itself.
QVariant toVariant(const Json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_string()) return toQString(value.get<std::string>());
    return {};
}
}  // namespace

BingoTournamentComponent::BingoTournamentComponent(QQuickItem* parent) : AbstractSkinnableComponent(parent) {
    setSkinName(QStringLiteral("BingoTournamentSkin"));
}

QString BingoTournamentComponent::timerText(qint32 seconds) {
    if (seconds <= 0) return QStringLiteral("-- : --");
    return TimerHelper::formatTournamentTimer(seconds);
}

// The pots are 32-bit numbers, which a double holds exactly.
QString BingoTournamentComponent::grouped(qint64 value) { return NumberFormatter::format(double(value)); }

void BingoTournamentComponent::postConstructDispatch() {
    takeState(TournamentStatusDTO::STARTING_STATE);
    reset();
    AbstractSkinnableComponent::postConstructDispatch();
}

void BingoTournamentComponent::reset() {
    timerTxt_ = QStringLiteral("-- : --");
    status_ = text(QStringLiteral("bingo_tournament_starts_soon"));
    leaderboard_.clear();
    Q_EMIT textsChanged();
    Q_EMIT leaderboardChanged();
}

// An unchanged state returns early, so repeated statuses neither clear the panel nor switch the
// skin. Every state but running uses the waiting skin.
void BingoTournamentComponent::takeState(const QString& state) {
    if (state == tournamentState_) return;
    tournamentState_ = state;
    // Clears the finished round's timer, status and rows; when called from setData, the rows are
    // then filled again from the model.
    if (state == TournamentStatusDTO::SUMMATION_STATE) reset();
    changeSkinState(state == TournamentStatusDTO::RUNNING_STATE ? RUNNING : WAITING_FOR_NEW_ROUND);
}

void BingoTournamentComponent::setData(const ITournamentModel& model) {
    takeState(model.state());
    const qint32 timeLeft = model.timeLeft();
    if (tournamentState_ == TournamentStatusDTO::RUNNING_STATE) {
        timerTxt_ = timerText(timeLeft);
        status_ = text(QStringLiteral("bingo_tournament_pot"));
        // The raw pot is kept beside its text, because digit grouping follows the language.
        pot_ = model.tokensPot();
        potValueTxt_ = grouped(pot_);
    } else if (timeLeft != 0) {
        status_ = text(QStringLiteral("bingo_tournament_starts_in"), {QString::number(timeLeft)});
    }
    Q_EMIT textsChanged();

    leaderboard_.clear();
    const auto players = model.leaderboard();
    for (std::size_t i = 0; i < players.size() && i < std::size_t(SHOWN_ROWS); ++i) {
        if (!players[i]) continue;
        const Json item = players[i]->toListItem();
        QVariantMap row;
        for (const auto& [key, value] : item.items()) row.insert(toQString(key), toVariant(value));
        // These inserts follow the copy loop so that they replace the entries of the same name it
        // may have made. A player without a name gets the avatar key from the id.
        row.insert(QStringLiteral("avatarKey"),
                   PlayerName::held(players[i]->name.isEmpty() ? players[i]->id : players[i]->name));
        row.insert(QStringLiteral("place"), players[i]->place);
        row.insert(QStringLiteral("points"), players[i]->points);
        leaderboard_.push_back(row);
    }
    relabel();
    Q_EMIT leaderboardChanged();
}

void BingoTournamentComponent::relabel() { PlaceText::relabel(leaderboard_); }

void BingoTournamentComponent::languageChanged() {
    // An empty text means no pot has been shown yet, and it stays empty instead of turning into a
    // zero.
    if (!potValueTxt_.isEmpty()) potValueTxt_ = grouped(pot_);
    relabel();
    Q_EMIT textsChanged();
    Q_EMIT leaderboardChanged();
}

BingoTournamentIR::BingoTournamentIR(QQuickItem* parent) : AbstractSkinnableComponent(parent) {
    setSkinName(QStringLiteral("BingoTournamentIRSkin"));
}

void BingoTournamentIR::setData(const QVariant& item) {
    // A row without a player is blanked, so a reused line does not keep the previous player's
    // label or own-row mark.
    if (!item.isValid() || item.isNull()) {
        labelTxt_.clear();
        avatarKey_.clear();
        isMe_ = false;
    } else {
        const QVariantMap row = item.toMap();
        isMe_ = row.value(QStringLiteral("isMe")).toBool();
        labelColor_ = isMe_ ? OWN_COLOR : OTHER_COLOR;
        labelTxt_ = row.value(QStringLiteral("label")).toString();
        avatarUrl_ = row.value(QStringLiteral("icon")).toString();
        avatarKey_ = row.value(QStringLiteral("avatarKey")).toString();
    }
    Q_EMIT dataChanged();
}

}  // namespace caldmere
