"""Short effects, by their ids. Each frame is a function of the time from 0 to 1, drawn around the effect's point."""

import math

from svg import circle, document, ellipse, group, place, star

SIZE = 64


def add_effect(out, effect, frame_at, frames=6, size=SIZE):
    for frame in range(frames):
        picture = place(size / 2, size / 2, frame_at((frame + 1) / (frames + 1)))
        out.picture(f"icons/effect_{effect}_{frame}", document(size, size, picture))


def around(count, radius):
    return [(radius * math.cos(math.tau * i / count), radius * math.sin(math.tau * i / count)) for i in range(count)]


def burst(colour, height=0):
    return lambda t: place(0, -height, star(0, 0, 6 + 12 * t, 3 + 4 * t, colour, 8),
                           star(0, 0, 3 + 7 * t, 2, "white", 8), opacity=1.3 - t)


def puff(colour):
    return lambda t: place(0, -14, *(circle(x, y, 8 * (1.1 - t), colour) for x, y in around(7, 3 + 13 * t)), opacity=0.9)


def rising_sparks(colour):
    sparks = ((-11, 0), (9, 4), (-3, 8), (13, -3), (2, -4))
    return lambda t: group(*(star(x, y - 10 - 16 * t, 3.5, 1.2, colour, 4) for x, y in sparks), opacity=1.3 - t)


def ground_ring(colour):
    return lambda t: ellipse(0, -2, 6 + 22 * t, 2 + 5 * t, "none", stroke=colour, stroke_width=4 * (1 - t))


EFFECTS = {
    2: rising_sparks("lemon"),
    11: rising_sparks("lime"),
    55: rising_sparks("gold"),
    60: puff("white"),
    80: burst("gold", height=14),
    104: ground_ring("mint"),
    107: ground_ring("lemon"),
    109: puff("sand"),
    111: puff("mist"),
    134: ground_ring("sky"),
    135: ground_ring("lilac"),
    136: ground_ring("coral"),
    173: burst("sky", height=14),
}


def generate(out):
    for effect, frame_at in EFFECTS.items():
        add_effect(out, effect, frame_at)
