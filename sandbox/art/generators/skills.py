"""The skills' icons, their projectiles, and the effects of fighting and of gathering power."""

import math

from effects import add_effect, around, burst
from items import fist, skill_icon
from svg import circle, document, ellipse, group, outlined, path, place, radial_gradient, rect, star, stroke

# By dart id: the three races' shots, then the two charged ones.
DARTS = [("sky", 5), ("lime", 5), ("orange", 5), ("gold", 13), ("violet", 8)]
HEADINGS = (0, -26, -45)
TAIL_LENGTH = 5


def comet(colour, radius):
    flame = path(f"M0 {-radius}Q{-radius} {-radius} {-2.2 * radius} 0Q{-radius} {radius} 0 {radius}Z", colour)
    return flame + circle(0, 0, radius, colour) + circle(radius * 0.15, 0, radius * 0.6, "white")


def leaf_arrow():
    return outlined(stroke("M-9 0H3", "wood", 1.2), path("M1 0Q4 -4 10 0Q4 4 1 0Z", "lime"),
                    path("M-7 0L-10 -3H-7L-4 0L-7 3H-10Z", "coral"), width=0.7)


def centred(out, name, size, *shapes, rotate=0):
    out.picture(f"icons/{name}", document(size, size, place(size / 2, size / 2, *shapes, rotate=rotate)))


def add_projectiles(out):
    for dart, (colour, radius) in enumerate(DARTS):
        halo = radial_gradient("halo", (0.4, colour, 0.7), (1, colour, 0)) + circle(0, 0, radius * 1.9, "url(#halo)")
        centred(out, f"dartHalo{dart}", radius * 4, halo)
        for index, heading in enumerate(HEADINGS):
            centred(out, f"dartHead{dart}_{index}", radius * 5, comet(colour, radius), rotate=heading)
        for age in range(TAIL_LENGTH):
            left = 1 - age / TAIL_LENGTH
            centred(out, f"dartTail{dart}_{age}", radius * 2, circle(0, 0, radius * 0.7 * left, colour, opacity=left))
    for age in range(TAIL_LENGTH):
        centred(out, f"dartSpark_{age}", 20, star(0, (-1) ** age * (3 + age), 3, 0.8, "white", 4))
    for index, heading in enumerate(HEADINGS):
        centred(out, f"arrow_{index}", 24, leaf_arrow(), rotate=heading)


def swoosh(t):
    return group(stroke(f"M{4 * t} -8Q{7 + 6 * t} 0 {4 * t} 8", "white", 3 * (1.1 - t)), opacity=1.2 - t)


def inflow(colour, radius, height=0):
    def frame(t):
        motes = (star(x, y, 2.6, 1, colour, 4) for x, y in around(6, radius * (1.15 - t)))
        return place(0, -height, *motes, rotate=50 * t)
    return frame


def swelling_orb(colour, radius, height=0):
    return lambda t: (inflow(colour, radius + 12, height)(t) + circle(0, -height, radius * (0.7 + 0.3 * t), colour, opacity=0.8)
                      + circle(0, -height, radius * 0.5, "white"))


def updraught(t):
    streaks = (stroke(f"M{x} {-4 - lift - 16 * t}v-8", "lemon", 1.6) for x, lift in ((-15, 0), (-8, 3), (9, 2), (16, -2)))
    return group(ellipse(0, -1, 10 + 12 * t, 2 + 3 * t, "none", stroke="white", stroke_width=1.5), *streaks, opacity=1.2 - t)


def dizzy_stars(t):
    turns = (math.tau * (t + i) / 3 for i in range(3))
    return outlined(*(star(11 * math.cos(a), -38 + 3 * math.sin(a), 3, 1.4, "gold") for a in turns), width=0.5)


def arc(t):
    side = 1 if int(t * 7) % 2 else -1
    bolt = f"M{9 * side} {-30 + 8 * t}l{5 * side} 6l{-4 * side} 2l{5 * side} 8"
    return stroke(bolt, "sky", 2.6) + stroke(bolt, "white", 1)


def rising_ring(t):
    return ellipse(0, -28 * t, 15 - 4 * t, 3.5, "none", stroke="aqua", stroke_width=1.4, opacity=1.1 - t)


def motes(t):
    return group(*(circle(x, y - 14 * t, 1.4, "mint") for x, y in ((-13, -6), (12, -12), (-8, -16), (15, -2))), opacity=1.2 - t)


EFFECTS = {
    1: updraught,
    8: burst("coral", height=16),
    20: swoosh,
    21: swelling_orb("sky", 5),
    22: swelling_orb("lime", 5),
    23: swelling_orb("orange", 5),
    24: burst("lemon", height=-16),  # A hit is drawn standing on its target's feet.
    25: lambda t: circle(0, 0, 8 + 24 * t, "none", stroke="white", stroke_width=6 * (1 - t)),
    113: dizzy_stars,
    114: arc,
    131: rising_ring,
    132: motes,
    153: swelling_orb("gold", 13, height=62),
    154: inflow("orange", 28),
}
CANVAS_SIZES = {113: 96, 153: 180}


def glyphs():
    """By skill template: a background and a shape."""
    def shot(colour):
        return place(12.5, 8.5, comet(colour, 4.6), rotate=-35)

    arrow = ("pine", place(10, 10, leaf_arrow(), rotate=-45))
    return {
        1: ("navy", shot("sky")),
        3: ("deep", shot("lime")),
        5: ("wine", shot("orange")),
        6: ("amber", star(10, 10, 8.5, 5, "lemon", 10) + circle(10, 10, 3.5, "white")),
        7: ("teal", path("M10 17C-3 8 6 -1 10 6C14 -1 23 8 10 17Z", "pink")),
        8: ("green", path("M8 3H12V8H17V12H12V17H8V12H3V8H8Z", "white")),
        9: ("red", place(-1, -1, fist("blush"), scale=0.75) + place(5.5, 5, fist("skin"), scale=0.75)),
        10: ("blue", circle(10, 8, 6, "gold") + path("M3 18Q10 12 17 18Z", "white")),
        11: ("plum", rect(2, 8, 10, 4, "lilac", 2) + star(13, 10, 6, 3, "white", 6)),
        13: ("night", path("M13 3A7.5 7.5 0 1 0 17 13A6 6 0 0 1 13 3Z", "lemon")),
        14: ("rust", star(10, 10, 9, 4.5, "gold", 7) + circle(10, 10, 2.6, "red")),
        15: arrow, 16: arrow, 17: arrow,
        24: ("blue", path("M2 10L18 4V16Z", "ice") + circle(5, 10, 3.2, "white")),
        25: ("wine", circle(10, 10, 6.5, "violet") + stroke("M10 3.5L8 9L12 11L10 16.5", "white", 1.2)),
        26: ("deep", path("M7 3H13V6Q18 9 15 17H5Q2 9 7 6Z", "paper") + star(10, 12, 3, 1.3, "red")),
    }


def generate(out):
    add_projectiles(out)
    for effect, frame_at in EFFECTS.items():
        add_effect(out, effect, frame_at, size=CANVAS_SIZES.get(effect, 72))
    for template, (background, shape) in glyphs().items():
        skill_icon(out, f"skill{template}", background, shape)
