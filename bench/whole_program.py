#!/usr/bin/env python3
"""What the real program costs on a desktop without graphics hardware, against the real sandbox.

whole_program.py BUILD_FOLDER [FLOOR_MS]

FLOOR_MS is the floor that kav-bench measured in the same run, at its best repetition; a shown frame is compared with
it. CPU time is the program's own, all its threads, over windows of a few seconds. It is the scheduler's count in
nanoseconds (schedstat), summed over the threads; in a window in which a thread started or ended, it is the coarser
utime and stime, in clock ticks, which keeps the time of the threads that have ended. A shown frame is its best
window, as the floor is kav-bench's best repetition; its share is that time over the frames of the window, at the 60 a
second that the program paints. A minimised program has no floor to be compared with, and what it costs is what it
costs over time: that is the median of its windows, printed with the least, the mean and the most of them.

It needs what tests/e2e/play.py needs, and the sandbox's usual ports free: bench/run gives it a network namespace.
"""

import math
import os
import statistics
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tests" / "e2e"))

from play import ATTACK, MAP_LOADED, TCP_SERVER, WEBSOCKET_SERVER, Play, on_desktop  # noqa: E402

FRAMES_PER_SECOND = 60
WINDOW_SECONDS, WINDOWS, MINIMISED_WINDOWS = 3, 4, 7
SETTLING_SECONDS = 3
TICKS_PER_SECOND = os.sysconf("SC_CLK_TCK")
HUNTING_GROUND = "map 8"
NAMES = ["MinhAnh", "ThuHai", "ThuBa"]


def report(measure, value, limit, detail=""):
    verdict = "not run" if math.isnan(value) else "met" if value <= limit else "NOT MET"
    print(f"{measure:<46} {value:8.3f}   at most  {limit:<5g} {verdict}{'   ' + detail if detail else ''}", flush=True)


class Process:
    def __init__(self, pid):
        self.pid = pid

    def cpu_seconds(self):
        """Of all its threads, those that have ended included, to a clock tick."""
        fields = Path(f"/proc/{self.pid}/stat").read_text().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / TICKS_PER_SECOND

    def thread_seconds(self):
        """Of each thread that runs now, to the nanosecond."""
        seconds = {}
        for task in Path(f"/proc/{self.pid}/task").iterdir():
            try:
                seconds[task.name] = int((task / "schedstat").read_text().split()[0]) / 1e9
            except (FileNotFoundError, ProcessLookupError):
                pass
        return seconds

    def cores(self, windows=WINDOWS):
        """How much of one core it kept busy in each of a few windows."""
        shares = []
        for _ in range(windows):
            start_threads, start_cpu, start = self.thread_seconds(), self.cpu_seconds(), time.monotonic()
            time.sleep(WINDOW_SECONDS)
            end_threads, end_cpu, length = self.thread_seconds(), self.cpu_seconds(), time.monotonic() - start
            if start_threads.keys() == end_threads.keys():
                shares.append(sum(end_threads.values()) - sum(start_threads.values()))
            else:
                shares.append(end_cpu - start_cpu)
            shares[-1] /= length
        return shares

    def status(self, key):
        for line in Path(f"/proc/{self.pid}/status").read_text().splitlines():
            if line.startswith(key + ":"):
                return int(line.split()[1])
        return 0

    def resident_megabytes(self):
        return self.status("VmRSS") / 1024

    def private_megabytes(self):
        """Resident and its own, not shared with another process."""
        fields = dict(line.split(":", 1) for line in Path(f"/proc/{self.pid}/smaps_rollup").read_text().splitlines()[1:])
        return sum(int(fields[key].split()[0]) for key in ("Private_Clean", "Private_Dirty")) / 1024

    def threads(self):
        return self.status("Threads")


class Costs(Play):
    def __init__(self, build, desktop, floor_ms):
        super().__init__(build, desktop)
        self.floor_ms = floor_ms

    def minimised(self, program, measure, limit):
        self.desktop.xdotool("windowminimize", "--sync", self.desktop.window)
        time.sleep(SETTLING_SECONDS)
        percents = [100 * share for share in program.cores(MINIMISED_WINDOWS)]
        self.desktop.xdotool("windowactivate", "--sync", self.desktop.window)
        time.sleep(SETTLING_SECONDS)
        report(measure, statistics.median(percents), limit,
               f"(least {min(percents):.2f}, mean {statistics.mean(percents):.2f}, most {max(percents):.2f}; "
               f"{len(percents)} windows of {WINDOW_SECONDS} s)")

    def hunt(self, tab):
        self.show_tab(tab)
        self.expect(NAMES[tab], MAP_LOADED, lambda: self.chat(HUNTING_GROUND))
        self.chat("ts")
        self.expect(NAMES[tab], ATTACK, lambda: None)

    def run(self):
        self.start()
        program = Process(self.game.process.pid)
        self.log_in_as_new_user()
        time.sleep(SETTLING_SECONDS)

        cores = min(program.cores())
        frame_ms = 1000 * cores / FRAMES_PER_SECOND
        report("a shown frame of one tab in the game / floor", frame_ms / self.floor_ms, 1.5,
               f"({frame_ms:.1f} ms, {cores:.2f} cores, {program.threads()} threads, floor {self.floor_ms:.2f} ms)")
        print(f"{'megabytes resident, one tab in the game':<46} {program.resident_megabytes():8.3f}   "
              f"({program.private_megabytes():.1f} private)", flush=True)
        self.minimised(program, "% of a core minimised, one tab in the game", 1.5)
        self.hunt(0)
        self.minimised(program, "% of a core minimised, one tab hunting", 1.5)

        self.join_as_guest(1, WEBSOCKET_SERVER, NAMES[1])
        self.join_as_guest(2, TCP_SERVER, NAMES[2])
        time.sleep(SETTLING_SECONDS)
        resident_in_game = program.resident_megabytes()
        for tab in (1, 2):
            self.hunt(tab)
        self.minimised(program, "% of a core minimised, three tabs hunting", 2.5)
        resident = max(resident_in_game, program.resident_megabytes())
        report("megabytes resident, three tabs in the game", resident, 120,
               f"({resident_in_game:.1f} on arrival, {program.resident_megabytes():.1f} after hunting)")
        self.quit()


if __name__ == "__main__":
    floor = float(sys.argv[2]) if len(sys.argv) > 2 else math.nan
    on_desktop(sys.argv[1], lambda build, desktop: Costs(build, desktop, floor).run())
