"""The game's logo: three chunky letters before a ringed planet, still and as a two-second loop."""

import math

from svg import circle, document, element, group, path, place, polygon, star, stroke

WIDTH, HEIGHT = 200, 100
FRAMES = 30
# The loop has one size for every zoom level, so it is drawn larger than it is usually shown.
LOOP_ZOOM = 2.5

# Each letter is a thick stroke along its skeleton: (x, tilt, skeleton).
LETTERS = (
    (53, -6, "M-13 -20V20M14 -20L-11 3M-2 -4L15 20"),
    (100, 0, "M-17 20L0 -22L17 20M-10 10H10"),
    (146, 6, "M-16 -20L0 21L16 -20"),
)
SPARKLES = ((24, 22, 5, 0), (176, 76, 4.5, 0.35), (160, 13, 3.5, 0.7), (34, 86, 3, 0.55))
RING_TILT = -12


def wave(time, phase=0.0):
    return math.sin(2 * math.pi * (time + phase))


def letters(time, colour, width, drop=0.0):
    return group(*(place(x, 52 + drop + 1.3 * wave(time, -0.14 * i), stroke(skeleton, colour, width), rotate=tilt)
                   for i, (x, tilt, skeleton) in enumerate(LETTERS)))


def planet():
    face = circle(100, 50, 43, "white")
    return group(
        element("clipPath", face, id="face"),
        circle(100, 50, 45, "ink"),
        group(circle(100, 50, 43, "navy"), circle(94, 43, 43, "blue"),
              path("M62 30Q78 12 96 16Q104 24 90 27Q76 28 70 40Z", "aqua"),
              path("M112 10Q130 14 136 28Q120 28 112 18Z", "aqua"),
              path("M84 84Q100 74 120 80Q108 92 90 90Z", "teal"), clip_path="url(#face)"))


def ring(front):
    arc = f"M-92 0A92 30 0 0 {0 if front else 1} 92 0"
    return place(100, 56, stroke(arc, "ink", 7), stroke(arc, "aqua" if front else "teal", 3.6), rotate=RING_TILT)


def moon(time, front):
    angle = -2 * math.pi * time
    if (math.sin(angle) > 0) != front:
        return ""
    x, y = 92 * math.cos(angle), 30 * math.sin(angle)
    return place(100, 56, circle(x, y, 5, "coral", stroke="ink", stroke_width=1.6), circle(x - 1.4, y - 1.4, 1.6, "blush"),
                 rotate=RING_TILT)


def shine(time):
    x = -40 + 520 * time
    band = polygon([(x, 100), (x + 30, 0), (x + 44, 0), (x + 14, 100)], "white", opacity=0.7)
    return element("mask", letters(time, "white", 13), id="letters") + group(band, mask="url(#letters)")


def frame(time):
    gold = element("linearGradient", *(element("stop", offset=at, stop_color=colour) for at, colour in
                                       ((0, "lemon"), (0.5, "gold"), (1, "amber"))),
                   id="metal", gradientUnits="userSpaceOnUse", x1=0, y1=-26, x2=0, y2=28)
    sparkles = (star(x, y, size * (1 + 0.35 * wave(time, phase)), size * 0.36, "lemon", points=4, stroke="ink",
                     stroke_width=0.9) for x, y, size, phase in SPARKLES)
    return document(
        WIDTH, HEIGHT, gold,
        ring(front=False), moon(time, front=False), planet(), ring(front=True), moon(time, front=True),
        letters(time, "ink", 19, drop=3), letters(time, "ink", 19), letters(time, "rust", 13, drop=2.6),
        letters(time, "url(#metal)", 13), shine(time), *sparkles)


def generate(out):
    out.picture("logo/logo1E", frame(0.6))
    for i in range(FRAMES):
        out.rendering(f"res/logo_anim/logo_{i}.png", frame(i / FRAMES), LOOP_ZOOM)
