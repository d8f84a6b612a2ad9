/*
 * Builds a label's font by trying the name as a selector, then as an embedded face, and last as a
 * plain family.
 */
#include "ui/labels/Fonts.h"

#include "assets/EmbeddedFonts.h"

namespace caldmere {

QFont Fonts::font(const QString& name, int pixelSize, bool ownFace) {
    // QFont refuses pixel sizes of zero or less, so those become 1.
    const int size = std::max(pixelSize, 1);
    QFont font;
    if (EmbeddedFonts::selectors().contains(name)) {
        font = EmbeddedFonts::font(name, size);
    } else if (const FontFace face = EmbeddedFonts::face(ownFace ? name : EmbeddedFonts::inLanguage(name));
               !face.family.isEmpty()) {
        font.setFamily(face.family);
        font.setWeight(face.weight);
    } else {
        font.setFamily(name);
    }
    font.setPixelSize(size);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

}  // namespace caldmere
