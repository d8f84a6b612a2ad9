#pragma once
// One square of a card: its number, the power-up on it, what it pays when daubed, and its daub.
// A daub's time is kept in whole seconds since 1970; a daub on a number not yet called is invalid
// until the number comes, and a valid daub stays.

#include "core/records/BingoNumberVO.h"
#include "core/util/SymbolLibrary.h"

namespace caldmere {

class Clock;
class PowerupVO;

class CardNumberVO : public BingoNumberVO {
public:
    explicit CardNumberVO(qint32 number = -1);
    ~CardNumberVO() override;

    // The square's own power-up object; its kind changes in place when a power-up lands.
    const std::shared_ptr<PowerupVO>& powerup() const { return powerup_; }
    void setPowerup(const std::shared_ptr<PowerupVO>& value) {
        writeBindable(powerup_, value, QStringLiteral("powerup"));
    }
    // The kind of the power-up on the square; -1 when none.
    qint32 powerupKind() const;
    void setPowerupKind(qint32 kind);

    qint32 xp() const { return xp_; }
    void setXp(qint32 value) { writeBindable(xp_, value, QStringLiteral("xp")); }
    qint32 coins() const { return coins_; }
    void setCoins(qint32 value) { writeBindable(coins_, value, QStringLiteral("coins")); }
    bool daubed() const { return daubed_; }
    void setDaubed(bool value) { writeBindable(daubed_, value, QStringLiteral("daubed")); }
    // 0 on a square never daubed; -1 after a daub was removed or the square reset.
    qint32 timeDaubed() const { return timeDaubed_; }
    void setTimeDaubed(qint32 value) { writeBindable(timeDaubed_, value, QStringLiteral("timeDaubed")); }
    bool validDaub() const { return validDaub_; }
    void setValidDaub(bool value) { writeBindable(validDaub_, value, QStringLiteral("validDaub")); }

    // The square shows no number.
    bool blank() const { return number() == -1 || number() == 0; }

    // Daubs the square now. The three notices (daubed, timeDaubed, validDaub) go out before the
    // store and always, changed or not: listeners take the new values from the notices.
    void addDaub(const Clock& clock, bool valid = false);
    // Takes the daub back; its validity is left as it was.
    void removeDaub();

    // The square's part of a daub record: its number as decimal text to the time daubed.
    Json toObject() const;

    // The power-up's picture and animation, or none.
    SymbolDefinitionPtr toAsset() const;
    SymbolDefinitionPtr toAssetAnimation() const;

    QString toString() const override;
    // Daub, number, power-up and time cleared; what the square pays and its called flag stay.
    void reset() override;

private:
    std::shared_ptr<PowerupVO> powerup_;
    qint32 xp_ = 0;
    qint32 coins_ = 0;
    bool daubed_ = false;
    qint32 timeDaubed_ = 0;
    bool validDaub_ = false;
};

}  // namespace caldmere
