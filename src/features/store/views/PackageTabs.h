#pragma once
// The store's package tabs and their tiles. A tab builds its list from the package catalogue the
// first time it opens and keeps it until the store drops it (after every reload of the packages),
// so that the next opening builds it again; a tile is one package, filled from its record and its
// position in the list. Tabs and tiles buy nothing themselves: they raise store events.
//
// The coins and tokens tabs also carry the converter strip: a slider choosing tokens and the
// coins they give, 100 to the token.

#include "core/contracts/IFriendsModel.h"
#include "core/contracts/IPackageModel.h"
#include "core/contracts/ITabComponent.h"
#include "core/events/StoreEvent.h"
#include "features/store/views/Converter.h"
#include "ui/AbstractSkinnableComponent.h"

#include <QPointer>
#include <QVariantList>

namespace caldmere {

class CurrencyPackageDTO;
class StorePackageDTO;

// A tab whose list the store drops when the packages are reloaded.
class IPackageTab : public ITabComponent {
public:
    // Back to no list; the next openTab builds one.
    virtual void resetPackages() = 0;
};

// What the tabs' and tiles' callbacks answer: nothing shows of a failure in the store.
inline const QString SILENT_FAIL = QStringLiteral("Silent fail.");
// Coins per token on the converter, fixed in the client.
inline constexpr qint32 COINS_PER_TOKEN = 100;

// A package tab: its list, offered to the skin as one entry per record.
class PackageTabComponent : public AbstractSkinnableComponent, public IPackageTab {
    Q_OBJECT
    // Null before the first opening and after a reset; else the records, in the order shown.
    Q_PROPERTY(QVariant packages READ packages NOTIFY packagesChanged)
public:
    explicit PackageTabComponent(QQuickItem* parent = nullptr);

    QVariant packages() const;
    bool hasPackages() const { return built_; }
    int packageCount() const { return int(list_.size()); }
    void resetPackages() override;
    void setPackageModel(std::shared_ptr<IPackageModel> model) { packageModel_ = std::move(model); }

Q_SIGNALS:
    void packagesChanged();

protected:
    void setPackages(QVariantList list);
    std::shared_ptr<IPackageModel> packageModel_;

private:
    QVariantList list_;
    bool built_ = false;
};

// A tab with the converter strip (coins and tokens).
class ConverterTabComponent : public PackageTabComponent {
    Q_OBJECT
    Q_PROPERTY(int tokenCount READ tokenCount NOTIFY countsChanged)
    Q_PROPERTY(int coinCount READ coinCount NOTIFY countsChanged)
public:
    explicit ConverterTabComponent(QQuickItem* parent = nullptr);

    int tokenCount() const { return tokenCount_; }
    int coinCount() const { return coinCount_; }

    // The slider moved: its value in whole tokens.
    Q_INVOKABLE void convertSliderChangeHandler();
    // Raises the conversion of the chosen tokens; nothing with 0.
    Q_INVOKABLE void convertTokensButtonClickHandler();
    // The ratchet of a slider step, on the effect channel.
    Q_INVOKABLE void playSliderSound();
    virtual void onConvertTokensResult(const Json& result) = 0;
    QString onConvertTokensFault(const ServiceFault&) { return SILENT_FAIL; }

    // 1 token and 100 coins when the player has tokens, else 0 and 0.
    void resetConverter();
    ConvertSlider* convertSlider() const { return slider_; }

Q_SIGNALS:
    void countsChanged();

protected:
    void skinAttached() override;
    void setCounts(int tokens);

private:
    QPointer<ConvertSlider> slider_;
    int tokenCount_ = 0;
    int coinCount_ = 0;
};

class CoinsTabComponent : public ConverterTabComponent {
    Q_OBJECT
public:
    static constexpr double STANDARD_COINS_RATE_PER_DOLLAR = 1000;

    explicit CoinsTabComponent(QQuickItem* parent = nullptr);
    void openTab() override;
    // The balances have moved already; the strip starts again from them.
    void onConvertTokensResult(const Json&) override { resetConverter(); }
};

class TokensTabComponent : public ConverterTabComponent {
    Q_OBJECT
public:
    static constexpr double STANDARD_TOKENS_RATE_PER_DOLLAR = 10;

    explicit TokensTabComponent(QQuickItem* parent = nullptr);
    void openTab() override;
    void onConvertTokensResult(const Json&) override {}
};

class KeysTabComponent : public PackageTabComponent {
    Q_OBJECT
    Q_PROPERTY(bool isRequestGiftEnabled READ isRequestGiftEnabled NOTIFY friendsModelChanged)
public:
    explicit KeysTabComponent(QQuickItem* parent = nullptr);
    void openTab() override;
    // The request button: asks the mediator, on the tab itself, for a key gift request.
    Q_INVOKABLE void onRequestClickHandler();

    void setFriendsModel(std::shared_ptr<IFriendsModel> model);
    // Whether the friends model still lets the player ask; false without one.
    bool isRequestGiftEnabled() const;

Q_SIGNALS:
    void friendsModelChanged();

private:
    std::shared_ptr<IFriendsModel> friendsModel_;
};

// A tile of a package tab; the list gives it its position, then its record.
class PackageIR : public AbstractSkinnableComponent {
    Q_OBJECT
    Q_PROPERTY(QVariant data READ data WRITE setData NOTIFY filled)
    Q_PROPERTY(int itemIndex READ itemIndex WRITE setItemIndex NOTIFY filled)
    Q_PROPERTY(QString currencyCount READ currencyCount NOTIFY filled)
    Q_PROPERTY(int count READ count NOTIFY filled)
    Q_PROPERTY(QString costText READ costText NOTIFY filled)
    Q_PROPERTY(QString iconLinkageName READ iconLinkageName NOTIFY filled)
public:
    static constexpr qreal TILE_WIDTH = 126;

