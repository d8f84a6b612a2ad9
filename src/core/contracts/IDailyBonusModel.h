#pragma once
// The daily bonus countdown. Writable properties send a binding notice when a write changes
// them. Announced as DAILY_BONUS_MODEL.

#include <QString>
#include <memory>

namespace caldmere {

class DailyBonusDTO;

class IDailyBonusModel {
public:
    virtual ~IDailyBonusModel() = default;

    // The bonus can be collected now.
    virtual bool isReady() const = 0;
    // The time left, as the UTC date text of a date that many seconds after the start of 1970;
    // refreshed every 1,000 ms, each refresh announcing.
    virtual QString timeLeft() const = 0;
    // Takes readiness and the two parts; when not ready, counts down from the record's "in"
    // seconds. Announces.
    virtual void parseDTO(const std::shared_ptr<DailyBonusDTO>& status) = 0;
    // Coins of the base part of the bonus.
    virtual double coinsBasePart() const = 0;
    // Coins of the e-mail part of the bonus.
    virtual double coinsEmailPart() const = 0;
};

}  // namespace caldmere
