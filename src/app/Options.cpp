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
        {QStringLiteral("amqpPort"), T::Integer, 5672, QStringLiteral("message broker port"), 1, 65535},
        {QStringLiteral("amqpAlternatePort"), T::Integer, 21, QStringLiteral("message broker's second port"), 1, 65535},
        {QStringLiteral("amqpPassword"), T::Text, QString(), QStringLiteral("message broker password")},
        {QStringLiteral("tavloClientId"), T::Text, QStringLiteral("B3F90E6C2A5D48B1E07C9F34D6A2E851"),
         QStringLiteral("the game's OAuth2 client id at the partner network")},
        {QStringLiteral("tavloTrackingId"), T::Text, QStringLiteral("UA-83046197-20"),
         QStringLiteral("web-analytics property of the partner network's edition")},
        {QStringLiteral("attributionAppGuid"), T::Text, QStringLiteral("cdbingo-android-4f2e"),
         QStringLiteral("the install-attribution service's id of this product")},
        {QStringLiteral("applovinSdkKey"), T::Text,
         QStringLiteral("q7Zr2Kd9-Xv4LmN0bT8sYw3Hc6JfPa1Ue5GiRo_VkDz2Qx9Sn4Mb7Wl0Ct3Yh8Fj6Ad1Ep5Ku2Ig9Rs4Ov7Nw0"),
         QStringLiteral("the SDK key issued by the AppLovin advert network")},
        {QStringLiteral("chartboostAppId"), T::Text, QStringLiteral("5f3a9c21e07b4d68a1c2f9e0"),
         QStringLiteral("the application's id at the Chartboost advert network")},
        {QStringLiteral("chartboostAppSignature"), T::Text, QStringLiteral("8d41c07e92a5b3f6e1d0c4a7b9f2e8d3c6a1b5f0"),
         QStringLiteral("the application's signature at the Chartboost advert network")},
        {QStringLiteral("vungleAppId"), T::Text, QStringLiteral("com.caldmere.bingo"),
         QStringLiteral("the application's id at the Vungle advert network (its package name)")},
        {QStringLiteral("supersonicAppKey"), T::Text, QStringLiteral("3e9b07d4"),
         QStringLiteral("the application's key at the Supersonic advert network")},
        {QStringLiteral("flurryApiKey"), T::Text, QStringLiteral("K7QH2M9XW4TB8RZ3VN6C"),
         QStringLiteral("the analytics service's API key of the Android build; empty: no analytics session")},
        {QStringLiteral("pushAppId"), T::Text, QStringLiteral("6b1f8e2a-93c4-4d07-b5e6-0a7c2d9f41e3"),
         QStringLiteral("the application's id at the push service")},
        {QStringLiteral("pushProjectNumber"), T::Text, QStringLiteral("418053927164"),
         QStringLiteral("the sender project number for push")},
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
        {QStringLiteral("billingPublicKey"), T::Text,
         QStringLiteral("MIIBIjANBgkqhkiG9w0BAQEFAAOCAQ8AMIIBCgKCAQEA1r4rTCPcBIZpIyQuJC6EavRSKKMiIqbOZ4JeB2FXj1gf4l3Xqo"
                        "z6sL0W6wl46pzkFi8wZvVlsZT8th/0CoYMQgp9zeK+gDrmTaups+xkvDcQZfNe7+tePfrOuThfMjmfgHs99N/"
                        "zxH+0agUCir4F/Uw8uTaxXHEI19QoZoyO6EW/cJgFoRd/"
                        "TiqvkEV+"
                        "EFYIfWKzB9iXvWgjltb1EiDpMvlAoVMm9sLQelAmsLVwMtIo9ZIpceNNJl8ZH83cCGgTilxove8lp7vGdaCBTrwsDZOYNq"
                        "0buMS9fYjfCpjqdhYvNBxWPATVkqH8dqtuLKihCKxpdeqyhbmRYxv1MEvfRQIDAQAB"),
         QStringLiteral(
             "the store account's public key (base64 of the RSA key) that purchase signatures are checked with")},
        {QStringLiteral("billingTestSigningKey"), T::Text,
         QStringLiteral("-----BEGIN PRIVATE KEY-----\n"
                        "MIIEvQIBADANBgkqhkiG9w0BAQEFAASCBKcwggSjAgEAAoIBAQDWvitMI9wEhmkj\n"
                        "JC4kLoRq9FIooyIips5ngl4HYVePWB/iXdeqjPqwvRbrCXjqnOQWLzBm9WWxlPy2\n"
                        "H/QKhgxCCn3N4r6AOuZNq6mz7GS8NxBl817v6149+s65OF8yOZ+Aez303/PEf7Rq\n"
                        "BQKKvgX9TDy5NrFccQjX1ChmjI7oRb9wmAWhF39OKq+QRX4QVgh9YrMH2Je9aCOW\n"
                        "1vUSIOky+UChUyb2wtB6UCawtXAy0ij1kilx400mXxkfzdwIaBOKXGi97yWnu8Z1\n"
                        "oIFOvCwNk5g2rRu4xL19iN8KmOp2Fi80HFY8BNWSofx2q24sqKEIrGl16rKFuZFj\n"
                        "G/UwS99FAgMBAAECggEAEiUAYI8ZHJLE2HDKq0j47FaXiJJ8JGRmxU05J7N8ZALE\n"
                        "supN+j2uQve/M33Z5yz5grxbASAUByS5E6RwiOEZsQzU42wYv5n6cq6iCK9dNaAL\n"
                        "dSnSqEABdwg1pmXSeVpwFTmUmxe/L6fAtUKWG+YBeI0UBmxOISr13dKx1TRkMNDo\n"
                        "LGuGOCivuUKPw7+OMBbm0bLTKNuPE9cdCkUQ+5923ssOR6vzy45i6rPqGAR+Ri1d\n"
                        "2wLPNKq4aKWd3cTxlI/KHRWwP6dVbduLtK376JYr6FYh8k+uUpBopmhxeOr0lY82\n"
                        "Eo/hrtjKCpncnWr8sMiSBKWEzfqv/ACh6Zpo4WuVgQKBgQD7FXRw/djo6yQ9szEx\n"
                        "JJ43w9ESa2VWBzRTcAT1Y+LyhvBPFwGFROGFYxrIHuv+XyDp1yoSck8UMKO/JMx3\n"
                        "79avMOnGyDf4N+vC6n/SIofHsShnJyxB9QnRxYCR9yRCjBQKMTXQHNNgI9Rn+j8I\n"
                        "gi27G3aukj2/BPv4ZwgiDkN+QQKBgQDa8o6Y4eQNCgq4Td3GXGZuY3VXTfzFhNHV\n"
                        "Z3foTXA3VhK9rrzRZ3Divq9zJSRL9NsnG5ofwpTjq9TkoVnEXsZLXiY4xSuDF7Lo\n"
                        "skaini5/eYTQMAskakORRyJD0DGrDpvsY8cxDDGgLYHeNdkmFjsQN52igMQu/hC/\n"
                        "IwjecbBoBQKBgQCfymusbSDaOqt5yMyJpfA7NRedTVPUiAk5AJVnRgZsqovNCasi\n"
                        "EVAk/4lPyr4NyKS9rP1NeAnzo3DSeKzXt389RzfAFjPoeE5GYc6vAOLAp3I7E6cK\n"
                        "4tM4+SR1wH8HCvbF9cN1iqLLEIJhGdV7qL1J0pSZTOCW7Kke0RNP+RvjAQKBgCKB\n"
                        "4hmUWJX5hDECDLcLrxUs1byZzQHwagXhVdOmCM6f4TpGBPpX/EGwXgSe0Pars7KZ\n"
                        "NhRVXZP4bAhQqc46RbRxNULzSGVT4d2s41cT6S4sH9OUDt2BZf7KoErh0EIufkKm\n"
                        "gylmy5d8NKCqCfxnuo1WxqBq/QCPCGKnielNL8llAoGAKJbilZX/QDbAY2c64VJ+\n"
                        "gLUVFf0tbEGnexW4IDe6v4urww+xuZFMRxaQYh5kBKnJFeyLdQxfg98a7Sty/NK+\n"
                        "RhUKAaGpyOWr2MMtUFoytF4ejHn65WxNoUi73b4lj7HBf6O7v7qjmSKFIf+Hhc4S\n"
                        "B8noI5kadI2uc1+k0yW6HWI=\n"
                        "-----END PRIVATE KEY-----\n"),
         QStringLiteral("the desktop payment sheet's test key that signs its purchases (PEM); never logged")},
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
