/*
 * Warns the player when the connection stays lost and withdraws the warning when it returns. A
 * loss starts alertTimer_; unless a gain cancels it, the timer opens the popup and hides the
 * stage's screens. A gain closes the popup and shows the screens again.
 */
#include "net/ConnectivityAlertMediator.h"

#include "core/contracts/IConnectivityModel.h"
#include "core/events/ConnectivityEvent.h"
#include "net/ConnectivityAlertPopup.h"
#include "platform/ErrorBarrier.h"
#include "ui/MadeAsQml.h"
#include "ui/Stage.h"
#include "ui/popups/PopupLayer.h"

namespace caldmere {

void ConnectivityAlertMediator::destroy() {
    // Both timers' callbacks use this mediator through a bare pointer, so they are cancelled
    // before anything is torn down.
    initialCheck_.cancel();
    alertTimer_.cancel();
    if (view) {
        // The view outlives nothing that holds it: no release notice for a map that is going.
        QObject::disconnect(view, &QObject::destroyed, nullptr, nullptr);
        delete view.data();
    }
    Mediator::destroy();
}

void ConnectivityAlertMediator::initialize() {
    // A second run would add the bus listeners twice.
    if (initialized_) return;
    initialized_ = true;
    view = qobject_cast<ConnectivityAlertPopup*>(viewObject());
    // The loss may have happened before the listeners below exist, so the model is asked directly,
    // and asked again after the delay in case the connection came up meanwhile. If it did not, the
    // normal loss path adds VIEW_DELAY on top.
    if (!connectivityModel->isConnected()) {
        initialCheck_ = clock->after(INITIAL_CHECK_DELAY, [this] {
            if (!connectivityModel->isConnected()) onConnectivityLoss();
        });
    }
    addContextListener(ConnectivityEvent::CONNECTIVITY_LOSS, [this](const EventPtr&) { onConnectivityLoss(); });
    addContextListener(ConnectivityEvent::CONNECTIVITY_GAIN, [this](const EventPtr&) { onConnectivityGain(); });
    if (view) connectGuarded(view, &AbstractSkinnablePopupComponent::initialized, view, [this] { fitToStage(); });
}

bool ConnectivityAlertMediator::alertShowing() const { return view && view->isOpen(); }

void ConnectivityAlertMediator::onConnectivityLoss() {
    if (alertShowing()) return;
    // A repeated loss starts the wait afresh: if VIEW_DELAY were 5 s, losses at 0 s and 3 s would
    // bring the warning at 8 s.
    alertTimer_.cancel();
    log(QStringLiteral("delaying the appearance of network warning"));
    alertTimer_ = clock->after(VIEW_DELAY, [this] { showAlert(); });
}

void ConnectivityAlertMediator::showAlert() {
    log(QStringLiteral("delay passed for the appearance of network warning"));
    alertTimer_ = Timer();
    Stage* stage = PopupLayer::stage();
    if (!view || !stage) return;
    if (!viewCompleted_) {
        // Completed as QML would, now that the skins can be made.
        viewCompleted_ = true;
        completeAsQml(view);
    }
    if (QQuickItem* application = stage->screens()) application->setVisible(false);
    view->open(stage);
}

void ConnectivityAlertMediator::onConnectivityGain() {
    // The screens were hidden together with the popup, so they are shown again only if it was
    // open. A gain during the delay just cancels the timer below.
    if (alertShowing()) {
        view->close();
        if (Stage* stage = PopupLayer::stage())
            if (QQuickItem* application = stage->screens()) application->setVisible(true);
    }
    alertTimer_.cancel();
}

// The stage works in design units, so the view shrinks only when it is larger than the stage
// less a margin of 10 on each side.
void ConnectivityAlertMediator::fitToStage() {
    Stage* stage = PopupLayer::stage();
    if (!view || !stage) return;
    const double margin = 20;
    const double width = view->width();
    const double height = view->height();
    double factor = 1;
    if (width > stage->width() - margin) factor = (stage->width() - margin) / width;
    // The smaller factor wins, so both sides fit and the proportions hold. On a stage of 1000 by
    // 600, a view of 1200 by 700 gets 980/1200 = 0.817 by width and 580/700 = 0.829 by height;
    // 0.817 is used and the view becomes 980 by about 572.
    if (height > stage->height() - margin) factor = std::min(factor, (stage->height() - margin) / height);
    if (factor < 1) {
        view->setSize(QSizeF(width * factor, height * factor));
        view->center();
    }
}

}  // namespace caldmere
