"""The mounts. Each faces left, beats its wings in three frames, and carries a rider whose feet are at (19, 17)."""

from palette import mix
from svg import circle, ellipse, group, outlined, path, place, star, strip, stroke

BEATS = (-1, 0, 1)


def eye(x, y):
    return ellipse(x, y, 1.3, 1.8, "ink") + circle(x - 0.4, y - 0.7, 0.5, "white")


def sparkles(beat):
    spots = ((41, 9), (46, 33), (30, 36))
    return group(*(star(x, y, 1.6 + (i + beat) % 3 * 0.7, 0.7, "lemon", 4) for i, (x, y) in enumerate(spots)))


def carp(beat, skin, patch):
    tail = place(35, 23, path("M0 0Q6 -10 13 -8Q9 -2 9 0Q9 3 13 8Q6 9 0 2Z", patch), rotate=beat * 12)
    body = path("M2 24C4 15 24 13 37 22V25C26 33 5 33 2 24Z", skin)
    marks = (path("M14 16.6Q22 15.2 28 17.8Q25 24 19 22Q14 22 14 16.6Z", patch)
             + path("M5 27.5Q18 32 33 26Q20 34 5 27.5Z", mix(skin, "ink", 0.18)))
    fin = place(15, 26, path("M0 0Q4 10 13 9Q9 6 9 1Z", patch), rotate=beat * 22 - 8)
    whisker = stroke(f"M3 25.5Q0.5 29 {3 + beat} 32", "ink", 0.7)
    return outlined(tail, body) + marks + outlined(fin) + eye(7.5, 22) + whisker


def ray_body(beat, skin, belly):
    far_wing = path(f"M13 20Q22 {9 + 4 * beat} 36 {6 + 6 * beat}Q32 15 31 22Z", mix(skin, "ink", 0.2))
    tail = f"M34 23Q42 {22 + 3 * beat} 48 {19 - 3 * beat}"
    body = path("M3 22C6 15 26 15 36 23C26 29 8 29 3 22Z", skin) + path("M4 19.5Q0.5 19 1.5 22.5Q3 24 5 23Z", belly)
    return (stroke(tail, "ink", 2.8) + stroke(tail, skin, 1.2) + outlined(far_wing, body)
            + path("M6 24.4Q18 28 31 24.6Q18 29.6 6 24.4Z", belly) + eye(8.5, 21))


def ray_wing(beat, skin, belly):
    tip = (33, 33 + 5 * beat)
    wing = path(f"M12 22Q17 {tip[1]} {tip[0]} {tip[1]}Q28 27 30 22", mix(skin, "white", 0.15))
    return outlined(wing) + circle(20, 25 + beat, 1.3, belly) + circle(25, 27.5 + 2.2 * beat, 1, belly)


def beetle(beat, shell, trim):
    wings = (place(25, 19, ellipse(11, 0, 11, 3.6, "ice", opacity=0.9), rotate=angle + beat * 15) for angle in (-42, -18))
    legs = stroke("M14 29L12 35M21 30L21 36M28 29L31 35", "ink", 1.6)
    horn = path("M6 23Q0.5 20 2 11Q5 17 9 20Z", trim)
    back = path("M10 27C9 13 36 13 36 27Q24 33 10 27Z", shell)
    marks = stroke("M14 21Q17 18 22 18", mix(shell, "white", 0.5), 1.4) + circle(29, 24, 1.8, trim) + circle(22, 26, 1.4, trim)
    return outlined(*wings, width=0.7) + legs + outlined(horn, back, circle(8.5, 25, 5, "tan")) + marks + eye(7, 24.5)


def lantern_dragon(beat):
    """A festival dragon: a string of paper lanterns behind a head."""
    def lantern(index, x, y):
        at = (x, y + beat * (1.5 if index % 2 else -1.5) * (index > 0))
        ribs = ellipse(*at, 2.6, 6.2 - index * 0.6, "none", stroke="gold", stroke_width=0.8)
        return outlined(circle(*at, 7 - index * 0.6, "coral" if index % 2 else "red")) + ribs

    string = [lantern(i, x, y) for i, (x, y) in enumerate(((21, 24), (31, 28), (40, 34), (48, 31)))]
    tassel = place(52, 28, path("M0 0Q1 -9 6 -11Q7 -3 2 2Z", "gold"), rotate=beat * 10)
    head = (path("M11 18L14 9L15.5 19Z", "cream") + path("M1.5 23Q2 19 7 19Q17 15 17 25Q16 32 8 30Q1 30 1.5 23Z", "red")
            + path("M5 29.5Q8 38 13 30Z", "gold"))
    return outlined(tassel) + "".join(reversed(string)) + outlined(head) + circle(9, 22.5, 2.6, "white") + eye(8.6, 22.5)


def dragon_wing(beat):
    fan = path("M0 0L6 -21Q11 -16 17 -17Q17 -10 23 -7Q12 -4 0 0Z", "gold") + stroke("M0 0L17 -17", "amber", 0.8)
    return outlined(place(27, 23, fan, rotate=12 + beat * 14))


SHEETS = {
    "thucuoi10": lambda beat: carp(beat, "cream", "orange"),
    "thucuoi11": lambda beat: carp(beat, "gold", "red") + sparkles(beat),
    "thucuoi20": lambda beat: ray_body(beat, "blue", "ice"),
    "thucuoi21": lambda beat: ray_wing(beat, "blue", "ice"),
    "thucuoi22": lambda beat: ray_body(beat, "violet", "lemon") + sparkles(beat),
    "thucuoi23": lambda beat: ray_wing(beat, "violet", "lemon"),
    "thucuoi30": lambda beat: beetle(beat, "teal", "mint"),
    "thucuoi31": lambda beat: beetle(beat, "wine", "gold") + sparkles(beat),
}


def generate(out):
    for name, frame in SHEETS.items():
        out.picture(f"mainImage/myTexture2d{name}", strip(50, 40, [frame(beat) for beat in BEATS]))
    for name, frame in (("rong", lantern_dragon), ("canhrong", dragon_wing)):
        out.picture(f"mainImage/myTexture2d{name}", strip(60, 60, [frame(beat) for beat in BEATS]))
