#!/usr/bin/env python3
"""Turns an X window dump (xwd's output, true colour) into a PNG file.

Usage: xwd_to_png.py DUMP PNG

Used by scripts/screenshot. A picture with at most 256 colours (a Windows
window usually has a few dozen) is written with a palette, which keeps it
small; any other as plain RGB. Nothing but the standard library.
"""

import struct
import sys
import zlib

XWD_HEADER = ">25I"  # 25 unsigned 32-bit fields, most significant byte first
Z_PIXMAP = 2
MSB_FIRST = 1


def read_xwd(data):
    fields = struct.unpack_from(XWD_HEADER, data)
    (header_size, _version, pixmap_format, _depth, width, height, _xoffset, byte_order,
     _unit, _bit_order, _pad, bits_per_pixel, bytes_per_line, _visual_class, red_mask,
     green_mask, blue_mask, _bits_per_rgb, _entries, ncolors) = fields[:20]
    if pixmap_format != Z_PIXMAP or bits_per_pixel not in (24, 32):
        sys.exit(f"xwd_to_png: only true-colour Z pixmaps are handled "
                 f"(format {pixmap_format}, {bits_per_pixel} bits per pixel)")
    pixels_at = header_size + ncolors * 12  # each colour map entry is 12 bytes
    step = bits_per_pixel // 8
    order = "big" if byte_order == MSB_FIRST else "little"

    def channel(value, mask):
        shift = (mask & -mask).bit_length() - 1
        return ((value & mask) >> shift) * 255 // (mask >> shift)

    rows = []
    for y in range(height):
        line = data[pixels_at + y * bytes_per_line:pixels_at + y * bytes_per_line + width * step]
        row = []
        for x in range(width):
            value = int.from_bytes(line[x * step:(x + 1) * step], order)
            row.append((channel(value, red_mask), channel(value, green_mask),
                        channel(value, blue_mask)))
        rows.append(row)
    return width, height, rows


def chunk(kind, body):
    return (struct.pack(">I", len(body)) + kind + body +
            struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))


def write_png(path, width, height, rows):
    colours = sorted({pixel for row in rows for pixel in row})
    if len(colours) <= 256:
        index = {colour: i for i, colour in enumerate(colours)}
        header = struct.pack(">IIBBBBB", width, height, 8, 3, 0, 0, 0)  # 8-bit palette
        raw = b"".join(b"\0" + bytes(index[pixel] for pixel in row) for row in rows)
        extra = chunk(b"PLTE", b"".join(bytes(colour) for colour in colours))
    else:
        header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)  # 8-bit RGB
        raw = b"".join(b"\0" + b"".join(bytes(pixel) for pixel in row) for row in rows)
        extra = b""
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", header))
        out.write(extra)
        out.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        out.write(chunk(b"IEND", b""))


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__.strip().splitlines()[2])
    with open(sys.argv[1], "rb") as dump:
        width, height, rows = read_xwd(dump.read())
    write_png(sys.argv[2], width, height, rows)


if __name__ == "__main__":
    main()
