#pragma once
// The room's chat: the lines the server broadcasts to the room, each sender's name in a colour of
// its own, refusals of the player's own lines in red, and the line the player types. A sent line
// shows only when the server broadcasts it back. Everything that comes from outside is escaped
// before it enters the markup, so a line shows exactly as it was typed, up to the length the input
// takes.

#include "core/records/GameChatDTO.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "ui/AbstractSkinnableComponent.h"
#include "ui/FieldPrompt.h"

#include <QPointer>

namespace caldmere {

class UIButton;

class ChatComponent : public AbstractSkinnableComponent {
    Q_OBJECT
    Q_PROPERTY(QString chatHistory READ chatHistory NOTIFY chatHistoryChanged)
    Q_PROPERTY(QString currentTextFlow READ currentTextFlow NOTIFY chatHistoryChanged)
    // Whether the history holds a line: for the skins that only tell an empty chat, without taking a
    // copy of the whole history into the script engine at every line (each copy stays there until
    // the engine next collects, long after the history has moved on).
    Q_PROPERTY(bool hasLines READ hasLines NOTIFY chatHistoryChanged)
    Q_PROPERTY(bool closed READ closed NOTIFY closedChanged)
    Q_PROPERTY(QString messageColor READ messageColor WRITE setMessageColor NOTIFY messageColorChanged)
    Q_PROPERTY(QString type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(double verticalReposition READ verticalReposition WRITE setVerticalReposition)
    Q_PROPERTY(bool isSlotsGameViewLoaded READ isSlotsGameViewLoaded NOTIFY isSlotsGameViewLoadedChanged)
    // The phone panel is open over the application.
    Q_PROPERTY(bool panelOpen READ panelOpen NOTIFY panelOpenChanged)
    Q_PROPERTY(QString placeholderText READ placeholderText NOTIFY placeholderTextChanged)
public:
    static inline const QString CHAT_ENTRY = QStringLiteral("chatEntry");
    static inline const QString SLOT_TYPE = QStringLiteral("slot");
    static constexpr int MESSAGE_LIMIT = 100;
    // The longest text a line shows of a message, a name or a notice, as long as the input takes;
    // a longer one is cut there and ends in an ellipsis.
    static constexpr qsizetype LINE_LENGTH_LIMIT = 200;
    static constexpr qint64 BIG_WIN_DELAY_MS = 1000;

    explicit ChatComponent(QQuickItem* parent = nullptr);

    const QString& chatHistory() const { return chatHistory_; }
    const QString& currentTextFlow() const { return currentTextFlow_; }
    bool hasLines() const { return !chatHistory_.isEmpty(); }
    int messageCount() const { return messageCount_; }
    bool closed() const { return closed_; }
    const QString& messageColor() const { return messageColor_; }
    void setMessageColor(const QString& color);
    const QString& type() const { return type_; }
    void setType(const QString& type);
    bool isSlots() const { return type_ == SLOT_TYPE; }
    double verticalReposition() const;
    void setVerticalReposition(double y) { verticalReposition_ = y; }
    bool isSlotsGameViewLoaded() const { return isSlotsGameViewLoaded_; }
    void setIsSlotsGameViewLoaded(bool loaded);
    bool panelOpen() const { return panelOpen_; }
    QString placeholderText() const;
    bool holdsBigWin() const { return heldBigWin_ != nullptr; }

    void onGameChatMessage(const EventPtr& event);
    void showChatMessage(const QString& message, const QString& name = QString(), const QString& userId = QString());
    void showModerationMessage(const QString& text);
    static QString getColorForPlayerId(const QString& id);
    void clearChatMessages();
    Q_INVOKABLE void chatInputEnterKeyPressed();
    void onChatProcessedResult(const Json& reply);
    Q_INVOKABLE void onFocusIn();
    Q_INVOKABLE void onFocusOut();
    void onShowBigWin();

    // The phone launcher and the close button of the panel.
    Q_INVOKABLE void openPanel();
    Q_INVOKABLE void closePanel();

    void setCollaborators(std::shared_ptr<Clock> clock, std::shared_ptr<Random> random, qint32 publisherId);

    // XML character data: &, < and > as entity references.
    static QString escape(const QString& text);
    // The text cut to the line length, never inside a character.
    static QString cut(const QString& text);

    // The tablet chat and the soft keyboard (the rectangle is the keyboard's in the window): a chat
    // it would cover moves to `verticalReposition`, and beside itself when there is room on the
    // left; a press outside the chat closes the keyboard, whose going puts the chat back.
    void keyboardShown(QRectF keyboard);
    Q_INVOKABLE void keyboardHidden();
    bool keyboardCovers() const { return keyboardMarked_; }

Q_SIGNALS:
    void chatHistoryChanged();
    void closedChanged();
    void messageColorChanged();
    void typeChanged();
    void isSlotsGameViewLoadedChanged();
    void panelOpenChanged();
    void placeholderTextChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void languageChanged() override;
    void skinAttached() override;
    void skinDetached() override;
    void removedFromStage() override;

private:
    void showBigWinMessage(const QString& text);
    void addLine(const QString& markup);
    // The history to the text area and the skins, and the view to its last line.
    void showHistory();
    void scrollToEnd();
    QString inputText() const;
    void setInputText(const QString& text);
    void setClosed(bool closed);
    void onInputPanel();
    // A phone panel, room or slot machine, when the keyboard goes while it is open.
    void onPanelKeyboard();
    // The phone chat of a slot room shows the history in its preview or its panel, by itself.
    bool skinRoutesText() const;
    void watchPresses(bool on);

    QString chatHistory_;
    QString currentTextFlow_;
    int messageCount_ = 0;
    bool closed_ = true;
    QString messageColor_;
    QString type_;
    std::optional<double> verticalReposition_;
    bool isSlotsGameViewLoaded_ = false;
    bool panelOpen_ = false;
    std::shared_ptr<GameChatDTO> heldBigWin_;
    FieldPrompt placeholder_;  // the invitation in the empty field

    std::shared_ptr<Clock> clock_;
    std::shared_ptr<Random> random_;
    qint32 publisherId_ = 0;
    FrameListener scroll_;
    FrameListener pendingHistory_;  // lines added since the last frame wait for the next
    Timer bigWinTimer_;
    QPointer<QQuickItem> input_;
    QPointer<QQuickItem> textArea_;
    QPointer<QQuickItem> panel_;
    QPointer<QQuickItem> panelHome_;
    std::vector<QMetaObject::Connection> connections_;
    // Where the tablet skin stood before the keyboard first moved it.
    std::optional<QPointF> restingPlace_;
    bool keyboardMarked_ = false;
    QPointer<QObject> watchedWindow_;
};

}  // namespace caldmere
