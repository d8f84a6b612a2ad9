#pragma once
// Puts the one lobby screen on the stage's screens layer when the stage is mediated at start, over
// the whole design area; the navigation bar lies above it. The screen stays for the run.

#include "framework/Mediator.h"

namespace caldmere {

class LobbyScreenPlacement : public Mediator {
public:
    static inline const QString OBJECT_NAME = QStringLiteral("lobbyComponent");
    void initialize() override;
};

}  // namespace caldmere
