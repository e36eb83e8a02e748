#!/usr/bin/env python3
"""Writes the game-over dialog's layout game/json/game_over.json under Resources/.

A 600 x 760 card ("panel", the dialogs' nine-sliced panel) holding the title,
"best_title" and the best score "best", this game's score "score", the
new-record badge "newrecord" (hidden until a record), the green "continue"
button and the round "like", "share" and "rank" buttons; and, beside the
score, the coin widget's place holder "gold_1" (left) and the rewarded-video
button "viedo" (right). Both are hidden: only a dialog that puts the coin
widget in (it shows "viedo") uses them, so the running game's card shows
neither.

The pictures come from tools/gen_dialog_assets.py, tools/gen_gold_assets.py
and tools/gen_welcome_assets.py.

Run: python3 tools/gen_game_over_layout.py [resources-folder]   (default: Resources/)
Only the standard library is used; the output is the same on every run.
"""

import sys

from assetgen.files import generate
from assetgen.layout import document, json_bytes, node, picture

WIDTH, HEIGHT = 600, 760
FONT = {"Type": "Normal", "Path": "fonts/Comfortaa-Bold.ttf"}


def styled(name, x, y, style, label, size, scale=None):
    extra = {"UserData": style, "LabelText": label, "FontSize": size}
    if scale is not None:
        extra["Scale"] = {"ScaleX": scale, "ScaleY": scale}
    return node("TextObjectData", name, x, y, **extra)


def round_button(name, x, icon):
    return node("ButtonObjectData", name, x, 130, Size={"X": 104, "Y": 104},
                NormalFileData=picture("game/icon_common/button_round.png"),
                Children=[node("SpriteObjectData", name + "_icon", 52, 54, FileData=picture(icon))])


def layout():
    children = [
        node("ImageViewObjectData", "panel", WIDTH / 2, HEIGHT / 2,
             FileData=picture("game/icon_common/dialog_panel.png"), Size={"X": WIDTH, "Y": HEIGHT},
             Scale9Enable=True, Scale9OriginX=20, Scale9OriginY=20, Scale9Width=8, Scale9Height=8),
        styled("title", 300, 690, "fonts_css4", "GAME OVER", 56),
        styled("best_title", 300, 610, "fonts_gameover", "BEST", 32, 0.32),
        styled("best", 300, 560, "fonts_gameover", "0", 44, 0.44),
        styled("score", 300, 440, "fonts_gameover", "0", 80, 0.8),
        node("SpriteObjectData", "newrecord", 500, 520, VisibleForFrame=False,
             FileData=picture("game/icon_common/new_record.png"), Scale={"ScaleX": 0.8, "ScaleY": 0.8}),
        node("SpriteObjectData", "gold_1", 105, 440, VisibleForFrame=False,
             FileData=picture("game/icon_common/icon_gold.png")),
        node("SpriteObjectData", "viedo", 495, 440, VisibleForFrame=False,
             FileData=picture("game/icon_common/button_play.png"), Scale={"ScaleX": 0.4, "ScaleY": 0.4}),
        node("ButtonObjectData", "continue", 300, 290, Size={"X": 280, "Y": 96},
             NormalFileData=picture("game/icon_common/button_green.png"),
             ButtonText="NEW GAME", FontSize=36, TextColor={"R": 255, "G": 255, "B": 255}, FontResource=FONT),
        round_button("like", 150, "game/icon_common/icon_like.png"),
        round_button("share", 300, "game/icon_common/icon_share.png"),
        round_button("rank", 450, "game/icon_common/icon_rank.png"),
    ]
    return document("game_over", WIDTH, HEIGHT, children)


def outputs():
    return {"game/json/game_over.json": json_bytes(layout(), 2)}


if __name__ == "__main__":
    sys.exit(generate(__doc__, outputs, sys.argv))
