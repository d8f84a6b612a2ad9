/*
 * Borrows the application's navigation bar for an open popup by reparenting it into a holder
 * inside the popup's skin. Opening runs the base open first, then lendBar, which records the bar's
 * parent, position and settings, leaves a placeholder behind and lays a shield on top. From then
 * on layoutHere keeps the bar over the placeholder, called again by timers and by the signals that
 * watch connects. Closing and destruction both go through returnBar, which undoes all this and can
 * run when nothing is lent.
 */
#include "ui/popups/AbstractNavigationAscenderPopupComponent.h"

#include "framework/Injector.h"
#include "platform/ErrorBarrier.h"
#include "ui/MainViewManager.h"
#include "ui/NavigationBar.h"
#include "ui/Stage.h"
#include "ui/popups/PopupLayer.h"

#include <QQuickWindow>

namespace caldmere {

namespace {

// Lies over the lent bar and takes every press, touch and wheel turn meant for it.
class BarShield : public QQuickItem {
public:
    explicit BarShield(QQuickItem* parent) : QQuickItem(parent) {
        // A QQuickItem accepts no mouse buttons by default, so without this presses would fall
        // through to the bar.
        setAcceptedMouseButtons(Qt::AllButtons);
        setAcceptTouchEvents(true);
        setAcceptHoverEvents(true);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        guard(QStringLiteral("mousePressEvent"), [&] { event->accept(); });
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        guard(QStringLiteral("mouseReleaseEvent"), [&] { event->accept(); });
    }
    void touchEvent(QTouchEvent* event) override {
        guard(QStringLiteral("touchEvent"), [&] { event->accept(); });
    }
    void wheelEvent(QWheelEvent* event) override {
        guard(QStringLiteral("wheelEvent"), [&] { event->accept(); });
    }
    void hoverEnterEvent(QHoverEvent* event) override {
        guard(QStringLiteral("hoverEnterEvent"), [&] { event->accept(); });
    }
};

std::shared_ptr<Clock> lookUpClock() {
    Injector* injector = Injector::current();
    return findMapped<Clock>(injector);
}

// The item's scale on screen, from its scene mapping.
double sceneScale(const QQuickItem* item) {
    // Mapping a unit square gives the product of all the scales up to the scene. A collapsed item
    // would give 0, and 1 stands in because layoutHere divides by the result.
    const QRectF unit = item->mapRectToScene(QRectF(0, 0, 1, 1));
    return unit.width() > 0 ? unit.width() : 1;
}

QPointer<QQuickItem>& sharedPhoneArea() {
    // The QPointer turns null if the area is deleted with its parent, and phoneArea then makes a
    // new one.
    static QPointer<QQuickItem> area;
    return area;
}

// The application's game content group; until the layout names one, the stage's screen layer,
// which holds the game content.
QQuickItem* findGameContent() {
    Stage* stage = PopupLayer::stage();
    if (!stage) return nullptr;
    if (auto* content = stage->findChild<QQuickItem*>(QStringLiteral("gameContent"))) return content;
    return stage->screens();
}

}  // namespace

AbstractNavigationAscenderPopupComponent::AbstractNavigationAscenderPopupComponent(bool, bool, bool active,
                                                                                   QQuickItem* parent)
    : AbstractSkinnablePopupComponent(true, true, active, parent) {}

AbstractNavigationAscenderPopupComponent::~AbstractNavigationAscenderPopupComponent() {
    // A popup that goes while it holds the bar gives it back first.
    returnBar();
}

QQuickItem* AbstractNavigationAscenderPopupComponent::phoneArea() {
    QPointer<QQuickItem>& area = sharedPhoneArea();
    if (!area) {
        area = new QQuickItem();
        area->setObjectName(QStringLiteral("navigationAscenderPhoneArea"));
        area->setPosition(PHONE_AREA.topLeft());
        area->setSize(PHONE_AREA.size());
        // The area serves only as a box to centre over, so it takes no input itself.
        area->setEnabled(false);
    }
    return area;
}

bool AbstractNavigationAscenderPopupComponent::holdsNavigationBar() const {
    // Judged by the bar's real parent, not by a flag, so it turns false if the bar is deleted or
    // moved elsewhere.
    return bar_ && holder_ && bar_->parentItem() == holder_;
}

void AbstractNavigationAscenderPopupComponent::skinAttached() {
    AbstractSkinnablePopupComponent::skinAttached();
    QQuickItem* skinItem = skin();
    if (!skinItem) return;
    if (!holder_) {
        holder_ = new QQuickItem();
        holder_->setObjectName(QStringLiteral("navigationHolder"));
        // Scaling from the top left keeps the holder's origin where layoutHere puts it, whatever
        // the scale.
        holder_->setTransformOrigin(QQuickItem::TopLeft);
    }
    // Listed before the holder joins, so that first() is the skin's own lowest child. The holder
    // goes beneath it and the bar is drawn under the popup's content.
    const QList<QQuickItem*> content = skinItem->childItems();
    holder_->setParentItem(skinItem);
    if (!content.isEmpty() && content.first() != holder_) holder_->stackBefore(content.first());
}

void AbstractNavigationAscenderPopupComponent::open(QQuickItem* parent) {
    if (isPhone()) {
        QQuickItem* area = phoneArea();
        if (!area->window())
            if (QQuickItem* gameContent = findGameContent()) area->setParentItem(gameContent);
        // Off the display list the area has no place to centre over; the stage serves then.
        if (!parent && area->window()) parent = area;
    }
    AbstractSkinnablePopupComponent::open(parent);
    // The popup may have closed while its open notice ran: it has nothing to borrow the bar for.
    if (!isOpen()) return;
    // An earlier close() left the popup disabled.
    setEnabled(true);
    if (!holdsNavigationBar()) lendBar();
}

void AbstractNavigationAscenderPopupComponent::lendBar() {
    INavigationBar* navigation = INavigationBar::instance();
    if (!navigation || !holder_) return;
    AbstractSkinnableComponent* bar = navigation->barComponent();
    // A bar without a parent has no place to return to, and one already in this holder would have
    // the holder recorded as its usual parent.
    if (!bar || !bar->parentItem() || bar->parentItem() == holder_) return;
    bar_ = bar;
    savedAutoDetach_ = bar->autoDetachSkin();
    bar->setAutoDetachSkin(false);

    usualParent_ = bar->parentItem();
    usualIndex_ = int(usualParent_->childItems().indexOf(bar));
    barPosition_ = bar->position();
    barSize_ = bar->size();
    // The placeholder stays in the old parent and moves with it, so layoutHere can read from it
    // where the bar belongs on screen. It also marks the bar's place among its siblings for
    // returnBar.
    placeholder_ = new QQuickItem();
    placeholder_->setObjectName(QStringLiteral("navigationPlaceholder"));
    placeholder_->setPosition(barPosition_);
    placeholder_->setSize(barSize_);
    placeholder_->setParentItem(usualParent_);
    placeholder_->stackBefore(bar);

    // The old local position still holds, because layoutHere makes the holder's coordinates match
    // the old parent's.
    bar->setParentItem(holder_);
    bar->setPosition(barPosition_);
    shield_ = new BarShield(holder_);
    // Over the bar whatever its own stacking order.
    shield_->setZ(bar->z() + 1);
    shield_->setPosition(barPosition_);
    shield_->setSize(barSize_);

    if (QQuickItem* dpg = navigation->dpgGroup()) {
        savedDpgVisible_ = dpg->isVisible();
        dpg->setVisible(false);
    }
    watch(true);
    // Aligned before coverParts, which compares the parts' places on screen. The timer aligns once
    // more after 50 ms, and it is kept in a member so that returnBar can cancel it.
    layoutHere();
    coverParts();
    if (auto clock = lookUpClock()) alignLater_ = clock->after(ALIGN_DELAY_MS, [this] { layoutHere(); });
}

void AbstractNavigationAscenderPopupComponent::coverParts() {
    // Starts from the true opacities each time, so a part hidden for a view that has since gone
    // comes back.
    showCoveredParts();
    if (!holdsNavigationBar()) return;
    // Lifted above the cover, the bar would draw its lower row over the view that hides it.
    if (QQuickItem* shown = MainViewManager::showingView())
        hideCoveredParts(bar_, shown->mapRectToScene(QRectF(QPointF(0, 0), shown->size())));
}

void AbstractNavigationAscenderPopupComponent::showCoveredParts() {
    for (const auto& [part, opacity] : coveredParts_)
        if (part) part->setOpacity(opacity);
    coveredParts_.clear();
}

void AbstractNavigationAscenderPopupComponent::hideCoveredParts(QQuickItem* item, const QRectF& cover) {
    for (QQuickItem* child : item->childItems()) {
        // Parts that are already transparent are passed over, so an opacity of 0 is not recorded
        // as one to restore.
        if (!child->isVisible() || child->opacity() == 0) continue;
        const QRectF area = child->mapRectToScene(child->boundingRect());
        if (area.isEmpty() || !area.intersects(cover)) continue;
        // A part wholly under the cover is hidden with all it contains; one that only overlaps is
        // searched further. With a cover from y 0 to 400, a row from 380 to 420 stays, but its
        // child from 380 to 400 is hidden if it also lies within the cover's width.
        if (cover.contains(area)) {
            coveredParts_.emplace_back(child, child->opacity());
            child->setOpacity(0);
        } else {
            hideCoveredParts(child, cover);
        }
    }
}

void AbstractNavigationAscenderPopupComponent::layoutHere() {
    QQuickItem* skinItem = skin();
    if (!skinItem || !holder_ || !holdsNavigationBar() || !usualParent_ || !placeholder_) return;
    // AbstractPopupCommand::fit hides the skin while it measures and scales it, so alignment waits
    // and tries again every 10 ms until the skin shows.
    if (!skinItem->isVisible()) {
        if (auto clock = lookUpClock()) hiddenRetry_ = clock->after(HIDDEN_RETRY_MS, [this] { layoutHere(); });
        return;
    }
    // The holder's space coincides on screen with the usual parent's.
    holder_->setScale(sceneScale(usualParent_) / sceneScale(skinItem));
    holder_->setPosition(skinItem->mapFromItem(usualParent_, QPointF(0, 0)));
    // What rounding leaves is taken away corner by corner, a bounded number of times.
    for (int pass = 0; pass < ALIGN_PASSES; ++pass) {
        const QPointF shown = bar_->mapToScene(QPointF(0, 0));
        const QPointF wanted = placeholder_->mapToScene(QPointF(0, 0));
        // The miss is in scene units and the bar's position in the holder's, hence the division
        // below: 3 units off at a scale of 1.5 moves the bar by 2.
        const QPointF miss = wanted - shown;
        if (qAbs(miss.x()) < 0.01 && qAbs(miss.y()) < 0.01) break;
        const double scale = sceneScale(holder_);
        bar_->setPosition(bar_->position() + miss / scale);
    }
    // The shield follows the corrected position and any new size, or part of the bar would be left
    // open to input.
    shield_->setPosition(bar_->position());
    shield_->setSize(bar_->size());
}

void AbstractNavigationAscenderPopupComponent::monitorBounds() {
    if (!holdsNavigationBar() || !placeholder_) return;
    // A resize in both directions signals twice; the second call finds barSize_ up to date and
    // does nothing.
    if (bar_->size() != barSize_) {
        barSize_ = bar_->size();
        placeholder_->setSize(barSize_);
        layoutHere();
    }
}

void AbstractNavigationAscenderPopupComponent::onAppResize() {
    if (isOpen()) center();
    // Needed even after centring: if the popup's own position did not change, no signal calls
    // this, though the usual parent may have moved.
    layoutHere();
}

void AbstractNavigationAscenderPopupComponent::watch(bool on) {
    // The old connections go first, so a repeated call never leaves two for one signal.
    for (const auto& each : watches_) QObject::disconnect(each);
    watches_.clear();
    if (!on || !bar_) return;
    watches_.push_back(connectGuarded(bar_, &QQuickItem::widthChanged, this, [this] { monitorBounds(); }));
    watches_.push_back(connectGuarded(bar_, &QQuickItem::heightChanged, this, [this] { monitorBounds(); }));
    // The holder moves with the popup while the bar must stay still on screen, so each move of the
    // popup calls for a new alignment.
    watches_.push_back(connectGuarded(this, &QQuickItem::xChanged, this, [this] { layoutHere(); }));
    watches_.push_back(connectGuarded(this, &QQuickItem::yChanged, this, [this] { layoutHere(); }));
    for (QQuickItem* view : MainViewManager::views())
        watches_.push_back(connectGuarded(view, &QQuickItem::visibleChanged, this, [this] { coverParts(); }));
    if (QQuickWindow* shown = window()) {
        watches_.push_back(connectGuarded(shown, &QWindow::widthChanged, this, [this] { onAppResize(); }));
        watches_.push_back(connectGuarded(shown, &QWindow::heightChanged, this, [this] { onAppResize(); }));
    }
}

void AbstractNavigationAscenderPopupComponent::returnBar() {
    // Watches and timers stop before the bar moves, so that no callback aligns it halfway through
    // the return.
    watch(false);
    alignLater_.cancel();
    hiddenRetry_.cancel();
    if (holdsNavigationBar()) {
        if (usualParent_) {
            bar_->setParentItem(usualParent_);
            // stackBefore works only between siblings, hence the check. The placeholder must still
            // exist here, since it holds the bar's place in the order.
            if (placeholder_ && placeholder_->parentItem() == usualParent_) bar_->stackBefore(placeholder_);
        }
        // The alignment passes may have shifted the bar, so the recorded position is put back.
        bar_->setPosition(barPosition_);
        bar_->setAutoDetachSkin(savedAutoDetach_);
        if (INavigationBar* navigation = INavigationBar::instance())
            if (QQuickItem* dpg = navigation->dpgGroup()) dpg->setVisible(savedDpgVisible_);
    }
    showCoveredParts();
    // Closing may come from a press on the popup that is still being delivered, to the shield too:
    // the two go once the delivery is over, hidden until then.
    for (QQuickItem* item : {static_cast<QQuickItem*>(placeholder_), static_cast<QQuickItem*>(shield_)}) {
        if (!item) continue;
        item->setVisible(false);
        item->deleteLater();
    }
    // Deletion comes later, so the pointers are cleared now and holdsNavigationBar answers false
    // at once. The holder stays for the next opening.
    placeholder_ = nullptr;
    shield_ = nullptr;
    bar_ = nullptr;
}

void AbstractNavigationAscenderPopupComponent::close() {
    // Must come before the base close, which takes the popup off its layer and would take the bar
    // with it.
    returnBar();
    setEnabled(false);
    AbstractSkinnablePopupComponent::close();
}

}  // namespace caldmere
