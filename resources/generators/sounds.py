"""The game's sounds and background music, in the order of their ids in SoundMn.h."""

from synth import after, brass, gain, looped, mix, noise, note, reed, series, struck, swelled, tone, triangle, wav


def bell(name, length=0.35):
    pitch = note(name)
    return mix(struck(tone(length, pitch), 4), gain(0.3, struck(tone(length / 2, 3 * pitch))))


def chime(names, spacing=0.07, length=0.35):
    return series(spacing, [bell(name, length) for name in names.split()])


def blip(pitch, to, length=0.07):
    return struck(tone(length, pitch, to, triangle), 3)


def thump(pitch, length, snap):
    """A blow: a falling body with a snap of noise on top."""
    return mix(struck(tone(length, pitch, pitch / 3)), gain(0.7, struck(noise(length / 2, snap, snap / 3))))


def whoosh(length, pitch, to, peak=0.4):
    return swelled(noise(length, pitch, to, 2), peak)


def blast(length, pitch):
    return mix(struck(noise(length, pitch, 60), 3), gain(0.8, struck(tone(length * 0.6, pitch / 8, 32), 3)))


def beam(length, pitch, to, shape, wobble):
    return mix(struck(tone(length, pitch, to, shape, wobble), 2), gain(0.6, whoosh(length, 2 * pitch, to, 0.1)))


def charge(length, pitch, to, shape=triangle):
    root, fifth = (tone(length, pitch * ratio, to * ratio, shape, (11, 0.03)) for ratio in (1, 1.5))
    return swelled(mix(root, gain(0.5, fifth), gain(0.6, noise(length, 3 * pitch, 3 * to, 3))), 0.8)


def gong(length, pitch):
    ratios = (1, 1.52, 2.03, 2.74, 3.91)
    return mix(*(gain(1 / r, struck(tone(length, pitch * r, wobble=(4, 0.004)), 1 + r)) for r in ratios))


def crackle(count, spacing):
    return series(spacing, [gain(1 - i / count, struck(noise(0.03, 1800 + i * 7 % 5 * 300))) for i in range(count)])


def air_ship():
    return mix(swelled(tone(2, 55, 150, brass, (17, 0.04)), 0.35), gain(1.5, whoosh(2, 220, 1400)))


def rain():
    drops = series(0.173, [blip(1500 + i * 5 % 7 * 170, 2600, 0.02) for i in range(24)])
    return looped(mix(noise(4.5, 1500, focus=1.3), gain(0.5, noise(4.5, 500)), gain(0.2, drops)), 0.5)


def recharge():
    chord = (tone(2.5, note(name), shape=triangle, wobble=(6, 0.008)) for name in ("A3", "E4", "A4"))
    return looped(mix(*chord, noise(2.5, 900, focus=4)), 0.5)


MUSIC = (air_ship, rain, recharge)

# Recorded quieter: the clicks, which are heard all the time, and the one beam that is played at full volume.
QUIET = {"PANEL_OPEN", "BUTTON_CLOSE", "BUTTON_CLICK", "PANEL_CLICK", "OPEN_DIALOG", "RADAR_CLICK", "RADAR_ITEM",
         "TRAIDAT_TULSE"}

