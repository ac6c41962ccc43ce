"""What drifts through a map's sky: rain, leaves, snow, stars, fog and a passing airship."""

from svg import circle, document, ellipse, outlined, path, place, radial_gradient, rect, star, strip, stroke

# Frame height and colour; each leaf tumbles through four frames.
LEAVES = {"lacay": (10, "lime"), "lacay2": (18, "green"), "lacay3": (14, "aqua"), "lacay4": (14, "amber"), "lacay5": (12, "lilac")}


def leaf(size, colour, turn):
    blade = path("M-4 0Q0 -3.6 4 0Q0 3.6 -4 0Z", colour) + stroke("M-4 0H2.5", "pine", 0.4, opacity=0.6)
    return place(size / 2, size / 2, blade, rotate=45 * turn - 20, scale=size / 11)


def snowflake(turn):
    arms = (place(0, 0, stroke("M-5 0H5M-4.2 -1.4L-3 0L-4.2 1.4M4.2 -1.4L3 0L4.2 1.4", "white", 0.9), rotate=a) for a in (0, 60, 120))
    return place(7, 7, *arms, rotate=15 * turn)


def mist(width, height, opacity, puffs):
    soft = radial_gradient("soft", (0, "white", opacity), (1, "white", 0))
    # Each puff also stands one width to either side, so that the band repeats without a seam.
    shapes = (ellipse(x + shift, y, rx, ry, "url(#soft)") for x, y, rx, ry in puffs for shift in (-width, 0, width))
    return document(width, height, soft, *shapes)


def flame(length):
    return path(f"M20 1Q{20 - length} 4 {20 - length} 4Q{20 - length} 4 20 7Z", "orange") + path(f"M20 2.6L{20 - length / 2} 4L20 5.4Z", "lemon")


def airship():
    fin = path("M2 6L12 12L4 20Z", "coral")
    return document(44, 28, outlined(fin, rect(16, 19, 15, 6, "wood", 2.5), ellipse(24, 12, 18, 9, "cream")),
                    stroke("M8 12H41", "coral", 2.5), circle(21, 22.5, 1, "lemon"), circle(26, 22.5, 1, "lemon"))


def generate(out):
    pictures = {
        "mua": strip(13, 10, [stroke("M4 9L2.5 6M6.5 8.5V5M9 9L10.5 6", "ice", 0.8), ellipse(6.5, 8.5, 5, 1, "none", stroke="ice", stroke_width=0.7)]),
        "mua1": document(6, 14, stroke("M5 1L1 13", "ice", 1, opacity=0.85)),
        "mua2": document(4, 9, stroke("M3.3 1L0.7 8", "ice", 0.7, opacity=0.55)),
        "tuyet": strip(16, 16, [circle(8, 8, radius, "white", opacity=0.9) for radius in (1.6, 2.6)]),
        "bongtuyet": strip(14, 14, [snowflake(turn) for turn in range(4)]),
        "sao": strip(16, 16, [star(8, 8, size, size / 3.5, "lemon", 4) for size in (2.5, 4.5, 7)]),
        "ship": airship(),
        "fire1": strip(20, 8, [flame(12), flame(18)]),
        "fire2": strip(8, 18, [place(0, 19, flame(length), rotate=-90) for length in (11, 17)]),
        "cham-tron1": document(4, 4, circle(2, 2, 1.6, "lemon", opacity=0.7)),
        "cham-tron2": document(8, 8, circle(4, 4, 3.8, "lemon", opacity=0.3), circle(4, 4, 2, "cream")),
        "fog1": mist(200, 60, 0.6, [(80, 32, 70, 24), (125, 26, 65, 20)]),
    }
    pictures |= {name: strip(size, size, [leaf(size, colour, turn) for turn in range(4)]) for name, (size, colour) in LEAVES.items()}
    for name, svg in pictures.items():
        out.picture(f"bg/{name}", svg)

    # The client magnifies the fog itself.
    out.unzoomed_picture("bg/fog0", mist(287, 50, 0.35, [(40, 26, 90, 22), (140, 22, 80, 18), (230, 28, 90, 20)]))

    for number, width in ((1, 14), (2, 24)):
        out.picture(f"mainImage/myTexture2dwater{number}", document(width, 3, rect(0, 0.5, width, 1.6, "white", 0.8, opacity=0.55)))
