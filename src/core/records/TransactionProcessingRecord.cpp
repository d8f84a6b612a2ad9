/*
 * Keeps the journal entry of one store purchase: who buys what, and the growing history of states
 * the purchase went through. Progress enters through updateState, which appends to three parallel
 * lists (state, time, data) and can hand the record to a journal; finalize closes it against
 * further updates. encodeList and decodeList turn lists of records into an AMF block and back,
 * both driven by the one table in storedMembers. The constructor obeys two class-wide switches,
 * which decodeList and simpleClone turn on while they make records. Texts meant for logs pass the
 * purchase data through masked first.
 */
#include "core/records/TransactionProcessingRecord.h"

#include "core/amf/AmfDecoder.h"
#include "core/amf/AmfEncoder.h"
#include "core/amf/AmfJson.h"
#include "core/contracts/ITransactionMonitor.h"
#include "core/records/CurrencyPackageDTO.h"
#include "core/records/Record.h"
#include "framework/Injector.h"
#include "platform/BoundedJson.h"

#include <QDateTime>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace caldmere {

// Read by the constructor: while this is on it sets nothing but the clock, so decodeList can make
// an empty record and fill it member by member.
bool TransactionProcessingRecord::DESERIALIZING = false;
// While this is on the constructor accepts a null package and leaves productId and purchaseItems
// unset; simpleClone copies them afterwards.
bool TransactionProcessingRecord::cloning_ = false;

