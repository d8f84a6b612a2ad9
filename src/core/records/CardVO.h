#pragma once
// One bingo card of the 75-ball game while a round runs: five columns as dealt, the free centre
// numbered -1. The card answers questions about its squares (which are daubed, which daubs are
// valid, which carry a power-up); whether a bingo is good is for the server alone.

#include "core/records/CardColumnVO.h"

namespace caldmere {

class CardVO : public AbstractVO, public Bindable {
public:
    // The card's call state.
    static constexpr qint32 ACTIVE_STATE = 0;
    static constexpr qint32 GOOD_CALL_STATE = 1;
    static constexpr qint32 BAD_CALL_STATE = -1;
    static constexpr qint32 GAME_OVER_STATE = -2;  // nothing assigns it

    using Squares = CardColumnVO::Squares;
    using Columns = std::vector<std::shared_ptr<CardColumnVO>>;
    // What a tap on a square did.
    enum class Tap { Ignored, Daubed, Removed };

    // With the dealt number lists, one inner list per column; without, the card has no columns.
    explicit CardVO(const Json& numbers = nullptr);

    // A card of a deal: the dealt card's "numbers", "id", "treasureNumbers" (squares given the
    // treasure power-up) and "coinsNumbers" (squares given the coin power-up; the amounts are not
    // kept on the square), at its position in the deal.
    static std::shared_ptr<CardVO> fromDeal(const Json& dealtCard, qint32 index);

    qint32 state() const { return state_; }
    void setState(qint32 value) { writeBindable(state_, value, QStringLiteral("state")); }
    bool isActive() const { return state_ == ACTIVE_STATE; }
    // The daubs sent with the card's last bingo call.
    const Json& calledNumbers() const { return calledNumbers_; }
    void setCalledNumbers(const Json& value) { writeBindable(calledNumbers_, value, QStringLiteral("calledNumbers")); }
    qint32 index() const { return index_; }
    void setIndex(qint32 value) { writeBindable(index_, value, QStringLiteral("index")); }
    // Dealt after numbers had been called; the card view fixes such a card at the next call.
    bool joinedMidGame() const { return joinedMidGame_; }
    void setJoinedMidGame(bool value) { writeBindable(joinedMidGame_, value, QStringLiteral("joinedMidGame")); }
    const QString& id() const { return id_; }
    void setId(const QString& value) { writeBindable(id_, value, QStringLiteral("id")); }

    const Columns& columns() const { return columns_; }
    void addByTwoDimensionalNumberArray(const Json& numbers);

    std::shared_ptr<CardNumberVO> getCardNumberByNumber(qint32 number) const;
    bool hasNumber(qint32 number) const { return getCardNumberByNumber(number) != nullptr; }
    // Column 0 top to bottom, then column 1, and so on; without the free square when asked.
    Squares toArray(bool includeFreeSquare = true) const;

    // The filters, over the playing squares (never the free one), in card order.
    Squares getUndaubedNumbers() const;
    Squares getDaubedNumbers() const;
    Squares getInvalidDaubedNumbers() const;
    // Daubed validly, or carrying a single-daub or double-daub power-up, daubed or not.
    Squares getValidDaubedNumbers() const;
    Squares getCalledNumbers() const;
    Squares getUndaubedAndPowerlessNumbers() const;
    Squares getInstantWinNumbers() const;

    // The player taps a square: only a card in play takes it; an undaubed square is daubed (valid
    // when its number was already called), a valid daub stays, an invalid one is taken back.
    Tap tap(qint32 number, const Clock& clock);
    // A number was called: the square knows it, and a daub already on it becomes valid.
    void numberCalled(qint32 number);

    // The card's daubs as they travel: square number (decimal text) to time daubed.
    Json daubs() const;
    // The daubs of every card in play that has an id, keyed by card id.
    static Json daubsByCard(const std::vector<std::shared_ptr<CardVO>>& cards);

    // Back in play, scratch emptied; the columns stay.
    void reset() override;

private:
    template <class Keep>
    Squares playingSquares(Keep keep) const;

    qint32 state_ = ACTIVE_STATE;
    Json calledNumbers_;
    qint32 index_ = 0;
    bool joinedMidGame_ = false;
    QString id_;
    Columns columns_;
};

}  // namespace caldmere
