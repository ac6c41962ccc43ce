"""Monsters and bosses. Each is a function of a pose, faces right and stands on (0, 0)."""

import math
from collections import namedtuple

from frame_sets import add_frame_set
from palette import mix
from svg import circle, ellipse, group, outlined, path, place, rect, star, stroke

# `stride` swings legs and wings from -1 to 1; `reach` raises (below 0) or throws (above 0) whatever it strikes with.
Pose = namedtuple("Pose", "squash lean lift stride reach mood", defaults=[0, 0, 0, 0, 0, "calm"])

STAND, BREATHE = Pose(), Pose(squash=0.06, stride=0.6)
STEPS = [Pose(squash=-0.06, lift=2, stride=-1), Pose(squash=0.04, stride=1, lean=3)]
BLOW = [Pose(0.12, -12, 0, 0, -1, "fierce"), Pose(-0.08, 14, 2, 1, 1, "shout"), Pose(0.05, 7, 0, 0, 0.5, "fierce")]
SHOT = [Pose(-0.14, -6, 0, -1, -0.5, "fierce"), Pose(0.16, 4, 0, 1, 0.6, "shout"), Pose(0.05, 0, 0, 0, 0.2, "shout")]
HURT, OUT = Pose(0.1, -14, 0, -1, 0, "hurt"), Pose(0.18, -22, 1, 1, 0, "out")
CLASSIC_POSES = [STAND, BREATHE, *STEPS, *BLOW, *SHOT, HURT, OUT]


def shade(colour):
    return mix(colour, "ink", 0.22)


def light(colour):
    return mix(colour, "white", 0.45)


def blob(x, y, rx, ry, colour):
    """A round body, lit from the top left."""
    return (ellipse(x, y, rx, ry, shade(colour)) + ellipse(x - rx * 0.07, y - ry * 0.11, rx * 0.9, ry * 0.85, colour)
            + ellipse(x - rx * 0.42, y - ry * 0.52, rx * 0.24, ry * 0.15, light(colour))
            + outlined(ellipse(x, y, rx, ry, "none")))


def limb(outline, colour, width):
    return stroke(outline, "ink", width + 2) + stroke(outline, colour, width)


def face(x, y, mood, scale=1):
    def eye(at):
        if mood == "out":
            return stroke(f"M{at - 1.3} -1.3l2.6 2.6m0 -2.6l-2.6 2.6", "ink", 0.9)
        if mood == "hurt":
            return stroke(f"M{at * 1.45} -1.4L{at * 0.6} 0L{at * 1.45} 1.4", "ink", 0.9)
        brow = stroke(f"M{at * 1.6} -3.2L{at * 0.45} -2", "ink", 0.9) if mood != "calm" else ""
        return ellipse(at, 0, 1.25, 1.7, "ink") + circle(at - 0.35, -0.65, 0.5, "white") + brow

    mouth = (ellipse(0, 3.4, 1.9, 1.8, "wine", stroke="ink", stroke_width=0.6) if mood in ("shout", "out")
             else stroke("M-1.3 2.6Q0 4 1.3 2.6" if mood == "calm" else "M-1.3 3.4Q0 2.4 1.3 3.4", "ink", 0.8))
    cheeks = group(*(ellipse(at, 2.3, 1.3, 0.8, "coral") for at in (-5, 5)), opacity=0.55)
    return place(x, y, cheeks, eye(-3), eye(3), mouth, scale=scale)


def posed(creature, pose):
    stretch = f"translate(0 {-pose.lift}) rotate({pose.lean}) scale({1 + pose.squash:.2f} {1 - pose.squash:.2f})"
    return group(creature(pose), transform=stretch)


def toadstool(pose):
    spots = (star(x, y, r + 0.4, r / 2, "lemon") for x, y, r in ((-7, -22, 2.6), (1, -26, 2.2), (8, -21, 2)))
    return (outlined(path("M-7 -17Q-10 -1 -6 -0.6H7Q11 -1 8 -17Z", "cream"),
                     path("M-14 -17C-14 -34 14 -34 14 -17Q0 -13 -14 -17Z", "amber"))
            + stroke("M-11.5 -18Q0 -14.8 11.5 -18", "rust", 1.6) + group(*spots) + face(1.5, -8.5, pose.mood))


