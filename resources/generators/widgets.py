"""Buttons, frames, fields and the small marks of the interface."""

import math

from palette import mix
from svg import (circle, document, element, ellipse, group, outlined, path, place, radial_gradient, rect, star, strip,
                 stroke)

# Colours that the client paints between these pictures.
DIALOG_LINE, DIALOG_BAND, DIALOG_FILL = "#8e855b", "#dfd08f", "#f0e6c3"
PROMPT_LINE, PROMPT_FILL = "#ce5e0c", "#dac9b4"


def cut(x, y, *children):
    """Shows the drawing from (x, y) on; the picture's own size ends the piece."""
    return place(-x, -y, *children)


def label(x, y, text, size, colour):
    return element("text", text, x=x, y=y, font_family="Roboto", font_weight=900, font_size=size, text_anchor="middle",
                   fill=colour)


def key(width, height, radius, light, face, shade):
    """A chunky button that stands on a darker lip."""
    return group(
        rect(0, 0, width, height, "ink", radius),
        rect(1, 1, width - 2, height - 2, shade, radius - 1),
        rect(1, 1, width - 2, height - 4, light, radius - 1),
        rect(2, 2, width - 3, height - 5, face, radius - 1.5),
        stroke(f"M3.4 {radius + 0.5}Q3.6 3.6 {radius + 0.5} 3.4", "white", 1.2, opacity=0.75),
    )


def menu_cell(light, rim, shade, face):
    """Dark, so that white and red captions both stand out. The lowest row stays empty: without a touch screen the
    menu's cells reach one pixel below the screen."""
    return document(
        58, 60,
        rect(0, 0, 58, 59, "ink", 9),
        rect(1, 1, 56, 57, shade, 8),
        rect(1, 1, 56, 55, light, 8),
        rect(2, 2, 55, 54, rim, 7.5),
        rect(3, 3, 52, 52, mix(face, "ink", 0.6), 6),
        rect(3, 5, 52, 50, face, 6),
        path("M3 43Q16 38 29 43T55 42V49Q55 55 49 55H9Q3 55 3 49Z", "white", opacity=0.07),
        stroke("M6.5 11Q6.7 7.7 10 7.5", "white", 1.2, opacity=0.35),
    )


def field(focused):
    """Three pieces of 29 by 27. The unfocused well is a mid tone: both the pale hint and the dark text show on it."""
    well = "cream" if focused else mix("tan", "wood", 0.3)
    rim = "gold" if focused else "wood"
    box = group(
        rect(0, 1, 87, 25, "ink", 7),
        rect(1, 2, 85, 23, rim, 6),
        rect(2, 3, 83, 21, mix(well, "wood", 0.3), 5),
        rect(2, 5, 83, 19, well, 5),
    )
    return [cut(29 * i, 0, box) for i in range(3)]


def tiled_box(light, rim, shade, fill):
    """The eight border tiles of a box, row by row."""
    box = group(
        rect(0, 0, 30, 30, "ink", 6),
        rect(1, 1, 28, 28, shade, 5),
        rect(1, 1, 27, 27, light, 5),
        rect(2, 2, 26, 26, rim, 4),
        rect(3, 3, 24, 24, fill, 3),
    )
    return strip(10, 10, [cut(10 * x, 10 * y, box) for y in range(3) for x in range(3) if (x, y) != (1, 1)])


def dialog_corner(line_x, line_y, right, bottom):
    """A brass cap on the dialog's corner; the frame's line runs through column `line_x` and row `line_y`."""
    cap = "M-0.5 1.5Q-0.5 -0.5 1.5 -0.5H13Q15 -0.5 15 1.5T13 3.5H10Q10 10 3.5 10Q3.5 12.5 1.5 12.5T-0.5 10Z"
    flip = f"translate({line_x + right} {line_y + bottom}) scale({1 - 2 * right} {1 - 2 * bottom})"
    return document(24, 16, group(
        rect(0, 0, 30, 30, DIALOG_LINE),
        rect(1, 1, 30, 30, DIALOG_BAND),
        rect(3, 3, 30, 30, DIALOG_FILL),
        outlined(path(cap, "gold")),
        stroke("M13 2.4H9Q9 9 2.4 9V10.5", "amber", 1.2),
        stroke("M1 8V1H11", "lemon", 1),
        circle(4.4, 4.4, 1.9, "teal", stroke="ink", stroke_width=0.7),
        circle(3.9, 3.9, 0.6, "white"),
        transform=flip))


def dialog_crest(bottom):
    """Closes the gap in the middle of the dialog's top or bottom edge."""
    leaf = path("M0 0Q4 -3.4 10 -0.6Q5 3.2 0 0Z", "lime", stroke="pine", stroke_width=0.8)
    return document(66, 8, group(
        rect(0, 0, 66, 1, DIALOG_LINE),
        rect(0, 1, 66, 2, DIALOG_BAND),
        rect(0, 3, 66, 5, DIALOG_FILL),
        place(36, 3.6, leaf),
        place(30, 3.6, leaf, mirror=True),
        outlined(path("M33 0.6L37.4 4L33 7.4L28.6 4Z", "gold"), width=0.9),
        path("M33 2L35.4 4H30.6Z", "lemon"),
        transform="translate(0 8) scale(1 -1)" if bottom else None))


