/*
 * Builds the coin, token and key tabs' package lists, runs the token converter, and fills and
 * sells the package tiles. Opening a tab reads the catalogue once and keeps the list until
 * resetPackages(); the coin and token tabs also write an exchange rate on each record, which their
 * tiles later use to work out the extra amount. A tile keeps its record in takeRecord() and shows
 * it in fill(), with refill() deciding whether it is time. Purchases and conversions leave as
 * StoreEvents whose answers come back through guarded pointers.
 */
#include "features/store/views/PackageTabs.h"

#include "assets/ResourceManager.h"
#include "assets/sound/SoundSingleton.h"
#include "assets/util/NumberFormatter.h"
#include "core/contracts/IProfileModel.h"
#include "core/contracts/IThirdPartyCurrencyUtil.h"
#include "core/events/FriendsEvent.h"
#include "core/records/CurrencyPackageDTO.h"
#include "core/records/StorePackageDTO.h"
#include "features/store/views/Converter.h"
#include "features/store/views/StoreFormat.h"

#include <cmath>

namespace caldmere {

namespace {
QString storeText(const QString& key, const QStringList& parameters = {}) {
    return ResourceManager::getInstance().getString(QStringLiteral("store"), key, parameters);
}
}  // namespace

// The tabs ---------------------------------------------------------------------------------------

PackageTabComponent::PackageTabComponent(QQuickItem* parent) : AbstractSkinnableComponent(parent) {}

// An invalid QVariant means not built yet, as opposed to a built list with nothing in it.
QVariant PackageTabComponent::packages() const { return built_ ? QVariant(list_) : QVariant(); }

void PackageTabComponent::resetPackages() {
    // A tab that holds no list raises no signal. Once cleared, the list is built again at the next
    // openTab().
    if (!built_) return;
    built_ = false;
    list_.clear();
    Q_EMIT packagesChanged();
}

void PackageTabComponent::setPackages(QVariantList list) {
    list_ = std::move(list);
    // An empty list counts as built too, so an empty catalogue is not read again before a reset.
    built_ = true;
    Q_EMIT packagesChanged();
}

ConverterTabComponent::ConverterTabComponent(QQuickItem* parent) : PackageTabComponent(parent) {}

void ConverterTabComponent::skinAttached() {
    PackageTabComponent::skinAttached();
    // The slider belongs to the skin, so it is looked up when one is attached. Until then
    // resetConverter() and the change handler do nothing.
    slider_ = part<ConvertSlider>(QStringLiteral("convertSlider"));
}

// Both counts are set before the one signal, so a listener reads a matching pair.
void ConverterTabComponent::setCounts(int tokens) {
    tokenCount_ = tokens;
    coinCount_ = COINS_PER_TOKEN * tokens;
    Q_EMIT countsChanged();
}

void ConverterTabComponent::convertSliderChangeHandler() {
    if (!slider_) return;
    setCounts(slider_->value());
}

void ConverterTabComponent::convertTokensButtonClickHandler() {
    // Zero is what a player without tokens has here, and it sends no event.
    if (tokenCount_ == 0) return;
    QPointer<ConverterTabComponent> self(this);
    dispatch(std::make_shared<StoreEvent>(
        StoreEvent::CONVERT_TOKENS, tokenCount_, QString(),
        [self](const Json& result) {
            if (self) self->onConvertTokensResult(result);
        },
        [](const ServiceFault&) { return SILENT_FAIL; }, QStringLiteral("Convert Tokens to Coins")));
}

void ConverterTabComponent::playSliderSound() {
    // Without an effect player the slider is silent.
    if (const auto& effects = SoundSingleton::instance().effectPlayer) effects->play(QStringLiteral("Bar_Ratchet_1"));
}

// Puts the converter at its starting point for the present balance: 40 tokens give a range of 0 to
// 40 with the thumb at 1, and no tokens give 0 to 1 with the thumb at 0. A missing profile counts
// as no tokens.
void ConverterTabComponent::resetConverter() {
    if (!slider_) return;
    const qint32 balance = profileModel() ? profileModel()->token() : 0;
    const bool hasTokens = balance > 0;
    // The slider reaches as far as the tokens the player holds.
    slider_->setMinimum(0);
    // At least 1, so the track has a step even when the balance is zero.
    slider_->setMaximum(std::max(1, balance));
    slider_->setValue(hasTokens ? 1 : 0);
    // Setting the slider from code raises no change(), so the counts have to be set here as well.
    setCounts(hasTokens ? 1 : 0);
}

CoinsTabComponent::CoinsTabComponent(QQuickItem* parent) : ConverterTabComponent(parent) {
    setSkinName(QStringLiteral("CoinsTabSkin"));
}

void CoinsTabComponent::openTab() {
    if (!hasPackages() && packageModel_) {
        const auto partner = storeFormat::partnerCurrency();
        // The rate must be in the same currency as the price the tile shows, because
        // CurrencyPackageIR::fill() multiplies the two. Both choose by
        // storeFormat::partnerCurrency().
        const double rate = partner ? partner->standardCoinsRatePerCurrencyUnit() : STANDARD_COINS_RATE_PER_DOLLAR;
        QVariantList list;
        for (const auto& package : packageModel_->coinPackages()) {
            // The catalogue's own records: the rate stays written on them.
            package->setExchangeRate(rate);
            list.append(QVariant::fromValue(package));
        }
        setPackages(std::move(list));
    }
    // Outside the condition on purpose of the balance: the list is kept between openings, but the
    // tokens held may have changed.
    resetConverter();
}

TokensTabComponent::TokensTabComponent(QQuickItem* parent) : ConverterTabComponent(parent) {
    setSkinName(QStringLiteral("TokensTabSkin"));
}

void TokensTabComponent::openTab() {
    if (!hasPackages() && packageModel_) {
        const auto partner = storeFormat::partnerCurrency();
        const double rate = partner ? partner->standardTokensRatePerCurrencyUnit() : STANDARD_TOKENS_RATE_PER_DOLLAR;
        QVariantList list;
        for (const auto& package : packageModel_->tokenPackages()) {
            package->setExchangeRate(rate);
            list.append(QVariant::fromValue(package));
        }
        setPackages(std::move(list));
    }
    resetConverter();
}

KeysTabComponent::KeysTabComponent(QQuickItem* parent) : PackageTabComponent(parent) {
    setSkinName(QStringLiteral("KeysTabSkin"));
}

void KeysTabComponent::openTab() {
    if (hasPackages() || !packageModel_) return;
    const auto keys = packageModel_->keyPackages();
    QVariantList list;
    // Walks the catalogue backwards, so packages A, B, C are listed as C, B, A. The type is
    // written on the catalogue's own records.
    for (auto it = keys.rbegin(); it != keys.rend(); ++it) {
        (*it)->type = KeysPackageIR::KEYS;
        list.append(QVariant::fromValue(*it));
    }
    setPackages(std::move(list));
}

void KeysTabComponent::onRequestClickHandler() {
    // Heard by the tab's mediator only.
    dispatchViewEvent(std::make_shared<FriendsEvent>(FriendsEvent::REQUEST_KEY_GIFT));
}

void KeysTabComponent::setFriendsModel(std::shared_ptr<IFriendsModel> model) {
    friendsModel_ = std::move(model);
    Q_EMIT friendsModelChanged();
}

// False until a friends model has been handed over.
bool KeysTabComponent::isRequestGiftEnabled() const { return friendsModel_ && friendsModel_->isRequestGiftEnabled(); }

// The tiles --------------------------------------------------------------------------------------

PackageIR::PackageIR(QQuickItem* parent) : AbstractSkinnableComponent(parent) {
    setImplicitWidth(TILE_WIDTH);
    setWidth(TILE_WIDTH);
}

void PackageIR::setData(const QVariant& data) {
    // The record is kept even when the tile is not ready to show it; postConstructDispatch() then
    // fills from it.
    takeRecord(data);
    refill();
}

void PackageIR::setItemIndex(int index) {
    if (index == itemIndex_) return;
    itemIndex_ = index;
    Q_EMIT filled();
}

void PackageIR::postConstructDispatch() {
    AbstractSkinnableComponent::postConstructDispatch();
    ready_ = true;
    refill();
}

void PackageIR::refill() {
    // Tiles that wait are held back until postConstructDispatch() sets ready_. The signal below is
    // raised for an absent record too, because fill() then clears the texts.
    if (waitsForInjection_ && !ready_) return;
    fill();
    Q_EMIT filled();
}

CurrencyPackageIR::CurrencyPackageIR(QQuickItem* parent) : PackageIR(parent) {}

void CurrencyPackageIR::takeRecord(const QVariant& data) {
    // A value of another type becomes a null record, which fill() shows as an empty tile.
    package_ = data.canConvert<std::shared_ptr<CurrencyPackageDTO>>()
                   ? data.value<std::shared_ptr<CurrencyPackageDTO>>()
                   : nullptr;
}

// Works in order: the dollar price sets the number format, the shown price gives the cost text,
// and price and rate give the standard amount. The extra and its percentage follow from that and
// go last to the subclass hooks.
void CurrencyPackageIR::fill() {
    if (!package_) {
        currencyCount_.clear();
        count_ = 0;
        costText_.clear();
        freeText_.clear();
        highlightFrame_ = 1;
        highlightText_.clear();
        return;
    }
    iconLinkageName_ = iconPrefix() + QString::number(itemIndex_);
    const double price = loose::textToNumber(package_->usdPrice);
    const bool cents = storeFormat::hasCents(price);
    const qint32 amount = amountOf(*package_);
    currencyCount_ = storeFormat::amount(amount, cents);
    count_ = amount;
    // An edition that prices in the partner currency shows that price, and counts the extra
    // against it; the tile's numbers keep the format the dollar price gives them.
    const auto partner = storeFormat::partnerCurrency();
    const double shownPrice = partner ? package_->priceInExternalCurrency : price;
    costText_ = partner ? NumberFormatter::inCurrency(storeFormat::amount(shownPrice, cents),
                                                      partner->abbreviatedCurrencyName())
                        : NumberFormatter::dollars(storeFormat::amount(shownPrice, cents));
    costTextFontsize_ = partner ? PARTNER_COST_FONT_SIZE : COST_FONT_SIZE;
    // The standard amount is what the price buys at the plain rate. A price of 5 at a rate of 100
    // gives 500, so a package of 600 has an extra of 100.
    const double standard = storeFormat::roundHalfUp(shownPrice) * package_->exchangeRate;
    const double extra = std::floor(amount - standard);
    // Only a positive, finite extra is announced. The cap keeps the conversion to qint64 within
    // range, as converting a larger double than the type can hold is undefined.
    freeText_ = std::isfinite(extra) && extra > 0
                    ? ResourceManager::getInstance().getCountedString(QStringLiteral("store"), freeKey(),
                                                                      qint64(std::min(extra, 9e15)))
                    : QString();
    qint64 percent = 0;
    // A zero standard, from a price or rate of zero, would divide by zero, so the percentage stays
    // 0. An extra of 100 over 500 gives 20; a package of 400 gives -20, which still goes to the
    // hooks although the free text is empty.
    if (std::isfinite(standard) && standard != 0 && std::isfinite(extra))
        percent = qint64(std::clamp(std::trunc(100 * extra / standard), -1e15, 1e15));  // a tiny rate stays in range
    setHighlight(percent);
    fillMore(percent);
}

CoinsPackageIR::CoinsPackageIR(QQuickItem* parent) : CurrencyPackageIR(parent) {
    setSkinName(QStringLiteral("CoinsPackageIRSkin"));
}

qint32 CoinsPackageIR::amountOf(const CurrencyPackageDTO& package) const { return package.coins(); }

void CoinsPackageIR::setHighlight(qint64 percent) {
    // The first and the fourth tiles are marked whatever their values.
    if (itemIndex_ == 0 || itemIndex_ == 3) {
        // Index 0 takes frame 2 and index 3 takes frame 3, both with the percentage in the text;
        // other tiles go back to frame 1 with no text.
        highlightFrame_ = itemIndex_ == 0 ? 2 : 3;
        highlightText_ = storeText(QStringLiteral("coins_and_tokens_ir_x_more"), {QString::number(percent)});
    } else {
        highlightFrame_ = 1;
        highlightText_.clear();
    }
}

// Sends the coin amount and the package id. The tile may be gone when the answer comes, so the
// handler checks the pointer first.
void CoinsPackageIR::buyClick() {
    if (!package_) return;
    QPointer<CoinsPackageIR> self(this);
    dispatch(std::make_shared<StoreEvent>(
        StoreEvent::PURCHASE_COINS, package_->coins(), package_->id,
        [self](const Json& result) {
            if (self) self->onPurchaseResult(result);
        },
        [](const ServiceFault&) { return SILENT_FAIL; }, QStringLiteral("Store - Coins Purchase")));
}

TokensPackageIR::TokensPackageIR(QQuickItem* parent) : CurrencyPackageIR(parent) {
    setSkinName(QStringLiteral("TokensPackageIRSkin"));
}

qint32 TokensPackageIR::amountOf(const CurrencyPackageDTO& package) const { return package.tokens(); }

// The percentage is not used here because fillMore() writes it on each filled token tile, marked
// or not.
void TokensPackageIR::setHighlight(qint64) {
    if (itemIndex_ == 0) {
        highlightFrame_ = 2;
        highlightText_ = storeText(QStringLiteral("coins_and_tokens_ir_best_sign"));
    } else if (itemIndex_ == 3) {
        highlightFrame_ = 3;
        highlightText_ = storeText(QStringLiteral("coins_and_tokens_ir_popular_sign"));
    } else {
        highlightFrame_ = 1;
        highlightText_.clear();
    }
}

void TokensPackageIR::fillMore(qint64 percent) {
    freePercentsText_ = storeText(QStringLiteral("coins_and_tokens_ir_x_more"), {QString::number(percent)});
}

void TokensPackageIR::buyClick() {
    if (!package_) return;
    QPointer<TokensPackageIR> self(this);
    dispatch(std::make_shared<StoreEvent>(
        StoreEvent::PURCHASE_TOKENS, package_->tokens(), package_->id,
        [self](const Json& result) {
            if (self) self->onPurchaseResult(result);
        },
        [](const ServiceFault&) { return SILENT_FAIL; }, QStringLiteral("Store - Buy Tokens")));
}

KeysPackageIR::KeysPackageIR(QQuickItem* parent) : PackageIR(parent) {
    setSkinName(QStringLiteral("KeysPackageIRSkin"));
    // The key tile fills as soon as its record comes.
    waitsForInjection_ = false;
}

void KeysPackageIR::takeRecord(const QVariant& data) {
    package_ =
        data.canConvert<std::shared_ptr<StorePackageDTO>>() ? data.value<std::shared_ptr<StorePackageDTO>>() : nullptr;
}

// Reads only the record and the tile's index, no injected model, which is why it can run before
// injection.
void KeysPackageIR::fill() {
    if (!package_) {
        currencyCount_.clear();
        count_ = 0;
        costText_.clear();
        return;
    }
    currencyCount_ = storeFormat::amount(package_->keys());
    count_ = package_->keys();
    costText_ = storeFormat::amount(package_->coinsPrice);
    iconLinkageName_ = QStringLiteral("BStorePackageKeys") + QString::number(itemIndex_);
}

void KeysPackageIR::buyClick() {
    // The balance decides which event is sent, so without a profile the click does nothing.
    if (!package_ || !profileModel()) return;
    QPointer<KeysPackageIR> self(this);
    // A balance equal to the price is enough: at a price of 50, 50 coins buy the keys and 49 take
    // this branch. The event carries the full price, not the shortfall, and the return leaves the
    // keys unbought.
    if (package_->coinsPrice > profileModel()->coin()) {
        // Coins for money first, with no popup; the player buys the keys once they have come.
        auto event = std::make_shared<StoreEvent>(
            StoreEvent::NOT_ENOUGH_COINS, package_->coinsPrice, QString(), [](const Json&) {},
            [](const ServiceFault&) { return SILENT_FAIL; }, QStringLiteral("Store - Buy Keys - Not Enough Coins"));
        event->setData(KEYS);
        dispatch(event);
        return;
    }
    auto event = std::make_shared<StoreEvent>(
        StoreEvent::PURCHASE_KEYS, package_->keys(), package_->id,
        [self](const Json& result) {
            if (self) self->onPurchaseResult(result);
        },
        [](const ServiceFault&) { return SILENT_FAIL; }, QStringLiteral("Store - Buy Keys"));
    // Set before the dispatch, so that whoever hears the event finds the data on it.
    event->setData(Json::object());
    dispatch(event);
}

}  // namespace caldmere
