#pragma once
// Puts the dev server's logic behind the in-memory transport: the routes of the dev server program
// (the call address and its probe, the log collector, the pictures), answered without a socket.

#include "platform/Http.h"

namespace caldmere::devserver {
class DevServer;
}

namespace caldmere::testing {

// The reply the program would give; a call set to hang gets FakeHttp::Hang.
HttpReply answerFromServer(devserver::DevServer& server, const HttpRequest& request);

}  // namespace caldmere::testing
