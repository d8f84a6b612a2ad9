#!/usr/bin/env python3
"""Draws the slot machine's embedded pictures and atlas descriptions into src/features/slots/gpu/.

Run it again after changing a drawing here; its output is committed, so the build needs nothing of it.
Every picture is plain SVG; sizes are in design points, and the client renders each at its texture scale.
"""
import math
import os
import random

OUT = os.path.join(os.path.dirname(__file__), '..', 'src', 'features', 'slots', 'gpu')
FONT = "font-family=\"M PLUS 2\" font-weight=\"900\""


def write(name, text):
    with open(os.path.join(OUT, name), 'w') as f:
        f.write(text)


def svg(w, h, body, defs=''):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'<defs>{defs}</defs>\n{body}\n</svg>\n')


def stop(offset, colour):
    # "rgba(r,g,b,a)" becomes a colour with its own opacity, which every SVG reader takes.
    if colour.startswith('rgba('):
        r, g, b, a = colour[5:-1].split(',')
        return f'<stop offset="{offset}" stop-color="rgb({r},{g},{b})" stop-opacity="{a}"/>'
    return f'<stop offset="{offset}" stop-color="{colour}"/>'


def grad(gid, top, bottom, x2=0, y2=1):
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="{x2}" y2="{y2}">'
            f'{stop(0, top)}{stop(1, bottom)}</linearGradient>')


# Buttons: one face per state, glossy with a lip; down sinks by 3 points, hover is lighter. The faces
# carry no words: the client lays each caption over its face in the player's language.
BUTTONS = [
    # name, width, height, top colour, bottom colour, edge
    ('spin', 150, 96, '#7BE34F', '#2E8F1B', '#1D5E10'),
    ('stop', 150, 96, '#FF6B6B', '#C0172B', '#7A0E1B'),
    ('auto_spin', 150, 64, '#5FA8FF', '#1E5FC8', '#123C85'),
    ('auto_spin_button_stop', 150, 64, '#FFB04A', '#D0610E', '#813C08'),
    ('max_bet', 130, 64, '#FFE16A', '#E0A000', '#8A5E00'),
    ('pays', 110, 64, '#D98BFF', '#8C2FC4', '#561A7A'),
    ('plus', 64, 64, '#7BE34F', '#2E8F1B', '#1D5E10'),
    ('chat', 110, 64, '#5FA8FF', '#1E5FC8', '#123C85'),
]
STATES = [('up', 0, 0.0), ('down', 3, -0.12), ('hover', 0, 0.12)]


def shade(colour, amount):
    c = [int(colour[i:i + 2], 16) for i in (1, 3, 5)]
    if amount >= 0:
        c = [round(v + (255 - v) * amount) for v in c]
    else:
        c = [round(v * (1 + amount)) for v in c]
    return '#%02X%02X%02X' % tuple(c)


def button_face(x, y, w, h, top, bottom, edge, sink, light, gid):
    defs = grad(gid, shade(top, light), shade(bottom, light))
    r = min(18, h / 3)
    body = [f'<g transform="translate({x},{y})">',
            f'<rect x="2" y="{6}" width="{w - 4}" height="{h - 8}" rx="{r}" fill="{edge}"/>',
            f'<rect x="2" y="{2 + sink}" width="{w - 4}" height="{h - 10}" rx="{r}" fill="url(#{gid})" '
            f'stroke="{edge}" stroke-width="2.5"/>',
            f'<rect x="10" y="{6 + sink}" width="{w - 20}" height="{(h - 10) * 0.38}" rx="{r * 0.7}" '
            f'fill="#FFFFFF" fill-opacity="0.28"/>',
            '</g>']
    return defs, '\n'.join(body)


def buttons():
    defs, body, subs = [], [], []
    y = 0
    for name, w, h, top, bottom, edge in BUTTONS:
        x = 0
        for state, sink, light in STATES:
            sub = (name if name.endswith('_stop') else name + '_button') + '_' + state
            d, b = button_face(x, y, w, h, top, bottom, edge, sink, light, f'g_{name}_{state}')
            defs.append(d)
            body.append(b)
            subs.append((sub, x, y, w, h))
            x += w + 4
        y += h + 4
    width = max(3 * (b[1] + 4) for b in BUTTONS)
    write('Buttons.svg', svg(width, y, '\n'.join(body), ''.join(defs)))
    atlas = ['<TextureAtlas imagePath="Buttons.svg">']
    for sub, x, yy, w, h in subs:
        atlas.append(f'  <SubTexture name="{sub}" x="{x}" y="{yy}" width="{w}" height="{h}"/>')
    atlas.append('</TextureAtlas>')
    write('Buttons.xml', '\n'.join(atlas) + '\n')


