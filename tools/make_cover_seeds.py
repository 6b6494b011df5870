#!/usr/bin/python3
"""Writes the seed covers of the cover fuzz target into
tests/fuzz/corpus/coverimage/: small JPEG, PNG and GIF files drawn byte by
byte here (the standard library only), one per shape of file the walk of a
cover must read as its decoder does. Run it after changing the list, and
commit the files:
    python3 tools/make_cover_seeds.py
"""

import os
import struct
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "tests", "fuzz", "corpus", "coverimage")


def segment(marker, body):
    return bytes([0xFF, marker]) + struct.pack(">H", len(body) + 2) + body


def jpeg_head(frame, width, height, components, dri=0, extra=b""):
    """Start, a table of ones, a frame header of 1x1 sampling and Huffman
    tables of one code each (DC difference 0, end of block): a zero byte
    codes four blocks."""
    sof = bytes([8]) + struct.pack(">HHB", height, width, components)
    for i in range(components):
        sof += bytes([i + 1, 0x11, 0])
    table = bytes([1] + [0] * 15 + [0])
    out = b"\xFF\xD8" + extra + segment(0xDB, bytes(65)[:1] + bytes([1] * 64))
    out += segment(frame, sof) + segment(0xC4, b"\x00" + table + b"\x10" + table)
    if dri:
        out += segment(0xDD, struct.pack(">H", dri))
    return out


def scan(components, start, end):
    body = bytes([len(components)])
    for c in components:
        body += bytes([c, 0])
    return segment(0xDA, body + bytes([start, end, 0]))


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def png(width, height, depth, colour, rows=None, before=b"", interlace=0):
    channels = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[colour]
    row = bytes(1 + (width * channels * depth + 7) // 8)
    raw = rows if rows is not None else row * height
    head = struct.pack(">IIBBBBB", width, height, depth, colour, 0, 0, interlace)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", head) + before + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def gif(width, height, extensions=b""):
    head = b"GIF89a" + struct.pack("<HH", width, height) + b"\x80\x00\x00" + b"\xff\xff\xff\x00\x00\x00"
    frame = b"," + struct.pack("<HHHH", 0, 0, 1, 1) + b"\x00" + b"\x02\x02D\x01\x00"
    return head + extensions + frame + b";"


SEEDS = {
    "jpeg-baseline": jpeg_head(0xC0, 16, 16, 3) + scan([1, 2, 3], 0, 63) + bytes(4) + b"\xFF\xD9",
    "jpeg-progressive": jpeg_head(0xC2, 16, 16, 3) + scan([1, 2, 3], 0, 0) + bytes(3)
    + scan([1], 1, 63) + bytes(1) + scan([2], 1, 63) + bytes(1) + scan([3], 1, 63) + bytes(1) + b"\xFF\xD9",
    "jpeg-restarts": jpeg_head(0xC0, 16, 8, 1, dri=1) + scan([1], 0, 63)
    + b"\x00\xFF\xD0\x00\xFF\xD1\x00\xFF\x00" + b"\xFF\xD9",
    "jpeg-progressive-restarts": jpeg_head(0xC2, 16, 16, 3, dri=1) + scan([1, 2, 3], 0, 0) + b"\x00\xFF\xD0\x00"
    + scan([1], 1, 63) + b"\x00\xFF\xD0\x00\xFF\xD1\x00" + scan([2], 1, 63) + b"\x00" + scan([3], 1, 63) + b"\x00\xFF\xD9",
    "jpeg-reserved-marker": jpeg_head(0xC0, 16, 16, 3, dri=1) + scan([1], 0, 63) + b"\x00\xFF\x02\x7F\xFF"
    + scan([2], 0, 63) + b"\x00" + scan([3], 0, 63) + b"\x00\xFF\xD9",
    "jpeg-segments": jpeg_head(0xC0, 8, 8, 1, extra=segment(0xFE, b"cover") + segment(0xE1, b"Exif\0\0")
                               + segment(0xE2, b"ICC_PROFILE\0\x01\x01")) + scan([1], 0, 63) + b"\x00\xFF\xD9",
    "png-rgb": png(4, 4, 8, 2),
    "png-rgba-interlaced": png(4, 4, 8, 6, interlace=1, rows=bytes(5 + 5 + 9 + 2 * 9 + 2 * 17)),
    "png-palette": png(4, 4, 8, 3, before=chunk(b"PLTE", b"\x00\x00\x00\xff\x00\x00") + chunk(b"tRNS", b"\x80")),
    "png-16bit": png(2, 2, 16, 6),
    "png-text-profile": png(2, 2, 8, 0, before=chunk(b"tEXt", b"Title\0cover")
                            + chunk(b"iCCP", b"p\0\0" + zlib.compress(b"\0" * 128))),
    "gif": gif(1, 1),
    "gif-extensions": gif(4, 4, b"!\xf9\x04\x0d\x00\x00\x00\x00" + b"!\xfe\x05cover\x00"),
}


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, data in SEEDS.items():
        with open(os.path.join(OUT, name), "wb") as out:
            out.write(data)


if __name__ == "__main__":
    main()
