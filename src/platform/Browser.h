#pragma once
// Opens a web address in the device's browser, outside the game. Only http and https addresses go
// out; anything else (a file, a script, an intent or a custom scheme) is refused. Tests replace
// the opener to see what would have been opened.

#include <QUrl>
#include <functional>

namespace caldmere {

class Browser {
public:
    using Opener = std::function<void(const QUrl&)>;

    // Whether the address may leave the game: an http or https address with a host.
    static bool mayOpen(const QUrl& url);
    // Opens the address when it may; answers whether it went out.
    static bool open(const QString& address);
    // Replaces the system browser; an empty opener restores it.
    static void setOpener(Opener opener);
};

}  // namespace caldmere
