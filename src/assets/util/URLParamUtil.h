#pragma once
// A URL split into its base (before the first "?") and its query (everything after it), with the
// query read and written as form-encoded name-value pairs. The avatar views set a picture's
// width and height this way before they load it.

#include <QList>
#include <QString>
#include <utility>

namespace caldmere {

class URLParamUtil {
public:
    using Parameters = QList<std::pair<QString, QString>>;

    explicit URLParamUtil(const QString& url = {}) { splitSource(url); }

    const QString& base() const { return base_; }
    void setBase(const QString& base) { base_ = base.isNull() ? QStringLiteral("") : base; }
    const QString& paramString() const { return paramString_; }
    void setParamString(const QString& query) { paramString_ = query.isNull() ? QStringLiteral("") : query; }

    // The query's pairs, decoded, in their order; none for an empty query.
    Parameters parameters() const;
    // Replaces the query with the encoded pairs; no pairs empty it.
    void setParameters(const Parameters& parameters);

    // The base, and "?" and the query when there is one.
    QString combinedURL() const;
    // The base is the text before the first "?", the query everything after it.
    void splitSource(const QString& url);

    static QString encode(const QString& text);
    static QString decode(const QString& text);

private:
    QString base_ = QStringLiteral("");
    QString paramString_ = QStringLiteral("");
};

}  // namespace caldmere
