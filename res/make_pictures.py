#!/usr/bin/env python3
"""Draws the program's pictures: the board and the two piece textures, each also at twice
the size for screens of twice the density, the window's icon, and the desktop's icons of
the program and of its game files, as SVG and as PNG from 16 to 256 pixels.

The output is the same at every run (a fixed hash drives the texture, and the icons are
sampled at fixed points), so the committed files can be checked against this script:

    make_pictures.py [FOLDER]

writes them all into FOLDER (by default the folder of the script) for comparison.
Only the standard library is used.
"""

import functools
import math
import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

BOARD_SQUARE = 50
DARK_SQUARE = (72, 72, 76)        # where column + row is even, the top-left square too
GREY_BLUE_SQUARE = (118, 134, 160)
WHITE_PIECE = (206, 206, 210)     # light grey
BLACK_PIECE = (84, 68, 98)        # dark violet-grey


@functools.lru_cache(maxsize=None)
def lattice_value(ix, iy, seed):
    """A value in [0, 1) for a lattice point, from an integer hash."""
    h = (ix * 374761393 + iy * 668265263 + seed * 2147483647) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    h ^= h >> 16
    return (h & 0xFFFF) / 65536.0


def smooth(t):
    return t * t * (3 - 2 * t)


def value_noise(x, y, cell, period, seed):
    """Value noise of the given cell size, repeating every period cells."""
    gx, gy = x / cell, y / cell
    ix, iy = int(math.floor(gx)), int(math.floor(gy))
    fx, fy = smooth(gx - ix), smooth(gy - iy)

    def corner(dx, dy):
        return lattice_value((ix + dx) % period, (iy + dy) % period, seed)

    top = corner(0, 0) + (corner(1, 0) - corner(0, 0)) * fx
    bottom = corner(0, 1) + (corner(1, 1) - corner(0, 1)) * fx
    return top + (bottom - top) * fy


def clouds(x, y, size, seed, base_cells=4, octaves=4):
    """Cloudy texture in [-1, 1] over a square of the given size, seamless at its edges."""
    total, amplitude, weight = 0.0, 1.0, 0.0
    cells = base_cells
    for octave in range(octaves):
        total += amplitude * value_noise(x, y, size / cells, cells, seed + octave)
        weight += amplitude
        amplitude *= 0.5
        cells *= 2
    return 2 * total / weight - 1


def shade(colour, amount, strength):
    return tuple(max(0, min(255, round(c + amount * strength))) for c in colour)


def board_pixel(scale):
    """The board at the given number of pixels per pixel of the 400-pixel board; each
    pixel samples the texture at its top-left corner, so that the double-size picture
    holds the single-size one at its even pixels."""
    def pixel(x, y):
        column, row = x // (BOARD_SQUARE * scale), y // (BOARD_SQUARE * scale)
        colour = DARK_SQUARE if (column + row) % 2 == 0 else GREY_BLUE_SQUARE
        return shade(colour, clouds(x / scale, y / scale, 400, seed=11, base_cells=8), 26)
    return pixel


def piece_pixel(colour, seed, scale):
    return lambda x, y: shade(colour, clouds(x / scale, y / scale, 50, seed=seed, base_cells=2), 30)


