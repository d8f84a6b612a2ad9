// The skin registry's rows that are not a file's own name, and the slot machine's phone skins
// that only a build with classic slots has. The files are this binary's own (tests/ui/rows).

#include "core/config/BuildConstants.h"
#include "ui/Skins.h"

#include <gtest/gtest.h>
#include <QFileInfo>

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
    EXPECT_EQ(fileOf(QStringLiteral("PhoneCardNumberItemRenderer")), "PhoneCardNumberItemRendererSkin");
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
