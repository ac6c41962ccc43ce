"""What goes with monsters and NPCs: blasts and dust, darts, task markers, the magic tree and the things at home."""

import math

from creatures import blob, cloud, face, limb
from effects import add_effect, around, burst, puff
from frame_sets import add_effect_set
from items import item_icon
from svg import circle, document, ellipse, group, outlined, path, place, rect, star, stroke


def explosion(t):
    smoke = (circle(x, y, 12 * (1.1 - t), "mist" if t > 0.5 else "orange") for x, y in around(8, 6 + 22 * t))
    return group(*smoke, star(0, 0, 34 * math.sin(math.pi * t), 12 * (1 - t), "lemon", 9), circle(0, 0, 14 * (1 - t), "white"))


def dust(t):
    """A figure's feet are 8 pixels above this effect's point."""
    puffs = (circle(side * (4 + 26 * t) * far, -11 - 7 * t * (1.4 - far), 7 * (1.1 - t), "cream")
             for side in (-1, 1) for far in (0.45, 0.75, 1))
    return group(*puffs, opacity=0.85)


def summoning(t):
    """A column of light from the caller, who stands 77 pixels below."""
    sparks = (star(x, 70 - (90 * t + 23 * i) % 90, 4, 1.4, "lemon", 4) for i, x in enumerate((-16, 9, -5, 17)))
    return rect(-13, -30, 26, 107, "lemon", 13, opacity=0.25 + 0.15 * math.sin(math.tau * t)) + group(*sparks)


def swallowing_bubble(t):
    wobble = 2 * math.sin(math.tau * t)
    return (ellipse(0, -16, 22 + wobble, 22 - wobble, "lilac", fill_opacity=0.55, stroke="violet", stroke_width=1.5)
            + stroke("M-14 -24Q-11 -32 -3 -33", "white", 2.5))


def gathering(t):
    return group(*(circle(x, y, 2.5, "lemon") for x, y in around(6, 24 * (1 - t))), circle(0, 0, 3 + 7 * t, "gold"))


def slam(t):
    stars = (star(x, y - 16, 6 * (1.2 - t), 2.6 * (1.2 - t), "lemon") for x, y in around(5, 8 + 16 * t))
    return burst("coral", height=16)(t) + group(*stars)


def flame(t):
    tongue = path("M0 -14Q12 0 7 7Q0 13 -7 7Q-12 0 0 -14Z", "orange") + path("M0 -3Q6 4 3 8Q0 10 -3 8Q-6 4 0 -3Z", "lemon")
    return place(0, -14 * t, tongue, scale=0.5 + math.sin(math.pi * t) * 0.7, opacity=1.4 - t)


def marker(colour, sign):
    def frame(t):
        bubble = outlined(path("M-4 -8H4Q8 -8 8 -4V3Q8 7 3 7L0 10L-3 7Q-8 7 -8 3V-4Q-8 -8 -4 -8Z", colour))
        return place(0, 1.5 * math.sin(math.tau * t), bubble, stroke(sign, "ink", 2))
    return frame


def add_dart(out, name, colour, size):
    """A round shot looks the same from every side, so one picture serves as each of its three heads."""
    middle = size / 2
    out.picture(f"icons/{name}", document(size, size, blob(middle, middle, middle - 1, middle - 1, colour)))
    for age in range(4):
        out.picture(f"icons/{name}Tail_{age}",
                    document(size, size, circle(middle, middle, middle * (0.7 - 0.14 * age), colour, opacity=0.5 - 0.1 * age)))


def tree(colour):
    trunk = outlined(path("M-13 -0.6Q-5 -6 -6 -26L-16 -42L-10 -44L0 -33L9 -46L15 -43L6 -26Q5 -6 13 -0.6Z", "wood"))
    crown = cloud(colour, ((-24, -52, 14), (24, -52, 14), (-14, -68, 16), (13, -69, 16), (0, -52, 16)))
    return document(80, 88, place(40, 88, trunk, stroke("M-2 -8Q0 -16 -2 -24", "bark"), crown,
                                  stroke("M-24 -72Q-20 -80 -12 -80M-33 -56Q-32 -61 -27 -62", "mint", 2)))


