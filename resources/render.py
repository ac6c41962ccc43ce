"""Renders a folder of art sources: render.py SOURCE OUTPUT CACHE

SOURCE/pictures/NAME.svg becomes OUTPUT/res/x1/NAME.png to OUTPUT/res/x4/NAME.png.
SOURCE/generators/*.py may each define generate(out), which is handed an Output.
"""

import hashlib
import importlib
import os
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from palette import PALETTE

ZOOM_LEVELS = (1, 2, 3, 4)


class Output:
    """Collects what to write. Paths are relative to the output folder."""

    def __init__(self):
        self.files = {}
        self.renderings = {}

    def picture(self, name, svg):
        """One picture at every zoom level, such as picture("mainImage/star", ...)."""
        for zoom in ZOOM_LEVELS:
            self.rendering(f"res/x{zoom}/{name}.png", svg, zoom)

    def rendering(self, path, svg, zoom):
        """One picture file at one zoom level."""
        self._claim(path)
        self.renderings[path] = (re.sub(r"var\(--(\w+)\)", lambda colour: PALETTE[colour[1]], svg), zoom)

    def file(self, path, data):
        self._claim(path)
        self.files[path] = data

    def _claim(self, path):
        if path in self.files or path in self.renderings:
            sys.exit(f"{path} is made twice")


def rasterise(path, svg, zoom, cache):
    cached = cache / (hashlib.sha256(f"{zoom}{svg}".encode()).hexdigest() + ".png")
    if not cached.exists():
        run = subprocess.run(["rsvg-convert", f"--zoom={zoom}"], input=svg.encode(), capture_output=True)
        if run.returncode != 0:
            sys.exit(f"{path}: {run.stderr.decode()}")
        # Renamed into place, because several builds may share the cache.
        partial = cache / f"{os.getpid()}-{hashlib.sha256(path.encode()).hexdigest()}.tmp"
        partial.write_bytes(run.stdout)
        partial.replace(cached)
    return cached.read_bytes()


def collect(source):
    out = Output()
    for svg in sorted((source / "pictures").rglob("*.svg")):
        out.picture(svg.relative_to(source / "pictures").with_suffix("").as_posix(), svg.read_text(encoding="utf-8"))
    sys.path.insert(0, str(source / "generators"))
    for script in sorted((source / "generators").glob("*.py")):
        generator = importlib.import_module(script.stem)
        if hasattr(generator, "generate"):
            generator.generate(out)
    return out


def synchronise(folder, files):
    """Makes the folder hold exactly these files."""
    for stale in [file for file in folder.rglob("*") if file.is_file()]:
        if stale.relative_to(folder).as_posix() not in files:
            stale.unlink()
    for path, data in files.items():
        target = folder / path
        if not target.exists() or target.read_bytes() != data:
            target.parent.mkdir(parents=True, exist_ok=True)
            target.write_bytes(data)


def main(source, output, cache):
    out = collect(source)
    cache.mkdir(parents=True, exist_ok=True)
    output.mkdir(parents=True, exist_ok=True)
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        pictures = pool.map(lambda path: rasterise(path, *out.renderings[path], cache), out.renderings)
        synchronise(output, out.files | dict(zip(out.renderings, pictures)))


if __name__ == "__main__":
    main(*map(Path, sys.argv[1:]))
