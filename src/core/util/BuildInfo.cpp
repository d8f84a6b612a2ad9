/*
 * Keeps one process-wide record of build facts, filled from two sources: the values handed to
 * init() and the XML descriptor of the installed application. The descriptor only fills gaps in
 * the version, name and id, and some getters read it on demand before init() has run. init() does
 * a last look-up and then closes that route, so later getters return what is stored.
 */
#include "core/util/BuildInfo.h"

#include <QDebug>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace caldmere {
namespace {

struct Facts {
    QString versionNumber = QStringLiteral("0.0.0");
    QString buildReference = QStringLiteral("unknown");
    quint32 versionNumeric = 0;
    bool isValid = false;
    QString applicationID;
    QString appName;
    QString runtimeVersion;
    QString tollemarVersion;
    QString tollemarSku;
    bool initialised = false;
    // The desktop build stands in for the installed Android application.
    std::optional<BuildInfo::InstalledApplication> installed = BuildInfo::thisApplication();
};

Facts& facts() {
    static Facts state;
    return state;
}

// Consumes the element through its end tag, which the look-up loop relies on; text inside nested
// elements is dropped.
QString childText(QXmlStreamReader& reader) { return reader.readElementText(QXmlStreamReader::SkipChildElements); }

}  // namespace

const BuildInfo::InstalledApplication& BuildInfo::thisApplication() {
    static const InstalledApplication application{QStringLiteral("com.caldmere.bingo"),
                                                  QByteArrayLiteral(R"(<?xml version="1.0" encoding="utf-8"?>
<application xmlns="urn:caldmere:runtime:application/6.4">
    <id>com.caldmere.bingo</id>
    <versionNumber>2.13.0</versionNumber>
    <name>Caldmere Bingo</name>
</application>
)")};
    return application;
}

void BuildInfo::resetForTesting(std::optional<InstalledApplication> installed) {
    facts() = Facts();
    // The fresh record starts with this build's own application, so the caller's choice has to be
    // set after it. None turns look-ups off.
    facts().installed = std::move(installed);
}

void BuildInfo::lookUpInstalledApplication() {
    Facts& f = facts();
    if (f.initialised || !f.installed) return;
    if (f.applicationID.isEmpty()) f.applicationID = f.installed->applicationId;

    QXmlStreamReader reader(f.installed->descriptor);
    if (!reader.readNextStartElement()) return;
    QString runtimeNamespace;
    for (const auto& declaration : reader.namespaceDeclarations()) {
        if (declaration.namespaceUri().startsWith(DESCRIPTOR_NAMESPACE)) {
            runtimeNamespace = declaration.namespaceUri().toString();
            break;
        }
    }
    if (runtimeNamespace.isEmpty()) return;
    f.runtimeVersion = runtimeNamespace.section(u'/', -1);

    QString version, name;
    // Each child must be read or skipped to its end. Otherwise the next call would meet that
    // child's end tag, return false and stop the loop before the later children.
    while (reader.readNextStartElement()) {
        if (reader.namespaceUri() != runtimeNamespace)
            reader.skipCurrentElement();
        else if (reader.name() == u"versionNumber")
            version = childText(reader);
        else if (reader.name() == u"name")
            name = childText(reader);
        else
            reader.skipCurrentElement();
    }
    // Broken XML yields neither version nor name, though the id and runtime version set above
    // stay.
    if (reader.hasError()) return;
    if (f.versionNumber == QStringLiteral("0.0.0") && !version.isEmpty()) f.versionNumber = version;
    if (f.appName.isEmpty() && !name.isEmpty()) f.appName = name;
    qInfo().noquote() << "application" << f.applicationID << "version" << version << "name" << name;
}

quint32 BuildInfo::numericVersion(const QString& version) {
    static const QRegularExpression pattern(QStringLiteral("^[0-9]{1,3}(\\.[0-9]{1,3}){0,2}$"));
    if (!pattern.match(version).hasMatch()) return 0;
    QStringList parts = version.split(u'.');
    while (parts.size() < 3) parts << QStringLiteral("0");
    // Padding the later groups to three digits keeps versions apart and in order: "1.10" gives
    // 1010000 and "11.0" 11000000, while bare joining would make both 1100. The largest result,
    // 999999999, fits quint32.
    const QString joined = parts[0].right(3) + parts[1].rightJustified(3, u'0') + parts[2].rightJustified(3, u'0');
    return joined.toUInt();
}

void BuildInfo::init(const QString& version, const QString& buildReference, const QString& applicationId) {
    Facts& f = facts();
    f.versionNumber = version;
    // Must run after the version is stored and before the number is derived: with this build's
    // descriptor "0.0.0" turns into "2.13.0" here and then 2013000, while "1.2" stays. It must
    // also precede `initialised`, which makes the look-up return at once.
    if (f.installed) lookUpInstalledApplication();
    f.buildReference = buildReference;
    f.versionNumeric = numericVersion(f.versionNumber);
    // Malformed text and "0.0.0" both come out as 0, hence not valid.
    f.isValid = f.versionNumeric > 0;
    if (!applicationId.isEmpty()) f.applicationID = applicationId;
    f.initialised = true;
}

void BuildInfo::setVersionAndSKU(const QString& version, const QString& sku) {
    qInfo().noquote() << QStringLiteral("setting version to ") + version;
    qInfo().noquote() << QStringLiteral("setting SKU to ") + sku;
    facts().tollemarVersion = version;
    facts().tollemarSku = sku;
}

QString BuildInfo::versionNumber() {
    if (facts().installed) lookUpInstalledApplication();
    return facts().versionNumber;
}

QString BuildInfo::applicationID() {
    if (facts().applicationID.isEmpty()) lookUpInstalledApplication();
    return facts().applicationID;
}

QString BuildInfo::runtimeVersion() {
    if (facts().runtimeVersion.isEmpty()) lookUpInstalledApplication();
    return facts().runtimeVersion.isEmpty() ? NOT_APPLICABLE : facts().runtimeVersion;
}

// These getters start no look-up. The numeric version and validity come from init() alone; the
// name is also there once a look-up has read it.
QString BuildInfo::buildReference() { return facts().buildReference; }
quint32 BuildInfo::versionNumeric() { return facts().versionNumeric; }
bool BuildInfo::isValid() { return facts().isValid; }
QString BuildInfo::appName() { return facts().appName; }
QString BuildInfo::tollemarVersion() { return facts().tollemarVersion; }
QString BuildInfo::tollemarSku() { return facts().tollemarSku; }
bool BuildInfo::initialised() { return facts().initialised; }
bool BuildInfo::isInstalledRuntime() { return facts().installed.has_value(); }

}  // namespace caldmere
