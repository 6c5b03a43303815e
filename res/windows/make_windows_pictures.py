#!/usr/bin/env python3
"""Converts the program's pictures (../*.png) into the formats of a Windows resource
script and of the installer: BMP files for the bitmaps, ICO files for the program and
for its game files from the desktop icons (../icons/hicolor) at every size from 16 to
256 pixels, and the installer's header and welcome pictures.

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
    """The pixels of an 8-bit RGB or RGBA PNG file, as rows of (red, green, blue, alpha)."""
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
        rows.append([tuple(line[x * channels:x * channels + 3]) +
                     ((line[x * channels + 3],) if channels == 4 else (255,))
                     for x in range(width)])
        previous = line
    return rows


def bmp_rows(rows, bytes_per_pixel):
    """Rows from the bottom up, blue first, each padded to four bytes; 32-bit pixels
    keep their alpha."""
    out = bytearray()
    for row in reversed(rows):
        line = bytearray()
        for red, green, blue, alpha in row:
            line += bytes((blue, green, red)) + (bytes((alpha,)) if bytes_per_pixel == 4 else b"")
        line += b"\0" * (-len(line) % 4)
        out += line
    return bytes(out)


def info_header(width, height, bits, image_size):
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, image_size, 2835, 2835, 0, 0)


def save_bmp(rows, name):
    width, height = len(rows[0]), len(rows)
    pixels = bmp_rows(rows, 3)
    header = info_header(width, height, 24, len(pixels))
    offset = 14 + len(header)
    with open(os.path.join(HERE, name), "wb") as out:
        out.write(struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset) + header + pixels)


def write_bmp(png, name):
    save_bmp(read_png(png)[2], name)


ICON_SIZES = (16, 24, 32, 48, 64, 128, 256)
APP_ICON = "io.github.linesofaction.LinesOfAction"
GAME_FILE_ICON = "application-x-lines-of-action"


def desktop_icon(kind, name, size):
    return os.path.join("icons", "hicolor", "%dx%d" % (size, size), kind, name + ".png")


def icon_image(png):
    """An icon's image: the PNG file itself at 256 pixels, as Windows keeps its largest
    images; below that a 32-bit image with alpha, whose header counts the colour and
    mask rows together."""
    width, _, rows = read_png(png)
    if width == 256:
        with open(os.path.join(PICTURES, png), "rb") as source:
            return width, source.read()
    pixels = bmp_rows(rows, 4)
    mask = b"\0" * (((width + 31) // 32) * 4 * width)  # the alpha decides, not the mask
    return width, info_header(width, 2 * width, 32, len(pixels) + len(mask)) + pixels + mask


def write_ico(kind, icon_name, name):
    images = [icon_image(desktop_icon(kind, icon_name, size)) for size in ICON_SIZES]
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = len(directory) + 16 * len(images)
    entries = b""
    for size, image in images:
        # A size of 256 is written as 0.
        entries += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    with open(os.path.join(HERE, name), "wb") as out:
        out.write(directory + entries + b"".join(image for _, image in images))


def over(below, above):
    """A pixel with alpha laid over an opaque one."""
    alpha = above[3]
    return tuple((above[c] * alpha + below[c] * (255 - alpha) + 127) // 255
                 for c in range(3)) + (255,)


def with_picture(rows, picture, left, top):
    for y, row in enumerate(picture):
        for x, pixel in enumerate(row):
            rows[top + y][left + x] = over(rows[top + y][left + x], pixel)
    return rows


def write_installer_pictures():
    """The header, white as the page behind it, with the game's icon at its right; the
    welcome and finish pages' picture, a strip of the board with the icon on it."""
    icon_48 = read_png(desktop_icon("apps", APP_ICON, 48))[2]
    header = [[(255, 255, 255, 255)] * 150 for _ in range(57)]
    save_bmp(with_picture(header, icon_48, 150 - 48 - 6, (57 - 48) // 2), "installer_header.bmp")
    board = read_png("board.png")[2]
    icon_128 = read_png(desktop_icon("apps", APP_ICON, 128))[2]
    welcome = [list(board[y % len(board)][:164]) for y in range(314)]
    save_bmp(with_picture(welcome, icon_128, (164 - 128) // 2, 40), "installer_welcome.bmp")


def main():
    for picture in ("board", "white_piece", "black_piece"):
        for size in ("", "@2x"):
            write_bmp(picture + size + ".png", picture + size + ".bmp")
    write_ico("apps", APP_ICON, "icon.ico")
    write_ico("mimetypes", GAME_FILE_ICON, "game_file.ico")
    write_installer_pictures()


if __name__ == "__main__":
    main()