def pebble_beetle(pose):
    legs = (limb(f"M{x} -6L{x + 3 * pose.stride * side} -1.6", "slate", 1.4) for x, side in ((-9, 1), (-3, -1), (4, 1)))
    horn = place(10, -15, outlined(path("M-2.5 1Q-1 -6 4 -8Q2.5 -3 3 1Z", "cream")), rotate=35 * pose.reach)
    moss = path("M-12 -17Q-5 -24.5 3 -19Q0 -16 -3 -17.5Q-7 -14 -12 -17Z", "lime", stroke="ink", stroke_width=0.7)
    return group(*legs) + blob(-4, -12.5, 11, 8.5, "stone") + moss + horn + blob(8, -10, 7, 6.3, "sand") + face(
        8.6, -10.6, pose.mood, 0.85)


def sprout_jelly(pose):
    leaves = outlined(path("M0 0Q-7 0 -7 -5Q-1 -6 0 0Z", "lime"), path("M0 0Q1 -7 7 -6Q7 0 0 0Z", "green"), width=0.8)
    return (place(0, -19, leaves, rotate=12 * pose.stride)
            + outlined(path("M-12 -4C-13 -25 13 -25 12 -4Q12 -0.6 8 -0.6H-8Q-12 -0.6 -12 -4Z", "aqua"))
            + stroke("M-8.5 -2.4H8.5", "teal", 2) + stroke("M-8 -12Q-7 -16 -3.5 -17", "white", 1.6)
            + face(2, -9.5, pose.mood))


def lantern_snail(pose):
    stalks = (limb(f"M{x} -15L{x + 1 + pose.stride} -21", "peach", 0.8) + outlined(circle(x + 1 + pose.stride, -21.5, 1.7, "gold"), width=0.7)
              for x in (7, 12))
    body = path(f"M{-16 - pose.stride} -0.6Q-10 -7 2 -6C1 -21 17 -21 16 -8Q16 -0.6 9 -0.6Z", "peach")
    return (group(*stalks) + outlined(body) + blob(-5, -13, 9.5, 9.5, "violet")
            + stroke("M-5 -13a2 2 0 0 1 3 2a4.5 4.5 0 0 1 -8 -1a6 6 0 0 1 7 -7", "lemon", 1.4)
            + face(10, -10.5, pose.mood, 0.75))


def cotton_bee(pose):
    wings = (place(x, -18, outlined(ellipse(0, -5, 3.5, 6, "ice"), width=0.8), rotate=angle + 28 * pose.stride)
             for x, angle in ((0, -8), (-4, -40)))
    return (group(*wings) + outlined(path("M-10 -13L-16 -10L-10 -8Z", "cream")) + blob(0, -11, 11.5, 9, "gold")
            + stroke("M-7 -16Q-9 -11 -7 -6M-2.5 -18Q-4.8 -11 -2.5 -4", "bark", 2.2) + face(4.8, -11.5, pose.mood, 0.85))


def cloud(colour, puffs):
    return (outlined(*(circle(*puff, colour) for puff in puffs), width=2)
            + group(*(circle(*puff, shade(colour)) for puff in puffs))
            + group(*(circle(x - 0.3, y - 0.9, r - 0.9, colour) for x, y, r in puffs)))


def grumpy_cloud(pose):
    bolt = place(pose.stride - 2, -8, outlined(path("M0 0H5L2.5 3H5L-1 7.4L0.5 4H-2Z", "gold"), width=0.7))
    puffs = ((-9, -13, 5.5), (-3, -19, 7), (5, -17, 6.5), (10, -12.5, 4.5), (0, -13, 6.5))
    return bolt + cloud("lilac", puffs) + face(2, -14.5, "fierce" if pose.mood == "calm" else pose.mood)


