#pragma once
// The registry of skins: every QML file named "*Skin.qml" in the resources, under its base name
// ("PhoneRaceGameSkin"), one namespace for every library and feature, so that two files of one
// name are refused at start. A name is looked up exactly as given; the component base composes the
// "Phone" and "Race" prefixes, and a name without a file gives no skin. A few names are not their
// file's (rows()): the mobile link-e-mail popup, the friends dock that phones share with tablets,
// and the names without a "Skin" ending (the login screen, the phone's card square and winner line,
// the payout panel). The slot machine's phone skins are
// there only while classic slots are enabled.

#include "platform/Device.h"

#include <QHash>
#include <QStringList>
#include <QUrl>

class QQmlEngine;
class QQuickItem;

namespace caldmere {

class Skins {
public:
    // Indexes every "*Skin.qml" in the resources (or under another root, for a test). Two files of
    // one name, in whatever folders, are refused: it throws, naming both, and indexes nothing.
    static void initialize(QQmlEngine* engine, FormFactor formFactor, const QString& root = QStringLiteral(":/"));
    // Starts the walk of the resources' QML files on a thread of its own, at the program's start, so
    // that the first initialize() of the resources takes its result instead of walking them while
    // the first frame waits.
    static void listResourcesAhead();
    // Forgets the engine when it is the one in use, so that nothing makes a skin with it once it goes.
    static void detach(QQmlEngine* engine);
    static QQmlEngine* engine();
    static FormFactor formFactor();

    // The file registered under exactly this name, or an empty address.
    static QUrl find(const QString& skinName);
    // Every name registered, in no order.
    static QStringList names();

    // The names whose skin is another name's file: name, file's base name.
    static const QList<std::pair<QString, QString>>& rows();
    // The slot machine's phone skins, kept only while classic slots are enabled.
    static const QStringList& classicSlotsPhoneSkins();
    // Makes the skin with its host set; reports and returns null when it cannot.
    static QQuickItem* make(const QUrl& skin, QQuickItem* host);
    static QQuickItem* make(const QString& skinName, QQuickItem* host) { return make(find(skinName), host); }

private:
    static QHash<QString, QUrl>& index();
};

}  // namespace caldmere
