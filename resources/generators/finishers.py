"""The sheets of the ball game and the finishing effects, sized as `arrInfoEff` in Effect_End.h says."""

import math

from palette import mix
from svg import circle, document, element, ellipse, group, outlined, path, place, polygon, rect, star, strip, stroke

# The beam, the volley and the sealing each have their colour.
SKILL_COLOURS = ("sky", "orange", "aqua")


def sheet(width, height, frames, draw):
    """`draw(t)` paints around the middle of a frame, for t from 0 to 1."""
    return strip(width, height, [place(width / 2, height / 2, draw(i / (frames - 1))) for i in range(frames)])


def around(count, radius, turn=0):
    angles = (math.tau * (i + turn) / count for i in range(count))
    return [(radius * math.cos(a), radius * math.sin(a)) for a in angles]


def glow(radius, colour):
    return circle(0, 0, radius, colour, opacity=0.35) + circle(0, 0, radius * 0.75, colour) + circle(0, 0, radius * 0.48, "white")


def orb(radius, colour):
    return lambda t: glow(radius * (0.75 + 0.2 * t), colour) + "".join(star(x, y, 2, 0.7, "white", 4) for x, y in around(5, radius * (0.9 - 0.3 * t), t))


def ray(width, thickness, colour):
    return "".join(rect(-width / 2, -thickness * share / 2, width, thickness * share, paint, opacity=opacity)
                   for share, paint, opacity in ((1, colour, 0.35), (0.72, colour, 1), (0.4, "white", 1)))


def beam_size(t):
    """Two frames pulse, and the last two fade."""
    return (1, 0.88, 0.55, 0.22)[round(3 * t)]


def burst(radius, colour):
    return lambda t: group(star(0, 0, radius * (0.5 + 0.5 * t), radius * (0.25 + 0.35 * t), colour, 9),
                           star(0, 0, radius * 0.6, radius * 0.3, "lemon", 9), circle(0, 0, radius * 0.3 * (1 - t), "white"), opacity=1.25 - t)


def aura(colour):
    def draw(t):
        ring = ellipse(0, 21, 18 + 14 * t, 4 + 3 * t, "none", stroke=colour, stroke_width=2.5 - 1.5 * t)
        streaks = (stroke(f"M{x} {14 - 34 * ((t + i * 0.37) % 1)}v-9", mix(colour, "white", 0.5), 1.6) for i, x in enumerate((-22, -13, 14, 23, -4, 6)))
        return ellipse(0, -2, 20, 27, colour, opacity=0.2) + ring + "".join(streaks)

    return draw


def comet(length, radius):
    return lambda t: polygon([(-length / 2 + 3 * t, 0), (length / 2 - radius, -radius * 0.8), (length / 2 - radius, radius * 0.8)], "orange", opacity=0.7) \
        + place(length / 2 - radius, 0, glow(radius, "gold"))


def title(word, colour):
    def draw(t):
        ribbon = path("M-43 -10H43L38 1L43 12H-43L-38 1Z", mix(colour, "ink", 0.3)) + rect(-34, -14, 68, 24, mix(colour, "white", 0.15 * t), 5)
        return outlined(ribbon) + element("text", word, y=4, text_anchor="middle", font_family="Roboto", font_weight=900, font_size=16, fill="white")

    return sheet(90, 34, 2, draw)


def talisman(frame):
    paper = outlined(rect(-4.5, -6.5, 9, 13, "lemon", 1.5), width=0.8) + stroke("M0 -4V4M-2 -2H2M-2 1.5H2", "red", 1)
    halo = ellipse(0, 0, 3 * frame - 1, 7.5, "aqua", opacity=0.35) if frame >= 3 else ""
    return place(15, 8, halo, place(0, 0, paper, rotate=(-25, 0, 25, 0, 0, 0)[frame]))


def vessel(lid_lift, tilt):
    jar = path("M-7 -26Q-17 -18 -13 -6Q-11 -1 0 -1Q11 -1 13 -6Q17 -18 7 -26Z", "teal") + rect(-8, -29, 16, 4, "aqua", 2)
    lid = place(lid_lift, -31 - lid_lift, rect(-6, -3, 12, 5, "tan", 2), rotate=5 * lid_lift)
    return place(20, 43, outlined(lid, jar), star(0, -13, 5, 2.4, "lemon"), rotate=tilt)


def generate(out):
    sheets = [
        sheet(68, 65, 4, lambda t: ray(68, 34 * beam_size(t), "gold")),
        sheet(30, 30, 4, orb(14, "gold")),
        sheet(66, 70, 4, lambda t: star(0, 0, 32 * beam_size(t), 20 * beam_size(t), "orange", 10) + glow(22 * beam_size(t), "gold")),
        None,
        title("HÒA", "blue"), title("THẮNG", "amber"), title("THUA", "slate"),
        sheet(30, 30, 5, lambda t: group(star(0, 0, 6 + 8 * t, 2.5, "lemon", 4), circle(0, 0, 2.5, "white"), opacity=1.2 - t)),
        sheet(12, 12, 4, lambda t: place(0, 0, outlined(path("M-4 2L-2 -4L3 -3L4 2L0 4Z", "stone"), width=0.8), rotate=270 * t)),
        sheet(60, 60, 4, lambda t: group(*(circle(x, y + 6, 10 - 5 * t, "ice") for x, y in around(7, 5 + 14 * t)), opacity=1.1 - t / 2)),
        sheet(70, 70, 4, lambda t: "".join(place(0, 0, stroke("M6 0Q18 -16 30 2", "aqua", 3, opacity=0.8), rotate=a + 45 * t) for a in range(0, 360, 60))),
        sheet(40, 40, 4, lambda t: place(-10, 0, burst(10, "orange")(t), ellipse(6 + 14 * t, 0, 3, 8 + 8 * t, "none", stroke="lemon", stroke_width=1.5))),
        *(sheet(70, 70, frames, aura(colour)) for frames, colour in zip((7, 4, 4), SKILL_COLOURS)),
        *(sheet(36, 36, 4, orb(17, colour)) for colour in SKILL_COLOURS),
        sheet(40, 40, 4, lambda t: place(10, 0, ray(20, 26 * beam_size(t), "sky")) + glow(19 * beam_size(t), "sky")),
        sheet(20, 40, 4, lambda t: ray(20, 26 * beam_size(t), "sky")),
        sheet(40, 40, 4, lambda t: place(-10, 0, ray(20, 26 * beam_size(t), "sky")) + glow(20 * beam_size(t), "sky")),
        sheet(24, 12, 3, comet(24, 5.5)),
        sheet(40, 40, 5, burst(19, "orange")),
        sheet(44, 24, 3, comet(44, 11.5)),
        sheet(90, 90, 5, burst(44, "coral")),
        strip(30, 16, [talisman(frame) for frame in range(6)]),
        strip(40, 44, [vessel(*pose) for pose in ((0, 0), (3, 0), (7, 0), (0, -8), (0, 8))]),
    ]
    for number, svg in enumerate(sheets):
        if svg:
            out.picture(f"e/e_{number}", svg)

    again = stroke("M15 10a5.5 5.5 0 1 1 -2.5 -4.6", "lime", 2.6) + path("M10.5 1.5L16.5 5L11 9Z", "lime")
    out.picture("e/nut2", document(20, 20, again))
    out.picture("e/nut3", document(20, 20, stroke("M5 5L15 15M15 5L5 15", "coral", 3.2)))
