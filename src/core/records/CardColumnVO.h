#pragma once
// One of the five columns of a card: its squares top to bottom, and a key map from each square's
// number (decimal text, "-1" for the free square) to the square. A later square with the same
// number takes the earlier one's place in the map; both stay in the list.

#include "core/records/CardNumberVO.h"

#include <QHash>
#include <QList>
#include <vector>

namespace caldmere {

class CardColumnVO : public AbstractVO {
public:
    using Squares = std::vector<std::shared_ptr<CardNumberVO>>;
    using SquareMap = QHash<QString, std::shared_ptr<CardNumberVO>>;

    // With a list, each element taken as a 32-bit integer.
    explicit CardColumnVO(const Json& numbers = nullptr);

    const Squares& cardNumbers() const { return cardNumbers_; }
    // Sets the letter too: B, I, N, G, O for 0 to 4; any other index leaves it as it was.
    void setIndex(qint32 index);
    const QString& letter() const { return letter_; }

    void addCardNumberByNumber(qint32 number);
    void addCardNumbersByArray(const Json& numbers);
    std::shared_ptr<CardNumberVO> getCardNumberByIndex(qint32 index) const;
    std::shared_ptr<CardNumberVO> getCardNumberByNumber(qint32 number) const;

    Squares toArray() const { return cardNumbers_; }
    QList<qint32> toNumberArray() const;
    // The live key map, not a copy.
    const SquareMap& toObject() const { return byNumber_; }

    void reset() override;

private:
    Squares cardNumbers_;
    SquareMap byNumber_;
    qint32 index_ = 0;
    QString letter_;
};

}  // namespace caldmere
