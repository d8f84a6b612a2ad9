#pragma once
// The desktop Facebook stand-in's dialog: what a device's Facebook would show for a game request,
// a share or a further permission. It names the request's title and message and how many friends it goes to, says that
// this is a test dialog, and offers to send or to cancel. Its mediator hands the answer to the
// stand-in, which closes it.

#include "ui/popups/AbstractSkinnablePopupComponent.h"

namespace caldmere {

class FacebookDialogSheet : public AbstractSkinnablePopupComponent {
    Q_OBJECT
    Q_PROPERTY(QString kind READ kind NOTIFY dialogChanged)
    Q_PROPERTY(QString titleText READ titleText NOTIFY dialogChanged)
    Q_PROPERTY(QString messageText READ messageText NOTIFY dialogChanged)
    Q_PROPERTY(int recipientCount READ recipientCount NOTIFY dialogChanged)
public:
    explicit FacebookDialogSheet(QQuickItem* parent = nullptr);

    // The kind is "request", "share" or "permission"; a permission dialog's message is the
    // permission's name.
    void setDialog(const QString& kind, const QString& title, const QString& message, int recipients);

    const QString& kind() const { return kind_; }
    const QString& titleText() const { return title_; }
    const QString& messageText() const { return message_; }
    int recipientCount() const { return recipients_; }

    Q_INVOKABLE void sendClick() { Q_EMIT sent(); }
    Q_INVOKABLE void cancelClick() { Q_EMIT cancelled(); }
    // The corner button cancels too.
    void onCloseButtonClick() override { Q_EMIT cancelled(); }

Q_SIGNALS:
    void dialogChanged();
    void sent();
    void cancelled();

private:
    QString kind_;
    QString title_, message_;
    int recipients_ = 0;
};

}  // namespace caldmere
