#!/usr/bin/env python3
"""Fails when a source file includes a header of a layer above its own.

The layers, lowest first, and their folders:
  engine     engine/
  bridge     bridge/
  framework  framework/
  config     Classes/config/
  library    library/
  services   Classes/services/, Classes/stats/, Classes/styles/, Classes/analytics/
  board      Classes/board/
  game       Classes/app/, Classes/scenes/, Classes/dialogs/
  host       host/
Tests belong to the layer named by their first folder (tests/board/pieces is
board's), fuzz/ and bench/ to the game. A shared test helper (tests/support/)
belongs to the highest layer it includes, so a test may use it only from that
layer up.

Inside the engine, its lowest folders keep an order of their own:
  engine/base/  <  engine/platform/  <  engine/renderer/  <  the other folders
so a file of one of the three includes nothing of a folder after it (the
renderer draws, but knows nothing of the scene graph, the director, the
scheduler, actions or events).

Usage: tools/check-layers.py [root]   (prints every wrong include; status 1)
"""
import os
import re
import sys

LAYERS = ["engine", "bridge", "framework", "config", "library", "services", "board", "game", "host"]
FOLDERS = [
    ("Classes/config/", "config"),
    ("Classes/services/", "services"),
    ("Classes/stats/", "services"),
    ("Classes/styles/", "services"),
    ("Classes/analytics/", "services"),
    ("Classes/board/", "board"),
    ("Classes/app/", "game"),
    ("Classes/scenes/", "game"),
    ("Classes/dialogs/", "game"),
    ("engine/", "engine"),
    ("bridge/", "bridge"),
    ("framework/", "framework"),
    ("library/", "library"),
    ("host/", "host"),
    ("fuzz/", "game"),
    ("bench/", "game"),
]
ENGINE_ORDER = ["engine/base/", "engine/platform/", "engine/renderer/"]
SUFFIXES = (".h", ".hpp", ".cpp", ".c", ".inl")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)


def own_layer(rel):
    if rel.startswith("tests/support/"):
        return None
    if rel.startswith("tests/"):
        first = rel.split("/")[1]
        return first if first in LAYERS else None
    for prefix, layer in FOLDERS:
        if rel.startswith(prefix):
            return layer
    return None


def engine_rank(rel):
    """The place of an engine file's folder in ENGINE_ORDER; the other engine
    folders come after all of them. None outside the engine."""
    if not rel.startswith("engine/"):
        return None
    for rank, prefix in enumerate(ENGINE_ORDER):
        if rel.startswith(prefix):
            return rank
    return len(ENGINE_ORDER)


def includes(root, rel):
    with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as fh:
        text = fh.read()
    folder = os.path.dirname(rel)
    for target in INCLUDE.findall(text):
        for candidate in (os.path.join(folder, target), target):
            candidate = os.path.normpath(candidate)
            if os.path.isfile(os.path.join(root, candidate)):
                yield target, candidate
                break


def main(argv):
    root = os.path.abspath(argv[0] if argv else os.path.join(os.path.dirname(__file__), ".."))
    files = []
    for d, dirs, names in os.walk(root):
        rel_dir = os.path.relpath(d, root)
        dirs[:] = [x for x in dirs if not x.startswith((".", "build")) and not (rel_dir == "." and x == "Resources")]
        files += [os.path.normpath(os.path.join(rel_dir, n)) for n in names if n.endswith(SUFFIXES)]

    support = {}  # shared test helper -> highest layer it reaches

    def support_layer(rel, seen=()):
        if rel in support:
            return support[rel]
        best = 0
        for _, inc in includes(root, rel):
            layer = own_layer(inc)
            if layer is not None:
                best = max(best, LAYERS.index(layer))
            elif inc.startswith("tests/support/") and inc not in seen:
                best = max(best, support_layer(inc, seen + (rel,)))
        support[rel] = best
        return best

    faults = []
    for rel in sorted(files):
        layer = own_layer(rel)
        if layer is None:
            continue
        mine = LAYERS.index(layer)
        rank = engine_rank(rel)
        for target, inc in includes(root, rel):
            other = own_layer(inc)
            used = LAYERS.index(other) if other else (support_layer(inc) if inc.startswith("tests/support/") else 0)
            if used > mine:
                faults.append(f"{rel} ({layer}) includes \"{target}\" of the {LAYERS[used]} layer")
            elif rank is not None and rank < len(ENGINE_ORDER) and (engine_rank(inc) or 0) > rank:
                faults.append(f"{rel} includes \"{target}\" of a folder above {ENGINE_ORDER[rank]} in the engine")
    for f in faults:
        print(f)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
