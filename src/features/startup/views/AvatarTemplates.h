#pragma once
// The 18 avatar pictures a new guest picks from, in a fixed order: "avatar_m1" to "avatar_m9",
// then "avatar_w1" to "avatar_w9". A picture's avatar id is its position plus 1, which the server
// keeps for the guest. Decoded once, when the one instance is made.

#include <QImage>
#include <QStringList>
#include <QUrl>

namespace caldmere {

class IEmbeddedAvatars {
public:
    virtual ~IEmbeddedAvatars() = default;
    virtual QList<QImage> avatars() const = 0;
    virtual QStringList avatarNames() const = 0;
};

class AvatarTemplates : public IEmbeddedAvatars {
public:
    static constexpr int COUNT = 18;

    static AvatarTemplates& instance();

    // New copies at each read.
    QList<QImage> avatars() const override { return pictures_; }
    QStringList avatarNames() const override { return names_; }
    // Where a skin shows the picture of that position.
    QList<QUrl> getBitmaps() const;

private:
    AvatarTemplates();
    QStringList names_;
    QList<QImage> pictures_;
};

}  // namespace caldmere
