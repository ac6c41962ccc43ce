"""Flags, clan icons, the panel's small icons, and what the fair shows: balls, cards and the captcha."""

from palette import mix
from svg import circle, document, ellipse, outlined, path, place, rect, star, stroke

FLAGS = ("white", "blue", "red", "violet", "gold", "green", "pink", "orange", "slate")
RAINBOW = ("coral", "amber", "lemon", "lime", "aqua", "sky", "lilac")
DIGITS = {"4": "M6 12V0L0 8H8", "1": "M1 3L4 0V12", "7": "M0 0H8L3 12", "3": "M0 1Q9-2 4 5.5Q12 12 0 12",
          "2": "M0 3Q4-3 7 3L0 12H8"}


def badge(colour, *shapes):
    return rect(0, 0, 20, 20, colour, 3) + outlined(*shapes)


PANEL_ICONS = {
    7223: outlined(circle(10, 10, 8, "amber"), star(10, 10.3, 5, 2.3, "white", stroke="none")),
    567: badge("blush", path("M10 17C0 10 4 1 10 7C16 1 20 10 10 17Z", "red")),
    569: badge("ice", path("M10 2Q20 15 10 17.5Q0 15 10 2Z", "blue")),
    568: badge("peach", path("M16.5 3.5V7L8 15L5 12L13 3.5Z", "mist"), stroke("M3.5 10.5L9.5 16.5M3 17L6 14", "wood", 2)),
    721: badge("mint", path("M10 2.5L16.5 5Q17 14 10 17.5Q3 14 3.5 5Z", "teal")),
    719: badge("lilac", path("M12 2L4 11.5H9L8 18L16 8.5H11Z", "lemon")),
}


def generate(out):
    def icon(name, *shapes, size=20):
        out.picture(f"icons/{name}", document(size, size, *shapes))

    for number, shapes in PANEL_ICONS.items():
        icon(number, shapes)
    icon(526, outlined(path("M4 38V18Q4 7 14 7H30Q40 7 40 18V38Z", "wood"), rect(4, 19, 36, 3, "gold"),
                       rect(10, 7.5, 3, 30.5, "gold"), rect(31, 7.5, 3, 30.5, "gold"), rect(18.5, 17, 7, 9, "lemon", 2)),
         size=44)
    icon(561, outlined(rect(20, 4, 4, 38, "bark"), path("M8 8H35L41 13.5L35 19H8Z", "sand"),
                       path("M36 22H9L3 27.5L9 33H36Z", "tan")), size=44)
    for i, colour in enumerate(FLAGS):
        icon(f"flag{i}", outlined(rect(3.5, 2, 1.8, 16.5, "wood"), path("M5 3Q10 1 17 6.5Q11 12 5 10.5Z", colour)))
    for i, colour in enumerate(("red", "blue", "green")):
        icon(f"clan{i}", outlined(path("M3.5 2H16.5V18L10 14L3.5 18Z", colour)), star(10, 8, 4, 1.8, "lemon"))
    for i, colour in enumerate(RAINBOW):
        icon(f"ball_{i}", outlined(circle(10, 10, 8.5, colour)), stroke("M2.5 12Q7 7 10 11T17.5 9", "white", 1.4),
             ellipse(7, 5.5, 2.5, 1.5, mix(colour, "white", 0.7)))
        icon(f"card_{i}", outlined(rect(3, 1.5, 14, 17, colour, 2)), rect(5, 3.5, 10, 13, "cream", 1),
             star(10, 10, 4.5, 2, mix(colour, "ink", 0.3), points=3 + i))

    digits = (place(6 + 11 * i, 5, stroke(DIGITS[digit], "navy", 1.8), rotate=8 - 16 * (i % 2))
              for i, digit in enumerate("41732"))
    out.picture("captcha", document(64, 22, outlined(rect(1, 1, 62, 20, "cream", 4)),
                                    stroke("M3 15Q18 2 32 12T61 7", "sky", 1), *digits))
