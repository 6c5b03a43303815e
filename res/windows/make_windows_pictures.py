#!/usr/bin/env python3
"""Converts the program's pictures (../*.png) into the formats of a Windows resource
script: BMP files for the bitmaps and an ICO file for the icon, at 32 and 16 pixels.

The output depends only on the PNG files, so the committed files can be checked
against this script: run it from any folder and compare. Only the standard library is
used.
"""

import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
PICTURES = os.path.dirname(HERE)


def read_png(name):
    """The pixels of an 8-bit RGB or RGBA PNG file, as rows of (red, green, blue)."""
    with open(os.path.join(PICTURES, name), "rb") as source:
        data = source.read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", name
    position, compressed = 8, b""
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position:position + 8])
        body = data[position + 8:position + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour_type = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and colour_type in (2, 6), name
        elif kind == b"IDAT":
            compressed += body
        position += 12 + length
    channels = 3 if colour_type == 2 else 4
    return width, height, unfilter(zlib.decompress(compressed), width, height, channels)


def paeth(left, up, up_left):
    estimate = left + up - up_left
    distances = (abs(estimate - left), abs(estimate - up), abs(estimate - up_left))
    return (left, up, up_left)[distances.index(min(distances))]


def unfilter(raw, width, height, channels):
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up_left = previous[i - channels] if i >= channels else 0
            predictor = (0, left, previous[i], (left + previous[i]) // 2,
                         paeth(left, previous[i], up_left))[kind]
            line[i] = (line[i] + predictor) & 0xFF
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        previous = line
    return rows


def bmp_rows(rows, bytes_per_pixel):
    """Rows from the bottom up, blue first, each padded to four bytes."""
    out = bytearray()
    for row in reversed(rows):
        line = bytearray()
        for red, green, blue in row:
            line += bytes((blue, green, red)) + (b"\xff" if bytes_per_pixel == 4 else b"")
        line += b"\0" * (-len(line) % 4)
        out += line
    return bytes(out)


def info_header(width, height, bits, image_size):
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, image_size, 2835, 2835, 0, 0)


def write_bmp(png, name):
    width, height, rows = read_png(png)
    pixels = bmp_rows(rows, 3)
    header = info_header(width, height, 24, len(pixels))
    offset = 14 + len(header)
    with open(os.path.join(HERE, name), "wb") as out:
        out.write(struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset) + header + pixels)


def halved(rows):
    """Each 2 x 2 block of pixels becomes its average."""
    return [[tuple((rows[2 * y][2 * x][c] + rows[2 * y][2 * x + 1][c] + rows[2 * y + 1][2 * x][c] +
                    rows[2 * y + 1][2 * x + 1][c] + 2) // 4 for c in range(3))
             for x in range(len(rows[0]) // 2)] for y in range(len(rows) // 2)]


def icon_image(rows):
    """A 32-bit icon image: its header counts the colour and mask rows together."""
    size = len(rows)
    pixels = bmp_rows(rows, 4)
    mask = b"\0" * (((size + 31) // 32) * 4 * size)  # every pixel opaque
    return info_header(size, 2 * size, 32, len(pixels) + len(mask)) + pixels + mask


def write_ico(png, name):
    _, _, rows = read_png(png)
    images = [icon_image(rows), icon_image(halved(rows))]
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = len(directory) + 16 * len(images)
    entries = b""
    for image in images:
        size = struct.unpack("<i", image[4:8])[0]
        entries += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    with open(os.path.join(HERE, name), "wb") as out:
        out.write(directory + entries + b"".join(images))


def main():
    write_bmp("board.png", "board.bmp")
    write_bmp("white_piece.png", "white_piece.bmp")
    write_bmp("black_piece.png", "black_piece.bmp")
    write_ico("icon.png", "icon.ico")


if __name__ == "__main__":
    main()