    explicit PackageIR(QQuickItem* parent = nullptr);

    // Tiles take no part in selection: the record is not read back.
    QVariant data() const { return {}; }
    void setData(const QVariant& data);
    int itemIndex() const { return itemIndex_; }
    void setItemIndex(int index);
    const QString& currencyCount() const { return currencyCount_; }
    // The package's amount, for the plural form of the unit under it.
    int count() const { return count_; }
    const QString& costText() const { return costText_; }
    const QString& iconLinkageName() const { return iconLinkageName_; }
    bool ready() const { return ready_; }

    Q_INVOKABLE virtual void buyClick() = 0;
    void onPurchaseResult(const Json&) {}
    QString onPurchaseFault(const ServiceFault&) { return SILENT_FAIL; }

Q_SIGNALS:
    void filled();

protected:
    void postConstructDispatch() override;
    virtual void takeRecord(const QVariant& data) = 0;
    virtual void fill() = 0;
    void refill();
    void languageChanged() override { refill(); }

    int itemIndex_ = 0;
    QString currencyCount_;
    int count_ = 0;
    QString costText_;
    QString iconLinkageName_;
    // Only the coin and token tiles wait for their injection before filling.
    bool waitsForInjection_ = true;

private:
    bool ready_ = false;
};

// A tile of a package sold for money (coins, tokens): the price in dollars, what it gives beyond
// the standard rate, and a highlight on the first and fourth tiles.
class CurrencyPackageIR : public PackageIR {
    Q_OBJECT
    Q_PROPERTY(QString freeText READ freeText NOTIFY filled)
    Q_PROPERTY(int costTextFontsize READ costTextFontsize NOTIFY filled)
    Q_PROPERTY(int highlightFrame READ highlightFrame NOTIFY filled)
    Q_PROPERTY(QString highlightText READ highlightText NOTIFY filled)
public:
    explicit CurrencyPackageIR(QQuickItem* parent = nullptr);

    const QString& freeText() const { return freeText_; }
    // The partner currency's longer price takes a smaller font.
    static constexpr int COST_FONT_SIZE = 24;
    static constexpr int PARTNER_COST_FONT_SIZE = 18;

    int costTextFontsize() const { return costTextFontsize_; }
    int highlightFrame() const { return highlightFrame_; }
    const QString& highlightText() const { return highlightText_; }
    const std::shared_ptr<CurrencyPackageDTO>& package() const { return package_; }

protected:
    void takeRecord(const QVariant& data) override;
    void fill() override;
    // The tile's amount of the package's currency.
    virtual qint32 amountOf(const CurrencyPackageDTO& package) const = 0;
    virtual QString iconPrefix() const = 0;
    // The counted text of what the tile gives beyond its price ("1,000 free!"), which agrees with
    // the kind's own word in the languages that give words a gender.
    virtual QString freeKey() const = 0;
    virtual void setHighlight(qint64 percent) = 0;
    // Runs after the common steps, for what a kind adds.
    virtual void fillMore(qint64) {}

    std::shared_ptr<CurrencyPackageDTO> package_;
    QString freeText_;
    int costTextFontsize_ = COST_FONT_SIZE;
    int highlightFrame_ = 1;
    QString highlightText_;
};

class CoinsPackageIR : public CurrencyPackageIR {
    Q_OBJECT
public:
    explicit CoinsPackageIR(QQuickItem* parent = nullptr);
    void buyClick() override;

protected:
    qint32 amountOf(const CurrencyPackageDTO& package) const override;
    QString iconPrefix() const override { return QStringLiteral("BStorePackageCoins"); }
    QString freeKey() const override { return QStringLiteral("coins_tab_skin_free"); }
    void setHighlight(qint64 percent) override;
};

class TokensPackageIR : public CurrencyPackageIR {
    Q_OBJECT
    Q_PROPERTY(QString freePercentsText READ freePercentsText NOTIFY filled)
public:
    explicit TokensPackageIR(QQuickItem* parent = nullptr);
    void buyClick() override;
    const QString& freePercentsText() const { return freePercentsText_; }

protected:
    qint32 amountOf(const CurrencyPackageDTO& package) const override;
    QString iconPrefix() const override { return QStringLiteral("BStorePackageTokens"); }
    QString freeKey() const override { return QStringLiteral("tokens_tab_skin_free"); }
    void setHighlight(qint64 percent) override;
    void fillMore(qint64 percent) override;

private:
    QString freePercentsText_;
};

class KeysPackageIR : public PackageIR {
    Q_OBJECT
public:
    static inline const QString KEYS = QStringLiteral("Keys");

    explicit KeysPackageIR(QQuickItem* parent = nullptr);
    void buyClick() override;
    const std::shared_ptr<StorePackageDTO>& package() const { return package_; }

protected:
    void takeRecord(const QVariant& data) override;
    void fill() override;

private:
    std::shared_ptr<StorePackageDTO> package_;
};

}  // namespace caldmere
