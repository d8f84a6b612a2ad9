// The skin registry's rows that are not a file's own name, the slot machine's phone skins that
// only a build with classic slots has, and the refusal of two files of one name. The row files
// that the game lacks are this binary's own (tests/ui/rows).

#include "core/config/BuildConstants.h"
#include "ui/Skins.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace caldmere;

namespace {
QString fileOf(const QString& name) { return QFileInfo(Skins::find(name).path()).completeBaseName(); }
}  // namespace

TEST(SkinRegistry, RowsNameAnotherFileAndReplaceAFileOfTheirOwnName) {
    Skins::initialize(nullptr, FormFactor::Phone);
    EXPECT_EQ(fileOf(QStringLiteral("LinkEmailPopupSkin")), "MobileLinkEmailPopupSkin");
    // A phone file of the dock's name is there, and still phones get the tablet's dock.
    EXPECT_EQ(fileOf(QStringLiteral("PhoneFriendsDockComponentSkin")), "FriendsDockComponentSkin");
    // The login screen's and the payout panel's names have no "Skin" ending; other such files stay out.
    EXPECT_EQ(fileOf(QStringLiteral("WelcomeLoginPopup")), "WelcomeLoginPopup");
    EXPECT_EQ(fileOf(QStringLiteral("PayoutPanel")), "PayoutPanel");
    EXPECT_TRUE(Skins::find(QStringLiteral("Panel")).isEmpty());
    EXPECT_TRUE(Skins::find(QStringLiteral("DailyBonusButtonSkin")).isEmpty());
    // Initialising again changes nothing.
    const int count = int(Skins::names().size());
    Skins::initialize(nullptr, FormFactor::Phone);
    EXPECT_EQ(int(Skins::names().size()), count);
}

TEST(SkinRegistry, TheSlotMachinesPhoneSkinsNeedClassicSlots) {
    Skins::initialize(nullptr, FormFactor::Phone);
    EXPECT_EQ(fileOf(QStringLiteral("PhoneClassicSlotsSkin")), "PhoneClassicSlotsSkin");
    auto switches = BuildSwitches::shipped();
    switches.features.isClassicSlotsEnabled = false;
    {
        BuildSwitches::Override noSlots(switches);
        Skins::initialize(nullptr, FormFactor::Phone);
        EXPECT_TRUE(Skins::find(QStringLiteral("PhoneClassicSlotsSkin")).isEmpty());
        EXPECT_EQ(fileOf(QStringLiteral("ClassicSlotsSkin")), "ClassicSlotsSkin");
    }
    Skins::initialize(nullptr, FormFactor::Phone);
    EXPECT_FALSE(Skins::find(QStringLiteral("PhoneClassicSlotsSkin")).isEmpty());
}

// A second file of a name, in another feature's folder, would replace the first unseen: the start
// is refused, naming both, and nothing is indexed.
TEST(SkinRegistry, TwoSkinsOfOneNameAreRefused) {
    QTemporaryDir root;
    for (const char* path : {"lobby/skins/TwinSkin.qml", "friends/skins/TwinSkin.qml", "friends/skins/SoleSkin.qml"}) {
        const QString file = root.filePath(QString::fromLatin1(path));
        QDir().mkpath(QFileInfo(file).path());
        QFile qml(file);
        ASSERT_TRUE(qml.open(QIODevice::WriteOnly));
        qml.write("import QtQuick\nItem {}\n");
    }
    try {
        Skins::initialize(nullptr, FormFactor::Phone, root.path());
        ADD_FAILURE() << "two files named TwinSkin were taken";
    } catch (const std::runtime_error& refusal) {
        const QString text = QString::fromUtf8(refusal.what());
        EXPECT_TRUE(text.contains(QStringLiteral("lobby/skins/TwinSkin.qml"))) << refusal.what();
        EXPECT_TRUE(text.contains(QStringLiteral("friends/skins/TwinSkin.qml"))) << refusal.what();
    }
    EXPECT_TRUE(Skins::find(QStringLiteral("SoleSkin")).isEmpty());
    EXPECT_TRUE(Skins::find(QStringLiteral("TwinSkin")).isEmpty());
    // The game's own resources hold one file per name.
    EXPECT_NO_THROW(Skins::initialize(nullptr, FormFactor::Phone));
}

// The program starts the walk of the resources before the window system is reached: the first index
// made from it holds the same names and files as one made by walking then, and the next call walks
// again.
TEST(SkinRegistry, AWalkStartedAheadIndexesTheSameFiles) {
    const auto indexed = [] {
        QStringList rows;
        for (const QString& name : Skins::names()) rows << name + QLatin1Char('=') + Skins::find(name).toString();
        rows.sort();
        return rows;
    };
    Skins::initialize(nullptr, FormFactor::Tablet);
    const QStringList walked = indexed();
    ASSERT_FALSE(walked.isEmpty());
    Skins::listResourcesAhead();
    Skins::initialize(nullptr, FormFactor::Tablet);
    EXPECT_EQ(indexed(), walked);
    Skins::initialize(nullptr, FormFactor::Tablet);
    EXPECT_EQ(indexed(), walked);
}
