"""A virtual desktop on which the real programs run, driven by xdotool and read back from the frame buffer."""

import os
import shlex
import struct
import subprocess
import time
from pathlib import Path

WIDTH, HEIGHT, ZOOM = 1024, 600, 2
PATIENCE_SECONDS = 60


def wait_for(what, condition, nudge=None, nudge_period=1.5):
    """Polls until the condition holds, and returns its value. `nudge` is done at once and then repeated meanwhile."""
    deadline = time.monotonic() + PATIENCE_SECONDS
    next_nudge = 0
    while not (value := condition()):
        if time.monotonic() > deadline:
            raise TimeoutError(f"waited in vain for {what}")
        if nudge and time.monotonic() >= next_nudge:
            nudge()
            next_nudge = time.monotonic() + nudge_period
        time.sleep(0.02)
    return value


class Program:
    """A running process, and the lines that it has printed."""

    def __init__(self, command, log, environment=None, **options):
        self.log = log
        with open(log, "w") as output:
            self.process = subprocess.Popen(command, stdout=output, stderr=output, env=environment, **options)

    def lines(self):
        return self.log.read_text(errors="replace").splitlines()

    def stop(self):
        self.process.terminate()
        self.process.wait()


class Desktop:
    """Points are game pixels in the one window."""

    def __init__(self, folder):
        self.folder = Path(folder)
        self.programs = []
        self.environment = dict(os.environ, XDG_DATA_HOME=str(self.folder / "data"), SDL_AUDIODRIVER="dummy")
        self.environment.pop("WAYLAND_DISPLAY", None)
        self.window = None
        self.origin = (0, 0)

        number_in, number_out = os.pipe()
        screen = f"{WIDTH + 100}x{HEIGHT + 100}x24"
        # Without -noreset it starts over whenever its only client leaves, and turns the next one away meanwhile.
        self.start(["Xvfb", "-displayfd", str(number_out), "-screen", "0", screen, "-fbdir", folder, "-nocursor", "-noreset"], pass_fds=[number_out])
        os.close(number_out)
        with open(number_in) as number:
            self.environment["DISPLAY"] = ":" + number.readline().strip()
        # A window shown before the window manager has taken over every window and entered its loop may never be
        # mapped, and the library waits for that without end. The manager runs its startup command only then.
        ready = self.folder / "window-manager-ready"
        self.start(["openbox", "--startup", f"touch {shlex.quote(str(ready))}"])
        wait_for("the window manager", ready.exists)

    def start(self, command, **options):
        log = self.folder / f"{len(self.programs)}-{Path(command[0]).name}.log"
        self.programs.append(Program(command, log, self.environment, **options))
        return self.programs[-1]

    def close(self):
        for program in reversed(self.programs):
            program.stop()

    def xdotool(self, *arguments, check=True):
        run = subprocess.run(["xdotool", *map(str, arguments)], env=self.environment, capture_output=True, text=True, check=check)
        return run.stdout.strip()

    def adopt_window(self, program):
        """The window manager may still name the window of a program that has ended."""
        pid = str(program.process.pid)
        wait_for("the window", lambda: self.xdotool("getactivewindow", "getwindowpid", check=False) == pid)
        self.window = self.xdotool("getactivewindow")

    def _locate(self):
        """Finds the window's corner by putting the pointer there."""
        where = self.xdotool("mousemove", "--window", self.window, 0, 0, "getmouselocation").split()
        return tuple(int(field.split(":")[1]) for field in where[:2])

    def _corner(self):
        if self.origin == (0, 0):
            self.origin = self._locate()
        return self.origin

    def click(self, point):
        left, top = self._corner()
        self.xdotool("mousemove", left + point[0] * ZOOM, top + point[1] * ZOOM, "click", 1)

    def key(self, name):
        self.xdotool("key", name)

    def type(self, text):
        self.xdotool("type", text)

    def _rows(self):
        corner = self._corner()
        dump = (self.folder / "Xvfb_screen0").read_bytes()
        header = struct.unpack(">25I", dump[:100])
        stride, start = header[12], header[0] + 12 * header[19]
        left = start + 4 * corner[0]
        return lambda y: dump[left + stride * (corner[1] + y):][:4 * WIDTH]

    def colour(self, point):
        x = 4 * point[0] * ZOOM
        return self._rows()(point[1] * ZOOM)[x:x + 3][::-1]

    def screenshot(self, path):
        """As a PPM file."""
        row = self._rows()
        bgrx = b"".join(row(y) for y in range(HEIGHT))
        rgb = bytearray(3 * WIDTH * HEIGHT)
        rgb[0::3], rgb[1::3], rgb[2::3] = bgrx[2::4], bgrx[1::4], bgrx[0::4]
        Path(path).write_bytes(f"P6 {WIDTH} {HEIGHT} 255\n".encode() + rgb)
