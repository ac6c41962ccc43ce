"""The three tile sets, each one strip in the order of world/Terrain.cpp."""

from palette import mix
from svg import circle, ellipse, outlined, path, rect, strip, stroke

SIZE = 24
TOP, LEFT, RIGHT, BOTTOM = 1, 2, 4, 8

# Soil, turf and blossom.
TILE_SETS = {
    1: (mix("wood", "tan", 0.35), "lime", "pink"),
    2: (mix("navy", "stone", 0.55), "aqua", "lilac"),
    3: (mix("rust", "tan", 0.45), "gold", "coral"),
}


def turf(colour):
    """Deep enough for the figures, which the client draws 12 pixels below the tile's top."""
    scallops = "q-3 4.5 -6 0" * 4
    blades = stroke("M4 7l1 2l1.5-2.5M16 12l1 2l1.5-2.5", mix(colour, "ink", 0.15), 0.7)
    return (path(f"M0 0H24V19.5{scallops}Z", mix(colour, "ink", 0.35)) + path(f"M0 0H24V17{scallops}Z", colour)
            + rect(0, 0, SIZE, 1.5, mix(colour, "white", 0.45)) + blades)


def rock(soil, grass, open_sides):
    dark, light = mix(soil, "ink", 0.2), mix(soil, "white", 0.15)
    pebbles = ellipse(6, 15, 2.6, 1.6, dark, opacity=0.6) + ellipse(18, 20, 2, 1.3, light) + circle(16, 4, 1.2, dark, opacity=0.6)
    edges = {LEFT: (0, 0, 2, SIZE), RIGHT: (SIZE - 2, 0, 2, SIZE), BOTTOM: (0, SIZE - 3, SIZE, 3)}
    rims = "".join(rect(*box, mix(soil, "ink", 0.4)) for side, box in edges.items() if open_sides & side)
    return rect(0, 0, SIZE, SIZE, soil) + pebbles + rims + (turf(grass) if open_sides & TOP else "")


def ledge(soil, grass, left_depth, right_depth):
    return path(f"M0 0H24V{right_depth}Q12 25 0 {left_depth}Z", mix(soil, "ink", 0.15)) + turf(grass)


def bridge():
    planks = (rect(x + 0.5, 0.5, 7, 17, "sand", 1.5) for x in (0, 8, 16))
    return rect(0, 4, SIZE, 17, "bark") + outlined(*planks, colour="bark")


def tile_set(soil, grass, blossom):
    leaf = mix(grass, "pine", 0.45)
    petals = "".join(circle(12 + dx, 13 + dy, 2.1, blossom) for dx, dy in ((-2.4, 0), (2.4, 0), (0, -2.4), (0, 2.4)))
    return strip(SIZE, SIZE, [
        *(rock(soil, grass, open_sides) for open_sides in range(16)),
        bridge(),
        rect(0, 0, SIZE, SIZE, "blue", opacity=0.65),
        ledge(soil, grass, 24, 24), ledge(soil, grass, 18, 24), ledge(soil, grass, 24, 18),
        "",  # The client draws a waterfall itself.
        path("M5 24Q5 19 3 16Q8 18 9 22Q9 16 12 13Q14 18 13 22Q16 18 20 17Q17 20 17 24Z", leaf),
        stroke("M12 24V15M12 21Q15 18 17 19", leaf, 1.4) + petals + circle(12, 13, 1.6, "lemon"),
        path("M3 24Q3 15 11 15Q20 15 21 24Z", "stone") + path("M6 20Q7 16.5 12 16.5Q9 18 8.5 21Z", "mist"),
    ])


def generate(out):
    for number, colours in TILE_SETS.items():
        out.picture(f"files/{number}", tile_set(*colours))
