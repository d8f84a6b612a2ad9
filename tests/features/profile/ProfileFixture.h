#pragma once
// A guest signed in on the in-memory dev server, with the lobby in front: the profile's views and
// the earned popups need the application's stage and a player.

#include "core/contracts/IAchievementModel.h"
#include "core/contracts/IAchievementsQueueModel.h"
#include "core/contracts/IProfileModel.h"
#include "core/contracts/ISessionModel.h"
#include "core/events/AMQPEvent.h"
#include "core/events/BGameEvent.h"
#include "core/records/AchievementReceivedDTO.h"
#include "core/records/SessionDTO.h"
#include "devserver/lib/DevServer.h"
#include "support/Driver.h"
#include "support/Finger.h"
#include "support/Welcome.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

namespace caldmere::testing {

class SignedIn {
public:
    explicit SignedIn(FormFactor formFactor = FormFactor::Tablet) : driver(formFactor) {
        driver.useDevServer();
        driver.start();
        signInAsNewGuest(driver, QStringLiteral("Wyn_7"));
    }

    // A part by name, shown or not.
    QQuickItem* findAny(const QString& name) const { return findIn(driver.window()->contentItem(), name); }
    static QQuickItem* findIn(QQuickItem* root, const QString& name) {
        if (!root) return nullptr;
        if (root->objectName() == name) return root;
        for (QQuickItem* child : root->childItems())
            if (QQuickItem* found = findIn(child, name)) return found;
        return nullptr;
    }

    // Every shown label of that name under ROOT.
    static void shownLabels(QQuickItem* root, const QString& name, QList<QQuickItem*>& found) {
        if (!root || !root->isVisible()) return;
        if (root->objectName() == name) found.append(root);
        for (QQuickItem* child : root->childItems()) shownLabels(child, name, found);
    }
    // The tablet's floor for the profile's small words, look.png's smallest captions: 13 px, in every
    // language, with at least one such label shown.
    void expectTheTabletsLabelsReadAtThirteenPixels(const QString& name, const std::string& where) {
        QList<QQuickItem*> labels;
        shownLabels(driver.window()->contentItem(), name, labels);
        EXPECT_FALSE(labels.isEmpty()) << where << ": no " << name.toStdString();
        for (QQuickItem* label : labels)
            EXPECT_GE(shownPixelSize(label), 12.99)
                << where << ": \"" << label->property("text").toString().toStdString() << "\" at "
                << shownPixelSize(label) << " px";
    }

    Injector& injector() { return driver.app().context().injector(); }
    Bus& bus() { return driver.app().context().bus(); }
    template <class T>
    std::shared_ptr<T> get() {
        return injector().get<T>();
    }
    QString userId() { return get<ISessionModel>()->session()->userId; }
    QString sessionId() { return get<ISessionModel>()->session()->sessionId; }

    // An earned achievement as the room's channel brings it.
    static std::shared_ptr<AchievementReceivedDTO> earned(int number, Json oneTime, Json daily = Json::object(),
                                                          Json user = {{"tokens", 0}, {"achievementRank", 0.4}},
                                                          const char* image = "") {
        return AchievementReceivedDTO::fromMessage({{"achievement",
                                                     {{"number", number},
                                                      {"name", "Achievement " + std::to_string(number)},
                                                      {"description", "Earned by a test"},
                                                      {"image", image},
                                                      {"oneTimeAward", std::move(oneTime)},
                                                      {"dailyAward", std::move(daily)}}},
                                                    {"user", std::move(user)}});
    }
    void arrive(const std::shared_ptr<AchievementReceivedDTO>& achievement) {
        bus().dispatch(std::make_shared<AMQPEvent>(AMQPEvent::ACHIEVEMENT_RECEIVED, achievement));
    }
    void expectNoProblems() { EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString(); }

    Driver driver;
};

}  // namespace caldmere::testing
