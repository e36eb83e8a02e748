"""PNG files of 8-bit RGBA pixels."""

import struct
import zlib

ADAPTIVE, UP, NONE = "adaptive", "up", "none"


def png_bytes(width, height, rgba_rows, row_filter=ADAPTIVE):
    """Encodes RGBA rows (each a bytes object of width * 4, row 0 on top) as a PNG file.

    Each row is filtered by `row_filter`: ADAPTIVE picks the filter with the
    smallest residuals row by row (the smallest files), UP uses the "up"
    filter on every row (fast, for large pictures that are smooth
    vertically), NONE leaves the rows as they are."""
    raw = bytearray()
    previous = bytes(width * 4)
    for row in rgba_rows:
        if row_filter == ADAPTIVE:
            filter_type, filtered = best_filter(row, previous)
        elif row_filter == UP:
            filter_type, filtered = 2, bytes((a - b) & 0xFF for a, b in zip(row, previous))
        else:
            filter_type, filtered = 0, row
        raw.append(filter_type)
        raw += filtered
        previous = row

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def picture_png(pixels, row_filter=ADAPTIVE):
    """A canvas (rows of (r, g, b, a) tuples, row 0 on top) as a PNG file."""
    return png_bytes(len(pixels[0]), len(pixels), to_rows(pixels), row_filter)


def to_rows(pixels):
    return [bytes(channel for pixel in row for channel in pixel) for row in pixels]


def best_filter(row, previous):
    """The PNG row filter with the smallest sum of signed residuals (the usual heuristic)."""
    bpp = 4
    candidates = []
    for filter_type in range(5):
        out = bytearray(len(row))
        for i, value in enumerate(row):
            left = row[i - bpp] if i >= bpp else 0
            up = previous[i]
            upper_left = previous[i - bpp] if i >= bpp else 0
            if filter_type == 0:
                predicted = 0
            elif filter_type == 1:
                predicted = left
            elif filter_type == 2:
                predicted = up
            elif filter_type == 3:
                predicted = (left + up) // 2
            else:
                predicted = paeth(left, up, upper_left)
            out[i] = (value - predicted) & 0xFF
        cost = sum(v if v < 128 else 256 - v for v in out)
        candidates.append((cost, filter_type, bytes(out)))
    cost, filter_type, out = min(candidates, key=lambda c: (c[0], c[1]))
    return filter_type, out


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c
