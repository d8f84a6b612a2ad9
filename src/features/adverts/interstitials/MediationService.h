#pragma once
// The one way the client shows interstitial adverts: it holds the networks in the order added and,
// on a request, tries them one after another in the order the mode sets, until one starts an
// advert; every network is asked to preload again as soon as its advert completed, failed to load
// or found nothing.

#include "core/contracts/IInterstitialMediation.h"
#include "features/adverts/AdvertLayer.h"
#include "features/adverts/interstitials/InterstitialNetworkManagers.h"
#include "platform/Random.h"

#include <vector>

namespace caldmere {

class MediationService : public IInterstitialMediation, public Loggable {
public:
    static inline const QString MEDIATION_MODE_ORDERED = IInterstitialMediation::MODE_ORDERED;
    static inline const QString MEDIATION_PRIORITY = IInterstitialMediation::MODE_PRIORITY;
    static inline const QString MEDIATION_MODE_RANDOM = QStringLiteral("random");
    static inline const QString MEDIATION_MODE_NOWATERFALL = QStringLiteral("noWaterFall");

    MediationService();
    ~MediationService() override;
    // The run's service, installed as the application's interstitial mediation.
    static std::shared_ptr<MediationService> getInstance();

    void addNetwork(const std::shared_ptr<AbstractInterstitialNetworkManager>& manager);
    void showInterstitial(const QString& mode = MODE_ORDERED, const QString& location = QString()) override;
    void showInterstitialWithSpecificFirstChoice(int index = 0);
    void disableInterstitials();

    const std::vector<InterstitialManagerPtr>& networks() const { return networks_; }
    const QString& location() const { return location_; }

protected:
    Bus* remoteLogBus() const override { return nullptr; }

private:
    template <class... V>
    void note(const QString& message, const V&... values) const {
        log(QStringLiteral("> MediationService: ") + message, values...);
    }
    void displayNextInterstitial(bool firstStep);
    void onEvent(const QString& event, const InterstitialManagerPtr& manager, bool preload);

    adverts::SingleInstance<MediationService> single_;
    Inject<Random> random;
    std::vector<InterstitialManagerPtr> networks_;
    std::vector<InterstitialManagerPtr> networksWorkingSet_;
    QString currentMode_;
    QString location_;
};

}  // namespace caldmere
