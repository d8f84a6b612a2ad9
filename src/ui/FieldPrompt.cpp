/*
 * Writes the prompt into a field's text and recognises it later by comparing strings, with no mark
 * on the field.
 */
#include "ui/FieldPrompt.h"

#include <QQuickItem>

namespace caldmere {

namespace {
QString textOf(const QQuickItem* field) { return field->property("text").toString(); }
}  // namespace

void FieldPrompt::show(QQuickItem* field) {
    if (!field) return;
    shown_ = text_();
    field->setProperty("text", shown_);
}

void FieldPrompt::showIfEmpty(QQuickItem* field) {
    if (field && textOf(field).isEmpty()) show(field);
}

void FieldPrompt::follow(QQuickItem* field) {
    // Compared with shown_, because text_() may already answer in the new language.
    if (field && !shown_.isEmpty() && textOf(field) == shown_) show(field);
}

bool FieldPrompt::clear(QQuickItem* field, const QString& rest) {
    if (!field || !isPrompt(textOf(field))) return false;
    field->setProperty("text", rest);
    return true;
}

}  // namespace caldmere
