#pragma once
// The numbers called in the round. Writable properties send a binding notice when a write
// changes them. Announced as CALLED_NUMBERS_MODEL.

#include "core/models/AbstractModel.h"

#include <memory>
#include <vector>

namespace caldmere {

class BingoNumberVO;

class ICalledNumbersModel : public virtual IBingoModel {
public:
    // In calling order.
    virtual std::vector<std::shared_ptr<BingoNumberVO>> calledNumbers() const = 0;
    virtual qint32 length() const = 0;
    // The last number called; none before the first.
    virtual std::shared_ptr<BingoNumberVO> currentNumberCalled() const = 0;
    // Records a new number with its time in seconds: true. A number already called gives false,
    // except that the last number recorded while fast-forwarding is taken once more.
    virtual bool addNumber(qint32 number) = 0;
    // Forgets every number and the fast-forward state.
    virtual void reset() = 0;
    virtual std::shared_ptr<BingoNumberVO> getByNumber(qint32 number) const = 0;
    virtual bool isCalled(qint32 number) const = 0;
    // Numbers are being called ahead of time (the next-balls power-up): switching it on notes the
    // start time, switching it off zeroes the count.
    virtual bool isFastForwarding() const = 0;
    virtual void setIsFastForwarding(bool fastForwarding) = 0;
    // Numbers added while fast-forwarding.
    virtual quint32 fastFowardCount() const = 0;
    // The last number was added while fast-forwarding.
    virtual bool wasFastForwarded() const = 0;
    // Milliseconds since start-up when fast-forwarding began.
    virtual quint32 fastForwardBegin() const = 0;
};

}  // namespace caldmere
