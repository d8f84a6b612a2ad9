#pragma once
// The tournament that runs over the room: while it runs, the time left and the token pot; between
// tournaments, when the next one starts; and the top three of the leaderboard. It only shows the
// tournament model and sends nothing.

#include "assets/ResourceManager.h"
#include "core/contracts/ITournamentModel.h"
#include "ui/AbstractSkinnableComponent.h"

#include <QColor>
#include <QVariantList>

namespace caldmere {

class BingoTournamentComponent : public AbstractSkinnableComponent {
    Q_OBJECT
    Q_PROPERTY(QString statusTxt READ statusTxt NOTIFY textsChanged)
    Q_PROPERTY(QString potValueTxt READ potValueTxt NOTIFY textsChanged)
    Q_PROPERTY(QString timerTxt READ timerTxt NOTIFY textsChanged)
    // Up to three rows, each {label, fakeLabel, icon, isMe}.
    Q_PROPERTY(QVariantList leaderboard READ leaderboard NOTIFY leaderboardChanged)
public:
    static inline const QString RUNNING = QStringLiteral("running");
    static inline const QString WAITING_FOR_NEW_ROUND = QStringLiteral("waitingForNewRound");
    static constexpr int SHOWN_ROWS = 3;

    explicit BingoTournamentComponent(QQuickItem* parent = nullptr);

    QString statusTxt() const { return status_.text(); }
    const QString& potValueTxt() const { return potValueTxt_; }
    const QString& timerTxt() const { return timerTxt_; }
    const QVariantList& leaderboard() const { return leaderboard_; }
    const QString& tournamentState() const { return tournamentState_; }

    // The model's state, time, pot and rows.
    void setData(const ITournamentModel& model);
    void reset();

    // "-- : --" for no time left, else minutes and seconds of two digits at least: "02 : 05".
    static QString timerText(qint32 seconds);
    // Whole number in groups of three digits, as the language in use writes it.
    static QString grouped(qint64 value);

Q_SIGNALS:
    void textsChanged();
    void leaderboardChanged();

protected:
    void postConstructDispatch() override;
    // The status and the rows, in the language now in use.
    void languageChanged() override;

private:
    // Labels the rows with their places and points in the language in use.
    void relabel();
    void takeState(const QString& state);

    BundleText status_;
    QString potValueTxt_;
    qint64 pot_ = 0;
    QString timerTxt_;
    QVariantList leaderboard_;
    QString tournamentState_;
};

// One leaderboard row: the player's picture and the place with the points, white for the player's own.
class BingoTournamentIR : public AbstractSkinnableComponent {
    Q_OBJECT
    Q_PROPERTY(QVariant data READ data WRITE setData NOTIFY dataChanged)
    Q_PROPERTY(QString labelTxt READ labelTxt NOTIFY dataChanged)
    Q_PROPERTY(QColor labelColor READ labelColor NOTIFY dataChanged)
    Q_PROPERTY(bool isMe READ isMe NOTIFY dataChanged)
    Q_PROPERTY(QString avatarUrl READ avatarUrl NOTIFY dataChanged)
    // What picks the stand-in animal of a player without a picture: their name, else their id.
    Q_PROPERTY(QString avatarKey READ avatarKey NOTIFY dataChanged)
    // The rest of the list-item contract; inert.
    Q_PROPERTY(int itemIndex READ zero WRITE ignoreInt)
    Q_PROPERTY(bool selected READ no WRITE ignoreBool)
    Q_PROPERTY(QString label READ none WRITE ignoreText)
public:
    static inline const QColor OWN_COLOR = QColor(0xFF, 0xFF, 0xFF);
    static inline const QColor OTHER_COLOR = QColor(0x22, 0x6F, 0x8C);

    explicit BingoTournamentIR(QQuickItem* parent = nullptr);

    // Reads none: only the writer acts.
    QVariant data() const { return {}; }
    void setData(const QVariant& item);
    const QString& labelTxt() const { return labelTxt_; }
    const QColor& labelColor() const { return labelColor_; }
    bool isMe() const { return isMe_; }
    const QString& avatarUrl() const { return avatarUrl_; }
    const QString& avatarKey() const { return avatarKey_; }

    int zero() const { return 0; }
    bool no() const { return false; }
    QString none() const { return {}; }
    void ignoreInt(int) {}
    void ignoreBool(bool) {}
    void ignoreText(const QString&) {}

Q_SIGNALS:
    void dataChanged();

private:
    QString labelTxt_;
    QColor labelColor_ = OTHER_COLOR;
    bool isMe_ = false;
    QString avatarUrl_;
    QString avatarKey_;
};

}  // namespace caldmere
