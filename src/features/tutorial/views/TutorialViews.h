#pragma once
// The first-game tutorial's three views over the bingo room. The overlay darkens the room, cuts
// holes over what the step asks for and lets taps through those holes only; the small prompt inside
// it tells what to do; the full prompt explains, with the guide, and goes on when continued. Each
// takes the step's type as its skin state.

#include "assets/ResourceManager.h"
#include "core/commands/AbstractMediator.h"
#include "core/contracts/IConfigurationModel.h"
#include "ui/AbstractSkinnableComponent.h"

#include "ui/PictureItem.h"

#include <QColor>
#include <QPointer>
#include <QStringList>

namespace caldmere {

class TutorialTimers;

// The shade: one dark fill with unfilled shapes in it. Taps fall through the shapes only.
class TutorialShade : public PictureItem {
    Q_OBJECT
public:
    struct Hole {
        QRectF bounds;
        double corner = 0;  // the corner ellipse's size; an ellipse hole when negative
    };
    explicit TutorialShade(QQuickItem* parent = nullptr);
    void clear();
    void fill(const QRectF& area);
    void addCircle(QPointF centre, double radius);
    void addRoundedRect(const QRectF& rect, double corner);
    const std::vector<Hole>& holes() const { return holes_; }
    const QRectF& area() const { return area_; }
    // Black at 70% unless told otherwise; a tap blocker is the same shape drawn fully transparent.
    void setColor(const QColor& color);
    bool contains(const QPointF& point) const override;
    void paint(QPainter* painter) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QRectF area_;
    std::vector<Hole> holes_;
    QColor color_{0, 0, 0, 178};
};

class TutorialPromptComponent : public AbstractSkinnableComponent {
    Q_OBJECT
    Q_PROPERTY(QString characterAssetName READ characterAssetName NOTIFY characterAssetNameChanged)
    Q_PROPERTY(QString promptText READ promptText NOTIFY promptTextChanged)
public:
    explicit TutorialPromptComponent(QQuickItem* parent = nullptr);
    const QString& characterAssetName() const { return characterAssetName_; }
    QString promptText() const { return prompt_.text(); }
    // The instruction of a step from the "tutorial" bundle; none for the explanation steps.
    static QString keyFor(const QString& step);
    // The guide's pose beside each instruction; none for the steps without one.
    static QString guidePoseFor(const QString& step);
    void onContextStateChange(const EventPtr& event) override;
    void onStepCompleted();

Q_SIGNALS:
    void characterAssetNameChanged();
    void promptTextChanged();

protected:
    void skinAttached() override;
    void languageChanged() override { Q_EMIT promptTextChanged(); }

private:
    void setPrompt(const QString& key);
    QString characterAssetName_;
    // The step's instruction, by its key; none between steps.
    QString promptKey_;
    ViewText prompt_;
};

class TutorialOverlayComponent : public AbstractSkinnableComponent {
    Q_OBJECT
public:
    explicit TutorialOverlayComponent(QQuickItem* parent = nullptr);
    static const QStringList& highlightSteps();
    static const QStringList& rectangularSteps();

    void onContextStateChange(const EventPtr& event) override;
    void hide();
    void onNumberDaubed();
    void disableExitFunction();
    void enableExitFunction();
    void close();
    Q_INVOKABLE void exit();

    TutorialShade* shade() const { return shade_; }
    QQuickItem* tapBlocker() const { return blocker_; }

protected:
    void skinAttached() override;
    void postConstructDispatch() override;

private:
    void drawShade(bool highlight, bool rectangular);
    void cutDiagonal();
    void showPart(const char* name, bool shown);
    QPointer<TutorialShade> shade_;
    QPointer<QQuickItem> blocker_;
    quint64 drawing_ = 0;
};

class TutorialClass2PromptComponent : public AbstractSkinnableComponent {
    Q_OBJECT
    Q_PROPERTY(QString guideAssetName READ guideAssetName NOTIFY guideAssetNameChanged)
    Q_PROPERTY(QString titleText READ titleText NOTIFY textsChanged)
    Q_PROPERTY(QString bodyText READ bodyText NOTIFY textsChanged)
public:
    explicit TutorialClass2PromptComponent(QQuickItem* parent = nullptr);
    const QString& guideAssetName() const { return guideAssetName_; }
    QString titleText() const { return title_.text(); }
    QString bodyText() const { return body_.text(); }
    static QString poseFor(const QString& step);
    void onContextStateChange(const EventPtr& event) override;
    Q_INVOKABLE void onContinue();

Q_SIGNALS:
    void guideAssetNameChanged();
    void textsChanged();

protected:
    void languageChanged() override { Q_EMIT textsChanged(); }

private:
    void openDemonstrationChests();
    QString guideAssetName_;
    ViewText title_, body_;
};

class TutorialOverlayComponentMediator : public AbstractMediator {
public:
    void initializeContextListeners() override;

private:
    void activate();
    void finish();
    InjectView<TutorialOverlayComponent> view;
    Inject<IConfigurationModel> configurationModel;
    std::vector<Subscription> during_;
};

class TutorialPromptComponentMediator : public AbstractMediator {
public:
    void initializeContextListeners() override;

private:
    InjectView<TutorialPromptComponent> view;
};

class TutorialClass2PromptComponentMediator : public AbstractMediator {
public:
    void initializeContextListeners() override;

private:
    InjectView<TutorialClass2PromptComponent> view;
};

// Puts the overlay and, above it, the full prompt over the bingo room, once.
class TutorialPlacement : public AbstractMediator {
public:
    void initialize() override;
};

}  // namespace caldmere
