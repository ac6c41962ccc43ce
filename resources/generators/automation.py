"""The mark of a verified player, and the automation's song."""

import math

from svg import circle, document, outlined, place, star, stroke
from synth import RATE, after, gain, mix, note, reed, series, struck, tone, triangle, wav

TICK_FRAMES = 20
BEAT = 0.3

# Eight half-beats to a bar; a dot holds the note before it.
MELODY = """E5 . G5 A5 G5 . E5 D5   C5 . D5 E5 A4 . . .   A4 C5 D5 . E5 D5 C5 A4   G4 . A4 C5 D5 . . .
            E5 . G5 A5 C6 . A5 G5   A5 . G5 E5 D5 . C5 .   A4 C5 D5 E5 G5 . E5 D5   D5 . E5 D5 C5 . . ."""
CHORDS = ["C3 G3 E4", "A2 E3 C4", "F2 C3 A3", "G2 D3 B3", "C3 G3 E4", "A2 E3 C4", "F2 C3 A3", "G2 D3 C4"]


def tick(frame):
    turn = frame / TICK_FRAMES
    seal = place(5.5, 5.5, outlined(star(0, 0, 5.1, 4.2, "blue", 8), width=0.6, colour="navy"), rotate=45 * turn)
    glint = circle(3.6, 3.4, 1.2, "ice", opacity=max(0.0, math.sin(math.tau * turn)))
    return document(11, 11, seal, glint, stroke("M3.2 5.7L4.9 7.3L7.9 4", "white", 1.4))


def song():
    beats = MELODY.split()
    lead = []
    for start, name in enumerate(beats):
        if name != ".":
            held = next((i for i, later in enumerate(beats[start + 1:]) if later != "."), 3)
            lead.append(after(start * BEAT, struck(tone((held + 1.5) * BEAT, note(name), shape=triangle), 3)))
    plucks = [struck(tone(2 * BEAT, note(chord.split()[i]), shape=reed)) for chord in CHORDS for i in (0, 1, 2, 1) * 2]
    # What rings on past the last bar is folded back into the first.
    whole = mix(*lead, gain(0.4, series(BEAT, plucks)))
    length = round(len(beats) * BEAT * RATE)
    return mix(whole[:length], whole[length:])


def generate(out):
    for frame in range(TICK_FRAMES):
        out.picture(f"tick/tick_{frame}", tick(frame))
    out.computed("res/music/NhacHay.wav", lambda: wav(song(), 0.7))
