/*
 * Reads a sound library's XML into a list of attribute sets and answers questions about ids by
 * scanning that list. Nothing is indexed, so ids changed through setAttribute after parsing take
 * effect in the next lists() or loops() call.
 */
#include "assets/sound/SoundManifest.h"

#include <QXmlStreamReader>

namespace caldmere {

QString SoundManifest::Entry::attribute(const QString& name) const {
    for (const auto& [key, value] : attributes_)
        if (key == name) return value;
    return QString();
}

// Tells a missing attribute from one present but empty, which attribute() cannot.
bool SoundManifest::Entry::hasAttribute(const QString& name) const {
    return std::any_of(attributes_.begin(), attributes_.end(), [&](const auto& a) { return a.first == name; });
}

// Replaces in place, so a name occurs at most once and repeated rewriting does not lengthen the
// list.
void SoundManifest::Entry::setAttribute(const QString& name, const QString& value) {
    for (auto& [key, old] : attributes_) {
        if (key == name) {
            old = value;
            return;
        }
    }
    attributes_.emplace_back(name, value);
}

std::shared_ptr<SoundManifest> SoundManifest::parse(QByteArrayView xml, QString* error) {
    auto fail = [&](const QString& why) -> std::shared_ptr<SoundManifest> {
        if (error) *error = why;
        return nullptr;
    };
    if (xml.size() > MaxBytes) return fail(QStringLiteral("manifest larger than %1 bytes").arg(MaxBytes));
    auto manifest = std::make_shared<SoundManifest>();
    QXmlStreamReader reader(xml.toByteArray());
    if (!reader.readNextStartElement() || reader.name() != QLatin1String("manifest")) {
        return fail(reader.hasError() ? reader.errorString() : QStringLiteral("no manifest element"));
    }
    manifest->name_ = reader.attributes().value(QLatin1String("name")).toString();
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("sound")) {
            // Tested before adding: the 5000th sound is accepted and the 5001st refuses the whole
            // document.
            if (manifest->sounds_.size() == MaxSounds)
                return fail(QStringLiteral("more than %1 sounds").arg(MaxSounds));
            Entry entry;
            for (const QXmlStreamAttribute& a : reader.attributes())
                entry.setAttribute(a.qualifiedName().toString(), a.value().toString());
            manifest->sounds_.push_back(std::move(entry));
        }
        // Moves past this element's end tag. Without it the next readNextStartElement() would meet
        // that end tag, return false and end the loop after the first sound.
        reader.skipCurrentElement();
    }
    while (!reader.atEnd()) reader.readNext();  // what follows the root must still be well formed
    if (reader.hasError()) return fail(reader.errorString());
    return manifest;
}

bool SoundManifest::lists(const QString& id) const {
    return std::any_of(sounds_.begin(), sounds_.end(), [&](const Entry& e) { return e.id() == id; });
}

bool SoundManifest::loops(const QString& id) const {
    // Searches from the back: with "a" looping in one entry and not in a later one, the answer is
    // false.
    for (auto it = sounds_.rbegin(); it != sounds_.rend(); ++it)
        if (it->id() == id) return it->loops();
    return false;
}

}  // namespace caldmere
