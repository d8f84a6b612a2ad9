#pragma once
// The classic slot machines of the slots lobby as pages of three, with an arrow each way. A short
// last page is filled up with machines of the page before, so a page always shows three when the
// lobby has three.

#include "core/records/GameRoomVO.h"
#include "features/lobby/views/ClassicSlotsGameIRComponent.h"
#include "ui/AbstractSkinnableComponent.h"
#include "ui/buttons/UIButton.h"

#include <QPointer>

namespace caldmere {

class SlotsGameListComponent : public AbstractSkinnableComponent {
    Q_OBJECT
    Q_PROPERTY(int itemCount READ itemCount NOTIFY dataProviderChanged)
    Q_PROPERTY(bool isFirstPage READ isFirstPage NOTIFY pageChanged)
    Q_PROPERTY(bool isLastPage READ isLastPage NOTIFY pageChanged)
public:
    static constexpr int ITEMS_PER_PAGE = 3;

    explicit SlotsGameListComponent(QQuickItem* parent = nullptr);

    void openPage(int page);
    void refreshData();
    void clear();

    const std::vector<GameRoomPtr>& dataProvider() const { return dataProvider_; }
    int itemCount() const { return int(dataProvider_.size()); }
    int page() const { return page_; }
    int pageCount() const { return pageCount_; }
    bool isFirstPage() const { return isFirstPage_; }
    bool isLastPage() const { return isLastPage_; }

Q_SIGNALS:
    void dataProviderChanged();
    void pageChanged();

protected:
    void skinAttached() override;

private:
    void setDataProvider(std::vector<GameRoomPtr> rooms);
    void fillItems();

    QPointer<UIButton> leftArrow_;
    QPointer<UIButton> rightArrow_;
    std::vector<QPointer<ClassicSlotsGameIRComponent>> items_;
    std::vector<GameRoomPtr> dataProvider_;
    int page_ = 1;
    int pageCount_ = 0;
    bool isFirstPage_ = false;
    bool isLastPage_ = false;
};

}  // namespace caldmere
