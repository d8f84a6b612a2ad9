#pragma once
// Keeps the facts the remote log reports with each record. It posts no update event.

#include "core/contracts/IApplicationStateModel.h"

#include <functional>

namespace caldmere {

class ApplicationStateModel : public AbstractModel, public IApplicationStateModel {
public:
    // The remote-log command must not hide the command that ran before the failure it reports.
    static inline const QString ignoredCommand = QStringLiteral("LogCommand");

    qint32 loadProgress() const override { return loadProgress_ ? loadProgress_() : 0; }
    // The preloader hands in how its progress is read.
    void setLoadProgressSource(std::function<qint32()> source) { loadProgress_ = std::move(source); }

    QString lastExecutedCommand() const override { return lastExecutedCommand_; }
    void setLastExecutedCommand(const QString& name) override {
        if (name != ignoredCommand) lastExecutedCommand_ = name;
    }

private:
    QString lastExecutedCommand_;
    std::function<qint32()> loadProgress_;
};

}  // namespace caldmere
