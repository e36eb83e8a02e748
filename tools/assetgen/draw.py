"""Drawing on canvases: rows of (r, g, b, a) tuples, row 0 on top.

A shape is a function of the pixel (x, y) giving its colour and coverage
(or None); paint() blends it over the canvas, antialiased."""

import math


def canvas(width, height):
    return [[(0, 0, 0, 0)] * width for _ in range(height)]


def coverage(distance):
    """Antialiased coverage of a pixel whose centre lies `distance` inside an edge."""
    return max(0.0, min(1.0, distance + 0.5))


def rounded_rect_distance(x, y, width, height, radius):
    """Signed distance of the pixel centre (x, y) inside a rounded rectangle."""
    px, py = x + 0.5, y + 0.5
    qx = abs(px - width / 2) - (width / 2 - radius)
    qy = abs(py - height / 2) - (height / 2 - radius)
    outside = math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0)
    return radius - outside


def blend(under, over, alpha):
    """`over` (RGB) at `alpha` over `under` (RGBA)."""
    if alpha <= 0:
        return under
    out_a = alpha + under[3] / 255 * (1 - alpha)
    if out_a <= 0:
        return (0, 0, 0, 0)
    rgb = tuple(round((over[i] * alpha + under[i] * under[3] / 255 * (1 - alpha)) / out_a) for i in range(3))
    return rgb + (round(out_a * 255),)


def paint(pixels, inside):
    """Paints every pixel with the colour and coverage `inside(x, y)` gives (or None)."""
    for y, row in enumerate(pixels):
        for x in range(len(row)):
            hit = inside(x, y)
            if hit:
                row[x] = blend(row[x], hit[0], hit[1])


def circle(cx, cy, r, colour, strength=1.0):
    return lambda x, y: (colour, coverage(r - math.hypot(x + 0.5 - cx, y + 0.5 - cy)) * strength)


def segment(ax, ay, bx, by, half_width, colour):
    """A thick line with round ends."""
    def inside(x, y):
        px, py = x + 0.5, y + 0.5
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
        return (colour, coverage(half_width - math.hypot(px - ax - t * dx, py - ay - t * dy)))
    return inside


def polygon(points, colour):
    """A filled convex or concave polygon (even-odd rule, 4x4 supersampled)."""
    def covered(px, py):
        inside = False
        for i, (ax, ay) in enumerate(points):
            bx, by = points[i - 1]
            if (ay > py) != (by > py) and px < ax + (py - ay) * (bx - ax) / (by - ay):
                inside = not inside
        return inside

    def paint_pixel(x, y):
        hits = sum(covered(x + (i + 0.5) / 4, y + (j + 0.5) / 4) for i in range(4) for j in range(4))
        return (colour, hits / 16) if hits else None
    return paint_pixel


def star_points(cx, cy, outer, inner, spikes):
    """The corners of a star with its first spike straight up, for polygon()."""
    points = []
    for i in range(spikes * 2):
        r = outer if i % 2 == 0 else inner
        angle = -math.pi / 2 + i * math.pi / spikes
        points.append((cx + r * math.cos(angle), cy + r * math.sin(angle)))
    return points


def button_face(pixels, colour, radius):
    """A rounded face with a darker lower edge and a light upper half."""
    height, width = len(pixels), len(pixels[0])
    dark = tuple(round(c * 0.72) for c in colour)
    light = tuple(round(c + (255 - c) * 0.18) for c in colour)
    paint(pixels, lambda x, y: (dark, coverage(rounded_rect_distance(x, y, width, height, radius))))
    paint(pixels, lambda x, y: (colour, coverage(rounded_rect_distance(x, y + 6, width, height - 6, radius - 2))))
    paint(pixels, lambda x, y: (light, coverage(rounded_rect_distance(x - 6, y - 6, width - 12, height // 2 - 6,
                                                                         radius / 2)) * 0.6)
          if y < height // 2 else None)
