#pragma once
// The city picture of the lobby screen: one clip per bingo lobby, each with a frame labelled
// "City_" + key for every city, showing the current city of the current lobby. It follows the
// lobby model when the city commands announce a change; it never changes the model itself.

#include "ui/AbstractSkinnableComponent.h"
#include "ui/Clip.h"

#include <QPointer>

namespace caldmere {

class CitySelectorComponent : public AbstractSkinnableComponent {
    Q_OBJECT
    Q_PROPERTY(int currentCityIndex READ currentCityIndex NOTIFY currentCityIndexChanged)
    Q_PROPERTY(int cityIndex READ cityIndex WRITE setCityIndex NOTIFY currentCityIndexChanged)
    Q_PROPERTY(bool locked READ locked NOTIFY lockedChanged)
public:
    static inline const QString STATE_NORMAL = QStringLiteral("normal");
    static inline const QString STATE_SPECIALITY = QStringLiteral("speciality");
    static inline const QString FRAME_PREFIX = QStringLiteral("City_");

    explicit CitySelectorComponent(QQuickItem* parent = nullptr);

    // Counted from 1 within the current lobby.
    int currentCityIndex() const { return currentCityIndex_; }
    int cityIndex() const { return currentCityIndex_; }
    // Shows the city at that number, wrapped into the lobby's cities.
    void setCityIndex(int index);
    bool locked() const { return locked_; }

    // The lobby screen passes on a lobby switch.
    void onLobbyChangeEvent();
    void onCityChangeComplete();
    // Chooses the clip of the current lobby.
    void onExitRoom();

    Clip* currentSelector() const { return currentSelector_; }

Q_SIGNALS:
    void currentCityIndexChanged();
    void lockedChanged();

protected:
    void skinAttached() override;

private:
    void chooseSelector();

    QPointer<Clip> citySelector_;
    QPointer<Clip> specialtyCitySelector_;
    QPointer<Clip> currentSelector_;
    int currentCityIndex_ = 1;
    bool locked_ = false;
};

}  // namespace caldmere
