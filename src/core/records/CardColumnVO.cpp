/*
 * Keeps the squares of a column in an ordered list and in a hash by number, both pointing at the
 * same objects. Adding and resetting change the two together. Lookups by position use the list,
 * and lookups by number use the hash.
 */
#include "core/records/CardColumnVO.h"

namespace caldmere {

CardColumnVO::CardColumnVO(const Json& numbers) {
    if (!numbers.is_null()) addCardNumbersByArray(numbers);
}

void CardColumnVO::setIndex(qint32 index) {
    index_ = index;
    static const char* const letters[] = {"B", "I", "N", "G", "O"};
    if (index >= 0 && index < 5) letter_ = QString::fromLatin1(letters[index]);
}

void CardColumnVO::addCardNumberByNumber(qint32 number) {
    auto square = std::make_shared<CardNumberVO>(number);
    cardNumbers_.push_back(square);
    // The key is fixed here: a later setNumber on the square does not move it in the map. The
    // pointer is moved only now because the list needed its own copy first.
    byNumber_.insert(QString::number(number), std::move(square));
}

void CardColumnVO::addCardNumbersByArray(const Json& numbers) {
    if (!numbers.is_array()) return;
    for (const Json& number : numbers) addCardNumberByNumber(loose::toInt32(loose::toNumber(number)));
}

std::shared_ptr<CardNumberVO> CardColumnVO::getCardNumberByIndex(qint32 index) const {
    if (index < 0 || index >= qint32(cardNumbers_.size())) return nullptr;
    return cardNumbers_[size_t(index)];
}

std::shared_ptr<CardNumberVO> CardColumnVO::getCardNumberByNumber(qint32 number) const {
    // A number not in the map gives a null pointer.
    return byNumber_.value(QString::number(number));
}

QList<qint32> CardColumnVO::toNumberArray() const {
    QList<qint32> numbers;
    numbers.reserve(qsizetype(cardNumbers_.size()));
    for (const auto& square : cardNumbers_) numbers.append(square->number());
    return numbers;
}

// The index and letter are not cleared here.
void CardColumnVO::reset() {
    cardNumbers_.clear();
    byNumber_.clear();
    AbstractVO::reset();
}

}  // namespace caldmere
