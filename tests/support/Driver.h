#pragma once
// Boots the whole application offscreen on the fake clock, finds parts by name, taps them with
// real pointer events (so a covered button does not work), and takes pictures. A QML warning or an
// uncaught error during the drive fails the test.

#include "app/Application.h"
#include "support/FakeHttp.h"

namespace caldmere::devserver {
class DevServer;
}

#include <QTemporaryDir>
#include <functional>

namespace caldmere::testing {

class Driver {
public:
    explicit Driver(FormFactor formFactor = FormFactor::Tablet);
    ~Driver();

    Application& app() { return *app_; }
    Clock& clock() { return *clock_; }
    FakeHttp& http() { return *http_; }
    QQuickWindow* window() const { return app_->window(); }

    // Answers the client's HTTP from the dev server's logic in memory, on this driver's clock, at
    // the addresses of the default settings. Call before start(); the server outlives restarts.
    devserver::DevServer& useDevServer();
    devserver::DevServer& server() { return *server_; }

    void start();
    // Quits the application and starts it again on the same device: same store, clock and server.
    void restart();
    // The visible item of that name, or null.
    QQuickItem* find(const QString& objectName) const;
    // Presses and releases at the centre of the named item; fails when it is missing or hidden.
    void tap(const QString& objectName);
    void tapAt(QPointF scenePoint);
    void key(int key);
    // Moves the fake clock, letting Qt deliver events and draw between frames. What was deleted
    // later on the way goes after each frame, as it does when the event loop takes control again.
    void advance(qint64 ms);
    // How many frames the window draws for a change, as the platform asks for them (not on the fake
    // clock): those drawn within 100 ms of real time after it.
    int framesDrawnBy(const std::function<void()>& change);
    // Saves DIR/{phone,tablet}/NAME.png when CALDMERE_SHOTS names a folder DIR (`./dev shots` names build/shots);
    // returns the picture.
    QImage shot(const QString& name);
    // Switches the running game's language as the language setting does; the driver's end gives
    // the fonts and texts of the next test back to English.
    void useLocale(const QString& locale);
    // Switches the language as the language setting does, on the screen as it stands, lets 100 ms
    // pass, and fails on every text shown that is another language's.
    void switchLanguage(const QString& locale, const QString& where);
    // The screen as it stands in each of the game's languages in turn, then in the one it had.
    void checkEveryLanguage(const QString& where);
    // The picture NAME, then NAME-ru_RU and NAME-fr_FR: the same screen with its language switched
    // while it shows (and checked), then back to the language it had.
    QImage shotInLanguages(const QString& name);
    // Takes the loading screen away, as the end of start-up does: a picture of a part shown without
    // a server then has the lobby beneath it, not the loading page.
    void leaveLoading();

    // Texts of warnings and uncaught errors seen so far; expect() consumes the expected ones.
    const QStringList& problems() const { return problems_; }
    void expectProblem(const QString& fragment);

private:
    void makeApplication();

    QTemporaryDir dataDir_;
    std::shared_ptr<Clock> clock_;
    std::shared_ptr<FakeHttp> http_;
    std::unique_ptr<devserver::DevServer> server_;
    std::unique_ptr<Application> app_;
    FormFactor formFactor_;
    QStringList problems_;
    QStringList expected_;
    bool localeChanged_ = false;
};

// The share of a picture's pixels that are white or nearly so: a page left blank.
double whiteShare(const QImage& picture);

}  // namespace caldmere::testing