def sky_ray(pose):
    """A mount; its rider stands 35 pixels above the anchor."""
    wing = place(-2, -29, outlined(path("M10 0Q-2 20 -17 15Q-11 7 -11 0Z", "sky")), rotate=14 * pose.stride)
    return (limb(f"M-20 -29Q-29 {-34 + 4 * pose.stride} -35 -29", "blue", 1.6) + blob(0, -29, 23, 7.5, "blue") + wing
            + face(14, -30, pose.mood, 0.8))


def golem(pose, is_whole=True):
    """With its upper half gone, a spirit looks out of the stump."""
    def arm(x, colour):
        fist = outlined(rect(-6, -5, 12, 26, colour, 5)) + blob(0, 26, 11, 10, colour)
        return place(x, -60, fist, rotate=-85 * pose.reach if pose.reach > 0 else 160 * pose.reach)

    legs = outlined(*(rect(x, -20 - lift, 17, 19.4, shade("stone"), 5) for x, lift in ((-20, 0), (4, 3 * max(pose.stride, 0)))))
    if not is_whole:
        return (legs + blob(0, -44, 17, 15, "gold") + face(3, -47, pose.mood, 1.6)
                + outlined(path("M-27 -42L-17 -34L-8 -40L2 -32L13 -39L27 -42Q27 -13 0 -13Q-27 -13 -27 -42Z", "stone")))
    crown = cloud("lime", ((-11, -88, 7), (0, -92, 8), (11, -88, 6.5))) + outlined(star(5, -96, 4.5, 2.4, "pink"), width=0.7)
    return (arm(22, shade("stone")) + legs + blob(0, -42, 28, 29, "stone") + outlined(star(5, -40, 9, 5, "gold", 4))
            + stroke("M-15 -28l5 3l-1 5M18 -50l4 4", "slate", 1.2) + crown
            + outlined(rect(-15, -87, 36, 27, "mist", 9)) + face(5, -75, pose.mood, 1.9) + arm(-24, "stone"))


def great_owl(pose):
    def wing(side):
        feathers = outlined(path("M0 0Q20 6 15 38Q10 33 8 37Q3 31 0 33Q-7 14 0 0Z", "navy"))
        return place(20 * side, -46, feathers, rotate=-side * (70 * abs(pose.reach) + 8 * pose.stride), mirror=side < 0)

    return (outlined(*(ellipse(x, -3.4, 7, 3, "gold") for x in (-9, 10)),
                     path("M-21 -52L-23 -72L-7 -61Z", "navy"), path("M21 -52L24 -72L8 -61Z", "navy"))
            + wing(1) + blob(0, -34, 26, 30, "blue") + ellipse(3, -21, 16, 14, "ice")
            + stroke("M-6 -25q3 4 6 0q3 4 6 0q3 4 6 0M-3 -17q3 4 6 0q3 4 6 0", "sky", 1.3)
            + group(circle(-4, -46, 10, "cream"), circle(11, -46, 10, "cream")) + face(3.5, -47, pose.mood, 2.2)
            + outlined(path("M0.5 -43H6.5L3.5 -37Z", "gold"), width=0.8) + wing(-1))


def octopus(pose):
    def tentacle(i, x):
        sway = 4 * pose.stride * (-1) ** i
        return limb(f"M{x * 0.6} -22Q{x} -2 {x * 1.35 + sway} -5q{x / 5} -3 0 -7", "pink" if i % 2 else shade("pink"), 6)

    lash = limb(f"M14 -22Q30 {-20 + 14 * min(pose.reach, 0)} {30 + 22 * max(pose.reach, 0)} {-30 + 26 * min(pose.reach, 0)}", "pink", 6)
    hat = place(-4, -59, outlined(path("M-13 3Q0 -17 13 3Z", "teal"), rect(-16, 1, 32, 5, "cream", 2.5)), rotate=-12)
    return (group(*(tentacle(i, x) for i, x in enumerate((-20, -9, 8, 18)))) + lash + blob(0, -38, 24, 22, "pink")
            + hat + face(5, -36, pose.mood, 2))


