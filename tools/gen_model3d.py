#!/usr/bin/env python3
"""Writes the small skinned 3D model under Resources/model3d/.

Writes: crane.gltf (glTF 2.0 text), crane.bin (its buffer), crane.png (its
texture) and crane_alt.png (a second texture in other colours). With
--fuzz-seeds FOLDER it also writes the same model as one self-contained
.gltf (buffer as a data URI) and as a .glb into FOLDER, as fuzzing seeds.

The model, in model units (y up, origin at the middle of the base's floor):
- "body": a rigid box 3 wide, 1 high, 2 deep, textured by the left (blue)
  half of the texture;
- "arm": a square column 0.8 wide from y = 1 to y = 4, skinned to three
  joints "root" (y = 1), "elbow" (y = 2.5) and "tip" (y = 4), one ring of
  vertices per joint, textured by the right (orange) half;
- animation "wave" (1 s): the elbow turns 70 degrees about z and back, the
  tip 30 degrees more;
- animation "lift" (0.5 s): the root rises by 0.6 and comes back, the tip
  widens in steps.

Run: python3 tools/gen_model3d.py [resources-folder] [--fuzz-seeds FOLDER]
Only the standard library is used; the output is the same on every run.
"""

import base64
import json
import math
import struct
import sys
from pathlib import Path

from assetgen.files import resources_root, write_files
from assetgen.layout import json_bytes
from assetgen.png import NONE, png_bytes

BLUE = (40, 90, 200, 255)
ORANGE = (240, 140, 30, 255)
PURPLE = (150, 60, 200, 255)
YELLOW = (230, 210, 40, 255)

FLOAT, UBYTE, USHORT = 5126, 5121, 5123
ARRAY_BUFFER, ELEMENT_ARRAY_BUFFER = 34962, 34963


def png(width, height, pixel):
    """An RGBA PNG whose pixel (x, y), row 0 on top, is pixel(x, y)."""
    rows = [b"".join(bytes(pixel(x, y)) for x in range(width)) for y in range(height)]
    return png_bytes(width, height, rows, NONE)


def two_halves(left, right):
    return png(4, 4, lambda x, y: left if x < 2 else right)


def box(x0, x1, y0, y1, z0, z1):
    """The 8 corners and 12 triangles of a box."""
    corners = [(x, y, z) for z in (z0, z1) for y in (y0, y1) for x in (x0, x1)]
    faces = [(0, 1, 3, 2), (4, 6, 7, 5), (0, 4, 5, 1), (2, 3, 7, 6), (0, 2, 6, 4), (1, 5, 7, 3)]
    triangles = []
    for a, b, c, d in faces:
        triangles += [a, b, c, a, c, d]
    return corners, triangles


def arm():
    """Three rings of four vertices (at y = 1, 2.5, 4), the sides between them and a top cap."""
    half = 0.4
    square = [(-half, -half), (half, -half), (half, half), (-half, half)]
    heights = [1.0, 2.5, 4.0]
    positions = [(x, y, z) for y in heights for x, z in square]
    joints = [(ring, 0, 0, 0) for ring in range(3) for _ in square]
    triangles = []
    for ring in range(2):
        for i in range(4):
            a, b = ring * 4 + i, ring * 4 + (i + 1) % 4
            c, d = a + 4, b + 4
            triangles += [a, b, d, a, d, c]
    triangles += [8, 9, 10, 8, 10, 11]
    return positions, joints, triangles


def z_rotation(degrees):
    r = math.radians(degrees) / 2
    return (0.0, 0.0, math.sin(r), math.cos(r))


class Buffer:
    """The binary buffer with its views and accessors."""

    def __init__(self):
        self.data = bytearray()
        self.views = []
        self.accessors = []

    def add(self, fmt, rows, kind, component, target=None, minmax=False):
        while len(self.data) % 4:
            self.data.append(0)
        start = len(self.data)
        for row in rows:
            self.data += struct.pack("<" + fmt, *row)
        view = {"buffer": 0, "byteOffset": start, "byteLength": len(self.data) - start}
        if target:
            view["target"] = target
        self.views.append(view)
        accessor = {"bufferView": len(self.views) - 1, "componentType": component, "count": len(rows), "type": kind}
        if minmax:
            accessor["min"] = [min(r[i] for r in rows) for i in range(len(rows[0]))]
            accessor["max"] = [max(r[i] for r in rows) for i in range(len(rows[0]))]
        self.accessors.append(accessor)
        return len(self.accessors) - 1


