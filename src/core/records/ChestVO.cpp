/*
 * Turns the server's one-entry chest object into a key and a value, from which the label and the
 * picture are chosen. The key decides how the value is read: as an amount, or as a power-up kind.
 */
#include "core/records/ChestVO.h"

#include "core/records/PowerupVO.h"
#include "core/util/SymbolSingleton.h"

namespace caldmere {

ChestVO::ChestVO(const Json& source) {
    // Anything but an object leaves key and value at 0, which reads as "0 Coin".
    if (!source.is_object()) return;
    for (auto it = source.begin(); it != source.end(); ++it) {
        setKey(loose::toInt32(loose::textToNumber(toQString(it.key()))));
        setValue(loose::toInt32(loose::toNumber(it.value())));
    }
}

QString ChestVO::toString() const {
    if (tutorialEnabled_) return QStringLiteral("");
    auto counted = [this](const char* noun) {
        // The plural starts above 1: 150 gives "150 Coins", while 1 and 0 give "1 Coin" and "0
        // Coin".
        return QString::number(value_) + u' ' + QString::fromLatin1(noun) +
               (value_ > 1 ? QStringLiteral("s") : QString());
    };
    switch (key_) {
        case COIN:
            return counted("Coin");
        case TOKEN:
            return counted("Token");
        case KEYS:
            return counted("Key");
        case POWERUP:
            return QStringLiteral("Power-up");
        default:
            return QStringLiteral("Collectible");
    }
}

SymbolDefinitionPtr ChestVO::toAsset() const {
    const SymbolLibraryPtr& lib = SymbolSingleton::instance().lib();
    switch (key_) {
        case COIN:
            return lib ? lib->getDefinition(QStringLiteral("BCoinsIcon")) : nullptr;
        case TOKEN:
            return lib ? lib->getDefinition(QStringLiteral("BTokensIcon")) : nullptr;
        case KEYS:
            return lib ? lib->getDefinition(QStringLiteral("BLockIcon")) : nullptr;
        case POWERUP:
            // For this key the value is the kind, so a temporary power-up supplies the picture.
            return PowerupVO(value_).toAsset();
        default:
            return nullptr;
    }
}

}  // namespace caldmere
