#include "features/room/views/ChatComponent.h"
#include "platform/NextFrame.h"

#include "assets/ResourceManager.h"
#include "core/contracts/ServiceHandlers.h"
#include "core/events/AMQPEvent.h"
#include "core/events/BGameEvent.h"
#include "core/events/ServiceEvent.h"
#include "core/records/JsonRead.h"
#include "core/util/Model.h"
#include "platform/ErrorBarrier.h"
#include "platform/extensions/AndroidUtility.h"
#include "ui/buttons/UIButton.h"
#include "ui/popups/PopupLayer.h"
#include "ui/popups/PopupUtil.h"

#include <QColor>
#include <QCryptographicHash>
#include <QGuiApplication>
#include <QInputMethod>
#include <QMouseEvent>
#include <QQuickWindow>
#include <cmath>

namespace caldmere {

namespace {
const QString kPlaceholderKey = QStringLiteral("chat_skin_click_here_to_chat");

QString nameColor(const QString& text) {
    const QByteArray digest = QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex();
    return u'#' + QString::fromLatin1(digest.left(6)).toUpper();
}

double luminance(const QColor& colour) {
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

// The name's colour as drawn: every chat shows its lines on a light card (cream, or near white on
// the phone), so a pale colour is darkened, its hue kept, until it stands out from the card as the
// darker names do (a contrast of 4.5 to 1 or more). A colour that reads already is left alone.
QString readableNameColor(const QString& name) {
    // The luminance of the least light card (the phone's), a little under it.
    constexpr double kCard = 0.91;
    constexpr double kContrast = 4.5;
    QColor colour(name);
    double factor = 1.0;
    while (factor > 0 && (kCard + 0.05) / (luminance(colour) + 0.05) < kContrast) {
        factor -= 0.05;
        const QColor source(name);
        colour = QColor::fromRgbF(float(source.redF() * factor), float(source.greenF() * factor),
                                  float(source.blueF() * factor));
    }
    return colour.name(QColor::HexRgb).toUpper();
}
}  // namespace

ChatComponent::ChatComponent(QQuickItem* parent)
    : AbstractSkinnableComponent(parent),
      placeholder_([] { return ResourceManager::getInstance().getString(QStringLiteral("game"), kPlaceholderKey); }) {
    setSkinName(QStringLiteral("ChatSkin"));
    hasPhoneSkin = true;
}

void ChatComponent::setCollaborators(std::shared_ptr<Clock> clock, std::shared_ptr<Random> random, qint32 publisherId) {
    clock_ = std::move(clock);
    random_ = std::move(random);
    publisherId_ = publisherId;
}

void ChatComponent::setMessageColor(const QString& color) {
    if (color == messageColor_) return;
    messageColor_ = color;
    Q_EMIT messageColorChanged();
}

void ChatComponent::setType(const QString& type) {
    if (type == type_) return;
    type_ = type;
    Q_EMIT typeChanged();
    setSkinName(isSlots() ? QStringLiteral("SlotsChatSkin") : QStringLiteral("ChatSkin"));
}

double ChatComponent::verticalReposition() const { return verticalReposition_ ? *verticalReposition_ : y(); }

void ChatComponent::setIsSlotsGameViewLoaded(bool loaded) {
    if (loaded == isSlotsGameViewLoaded_) return;
    isSlotsGameViewLoaded_ = loaded;
    Q_EMIT isSlotsGameViewLoadedChanged();
}

QString ChatComponent::placeholderText() const { return placeholder_.text(); }

void ChatComponent::languageChanged() {
    // The invitation in the empty field is the one text the field shows of its own.
    placeholder_.follow(input_);
    Q_EMIT placeholderTextChanged();
}

QString ChatComponent::escape(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'&')
            out += QStringLiteral("&amp;");
        else if (c == u'<')
            out += QStringLiteral("&lt;");
        else if (c == u'>')
            out += QStringLiteral("&gt;");
        else
            out += c;
    }
    return out;
}

QString ChatComponent::cut(const QString& text) {
    if (text.size() <= LINE_LENGTH_LIMIT) return text;
    qsizetype end = LINE_LENGTH_LIMIT;
    if (text.at(end - 1).isHighSurrogate()) --end;
    return text.left(end) + QChar(0x2026);
}

QString ChatComponent::getColorForPlayerId(const QString& id) {
    const QString color = nameColor(id);
    // White would vanish on the light rows; the doubled id gives another colour.
    return color == QLatin1String("#FFFFFF") ? nameColor(id + id) : color;
}

