/*
 * Each opener stores its texts, counts and callback first and then calls showKind(), which puts
 * the dialog on the popup layer, switches the skin state, announces the texts, centres the dialog
 * and binds its buttons. Presses come back through PressRelay to submit() or close(). One shared
 * dialog serves all callers of instance(), so a second opening overwrites what the first one
 * stored.
 */
#include "ui/popups/PopupComponent.h"

#include "ui/MadeAsQml.h"
#include "ui/MainViewManager.h"
#include "ui/Stage.h"
#include "ui/popups/PopupLayer.h"
#include "ui/popups/PressRelay.h"

namespace caldmere {

PopupComponent::PopupComponent(QQuickItem* parent) : AbstractSkinnablePopupComponent(parent) {
    setObjectName(QStringLiteral("popupComponent"));
    setSkinName(QStringLiteral("PopupSkin"));
}

PopupComponent::~PopupComponent() = default;

PopupComponent* PopupComponent::instance() {
    // The QPointer turns null when the stage that owns the dialog is destroyed, and the next call
    // then makes a new one.
    static QPointer<PopupComponent> dialog;
    Stage* stage = PopupLayer::stage();
    // A new stage (a new window) gets its own dialog.
    if (dialog && stage && dialog->window() && dialog->window() != stage->window()) dialog = nullptr;
    if (!dialog) {
        dialog = new PopupComponent();
        // This sets ownership only. The visual parent is set by PopupLayer::add() at opening.
        if (stage) dialog->setParent(stage);
        completeAsQml(dialog);
    }
    return dialog;
}

void PopupComponent::openGenericPopup(const ViewText& title, const ViewText& body, Callback callback, bool withCancel) {
    title_ = title;
    body_ = body;
    callback_ = std::move(callback);
    showClose_ = true;
    // Cancel decides first: with it the kind is GENERIC_SUBMIT_CANCEL even without a callback. The
    // member is tested because the parameter has been moved from.
    showKind(withCancel ? GENERIC_SUBMIT_CANCEL : callback_ ? GENERIC_SUBMIT : GENERIC);
}

void PopupComponent::openGenericContinuePopup(const ViewText& title, const ViewText& body, Callback callback,
                                              bool withCancel, const ViewText& buttonLabel, bool showClose) {
    title_ = title;
    body_ = body;
    callback_ = std::move(callback);
    showClose_ = showClose;
    showKind(withCancel ? GENERIC_CONTINUE_CANCEL : callback_ ? GENERIC_SUBMIT : GENERIC);
    // The notice in showKind() went out before the label was stored, so a second one is needed.
    if (!buttonLabel.text().isEmpty()) {
        (withCancel ? continueLabel_ : submitLabel_) = buttonLabel;
        Q_EMIT textsChanged();
    }
}

void PopupComponent::openCongratulationsPopup(int tokens) {
    tokens_ = tokens;
    showKind(CONGRATULATIONS);
}

void PopupComponent::openLikePopup() { showKind(LIKE); }

void PopupComponent::openNotEnoughTokensPopup() { showKind(NOT_ENOUGH_TOKENS); }

void PopupComponent::openCovertTokenToCoinsPopup(int tokens, int coins, Callback callback) {
    tokens_ = tokens;
    coins_ = coins;
    callback_ = std::move(callback);
    showKind(CONVERT);
}

void PopupComponent::openWinningPatternsPopup() { showKind(WINNING_PATTERNS); }

void PopupComponent::showKind(const QString& kind) {
    backKeySubmits_ = false;
    Stage* stage = PopupLayer::stage();
    if (stage && parentItem() != PopupLayer::layer()) {
        // The popup base's open without its notice: the dialog is outside the queue.
        PopupLayer::add(this, true);
    }
    // The order matters: center() works from the dialog's size, so measuring comes before it, and
    // bindButtons() reads the state set here.
    changeSkinState(kind);
    Q_EMIT textsChanged();
    measureSkin();
    PopupLayer::center(this, stage);
    bindButtons();
}

void PopupComponent::bindButtons() {
    auto bind = [this](const char* name, std::function<void()> action) {
        QQuickItem* button = part(QString::fromLatin1(name));
        // This runs at each opening, so the earlier relay has to go first, or one press would act
        // once for every opening so far.
        PressRelay::disconnect(button, this);
        PressRelay::connect(button, this, std::move(action));
    };
    bind("closeButton", [this] { onCloseButtonClick(); });
    bind("cancelButton", [this] { close(); });
    bind("submitButton", [this] { submit(); });
    bind("convertButton", [this] { submit(); });
    bind("collectButton", [this] { close(); });
    bind("facebookLikeButton", [this] { close(); });
    bind("getMoreButton", [this] {
        MainViewManager::showStoreTokens();
        close();
    });
    // Its role is the kind's at the moment it is bound.
    if (currentSkinState() == GENERIC_CONTINUE_CANCEL)
        bind("continueButton", [this] { submit(); });
    else
        bind("continueButton", [this] { close(); });
}

// Without a stage layer() is null, and a dialog off the layer would equal it, hence the first
// test.
bool PopupComponent::isShowing() const { return parentItem() && parentItem() == PopupLayer::layer(); }

void PopupComponent::clickContinue() {
    if (currentSkinState() == GENERIC_CONTINUE_CANCEL)
        submit();
    else
        close();
}

void PopupComponent::submit() {
    // The callback may open the dialog again; it runs on its own copy.
    Callback callback = std::move(callback_);
    // A moved-from std::function has no specified content. Emptied here, it is set after the call
    // only if the callback opened the dialog again with a callback, and that new dialog must stay.
    callback_ = {};
    if (callback) callback();
    if (callback_ || currentSkinState().isEmpty()) return;
    close();
}

void PopupComponent::closeByBackKey() {
    // With no callback stored there is nothing to submit, so the back key just closes.
    if (backKeySubmits_ && callback_) return submit();
    close();
}

void PopupComponent::close() {
    callback_ = {};
    backKeySubmits_ = false;
    tokens_ = coins_ = 0;
    title_ = body_ = submitLabel_ = continueLabel_ = ViewText();
    Q_EMIT textsChanged();
    PopupLayer::remove(this);
}

}  // namespace caldmere
