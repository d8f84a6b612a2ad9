#pragma once
// Achievements and scores for a games service. Nothing hears them in this build.
// SUBMIT_3RD_PARTY_ACHIEVEMENT carries the achievement record (std::shared_ptr<AchievementDTO>).

#include "core/events/AbstractEvent.h"

#include <memory>

namespace caldmere {

class ThirdPartyEvent : public AbstractEvent {
public:
    using AbstractEvent::AbstractEvent;

    // The data of REPORT_3RD_PARTY_SCORE.
    struct ScoreReport {
        QString scoreType;
        QString score;
    };
    // The data of SHOW_3RD_PARTY_UI.
    struct UISpecification {
        QString thirdParty;
        std::any payload;
    };

    static std::shared_ptr<ThirdPartyEvent> createScoreReportEvent(QString scoreType, QString score) {
        return std::make_shared<ThirdPartyEvent>(REPORT_3RD_PARTY_SCORE,
                                                 ScoreReport{std::move(scoreType), std::move(score)});
    }
    static std::shared_ptr<ThirdPartyEvent> createShowUIEvent(QString thirdParty, std::any payload = {}) {
        return std::make_shared<ThirdPartyEvent>(SHOW_3RD_PARTY_UI,
                                                 UISpecification{std::move(thirdParty), std::move(payload)});
    }

    // The mixed letter case is part of the strings.
    static inline const QString LOAD_3RD_PARTY_ACHIEVEMENTS =
        QStringLiteral("ThirdPartyEvent::load_3rd_party_Achievements");
    static inline const QString SHOW_3RD_PARTY_UI = QStringLiteral("ThirdPartyEvent::show_3rd_party_UI");
    static inline const QString SUBMIT_3RD_PARTY_ACHIEVEMENT = QStringLiteral("ThirdPartyEvent::submit_achievement");
    static inline const QString REPORT_3RD_PARTY_SCORE = QStringLiteral("ThirdPartyEvent::report_3rd_party_Score");
};

}  // namespace caldmere
