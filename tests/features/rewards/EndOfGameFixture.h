#pragma once
// The whole application offline with a round just evaluated: the game-room service records each
// call (the chests' count too) and the test answers it; the end-of-game popup opens on the round's
// evaluation as the round engine raises it.

#include "features/round/RoundFixture.h"

#include "core/contracts/IProfileModel.h"
#include "core/events/EOGEvent.h"
#include "core/records/RoundResultDTO.h"
#include "features/rewards/views/EOGCelebrationFrameComponent.h"
#include "features/rewards/views/EOGPopupComponent.h"
#include "features/rewards/views/EOGTreasureChestFrameComponent.h"
#include "features/rewards/views/TreasureChestIR.h"
#include "ui/Stage.h"

#include <gtest/gtest.h>

namespace caldmere::testing {

class ChestRecordingService : public RecordingGameRoomService {
public:
    void openTreasureChests(RequestId, const QString& user, const QString& round, qint32 count, ResultHandler r,
                            FaultHandler f) override {
        calls.push_back({QStringLiteral("openTreasureChests"), {toStd(user), toStd(round), count}, r, f});
    }
};

// A won round: two places, its award and five chests.
inline Json wonRound(qint32 chests = 5) {
    return {{"award", {{"xp", 120}, {"coins", 300}, {"tokens", 4}, {"treasureChests", chests}}},
            {"ranks", {{"0", 1}, {"1", 3}}},
            {"user", {{"coins", 1300}, {"tokens", 40}, {"keys", 2}, {"xp", 620}}}};
}

class EndOfGame {
public:
    explicit EndOfGame(FormFactor formFactor = FormFactor::Tablet) : driver(formFactor) {
        driver.start();
        driver.advance(1000);
        service = std::make_shared<ChestRecordingService>();
        driver.app().context().injector().mapValue<IGameRoomService>(service);
        profile()->setUserId(QStringLiteral("u1"));
    }

    Bus& bus() { return driver.app().context().bus(); }
    template <class T>
    std::shared_ptr<T> get() {
        return driver.app().context().injector().get<T>();
    }
    std::shared_ptr<IProfileModel> profile() { return get<IProfileModel>(); }

    // The round's result as the evaluation stores it, then the evaluation's event.
    void evaluate(const Json& result) {
        auto room = get<IGameRoomModel>();
        room->setLastPlayedRoundId(QStringLiteral("r7"));
        room->setRoundResultDTO(makeDTO<RoundResultDTO>(result));
        bus().dispatch(std::make_shared<BGameEvent>(BGameEvent::EVALUATE_RESULTS));
        driver.advance(100);
    }
    EOGPopupComponent* popup() const {
        return qobject_cast<EOGPopupComponent*>(driver.find(QStringLiteral("eogPopup")));
    }
    // The popup at its own size, at the stage's scale and whole on the screen: a panel shrunk to fit
    // shows the seams of its boxes as a second frame line inside its edge.
    void expectAtItsOwnSize() {
        ASSERT_NE(popup(), nullptr);
        QQuickItem* skin = popup()->skin();
        ASSERT_NE(skin, nullptr);
        const double stage = driver.app().stage()->scale();
        const QRectF shown = skin->mapRectToScene(QRectF(QPointF(), skin->size()));
        EXPECT_NEAR(shown.width(), skin->width() * stage, 0.01);
        EXPECT_NEAR(shown.height(), skin->height() * stage, 0.01);
        EXPECT_TRUE(QRectF(QPointF(), driver.window()->size()).contains(shown)) << shown.x() << "," << shown.y();
    }
    // The ribbon stands clear of the frame under it: its tails do not reach the frame's title.
    void expectRibbonClearOfTheFrame(const char* where) {
        ASSERT_NE(popup(), nullptr);
        QQuickItem* ribbon = popup()->part(QStringLiteral("titleRibbon"));
        QQuickItem* frame = popup()->part(QStringLiteral("frameHolder"));
        ASSERT_TRUE(ribbon && frame) << where;
        const QRectF top = ribbon->mapRectToScene(QRectF(QPointF(), ribbon->size()));
        const QRectF below = frame->mapRectToScene(QRectF(QPointF(), frame->size()));
        EXPECT_LE(top.bottom(), below.top())
            << where << ": the ribbon ends at " << top.bottom() << ", the frame starts at " << below.top();
    }
    EOGTreasureChestFrameComponent* chests() const { return popup() ? popup()->treasureChestFrame() : nullptr; }
    // Answers the chests' request with these prizes and the player's record after them.
    void answerChests(const Json& treasures, const Json& user = {{"coins", 900}, {"keys", 0}}) {
        service->last().onResult({{"_returnCode", 0}, {"result", {{"treasures", treasures}, {"user", user}}}});
    }

    // A won round with this many keys and chests, its chests opened and answered with these prizes,
    // and their opening played out.
    void openChests(qint32 keys, qint32 chests, const Json& treasures) {
        profile()->setKeys(keys);
        evaluate(wonRound(chests));
        driver.advance(2500);
        driver.tap(QStringLiteral("openChestsButton"));
        driver.advance(1200);
        answerChests(treasures);
        driver.advance(4000);
    }

    Driver driver;
    std::shared_ptr<ChestRecordingService> service;
};

}  // namespace caldmere::testing
