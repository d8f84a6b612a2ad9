/*
 * Fills the tab from one user record and turns clicks on it into store requests. setData replaces
 * the record and the power-up counts, pushes picture and balances into the skin's parts, then
 * signals the bound properties. Data and skin may come in either order, so skinAttached runs the
 * same two show methods, which skip parts that are not there. Coin and token clicks take one of
 * two routes, depending on whether the current store has fixed packages.
 */
#include "features/profile/views/AccountTabComponent.h"

#include "core/config/BuildConstants.h"
#include "core/events/BGameEvent.h"
#include "core/events/BillboardEvent.h"
#include "core/events/StoreEvent.h"
#include "core/records/PowerUpsDTO.h"
#include "core/records/UserVO.h"
#include "features/profile/views/AccountCurrencyButton.h"
#include "features/startup/util/FBSupport.h"
#include "ui/BitmapLoaderVisualElement.h"
#include "ui/MainViewManager.h"

#include <QUrl>
#include <QUrlQuery>

namespace caldmere {

AccountTabComponent::AccountTabComponent(QQuickItem* parent) : AbstractSkinnableComponent(parent) {
    setSkinName(QStringLiteral("AccountTabSkin"));
    // An empty record lets the getters read through user_ before the first setData.
    user_ = std::make_shared<UserVO>();
}

QString AccountTabComponent::name() const { return user_->name; }
int AccountTabComponent::level() const { return user_->level; }
int AccountTabComponent::bingos() const { return user_->bingos; }
int AccountTabComponent::dailyTokenBonusRate() const { return user_->dailyTokenBonusRate; }

int AccountTabComponent::powerupTotal() const {
    int total = 0;
    for (int count : counts_) total += count;
    return total;
}

QString AccountTabComponent::avatarAddress(const QString& url) {
    QUrl address(url);
    const QUrl graph(FBSupport::FACEBOOK_API_URL());
    const QString graphHost = graph.host().isEmpty() ? QStringLiteral("graph.facebook.com") : graph.host();
    // An address that is invalid (an empty one too) or on another host goes back exactly as it
    // came.
    if (!address.isValid() || address.host().compare(graphHost, Qt::CaseInsensitive) != 0) return url;
    QUrlQuery query(address);
    for (const QString& key : {QStringLiteral("width"), QStringLiteral("height")}) {
        // Old values go first, because addQueryItem appends and would leave the key twice. With
        // AVATAR_SIDE at 92, "?width=50&type=x" becomes "?type=x&width=92&height=92".
        query.removeAllQueryItems(key);
        query.addQueryItem(key, QString::number(int(AVATAR_SIDE)));
    }
    address.setQuery(query);
    return address.toString();
}

void AccountTabComponent::setData(const std::shared_ptr<UserVO>& user) {
    // A null record is shown as an empty one, so user_ is never null here.
    user_ = user ? user : std::make_shared<UserVO>();
    // Emptied first, so a record without power-ups does not keep the counts of the record before
    // it.
    counts_ = {};
    if (const auto& powerups = user_->powerups) {
        // The order is fixed by the getters in the header, which read by index: singleDaubCount is
        // counts_[0], superChargedCount is counts_[8]. Move one and the other must follow.
        counts_ = {powerups->singleDaubCount,   powerups->doubleDaubCount,     powerups->instantWinCount,
                   powerups->coinCount,         powerups->treasureChestCount,  powerups->doubleXPCount,
                   powerups->doublePayoutCount, powerups->nextThreeBallsCount, powerups->superChargedCount};
    }
    showAvatar();
    showBalances();
    Q_EMIT dataChanged();
}

void AccountTabComponent::skinAttached() {
    AbstractSkinnableComponent::skinAttached();
    showAvatar();
    showBalances();
}

void AccountTabComponent::removeAvatar() {
    QQuickItem* holder = part(QStringLiteral("avatarHolder"));
    if (!holder) return;
    // childItems() returns its own list, so taking children out of the holder does not disturb the
    // loop.
    for (QQuickItem* child : holder->childItems()) {
        // Detaching takes the picture off the screen at once; deleteLater only deletes it when
        // control is back in the event loop.
        child->setParentItem(nullptr);
        child->deleteLater();
    }
    // Until that deletion the QPointer would still give out the old element, so it is emptied by
    // hand.
    avatar_ = nullptr;
}

void AccountTabComponent::showAvatar() {
    QQuickItem* holder = part(QStringLiteral("avatarHolder"));
    if (!holder) return;
    // The holder keeps one picture: the one of the record shown.
    removeAvatar();
    auto* picture = new BitmapLoaderVisualElement(AVATAR_SIDE, AVATAR_SIDE, holder);
    picture->setObjectName(QStringLiteral("avatar"));
    picture->setEllipseWidth(AVATAR_ELLIPSE);
    picture->setEllipseHeight(AVATAR_ELLIPSE);
    // pictureAddress is virtual, so a derived tab can load another address without replacing this
    // method.
    picture->setUrl(pictureAddress(user_->avatarUrl));
    avatar_ = picture;
}

void AccountTabComponent::showBalances() {
    const std::pair<const char*, qint32> balances[] = {{"coinCurrencyButton", user_->coins},
                                                       {"keyCurrencyButton", user_->keys},
                                                       {"tokenCurrencyButton", user_->tokens},
                                                       {"powerupCurrencyButton", powerupTotal()}};
    // A part that is missing or is not a currency button is passed over, so a skin may leave out a
    // balance. The power-up balance is the sum of all nine counts.
    for (const auto& [partName, amount] : balances)
        if (auto* button = dynamic_cast<INavigationCurrencyButton*>(part(QString::fromLatin1(partName))))
            button->setCurrency(amount);
}

void AccountTabComponent::onCoinsClick() {
    // With fixed packages the click only asks for the store popup; otherwise it asks for a coin
    // purchase directly.
    if (AppStore::current().hasFixedPackages()) {
        dispatch(std::make_shared<BGameEvent>(BGameEvent::DISPLAY_STORE_POPUP));
        return;
    }
    // The result callback does nothing and the fault callback returns an empty text, so this tab
    // does not react to the outcome.
    dispatch(std::make_shared<StoreEvent>(
        StoreEvent::PURCHASE_COINS, 0, QStringLiteral("N/A"), [](const Json&) {},
        [](const ServiceFault&) { return QString(); }, QStringLiteral("Account Tab Coins Balance")));
}

void AccountTabComponent::onTokensClick() {
    // Unlike coins, tokens open their own part of the store through MainViewManager here.
    if (AppStore::current().hasFixedPackages()) {
        MainViewManager::showStoreTokens();
        return;
    }
    dispatch(std::make_shared<StoreEvent>(
        StoreEvent::PURCHASE_TOKENS, 0, QStringLiteral("N/A"), [](const Json&) {},
        [](const ServiceFault&) { return QString(); }, QStringLiteral("Account Tab Tokens Balance")));
}

void AccountTabComponent::onKeysClick() { MainViewManager::showStoreKeys(); }

void AccountTabComponent::onPowerupsClick() { MainViewManager::showStorePowerups(); }

void AccountTabComponent::onJoinPlatinumClubClick() {
    dispatch(std::make_shared<BillboardEvent>(BillboardEvent::PURCHASE_SUBSCRIPTION));
}

}  // namespace caldmere