def king_crab(pose):
    def claw(x, colour):
        pincer = limb("M0 0L12 -8", colour, 4) + outlined(path("M10 -6C2 -24 22 -30 25 -20L17 -15L28 -13C27 -4 16 -1 10 -6Z", colour))
        return place(x, -22, pincer, rotate=40 * pose.reach * math.copysign(1, x), mirror=x < 0)

    legs = (limb(f"M{x * 0.6} -14L{x} -11L{x * 1.1 + 3 * pose.stride * (-1) ** i} -2", "rust", 2.4)
            for i, x in enumerate((-26, -17, 17, 26)))
    crown = outlined(path("M-9 -35L-11 -47L-4 -42L1 -49L6 -42L13 -47L11 -35Z", "gold"))
    return (group(*legs) + claw(-16, "orange") + crown + blob(0, -23, 23, 15, "orange") + face(3, -24, pose.mood, 1.7)
            + claw(16, "coral"))


def glutton(pose):
    """Gorbo, rolled up for a skill."""
    ears = outlined(path("M-14 -28L-17 -45L-3 -35Z", "lilac"), path("M14 -28L18 -45L4 -35Z", "lilac"))
    crown = outlined(path("M-6 -35L-7 -44L-2 -40L1 -46L4 -40L9 -44L8 -35Z", "gold"))
    return ears + crown + blob(0, -19, 19, 18.4, "lilac") + face(3, -21, pose.mood, 1.9)


def wish_whale(colour, pose):
    """Zerath. The anchor lies 77 pixels above the ground."""
    tail = place(-62, -32, outlined(path("M14 14Q-8 10 -12 -8Q-30 -6 -34 -24Q-18 -27 -10 -18Q-4 -30 12 -30Q12 -14 2 -9Q8 -4 22 -8Z", colour)),
                 rotate=7 * pose.stride)
    fin = place(-2, -8, outlined(path("M10 0Q2 26 -20 24Q-14 12 -12 0Z", shade(colour))), rotate=12 * pose.stride)
    marks = (star(x, y, r, r / 2.2, "lemon") for x, y, r in ((-32, -38, 5), (-14, -50, 3.5), (-16, -28, 3), (4, -54, 2.5)))
    spout = (star(16 + x, -76 - y - 2 * pose.stride, r, r / 2.5, "gold", 4) for x, y, r in ((0, 10, 8), (-13, 3, 5), (13, 2, 5)))
    return (tail + blob(0, -28, 58, 37, colour) + path("M-38 -3Q10 -18 53 -16Q38 8 0 8Q-22 8 -38 -3Z", "cream")
            + fin + group(*marks, *spout) + face(27, -34, "calm", 3))


