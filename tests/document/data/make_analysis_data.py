#!/usr/bin/env python3
"""Writes the analysis data-file fixtures of analysis_data_file_test.cpp.

The bytes are packed here by hand, field by field, big-endian: shorts (>h), longs (>i),
single-precision reals (>f) and one-byte flags. Run it in this folder to rewrite them.
"""
import math
import struct

GOLDEN = dict(
    terms=3, sections=21, pitch=25.0, roll=40.0, damping=0.15,
    cg=(0.0, 0.0, 3.5), remote=(10.0, 2.0, 5.0),
    t0=10.0, gamma=3.3, height=4.0, wind=5.0, type=3,
    speed=7.7166, heading=math.pi, density=1025.0, depth=100000.0,
    # added resistance, transom, Kelvin wave, loads, non-linear, wave force
    codes=(2, 0, 1, 1, 1, 0),
)


REFUSED = {
    'terms125': dict(terms=125),
    'sections1': dict(sections=1),
    'sections251': dict(sections=251),
    'pitch2e6': dict(pitch=2e6),
    'damping-3e6': dict(damping=-3e6),
    'cgy2e6': dict(cg=(0.0, 2e6, 3.5)),
    'remotez-5e6': dict(remote=(10.0, 2.0, -5e6)),
    'period1e-30': dict(t0=1e-30),
    'period200': dict(t0=200.0),
    'gamma9': dict(gamma=9.0),
    'height0.0001': dict(height=0.0001),
    'wind-1': dict(wind=-1.0),
    'speed-1': dict(speed=-1.0),
    'heading-0.5': dict(heading=-0.5),
    'density0': dict(density=0.0),
    'density2000': dict(density=2000.0),
    'depth0': dict(depth=0.0),
    'depth-10': dict(depth=-10.0),
}


def short(v):
    return struct.pack('>h', v)


def long_(v):
    return struct.pack('>i', v)


def real(v):
    return struct.pack('>f', v)


def flag(v):
    return struct.pack('B', 1 if v else 0)


def header(n=6, extra=b''):
    return short(1) + short(1) + short(n) + flag(1) * 6 + extra


def measurement(v, k=1, again=b''):
    return (short(k) + long_(v['terms']) + long_(v['sections']) + long_(0) * 20 + real(0) * 20
            + again)


def measurement_again():
    # a second record (no count): other counts, to be skipped
    return long_(9) + long_(99) + long_(0) * 20 + real(0) * 20


def mass(v):
    body = real(v['pitch']) + flag(1) + real(v['roll']) + flag(1)
    return body + (real(0) + flag(0)) * 34


def damping(v):
    return real(v['damping']) + flag(1) + (real(0) + flag(0)) * 35


def locations(v, k=1, again=b''):
    body = b''.join(real(x) for x in v['cg']) + long_(0) * 5
    body += short(k) + b''.join(real(x) for x in v['remote']) + long_(0) * 5
    return body + again


def locations_again():
    return real(-1) + real(-2) + real(-3) + long_(0) * 5


def environment(v, k=1, again=b''):
    body = short(k) + real(v['t0']) + real(v['gamma']) + real(v['height']) + real(v['wind'])
    body += short(v['type']) + real(v['speed']) + real(v['heading']) + real(v['density'])
    body += real(v['depth']) + real(0) * 20
    return body + again


def environment_again():
    return (real(20) + real(1.5) + real(9) + real(30) + short(1) + real(1) + real(0) + real(1000)
            + real(50) + real(0) * 20)


def method(v, k=1, again=b''):
    return short(k) + b''.join(short(c) for c in v['codes']) + short(0) * 16 + again


def method_again():
    return short(0) * 22


def build(v=GOLDEN, n=6, extra=b'', k=1):
    again = k > 1
    return (header(n, extra)
            + measurement(v, k, measurement_again() if again else b'')
            + mass(v) + damping(v)
            + locations(v, k, locations_again() if again else b'')
            + environment(v, k, environment_again() if again else b'')
            + method(v, k, method_again() if again else b''))


def variant(**changes):
    v = dict(GOLDEN)
    v.update(changes)
    return v


def main():
    golden = build()
    assert len(golden) == 770, len(golden)
    files = {
        'golden.qvd': golden,
        'gamma2.qvd': build(variant(gamma=2.0)),
        'n8.qvd': build(n=8, extra=flag(1) + flag(0)),
        'n4.qvd': build(n=4),
        'k2.qvd': build(k=2),
        'sections230.qvd': build(variant(sections=230)),
        'truncated.qvd': golden[:620],  # inside section 5 (608..723)
        'count0.qvd': header() + measurement(GOLDEN, k=0)[:2] + golden[14:],
        'count30000.qvd': golden[:608] + short(30000) + golden[610:],
        'type9.qvd': build(variant(type=9)),
        'nan.qvd': build(variant(density=float('nan'))),
    }
    # one field the analysis refuses each (analysis_data_file_test.cpp names them)
    for name, change in REFUSED.items():
        files['refused-' + name + '.qvd'] = build(variant(**change))
    for name, data in files.items():
        with open(name, 'wb') as out:
            out.write(data)


if __name__ == '__main__':
    main()
