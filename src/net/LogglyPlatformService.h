#pragma once
// The remote error log: each message becomes one record posted to the log collector, at
// BASE/inputs/TOKEN. The base address and the customer token are settings; the token is never
// written to a log. Records whose error id is 0 (transport failures, uncaught errors) are held
// back: only the tenth of a run is sent, under the message "Error #".

#include "core/contracts/IApplicationStateModel.h"
#include "core/contracts/IFlashVarsModel.h"
#include "core/contracts/ILogService.h"
#include "core/contracts/IPowerupModel.h"
#include "core/contracts/IProfileModel.h"
#include "net/AbstractPlatformService.h"
#include "platform/Settings.h"

#include <map>

namespace caldmere {

class LogglyServiceCall;

class LogglyPlatformService : public AbstractPlatformService, public ILogService {
public:
    // The names of the two settings.
    static inline const QString URL_SETTING = QStringLiteral("logUrl");
    static inline const QString TOKEN_SETTING = QStringLiteral("logToken");
    static inline const QString HELD_BACK_MESSAGE = QStringLiteral("Error #");
    static inline const QString SEND_FAILED = QStringLiteral("LogglyPlatformService::sendMessage()");
    // How many records of error id 0 make one that is sent.
    static constexpr int HeldBackCount = 10;

    void postConstruct();

    void sendMessage(const QString& value, const LogCaller& caller, const std::any& data = {}) override;

    // Whether the record is held back, by the counter of its error id: the count-th record with
    // that id goes out under "Error #", every other one stays. Records of another id pass.
    bool isErrorById(LogglyServiceCall& call, qint32 errorId, int count);

private:
    Inject<Settings> settings;
    Inject<IFlashVarsModel> flashVarsModel;
    Inject<IProfileModel> profileModel;
    Inject<IPowerupModel> powerupModel;
    Inject<IApplicationStateModel> applicationStateModel;

    QString url_;
    QString token_;
    std::map<qint32, int> counters_;
    // Set while a failure of the service is being reported, so that the report cannot fail in turn.
    bool reportingFailure_ = false;
};

}  // namespace caldmere
