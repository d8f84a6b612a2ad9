#pragma once
// The alert's and the learn-more popup's mediators only give their views the context's
// collaborators.

#include "core/commands/AbstractMediator.h"

namespace caldmere {

class AlertPopupComponentMediator : public AbstractMediator {};
class LearnMorePopupComponentMediator : public AbstractMediator {};

}  // namespace caldmere
