#!/usr/bin/env python3
"""Writes the seed pictures of the picture-import fuzz target: a few small valid PNGs of the kinds
a player's file may be (colour, grey, palette, 16-bit, interlaced, with transparency) and a few
broken ones (cut short, a wrong checksum, a header claiming a huge picture, not a PNG at all).
Run it from this folder; the files it writes are committed, so it only needs running again to
change the corpus."""
import struct
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def png(width, height, depth, colour, rows, interlace=0, extra=b""):
    header = struct.pack(">IIBBBBB", width, height, depth, colour, 0, 0, interlace)
    raw = b"".join(b"\x00" + row for row in rows)
    return SIGNATURE + chunk(b"IHDR", header) + extra + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b"")


def write(name, data):
    with open("corpus/" + name, "wb") as f:
        f.write(data)


rgba = [b"".join(bytes((x * 40, y * 60, 128, 255 - x * 10)) for x in range(4)) for y in range(3)]
write("rgba_4x3.png", png(4, 3, 8, 6, rgba))
write("grey_2x2.png", png(2, 2, 8, 0, [b"\x00\xff", b"\x80\x40"]))
write("palette_3x1.png", png(3, 1, 8, 3, [b"\x00\x01\x02"], extra=chunk(b"PLTE", b"\xff\x00\x00\x00\xff\x00\x00\x00\xff")))
write("rgb16_1x1.png", png(1, 1, 16, 2, [b"\x12\x34\x56\x78\x9a\xbc"]))
write("interlaced_5x5.png", png(5, 5, 8, 2, [bytes(15) for _ in range(5)], interlace=1))
good = png(4, 3, 8, 6, rgba)
write("cut_short.png", good[: len(good) // 2])
bad_crc = bytearray(good)
bad_crc[29] ^= 0xFF
write("bad_checksum.png", bytes(bad_crc))
huge = SIGNATURE + chunk(b"IHDR", struct.pack(">IIBBBBB", 100000, 100000, 8, 6, 0, 0, 0)) + chunk(b"IEND", b"")
write("huge_header.png", huge)
write("jpeg_named_png.png", b"\xff\xd8\xff\xe0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00\xff\xd9")
