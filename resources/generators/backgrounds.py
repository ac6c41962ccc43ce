"""The parallax layers of the twenty background types, their suns, and the water of the tiles.

The client stacks a type's layers by their heights and continues each one downwards in the colour of its bottom-centre
pixel, and the farthest one upwards in that of its top-centre pixel. So every layer is solid along its bottom edge.
"""

import math
import random

from palette import mix
from scenery import (cloud, crystal, fir, island, light, mesa, mountain, mushroom, palm, pillar, ridge, shade,
                     snowy_mountain, spire, tower, tree, volcano)
from svg import (circle, document, group, path, place, polygon, radial_gradient, rect, star, strip, stroke,
                 vertical_gradient)

WIDTH = 480


def wrapped(*children):
    """Whatever crosses one edge of a layer comes back in at the other."""
    return group(*(place(shift, 0, *children) for shift in (-WIDTH, 0, WIDTH)))


def spread(count, rng):
    return [(i + rng.uniform(0.1, 0.9)) * WIDTH / count for i in range(count)]


def land(height, colour, level, swell=0, prop=None, count=0, tint=None, reach=1, behind=None):
    """Rolling ground around y = level, with props that fill up to `reach` of the room above it.

    `behind` is the colour of a second, full-grown row of them.
    """

    def draw(rng):
        line = ridge(WIDTH, level, swell, rng)

        def row(share, tone):
            props = [place(x, line(x) + 4, prop((line(x) + 2) * share * rng.uniform(0.6, 1), tone, rng)) for x in spread(count, rng)]
            rng.shuffle(props)
            return props

        props = (row(1, behind) if behind else []) + row(reach, tint or colour)
        crest = [(x, line(x)) for x in range(-6, WIDTH + 7, 6)]
        ground = [polygon([(x, y + drop) for x, y in crest] + [(WIDTH + 6, height), (-6, height)], tone)
                  for drop, tone in ((0, light(colour, 0.16 if swell else 0)), (2.5, colour))]
        return document(WIDTH, height, wrapped(*props), *ground)

    return draw


