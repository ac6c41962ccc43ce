"""The side panel's small pictures: currencies, arrows, the guide's hand and the marks of item options."""

from svg import circle, document, ellipse, group, outlined, path, place, polygon, rect, star, stroke


def hand():
    outline = ("M12.2 1.2C13.4 2 13 3.2 12.4 4.2L10.8 6.8C12.4 7.6 12.6 9 11.8 10.4L9.8 13.2L3 9.6"
               "C2.4 7.6 2.4 5.4 3.4 4.2C4.4 3.2 5.6 4 5.8 5.8L7.2 5.4L9.8 1.8C10.4 0.9 11.4 0.7 12.2 1.2Z")
    cuff = polygon([(2.4, 9.6), (9.8, 13.4), (8.6, 15.4), (1, 11.8)], "blue")
    creases = stroke("M10.6 7L9.4 8.8M11.6 9.6L10.2 10.4", "stone", 0.7)
    return document(14, 16, outlined(path(outline, "white"), cuff), creases)


def arrow(colour, light, turn):
    head = polygon([(0, -3.8), (3.8, 0.4), (1.6, 0.4), (1.6, 3.8), (-1.6, 3.8), (-1.6, 0.4), (-3.8, 0.4)], colour)
    return document(9, 9, place(4.5, 4.5, outlined(head), stroke("M0 -1.8V2.2", light, 0.9), rotate=turn))


def coin():
    return document(12, 12, outlined(circle(6, 6, 5.2, "amber")), circle(5.7, 5.7, 4.2, "gold"),
                    star(5.9, 6.1, 2.9, 1.4, "amber"), stroke("M2.8 5A3.4 3.4 0 0 1 5 2.7", "cream", 0.9))


def gem(body, light, shade):
    shape = [(3, 1), (9, 1), (11.4, 4.2), (6, 10.4), (0.6, 4.2)]
    return document(12, 11, polygon(shape, body), polygon([(3, 1), (6, 1), (4, 4.2), (0.6, 4.2)], light),
                    polygon([(8, 4.2), (11.4, 4.2), (6, 10.4)], shade), stroke("M1 4.2H11", light, 0.5),
                    outlined(polygon(shape, "none")))


def gold_bar():
    shape = [(3.4, 1.5), (10.6, 1.5), (13.3, 8.5), (0.7, 8.5)]
    return document(14, 10, polygon(shape, "gold"), polygon([(3.4, 1.5), (10.6, 1.5), (11, 4), (3, 4)], "lemon"),
                    polygon([(10.6, 1.5), (13.3, 8.5), (11, 8.5), (10, 4)], "amber"), outlined(polygon(shape, "none")))


def ticket():
    shape = "M1 1.5H13V4A1.2 1.2 0 0 0 13 6.4V9H1V6.4A1.2 1.2 0 0 0 1 4Z"
    return document(14, 10, outlined(path(shape, "coral")), star(5.8, 5.4, 2.6, 1.2, "lemon"),
                    stroke("M10 3V8", "cream", 0.6, stroke_dasharray="0.6 1.2"))


def top_star():
    return document(10, 10, outlined(star(5, 5.4, 4.6, 2.3, "violet"), width=0.8), star(4.8, 5.1, 2.2, 1.1, "ice"))


def badge():
    """What an option's mark sits on."""
    return group(outlined(rect(0.5, 0.5, 10, 10, "slate", 3)), stroke("M2 4A2 2 0 0 1 4 2", "stone", 0.8))


def glyphs():
    """Each fits 11 × 11."""
    return {
        "o_1": group(path("M5.5 1.8L8.6 5.5L5.5 9.2L2.4 5.5Z", "sky"), path("M5.5 1.8L5.5 5.5L2.4 5.5Z", "ice")),
        "o_2": path("M6.8 2.2A3.4 3.4 0 1 0 8.8 7A2.9 2.9 0 0 1 6.8 2.2Z", "lemon"),
        "o_3": group(star(5.5, 5.5, 4, 2.4, "orange", 8), circle(5.5, 5.5, 1.9, "gold")),
        "o_4": path("M5.5 1.8L8.8 5.6H6.8V9H4.2V5.6H2.2Z", "lime"),
        "o_5": group(path("M5.5 1.6C9 5 9 9.2 5.5 9.2S2 6 4 4C4.4 5.4 5.6 4.4 5.5 1.6Z", "coral"),
                     ellipse(5.5, 7.4, 1.2, 1.5, "lemon")),
        "20606": star(5.5, 5.5, 4.2, 1.5, "aqua", 4),
        "29505": group(stroke("M5.5 2.6A2.9 2.9 0 1 1 5.4 2.6", "lilac", 1.4), circle(5.5, 2.8, 1.4, "pink")),
    }


def seal(colour, light):
    shape = "M6 0.8L10.8 2.6V6C10.8 8.6 8.6 10.4 6 11.3C3.4 10.4 1.2 8.6 1.2 6V2.6Z"
    return document(12, 12, outlined(path(shape, colour)), star(6, 5.9, 3, 1.3, light, 4))


SEALS = {"11706": ("blue", "ice"), "11707": ("green", "mint"), "11708": ("red", "blush"),
         "11709": ("amber", "lemon"), "13418": ("violet", "lilac"), "20613": ("teal", "aqua")}


def generate(out):
    pictures = {
        "myTexture2dbantay": hand(),
        "myTexture2dup": arrow("green", "mint", 0),
        "myTexture2ddown": arrow("red", "blush", 180),
        "myTexture2dimgMoney": coin(),
        "myTexture2dimgDiamond": gem("teal", "aqua", "deep"),
        "luongkhoa": gem("red", "blush", "wine"),
        "thoivang": gold_bar(),
        "ticket12": ticket(),
        "star10": top_star(),
        "o_0": document(11, 11, badge()),
        # In the box a mark is drawn 7 pixels higher than its frame, which hangs below it as a ribbon.
        "o_00": document(11, 18, outlined(path("M2.5 8H8.5V17L5.5 14.6L2.5 17Z", "coral")), badge()),
    }
    pictures |= {name: document(11, 11, glyph) for name, glyph in glyphs().items()}
    pictures |= {name: seal(*colours) for name, colours in SEALS.items()}
    for name, picture in pictures.items():
        out.picture(f"mainImage/{name}", picture)
