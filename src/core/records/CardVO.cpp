/*
 * Builds a bingo card from the dealt columns and then answers for its squares while the round
 * runs. Lookups and filters walk the columns in dealt order and hand out the shared squares
 * themselves, so a change made through a result shows on the card. A daub and the call of its
 * number may come in either order: tap reads the square's called flag, numberCalled reads its
 * daub, and whichever comes second makes the daub valid.
 */
#include "core/records/CardVO.h"

#include "core/records/FillSteps.h"
#include "core/records/PowerupDTO.h"
#include "core/records/PowerupVO.h"

namespace caldmere {

namespace {
bool makesFreeValidDaub(const CardNumberVO& square) {
    const qint32 kind = square.powerupKind();
    return kind == PowerupDTO::SINGLE_DAUB || kind == PowerupDTO::DOUBLE_DAUB;
}
}  // namespace

CardVO::CardVO(const Json& numbers) {
    if (!numbers.is_null()) addByTwoDimensionalNumberArray(numbers);
}

// The columns must exist before the power-ups are placed, because each placement looks its square
// up by number; a number the card lacks is skipped. Coins are placed after treasures, so a number
// listed in both ends as a coin square.
std::shared_ptr<CardVO> CardVO::fromDeal(const Json& dealtCard, qint32 index) {
    auto card = std::make_shared<CardVO>(memberOrNone(dealtCard, "numbers"));
    card->setIndex(index);
    card->setId(loose::toText(memberOrNone(dealtCard, "id")));
    if (const Json* treasure = jsonread::present(dealtCard, "treasureNumbers"); treasure && treasure->is_array()) {
        for (const Json& number : *treasure)
            if (auto square = card->getCardNumberByNumber(loose::toInt32(loose::toNumber(number))))
                square->setPowerupKind(PowerupDTO::TREASURE_SQUARE);
    }
    if (const Json* coins = jsonread::present(dealtCard, "coinsNumbers"); coins && coins->is_object()) {
        for (auto it = coins->begin(); it != coins->end(); ++it)
            if (auto square = card->getCardNumberByNumber(loose::toInt32(loose::textToNumber(toQString(it.key())))))
                square->setPowerupKind(PowerupDTO::COIN_SQUARE);
    }
    return card;
}

void CardVO::addByTwoDimensionalNumberArray(const Json& numbers) {
    // Cleared before the type check, so anything but an array leaves the card without columns.
    columns_.clear();
    if (!numbers.is_array()) return;
    qint32 position = 0;
    for (const Json& column : numbers) {
        auto made = std::make_shared<CardColumnVO>(column);
        made->setIndex(position++);
        columns_.push_back(std::move(made));
    }
}

std::shared_ptr<CardNumberVO> CardVO::getCardNumberByNumber(qint32 number) const {
    for (const auto& column : columns_)
        if (auto square = column->getCardNumberByNumber(number)) return square;
    return nullptr;
}

// Only -1 counts as the free square here; a square numbered 0 is kept, although blank() is true
// for it.
CardVO::Squares CardVO::toArray(bool includeFreeSquare) const {
    Squares squares;
    for (const auto& column : columns_)
        for (const auto& square : column->cardNumbers())
            if (includeFreeSquare || square->number() != -1) squares.push_back(square);
    return squares;
}

template <class Keep>
CardVO::Squares CardVO::playingSquares(Keep keep) const {
    Squares kept;
    for (const auto& square : toArray(false))
        if (keep(*square)) kept.push_back(square);
    return kept;
}

CardVO::Squares CardVO::getUndaubedNumbers() const {
    return playingSquares([](const CardNumberVO& s) { return !s.daubed(); });
}

CardVO::Squares CardVO::getDaubedNumbers() const {
    return playingSquares([](const CardNumberVO& s) { return s.daubed(); });
}

CardVO::Squares CardVO::getInvalidDaubedNumbers() const {
    return playingSquares([](const CardNumberVO& s) { return s.daubed() && !s.validDaub(); });
}

CardVO::Squares CardVO::getValidDaubedNumbers() const {
    // The filters can overlap: an undaubed square with a single-daub power-up is in this list and
    // in getUndaubedNumbers too.
    return playingSquares([](const CardNumberVO& s) { return (s.daubed() && s.validDaub()) || makesFreeValidDaub(s); });
}

CardVO::Squares CardVO::getCalledNumbers() const {
    return playingSquares([](const CardNumberVO& s) { return s.called(); });
}

CardVO::Squares CardVO::getUndaubedAndPowerlessNumbers() const {
    return playingSquares([](const CardNumberVO& s) { return !s.daubed() && s.powerupKind() == PowerupVO::NULL_KIND; });
}

CardVO::Squares CardVO::getInstantWinNumbers() const {
    return playingSquares([](const CardNumberVO& s) { return s.powerupKind() == PowerupDTO::INSTANT_WIN; });
}

// Tapping 12 before its call gives Daubed with an invalid daub, and a second tap gives Removed. If
// 12 is called between the two taps, the second gives Ignored.
CardVO::Tap CardVO::tap(qint32 number, const Clock& clock) {
    if (!isActive()) return Tap::Ignored;
    const auto square = getCardNumberByNumber(number);
    if (!square) return Tap::Ignored;
    if (!square->daubed()) {
        square->addDaub(clock, square->called());
        return Tap::Daubed;
    }
    if (square->validDaub()) return Tap::Ignored;
    square->removeDaub();
    return Tap::Removed;
}

// The card's state is not checked, so a card out of play still records calls.
void CardVO::numberCalled(qint32 number) {
    const auto square = getCardNumberByNumber(number);
    if (!square) return;
    square->setCalled(true);
    if (square->daubed()) square->setValidDaub(true);
}

// Invalid daubs are included, and a card without daubs gives an empty object.
Json CardVO::daubs() const {
    Json record = Json::object();
    for (const auto& square : getDaubedNumbers()) record.update(square->toObject());
    return record;
}

Json CardVO::daubsByCard(const std::vector<std::shared_ptr<CardVO>>& cards) {
    Json record = Json::object();
    for (const auto& card : cards)
        if (card && card->isActive() && !card->id().isEmpty()) record[toStd(card->id())] = card->daubs();
    return record;
}

// Nothing here touches the squares or calledNumbers_, so daubs and called flags outlast this call.
void CardVO::reset() {
    setState(ACTIVE_STATE);
    AbstractVO::reset();
}

}  // namespace caldmere
