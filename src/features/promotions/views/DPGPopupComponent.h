#pragma once
// The daily prize popup: the run of days on a meter, the wheel, one action button whose label and
// effect follow the game state (spin, stop, platinum spin, buy a spin), the won prize in full on
// the last day, the first-run hints, and a close button that a spin or a purchase under way
// refuses. Every state-dependent part's visibility is set here; the skin only lays them out.

#include "core/contracts/IDPGModel.h"
#include "ui/popups/AbstractNavigationAscenderPopupComponent.h"

#include <QVariantList>

namespace caldmere {

class DailyPrizeDTO;
class Tweens;

class DPGPopupComponent : public AbstractNavigationAscenderPopupComponent {
    Q_OBJECT
    Q_PROPERTY(QString contextButtonText READ contextButtonText NOTIFY contextButtonTextChanged)
    Q_PROPERTY(QVariantList rewardItems READ rewardItems NOTIFY rewardItemsChanged)
    Q_PROPERTY(int meterFrame READ meterFrame NOTIFY meterFrameChanged)
    Q_PROPERTY(int backgroundFrame READ backgroundFrame NOTIFY displayChanged)
    Q_PROPERTY(int marqueeFrame READ marqueeFrame NOTIFY displayChanged)
    // What the last spin won, from its stop until the next spin: the amount (0 for a prize
    // known only by its name), its picture and its name; `won` is false otherwise.
    Q_PROPERTY(bool won READ won NOTIFY wonChanged)
    Q_PROPERTY(int wonAmount READ wonAmount NOTIFY wonChanged)
    Q_PROPERTY(QString wonPictureUrl READ wonPictureUrl NOTIFY wonChanged)
    Q_PROPERTY(QString wonName READ wonName NOTIFY wonChanged)
public:
    static constexpr int FRAMES_PER_DAY = 15;
    static constexpr int DAYS = 5;

    explicit DPGPopupComponent(QQuickItem* parent = nullptr);
    ~DPGPopupComponent() override;

    std::shared_ptr<IDPGModel> dpgModel;

    // The mediator's state change: the label, the slice looks, the hints and the parts' visibility.
    void setState(const QString& state);
    void open(QQuickItem* parent = nullptr) override;
    // With overlays over the popup only the top one goes; otherwise the popup closes.
    void close() override;
    void closeByBackKey() override { onCloseButtonClick(); }
    // The session ended: the popup goes whatever the state, its overlays with it.
    void closeForLogout();
    // Partner-currency content is about to go over the popup: with the overlay area empty, a
    // backdrop covers the wheel first; close() then takes the content, then the backdrop.
    void hideStandardDisplay();
    void onCloseButtonClick() override;

    Q_INVOKABLE void onContextButtonClick();
    // The winner list shows the one prize; the action button shows.
    void showWin(const std::shared_ptr<DailyPrizeDTO>& prize);
    void enableStop();
    void hideActionBtn();
    void setMarqueeFrame(int frame);

    const QString& contextButtonText() const { return contextButtonText_; }
    const QVariantList& rewardItems() const { return rewardItems_; }
    int meterFrame() const { return meterFrame_; }
    int backgroundFrame() const { return backgroundFrame_; }
    int marqueeFrame() const { return marqueeFrame_; }
    const QString& state() const { return state_; }
    bool won() const { return wonPrize_ != nullptr; }
    int wonAmount() const;
    QString wonPictureUrl() const;
    QString wonName() const;

Q_SIGNALS:
    void contextButtonTextChanged();
    void rewardItemsChanged();
    void meterFrameChanged();
    void displayChanged();
    void wonChanged();

protected:
    void languageChanged() override;

private:
    // The action button's label in that state; empty for a state that keeps the label.
    QString contextTextFor(const QString& state) const;
    void setContextButtonText(const QString& text);
    void setMeterFrame(int frame);
    void showPart(const char* name, bool shown);
    void playProgressMeter();
    void setWonPrize(const std::shared_ptr<DailyPrizeDTO>& prize);
    QString priceText() const;

    QString state_;
    QString contextButtonText_;
    QString labelState_;  // the state the label was set for
    QVariantList rewardItems_;
    std::shared_ptr<DailyPrizeDTO> wonPrize_;
    int meterFrame_ = 0;
    int backgroundFrame_ = 1;
    int marqueeFrame_ = 1;
    std::unique_ptr<Tweens> tweens_;
};

}  // namespace caldmere
