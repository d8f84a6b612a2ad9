/*
 * Turns JSON messages into billboard and survey records and checks what their fields hold
 * afterwards. A billboard comes either inside a wrapper object, which fromWrapper opens, or bare
 * through makeDTO. A survey question builds its answers as nested records, and the type then
 * decides whether an answer's value goes in front of its text. No test leaves anything behind for
 * another, so their order does not matter.
 */
#include "core/records/BillboardDTO.h"
#include "core/records/BillboardDisplayDTO.h"
#include "core/records/CurrencyPackageDTO.h"
#include "core/records/SurveyQuestionDTO.h"

#include <gtest/gtest.h>

using namespace caldmere;

namespace {
// A "display-billboard" message's data, which already wraps the billboard.
const char* const kDisplayBillboard = R"({"billboard": {
  "name": "spring-sale",
  "image": {"url": "https://cdn/spring.png", "width": "640", "height": 480},
  "action": {"buttonLabel": "Buy now", "type": "purchase",
             "item": {"type": "package", "value": 12, "usdPrice": "0.99", "externalId": "coins_1",
                      "product": {"id": "coins_1", "name": "Pile of coins", "priceInExternalCurrency": "40"}}},
  "clientEvent": null}})";
}  // namespace

TEST(RecordsBillboardSurvey, BillboardFromItsWrapper) {
    auto billboard = BillboardDisplayDTO::fromWrapper(Json::parse(kDisplayBillboard));
    EXPECT_EQ(billboard->name, QStringLiteral("spring-sale"));
    EXPECT_EQ(billboard->data()["name"], "spring-sale");  // the inner object, not the wrapper
    // ASSERT stops the test on an empty pointer, whereas EXPECT would carry on into the
    // dereference on the next line.
    ASSERT_TRUE(billboard->image);
    EXPECT_EQ(billboard->image->width, 640);
    ASSERT_TRUE(billboard->action && billboard->action->item);
    EXPECT_EQ(billboard->action->type, QStringLiteral("purchase"));
    // Each value takes the type of its field, not the type it was sent with: the width "640"
    // becomes the number 640, and the item value 12 becomes the text "12".
    EXPECT_EQ(billboard->action->item->value, QStringLiteral("12"));
    EXPECT_EQ(billboard->action->item->usdPrice, QStringLiteral("0.99"));
    ASSERT_TRUE(billboard->action->item->product);
    EXPECT_EQ(billboard->action->item->product->id, QStringLiteral("coins_1"));
    EXPECT_EQ(billboard->action->item->product->priceInExternalCurrency, 40);
    // A null client event still gives a record; a missing one gives none.
    ASSERT_TRUE(billboard->clientEvent);
    EXPECT_TRUE(billboard->clientEvent->eventName.isNull());
    auto clientSide = BillboardDisplayDTO::fromWrapper(
        Json{{"billboard", {{"name", "low"}, {"clientEvent", {{"eventName", "Low-On-Coin-Billboard"}}}}}});
    EXPECT_EQ(clientSide->clientEvent->eventName, QStringLiteral("Low-On-Coin-Billboard"));
    EXPECT_FALSE(clientSide->image);

    // None of these holds a "billboard" object: one has its name at the wrong level, one is null
    // and one is bare text. Each still gives a record, so the pointer can be used, and the
    // misplaced name is not picked up.
    for (const Json& wrapper : {Json::object({{"name", "unwrapped"}}), Json(nullptr), Json("")}) {
        auto empty = BillboardDisplayDTO::fromWrapper(wrapper);
        EXPECT_TRUE(empty->name.isNull()) << wrapper.dump();
        EXPECT_FALSE(empty->action);
    }
    // The same message as one JSON text value instead of a parsed object; fromWrapper parses such
    // text before it opens the wrapper.
    EXPECT_EQ(BillboardDisplayDTO::fromWrapper(Json(std::string(kDisplayBillboard)))->name,
              QStringLiteral("spring-sale"));
    EXPECT_FALSE(billboard->getClientsideTrigger());
}

TEST(RecordsBillboardSurvey, WebBillboardCarriesItsTexts) {
    auto billboard = makeDTO<BillboardDTO>(Json{{"billboard_id", 31}, {"title", "Hi"}, {"sort_index", 2}});
    EXPECT_EQ(billboard->billboard_id, QStringLiteral("31"));
    EXPECT_EQ(billboard->sort_index, QStringLiteral("2"));
    EXPECT_TRUE(billboard->asset_url.isNull());
}

TEST(RecordsBillboardSurvey, RateAnswersShowTheirValueFirst) {
    // The id 7.9 loses its fraction instead of being rounded up. For a "rate" question the value 4
    // and the text "Good" become "4 Good".
    auto rate = makeDTO<SurveyQuestionDTO>(Json::parse(R"({
        "id": 7.9, "text": "How was it?", "type": "rate",
        "answers": [{"id": 12, "text": "Good", "value": 4, "number": 1}, {"id": "a2", "text": "Bad", "value": 1}]})"));
    EXPECT_EQ(rate->id, 7);
    ASSERT_EQ(rate->answers.size(), 2u);
    EXPECT_EQ(rate->answers[0]->id, QStringLiteral("12"));
    EXPECT_EQ(rate->answers[0]->text, QStringLiteral("4 Good"));
    EXPECT_EQ(rate->answers[1]->text, QStringLiteral("1 Bad"));

    // The same kind of answer under another question type keeps its plain text, although it has a
    // value too.
    auto yesNo = makeDTO<SurveyQuestionDTO>(
        Json::parse(R"({"type": "yesno", "answers": [{"id": "y", "text": "Yes", "value": 1}]})"));
    EXPECT_EQ(yesNo->answers[0]->text, QStringLiteral("Yes"));
    EXPECT_TRUE(makeDTO<SurveyQuestionDTO>(Json{{"id", 1}})->answers.empty());

    // An answer's own type applies once its text and value are in, whatever the key order.
    auto own = makeDTO<SurveyAnswerDTO>(Json::parse(R"({"type": "rate", "text": "Fine", "value": 3})"));
    EXPECT_EQ(own->text, QStringLiteral("3 Fine"));
}
