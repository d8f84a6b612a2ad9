/*
 * Checks the build facts that BuildInfo keeps in static state: version, SKU, application id, name
 * and runtime version. They come from init, setVersionAndSKU and the XML descriptor of an
 * installed application, which the tests supply through resetForTesting. The cases settle which
 * source wins when several give a value, and how a version text becomes one number.
 */
#include "core/util/BuildInfo.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using namespace caldmere;
using caldmere::testing::LogCapture;

namespace {
// The id given here is the one BuildInfo reports for the installation, not the x inside the
// descriptor's id element.
BuildInfo::InstalledApplication installedWith(const QString& descriptor) {
    return {QStringLiteral("com.caldmere.bingo.test"), descriptor.toUtf8()};
}
const QString plainDescriptor =
    QStringLiteral(R"(<application xmlns="urn:caldmere:runtime:application/6.4"><id>x</id>)"
                   R"(<versionNumber>3.1.4</versionNumber><name>Installed Name</name></application>)");

class BuildInfoTest : public ::testing::Test {
protected:
    // The state is static and outlives the fixture, so values set by one test would otherwise
    // reach the next.
    void TearDown() override { BuildInfo::resetForTesting(); }
};
}  // namespace

TEST_F(BuildInfoTest, NumericVersionFollowsThePattern) {
    // Each part takes three decimal digits: 2.13.0 is 2 * 1000000 + 13 * 1000 + 0 = 2013000, and
    // missing parts count as 0. A text that breaks the pattern gives 0 as a whole: a fourth part,
    // a letter, an empty part, a blank, or more than three digits in a part, even in 1.0001.
    const std::pair<QString, quint32> cases[] = {
        {"2.13.0", 2013000}, {"1.2", 1002000}, {"10", 10000000}, {"999.999.999", 999999999},
        {"1.2.3.4", 0},      {"2.13a", 0},     {"", 0},          {"1000.1", 0},
        {"1.0001", 0},       {"1..2", 0},      {" 1.2", 0},      {"1.2.", 0},
    };
    for (const auto& [text, number] : cases) EXPECT_EQ(BuildInfo::numericVersion(text), number) << text.toStdString();
}

TEST_F(BuildInfoTest, ThisBuildsBootValues) {
    BuildInfo::resetForTesting();
    // Must exist before the calls below, since the last two checks look for lines written during
    // them.
    LogCapture capture;
    BuildInfo::init("2.13.0", "revision_unknown");
    BuildInfo::setVersionAndSKU("2.13.0", "GOOGLE_CALDMERE");
    EXPECT_EQ(BuildInfo::versionNumber(), "2.13.0");
    EXPECT_EQ(BuildInfo::versionNumeric(), 2013000u);
    EXPECT_TRUE(BuildInfo::isValid());
    EXPECT_TRUE(BuildInfo::initialised());
    EXPECT_EQ(BuildInfo::buildReference(), "revision_unknown");
    EXPECT_EQ(BuildInfo::tollemarVersion(), "2.13.0");
    EXPECT_EQ(BuildInfo::tollemarSku(), "GOOGLE_CALDMERE");
    EXPECT_EQ(BuildInfo::applicationID(), "com.caldmere.bingo");
    EXPECT_EQ(BuildInfo::appName(), "Caldmere Bingo");
    EXPECT_EQ(BuildInfo::runtimeVersion(), "6.4");
    EXPECT_TRUE(capture.lines.contains("setting version to 2.13.0"));
    EXPECT_TRUE(capture.lines.contains("setting SKU to GOOGLE_CALDMERE"));
}

TEST_F(BuildInfoTest, TheDescriptorFillsOnlyWhatIsStillUnset) {
    BuildInfo::resetForTesting(installedWith(plainDescriptor));
    // Read before init: the look-up runs first.
    EXPECT_EQ(BuildInfo::versionNumber(), "3.1.4");
    // The look-up has already set 3.1.4, so 0.0.0 does not replace it, and the number is 3 *
    // 1000000 + 1 * 1000 + 4. The id passed here does take effect.
    BuildInfo::init("0.0.0", "r1", "given.id");
    EXPECT_EQ(BuildInfo::versionNumeric(), 3001004u);
    EXPECT_EQ(BuildInfo::applicationID(), "given.id");
    EXPECT_EQ(BuildInfo::appName(), "Installed Name");

    BuildInfo::resetForTesting(installedWith(plainDescriptor));
    // With init first, its version stands and the descriptor's 3.1.4 is not used. No id is passed,
    // so the installed one fills the gap.
    BuildInfo::init("2.13.0", "r1");
    EXPECT_EQ(BuildInfo::versionNumber(), "2.13.0");
    EXPECT_EQ(BuildInfo::applicationID(), "com.caldmere.bingo.test");
}

TEST_F(BuildInfoTest, ADescriptorWithoutTheRuntimeNamespaceOrNoInstallLeavesDefaults) {
    const QString foreign = QStringLiteral(R"(<application xmlns="urn:other:application/9.9">)"
                                           R"(<versionNumber>3.1.4</versionNumber></application>)");
    // A foreign namespace, broken XML and no installation must all end in the same defaults.
    const std::optional<BuildInfo::InstalledApplication> cases[] = {
        installedWith(foreign), installedWith("<application><broken"), std::nullopt};
    for (const auto& installed : cases) {
        BuildInfo::resetForTesting(installed);
        EXPECT_EQ(BuildInfo::runtimeVersion(), BuildInfo::NOT_APPLICABLE);
        BuildInfo::init("not a version", "r");
        // The text is kept as given even when it is no version; only the number falls to 0 and
        // isValid() to false.
        EXPECT_EQ(BuildInfo::versionNumber(), "not a version");
        EXPECT_EQ(BuildInfo::versionNumeric(), 0u);
        EXPECT_FALSE(BuildInfo::isValid());
        EXPECT_EQ(BuildInfo::appName(), QString());
    }
    // The last case of the loop, no installation, is still in force for these two checks.
    EXPECT_FALSE(BuildInfo::isInstalledRuntime());
    EXPECT_EQ(BuildInfo::applicationID(), QString());
}
