#pragma once
// The settings popup's and the language row's mediators only give their views the context's
// collaborators.

#include "core/commands/AbstractMediator.h"

namespace caldmere {

class SettingsPopupComponentMediator : public AbstractMediator {};
class LanguageToggleGroupComponentMediator : public AbstractMediator {};

}  // namespace caldmere
