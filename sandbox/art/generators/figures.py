"""Heads, bodies, legs and portraits. Figures face right; a head and a body are drawn around the neck, legs around the hip."""

from collections import namedtuple

from palette import mix
from svg import circle, document, ellipse, group, outlined, path, place, rect, stroke

Head = namedtuple("Head", "skin hair style ears", defaults=["round"])
Outfit = namedtuple("Outfit", "skin shirt trim trousers boots")

SEA_SKIN = mix("sky", "ice", 0.45)
SAND_SKIN = mix("skin", "amber", 0.3)

HEADS = {
    # The three of each race that a new character can have.
    64: Head("skin", "bark", "crop"),
    30: Head("skin", "night", "bun"),
    31: Head("skin", "amber", "hat"),
    9: Head(SEA_SKIN, "navy", "wave", "fin"),
    29: Head(SEA_SKIN, "lilac", "bob", "fin"),
    32: Head(SEA_SKIN, "teal", "tail", "fin"),
    6: Head(SAND_SKIN, "rust", "crop", "fox"),
    27: Head(SAND_SKIN, "cream", "tail", "fox"),
    28: Head(SAND_SKIN, "wine", "bob", "fox"),
    # Townsfolk. The body and the legs of each are the next two parts.
    40: Head("skin", "wood", "goggles"),
    43: Head("skin", "mist", "beard"),
    46: Head("skin", "stone", "bun"),
    49: Head(SAND_SKIN, "gold", "hat", "fox"),
    52: Head(SEA_SKIN, "pink", "bun", "fin"),
    55: Head("skin", "red", "wave"),
    58: Head("lilac", "plum", "crown", "fox"),
    # One head in two frames.
    542: Head("skin", "coral", "wave"),
    543: Head("skin", "orange", "wave"),
    # The head on which the client lets an eye glint.
    934: Head("skin", "ink", "wave", "fox"),
    # The giant form, with its body and legs.
    61: Head("tan", "bark", "wave", "fox"),
}

# By the ids of the body and the legs.
OUTFITS = {
    # The bare figure of each race: a plain vest, plain breeches and bare feet.
    (1, 2): Outfit("skin", "paper", "mist", "sand", "skin"),
    (12, 13): Outfit(SEA_SKIN, "paper", "mist", "sand", SEA_SKIN),
    (7, 8): Outfit(SAND_SKIN, "paper", "mist", "sand", SAND_SKIN),
    # The shirt and the trousers of each race.
    (65, 66): Outfit("skin", "teal", "lemon", "navy", "wood"),
    (67, 68): Outfit(SEA_SKIN, "violet", "cream", "plum", "gold"),
    (69, 70): Outfit(SAND_SKIN, "coral", "cream", "bark", "sand"),
    (41, 42): Outfit("skin", "blue", "white", "slate", "bark"),
    (44, 45): Outfit("skin", "cream", "gold", "tan", "wood"),
    (47, 48): Outfit("skin", "wine", "pink", "plum", "bark"),
    (50, 51): Outfit(SAND_SKIN, "green", "gold", "wood", "bark"),
    (53, 54): Outfit(SEA_SKIN, "white", "aqua", "teal", "navy"),
    (56, 57): Outfit("skin", "stone", "red", "slate", "ink"),
    (59, 60): Outfit("lilac", "night", "gold", "plum", "red"),
    (62, 63): Outfit("tan", "bark", "sand", "bark", "tan"),
}

FLASH = Outfit(*["ice"] * 5)

# The far and the near hand of each body picture.
ARMS = [
    ((8, 0), (6, -3)), ((6, 6), (-5, 7)), ((-7, 5), (6, 4)), ((-4, 7), (3, 7)), ((7, 3), (-7, 5)), ((5, 6), (-4, 7)),
    ((-5, 6), (5, 6)), ((8, 2), (-9, 4)), ((11, -4), (-11, -3)), ((13, -8), (-13, -8)), ((-5, 5), (14, 1)),
    ((7, 2), (-9, 3)), ((7, 3), (-9, 0)), ((-7, 4), (11, 6)), ((5, 6), (12, 0)), ((12, 0), (12, 4)), ((8, 2), (-9, 4)),
]

