"""The three faces, copied from the system's Roboto under the names that the client loads."""

from pathlib import Path

ROBOTO = Path("/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF")
FACES = {"barmeneb": "Roboto-Bold", "chelthm": "Roboto-Regular", "staccato": "Roboto-BlackItalic"}


def generate(out):
    for zoom in (2, 3, 4):
        for name, face in FACES.items():
            out.file(f"FontSys/x{zoom}/{name}.ttf", (ROBOTO / f"{face}.ttf").read_bytes())