void ChatComponent::onGameChatMessage(const EventPtr& event) {
    const auto message = std::dynamic_pointer_cast<AMQPEvent>(event);
    const std::shared_ptr<GameChatDTO> line = message ? message->recordAs<GameChatDTO>() : nullptr;
    if (!line) return;
    if (!line->userDTO) return;
    const UserDTO& user = *line->userDTO;
    const QString name = user.displayName.isEmpty() ? user.name : user.displayName;
    // Lines of another publisher's clients are theirs alone.
    if (line->publisherId != 0 && line->publisherId != publisherId_) return;
    if (line->isClassicSlotsBigWinMessage()) {
        const QString me = Model::userId();
        if (!me.isNull() && line->winnerId == me) {
            heldBigWin_ = line;
            return;
        }
        showBigWinMessage(line->message);
        return;
    }
    if (user.id.isEmpty()) return;
    showChatMessage(line->message, name, user.id);
}

void ChatComponent::showChatMessage(const QString& message, const QString& name, const QString& userId) {
    addLine(QStringLiteral("<p><span style=\"font-weight:bold; color:") +
            readableNameColor(getColorForPlayerId(userId)) + QStringLiteral("\">") + escape(cut(name)) +
            QStringLiteral(":</span> <span") + messageColor_ + QStringLiteral(">") + escape(cut(message)) +
            QStringLiteral("</span></p>"));
}

void ChatComponent::showModerationMessage(const QString& text) {
    // The server's reason is outside text like any other, so it is escaped too.
    addLine(QStringLiteral("<p><span style=\"font-weight:bold; color:#ff0000\">") + escape(cut(text)) +
            QStringLiteral("</span></p>"));
}

void ChatComponent::showBigWinMessage(const QString& text) {
    const int value = random_ ? int(random_->next() * 16777215) : 0;
    addLine(QStringLiteral("<p><span style=\"font-weight:bold; color:#") + QString::number(value, 16) +
            QStringLiteral("\">") + escape(cut(text)) + QStringLiteral("</span></p>"));
}

void ChatComponent::addLine(const QString& markup) {
    if (messageCount_ > MESSAGE_LIMIT) {
        const qsizetype end = chatHistory_.indexOf(QStringLiteral("</p>"));
        if (end >= 0) chatHistory_.remove(0, end + 4);
        --messageCount_;
    }
    chatHistory_ += markup;
    ++messageCount_;
    // Laying out the hundred lines costs far more than a line does: the text goes out at the next
    // frame, once for all the lines that came before it, so a flood of lines cannot hold the room.
    onceAtNextFrame(clock_, pendingHistory_, [this] { showHistory(); });
}

void ChatComponent::showHistory() {
    if (textArea_) {
        currentTextFlow_ = chatHistory_;
        if (!skinRoutesText()) textArea_->setProperty("text", currentTextFlow_);
    }
    Q_EMIT chatHistoryChanged();
    scrollToEnd();
}

void ChatComponent::scrollToEnd() {
    if (!clock_ || !textArea_) return;
    scroll_ = clock_->onFrame([this](qint64) {
        scroll_.reset();
        QQuickItem* scroller = part(QStringLiteral("chatScroller"));
        if (!scroller || !textArea_) return;
        const double bottom = scroller->property("contentHeight").toDouble() - scroller->height();
        scroller->setProperty("contentY", std::max(0.0, bottom));
    });
}

void ChatComponent::clearChatMessages() {
    if (!textArea_) return;
    pendingHistory_.reset();
    chatHistory_.clear();
    messageCount_ = 0;
    currentTextFlow_.clear();
    if (!skinRoutesText()) textArea_->setProperty("text", QString());
    Q_EMIT chatHistoryChanged();
}

QString ChatComponent::inputText() const { return input_ ? input_->property("text").toString() : QString(); }

void ChatComponent::setInputText(const QString& text) {
    if (input_) input_->setProperty("text", text);
}

void ChatComponent::chatInputEnterKeyPressed() {
    placeholder_.clear(input_);
    const QString text = inputText();
    if (text.isEmpty()) return;
    QPointer<ChatComponent> self(this);
    dispatch(std::make_shared<ServiceEvent>(
        ServiceEvent::CHAT, Json{{"message", toStd(text)}},
        [self](const Json& reply) {
            if (self) self->onChatProcessedResult(reply);
        },
        [](const ServiceFault&) { return QStringLiteral("Chat message not visible."); }));
    dispatchViewEvent(std::make_shared<Event>(CHAT_ENTRY));
    setInputText(QString());
}