def build():
    """The glTF document (without its buffer's uri) and the buffer bytes."""
    buf = Buffer()
    body_corners, body_triangles = box(-1.5, 1.5, 0.0, 1.0, -1.0, 1.0)
    body_pos = buf.add("3f", body_corners, "VEC3", FLOAT, ARRAY_BUFFER, minmax=True)
    body_uv = buf.add("2f", [(0.25, 0.5)] * len(body_corners), "VEC2", FLOAT, ARRAY_BUFFER)
    body_idx = buf.add("H", [(i,) for i in body_triangles], "SCALAR", USHORT, ELEMENT_ARRAY_BUFFER)

    arm_positions, arm_joints, arm_triangles = arm()
    arm_pos = buf.add("3f", arm_positions, "VEC3", FLOAT, ARRAY_BUFFER, minmax=True)
    arm_uv = buf.add("2f", [(0.75, 0.5)] * len(arm_positions), "VEC2", FLOAT, ARRAY_BUFFER)
    arm_j = buf.add("4B", arm_joints, "VEC4", UBYTE, ARRAY_BUFFER)
    arm_w = buf.add("4f", [(1.0, 0.0, 0.0, 0.0)] * len(arm_positions), "VEC4", FLOAT, ARRAY_BUFFER)
    arm_idx = buf.add("H", [(i,) for i in arm_triangles], "SCALAR", USHORT, ELEMENT_ARRAY_BUFFER)

    # Column-major inverse bind matrices: the joints sit at y = 1, 2.5 and 4.
    ibm = [(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, -y, 0, 1) for y in (1.0, 2.5, 4.0)]
    ibm_acc = buf.add("16f", ibm, "MAT4", FLOAT)

    wave_t = buf.add("f", [(0.0,), (0.5,), (1.0,)], "SCALAR", FLOAT, minmax=True)
    wave_elbow = buf.add("4f", [z_rotation(a) for a in (0, 70, 0)], "VEC4", FLOAT)
    wave_tip = buf.add("4f", [z_rotation(a) for a in (0, 30, 0)], "VEC4", FLOAT)
    lift_t = buf.add("f", [(0.0,), (0.25,), (0.5,)], "SCALAR", FLOAT, minmax=True)
    lift_root = buf.add("3f", [(0, 1.0, 0), (0, 1.6, 0), (0, 1.0, 0)], "VEC3", FLOAT)
    lift_tip = buf.add("3f", [(1, 1, 1), (1.5, 1, 1.5), (1, 1, 1)], "VEC3", FLOAT)

    doc = {
        "asset": {"version": "2.0", "generator": "tools/gen_model3d.py"},
        "scene": 0,
        "scenes": [{"nodes": [0]}],
        "nodes": [
            {"name": "crane", "children": [1, 2, 5]},
            {"name": "body", "mesh": 0},
            {"name": "root", "translation": [0, 1, 0], "children": [3]},
            {"name": "elbow", "translation": [0, 1.5, 0], "children": [4]},
            {"name": "tip", "translation": [0, 1.5, 0]},
            {"name": "arm", "mesh": 1, "skin": 0},
        ],
        "meshes": [
            {"name": "body", "primitives": [
                {"attributes": {"POSITION": body_pos, "TEXCOORD_0": body_uv}, "indices": body_idx, "material": 0}]},
            {"name": "arm", "primitives": [
                {"attributes": {"POSITION": arm_pos, "TEXCOORD_0": arm_uv, "JOINTS_0": arm_j, "WEIGHTS_0": arm_w},
                 "indices": arm_idx, "material": 0}]},
        ],
        "skins": [{"name": "arm", "joints": [2, 3, 4], "inverseBindMatrices": ibm_acc, "skeleton": 2}],
        "animations": [
            {"name": "wave",
             "samplers": [{"input": wave_t, "output": wave_elbow}, {"input": wave_t, "output": wave_tip}],
             "channels": [{"sampler": 0, "target": {"node": 3, "path": "rotation"}},
                          {"sampler": 1, "target": {"node": 4, "path": "rotation"}}]},
            {"name": "lift",
             "samplers": [{"input": lift_t, "output": lift_root},
                          {"input": lift_t, "output": lift_tip, "interpolation": "STEP"}],
             "channels": [{"sampler": 0, "target": {"node": 2, "path": "translation"}},
                          {"sampler": 1, "target": {"node": 4, "path": "scale"}}]},
        ],
        "materials": [{"name": "paint", "pbrMetallicRoughness": {"baseColorTexture": {"index": 0},
                                                                  "metallicFactor": 0.0}}],
        "textures": [{"source": 0, "sampler": 0}],
        "samplers": [{"magFilter": 9728, "minFilter": 9728}],
        "images": [{"uri": "crane.png"}],
        "bufferViews": buf.views,
        "accessors": buf.accessors,
        "buffers": [{"byteLength": len(buf.data)}],
    }
    return doc, bytes(buf.data)


def glb(doc, data):
    """The binary container: a JSON chunk and a BIN chunk, each padded to 4 bytes."""
    text = json.dumps(doc, separators=(",", ":")).encode()
    text += b" " * (-len(text) % 4)
    data += b"\0" * (-len(data) % 4)
    chunks = struct.pack("<I4s", len(text), b"JSON") + text + struct.pack("<I4s", len(data), b"BIN\0") + data
    return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks


def outputs():
    """The model's files: relative path -> bytes."""
    doc, data = build()
    doc["buffers"][0]["uri"] = "crane.bin"
    return {
        "model3d/crane.gltf": json_bytes(doc, 1),
        "model3d/crane.bin": data,
        "model3d/crane.png": two_halves(BLUE, ORANGE),
        "model3d/crane_alt.png": two_halves(PURPLE, YELLOW),
    }


def fuzz_seeds():
    """The model as one self-contained .gltf and as a .glb: file name -> bytes."""
    doc, data = build()
    embedded = dict(doc, buffers=[{"byteLength": len(data),
                                   "uri": "data:application/octet-stream;base64," + base64.b64encode(data).decode()}])
    binary = dict(doc, buffers=[{"byteLength": len(data)}])
    return {"crane_embedded.gltf": json.dumps(embedded, separators=(",", ":")).encode(), "crane.glb": glb(binary, data)}


def main(argv):
    args = list(argv)
    seeds = None
    if "--fuzz-seeds" in args:
        i = args.index("--fuzz-seeds")
        seeds = Path(args[i + 1])
        del args[i:i + 2]
    write_files(resources_root(args), outputs())
    if seeds:
        write_files(seeds, fuzz_seeds())


if __name__ == "__main__":
    main(sys.argv)
