#pragma once
// A toggle of the debug window, laid over the application, that was meant to silence the room
// channel. It only flips its own state: neither making it nor pressing it touches the channel.

#include "core/contracts/IBroadcastServer.h"
#include "framework/Injector.h"
#include "ui/buttons/LabelButton.h"

namespace caldmere {

class AMQPMuteButton : public LabelButton {
    Q_OBJECT
    Q_PROPERTY(bool selected READ selected NOTIFY selectedChanged)
public:
    static inline const QString LABEL = QStringLiteral("AMQP UnMuted");

    explicit AMQPMuteButton(QQuickItem* parent = nullptr);

    bool selected() const { return selected_; }

Q_SIGNALS:
    void selectedChanged();

protected:
    void pointerPress() override;

private:
    Inject<IBroadcastServer> broadcastServer;
    bool selected_ = false;
};

}  // namespace caldmere
