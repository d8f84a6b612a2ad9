/*
 * Draws the first-game tutorial over the bingo room: a shade with cut-outs, a small prompt with
 * the guide, and a full prompt with a continue button. The overlay's mediator wakes on
 * JOIN_TUTORIAL_ROOM and then passes the announced steps to its view, which sets the skin state,
 * clears the shade and draws it again a little later. STEP_COMPLETED hides shade and markers and
 * puts the tap blocker back until the next step. Daubs, the continue button and the exit button
 * send events back to the step machine; the views do not move the step index themselves.
 */
#include "features/tutorial/views/TutorialViews.h"

#include "assets/ResourceManager.h"
#include "assets/sound/SoundSingleton.h"
#include "core/config/Constants.h"
#include "core/events/BGameEvent.h"
#include "core/events/FacebookAppEvent.h"
#include "core/events/TutorialStateEvent.h"
#include "core/records/ChestVO.h"
#include "features/cards/views/CardComponent.h"
#include "features/cards/views/CardNumberItemRenderer.h"
#include "features/cards/views/GameComponent.h"
#include "features/rewards/views/TreasureChestIR.h"
#include "platform/Clock.h"
#include "platform/ErrorBarrier.h"
#include "ui/FirstFrame.h"
#include "ui/MadeAsQml.h"
#include "ui/Stage.h"
#include "ui/buttons/UIButton.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <cmath>