namespace {

using Record = TransactionProcessingRecord;

// Gives JSON on one line. The replace handler puts a substitute character for invalid UTF-8, where
// the default handler would throw in the middle of a state update or a log call.
QString dumpJson(const Json& value) { return toQString(value.dump(-1, ' ', false, Json::error_handler_t::replace)); }

// Holds a class-wide switch on for a stretch of code, and puts it back even when that throws.
class SwitchOn {
public:
    // The old value is saved before the flag is set, so a switch nested in another of the same
    // flag leaves it on when the inner one ends.
    explicit SwitchOn(bool& flag) : flag_(flag), previous_(flag) { flag_ = true; }
    ~SwitchOn() { flag_ = previous_; }
    SwitchOn(const SwitchOn&) = delete;
    SwitchOn& operator=(const SwitchOn&) = delete;

private:
    bool& flag_;
    bool previous_;
};

// The purchase data and signature of the store's purchase object, wherever they sit.
constexpr int kMaskDepth = 64;
const QString kMask = QStringLiteral("***");

// Returns a copy with the secret members replaced at whatever level they sit. The flag is only
// ever raised here, never lowered, so the caller must start it at false. A plain value comes back
// as it is, at any depth.
Json masked(const Json& value, bool& changed, int depth = 0) {
    if (!value.is_structured()) return value;
    // Bounds the recursion: an object or array found 64 levels down is replaced whole, since its
    // members will not be looked at.
    if (depth >= kMaskDepth) {
        changed = true;
        return toStd(kMask);
    }
    Json result = value;
    if (result.is_object()) {
        for (auto it = result.begin(); it != result.end(); ++it) {
            const QString key = toQString(it.key());
            // The store's purchase data holds the purchase token; the answers carry it as order_data.
            if (key == Record::PURCHASE_DATA_KEY || key == Record::SIGNATURE_KEY || key == QLatin1String("jsonData") ||
                key == QLatin1String("order_data") || key == QLatin1String("purchaseToken")) {
                // The whole value goes, whatever its kind, so there is no need to descend into it.
                it.value() = toStd(kMask);
                changed = true;
            } else {
                it.value() = masked(it.value(), changed, depth + 1);
            }
        }
    } else {
        for (auto& item : result) item = masked(item, changed, depth + 1);
    }
    return result;
}

// Masks a history entry, which is stored as JSON text. When nothing was masked the original text
// is returned rather than a fresh dump, so its spacing and form stay as they were.
QString maskedText(const QString& jsonText) {
    const std::optional<Json> parsed = BoundedJson::parse(jsonText.toStdString());
    if (!parsed) return jsonText;
    bool changed = false;
    const Json hidden = masked(*parsed, changed);
    return changed ? dumpJson(hidden) : jsonText;
}

// Carries a failed conversion out of the write functions of storedMembers, which return a plain
// value and have no other way to report it. encodeList catches it and turns it into its error
// text.
struct Unstorable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Keeps a null text apart from an empty one: null is stored as AMF null, which readText turns back
// into a null QString, while an empty text is stored as a text.
AmfValue textValue(const QString& text) { return text.isNull() ? AmfValue(nullptr) : AmfValue(text); }

AmfValue jsonValue(const Json& value) {
    auto converted = amfFromJson(value);
    if (!converted) throw Unstorable("data nested too deep to store");
    return *converted;
}

// The store's purchase object, wherever it sits in a record's data, is written as the typed
// object the billing extension's class makes, its four members sealed in their order.
const std::array<QString, 4> kPurchaseMembers = {QStringLiteral("itemId"), QStringLiteral("jsonData"),
                                                 QStringLiteral("signature"), QStringLiteral("developerPayload")};

// Matches an untyped object with exactly the four members, each a text. A fifth member, a missing
// one or a null signature leaves the object as it is. An object already typed has a class name and
// so is not matched again.
bool isPurchaseShaped(const AmfObject& object) {
    if (!object.className.isEmpty() || !object.sealed.empty() ||
        object.dynamicMembers.size() != kPurchaseMembers.size())
        return false;
    for (const QString& name : kPurchaseMembers) {
        const AmfValue* member = object.member(name);
        if (!member || !member->as<QString>()) return false;
    }
    return true;
}

// Walks the whole tree and changes matching objects in place. The parameter is const, but arrays
// and objects are held by shared pointer, so the caller's value shows the change.
void typePurchases(const AmfValue& value) {
    if (const auto* list = std::get_if<std::shared_ptr<AmfArray>>(&value.variant())) {
        for (const AmfValue& item : (*list)->dense) typePurchases(item);
        for (const auto& [key, item] : (*list)->associative) typePurchases(item);
        return;
    }
    const auto* object = std::get_if<std::shared_ptr<AmfObject>>(&value.variant());
    if (!object) return;
    AmfObject& target = **object;
    if (isPurchaseShaped(target)) {
        AmfMembers sealed;
        // Built in the order of kPurchaseMembers, not in the order of the JSON. The values are
        // copied out before dynamicMembers is cleared below, because that is where member() finds
        // them.
        for (const QString& name : kPurchaseMembers) sealed.emplace_back(name, *target.member(name));
        target.className = Record::PURCHASE_ALIAS;
        target.sealed = std::move(sealed);
        target.dynamic = false;
        target.dynamicMembers.clear();
        return;
    }
    for (const auto& [key, item] : target.sealed) typePurchases(item);
    for (const auto& [key, item] : target.dynamicMembers) typePurchases(item);
}

// Used for currentData only; purchaseItems goes through jsonValue and is never searched for
// purchase objects.
AmfValue dataValue(const Json& value) {
    AmfValue converted = jsonValue(value);
    typePurchases(converted);
    return converted;
}

AmfValue textVector(const QStringList& texts) {
    std::vector<AmfValue> items(texts.begin(), texts.end());
    return makeAmfVector(AmfVector::Kind::Object, std::move(items), Record::TEXT_ALIAS);
}

// The read functions share one contract: null or undefined resets the member to its empty value
// and succeeds, while a value of another kind returns false, upon which decodeList gives up the
// whole list. There is no conversion, so the number 1 is not accepted as true.
bool readBool(const AmfValue& value, bool& into) {
    if (value.isNull() || value.isUndefined()) {
        into = false;
        return true;
    }
    if (auto b = value.as<bool>()) {
        into = *b;
        return true;
    }
    return false;
}

bool readText(const AmfValue& value, QString& into) {
    if (value.isNull() || value.isUndefined()) {
        into = QString();
        return true;
    }
    if (auto s = value.as<QString>()) {
        into = *s;
        return true;
    }
    return false;
}

// Null gets no special case here; whatever amfToJson makes of it is stored. On failure the target
// stays unchanged.
bool readJson(const AmfValue& value, Json& into) {
    auto converted = amfToJson(value);
    if (!converted) return false;
    into = std::move(*converted);
    return true;
}

// The items of a vector or of a dense array.
const std::vector<AmfValue>* listItems(const AmfValue& value) {
    // The pointer leads into the value passed in, so it holds only while that value lives. Of an
    // array, just the dense part counts; associative members are ignored.
    if (auto vector = value.vector()) return &vector->items;
    if (auto array = value.array()) return &array->dense;
    return nullptr;
}

// The list is cleared first and filled as it goes, so after a false return it may hold the items
// read before the bad one. decodeList drops such a record.
bool readTexts(const AmfValue& value, QStringList& into) {
    into.clear();
    if (value.isNull() || value.isUndefined()) return true;
    auto items = listItems(value);
    if (!items) return false;
    for (const AmfValue& item : *items) {
        auto s = item.as<QString>();
        if (!s) return false;
        into.push_back(*s);
    }
    return true;
}

bool readNumbers(const AmfValue& value, std::vector<double>& into) {
    into.clear();
    if (value.isNull() || value.isUndefined()) return true;
    auto items = listItems(value);
    if (!items) return false;
    for (const AmfValue& item : *items) {
        if (!item.isNumber()) return false;
        into.push_back(item.number());
    }
    return true;
}

}  // namespace

