"""The shapes that the map backgrounds are composed of. Each prop stands on (0, 0) and is `size` high."""

import math

from palette import mix
from svg import circle, ellipse, group, path, polygon, rect, stroke


def light(colour, share=0.22):
    return mix(colour, "cream", share)


def shade(colour, share=0.14):
    return mix(colour, "night", share)


def cloud(size, colour, rng):
    half = size * rng.uniform(1.3, 1.9)
    puffs = [(-half * 0.5, 0.36), (-half * 0.05, 0.5), (half * 0.48, 0.32)]
    return group(*(circle(x, -size * r, size * r, colour) for x, r in puffs),
                 rect(-half, -size * 0.4, 2 * half, size * 0.4, colour, size * 0.2),
                 rect(-half * 0.8, -size * 0.13, half * 1.6, size * 0.13, mix(colour, "blue", 0.1), size * 0.065))


def _cone(size, half, colour):
    tip = size * 0.09
    return (path(f"M{-half} 0L{-tip} {tip - size}Q0 {-size} {tip} {tip - size}L{half} 0Z", colour)
            + path(f"M0 {tip / 2 - size}Q{tip / 2} {tip / 2 - size} {tip} {tip - size}L{half} 0H{half * 0.25}"
                   f"L{-half * 0.06} {-size * 0.35}L{half * 0.1} {-size * 0.6}Z", shade(colour, 0.1)))


def mountain(size, colour, rng):
    return _cone(size, size * rng.uniform(0.95, 1.3), colour)


def snowy_mountain(size, colour, rng):
    half = size * rng.uniform(0.95, 1.25)
    tip = size * 0.09
    edge, y = tip + (half - tip) * 0.25, (tip - size) * 0.75
    cap = (f"M{-edge} {y}L{-tip} {tip - size}Q0 {-size} {tip} {tip - size}L{edge} {y}"
           f"q{-edge / 3} {tip * 1.4} {-edge * 2 / 3} 0q{-edge / 3} {tip * 2} {-edge * 2 / 3} 0"
           f"q{-edge / 3} {tip * 1.2} {-edge * 2 / 3} 0Z")
    return _cone(size, half, colour) + path(cap, mix(colour, "white", 0.8))


def volcano(size, colour, rng):
    half, rim = size * rng.uniform(1.0, 1.3), size * 0.17
    lava = mix(colour, "orange", 0.75)
    return group(path(f"M{-half} 0Q{-rim * 2} {-size * 0.35} {-rim} {-size}H{rim}Q{rim * 2} {-size * 0.35} {half} 0Z", colour),
                 stroke(f"M{-rim * 0.8} {1.5 - size}H{rim * 0.8}M{-rim * 0.3} {2 - size}v{size * 0.3}"
                        f"M{rim * 0.45} {2 - size}v{size * 0.15}", lava, 3))


def mesa(size, colour, rng):
    half = size * rng.uniform(0.3, 0.7)
    outline = (f"M{-half - size * 0.3} 0Q{-half} {-size * 0.15} {-half} {-size * 0.5}V{5 - size}q0 -5 5 -5"
               f"H{half - 5}q5 0 5 5V{-size * 0.5}Q{half} {-size * 0.15} {half + size * 0.3} 0Z")
    return group(path(outline, colour), rect(-half, -size, 2 * half, 6, light(colour), 3),
                 stroke(f"M{-half * 0.2} {-size * 0.68}H{half - 2}M{-half + 2} {-size * 0.48}H{half * 0.3}"
                        f"M0 {-size * 0.28}H{half}", shade(colour, 0.1), 2.5))


def tree(size, colour, rng):
    r = size * rng.uniform(0.27, 0.33)
    return group(rect(-size * 0.05, -size * 0.5, size * 0.1, size * 0.5, shade(colour, 0.28)),
                 circle(-r * 0.65, -size + r * 1.8, r * 0.72, colour), circle(r * 0.65, -size + r * 1.8, r * 0.72, shade(colour, 0.08)),
                 circle(0, -size + r, r, colour), ellipse(-r * 0.3, -size + r * 0.65, r * 0.42, r * 0.3, light(colour)))


def fir(size, colour, rng):
    half = size * rng.uniform(0.2, 0.26)
    tiers = [(0.12, 0.62, 1.0), (0.34, 0.8, 0.78), (0.56, 0.97, 0.54)]
    return group(rect(-size * 0.04, -size * 0.2, size * 0.08, size * 0.2, shade(colour, 0.28)),
                 *(polygon([(-half * w, -size * low), (0, -size * top), (half * w, -size * low)], tone, stroke=tone, stroke_width=2)
                   for (low, top, w), tone in zip(tiers, (shade(colour, 0.08), colour, light(colour, 0.1)))))


