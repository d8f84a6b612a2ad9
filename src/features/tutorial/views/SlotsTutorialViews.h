#pragma once
// The slots hint over the lobby: a shade with one rounded cut-out over the lobby's slots tab, a prompt
// that says what to do, and an exit button. Taps reach the lobby through the cut-out only.

#include "core/commands/AbstractMediator.h"
#include "framework/Bus.h"
#include "ui/AbstractSkinnableComponent.h"

#include <QPointer>
#include <QRectF>

namespace caldmere {

class TutorialShade;

class SlotsTutorialPromptComponent : public AbstractSkinnableComponent {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(bool actionButtonVisible READ actionButtonVisible WRITE setActionButtonVisible NOTIFY
                   actionButtonVisibleChanged)
public:
    explicit SlotsTutorialPromptComponent(QQuickItem* parent = nullptr);
    const QString& text() const { return text_; }
    void setText(const QString& text);
    bool actionButtonVisible() const { return actionButtonVisible_; }
    void setActionButtonVisible(bool visible);
    // Completes the step it shows, whichever that is.
    Q_INVOKABLE void actionButtonClick();

Q_SIGNALS:
    void textChanged();
    void actionButtonVisibleChanged();

protected:
    void skinAttached() override;

private:
    QString text_;
    bool actionButtonVisible_ = false;
};

class SlotsTutorialOverlayComponent : public AbstractSkinnableComponent {
    Q_OBJECT
    Q_PROPERTY(bool isFacebookUser READ isFacebookUser WRITE setIsFacebookUser NOTIFY isFacebookUserChanged)
    Q_PROPERTY(bool isSplitTested READ isSplitTested NOTIFY isSplitTestedChanged)
public:
    explicit SlotsTutorialOverlayComponent(QQuickItem* parent = nullptr);

    bool isFacebookUser() const { return isFacebookUser_; }
    void setIsFacebookUser(bool value);
    bool isSplitTested() const { return isSplitTested_; }

    // The cut-out in the shade's own coordinates, by edition, layout and kind of player.
    static QRectF cutOut(bool regional, bool phone, bool facebook);

    void checkSplitTest();
    void draw();
    Q_INVOKABLE void exit();
    void close();

    TutorialShade* shade() const { return shade_; }
    TutorialShade* tapBlocker() const { return blocker_; }

Q_SIGNALS:
    void isFacebookUserChanged();
    void isSplitTestedChanged();

protected:
    void skinAttached() override;

private:
    void alignOn(const QRectF& hole);
    QPointer<TutorialShade> shade_;
    QPointer<TutorialShade> blocker_;
    bool isFacebookUser_ = false;
    bool isSplitTested_ = false;
};

class SlotsTutorialOverlayComponentMediator : public AbstractMediator {
public:
    void initializeContextListeners() override;

private:
    void activate(const EventPtr& event);
    void finish();
    InjectView<SlotsTutorialOverlayComponent> view;
    std::vector<Subscription> during_;
};

class SlotsTutorialPromptMediator : public AbstractMediator {
private:
    InjectView<SlotsTutorialPromptComponent> view;
};

// Puts the slots hint over the game content, once.
class SlotsTutorialPlacement : public AbstractMediator {
public:
    void initialize() override;
};

}  // namespace caldmere
