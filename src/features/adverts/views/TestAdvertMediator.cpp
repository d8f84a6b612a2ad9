#include "features/adverts/views/TestAdvertMediator.h"
#include "platform/ErrorBarrier.h"

namespace caldmere {

void TestAdvertMediator::connectView() {
    if (!extensions) return;
    for (const auto& network :
         {extensions->applovin, extensions->chartboost, extensions->vungle, extensions->supersonic}) {
        auto* desktop = dynamic_cast<DesktopAdvertNetwork*>(network.get());
        if (!desktop) continue;
        connections_ << connectGuarded(desktop, &DesktopAdvertNetwork::advertShown, view,
                                       [this, desktop] { onShown(desktop); });
        connections_ << connectGuarded(desktop, &DesktopAdvertNetwork::advertHidden, view,
                                       [this, desktop] { onHidden(desktop); });
    }
    connections_ << connectGuarded(view, &TestAdvertScreen::closed, view, [this](bool watched) { onClosed(watched); });
}

void TestAdvertMediator::onShown(DesktopAdvertNetwork* network) {
    Stage* stage = stageForView();
    if (!stage) return;
    showing_ = network;
    const bool video = network->showingType() == AdvertNetwork::AdType::RewardedVideo;
    log(QStringLiteral("test advert of"), network->networkName(), video);
    view->show(network->networkName(), video, network->showingSeconds(), clock.shared(),
               QSizeF(stage->width(), stage->height()));
    if (!view->isOpen()) view->open(stage);
    view->setPosition(QPointF(0, 0));
}

void TestAdvertMediator::onHidden(DesktopAdvertNetwork* network) {
    // If another network's advert has since replaced this one, the late report must not close it.
    if (network != showing_) return;
    // Cleared before the view closes, so a close report arriving from then on finds nothing to
    // answer.
    showing_ = nullptr;
    if (view && view->isOpen()) view->close();
}

void TestAdvertMediator::onClosed(bool watched) {
    if (!showing_) return;
    // A copy is kept because finish or skip may hide the advert, which clears showing_.
    QPointer<DesktopAdvertNetwork> network = showing_;
    if (watched)
        network->finish();
    else
        network->skip();
}

}  // namespace caldmere
