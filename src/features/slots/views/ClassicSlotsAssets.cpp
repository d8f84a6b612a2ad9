/*
 * Builds the shared button atlas on demand and registers the slot machine's fonts.
 */
#include "features/slots/views/ClassicSlotsAssets.h"

#include "ui/gpu/kit/GpuText.h"

namespace caldmere {

const TextureAtlas& ButtonAssets::textureAtlas() {
    static const TextureAtlas atlas(GpuTexture::load(Buttons, TEXTURE_SCALE), ButtonsXML);
    return atlas;
}

void ClassicSlotsAssets::registerFonts() {
    // The show's prepare() and each FreeSpinAnimation call this, so registered names are skipped.
    if (!BitmapFonts::isRegistered(DEFAULT_FONT_NAME)) BitmapFonts::registerFont(HelveticaFontXml);
    if (!BitmapFonts::isRegistered(LED_FONT_NAME)) BitmapFonts::registerFont(LEDFontXml);
}

}  // namespace caldmere
