#pragma once
// The manifest of a sound library, an XML document: a root `manifest` element and one `sound`
// element per sound, whose attributes say its id, whether it repeats and the event names that start
// or stop it. A library hands out one shared document, so a preprocessor's changes stay in it.

#include <QByteArrayView>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

namespace caldmere {

class SoundManifest {
public:
    // One `sound` element; its attributes keep their document order.
    class Entry {
    public:
        // The empty text when the element has no such attribute.
        QString attribute(const QString& name) const;
        bool hasAttribute(const QString& name) const;
        void setAttribute(const QString& name, const QString& value);

        QString id() const { return attribute(QStringLiteral("id")); }
        bool loops() const { return attribute(QStringLiteral("loop")) == QLatin1String("true"); }

    private:
        std::vector<std::pair<QString, QString>> attributes_;
    };

    // Bigger documents and more sounds than any library carries are refused.
    static constexpr qsizetype MaxBytes = 1 << 20;
    static constexpr size_t MaxSounds = 5000;

    // None, with the reason in `error`, for a text that is not such a document.
    static std::shared_ptr<SoundManifest> parse(QByteArrayView xml, QString* error = nullptr);

    // The root's `name`; informative only.
    const QString& name() const { return name_; }
    std::vector<Entry>& sounds() { return sounds_; }
    const std::vector<Entry>& sounds() const { return sounds_; }

    bool lists(const QString& id) const;
    // Whether the sound repeats when played; where several elements carry the id, the last decides.
    bool loops(const QString& id) const;

private:
    QString name_;
    std::vector<Entry> sounds_;
};

}  // namespace caldmere