def melon(radius):
    stripes = (stroke(f"M{x * 0.4} {-2 * radius * 0.93}Q{x * 1.5} {-radius} {x * 0.4} -2", "pine", 1.4)
               for x in (-0.75 * radius, 0.75 * radius))
    return document(44, 2 * radius + 8, place(22, 2 * radius + 7.5, limb(f"M0 {-2 * radius}q1 -5 5 -4", "lime", 1),
                                              blob(0, -radius, radius * 1.15, radius, "green"), *stripes))


def cocoon(cracks):
    lines = ("M-14 -34l7 4l-3 7", "M13 -44l-6 6l5 5l-4 6")[:cracks]
    return document(48, 60, place(24, 59.5, blob(0, -28, 21, 28, "lilac"), face(0, -24, "calm", 1.5),
                                  *(stroke(line, "ink") for line in lines),
                                  outlined(rect(-5, -54, 10, 17, "cream", 1)), star(0, -45, 4, 1.8, "red")))


def generate(out):
    add_effect_set(out, 18, (-42, -42, 84, 84), explosion)
    add_effect_set(out, 19, (-40, -30, 80, 28), dust)
    add_effect_set(out, 20, (-24, -32, 48, 112), summoning)
    add_effect_set(out, 105, (-27, -43, 54, 54), swallowing_bubble, sequence=[i // 2 % 6 for i in range(60)])

    for effect, frame_at in {70: gathering, 77: puff("ice"), 81: burst("orange", height=12), 102: slam, 167: flame}.items():
        add_effect(out, effect, frame_at, size=80 if frame_at is slam else 64)
    for effect, frame_at in {58: marker("gold", "M0 -4.5V0M0 3.6v0.1"), 63: marker("lime", "M-4 0L-1 3L4 -4"),
                             99: marker("cream", "M-4 0h0.1M0 0h0.1M4 0h0.1")}.items():
        add_effect(out, effect, frame_at, size=24)

    # A harvested bean, a task's marker and the lock on a pet's skill: small, with a keyhole.
    add_effect(out, 98, lambda t: place(0, -3 * t, outlined(circle(0, 0, 5.5, "lime")), circle(0, -1.2, 1.7, "ink"),
                                        stroke("M0 0V2.8", "ink", 1.4)), size=18)

    add_dart(out, "seed", "lime", 9)
    add_dart(out, "ember", "orange", 18)

    for level, colour in enumerate(("lime", "green", "teal")):
        out.picture(f"icons/tree_{level}", tree(colour))
    for stage in range(3):
        out.picture(f"icons/melon_{stage}", melon(7 + 4 * stage))
        out.picture(f"icons/cocoon_{stage}", cocoon(stage))
    chest = (rect(1.5, 11, 29, 14.4, "wood", 2), path("M1.5 12Q1.5 2 10 2H22Q30.5 2 30.5 12Z", "tan"), rect(13, 9, 6, 8, "gold", 1.5))
    out.picture("icons/265", document(32, 26, outlined(*chest)))
    out.picture("icons/545", document(30, 36, outlined(rect(13, 16, 4, 19, "wood"), rect(2, 3, 26, 19, "tan", 4))))

    item_icon(out, "4387", path("M5 2.5H15Q15 8 11.5 10Q15 12 15 17.5H5Q5 12 8.5 10Q5 8 5 2.5Z", "ice"),
              path("M6.5 17Q7 13.5 10 12.5Q13 13.5 13.5 17Z", "gold", stroke="none"), stroke("M3.5 2.5h13M3.5 17.5h13", "wood", 2))
    item_icon(out, "gingerTea", stroke("M14 9.5q5 0 3.5 3.5q-1 1.5 -4 1.5", "ink"), path("M3 8H15Q15 17 9 17Q3 17 3 8Z", "cream"),
              ellipse(9, 8, 6, 1.8, "amber"), stroke("M7 5q-1.5 -1.5 0 -3M11 5q-1.5 -1.5 0 -3", "stone"))
    item_icon(out, "shrine", path("M10 2L16 10L10 18L4 10Z", "aqua"), path("M10 3.5L5.3 10H10Z", "ice", stroke="none"))
