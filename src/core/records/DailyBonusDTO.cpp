/*
 * Flattens the nested daily bonus reply into plain amounts, the next bonus's total and time, and a
 * ready flag. The base fill runs first, and the values worked out here then overwrite what it set.
 */
#include "core/records/DailyBonusDTO.h"

#include "core/records/JsonRead.h"

namespace caldmere {

using jsonread::present;
using jsonread::wholeNumber;

void DailyBonusDTO::setData(const Json& source) {
    AbstractDTO::setData(source);
    // A group the source lacks leaves its fields as they stood after the base fill.
    if (const Json* parts = present(source, "amounts")) {
        // A group that is there is read whole; an amount missing inside it counts 0.
        if (const Json* base = present(*parts, "base")) {
            basePart = wholeNumber(*base, "tokens");
            coinsBasePart = wholeNumber(*base, "coins");
        }
        if (const Json* email = present(*parts, "email")) {
            emailPart = wholeNumber(*email, "tokens");
            coinsEmailPart = wholeNumber(*email, "coins");
        }
        if (const Json* collection = present(*parts, "collection")) postcardPart = wholeNumber(*collection, "tokens");
        if (const Json* platinum = present(*parts, "platinumSubscription")) {
            platinumKeys = wholeNumber(*platinum, "keys");
            platinumPowerUps = wholeNumber(*platinum, "powerUps");
            platinumTokens = wholeNumber(*platinum, "tokens");
        }
        if (const Json* slots = present(*parts, "slots")) slotsCoins = wholeNumber(*slots, "coins");
    }
    if (const Json* next = present(source, "next")) {
        // Zeroed first because the loop adds to it; otherwise a second fill would pile onto the
        // first. Groups with 20 and 10 tokens give 30.
        nextAmount = 0;
        if (const Json* nextParts = jsonread::member(*next, "amounts"))
            jsonread::forEachEntry(*nextParts, [this](const Json& part) { nextAmount += wholeNumber(part, "tokens"); });
        if (jsonread::member(*next, "time")) nextTime = wholeNumber(*next, "time");
        // Read after "time", so "in" wins when both are there.
        if (jsonread::member(*next, "in")) nextTime = wholeNumber(*next, "in");
    }
    // Loose equality with 0: a number or a text that reads as zero; none and objects never do.
    const Json* in = jsonread::member(source, "in");
    // Assigned on every fill: 0 and "0" make it true, while 30 or a missing "in" makes it false.
    isReady = in && !in->is_null() && !in->is_object() && loose::toNumber(*in) == 0;
}

}  // namespace caldmere