def icon_pixel(x, y):
    """The window's icon: a corner of the board with a white and a black piece on it."""
    square = 8
    colour = DARK_SQUARE if (x // square + y // square) % 2 == 0 else GREY_BLUE_SQUARE
    for centre, piece in (((11.5, 11.5), WHITE_PIECE), ((20.5, 20.5), BLACK_PIECE)):
        distance = math.hypot(x - centre[0], y - centre[1])
        if distance <= 7.5:
            return (0, 0, 0) if distance > 6.5 else piece
    return colour


# The desktop's icons are shapes on a canvas of 256 units, drawn in order, each later
# one over the earlier ones; the SVG and every PNG size come from the same list.
ICON_UNITS = 256
OUTLINE = (0, 0, 0)
PAGE = (245, 245, 242)
PAGE_EDGE = (112, 112, 112)


def hex_colour(colour):
    return "#%02x%02x%02x" % colour


class Checker:
    """Squares of two alternating colours in a rectangle with rounded corners."""

    def __init__(self, left, top, square, count, radius):
        self.left, self.top, self.square, self.count, self.radius = left, top, square, count, radius

    def colour_at(self, u, v):
        size = self.square * self.count
        if not inside_rounded(u - self.left, v - self.top, size, size, self.radius):
            return None
        column, row = int((u - self.left) // self.square), int((v - self.top) // self.square)
        return DARK_SQUARE if (column + row) % 2 == 0 else GREY_BLUE_SQUARE

    def svg(self, name):
        size = self.square * self.count
        clip = '<clipPath id="%s"><rect x="%g" y="%g" width="%g" height="%g" rx="%g"/></clipPath>' % (
            name, self.left, self.top, size, size, self.radius)
        squares = []
        for row in range(self.count):
            for column in range(self.count):
                colour = DARK_SQUARE if (column + row) % 2 == 0 else GREY_BLUE_SQUARE
                squares.append('<rect x="%g" y="%g" width="%g" height="%g" fill="%s"/>' % (
                    self.left + column * self.square, self.top + row * self.square,
                    self.square, self.square, hex_colour(colour)))
        return ['<defs>%s</defs>' % clip,
                '<g clip-path="url(#%s)">' % name] + ['  ' + q for q in squares] + ['</g>']


class Disc:
    """A filled circle with an outline inside its radius."""

    def __init__(self, cx, cy, radius, fill, outline_width):
        self.cx, self.cy, self.radius, self.fill, self.outline_width = cx, cy, radius, fill, outline_width

    def colour_at(self, u, v):
        distance = math.hypot(u - self.cx, v - self.cy)
        if distance > self.radius:
            return None
        return OUTLINE if distance > self.radius - self.outline_width else self.fill

    def svg(self, name):
        return ['<circle cx="%g" cy="%g" r="%g" fill="%s" stroke="%s" stroke-width="%g"/>' % (
            self.cx, self.cy, self.radius - self.outline_width / 2, hex_colour(self.fill),
            hex_colour(OUTLINE), self.outline_width)]


class Page:
    """A sheet with rounded corners and an edge inside its rectangle."""

    def __init__(self, left, top, width, height, radius, edge):
        self.left, self.top, self.width, self.height = left, top, width, height
        self.radius, self.edge = radius, edge

    def colour_at(self, u, v):
        u, v = u - self.left, v - self.top
        if not inside_rounded(u, v, self.width, self.height, self.radius):
            return None
        e = self.edge
        inner = inside_rounded(u - e, v - e, self.width - 2 * e, self.height - 2 * e, self.radius - e)
        return PAGE if inner else PAGE_EDGE

    def svg(self, name):
        e = self.edge
        return ['<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s" stroke="%s" stroke-width="%g"/>' % (
            self.left + e / 2, self.top + e / 2, self.width - e, self.height - e, self.radius - e / 2,
            hex_colour(PAGE), hex_colour(PAGE_EDGE), e)]


def inside_rounded(u, v, width, height, radius):
    if u < 0 or v < 0 or u >= width or v >= height:
        return False
    cx = min(max(u, radius), width - radius)
    cy = min(max(v, radius), height - radius)
    return math.hypot(u - cx, v - cy) <= radius


PROGRAM_ICON = [
    Checker(0, 0, 64, 4, 16),
    Disc(92, 92, 60, WHITE_PIECE, 8),
    Disc(164, 164, 60, BLACK_PIECE, 8),
]

GAME_FILE_ICON = [
    Page(32, 8, 192, 240, 16, 6),
    Checker(68, 68, 60, 2, 6),
    Disc(98, 98, 27, WHITE_PIECE, 5),
    Disc(158, 158, 27, BLACK_PIECE, 5),
]


def shapes_svg(shapes):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (
                 ICON_UNITS, ICON_UNITS, ICON_UNITS, ICON_UNITS)]
    for index, shape in enumerate(shapes):
        lines += ['  ' + line for line in shape.svg("shape%d" % index)]
    return "\n".join(lines + ["</svg>", ""])


SAMPLES = 4  # per pixel and direction


def shapes_pixel(shapes, size):
    """Each pixel averages SAMPLES x SAMPLES points of the shapes; outside them it is clear."""
    step = ICON_UNITS / size

    def pixel(x, y):
        red = green = blue = alpha = 0
        for i in range(SAMPLES):
            for j in range(SAMPLES):
                u, v = (x + (i + 0.5) / SAMPLES) * step, (y + (j + 0.5) / SAMPLES) * step
                colour = None
                for shape in reversed(shapes):  # the topmost shape that holds the point
                    colour = shape.colour_at(u, v)
                    if colour is not None:
                        break
                if colour is not None:
                    red, green, blue, alpha = red + colour[0], green + colour[1], blue + colour[2], alpha + 1
        if alpha == 0:
            return (0, 0, 0, 0)
        return (round(red / alpha), round(green / alpha), round(blue / alpha),
                round(255 * alpha / (SAMPLES * SAMPLES)))

    return pixel


def png_chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def write_png(path, width, height, pixel, channels=3):
    rows = bytearray()
    for y in range(height):
        rows.append(0)  # no filter
        for x in range(width):
            rows.extend(pixel(x, y))
    colour_type = 6 if channels == 4 else 2  # 8-bit RGBA or RGB
    header = struct.pack(">IIBBBBB", width, height, 8, colour_type, 0, 0, 0)
    data = (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header) +
            png_chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + png_chunk(b"IEND", b""))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(data)


def write_text(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write(text)


APP_ID = "io.github.linesofaction.LinesOfAction"
MIME_ICON = "application-x-lines-of-action"
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)


def write_desktop_icons(folder):
    for name, kind, shapes in ((APP_ID, "apps", PROGRAM_ICON), (MIME_ICON, "mimetypes", GAME_FILE_ICON)):
        hicolor = os.path.join(folder, "icons", "hicolor")
        write_text(os.path.join(hicolor, "scalable", kind, name + ".svg"), shapes_svg(shapes))
        for size in ICON_SIZES:
            write_png(os.path.join(hicolor, "%dx%d" % (size, size), kind, name + ".png"),
                      size, size, shapes_pixel(shapes, size), channels=4)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else HERE
    for scale, suffix in ((1, ""), (2, "@2x")):
        write_png(os.path.join(folder, "board%s.png" % suffix), 400 * scale, 400 * scale,
                  board_pixel(scale))
        write_png(os.path.join(folder, "white_piece%s.png" % suffix), 50 * scale, 50 * scale,
                  piece_pixel(WHITE_PIECE, 23, scale))
        write_png(os.path.join(folder, "black_piece%s.png" % suffix), 50 * scale, 50 * scale,
                  piece_pixel(BLACK_PIECE, 37, scale))
    write_png(os.path.join(folder, "icon.png"), 32, 32, icon_pixel)
    write_desktop_icons(folder)


if __name__ == "__main__":
    main()
