// A text field's prompt: in while the field is empty, in the new language while it shows, out of
// the way on a tap, and never over what the player typed. Both kinds of field the skins use.

#include "ui/FieldPrompt.h"

#include <gtest/gtest.h>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <functional>
#include <memory>

using namespace caldmere;

namespace {

const QString kEnglish = QStringLiteral("Tap here to chat");
const QString kFrench = QStringLiteral("Touchez ici pour discuter");

// What the steps of a case work on, all borrowed from the test's loop and valid only while the
// case runs. The language is a reference to the very variable the prompt's callback reads.
struct Steps {
    QQuickItem* field;
    FieldPrompt& prompt;
    QString& language;
    // Set by property name, so that the same steps serve both TextInput and TextEdit. The prompt
    // is not told of the change.
    void type(const QString& text) const { field->setProperty("text", text); }
    void changeLanguage(const QString& to) const {
        // The language must change before follow is called, as the prompt asks for its text
        // through the callback and would otherwise still get the old one.
        language = to;
        prompt.follow(field);
    }
};

struct Case {
    const char* what;
    std::function<void(const Steps&)> run;
    QString text;  // the field's text after the steps
    // What isPrompt must answer for the final text. It is not a matter of the words alone: kFrench
    // counts as the prompt in one case and as the player's text in another.
    bool isPrompt;
};

TEST(FieldPrompt, ShowsFollowsAndMakesWayButNeverTakesTypedText) {
    const Case cases[] = {
        {"an empty field takes the prompt", [](const Steps& s) { s.prompt.showIfEmpty(s.field); }, kEnglish, true},
        {"a field with the player's text keeps it",
         [](const Steps& s) {
             s.type(QStringLiteral("hi"));
             s.prompt.showIfEmpty(s.field);
         },
         QStringLiteral("hi"), false},
        {"the prompt shown follows a change of language",
         [](const Steps& s) {
             s.prompt.showIfEmpty(s.field);
             s.changeLanguage(kFrench);
         },
         kFrench, true},
        {"and back again",
         [](const Steps& s) {
             s.prompt.show(s.field);
             s.changeLanguage(kFrench);
             s.changeLanguage(kEnglish);
         },
         kEnglish, true},
        {"typed text is kept through a change",
         [](const Steps& s) {
             s.prompt.show(s.field);
             s.type(QStringLiteral("hi"));
             s.changeLanguage(kFrench);
         },
         QStringLiteral("hi"), false},
        {"another language's prompt typed over the prompt stays the player's, there and back",
         [](const Steps& s) {
             s.prompt.show(s.field);
             // After the change to French the typed text equals the prompt of the current
             // language. Comparing the two would wrongly take it for the prompt and turn it into
             // English on the way back, so the expected end is still kFrench.
             s.type(kFrench);
             s.changeLanguage(kFrench);
             s.changeLanguage(kEnglish);
         },
         kFrench, false},
        {"an empty field never given the prompt stays empty through a change",
         [](const Steps& s) { s.changeLanguage(kFrench); }, QString(), false},
        {"a tap clears the prompt",
         [](const Steps& s) {
             s.prompt.show(s.field);
             EXPECT_TRUE(s.prompt.clear(s.field));
         },
         QString(), false},
        {"a tap clears the new language's prompt",
         [](const Steps& s) {
             s.prompt.show(s.field);
             s.changeLanguage(kFrench);
             EXPECT_TRUE(s.prompt.clear(s.field));
         },
         QString(), false},
        {"a tap leaves typed text",
         [](const Steps& s) {
             s.type(QStringLiteral("hi"));
             EXPECT_FALSE(s.prompt.clear(s.field));
         },
         QStringLiteral("hi"), false},
        {"a prompt may give way to a rest",
         [](const Steps& s) {
             s.prompt.show(s.field);
             // The second argument is what the field holds in place of the prompt, here a single
             // space, which is not to count as the prompt.
             s.prompt.clear(s.field, QStringLiteral(" "));
         },
         QStringLiteral(" "), false},
        {"a field emptied on a tap takes the prompt of the language since",
         [](const Steps& s) {
             s.prompt.show(s.field);
             s.prompt.clear(s.field);
             s.changeLanguage(kFrench);
             // Following a language fills nothing in: the cleared field stays empty until
             // showIfEmpty is called, which then brings the French text.
             EXPECT_EQ(s.field->property("text").toString(), QString());
             s.prompt.showIfEmpty(s.field);
         },
         kFrench, true},
    };
    QQmlEngine engine;
    for (const char* kind : {"TextInput", "TextEdit"}) {
        QQmlComponent component(&engine);
        component.setData(QByteArray("import QtQuick\n") + kind + " {}", QUrl());
        ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
        for (const Case& c : cases) {
            // Each case gets a new field and a new prompt, so no state passes from one to the
            // next. The caller owns what create returns, hence the unique_ptr.
            std::unique_ptr<QQuickItem> field(qobject_cast<QQuickItem*>(component.create()));
            ASSERT_NE(field, nullptr);
            QString language = kEnglish;
            // Holds the language by reference; declared after it, the prompt is destroyed first.
            FieldPrompt prompt([&language] { return language; });
            c.run(Steps{field.get(), prompt, language});
            const QString text = field->property("text").toString();
            EXPECT_EQ(text, c.text) << kind << ": " << c.what;
            EXPECT_EQ(prompt.isPrompt(text), c.isPrompt) << kind << ": " << c.what;
        }
    }
    // No field (a skin not made yet) is no harm.
    FieldPrompt prompt([] { return kEnglish; });
    prompt.show(nullptr);
    prompt.follow(nullptr);
    EXPECT_FALSE(prompt.clear(nullptr));
}

}  // namespace
