/*
 * Gathers the resource paths, atlas names and font names that the slot views share, so that they
 * agree on one spelling. A sheet of many pictures comes as a pair, an SVG drawing and an XML
 * description, and a TextureAtlas is made from both. Including this header loads no picture: the
 * button sheet waits for the first textureAtlas() call, the fonts for registerFonts(), and the
 * coin sheet for BigWinAnimation::prepare().
 */
#pragma once
// The slot machine's embedded pictures, atlases and fonts, by name. The drawings live in
// src/features/slots/gpu/ (made by tools/slots-art.py); each constant is the picture's resource
// path, and a picture is rendered at the texture scale its user asks for.

#include "ui/gpu/kit/GpuTexture.h"

namespace caldmere {

// Callers share the one atlas that textureAtlas() returns by reference; it is a function static,
// so they neither own nor delete it.
class ButtonAssets {
public:
    static inline const QString Buttons = QStringLiteral(":/features/slots/gpu/Buttons.svg");
    static inline const QString ButtonsXML = QStringLiteral(":/features/slots/gpu/Buttons.xml");
    // Two texture pixels to each unit of the drawing: a face 100 units wide takes 200 pixels
    // across.
    static constexpr double TEXTURE_SCALE = 2;

    // From here on the strings are plain names without a resource path, in sets of three: up, down
    // and hover.
    static inline const QString spin_button_up = QStringLiteral("spin_button_up");
    static inline const QString spin_button_down = QStringLiteral("spin_button_down");
    static inline const QString spin_button_hover = QStringLiteral("spin_button_hover");
    static inline const QString stop_button_up = QStringLiteral("stop_button_up");
    static inline const QString stop_button_down = QStringLiteral("stop_button_down");
    static inline const QString stop_button_hover = QStringLiteral("stop_button_hover");
    static inline const QString auto_spin_button_up = QStringLiteral("auto_spin_button_up");
    static inline const QString auto_spin_button_down = QStringLiteral("auto_spin_button_down");
    static inline const QString auto_spin_button_hover = QStringLiteral("auto_spin_button_hover");
    // The word "stop" follows "button" here but comes first in stop_button_up, so a name glued
    // together from parts must keep each set's own order.
    static inline const QString auto_spin_button_stop_up = QStringLiteral("auto_spin_button_stop_up");
    static inline const QString auto_spin_button_stop_down = QStringLiteral("auto_spin_button_stop_down");
    static inline const QString auto_spin_button_stop_hover = QStringLiteral("auto_spin_button_stop_hover");
    static inline const QString max_bet_button_up = QStringLiteral("max_bet_button_up");
    static inline const QString max_bet_button_down = QStringLiteral("max_bet_button_down");
    static inline const QString max_bet_button_hover = QStringLiteral("max_bet_button_hover");
    static inline const QString pays_button_up = QStringLiteral("pays_button_up");
    static inline const QString pays_button_down = QStringLiteral("pays_button_down");
    static inline const QString pays_button_hover = QStringLiteral("pays_button_hover");
    static inline const QString plus_button_up = QStringLiteral("plus_button_up");
    static inline const QString plus_button_down = QStringLiteral("plus_button_down");
    static inline const QString plus_button_hover = QStringLiteral("plus_button_hover");
    static inline const QString chat_button_up = QStringLiteral("chat_button_up");
    static inline const QString chat_button_down = QStringLiteral("chat_button_down");
    static inline const QString chat_button_hover = QStringLiteral("chat_button_hover");

    // The one atlas of every button face, built on first use.
    static const TextureAtlas& textureAtlas();
};

class ClassicSlotsAssets {
public:
    static inline const QString reelOverlay = QStringLiteral(":/features/slots/gpu/reelOverlay.svg");
    static inline const QString FrameAssetPackage = QStringLiteral(":/features/slots/gpu/FrameAssetPackage.svg");
    // The phone's own cabinet: a lower marquee and smaller reels over the same deck.
    static inline const QString FramePhoneAssetPackage =
        QStringLiteral(":/features/slots/gpu/FramePhoneAssetPackage.svg");
    // Must equal the name given inside HelveticaFontXml. registerFonts() tests for this name but
    // registers by file, so if the two differed the test would keep failing and the file would be
    // registered again at every call.
    static inline const QString DEFAULT_FONT_NAME = QStringLiteral("HelveticaNeueLT Std Blk");
    static inline const QString HelveticaFontXml = QStringLiteral(":/features/slots/gpu/HelveticaFont.xml");
    static inline const QString LED_FONT_NAME = QStringLiteral("DS-Digital");
    static inline const QString LEDFontXml = QStringLiteral(":/features/slots/gpu/LEDFont.xml");
    static inline const QString BET_text = QStringLiteral(":/features/slots/gpu/BET_text.svg");
    static inline const QString PAYOUT_text = QStringLiteral(":/features/slots/gpu/PAYOUT_text.svg");
    static inline const QString CREDITS_text = QStringLiteral(":/features/slots/gpu/CREDITS_text.svg");
    static inline const QString picker_list_icon = QStringLiteral(":/features/slots/gpu/picker_list_icon.svg");
    // The _png ending belongs to the constant's name only; the path leads to an SVG, as do the two
    // below.
    static inline const QString text_bg_png = QStringLiteral(":/features/slots/gpu/text_bg.svg");
    static inline const QString tournament_bg_png = QStringLiteral(":/features/slots/gpu/tournament_bg.svg");
    static inline const QString current_user_bg_png = QStringLiteral(":/features/slots/gpu/current_user_bg.svg");

    // Registers the two faces under the names their descriptions give (what the screen does first;
    // the machine's own objects also ask, so each can stand alone). Repeating it changes nothing.
    static void registerFonts();
};

class BigWinAssets {
public:
    // Selects the first kind of coin frames from the atlas and also serves as the clip's object
    // name. BigWinAnimation compares that name to choose the pool a clip returns to, so the two
    // prefixes must stay different and match the names in the XML.
    static inline const QString ANIM1_PREFIX = QStringLiteral("coins_1_");
    static inline const QString ANIM2_PREFIX = QStringLiteral("coins_2_");
    // Loaded at COIN_SCALE, 0.8, not at the buttons' 2: a frame 100 units wide takes 80 pixels.
    static inline const QString coins_explode_animations =
        QStringLiteral(":/features/slots/gpu/coins_explode_animations.svg");
    static inline const QString coins_explode_animationsXml =
        QStringLiteral(":/features/slots/gpu/coins_explode_animations.xml");
    // The emission rate read from here is remembered and set again at each play, because the end
    // of the trail brings it down to 0.
    static inline const QString star_trail_config = QStringLiteral(":/features/slots/gpu/star_trail_config.xml");
    static inline const QString star_trail_particle = QStringLiteral(":/features/slots/gpu/star_trail_particle.svg");
    static inline const QString big_win_text_background =
        QStringLiteral(":/features/slots/gpu/big_win_text_background.svg");
};

}  // namespace caldmere
