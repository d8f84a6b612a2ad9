#include "platform/extensions/DeviceId.h"

#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/Storage.h"

#include <QCryptographicHash>

namespace caldmere {

DesktopDeviceId::DesktopDeviceId(std::shared_ptr<Clock> clock, std::shared_ptr<Storage> storage,
                                 std::shared_ptr<Random> random)
    : clock_(std::move(clock)), storage_(std::move(storage)), random_(std::move(random)) {}

QString DesktopDeviceId::storedOrNewId() const {
    if (auto stored = storage_->read(STORAGE_NAME); stored && stored->size() == 32) return QString::fromLatin1(*stored);
    QByteArray made;
    for (int i = 0; i < 16; ++i) made.append(char(random_->between(0, 255)));
    made = made.toHex();
    // Kept for the next run; should the write fail, this run still has its id.
    storage_->write(STORAGE_NAME, made);
    return QString::fromLatin1(made);
}

void DesktopDeviceId::requestDeviceId(const QString& salt, Answer answer) {
    const QString raw = storedOrNewId();
    // Like the device's own, the answer depends on the salt, so that two applications never
    // learn the same id.
    const QString salted = QString::fromLatin1(
        QCryptographicHash::hash((salt + u':' + raw).toUtf8(), QCryptographicHash::Sha256).toHex().left(32));
    clock_->defer(0, [answer = std::move(answer), salted] { answer(salted); });
}

}  // namespace caldmere
