"""Writes an animation in the client's frame data format: the sheet "sets/NAME" and the file "sets/NAME.data"."""

import struct

from svg import document, element, place

COLUMNS = 6


def add_frame_set(out, name, cell, frames, sequence=None, body=None, table=None):
    """`cell` is (left, top, width, height) of every frame, from its anchor point; the frames are drawn around (0, 0).

    `sequence` is the order in which an effect plays them, by default each for two updates. `body` is the smaller box
    of frame 0, which gives a monster its size. `table` holds the frame rows of a boss.
    """
    left, top, width, height = cell
    corners = [(i % COLUMNS * (width + 2) + 1, i // COLUMNS * (height + 2) + 1) for i in range(len(frames))]
    cells = (element("svg", place(-left, -top, frame), x=x, y=y, width=width, height=height)
             for (x, y), frame in zip(corners, frames))
    out.picture(f"sets/{name}", document(COLUMNS * (width + 2), corners[-1][1] + height + 1, *cells))

    boxes = [body or cell] + [cell] * (len(frames) - 1)
    if sequence is None:
        sequence = [i // 2 for i in range(2 * len(frames))]
    data = struct.pack(">b", len(frames))
    for i, ((x, y), box) in enumerate(zip(corners, boxes)):
        data += struct.pack(">bhhBB", i, x + box[0] - left, y + box[1] - top, box[2], box[3])
    data += struct.pack(">h", len(frames))
    for i, box in enumerate(boxes):
        data += struct.pack(">bhhb", 1, box[0], box[1], i)
    out.file(f"sets/{name}.data", data + struct.pack(f">{len(sequence) + 1}h", len(sequence), *sequence))
    if table:
        out.file(f"sets/{name}.table", bytes([len(table)]) + b"".join(bytes([len(row), *row]) for row in table))


def add_effect_set(out, effect, cell, frame_at, frames=6, sequence=None):
    """An effect whose frame is a function of the time from 0 to 1."""
    add_frame_set(out, f"effect_{effect}", cell, [frame_at((i + 1) / (frames + 1)) for i in range(frames)], sequence)
