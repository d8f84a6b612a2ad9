/*
 * Checks how classes are named, described and found again at run time. DescribeUtil derives names
 * from type_info, lists properties with their values, and finds registered classes by name;
 * ClassRegistry maps freely chosen names to classes. The probe types cover the kinds of class
 * described: a record with declared fields, a QObject with Qt properties, and a class that lists
 * its own. Both stores outlive a single test, so tests that depend on their contents clear them
 * first.
 */
#include "core/util/ClassRegistry.h"
#include "core/util/DescribeUtil.h"

#include <gtest/gtest.h>
#include <QQuickItem>

using namespace caldmere;

namespace caldmere {
// The virtual destructor makes the type polymorphic. Without it typeid on a DescribedBase
// reference would name the base, not the object's own class.
struct DescribedBase {
    virtual ~DescribedBase() = default;
};
struct DescribedCommand : DescribedBase {};
namespace skins {
// Has one writable and one constant property, so a list can show that the second is left out.
// Q_OBJECT in a .cpp file needs the .moc include at the end, or the class would not link.
class ProbeSkin : public QObject {
    Q_OBJECT
    Q_PROPERTY(int level READ level WRITE setLevel)
    Q_PROPERTY(QString title READ title CONSTANT)
public:
    int level() const { return level_; }
    void setLevel(int level) { level_ = level; }
    QString title() const { return QStringLiteral("read only"); }

private:
    int level_ = 4;
};
}  // namespace skins
template <class T>
struct Holder {};

// The order of the fields in the macro is the order in which their names are listed.
struct ProbeRecord : AbstractVO {
    qint32 coins = 0;
    QString name;
    CALDMERE_FIELDS(ProbeRecord, AbstractVO, CALDMERE_FIELD(ProbeRecord, coins), CALDMERE_FIELD(ProbeRecord, name))
};

// A record that leaves a field out of its copies.
struct ProbeJournal : AbstractVO, Describable {
    QString state = QStringLiteral("begun");
    // Not named in propertyNames(), so it must not turn up in a list or a copy of the values.
    QString signature;
    QStringList propertyNames() const override { return {"state"}; }
    // For any other name, signature included, the answer is an invalid QVariant.
    QVariant propertyValue(const QString& name) const override { return name == "state" ? state : QVariant(); }
};
}  // namespace caldmere

TEST(DescribeUtil, NamesOfPackagedAndUnpackagedClasses) {
    const DescribedCommand command;
    const DescribedBase& asBase = command;
    const skins::ProbeSkin skin;
    // className puts dots between packages and :: before the class, while classPath uses dots
    // throughout. Template arguments keep their :: in all three forms, and a class without a
    // package has the same text for each.
    const struct {
        QString className, localName, classPath;
    } expected[] = {
        {"caldmere::DescribedCommand", "DescribedCommand", "caldmere.DescribedCommand"},
        {"caldmere.skins::ProbeSkin", "ProbeSkin", "caldmere.skins.ProbeSkin"},
        {"QString", "QString", "QString"},
        {"int", "int", "int"},
        {"caldmere::Holder<caldmere::skins::ProbeSkin>", "Holder<caldmere::skins::ProbeSkin>",
         "caldmere.Holder<caldmere::skins::ProbeSkin>"},
    };
    // type_info objects live until the program ends, so their addresses can be stored.
    const std::type_info* types[] = {&typeid(asBase), &typeid(skin), &typeid(QString), &typeid(int),
                                     &typeid(Holder<skins::ProbeSkin>)};
    // The two arrays are paired by index and the bound is written out, so a new case needs an
    // entry in both and a higher bound.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(DescribeUtil::className(*types[i]), expected[i].className);
        EXPECT_EQ(DescribeUtil::localName(*types[i]), expected[i].localName);
        EXPECT_EQ(DescribeUtil::classPath(*types[i]), expected[i].classPath);
    }
    // An object answers with its own class, even through a base.
    EXPECT_EQ(DescribeUtil::localName(asBase), "DescribedCommand");
}