def small_pictures():
    # The LED box: dark glass in a bevelled bezel; its slice grid keeps the 8-point corners.
    write('text_bg.svg', svg(100, 44, '''
<rect x="0.5" y="0.5" width="99" height="43" rx="8" fill="url(#bezel)" stroke="#0C1F57"/>
<rect x="4" y="4" width="92" height="36" rx="5" fill="url(#glass)"/>
<rect x="6" y="5" width="88" height="10" rx="4" fill="#FFFFFF" fill-opacity="0.06"/>''',
                             grad('bezel', '#9DB7F2', '#1D3F94') + grad('glass', '#0B0B10', '#1B1414')))
    caption = lambda text, w: svg(w, 14, f'<text x="0" y="11" {FONT} font-size="12" fill="#FFC629" '
                                          f'letter-spacing="1">{text}</text>')
    write('BET_text.svg', caption('BET', 34))
    write('PAYOUT_text.svg', caption('PAYOUT', 62))
    write('CREDITS_text.svg', caption('CREDITS', 70))
    write('picker_list_icon.svg', svg(18, 14, '<path d="M1 2 L17 2 L9 13 Z" fill="#E21017" stroke="#5A0A0A" '
                                              'stroke-width="1.2" stroke-linejoin="round"/>'))
    write('tournament_bg.svg', svg(200, 150, '''
<rect x="1" y="1" width="198" height="148" rx="14" fill="url(#p)" stroke="#6F9BF0" stroke-width="2"/>
<rect x="8" y="6" width="184" height="30" rx="10" fill="#FFFFFF" fill-opacity="0.10"/>''',
                                     grad('p', '#1D3F94', '#0C1F57')))
    write('current_user_bg.svg', svg(180, 24, '<rect x="0.5" y="0.5" width="179" height="23" rx="8" fill="#FFC629" '
                                             'fill-opacity="0.35" stroke="#FFC629"/>'))


# The reel window: three columns 202 wide with 12 between them (the first 2 wider), gold trim.
REEL_W, REEL_H = 630, 396


def reel_overlay():
    cols = [(0, 204), (214, 202), (428, 202)]
    body = []
    for x, w in cols:
        body.append(f'<rect x="{x + 1}" y="1" width="{w - 2}" height="{REEL_H - 2}" rx="6" fill="none" '
                    f'stroke="#8A5E00" stroke-width="3"/>')
        body.append(f'<rect x="{x + 3}" y="3" width="{w - 6}" height="40" fill="url(#shadeTop)"/>')
        body.append(f'<rect x="{x + 3}" y="{REEL_H - 43}" width="{w - 6}" height="40" fill="url(#shadeBottom)"/>')
    for x in (204, 416):
        body.append(f'<rect x="{x}" y="0" width="{10 + (x == 416) * 2}" height="{REEL_H}" fill="url(#gold)"/>')
    defs = (grad('shadeTop', 'rgba(0,0,0,0.45)', 'rgba(0,0,0,0)')
            + grad('shadeBottom', 'rgba(0,0,0,0)', 'rgba(0,0,0,0.45)')
            + grad('gold', '#FFE16A', '#B07A00', 1, 0))
    write('reelOverlay.svg', svg(REEL_W, REEL_H, '\n'.join(body), defs))


# The cabinet on the design's 860 x 700: a body centred on the reel window; the design's left column
# (tournament panel, chat) stays outside it. The machine's own background shows through the ring
# around the reel frame and, tinted, through the cream of the reel cells. Heights, from the top:
# the body's edge, the hole of the reel frame (below the marquee), the reel window drawn at a scale
# inside it, the deck's plate, and the body's foot.
WINDOW_X, WINDOW_Y = 195, 120
BODY_LEFT, BODY_RIGHT = 160, 860
TABLET_CABINET = dict(name='FrameAssetPackage.svg', hole_top=88, hole_bottom=540, window_x=WINDOW_X,
                      window_y=WINDOW_Y, window_scale=1, marquee_y=26, marquee_h=38, bulb_r=8,
                      deck_top=548, deck_h=122, bottom=686)