# The far and the near foot of each picture of the legs.
STRIDES = [
    ((-9, 3), (-7, 6)), ((3, 7), (-3, 7)), ((7, 5), (-7, 4)), ((2, 5), (-4, 3)), ((-7, 4), (6, 6)), ((-3, 4), (2, 7)),
    ((5, 6), (-5, 5)), ((4, 4), (-3, 8)), ((3, 8), (-3, 7)), ((6, 6), (-7, 6)), ((-2, 8), (11, -6)),
    ((-3, 8), (13, -1)), ((-2, 7), (11, 1)), ((4, 4), (-3, 8)),
]

FRINGE = "M-10.3 -7C-12 -21 11 -23 10.8 -11Q8 -11.5 6.5 -14.5Q3.5 -11 0.5 -14Q-2 -11 -5.5 -11L-6 -6Z"


def shade(colour):
    return mix(colour, "ink", 0.25)


def limb(start, end, colour, width):
    line = f"M{start[0]} {start[1]}L{end[0]} {end[1]}"
    return stroke(line, "ink", width + 1.6) + stroke(line, colour, width)


def hair_layers(head):
    """What lies behind the face, and what in front of it."""
    hair = head.hair
    fringe = path(FRINGE, hair) + stroke("M-5 -16.5Q-1 -19 4 -17.8", mix(hair, "white", 0.4), 1.2)
    return {
        "crop": ("", path("M-2 -19Q-1 -24 4 -23Q1.5 -22 2 -19Z", hair) + fringe),
        "bun": (circle(-5, -20.5, 4.2, hair), fringe + stroke("M-8.5 -17.5L-2.5 -19.3", "coral", 1.6)),
        "bob": (path("M-12 -1C-15 -24 14 -26 12 -3Q6 0 0 -2Q-6 1 -12 -1Z", shade(hair)), fringe),
        "tail": (path("M-8 -16C-17 -19 -16 -6 -13 -1C-12 -6 -10 -8 -8 -9Z", hair), fringe),
        "wave": (path("M-10 -12C-15 -20 -6 -22 -4 -21C-1 -26 9 -25 12 -18Q8 -20 6 -17Z", hair), fringe),
        "hat": ("", fringe + path("M-14.5 -13.5L0 -24.5L14.5 -13.5Q0 -10.5 -14.5 -13.5Z", "paper")
                + stroke("M-7 -18.5Q0 -17 7 -18.5", "tan", 0.8)),
        "goggles": ("", fringe + stroke("M-10 -14Q0 -17 10 -15", "bark", 2)
                    + circle(1, -16.5, 2.8, "sky") + circle(7, -16.2, 2.6, "sky")),
        "beard": (circle(-9, -11, 3, hair), path("M-3 -4Q4 -6 10 -4Q9 3 4 3.4Q-2 3 -3 -4Z", "white")),
        "crown": ("", fringe + path("M-4 -18L-5 -24L-1.5 -21.5L1 -25L3.5 -21.5L7 -24L6 -18Z", "gold")),
    }[head.style]


def draw_head(head, determined=False):
    behind, front = hair_layers(head)
    ears_behind, ear = {
        "round": ("", circle(-7, -6.5, 2, head.skin)),
        "fin": ("", path("M-6 -5L-14 -6L-11.5 -8.5L-14.5 -12L-6 -9Z", "aqua")),
        "fox": (path("M-9.5 -13L-10 -24L-2 -18Z", head.hair) + path("M3 -18L9 -24.5L10 -13Z", head.hair), ""),
    }[head.ears]
    eyes = "".join(ellipse(x, -7.8, 1.35, 2.1, "ink") + circle(x + 0.4, -8.6, 0.55, "white") for x in (1, 7))
    mood = stroke("M-1 -11.2L2.6 -10M9 -11.2L5.6 -10M3.2 -3.4H5.4" if determined else "M2.8 -3.9Q4.2 -2.6 5.6 -3.9", "ink", 0.7)
    return (outlined(behind, ears_behind, ellipse(0.3, -9, 10, 8.8, head.skin), width=0.8)
            + ellipse(-1.8, -4.6, 1.8, 1.1, "coral", opacity=0.4) + eyes + mood + outlined(front, ear, width=0.8))


