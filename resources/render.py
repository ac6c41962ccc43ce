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
import threading
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from palette import PALETTE

ZOOM_LEVELS = (1, 2, 3, 4)


class Output:
    """Collects what to write. Paths are relative to the output folder."""

    def __init__(self, cache):
        self.cache = cache
        self.files = {}
        self.renderings = {}

    def picture(self, name, svg):
        """One picture at every zoom level, such as picture("mainImage/star", ...)."""
        for zoom in ZOOM_LEVELS:
            self.rendering(f"res/x{zoom}/{name}.png", svg, zoom)

    def unzoomed_picture(self, name, svg):
        """One picture that has the same pixels at every zoom level."""
        for zoom in ZOOM_LEVELS:
            self.rendering(f"res/x{zoom}/{name}.png", svg, 1)

    def rendering(self, path, svg, zoom):
        """One picture file at one zoom level."""
        self._claim(path)
        self.renderings[path] = (re.sub(r"var\(--(\w+)\)", lambda colour: PALETTE[colour[1]], svg), zoom)

    def file(self, path, data):
        self._claim(path)
        self.files[path] = data

    def computed(self, path, make):
        """A file that is slow to make. `make()` runs again only when its own script or the toolkit has changed."""
        scripts = [Path(make.__code__.co_filename), *sorted(Path(__file__).parent.glob("*.py"))]
        recipe = path.encode() + b"".join(script.read_bytes() for script in scripts)
        self.file(path, cached(self.cache / hashlib.sha256(recipe).hexdigest(), make))

    def _claim(self, path):
        if path in self.files or path in self.renderings:
            sys.exit(f"{path} is made twice")


def cached(file, make):
    if not file.exists():
        # Renamed into place, because several builds may share the cache.
        partial = file.with_name(f"{os.getpid()}-{threading.get_ident()}.tmp")
        partial.write_bytes(make())
        partial.replace(file)
    return file.read_bytes()


def rasterise(path, svg, zoom, cache):
    def convert():
        run = subprocess.run(["rsvg-convert", f"--zoom={zoom}"], input=svg.encode(), capture_output=True)
        if run.returncode != 0:
            sys.exit(f"{path}: {run.stderr.decode()}")
        return run.stdout

    return cached(cache / (hashlib.sha256(f"{zoom}{svg}".encode()).hexdigest() + ".png"), convert)


def collect(source, cache):
    out = Output(cache)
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
    cache.mkdir(parents=True, exist_ok=True)
    out = collect(source, cache)
    output.mkdir(parents=True, exist_ok=True)
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        pictures = pool.map(lambda path: rasterise(path, *out.renderings[path], cache), out.renderings)
        synchronise(output, out.files | dict(zip(out.renderings, pictures)))


if __name__ == "__main__":
    main(*map(Path, sys.argv[1:]))
