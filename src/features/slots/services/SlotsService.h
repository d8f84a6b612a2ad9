#pragma once
// The game server's slot machine service: a spin, joining a machine's city and a chat line. It keeps
// no state.

#include "core/contracts/ISlotsService.h"
#include "net/AbstractRPCService.h"

namespace caldmere {

struct SlotsServiceAPI {
    static inline const QString SERVICE_NAME = QStringLiteral("SlotsService");
    static inline const QString SPIN = QStringLiteral("spin");
    static inline const QString JOIN_CITY = QStringLiteral("joinCity");
    static inline const QString CHAT = QStringLiteral("chat");
};

class SlotsService : public AbstractRPCService, public ISlotsService {
public:
    SlotsService();

    // The machine, the bet per line and the lines travel as numbers.
    void spin(RequestId requestId, qint32 gameTitleId, qint32 betPerLine, qint32 lineCount, const QString& userId,
              ResultHandler onResult, FaultHandler onFault) override;
    // The city id travels as text.
    void joinCity(RequestId requestId, const QString& userId, const QString& cityId, ResultHandler onResult,
                  FaultHandler onFault) override;
    void chat(RequestId requestId, const QString& casinoGameId, const QString& message, const QString& userId,
              ResultHandler onResult, FaultHandler onFault) override;
};

}  // namespace caldmere
