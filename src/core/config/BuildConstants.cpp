/*
 * Every accessor reads through one pointer: null selects the shipped values, built once on first
 * use, and otherwise the innermost override answers.
 */
#include "core/config/BuildConstants.h"

namespace caldmere {

namespace {
const BuildSwitches* overridden = nullptr;
}  // namespace

const BuildSwitches& BuildSwitches::current() {
    static const BuildSwitches build = shipped();
    return overridden ? *overridden : build;
}

// Saves the earlier pointer before replacing it. With A then B, B keeps A's address, so ending B
// brings A back and ending A brings back the shipped values.
BuildSwitches::Override::Override(BuildSwitches switches) : switches_(std::move(switches)), previous_(overridden) {
    overridden = &switches_;
}

// Overrides must end in reverse order of creation, and references taken from current() while one
// is in force must not outlive it.
BuildSwitches::Override::~Override() { overridden = previous_; }

const BuildConstants& BuildConstants::current() { return BuildSwitches::current().features; }
const VariantInfo& VariantInfo::current() { return BuildSwitches::current().variant; }
const Edition& Edition::current() { return BuildSwitches::current().edition; }
const AppStore& AppStore::current() { return BuildSwitches::current().store; }
const ThirdPartyConstants& ThirdPartyConstants::current() { return BuildSwitches::current().thirdParty; }
const AgeCheqConstants& AgeCheqConstants::current() { return BuildSwitches::current().ageCheq; }

}  // namespace caldmere