// One stored member: how it is written, and how it is read back by name.
struct TransactionProcessingRecord::StoredMember {
    // The member's key in the stored object. If it is changed, lists stored under the old key
    // still decode, but the member keeps its default there.
    const char* name;
    // Plain function pointers, so the lambdas in the table can't capture anything; all they need
    // comes in through the record.
    AmfValue (*write)(const Record&);
    bool (*read)(Record&, const AmfValue&);
};

// The single table behind both encodeList and decodeList, so a member added here is written and
// read at once. The order of the entries is the order of the sealed members in the block; reading
// goes by name and doesn't depend on it. The clock and a scheduled update are not stored.
const std::vector<Record::StoredMember>& Record::storedMembers() {
    static const std::vector<StoredMember> members = {
        {"purchaseItems", [](const Record& r) { return jsonValue(r.purchaseItems); },
         [](Record& r, const AmfValue& v) { return readJson(v, r.purchaseItems); }},
        {"requiresReceiptProcessing", [](const Record& r) { return AmfValue(r.requiresReceiptProcessing); },
         [](Record& r, const AmfValue& v) { return readBool(v, r.requiresReceiptProcessing); }},
        {"requiresIAPConsumption", [](const Record& r) { return AmfValue(r.requiresIAPConsumption); },
         [](Record& r, const AmfValue& v) { return readBool(v, r.requiresIAPConsumption); }},
        {"userId", [](const Record& r) { return textValue(r.userId); },
         [](Record& r, const AmfValue& v) { return readText(v, r.userId); }},
        {"productId", [](const Record& r) { return textValue(r.productId); },
         [](Record& r, const AmfValue& v) { return readText(v, r.productId); }},
        {"serviceName", [](const Record& r) { return textValue(r.serviceName); },
         [](Record& r, const AmfValue& v) { return readText(v, r.serviceName); }},
        {"currentData", [](const Record& r) { return dataValue(r.currentData_); },
         [](Record& r, const AmfValue& v) { return readJson(v, r.currentData_); }},
        {"stateHistoryText", [](const Record& r) { return textVector(r.stateHistoryText_); },
         [](Record& r, const AmfValue& v) { return readTexts(v, r.stateHistoryText_); }},
        {"stateHistoryDates",
         [](const Record& r) {
             // Times are stored as doubles, the type they have in memory, so they come back
             // exactly; matches compares creation times with ==.
             std::vector<AmfValue> items(r.stateHistoryDates_.begin(), r.stateHistoryDates_.end());
             return AmfValue(makeAmfVector(AmfVector::Kind::Double, std::move(items)));
         },
         [](Record& r, const AmfValue& v) { return readNumbers(v, r.stateHistoryDates_); }},
        {"stateHistoryData", [](const Record& r) { return textVector(r.stateHistoryData_); },
         [](Record& r, const AmfValue& v) { return readTexts(v, r.stateHistoryData_); }},
    };
    return members;
}

