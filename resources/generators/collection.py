"""The card collection's pictures, in the order and to the layout of RadarScr.cpp."""

from palette import mix
from svg import circle, document, element, outlined, path, rect, star, strip, stroke

RANKS = ["stone", "green", "teal", "blue", "violet", "amber", "red"]


def panel():
    well = lambda *box: rect(*box, "night", 4)
    return document(200, 219, outlined(rect(1, 1, 198, 217, "wood", 10)), rect(4, 4, 192, 211, "navy", 8),
                    well(49, 19, 102, 8), well(9, 46, 72, 70), well(13, 121, 64, 7), well(84, 46, 107, 83), well(19, 135, 162, 36))


def arrow(width, height, outline):
    return document(width, height, outlined(path(outline, "gold")))


def button(caption, colour):
    label = element("text", caption, x=25, y=16.5, text_anchor="middle", font_family="Roboto", font_weight="bold", font_size=10, fill="white")
    return document(50, 26, outlined(rect(1, 1, 48, 24, mix(colour, "ink", 0.3), 7)), rect(1.5, 1.5, 47, 20.5, colour, 6.5), label)


def slot(colour):
    return document(30, 30, rect(1, 1, 28, 28, mix(colour, "night", 0.5), 5, stroke=colour, stroke_width=1.5))


def frame(size, colour):
    shades = (mix(colour, "white", share) for share in (0, 0.4, 0.8, 0.4))
    outlines = (rect(1.2, 1.2, size - 2.4, size - 2.4, "none", 5, stroke=shade, stroke_width=2.2) for shade in shades)
    return strip(size, size, list(outlines))


def generate(out):
    pictures = [
        panel(),
        arrow(12, 16, "M10.5 1.5L1.5 8L10.5 14.5Z"),
        arrow(12, 16, "M1.5 1.5L10.5 8L1.5 14.5Z"),
        arrow(10, 7, "M1 1H9L5 6Z"),
        document(14, 16, stroke("M4 8V5a3 3 0 0 1 6 0V8", "mist", 1.8), outlined(rect(1.5, 7, 11, 8, "gold", 2)), circle(7, 11, 1.2, "ink")),
        button("Dùng", "green"),
        button("Tháo", "amber"),
        *(slot(colour) for colour in RANKS),
        button("Đã dùng", "teal"),
        button("Tất cả", "teal"),
        button("Đóng", "red"),
        document(100, 6, rect(0, 0, 100, 6, "gold", 3)),
        document(62, 5, rect(0, 0, 62, 5, "lime", 2.5)),
        slot("slate"),
        document(10, 10, outlined(circle(5, 5, 4.4, "green"), width=0.7), stroke("M3 5.2L4.5 6.7L7.2 3.6", "white", 1.2)),
        frame(28, "lime"),
        frame(30, "gold"),
        strip(11, 11, [star(5.5, 5.5, size, size / 3.5, "white", 4) for size in (2, 3.5, 5.2, 3.5)]),
    ]
    for number, svg in enumerate(pictures):
        out.picture(f"radar/{number}", svg)
