#include "platform/Settings.h"

#include "platform/BoundedJson.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

using namespace caldmere;

namespace {
const std::vector<SettingSpec> table{
    {QStringLiteral("host"), SettingSpec::Type::Text, QStringLiteral("127.0.0.1"), QStringLiteral("host")},
    {QStringLiteral("port"), SettingSpec::Type::Integer, 5672, QStringLiteral("port"), 1, 65535},
    {QStringLiteral("password"), SettingSpec::Type::Text, QVariant(), QStringLiteral("the broker's password")},
};

QString write(QTemporaryDir& dir, const QByteArray& text) {
    const QString path = dir.filePath(QStringLiteral("settings.json"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text);
    return path;
}
}  // namespace

TEST(Settings, FileValuesOverFallbacks) {
    QTemporaryDir dir;
    QString error;
    auto settings = Settings::load(write(dir, R"({"port": 5673, "password": "p"})"), table, &error);
    ASSERT_TRUE(settings) << error.toStdString();
    EXPECT_EQ(settings->integer(QStringLiteral("port")), 5673);
    EXPECT_EQ(settings->text(QStringLiteral("host")), QStringLiteral("127.0.0.1"));
}

TEST(Settings, EachFaultIsNamedInOneLine) {
    struct Case {
        QByteArray text;
        const char* named;
    };
    const Case cases[] = {
        {R"({"port": 1})", "\"password\" is missing"},
        {R"({"password": "p", "port": "x"})", "\"port\" must be a whole number"},
        {R"({"password": "p", "port": 1.5})", "\"port\" must be a whole number"},
        {R"({"password": "p", "port": -1})", "\"port\" must be a whole number from 1 to 65535"},
        {R"({"password": "p", "port": 0})", "\"port\" must be a whole number from 1 to 65535"},
        {R"({"password": "p", "port": 65536})", "\"port\" must be a whole number from 1 to 65535"},
        {R"({"password": "p", "port": 1e20})", "\"port\" must be a whole number from 1 to 65535"},
        {R"({"password": "p", "port": 18446744073709551616})", "\"port\" must be a whole number from 1 to 65535"},
        {"{\"password\": \"p\", \"port\": " + QByteArray(100000, '[') + QByteArray(100000, ']') + "}",
         "is not a JSON object"},
        {R"({"password": "p", "colour": 1})", "unknown setting \"colour\""},
        {R"([1, 2])", "is not a JSON object"},
        {R"({"password": )", "is not a JSON object"},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        QString error;
        EXPECT_FALSE(Settings::load(write(dir, c.text), table, &error)) << c.text.constData();
        EXPECT_TRUE(error.contains(QString::fromLatin1(c.named))) << error.toStdString();
        EXPECT_FALSE(error.contains(u'\n'));
    }
    QString error;
    EXPECT_FALSE(Settings::load(QStringLiteral("/nonexistent/settings.json"), table, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("cannot read")));
}

TEST(Settings, ALongFileIsReadWholeUpToTheBound) {
    QTemporaryDir dir;
    QString error;
    const QByteArray host(200000, 'h');
    const auto settings = Settings::load(write(dir, R"({"password": "p", "host": ")" + host + R"("})"), table, &error);
    ASSERT_TRUE(settings) << error.toStdString();
    EXPECT_EQ(settings->text(QStringLiteral("host")).size(), host.size());
    EXPECT_FALSE(
        Settings::load(write(dir, R"({"password": "p", "host": ")" + QByteArray(BoundedJson::MaxBytes, 'h') + R"("})"),
                       table, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("is not a JSON object")));
}
