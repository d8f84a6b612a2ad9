/*
 * Checks an address and hands it to the replaceable opener, or to the desktop services when that
 * is empty.
 */
#include "platform/Browser.h"

#include <QDesktopServices>

namespace caldmere {

namespace {
Browser::Opener& opener() {
    static Browser::Opener current;
    return current;
}
}  // namespace

bool Browser::mayOpen(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QStringLiteral("http") || scheme == QStringLiteral("https")) &&
           !url.host().isEmpty();
}

bool Browser::open(const QString& address) {
    // Strict parsing makes a malformed address invalid instead of repairing it, so mayOpen refuses
    // it.
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    if (!mayOpen(url)) return false;
    if (opener())
        opener()(url);
    else
        QDesktopServices::openUrl(url);
    return true;
}

void Browser::setOpener(Opener replacement) { opener() = std::move(replacement); }

}  // namespace caldmere