std::shared_ptr<Clock> Record::findClock() {
    if (auto clock = findMapped<Clock>()) return clock;
    // Outside a context (never in the application) the records share one real clock.
    static auto* fallback = new std::shared_ptr<Clock>(Clock::real());
    return *fallback;
}

Record::TransactionProcessingRecord(const QString& serviceName, const QString& userId,
                                    const std::shared_ptr<CurrencyPackageDTO>& package, bool requiresReceiptProcessing,
                                    bool requiresIAPConsumption)
    : clock_(findClock()) {
    // Must come before the argument check, since decodeList makes its records without arguments.
    if (DESERIALIZING) return;
    // A clone may lack the package but not the service name or the user id, so simpleClone throws
    // too when either is empty.
    if (serviceName.isEmpty() || userId.isEmpty() || (!package && !cloning_))
        throw std::invalid_argument("Invalid constructor arguments");
    this->serviceName = serviceName;
    this->userId = userId;
    if (!cloning_) {
        productId = package->id;
        // This changes the caller's package: null items become an empty object there before the
        // amounts are read.
        if (package->items.is_null()) package->items = Json::object();
        purchaseItems = {
            {"profileModelDelta",
             {{"coin", package->coins()}, {"token", package->tokens()}, {"keys", package->keys()}}},
            {"powerupModelDelta", {{"powerupCount", package->powerUps()}}},
        };
    }
    this->requiresReceiptProcessing = requiresReceiptProcessing;
    this->requiresIAPConsumption = requiresIAPConsumption;
    // Makes the creation state the first history entry, whose time createdTimestamp later returns.
    updateState(IAP_TRANSACTION_RECORD_CREATED);
}

bool Record::isUnexpectedState(const QString& state) {
    return !state.isEmpty() && state.startsWith(UNEXPECTED_STATE_PREFIX);
}

// Being finalized rests on the current data, not on the state text, so it survives encoding along
// with currentData.
bool Record::isFinalized() const { return currentData_.is_string() && toQString(currentData_) == FINALIZED; }

bool Record::hasUnexpectedStateHistory() const {
    return std::any_of(stateHistoryText_.begin(), stateHistoryText_.end(), isUnexpectedState);
}

QString Record::getCurrentState() const { return stateHistoryText_.isEmpty() ? QString() : stateHistoryText_.last(); }

// NaN stands for a record without history. As NaN compares false with everything, matches and
// isMoreRecentThan both answer false for such a record.
double Record::lastUpdateTimestamp() const {
    return stateHistoryDates_.empty() ? std::numeric_limits<double>::quiet_NaN() : stateHistoryDates_.back();
}

double Record::createdTimestamp() const {
    return stateHistoryDates_.empty() ? std::numeric_limits<double>::quiet_NaN() : stateHistoryDates_.front();
}

bool Record::hasPendingUpdate() const { return pending_.active(); }

