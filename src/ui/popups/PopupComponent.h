#pragma once
// The one generic dialog: a title, a body and one of a few button sets, or one of a few fixed
// kinds. It opens straight on the popup layer, modal and over the stage, outside the popup
// queue, so it can show above a queued popup; it sends no popup notices.
//
//     PopupComponent::instance()->openGenericPopup(title, body, [] { leaveRoom(); }, true);

#include "assets/ResourceManager.h"
#include "ui/popups/AbstractSkinnablePopupComponent.h"

#include <functional>

namespace caldmere {

class PopupComponent : public AbstractSkinnablePopupComponent {
    Q_OBJECT
    Q_PROPERTY(QString titleText READ titleText NOTIFY textsChanged)
    Q_PROPERTY(QString bodyText READ bodyText NOTIFY textsChanged)
    Q_PROPERTY(int tokenCount READ tokenCount NOTIFY textsChanged)
    Q_PROPERTY(int coinCount READ coinCount NOTIFY textsChanged)
    Q_PROPERTY(bool showClose READ showClose NOTIFY textsChanged)
    Q_PROPERTY(QString submitLabel READ submitLabel NOTIFY textsChanged)
    Q_PROPERTY(QString continueLabel READ continueLabel NOTIFY textsChanged)
public:
    using Callback = std::function<void()>;

    explicit PopupComponent(QQuickItem* parent = nullptr);
    ~PopupComponent() override;

    // Made on first use, on the running stage, and kept for the whole run.
    static PopupComponent* instance();

    // Texts of the bundles given as such (a BundleText, or one made from them) follow a change of
    // language while the dialog is open; plain texts stay as given.
    void openGenericPopup(const ViewText& title, const ViewText& body, Callback callback = {}, bool withCancel = false);
    void openGenericContinuePopup(const ViewText& title, const ViewText& body, Callback callback = {},
                                  bool withCancel = false, const ViewText& buttonLabel = {}, bool showClose = true);
    void openCongratulationsPopup(int tokens);
    void openLikePopup();
    void openNotEnoughTokensPopup();
    void openCovertTokenToCoinsPopup(int tokens, int coins, Callback callback);
    void openWinningPatternsPopup();
    // Drops the callback and texts and takes the dialog off the popup layer; no notice.
    void close() override;
    // The back key closes the dialog, or, when the opener asked for it, presses its button (a
    // dialog that offers no other way out); asked anew after each opening.
    void setBackKeySubmits(bool submits) { backKeySubmits_ = submits; }
    void closeByBackKey() override;
    // The dialog is open on the popup layer.
    bool isShowing() const;
    // What a press of the continue button does in the kind shown now.
    void clickContinue();

    QString titleText() const { return title_.text(); }
    QString bodyText() const { return body_.text(); }
    int tokenCount() const { return tokens_; }
    int coinCount() const { return coins_; }
    bool showClose() const { return showClose_; }
    QString submitLabel() const { return submitLabel_.text(); }
    QString continueLabel() const { return continueLabel_.text(); }

    // The kinds, which are the skin's states.
    static inline const QString GENERIC = QStringLiteral("genericState");
    static inline const QString GENERIC_SUBMIT = QStringLiteral("genericSubmitState");
    static inline const QString GENERIC_SUBMIT_CANCEL = QStringLiteral("genericSubmitCancelState");
    static inline const QString GENERIC_CONTINUE_CANCEL = QStringLiteral("genericContinueCancelState");
    static inline const QString NOT_ENOUGH_TOKENS = QStringLiteral("notEnoughTokensState");
    static inline const QString CONVERT = QStringLiteral("convertState");
    static inline const QString LIKE = QStringLiteral("likeState");
    static inline const QString CONGRATULATIONS = QStringLiteral("congratulationsState");
    static inline const QString WINNING_PATTERNS = QStringLiteral("winningPatternsState");

Q_SIGNALS:
    void textsChanged();

protected:
    void languageChanged() override { Q_EMIT textsChanged(); }

private:
    void showKind(const QString& kind);
    void bindButtons();
    void submit();

    ViewText title_, body_, submitLabel_, continueLabel_;
    int tokens_ = 0, coins_ = 0;
    bool showClose_ = true;
    bool backKeySubmits_ = false;
    Callback callback_;
};

}  // namespace caldmere