# The phone's own cabinet, drawn at 0.755 of the window's units below its 46-unit bar: a lower
# marquee, the reels at 7/8 of the tablet's, and the tablet's deck, so that the cabinet stands
# whole between the bar and the window's foot with every deck button a finger high. The screen's
# layout (ClassicSlotsScreen) places the reels and the deck on these same heights.
PHONE_WINDOW_SCALE = 0.875
PHONE_CABINET = dict(name='FramePhoneAssetPackage.svg', hole_top=52, hole_bottom=438,
                     window_x=510 - REEL_W * PHONE_WINDOW_SCALE / 2, window_y=74,
                     window_scale=PHONE_WINDOW_SCALE, marquee_y=18, marquee_h=31, bulb_r=6,
                     deck_top=444, deck_h=120, bottom=576)


def cabinet(g):
    k = g['window_scale']
    ww, wh = REEL_W * k, REEL_H * k
    wl, wt = g['window_x'], g['window_y']
    cx = wl + ww / 2
    top, bottom, ht, hb = 14, g['bottom'], g['hole_top'], g['hole_bottom']
    bl, br = BODY_LEFT + 2, BODY_RIGHT - 2
    hl, hr = bl + 12, br - 12
    ring = (f'M{bl + 40} {top} H{br - 40} A40 40 0 0 1 {br} {top + 40} V{bottom - 40} A40 40 0 0 1 {br - 40} {bottom} '
            f'H{bl + 40} A40 40 0 0 1 {bl} {bottom - 40} V{top + 40} A40 40 0 0 1 {bl + 40} {top} Z '
            f'M{hl + 18} {ht} H{hr - 18} A18 18 0 0 1 {hr} {ht + 18} V{hb - 18} A18 18 0 0 1 {hr - 18} {hb} '
            f'H{hl + 18} A18 18 0 0 1 {hl} {hb - 18} V{ht + 18} A18 18 0 0 1 {hl + 18} {ht} Z')
    bulbs = []
    marquee_l, marquee_r = cx - 290, cx + 290
    my, mh, r = g['marquee_y'], g['marquee_h'], g['bulb_r']
    bulb_y = my + mh / 2 - 1
    for i in range(15):
        x = marquee_l + 24 + i * (marquee_r - marquee_l - 48) / 14
        bulbs.append(f'<circle cx="{x:.1f}" cy="{bulb_y + 1:g}" r="{r}" fill="#7A4A00"/>'
                     f'<circle cx="{x:.1f}" cy="{bulb_y:g}" r="{r - 1}" fill="url(#bulb)"/>')
    dt, dh = g['deck_top'], g['deck_h']
    for y in (dt + 12, dt + 52, dt + 92):
        for x in (bl + 6, br - 6):
            bulbs.append(f'<circle cx="{x}" cy="{y}" r="4" fill="url(#bulb)"/>')
    cells = []
    for x, w in [(0, 204), (214, 202), (428, 202)]:
        cells.append(f'<rect x="{wl + x * k:g}" y="{wt:g}" width="{w * k:g}" height="{wh:g}" fill="url(#cell)" '
                     f'fill-opacity="0.9"/>')
    body = f'''
<rect id="backgroundWindow" x="{hl}" y="{ht}" width="{hr - hl}" height="{hb - ht}" fill="none"/>
<path fill-rule="evenodd" fill="url(#body)" stroke="#00194C" stroke-width="5" d="{ring}"/>
<path fill="none" stroke="#FFFFFF" stroke-opacity="0.22" stroke-width="3" d="M{bl + 44} {top + 6} H{br - 44}"/>
<rect x="{bl + 10}" y="{top + 10}" width="{br - bl - 20}" height="{bottom - top - 20}" rx="34" fill="none" stroke="url(#rim)" stroke-width="5"/>
<rect x="{hl}" y="{ht}" width="{hr - hl}" height="{hb - ht}" rx="18" fill="none" stroke="url(#rim)" stroke-width="4"/>
<rect x="{marquee_l}" y="{my}" width="{marquee_r - marquee_l}" height="{mh}" rx="{mh / 2:g}" fill="url(#marquee)" stroke="#FFC629" stroke-width="3"/>
<rect x="{marquee_l + 10}" y="{my + 3}" width="{marquee_r - marquee_l - 20}" height="{mh * 12 // 38}" rx="{mh * 6 // 38}" fill="#FFFFFF" fill-opacity="0.14"/>
{''.join(bulbs)}
<rect x="{wl - 12:g}" y="{wt - 14:g}" width="{ww + 24:g}" height="{wh + 28:g}" rx="16" fill="none" stroke="#5A3A00" stroke-width="3"/>
<rect x="{wl - 6:g}" y="{wt - 8:g}" width="{ww + 12:g}" height="{wh + 16:g}" rx="11" fill="none" stroke="url(#gold)" stroke-width="10"/>
<rect x="{wl - 2:g}" y="{wt - 4:g}" width="{ww + 4:g}" height="{wh + 8:g}" rx="6" fill="none" stroke="#FFF1A0" stroke-width="1.5" stroke-opacity="0.8"/>
{''.join(cells)}
<rect x="{bl + 16}" y="{dt}" width="{br - bl - 32}" height="{dh}" rx="26" fill="url(#deck)" stroke="#00194C" stroke-width="3"/>
<rect x="{bl + 18}" y="{dt + 1}" width="{br - bl - 36}" height="{dh - 2}" rx="25" fill="none" stroke="#6F9BF0" stroke-width="2" stroke-opacity="0.8"/>
<rect x="{bl + 30}" y="{dt + 6}" width="{br - bl - 60}" height="24" rx="12" fill="#FFFFFF" fill-opacity="0.10"/>'''
    defs = (grad('body', '#4A7FE6', '#0C1F57') + grad('gold', '#FFF1A0', '#B07A00')
            + grad('rim', '#FFE16A', '#C98A00') + grad('deck', '#1D3F94', '#081542')
            + grad('marquee', '#1D3F94', '#0C1F57')
            + '<linearGradient id="cell" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#E9DDBA"/>'
              '<stop offset="0.5" stop-color="#FFFDF4"/><stop offset="1" stop-color="#E9DDBA"/></linearGradient>'
            + '<radialGradient id="bulb" cx="0.5" cy="0.5" r="0.5" fx="0.4" fy="0.4"><stop offset="0" stop-color="#FFFFFF"/>'
              '<stop offset="0.45" stop-color="#FFE16A"/><stop offset="1" stop-color="#D08A00"/></radialGradient>')
    write(g['name'], svg(860, 700, body, defs))


