#pragma once
// What the player's and a friend's achievements tabs share: a tab that hands out its rows by index,
// and a row, 65 high, that takes its record from the tab it is placed in as the list scrolls.

#include "core/contracts/ITabComponent.h"
#include "ui/AbstractSkinnableComponent.h"

#include <QPointer>

#include <memory>

namespace caldmere {

class AchievementDTO;

class AchievementListTab : public AbstractSkinnableComponent, public ITabComponent {
    Q_OBJECT
    Q_PROPERTY(int rowCount READ rowCount NOTIFY dataProviderChanged)
public:
    using AbstractSkinnableComponent::AbstractSkinnableComponent;

    virtual int rowCount() const = 0;
    // The record of the row; none out of range.
    virtual std::shared_ptr<AchievementDTO> rowAt(int index) const = 0;

Q_SIGNALS:
    void dataProviderChanged();
};

class AchievementRowRenderer : public AbstractSkinnableComponent {
    Q_OBJECT
    Q_PROPERTY(AchievementListTab* tab READ tab WRITE setTab NOTIFY placeChanged)
    Q_PROPERTY(int itemIndex READ itemIndex WRITE setItemIndex NOTIFY placeChanged)
    Q_PROPERTY(QString header READ header NOTIFY dataChanged)
    Q_PROPERTY(QString body READ body NOTIFY dataChanged)
    Q_PROPERTY(QString imageUrl READ imageUrl NOTIFY dataChanged)
    Q_PROPERTY(bool selected MEMBER selected NOTIFY placeChanged)
public:
    static constexpr double ROW_HEIGHT = 65;

    AchievementRowRenderer(const QString& skinName, QQuickItem* parent);

    AchievementListTab* tab() const { return tab_; }
    void setTab(AchievementListTab* tab);
    int itemIndex() const { return itemIndex_; }
    void setItemIndex(int index);

    // Shows the record, or an empty row for none.
    void setData(const std::shared_ptr<AchievementDTO>& achievement);
    const std::shared_ptr<AchievementDTO>& data() const { return data_; }
    QString header() const { return header_; }
    QString body() const { return body_; }
    QString imageUrl() const { return imageUrl_; }
    bool selected = false;

Q_SIGNALS:
    void placeChanged();
    void dataChanged();

protected:
    // The row's own fields from the record just taken, before dataChanged.
    virtual void takeData() {}

private:
    void takeRow();

    QPointer<AchievementListTab> tab_;
    int itemIndex_ = -1;
    std::shared_ptr<AchievementDTO> data_;
    QString header_;
    QString body_;
    QString imageUrl_;
};

}  // namespace caldmere
