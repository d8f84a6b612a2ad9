#pragma once
// Help pages for the lobby's current room: a header (the room's name), a body text and a picture
// per page, with arrows to page back and forth. Texts come from the "learnmore" bundle by the
// room's key; the pictures are "BLearnMore_" + key + "_" + page. No skin is made for it yet, so
// nothing shows it.

#include "ui/popups/AbstractSkinnablePopupComponent.h"

namespace caldmere {

class Clock;
class UIButton;

class LearnMorePopupComponent : public AbstractSkinnablePopupComponent {
    Q_OBJECT
    Q_PROPERTY(bool isFirstPage READ isFirstPage NOTIFY pageChanged)
    Q_PROPERTY(bool isLastPage READ isLastPage NOTIFY pageChanged)
    Q_PROPERTY(QString headerText READ headerText NOTIFY pageChanged)
    Q_PROPERTY(QString bodyText READ bodyText NOTIFY pageChanged)
    Q_PROPERTY(int totalPagesAmount READ totalPagesAmount NOTIFY pageChanged)
    Q_PROPERTY(QString imageAssetName READ imageAssetName NOTIFY pageChanged)
    Q_PROPERTY(int currentPage READ currentPage WRITE setCurrentPage NOTIFY currentPageChanged)
public:
    static inline const QString BUNDLE = QStringLiteral("learnmore");
    static constexpr qint64 FIRST_PAGE_DELAY_MS = 1;
    static constexpr qint64 ARROWS_DELAY_MS = 100;

    explicit LearnMorePopupComponent(QQuickItem* parent = nullptr);

    // The key of the lobby's current room; empty without one.
    QString cityId() const;
    void openPage(qint32 page);

    bool isFirstPage() const { return isFirstPage_; }
    bool isLastPage() const { return isLastPage_; }
    const QString& headerText() const { return headerText_; }
    const QString& bodyText() const { return bodyText_; }
    qint32 totalPagesAmount() const { return totalPagesAmount_; }
    const QString& imageAssetName() const { return imageAssetName_; }
    qint32 currentPage() const { return page_; }
    void setCurrentPage(qint32 page);

    void leftArrowClick();
    void rightArrowClick();

Q_SIGNALS:
    void pageChanged();
    void currentPageChanged();

protected:
    void skinAttached() override;
    void skinDetached() override;

private:
    void updateArrows();

    Inject<Clock> clock;
    QPointer<UIButton> leftArrow_, rightArrow_;
    std::vector<Subscription> arrowHooks_;
    bool isFirstPage_ = true, isLastPage_ = true;
    QString headerText_, bodyText_, imageAssetName_;
    qint32 totalPagesAmount_ = 0;
    qint32 page_ = 1;
};

}  // namespace caldmere
