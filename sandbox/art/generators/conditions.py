"""The frame sets of conditions. The client anchors each at its own height, which the drawing makes up for."""

import math

from effects import around
from frame_sets import add_effect_set
from svg import circle, ellipse, group, outlined, path, place, star, stroke

CELL = (-42, -70, 84, 80)


def flare(t):
    return place(0, -16, star(0, 0, 14 + 16 * t, 9, "coral", 10), rotate=30 * t, opacity=0.8 - 0.6 * t)


def coils(t):
    return group(*(stroke(f"M-11 {y}Q0 {y + 6} 11 {y - 1}", "gold" if (i + int(t * 7)) % 3 else "white", 1.8)
                   for i, y in enumerate((-19, -13, -7))))


def bubble(t):
    return (circle(0, -18, 25, "sky", fill_opacity=0.22, stroke="ice", stroke_width=1.2 + t)
            + stroke("M-17 -27Q-13 -36 -5 -38", "white", 1.8))


def merging(colour):
    def frame(t):
        orbs = (circle(x, y * 0.5, 5 + 5 * t, colour, opacity=0.8) for x, y in around(2, 26 * (1 - t)))
        return place(0, -18, *orbs, star(0, 0, 22 * t, 5 * t, "white", 4), rotate=360 * t)
    return frame


def notes(t):
    def note(x, phase):
        rise = (t + phase) % 1
        return place(x, -34 - 16 * rise, ellipse(0, 0, 2.4, 1.8, "pink"), stroke("M2 0V-7L5 -5", "pink", 1.2), opacity=1.2 - rise)
    return note(-14, 0) + note(12, 0.5)


def snores(t):
    return group(*(place(12 + 9 * rise, -30 - 14 * rise, stroke("M-2 -2H2L-2 2H2", "white", 1.2), scale=0.7 + rise)
                   for rise in (t, (t + 0.5) % 1)))


def pillar(t):
    width = 4 + 9 * abs(math.sin(math.pi * t))
    return path(f"M{-width} 0L{-width / 3} -62H{width / 3}L{width} 0Z", "ice", opacity=0.7) + ellipse(0, 0, width + 4, 3, "white")


def laurels(t):
    return outlined(*(star(side * 37, -62, 3 + 1.5 * math.sin(math.pi * t), 1.6, "gold") for side in (-1, 1)), width=0.5)


# By id: how far below the drawn feet the anchor lies, and the frames.
SETS = {23: (2, flare), 32: (2, coils), 33: (-6, bubble), 34: (5, merging("aqua")), 38: (5, merging("lemon")),
        39: (-10, notes), 41: (-10, snores), 50: (39, laurels), 107: (11, pillar)}
# A fusion plays once, and takes far longer than the others.
FUSIONS = (34, 38)


def generate(out):
    left, top, width, height = CELL
    for effect, (drop, frame_at) in SETS.items():
        count, updates = (18, 5) if effect in FUSIONS else (6, 2)
        add_effect_set(out, effect, (left, top - drop, width, height), lambda t: place(0, -drop, frame_at(t)), count,
                       sequence=[i // updates for i in range(count * updates)])
