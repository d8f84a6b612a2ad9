#pragma once
// A label with the coin jackpot as its model holds it, with "," between groups of three digits.
// It has no clock: it changes only when the jackpot model announces itself. Ready for a jackpot
// model; no screen of this build places it.

#include "core/commands/AbstractMediator.h"
#include "core/contracts/IJackpotModel.h"
#include "ui/AbstractSkinnableComponent.h"

namespace caldmere {

class JackpotTickerComponent : public AbstractSkinnableComponent {
    Q_OBJECT
    Q_PROPERTY(bool isInGameScreen READ isInGameScreen WRITE setIsInGameScreen NOTIFY isInGameScreenChanged)
    Q_PROPERTY(quint32 jackpotValue READ jackpotValue NOTIFY jackpotValueChanged)
public:
    static constexpr quint32 INITIAL_JACKPOT = 65480000;

    explicit JackpotTickerComponent(QQuickItem* parent = nullptr);

    bool isInGameScreen() const { return isInGameScreen_; }
    void setIsInGameScreen(bool inGameScreen);
    quint32 jackpotValue() const { return jackpotValue_; }

    // Shows the model's jackpot in the skin's value label.
    void onUpdate(const EventPtr& event);
    // The text shown for a jackpot: 65480000 gives "65,480,000".
    static QString jackpotText(quint32 value);

Q_SIGNALS:
    void isInGameScreenChanged();
    void jackpotValueChanged();

private:
    // No model is mapped in this build; the ticker then keeps its text.
    InjectOptional<IJackpotModel> jackpotModel;
    bool isInGameScreen_ = false;
    // Bound by the skin; only the label follows the model.
    quint32 jackpotValue_ = INITIAL_JACKPOT;
};

class JackpotTickerMediator : public AbstractMediator {
public:
    void initializeContextListeners() override;

private:
    InjectView<JackpotTickerComponent> view;
};

}  // namespace caldmere
