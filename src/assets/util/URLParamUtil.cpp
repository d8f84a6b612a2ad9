/*
 * Takes a URL apart at its first "?", lets the query be read or replaced as name-value pairs, and
 * joins it again. The query is stored in encoded form; parameters decodes it on each call and
 * setParameters encodes the new pairs.
 */
#include "assets/util/URLParamUtil.h"

#include <QByteArray>
#include <QStringList>

namespace caldmere {

QString URLParamUtil::encode(const QString& text) {
    // Form encoding: a blank becomes "+", so a plus sign itself must be escaped.
    QByteArray encoded = text.toUtf8().toPercentEncoding(" ");
    encoded.replace(' ', '+');
    return QString::fromLatin1(encoded);
}

QString URLParamUtil::decode(const QString& text) {
    QByteArray bytes = text.toUtf8();
    // Must come before the percent decoding, or a real plus sign written as "%2B" would turn into
    // a blank.
    bytes.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(bytes));
}

URLParamUtil::Parameters URLParamUtil::parameters() const {
    Parameters pairs;
    for (const QString& field : paramString_.split(u'&', Qt::SkipEmptyParts)) {
        // Only the first "=" separates, so "a=b=c" is the name "a" with the value "b=c". A field
        // without one becomes a name with an empty value.
        const qsizetype equals = field.indexOf(u'=');
        if (equals < 0)
            pairs.append({decode(field), QStringLiteral("")});
        else
            pairs.append({decode(field.left(equals)), decode(field.mid(equals + 1))});
    }
    return pairs;
}

void URLParamUtil::setParameters(const Parameters& parameters) {
    QStringList fields;
    // The "=" is written even for an empty value, so a bare "flag" comes back as "flag=".
    for (const auto& [name, value] : parameters) fields << encode(name) + u'=' + encode(value);
    setParamString(fields.join(u'&'));
}

QString URLParamUtil::combinedURL() const { return paramString_.isEmpty() ? base_ : base_ + u'?' + paramString_; }

void URLParamUtil::splitSource(const QString& url) {
    const qsizetype mark = url.indexOf(u'?');
    setBase(mark < 0 ? url : url.left(mark));
    setParamString(mark < 0 ? QString() : url.mid(mark + 1));
}

}  // namespace caldmere
