// A call from QML into one of our objects that throws: a method, a property write and a property
// read. Each exception reaches the uncaught-error handler as an error of a QML call, the script that
// made the call goes on with its next statement, and the engine is whole afterwards.

#include "platform/ErrorBarrier.h"

#include <gtest/gtest.h>
#include <QQmlComponent>
#include <QQmlEngine>
#include <memory>
#include <stdexcept>

namespace {

class Thrower : public QObject {
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged)
public:
    Q_INVOKABLE void fail() { throw std::runtime_error("the method failed"); }
    int value() const { throw std::runtime_error("the read failed"); }
    void setValue(int) { throw std::runtime_error("the write failed"); }
Q_SIGNALS:
    void valueChanged();
};

constexpr char Script[] = R"(
import QtQml
QtObject {
    property QtObject host
    function call() { host.fail(); return "went on" }
    function write() { host.value = 5; return "went on" }
    function read() { var v = host.value; return "went on" }
}
)";

TEST(QmlCallBarrier, AnExceptionFromAQmlCallBecomesAnUncaughtErrorAndTheScriptGoesOn) {
    QStringList caught;
    const auto previous = caldmere::setUncaughtHandler(
        [&](const caldmere::UncaughtError& error) { caught << error.where + QStringLiteral(": ") + error.message; });
    {
        Thrower host;
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(Script, QUrl::fromLocalFile(QStringLiteral("/script.qml")));
        std::unique_ptr<QObject> script(component.create());
        ASSERT_NE(script, nullptr) << component.errorString().toStdString();
        script->setProperty("host", QVariant::fromValue(static_cast<QObject*>(&host)));
        const std::pair<const char*, const char*> cases[] = {
            {"call", "qml: the method failed"}, {"write", "qml: the write failed"}, {"read", "qml: the read failed"}};
        for (const auto& [function, error] : cases) {
            caught.clear();
            QVariant result;
            ASSERT_TRUE(QMetaObject::invokeMethod(script.get(), function, Q_RETURN_ARG(QVariant, result)));
            EXPECT_EQ(result.toString(), QStringLiteral("went on")) << function;
            EXPECT_EQ(caught, QStringList{QString::fromLatin1(error)}) << function;
        }
        // The engine still runs scripts after the three.
        QVariant again;
        caught.clear();
        ASSERT_TRUE(QMetaObject::invokeMethod(script.get(), "call", Q_RETURN_ARG(QVariant, again)));
        EXPECT_EQ(again.toString(), QStringLiteral("went on"));
    }
    caldmere::setUncaughtHandler(previous);
}

}  // namespace

#include "QmlCallBarrierTest.moc"
