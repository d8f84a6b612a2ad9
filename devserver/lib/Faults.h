#pragma once
// Faults that tests set on any (service, method): fail with a return code, hang (never answer), or
// answer the given JSON, each for a number of calls. Sub-calls of a batch are matched too.

#include "devserver/lib/Json.h"

#include <deque>
#include <map>
#include <optional>

namespace caldmere::devserver {

struct Fault {
    enum class Kind { Fail, Hang, Answer };
    Kind kind = Kind::Fail;
    int code = 0;  // the return code of a failure
    Json answer;   // the whole reply of an answer
};

class Faults {
public:
    // Each rule holds for `times` matching calls, after the rules set before it on the same method.
    void fail(const QString& service, const QString& method, int code, int times = 1);
    void hang(const QString& service, const QString& method, int times = 1);
    void answer(const QString& service, const QString& method, Json reply, int times = 1);
    // Fails a whole batch, for `times` batches that hold a sub-call of this method; the batches
    // without one, and the sub-calls themselves, go on as usual.
    void failBatch(const QString& subMethod, int code, int times = 1);
    void clear() {
        rules_.clear();
        batchRules_.clear();
    }

    // The fault for one call to the method, used up by taking it; nothing when none is set.
    std::optional<Fault> take(const QString& service, const QString& method);
    // The same for a call with its parameters: a batch rule is tried first.
    std::optional<Fault> take(const QString& service, const QString& method, const Json& parameters);

private:
    struct Rule {
        Fault fault;
        int remaining;
    };
    void add(const QString& service, const QString& method, Fault fault, int times);

    std::map<std::pair<QString, QString>, std::deque<Rule>> rules_;
    std::map<QString, Rule> batchRules_;  // by the sub-call's method
};

}  // namespace caldmere::devserver