def sea(height, colour):
    def draw(rng):
        crest = "M-24 3" + "q6 4 12 0t12 0" * (WIDTH // 24 + 2)
        glints = (stroke(f"M{x:.1f} {rng.uniform(8, height - 3):.1f}h{rng.randint(5, 14)}", light(colour, 0.45), 1.2)
                  for x in spread(14, rng) if x < WIDTH - 16)
        return document(WIDTH, height, path(f"{crest}V{height}H-24Z", colour), stroke(crest, light(colour, 0.55), 1.4), *glints)

    return draw


def cloud_bank(height, colour, rim="white"):
    def draw(rng):
        puffs = [(x, rng.uniform(15, 24)) for x in spread(20, rng)]
        rows = (group(*(circle(x + drop / 2, 26 + drop, r, tone) for x, r in puffs)) for drop, tone in ((0, rim), (4, colour)))
        return document(WIDTH, height, *map(wrapped, rows),
                        rect(0, 28, WIDTH, height - 28, colour))

    return draw


def sky(height, top, horizon, clouds="white", stars=0):
    def draw(rng):
        things = [star(x, rng.uniform(6, height * 0.8), rng.uniform(1, 2.6), 0.6, "cream", 4, opacity=0.8) for x in spread(stars, rng)]
        if clouds:
            things += [place(x, rng.uniform(26, height * 0.62), cloud(rng.uniform(11, 21), clouds, rng), opacity=0.85) for x in spread(4, rng)]
        return document(WIDTH, height, vertical_gradient("sky", (0.02, top, 1), (0.9, horizon, 1)), rect(0, 0, WIDTH, height, "url(#sky)"),
                        wrapped(*things))

    return draw


def half_gate(rng):
    """The client sets a mirrored copy beside it."""
    return document(60, 90, path("M8 90V40A52 36 0 0 1 60 4V18A38 26 0 0 0 22 44V90Z", "#b9cfe0"), rect(3, 82, 24, 8, "#a3bdd4", 2),
                    rect(4, 38, 22, 6, "#a3bdd4", 2), circle(60, 14, 13, "gold"), circle(60, 14, 9.5, "cream"), stroke("M60 14V8M60 14l-4 3", "tan", 1.6))


# Nearest layer first.
TYPES = {
    0: [land(90, "#5fb562", 44, 7, tree, 7, "#4da557"), land(60, "#8fd17f", 22, 14, tree, 9, "#79c47a"),
        land(70, "#9cc9dd", 58, 3, snowy_mountain, 6, "#8fb9dc"), sky(150, "#5dbcf2", "ice")],
    1: [land(120, "#2f7d55", 70, 6, fir, 12), land(90, "#4a9c74", 56, 8, fir, 18), land(110, "#86c2b2", 74, 4, mountain, 7, reach=0.65),
        sky(120, "#56b1d6", "#d8f3e4")],
    2: [land(105, "#f3dca4", 48, 5, palm, 6), sea(24, "#36b3dc"), sea(14, "#5cc6e8"), land(40, "#86d8f0", 34, 0, island, 4),
        sky(90, "#3fb2ec", "#dff6ff")],
    3: [land(130, "#d58b50", 116, 5, mesa, 3, "#c4703f", 0.6), land(60, "#eab173", 26, 4, mesa, 9),
        sky(130, "#f7d774", "#fff0c2", "cream")],
    4: [land(110, "#2b9784", 58, 8, mushroom, 6, "#3a86b8"), cloud_bank(50, "#a8ead2", "#dcfbef"),
        land(60, "#62c9ac", 52, 3, spire, 12), sky(100, "#3fcfa8", "#dbfad8", "#effff4")],
    5: [land(60, "#3fa79d", 20, 6, tree, 14, "#379a9c"), land(50, "#68c6bd", 32, 7, mushroom, 8, "#7aa9df"),
        land(60, "#9adfe0", 50, 3, mesa, 6), sky(130, "#55d5ee", "#e4fff8")],
    6: [cloud_bank(80, "#5aa596", "#8ccab4"), land(60, "#27675f", 48, 5, mushroom, 8, "#5560a8"), land(50, "#387f6c", 38, 6, tree, 14),
        land(45, "#4d9677", 34, 4, fir, 24), sky(60, "#2b7583", "#79bfa4", None, 26)],
    7: [sea(24, "#2fb5ae"), land(70, "#e9e6b4", 34, 3, mushroom, 7, "#e58fb9"), land(40, "#8be0d0", 34, 0, island, 4),
        sky(80, "#6aceb8", "#ecfbd9", "#f8fff0")],
    8: [land(70, "#96603f", 34, 7, crystal, 5, "#d9805a"), land(80, "#bd8552", 46, 9, spire, 9),
        land(90, "#dba973", 66, 4, mesa, 5), sky(110, "#e6a866", "#ffe6b3", "#fff0d2")],
    9: [land(100, "#41527a", 62, 7, crystal, 6, "#7d79c9"), land(80, "#5f769c", 52, 8, fir, 16),
        land(100, "#8aa2c0", 74, 4, snowy_mountain, 5), sky(90, "#6a8bb5", "#d3dcec", None, 30)],
    10: [land(84, "#7d4f80", 78, 0, tower, 17, reach=0.65, behind="#d595a6"), sky(70, "#ee8590", "#ffcfb0", "#ffe0d0")],
    11: [land(80, "#1d2348", 44, 8, fir, 11), land(70, "#303768", 60, 2, tower, 13), sky(60, "#10142e", "#424783", None, 44)],
    12: [cloud_bank(60, "#dbffff"), cloud_bank(60, "#dbffff", "#f1fdff"), cloud_bank(60, "#dbffff", "#bfe8ff")],
    13: [land(60, "#e8f8f8", 34, 0, pillar, 7, "#cfe2ec"), half_gate],
    14: [land(90, "#eef7ff", 52, 7, fir, 9, "#4f9a96"), land(90, "#d3e7f7", 44, 12, fir, 12, "#8fbfc9"),
         land(95, "#b6d2ee", 72, 3, snowy_mountain, 5, "#9bbbe3"), sky(170, "#7cc0ee", "#f0faff")],
    15: [land(80, "#3b2f57", 54, 7, crystal, 6, "#a2528f"), land(100, "#322d55", 80, 6, spire, 13)],
    16: [land(90, "#393450", 50, 7, pillar, 5, "#565070"), land(90, "#4e4869", 52, 9, spire, 8),
         land(95, "#6a6188", 70, 4, mountain, 5), sky(170, "#3e3e52", "#a88bb0", None, 36)],
    17: [land(90, "#b0693a", 48, 7, tree, 8, "#e0782f"), land(90, "#d5964d", 40, 12, tree, 10, "#eeab45"),
         land(95, "#d9aa96", 70, 4, mountain, 5), sky(170, "#f5a37e", "#ffedc4", "cream")],
    18: [land(90, "#6fb87a", 48, 7, tree, 8, "#f49ac1"), land(90, "#a3d5a0", 40, 12, tree, 10, "#f9c0d8"),
         land(95, "#c3bdec", 70, 4, snowy_mountain, 5, "#b3aae6"), sky(170, "#a5b8f7", "#ffe9f1")],
    19: [land(105, "#43233a", 48, 6, spire, 7), sea(24, "#e8602c"), sea(14, "#f5923a"), land(40, "#6b2c45", 36, 0, volcano, 6),
         sky(90, "#471c3c", "#cf5546", "#7d3249")],
}


def orb(radius, colour, *details):
    size = 4 * radius
    halo = radial_gradient("halo", (0.45, colour, 0.5), (1, colour, 0))
    return document(size, size, halo, place(size / 2, size / 2, circle(0, 0, 2 * radius, "url(#halo)"), circle(0, 0, radius, colour), *details))


def sun(radius, colour):
    return orb(radius, colour, circle(-radius * 0.1, -radius * 0.1, radius * 0.76, mix(colour, "white", 0.5)))


def moon(radius, colour):
    craters = ((-0.35, -0.25, 0.22), (0.35, 0.2, 0.28), (-0.2, 0.5, 0.13))
    return orb(radius, colour, *(circle(x * radius, y * radius, r * radius, shade(colour, 0.1)) for x, y, r in craters))


def planet(radius, colour):
    ring = f"M{-radius * 0.95} {-radius * 0.3}A{radius * 1.7} {radius * 0.4} 0 1 0 {radius * 0.95} {-radius * 0.3}"
    return orb(radius, colour, group(stroke(ring, light(colour, 0.6), radius * 0.18), transform="rotate(-18)"))


def floating_rock(size):
    half = size / 2
    return document(size, size, place(half, half, path(f"M{2 - half} 0H{half - 2}L{half * 0.4} {half * 0.55}L0 {half - 1}L{-half * 0.5} {half * 0.5}Z", "#5d5579"),
                                      crystal(half - 2, "lilac", random.Random(size)), rect(1 - half, -2, size - 2, 4, "#8479a3", 2)))


SUNS = {
    0: sun(14, "lemon"), 1: sun(13, "lemon"), 2: sun(13, "mint"), 3: sun(15, "lemon"), 4: moon(8, "ice"), 5: moon(13, "mint"),
    6: moon(5, "ice"), 7: moon(8, "ice"), 8: sun(13, "lemon"), 9: sun(14, "cream"), 10: planet(9, "blush"), 11: planet(14, "lilac"),
    12: moon(6, "ice"), 13: sun(15, "gold"), 14: moon(8, "cream"), 15: moon(13, "cream"), 17: sun(16, "gold"), 18: sun(12, "cream"),
    160: floating_rock(36), 161: floating_rock(24),
}


def lighthouse():
    return document(60, 110, radial_gradient("lamp", (0.1, "lemon", 0.8), (1, "lemon", 0)), circle(30, 28, 27, "url(#lamp)"),
                    path("M19 110L23 36H37L41 110Z", "#4b5288"), path("M22 54H38L38.7 66H21.3ZM20.6 80H39.4L40 92H20Z", "#2a3060"),
                    rect(24, 22, 12, 13, "lemon", 2), rect(19, 33, 22, 4, "#2a3060", 2), path("M21 23L30 12L39 23Z", "#2a3060"))


def sky_pillar():
    rings = (rect(1, y, 18, 4, "#b4d6da", 2) for y in range(20, 240, 40))
    return document(20, 240, rect(4, 0, 12, 240, "#cfe8e6"), rect(12, 0, 4, 240, "#b4d6da"), *rings)


def sunbeams():
    beams = (polygon([(x, 0), (x + width, 0), (x + width * 1.5 + 70, 220), (x + 70, 220)], "url(#beam)") for x, width in ((10, 26), (56, 10), (150, 34)))
    return document(420, 220, vertical_gradient("beam", (0, "cream", 0.2), (1, "cream", 0)), *beams)


def waterfall(with_lip):
    def frame(step):
        streaks = [stroke(f"M{x} {y + 6 * step + lap}v{length}", "ice", 1.6, opacity=0.8)
                   for x, y, length in ((3, 0, 8), (9, 13, 6), (15, 5, 10), (21, 17, 5)) for lap in (-48, -24, 0)]
        lip = [circle(x, 2, 4.5 + (i + step) % 2, "white") for i, x in enumerate(range(0, 25, 6))] if with_lip else []
        return group(rect(0, 0, 24, 24, "#58b7ec", opacity=0.9), *streaks, *lip)

    return strip(24, 24, [frame(step) for step in range(4)])


def water_surface(colour):
    def frame(step):
        crest = "M" + "L".join(f"{x} {12 + 1.4 * math.sin(math.tau * (x / 24 + step / 2)):.2f}" for x in range(-2, 27, 2))
        return group(path(f"{crest}V24H-2Z", "url(#depth)"), stroke(crest, light(colour, 0.75), 1.5),
                     stroke(f"M{5 + 9 * step} 18h5", light(colour, 0.6), 1, opacity=0.7))

    depth = vertical_gradient("depth", (0, colour, 0.85), (1, colour, 0.4))
    return strip(24, 24, [depth + frame(0), frame(1)])


def generate(out):
    for kind, layers in TYPES.items():
        for index, draw in enumerate(layers):
            out.picture(f"bg/b{kind}{index}", draw(random.Random(kind * 10 + index)))
    out.picture("bg/b82-1", land(90, "#a9749a", 66, 4, mesa, 5)(random.Random(821)))
    out.picture("bg/b113", lighthouse())
    for number, picture in SUNS.items():
        out.picture(f"bg/sun{number}", picture)
    out.picture("bg/caycot", sky_pillar())
    out.picture("bg/light", sunbeams())
    out.picture("bg/trans", document(32, 32, rect(0, 0, 32, 32, "night", opacity=0.5)))
    out.picture("tWater/wtf", waterfall(with_lip=False))
    out.picture("tWater/twtf", waterfall(with_lip=True))
    for name, colour in (("wts", "#58b7ec"), ("wtsN", "#4fc9a8"), ("wtsN2", "#45c4c4"), ("water_flow_32", "orange")):
        out.picture(f"tWater/{name}", water_surface(colour))