// Appends one entry to the history, at once or after a delay. Only one delayed update can wait at
// a time: a later call of either kind replaces or cancels it. On a finalized record an update is
// dropped, and a delayed one is checked when it comes due, not when it is scheduled.
void Record::updateState(const QString& state, const Json& data, qint32 delayMs,
                         const std::shared_ptr<ITransactionMonitor>& journal) {
    if (delayMs > 0) {
        // Replacing the handle cancels the state scheduled before.
        pending_ = clock_->after(delayMs, [this, state, data, journal] { updateState(state, data, -1, journal); });
        return;
    }
    // Comes before the finalized check, so a call on a finalized record still cancels what was
    // waiting.
    pending_.cancel();
    if (isFinalized()) return;
    // The three lists grow together, one item each, because index i means the same update in all
    // of them and decodeList rejects a record whose lists differ in length.
    stateHistoryText_.push_back(state);
    stateHistoryDates_.push_back(double(clock_->now()));
    stateHistoryData_.push_back(dumpJson(data));
    // The history keeps every payload, but empty data leaves the current data of the earlier state
    // in force.
    if (!isEmptySource(data)) currentData_ = data;
    // Comes last, so the journal receives the record with its new entry complete. shared_from_this
    // needs a record that is owned by a shared_ptr.
    if (journal) journal->storeTransactionRecord(shared_from_this());
}

// Searches from the newest entry back, so a state reached twice gives its latest data. An empty or
// unrecorded state gives the text null, which is itself valid JSON.
QString Record::getJSONDataStringForHistoryState(const QString& state) const {
    if (!state.isEmpty())
        for (qsizetype i = stateHistoryText_.size() - 1; i >= 0; --i)
            if (stateHistoryText_[i] == state && i < stateHistoryData_.size()) return stateHistoryData_[i];
    return QStringLiteral("null");
}

// With exact off, the text is taken as a prefix: "FINALIZED:" finds an entry such as
// "FINALIZED:X", whatever state X was.
bool Record::hasStateInHistory(const QString& state, bool exact) const {
    return std::any_of(stateHistoryText_.begin(), stateHistoryText_.end(),
                       [&](const QString& recorded) { return exact ? recorded == state : recorded.startsWith(state); });
}

// A purchase is recognized by its user and creation time, since both stay the same while the
// history grows and both are copied by simpleClone.
bool Record::matches(const TransactionProcessingRecord& other) const {
    return userId == other.userId && createdTimestamp() == other.createdTimestamp();
}

// A later last update wins. At equal times, a different current state counts as more recent, and
// so does being finalized when the other record is not.
bool Record::isMoreRecentThan(const TransactionProcessingRecord& other) const {
    if (&other == this) return false;
    const double mine = lastUpdateTimestamp(), theirs = other.lastUpdateTimestamp();
    if (theirs < mine) return true;
    return theirs == mine && (getCurrentState() != other.getCurrentState() || (isFinalized() && !other.isFinalized()));
}

// Takes over all stored members, so afterwards this record matches the other. Its clock and any
// update it has scheduled remain its own. A member added to storedMembers has to be added here and
// in simpleClone as well.
void Record::setFrom(const TransactionProcessingRecord& other) {
    stateHistoryText_ = other.stateHistoryText_;
    stateHistoryDates_ = other.stateHistoryDates_;
    stateHistoryData_ = other.stateHistoryData_;
    currentData_ = other.currentData_;
    purchaseItems = other.purchaseItems;
    requiresReceiptProcessing = other.requiresReceiptProcessing;
    requiresIAPConsumption = other.requiresIAPConsumption;
    userId = other.userId;
    serviceName = other.serviceName;
    productId = other.productId;
}

// Keeps the last state readable behind the prefix: state X becomes "FINALIZED:X". The data passed
// along is what isFinalized looks for, and a second call does nothing.
void Record::finalize() {
    if (!isFinalized()) updateState(QStringLiteral("FINALIZED:") + getCurrentState(), toStd(FINALIZED));
}

