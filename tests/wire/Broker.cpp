/*
 * Hands the work of running a broker to a shell script, with one temporary directory as the link
 * between start and stop. The constructor blocks until the script returns, then reads broker.json
 * from that directory to fill the connection parameters. Its early returns leave started_ false
 * and a reason in error_. Stopping can be begun in the background, and stop() then waits for that
 * run before it makes its own.
 */
#include "wire/Broker.h"

#include <QFile>
#include <nlohmann/json.hpp>

namespace caldmere::testing {

namespace {
const QString kScript = QStringLiteral(CALDMERE_SOURCE_DIR "/tools/broker.sh");
}

Broker::Broker(int heartbeatSeconds) {
    if (!dir_.isValid()) {
        error_ = QStringLiteral("no temporary directory");
        return;
    }
    QProcess start;
    // Merged, so that error_ gets both what the script printed and what it complained of.
    start.setProcessChannelMode(QProcess::MergedChannels);
    start.start(QStringLiteral("bash"), {kScript, QStringLiteral("start"), dir_.path(), QStringLiteral("--heartbeat"),
                                         QString::number(heartbeatSeconds)});
    if (!start.waitForFinished(60000) || start.exitCode() != 0) {
        error_ = QString::fromUtf8(start.readAll());
        return;
    }
    QFile description(dir_.filePath(QStringLiteral("broker.json")));
    if (!description.open(QIODevice::ReadOnly)) {
        error_ = QStringLiteral("no broker.json");
        return;
    }
    const auto json = nlohmann::json::parse(description.readAll().toStdString(), nullptr, false);
    QFile password(QString::fromStdString(json.value("passwordFile", std::string())));
    if (json.is_discarded() || !password.open(QIODevice::ReadOnly)) {
        error_ = QStringLiteral("an unreadable broker.json");
        return;
    }
    parameters_.host = QString::fromStdString(json.value("host", std::string()));
    parameters_.port = json.value("port", quint16(0));
    parameters_.user = QString::fromStdString(json.value("user", std::string()));
    parameters_.password = QString::fromUtf8(password.readAll()).trimmed();
    started_ = true;
}

// Runs after a failed start too, which clears a node left half started. dir_ is still there, since
// members go only after this body.
Broker::~Broker() { stop(); }

void Broker::stopInBackground() {
    // stopper_ is kept after its script ends, so a second call starts nothing.
    if (stopper_) return;
    stopper_ = std::make_unique<QProcess>();
    stopper_->setProcessChannelMode(QProcess::ForwardedChannels);
    stopper_->start(QStringLiteral("bash"), {kScript, QStringLiteral("stop"), dir_.path()});
}

void Broker::stop() {
    if (stopper_) stopper_->waitForFinished(60000);
    // Always once more in the foreground: it stops whatever is left and returns at once when nothing is.
    QProcess::execute(QStringLiteral("bash"), {kScript, QStringLiteral("stop"), dir_.path()});
    started_ = false;
}

}  // namespace caldmere::testing
