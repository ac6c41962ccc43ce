"""The three planet maps: land grown round the places of PlanetMapView.cpp, joined by the shortest roads."""

import math
import random

from palette import mix
from svg import circle, document, ellipse, group, outlined, path, place, polygon, rect, stroke

WIDTH, HEIGHT = 250, 220
HOME, STATION = 0, 4


def tree(leaf):
    return group(outlined(rect(-1, -4, 2, 4, "wood"), circle(0, -7, 4.4, leaf), width=0.7),
                 circle(-1.3, -8.4, 1.7, mix(leaf, "white", 0.35)))


def mushroom(cap):
    return group(outlined(rect(-1.2, -6, 2.4, 6, "cream", 1), path("M-5 -5A5 5 0 0 1 5 -5Z", cap), width=0.7),
                 circle(-1.8, -7.4, 0.9, "white"), circle(1.8, -6.8, 0.6, "white"))


def cactus(skin):
    arms = "M0 0V-9M-3.4 -7V-4H0M3.4 -6V-3H0"
    return group(stroke(arms, "ink", 3.4), stroke(arms, skin, 2))


def peak(rock, cap):
    shape = [(-9, 0), (0, -13), (9, 0)]
    return group(polygon(shape, rock), polygon([(0, -13), (9, 0), (2, 0)], mix(rock, "ink", 0.25)),
                 polygon([(0, -13), (3.4, -8), (0.8, -9), (-1, -7.4), (-3.4, -8)], cap),
                 outlined(polygon(shape, "none"), width=0.7))


PLANETS = [
    {"sea": "sky", "shore": "peach", "land": "lime", "road": "cream", "roof": "coral",
     "scenery": [tree("green"), tree("pine"), tree("green"), peak("stone", "white")],
     "x": [39, 42, 105, 93, 61, 93, 142, 165, 210, 100, 165, 220, 233, 10, 125],
     "y": [28, 60, 48, 96, 88, 131, 136, 95, 32, 200, 189, 167, 120, 110, 20]},
    {"sea": "violet", "shore": "lilac", "land": "aqua", "road": "white", "roof": "blue",
     "scenery": [mushroom("pink"), mushroom("violet"), tree("teal"), peak("blue", "ice")],
     "x": [55, 30, 93, 80, 24, 149, 219, 220, 233, 170, 148, 195, 148, 10],
     "y": [136, 84, 69, 34, 25, 42, 32, 110, 192, 70, 106, 156, 210, 57]},
    {"sea": "deep", "shore": "rust", "land": "sand", "road": "wood", "roof": "teal",
     "scenery": [cactus("green"), peak("orange", "lemon"), cactus("pine"), peak("tan", "cream")],
     "x": [90, 95, 144, 234, 231, 122, 176, 158, 205, 54, 105, 159, 231, 27],
     "y": [10, 43, 20, 36, 69, 87, 112, 167, 160, 151, 173, 207, 194, 29]},
]


def roads(places):
    joined, found = [places[0]], []
    while len(joined) < len(places):
        found.append(min(((a, b) for a in joined for b in places if b not in joined), key=lambda ab: math.dist(*ab)))
        joined.append(found[-1][1])
    return found


def along(a, b, steps):
    return [(a[0] + (b[0] - a[0]) * i / steps, a[1] + (b[1] - a[1]) * i / steps) for i in range(steps + 1)]


def landmark(index, roof):
    if index == HOME:
        return outlined(rect(-5, -4, 10, 8, "cream", 1), polygon([(-7, -3), (0, -9), (7, -3)], roof),
                        rect(-1.4, 0, 2.8, 4, "wood"), width=0.8)
    if index == STATION:
        return outlined(ellipse(0, 3, 8, 3.4, "mist"), path("M-6 3L-3 -2H3L6 3Z", roof),
                        path("M-3 2C-4.5 -4 -2 -8 0 -10C2 -8 4.5 -4 3 2Z", "white"), circle(0, -4, 1.4, "sky"), width=0.8)
    return group(outlined(circle(0, 0, 4.6, "cream"), width=0.9), circle(0, 0, 2.4, roof))


def planet_map(planet, dice):
    places = list(zip(planet["x"], planet["y"]))
    ways = roads(places)
    trail = [point for way in ways for point in along(*way, 8)]
    blobs = [(x + dice.uniform(-6, 6), y + dice.uniform(-6, 6), dice.uniform(15, 25)) for x, y in trail[::2] + places]

    def land(colour, margin, drop=0):
        return group(*(circle(x, y + drop, r + margin, colour) for x, y, r in blobs))

    def inland(point):
        return max(r - math.dist(point, (x, y)) for x, y, r in blobs)

    def scatter(count, apart, fits):
        spots = []
        for _ in range(count):
            spot = (dice.uniform(6, WIDTH - 6), dice.uniform(12, HEIGHT - 3))
            if fits(spot) and all(math.dist(spot, other) > apart for other in spots):
                spots.append(spot)
        return sorted(spots, key=lambda spot: spot[1])

    def is_free(spot):
        middle = (spot[0], spot[1] - 4)
        return inland(spot) > 4 and all(math.dist(middle, point) > 11 for point in trail)

    foam = mix(planet["sea"], "white", 0.35)
    waves = [place(*spot, stroke("M-5 0Q-2.5 -2.5 0 0T5 0", foam, 1.1))
             for spot in scatter(200, 22, lambda spot: inland(spot) < -14)]
    scenery = [place(*spot, dice.choice(planet["scenery"])) for spot in scatter(900, 14, is_free)]
    route = "".join(f"M{a[0]} {a[1]}L{b[0]} {b[1]}" for a, b in ways)
    return document(WIDTH, HEIGHT, rect(0, 0, WIDTH, HEIGHT, planet["sea"]), *waves, land(foam, 7, 2),
                    land(mix(planet["shore"], "ink", 0.35), 3, 3), land(planet["shore"], 3), land(planet["land"], 0),
                    stroke(route, mix(planet["land"], "ink", 0.15), 4.5),
                    stroke(route, planet["road"], 1.8, stroke_dasharray="2.5 4"), *scenery,
                    *(place(*spot, landmark(i, planet["roof"])) for i, spot in enumerate(places)))


def generate(out):
    for number, planet in enumerate(PLANETS):
        out.picture(f"img/map{number}", planet_map(planet, random.Random(number)))
