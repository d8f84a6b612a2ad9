/*
 * Shows the state of a slot tournament on the machine's screen: a timer, a status line and the
 * leading players. setData() reads the model, takeState() clears the panel on entering the
 * countdown, and the status is kept as a key with its values so that statusTxt() can word it in
 * the language in use. The leaderboard prepares its rows as maps, which the row items read by key.
 * The drawn parts are made once the panel is in a window.
 */
#include "features/slots/views/TournamentStatusDisplay.h"

#include "assets/ResourceManager.h"
#include "assets/util/NumberFormatter.h"
#include "assets/util/PlaceText.h"
#include "assets/util/TimerHelper.h"
#include "core/contracts/ITournamentModel.h"
#include "core/records/TournamentPlayerDTO.h"
#include "core/records/TournamentStatusDTO.h"
#include "core/util/PlayerName.h"
#include "features/slots/views/ClassicSlotsAssets.h"
#include "platform/ErrorBarrier.h"
#include "ui/QmlTypes.h"
#include "ui/Skins.h"
#include "ui/gpu/kit/GpuImages.h"

namespace caldmere {

namespace {
const QUrl kArt(QStringLiteral("qrc:/features/slots/gpu/TournamentStatusDisplayArt.qml"));

// Holds the key and parameters rather than finished words, so the text can be looked up again
// after a change of language.
BundleText text(const char* key, const QStringList& parameters = {}) {
    return BundleText{QStringLiteral("slots"), QString::fromLatin1(key), parameters};
}

// Numbers, nulls and nested values become an invalid variant; setData() below adds place and
// points itself for that reason.
QVariant toVariant(const Json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_string()) return toQString(value.get<std::string>());
    return {};
}
}  // namespace

void TournamentLeaderboard::setData(const std::vector<std::shared_ptr<TournamentPlayerDTO>>& players) {
    items_.clear();
    // The limit counts positions, not rows made: a null player among the first SHOWN_ROWS is
    // skipped and nobody from further down moves up.
    for (std::size_t i = 0; i < players.size() && i < std::size_t(SHOWN_ROWS); ++i) {
        if (!players[i]) continue;
        const Json item = players[i]->toListItem();
        QVariantMap row;
        for (const auto& [key, value] : item.items()) row.insert(toQString(key), toVariant(value));
        // A player without a picture shows one of the game's animals, picked by their name.
        row.insert(QStringLiteral("avatarKey"),
                   PlayerName::held(players[i]->name.isEmpty() ? players[i]->id : players[i]->name));
        row.insert(QStringLiteral("place"), players[i]->place);
        row.insert(QStringLiteral("points"), players[i]->points);
        items_.push_back(row);
    }
    relabel();
}

// Works on the rows already held, so a new language needs no fresh players.
void TournamentLeaderboard::relabel() { PlaceText::relabel(items_); }

TournamentStatusDisplay::TournamentStatusDisplay(QQuickItem* parent) : QQuickItem(parent) {
    setObjectName(QStringLiteral("tournamentStatusDisplay"));
    setSize({WIDTH, HEIGHT});
    // Touches pass through to whatever lies beneath.
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptTouchEvents(false);
    setFlag(ItemHasContents, false);
    // The panel is drawn on the machine's screen, not a view: it hears a change of language itself.
    connectGuarded(&ResourceManager::getInstance().notifier(), &LocaleNotifier::changed, this, [this] {
        Q_EMIT textsChanged();
        leaderboard_.relabel();
        Q_EMIT leaderboardChanged();
    });
    // The cabinet's embedded plate, beneath the drawn parts.
    auto* background = new GpuImage(GpuTexture::load(ClassicSlotsAssets::tournament_bg_png, TEXTURE_SCALE), this);
    background->setObjectName(QStringLiteral("background"));
    background->setSize({WIDTH, HEIGHT});
    background->setZ(-1);
    takeState(TournamentStatusDTO::COUNTDOWN_STATE);
    // Made inside a window already, it hears no scene change.
    if (window()) makeArt();
}

QString TournamentStatusDisplay::titleTxt() const { return text("slots_tournament_title").text(); }

// Three wordings: a pot of 0 or more is formatted as the parameter, a count of 0 or more picks a
// counted form, and with both at -1 the plain text is used. The pot comes first, and is formatted
// at each reading so that it follows the language.
QString TournamentStatusDisplay::statusTxt() const {
    if (pot_ >= 0 && !status_.key.isEmpty())
        return ResourceManager::getInstance().getString(status_.bundle, status_.key, {NumberFormatter::format(pot_)});
    if (statusCount_ < 0 || status_.key.isEmpty()) return status_.text();
    return ResourceManager::getInstance().getCountedString(status_.bundle, status_.key, statusCount_,
                                                           status_.parameters);
}

