#pragma once
// The one interstitial advert mediation of the application. It stands outside the injection
// context: the advert layer installs its single instance here, and views and commands that ask
// for an advert reach it through installed(), which is null while no advert layer is built in.

#include <QString>

namespace caldmere {

class IInterstitialMediation {
public:
    static inline const QString MODE_ORDERED = QStringLiteral("ordered");
    static inline const QString MODE_PRIORITY = QStringLiteral("priority");

    virtual ~IInterstitialMediation() = default;

    // One advert request at a location (InterstitialLocationConstants); no answer.
    virtual void showInterstitial(const QString& mode = MODE_ORDERED, const QString& location = QString()) = 0;

    static IInterstitialMediation* installed() { return installed_; }
    static void install(IInterstitialMediation* mediation) { installed_ = mediation; }

private:
    static inline IInterstitialMediation* installed_ = nullptr;
};

}  // namespace caldmere
