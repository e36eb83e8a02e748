#!/usr/bin/env python3
"""Writes the player survey's layouts and pictures under Resources/survey/.

Writes GenderSurvey.json (a card with the two answer buttons "boy_button"
and "girl_button"), AgeSurveyGirls.json and AgeSurveyKids.json (a card with
the input box and its label "age_input_label" over a number pad of
"number_0" to "number_9", "delete_button" and "ok_button"; the girls' card in
pink, the kids' in sky blue), and their pictures: avatar_boy.png,
avatar_girl.png, input_box.png, key_pink.png, key_blue.png, key_ok.png,
key_delete.png.

The survey reports the other word for each gender node ("boy_button" sends
"girl"), so the node "boy_button" shows the girl and the word "Girl", and
"girl_button" the boy: what the player taps is what is reported.

Run: python3 tools/gen_survey_assets.py [resources-folder]   (default: Resources/)
Only the standard library is used; the output is the same on every run.
"""

import sys

from assetgen.draw import button_face, canvas, circle, coverage, paint, polygon, rounded_rect_distance, segment
from assetgen.files import generate
from assetgen.layout import anchor, document, json_bytes, label, point, sprite
from assetgen.palette import GREEN, INK, WHITE
from assetgen.png import picture_png

PINK = (255, 120, 170)
SKY = (56, 182, 255)
SKIN = (255, 224, 196)
HAIR = (110, 70, 50)
FOLDER = "survey/"
PANEL = "game/icon_common/dialog_panel.png"


def avatar(girl):
    """A smiling face on a coloured disc; the girl has long hair and a bow."""
    size = 180
    pixels = canvas(size, size)
    face = PINK if girl else SKY
    paint(pixels, circle(90, 93, 86, tuple(round(c * 0.72) for c in face)))
    paint(pixels, circle(90, 90, 84, face))
    if girl:
        paint(pixels, lambda x, y: (HAIR, coverage(rounded_rect_distance(x - 38, y - 40, 104, 110, 40)))
              if 37 <= x <= 143 and 39 <= y <= 151 else None)
    paint(pixels, circle(90, 92, 44, SKIN))
    paint(pixels, lambda x, y: (HAIR, 1.0) if y < 72 and (x - 90) ** 2 + (y - 92) ** 2 < 46 ** 2 else None)
    for eye in (74, 106):
        paint(pixels, circle(eye, 94, 5.5, INK))
    paint(pixels, lambda x, y: (INK, coverage(3 - abs(((x + 0.5 - 90) ** 2 + (y + 0.5 - 100) ** 2) ** 0.5 - 18)))
          if y > 106 else None)
    if girl:
        paint(pixels, polygon([(112, 50), (134, 38), (134, 62)], (255, 80, 130)))
        paint(pixels, polygon([(112, 50), (90, 38), (90, 62)], (255, 80, 130)))
        paint(pixels, circle(112, 50, 6, (255, 200, 220)))
    return pixels


def input_box():
    pixels = canvas(300, 84)
    paint(pixels, lambda x, y: ((200, 196, 188), coverage(rounded_rect_distance(x, y, 300, 84, 20))))
    paint(pixels, lambda x, y: (WHITE, coverage(rounded_rect_distance(x - 3, y - 5, 294, 76, 17))))
    return pixels


def key(colour):
    pixels = canvas(110, 84)
    button_face(pixels, colour, 22)
    return pixels


def delete_key():
    """A backspace arrow on a grey key."""
    pixels = key((160, 160, 172))
    paint(pixels, polygon([(30, 38), (46, 22), (82, 22), (82, 54), (46, 54)], WHITE))
    paint(pixels, segment(54, 30, 70, 46, 3, (160, 160, 172)))
    paint(pixels, segment(70, 30, 54, 46, 3, (160, 160, 172)))
    return pixels


def ok_key():
    pixels = key(GREEN)
    paint(pixels, segment(38, 38, 50, 50, 5, WHITE))
    paint(pixels, segment(50, 50, 74, 24, 5, WHITE))
    return pixels


def card(width, height, children):
    return [{"ctype": "ImageViewObjectData", "Name": "panel", "FileData": {"Type": "Normal", "Path": PANEL},
             "Size": point(width, height), "Scale9Enable": True, "Scale9OriginX": 20, "Scale9OriginY": 20,
             "Scale9Width": 8, "Scale9Height": 8, "AnchorPoint": anchor(0.5, 0.5),
             "Position": point(width / 2, height / 2)}] + children


def gender_layout():
    children = card(560, 440, [
        label("title", "Are you a boy or a girl?", 280, 380, 34),
        sprite("boy_button", FOLDER + "avatar_girl.png", 160, 200, [label("word", "Girl", 90, -30, 32, INK)]),
        sprite("girl_button", FOLDER + "avatar_boy.png", 400, 200, [label("word", "Boy", 90, -30, 32, INK)]),
    ])
    return document("GenderSurvey", 560, 440, children)


def age_layout(name, colour_key):
    keys = []
    rows = (("1", "2", "3"), ("4", "5", "6"), ("7", "8", "9"), ("delete", "0", "ok"))
    for r, row in enumerate(rows):
        for c, face in enumerate(row):
            x, y = 150 + c * 130, 390 - r * 100
            if face == "delete":
                keys.append(sprite("delete_button", FOLDER + "key_delete.png", x, y))
            elif face == "ok":
                keys.append(sprite("ok_button", FOLDER + "key_ok.png", x, y))
            else:
                keys.append(sprite("number_" + face, FOLDER + colour_key, x, y,
                                   [label("digit", face, 55, 46, 40, WHITE)]))
    children = card(560, 720, [
        label("title", "How old are you?", 280, 660, 36),
        sprite("input_box", FOLDER + "input_box.png", 280, 540),
        label("age_input_label", "", 280, 540, 40),
    ] + keys)
    return document(name, 560, 720, children)


def outputs():
    """Every file to write: relative path -> bytes."""
    pictures = {
        FOLDER + "avatar_boy.png": avatar(False),
        FOLDER + "avatar_girl.png": avatar(True),
        FOLDER + "input_box.png": input_box(),
        FOLDER + "key_pink.png": key(PINK),
        FOLDER + "key_blue.png": key(SKY),
        FOLDER + "key_ok.png": ok_key(),
        FOLDER + "key_delete.png": delete_key(),
    }
    files = {path: picture_png(p) for path, p in pictures.items()}
    layouts = {"GenderSurvey.json": gender_layout(), "AgeSurveyGirls.json": age_layout("AgeSurveyGirls", "key_pink.png"),
               "AgeSurveyKids.json": age_layout("AgeSurveyKids", "key_blue.png")}
    for file, layout in layouts.items():
        files[FOLDER + file] = json_bytes(layout, 1)
    return files


if __name__ == "__main__":
    sys.exit(generate(__doc__, outputs, sys.argv))