SOUNDS = {
    "GET_ITEM": lambda: chime("G5 D6", 0.06, 0.25),
    "MOVE": lambda: thump(170, 0.07, 900),
    "LOW_PUNCH": lambda: thump(230, 0.11, 1600),
    "LOW_KICK": lambda: mix(gain(0.4, whoosh(0.06, 700, 1500)), after(0.03, thump(180, 0.13, 1200))),
    "FLY": lambda: whoosh(0.4, 400, 1100),
    "JUMP": lambda: blip(260, 640, 0.16),
    "PANEL_OPEN": lambda: mix(gain(0.5, whoosh(0.16, 700, 2200)), after(0.08, bell("E5", 0.18))),
    "BUTTON_CLOSE": lambda: series(0.04, [blip(620, 560), blip(470, 410)]),
    "BUTTON_CLICK": lambda: blip(620, 900),
    "MEDIUM_PUNCH": lambda: thump(200, 0.17, 2400),
    "MEDIUM_KICK": lambda: mix(gain(0.4, whoosh(0.08, 600, 1800)), after(0.04, thump(150, 0.2, 2000))),
    "PANEL_CLICK": lambda: blip(980, 820, 0.045),
    "EAT_PEAN": lambda: series(0.1, [thump(300, 0.1, 2400), thump(260, 0.1, 2000), blip(210, 480, 0.14)]),
    "OPEN_DIALOG": lambda: series(0.06, [blip(420, 560, 0.09), blip(620, 800, 0.11)]),
    "NORMAL_TULSE": lambda: beam(0.22, 900, 260, triangle, (0, 0)),
    "VORNA_TULSE": lambda: beam(0.45, 720, 300, reed, (28, 0.12)),
    "KELDO_TULSE": lambda: beam(0.4, 520, 130, brass, (45, 0.06)),
    "EXPLODE_1": lambda: blast(0.5, 1100),
    "EXPLODE_2": lambda: blast(0.7, 750),
    "TRAIDAT_TULSE": lambda: beam(0.55, 380, 620, triangle, (19, 0.08)),
    "HP_UP": lambda: chime("C5 E5 G5 C6"),
    "BRENNIC": lambda: mix(chime("B6 F#6 D#6 B6", 0.03, 0.6), gain(1.2, whoosh(0.6, 1200, 3100, 0.1))),
    "HOISINH": lambda: mix(chime("D5 F#5 A5 D6 E6 F#6", 0.1, 0.6), gain(0.4, swelled(tone(1.1, note("D4"))))),
    "GONG": lambda: gong(1.3, 118),
    "KHICHAY": lambda: thump(95, 0.22, 450),
    "BIG_EXPLODE": lambda: mix(blast(1.4, 900), gain(0.6, after(0.18, blast(0.9, 520)))),
    "VORNA_LAZER": lambda: beam(0.5, 1900, 480, reed, (60, 0.05)),
    "VORNA_CHARGE": lambda: charge(0.9, 180, 620),
    "RADAR_CLICK": lambda: series(0.08, [blip(1050, 1050), blip(1400, 1400, 0.1)]),
    "RADAR_ITEM": lambda: series(0.14, [bell("A5", 0.25), gain(0.3, bell("A5", 0.25))]),
    "FIREWORK": lambda: mix(gain(0.25, swelled(tone(0.4, 900, 2100))), after(0.4, blast(0.5, 1700)),
                            gain(0.5, after(0.55, crackle(12, 0.047)))),
    "TULSEX10_0": lambda: charge(1.2, 110, 520, brass),
    "TULSEX10_1": lambda: mix(beam(1.1, 300, 150, brass, (23, 0.1)), blast(0.8, 1400)),
    "DESTROY_0": lambda: charge(1.1, 70, 210, reed),
    "DESTROY_1": lambda: mix(whoosh(0.6, 1700, 200, 0.2), gain(0.5, swelled(tone(0.6, 420, 80, reed), 0.2))),
    "VELBOR_0": lambda: swelled(tone(0.8, 300, 700, wobble=(7, 0.2))),
    "VELBOR_1": lambda: series(0.15, [whoosh(0.25, 500 + 220 * i, 900 + 300 * i) for i in range(5)]),
    "VELBOR_2": lambda: mix(thump(210, 0.18, 1400), gain(0.5, after(0.03, gong(0.7, 330)))),
    "DESTROY_2": lambda: mix(blast(1.2, 640), gain(0.4, after(0.2, crackle(10, 0.07)))),
}


def generate(out):
    for slot, make in enumerate(MUSIC):
        out.computed(f"res/music/{slot}.wav", lambda make=make: wav(make()))
    for slot, (name, make) in enumerate(SOUNDS.items()):
        out.computed(f"res/sound/{slot}.wav", lambda make=make, name=name: wav(make(), 0.45 if name in QUIET else 0.85))