def palm(size, colour, rng):
    lean = size * rng.uniform(-0.2, 0.2)
    crown, reach = -size * 0.8, size * 0.42
    fronds = (path(f"M{lean} {crown}q{dx * reach * 0.5} {-reach * 0.55} {dx * reach} {dy * reach}"
                   f"q{-dx * reach * 0.5} {-dy * reach - reach * 0.12} {-dx * reach} {-dy * reach}", mix(colour, "green", 0.75))
              for dx, dy in ((-1, 0.3), (1, 0.3), (-0.8, -0.22), (0.8, -0.22), (-0.5, 0.55), (0.5, 0.55)))
    return stroke(f"M0 0Q{lean * 0.1} {crown / 2} {lean} {crown}", mix(colour, "wood", 0.6), size * 0.07) + group(*fronds)


def mushroom(size, colour, rng):
    half, brim = size * rng.uniform(0.34, 0.46), -size * 0.62
    spots = (ellipse(half * x, brim - size * y, size * 0.06, size * 0.04, light(colour, 0.45))
             for x, y in ((-0.5, 0.1), (-0.05, 0.24), (0.45, 0.12)))
    return group(path(f"M{-size * 0.11} 0Q{-size * 0.04} {brim / 2} {-size * 0.07} {brim}h{size * 0.14}"
                      f"Q{size * 0.04} {brim / 2} {size * 0.11} 0Z", light(colour, 0.3)),
                 ellipse(0, brim, half, size * 0.06, shade(colour, 0.2)),
                 path(f"M{-half} {brim}A{half} {size * 0.37} 0 0 1 {half} {brim}Z", colour), *spots)


def crystal(size, colour, rng):
    def shard(height, tilt):
        half = height * 0.15
        return group(polygon([(-half * 0.6, 0), (-half, -height * 0.75), (0, -height), (0, 0)], light(colour, 0.3)),
                     polygon([(half * 0.6, 0), (half, -height * 0.75), (0, -height), (0, 0)], colour),
                     transform=f"rotate({tilt:.1f})")

    return shard(size * 0.6, -28) + shard(size * 0.5, 32) + shard(size, rng.uniform(-8, 8))


def spire(size, colour, rng):
    half = size * rng.uniform(0.16, 0.28)
    return (path(f"M{-half * 1.6} 0Q{-half * 0.5} {-size * 0.2} -2 {2 - size}q2 -4 4 0Q{half * 0.5} {-size * 0.2} {half * 1.6} 0Z", colour)
            + stroke(f"M{-half * 0.15} {-size * 0.6}Q{-half * 0.3} {-size * 0.3} {-half * 0.7} {-size * 0.14}", light(colour, 0.12), 1.5))


def tower(size, colour, rng):
    columns = rng.choice((2, 3, 4))
    half = columns * 3 + 3
    windows = (rect(-half + 4.5 + 6 * column, y, 3, 4, mix(colour, "lemon", rng.choice((0.12, 0.12, 0.75))), 1)
               for column in range(columns) for y in range(16 - int(size), -8, 8))
    roof = rng.choice((circle(0, 12 - size, min(half - 2, 11), light(colour, 0.15)), stroke(f"M0 {1 - size}v10", colour, 1.5),
                       rect(-half / 2, 4 - size, half, 8, colour, 2)))
    return group(roof, rect(-half, 10 - size, 2 * half, size - 10, colour, 3), *windows)


def island(size, colour, rng):
    half = size * rng.uniform(1.2, 2.0)
    land = mix(colour, "green", 0.5)
    return group(path(f"M{-half} 0Q{-half * 0.4} {-size * 1.9} {half * 0.3} {-size * 0.45}Q{half * 0.65} {-size * 0.9} {half} 0Z", land),
                 ellipse(-half * 0.35, -size * 0.7, half * 0.14, size * 0.1, light(land)))


def pillar(size, colour, rng):
    half = rng.uniform(4, 6)
    return group(rect(-half, -size, 2 * half, size, colour), rect(half * 0.3, -size, half * 0.7, size, shade(colour, 0.08)),
                 rect(-half - 3, -size, 2 * half + 6, 5, light(colour), 2))


def ridge(width, level, swell, rng):
    """A rolling line around y = level that meets itself at the picture's edges, as a function of x."""
    waves = [(count, rng.uniform(0, math.tau), share) for count, share in ((1, 0.45), (2, 0.35), (5, 0.2))]
    return lambda x: level + swell * sum(share * math.sin(math.tau * count * x / width + phase) for count, phase, share in waves)
