#include "support/Driver.h"

#include "app/Main.h"
#include "app/Options.h"
#include "assets/EmbeddedFonts.h"
#include "assets/LocaleManager.h"
#include "assets/ResourceManager.h"
#include "devserver/lib/DevServer.h"
#include "features/startup/views/BingoPreloader.h"
#include "platform/ErrorBarrier.h"
#include "support/Languages.h"
#include "support/ServerHttp.h"
#include "ui/Stage.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QTest>

namespace caldmere::testing {
namespace {
Driver* activeDriver = nullptr;
QtMessageHandler previousHandler = nullptr;
QStringList* problemSink = nullptr;

void collect(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (problemSink && type != QtDebugMsg && type != QtInfoMsg) problemSink->append(message);
    if (previousHandler) previousHandler(type, context, message);
}

QQuickItem* findVisible(QQuickItem* root, const QString& name) {
    if (!root || !root->isVisible()) return nullptr;
    if (root->objectName() == name) return root;
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* found = findVisible(child, name)) return found;
    return nullptr;
}
}  // namespace

Driver::Driver(FormFactor formFactor) : clock_(Clock::fake()), formFactor_(formFactor) {
    activeDriver = this;
    problemSink = &problems_;
    previousHandler = qInstallMessageHandler(collect);
    setUncaughtHandler([this](const UncaughtError& error) {
        problems_.append(QStringLiteral("uncaught error in %1: %2").arg(error.where, error.message));
    });
    http_ = std::make_shared<FakeHttp>(clock_);
    makeApplication();
}

void Driver::makeApplication() {
    Platform platform;
    platform.clock = clock_;
    platform.random = std::make_shared<Random>(7);
    platform.http = http_;
    platform.audio = std::make_shared<Audio>(clock_, Audio::Output::Silent);
    platform.storage = std::make_shared<Storage>(dataDir_.path());
    platform.lifecycle = std::make_shared<Lifecycle>();
    platform.device = formFactor_ == FormFactor::Phone ? DeviceFacts::phone() : DeviceFacts::tablet();
    platform.device.locale = QStringLiteral("en_US");
    QString error;
    platform.settings = *Settings::defaults(caldmere::settingsTable(), &error);
    app_ = std::make_unique<Application>(std::move(platform));
}

Driver::~Driver() {
    app_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (server_) {
        // Every call the client made on the way had a handler on the server.
        const QStringList unknown(server_->unknownMethods().begin(), server_->unknownMethods().end());
        EXPECT_TRUE(unknown.isEmpty()) << "calls the dev server has no method for: "
                                       << unknown.join(QStringLiteral(", ")).toStdString();
    }
    server_.reset();
    if (localeChanged_) {
        EmbeddedFonts::resetForTesting();
        ResourceManager::getInstance().setLocaleChain({QStringLiteral("en_US")});
    }
    setUncaughtHandler({});
    qInstallMessageHandler(previousHandler);
    problemSink = nullptr;
    activeDriver = nullptr;
    QStringList unexpected;
    for (const QString& problem : problems_)
        if (std::none_of(expected_.begin(), expected_.end(), [&](const QString& f) { return problem.contains(f); }))
            unexpected.append(problem);
    EXPECT_TRUE(unexpected.isEmpty()) << unexpected.join(QLatin1Char('\n')).toStdString();
}

void Driver::useLocale(const QString& locale) {
    LocaleManager* manager = LocaleManager::instance();
    ASSERT_NE(manager, nullptr) << "the application is not started";
    manager->onLocaleChange(std::make_shared<LocaleEvent>(LocaleEvent::CHANGE, locale));
    localeChanged_ = true;
    advance(300);
}

void Driver::switchLanguage(const QString& locale, const QString& where) {
    LocaleManager* manager = LocaleManager::instance();
    ASSERT_NE(manager, nullptr) << "the application is not started";
    manager->onLocaleChange(std::make_shared<LocaleEvent>(LocaleEvent::CHANGE, locale));
    localeChanged_ = true;
    // Long enough for what lays its labels a moment later (the login screen, 50 ms).
    advance(100);
    const QStringList stale = staleTexts(window()->contentItem(), locale);
    EXPECT_TRUE(stale.isEmpty()) << where.toStdString() << " in " << locale.toStdString() << ":\n"
                                 << stale.join(u'\n').toStdString();
}

