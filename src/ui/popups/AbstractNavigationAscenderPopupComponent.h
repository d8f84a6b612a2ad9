#pragma once
// The base of the popups that keep the navigation bar usable above their modal cover: while one is
// open the bar is lent to it, drawn beneath the popup's content but above the dimmed screen, at the
// very place on screen where it stood, and it takes no input there. A placeholder of the bar's size
// keeps its place; on close the bar goes back to its parent, at its index, with its settings. The
// bar stays in the same window throughout, so it keeps its skin and its mediator.
//
// On phones these popups open inside one shared area of the game content, 720 x 425 at (80, 55).

#include "platform/Clock.h"
#include "ui/popups/AbstractSkinnablePopupComponent.h"

namespace caldmere {

class AbstractNavigationAscenderPopupComponent : public AbstractSkinnablePopupComponent {
    Q_OBJECT
public:
    // The first two are not used: these popups are always modal and centred.
    explicit AbstractNavigationAscenderPopupComponent(bool modal = true, bool centered = true, bool active = false,
                                                      QQuickItem* parent = nullptr);
    ~AbstractNavigationAscenderPopupComponent() override;

    static constexpr qint64 ALIGN_DELAY_MS = 50;
    static constexpr qint64 HIDDEN_RETRY_MS = 10;
    static constexpr int ALIGN_PASSES = 10;
    static inline const QRectF PHONE_AREA{80, 55, 720, 425};

    void open(QQuickItem* parent = nullptr) override;
    void close() override;

    // Whether the bar is lent to this popup now.
    bool holdsNavigationBar() const;
    // The shared phone area; made on first use.
    static QQuickItem* phoneArea();

protected:
    void skinAttached() override;
    // Puts the bar over its placeholder again.
    void layoutHere();
    // The bar's size changed: redraw the placeholder and align.
    void monitorBounds();
    void onAppResize();

private:
    void lendBar();
    void returnBar();
    void watch(bool on);
    // The bar's parts that a showing store or profile covers stay out of sight while lent.
    void coverParts();
    void hideCoveredParts(QQuickItem* item, const QRectF& cover);
    void showCoveredParts();

    QPointer<QQuickItem> holder_;
    QPointer<QQuickItem> shield_;
    QPointer<QQuickItem> placeholder_;
    QPointer<AbstractSkinnableComponent> bar_;
    QPointer<QQuickItem> usualParent_;
    int usualIndex_ = -1;
    QPointF barPosition_;
    QSizeF barSize_;
    bool savedAutoDetach_ = true;
    bool savedDpgVisible_ = true;
    std::vector<QMetaObject::Connection> watches_;
    std::vector<std::pair<QPointer<QQuickItem>, qreal>> coveredParts_;
    Timer alignLater_;
    Timer hiddenRetry_;
};

}  // namespace caldmere
