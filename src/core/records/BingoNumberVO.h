#pragma once
// A ball number with its called flag: the entry of the called-numbers list, and the base of a
// card's square. -1 stands for the free square.

#include "core/records/Bindable.h"
#include "core/records/Record.h"

namespace caldmere {

class BingoNumberVO : public AbstractVO, public Bindable {
public:
    explicit BingoNumberVO(qint32 number = -1) : number_(number) {}

    qint32 number() const { return number_; }
    void setNumber(qint32 value) { writeBindable(number_, value, QStringLiteral("number")); }
    bool called() const { return called_; }
    void setCalled(bool value) { writeBindable(called_, value, QStringLiteral("called")); }

    // The column letter of the 75-ball game; 0 and -1 count as B, everything above 60 as O.
    QString toLetter() const;
    // A diagnostic text of several lines.
    virtual QString toString() const;

private:
    qint32 number_;
    bool called_ = false;
};

}  // namespace caldmere
