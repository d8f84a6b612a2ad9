// A reply of the game server as the call layer takes it: posted for, answered with the input, read
// (size and nesting bounded, return code, notifications) and handed to the result callback, which
// builds every kind of record from what it carries, as the commands do with the replies they expect.

#include "FuzzSupport.h"

#include "core/util/BuildInfo.h"
#include "framework/Context.h"
#include "net/LegacyServiceCall.h"

#include "core/records/AchievementDTO.h"
#include "core/records/AchievementReceivedDTO.h"
#include "core/records/AwardDTO.h"
#include "core/records/BillboardActionDTO.h"
#include "core/records/BillboardActionItemDTO.h"
#include "core/records/BillboardClientEventDTO.h"
#include "core/records/BillboardDTO.h"
#include "core/records/BillboardDisplayDTO.h"
#include "core/records/BillboardImageDTO.h"
#include "core/records/BingoCalledDTO.h"
#include "core/records/BingoNumberVO.h"
#include "core/records/CardColumnVO.h"
#include "core/records/CardNumberVO.h"
#include "core/records/CardVO.h"
#include "core/records/CollectionItemDTO.h"
#include "core/records/CurrencyPackageDTO.h"
#include "core/records/DailyBonusDTO.h"
#include "core/records/DailyPrizeDTO.h"
#include "core/records/DaubDTO.h"
#include "core/records/FacebookFeedpostDTO.h"
#include "core/records/FriendDTO.h"
#include "core/records/GameChatDTO.h"
#include "core/records/GameNumberCalledDTO.h"
#include "core/records/GameRoomVO.h"
#include "core/records/GiftDTO.h"
#include "core/records/InboxMessageDTO.h"
#include "core/records/InvitableFriendDTO.h"
#include "core/records/JackpotStatusDTO.h"
#include "core/records/LevelDTO.h"
#include "core/records/LevelUpDTO.h"
#include "core/records/LobbyVO.h"
#include "core/records/NewInboxMessageDTO.h"
#include "core/records/PayLineDTO.h"
#include "core/records/PowerUpsDTO.h"
#include "core/records/PowerupDTO.h"
#include "core/records/PowerupVO.h"
#include "core/records/RacePowerUpDTO.h"
#include "core/records/RoomDTO.h"
#include "core/records/RoundDTO.h"
#include "core/records/RoundResultDTO.h"
#include "core/records/SessionDTO.h"
#include "core/records/SettingsDTO.h"
#include "core/records/SlotMachineDTO.h"
#include "core/records/SlotReelDTO.h"
#include "core/records/SlotSymbolDTO.h"
#include "core/records/SocialNetworkFriendDTO.h"
#include "core/records/SpinResultDTO.h"
#include "core/records/StatusDTO.h"
#include "core/records/StorePackageDTO.h"
#include "core/records/StoryDTO.h"
#include "core/records/SuperChargedSettingsDTO.h"
#include "core/records/SurveyAnswerDTO.h"
#include "core/records/SurveyDTO.h"
#include "core/records/SurveyQuestionDTO.h"
#include "core/records/SymbolEffectDTO.h"
#include "core/records/TournamentDTO.h"
#include "core/records/TournamentPlayerDTO.h"
#include "core/records/TournamentStatusDTO.h"
#include "core/records/UserBoughtCardsDTO.h"
#include "core/records/UserDTO.h"
#include "core/records/UserFinishedTournamentDTO.h"
#include "core/records/UserReceivedCardsDTO.h"
#include "core/records/UserReceivedPowerUpDTO.h"
#include "core/records/UserUsedNormalPowerUpDTO.h"
#include "core/records/UserVO.h"
#include "core/records/WinningLineDTO.h"

using namespace caldmere;