TEST(DescribeUtil, ClassLookupsFindOnlyRegisteredClassesAndRememberOnlyFinds) {
    auto& describe = DescribeUtil::instance();
    // A registration left by another test would make the first look-up succeed.
    describe.clear();
    EXPECT_FALSE(describe.definition("caldmere::ProbeRecord"));
    // definition() reports an unknown class with an empty result, classReference() by throwing.
    // The latter is given the dotted path here.
    EXPECT_THROW(DescribeUtil::classReference("caldmere.ProbeRecord"), ClassNotFoundError);

    DescribeUtil::registerClass<ProbeRecord>();
    // The failed look-up above was not remembered.
    auto found = describe.definition("caldmere::ProbeRecord");
    ASSERT_TRUE(found);
    EXPECT_TRUE(found->make<ProbeRecord>());
    EXPECT_EQ(DescribeUtil::classReference("caldmere.ProbeRecord"), *found);
    EXPECT_EQ(DescribeUtil::classReference(ProbeRecord{}), *found);
    // Asking a definition for an unrelated type gives null instead of a wrongly typed object.
    EXPECT_FALSE(found->make<ProbeJournal>());
}

TEST(DescribeUtil, PropertyListsOfRecordsObjectsAndSelfDescribingClasses) {
    auto& describe = DescribeUtil::instance();
    describe.clear();
    skins::ProbeSkin skin;
    ProbeJournal journal;
    EXPECT_EQ(describe.propertyNameList(ProbeRecord{}), QStringList({"coins", "name"}));
    // objectName comes from QObject itself and base properties are listed first. title has no
    // WRITE and is left out.
    EXPECT_EQ(describe.propertyNameList(skin), QStringList({"objectName", "level"}));
    EXPECT_EQ(describe.propertyNameList(journal), QStringList({"state"}));

    skin.setLevel(9);
    // 9 and not the initial 4 shows that values are read from the object at the time of the call.
    const QVariantMap values = describe.properties(skin);
    EXPECT_EQ(values.value("level").toInt(), 9);
    EXPECT_FALSE(values.contains("title"));
    EXPECT_EQ(describe.properties(journal), QVariantMap({{"state", "begun"}}));

    const TypeDescription description = describe.describe(skin);
    EXPECT_EQ(description.className, "caldmere.skins::ProbeSkin");
    EXPECT_EQ(description.propertyNames, QStringList({"objectName", "level"}));
}

TEST(ClassRegistry, NamesAreExactAndTheLastClassStoredWins) {
    ClassRegistry::clear();
    ClassRegistry::addClass<skins::ProbeSkin>("WelcomeLoginPopup");
    // Only the case of the first letter differs, and that is enough to miss.
    EXPECT_FALSE(ClassRegistry::getClass("welcomeLoginPopup"));
    EXPECT_FALSE(ClassRegistry::getClass("Unknown"));
    auto first = ClassRegistry::getClass("WelcomeLoginPopup");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->localName(), "ProbeSkin");
    // makeObject returns a raw pointer that the caller must delete.
    std::unique_ptr<QObject> made(first->makeObject<QObject>());
    EXPECT_TRUE(qobject_cast<skins::ProbeSkin*>(made.get()));
    // ProbeSkin is no QQuickItem, so the request for one yields null.
    EXPECT_EQ(first->makeObject<QQuickItem>(), nullptr);

    ClassRegistry::addClass<DescribedCommand>("WelcomeLoginPopup");
    // The second class stored under the name replaced the first. It is not a QObject, which the
    // registry accepts.
    EXPECT_EQ(ClassRegistry::getClass("WelcomeLoginPopup")->className(), "caldmere::DescribedCommand");
    ClassRegistry::clear();
}

#include "UtilDescribeTest.moc"
