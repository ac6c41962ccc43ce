"""What characters carry about them: glows, hats, a bag, a flag, a follower, a title and a mount that the server sends."""

import math

from items import item_icon
from svg import (circle, document, element, ellipse, group, outlined, path, place, rect, star, strip, stroke,
                 vertical_gradient)

PHASES = [i / 4 for i in range(4)]
GLOW_SIZE = (56, 64)


def sway(phase):
    return math.sin(math.tau * phase)


def petals(colour, phase):
    """A flower of light that opens behind a figure."""
    fade = vertical_gradient("fade", (0, "white", 0.75), (0.35, colour, 0.7), (1, colour, 0.25))
    leaves = (place(28, 61, path(f"M0 0Q-11 -{length / 2} 0 -{length}Q11 -{length / 2} 0 0Z", "url(#fade)"), rotate=angle)
              for i, (angle, reach) in enumerate(((-44, 35), (44, 35), (-22, 48), (22, 48), (0, 56)))
              for length in [reach + 3 * sway(phase + i / 3)])
    return fade + group(*leaves)


def fireflies(colour, phase):
    return group(*(star(x, 60 - (start + phase) % 1 * 44, 2.4, 0.8, colour, 4)
                   for x, start in ((13, 0), (22, 0.55), (36, 0.25), (44, 0.8))))


def rune_ring(phase, in_front):
    half = f"M2 7A18 5 0 0 {0 if in_front else 1} 38 7"
    return stroke(half, "gold", 2, opacity=0.6) + stroke(half, "white", 1.2, stroke_dasharray="3 5", stroke_dashoffset=8 * phase)


def cloud_hat(phase):
    bob = sway(phase)
    return place(14, 10 + bob, outlined(path("M-8 4Q-13 0 -7 -2Q-6 -8 0 -6Q6 -9 7 -2Q13 0 8 4Z", "white"), width=0.8))


def crown_hat(phase):
    crown = outlined(path("M-7 4L-9 -5L-4 -1L0 -7L4 -1L9 -5L7 4Z", "gold"), width=0.8) + circle(0, 1, 1.4, "red")
    return place(14, 10 + sway(phase), crown)


def twinkle(phase):
    return star(4, 6, 2 + sway(phase), 0.7, "lemon", 4) + star(24, 4, 2 - sway(phase), 0.7, "lemon", 4)


def satchel(lift):
    pack = rect(3, 4, 11, 12, "wood", 3) + path(f"M3 7Q3 3 8 3Q14 3 14 7V{9 - lift}H3Z", "tan") + circle(6, 9.5 - lift, 1.2, "gold")
    return outlined(pack, width=0.8)


def chick(phase):
    wing = place(8, 10, ellipse(-2, 0, 4, 2.2, "amber"), rotate=35 * sway(phase))
    return outlined(path("M15 8L19 9.5L15 11Z", "orange"), circle(10, 10, 6, "gold"), wing, width=0.8) + circle(13, 8, 1, "ink")


def kite(phase):
    ribbon = stroke(f"M52 42Q58 {38 + 4 * sway(phase)} 62 {43 - 3 * sway(phase)}", "coral", 1.6)
    return ribbon + outlined(path("M8 41L28 35L53 42L28 49Z", "aqua")) + path("M9.5 41L28 41.5V48.3Z", "teal") + path("M28 35.7L51 42L28 41.5Z", "white")


def banner(phase):
    words = element("text", "Lữ khách", x=30, y=11, font_family="Roboto", font_weight="bold", font_size=9,
                    text_anchor="middle", fill="cream")
    return outlined(path("M1 2H59L55 8L59 14H1L5 8Z", "wine"), width=0.8) + words + star(8 + 44 * phase, 2.5, 2.4, 0.7, "lemon", 4)


def animated(width, height, frame_at):
    return strip(width, height, [frame_at(phase) for phase in PHASES])


def generate(out):
    def named(name, width, height, frame_at):
        out.picture(f"named/{name}@{len(PHASES)}", animated(width, height, frame_at))

    for icon, colour in ((7598, "gold"), (7676, "sky"), (7677, "coral"), (7678, "violet")):
        out.picture(f"icons/{icon}", animated(*GLOW_SIZE, lambda phase: petals(colour, phase)))
    out.picture("icons/7599", animated(*GLOW_SIZE, lambda phase: fireflies("white", phase)))
    named("aura_1_0", *GLOW_SIZE, lambda phase: petals("pink", phase))
    named("aura_1_1", *GLOW_SIZE, lambda phase: fireflies("blush", phase))
    for layer in (0, 1):
        named(f"set_eff_1_{layer}", 40, 13, lambda phase: rune_ring(phase, layer == 1))
    for hat, frame_at in ((1, cloud_hat), (2, crown_hat)):
        for view in ("", "ngang_"):
            named(f"hat_sau_{view}{hat}", 28, 16, twinkle)
            named(f"hat_truoc_{view}{hat}", 28, 16, frame_at)
    named("mount_1_0", 64, 80, kite)
    named("mount_1_1", 64, 80, lambda phase: place(30, 44, twinkle(phase)))
    named("banner_50", 60, 16, banner)

    for frame in (0, 1):
        out.picture(f"icons/satchel_{frame}", document(18, 18, satchel(frame)))
    out.picture("icons/follower", animated(20, 20, chick))
    out.picture("icons/pennant", document(14, 18, outlined(path("M2 2L13 6L2 10Z", "red"), stroke("M2 1.5V17", "wood", 1.4), width=0.8)))
    item_icon(out, "saddle", path("M2 7Q4 5 6 8Q10 11 14 6Q17 3 18 7Q17 14 10 14Q3 14 2 7Z", "wood"), rect(8, 12, 4, 6, "gold", 1.5))
