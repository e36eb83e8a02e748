#!/usr/bin/env python3
"""Writes the screenshot dialog's and the scene base's info dialog's layouts and pictures under Resources/.

Writes game/json/snapshot.json (the screenshot dialog: a white photo card
"bg" holding the picture area "pic", the close button "close" and the share
buttons "button1" to "button3" with their labels "text1" to "text3"; the
timelines "aniFlash" (a white camera flash), "aniShow" and "aniClose"),
game/json/infoDialog.json (the information card with "contact_us",
"like_us", "rate_us", each with its label "text", and "close"), and under
game/icon_common/: snapshot_card.png, snapshot_flash.png, button_close.png,
icon_share_photo.png, icon_email.png, icon_photos.png, icon_contact.png,
icon_rate.png; and snapshotBg.png and snapshotEffect.png (the older
self-drawn screenshot layer's frame and flash).

Run: python3 tools/gen_snapshot_assets.py [resources-folder]   (default: Resources/)
Only the standard library is used; the output is the same on every run.
"""

import sys

from assetgen.draw import canvas, circle, coverage, paint, polygon, rounded_rect_distance, segment, star_points
from assetgen.files import generate
from assetgen.layout import anchor, document, frames, json_bytes, label, panel, point, sprite
from assetgen.palette import BLUE, GREEN, ORANGE, PANEL, PANEL_EDGE, WHITE
from assetgen.png import picture_png

CORAL = (255, 90, 95)
VIOLET = (155, 93, 229)
ICONS = "game/icon_common/"

# The card and its parts, in layout points.
CARD_W, CARD_H = 620, 860
PIC_X, PIC_Y, PIC_W, PIC_H = 55, 170, 510, 640
BUTTON_Y = 100
BUTTON_XS = (165, 310, 455)


def card(width=CARD_W, height=CARD_H):
    """The white photo card with a soft shadow and a thin warm edge."""
    pixels = canvas(width, height)
    paint(pixels, lambda x, y: ((0, 0, 0), 0.25 * coverage(rounded_rect_distance(x, y - 6, width, height - 6, 30)
                                                           / 6 - 0.5)) if y >= 6 else None)
    paint(pixels, lambda x, y: (PANEL_EDGE, coverage(rounded_rect_distance(x, y, width, height - 8, 28))))
    paint(pixels, lambda x, y: (PANEL, coverage(rounded_rect_distance(x - 3, y - 3, width - 6, height - 14, 25))))
    return pixels


def flash():
    pixels = canvas(16, 16)
    paint(pixels, lambda x, y: (WHITE, 1.0))
    return pixels


def round_face(size, colour):
    pixels = canvas(size, size)
    c = size / 2
    paint(pixels, circle(c, c + 2, c - 2, tuple(round(v * 0.72) for v in colour)))
    paint(pixels, circle(c, c, c - 3, colour))
    paint(pixels, circle(c, c * 0.7, c * 0.5, WHITE, 0.16))
    return pixels, c


def close_button():
    """A coral disc with a white cross."""
    pixels, c = round_face(76, CORAL)
    d = 13
    paint(pixels, segment(c - d, c - d, c + d, c + d, 4.5, WHITE))
    paint(pixels, segment(c + d, c - d, c - d, c + d, 4.5, WHITE))
    return pixels


def share_photo_icon():
    pixels, c = round_face(96, BLUE)
    for a, b in (((c - 14, c), (c + 14, c - 14)), ((c - 14, c), (c + 14, c + 14))):
        paint(pixels, segment(a[0], a[1], b[0], b[1], 3.5, WHITE))
    for cx, cy in ((c - 14, c), (c + 14, c - 14), (c + 14, c + 14)):
        paint(pixels, circle(cx, cy, 8, WHITE))
    return pixels


def email_icon():
    pixels, c = round_face(96, ORANGE)
    left, right, top, bottom = c - 24, c + 24, c - 16, c + 16
    paint(pixels, lambda x, y: (WHITE, coverage(rounded_rect_distance(x - left, y - top, 48, 32, 4)))
          if left - 1 <= x <= right and top - 1 <= y <= bottom else None)
    paint(pixels, segment(left + 3, top + 3, c, c + 2, 2.5, ORANGE))
    paint(pixels, segment(right - 3, top + 3, c, c + 2, 2.5, ORANGE))
    return pixels


def photos_icon():
    """A little landscape picture: mountains and a sun."""
    pixels, c = round_face(96, GREEN)
    left, top = c - 24, c - 18
    paint(pixels, lambda x, y: (WHITE, coverage(rounded_rect_distance(x - left, y - top, 48, 36, 5)))
          if left - 1 <= x <= left + 49 and top - 1 <= y <= top + 37 else None)
    paint(pixels, polygon([(left + 4, top + 32), (left + 18, top + 14), (left + 30, top + 32)], GREEN))
    paint(pixels, polygon([(left + 22, top + 32), (left + 34, top + 20), (left + 45, top + 32)], GREEN))
    paint(pixels, circle(left + 36, top + 10, 5, ORANGE))
    return pixels


def contact_icon():
    """A speech bubble."""
    pixels, c = round_face(96, BLUE)
    paint(pixels, lambda x, y: (WHITE, coverage(rounded_rect_distance(x - (c - 24), y - (c - 18), 48, 30, 10)))
          if c - 25 <= x <= c + 25 and c - 19 <= y <= c + 13 else None)
    paint(pixels, polygon([(c - 12, c + 10), (c - 2, c + 10), (c - 14, c + 22)], WHITE))
    return pixels


def rate_icon():
    """A five-pointed star."""
    pixels, c = round_face(96, VIOLET)
    paint(pixels, polygon(star_points(c, c + 2, 26, 11, 5), WHITE))
    return pixels


