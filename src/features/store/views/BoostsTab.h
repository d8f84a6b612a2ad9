#pragma once
// The boosts tab: the two timed boosts sold for money, one list each, in the catalogue's order.
// While a boost runs, its tiles count down to the moment the last profile load says it ends: the
// daub-alert tile of the running rate, or every auto-bingo tile; a daub alert of a lower rate
// cannot be bought meanwhile, and a higher one asks first.

#include "core/contracts/IBoostsModel.h"
#include "features/store/views/PackageTabs.h"
#include "platform/Clock.h"

namespace caldmere {

class BoostsTabComponent : public AbstractSkinnableComponent, public IPackageTab {
    Q_OBJECT
    // Null before the first opening and after a reset.
    Q_PROPERTY(QVariant daubAlertPackages READ daubAlertPackages NOTIFY packagesChanged)
    Q_PROPERTY(QVariant autoBingoPackages READ autoBingoPackages NOTIFY packagesChanged)
public:
    explicit BoostsTabComponent(QQuickItem* parent = nullptr);
    void openTab() override;
    // Both lists back to none.
    void reset();
    void resetPackages() override { reset(); }
    void setPackageModel(std::shared_ptr<IPackageModel> model) { packageModel_ = std::move(model); }

    QVariant daubAlertPackages() const;
    QVariant autoBingoPackages() const;
    bool hasDaubAlertPackages() const { return daubAlert_.has_value(); }
    bool hasAutoBingoPackages() const { return autoBingo_.has_value(); }

Q_SIGNALS:
    void packagesChanged();

private:
    std::shared_ptr<IPackageModel> packageModel_;
    std::optional<QVariantList> daubAlert_;
    std::optional<QVariantList> autoBingo_;
};

// A tile of either list: the whole tile buys.
class BaseBoostsPackageIR : public AbstractSkinnableComponent {
    Q_OBJECT
    Q_PROPERTY(QVariant data READ data WRITE setData NOTIFY filled)
    Q_PROPERTY(int itemIndex READ itemIndex WRITE setItemIndex NOTIFY filled)
    Q_PROPERTY(QString iconLinkageName READ iconLinkageName NOTIFY filled)
    Q_PROPERTY(QString costText READ costText NOTIFY filled)
    Q_PROPERTY(QString infoText READ infoText NOTIFY filled)
    Q_PROPERTY(QString timeLeftText READ timeLeftText NOTIFY timeLeftTextChanged)
public:
    static inline const QString NORMAL_STATE = QStringLiteral("normal");
    static inline const QString ACTIVE_STATE = QStringLiteral("active");
    static inline const QString DISABLED_STATE = QStringLiteral("disabled");
    static constexpr qint64 TICK_MS = 1000;

    explicit BaseBoostsPackageIR(QQuickItem* parent = nullptr);

    QVariant data() const { return {}; }
    void setData(const QVariant& data);
    int itemIndex() const { return itemIndex_; }
    void setItemIndex(int index);
    const QString& iconLinkageName() const { return iconLinkageName_; }
    const QString& costText() const { return costText_; }
    const QString& infoText() const { return infoText_; }
    const QString& timeLeftText() const { return timeLeftText_; }
    const std::shared_ptr<CurrencyPackageDTO>& package() const { return dataDTO_; }
    bool countdownRunning() const { return timer_.active(); }

    // The mediator's collaborators.
    void setBoostsModel(std::shared_ptr<IBoostsModel> model) { boostsModel_ = std::move(model); }
    void setClock(std::shared_ptr<Clock> clock) { clock_ = std::move(clock); }

    Q_INVOKABLE virtual void buyClick() {}
    void onBoostsModelUpdate() { determineState(); }
    void onPurchaseResult(const Json&) {}
    QString onPurchaseFault(const ServiceFault&) { return SILENT_FAIL; }

Q_SIGNALS:
    void filled();
    void timeLeftTextChanged();

protected:
    // Seconds the running boost of the tile's kind had at the last profile load.
    virtual qint32 validFor() const { return 0; }
    virtual void determineState() { clearCountdown(); }
    void postConstructDispatch() override;
    // The price is written again in the new language's way.
    void languageChanged() override;
    void doBuy();
    void runTimer();
    void clearCountdown();

    std::shared_ptr<IBoostsModel> boostsModel_;
    std::shared_ptr<CurrencyPackageDTO> dataDTO_;

private:
    void fill();
    void tick();

    std::shared_ptr<Clock> clock_;
    int itemIndex_ = 0;
    QString iconLinkageName_;
    QString costText_;
    QString infoText_;
    QString timeLeftText_;
    Timer timer_;
    qint64 endsAt_ = 0;
    bool ready_ = false;
};

class DaubAlertIR : public BaseBoostsPackageIR {
    Q_OBJECT
public:
    explicit DaubAlertIR(QQuickItem* parent = nullptr) : BaseBoostsPackageIR(parent) {}
    void buyClick() override;

protected:
    qint32 validFor() const override { return boostsModel_ ? boostsModel_->daubAlertValidFor() : 0; }
    void determineState() override;
};

class AutoBingoIR : public BaseBoostsPackageIR {
    Q_OBJECT
public:
    explicit AutoBingoIR(QQuickItem* parent = nullptr) : BaseBoostsPackageIR(parent) {}
    void buyClick() override { doBuy(); }

protected:
    qint32 validFor() const override { return boostsModel_ ? boostsModel_->autoBingoValidFor() : 0; }
    void determineState() override;
};

}  // namespace caldmere
