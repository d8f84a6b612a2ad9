#pragma once
// The winner list: rewards for the first five places, replaced by their winners as they come,
// and later winners pushed in at the bottom.

#include "core/contracts/IWinnerModel.h"

#include <memory>

namespace caldmere {

class WinnerModel : public AbstractModel, public IWinnerModel {
public:
    static constexpr qint32 SHOWN_PLACES = 5;

    QString updateEventConstant() const override { return ModelUpdateEvent::WINNER_MODEL; }
    WinnerListCollection& dataProvider() override;

    std::shared_ptr<WinnerListVO> addPlayer(const QString& name, qint32 rank, const QString& fbId,
                                            const QString& avatarId);
    std::shared_ptr<WinnerListVO> addReward(qint32 rank, qint32 coins, qint32 tokens);
    void addVO(const std::shared_ptr<WinnerListVO>& row);
    void addVOatRank(const std::shared_ptr<WinnerListVO>& row);
    std::shared_ptr<WinnerListVO> getVObyRank(qint32 rank);

private:
    std::unique_ptr<WinnerListCollection> dataProvider_;
};

}  // namespace caldmere