std::shared_ptr<TransactionProcessingRecord> Record::simpleClone() const {
    std::shared_ptr<TransactionProcessingRecord> clone;
    {
        // The inner block ends the switch as soon as the record is made, even when the constructor
        // throws.
        SwitchOn cloning(cloning_);
        clone = std::make_shared<TransactionProcessingRecord>(serviceName, userId, nullptr, requiresReceiptProcessing,
                                                              requiresIAPConsumption);
    }
    // Overwrites the creation entry the constructor has just added; the clone thus keeps the
    // original times and still matches its source. An update waiting on the source is not copied.
    clone->stateHistoryText_ = stateHistoryText_;
    clone->stateHistoryDates_ = stateHistoryDates_;
    clone->stateHistoryData_ = stateHistoryData_;
    clone->purchaseItems = purchaseItems;
    clone->currentData_ = currentData_;
    clone->productId = productId;
    return clone;
}

// Decides from the last state alone where an interrupted purchase picks up again. A receipt whose
// processing had begun or failed is sent again, just like one not yet sent; states not named here
// resume nothing.
Record::Resumption Record::resumption() const {
    const QString state = getCurrentState();
    if (state == IAP_TRANSACTION_SUCCESSFUL || state == VELKA_TRANSACTION_RECEIPT_PROCESSING_COMMENCED ||
        state == VELKA_TRANSACTION_RECEIPT_PROCESSING_FAILED)
        return Resumption::SendReceipt;
    if (state == IAP_POST_FLOW_COMPLETE_IAP_ITEM_CONSUME_COMMENCED) return Resumption::ConsumeItem;
    return Resumption::None;
}

// One unexpected state anywhere in the history is enough, even if normal states followed; the
// other conditions look at the last state only.
bool Record::isDoneAfterResumption() const {
    const QString state = getCurrentState();
    return hasUnexpectedStateHistory() || state == VELKA_TRANSACTION_RECEIPT_PROCESSING_SUCCEEDED ||
           state == VELKA_POST_TRANSACTION_PRE_PROFILE_UPDATE_SNAPSHOT ||
           state == VELKA_POST_TRANSACTION_PROFILE_DIFFERENCE_SUCCESS ||
           state == VELKA_POST_TRANSACTION_PROFILE_DIFFERENCE_FAILURE;
}

QString Record::toString() const {
    // A stored time outside the calendar's range (a date's, at most 8.64e15 ms either way) names no day.
    const double last = lastUpdateTimestamp();
    // NaN, the time of a record without history, also fails this comparison, so the conversion to
    // qint64 never sees it and the time prints empty.
    const QString when =
        std::fabs(last) <= 8.64e15 ? QDateTime::fromMSecsSinceEpoch(qint64(last)).toLocalTime().toString() : QString();
    bool changed = false;
    const QStringList lines = {
        QStringLiteral("[TransactionProcessingRecord] {") + serviceName + QStringLiteral("} for user:") + userId,
        QStringLiteral("productId:") + productId,
        QStringLiteral("currentState:") + getCurrentState(),
        QStringLiteral("timestamp:") + when,
        QStringLiteral("currentData:"),
        dumpJson(masked(currentData_, changed)),
        QStringLiteral("-------------------"),
    };
    return lines.join(u'\n');
}

// Each history entry stays a JSON text inside the array rather than becoming a nested object,
// after masking. Null texts become JSON null, including the current state of a record without
// history.
Json Record::toLoggerObject() const {
    Json data = Json::array();
    for (const QString& text : stateHistoryData_) data.push_back(toStd(maskedText(text)));
    Json texts = Json::array();
    for (const QString& text : stateHistoryText_) texts.push_back(toStd(text));
    const auto orNull = [](const QString& text) { return text.isNull() ? Json() : Json(toStd(text)); };
    return Json{
        {"type", "TransactionProcessingRecord"},
        {"userId", orNull(userId)},
        {"productId", orNull(productId)},
        {"serviceName", orNull(serviceName)},
        {"currentState", orNull(getCurrentState())},
        {"purchaseItems", purchaseItems},
        {"requiresReceiptProcessing", requiresReceiptProcessing},
        {"requiresIAPConsumption", requiresIAPConsumption},
        {"stateHistoryText", texts},
        {"stateHistoryDates", stateHistoryDates_},
        {"stateHistoryData", data},
    };
}