def draw_body(outfit, hands):
    def arm(shoulder, hand, sleeve):
        return limb(shoulder, hand, sleeve, 2.6) + outlined(circle(*hand, 2.1, outfit.skin), width=0.8)

    far, near = hands
    torso = path("M-3.5 0H3.5Q5.2 3 5.4 8.4H-5.4Q-5.2 3 -3.5 0Z", outfit.shirt) + rect(-5.2, 5.8, 10.4, 1.6, outfit.trim)
    scarf = path("M-4.5 -0.6Q0 1 5 -0.6Q4 2.8 0.5 3Q-4 2.6 -4.5 -0.6Z", outfit.trim)
    return arm((2.5, 2), far, shade(outfit.shirt)) + outlined(torso, scarf, width=0.8) + arm((-2.5, 2.4), near, outfit.shirt)


def draw_legs(outfit, feet):
    def leg(hip, foot, colour):
        boot = ellipse(foot[0] + 0.8, foot[1] - 0.5, 2.9, 1.7, outfit.boots)
        return limb((hip, 0.5), (foot[0], foot[1] - 1.5), colour, 3.2) + outlined(boot, width=0.8)

    return leg(2, feet[0], shade(outfit.trousers)) + leg(-2, feet[1], outfit.trousers)


def add_head(out, part, head):
    """The last picture of each part is the pale after-image of a fast move. The portrait is the head alone, since it
    stands for the character whatever it wears."""
    looks = [draw_head(head), draw_head(head, determined=True), draw_head(head._replace(skin="ice", hair="white"))]
    for index, look in enumerate(looks):
        out.picture(f"icons/head_{part}_{index}", document(32, 30, place(16, 26, look)))
    out.picture(f"icons/avatar_{part}", document(48, 50, place(24, 46, draw_head(head), scale=1.6)))


def add_outfit(out, body, leg, outfit):
    for index, hands in enumerate(ARMS):
        look = draw_body(FLASH if index == len(ARMS) - 1 else outfit, hands)
        out.picture(f"icons/body_{body}_{index}", document(36, 30, place(18, 16, look)))
    for index, feet in enumerate(STRIDES):
        look = draw_legs(FLASH if index == len(STRIDES) - 1 else outfit, feet)
        out.picture(f"icons/leg_{leg}_{index}", document(36, 26, place(18, 12, look)))


def mascot():
    """The seedling that carries notices."""
    eyes = ellipse(9, 14.5, 1.2, 1.8, "ink") + ellipse(16, 14.5, 1.2, 1.8, "ink")
    leaves = path("M12 7Q5 7 5 1.5Q11 1 12 7Z", "lime") + path("M12 7Q13 2 19 2Q19 7 12 7Z", "green")
    return outlined(leaves, ellipse(12, 15, 9.5, 8, "lemon")) + eyes + stroke("M11 18Q12.5 19.5 14 18", "ink", 0.8)


def generate(out):
    for part, head in HEADS.items():
        add_head(out, part, head)
    for (body, leg), outfit in OUTFITS.items():
        add_outfit(out, body, leg, outfit)

    for name in ("icons/0", "icons/mascot_0", "files/Big0"):
        out.picture(name, document(24, 24, mascot()))
    out.picture("icons/mascot_2", document(42, 42, group(mascot(), transform="scale(1.75)")))

    # Marks that the client draws on a character by their fixed numbers.
    halo = ellipse(8, 3.5, 6.5, 2.2, "none", stroke="lemon", stroke_width=1.6)
    out.picture("icons/79", document(16, 7, halo))
    out.picture("icons/834", document(26, 22, outlined(ellipse(13, 12, 10, 9, "ice"))))
    out.picture("icons/290", document(24, 14, outlined(rect(2, 8, 20, 4, "stone", 2), rect(8, 3, 8, 10, "gold", 2))))
    for icon, height in ((1195, 2.6), (1196, 0.6)):
        eyes = (ellipse(x, 4, 1.8, height, "white") for x in (4, 10))
        out.picture(f"icons/{icon}", document(14, 8, outlined(*eyes)))
