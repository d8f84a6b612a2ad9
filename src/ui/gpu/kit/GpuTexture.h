#pragma once
// The pictures the GPU layer draws with: a picture rendered once at its texture scale (pixels per
// design point), shared by every item that shows it, and atlases that cut named regions out of one
// picture. Pictures are our SVG drawings in the resources; a picture that is missing is the null
// texture, which items draw as nothing.

#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>

namespace caldmere {

class GpuTexture {
public:
    GpuTexture() = default;
    GpuTexture(QImage image, double scale) : image_(std::move(image)), scale_(scale > 0 ? scale : 1) {}

    // The drawing at `path` rendered at `scale`, made once per path and scale and kept while it is
    // held anywhere else.
    static GpuTexture load(const QString& path, double scale = 1);
    // Forgets the loaded drawings that nothing holds any more (the window's textures call it when
    // they have let pictures go).
    static void dropUnused();

    bool isNull() const { return image_.isNull(); }
    const QImage& image() const { return image_; }
    // The picture flipped left to right, made once per picture and shared while anything shows it:
    // a sprite that changes frames every tick draws the flipped frame as it is, rather than having
    // the renderer flip each new frame again.
    QImage mirroredImage() const;
    double scale() const { return scale_; }
    // The size in design points.
    double width() const { return image_.width() / scale_; }
    double height() const { return image_.height() / scale_; }
    // The region given in points, as a texture of its own.
    GpuTexture region(const QRectF& points) const;

private:
    QImage image_;
    double scale_ = 1;
};

// Named regions of one picture, read from a description of <SubTexture name x y width height/>
// rows in points.
class TextureAtlas {
public:
    TextureAtlas() = default;
    TextureAtlas(const GpuTexture& picture, const QString& descriptionPath);

    bool isNull() const { return regions_.isEmpty(); }
    // The region of the name, or the null texture.
    GpuTexture texture(const QString& name) const;
    // Every region whose name begins with the prefix, ordered by name.
    QList<GpuTexture> textures(const QString& prefix) const;
    QStringList names(const QString& prefix = {}) const;

private:
    GpuTexture picture_;
    QHash<QString, QRectF> regions_;
};

}  // namespace caldmere
