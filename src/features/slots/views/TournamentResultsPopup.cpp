/*
 * Fills two popups of the slots screens: one turns a finished tournament's record into texts and
 * flags for its skin, the other loads a pay table picture when opened. The results popup keeps the
 * raw place and amounts beside the texts made from them, so a change of language can write the
 * texts again without the record.
 */
#include "features/slots/views/TournamentResultsPopup.h"

#include "assets/ResourceManager.h"
#include "assets/util/NumberFormatter.h"
#include "assets/util/PlaceText.h"
#include "core/records/ChestVO.h"
#include "core/records/PowerupVO.h"
#include "ui/BitmapLoaderVisualElement.h"

namespace caldmere {

TournamentResultsPopup::TournamentResultsPopup(QQuickItem* parent) : AbstractSkinnablePopupComponent(parent) {
    setSkinName(QStringLiteral("TournamentResultsPopupSkin"));
}

void TournamentResultsPopup::setData(const std::shared_ptr<UserFinishedTournamentDTO>& record) {
    // A null record leaves the earlier values in place and signals nothing.
    if (!record) return;
    place_ = record->place;
    coins_ = record->coins;
    tokens_ = record->tokens;
    // NaN (no prize of that kind) is not above 0.
    showCoins_ = record->coins > 0;
    showTokens_ = record->tokens > 0;
    writeTexts();
    showPowerUps_ = record->powerUps && !record->powerUps->empty();
    // Cleared first, so a result without a power-up does not show the previous one's picture.
    powerUpLinkage_.clear();
    // The first power-up alone is shown. A null entry or a type without an asset name leaves the
    // linkage empty, and hasPrizes() then does not count it.
    if (showPowerUps_ && record->powerUps->front())
        powerUpLinkage_ = PowerupVO::getAssetNameForType(record->powerUps->front()->value()).value_or(QString());
    Q_EMIT dataChanged();
}

void TournamentResultsPopup::writeTexts() {
    placeStr_ = PlaceText::finished(place_);
    plateStr_ = PlaceText::ordinal(place_, PlaceText::finishedIsFeminine());
    coinsPayoutAmount_ = NumberFormatter::format(coins_);
    tokensPayoutAmount_ = NumberFormatter::format(tokens_);
}

// The footer is written again with the remembered lobby flag, as it contains a translated name.
void TournamentResultsPopup::languageChanged() {
    writeTexts();
    Q_EMIT dataChanged();
    setFooter(inClassicSlotsLobby_);
}

void TournamentResultsPopup::setFooter(bool inClassicSlotsLobby) {
    inClassicSlotsLobby_ = inClassicSlotsLobby;
    auto& texts = ResourceManager::getInstance();
    const QString game = inClassicSlotsLobby
                             ? texts.getString(QStringLiteral("global"), QStringLiteral("global_slots"))
                             : texts.getString(QStringLiteral("global"), QStringLiteral("global_game_name"));
    footerTxt_ = texts.getString(QStringLiteral("popup"), QStringLiteral("tournament_result_popup_footer"), {game});
    Q_EMIT footerChanged();
}

SlotsPayTablePopup::SlotsPayTablePopup(QQuickItem* parent) : AbstractSkinnablePopupComponent(parent) {
    setSkinName(QStringLiteral("SlotsPayTablePopupSkin"));
}

void SlotsPayTablePopup::open(QQuickItem* parent) {
    AbstractSkinnablePopupComponent::open(parent);
    auto* picture = part<BitmapLoaderVisualElement>(QStringLiteral("payoutImage"));
    if (!picture) return;
    // Dropped from the cache once drawn, so every opening asks the server again.
    picture->removeFromCacheAfterUse = true;
    picture->setUrl(url_);
}

}  // namespace caldmere
