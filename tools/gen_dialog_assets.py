#!/usr/bin/env python3
"""Writes the pictures of the game's pause and game-over dialogs under Resources/.

Writes, under game/icon_common/: dialog_panel.png (the dialogs' background,
drawn nine-sliced), button_green.png and button_blue.png (wide text buttons),
button_round.png (the round icon buttons' face), icon_like.png, icon_share.png,
icon_rank.png (their glyphs), new_record.png (the new-record badge) and
item_tapfinger.png (the finger that points at "continue" and at the tutorial
piece), masker_novice_01.png to masker_novice_04.png (the tutorial's ring,
target marker, piece hole and target hole); under
game/icon_day/: icon_sound_on.png and icon_sound_off.png; under particles/:
newRecord.plist (the new-record burst) and its texture spark.png.

Run: python3 tools/gen_dialog_assets.py [resources-folder]   (default: Resources/)
Only the standard library is used; the output is the same on every run.
"""

import math
import sys

from assetgen.draw import button_face, canvas, circle, coverage, paint, polygon, rounded_rect_distance, segment, star_points
from assetgen.files import generate
from assetgen.layout import particle_plist
from assetgen.palette import BLUE, GOLD, GREEN, GREY, ORANGE, PANEL, PANEL_EDGE, WHITE
from assetgen.png import picture_png


def text_button(colour):
    pixels = canvas(280, 96)
    button_face(pixels, colour, 30)
    return pixels


def dialog_panel():
    """48 x 48, corner radius 20: nine-sliced with 20-pixel borders."""
    size = 48
    pixels = canvas(size, size)
    paint(pixels, lambda x, y: (PANEL_EDGE, coverage(rounded_rect_distance(x, y, size, size, 20))))
    paint(pixels, lambda x, y: (PANEL, coverage(rounded_rect_distance(x - 3, y - 3, size - 6, size - 6, 17))))
    return pixels


def round_button():
    """104 x 104: the orange face behind the like, share and rank glyphs."""
    pixels = canvas(104, 104)
    dark = tuple(round(c * 0.72) for c in ORANGE)
    paint(pixels, circle(52, 54, 50, dark))
    paint(pixels, circle(52, 50, 48, ORANGE))
    paint(pixels, circle(52, 34, 26, WHITE, 0.18))
    return pixels


def like_icon():
    size = 64
    pixels = canvas(size, size)
    paint(pixels, circle(22, 24, 13, WHITE))
    paint(pixels, circle(42, 24, 13, WHITE))
    paint(pixels, polygon([(10.5, 30), (53.5, 30), (32, 54)], WHITE))
    return pixels


def share_icon():
    size = 64
    pixels = canvas(size, size)
    for a, b in (((18, 32), (46, 16)), ((18, 32), (46, 48))):
        paint(pixels, segment(a[0], a[1], b[0], b[1], 3.5, WHITE))
    for cx, cy in ((18, 32), (46, 16), (46, 48)):
        paint(pixels, circle(cx, cy, 9, WHITE))
    return pixels


def rank_icon():
    size = 64
    pixels = canvas(size, size)
    for left, top in ((10, 30), (26, 14), (42, 38)):
        paint(pixels, lambda x, y, l=left, t=top: (WHITE, coverage(rounded_rect_distance(
            x - l, y - t, 13, 52 - t, 3))) if l - 1 <= x <= l + 14 and y >= t - 1 else None)
    return pixels


def new_record():
    """A gold star on a soft glow, 128 x 128."""
    size = 128
    pixels = canvas(size, size)
    paint(pixels, circle(64, 64, 62, GOLD, 0.25))
    paint(pixels, polygon(star_points(64, 66, 58, 26, 5), (214, 150, 20)))
    paint(pixels, polygon(star_points(64, 62, 54, 24, 5), GOLD))
    paint(pixels, polygon(star_points(64, 58, 26, 12, 5), (255, 236, 150)))
    return pixels


def tap_finger():
    """A pointing finger seen from above: the tip at the top left, 80 x 96."""
    pixels = canvas(80, 96)
    outline = (90, 70, 60)
    skin = (255, 224, 196)
    parts = [segment(26, 18, 26, 60, 13, outline), circle(44, 70, 30, outline),
             segment(26, 18, 26, 60, 10, skin), circle(44, 70, 27, skin)]
    for part in parts:
        paint(pixels, part)
    for knuckle in (40, 54, 68):
        paint(pixels, segment(knuckle, 52, knuckle, 62, 2, (226, 180, 150)))
    paint(pixels, circle(26, 16, 6, WHITE, 0.7))
    return pixels


