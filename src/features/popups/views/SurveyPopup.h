#pragma once
// The survey: one question at a time from the server, each a list of answers to pick one from, with
// a numbered title, a progress bar, back and continue. Every answer goes to the server as the player
// continues; its reply brings the next question or, after the last one, the reward. Closing a
// finished survey with a reward applies the player record that came with it.
//
// A reply may come before the skin is made (the popup still waits in the queue) or after the close:
// the first is kept and shown once the skin is there, the second is dropped.

#include "assets/ResourceManager.h"
#include "core/records/GiftDTO.h"
#include "core/records/SurveyAnswerDTO.h"
#include "core/records/SurveyDTO.h"
#include "core/records/SurveyQuestionDTO.h"
#include "core/records/UserVO.h"
#include "platform/Clock.h"
#include "ui/popups/AbstractSkinnablePopupComponent.h"

#include <QPointer>
#include <QVariantList>
#include <optional>

namespace caldmere {

class SurveyEvent;

class SurveyPopup : public AbstractSkinnablePopupComponent {
    Q_OBJECT
    Q_PROPERTY(QString pageNumberTxt READ pageNumberTxt NOTIFY textsChanged)
    Q_PROPERTY(QString question READ question NOTIFY pageChanged)
    Q_PROPERTY(QVariantList answersDataProvider READ answersDataProvider NOTIFY pageChanged)
    Q_PROPERTY(QString actionButtonLabel READ actionButtonLabel NOTIFY textsChanged)
    Q_PROPERTY(bool isFirstQuestion READ isFirstQuestion NOTIFY pageChanged)
    Q_PROPERTY(QString rewardText READ rewardText NOTIFY textsChanged)
    Q_PROPERTY(QString rewardImageUrl READ rewardImageUrl NOTIFY pageChanged)
    Q_PROPERTY(bool hasReward READ hasReward NOTIFY pageChanged)
public:
    static inline const QString QUESTIONS = QStringLiteral("questions");
    static inline const QString SURVEY_FINISHED = QStringLiteral("surveyFinished");
    static constexpr qint64 BACK_DELAY_MS = 200;

    explicit SurveyPopup(QQuickItem* parent = nullptr);

    QString pageNumberTxt() const { return pageNumberTxt_.text(); }
    const QString& question() const { return question_; }
    QVariantList answersDataProvider() const;
    QString actionButtonLabel() const { return actionButtonLabel_.text(); }
    bool isFirstQuestion() const { return isFirstQuestion_; }
    QString rewardText() const { return rewardText_.text(); }
    const QString& rewardImageUrl() const { return rewardImageUrl_; }
    bool hasReward() const { return hasReward_; }

    void setSurvey(std::shared_ptr<SurveyDTO> survey);
    void setQuestionDTO(std::shared_ptr<SurveyQuestionDTO> question);
    void answerSelected(const std::shared_ptr<SurveyEvent>& event);
    // The answers of the question on screen; the selected one, if any.
    const std::vector<std::shared_ptr<SurveyAnswerDTO>>& answers() const { return answers_; }
    const std::shared_ptr<SurveyAnswerDTO>& selectedAnswer() const { return selected_; }
    const std::shared_ptr<SurveyDTO>& survey() const { return survey_; }
    qint32 total() const { return total_; }
    bool nextQuestionIsLast() const { return nextQuestionIsLast_; }
    double progress() const { return progress_; }
    bool actionEnabled() const { return actionEnabled_; }

    // The start request's reply, handed on by the popup command.
    void onStartResult(const Json& reply);

    Q_INVOKABLE void nextClick();
    Q_INVOKABLE void backClick();
    void close() override;

    void setClock(std::shared_ptr<Clock> clock) { clock_ = std::move(clock); }

Q_SIGNALS:
    void pageChanged();
    // The popup's own words, apart from the page: they change with the page and with the language.
    void textsChanged();

protected:
    void skinAttached() override;
    void languageChanged() override { Q_EMIT textsChanged(); }

private:
    void showTopOfStack();
    void announcePage();
    void postAnswer();
    void onAnswerResult(const Json& reply);
    void clearPage();
    void setNextQuestionIsLast(bool last);
    void setActionEnabled(bool enabled);
    void setPartVisible(const char* name, bool visible);
    void setProgress(double percent);
    bool closed() const { return closed_; }

    std::shared_ptr<SurveyDTO> survey_;
    std::vector<std::shared_ptr<SurveyQuestionDTO>> stack_;
    std::vector<std::shared_ptr<SurveyAnswerDTO>> answers_;
    std::shared_ptr<SurveyAnswerDTO> selected_;
    std::shared_ptr<UserVO> user_;
    std::optional<Json> pendingStart_;
    std::shared_ptr<Clock> clock_;
    Timer backTimer_;
    qint32 total_ = 0;
    bool nextQuestionIsLast_ = false;
    bool isFirstQuestion_ = true;
    bool hasReward_ = false;
    bool actionEnabled_ = false;
    bool closed_ = false;
    double progress_ = 0;
    QString question_, rewardImageUrl_;
    ViewText pageNumberTxt_, actionButtonLabel_, rewardText_;
    // Set while this popup lives, so that a reply after the close finds it gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// One answer row of the survey list, 45 high. Picking it dims it, plays the click and tells the bus.
class SurveyAnswerIRComponent : public AbstractSkinnableComponent {
    Q_OBJECT
    Q_PROPERTY(QVariant answerData READ dataValue WRITE setDataValue NOTIFY dataChanged)
    Q_PROPERTY(int itemIndex READ itemIndex WRITE setItemIndex NOTIFY itemIndexChanged)
    Q_PROPERTY(bool selected READ selected WRITE setSelected NOTIFY selectedChanged)
public:
    static constexpr double ROW_HEIGHT = 45;

    explicit SurveyAnswerIRComponent(QQuickItem* parent = nullptr);
    ~SurveyAnswerIRComponent() override;

    QVariant dataValue() const { return data_; }
    void setDataValue(const QVariant& value);
    const std::shared_ptr<SurveyAnswerDTO>& answer() const { return answer_; }
    int itemIndex() const { return itemIndex_; }
    void setItemIndex(int index);
    bool selected() const { return selected_; }
    void setSelected(bool selected);

Q_SIGNALS:
    void dataChanged();
    void itemIndexChanged();
    void selectedChanged();

protected:
    void skinAttached() override;

private:
    void fill();

    QVariant data_;
    std::shared_ptr<SurveyAnswerDTO> answer_;
    int itemIndex_ = -1;
    bool selected_ = false;
};

}  // namespace caldmere

Q_DECLARE_METATYPE(std::shared_ptr<caldmere::SurveyAnswerDTO>)
