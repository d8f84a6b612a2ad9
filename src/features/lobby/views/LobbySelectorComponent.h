#pragma once
// The lobby tabs: normal bingo, specialty bingo and classic slots. A tab asks for its lobby unless
// that lobby is current; the current lobby's tab rests, unpressable, with a darker glow.

#include "ui/AbstractSkinnableComponent.h"

#include <QColor>
#include <QPointer>

namespace caldmere {

class LobbySelectorComponent : public AbstractSkinnableComponent {
    Q_OBJECT
public:
    static inline const QColor ENABLED_GLOW = QColor(QRgb(0x666666));
    static inline const QColor CURRENT_GLOW = QColor(QRgb(0x424242));

    explicit LobbySelectorComponent(QQuickItem* parent = nullptr);
    ~LobbySelectorComponent() override;

    // The tabs made last; null when none exist.
    static LobbySelectorComponent* instance();

    Q_INVOKABLE void onNormalLobbyButtonClick();
    Q_INVOKABLE void onSpecialityLobbyButtonClick();
    Q_INVOKABLE void onClassicSlotsLobbyButtonClick();
    // Sets the tabs' looks from the lobby model.
    void onLobbyChange();

protected:
    void skinAttached() override;

private:
    void lookOf(const QString& button, const QString& label, bool enabled);

    QPointer<QQuickItem> lobbySelectorGroup_;
};

}  // namespace caldmere
