"""The three scenes of character creation, one for each gender: their maps and the tile set that they share."""

from collections import namedtuple

from palette import mix
from svg import circle, document, ellipse, group, path, rect, strip, stroke

TILE = 24
TILE_SET = 200
FIRST_MAP = 1000
COLUMNS, ROWS = 40, 26
# The figure stands in the middle of this row, as CreateCharScr expects.
GROUND_ROW = 15

Theme = namedtuple("Theme", "turf light soil accent")
THEMES = (
    Theme("green", "lime", "tan", "coral"),
    Theme("teal", "aqua", mix("stone", "deep", 0.3), "pink"),
    Theme("amber", "gold", mix("rust", "wood", 0.6), "lilac"),
)

# The middle columns of each map, down to the ground's row; the outer columns repeat the first and the last.
SCENES = (
    ("  b f                 f b ",
     "=====]               [====",
     "#####)r f b      f  b(####",
     "######===============#####"),
    ("                          ",
     "   r f               b  f ",
     "======] b f      r f[=====",
     "#######=============######"),
    (" f  r                     ",
     "=====]              r  b  ",
     "#####) b r       f [======",
     "######=============#######"),
)


def soil(theme, outline="M0 0H24V24H0Z"):
    return group(path(outline, theme.soil), ellipse(8, 18, 2.6, 1.6, mix(theme.soil, "ink", 0.18)),
                 ellipse(17, 9, 1.8, 1.2, mix(theme.soil, "white", 0.22)))


def turf(theme):
    fringe = "M0 0H24V8Q20 13 16 9Q12 14 8 9Q4 13 0 8Z"
    return group(soil(theme), group(path(fringe, mix(theme.soil, "ink", 0.25)), transform="translate(0 2)"),
                 path(fringe, theme.turf), rect(0, 0, 24, 3, theme.light))


def turf_end(theme):
    """The right end of a ledge."""
    fringe = "M0 0H16Q24 0 24 7Q23 13 16 9Q12 14 8 9Q4 13 0 8Z"
    return group(soil(theme, "M0 4H22V24H0Z"), rect(19, 6, 3, 18, mix(theme.soil, "ink", 0.18)),
                 path(fringe, theme.turf), path("M0 0H16Q21 0 22.5 3H0Z", theme.light))


def wall(theme):
    return group(soil(theme, "M0 0H22V24H0Z"), rect(19, 0, 3, 24, mix(theme.soil, "ink", 0.18)))


def mirrored(tile):
    return lambda theme: group(tile(theme), transform="translate(24 0) scale(-1 1)")


def bush(theme):
    dark = mix(theme.turf, "ink", 0.25)
    return group(circle(6, 20, 5.5, dark), circle(18, 20, 5.5, dark), circle(12, 16, 8, dark),
                 circle(10, 14, 5, theme.turf), circle(16, 17, 1.3, theme.accent), circle(7, 20, 1.3, theme.accent))


def flowers(theme):
    def flower(x, y):
        petals = (circle(x + dx, y + dy, 1.7, theme.accent) for dx, dy in ((-2, 0), (2, 0), (0, -2), (0, 2)))
        return group(stroke(f"M{x} {y}V24", "pine", 1.2), *petals, circle(x, y, 1.3, "lemon"))

    return flower(8, 14) + flower(16, 18)


def rock(_):
    return group(path("M3 24Q3 13 12 13Q21 14 21 24Z", "stone"), path("M6 20Q7 15 12 15Q12 19 6 20Z", "mist"))


TILES = {"#": soil, "=": turf, "]": turf_end, "[": mirrored(turf_end), ")": wall, "(": mirrored(wall),
         "b": bush, "f": flowers, "r": rock}


def grid(scene, first_tile):
    margin = (COLUMNS - len(scene[0])) // 2
    plain = lambda symbol: symbol if symbol in "#=" else " "
    rows = [plain(row[0]) * margin + row + plain(row[-1]) * margin for row in scene]
    rows = [" " * COLUMNS] * (GROUND_ROW + 1 - len(rows)) + rows + ["#" * COLUMNS] * (ROWS - GROUND_ROW - 1)
    numbers = {symbol: first_tile + i for i, symbol in enumerate(TILES)}
    return bytes([COLUMNS, ROWS] + [numbers.get(symbol, 0) for row in rows for symbol in row])


def generate(out):
    frames = [tile(theme) for theme in THEMES for tile in TILES.values()]
    out.picture(f"t/{TILE_SET}", strip(TILE, TILE, frames))
    # Two client types load a tile set as single pictures.
    for number, frame in enumerate(frames, 1):
        out.picture(f"t/{TILE_SET}/{number}", document(TILE, TILE, frame))
    for gender, scene in enumerate(SCENES):
        out.file(f"res/mymap/{FIRST_MAP + gender}", grid(scene, 1 + gender * len(TILES)))
