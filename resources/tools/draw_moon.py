#!/usr/bin/env python3
"""Draws the nine pictures of the moon control as Windows BMP files.

The full Moon, north up, at 64, 32 and 16 pixels, in the classic style
(16-colour palette), in the colour style (256-colour palette) and as a
one-bit mask that is black exactly on the disk. Everything is computed from
the tables below, so the output is the same byte for byte on every run.

    draw_moon.py OUTDIR          writes the nine files into OUTDIR
    draw_moon.py --check DIR     exits 1 unless DIR holds exactly these files
"""

import math
import struct
import sys
from pathlib import Path

# --- The disk ---------------------------------------------------------------

# The shading of the control darkens, on row cy + g and cy - g, the pixels
# from cx - a to cx + a with a = round(sqrt(r*r - g*g)); the disk must stay
# inside that area so that a new Moon is wholly dark.
SHADING = {64: (31, 28, 28), 32: (15, 14, 14), 16: (7, 7, 7),
           128: (63, 57, 57)}  # cx, cy, r; at 128 the 64-pixel values doubled

# Elliptic outline of the two larger disks: centre x, centre y, half axes.
OUTLINE = {64: (31.5, 28.0, 27.0, 26.5), 32: (15.5, 14.0, 14.0, 13.5),
           128: (63.5, 56.5, 54.0, 53.0)}

# The 16-pixel disk is drawn by hand, row by row (first and last x); its
# bottom chord is wider than the single pixel the shading reaches there.
TINY_ROWS = {1: (5, 10), 2: (4, 11), 3: (3, 12), 4: (2, 13), 5: (2, 13),
             6: (1, 14), 7: (1, 14), 8: (1, 14), 9: (1, 14), 10: (2, 13),
             11: (2, 13), 12: (3, 12), 13: (4, 11), 14: (5, 10)}

# The disk must cover exactly these columns and rows.
BOUNDS = {64: (5, 58, 2, 54), 32: (2, 29, 1, 27), 16: (1, 14, 1, 14), 128: (10, 117, 4, 109)}


def shading_reach(side, x, y):
    cx, cy, r = SHADING[side]
    g = abs(y - cy)
    if g > r:
        return False
    a = round(math.sqrt(r * r - g * g))
    return cx - a <= x <= cx + a


def disk_pixels(side):
    if side == 16:
        return {(x, y) for y, (x0, x1) in TINY_ROWS.items() for x in range(x0, x1 + 1)}
    xc, yc, rx, ry = OUTLINE[side]
    return {(x, y) for y in range(side) for x in range(side)
            if ((x - xc) / rx) ** 2 + ((y - yc) / ry) ** 2 <= 1}


def check_disk(side, disk):
    xs = [x for x, _ in disk]
    ys = [y for _, y in disk]
    assert (min(xs), max(xs), min(ys), max(ys)) == BOUNDS[side], side
    outside = sorted(p for p in disk if not shading_reach(side, *p))
    expected = [(5, 14), (6, 14), (8, 14), (9, 14), (10, 14)] if side == 16 else []
    assert outside == expected, (side, outside)


# --- The face of the Moon ---------------------------------------------------

# Seen from the Earth, x to the right (east on the sky is left), y down, in
# units of the disk's radius. Maria: centre x, centre y, half width, half
# height, darkness (1 = fully dark).
MARIA = [
    (-0.23, -0.52, 0.30, 0.24, 1.0),   # Imbrium
    (0.26, -0.45, 0.18, 0.17, 1.0),    # Serenitatis
    (0.47, -0.10, 0.20, 0.20, 1.0),    # Tranquillitatis
    (0.82, -0.29, 0.08, 0.13, 1.0),    # Crisium
    (0.74, 0.14, 0.11, 0.20, 0.9),     # Fecunditatis
    (0.54, 0.30, 0.09, 0.10, 0.9),     # Nectaris
    (0.06, -0.23, 0.10, 0.08, 0.8),    # Vaporum
    (-0.75, -0.30, 0.17, 0.28, 1.0),   # Procellarum, north
    (-0.60, 0.02, 0.20, 0.22, 1.0),    # Procellarum, middle
    (-0.47, 0.24, 0.14, 0.12, 0.9),    # Procellarum, south
    (-0.40, -0.12, 0.14, 0.12, 0.8),   # Insularum
    (-0.25, 0.38, 0.18, 0.14, 0.9),    # Nubium
    (-0.57, 0.43, 0.10, 0.10, 1.0),    # Humorum
    (-0.05, -0.84, 0.42, 0.06, 0.7),   # Frigoris
]

