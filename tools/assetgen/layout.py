"""Nodes of the layout files (the game's JSON layouts) and particle files."""

import json

from assetgen.palette import INK

FONT = "fonts/Comfortaa-Bold.ttf"


def node(ctype, name, x, y, **extra):
    """A node of the given type centred on (x, y), with any further fields."""
    entry = {"ctype": ctype, "Name": name, "AnchorPoint": {"ScaleX": 0.5, "ScaleY": 0.5},
             "Position": {"X": x, "Y": y}}
    entry.update(extra)
    return entry


def picture(path):
    return {"Type": "Normal", "Path": path}


def point(x, y):
    return {"X": x, "Y": y}


def anchor(x, y):
    return {"ScaleX": x, "ScaleY": y}


def sprite(name, path, x, y, children=None, **extra):
    """A picture node centred on (x, y)."""
    node = {"ctype": "SpriteObjectData", "Name": name, "FileData": {"Type": "Normal", "Path": path},
            "AnchorPoint": anchor(0.5, 0.5), "Position": point(x, y)}
    node.update(extra)
    if children:
        node["Children"] = children
    return node


def label(name, text, x, y, size=26, colour=INK):
    """A text node in the game's font centred on (x, y)."""
    return {"ctype": "TextObjectData", "Name": name, "LabelText": text, "FontSize": size,
            "FontResource": {"Type": "Normal", "Path": FONT},
            "CColor": {"R": colour[0], "G": colour[1], "B": colour[2]},
            "AnchorPoint": anchor(0.5, 0.5), "Position": point(x, y)}


def panel(name, width, height, x, y, children, anchor_xy=(0.5, 0.5), colour=None, tag=None):
    """A panel node holding the children, filled with the colour when one is given."""
    node = {"ctype": "PanelObjectData", "Name": name, "Size": point(width, height),
            "AnchorPoint": anchor(*anchor_xy), "Position": point(x, y), "Children": children}
    if colour:
        node.update({"ComboBoxIndex": 1, "SingleColor": {"R": colour[0], "G": colour[1], "B": colour[2]},
                     "BackColorAlpha": 255})
    if tag is not None:
        node["ActionTag"] = tag
    return node


def frames(tag, prop, keys):
    """A timeline: keys are (frame, values, easing type or None)."""
    out = []
    for index, values, easing in keys:
        frame = {"FrameIndex": index, "Tween": prop not in ("VisibleForFrame",)}
        frame.update(values)
        if easing is not None:
            frame["EasingData"] = {"Type": easing}
        out.append(frame)
    return {"ActionTag": tag, "Property": prop, "Frames": out}


def document(name, width, height, children, duration=0, timelines=(), animations=()):
    """A layout file: a width x height layer holding the children, with its
    timelines and named animations (name, first frame, last frame)."""
    content = {"ctype": "GameProjectContent", "Content": {
        "Animation": {"Duration": duration, "Speed": 1.0, "Timelines": list(timelines)},
        "ObjectData": {"ctype": "LayerObjectData", "Name": "Layer", "Size": point(width, height),
                       "Children": children}}}
    if animations:
        content["Content"]["AnimationList"] = [{"Name": n, "StartIndex": s, "EndIndex": e} for n, s, e in animations]
    return {"Name": name, "Content": content}


def json_bytes(document_or_value, indent):
    return (json.dumps(document_or_value, indent=indent) + "\n").encode()


def particle_plist(entries, texture):
    """A particle system file: (key, number) entries and the texture's file name."""
    values = "".join(f"<key>{key}</key><real>{value}</real>" for key, value in entries)
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">\n'
            f'<plist version="1.0"><dict>{values}<key>textureFileName</key><string>{texture}</string>'
            '</dict></plist>\n')