namespace {

// Answers the one request with the input, when asked to.
class ReplyHttp : public Http {
public:
    // Nothing is answered here: the callback is only kept, so no request leaves the process and
    // the reply comes when answer() is called. A second send before that replaces the first
    // callback.
    void send(const HttpRequest&, Callback callback) override { pending_ = std::move(callback); }
    void answer(const QByteArray& body) {
        // The callback is taken out and the member emptied before it runs. A request sent from
        // inside the callback is then kept for the next answer() instead of being wiped, and one
        // callback is not run twice.
        Callback callback = std::move(pending_);
        pending_ = nullptr;
        // With nothing pending the input is dropped. The transport always reports success with
        // status 200, so the input decides only the body.
        if (callback) callback(HttpReply{HttpReply::Error::None, 200, body, {}});
    }

private:
    Callback pending_;
};

// Discards every message, so that replies which are nearly all malformed do not flood the output.
class SilentLog : public ILogService {
public:
    void sendMessage(const QString&, const LogCaller&, const std::any&) override {}
};

// Makes one record of type R and throws it away, since only the reading of the value is under
// test.
template <class R>
void build(const Json& source) {
    // The choice is made at compile time, and the branch not taken is discarded, so a record needs
    // to work with only one of the two factories.
    if constexpr (std::is_base_of_v<AbstractDTO, R>)
        (void)makeDTO<R>(source);
    else
        (void)makeVO<R>(source);
}

using Builder = void (*)(const Json&);
// Every instantiation of build has the same signature, which lets one loop run them all. A record
// type is covered only if it is listed here, so a new one needs its include and its entry.
const Builder builders[] = {
    &build<AchievementDTO>,
    &build<AchievementReceivedDTO>,
    &build<AwardDTO>,
    &build<BillboardActionDTO>,
    &build<BillboardActionItemDTO>,
    &build<BillboardClientEventDTO>,
    &build<BillboardDTO>,
    &build<BillboardDisplayDTO>,
    &build<BillboardImageDTO>,
    &build<BingoCalledDTO>,
    &build<BingoNumberVO>,
    &build<CardColumnVO>,
    &build<CardNumberVO>,
    &build<CardVO>,
    &build<CollectionItemDTO>,
    &build<CurrencyPackageDTO>,
    &build<DailyBonusDTO>,
    &build<DailyPrizeDTO>,
    &build<DaubDTO>,
    &build<FacebookFeedpostDTO>,
    &build<FriendDTO>,
    &build<GameChatDTO>,
    &build<GameNumberCalledDTO>,
    &build<GameRoomVO>,
    &build<GiftDTO>,
    &build<InboxMessageDTO>,
    &build<InvitableFriendDTO>,
    &build<JackpotStatusDTO>,
    &build<LevelDTO>,
    &build<LevelUpDTO>,
    &build<LobbyVO>,
    &build<NewInboxMessageDTO>,
    &build<PayLineDTO>,
    &build<PowerUpsDTO>,
    &build<PowerupDTO>,
    &build<PowerupVO>,
    &build<RacePowerUpDTO>,
    &build<RoomDTO>,
    &build<RoundDTO>,
    &build<RoundResultDTO>,
    &build<SessionDTO>,
    &build<SettingsDTO>,
    &build<SlotMachineDTO>,
    &build<SlotReelDTO>,
    &build<SlotSymbolDTO>,
    &build<SocialNetworkFriendDTO>,
    &build<SpinResultDTO>,
    &build<StatusDTO>,
    &build<StorePackageDTO>,
    &build<StoryDTO>,
    &build<SuperChargedSettingsDTO>,
    &build<SurveyAnswerDTO>,
    &build<SurveyDTO>,
    &build<SurveyQuestionDTO>,
    &build<SymbolEffectDTO>,
    &build<TournamentDTO>,
    &build<TournamentPlayerDTO>,
    &build<TournamentStatusDTO>,
    &build<UserBoughtCardsDTO>,
    &build<UserDTO>,
    &build<UserFinishedTournamentDTO>,
    &build<UserReceivedCardsDTO>,
    &build<UserReceivedPowerUpDTO>,
    &build<UserUsedNormalPowerUpDTO>,
    &build<UserVO>,
    &build<WinningLineDTO>,
};

// Every record from the value; an error one of them throws is the command's, which the barrier
// around the reply's handler stops in the client.
void buildAll(const Json& source) {
    for (Builder each : builders) {
        // The try sits inside the loop, so a record that refuses the value does not keep the ones
        // after it from being tried.
        try {
            each(source);
        } catch (const std::exception&) {
        }
    }
}

// The constructor's body runs after all members are initialised, so http already exists when it is
// mapped, although it is declared last.
struct Server {
    Server() {
        BuildInfo::setVersionAndSKU(QStringLiteral("2.13.0"), QStringLiteral("GOOGLE_CALDMERE"));
        // Mapped under its interface, while the member keeps the concrete type so that the target
        // can reach answer().
        context.injector().mapValue<Http>(http);
        context.injector().mapValue<ILogService>(std::make_shared<SilentLog>());
    }
    Context context;
    // Built from the context's injector, so it must stay declared after context; it is also
    // destroyed before it.
    Injector::Scope scope{context.injector()};
    std::shared_ptr<ReplyHttp> http = std::make_shared<ReplyHttp>();
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::ensureApplication();
    // Made on the first input and never deleted, so whatever the context holds carries over from
    // one input to the next.
    static Server* server = new Server;
    // A new call for each input, though all of them share the one ReplyHttp.
    auto call = server->context.injector().make<LegacyServiceCall>();
    call->populate(QStringLiteral("http://127.0.0.1:1/call"), QStringLiteral("ProfileService"),
                   QStringLiteral("getProfile"), Json::array({"1234"}), 42);
    call->addHandlers(
        [](const Json& reply) {
            // The whole reply goes through the builders first, so they also meet the envelope
            // itself and not only its result.
            buildAll(reply);
            const auto result = reply.find("result");
            if (result == reply.end()) return;
            buildAll(*result);
            // Only arrays and objects go on. A plain value would iterate as a single element,
            // itself, and be built a second time.
            if (!result->is_structured()) return;
            int taken = 0;
            for (const Json& each : *result) {
                // Bounds the work on a long result: of 20 elements the first 16 are built, and the
                // 17th raises taken to 17 and ends the loop. One reply thus costs at most 18
                // passes over the table: itself, its result and 16 elements.
                if (++taken > 16) break;
                buildAll(each);
            }
        },
        [](const ServiceFault&) { return QString(); });
    // Comes after populate and addHandlers and before answer(), which has something to run only
    // once a request has been sent.
    call->load();
    try {
        // This constructor copies the bytes, unlike fuzz::bytesOf, so the body stays valid even if
        // it is kept after the fuzzer's buffer is gone. The length is passed along, so zero bytes
        // inside the input do not cut it short.
        server->http->answer(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    } catch (const std::exception&) {
        // The barrier around the transport's completion stops it in the client.
    }
    return 0;
}