void Driver::checkEveryLanguage(const QString& where) {
    LocaleManager* manager = LocaleManager::instance();
    ASSERT_NE(manager, nullptr) << "the application is not started";
    const QString first = manager->locale();
    // Each language after the one shown, then that one again: every language follows another.
    QStringList order = gameLocales();
    const qsizetype at = std::max<qsizetype>(order.indexOf(first), 0);
    order = order.mid(at + 1) + order.mid(0, at + 1);
    for (const QString& locale : order) switchLanguage(locale, where);
}

QImage Driver::shotInLanguages(const QString& name) {
    LocaleManager* manager = LocaleManager::instance();
    if (!manager) {
        ADD_FAILURE() << "the application is not started";
        return {};
    }
    const QString first = manager->locale();
    QImage image = shot(name);
    for (const QString& locale : {QStringLiteral("ru_RU"), QStringLiteral("fr_FR")}) {
        switchLanguage(locale, name);
        shot(name + u'-' + locale);
    }
    switchLanguage(first, name);
    return image;
}

void Driver::leaveLoading() {
    if (startup::BingoPreloader* loading = app_->main()->preloader()) loading->setVisible(false);
    advance(0);
}

double whiteShare(const QImage& picture) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    if (rgb.isNull()) return 0;
    qint64 white = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            if (qRed(line[x]) > 235 && qGreen(line[x]) > 235 && qBlue(line[x]) > 235) ++white;
    }
    return double(white) / (qint64(rgb.width()) * rgb.height());
}

void Driver::start() {
    app_->start();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window()));
    advance(0);
}

void Driver::restart() {
    http_->dropInFlight();
    app_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    makeApplication();
    start();
}

devserver::DevServer& Driver::useDevServer() {
    if (!server_) {
        devserver::DevServerOptions options;
        options.seed = 7;
        QString error;
        server_ = devserver::DevServer::open(options, clock_, &error);
        if (!server_) ADD_FAILURE() << "the dev server does not open: " << error.toStdString();
        http_->setHandler([this](const HttpRequest& request) { return answerFromServer(*server_, request); });
    }
    return *server_;
}

QQuickItem* Driver::find(const QString& objectName) const { return findVisible(window()->contentItem(), objectName); }

void Driver::tap(const QString& objectName) {
    // Lay the window out as the next frame would, so the tap lands where the part is drawn:
    // on the fake clock no real frame may have come since the last change.
    window()->grabWindow();
    QQuickItem* item = find(objectName);
    if (!item) {
        ADD_FAILURE() << "nothing visible is named " << objectName.toStdString();
        return;
    }
    tapAt(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
}

void Driver::tapAt(QPointF scenePoint) {
    const QPoint point = scenePoint.toPoint();
    QTest::mousePress(window(), Qt::LeftButton, {}, point);
    advance(50);
    QTest::mouseRelease(window(), Qt::LeftButton, {}, point);
    advance(0);
}

void Driver::key(int key) {
    QTest::keyClick(window(), Qt::Key(key));
    advance(0);
}

void Driver::advance(qint64 ms) {
    // Step frame by frame, so timers, animations and drawing interleave as in the real window.
    const qint64 frame = 1000 / std::max(clock_->frameRate(), 1);
    qint64 left = ms;
    do {
        const qint64 step = std::min(left, frame);
        clock_->advance(step);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        // The fake clock's callbacks run outside any event loop, where Qt keeps a deferred deletion
        // until it is asked for by name: without this, every skin dropped in a timer stayed alive
        // until the application was made again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The platform asks for a frame on a timer of its own; a test frame comes on the fake
        // clock instead, so that layout and drawing do not depend on how fast the test runs. A
        // game in the background draws nothing, as on the device.
        if (app_ && window() && app_->platform().lifecycle->active()) {
            QEvent frame(QEvent::UpdateRequest);
            QCoreApplication::sendEvent(window(), &frame);
        }
        left -= step;
    } while (left > 0);
}

int Driver::framesDrawnBy(const std::function<void()>& change) {
    int frames = 0;
    QObject counter;
    QObject::connect(window(), &QQuickWindow::frameSwapped, &counter, [&] { ++frames; });
    change();
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 100) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return frames;
}

QImage Driver::shot(const QString& name) {
    advance(0);
    QImage image = window()->grabWindow();
    const QByteArray dir = qgetenv("CALDMERE_SHOTS");
    if (!dir.isEmpty()) {
        const QString folder =
            QString::fromLocal8Bit(dir) +
            (formFactor_ == FormFactor::Phone ? QStringLiteral("/phone") : QStringLiteral("/tablet"));
        QDir().mkpath(folder);
        image.save(folder + u'/' + name + QStringLiteral(".png"));
    }
    return image;
}

void Driver::expectProblem(const QString& fragment) { expected_.append(fragment); }

}  // namespace caldmere::testing
