#!/usr/bin/env python3
"""Writes the hydrostatic block fixtures of hydrostatic_block_test.cpp into this folder.

Every value is packed by hand: big-endian u32 and IEEE f32, text fields of one length byte
and the text padded with zero bytes, curve points as x, y, z, w (f32) and a u16 flag set.
Each block follows 8 bytes of a stand-in design, so it starts at offset 8.
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
PREFIX = b"DESIGN.."
LONG_NAME = "Forward vent pipe 12"  # 20 characters


def u32(v):
    return struct.pack(">I", v)


def f32(v):
    return struct.pack(">f", v)


def text(s, field):
    data = s.encode("ascii")[: field - 1]
    return bytes([len(data)]) + data + bytes(field - 1 - len(data))


def points(pts):
    return b"".join(f32(x) + f32(y) + f32(z) + f32(1.0) + struct.pack(">H", 0) for x, y, z in pts)


def curve(pts):
    return u32(len(pts)) + points(pts)


def section(i):
    """Section i (1..3) at x = 10 (i - 2): points (x, j, j / 2 + i), j = 0..3."""
    x = 10.0 * (i - 2)
    return u32(4) + f32(x) + points([(x, j, j / 2 + i) for j in range(4)])


def line(k):
    """Line k in block order (0..3): points (5 j, k + 1, -j), j = 0..2."""
    return curve([(5.0 * j, k + 1.0, -float(j)) for j in range(3)])


DF_POINTS = [(LONG_NAME, 1.5, 2.5, -3.0), ("Aft hatch", -20.0, 4.0, -2.25)]


def df_record(name, x, y, z, field):
    return text(name, field) + f32(x) + f32(y) + f32(z)


def block(sections, df_form, conditions=b"", df=DF_POINTS, lines=4):
    field = 16 if df_form == 0 else 32
    out = u32(len(sections)) + b"".join(sections)
    out += u32(len(df)) + u32(df_form) + u32(0xDEADBEEF)
    out += b"".join(df_record(*p, field) for p in df)
    out += b"".join(line(k) for k in range(lines))
    out += conditions if conditions else u32(0)
    return out


def write(name, data):
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(PREFIX + data)


three = [section(i) for i in (1, 2, 3)]
write("three_sections_short_names.blk", block(three, 0))
long_names = block(three, 1)
write("three_sections_long_names.blk", long_names)
write("cut_in_half.blk", long_names[: len(long_names) // 2])
write("empty.blk", u32(0) + u32(0) + u32(0) + u32(0) + u32(0) * 4 + u32(0))
write("too_many_sections.blk", u32(201) + section(1))
write("too_many_points.blk",
      u32(0) + u32(41) + u32(0) + u32(0) + df_record("P", 0.0, 0.0, 0.0, 16) * 41 + u32(0) * 5)
write("long_curve.blk", u32(1) + u32(10000) + f32(0.0) + points([(0.0, 0.0, 0.0)] * 3))
write("loading_condition.blk",
      block([], 0, df=[], conditions=u32(1) + text("../../elsewhere/Full load.lcd", 32)))
# The two point records alone, as the writers write them.
with open(os.path.join(HERE, "down_flood_records.bin"), "wb") as f:
    f.write(df_record(*DF_POINTS[0], 16) + df_record(*DF_POINTS[0], 32))
