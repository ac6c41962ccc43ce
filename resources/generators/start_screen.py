"""The start screen's picture, whose middle stays calm for the buttons, and its connection lamp."""

import random

from palette import mix
from svg import (circle, document, ellipse, group, outlined, path, place, radial_gradient, rect, star, strip, stroke,
                 vertical_gradient)

WIDTH, HEIGHT = 512, 300


def sky():
    dice = random.Random(7)
    stars = [star(dice.uniform(0, WIDTH), dice.uniform(0, 130), size := dice.uniform(1, 2.8), size * 0.35, "cream",
                  points=4, opacity=dice.uniform(0.35, 0.9)) for _ in range(60)]
    return group(
        vertical_gradient("dusk", (0, "night", 1), (0.3, "plum", 1), (0.55, "violet", 1), (0.72, "pink", 1),
                          (0.86, "peach", 1)),
        radial_gradient("dawn", (0, "lemon", 0.9), (1, "lemon", 0)),
        rect(0, 0, WIDTH, HEIGHT, "url(#dusk)"), *stars,
        circle(404, 208, 110, "url(#dawn)"), circle(404, 208, 30, "cream"),
        circle(66, 56, 20, "lilac"), circle(63, 53, 17, mix("lilac", "white", 0.5)),
        circle(58, 50, 3.5, "lilac"), circle(70, 60, 2.4, "lilac"), circle(68, 45, 1.6, "lilac"))


def cloud(x, y, scale, colour, opacity):
    puffs = (circle(dx, dy, r, colour) for dx, dy, r in ((-22, 0, 9), (-8, -7, 13), (10, -4, 11), (24, 1, 8)))
    return place(x, y, *puffs, rect(-38, 1, 78, 9, colour, 4.5), scale=scale, opacity=opacity)


def tree(x, y, scale, leaves="pine", light="green"):
    return place(x, y, path("M-3 0L-2 -22H2L3 0Z", "bark"),
                 circle(-10, -25, 10, leaves), circle(10, -25, 10, leaves), circle(0, -35, 13, leaves),
                 circle(-4, -38, 8, light), circle(-12, -28, 5.5, light), scale=scale)


def hut(x, y, scale):
    return place(x, y, rect(-12, -15, 24, 15, "cream", 2), rect(5, -15, 7, 15, "sand", 2),
                 path("M-17 -13Q-12 -30 0 -31Q12 -30 17 -13Z", "coral"), path("M4 -30Q13 -27 17 -13H8Z", "red"),
                 path("M-7 0V-7A3.5 3.5 0 0 1 0 -7V0Z", "wood"), circle(6, -8, 2.4, "gold"), scale=scale)


def island(x, y, scale, *dwellers, haze=0.0, falls=False):
    rock, shade, grass, light = (mix(colour, "violet", haze) for colour in ("wood", "bark", "green", "lime"))
    water = vertical_gradient("falls", (0, "ice", 0.95), (1, "ice", 0)) + rect(20, -2, 7, 70, "url(#falls)", 2)
    return place(
        x, y, path("M-42 2Q-36 22 -20 27Q-12 46 0 52Q10 44 16 30Q36 24 42 2Z", rock),
        path("M8 2Q12 30 0 52Q10 44 16 30Q36 24 42 2Z", shade),
        path("M-45 0Q-45 -6 -36 -6H36Q45 -6 45 0Q45 8 36 6Q28 12 20 7Q10 13 0 7Q-10 13 -20 7Q-28 12 -36 6Q-45 8 -45 0Z",
             grass),
        stroke("M-38 -3.5H14", light, 3), water if falls else "", *dwellers, scale=scale)


def land():
    dice = random.Random(3)
    flowers = [circle(dice.uniform(0, WIDTH), dice.uniform(282, 298), 1.3, dice.choice(("lemon", "pink", "cream")))
               for _ in range(36)]
    return group(
        path("M0 214L40 176Q48 170 56 177L96 212L132 190Q140 185 148 191L214 232L290 204Q298 200 306 205L350 228"
             "L420 222L468 186Q476 180 484 187L512 210V300H0Z", mix("violet", "pink", 0.35)),
        path("M0 232Q70 206 150 232T320 236T512 224V300H0Z", mix("plum", "teal", 0.45)),
        path("M0 250Q110 232 230 256T512 246V300H0Z", "deep"),
        tree(140, 256, 0.6, "pine", "teal"), tree(372, 266, 0.7, "pine", "teal"), tree(396, 266, 0.5, "pine", "teal"),
        path("M0 262Q90 254 190 274T400 272T512 262V300H0Z", "pine"),
        path("M0 282Q130 270 260 286T512 278V300H0Z", mix("pine", "green", 0.45)),
        tree(30, 284, 1.5, "green", "lime"), tree(76, 281, 0.95, "green", "lime"),
        tree(486, 286, 1.25, "green", "lime"), *flowers)


def backdrop():
    return document(
        WIDTH, HEIGHT, sky(),
        cloud(150, 168, 1.0, "blush", 0.45), cloud(350, 150, 0.8, "blush", 0.4), cloud(470, 178, 1.1, "peach", 0.6),
        cloud(20, 150, 0.9, "lilac", 0.4),
        island(140, 92, 0.28, haze=0.55), island(380, 74, 0.24, haze=0.6), land(),
        island(88, 140, 0.95, tree(-24, -4, 0.8), hut(4, -4, 0.95), falls=True),
        island(440, 112, 0.68, tree(-12, -4, 1.0, "coral", "blush"), tree(20, -4, 0.65), haze=0.12))


def lamp(colour, light):
    return group(outlined(circle(7, 7, 6.4, "cream")), outlined(circle(7, 7, 4.4, colour), width=0.7),
                 ellipse(5.6, 5.4, 1.7, 1.3, light))


def generate(out):
    out.picture("logo/back", backdrop())
    # Connecting, not connected, connected.
    out.picture("mainImage/lamp", strip(14, 14, [lamp("gold", "lemon"), lamp("red", "blush"), lamp("green", "mint")]))
