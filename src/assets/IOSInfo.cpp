/*
 * Splits an operating-system text at its spaces, takes the system version and the machine id from
 * it, and looks the id up in a fixed table for memory size, type, version and name. An id that the
 * table lacks still gives a result, built from the id alone. get() runs parse() on the running
 * device's text and keeps the answer for later calls.
 */
#include "assets/IOSInfo.h"

#include "assets/PlatformInfo.h"

#include <QStringList>
#include <optional>

namespace caldmere {
namespace {

// The rows of models() are filled by position, so the order of these fields and of the values in
// each row must change together. ramMB is 0 in the row for the older iPhones, the same value an
// unknown machine gets.
struct Model {
    QStringList ids;
    uint ramMB;
    const char* type;
    const char* version;  // null: the id itself
    const char* name;
};

// Both ends are included: prefix "iPad2," with 1 and 4 gives iPad2,1 to iPad2,4. A last below
// first gives an empty list.
QStringList range(const QString& prefix, int first, int last) {
    QStringList ids;
    for (int i = first; i <= last; ++i) ids << prefix + QString::number(i);
    return ids;
}

const std::vector<Model>& models() {
    static const std::vector<Model> table{
        {{QStringLiteral("iPad1,1")}, 256, "iPad", "1", "iPad"},
        {range(QStringLiteral("iPad2,"), 1, 4), 512, "iPad", "2", "iPad 2"},
        {range(QStringLiteral("iPad2,"), 5, 7), 512, "iPad mini", "1", "iPad mini"},
        {range(QStringLiteral("iPad3,"), 1, 3), 1024, "iPad", "3", "The new iPad"},
        {range(QStringLiteral("iPad3,"), 4, 6), 1024, "iPad", "4", "iPad with Retina display"},
        {range(QStringLiteral("iPad4,"), 1, 2), 1024, "iPad", "5", "iPad Air"},
        {range(QStringLiteral("iPad4,"), 4, 6), 1024, "iPad mini", "2", "iPad mini with Retina Display"},
        {range(QStringLiteral("iPad4,"), 7, 9), 1024, "iPad mini", "3", "iPad mini 3"},
        {range(QStringLiteral("iPad5,"), 1, 2), 2048, "iPad mini", "4", "iPad mini 4"},
        {range(QStringLiteral("iPad5,"), 3, 4), 2048, "iPad", "6", "iPad Air 2"},
        {{QStringLiteral("iPhone1,1"), QStringLiteral("iPhone1,2"), QStringLiteral("iPhone2,1")},
         0,
         "iPhone",
         nullptr,
         "older iPhone"},
        {range(QStringLiteral("iPhone3,"), 1, 3), 512, "iPhone", "4", "iPhone 4"},
        {{QStringLiteral("iPhone4,1")}, 512, "iPhone", "4", "iPhone 4S"},
        {range(QStringLiteral("iPhone5,"), 1, 2), 1024, "iPhone", "5", "iPhone 5"},
        {range(QStringLiteral("iPhone5,"), 3, 4), 1024, "iPhone", "5", "iPhone 5c"},
        {range(QStringLiteral("iPhone6,"), 1, 2), 1024, "iPhone", "5", "iPhone 5s"},
        {{QStringLiteral("iPhone7,1")}, 1024, "iPhone", "6", "iPhone 6 plus"},
        {{QStringLiteral("iPhone7,2")}, 1024, "iPhone", "6", "iPhone 6"},
        {{QStringLiteral("iPhone8,1")}, 2048, "iPhone", "6", "iPhone 6S"},
        {{QStringLiteral("iPhone8,2")}, 2048, "iPhone", "6", "iPhone 6S plus"},
        {{QStringLiteral("iPod4,1")}, 256, "iPod", "4", "iPod Touch 4G"},
        {{QStringLiteral("iPod5,1")}, 512, "iPod", "5", "iPod Touch 5G"},
    };
    return table;
}

}  // namespace

IOSInfo IOSInfo::parse(const QString& osText) {
    const QStringList words = osText.split(u' ', Qt::SkipEmptyParts);
    // The empty test has to come first, because first() needs a list with at least one element.
    if (words.isEmpty() || words.first() != QLatin1String("iPhone")) throw std::logic_error(NOT_IOS.toStdString());
    IOSInfo info;
    // value() gives an empty text for a missing word, so a short text leaves the fields empty and
    // the major version 0 instead of failing. "iPhone OS 9.2 iPhone8,1" gives 9.2, then 9, then
    // iPhone8,1.
    info.iOSVersion = words.value(2);
    info.iOSVersionMajor = info.iOSVersion.section(u'.', 0, 0).toUInt();
    info.hwMachine = words.value(3);
    info.isIPad = info.hwMachine.contains(QLatin1String("iPad"));
    info.isIPod = info.hwMachine.contains(QLatin1String("iPod"));
    info.isIPhone = info.hwMachine.contains(QLatin1String("iPhone"));
    info.isSimulator =
        info.hwMachine.contains(QLatin1String("i386")) || info.hwMachine.contains(QLatin1String("x86_64"));
    for (const Model& model : models()) {
        // The whole id must match: iPhone8,1 finds the row with 2048 MB, while iPhone8,10 would
        // find none.
        if (!model.ids.contains(info.hwMachine)) continue;
        info.ramMB = model.ramMB;
        info.deviceType = QString::fromLatin1(model.type);
        info.deviceVersion = model.version ? QString::fromLatin1(model.version) : info.hwMachine;
        info.deviceVersionName = QString::fromLatin1(model.name);
        return info;
    }
    // With no matching row, iPad9,9 gives type iPad, version iPad9,9 and name unknown:iPad, and
    // x86_64 gives unknown:x86_64. ramMB stays 0.
    info.deviceType = info.isIPod     ? QStringLiteral("iPod")
                      : info.isIPad   ? QStringLiteral("iPad")
                      : info.isIPhone ? QStringLiteral("iPhone")
                                      : info.hwMachine;
    info.deviceVersion = info.hwMachine;
    info.deviceVersionName = QStringLiteral("unknown:") + info.deviceType;
    return info;
}

const IOSInfo& IOSInfo::get() {
    static std::optional<IOSInfo> info;
    // When parse() throws, info stays empty, so the next call parses again and throws again.
    if (!info) info = parse(PlatformInfo::device().os);
    return *info;
}

}  // namespace caldmere