QString Record::toLoggerString() const { return dumpJson(toLoggerObject()); }

// The store name's case makes no difference: "Shop" and "SHOP" both give "transactions_shop".
QString Record::storageKey(const QString& storeName) { return QStringLiteral("transactions_") + storeName.toLower(); }

// All or nothing: one record whose data can't be converted makes the whole list fail, with no
// partial block. The error pointer may be null.
std::optional<QByteArray> Record::encodeList(const std::vector<std::shared_ptr<TransactionProcessingRecord>>& records,
                                             QString* error) {
    auto list = makeAmfArray();
    try {
        for (const auto& record : records) {
            AmfMembers sealed;
            for (const StoredMember& member : storedMembers())
                sealed.emplace_back(QString::fromLatin1(member.name), member.write(*record));
            list->dense.emplace_back(makeAmfObject(CLASS_ALIAS, std::move(sealed)));
        }
    } catch (const Unstorable& failure) {
        if (error) *error = QString::fromUtf8(failure.what());
        return std::nullopt;
    }
    return AmfEncoder::encode(AmfValue(list), error);
}

// The reverse of encodeList, and equally all or nothing: the first bad entry discards the records
// already read. Reasons go to the error pointer, when there is one.
std::optional<std::vector<std::shared_ptr<TransactionProcessingRecord>>> Record::decodeList(
    const QByteArray& block, const QStringList& extraAliases, QString* error) {
    using Result = std::optional<std::vector<std::shared_ptr<TransactionProcessingRecord>>>;
    const auto fail = [error](const QString& reason) -> Result {
        if (error) *error = reason;
        return std::nullopt;
    };
    // Other class names, such as the PURCHASE_ALIAS that typePurchases writes, enter the registry
    // only through extraAliases.
    AmfAliasRegistry registry{CLASS_ALIAS, TEXT_ALIAS};
    for (const QString& alias : extraAliases) registry.add(alias);
    AmfDecoder::Options options;
    options.registeredOnly = &registry;
    QString reason;
    const auto value = AmfDecoder::decode(block, options, &reason);
    if (!value) return fail(reason);
    const AmfArray* list = value->array();
    if (!list) return fail(QStringLiteral("the journal is not a list"));

    std::vector<std::shared_ptr<TransactionProcessingRecord>> records;
    // Stays on until the function returns, including the early returns through fail, and is then
    // put back by the destructor.
    SwitchOn deserializing(DESERIALIZING);
    for (const AmfValue& entry : list->dense) {
        const AmfObject* object = entry.object();
        if (!object || object->className != CLASS_ALIAS) return fail(QStringLiteral("an entry that is not a record"));
        auto record = std::make_shared<TransactionProcessingRecord>();
        for (const StoredMember& member : storedMembers()) {
            const AmfValue* stored = object->member(QString::fromLatin1(member.name));
            // An absent member is no error and keeps its default; only one that is present with
            // the wrong kind fails the list.
            if (stored && !member.read(*record, *stored))
                return fail(QStringLiteral("a record member of the wrong kind: ") + QString::fromLatin1(member.name));
        }
        // Checked once all members are in, since each list is read separately. Three absent lists
        // pass as three empty ones.
        if (record->stateHistoryText_.size() != record->stateHistoryData_.size() ||
            size_t(record->stateHistoryText_.size()) != record->stateHistoryDates_.size())
            return fail(QStringLiteral("a record whose histories differ in length"));
        records.push_back(std::move(record));
    }
    return records;
}

}  // namespace caldmere