def sound_icon(on):
    """The speaker on a round face; struck through when the sound is off."""
    size = 96
    pixels = canvas(size, size)
    face = BLUE if on else GREY
    dark = tuple(round(c * 0.72) for c in face)
    paint(pixels, circle(48, 50, 46, dark))
    paint(pixels, circle(48, 46, 44, face))
    paint(pixels, polygon([(24, 38), (34, 38), (48, 26), (48, 66), (34, 54), (24, 54)], WHITE))
    if on:
        for r in (12, 22):
            def arc(x, y, r=r):
                px, py = x + 0.5 - 50, y + 0.5 - 46
                if px <= 0 or abs(math.atan2(py, px)) > 0.85:
                    return None
                return (WHITE, coverage(3.2 - abs(math.hypot(px, py) - r)))
            paint(pixels, arc)
    else:
        paint(pixels, segment(56, 34, 74, 58, 4, WHITE))
        paint(pixels, segment(74, 34, 56, 58, 4, WHITE))
    return pixels


def spark():
    """24 x 24: a soft white dot with a bright core, tinted by the particles."""
    size = 24
    pixels = canvas(size, size)
    paint(pixels, lambda x, y: (WHITE, max(0.0, 1 - math.hypot(x + 0.5 - 12, y + 0.5 - 12) / 12) ** 1.5))
    paint(pixels, circle(12, 12, 4, WHITE))
    return pixels


# A one-shot burst of gold sparks in every direction, falling as they fade.
BURST = [
    ("maxParticles", 70), ("duration", 0.12), ("angle", 90), ("angleVariance", 180),
    ("blendFuncSource", 770), ("blendFuncDestination", 1), ("emitterType", 0),
    ("startColorRed", 1), ("startColorGreen", 0.86), ("startColorBlue", 0.3), ("startColorAlpha", 1),
    ("startColorVarianceRed", 0), ("startColorVarianceGreen", 0.1), ("startColorVarianceBlue", 0.2),
    ("startColorVarianceAlpha", 0),
    ("finishColorRed", 1), ("finishColorGreen", 0.6), ("finishColorBlue", 0.1), ("finishColorAlpha", 0),
    ("startParticleSize", 26), ("startParticleSizeVariance", 10), ("finishParticleSize", 6),
    ("particleLifespan", 0.9), ("particleLifespanVariance", 0.3),
    ("sourcePositionx", 0), ("sourcePositiony", 0), ("sourcePositionVariancex", 12), ("sourcePositionVariancey", 12),
    ("gravityx", 0), ("gravityy", -420), ("speed", 300), ("speedVariance", 110),
    ("radialAcceleration", 0), ("tangentialAcceleration", 0),
    ("rotationStart", 0), ("rotationStartVariance", 180), ("rotationEnd", 0), ("rotationEndVariance", 360),
]


def masker_ring():
    """The tutorial's ring under the finger: a white circle outline."""
    pixels = canvas(96, 96)
    paint(pixels, lambda x, y: (WHITE, coverage(4 - abs(math.hypot(x + 0.5 - 48, y + 0.5 - 48) - 40))))
    return pixels


def masker_marker():
    """The tutorial's target marker: a translucent white rounded box."""
    pixels = canvas(160, 96)
    paint(pixels, lambda x, y: (WHITE, 0.5 * coverage(rounded_rect_distance(x, y, 160, 96, 16))))
    return pixels


def masker_hole(width, height):
    """An opaque rounded box; its alpha cuts a hole out of the tutorial's mask."""
    pixels = canvas(width, height)
    paint(pixels, lambda x, y: (WHITE, coverage(rounded_rect_distance(x, y, width, height, 20))))
    return pixels


def outputs():
    """Every file to write: relative path -> bytes."""
    pictures = {
        "game/icon_common/dialog_panel.png": dialog_panel(),
        "game/icon_common/button_green.png": text_button(GREEN),
        "game/icon_common/button_blue.png": text_button(BLUE),
        "game/icon_common/button_round.png": round_button(),
        "game/icon_common/icon_like.png": like_icon(),
        "game/icon_common/icon_share.png": share_icon(),
        "game/icon_common/icon_rank.png": rank_icon(),
        "game/icon_common/new_record.png": new_record(),
        "game/icon_common/item_tapfinger.png": tap_finger(),
        "game/icon_common/masker_novice_01.png": masker_ring(),
        "game/icon_common/masker_novice_02.png": masker_marker(),
        "game/icon_common/masker_novice_03.png": masker_hole(240, 240),
        "game/icon_common/masker_novice_04.png": masker_hole(160, 96),
        "game/icon_day/icon_sound_on.png": sound_icon(True),
        "game/icon_day/icon_sound_off.png": sound_icon(False),
        "particles/spark.png": spark(),
    }
    files = {path: picture_png(p) for path, p in pictures.items()}
    files["particles/newRecord.plist"] = particle_plist(BURST, "spark.png").encode()
    return files


if __name__ == "__main__":
    sys.exit(generate(__doc__, outputs, sys.argv))
