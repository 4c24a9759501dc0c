#!/usr/bin/env python3
"""Draws Plenvar's icon, a horned demon's head, as a 32 x 32 32-bit .ico.

Run it to rebuild resources/Plenvar.ico after changing the drawing."""
import math
import struct
import sys

SIZE = 32


def colour_at(x, y):
    """RGBA of pixel (x, y); y grows downwards."""
    cx, cy = 15.5, 17.5
    dx, dy = x - cx, y - cy
    # Horns: two curved wedges rising from the top of the head.
    for side in (-1, 1):
        hx = cx + side * 9.0
        t = (y - 1.0) / 11.0
        if 0.0 <= t <= 1.0:
            centre = hx + side * (1.0 - t) * 3.5 - side * t * 1.5
            half = 0.5 + t * 2.2
            if abs(x - centre) <= half:
                shade = int(200 + 40 * (1 - t))
                return (shade, shade - 20, shade - 60, 255)
    # Head: an ellipse, darker towards its edge.
    head = (dx / 12.5) ** 2 + (dy / 13.0) ** 2
    if head > 1.0:
        return (0, 0, 0, 0)
    rim = head > 0.82
    red = int(170 - 70 * head) if not rim else 70
    colour = (red, int(30 - 15 * head), int(20 - 10 * head), 255)
    # Brow ridge.
    if -5.5 <= dy <= -3.5 and abs(dx) <= 9:
        colour = (90, 15, 10, 255)
    # Eyes: glowing, slanted.
    for side in (-1, 1):
        ex, ey = cx + side * 5.0, cy - 1.5
        if ((x - ex) / 2.8) ** 2 + ((y - ey + side * (x - ex) * 0.25) / 1.6) ** 2 <= 1.0:
            return (255, 230, 60, 255)
    # Mouth with fangs.
    if 4.5 <= dy <= 9.5 and abs(dx) <= 7.5 - (dy - 4.5) * 0.6:
        fang = (int(x) % 3 == 0) and dy <= 7.0
        return (240, 240, 220, 255) if fang else (30, 0, 0, 255)
    return colour


def build_ico():
    pixels = bytearray()
    mask = bytearray()
    for row in range(SIZE - 1, -1, -1):  # bottom-up
        bits = 0
        row_mask = bytearray()
        for x in range(SIZE):
            r, g, b, a = colour_at(x, row)
            pixels += bytes((b, g, r, a))
            bits = (bits << 1) | (0 if a else 1)
            if x % 8 == 7:
                row_mask.append(bits)
                bits = 0
        mask += row_mask  # 32 pixels = 4 bytes, already a multiple of 4
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 32, 0,
                         len(pixels) + len(mask), 0, 0, 0, 0)
    image = header + pixels + mask
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, 1, 32, len(image), 6 + 16)
    return directory + entry + image


if __name__ == "__main__":
    target = sys.argv[1] if len(sys.argv) > 1 else "Plenvar.ico"
    with open(target, "wb") as out:
        out.write(build_ico())
