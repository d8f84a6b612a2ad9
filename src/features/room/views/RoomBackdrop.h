#pragma once
// The full-screen picture behind a bingo room: the city's own sky, skylines and landmark, chosen by
// the background symbol's name ("BBackground_" and the room's key). A name without a city of its own,
// such as the tutorial's, shows the sky and skylines alone.

#include "features/lobby/views/CityArt.h"

namespace caldmere {

class RoomBackdrop : public CityArt {
    Q_OBJECT
    Q_PROPERTY(QString linkageName READ linkageName WRITE setLinkageName NOTIFY linkageNameChanged)
public:
    explicit RoomBackdrop(QQuickItem* parent = nullptr) : CityArt(parent) {}

    const QString& linkageName() const { return linkageName_; }
    // A name equal to the current one is ignored.
    void setLinkageName(const QString& name);

Q_SIGNALS:
    void linkageNameChanged();

private:
    QString linkageName_;
};

}  // namespace caldmere
