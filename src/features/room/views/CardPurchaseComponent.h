#pragma once
// One of the room's four buy-cards buttons, for 1 to 4 cards. A click asks for that many cards;
// the room view carries the purchase out and then marks the chosen button bought and the others
// disabled. The look is the skin state, worked out from three flags; the enabled flag is separate
// and alone decides whether a click counts.

#include "core/contracts/ICardPurchaseComponent.h"
#include "ui/AbstractSkinnableComponent.h"

namespace caldmere {

class CardPurchaseComponent : public AbstractSkinnableComponent, public ICardPurchaseComponent {
    Q_OBJECT
    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY indexChanged)
    Q_PROPERTY(int cost READ cost WRITE setCost NOTIFY costChanged)
    Q_PROPERTY(int total READ total WRITE setTotal NOTIFY totalChanged)
    Q_PROPERTY(QString linkageName READ linkageName WRITE setLinkageName NOTIFY linkageNameChanged)
    Q_PROPERTY(int phoneLift READ phoneLift NOTIFY indexChanged)
public:
    static inline const QString PURCHASE = QStringLiteral("purchase");
    static inline const QString COVERED = QStringLiteral("covered");
    static inline const QString BOUGHT = QStringLiteral("bought");
    static inline const QString DISABLED = QStringLiteral("disabled");
    // The view event of a click, which the mediator turns into the card selection.
    static inline const QString CLICK = QStringLiteral("CardPurchaseComponent::click");

    explicit CardPurchaseComponent(QQuickItem* parent = nullptr);

    int index() const override { return index_; }
    void setIndex(int index);
    int cost() const override { return cost_; }
    void setCost(int cost) override;
    int total() const { return total_; }
    void setTotal(int total);
    const QString& linkageName() const { return linkageName_; }
    void setLinkageName(const QString& name);
    // On a phone the one-card clip sits 3 units and the two-card clip 6 units above centre.
    int phoneLift() const;

    bool purchase() const { return purchase_; }
    bool disabled() const { return disabled_; }
    bool covered() const { return covered_; }

    void disable() override;
    void setPurchased() override;
    // Shows from the next re-evaluation of the look.
    void setCovered() { covered_ = true; }
    void reset() override;

    // The skin's pressable area calls this.
    Q_INVOKABLE void click();

Q_SIGNALS:
    void indexChanged();
    void costChanged();
    void totalChanged();
    void linkageNameChanged();

protected:
    void skinAttached() override;

private:
    void updateLook();

    int index_ = 0;
    int cost_ = 0;
    int total_ = 0;
    QString linkageName_;
    bool purchase_ = true;
    bool disabled_ = false;
    bool covered_ = false;
};

}  // namespace caldmere