void ChatComponent::onChatProcessedResult(const Json& reply) {
    log(QStringLiteral("onChatProcessedResult"), toQString(reply.dump()));
    const Json* chat = jsonread::member(reply, "chat");
    if (!chat || !chat->is_object()) return;
    const Json* valid = jsonread::member(*chat, "valid");
    if (!valid || !valid->is_boolean() || valid->get<bool>()) return;
    const Json* reason = jsonread::present(*chat, "reason");
    showModerationMessage(reason ? loose::toText(*reason) : QString());
}

void ChatComponent::onFocusIn() {
    placeholder_.clear(input_);
    dispatch(std::make_shared<BGameEvent>(BGameEvent::CHAT_FOCUS_IN));
}

void ChatComponent::onFocusOut() {
    placeholder_.showIfEmpty(input_);
    dispatch(std::make_shared<BGameEvent>(BGameEvent::CHAT_FOCUS_OUT));
}

void ChatComponent::onShowBigWin() {
    if (!heldBigWin_) return;
    const QString text = heldBigWin_->message;
    heldBigWin_.reset();
    if (!clock_) {
        showBigWinMessage(text);
        return;
    }
    QPointer<ChatComponent> self(this);
    clock_->defer(BIG_WIN_DELAY_MS, [self, text] {
        if (self) self->showBigWinMessage(text);
    });
}

void ChatComponent::setClosed(bool closed) {
    if (closed == closed_) return;
    closed_ = closed;
    Q_EMIT closedChanged();
}

void ChatComponent::openPanel() {
    if (panelOpen_ || !panel_) return;
    QQuickItem* layer = PopupLayer::layer();
    if (!layer) return;
    panelHome_ = panel_->parentItem();
    panel_->setSize(layer->size());
    panel_->setPosition(QPointF(0, 0));
    PopupLayer::add(panel_, true);
    PopupUtil::stackAdditionalPopup(panel_);
    panel_->setVisible(true);
    panelOpen_ = true;
    Q_EMIT panelOpenChanged();
    // The panel shows the history from its newest line.
    scrollToEnd();
    // The input takes the focus once the panel is on screen.
    if (clock_) {
        QPointer<QQuickItem> input = input_;
        clock_->defer(0, [input] {
            if (input) input->forceActiveFocus();
        });
    }
}

void ChatComponent::closePanel() {
    if (!panelOpen_) return;
    panelOpen_ = false;
    if (panel_) {
        PopupUtil::unstackAdditionalPopup(panel_);
        // While the window goes, the layer goes with it and the panel needs no moving back.
        if (window() && panel_->window()) {
            PopupLayer::remove(panel_);
            panel_->setVisible(false);
            panel_->setParentItem(panelHome_ ? panelHome_.data() : skin());
        }
    }
    if (window() && window()->activeFocusItem()) window()->activeFocusItem()->setFocus(false);
    Q_EMIT panelOpenChanged();
}

void ChatComponent::skinAttached() {
    input_ = part(QStringLiteral("chatTextInput"));
    textArea_ = part(QStringLiteral("chatTextArea"));
    panel_ = part(QStringLiteral("fullscreenChat"));
    if (panel_) panel_->setVisible(false);
    if (textArea_) {
        currentTextFlow_ = chatHistory_;
        if (!skinRoutesText()) textArea_->setProperty("text", currentTextFlow_);
    }
    // The tablet input rests on its invitation; the phone panel opens with the input focused.
    if (!panel_) placeholder_.showIfEmpty(input_);
    if (skin() && skin()->property("messageColor").isValid())
        setMessageColor(skin()->property("messageColor").toString());
    if (input_) connections_.push_back(connect(input_, SIGNAL(accepted()), this, SLOT(chatInputEnterKeyPressed())));
    if (auto* send = part<UIButton>(QStringLiteral("chatSendButton")))
        connections_.push_back(
            connectGuarded(send, &UIButton::uiClick, this, &ChatComponent::chatInputEnterKeyPressed));
    if (auto* launch = part<UIButton>(QStringLiteral("chatLaunchButton")))
        connections_.push_back(connectGuarded(launch, &UIButton::uiClick, this, &ChatComponent::openPanel));
    auto* closeButton = part<UIButton>(QStringLiteral("closeButton"));
    auto* openButton = part<UIButton>(QStringLiteral("openButton"));
    if (closeButton && openButton) {
        connections_.push_back(connectGuarded(closeButton, &UIButton::uiClick, this, [this] { setClosed(true); }));
        connections_.push_back(connectGuarded(openButton, &UIButton::uiClick, this, [this] { setClosed(false); }));
    }
    if (closeButton)
        connections_.push_back(connectGuarded(closeButton, &UIButton::uiClick, this, &ChatComponent::closePanel));
    // The tablet chats (room and slot machine) make way for the soft keyboard; the phone panels (room
    // and slot machine) fill the screen and keep the keyboard up while they are open.
    if (!panel_ && !isPhone())
        connections_.push_back(connectGuarded(QGuiApplication::inputMethod(), &QInputMethod::visibleChanged, this,
                                              &ChatComponent::onInputPanel));
    if (panel_)
        connections_.push_back(connectGuarded(QGuiApplication::inputMethod(), &QInputMethod::visibleChanged, this,
                                              &ChatComponent::onPanelKeyboard));
}

