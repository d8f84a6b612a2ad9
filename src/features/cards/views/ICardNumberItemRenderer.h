#pragma once
// How a card drives the views of its 25 squares, on tablets and phones alike. A square view never
// changes the record it shows and sends no events: it tells the card only by whether it takes taps.

#include <memory>

namespace caldmere {

class CardNumberVO;
class PowerupVO;

class ICardNumberItemRenderer {
public:
    virtual ~ICardNumberItemRenderer() = default;

    virtual std::shared_ptr<CardNumberVO> cardNumberVO() const = 0;
    // Shows the square; the card hands the record once per deal.
    virtual void setCardNumberVO(const std::shared_ptr<CardNumberVO>& cell) = 0;
    virtual bool showCircle() const = 0;
    virtual void setShowCircle(bool show) = 0;
    // Redraws the square from its record.
    virtual void syncData() = 0;
    virtual void addPowerUpAsset(const std::shared_ptr<PowerupVO>& powerup, bool play = true) = 0;
    // An empty, undaubed square.
    virtual void reset() = 0;
    virtual void setDaubNumberLabel(bool daubed = false) = 0;
    // The experience pop, then the coin or chest pop.
    virtual void displayXP() = 0;
    virtual void displayCoin() = 0;
    virtual void displayTreasureChest() = 0;
    virtual void playPowerUp(bool play = true) = 0;
    virtual void playDaubAlert() = 0;
    virtual void stopDaubAlert() = 0;
};

}  // namespace caldmere
