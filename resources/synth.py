"""A small synthesiser for the generators. A sound is a list of samples; times are seconds and pitches hertz."""

import io
import math
import random
import struct
import wave
from itertools import accumulate

RATE = 22050


def sine(phase):
    return math.sin(math.tau * phase)


def triangle(phase):
    return abs((phase - 0.25) % 1 * 4 - 2) - 1


def reed(phase):
    """Like a square wave, without its harsh upper harmonics."""
    return sine(phase) + sine(3 * phase) / 3 + sine(5 * phase) / 5


def brass(phase):
    """Like a sawtooth, without its harsh upper harmonics."""
    return sine(phase) + sine(2 * phase) / 2 + sine(3 * phase) / 3 + sine(4 * phase) / 4


def note(name):
    """The pitch of a name such as "C5" or "F#4"."""
    semitone = "C.D.EF.G.A.B".index(name[0]) + ("#" in name)
    return 440 * 2 ** (int(name[-1]) - 4 + (semitone - 9) / 12)


def _glide(length, start, end):
    count = round(length * RATE)
    return (start * ((end or start) / start) ** (i / count) for i in range(count))


def tone(length, pitch, to=None, shape=sine, wobble=(0, 0)):
    """Glides from `pitch` to `to`. `wobble` is a vibrato's rate and depth."""
    rate, depth = wobble
    steps = (f * (1 + depth * sine(rate * i / RATE)) / RATE for i, f in enumerate(_glide(length, pitch, to)))
    return [shape(phase) for phase in accumulate(steps)]


def noise(length, pitch, to=None, focus=1):
    """Noise around a gliding pitch; a higher `focus` narrows it towards a whistle."""
    source = random.Random(f"{length} {pitch} {to}")
    samples, low, band = [], 0, 0
    for f in _glide(length, pitch, to):
        step = 2 * math.sin(math.pi * min(f, RATE / 7) / RATE)
        low += step * band
        band += step * (source.uniform(-1, 1) - low - band / focus)
        samples.append(band)
    return normalised(samples)


def struck(sound, damping=5):
    """Starts at once and dies away."""
    count = len(sound)
    return [s * min(1, i / 40) * math.exp(-damping * i / count) * (1 - i / count) for i, s in enumerate(sound)]


def swelled(sound, peak=0.5):
    """Rises from silence until the share `peak` of its length, and sinks back."""
    count = len(sound)
    return [s * sine(min(i / count / peak, (1 - i / count) / (1 - peak)) / 4) ** 2 for i, s in enumerate(sound)]


def gain(level, sound):
    return [level * s for s in sound]


def after(delay, sound):
    return [0] * round(delay * RATE) + sound


def mix(*sounds):
    mixed = [0] * max(map(len, sounds))
    for sound in sounds:
        mixed[: len(sound)] = map(float.__add__, map(float, sound), mixed)
    return mixed


def series(spacing, sounds):
    return mix(*(after(i * spacing, sound) for i, sound in enumerate(sounds)))


def looped(sound, overlap):
    """Fades the end into the start, so that it repeats without a seam."""
    count = round(overlap * RATE)
    seam = [sound[i] * sine(i / count / 4) + sound[i - count] * sine((1 - i / count) / 4) for i in range(count)]
    return seam + sound[count:-count]


def normalised(sound, peak=1):
    return gain(peak / max(map(abs, sound)), sound)


def wav(sound, peak=0.85):
    """The sound as a 16-bit mono file whose loudest sample is `peak`."""
    file = io.BytesIO()
    with wave.open(file, "wb") as writer:
        writer.setparams((1, 2, RATE, 0, "NONE", ""))
        writer.writeframes(struct.pack(f"<{len(sound)}h", *map(round, normalised(sound, 32767 * peak))))
    return file.getvalue()
