#pragma once
// The facts of the build: its version text and numeric form, build reference, application id and
// name, the runtime version, and the version and store code sent to the game server. Filled once
// by the boot configuration and only read afterwards.

#include <QByteArray>
#include <QString>
#include <optional>

namespace caldmere {

class BuildInfo {
public:
    // The installed application as the runtime tells it: its id and its descriptor (XML).
    struct InstalledApplication {
        QString applicationId;
        QByteArray descriptor;
    };
    // The namespace whose declaration in the descriptor names the runtime and its version.
    static inline const QString DESCRIPTOR_NAMESPACE = QStringLiteral("urn:caldmere:runtime:application/");
    static inline const QString NOT_APPLICABLE = QStringLiteral("not applicable");

    // Stores the version and build reference and derives the numeric version; an application id,
    // when given, replaces the one the runtime reports.
    static void init(const QString& version, const QString& buildReference, const QString& applicationId = QString());
    static void setVersionAndSKU(const QString& version, const QString& sku);

    static QString versionNumber();
    static QString buildReference();
    static quint32 versionNumeric();
    static bool isValid();
    static QString applicationID();
    static QString appName();
    // The runtime version the descriptor declares; "not applicable" while none.
    static QString runtimeVersion();
    static QString tollemarVersion();
    static QString tollemarSku();
    static bool initialised();
    static bool isInstalledRuntime();

    // "2.13.0" gives 2013000, "1.2" 1002000, "10" 10000000; a text that is not one to three groups
    // of one to three digits joined by points gives 0.
    static quint32 numericVersion(const QString& version);

    // The descriptor this build installs with.
    static const InstalledApplication& thisApplication();
    // Starts over as a program that has just started: installed as given (none: not installed).
    static void resetForTesting(std::optional<InstalledApplication> installed = thisApplication());

private:
    static void lookUpInstalledApplication();
};

}  // namespace caldmere