void ChatComponent::onInputPanel() {
    QInputMethod* panel = QGuiApplication::inputMethod();
    if (!panel->isVisible()) {
        keyboardHidden();
        return;
    }
    if (!input_ || !window() || window()->activeFocusItem() != input_) return;
    // The keyboard's rectangle is given in the input item's frame.
    const QRectF keyboard = panel->inputItemTransform().inverted().mapRect(panel->keyboardRectangle());
    keyboardShown(input_->mapRectToScene(keyboard));
}

bool ChatComponent::skinRoutesText() const { return isSlots() && isPhone(); }

void ChatComponent::onPanelKeyboard() {
    if (QGuiApplication::inputMethod()->isVisible() || !panelOpen_ || !input_) return;
    // Sending clears the focus on a device; the keyboard comes back while the panel stays open,
    // except with Google's keyboard, which would flicker.
    const auto utility = findMapped<AndroidUtility>();
    if (utility &&
        utility->currentKeyboard().value(AndroidUtility::PACKAGE_NAME).toString() == AndroidUtility::GOOGLE_KEYBOARD)
        return;
    input_->forceActiveFocus();
    QGuiApplication::inputMethod()->show();
}

void ChatComponent::keyboardShown(QRectF keyboard) {
    QQuickItem* shown = skin();
    if (!shown || !window()) return;
    keyboard.setTop(keyboard.top() - 20);
    const QRectF bounds = shown->mapRectToScene(shown->boundingRect());
    if (!restingPlace_) restingPlace_ = shown->position();
    if (bounds.intersects(keyboard) && !keyboardMarked_) {
        keyboardMarked_ = true;
        // The chat's top lands at `verticalReposition` in the room; unset, it keeps its height.
        QPointF place(shown->x(), verticalReposition() - y());
        if (bounds.left() - bounds.width() - 5 >= 0) {
            QQuickItem* windowPart = part(QStringLiteral("BChatWindow"));
            place.rx() -= (windowPart ? windowPart->width() : shown->width()) + 5;
        }
        shown->setPosition(place);
    }
    watchPresses(true);
}

void ChatComponent::keyboardHidden() {
    watchPresses(false);
    if (restingPlace_ && skin()) skin()->setPosition(*restingPlace_);
    keyboardMarked_ = false;
}

void ChatComponent::watchPresses(bool on) {
    if (watchedWindow_) watchedWindow_->removeEventFilter(this);
    watchedWindow_.clear();
    if (on && window()) {
        watchedWindow_ = window();
        window()->installEventFilter(this);
    }
}

bool ChatComponent::eventFilter(QObject* watched, QEvent* event) {
    return guard(QStringLiteral("eventFilter"), false, [&]() -> bool {
        if (watched == watchedWindow_ && event->type() == QEvent::MouseButtonPress) {
            const QPointF at = static_cast<QMouseEvent*>(event)->scenePosition();
            // A press on the input keeps the keyboard (and goes on to place the cursor); any other
            // press lets the keyboard go.
            if (!input_ || !input_->contains(input_->mapFromScene(at))) {
                watchPresses(false);
                if (window() && window()->activeFocusItem()) window()->activeFocusItem()->setFocus(false);
            }
        }
        return AbstractSkinnableComponent::eventFilter(watched, event);
    });
}

void ChatComponent::skinDetached() {
    closePanel();
    keyboardHidden();
    restingPlace_.reset();
    for (const auto& connection : connections_) disconnect(connection);
    connections_.clear();
    input_ = nullptr;
    textArea_ = nullptr;
    panel_ = nullptr;
}

void ChatComponent::removedFromStage() { closePanel(); }

}  // namespace caldmere
