"""The glows of upgraded items: sparks inside the cell ("eff") and a light that runs round it ("bg")."""

import math

from svg import document, radial_gradient, rect, star

FRAMES = 8
SHOWN = 7  # The panel loops over seven frames, so that is the period.
COLOURS = {"cam": ("orange", "lemon"), "do": ("red", "blush"), "tim": ("violet", "lilac"),
           "xanhdam": ("navy", "sky"), "xanhla": ("green", "mint"), "xanhnhat": ("sky", "ice")}


def sparks(colour, light, phase):
    pulse = 0.75 + 0.2 * math.sin(2 * math.pi * phase)
    halo = radial_gradient("halo", (0, light, pulse), (0.65, colour, pulse), (1, colour, 0.25))
    twinkles = [star(x, y, size, size / 3, "white", 4)
                for i, (x, y) in enumerate([(4, 4), (20, 6), (19, 20), (4, 18)])
                for size in [1.8 + 1.6 * math.sin(2 * math.pi * (phase + i / 4))]]
    return document(24, 24, halo, rect(0, 0, 24, 24, "url(#halo)", 4), *twinkles)


def rim(colour, light, phase):
    length = 4 * 17 + 2 * math.pi * 5
    runner = rect(1.5, 1.5, 27, 27, "none", 5, stroke=light, stroke_width=1.6,
                  stroke_dasharray=f"{length / 6:.2f} {length / 3:.2f}", stroke_dashoffset=-phase * length / 2)
    return document(30, 30, rect(1.5, 1.5, 27, 27, "none", 5, stroke=colour, stroke_width=2.2), runner)


def generate(out):
    for name, colours in COLOURS.items():
        for frame in range(FRAMES):
            out.picture(f"inven/{name}/eff/{frame}", sparks(*colours, frame / SHOWN))
            out.picture(f"inven/{name}/bg/{frame}", rim(*colours, frame / SHOWN))