# Craters: centre x, centre y, radius, brightness (+ bright, - dark).
CRATERS = [
    (-0.14, 0.69, 0.06, 1.0),    # Tycho
    (-0.34, -0.17, 0.05, 0.8),   # Copernicus
    (-0.61, -0.14, 0.035, 0.7),  # Kepler
    (-0.68, -0.40, 0.035, 1.0),  # Aristarchus
    (0.70, -0.28, 0.03, 0.6),    # Proclus
    (0.86, 0.16, 0.04, 0.5),     # Langrenus
    (-0.10, -0.78, 0.05, -0.8),  # Plato
    (-0.92, 0.09, 0.05, -0.8),   # Grimaldi
]

TYCHO = CRATERS[0]
TYCHO_RAYS = [205, 240, 275, 300, 335, 15, 60, 100, 130]  # directions in degrees


def blob(u, v, cu, cv, hu, hv):
    """1 at the centre of an elliptic patch, fading to 0 a little past its rim."""
    d = math.hypot((u - cu) / hu, (v - cv) / hv)
    return max(0.0, min(1.0, (1.25 - d) / 0.5))


def mottle(u, v):
    """Small fixed ripples that keep the highlands from looking flat."""
    return 0.5 * math.sin(11.0 * u + 3.0 * v) * math.sin(9.0 * v - 5.0 * u + 1.3)


def brightness(u, v):
    """Reflectance of the full Moon at a point of the disk: 0 dark, 1 bright."""
    mare = 0.0
    for cu, cv, hu, hv, dark in MARIA:
        mare = max(mare, dark * blob(u, v, cu, cv, hu, hv))
    b = 0.75 + 0.08 * mottle(u, v) - 0.58 * mare
    for cu, cv, rad, tone in CRATERS:
        d = math.hypot(u - cu, v - cv) / rad
        if d < 1.0:
            b += 0.45 * tone
        elif tone > 0 and d < 1.6:
            b -= 0.12  # the darker ring of the crater wall
    tu, tv, trad, _ = TYCHO
    dist = math.hypot(u - tu, v - tv)
    if trad < dist < 0.9:
        heading = math.degrees(math.atan2(v - tv, u - tu)) % 360
        for ray in TYCHO_RAYS:
            off = abs((heading - ray + 180) % 360 - 180)
            if off * dist < 2.2:
                b += 0.22 * (1.0 - dist / 0.9)
    # The limb is a little darker than the middle of the disk.
    rho2 = min(1.0, u * u + v * v)
    b -= 0.18 * (1.0 - math.sqrt(1.0 - rho2)) ** 2
    return b


def disk_frame(side):
    """Centre and half axes used to place the face on the disk."""
    if side == 16:
        return 7.5, 7.5, 7.0, 7.0
    return OUTLINE[side]


# Ordered dithering spreads the few tones of a palette over the face.
BAYER4 = [[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]


def tone_index(value, x, y, tones, dither):
    """Picks one of `tones` (darkest first) for a brightness in about 0..1."""
    levels = len(tones) - 1
    t = min(max((value - 0.2) / 0.6, 0.0), 1.0) * levels
    base = min(int(t), levels - 1)
    frac = t - base
    threshold = (BAYER4[y % 4][x % 4] + 0.5) / 16 if dither else 0.5
    return tones[base + 1] if frac > threshold else tones[base]


# --- Palettes and styles ----------------------------------------------------

# The standard 16-colour palette: black, maroon, green, olive, navy, purple,
# teal, silver, grey, red, lime, yellow, blue, fuchsia, aqua, white.
VGA16 = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128),
         (128, 0, 128), (0, 128, 128), (192, 192, 192), (128, 128, 128),
         (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255), (255, 0, 255),
         (0, 255, 255), (255, 255, 255)]
