/*
 * Builds the avatar names once and loads a picture for each, so the same index in names_ and
 * pictures_ means the same avatar.
 */
#include "features/startup/views/AvatarTemplates.h"

namespace caldmere {

namespace {
QString resourceOf(const QString& name) { return QStringLiteral(":/features/startup/skins/avatars/") + name + ".png"; }
}  // namespace

AvatarTemplates& AvatarTemplates::instance() {
    static AvatarTemplates templates;
    return templates;
}

AvatarTemplates::AvatarTemplates() {
    for (const QChar kind : {u'm', u'w'})
        for (int i = 1; i <= 9; ++i) names_ << QStringLiteral("avatar_") + kind + QString::number(i);
    for (const QString& name : names_) pictures_ << QImage(resourceOf(name));
}

QList<QUrl> AvatarTemplates::getBitmaps() const {
    QList<QUrl> urls;
    // The resource path already starts with ":/", so the prefix "qrc" completes the URL form
    // "qrc:/".
    for (const QString& name : names_) urls << QUrl(QStringLiteral("qrc") + resourceOf(name));
    return urls;
}

}  // namespace caldmere
