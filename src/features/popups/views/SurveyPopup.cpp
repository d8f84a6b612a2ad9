/*
 * Walks the player through a survey kept as a stack of questions, whose top is the page on screen.
 * onStartResult lays down the survey and its first question; nextClick posts the picked answer and
 * blanks the page until onAnswerResult pushes the next question or enters the finished state.
 * backClick pops the stack and redraws the question beneath without asking the server. Rows report
 * a pick as a SurveyEvent, and continue does nothing until answerSelected has taken one. QML
 * learns of changes through the signals that announcePage sends.
 */
#include "features/popups/views/SurveyPopup.h"

#include "assets/ResourceManager.h"
#include "assets/sound/SoundConst.h"
#include "assets/sound/SoundSingleton.h"
#include "core/events/BGameEvent.h"
#include "core/events/ServiceEvent.h"
#include "core/events/SurveyEvent.h"
#include "features/popups/views/ReplyResult.h"
#include "ui/labels/PaintedLabel.h"

#include <QHash>

namespace caldmere {

namespace {

BundleText text(const char* bundle, const char* key, const QStringList& parameters = {}) {
    return BundleText{QString::fromLatin1(bundle), QString::fromLatin1(key), parameters};
}

// A missing member and a JSON null both come back as nullptr, so callers need one test. The
// pointer looks into the given object and must not outlive it.
const Json* memberOf(const Json& object, const char* key) {
    const auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

}  // namespace

SurveyPopup::SurveyPopup(QQuickItem* parent) : AbstractSkinnablePopupComponent(parent) {
    setSkinName(QStringLiteral("SurveyPopupSkin"));
    setNextQuestionIsLast(false);
}

// The shared pointers themselves are wrapped, not copies of the answers: answerSelected finds a
// picked answer by comparing pointers, so a row has to hand back the same object.
QVariantList SurveyPopup::answersDataProvider() const {
    QVariantList list;
    for (const auto& answer : answers_) list << QVariant::fromValue(answer);
    return list;
}

void SurveyPopup::skinAttached() {
    AbstractSkinnablePopupComponent::skinAttached();
    // The button starts hidden and disabled. setSurvey shows it and answerSelected enables it, so
    // a popup without a survey offers no continue.
    changeSkinState(QUESTIONS);
    setActionEnabled(false);
    setPartVisible("actionButton", false);
    // A start reply that came while the popup waited behind another one.
    if (pendingStart_) {
        // Taken out and cleared before the call, so the same reply is not played again if a skin
        // is attached a second time.
        const Json reply = *pendingStart_;
        pendingStart_.reset();
        onStartResult(reply);
    }
}

void SurveyPopup::onStartResult(const Json& reply) {
    if (closed_) return;
    if (!skin()) {
        pendingStart_ = reply;
        return;
    }
    const Json* result = succeededResult(reply);
    const Json* survey = result ? memberOf(*result, "survey") : nullptr;
    const Json* first = result ? memberOf(*result, "firstQuestion") : nullptr;
    // Anything short of a survey and its first question leaves the popup empty, to be closed.
    if (!survey || !survey->is_object() || !first || !first->is_object()) return;
    // The survey goes first because showTopOfStack reads total_. With totalQuestions at 4, the
    // first page gets 1 and 4 for its title and a progress of 25.
    setSurvey(makeDTO<SurveyDTO>(*survey));
    setQuestionDTO(makeDTO<SurveyQuestionDTO>(*first));
}

void SurveyPopup::setSurvey(std::shared_ptr<SurveyDTO> survey) {
    survey_ = std::move(survey);
    total_ = survey_ ? survey_->totalQuestions : 0;
    setNextQuestionIsLast(false);
    setPartVisible("progressBar", true);
    setPartVisible("actionButton", true);
}

void SurveyPopup::setQuestionDTO(std::shared_ptr<SurveyQuestionDTO> question) {
    if (!question) return;
    // Earlier questions stay underneath, which is what lets backClick return to them.
    stack_.push_back(std::move(question));
    showTopOfStack();
}

void SurveyPopup::showTopOfStack() {
    if (stack_.empty()) return;
    const auto& top = stack_.back();
    question_ = top->text;
    answers_ = top->answers;
    // A question starts with nothing picked, also when the player comes back to it; the earlier
    // choice is not restored.
    selected_.reset();
    if (QQuickItem* list = part(QStringLiteral("answersList"))) list->setProperty("selectedIndex", -1);
    setPartVisible("buttonsGroup", true);
    const auto size = static_cast<qint32>(stack_.size());
    pageNumberTxt_ = text("popup", "survey_popup_title", {QString::number(size), QString::number(total_)});
    // The test avoids a division by zero when the total is unknown, and 100.0 keeps the fraction:
    // question 1 of 3 gives about 33.3.
    setProgress(total_ > 0 ? size * 100.0 / total_ : 0);
    announcePage();
}

void SurveyPopup::announcePage() {
    Q_EMIT pageChanged();
    Q_EMIT textsChanged();
}

void SurveyPopup::answerSelected(const std::shared_ptr<SurveyEvent>& event) {
    if (closed_ || !event) return;
    const auto answer = event->answer();
    // Only a row of the question on screen counts.
    if (std::find(answers_.begin(), answers_.end(), answer) == answers_.end()) return;
    selected_ = answer;
    setActionEnabled(true);
}

void SurveyPopup::nextClick() {
    if (currentSkinState() == SURVEY_FINISHED) {
        close();
        return;
    }
    // A second click while a reply is under way stops here, because clearPage has already dropped
    // the pick.
    if (!selected_ || !survey_) return;
    postAnswer();
}

void SurveyPopup::postAnswer() {
    // The ids are read before clearPage, which resets selected_; the other way round this would
    // dereference null.
    const Json data{{"surveyId", toStd(survey_->id)}, {"answerId", toStd(selected_->id)}};
    // No numbered page follows the last question. The title is emptied before clearPage so that
    // its signals already carry the change.
    if (nextQuestionIsLast_) pageNumberTxt_ = ViewText();
    clearPage();
    // Two guards, because a QPointer is only cleared in the QObject base destructor, after this
    // class's members are gone, while alive_ expires together with those members.
    std::weak_ptr<bool> alive = alive_;
    QPointer<SurveyPopup> self(this);
    dispatch(std::make_shared<ServiceEvent>(
        ServiceEvent::ANSWER_SURVEY, data,
        [alive, self](const Json& reply) {
            if (!alive.expired() && self) self->onAnswerResult(reply);
        },
        [](const ServiceFault&) { return QString(); }));
}

void SurveyPopup::onAnswerResult(const Json& reply) {
    if (closed_ || !skin()) return;
    const Json* result = succeededResult(reply);
    // A failed answer leaves the page blank; the player can only close it.
    if (!result) return;
    // The last answer's reply carries the player and no next question. A survey of one question
    // never announces its only question as the last, so that shape alone finishes it too.
    const bool finalReply = !memberOf(*result, "nextQuestion") && memberOf(*result, "user");
    if (nextQuestionIsLast_ || finalReply) {
        const Json* user = memberOf(*result, "user");
        // Without the player record the survey does not finish, and the page stays blank as after
        // a failed answer.
        if (!user || !user->is_object()) return;
        changeSkinState(SURVEY_FINISHED);
        const Json* reward = memberOf(*result, "reward");
        // This flag also decides whether close() sends the player record on; a survey finished
        // without a reward sends none.
        hasReward_ = reward && reward->is_object();
        if (hasReward_) {
            const auto gift = makeDTO<GiftDTO>(*reward);
            rewardText_ = text("popup", "survey_popup_reward", {gift->name});
            rewardImageUrl_ = gift->imageUrl;
        } else {
            rewardText_ = text("popup", "survey_popup_thx_no_reward");
            rewardImageUrl_.clear();
        }
        setPartVisible("buttonsGroup", true);
        isFirstQuestion_ = true;
        actionButtonLabel_ = text("global", "global_continue");
        setActionEnabled(true);
        user_ = makeVO<UserVO>(*user);
        announcePage();
        return;
    }
    const Json* next = memberOf(*result, "nextQuestion");
    if (!next || !next->is_object()) return;
    const Json* left = memberOf(*result, "questionsLeft");
    // Must run before the push, as the questions left include the one about to be added. With 2 on
    // the stack and 3 left the total is 5; the push then makes it page 3 of 5, a progress of 60.
    total_ = (left ? loose::toInt32(loose::toNumber(*left)) : 0) + static_cast<qint32>(stack_.size());
    setQuestionDTO(makeDTO<SurveyQuestionDTO>(*next));
    const Json* last = memberOf(*result, "nextQuestionIsLast");
    // The flag describes the question just pushed: when true, its button reads as finish and the
    // reply to its answer is handled as the final one.
    setNextQuestionIsLast(last && loose::toBoolean(*last));
    isFirstQuestion_ = false;
    announcePage();
}

void SurveyPopup::backClick() {
    if (isFirstQuestion_ || stack_.size() < 2 || currentSkinState() == SURVEY_FINISHED) return;
    clearPage();
    stack_.pop_back();
    // From three questions, going back leaves two and this stays false; going back again leaves
    // one and it turns true.
    isFirstQuestion_ = stack_.size() == 1;
    // The question returned to has another after it, so its reply is again read for a next
    // question, and that reply sets the flag anew.
    setNextQuestionIsLast(false);
    announcePage();
    if (!clock_) {
        showTopOfStack();
        return;
    }
    // The page stays blank for the delay. close() cancels the timer, and the closed_ test keeps a
    // late call from redrawing.
    backTimer_ = clock_->after(BACK_DELAY_MS, [this] {
        if (!closed_) showTopOfStack();
    });
}

void SurveyPopup::clearPage() {
    question_.clear();
    answers_.clear();
    selected_.reset();
    if (QQuickItem* list = part(QStringLiteral("answersList"))) list->setProperty("selectedIndex", -1);
    setPartVisible("buttonsGroup", false);
    setActionEnabled(false);
    announcePage();
}

void SurveyPopup::close() {
    if (closed_) return;
    // Set before anything is dispatched, so a repeated call returns at once and late replies are
    // dropped.
    closed_ = true;
    backTimer_.cancel();
    if (hasReward_ && user_) dispatch(std::make_shared<BGameEvent>(BGameEvent::UPDATE_PROFILE_WITH_USER_VO, user_));
    AbstractSkinnablePopupComponent::close();
}

void SurveyPopup::setNextQuestionIsLast(bool last) {
    nextQuestionIsLast_ = last;
    actionButtonLabel_ = text("global", last ? "global_finish" : "global_continue");
    announcePage();
}

void SurveyPopup::setActionEnabled(bool enabled) {
    // The state is kept even when the skin has no such part, so actionEnabled() does not depend on
    // the skin.
    actionEnabled_ = enabled;
    if (QQuickItem* button = part(QStringLiteral("actionButton"))) {
        button->setEnabled(enabled);
        button->setOpacity(enabled ? 1 : 0.3);
    }
}

void SurveyPopup::setPartVisible(const char* name, bool visible) {
    if (QQuickItem* item = part(QString::fromLatin1(name))) item->setVisible(visible);
}

void SurveyPopup::setProgress(double percent) {
    progress_ = percent;
    if (QQuickItem* bar = part(QStringLiteral("progressBar"))) bar->setProperty("progress", percent);
}

// The rows by their answer's number, shared by every row: the first row's label is widened to the
// widest label of the rows after it, so the list's labels line up.
namespace {
QHash<qint32, QPointer<SurveyAnswerIRComponent>>& rowsByNumber() {
    static QHash<qint32, QPointer<SurveyAnswerIRComponent>> rows;
    return rows;
}
}  // namespace

SurveyAnswerIRComponent::SurveyAnswerIRComponent(QQuickItem* parent) : AbstractSkinnableComponent(parent) {
    setSkinName(QStringLiteral("SurveyAnswerIRSkin"));
    setHeight(ROW_HEIGHT);
}

// Removes the entries that point to this row or to one already gone. If another row has since
// taken the same number, its entry stays.
SurveyAnswerIRComponent::~SurveyAnswerIRComponent() {
    auto& rows = rowsByNumber();
    for (auto it = rows.begin(); it != rows.end();)
        it = it.value() == this || !it.value() ? rows.erase(it) : std::next(it);
}

void SurveyAnswerIRComponent::setDataValue(const QVariant& value) {
    data_ = value;
    // A value of another type leaves no answer: fill() then does nothing, and a pick plays the
    // click but sends no event.
    answer_ = value.canConvert<std::shared_ptr<SurveyAnswerDTO>>() ? value.value<std::shared_ptr<SurveyAnswerDTO>>()
                                                                   : nullptr;
    fill();
    Q_EMIT dataChanged();
}

void SurveyAnswerIRComponent::setItemIndex(int index) {
    if (index == itemIndex_) return;
    itemIndex_ = index;
    Q_EMIT itemIndexChanged();
}

// Data and skin may come in either order, so both paths call fill() and the later one finds what
// it needs.
void SurveyAnswerIRComponent::skinAttached() { fill(); }

void SurveyAnswerIRComponent::fill() {
    if (!answer_) return;
    rowsByNumber().insert(answer_->number, this);
    auto* label = part<PaintedLabel>(QStringLiteral("answerLabel"));
    if (!label) return;
    label->setText(answer_->text);
    // The row of answer number 1 is the reference for the others. It may be absent or gone, and
    // then there is nothing to widen.
    const QPointer<SurveyAnswerIRComponent> first = rowsByNumber().value(1);
    if (!first || first == this) return;
    auto* firstLabel = first->part<PaintedLabel>(QStringLiteral("answerLabel"));
    if (firstLabel && firstLabel->implicitWidth() < label->implicitWidth())
        firstLabel->setWidth(label->implicitWidth());
}

void SurveyAnswerIRComponent::setSelected(bool selected) {
    // Setting the same state again must not repeat the sound or the event.
    if (selected == selected_) return;
    selected_ = selected;
    // A picked row takes no more taps until another one is picked.
    setEnabled(!selected);
    if (selected) {
        SoundSingleton::instance().effectPlayer->play(SoundConst::DEFAULT_CLICK);
        if (answer_) dispatch(std::make_shared<SurveyEvent>(SurveyEvent::ANSWER_SELECTED, answer_));
    }
    Q_EMIT selectedChanged();
}

}  // namespace caldmere