# ---- layouts -----------------------------------------------------------------

CONTENT_TAG, FLASH_TAG = 20, 30
SINE_IN, SINE_OUT = 1, 2
# Frames at 60 per second: the flash 10-25, the card opening 26-50 and closing
# 60-74. Frame 0 holds the card at rest, as the layout is measured when it loads.
REST, FLASH, SHOW, CLOSE = 0, (10, 25), (26, 50), (60, 74)


def snapshot_layout():
    buttons = []
    for i, (x, icon, text) in enumerate(zip(BUTTON_XS, ("icon_share_photo.png", "icon_email.png", "icon_photos.png"),
                                            ("Share", "E-mail", "Photos")), start=1):
        buttons.append(sprite(f"button{i}", ICONS + icon, x, BUTTON_Y, [label(f"text{i}", text, 48, -22)]))
    main_layer = panel("mainLayer", CARD_W, CARD_H, CARD_W / 2, CARD_H / 2, [
        sprite("bg", ICONS + "snapshot_card.png", CARD_W / 2, CARD_H / 2),
        panel("pic", PIC_W, PIC_H, PIC_X, PIC_Y, [], anchor_xy=(0, 0), colour=(60, 64, 80)),
        sprite("close", ICONS + "button_close.png", CARD_W - 22, CARD_H - 26),
    ] + buttons)
    content = panel("content", CARD_W, CARD_H, CARD_W / 2, CARD_H / 2, [main_layer], tag=CONTENT_TAG)
    flash_sprite = sprite("flash", ICONS + "snapshot_flash.png", CARD_W / 2, CARD_H / 2, ActionTag=FLASH_TAG,
                          Scale=anchor(160, 160), Alpha=0)
    timelines = [
        frames(FLASH_TAG, "Alpha", [(REST, {"Value": 0}, None), (FLASH[0], {"Value": 255}, SINE_IN), (FLASH[1], {"Value": 0}, None),
                                    (CLOSE[1], {"Value": 0}, None)]),
        frames(CONTENT_TAG, "VisibleForFrame", [(REST, {"Value": True}, None), (FLASH[0], {"Value": False}, None), (SHOW[0], {"Value": True}, None),
                                                (CLOSE[1], {"Value": False}, None)]),
        frames(CONTENT_TAG, "Scale", [(REST, {"X": 1.0, "Y": 1.0}, None), (FLASH[0], {"X": 0.6, "Y": 0.6}, None),
                                      (SHOW[0], {"X": 0.6, "Y": 0.6}, SINE_OUT),
                                      (SHOW[1] - 8, {"X": 1.04, "Y": 1.04}, SINE_IN),
                                      (SHOW[1], {"X": 1.0, "Y": 1.0}, None),
                                      (CLOSE[0], {"X": 1.0, "Y": 1.0}, SINE_IN),
                                      (CLOSE[1], {"X": 0.5, "Y": 0.5}, None)]),
    ]
    return document("snapshot", CARD_W, CARD_H, [content, flash_sprite], CLOSE[1], timelines,
                    [("aniFlash",) + FLASH, ("aniShow",) + SHOW, ("aniClose",) + CLOSE])


def info_layout():
    rows = []
    for i, (name, icon, text) in enumerate((("contact_us", "icon_contact.png", "Contact us"),
                                            ("like_us", "icon_like_round.png", "Like us"),
                                            ("rate_us", "icon_rate.png", "Rate us"))):
        rows.append(sprite(name, ICONS + icon, 110, 400 - i * 120, [label("text", text, 200, 48, 32)]))
    children = [
        {"ctype": "ImageViewObjectData", "Name": "panel",
         "FileData": {"Type": "Normal", "Path": ICONS + "dialog_panel.png"}, "Size": point(520, 560),
         "Scale9Enable": True, "Scale9OriginX": 20, "Scale9OriginY": 20, "Scale9Width": 8, "Scale9Height": 8,
         "AnchorPoint": anchor(0.5, 0.5), "Position": point(260, 280)},
        label("title", "About", 260, 500, 44),
        panel("text_limited", 260, 60, 0, 0, []),
        sprite("close", ICONS + "button_close.png", 500, 540, Tag=3103),
    ] + rows
    return document("infoDialog", 520, 560, children)


def like_round_icon():
    pixels, c = round_face(96, CORAL)
    paint(pixels, circle(c - 10, c - 6, 11, WHITE))
    paint(pixels, circle(c + 10, c - 6, 11, WHITE))
    paint(pixels, polygon([(c - 20.5, c - 1), (c + 20.5, c - 1), (c, c + 22)], WHITE))
    return pixels


def outputs():
    """Every file to write: relative path -> bytes."""
    pictures = {
        ICONS + "snapshot_card.png": card(),
        ICONS + "snapshot_flash.png": flash(),
        "snapshotBg.png": card(300, 400),
        "snapshotEffect.png": flash(),
        ICONS + "button_close.png": close_button(),
        ICONS + "icon_share_photo.png": share_photo_icon(),
        ICONS + "icon_email.png": email_icon(),
        ICONS + "icon_photos.png": photos_icon(),
        ICONS + "icon_contact.png": contact_icon(),
        ICONS + "icon_like_round.png": like_round_icon(),
        ICONS + "icon_rate.png": rate_icon(),
    }
    files = {path: picture_png(p) for path, p in pictures.items()}
    for path, layout in (("game/json/snapshot.json", snapshot_layout()), ("game/json/infoDialog.json", info_layout())):
        files[path] = json_bytes(layout, 1)
    return files


if __name__ == "__main__":
    sys.exit(generate(__doc__, outputs, sys.argv))
