#!/usr/bin/env python3
"""Draws the program's pictures: the board, the two piece textures and the icon.

The output is the same at every run (a fixed hash drives the texture), so the committed
PNG files can be checked against this script: run it from any folder and compare.
Only the standard library is used.
"""

import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

BOARD_SQUARE = 50
DARK_SQUARE = (72, 72, 76)        # where column + row is even, the top-left square too
GREY_BLUE_SQUARE = (118, 134, 160)
WHITE_PIECE = (206, 206, 210)     # light grey
BLACK_PIECE = (84, 68, 98)        # dark violet-grey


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


def board_pixel(x, y):
    column, row = x // BOARD_SQUARE, y // BOARD_SQUARE
    colour = DARK_SQUARE if (column + row) % 2 == 0 else GREY_BLUE_SQUARE
    return shade(colour, clouds(x, y, 400, seed=11, base_cells=8), 26)


def piece_pixel(colour, seed):
    return lambda x, y: shade(colour, clouds(x, y, 50, seed=seed, base_cells=2), 30)


def icon_pixel(x, y):
    """A corner of the board with a white and a black piece on it."""
    square = 8
    colour = DARK_SQUARE if (x // square + y // square) % 2 == 0 else GREY_BLUE_SQUARE
    for centre, piece in (((11.5, 11.5), WHITE_PIECE), ((20.5, 20.5), BLACK_PIECE)):
        distance = math.hypot(x - centre[0], y - centre[1])
        if distance <= 7.5:
            return (0, 0, 0) if distance > 6.5 else piece
    return colour


def png_chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def write_png(name, width, height, pixel):
    rows = bytearray()
    for y in range(height):
        rows.append(0)  # no filter
        for x in range(width):
            rows.extend(pixel(x, y))
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)  # 8-bit RGB
    data = (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header) +
            png_chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + png_chunk(b"IEND", b""))
    with open(os.path.join(HERE, name), "wb") as out:
        out.write(data)


def main():
    write_png("board.png", 400, 400, board_pixel)
    write_png("white_piece.png", 50, 50, piece_pixel(WHITE_PIECE, seed=23))
    write_png("black_piece.png", 50, 50, piece_pixel(BLACK_PIECE, seed=37))
    write_png("icon.png", 32, 32, icon_pixel)


if __name__ == "__main__":
    main()
