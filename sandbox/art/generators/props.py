"""The background items that stand on the maps."""

from palette import mix
from svg import circle, document, ellipse, outlined, path, place, rect, strip, stroke


def crown(*blobs):
    return (outlined(*(circle(x, y, r, "green") for x, y, r in blobs))
            + "".join(circle(x, y, r - 1, "green") for x, y, r in blobs)
            + "".join(ellipse(x - r / 5, y - r / 3, r * 0.6, r * 0.45, mix("green", "lime", 0.6)) for x, y, r in blobs))


def tree():
    trunk = path("M37 128Q45 110 43 84L30 62L35 59L48 74L60 56L65 60L54 84Q52 110 61 128Z", "wood")
    return document(96, 128, outlined(trunk), stroke("M48 120Q50 104 48 92", "bark", 1),
                    crown((23, 50, 21), (73, 48, 21), (48, 29, 27), (48, 54, 18)))


def house():
    windows = (circle(x, 64, 8, "ice") + stroke(f"M{x - 8} 64h16M{x} 56v16", "wood", 1.2) for x in (31, 89))
    return document(120, 96, outlined(
        rect(82, 8, 11, 24, "stone"), rect(14, 42, 92, 54, "cream"), rect(14, 86, 92, 10, "sand"),
        path("M3 46Q28 38 38 12H82Q92 38 117 46Q60 54 3 46Z", "rust"), path("M49 96V70Q60 54 71 70V96Z", "wood"),
        *windows, circle(66, 82, 1.4, "gold")), stroke("M32 25H88M23 36Q60 40 97 36", "wine", 1))


def fence():
    posts = (path(f"M{x} 22V5l3-4l3 4V22Z", "tan") for x in (3, 15, 27, 39))
    return document(48, 22, outlined(rect(0, 8, 48, 3, "wood"), rect(0, 15, 48, 3, "wood"), *posts))


def lantern():
    return document(20, 60, outlined(rect(8.5, 18, 3, 42, "bark"), ellipse(10, 12, 7.5, 9, "coral"),
                                     rect(6, 1.5, 8, 3, "gold")), ellipse(10, 12, 3, 7, "lemon"))


def reeds():
    blades = (path(f"M{x - 5} 110Q{x} 50 {x + lean} {top}Q{x + 5} 60 {x + 5} 110Z", "pine")
              for x, lean, top in ((14, -12, 30), (24, -4, 6), (34, 9, 18), (44, 16, 44)))
    return document(64, 110, outlined(*blades))


def blossom(colour):
    petals = (place(8, 8, ellipse(0, -2.8, 1.9, 2.6, colour), rotate=72 * turn) for turn in range(5))
    return place(0, 0, *petals, circle(8, 8, 1.3, "amber"))


def generate(out):
    # What falls in the New Year's weather.
    out.picture("icons/11120", strip(16, 16, [blossom("pink"), blossom("lemon")]))
    bush = document(48, 22, crown((12, 18, 10), (36, 18, 10), (24, 14, 12)), circle(19, 11, 1.6, "pink"),
                    circle(33, 15, 1.6, "lemon"))
    for number, picture in enumerate((tree(), house(), fence(), lantern(), bush, reeds()), 1):
        out.picture(f"scenery/{number}", picture)