def prompt_corner(line, fill):
    return document(16, 16, rect(0, 0, 32, 32, line, 6), rect(2, 2, 30, 30, fill, 4),
                    circle(6.5, 6.5, 1.7, "gold", stroke=line, stroke_width=0.8))


def spinner():
    """Nine beads; the biggest runs round the ring."""
    def frame(head):
        beads = []
        for age in range(8, -1, -1):
            angle = 2 * math.pi * (head - age) / 9
            beads.append(circle(8 + 5.4 * math.sin(angle), 8 - 5.4 * math.cos(angle), 2.1 - 0.15 * age,
                                mix("gold", "teal", min(1, age / 5)), opacity=1 - 0.07 * age))
        return outlined(*beads, width=0.6)
    return strip(16, 16, [frame(head) for head in range(9)])


def cross(centre, reach, width):
    near, far = centre - reach, centre + reach
    return stroke(f"M{near} {near}L{far} {far}M{far} {near}L{near} {far}", "white", width)


def slot_star(face, light):
    return document(10, 10, outlined(star(5, 5.4, 4.8, 2.6, face), width=0.7), star(4.7, 5, 2.2, 1.2, light))


def age_badge(text, rim):
    return document(24, 24, outlined(circle(12, 12, 11.5, rim)), circle(12, 12, 8.8, "white"),
                    label(12, 15.2, text, 9, "ink"))


def flare():
    glow = radial_gradient("glow", (0, "white", 0.95), (0.45, "lemon", 0.55), (1, "lemon", 0))
    return document(24, 24, glow, ellipse(12, 12, 12, 12, "url(#glow)"), star(12, 12, 10, 2, "white", 4, opacity=0.85))


def generate(out):
    def texture(name, picture):
        out.picture(f"mainImage/myTexture2d{name}", picture)

    def picture(name, drawing):
        out.picture(f"mainImage/{name}", drawing)

    looks = ((mix("aqua", "teal", 0.3), mix("teal", "deep", 0.3), mix("deep", "ink", 0.15)),
             ("gold", mix("orange", "rust", 0.25), mix("rust", "ink", 0.15)))
    for state, tones in enumerate(looks):
        for i, piece in enumerate(("left", "mid", "right")):
            picture(f"btn{state}{piece}", document(10, 24, cut(10 * i, 0, key(30, 24, 7, *tones))))

    resting, pressed = ("cream", mix("gold", "lemon", 0.45), "amber"), ("white", mix("mint", "lime", 0.4), "green")
    texture("btnl", document(70, 26, key(70, 26, 7, *resting)))
    texture("btnlf", document(70, 26, key(70, 26, 7, *pressed)))
    texture("nut", document(32, 32, key(32, 32, 9, *resting)))
    for name in ("nutf", "nutF"):
        texture(name, document(32, 32, key(32, 32, 9, *pressed)))
    texture("btMenu1", menu_cell("sand", "tan", "wood", mix("night", "deep", 0.3)))
    texture("btMenu2", menu_cell("white", "gold", "amber", mix("night", "plum", 0.75)))
    texture("btX", document(16, 16, outlined(circle(8, 8, 7.5, "red")), circle(7.6, 7.4, 6.2, "coral"), cross(8, 2.6, 2.2)))
    texture("er", document(14, 14, circle(7, 7, 6, "tan"), cross(7, 2.2, 1.6)))
    texture("f", spinner())

    texture("tf", strip(29, 27, field(False) + field(True)))
    texture("imgPopup", tiled_box("sand", "tan", "wood", "peach"))
    texture("imgPopup2", tiled_box("lime", "green", "pine", "mint"))
    for i, colours in enumerate((("wood", "peach"), ("pine", "mint"), (PROMPT_LINE, PROMPT_FILL))):
        texture(f"bd{i}", prompt_corner(*colours))
    texture("bd3", document(7, 6, rect(0, 0, 20, 20, "black", 6), rect(1, 1, 20, 20, "white", 5)))
    tail = "M0.5 0.5Q1.5 6 8.2 7.4Q6 4.5 7.5 0.5"
    texture("gocnhon", document(9, 8, path(tail + "V0H0.5Z", "white"), stroke(tail, "black")))
    for i, corner in enumerate(((3, 2, False, False), (3, 13, False, True), (21, 2, True, False), (20, 14, True, True))):
        texture(f"goc{i + 1}", dialog_corner(*corner))
    texture("goc5", dialog_crest(bottom=False))
    texture("goc6", dialog_crest(bottom=True))

    picture("12+", age_badge("12+", "amber"))
    picture("18+", age_badge("18+", "red"))
    picture("new", document(22, 12, outlined(rect(0.5, 0.5, 21, 11, "red", 4)), label(11, 9, "MỚI", 7.5, "white")))
    picture("star", slot_star("gold", "lemon"))
    picture("starE", slot_star("mist", "white"))
    picture("star8", slot_star("violet", "lilac"))
    picture("flare", flare())
