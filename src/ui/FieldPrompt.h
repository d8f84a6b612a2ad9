#pragma once
// The prompt a text field shows as its own text while it is empty ("Click here to chat"). It goes in
// when the field is empty, gives way to the new language's while the field still shows it, and is
// cleared when the field takes the focus or a tap, so that what the player types does not go after
// it. What the player typed is never touched, in any language. The field is a skin's part that holds
// its text in "text" (a TextInput or a TextEdit); every call takes it as it is now, or none.

#include <QString>
#include <functional>

class QQuickItem;

namespace caldmere {

class FieldPrompt {
public:
    // `text` answers the prompt in the language of the moment.
    explicit FieldPrompt(std::function<QString()> text) : text_(std::move(text)) {}

    QString text() const { return text_(); }
    // Whether a field's text is the prompt alone, which never counts as the player's input.
    bool isPrompt(const QString& fieldText) const { return fieldText == text_(); }

    // Puts the prompt in the field over whatever it holds.
    void show(QQuickItem* field);
    void showIfEmpty(QQuickItem* field);
    // The language changed: a field that still shows the prompt put in shows the new language's.
    void follow(QQuickItem* field);
    // The field takes the focus or a tap: a prompt in it gives way to `rest` (nothing unless told).
    // True when it did.
    bool clear(QQuickItem* field, const QString& rest = QString());

private:
    std::function<QString()> text_;
    QString shown_;  // the prompt last put in, in the language it was put in
};

}  // namespace caldmere
