"""Reads a DXF file with ezdxf, an independent reader, and prints what the tests check.

    read_dxf.py <file>

Prints "audit <errors>", then "count <type> <n>" per entity type of the model space, then
"point <type> <layer> <x> <y> <z>" for every point of its lines, polylines, faces and texts,
and "mesh <m> <n>" for every polyline that ezdxf takes for a polygon mesh of m by n vertices.
A file ezdxf cannot load ends the script with an error.
"""
import sys

import ezdxf
from ezdxf import recover


def points(entity):
    kind = entity.dxftype()
    if kind == "LINE":
        return [entity.dxf.start, entity.dxf.end]
    if kind == "POLYLINE":
        return [vertex.dxf.location for vertex in entity.vertices]
    if kind == "3DFACE":
        return [entity.dxf.get("vtx%d" % k) for k in range(4)]
    if kind == "TEXT":
        return [entity.dxf.insert]
    return []


def main(path):
    document = ezdxf.readfile(path)
    _, auditor = recover.readfile(path)
    print("audit %d" % len(auditor.errors))
    counts = {}
    lines = []
    for entity in document.modelspace():
        kind = entity.dxftype()
        counts[kind] = counts.get(kind, 0) + 1
        if kind == "POLYLINE" and entity.is_polygon_mesh:
            lines.append("mesh %d %d" % (entity.dxf.m_count, entity.dxf.n_count))
        for p in points(entity):
            lines.append("point %s %s %.9f %.9f %.9f" % (kind, entity.dxf.layer, p.x, p.y, p.z))
    for kind in sorted(counts):
        print("count %s %d" % (kind, counts[kind]))
    print("\n".join(lines))


if __name__ == "__main__":
    main(sys.argv[1])
