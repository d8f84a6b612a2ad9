/*
 * Runs the popup's steps over the named parts of its skin: it reads name, avatar and birth date
 * from their properties, checks them and raises GuestLoginEvents for the mediator to act on. Parts
 * are looked up at each use, and a missing one is skipped or read as an empty value. Typing leads
 * to validateName(), which sets the tip and the log-in button, while submitName() checks the name
 * again before sending. For the soft keyboard, savedY_, activeField_ and watchedWindow_ carry the
 * state from keyboardRaised() to keyboardLowered().
 */
#include "features/startup/views/GuestLoginPopup.h"

#include "features/startup/views/GuestLoginEvent.h"
#include "framework/Injector.h"
#include "platform/Clock.h"
#include "ui/popups/PressRelay.h"

#include "assets/PlatformInfo.h"
#include "assets/ResourceManager.h"
#include "platform/ErrorBarrier.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QMouseEvent>
#include <QQuickWindow>

namespace caldmere {

GuestLoginPopup::GuestLoginPopup(QQuickItem* parent) : AbstractSkinnablePopupComponent(parent) {
    hasPhoneSkin = true;
    setSkinName(QStringLiteral("GuestLoginPopupSkin"));
    setSize(QSizeF(WIDTH, HEIGHT));
}

// Letters are ASCII only: "Zoe" passes, while "Jo" (too short), "Zoë" and "Zoe B" fail.
bool GuestLoginPopup::isValidName(const QString& name) {
    // The whole text: "$" alone would also let a name end in a line break.
    static const QRegularExpression rule(QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9_.\\-]{3,50}")));
    return rule.match(name).hasMatch();
}

// The year difference counts one too many until the birthday is reached. Born 15 June 2010, on 14
// June 2023: 13, less one, is 12; a day later it is 13. A birthday on 29 February counts from 1
// March in common years.
int GuestLoginPopup::ageInYears(const QDate& birth, const QDate& today) {
    int years = today.year() - birth.year();
    if (today.month() < birth.month() || (today.month() == birth.month() && today.day() < birth.day())) --years;
    return years;
}

// An age of zero or below gives an empty label, so a birth date of today shows no text.
QString GuestLoginPopup::ageLabel(int years) {
    if (years <= 0) return QString();
    if (years == 1) return QStringLiteral("1 year old");
    return QString::number(years) + QStringLiteral(" years old");
}

void GuestLoginPopup::close() {
    viewEvents().dispatchNew<GuestLoginEvent>(GuestLoginEvent::EXIT_GUEST_REGISTRATION_UI);
}

// Names the base class on purpose: this class's own close() would only raise the exit event again
// and leave the popup up.
void GuestLoginPopup::remove() { AbstractSkinnablePopupComponent::close(); }

void GuestLoginPopup::setAvatarListItems(QVariantList items) {
    avatarListItems_ = std::move(items);
    Q_EMIT avatarListItemsChanged();
}

void GuestLoginPopup::showStep(const QString& step) {
    // Done before the same-step return below, so that asking for the age step again after midnight
    // still renews the latest date.
    if (step == AGE_STEP) {
        maximumBirthDate_ = today();
        Q_EMIT ageChanged();
    }
    if (step_ == step) return;
    step_ = step;
    Q_EMIT stepChanged();
}

void GuestLoginPopup::skinAttached() {
    AbstractSkinnablePopupComponent::skinAttached();
    if (QQuickItem* field = part(QStringLiteral("userName"))) {
        // The parts are known here only as QQuickItem, so their signals are connected by name.
        connect(field, SIGNAL(textChanged()), this, SLOT(validateName()));
        connect(field, SIGNAL(accepted()), this, SLOT(onNameAccepted()));
    }
    if (QQuickItem* button = part(QStringLiteral("loginButton")))
        PressRelay::connect(button, this, [this] { submitName(); });
    if (!inputPanelWatch_)
        inputPanelWatch_ = connectGuarded(QGuiApplication::inputMethod(), &QInputMethod::visibleChanged, this,
                                          &GuestLoginPopup::onInputPanel);
    // The age step: today is the latest birth date from the start; the wheels give the date.
    maximumBirthDate_ = today();
    Q_EMIT ageChanged();
    if (QQuickItem* wheels = part(QStringLiteral("birthDate"))) {
        for (const char* signal : {SIGNAL(dayChanged()), SIGNAL(monthChanged()), SIGNAL(yearChanged())})
            connect(wheels, signal, this, SLOT(readBirthDate()));
        // The wheels may already stand on a date without signalling a change. This first read
        // comes after maximumBirthDate_ is set, so that the date is limited by it.
        readBirthDate();
    }
    if (QQuickItem* button = part(QStringLiteral("submitButton")))
        PressRelay::connect(button, this, [this] { continueFromAge(); });
    // The steps show once the children are made: in this build always the name step.
    showStep(NAME_STEP);
    // Nothing typed yet: no log-in button, and no error tip until the player changes the field.
    if (QQuickItem* button = part(QStringLiteral("loginButton"))) button->setVisible(isValidName(userName()));
}

QString GuestLoginPopup::userName() const {
    QQuickItem* field = part(QStringLiteral("userName"));
    return field ? field->property("text").toString() : QString();
}

void GuestLoginPopup::setUserName(const QString& name) {
    if (QQuickItem* field = part(QStringLiteral("userName"))) field->setProperty("text", name);
}

// Counted from 0, which is also the answer without a list; submitName() adds 1 for the avatar ID.
int GuestLoginPopup::selectedAvatarIndex() const {
    QQuickItem* list = part(QStringLiteral("avatarList"));
    return list ? list->property("currentIndex").toInt() : 0;
}

void GuestLoginPopup::selectAvatar(int index) {
    if (QQuickItem* list = part(QStringLiteral("avatarList"))) list->setProperty("currentIndex", index);
}

QString GuestLoginPopup::nameError() const {
    QQuickItem* tip = part(QStringLiteral("userNameError"));
    return tip ? tip->property("text").toString() : QString();
}

bool GuestLoginPopup::loginButtonShown() const {
    QQuickItem* button = part(QStringLiteral("loginButton"));
    // isVisible() is also false while a parent of the button is hidden, however valid the name is.
    return button && button->isVisible();
}

void GuestLoginPopup::validateName() {
    const QString name = userName();
    const bool valid = isValidName(name);
    if (QQuickItem* tip = part(QStringLiteral("userNameError")))
        tip->setProperty("text",
                         valid ? QString()
                               : ResourceManager::getInstance().getString(
                                     QStringLiteral("mobile"), name.isEmpty() ? EMPTY_NAME_KEY : INVALID_NAME_KEY));
    if (QQuickItem* button = part(QStringLiteral("loginButton"))) button->setVisible(valid);
}

void GuestLoginPopup::languageChanged() {
    // An empty tip means a valid name or an untouched field. Checking the untouched field here
    // would show an error before the player has typed.
    if (!nameError().isEmpty()) validateName();
}

void GuestLoginPopup::onNameAccepted() {
    // Shows the tip even when nothing was typed; submitName() by itself refuses a bad name
    // silently.
    validateName();
    if (isValidName(userName())) submitName();
}

void GuestLoginPopup::submitName() {
    if (!isValidName(userName())) return;
    // Dropping the focus closes the soft keyboard.
    if (QQuickItem* field = part(QStringLiteral("userName"))) field->setFocus(false);
    // The active focus may rest on an item other than the part itself, so that one lets go too.
    if (window() && window()->activeFocusItem()) window()->activeFocusItem()->setFocus(false);
    viewEvents().dispatchNew<GuestLoginEvent>(GuestLoginEvent::REQUEST_NEW_GUEST_ACCCOUNT, userName(),
                                              selectedAvatarIndex() + 1);
}

void GuestLoginPopup::onInputPanel() {
    QInputMethod* panel = QGuiApplication::inputMethod();
    if (!panel->isVisible()) {
        keyboardLowered();
        return;
    }
    QQuickItem* focused = window() ? window()->activeFocusItem() : nullptr;
    // The popup moves only for its own fields; a keyboard raised for another item leaves it in
    // place.
    for (const QString& name : {QStringLiteral("userName"), QStringLiteral("acpEntry")})
        if (QQuickItem* field = part(name); field && field == focused)
            keyboardRaised(panel->keyboardRectangle(), field);
}

void GuestLoginPopup::keyboardRaised(QRectF keyboard, QQuickItem* field) {
    if (!field || !window()) return;
    // s: how large one unit of the popup is on the screen.
    const double s = mapRectToScene(QRectF(0, 0, 0, 1)).height();
    // Saved on the first raise only: on a second one, for another field, y() may already be the
    // moved place.
    if (!savedY_) savedY_ = y();
    keyboard.setTop(keyboard.top() - 20 * s);
    const double stageHeight = window()->height();
    // On Android a keyboard reported as starting below the middle is taken to fill the lower half.
    // With a stage height of 700 and s = 1, a widened top of 680 becomes 330, and the height 370.
    if (PlatformInfo::isAndroid() && keyboard.top() > stageHeight / 2)
        keyboard = QRectF(keyboard.x(), stageHeight / 2 - 20 * s, keyboard.width(), stageHeight / 2 + 20 * s);
    activeField_ = field;
    const QRectF bounds = field->mapRectToScene(field->boundingRect());
    if (bounds.intersects(keyboard)) {
        const double popupTop = mapToScene(QPointF(0, 0)).y();
        const double inside = mapFromItem(field, QPointF(0, 0)).y();
        // Guards the division: a field level with the popup's top has no distance to take the
        // ratio from.
        if (bounds.top() != popupTop) {
            // Turns screen distance into popup units. With s = 2, popup top 80, field top 280,
            // field height 60 and a widened keyboard top of 260, inside is 100 and the ratio 100 /
            // 200 = 0.5. The goal is 260 - 60 - 20 = 180, so y() drops by 50.
            const double ratio = inside / (bounds.top() - popupTop);
            const double goal = keyboard.top() - bounds.height() - 10 * s;
            setY(y() + (goal - bounds.top()) * ratio);
        }
    }
    watchPresses(true);
}

void GuestLoginPopup::keyboardLowered() {
    watchPresses(false);
    if (savedY_) setY(*savedY_);
    // Emptied before the focus is dropped: the panel closing in answer can bring a second call,
    // which then has no place to restore. The next raise saves a new one.
    savedY_.reset();
    if (activeField_) activeField_->setFocus(false);
    activeField_.clear();
}

void GuestLoginPopup::watchPresses(bool on) {
    // The former window is released first, so a popup that has changed windows no longer hears its
    // presses.
    if (watchedWindow_) watchedWindow_->removeEventFilter(this);
    watchedWindow_.clear();
    if (on && window()) {
        watchedWindow_ = window();
        window()->installEventFilter(this);
    }
}

bool GuestLoginPopup::eventFilter(QObject* watched, QEvent* event) {
    return guard(QStringLiteral("eventFilter"), false, [&]() -> bool {
        if (watched == watchedWindow_ && event->type() == QEvent::MouseButtonPress && activeField_) {
            const QPointF at = static_cast<QMouseEvent*>(event)->scenePosition();
            // A press on the field itself keeps the keyboard.
            if (!activeField_->contains(activeField_->mapFromScene(at))) keyboardLowered();
        }
        // The press is not swallowed for lowering the keyboard; the base class decides what
        // becomes of it.
        return AbstractSkinnablePopupComponent::eventFilter(watched, event);
    });
}

// Uses the mapped clock if there is one, else the system date. Both give the local calendar day,
// which the age limit depends on.
QDate GuestLoginPopup::today() const {
    Injector* injector = Injector::current();
    if (auto clock = findMapped<Clock>(injector))
        return QDateTime::fromMSecsSinceEpoch(clock->now()).toLocalTime().date();
    return QDate::currentDate();
}

void GuestLoginPopup::readBirthDate() {
    QQuickItem* wheels = part(QStringLiteral("birthDate"));
    if (!wheels) return;
    const int year = wheels->property("year").toInt();
    const int month = wheels->property("month").toInt();
    // A missing month property reads as 0; the date set before then stays.
    if (month < 1 || month > 12) return;
    // A day the month lacks (31 June) is its last day.
    const int day = std::min(wheels->property("day").toInt(), QDate(year, month, 1).daysInMonth());
    // A day wheel that reads 0 gives the 1st of the month.
    setBirthDate(QDate(year, month, std::max(day, 1)));
}

void GuestLoginPopup::setBirthDate(const QDate& date) {
    // Nobody is born after today.
    birthDate_ = maximumBirthDate_.isValid() && date > maximumBirthDate_ ? maximumBirthDate_ : date;
    ageText_ = ageLabel(ageInYears(birthDate_, today()));
    Q_EMIT ageChanged();
}

void GuestLoginPopup::continueFromAge() {
    if (!birthDate_.isValid()) return;
    // The 13th birthday itself passes. Born 10 March 2011, a player gets the parental step on 9
    // March 2024 and the name step a day later.
    if (ageInYears(birthDate_, today()) >= MINIMUM_AGE) {
        // The step changes before the event goes out, because the mediator answers that event by
        // closing the popup.
        showStep(NAME_STEP);
        if (remoteOnlyGuestAccount || wasBlockedRepeatCheck)
            viewEvents().dispatchNew<GuestLoginEvent>(GuestLoginEvent::REQUEST_EXPEDITED_LOGIN);
    } else {
        showStep(PARENTAL_STEP);
    }
}

}  // namespace caldmere
