"""Icons of the basic items and the first skill."""

from palette import mix
from svg import circle, document, ellipse, outlined, path, rect, star, stroke

SIZE = 20


def item_icon(out, name, *shapes):
    out.picture(f"icons/{name}", document(SIZE, SIZE, outlined(*shapes)))


def shirt(colour, trim):
    return (path("M7 3L1.5 6.5L3.5 10L5.5 9V17.5H14.5V9L16.5 10L18.5 6.5L13 3Z", colour)
            + path("M7 3Q10 8 13 3Z", trim) + rect(5.5, 13, 9, 2, trim))


def trousers(colour):
    return path("M5 3H15L16.5 17.5H11.5L10 9L8.5 17.5H3.5Z", colour) + rect(5, 2.5, 10, 2.5, "sand")


def gem(colour):
    return (path("M6 4H14L18 9L10 18L2 9Z", colour)
            + path("M6 4H14L13 9H7Z", mix(colour, "white", 0.55), stroke="none") + stroke("M2 9H18", "ink", 0.5))


def ticket(colour):
    return path("M2 5H18V8.5Q16 10 18 11.5V15H2V11.5Q4 10 2 8.5Z", colour) + star(10, 10.3, 3.6, 1.7, "white", stroke="none")


def fist(colour):
    return rect(4, 4, 12.5, 10.5, colour, 4) + rect(6, 14, 8.5, 3.5, "cream", 1) + stroke("M8.2 4.5V8M12.2 4.5V8", "ink", 0.8)


ICONS = {
    "shirt0": shirt("teal", "lemon"), "shirt1": shirt("violet", "cream"), "shirt2": shirt("coral", "cream"),
    "trousers0": trousers("navy"), "trousers1": trousers("plum"), "trousers2": trousers("wood"),
    "gloves": fist("tan"),
    "shoes": path("M5 3H12V10Q18 11 18 16.5H4Z", "wood") + rect(4.5, 2.5, 8, 3, "cream", 1) + rect(3.5, 15, 15, 2.5, "sand", 1),
    "compass": circle(10, 10, 8, "gold") + circle(10, 10, 5.6, "cream") + path("M13 6L11.3 11L7 14L8.7 9Z", "red"),
    "bean": path("M3 12C2 5 9 2 12 4C14 6 12 8 15 9C19 11 17 17 11 17C6 17 3.5 15 3 12Z", "lime")
            + stroke("M6 10Q6.5 7 9 6.5", "mint", 1.5),
    "coins": "".join(ellipse(x, y, 5.5, 3, "gold") for x, y in ((7, 15), (13, 13.5), (8, 10.5), (11, 7))),
    "gem": gem("green"), "ruby": gem("red"),
    "ticket": ticket("blue"), "goldTicket": ticket("amber"),
    "shard": path("M3 15L6 6L12 3L17 10L15 17Z", "stone") + path("M6 6L12 3L11 10Z", "mist"),
    "stone": path("M4 8L10 3L16 8L14 16H6Z", "sky") + path("M4 8L10 3L10 10Z", "mist") + stroke("M4 8H16", "ink", 0.5),
    "earring": stroke("M10 9V6Q14 5 12 2.5Q9 1 8 4", "amber", 1.6) + path("M10 8Q17 15 10 18Q3 15 10 8Z", "sky"),
    "goldBar": path("M5 6H15L18.5 15H1.5Z", "gold") + path("M5 6H15L16 9H4Z", "lemon"),
    "dewdrop": path("M10 2Q16 10 15.5 13Q15 18 10 18Q5 18 4.5 13Q4 10 10 2Z", "sky")
               + stroke("M7.5 12.5Q7.5 9.5 9.5 7.5", "white", 1.4),
}


def skill_icon(out, name, colour, *shapes):
    out.picture(f"icons/{name}", document(SIZE, SIZE, rect(0, 0, SIZE, SIZE, colour, 3), outlined(*shapes)))


def generate(out):
    for name, shapes in ICONS.items():
        item_icon(out, name, shapes)
    item_icon(out, "542", ICONS["bean"])  # The client draws this number on its potion button.
    skill_icon(out, "punch", "orange", fist("skin"))