GREY, SILVER, WHITE = 8, 7, 15

# Colour style: black and three blue-greys, the other entries unused (black).
BLUE_GREYS = [(0, 0, 0), (140, 156, 173), (189, 206, 222), (222, 239, 255)]
COLOUR256 = BLUE_GREYS + [(0, 0, 0)] * (256 - len(BLUE_GREYS))

MONO = [(0, 0, 0), (255, 255, 255)]

NAMES = {64: "LARGE", 32: "SMALL", 16: "TINY"}

# The large picture drawn again at twice the size, for screens of twice the
# pixel density: the same face on a finer grid (no mask; the icon does not
# use it).
SHARP = {128: "LARGE_2X"}


def classic_tones(side):
    # The large picture has grey and white only; the smaller ones add silver.
    return [GREY, WHITE] if side >= 64 else [GREY, SILVER, WHITE]


def face(side, tones, dither):
    disk = disk_pixels(side)
    check_disk(side, disk)
    xc, yc, rx, ry = disk_frame(side)
    rows = []
    for y in range(side):
        row = []
        for x in range(side):
            if (x, y) in disk:
                row.append(tone_index(brightness((x - xc) / rx, (y - yc) / ry), x, y, tones, dither))
            else:
                row.append(0)
        rows.append(row)
    return rows


def mask(side):
    disk = disk_pixels(side)
    return [[0 if (x, y) in disk else 1 for x in range(side)] for y in range(side)]


# --- BMP writer -------------------------------------------------------------

def bmp(rows, bits, palette):
    """An uncompressed bottom-up BMP with a palette of `bits` bits per pixel."""
    height, width = len(rows), len(rows[0])
    stride = ((width * bits + 31) // 32) * 4
    per_byte = 8 // bits
    data = bytearray()
    for row in reversed(rows):
        line = bytearray()
        for start in range(0, width, per_byte):
            byte = 0
            for i in range(per_byte):
                index = row[start + i] if start + i < width else 0
                byte |= index << (8 - bits * (i + 1))
            line.append(byte)
        data += line + bytes(stride - len(line))
    colours = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)
    offset = 14 + 40 + len(colours)
    header = struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, len(data),
                       0, 0, len(palette), 0)
    return header + info + colours + data


def pictures():
    files = {}
    for side, name in NAMES.items():
        files[f"moon_{name.lower()}.bmp"] = bmp(face(side, classic_tones(side), side != 16), 4, VGA16)
        files[f"moon_color_{name.lower()}.bmp"] = bmp(face(side, [1, 2, 3], side != 16), 8, COLOUR256)
        files[f"moon_bw_{name.lower()}.bmp"] = bmp(mask(side), 1, MONO)
    for side, name in SHARP.items():
        files[f"moon_{name.lower()}.bmp"] = bmp(face(side, classic_tones(side), True), 4, VGA16)
        files[f"moon_color_{name.lower()}.bmp"] = bmp(face(side, [1, 2, 3], True), 8, COLOUR256)
    return files


def main(argv):
    if len(argv) == 3 and argv[1] == "--check":
        folder = Path(argv[2])
        stale = [n for n, data in pictures().items()
                 if not (folder / n).is_file() or (folder / n).read_bytes() != data]
        for name in stale:
            print(f"{folder / name} differs from what draw_moon.py draws", file=sys.stderr)
        return 1 if stale else 0
    if len(argv) == 2:
        folder = Path(argv[1])
        folder.mkdir(parents=True, exist_ok=True)
        for name, data in pictures().items():
            (folder / name).write_bytes(data)
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
