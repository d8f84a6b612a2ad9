/*
 * Keeps one square's daub state and the powerup on it. Daubing and undaubing send their own
 * notices and store the fields directly, while reset() goes through the setters. The powerup
 * pointer may be null, so it is tested before use.
 */
#include "core/records/CardNumberVO.h"

#include "core/records/PowerupVO.h"
#include "platform/Clock.h"

namespace caldmere {

CardNumberVO::CardNumberVO(qint32 number)
    : BingoNumberVO(number), powerup_(std::make_shared<PowerupVO>(PowerupVO::NULL_KIND)) {}

CardNumberVO::~CardNumberVO() = default;

qint32 CardNumberVO::powerupKind() const { return powerup_ ? powerup_->type() : PowerupVO::NULL_KIND; }

void CardNumberVO::setPowerupKind(qint32 kind) {
    // A square without a powerup first gets one of NULL_KIND, so that the next line has a record
    // to change.
    if (!powerup_) setPowerup(std::make_shared<PowerupVO>(PowerupVO::NULL_KIND));
    powerup_->setType(kind);
}

void CardNumberVO::addDaub(const Clock& clock, bool valid) {
    // Read once, so the notice and the field carry the same time; the division drops the
    // remainder, so 1999 becomes 1.
    const auto seconds = qint32(clock.now() / 1000);
    // The notices go out whatever the old values were and before the stores, so a listener must
    // take the new value from the notice; the square still holds the old one.
    announce(QStringLiteral("daubed"), daubed_, true);
    announce(QStringLiteral("timeDaubed"), timeDaubed_, seconds);
    announce(QStringLiteral("validDaub"), validDaub_, valid);
    daubed_ = true;
    timeDaubed_ = seconds;
    validDaub_ = valid;
}

// Leaves validDaub_ as it was; reset() clears that too.
void CardNumberVO::removeDaub() {
    announce(QStringLiteral("daubed"), daubed_, false);
    announce(QStringLiteral("timeDaubed"), timeDaubed_, -1);
    daubed_ = false;
    timeDaubed_ = -1;
}

// A single entry from number to daub time: square 42 daubed at second 1000 gives {"42": 1000}, and
// -1 once the daub is removed.
Json CardNumberVO::toObject() const { return Json{{QString::number(number()).toStdString(), timeDaubed_}}; }

SymbolDefinitionPtr CardNumberVO::toAsset() const { return powerup_ ? powerup_->toAsset() : nullptr; }

SymbolDefinitionPtr CardNumberVO::toAssetAnimation() const { return powerup_ ? powerup_->toAssetAnimation() : nullptr; }

QString CardNumberVO::toString() const {
    const auto flag = [](bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); };
    const QString powerupName = powerup_ ? powerup_->displayName() : QStringLiteral("null");
    return BingoNumberVO::toString() +
           QStringLiteral("\npowerup:\t%1\nxp:\t\t%2\ncoins:\t\t%3\nvalidDaub:\t%4\ndaubed:\t\t%5")
               .arg(powerupName)
               .arg(xp_)
               .arg(coins_)
               .arg(flag(validDaub_), flag(daubed_));
}

void CardNumberVO::reset() {
    setDaubed(false);
    setNumber(-1);
    // Changes the kind on the powerup already held, if there is one, and does not replace the
    // record.
    setPowerupKind(PowerupVO::NULL_KIND);
    setTimeDaubed(-1);
    setValidDaub(false);
    BingoNumberVO::reset();
}

}  // namespace caldmere
