#include "app/Options.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace caldmere {

const std::vector<SettingSpec>& settingsTable() {
    using T = SettingSpec::Type;
    static const std::vector<SettingSpec> table{
        {QStringLiteral("serverUrl"), T::Text, QStringLiteral("http://127.0.0.1:8470/call"),
         QStringLiteral("game server call address")},
        {QStringLiteral("assetUrl"), T::Text, QStringLiteral("http://127.0.0.1:8470/assets/"),
         QStringLiteral("address of downloaded packages and pictures")},
        {QStringLiteral("logUrl"), T::Text, QStringLiteral("http://127.0.0.1:8470/log"),
         QStringLiteral("log collector's base address (records go to BASE/inputs/TOKEN)")},
        {QStringLiteral("logToken"), T::Text, QStringLiteral("5c0e9a7d-3f1b-4d62-a8e4-91b7c2d6f03a"),
         QStringLiteral("the log collector's customer token; never logged")},
        {QStringLiteral("amqpHost"), T::Text, QStringLiteral("127.0.0.1"), QStringLiteral("message broker host")},
        {QStringLiteral("amqpPort"), T::Integer, 5672, QStringLiteral("message broker port")},
        {QStringLiteral("amqpAlternatePort"), T::Integer, 21, QStringLiteral("message broker's second port")},
        {QStringLiteral("amqpPassword"), T::Text, QString(), QStringLiteral("message broker password")},
        {QStringLiteral("tavloClientId"), T::Text, QStringLiteral("B3F90E6C2A5D48B1E07C9F34D6A2E851"),
         QStringLiteral("the game's OAuth2 client id at the partner network")},
        {QStringLiteral("tavloTrackingId"), T::Text, QStringLiteral("UA-83046197-20"),
         QStringLiteral("web-analytics property of the partner network's edition")},
        {QStringLiteral("attributionAppGuid"), T::Text, QStringLiteral("cdbingo-android-4f2e"),
         QStringLiteral("the install-attribution service's id of this product")},
        {QStringLiteral("facebookLoginUrl"), T::Text, QStringLiteral("http://127.0.0.1:8470/facebook/login"),
         QStringLiteral("where the desktop Facebook stand-in logs in (the dev server's Facebook log-in)")},
        {QStringLiteral("facebookUserId"), T::Text, QStringLiteral("100004000000001"),
         QStringLiteral("the Facebook user the desktop stand-in logs in as; empty: no Facebook on this device")},
        {QStringLiteral("facebookUserName"), T::Text, QStringLiteral("Robin Ashdown"),
         QStringLiteral("that Facebook user's name")},
        {QStringLiteral("facebookGraphUrl"), T::Text, QStringLiteral("http://127.0.0.1:8470/graph/"),
         QStringLiteral("the Graph API's base address, ending in /")},
        {QStringLiteral("openGraphNamespace"), T::Text, QStringLiteral("caldmerebingo"),
         QStringLiteral("the application's Open Graph namespace")},
        {QStringLiteral("openGraphObjectHost"), T::Text, QStringLiteral("http://127.0.0.1:8470/og/"),
         QStringLiteral("base address of the Open Graph object pages, ending in /")},
        {QStringLiteral("contentHost"), T::Text, QStringLiteral("http://127.0.0.1:8470"),
         QStringLiteral("host of the pictures that feed posts show")},
        {QStringLiteral("facebookAppLink"), T::Text, QStringLiteral("https://apps.facebook.com/caldmerebingo/"),
         QStringLiteral("the application's page on Facebook")},
    };
    return table;
}

ParsedOptions parseOptions(const QStringList& arguments) {
    ParsedOptions parsed;
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Caldmere Bingo, the game client."));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help."));
    const QCommandLineOption version(QStringLiteral("version"), QStringLiteral("Show the version."));
    const QCommandLineOption phone(QStringLiteral("phone"), QStringLiteral("Run as a phone (800x480 layouts)."));
    const QCommandLineOption tablet(QStringLiteral("tablet"),
                                    QStringLiteral("Run as a tablet (860x700 layouts; the default)."));
    const QCommandLineOption settings(QStringLiteral("settings"),
                                      QStringLiteral("Read addresses, ports and keys from FILE."),
                                      QStringLiteral("FILE"));
    const QCommandLineOption dataDir(QStringLiteral("data-dir"), QStringLiteral("Keep the player's data in DIR."),
                                     QStringLiteral("DIR"));
    parser.addOptions({help, version, phone, tablet, settings, dataDir});

    if (!parser.parse(arguments)) {
        parsed.error = parser.errorText();
        return parsed;
    }
    if (parser.isSet(help)) {
        parsed.output = parser.helpText();
        return parsed;
    }
    if (parser.isSet(version)) {
        parsed.output = QStringLiteral("Caldmere Bingo 2.13.0\n");
        return parsed;
    }
    if (!parser.positionalArguments().isEmpty()) {
        parsed.error = QStringLiteral("unexpected argument: %1").arg(parser.positionalArguments().first());
        return parsed;
    }
    if (parser.isSet(phone) && parser.isSet(tablet)) {
        parsed.error = QStringLiteral("choose one of --phone and --tablet");
        return parsed;
    }

    Options options;
    options.formFactor = parser.isSet(phone) ? FormFactor::Phone : FormFactor::Tablet;
    options.dataDir = parser.isSet(dataDir) ? QDir(parser.value(dataDir)).absolutePath()
                                            : QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                                                  QStringLiteral("/caldmere");

    QString error;
    std::optional<Settings> loaded;
    if (parser.isSet(settings)) {
        options.settingsPath = parser.value(settings);
        loaded = Settings::load(options.settingsPath, settingsTable(), &error);
    } else {
        const QString xdg = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                            QStringLiteral("/caldmere/settings.json");
        loaded = QFileInfo::exists(xdg) ? Settings::load(xdg, settingsTable(), &error)
                                        : Settings::defaults(settingsTable(), &error);
        if (QFileInfo::exists(xdg)) options.settingsPath = xdg;
    }
    if (!loaded) {
        parsed.error = error;
        return parsed;
    }
    options.settings = *loaded;
    parsed.options = options;
    return parsed;
}

}  // namespace caldmere
