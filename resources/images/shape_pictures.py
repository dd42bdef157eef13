#!/usr/bin/env python3
"""Writes the Add Shape pictures 369..378: 60 x 60, 16 colours, a line drawing of each shape
kind with its axis along x (longitudinal), y (transverse) or z (vertical), in an oblique view
(x to the right, y into the page at 45 degrees and half scale, z up). Run it from anywhere;
the files go beside it."""

import math
import os
import struct

SIDE = 60
WHITE, BLACK, GREY = 15, 0, 8
# The 16 colours of the classic palette (red, green, blue).
PALETTE = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
           (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
           (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]
AXES = {'x': (1, 0, 0), 'y': (0, 1, 0), 'z': (0, 0, 1)}


class Canvas:
    def __init__(self, centre):
        self.pixels = [[WHITE] * SIDE for _ in range(SIDE)]
        self.cx, self.cy = centre

    def project(self, p):
        x, y, z = p
        d = 0.5 * y * math.sqrt(0.5)
        return self.cx + x + d, self.cy - z - d

    def dot(self, x, y, colour):
        if 0 <= x < SIDE and 0 <= y < SIDE:
            self.pixels[y][x] = colour

    def line(self, a, b, colour=BLACK, dashed=False):
        (x0, y0), (x1, y1) = self.project(a), self.project(b)
        steps = max(1, int(math.ceil(max(abs(x1 - x0), abs(y1 - y0)))))
        for k in range(steps + 1):
            if dashed and (k // 2) % 2 == 1:
                continue
            t = k / steps
            self.dot(int(round(x0 + t * (x1 - x0))), int(round(y0 + t * (y1 - y0))), colour)

    def polyline(self, points, colour=BLACK):
        for a, b in zip(points, points[1:]):
            self.line(a, b, colour)

    def write(self, path):
        row_bytes = (SIDE * 4 + 31) // 32 * 4
        data = bytearray()
        for y in reversed(range(SIDE)):  # rows bottom-up
            row = self.pixels[y]
            packed = bytearray((row[x] << 4) | row[x + 1] for x in range(0, SIDE, 2))
            data += packed + bytes(row_bytes - len(packed))
        table = b''.join(struct.pack('<BBBB', b, g, r, 0) for r, g, b in PALETTE)
        offset = 14 + 40 + len(table)
        header = struct.pack('<2sIHHI', b'BM', offset + len(data), 0, 0, offset)
        info = struct.pack('<IiiHHIIiiII', 40, SIDE, SIDE, 1, 4, 0, len(data), 2835, 2835, 16, 16)
        with open(path, 'wb') as f:
            f.write(header + info + table + data)


def frame(axis):
    """Unit vectors (a, u, v): a along the axis, u and v across it."""
    a = AXES[axis]
    u, v = [AXES[k] for k in 'xyz' if AXES[k] != a]
    return a, u, v


def add(*terms):
    return tuple(sum(c) for c in zip(*terms))


def scale(s, p):
    return tuple(s * c for c in p)


def box(axis):
    size = {'x': (34, 14, 14), 'y': (16, 40, 14), 'z': (16, 16, 34)}[axis]
    c = Canvas((13, 47) if axis != 'y' else (14, 50))
    sx, sy, sz = size
    corner = [(x, y, z) for x in (0, sx) for y in (0, sy) for z in (0, sz)]
    for i, p in enumerate(corner):
        for q in corner[i + 1:]:
            if sum(1 for s, t in zip(p, q) if s != t) == 1:
                hidden = (0, sy, 0) in (p, q)  # the corner behind
                c.line(p, q, GREY if hidden else BLACK, dashed=hidden)
    return c


def circle(centre, u, v, r, start=0.0, finish=2 * math.pi, n=96):
    return [add(centre, scale(r * math.cos(t), u), scale(r * math.sin(t), v))
            for t in (start + (finish - start) * k / n for k in range(n + 1))]


def cylinder(axis):
    a, u, v = frame(axis)
    length, r = {'x': (32, 10), 'y': (40, 10), 'z': (30, 11)}[axis]
    c = Canvas({'x': (14, 30), 'y': (20, 42), 'z': (26, 46)}[axis])
    ends = [(0, 0, 0), scale(length, a)]
    for e in ends:
        c.polyline(circle(e, u, v, r))
    # The silhouette: the generators where the projected circle is widest across the axis.
    ax, ay = (p - q for p, q in zip(c.project(ends[1]), c.project(ends[0])))
    ring = circle((0, 0, 0), u, v, r, n=360)
    across = [ax * (c.project(p)[1] - c.cy) - ay * (c.project(p)[0] - c.cx) for p in ring]
    for k in (across.index(max(across)), across.index(min(across))):
        c.line(ring[k], add(ring[k], ends[1]))
    return c


def sphere():
    c = Canvas((30, 30))
    r = 24
    c.polyline(circle((0, 0, 0), (1, 0, 0), (0, 0, 1), r))
    c.polyline(circle((0, 0, 0), (1, 0, 0), (0, 1, 0), r), GREY)
    return c


def hemisphere(axis):
    a, u, v = frame(axis)
    r = 22
    c = Canvas({'x': (20, 32), 'y': (28, 34), 'z': (30, 44)}[axis])
    c.polyline(circle((0, 0, 0), u, v, r))
    for w in (u, v):  # the two half great circles over the dome
        c.polyline(circle((0, 0, 0), w, a, r, 0.0, math.pi))
    return c


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    pictures = {369: box('x'), 371: box('y'), 370: box('z'),
                372: cylinder('x'), 373: cylinder('y'), 374: cylinder('z'), 375: sphere(),
                376: hemisphere('x'), 377: hemisphere('y'), 378: hemisphere('z')}
    for number, canvas in pictures.items():
        canvas.write(os.path.join(here, '%d.bmp' % number))


if __name__ == '__main__':
    main()
