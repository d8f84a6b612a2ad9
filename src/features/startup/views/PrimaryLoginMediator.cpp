#include "features/startup/views/PrimaryLoginMediator.h"

#include "assets/FormFactorInfo.h"
#include "assets/ResourceManager.h"
#include "core/config/TrackingEvents.h"
#include "core/contracts/IPreloaderOverlays.h"
#include "core/contracts/IStartupManager.h"
#include "core/events/LocaleEvent.h"
#include "core/events/StartupEvent.h"
#include "core/events/TrackingEvent.h"
#include "core/util/Model.h"
#include "features/startup/models/LastLogin.h"
#include "platform/BenchProbe.h"
#include "platform/ErrorBarrier.h"
#include "ui/Clip.h"
#include "ui/FirstFrame.h"
#include "ui/Stage.h"
#include "ui/labels/Fonts.h"
#include "ui/labels/Labels.h"
#include "ui/popups/PopupLayer.h"
#include "ui/popups/PressRelay.h"

#include <QFontMetricsF>
#include <QQuickWindow>
#include <algorithm>
#include <utility>

namespace caldmere {

namespace {
QRectF& bounds() {
    static QRectF shared(0, 0, 860, 700);
    return shared;
}
// Where a new label is laid out before it moves into the clip.
QPointer<QQuickItem>& labelGroup() {
    static QPointer<QQuickItem> group;
    return group;
}
// The names the labels are kept under in the clip: a label placed later replaces the earlier one,
// whichever mediator placed it.
const QStringList& labelNames() {
    static const QStringList names{QStringLiteral("FBLabel"), QStringLiteral("guestLabel"),
                                   QStringLiteral("zurvoLabel"), QStringLiteral("FBPromptLabel")};
    return names;
}
void dropLabel(QQuickItem* label) {
    label->setParentItem(nullptr);
    label->deleteLater();
}
QQuickItem* childNamed(QQuickItem* parent, const QString& name) {
    if (!parent) return nullptr;
    for (QQuickItem* child : parent->childItems()) {
        if (child->objectName() == name) return child;
        if (QQuickItem* found = childNamed(child, name)) return found;
    }
    return nullptr;
}
}  // namespace

QRectF PrimaryLoginMediator::explicitBounds() { return bounds(); }

PrimaryLoginMediator::~PrimaryLoginMediator() { QObject::disconnect(paintAhead_); }

void PrimaryLoginMediator::initialize() {
    AbstractMediator::initialize();
    // Only a clip is a login screen: a view of another kind mediated by this class (the second
    // login view, whose button it does not know) leaves it without a screen to handle.
    view = qobject_cast<Clip*>(viewObject());
    if (!view) return;
    const LastLogin lastLogin = injector->get<LastLoginStore>()->retrieve();
    // A clip without its buttons is not shown.
    if (!processAsset()) return;

    const auto on = [this](const QString& type, std::function<void()> reaction) {
        addContextListener(type, [reaction = std::move(reaction)](const EventPtr&) { reaction(); });
    };
    const auto leave = [this] {
        if (view) preloader->removeOverlay(view);
        removeInteractivity();
    };
    on(StartupEvent::FACEBOOK_LOGIN_SUCCESS, leave);
    on(StartupEvent::FACEBOOK_LOGIN_FAIL, [this] { addInteractivity(); });
    on(StartupEvent::GUEST_LOGIN_SUCCESS, leave);
    on(StartupEvent::GUEST_LOGIN_FAIL, [this] {
        if (view) preloader->addOverlay(view, FILL, 1, explicitBounds(), backgroundShape);
        addInteractivity();
    });
    on(StartupEvent::REQUEST_GUEST_LOGIN_INTERFACE, leave);
    on(StartupEvent::ZURVO_LOGIN_SUCCESS, leave);
    on(StartupEvent::ZURVO_LOGIN_FAIL, [this] { addInteractivity(); });
    on(StartupEvent::TAVLO_LOGIN_SUCCESS, [this, leave] {
        leave();
        spinner_ = FrameListener();
    });
    on(StartupEvent::TAVLO_LOGIN_FAIL, [this] {
        addInteractivity();
        spinner_ = FrameListener();
    });
    on(LocaleEvent::CHANGE, [this] {
        removeLabels();
        createLabels();
        paintLabelsAhead();
    });

    if (backgroundShape) backgroundShape->setZ(-1);
    if (lastLogin.logoutType == LastLogin::LOGOUT_IMPLICIT) {
        // The automatic re-login has its chance first.
        hide();
        showTimer_ = clock->after(IMPLICIT_LOGOUT_HIDE, [this] { show(); });
    } else {
        show();
    }
    preloader->addOverlay(view, FILL, 1, explicitBounds(), backgroundShape);
    paintLabelsAhead();
    bench::mark(QStringLiteral("login_screen"));
    interactiveTimer_ = clock->after(INTERACTIVE_DELAY, [this] { addInteractivity(); });
}

void PrimaryLoginMediator::show() {
    if (view) view->setVisible(true);
    if (backgroundShape) backgroundShape->setVisible(true);
}

void PrimaryLoginMediator::hide() {
    if (view) view->setVisible(false);
    if (backgroundShape) backgroundShape->setVisible(false);
}

void PrimaryLoginMediator::destroy() {
    removeInteractivity();
    interactiveTimer_.cancel();
    showTimer_.cancel();
    labelTimers_.clear();
    QObject::disconnect(paintAhead_);
    // A label still waiting for its move into the clip would stay in the hidden group for the run.
    for (Placed& placed : labels_)
        if (placed.label && (!view || placed.label->parentItem() != view)) dropLabel(placed.label);
    labels_.clear();
    spinner_ = FrameListener();
    AbstractMediator::destroy();
}

bool PrimaryLoginMediator::processAsset() {
    hideFacebook = hasZurvo;
    if (!labelGroup()) {
        if (Stage* stage = PopupLayer::stage()) {
            auto* group = new QQuickItem(stage);
            group->setObjectName(QStringLiteral("loginLabelGroup"));
            group->setVisible(false);
            labelGroup() = group;
        }
    }
    fbLoginButton = childNamed(view, QStringLiteral("facebookButton"));
    guestLoginButton = childNamed(view, QStringLiteral("guestButton"));
    zurvoLoginButton = childNamed(view, QStringLiteral("zurvoButton"));
    if (!fbLoginButton || !guestLoginButton || (hasZurvo && !zurvoLoginButton)) {
        rlog(PROBLEM);
        return false;
    }

    distractor = childNamed(view, QStringLiteral("distractor"));
    if (distractor) {
        distractor->setVisible(false);
        // While shown it turns 5 degrees a frame.
        connectGuarded(distractor, &QQuickItem::visibleChanged, distractor, [this] {
            if (!distractor || !distractor->isVisible()) {
                spinner_ = FrameListener();
                return;
            }
            spinner_ = clock->onFrame([this](qint64) {
                if (distractor) distractor->setRotation(distractor->rotation() + 5);
            });
        });
    }
    for (QQuickItem* child : view->childItems())
        if (child->objectName() == QLatin1String("backgroundShape")) backgroundShape = child;
    if (backgroundShape) {
        backgroundShape->setAcceptedMouseButtons(Qt::NoButton);
        backgroundShape->setAcceptHoverEvents(false);
        bounds() = QRectF(0, 0, backgroundShape->width(), backgroundShape->height());
    }
    webviewTemplate = childNamed(view, QStringLiteral("webviewTemplate"));
    if (webviewTemplate) {
        webviewTemplate->setVisible(false);
        fitToWideScreen(webviewTemplate);
    }
    expandible = childNamed(view, QStringLiteral("expandible"));
    if (expandible) {
        QMetaObject::invokeMethod(expandible, "stop");
        fitToWideScreen(expandible);
        const double bottom = expandible->y() + expandible->height() * expandible->scale();
        if (bottom < bounds().height()) expandible->setHeight(bounds().height() - expandible->y());
    }

    // Without the partner button the guest button lines up under the Facebook button.
    if (!hasZurvo) {
        guestLoginButton->setX(fbLoginButton->x());
        if (zurvoLoginButton) zurvoLoginButton->setVisible(false);
    }
    if (hideGuest) {
        guestLoginButton->setVisible(false);
        if (hasZurvo && zurvoLoginButton) zurvoLoginButton->setX(fbLoginButton->x());
    }
    if (hideFacebook) fbLoginButton->setVisible(false);
    // Without a device id there is nothing to log a guest in with.
    if (Model::deviceId().isEmpty()) guestLoginButton->setVisible(false);
    createLabels();
    return true;
}

void PrimaryLoginMediator::fitToWideScreen(QQuickItem* part) {
    if (!part || part->property("fitted").toBool()) return;
    part->setProperty("fitted", true);
    Stage* stage = PopupLayer::stage();
    if (!stage) return;
    const double width = stage->width(), height = stage->height(), designHeight = bounds().height();
    if (width <= part->width() || height <= 0) return;
    const double wide = width * designHeight / height;
    part->setX(part->x() - (wide - part->width()) / 2);
    part->setWidth(wide);
}

void PrimaryLoginMediator::createLabels() {
    removeLabels();
    const bool phone = FormFactorInfo().isPhone();
    const ResourceManager& texts = ResourceManager::getInstance();
    const QString bundle = QStringLiteral("mobile");
    if (!hideFacebook && fbLoginButton) {
        const QRectF button(fbLoginButton->x(), fbLoginButton->y(), fbLoginButton->width(), fbLoginButton->height());
        // The Facebook mark sits at the left of the button: the label keeps to the rest.
        const QRectF box(button.x() + 60, button.center().y() - 22, std::max(250.0, button.width() - 70), 40);
        addLabel(QStringLiteral("FBLabel"), texts.getString(bundle, QStringLiteral("login_facebook_button_label")), box,
                 26, true);
        QString prompt = texts.getString(bundle, QStringLiteral("login_facebook_prompt_label"));
        const double promptWidth = phone ? 436 : 400;
        const double promptHeight = phone ? 26 : 62;
        if (phone) prompt.replace(u'\n', u' ');
        const double top = button.y() - promptHeight - (phone ? 14 : 22);
        addLabel(QStringLiteral("FBPromptLabel"), prompt,
                 QRectF(bounds().width() / 2 - promptWidth / 2, top, promptWidth, promptHeight), phone ? 16 : 22,
                 false);
    }
    if (!hideGuest && guestLoginButton && guestLoginButton->isVisible()) {
        const QRectF button(guestLoginButton->x(), guestLoginButton->y(), guestLoginButton->width(),
                            guestLoginButton->height());
        const QRectF box(button.center().x() - std::max(312.0, button.width()) / 2, button.center().y() - 22,
                         std::max(312.0, button.width()), 40);
        addLabel(QStringLiteral("guestLabel"), texts.getString(bundle, QStringLiteral("login_guest_button_label")), box,
                 26, true);
    }
}

void PrimaryLoginMediator::paintLabelsAhead() {
    // The event loop idles through most of the labels' wait: the frame that shows them in the clip
    // then has only to lay their pictures down. After the clip's own frame, which shows the
    // buttons, so that it does not wait for them.
    QObject::disconnect(paintAhead_);
    QQuickWindow* window = view ? view->window() : nullptr;
    if (!window || labels_.empty()) return;
    paintAhead_ = connectGuarded(
        window, &QQuickWindow::frameSwapped, view.data(),
        [this] {
            QObject::disconnect(paintAhead_);
            if (!view) return;
            // Polished in the hidden group by that frame, at the size they then show in the clip.
            for (const Placed& placed : labels_)
                if (placed.label && placed.label->parentItem() != view) placed.label->paintAhead();
        },
        Qt::QueuedConnection);
}

void PrimaryLoginMediator::addLabel(const QString& name, const QString& text, QRectF box, int fontSize, bool button) {
    auto* label = new DropShadowLabel(labelGroup() ? labelGroup().data() : view.data());
    label->setObjectName(name);
    label->setText(text);
    label->setFontFamily(QStringLiteral("MikadoBlack"));
    label->setFontSize(fontSize);
    label->setColor(Qt::white);
    label->setWordWrap(!button);
    label->setHorizontalAlignment(Qt::AlignHCenter);
    label->setVerticalAlignment(Qt::AlignVCenter);
    label->setAcceptedMouseButtons(Qt::NoButton);
    label->setPosition(box.topLeft());
    label->setSize(box.size());
    // Fitted by its measured size: a wide button text shrinks evenly and stays centred on the
    // button; a tall prompt shrinks evenly and stays centred across.
    const QFontMetricsF metrics(Fonts::font(label->fontFamily(), fontSize));
    if (button) {
        const double natural = metrics.horizontalAdvance(text) + 8;
        if (natural > box.width()) {
            const double factor = box.width() / natural;
            label->setTransformOrigin(QQuickItem::TopLeft);
            label->setWidth(natural);
            label->setScale(factor);
            label->setY(box.y() + box.height() * (1 - factor) / 2);
        }
    } else {
        const QRectF needed = metrics.boundingRect(QRectF(0, 0, box.width(), 10000), Qt::TextWordWrap, text);
        if (needed.height() > box.height()) {
            const double factor = box.height() / needed.height();
            label->setTransformOrigin(QQuickItem::TopLeft);
            label->setHeight(needed.height());
            label->setScale(factor);
            label->setX(box.x() + box.width() * (1 - factor) / 2);
        }
    }
    labels_.push_back(Placed{name, label});
    QPointer<DropShadowLabel> held(label);
    labelTimers_.push_back(clock->after(LABEL_DELAY, [this, held] {
        if (!held || !view) return;
        for (QQuickItem* child : view->childItems())
            if (child != held && child->objectName() == held->objectName()) dropLabel(child);
        // Held by the clip from now on, and gone with it.
        held->setParentItem(view);
        held->setParent(view);
        held->setZ(10);
        // The benchmark's login screen is the frame that shows its texts.
        if (labelsIn()) {
            bench::mark(QStringLiteral("login_labels"));
            letTheScreensBeneathCome();
        }
    }));
}

bool PrimaryLoginMediator::labelsIn() const {
    return std::all_of(labels_.begin(), labels_.end(),
                       [this](const Placed& placed) { return !placed.label || placed.label->parentItem() == view; });
}

void PrimaryLoginMediator::letTheScreensBeneathCome() {
    // What waits beneath the loading screen is made once the frame that shows the screen whole is out,
    // and not before its buttons take taps: that work holds the event loop a while.
    if (view && tapsTaken_ && labelsIn()) LoginScreenFirst::releaseAfterNextFrame(view->window());
}

void PrimaryLoginMediator::removeLabels() {
    labelTimers_.clear();
    QObject::disconnect(paintAhead_);
    for (Placed& placed : labels_)
        if (placed.label) dropLabel(placed.label);
    labels_.clear();
    // The clip outlives its mediators: the labels an earlier one laid over it go too.
    if (view)
        for (QQuickItem* child : view->childItems())
            if (qobject_cast<DropShadowLabel*>(child) && labelNames().contains(child->objectName())) dropLabel(child);
}

void PrimaryLoginMediator::addInteractivity() {
    if (!view || interactive_) return;
    interactive_ = true;
    bench::mark(QStringLiteral("login_taps"));
    const bool first = !std::exchange(tapsTaken_, true);
    std::vector<QQuickItem*> buttons{fbLoginButton, guestLoginButton};
    if (hasZurvo) buttons.push_back(zurvoLoginButton);
    for (QQuickItem* button : buttons) {
        if (!button) continue;
        QPointer<QQuickItem> held(button);
        PressRelay::connect(button, view, [this, held] {
            if (held) onPress(held);
        });
        // Lit again by the pointer once it can be pressed again.
        button->setProperty("highlight", true);
    }
    if (first) letTheScreensBeneathCome();
}

void PrimaryLoginMediator::removeInteractivity() {
    if (!interactive_) return;
    interactive_ = false;
    for (QQuickItem* button : {fbLoginButton.data(), guestLoginButton.data(), zurvoLoginButton.data()})
        if (button && view) PressRelay::disconnect(button, view);
}

void PrimaryLoginMediator::onPress(QQuickItem* button) {
    if (!interactive_) return;
    removeInteractivity();
    // On a touch screen the highlight would stay lit after the press.
    button->setProperty("highlight", false);
    if (button == fbLoginButton) {
        startupManager->beginExternalLogin(StartupEvent::BEGIN_FACEBOOK_LOGIN_EXTERNAL);
        if (TrackingEvents::enabled) dispatch(std::make_shared<TrackingEvent>(TrackingEvents::CHOSE_FACEBOOK_LOGIN));
    } else if (button == guestLoginButton) {
        startupManager->beginExplicitLoginGuest();
        if (TrackingEvents::enabled) dispatch(std::make_shared<TrackingEvent>(TrackingEvents::CHOSE_GUEST_LOGIN));
    } else if (button == zurvoLoginButton) {
        startupManager->beginExternalLogin(StartupEvent::BEGIN_ZURVO_LOGIN_EXTERNAL);
        if (TrackingEvents::enabled) dispatch(std::make_shared<TrackingEvent>(TrackingEvents::CHOSE_ZURVO_LOGIN));
    }
}

}  // namespace caldmere