def big_win():
    write('big_win_text.svg', svg(420, 110, f'''
<text x="210" y="88" text-anchor="middle" {FONT} font-size="92" fill="url(#t)" stroke="#00194C" stroke-width="12"
 stroke-linejoin="round" paint-order="stroke">BIG WIN!</text>
<text x="210" y="88" text-anchor="middle" {FONT} font-size="92" fill="url(#t)">BIG WIN!</text>
<text x="210" y="88" text-anchor="middle" {FONT} font-size="92" fill="none" stroke="#FFFFFF" stroke-opacity="0.5"
 stroke-width="1.5">BIG WIN!</text>''', grad('t', '#FFF7B0', '#FF9E00')))
    write('big_win_text_background.svg', svg(560, 240, '''
<rect x="6" y="6" width="548" height="228" rx="40" fill="url(#b)" stroke="#FFC629" stroke-width="8"/>
<rect x="22" y="18" width="516" height="70" rx="30" fill="#FFFFFF" fill-opacity="0.12"/>
<rect x="6" y="6" width="548" height="228" rx="40" fill="none" stroke="#00194C" stroke-width="3"/>''',
                                                 grad('b', '#D03CCD', '#3B0A6E')))
    write('star_trail_particle.svg', svg(32, 32, '''
<path d="M16 1 L19.5 12.5 L31 16 L19.5 19.5 L16 31 L12.5 19.5 L1 16 L12.5 12.5 Z" fill="url(#s)"/>''',
                                         '<radialGradient id="s" cx="0.5" cy="0.5" r="0.5" fx="0.5" fy="0.5"><stop offset="0" stop-color="#FFFFFF"/>'
                                         '<stop offset="0.5" stop-color="#FFF1A0"/>'
                                         '<stop offset="1" stop-color="#FFC629"/></radialGradient>'))
    write('star_trail_config.xml', '''<particleEmitterConfig>
  <!-- A bright trail of stars left behind as the emitter sweeps across the title. -->
  <maxParticles value="160"/>
  <emissionRate value="140"/>
  <particleLifeSpan value="0.9"/>
  <particleLifespanVariance value="0.35"/>
  <speed value="60"/>
  <speedVariance value="40"/>
  <angle value="90"/>
  <angleVariance value="180"/>
  <gravity x="0" y="40"/>
  <sourcePositionVariance x="10" y="34"/>
  <startParticleSize value="34"/>
  <startParticleSizeVariance value="10"/>
  <finishParticleSize value="4"/>
  <rotationStart value="0"/>
  <rotationStartVariance value="180"/>
  <rotatePerSecond value="180"/>
  <startColor red="1" green="1" blue="0.85" alpha="1"/>
  <finishColor red="1" green="0.7" blue="0.1" alpha="0"/>
</particleEmitterConfig>
''')
    coins()


