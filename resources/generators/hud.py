"""The heads-up display: the info panel and its bars, the round buttons, the stick and the small markers."""

from palette import mix
from svg import circle, document, ellipse, group, outlined, path, place, polygon, rect, star, strip, stroke

PLATE = mix("night", "slate", 0.3)
WELL = mix("night", "ink", 0.6)


def bar(width, height, colour, y=0):
    radius = min(3, height / 2)
    return group(rect(0, y, width, height, mix(colour, "night", 0.2), radius), rect(0, y, width, height * 0.72, colour, radius),
                 rect(2, y + height * 0.16, width - 4, height * 0.18, "white", height * 0.09, opacity=0.45))


def plate(outline):
    return stroke(outline, "ink", 3) + path(outline, PLATE, stroke="sand", stroke_width=1.2)


def info_panel():
    """The name is written left of x 84. Below the bars it stays open for the power panel."""
    return document(156, 38, plate("M-3 -3H154V22q0 7 -7 7H86q-4 0 -5 3.5t-6 3.5H-3Z"),
                    rect(82, 4, 68, 12, WELL, 4), rect(82, 19, 61, 8, WELL, 4))


def button(size, colour, pressed, *icon):
    """A round button; the icon is drawn for a size of 30, around (0, 0)."""
    radius, sink = size / 2 - 1.5, 1 if pressed else 0
    face = mix(colour, "white", 0.35) if pressed else colour
    return document(size, size, place(
        size / 2, size / 2, circle(0, 0, radius, mix(colour, "night", 0.3), stroke="ink", stroke_width=1),
        circle(0, sink - 1, radius - 1.6, face),
        stroke(f"M{-radius * 0.68} {sink - radius * 0.36}A{radius * 0.78} {radius * 0.78} 0 0 1 {-radius * 0.2} {sink - radius * 0.78}",
               "white", 1.3, opacity=0.55),
        place(0, sink - 0.6, *icon, scale=size / 30)))


def exit_arrow(angle):
    return place(0, 0, outlined(path("M-7 -2.5H0V-7L8 0L0 7V2.5H-7Z", "cream")), rotate=angle)


ICONS = {
    "speech": outlined(path("M-4 -7H4q4.5 0 4.5 4.5V0q0 4.5 -4.5 4.5H0L-4.5 8V4.5q-4 -0.5 -4 -4.5V-2.5q0 -4.5 4.5 -4.5Z", "cream"))
    + group(*(circle(x, -1.2, 1.1, "ink") for x in (-4, 0, 4))),
    "blow": outlined(star(0, 0, 9.5, 5.2, "lemon", 8), width=0.8) + star(0, 0, 4.8, 2.7, "white", 8),
    "sight": stroke("M0 -9V-4M0 9V4M-9 0H-4M9 0H4", "ink", 3.4) + circle(0, 0, 6, "none", stroke="ink", stroke_width=3.4)
    + stroke("M0 -9V-4M0 9V4M-9 0H-4M9 0H4", "cream", 1.6) + circle(0, 0, 6, "none", stroke="cream", stroke_width=1.6) + circle(0, 0, 1.5, "coral"),
    "rings": group(*(circle(x, 0, 4.6, "none", stroke=colour, stroke_width=width)
                     for width, colours in ((4, ("ink", "ink")), (2, ("lemon", "cream"))) for x, colour in zip((-3.2, 3.2), colours))),
    "zones": outlined(*(rect(x, y, 6, 6, "lemon" if x > 0 > y else "cream", 1.5) for x in (-7, 1) for y in (-7, 1))),
    "compass": outlined(circle(0, 0, 8, "cream"), place(0, 0, polygon([(-2.6, 0), (0, -6.5), (2.6, 0)], "coral"),
                                                        polygon([(-2.6, 0), (0, 6.5), (2.6, 0)], "sky"), rotate=40), width=0.9),
    "sliders": stroke("M-7 -5H7M-7 0H7M-7 5H7", "ink", 1.6) + outlined(*(circle(x, y, 2.2, "cream") for x, y in ((-3, -5), (3.5, 0), (-1, 5)))),
}

# (plain file, pressed file, size, colour, icon)
BUTTONS = [
    ("myTexture2dchat", "myTexture2dchat2", 34, "blue", ICONS["speech"]),
    ("myTexture2dfirebtn0", "myTexture2dfirebtn1", 46, "coral", ICONS["blow"]),
    ("myTexture2dfocus", "myTexture2dfocus2", 34, "teal", ICONS["sight"]),
    ("fusion", "fusionF", 30, "violet", ICONS["rings"]),
    ("changeZone", "changeZoneF", 30, "teal", ICONS["zones"]),
    ("Capsule", "capsuleF", 30, "amber", ICONS["compass"]),
    ("nextLeft", "nextLeftF", 30, "green", exit_arrow(180)),
    ("nextMiddle", "nextMiddleF", 30, "green", exit_arrow(-90)),
    ("nextRight", "nextRightF", 30, "green", exit_arrow(0)),
    ("imgModFuc", "imgModFucF", 30, "gold", ICONS["sliders"]),
]


def slot(rim, fill):
    return document(28, 28, rect(0.5, 0.5, 27, 27, rim, 6, stroke="ink"), rect(2.5, 2.5, 23, 23, fill, 4))