namespace caldmere {

namespace {
using E = TutorialStateEvent;

// The shade reaches well past the room on every side, whatever the layout.
constexpr double SHADE_WIDTH = 2000;
// Added to the stage's height: a stage 700 high gets a shade 1100 high.
constexpr double SHADE_EXTRA_HEIGHT = 400;
// The wait before a cut-out is drawn. drawShade measures the marker parts when it runs, so it
// reads them this long after the skin state has changed.
constexpr qint64 HIGHLIGHT_DRAW_MS = 200;

double stageHeight(const QQuickItem* item) {
    // An item that is in no window yet has no stage to measure, and 700 stands in for its height.
    const QQuickWindow* window = item->window();
    return window ? window->contentItem()->height() : 700;
}

// A sprite of the tap blocker: it takes every tap that reaches it and shows nothing.
class TapBlocker : public QQuickItem {
public:
    explicit TapBlocker(QQuickItem* parent) : QQuickItem(parent) { setAcceptedMouseButtons(Qt::AllButtons); }

protected:
    // QQuickItem ignores a press by default, which would pass it on to the items beneath;
    // accepting it ends it here.
    void mousePressEvent(QMouseEvent* event) override {
        guard(QStringLiteral("mousePressEvent"), [&] { event->accept(); });
    }
};

// Gives null when there is no current injector or it maps no clock, so callers test the result
// before they defer work.
std::shared_ptr<Clock> clockOf() {
    Injector* injector = Injector::current();
    return injector && injector->hasMapping<Clock>() ? injector->get<Clock>() : nullptr;
}
}  // namespace

// The shade.

TutorialShade::TutorialShade(QQuickItem* parent) : PictureItem(parent) { setAcceptedMouseButtons(Qt::AllButtons); }

void TutorialShade::clear() {
    // An empty area switches the shade off as a whole: paint draws nothing and contains refuses
    // every point, so taps pass.
    area_ = QRectF();
    holes_.clear();
    update();
}

void TutorialShade::fill(const QRectF& area) {
    area_ = area;
    update();
}

void TutorialShade::setColor(const QColor& color) {
    // The colour has no part in hit testing: a transparent shade still takes taps outside its
    // holes, which is how the slots hint uses one as its tap blocker.
    color_ = color;
    update();
}

void TutorialShade::addCircle(QPointF centre, double radius) {
    // The circle is kept as its bounding square, with a corner of -1 to mark it as an ellipse:
    // centre (864, 220) and radius 45 give a square of 90 at (819, 175).
    holes_.push_back({QRectF(centre.x() - radius, centre.y() - radius, radius * 2, radius * 2), -1});
    update();
}

void TutorialShade::addRoundedRect(const QRectF& rect, double corner) {
    // The corner is a full width, not a radius. Both paint and contains halve it, so 30 rounds the
    // corners with a radius of 15; it must not be negative, which would make the hole an ellipse.
    holes_.push_back({rect, corner});
    update();
}

// Qt Quick asks this before it delivers a press. A point in a hole is answered with false, so the
// tap goes to what lies beneath, and the holes have to be built as in paint for the tappable part
// to match the visible one.
bool TutorialShade::contains(const QPointF& point) const {
    return guard(QStringLiteral("contains"), false, [&]() -> bool {
        if (area_.isEmpty() || !area_.contains(point)) return false;
        for (const Hole& hole : holes_) {
            QPainterPath path;
            if (hole.corner < 0)
                path.addEllipse(hole.bounds);
            else
                path.addRoundedRect(hole.bounds, hole.corner / 2, hole.corner / 2);
            if (path.contains(point)) return false;
        }
        return true;
    });
}

void TutorialShade::paint(QPainter* painter) {
    guard(QStringLiteral("paint"), [&] {
        if (area_.isEmpty()) return;
        QPainterPath path;
        // With the odd-even rule a point inside the area and one hole is enclosed twice and stays
        // clear. A point in two holes is enclosed three times and gets filled, so holes need to
        // stand apart.
        path.setFillRule(Qt::OddEvenFill);
        path.addRect(area_);
        for (const Hole& hole : holes_) {
            if (hole.corner < 0)
                path.addEllipse(hole.bounds);
            else
                path.addRoundedRect(hole.bounds, hole.corner / 2, hole.corner / 2);
        }
        painter->setRenderHint(QPainter::Antialiasing);
        painter->fillPath(path, color_);
    });
}

void TutorialShade::mousePressEvent(QMouseEvent* event) {
    guard(QStringLiteral("mousePressEvent"), [&] { event->accept(); });
}

// The small prompt.

TutorialPromptComponent::TutorialPromptComponent(QQuickItem* parent) : AbstractSkinnableComponent(parent) {
    setSkinName(QStringLiteral("TutorialPromptComponentSkin"));
    hasPhoneSkin = true;
}

QString TutorialPromptComponent::keyFor(const QString& step) {
    static const QHash<QString, QString> keys{
        {E::BUY_CARDS_ACTION, QStringLiteral("tutorial_prompt_popup_purchase_cards")},
        {E::BINGO_BALL_1_ACTION, QStringLiteral("tutorial_prompt_popup_bingo_ball_1")},
        {E::BINGO_BALL_2_ACTION, QStringLiteral("tutorial_prompt_popup_bingo_ball_2")},
        {E::BINGO_BALL_3_ACTION, QStringLiteral("tutorial_prompt_popup_bingo_ball_3")},
        {E::POWER_UP_ACTION, QStringLiteral("tutorial_prompt_popup_power_up_ready")},
        {E::CALL_BINGO_ACTION, QStringLiteral("tutorial_prompt_popup_calling_bingo")},
        {E::PLAY_ACTION, QStringLiteral("tutorial_prompt_popup_play")},
        {E::DAILY_VERSE_PROMPT, QStringLiteral("tutorial_prompt_popup_daily_verse")},
    };
    // Steps without an entry give an empty key, which makes setPrompt clear the text. That is how
    // the small prompt falls silent while the full prompt has the word.
    return keys.value(step);
}

QString TutorialPromptComponent::guidePoseFor(const QString& step) {
    static const QHash<QString, QString> poses{
        {E::BUY_CARDS_ACTION, QStringLiteral("BGuidePointRight")},
        {E::BINGO_BALL_1_ACTION, QStringLiteral("BGuidePointUpRight")},
        {E::BINGO_BALL_2_ACTION, QStringLiteral("BGuidePointRight")},
        {E::BINGO_BALL_3_ACTION, QStringLiteral("BGuideTalking01")},
        {E::POWER_UP_ACTION, QStringLiteral("BGuideTalking03")},
        {E::CALL_BINGO_ACTION, QStringLiteral("BGuideTalking01")},
    };
    // PLAY_ACTION and DAILY_VERSE_PROMPT have a text above but no pose here, so the guide goes
    // away for them.
    return poses.value(step);
}

void TutorialPromptComponent::skinAttached() {
    // The skin draws the panel (a dark rounded plate) in its "shadow" part once; nothing to do here.
}

void TutorialPromptComponent::setPrompt(const QString& key) {
    // The same key again sends no signal, so bindings are not run for a text that has not changed.
    if (key == promptKey_) return;
    promptKey_ = key;
    prompt_ = key.isEmpty() ? ViewText() : ViewText(BundleText{QStringLiteral("tutorial"), key, {}});
    Q_EMIT promptTextChanged();
}

void TutorialPromptComponent::onContextStateChange(const EventPtr& event) {
    setPrompt(keyFor(event->type()));
    if (const QString pose = guidePoseFor(event->type()); pose != characterAssetName_) {
        characterAssetName_ = pose;
        Q_EMIT characterAssetNameChanged();
    }
    // The state changes last, when text and pose already belong to the new step.
    changeSkinState(event->type());
}

void TutorialPromptComponent::onStepCompleted() {
    // Blanks the prompt between two steps. The skin state is left as it was; the next announced
    // step replaces it.
    setPrompt(QString());
    if (!characterAssetName_.isEmpty()) {
        characterAssetName_.clear();
        Q_EMIT characterAssetNameChanged();
    }
    // The part may be null, as a skin need not have it.
    if (QQuickItem* combinations = part(QStringLiteral("bingoCombinations"))) combinations->setVisible(false);
    if (QQuickItem* tokens = part(QStringLiteral("tokensIcon"))) tokens->setVisible(false);
}

// The overlay.

TutorialOverlayComponent::TutorialOverlayComponent(QQuickItem* parent) : AbstractSkinnableComponent(parent) {
    setSkinName(QStringLiteral("TutorialOverlayComponentSkin"));
    hasPhoneSkin = true;
    // Stays hidden until the mediator's activate shows it on joining the tutorial room.
    setVisible(false);
}

const QStringList& TutorialOverlayComponent::highlightSteps() {
    // Steps with a cut-out, during which the tap blocker is taken away. Other steps get an
    // unbroken shade.
    static const QStringList steps{E::BUY_CARDS_ACTION,    E::BINGO_BALLS_PROMPT,  E::BINGO_BALL_1_ACTION,
                                   E::BINGO_BALL_2_ACTION, E::BINGO_BALL_3_ACTION, E::POWER_UP_ACTION,
                                   E::CALL_BINGO_ACTION,   E::PLAY_ACTION};
    return steps;
}

const QStringList& TutorialOverlayComponent::rectangularSteps() {
    // These need to be in highlightSteps as well: drawShade returns before it cuts a hole for a
    // step that is not listed there.
    static const QStringList steps{E::BINGO_BALLS_PROMPT, E::CALL_BINGO_ACTION};
    return steps;
}

void TutorialOverlayComponent::skinAttached() {
    // Later code tests this pointer before use, since a skin without the part leaves it null.
    shade_ = part<TutorialShade>(QStringLiteral("shadowContainer"));
    if (auto* exitButton = part<UIButton>(QStringLiteral("exitButton")))
        connectGuarded(exitButton, &UIButton::uiClick, this, [this] { exit(); });
}

void TutorialOverlayComponent::postConstructDispatch() {
    AbstractSkinnableComponent::postConstructDispatch();
    // One tap blocker per overlay, the shade's size, transparent.
    QQuickItem* holder = part(QStringLiteral("clickBlocker"));
    // The test on blocker_ keeps a repeated call from stacking a second blocker on the first.
    if (holder && !blocker_) {
        blocker_ = new TapBlocker(holder);
        blocker_->setSize(QSizeF(SHADE_WIDTH, stageHeight(this) + SHADE_EXTRA_HEIGHT));
    }
}

void TutorialOverlayComponent::showPart(const char* name, bool shown) {
    // A name the current skin does not have is passed over, so tablet and phone skins may differ
    // in their parts.
    if (QQuickItem* item = part(QString::fromLatin1(name))) item->setVisible(shown);
}

void TutorialOverlayComponent::onContextStateChange(const EventPtr& event) {
    changeSkinState(event->type());
    // Undoes the hiding done by hide() when the step before was completed.
    if (shade_) shade_->setVisible(true);
    const bool highlight = highlightSteps().contains(event->type());
    const bool rectangular = rectangularSteps().contains(event->type());
    if (!highlight) {
        showPart("highlight", false);
        showPart("bingoBallsHighlight", false);
        showPart("bingoCallHighlight", false);
    } else {
        showPart("highlight", !rectangular);
        showPart("bingoBallsHighlight", event->type() == E::BINGO_BALLS_PROMPT);
        showPart("bingoCallHighlight", event->type() == E::CALL_BINGO_ACTION);
    }
    // This blocker has no holes, so it would swallow the taps meant for the cut-out if it stayed
    // during a highlighted step.
    if (blocker_) blocker_->setVisible(!highlight);
    // Cleared at once, so the last step's hole does not show during the wait for the new drawing.
    if (shade_) shade_->clear();
    // Numbers the request, so a late drawing cannot overwrite a newer one: if step 6 arrives while
    // drawing 5 still waits, 5 no longer equals drawing_ when its turn comes and is dropped.
    const quint64 drawing = ++drawing_;
    if (auto clock = clockOf()) {
        // The overlay may be destroyed before the clock calls back; the QPointer is then null and
        // nothing is drawn.
        QPointer<TutorialOverlayComponent> self(this);
        clock->defer(highlight ? HIGHLIGHT_DRAW_MS : 0, [self, drawing, highlight, rectangular] {
            if (self && self->drawing_ == drawing) self->drawShade(highlight, rectangular);
        });
    }
}

void TutorialOverlayComponent::drawShade(bool highlight, bool rectangular) {
    if (!shade_) return;
    shade_->clear();
    shade_->fill(QRectF(0, 0, SHADE_WIDTH, stageHeight(this) + SHADE_EXTRA_HEIGHT));
    if (!highlight) return;
    const QString state = currentSkinState();
    if (!rectangular) {
        QQuickItem* marker = part(QStringLiteral("highlight"));
        if (!marker) return;
        // The radius is half the marker's scaled width, rounded down: width 125 at scale 0.5 gives
        // 31.25, so 31. A marker at (100, 50) then puts the centre at (731, 81), with 600 added to
        // x to reach the shade's coordinates.
        const double r = std::floor(marker->width() / 2 * marker->scale());
        shade_->addCircle(QPointF(marker->x() + r + 600, marker->y() + r), r);
        return;
    }
    const bool balls = state == E::BINGO_BALLS_PROMPT;
    QQuickItem* marker = part(balls ? QStringLiteral("bingoBallsHighlight") : QStringLiteral("bingoCallHighlight"));
    if (!marker) return;
    // Sizes are rounded down before the adjustments for layout and step. A balls marker of 200 by
    // 60 becomes 196 by 56 on a phone and 390 by 105 on a tablet, where the corner also grows from
    // 30 to 50.
    double w = std::floor(marker->width());
    double h = std::floor(marker->height());
    double x = std::floor(marker->x() + 602);
    double y = std::floor(marker->y() + 5);
    double c = 30;
    if (balls) {
        if (isPhone()) {
            w -= 4;
            h -= 4;
        } else {
            w = w * 2 - 10;
            h = h * 2 - 15;
            c = 50;
        }
    } else if (isPhone()) {
        w -= 6;
        h -= 6;
        x -= 1;
        y -= 1;
    } else {
        // A tablet's call marker of 105 by 55 is scaled to 136.5 by 71.5, rounded down to 136 by
        // 71, and ends as 126 by 61.
        w = std::floor(w * 1.3) - 10;
        h = std::floor(h * 1.3) - 10;
    }
    shade_->addRoundedRect(QRectF(x, y, w, h), c);
    // The call step also opens the card's diagonal, the line the bingo is made on, beside the
    // rectangle around the call marker.
    if (!balls) cutDiagonal();
}

void TutorialOverlayComponent::cutDiagonal() {
    GameComponent* game = GameComponent::instance();
    // A card slot that holds no card is no card on show.
    CardComponent* card = game ? game->card1() : nullptr;
    // An empty slot is treated like a missing card, so the fixed centres below are used instead of
    // the squares of a card without numbers.
    if (card && !card->cardVO()) card = nullptr;
    if (!card) {
        // No card on screen: where the card's diagonal stands on the tablet's room.
        static const QPointF centres[] = {{864, 220}, {953, 308}, {1041, 395}, {1129, 484}, {1217, 570.5}};
        for (const QPointF& centre : centres) shade_->addCircle(centre, 45);
        return;
    }
    const auto renderers = card->itemRenderers();
    // The diagonal needs a full five by five card; with fewer squares the highest index, 24, would
    // run past the end.
    if (renderers.size() < 25) return;
    // On a five by five grid the diagonal squares lie 6 apart, whether the squares are counted by
    // rows or by columns.
    for (size_t index : {0u, 6u, 12u, 18u, 24u}) {
        CardNumberItemRenderer* cell = renderers[index];
        if (!cell) continue;
        // Around each square's daub ball.
        const QRectF bounds = cell->mapRectToItem(shade_, CardNumberItemRenderer::daubCircleRect());
        // The radius is half the mean of width and height, measured in the shade's coordinates: 80
        // by 84 gives 164 * 0.25 = 41.
        shade_->addCircle(bounds.center(), std::round((bounds.width() + bounds.height()) * 0.25));
    }
}

void TutorialOverlayComponent::hide() {
    if (shade_) shade_->setVisible(false);
    showPart("highlight", false);
    showPart("bingoBallsHighlight", false);
    showPart("bingoCallHighlight", false);
    // With the shade hidden the blocker has to come back, or the player could tap the room between
    // two steps.
    if (blocker_) blocker_->setVisible(true);
}

void TutorialOverlayComponent::onNumberDaubed() {
    // Daubs after the tutorial has been switched off must not move the step index.
    if (!configurationModel() || !configurationModel()->tutorialEnabled()) return;
    // Read before STEP_COMPLETED goes out, because its listeners may change the state. At
    // BINGO_BALL_2_ACTION the daub moves the index from 7 to 8, and the saved state still picks
    // the event for the second number.
    const QString state = currentSkinState();
    dispatch(std::make_shared<TutorialStateEvent>(E::STEP_COMPLETED));
    if (state == E::BINGO_BALL_1_ACTION)
        dispatch(std::make_shared<FacebookAppEvent>(FacebookAppEvent::TUTORIAL_FIRST_NUMBER_CLICKED));
    else if (state == E::BINGO_BALL_2_ACTION)
        dispatch(std::make_shared<FacebookAppEvent>(FacebookAppEvent::TUTORIAL_SECOND_NUMBER_CLICKED));
    else if (state == E::BINGO_BALL_3_ACTION)
        dispatch(std::make_shared<FacebookAppEvent>(FacebookAppEvent::TUTORIAL_THIRD_NUMBER_CLICKED));
}

// Hides the button alone. The mediator calls this at END_OF_GAME_SHOW, so the player cannot leave
// while the round ends.
void TutorialOverlayComponent::disableExitFunction() { showPart("exitButton", false); }
void TutorialOverlayComponent::enableExitFunction() { showPart("exitButton", true); }
void TutorialOverlayComponent::close() { setVisible(false); }

void TutorialOverlayComponent::exit() {
    // Before the first step is shown the player leaves the join itself.
    const QString step = currentSkinState().isEmpty() ? E::JOIN_TUTORIAL_ROOM_ACTION : currentSkinState();
    // TutorialSkipCommand reads the keys "type" and "step" from this record, so the names have to
    // match there. The type decides which tutorial is ended; the step is passed on in the report
    // of the skip.
    dispatch(std::make_shared<TutorialStateEvent>(
        E::SKIP_TUTORIAL, std::any(Json{{"type", E::TYPE_BINGO.toStdString()}, {"step", step.toStdString()}})));
    setVisible(false);
    if (configurationModel() && (configurationModel()->fennBehavior() || configurationModel()->corraBehavior()))
        SoundSingleton::instance().musicPlayer->setVolumePercent(100);
}

// The full prompt.

TutorialClass2PromptComponent::TutorialClass2PromptComponent(QQuickItem* parent) : AbstractSkinnableComponent(parent) {
    setSkinName(QStringLiteral("TutorialClass2PromptComponentSkin"));
    hasPhoneSkin = true;
    setVisible(false);
}

QString TutorialClass2PromptComponent::poseFor(const QString& step) {
    // The four steps named in this method are the ones the full prompt's mediator listens for; a
    // new step needs a place in both.
    if (step == E::TUTORIAL_EXPLANATION_PROMPT || step == E::TUTORIAL_COMPLETED_PROMPT)
        return QStringLiteral("BGuideTalking04");
    if (step == E::FIND_BUBBLE_PROMPT) return QStringLiteral("BGuideTalking02");
    if (step == E::BINGO_BALLS_PROMPT) return QStringLiteral("BGuidePointUpLeft");
    return QString();
}

void TutorialClass2PromptComponent::onContextStateChange(const EventPtr& event) {
    const QString pose = poseFor(event->type());
    if (pose != guideAssetName_) {
        guideAssetName_ = pose;
        Q_EMIT guideAssetNameChanged();
    }
    // The explanation's texts by step: "tutorial_title_" and "tutorial_body_" and the step's name.
    const QString name = event->type().chopped(QStringLiteral("TutorialState").size());
    // The name is the event type without its last 13 characters, the length of "TutorialState": a
    // type "xTutorialState" gives "tutorial_title_x" and "tutorial_body_x". The ending is not
    // checked, and a type shorter than that breaks what chopped() requires.
    title_ = BundleText{QStringLiteral("tutorial"), QStringLiteral("tutorial_title_") + name, {}};
    body_ = BundleText{QStringLiteral("tutorial"), QStringLiteral("tutorial_body_") + name, {}};
    // Sent once, after title and body have both been replaced, so no binding sees the title of one
    // step with the body of another.
    Q_EMIT textsChanged();
    changeSkinState(event->type());
    setVisible(true);
    if (event->type() == E::FIND_BUBBLE_PROMPT) openDemonstrationChests();
}

void TutorialClass2PromptComponent::openDemonstrationChests() {
    QQuickItem* list = part(QStringLiteral("treasureList"));
    if (!list) return;
    auto chests = list->findChildren<TreasureChestIR*>();
    // The chests are reset before the pause, so a repeated showing starts from the same picture.
    for (TreasureChestIR* chest : chests) chest->reset();
    auto clock = clockOf();
    if (!clock) return;
    // Inside this method guard is the pointer to the list and hides the guard() function used
    // elsewhere in the file.
    QPointer<QQuickItem> guard(list);
    clock->defer(static_cast<qint64>(TutorialDelays::BUBBLE_POPS_ANIMATION_DELAY * 1000), [guard] {
        if (!guard) return;
        // The chests are looked up again after the pause, because the list may have replaced its
        // items and pointers kept from before could dangle.
        auto renderers = guard->findChildren<TreasureChestIR*>();
        // At most two chests open, the first with the record {"0": 0} and the second with {"1":
        // 0}; a shorter list opens what it has.
        for (qsizetype i = 0; i < renderers.size() && i < 2; ++i) {
            auto prize = std::make_shared<ChestVO>(Json{{i == 0 ? "0" : "1", 0}});
            // Marked as a tutorial prize before open() reads it.
            prize->setTutorialEnabled(true);
            renderers[i]->open(prize);
        }
    });
}

void TutorialClass2PromptComponent::onContinue() {
    // Kept from before the dispatch, since the choice of event below has to go by the step the
    // player has just passed.
    const QString state = currentSkinState();
    dispatch(std::make_shared<TutorialStateEvent>(E::STEP_COMPLETED));
    // Hiding after the dispatch is right because the next step is announced in a later turn. Were
    // it announced inside the dispatch, this line would hide the prompt it had just shown.
    setVisible(false);
    if (state == E::TUTORIAL_EXPLANATION_PROMPT)
        dispatch(std::make_shared<FacebookAppEvent>(FacebookAppEvent::TUTORIAL_EXPLANATION_PASSED));
    else if (state == E::BINGO_BALLS_PROMPT)
        dispatch(std::make_shared<FacebookAppEvent>(FacebookAppEvent::TUTORIAL_BALL_EXPLANATION_PASSED));
    else if (state == E::FIND_BUBBLE_PROMPT)
        dispatch(std::make_shared<FacebookAppEvent>(FacebookAppEvent::TUTORIAL_BUBBLE_EXPLANATION_PASSED));
    else if (state == E::TUTORIAL_COMPLETED_PROMPT && configurationModel() && configurationModel()->corraBehavior())
        dispatch(std::make_shared<FacebookAppEvent>(FacebookAppEvent::TUTORIAL_COMPLETED_PROMPT_PASSED));
}

// The mediators.

void TutorialOverlayComponentMediator::initializeContextListeners() {
    // This listener stays for the mediator's life; those in during_ are taken on at activation and
    // dropped by finish().
    addContextListener(E::JOIN_TUTORIAL_ROOM, [this](const EventPtr&) { activate(); });
}

void TutorialOverlayComponentMediator::activate() {
    if (!view) return;
    // A second join starts afresh. Without this each event would reach the view twice, and one
    // daub would complete two steps.
    during_.clear();
    auto stateChange = [this](const QString& type) {
        during_.push_back(eventDispatcher->on(type, [this](const EventPtr& event) {
            if (view) view->onContextStateChange(event);
        }));
    };
    for (const QString& type :
         {E::TUTORIAL_EXPLANATION_PROMPT, E::BUY_CARDS_ACTION, E::BINGO_BALL_1_ACTION, E::BINGO_BALL_2_ACTION,
          E::BINGO_BALL_3_ACTION, E::FIND_BUBBLE_PROMPT, E::POWER_UP_ACTION, E::CALL_BINGO_ACTION,
          E::BINGO_BALLS_PROMPT, E::TUTORIAL_COMPLETED_PROMPT, E::PLAY_ACTION})
        stateChange(type);
    during_.push_back(eventDispatcher->on(BGameEvent::DAUBED_NUMBER, [this](const EventPtr&) {
        if (view) view->onNumberDaubed();
    }));
    during_.push_back(eventDispatcher->on(E::STEP_COMPLETED, [this](const EventPtr&) {
        if (view) view->hide();
    }));
    during_.push_back(eventDispatcher->on(E::END_OF_GAME_SHOW, [this](const EventPtr&) {
        if (view) view->disableExitFunction();
    }));
    // The two behaviours end the overlay at different points. With corraBehavior it stays through
    // the daily verse and the lobby's play until FINISH; with fennBehavior it goes when the room
    // is left. corraBehavior is tested first and wins if both are set.
    if (configurationModel->corraBehavior()) {
        during_.push_back(eventDispatcher->on(E::FINISH, [this](const EventPtr&) { finish(); }));
        stateChange(E::DAILY_VERSE_PROMPT);
    } else if (configurationModel->fennBehavior()) {
        during_.push_back(eventDispatcher->on(BGameEvent::EXIT_ROOM, [this](const EventPtr&) { finish(); }));
    }
    view->setVisible(true);
    // The button may still be hidden from the end of an earlier round.
    view->enableExitFunction();
}

void TutorialOverlayComponentMediator::finish() {
    // Dropping the subscriptions first keeps later steps from reaching a closed overlay; the next
    // join takes them on again.
    during_.clear();
    if (view) view->close();
}

void TutorialPromptComponentMediator::initializeContextListeners() {
    // The list includes the full prompt's four steps, for which keyFor has no text, so that the
    // small prompt clears when they come.
    for (const QString& type :
         {E::BUY_CARDS_ACTION, E::BINGO_BALL_1_ACTION, E::BINGO_BALL_2_ACTION, E::BINGO_BALL_3_ACTION,
          E::POWER_UP_ACTION, E::CALL_BINGO_ACTION, E::TUTORIAL_EXPLANATION_PROMPT, E::BINGO_BALLS_PROMPT,
          E::FIND_BUBBLE_PROMPT, E::TUTORIAL_COMPLETED_PROMPT, E::PLAY_ACTION, E::DAILY_VERSE_PROMPT})
        addContextStateChangeListener(type);
    addContextListener(E::STEP_COMPLETED, [this](const EventPtr&) {
        if (view) view->onStepCompleted();
    });
}

void TutorialClass2PromptComponentMediator::initializeContextListeners() {
    for (const QString& type :
         {E::TUTORIAL_EXPLANATION_PROMPT, E::BINGO_BALLS_PROMPT, E::FIND_BUBBLE_PROMPT, E::TUTORIAL_COMPLETED_PROMPT})
        addContextStateChangeListener(type);
}

namespace {
void placeTutorialOverlays(Stage* stage) {
    QQuickItem* layer = stage ? stage->screens() : nullptr;
    // Both views are made together, so finding the overlay is enough to know that the full prompt
    // is there too.
    if (!layer || layer->findChild<TutorialOverlayComponent*>()) return;
    // Above the room; the full prompt above the overlay, so that its continue button takes the tap.
    for (AbstractSkinnableComponent* view : std::initializer_list<AbstractSkinnableComponent*>{
             new TutorialOverlayComponent(), new TutorialClass2PromptComponent()}) {
        view->setParent(layer);  // owned by the layer, and found there again
        view->setParentItem(layer);
        // Both views get the same z, and among equals Qt Quick draws the later sibling on top. The
        // order of the list above is therefore what puts the full prompt over the overlay.
        view->setZ(1000);
        view->setSize(layer->size());
        // The view is the connection's context, so the connection ends with it and the captured
        // pointer is not used afterwards.
        connectGuarded(layer, &QQuickItem::widthChanged, view, [view, layer] { view->setWidth(layer->width()); });
        connectGuarded(layer, &QQuickItem::heightChanged, view, [view, layer] { view->setHeight(layer->height()); });
        // Comes last, when parent, z and size are in place.
        completeAsQml(view);
    }
}
}  // namespace

void TutorialPlacement::initialize() {
    // Shown only in the first game; the first frame does not wait for it.
    afterFirstFrame(qobject_cast<Stage*>(viewObject()), placeTutorialOverlays);
}

}  // namespace caldmere
