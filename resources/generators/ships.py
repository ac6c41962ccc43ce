"""The ships that fetch characters and carry them between planets, and the captcha's creature. Ships face left."""

from palette import mix
from svg import circle, document, ellipse, outlined, path, place, rect, strip, stroke

# The colour of each planet's small ship, and how far before its middle and above its foot the pilot's head begins.
SMALL_SHIPS = {1: ("teal", 15, 40), 2: ("violet", 7, 55), 3: ("coral", 18, 52)}


def porthole(x, y, radius):
    return circle(x, y, radius, "gold") + circle(x, y, radius * 0.68, "sky")


def small_ship(colour, cockpit_x, cockpit_top):
    """Drawn over the pilot's head, which shows through the glass."""
    deck = 26 - cockpit_top
    belly = min(deck + 22, -3)
    glass = path(f"M{-cockpit_x - 17} {deck}a17 25 0 0 1 34 0Z", "ice", fill_opacity=0.3)
    legs = stroke(f"M-20 {belly - 4}L-25 -1.5h-4M20 {belly - 4}L25 -1.5h4", "slate", 2.5)
    fin = path(f"M18 {deck}L33 {deck - 17}L41 {deck - 17}L38 {deck + 2}Z", "gold")
    hull = path(f"M-44 {deck}H41Q44 {belly} 22 {belly}H-18Q-38 {belly} -44 {deck}Z", colour)
    rim = rect(-45, deck - 1.5, 88, 4, "cream", 2)
    shine = stroke(f"M{-cockpit_x - 11} {deck - 12}q2 -7 7 -9", "white", 1.5)
    return document(96, 60, place(48, 60, legs, outlined(fin, glass, hull, rim), shine))


def large_ship(is_open):
    """The open one is drawn 11 pixels further back and 2 lower, to make room for its ramp."""
    door = rect(-24, -36, 18, 26, "night" if is_open else "sand", 6)
    ramp = path("M-24 -12L-50 -1H-34L-6 -10Z", "tan") if is_open else ""
    body = outlined(path("M16 -52L36 -66L34 -34Z", "coral"), rect(-22, -8, 8, 7, "slate", 2), rect(14, -8, 8, 7, "slate", 2),
                    path("M-36 -28Q-36 -62 0 -62Q36 -62 36 -28Q36 -6 0 -6Q-36 -6 -36 -28Z", "cream"),
                    path("M-31 -47Q0 -54 31 -47Q22 -62 0 -62Q-22 -62 -31 -47Z", "blue"), door, porthole(14, -30, 9), ramp)
    return document(124, 70, place(51 if is_open else 62, 68 if is_open else 70, body))


def rocket():
    """Nose up: the travel screen turns it."""
    fire = path("M27 76Q36 104 45 76Z", "orange") + path("M31 76Q36 92 41 76Z", "lemon")
    fins = path("M22 48L6 72L8 80L26 70Z", "coral") + path("M50 48L66 72L64 80L46 70Z", "coral")
    body = path("M36 3Q58 28 50 76H22Q14 28 36 3Z", "cream") + path("M36 3Q44 12 48 22H24Q28 12 36 3Z", "coral")
    return document(72, 95, fire, outlined(fins, body, rect(23, 70, 26, 7, "slate", 2), porthole(36, 38, 9)))


def submarine():
    screw = ellipse(136, 48, 4, 15, "stone") + rect(122, 44, 12, 8, "slate", 2)
    tower = rect(50, 12, 32, 18, "amber", 6) + stroke("M60 12V4H51", "slate", 3)
    hull = rect(4, 24, 122, 50, "gold", 25) + path("M10 64H120Q112 74 100 74H30Q18 74 10 64Z", "amber")
    return document(144, 79, outlined(screw, tower, hull, *(porthole(x, 45, 9) for x in (34, 64, 94))))


def captcha_creature(flap):
    wings = "".join(place(20 + 10 * side, 20, ellipse(6, 0, 6.5, 3.5, "lilac"), rotate=side * flap, scale=0.7, mirror=side < 0) for side in (-1, 1))
    face = circle(16, 20, 4.6, "white") + circle(25, 20, 4.6, "white") + circle(17, 20, 2, "ink") + circle(26, 20, 2, "ink")
    return outlined(wings, path("M10 14L9 5L17 10H23L31 5L30 14Z", "violet"), circle(20, 22, 12, "violet"), face, path("M19 24H23L21 28Z", "gold"))


def generate(out):
    pictures = {f"myTexture2dmaybay{number}": small_ship(*ship) for number, ship in SMALL_SHIPS.items()}
    pictures |= {
        "myTexture2dmaybay4a": large_ship(is_open=False),
        "myTexture2dmaybay4b": large_ship(is_open=True),
        "hole": document(100, 24, ellipse(50, 9, 46, 6, mix("bark", "ink", 0.4), opacity=0.55)),
        "myTexture2dfutherShip": rocket(),
        "taungam": submarine(),
        "myTexture2dmobCapcha": strip(40, 40, [captcha_creature(flap) for flap in (-35, 0, 35)]),
    }
    for name, svg in pictures.items():
        out.picture(f"mainImage/{name}", svg)
