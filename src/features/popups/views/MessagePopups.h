#pragma once
// The small message popups: the error popup (a title and a message for a failure) and the alert
// (a title, a message and one button that reloads the hosting web page; only the back key closes
// it). Both are passive, so they wait while a round holds the queue.

#include "assets/ResourceManager.h"
#include "ui/popups/AbstractSkinnablePopupComponent.h"

namespace caldmere {

class Clock;
class Injector;

class ErrorPopupComponent : public AbstractSkinnablePopupComponent {
    Q_OBJECT
    Q_PROPERTY(QString titleText READ titleText WRITE setTitleText NOTIFY textsChanged)
    Q_PROPERTY(QString bodyText READ bodyText WRITE setBodyText NOTIFY textsChanged)
public:
    explicit ErrorPopupComponent(QQuickItem* parent = nullptr);

    QString titleText() const { return title_.text(); }
    void setTitleText(const QString& text) { setTitle(text); }
    // A title of the bundles follows a change of language while the popup is open.
    void setTitle(const ViewText& title);
    const QString& bodyText() const { return bodyText_; }
    void setBodyText(const QString& text);

Q_SIGNALS:
    void textsChanged();

protected:
    void languageChanged() override { Q_EMIT textsChanged(); }

private:
    ViewText title_;
    QString bodyText_;
};

class AlertPopupComponent : public AbstractSkinnablePopupComponent {
    Q_OBJECT
    Q_PROPERTY(QString titleText READ titleText WRITE setTitleText NOTIFY textsChanged)
    Q_PROPERTY(QString bodyText READ bodyText WRITE setBodyText NOTIFY textsChanged)
public:
    static constexpr qint64 RELOAD_DELAY_MS = 30;
    static inline const QString RELOAD_FUNCTION = QStringLiteral("document.location.reload");

    explicit AlertPopupComponent(QQuickItem* parent = nullptr);

    const QString& titleText() const { return titleText_; }
    void setTitleText(const QString& text);
    const QString& bodyText() const { return bodyText_; }
    void setBodyText(const QString& text);

    // Reloads the page that hosts a browser build, a moment later; a device has no page.
    Q_INVOKABLE void reload();

Q_SIGNALS:
    void textsChanged();

private:
    Inject<Injector> injector;
    Inject<Clock> clock;
    QString titleText_, bodyText_;
};

}  // namespace caldmere