def small_button(face):
    return document(34, 20, rect(0.5, 0.5, 33, 19, mix(face, "wood", 0.4), 6, stroke="ink"), rect(1.5, 1.5, 31, 15, face, 5))


def menu_tab():
    """A whole button with its rim on every side, as it stands at the screen's left edge."""
    return document(24, 32, plate("M9 2H16q6 0 6 6V24q0 6 -6 6H9q-6 0 -6 -6V8q0 -6 6 -6Z"), stroke("M8 10.5H17M8 16H17M8 21.5H17", "cream", 2.2))


def stick_base():
    arrows = (place(0, 0, polygon([(22, -4), (27, 0), (22, 4)], "white", opacity=0.8), rotate=angle) for angle in range(0, 360, 90))
    return document(66, 66, place(33, 33, circle(0, 0, 31, "night", opacity=0.35), circle(0, 0, 31, "none", stroke="white", stroke_width=1.5, opacity=0.7), *arrows))


def gauge(tenths):
    """The marker above a target, which empties from the top as the target's HP falls."""
    outline = "M0.7 0.6H8.3L4.5 5.4Z"
    colour = "lime" if tenths > 6 else "gold" if tenths > 3 else "coral"
    left = 0.45 + 0.055 * tenths
    return path(outline, "slate") + polygon([(4.5 - 3.8 * left, 5.4 - 4.8 * left), (4.5 + 3.8 * left, 5.4 - 4.8 * left), (4.5, 5.4)], colour) + stroke(outline, "ink", 0.8)


def splash(step):
    reach = 5 + 3 * step
    drops = (place(0, 0, ellipse(reach, 0, 3.6 - step * 0.8, 1.8 - step * 0.4, "cream"), rotate=angle) for angle in (-65, -25, 15, 55))
    return document(28, 28, place(12, 14, star(0, 0, 8 - 2.5 * step, 3 - step, "lemon", 4), *drops))


def pictures():
    pointer = outlined(path("M-5.5 -2.5H-1V-6.5L5.5 0L-1 6.5V2.5H-5.5Z", "gold"))
    score_frame = rect(0.5, 0.5, 23, 13, WELL, 5, stroke="sand")
    return {
        "myTexture2dpanel": info_panel(),
        "panel2": document(92, 16, plate("M14 -3H90V8q0 6 -6 6H20q-6 0 -6 -6Z"), rect(24, 1, 63, 12, WELL, 4)),
        "myTexture2dHP": document(66, 10, bar(66, 10, "coral")),
        "myTexture2dhpLost": document(66, 10, bar(66, 10, "peach")),
        "myTexture2dMP": document(59, 6, bar(59, 6, "blue")),
        "myTexture2dmpLost": document(59, 6, bar(59, 6, "mist")),
        "SP": document(61, 10, bar(61, 10, "violet")),
        "i_khung": document(62, 33, rect(0.5, 0.5, 61, 32, PLATE, 4, stroke="sand"), rect(2, 18, 58, 13, WELL, 3)),
        "i_hp": document(56, 10, bar(56, 5, "coral"), bar(56, 5, "blue", 5)),
        **{f"imgHP_tm_{name}": document(24, 4, bar(24, 4, colour), rect(0.3, 0.3, 23.4, 3.4, "none", 1.7, stroke="ink", stroke_width=0.6))
           for name, colour in (("do", "coral"), ("vang", "gold"), ("xanh", "lime"), ("xam", "slate"))},
        "myTexture2dskill": slot("sand", PLATE),
        "myTexture2dskill2": slot("lemon", "amber"),
        "myTexture2dbtnl2": small_button("sand"),
        "myTexture2dbtnlf2": small_button("lemon"),
        "myTexture2dmenu": menu_tab(),
        "myTexture2danalog1": stick_base(),
        "myTexture2danalog2": button(30, "mist", False),
        "myTexture2darrow3": strip(13, 16, [place(6.5, 8, pointer), place(6.5, 8, pointer, rotate=-45)]),
        "myTexture2dmobHP": strip(9, 6, [gauge(tenths) for tenths in range(10, 0, -1)]),
        "myTexture2dbong": document(22, 6, ellipse(11, 3, 11, 3, "ink", opacity=0.3)),
        "i_pve_bar_0": strip(8, 10, [place(-8, 0, bar(24, 10, colour)) for colour in ("coral", "blue")]),
        "i_pve_bar_1": strip(8, 14, [place(-x, 0, score_frame) for x in (0, 8, 16)]),
        "i_vs": button(26, "wine", False, stroke("M-9 -5L-5 5L-1 -5M8.5 -4.2C2 -7.5 0.5 -1.2 5.3 0S8.5 7.5 2 4.2", "lemon", 2.4)),
        "i_charlife": document(9, 9, outlined(path("M4.5 8C-2 3.5 1.5 -1 4.5 2.2C7.5 -1 11 3.5 4.5 8Z", "coral"), width=0.8)),
    }


def generate(out):
    for name, picture in pictures().items():
        out.picture(f"mainImage/{name}", picture)
    for plain, pressed, size, colour, icon in BUTTONS:
        out.picture(f"mainImage/{plain}", button(size, colour, False, icon))
        out.picture(f"mainImage/{pressed}", button(size, colour, True, icon))
    for step in range(3):
        out.picture(f"e/sp{step}", splash(step))
