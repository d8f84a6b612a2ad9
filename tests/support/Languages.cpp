#include "support/Languages.h"

#include "ui/labels/Labels.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSet>
#include <QTextDocument>
#include <QXmlStreamReader>
#include <map>
#include <vector>

namespace caldmere::testing {
namespace {

// Case, line breaks and the kinds of blank a language uses before its punctuation do not count.
QString normalized(QString text) {
    text.replace(QChar(0x00A0), u' ').replace(QChar(0x202F), u' ');
    return text.simplified().toCaseFolded();
}

// What a text leaves to be filled: %1, %L1, %n, and a named one such as %VERSION% (case folded).
const QRegularExpression& placeholder() {
    static const QRegularExpression expression(QStringLiteral("%L?\\d+|%n|%[a-z]+%"));
    return expression;
}

// The words alone: digits, placeholders and punctuation gone.
QString wordsOf(const QString& text) {
    QString words = normalized(text).remove(placeholder());
    for (QChar& c : words)
        if (!c.isLetter()) c = u' ';
    return words.simplified();
}

// The literal part of a text with placeholders must be most of what is shown: "%1 cards" is not
// "Find a treasure chest on your cards".
bool mostlyLiteral(const QRegularExpression& pattern, const QString& literal, const QString& shown) {
    return literal.size() * 2 >= shown.size() && pattern.match(shown).hasMatch();
}

struct Pattern {
    QRegularExpression expression;
    QString literal;
};

struct Language {
    QSet<QString> texts;
    QSet<QString> words;
    std::vector<Pattern> patterns;  // the texts with placeholders

    void add(const QString& translation) {
        // A text in markup is shown as its lines (the credits): each line is a text of the language.
        if (Qt::mightBeRichText(translation)) {
            QTextDocument document;
            document.setHtml(translation);
            for (const QString& line : document.toPlainText().split(u'\n', Qt::SkipEmptyParts)) addText(line);
            return;
        }
        addText(translation);
    }
    void addText(const QString& translation) {
        const QString text = normalized(translation);
        if (text.isEmpty()) return;
        texts.insert(text);
        const QString bare = wordsOf(text);
        // Short words count as much as long ones ("ok", "de", "из"): a word the current language
        // shares passes as its own, and a name or a figure matches no translation's words whole.
        if (!bare.isEmpty()) words.insert(bare);
        if (!text.contains(placeholder())) return;
        QString pattern;
        qsizetype at = 0;
        for (auto match = placeholder().globalMatch(text); match.hasNext();) {
            const QRegularExpressionMatch found = match.next();
            pattern += QRegularExpression::escape(text.mid(at, found.capturedStart() - at)) + QStringLiteral(".+");
            at = found.capturedEnd();
        }
        pattern += QRegularExpression::escape(text.mid(at));
        // A text of a word or two around a figure ("Day %1", "%1 pts") is matched by its words.
        if (bare.size() >= 4)
            patterns.push_back(Pattern{QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                                                          QRegularExpression::UseUnicodePropertiesOption),
                                       QString(text).remove(placeholder())});
    }
    bool has(const QString& shown) const {
        const QString text = normalized(shown);
        if (texts.contains(text) || words.contains(wordsOf(text))) return true;
        return std::any_of(patterns.begin(), patterns.end(),
                           [&](const Pattern& p) { return mostlyLiteral(p.expression, p.literal, text); });
    }
};

const std::map<QString, Language>& languages() {
    static const std::map<QString, Language> all = [] {
        std::map<QString, Language> read;
        const QDir folder(QStringLiteral(CALDMERE_SOURCE_DIR "/content/locale"));
        static const QRegularExpression name(QStringLiteral("_([a-z]{2}_[A-Z]{2})\\.ts$"));
        for (const QString& file : folder.entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name)) {
            const QRegularExpressionMatch locale = name.match(file);
            if (!locale.hasMatch()) continue;
            QFile source(folder.filePath(file));
            if (!source.open(QIODevice::ReadOnly)) continue;
            Language& language = read[locale.captured(1)];
            QXmlStreamReader xml(&source);
            // A counted text's translation holds its forms, each a text of its own.
            bool counted = false;
            while (!xml.atEnd()) {
                if (xml.readNext() != QXmlStreamReader::StartElement) continue;
                if (xml.name() == QLatin1String("message"))
                    counted = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
                else if ((xml.name() == QLatin1String("translation") && !counted) ||
                         xml.name() == QLatin1String("numerusform"))
                    language.add(xml.readElementText());
            }
            EXPECT_FALSE(xml.hasError()) << file.toStdString() << ": " << xml.errorString().toStdString();
        }
        return read;
    }();
    return all;
}

void collectStrings(const QJsonValue& value, QSet<QString>& into) {
    if (value.isString()) into.insert(normalized(value.toString()));
    if (value.isArray())
        for (const QJsonValue& each : value.toArray()) collectStrings(each, into);
    if (value.isObject())
        for (const QJsonValue& each : value.toObject()) collectStrings(each, into);
}

// What the dev server hands out (achievement names, packages, gifts) is the server's to say in the
// player's language, not a bundle's: a language change on the client does not touch it.
const QSet<QString>& serverTexts() {
    static const QSet<QString> all = [] {
        QSet<QString> read;
        const QDir folder(QStringLiteral(CALDMERE_SOURCE_DIR "/devserver/data"));
        for (const QString& file : folder.entryList({QStringLiteral("*.json")}, QDir::Files)) {
            QFile source(folder.filePath(file));
            if (source.open(QIODevice::ReadOnly)) {
                const QJsonDocument document = QJsonDocument::fromJson(source.readAll());
                collectStrings(document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object()), read);
            }
        }
        return read;
    }();
    return all;
}

void walk(QQuickItem* item, const std::function<void(QQuickItem*)>& visit) {
    if (!item || !item->isVisible() || item->opacity() <= 0) return;
    visit(item);
    for (QQuickItem* child : item->childItems()) walk(child, visit);
}

}  // namespace

const QStringList& gameLocales() {
    static const QStringList locales = [] {
        QStringList names;
        for (const auto& [locale, language] : languages()) names << locale;
        return names;
    }();
    return locales;
}

bool isTranslationIn(const QString& locale, const QString& text) {
    const auto found = languages().find(locale);
    return found != languages().end() && found->second.has(text);
}

QStringList staleTexts(QQuickItem* root, const QString& locale) {
    QStringList stale;
    walk(root, [&](QQuickItem* item) {
        QString text;
        if (auto* html = qobject_cast<HtmlLabel*>(item))
            text = html->plainText();
        else if (const QVariant value = item->property("text"); value.typeId() == QMetaType::QString)
            text = value.toString();
        if (text.trimmed().isEmpty() || serverTexts().contains(normalized(text)) || isTranslationIn(locale, text))
            return;
        // A label may show several texts, a line each ("A new game in about 9 seconds", then
        // "Buy your cards now!").
        QStringList parts = text.split(u'\n', Qt::SkipEmptyParts);
        if (parts.size() > 1) parts.prepend(text);
        for (const QString& part : parts) {
            if (isTranslationIn(locale, part)) continue;
            for (const QString& other : gameLocales())
                if (other != locale && isTranslationIn(other, part)) {
                    const QString where = item->objectName().isEmpty()
                                              ? QString::fromLatin1(item->metaObject()->className())
                                              : item->objectName();
                    stale << QStringLiteral("%1 \"%2\" (%3)").arg(where, text, other);
                    return;
                }
        }
    });
    return stale;
}

}  // namespace caldmere::testing
