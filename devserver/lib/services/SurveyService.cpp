// "Survey": the surveys of surveys.json, one question at a time. An answer names its question by its
// own id, so an answer to an earlier question (the player went back) moves on from that question.
// The last answer pays the survey's reward, once per player, and returns the player's record.

#include "devserver/lib/CallContext.h"
#include "devserver/lib/Players.h"
#include "devserver/lib/Reply.h"
#include "devserver/lib/services/Services.h"

namespace caldmere::devserver {

namespace {

// Two handlers share the helpers below: startSurvey opens a survey with its first question, and
// saveAnswer moves through the rest. The player's position is not stored between calls; saveAnswer
// works it out from the answer id each time. What lasts is the server's finishedSurveys() set for
// each account, which decides whether a reward is still due, and the account that the reward is
// added to.
const QString Service = QStringLiteral("Survey");

Json noSurvey() { return reply::failure(code::InvalidParameter, QStringLiteral("No such survey.")); }

// The pointer leads into data.surveys, so it holds only while that list is unchanged. A survey
// without an id reads as 0, the value idOf gives for unreadable input, so the data must give each
// survey a nonzero id.
const Json* findSurvey(const GameData& data, qint64 id) {
    for (const Json& survey : data.surveys)
        if (survey.value("id", qint64(0)) == id) return &survey;
    return nullptr;
}

// A whole number from an integer or a text of digits; 0 otherwise.
qint64 idOf(const Json& value) {
    if (value.is_number_integer()) return value.get<qint64>();
    // A number with a fraction part, even 3.0, is not an integer to the JSON library and ends here
    // as 0, as null does.
    if (!value.is_string()) return 0;
    bool ok = false;
    // Text such as "12a", or a number beyond 64 bits, clears ok.
    const qint64 id = textOf(value).toLongLong(&ok);
    return ok ? id : 0;
}

// Serves both the preview in surveyRecord and the paid reward in saveAnswer, so the two have the
// same shape. Absent fields come out as empty values instead of failing the call.
Json giftOf(CallContext& context, const Json& reward) {
    return {{"id", reward.value("id", std::string())},
            {"name", reward.value("name", std::string())},
            {"description", reward.value("name", std::string())},
            {"imageUrl", jsonText(context.server().pictureUrl(qText(reward.value("picture", std::string()))))},
            {"items", reward.value("items", Json::object())}};
}

Json surveyRecord(CallContext& context, const Json& survey) {
    // The id leaves as text, 7 as "7", and idOf turns it back into a number when saveAnswer
    // receives it.
    Json record{{"id", jsonText(QString::number(survey.value("id", qint64(0))))},
                {"title", survey.value("title", std::string())},
                {"description", survey.value("description", std::string())},
                {"totalQuestions", survey.value("questions", Json::array()).size()}};
    if (survey.contains("reward")) record["reward"] = giftOf(context, survey["reward"]);
    return record;
}

// [survey id (an integer)]
Json startSurvey(CallContext& context) {
    const Json* survey = findSurvey(context.data(), idOf(context.parameter(0)));
    // A survey without questions is refused here because the reply below indexes questions[0].
    if (!survey || survey->value("questions", Json::array()).empty()) return noSurvey();
    return reply::ok({{"survey", surveyRecord(context, *survey)}, {"firstQuestion", (*survey)["questions"][0]}});
}

// [survey id, answer id (texts), user id]
Json saveAnswer(CallContext& context) {
    // Checked before any lookup, so a foreign user id gets the same refusal whether or not the
    // survey exists.
    if (!context.isOwnId(context.parameter(2))) return CallContext::notYours();
    const qint64 surveyId = idOf(context.parameter(0));
    const Json* survey = findSurvey(context.data(), surveyId);
    if (!survey) return noSurvey();
    const Json& questions = (*survey)["questions"];
    const qint64 answerId = idOf(context.parameter(1));
    // The size stands for "not found". The outer loop stops as soon as this changes, so the first
    // question holding the answer id wins.
    std::size_t answered = questions.size();
    for (std::size_t i = 0; i < questions.size() && answered == questions.size(); ++i)
        for (const Json& answer : questions[i].value("answers", Json::array()))
            if (answer.value("id", qint64(0)) == answerId) answered = i;
    if (answered == questions.size())
        return reply::failure(code::InvalidParameter, QStringLiteral("No such answer in this survey."));

    // With 3 questions, an answer found in questions[1] gives next = 2: one question is left,
    // questions[2] is sent, and it is marked as the last. An answer from questions[2] gives next =
    // 3 and falls through to the finish.
    const std::size_t next = answered + 1;
    if (next < questions.size())
        return reply::ok({{"questionsLeft", questions.size() - next},
                          {"nextQuestion", questions[next]},
                          {"nextQuestionIsLast", next + 1 == questions.size()}});

    Account& account = context.player();
    Json result = Json::object();
    // insert() reports true only when the id was not in the set yet. A repeated last answer
    // therefore skips the reward but still gets the user record.
    const bool first = context.server().finishedSurveys()[account.id].insert(surveyId).second;
    if (first && survey->contains("reward")) {
        const Json& items = (*survey)["reward"].value("items", Json::object());
        // A currency the reward does not list adds 0.
        account.coins += items.value("coins", 0);
        account.tokens += items.value("tokens", 0);
        account.keys += items.value("keys", 0);
        if (!context.store().save(account)) {
            context.server().finishedSurveys()[account.id].erase(surveyId);
            return reply::failure(code::Failed, QStringLiteral("The account could not be saved."));
        }
        result["reward"] = giftOf(context, (*survey)["reward"]);
    }
    // Built after the amounts are added, so that it is made from the raised account.
    result["user"] = userRecord(context, account);
    return reply::ok(std::move(result));
}

}  // namespace

void addSurveyService(HandlerTable& table) {
    table.add(Service, QStringLiteral("startSurvey"), startSurvey);
    table.add(Service, QStringLiteral("saveAnswer"), saveAnswer);
}

}  // namespace caldmere::devserver
