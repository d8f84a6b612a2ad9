#pragma once
// The names on the wire of the game server's survey service, which is called "Survey".

#include <QString>

namespace caldmere {

struct SurveyServiceAPI {
    static inline const QString SERVICE_NAME = QStringLiteral("Survey");
    // survey id (an integer)
    static inline const QString START = QStringLiteral("startSurvey");
    // survey id; answer id; user id (texts)
    static inline const QString ANSWER = QStringLiteral("saveAnswer");
};

}  // namespace caldmere
