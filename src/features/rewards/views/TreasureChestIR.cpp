/*
 * Plays a chest's opening and then publishes its prize as a symbol or image, a text and a caption.
 * Control goes from open, through a script on the clip's open frame, to reveal, which fills the
 * prize fields and signals the view; without an animation open calls reveal directly. The prize
 * record is kept after that, so a change of language can rebuild the caption, until reset drops
 * it.
 */
#include "features/rewards/views/TreasureChestIR.h"

#include "assets/ResourceManager.h"
#include "core/records/ChestVO.h"
#include "core/records/CollectionItemDTO.h"
#include "core/records/GameRoomVO.h"
#include "core/records/PowerupVO.h"
#include "ui/Clip.h"
#include "ui/SymbolVisualElement.h"

namespace caldmere {

TreasureChestIR::TreasureChestIR(QQuickItem* parent) : AbstractSkinnableComponent(parent) {
    setSkinName(QStringLiteral("TreasureChestIRSkin"));
    // The chests keep their prizes while the frame is off the screen.
    setAutoDetachSkin(false);
}

TreasureChestIR::~TreasureChestIR() {
    // The clip may outlive this item, so its script is taken off here.
    if (listening_) listening_->clearFrameScripts();
}

void TreasureChestIR::skinAttached() { AbstractSkinnableComponent::skinAttached(); }

// Null while the skin has no such part or the part has no asset yet; callers must test it.
Clip* TreasureChestIR::chestClip() const {
    auto* element = part<SymbolVisualElement>(QStringLiteral("chestAnimation"));
    return element ? element->asset() : nullptr;
}

void TreasureChestIR::open(const std::shared_ptr<ChestVO>& prize) {
    chestVO_ = prize;
    // Set ahead of opened_, so the view can show the chest while its clip is still playing.
    chestShown_ = true;
    Q_EMIT openedChanged();
    Clip* clip = chestClip();
    if (isPhone() || !clip) {
        if (clip) clip->gotoAndStop(OPEN_FRAME);
        reveal();
        return;
    }
    listening_ = clip;
    QPointer<TreasureChestIR> self(this);
    // The guarded pointer lets the script run harmlessly to its end if the item has gone. Stopping
    // the clip holds it on the open frame.
    clip->addFrameScript(OPEN_FRAME, [self, clip] {
        clip->stop();
        if (self) self->reveal();
    });
    clip->gotoAndPlay(1);
}

void TreasureChestIR::reveal() {
    if (listening_) {
        listening_->clearFrameScripts();
        listening_ = nullptr;
    }
    setAsset();
    text_ = chestVO_ ? chestVO_->toString() : QString();
    caption_ = chestVO_ ? captionOf(*chestVO_) : QString();
    opened_ = true;
    Q_EMIT textChanged();
    Q_EMIT openedChanged();
}

void TreasureChestIR::languageChanged() {
    if (!opened_ || !chestVO_) return;
    caption_ = captionOf(*chestVO_);
    Q_EMIT textChanged();
}

QString TreasureChestIR::captionOf(const ChestVO& prize) {
    // A tutorial chest has no caption, as it has no text.
    if (prize.tutorialEnabled()) return {};
    const ResourceManager& texts = ResourceManager::getInstance();
    const QString bundle = QStringLiteral("popup");
    // The prize's value picks the counted form and fills it: 250 coins asks for
    // eog_chest_prize_coins with 250.
    const auto counted = [&](const char* noun) {
        return texts.getCountedString(bundle, QStringLiteral("eog_chest_prize_%1").arg(QLatin1String(noun)),
                                      prize.value());
    };
    switch (prize.key()) {
        case ChestVO::COIN:
            return counted("coins");
        case ChestVO::TOKEN:
            return counted("tokens");
        case ChestVO::KEYS:
            return counted("keys");
        case ChestVO::POWERUP:
            return texts.getString(bundle, QStringLiteral("eog_chest_prize_powerup"));
        default:
            return texts.getString(bundle, QStringLiteral("eog_chest_prize_collectible"));
    }
}

void TreasureChestIR::setAsset() {
    prizeSymbol_.clear();
    prizeImageUrl_.clear();
    hasPrizeImage_ = false;
    if (chestVO_ && chestVO_->isCollectionItem()) {
        std::shared_ptr<CollectionItemDTO> item;
        if (collectionModel) {
            // Keys up to 11 name a place in the current room's city collection, counted from key
            // 3, so key 5 asks for item 2. For higher keys the prize's value is itself the item's
            // id.
            if (chestVO_->key() <= 11) {
                const GameRoomPtr room = currentGameRoom();
                if (room) item = collectionModel->getCollectionItem(room->realCityId, chestVO_->key() - 3);
            } else {
                item = collectionModel->getCollectionItemById(chestVO_->value());
            }
        }
        // Set even when no item was found, so a collection prize still counts as an image prize,
        // with an empty address.
        hasPrizeImage_ = true;
        if (item) prizeImageUrl_ = item->imageUrl;
    } else if (chestVO_) {
        switch (chestVO_->key()) {
            case ChestVO::COIN:
                prizeSymbol_ = QStringLiteral("BCoinsIcon");
                break;
            case ChestVO::TOKEN:
                prizeSymbol_ = QStringLiteral("BTokensIcon");
                break;
            case ChestVO::KEYS:
                prizeSymbol_ = QStringLiteral("BLockIcon");
                break;
            case ChestVO::POWERUP:
                // A power-up without an asset name leaves the symbol empty.
                prizeSymbol_ = PowerupVO(chestVO_->value()).assetName().value_or(QString());
                break;
            default:
                break;
        }
    }
    Q_EMIT prizeChanged();
}

void TreasureChestIR::reset() {
    // Removing the script before rewinding keeps a half-played opening from revealing a prize
    // after the reset.
    if (Clip* clip = chestClip()) {
        clip->clearFrameScripts();
        clip->gotoAndStop(1);
    }
    listening_ = nullptr;
    chestVO_.reset();
    text_.clear();
    caption_.clear();
    opened_ = false;
    chestShown_ = false;
    prizeSymbol_.clear();
    prizeImageUrl_.clear();
    hasPrizeImage_ = false;
    Q_EMIT textChanged();
    Q_EMIT openedChanged();
    Q_EMIT prizeChanged();
}

}  // namespace caldmere
