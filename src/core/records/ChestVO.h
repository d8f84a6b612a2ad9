#pragma once
// One opened treasure chest: what it held and how much. The server sends one key per chest,
// such as {"0": 150} for 150 coins.

#include "core/records/Bindable.h"
#include "core/records/Json.h"
#include "core/util/SymbolLibrary.h"

namespace caldmere {

class CollectionItemDTO;

class ChestVO : public Bindable {
public:
    // What `key` says the chest holds; 4 to 11 are items of the current city's collection
    // (item key - 3), and anything above 11 an item of a special collection whose id is `value`.
    static constexpr qint32 COIN = 0;
    static constexpr qint32 TOKEN = 1;
    static constexpr qint32 POWERUP = 2;
    static constexpr qint32 KEYS = 3;

    ChestVO() = default;
    // Each key of the object in turn; with several, the last one enumerated counts.
    explicit ChestVO(const Json& source);

    qint32 key() const { return key_; }
    void setKey(qint32 key) { writeBindable(key_, key, QStringLiteral("key")); }
    // The amount, the power-up kind (key 2) or the special item's id.
    qint32 value() const { return value_; }
    void setValue(qint32 value) { writeBindable(value_, value, QStringLiteral("value")); }
    QString type() const { return type_; }
    void setType(const QString& type) { writeBindable(type_, type, QStringLiteral("type")); }
    QString text() const { return text_; }
    void setText(const QString& text) { writeBindable(text_, text, QStringLiteral("text")); }
    // The symbol a view shows for the chest.
    const SymbolDefinitionPtr& assetClass() const { return assetClass_; }
    void setAssetClass(SymbolDefinitionPtr symbol) { writeBindable(assetClass_, symbol, QStringLiteral("assetClass")); }
    const std::shared_ptr<CollectionItemDTO>& collection() const { return collection_; }
    void setCollection(std::shared_ptr<CollectionItemDTO> item) {
        writeBindable(collection_, item, QStringLiteral("collection"));
    }
    // A tutorial chest reads as the empty text.
    bool tutorialEnabled() const { return tutorialEnabled_; }
    void setTutorialEnabled(bool enabled) {
        writeBindable(tutorialEnabled_, enabled, QStringLiteral("tutorialEnabled"));
    }

    bool isCollectionItem() const { return key_ > KEYS; }
    // "150 Coins", "1 Key", "Power-up", "Collectible".
    QString toString() const;
    // The coin, token or key icon, the power-up's own picture, or none.
    SymbolDefinitionPtr toAsset() const;

private:
    qint32 key_ = 0;
    qint32 value_ = 0;
    QString type_;
    QString text_;
    SymbolDefinitionPtr assetClass_;
    std::shared_ptr<CollectionItemDTO> collection_;
    bool tutorialEnabled_ = false;
};

}  // namespace caldmere
