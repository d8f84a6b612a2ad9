#pragma once
// The slot machine screen's tournament panel, drawn on the GPU layer: the title, the time left in
// LED digits, the pot while a tournament runs (otherwise when the next one starts) and the top
// three of the leaderboard with the player's own row lit. It takes no touches and has no clock:
// it changes only when the screen hands it the tournament model again.
//
// How the screen uses it: make one with the screen (`new TournamentStatusDisplay(screen)`), place
// it with setPosition/setScale in the screen's design units (the panel is 162 x 195); on every
// "tournamentModel" update call setData(model) with the tournament model; call reset() when the
// screen resets and when it takes a new slot model.

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QVariantList>
#include "assets/ResourceManager.h"

#include <memory>
#include <vector>

namespace caldmere {

class GpuImage;
class ITournamentModel;
class TournamentPlayerDTO;

// The rows of the panel: at most three, each the player's list item {label, fakeLabel, icon, isMe}.
class TournamentLeaderboard {
public:
    static constexpr int WIDTH = 142;
    static constexpr int HEIGHT = 120;
    static constexpr int SHOWN_ROWS = 3;

    // Replaces the rows by the first three players of the list, each labelled with its place and
    // points in the language in use.
    void setData(const std::vector<std::shared_ptr<TournamentPlayerDTO>>& players);
    // Labels the rows again, in the language now in use.
    void relabel();
    const QVariantList& items() const { return items_; }

private:
    QVariantList items_;
};

class TournamentStatusDisplay : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString titleTxt READ titleTxt NOTIFY textsChanged)
    Q_PROPERTY(QString timerTxt READ timerTxt NOTIFY textsChanged)
    Q_PROPERTY(QString statusTxt READ statusTxt NOTIFY textsChanged)
    Q_PROPERTY(QVariantList leaderboardItems READ leaderboardItems NOTIFY leaderboardChanged)
public:
    static constexpr int WIDTH = 162;
    static constexpr int HEIGHT = 195;
    static inline const QString NO_TIME = QStringLiteral("-- : --");
    // Pixels per design unit of the embedded pictures.
    static constexpr double TEXTURE_SCALE = 2;

    explicit TournamentStatusDisplay(QQuickItem* parent = nullptr);

    // The model's state, time, pot and short leaderboard.
    void setData(const ITournamentModel& model);
    // Back to the waiting look.
    void reset();

    QString titleTxt() const;
    const QString& timerTxt() const { return timerTxt_; }
    QString statusTxt() const;
    const QVariantList& leaderboardItems() const { return leaderboard_.items(); }
    const QString& state() const { return state_; }

    // "-- : --" at 0 or less, else minutes and seconds: 754 gives "12 : 34".
    static QString timerText(qint32 seconds);

Q_SIGNALS:
    void textsChanged();
    void leaderboardChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void takeState(const QString& state);
    void makeArt();

    QString state_;
    QString timerTxt_;
    BundleText status_;
    // The count the status text is said for, in the plural form of its language; -1: not a counted text.
    qint64 statusCount_ = -1;
    // The coin pot the status names, written in the language in use whenever it is read; -1: none.
    double pot_ = -1;
    TournamentLeaderboard leaderboard_;
    QPointer<QQuickItem> art_;
};

// One leaderboard row, 136 x 31: the player's picture, the place and points; the player's own row
// has the highlight and white text. The panel's drawing makes one per row.
class TournamentLeaderboardIR : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QVariant rowData READ rowData WRITE setRowData NOTIFY rowDataChanged)
    Q_PROPERTY(QString labelTxt READ labelTxt NOTIFY rowDataChanged)
    Q_PROPERTY(QColor labelColor READ labelColor NOTIFY rowDataChanged)
    Q_PROPERTY(bool highlighted READ highlighted NOTIFY rowDataChanged)
    Q_PROPERTY(QString avatarUrl READ avatarUrl NOTIFY rowDataChanged)
    Q_PROPERTY(QString avatarKey READ avatarKey NOTIFY rowDataChanged)
public:
    static constexpr int WIDTH = 136;
    static constexpr int HEIGHT = 31;
    static inline const QColor OWN_COLOR = QColor(0xFF, 0xFF, 0xFF);
    static inline const QColor OTHER_COLOR = QColor(0x19, 0x19, 0x19);

    explicit TournamentLeaderboardIR(QQuickItem* parent = nullptr);

    const QVariant& rowData() const { return row_; }
    // One row item, or nothing, which empties the text.
    void setRowData(const QVariant& item);
    const QString& labelTxt() const { return labelTxt_; }
    const QColor& labelColor() const { return labelColor_; }
    bool highlighted() const { return highlighted_; }
    const QString& avatarUrl() const { return avatarUrl_; }
    // What picks the stand-in face of a player without a picture: their name, or their id.
    const QString& avatarKey() const { return avatarKey_; }

Q_SIGNALS:
    void rowDataChanged();

private:
    QVariant row_;
    GpuImage* highlight_ = nullptr;
    QString labelTxt_;
    QColor labelColor_ = OTHER_COLOR;
    bool highlighted_ = false;
    QString avatarUrl_;
    QString avatarKey_;
};

}  // namespace caldmere
