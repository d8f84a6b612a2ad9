#pragma once
// The second login view: a 600 by 459 group showing the welcome dialog's picture with its login
// button. When the picture has loaded, its first simple button becomes `loginButton` and the view
// announces "internalAssetsReady". It is mapped to the login screen's mediator by the name it has
// in the class registry; no screen of this build makes one.

#include "ui/Component.h"

#include <QPointer>

namespace caldmere {

class WelcomeLoginPopup : public AbstractSkinnableComponent {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* loginButton READ loginButton NOTIFY loginButtonChanged)
public:
    static constexpr int WIDTH = 600;
    static constexpr int HEIGHT = 459;
    // Its name in the skin registry and in the class registry.
    static inline const QString NAME = QStringLiteral("WelcomeLoginPopup");
    static inline const QString DIALOG = QStringLiteral("BWelcomeDialog");
    static inline const QString INTERNAL_ASSETS_READY = QStringLiteral("internalAssetsReady");

    explicit WelcomeLoginPopup(QQuickItem* parent = nullptr);

    QQuickItem* loginButton() const { return loginButton_; }

Q_SIGNALS:
    void loginButtonChanged();

private:
    void onAssetLoaded();

    QPointer<QQuickItem> loginButton_;
    Subscription assetLoaded_;
};

}  // namespace caldmere
