#pragma once
// Turns the arrival of both the lobbies and the profile into one "StartupEvent::startupManagerFinished",
// posted once per init().

#include "core/contracts/IStartupManager.h"
#include "core/util/Actor.h"

#include <QStringList>

namespace caldmere::startup {

class StartupHelper : public IStartupHelper, public Actor {
public:
    void setGetProfileSuccess(bool value) override;
    void setGetLobbiesSuccess(bool value) override;
    void init(bool reset = false) override;
    void addSuccessCall(const QString& type) override;

private:
    void checkComplete();

    QStringList required_;
    bool completed_ = false;
};

}  // namespace caldmere::startup