QString TournamentStatusDisplay::timerText(qint32 seconds) {
    return seconds <= 0 ? NO_TIME : TimerHelper::formatTournamentTimer(seconds);
}

void TournamentStatusDisplay::reset() {
    timerTxt_ = NO_TIME;
    status_ = text("slots_tournament_starts_soon");
    statusCount_ = -1;
    pot_ = -1;
    leaderboard_.setData({});
    Q_EMIT textsChanged();
    Q_EMIT leaderboardChanged();
}

// The reset happens on entering the countdown, not on each update within it, so repeated updates
// do not wipe what is shown.
void TournamentStatusDisplay::takeState(const QString& state) {
    if (state == state_) return;
    state_ = state;
    if (state == TournamentStatusDTO::COUNTDOWN_STATE) reset();
}

// The state is taken first, because a reset on entering the countdown must not erase the values
// set below. Outside the running state the timer text is left alone, and a time of 0 keeps the
// status as it stands.
void TournamentStatusDisplay::setData(const ITournamentModel& model) {
    takeState(model.state());
    const qint32 timeLeft = model.timeLeft();
    if (state_ == TournamentStatusDTO::RUNNING_STATE) {
        timerTxt_ = timerText(timeLeft);
        status_ = text("slots_tournament_pot");
        statusCount_ = -1;
        // Held at 0 or above, since a negative pot means "no pot" to statusTxt().
        pot_ = std::max(0.0, double(model.coinsPot()));
    } else if (timeLeft != 0) {
        status_ = text("slots_tournament_starts_in", {QString::number(timeLeft)});
        statusCount_ = timeLeft;
        pot_ = -1;
    }
    Q_EMIT textsChanged();
    // The rows are rebuilt on every update; comparing them with the former ones keeps an unchanged
    // leaderboard from signalling.
    const QVariantList shown = leaderboard_.items();
    leaderboard_.setData(model.leaderboard());
    if (leaderboard_.items() != shown) Q_EMIT leaderboardChanged();
}

void TournamentStatusDisplay::itemChange(ItemChange change, const ItemChangeData& value) {
    guard(QStringLiteral("itemChange"), [&] {
        QQuickItem::itemChange(change, value);
        if (change == ItemSceneChange && value.window) makeArt();
    });
}

// Made once. If making it fails, art_ stays null and the next entry into a window tries again.
void TournamentStatusDisplay::makeArt() {
    if (art_) return;
    // The drawing makes its rows by this name.
    registerViewTypes<TournamentLeaderboardIR>();
    art_ = Skins::make(kArt, this);
    if (!art_) return;
    // The first parent owns the object, the second places it in the scene; an item needs both to
    // be deleted with the panel and drawn inside it.
    art_->setParent(this);
    art_->setParentItem(this);
    art_->setSize(size());
}

TournamentLeaderboardIR::TournamentLeaderboardIR(QQuickItem* parent) : QQuickItem(parent) {
    setSize({WIDTH, HEIGHT});
    setAcceptedMouseButtons(Qt::NoButton);
    highlight_ = new GpuImage(
        GpuTexture::load(ClassicSlotsAssets::current_user_bg_png, TournamentStatusDisplay::TEXTURE_SCALE), this);
    highlight_->setObjectName(QStringLiteral("playerHighlight"));
    highlight_->setPosition({28, 4});
    highlight_->setSize({108, 24});
    highlight_->setVisible(false);
}

void TournamentLeaderboardIR::setRowData(const QVariant& item) {
    // An equal row changes nothing and sends no signal.
    if (item == row_) return;
    row_ = item;
    if (!item.isValid() || item.isNull()) {
        labelTxt_.clear();
    } else {
        const QVariantMap row = item.toMap();
        highlighted_ = row.value(QStringLiteral("isMe")).toBool();
        // The plate behind the row and the colour of the label both follow isMe, so the player's
        // own row stands out in two ways.
        highlight_->setVisible(highlighted_);
        labelColor_ = highlighted_ ? OWN_COLOR : OTHER_COLOR;
        labelTxt_ = row.value(QStringLiteral("label")).toString();
        avatarUrl_ = row.value(QStringLiteral("icon")).toString();
        avatarKey_ = row.value(QStringLiteral("avatarKey")).toString();
    }
    Q_EMIT rowDataChanged();
}

}  // namespace caldmere
