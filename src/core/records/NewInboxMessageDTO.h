#pragma once
// Tells that the inbox has changed. It declares no keys of its own: the whole message data stays as
// the raw data.

#include "core/records/Bindable.h"
#include "core/records/Record.h"

namespace caldmere {

class NewInboxMessageDTO : public AbstractDTO, public Bindable {};

}  // namespace caldmere
