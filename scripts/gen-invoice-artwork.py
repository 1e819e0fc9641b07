#!/usr/bin/env python3
"""Draws the neutral artwork the invoices print until a station puts its own
in the program folder's "images": a logo (a parcel and three bars in a frame)
and a signature stroke, as 8-bit Windows bitmaps in one ink colour on white.

    scripts/gen-invoice-artwork.py src/invoices/images

The printed copy reads the same two pictures as JPEG files (logo.jpg and
sign.jpg); they are these bitmaps saved as JPEG by any image tool.
"""
import math
import struct
import sys
from pathlib import Path

INK = (0x1F, 0x3A, 0x5F)  # dark blue


def palette():
    """256 entries from white (0) to the ink colour (255)."""
    out = bytearray()
    for i in range(256):
        r, g, b = (round(255 + (c - 255) * i / 255) for c in INK)
        out += bytes((b, g, r, 0))
    return bytes(out)


def bmp(width, height, coverage):
    """An 8-bit bitmap; coverage(x, y) in 0..1 is the ink at a pixel, y from the top."""
    row = (width + 3) // 4 * 4
    pixels = bytearray()
    for y in range(height - 1, -1, -1):  # bottom row first
        line = bytes(min(255, max(0, round(255 * coverage(x + 0.5, y + 0.5)))) for x in range(width))
        pixels += line + bytes(row - width)
    offset = 14 + 40 + 1024
    header = b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 8, 0, len(pixels), 3780, 3780, 256, 0)
    return header + info + palette() + bytes(pixels)


def smooth(distance, half):
    """Ink of a stroke of half-width `half` at `distance` from its centre line."""
    return max(0.0, min(1.0, half + 0.5 - distance))


def box_outline(x, y, left, top, right, bottom, half):
    inside = left <= x <= right and top <= y <= bottom
    d = min(abs(x - left), abs(x - right), abs(y - top), abs(y - bottom)) if inside else min(
        math.hypot(max(left - x, 0, x - right), max(top - y, 0, y - bottom)), 99)
    return smooth(d, half)


def bar(x, y, left, right, centre, half):
    if x < left or x > right:
        return 0.0
    return smooth(abs(y - centre), half)


def logo(x, y):
    ink = box_outline(x, y, 3, 3, 356, 60, 1.5)
    ink = max(ink, box_outline(x, y, 16, 12, 56, 52, 1.5))  # the parcel
    ink = max(ink, bar(x, y, 16, 56, 26, 1.5))  # its band
    ink = max(ink, smooth(abs(x - 36), 1.5) if 12 <= y <= 26 else 0.0)
    for centre, right in ((18, 330), (32, 280), (46, 230)):
        ink = max(ink, bar(x, y, 72, right, centre, 3.0))
    return ink


def signature(x, y):
    if x < 8 or x > 152:
        return 0.0
    t = (x - 8) / 144
    centre = 32 + 14 * math.sin(t * 5.5 * math.pi) * (1 - 0.6 * t) - 10 * t
    return smooth(abs(y - centre), 1.2)


def main():
    folder = Path(sys.argv[1] if len(sys.argv) > 1 else ".")
    folder.mkdir(parents=True, exist_ok=True)
    (folder / "vkm_logo.bmp").write_bytes(bmp(360, 64, logo))
    (folder / "sign.bmp").write_bytes(bmp(160, 60, signature))


if __name__ == "__main__":
    main()