def box(width, height):
    return (-width // 2, -height, width, height + 1)


def add_monster(out, template, creature, size, poses=CLASSIC_POSES, table=None):
    width, height = size
    beside, above = min(max(width, height) // 2, 40), min(height // 2, 28)
    cell = (-width // 2 - beside, -height - above, width + 2 * beside, height + above + 10)
    frames = [posed(creature, pose) for pose in poses] if creature else poses
    add_frame_set(out, f"monster_{template}", cell, frames, [], box(width, height), table)


def golem_frames():
    """By the frame numbers of the client's sequences; those of the half body lie between the others."""
    whole = {0: STAND, 1: BREATHE, 2: BLOW[2], 34: SHOT[0], 35: SHOT[1], 36: SHOT[2]}
    half = {37: STAND, 38: Pose(0.03), 39: Pose(0.06), 40: Pose(0.09)}
    swing = [Pose(0.1, -4, reach=-0.3, mood="fierce"), Pose(0.14, -8, reach=-0.6, mood="fierce"),
             Pose(-0.06, -8, 4, reach=-0.9, mood="fierce"), Pose(-0.1, -4, 7, reach=-1, mood="fierce"),
             Pose(-0.06, 2, 5, reach=-0.8, mood="shout"), Pose(0, 8, 2, reach=1, mood="shout"), BLOW[1], BLOW[1], BLOW[2]]
    stomp = [Pose(-0.1, 0, 9, 1, -1, "fierce"), Pose(0.2, mood="shout", reach=0.4), Pose(0.14, mood="shout"),
             Pose(0.08, mood="fierce"), Pose(0.03, mood="fierce")]
    whole |= dict(zip((4, 6, 9, 10, 13, 15, 17, 19, 21), swing)) | {23: BREATHE, 8: swing[2], 12: swing[3]}
    whole |= dict(zip((25, 26, 28, 30, 32), stomp))
    half |= dict(zip((5, 7, 11, 14, 16, 18, 20, 22, 24), swing)) | dict(zip((27, 29, 31, 33), stomp[1:]))
    return [posed(lambda pose: golem(pose, False), half[i]) if i in half else posed(golem, whole.get(i, STAND))
            for i in range(41)]


def held(frames, ticks):
    return [frame for frame in frames for _ in range(ticks)]


def crab_table():
    """Stand, walk, ten attacks, hurt, die, fly, and each attack's hit tick and server effect."""
    attacks = [held((4, 5, 6), 4), held((7, 8, 9), 5)] * 5
    return [held((0, 1), 6), held((1, 2, 1, 3), 3), *attacks, [10], [10, 10, 11], [2], [5, 6] * 5, [102, 81] * 5]


def add_gorbo(out):
    cell = (-40, -66, 80, 80)
    crouch = [Pose(0.05 * i, -3 * i, mood="fierce") for i in range(5)]
    leap = [Pose(0.25 - 0.1 * i, lift=3 * i, mood="fierce") for i in range(5)]
    on_ground = [posed(glutton, pose) for pose in (*crouch, Pose(-0.05, 16, mood="shout"), *leap)]
    add_frame_set(out, "effect_102", cell, on_ground)

    def rolling(turn):
        return place(0, -19, place(0, 19, glutton(Pose(mood="shout"))), rotate=360 * turn)

    # A charge leaves this set's own sequence behind as its trail.
    trail = [place(0, -8, glutton(Pose(mood="shout")), opacity=0.6 - 0.15 * i) for i in range(4)]
    rolls = [rolling(i / 13) for i in range(13)] + [rolling(i / 4) for i in range(4)]
    add_frame_set(out, "effect_103", (-40, -70, 80, 84), rolls + trail, held(range(17, 21), 2))


def generate(out):
    for template, (creature, size) in enumerate(((toadstool, (30, 32)), (pebble_beetle, (32, 25)),
                                                 (sprout_jelly, (26, 27)), (lantern_snail, (34, 25)),
                                                 (cotton_bee, (34, 31)), (grumpy_cloud, (32, 28)))):
        add_monster(out, template, creature, size)
    add_monster(out, 50, sky_ray, (76, 40), [Pose(stride=math.sin(i * math.tau / 4)) for i in range(4)])
    add_monster(out, 70, None, (72, 103), golem_frames())
    add_monster(out, 71, octopus, (72, 70), CLASSIC_POSES[:10] + [BLOW[1], BLOW[2]])
    flight = [Pose(-0.02 * i, lift=5 * i, reach=(-1) ** i * 0.2 * i, mood="fierce") for i in range(1, 6)]
    add_monster(out, 72, great_owl, (76, 74), [STAND, BREATHE, *flight, *BLOW, *SHOT])
    add_monster(out, 77, king_crab, (90, 52), table=crab_table())
    add_gorbo(out)
    for effect, colour in ((17, "blue"), (25, "green")):
        swim = [place(0, 3 * math.cos(i * math.tau / 8), wish_whale(colour, Pose(stride=math.sin(i * math.tau / 8))))
                for i in range(8)]
        add_frame_set(out, f"effect_{effect}", (-104, -104, 168, 130), swim, held(range(8), 5))

    cheering = (toadstool, pebble_beetle, sprout_jelly, lantern_snail, cotton_bee)
    add_frame_set(out, "effect_106", (-20, -40, 40, 42),
                  [posed(fan, pose) for fan in cheering for pose in (BREATHE, Pose(-0.08, lift=3, stride=-1))])
