#pragma once
// The numbers called in the round, oldest first, and the fast-forward state with which the
// next-balls power-up calls numbers ahead of the server.

#include "core/contracts/ICalledNumbersModel.h"
#include "platform/Clock.h"

#include <QHash>

namespace caldmere {

class CalledNumbersModel : public AbstractModel, public ICalledNumbersModel {
public:
    QString updateEventConstant() const override { return ModelUpdateEvent::CALLED_NUMBERS_MODEL; }

    std::vector<std::shared_ptr<BingoNumberVO>> calledNumbers() const override { return calledNumbers_; }
    qint32 length() const override { return static_cast<qint32>(calledNumbers_.size()); }
    std::shared_ptr<BingoNumberVO> currentNumberCalled() const override;
    bool addNumber(qint32 number) override;
    void reset() override;
    std::shared_ptr<BingoNumberVO> getByNumber(qint32 number) const override;
    bool isCalled(qint32 number) const override { return map_.contains(number); }
    bool isFastForwarding() const override { return isFastForwarding_; }
    void setIsFastForwarding(bool fastForwarding) override;
    quint32 fastFowardCount() const override { return fastFowardCount_; }
    bool wasFastForwarded() const override { return wasFastForwarded_; }
    quint32 fastForwardBegin() const override { return fastForwardBegin_; }

private:
    std::shared_ptr<Clock> clock_ = [] {
        Injector* injector = Injector::current();
        return injector && injector->hasMapping<Clock>() ? injector->get<Clock>() : Clock::real();
    }();
    std::vector<std::shared_ptr<BingoNumberVO>> calledNumbers_;
    // Number to the time of its call, in seconds since 1970.
    QHash<qint32, double> map_;
    bool isFastForwarding_ = false;
    quint32 fastFowardCount_ = 0;
    bool wasFastForwarded_ = false;
    quint32 fastForwardBegin_ = 0;
};

}  // namespace caldmere
