#!/usr/bin/env python3
"""Writes the small skeleton asset "hero" under Resources/skeleton/.

hero.json is a skeleton in the common JSON layout: bones root > body > (arm,
head), slots body, arm, head and hitbox (a bounding box), a default skin and
a skin "alt" that swaps the head's picture, the event "hit", and two
animations: "walk" (1 s: body translation with linear and stepped keys, an
arm rotation on a Bezier curve, a slot colour key, an event at 0.5 s) and
"jump" (2 s: body rotation and rise, head scale, an event at 1 s and an
attachment key). hero.atlas cuts its regions from two pages: hero.png
(body, head, head_alt) and hero2.png (arm). Every region is one solid
colour, so pixel tests can tell where each picture lands.

Run: python3 tools/gen_skeleton_assets.py [resources-folder]   (default: Resources/)
Only the standard library is used; the output is the same on every run.
"""

import sys

from assetgen.draw import canvas
from assetgen.files import generate
from assetgen.layout import json_bytes
from assetgen.png import picture_png

RED = (220, 40, 40, 255)
GREEN = (40, 200, 60, 255)
YELLOW = (240, 220, 40, 255)
BLUE = (40, 80, 230, 255)

# name: (page, x, y, width, height, colour)
REGIONS = {
    "body": ("hero.png", 0, 0, 32, 32, RED),
    "head": ("hero.png", 32, 0, 16, 16, GREEN),
    "head_alt": ("hero.png", 48, 0, 16, 16, YELLOW),
    "arm": ("hero2.png", 0, 0, 16, 8, BLUE),
}
PAGES = {"hero.png": (64, 32), "hero2.png": (32, 16)}


def page_png(name):
    width, height = PAGES[name]
    pixels = canvas(width, height)
    for page, x, y, w, h, colour in REGIONS.values():
        if page != name:
            continue
        for row in range(y, y + h):
            for col in range(x, x + w):
                pixels[row][col] = colour
    return picture_png(pixels)


def atlas_text():
    lines = []
    for page, (width, height) in PAGES.items():
        lines += ["", page, f"size: {width},{height}", "format: RGBA8888", "filter: Linear,Linear", "repeat: none"]
        for name, (p, x, y, w, h, _) in REGIONS.items():
            if p != page:
                continue
            lines += [name, "  rotate: false", f"  xy: {x}, {y}", f"  size: {w}, {h}", f"  orig: {w}, {h}",
                      "  offset: 0, 0", "  index: -1"]
    return "\n".join(lines) + "\n"


def skeleton():
    return {
        "skeleton": {"width": 48, "height": 84},
        "bones": [
            {"name": "root"},
            {"name": "body", "parent": "root", "length": 40, "y": 20},
            {"name": "arm", "parent": "body", "length": 20, "x": 10, "y": 10},
            {"name": "head", "parent": "body", "y": 30},
        ],
        "slots": [
            {"name": "body", "bone": "body", "attachment": "body"},
            {"name": "arm", "bone": "arm", "attachment": "arm"},
            {"name": "head", "bone": "head", "attachment": "head"},
            {"name": "hitbox", "bone": "body", "attachment": "hitbox"},
        ],
        "skins": {
            "default": {
                "body": {"body": {"width": 32, "height": 32}},
                "arm": {"arm": {"x": 8, "width": 16, "height": 8}},
                "head": {"head": {"width": 16, "height": 16}},
                "hitbox": {"hitbox": {"type": "boundingbox", "vertexCount": 4,
                                      "vertices": [-16, -16, 16, -16, 16, 16, -16, 16]}},
            },
            "alt": {
                "head": {"head": {"path": "head_alt", "width": 16, "height": 16}},
            },
        },
        "events": {"hit": {"int": 1, "float": 0.5, "string": "default"}},
        "animations": {
            "walk": {
                "bones": {
                    "body": {"translate": [
                        {"time": 0, "x": 0, "y": 0},
                        {"time": 0.5, "x": 10, "y": 0, "curve": "stepped"},
                        {"time": 1, "x": 20, "y": 0},
                    ]},
                    "arm": {"rotate": [
                        {"time": 0, "angle": 0, "curve": [0.25, 0, 0.75, 1]},
                        {"time": 1, "angle": 90},
                    ]},
                },
                "slots": {"body": {"color": [
                    {"time": 0, "color": "ffffffff"},
                    {"time": 1, "color": "ffffff00"},
                ]}},
                "events": [{"time": 0.5, "name": "hit"}],
            },
            "jump": {
                "bones": {
                    "body": {
                        "rotate": [{"time": 0, "angle": 0}, {"time": 2, "angle": 90}],
                        "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 2, "x": 0, "y": 40}],
                    },
                    "head": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 2, "x": 2, "y": 2}]},
                },
                "slots": {"head": {"attachment": [{"time": 1.5, "name": None}]}},
                "events": [{"time": 1, "name": "hit", "string": "jump"}],
            },
        },
    }


def outputs():
    """Every file to write: relative path -> bytes."""
    files = {"skeleton/hero.json": json_bytes(skeleton(), 1), "skeleton/hero.atlas": atlas_text().encode()}
    for name in PAGES:
        files["skeleton/" + name] = page_png(name)
    return files


if __name__ == "__main__":
    sys.exit(generate(__doc__, outputs, sys.argv))
