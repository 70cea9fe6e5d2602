#!/usr/bin/env python3
"""Writes src/xwmaconv/codec/SineEdges.cpp: the rising edges of the encoder's sine windows,
edge[n] = float(sin((n + 0.5) * pi / (2 * length))) for each block length from 2048 down to
128, longest first, as the encoder computed them at start-up. SineEdgesTest checks the table
against the system's sin on every build.

usage: scripts/make-sine-edges.py > src/xwmaconv/codec/SineEdges.cpp &&
       clang-format -i src/xwmaconv/codec/SineEdges.cpp
"""
import math
import re
import struct

LONGEST, SHORTEST = 2048, 128


def single(value):
    return struct.unpack("<f", struct.pack("<f", value))[0]


def literal(value):
    return re.sub(r"\.?0+p", "p", value.hex()) + "f"


values = []
length = LONGEST
while length >= SHORTEST:
    values += [single(math.sin((n + 0.5) * math.pi / (2.0 * length))) for n in range(length)]
    length //= 2

print('#include "xwmaconv/codec/SineEdges.h"')
print()
print("// Made by scripts/make-sine-edges.py; not edited by hand.")
print("namespace tembrix::xwmaconv::codec {")
print()
print(f"const std::array<float, {len(values)}> kSineEdges = {{")
for i in range(0, len(values), 6):
    print("    " + " ".join(f"{literal(v)}," for v in values[i:i + 6]))
print("};")
print()
print("}  // namespace tembrix::xwmaconv::codec")
