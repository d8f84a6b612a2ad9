/*
 * A jackpot model event passes from the mediator to the component, which reads the injected model,
 * formats its value and writes it into a label of the skin.
 */
#include "features/slots/views/JackpotTickerComponent.h"

#include "assets/util/NumberFormatter.h"

namespace caldmere {

JackpotTickerComponent::JackpotTickerComponent(QQuickItem* parent) : AbstractSkinnableComponent(parent) {
    setSkinName(QStringLiteral("JackpotTickerSkin"));
}

void JackpotTickerComponent::setIsInGameScreen(bool inGameScreen) {
    if (inGameScreen == isInGameScreen_) return;
    isInGameScreen_ = inGameScreen;
    Q_EMIT isInGameScreenChanged();
}

QString JackpotTickerComponent::jackpotText(quint32 value) { return NumberFormatter::format(double(value)); }

// The event's content is not used; the value is read from the model. The label is found by part
// name and set through its "text" property, and the text stays as it is if either is absent.
void JackpotTickerComponent::onUpdate(const EventPtr&) {
    QQuickItem* label = part(QStringLiteral("valueDisplay"));
    if (!label || !jackpotModel) return;
    label->setProperty("text", jackpotText(jackpotModel->jackpotValue()));
}

void JackpotTickerMediator::initializeContextListeners() {
    addContextListener(ModelUpdateEvent::JACKPOT_MODEL, [this](const EventPtr& event) {
        if (view) view->onUpdate(event);
    });
}

}  // namespace caldmere
