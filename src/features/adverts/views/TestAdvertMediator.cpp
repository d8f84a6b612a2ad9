#include "features/adverts/views/TestAdvertMediator.h"

#include "features/adverts/views/TestAdvertScreen.h"
#include "ui/Stage.h"
#include "ui/popups/PopupLayer.h"

#include <QQmlParserStatus>

namespace caldmere {

void TestAdvertMediator::destroy() {
    for (const auto& connection : connections_) QObject::disconnect(connection);
    connections_.clear();
    if (view) {
        QObject::disconnect(view, &QObject::destroyed, nullptr, nullptr);
        delete view.data();
    }
    Mediator::destroy();
}

void TestAdvertMediator::initialize() {
    if (initialized_) return;
    initialized_ = true;
    view = qobject_cast<TestAdvertScreen*>(viewObject());
    if (!view || !extensions) return;
    for (const auto& network :
         {extensions->applovin, extensions->chartboost, extensions->vungle, extensions->supersonic}) {
        auto* desktop = dynamic_cast<DesktopAdvertNetwork*>(network.get());
        if (!desktop) continue;
        connections_ << QObject::connect(desktop, &DesktopAdvertNetwork::advertShown, view,
                                         [this, desktop] { onShown(desktop); });
        connections_ << QObject::connect(desktop, &DesktopAdvertNetwork::advertHidden, view,
                                         [this, desktop] { onHidden(desktop); });
    }
    connections_ << QObject::connect(view, &TestAdvertScreen::closed, view,
                                     [this](bool watched) { onClosed(watched); });
}

void TestAdvertMediator::onShown(DesktopAdvertNetwork* network) {
    Stage* stage = PopupLayer::stage();
    if (!view || !stage) return;
    if (!viewCompleted_) {
        // Completed as QML would, now that the skins can be made.
        viewCompleted_ = true;
        auto* status = static_cast<QQmlParserStatus*>(view.data());
        status->classBegin();
        status->componentComplete();
    }
    showing_ = network;
    const bool video = network->showingType() == AdvertNetwork::AdType::RewardedVideo;
    log(QStringLiteral("test advert of"), network->networkName(), video);
    view->show(network->networkName(), video, network->showingSeconds(), clock.shared(),
               QSizeF(stage->width(), stage->height()));
    if (!view->isOpen()) view->open(stage);
    view->setPosition(QPointF(0, 0));
}

void TestAdvertMediator::onHidden(DesktopAdvertNetwork* network) {
    if (network != showing_) return;
    showing_ = nullptr;
    if (view && view->isOpen()) view->close();
}

void TestAdvertMediator::onClosed(bool watched) {
    if (!showing_) return;
    QPointer<DesktopAdvertNetwork> network = showing_;
    if (watched)
        network->finish();
    else
        network->skip();
}

}  // namespace caldmere
