#pragma once
// A power-up kind, with its display names and the names of its pictures and animations in the
// symbol libraries. It is made from the kind number alone; the kind may change in place.

#include "core/records/Bindable.h"
#include "core/records/Record.h"
#include "core/util/SymbolLibrary.h"

#include <optional>

namespace caldmere {

class PowerupVO : public AbstractVO, public Bindable {
public:
    // No power-up. (The name NULL is taken.)
    static constexpr qint32 NULL_KIND = -1;
    // The race mode's kinds; the bingo kinds are those of the power-up record.
    static constexpr qint32 VORNIB = 1050;
    static constexpr qint32 PLESSA = 1051;
    static constexpr qint32 DRIMMET = 1052;
    static constexpr qint32 SOLLUX = 1053;
    static constexpr qint32 KWENDLE = 1054;
    static constexpr qint32 OSTREL = 1055;
    static constexpr qint32 BRANNOCK = 1056;
    static constexpr qint32 TIZZLE = 1057;

    explicit PowerupVO(qint32 kind = NULL_KIND) : type_(kind) {}

    qint32 type() const { return type_; }
    void setType(qint32 kind) { writeBindable(type_, kind, QStringLiteral("type")); }
    qint32 id() const { return type_; }
    bool isPowerful() const { return type_ != NULL_KIND; }
    QString displayName() const;
    QString shortDisplayName() const;
    QString toString() const { return displayName(); }
    QString toShortString() const { return shortDisplayName(); }

    // The symbol names behind the pictures: the power-up's own, the daub it leaves on a card,
    // the store's picture and the animation; none where the kind has no such picture.
    std::optional<QString> assetName() const { return getAssetNameForType(type_); }
    std::optional<QString> daubAssetName() const;
    std::optional<QString> popperAssetName() const;
    static std::optional<QString> getAssetNameForType(qint32 kind);
    // The card daub by kind; unlike daubAssetName() it also names one for next balls and super
    // charged.
    static std::optional<QString> daubAssetNameForType(qint32 kind);
    static std::optional<QString> animationNameForType(qint32 kind);

    // The symbols themselves, from the interface library (the animation from the effects one);
    // none for a kind without the picture or a symbol the library does not hold.
    SymbolDefinitionPtr toAsset() const;
    SymbolDefinitionPtr toDaubAsset() const;
    SymbolDefinitionPtr toPopperAsset() const;
    SymbolDefinitionPtr toAssetAnimation() const { return getAssetAnimationForType(type_); }
    static SymbolDefinitionPtr getDaubAssetForType(qint32 kind);
    static SymbolDefinitionPtr getAssetAnimationForType(qint32 kind);

    void reset() override;

private:
    qint32 type_;
};

}  // namespace caldmere
