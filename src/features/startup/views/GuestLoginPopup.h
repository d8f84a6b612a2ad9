#pragma once
// The guest registration popup: a name and one of the 18 avatars. It also holds the age gate (13
// or older continues), which this build never shows. Submitting raises the request for a new
// guest account; closing raises the exit, and the mediator takes the popup away.

#include "core/contracts/IClosablePopup.h"
#include "ui/popups/AbstractSkinnablePopupComponent.h"

#include <QDate>
#include <QPointer>
#include <QRegularExpression>
#include <optional>

namespace caldmere {

class GuestLoginPopup : public AbstractSkinnablePopupComponent {
    Q_OBJECT
    Q_PROPERTY(QVariantList avatarListItems READ avatarListItems NOTIFY avatarListItemsChanged)
    Q_PROPERTY(QString step READ step NOTIFY stepChanged)
    Q_PROPERTY(QString ageText READ ageText NOTIFY ageChanged)
    Q_PROPERTY(QDate maximumBirthDate READ maximumBirthDate NOTIFY ageChanged)
public:
    static constexpr int WIDTH = 600;
    static constexpr int HEIGHT = 459;
    static constexpr int MINIMUM_AGE = 13;
    static inline const QString NAME_STEP = QStringLiteral("name");
    static inline const QString AGE_STEP = QStringLiteral("age");
    static inline const QString PARENTAL_STEP = QStringLiteral("parental");
    // The name tip's texts in the login bundle.
    static inline const QString INVALID_NAME_KEY = QStringLiteral("register_guest_name_invalid");
    static inline const QString EMPTY_NAME_KEY = QStringLiteral("register_guest_name_empty");

    explicit GuestLoginPopup(QQuickItem* parent = nullptr);

    // 3 to 50 letters, digits, "_", "." or "-", the whole text.
    static bool isValidName(const QString& name);
    // Whole years from the birth date to today, by the local calendar.
    static int ageInYears(const QDate& birth, const QDate& today);
    static QString ageLabel(int years);

    // Raises the exit; the popup stays until its mediator takes it away.
    void close() override;
    void onCloseButtonClick() override { close(); }
    // Takes the popup off the popup layer.
    void remove();

    const QVariantList& avatarListItems() const { return avatarListItems_; }
    void setAvatarListItems(QVariantList items);
    const QString& step() const { return step_; }
    void showStep(const QString& step);

    // The name step, as the player uses it.
    QString userName() const;
    void setUserName(const QString& name);
    int selectedAvatarIndex() const;
    void selectAvatar(int index);
    QString nameError() const;
    bool loginButtonShown() const;
    Q_INVOKABLE void submitName();

    // The age step.
    const QString& ageText() const { return ageText_; }
    QDate maximumBirthDate() const { return maximumBirthDate_; }
    Q_INVOKABLE void setBirthDate(const QDate& date);
    Q_INVOKABLE void continueFromAge();
    // The soft keyboard: a field it would cover moves the popup up until the field clears it by
    // 10; a press outside the field, or the keyboard going, puts the popup back. The rectangle is
    // the keyboard's on the stage.
    void keyboardRaised(QRectF keyboard, QQuickItem* field);
    void keyboardLowered();

    // Set by the consent check of a build that has one.
    bool remoteOnlyGuestAccount = false;
    bool wasBlockedRepeatCheck = false;

Q_SIGNALS:
    void avatarListItemsChanged();
    void stepChanged();
    void ageChanged();

protected:
    void skinAttached() override;
    // A tip that shows is told again in the new language.
    void languageChanged() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private Q_SLOTS:
    void validateName();
    void onNameAccepted();
    void readBirthDate();

private:
    QDate today() const;
    void onInputPanel();
    void watchPresses(bool on);

    QVariantList avatarListItems_;
    QString step_ = NAME_STEP;
    // Made once however often the skin comes.
    QMetaObject::Connection inputPanelWatch_;
    QString ageText_;
    QDate birthDate_;
    QDate maximumBirthDate_;
    std::optional<double> savedY_;
    QPointer<QQuickItem> activeField_;
    QPointer<QObject> watchedWindow_;
};

}  // namespace caldmere