def coin(cx, cy, r, turn, gid):
    # A gold coin seen turning: its width follows the cosine of the turn.
    rx = max(1.5, abs(math.cos(turn)) * r)
    return (f'<g transform="translate({cx:.1f},{cy:.1f})">'
            f'<ellipse rx="{rx:.1f}" ry="{r}" fill="#A86A00"/>'
            f'<ellipse rx="{max(1, rx - 2.2):.1f}" ry="{r - 2.2}" fill="url(#{gid})"/>'
            f'<ellipse rx="{max(0.5, rx * 0.5):.1f}" ry="{r * 0.5}" fill="none" stroke="#FFF1A0" '
            f'stroke-width="1.4"/></g>')


def coins():
    # Two clips of a coin fountain, 12 frames each, in cells of 120 x 160: coins fly up from the
    # bottom centre, spin and fall; the second clip throws wider and lower.
    rnd = random.Random(7)
    cw, ch, frames = 120, 160, 12
    defs = '<radialGradient id="c" cx="0.35" cy="0.3" r="0.7" fx="0.35" fy="0.3"><stop offset="0" stop-color="#FFF7B0"/>' \
           '<stop offset="0.6" stop-color="#FFC629"/><stop offset="1" stop-color="#D08A00"/></radialGradient>'
    body, subs = [], []
    for clip, (spread, lift, count) in enumerate([(40, 140, 7), (60, 100, 9)], start=1):
        paths = [(rnd.uniform(-spread, spread), rnd.uniform(0.7, 1.0) * lift, rnd.uniform(0, 6.28),
                  rnd.uniform(7, 11), rnd.uniform(0, 1)) for _ in range(count)]
        for f in range(frames):
            x0, y0 = (f % 6) * cw, ((clip - 1) * 2 + f // 6) * ch
            items = []
            for vx, vy, phase, r, delay in paths:
                t = (f / frames + delay) % 1.0
                x = cw / 2 + vx * t
                y = ch - 12 - (vy * 2 * t - vy * 2 * t * t) * 1.0
                items.append(coin(x, y, r, phase + t * 9, 'c'))
            body.append(f'<g transform="translate({x0},{y0})">{"".join(items)}</g>')
            subs.append((f'coins_{clip}_{f:02d}', x0, y0))
    write('coins_explode_animations.svg', svg(6 * cw, 4 * ch, '\n'.join(body), defs))
    atlas = ['<TextureAtlas imagePath="coins_explode_animations.svg">']
    for name, x, y in subs:
        atlas.append(f'  <SubTexture name="{name}" x="{x}" y="{y}" width="{cw}" height="{ch}"/>')
    atlas.append('</TextureAtlas>')
    write('coins_explode_animations.xml', '\n'.join(atlas) + '\n')


def fonts():
    # The two faces the machine's texts ask for, drawn from the game's own embedded faces.
    write('HelveticaFont.xml', '<font>\n  <info face="HelveticaNeueLT Std Blk" size="34"/>\n'
                               '  <glyphs source="heavy"/>\n</font>\n')
    write('LEDFont.xml', '<font>\n  <info face="DS-Digital" size="30"/>\n  <glyphs source="LedDigits"/>\n</font>\n')


if __name__ == '__main__':
    os.makedirs(OUT, exist_ok=True)
    buttons()
    small_pictures()
    reel_overlay()
    cabinet(TABLET_CABINET)
    cabinet(PHONE_CABINET)
    big_win()
    fonts()
