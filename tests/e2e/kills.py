#!/usr/bin/env python3
"""Kills the real program while it writes records, then gives it a full and a read-only data folder.

kills.py BUILD_FOLDER [KILLS [SEED]]

It needs what play.py needs. The two folders are real mounts, in a mount namespace of its own.
"""

import contextlib
import ctypes
import fcntl
import os
import random
import signal
import subprocess
import sys
import threading

from desktop import wait_for
from play import CHAT_BAR, CLIENT_READY, ENTER_GAME, MAP_LOADED, MOVE, Play, field, on_desktop, pale, teal

NAME = "MinhAnh"
CHARACTER_LIST = (140, 200)
SEALED = {"Game1_acc", "Game1_pass", "Game1_accManager", "Game1_userAo0", "Game1_JXlink2"}
SETTING, SETTING_VALUES = "Game1_inventory", (bytes([0, 0, 0, 0]), bytes([0, 0, 0, 1]))
# Each of these states that others are whole, so it is taken away while they are replaced.
VERSIONS = {"ResVersion", "ResVersion2", "JXdataVersion"}
# How many records a run writes up to its first changes of the setting, without and with the downloads.
USUAL_WRITES, DOWNLOAD_WRITES = 12, 40
IN_MOVED_TO = 0x80


@contextlib.contextmanager
def kill_while_writing(process, folder, writes_to_spare, moment):
    """After so many records, has the kernel send SIGKILL from within the call that creates, fills or renames the next."""
    libc = ctypes.CDLL(None)
    writes = libc.inotify_init1(os.O_CLOEXEC)
    watch = libc.inotify_add_watch(writes, bytes(folder), IN_MOVED_TO)
    trigger = os.open(folder, os.O_RDONLY)
    fcntl.fcntl(trigger, fcntl.F_SETSIG, signal.SIGURG)  # Ignored, by both processes.
    fcntl.fcntl(trigger, fcntl.F_NOTIFY, moment | fcntl.DN_MULTISHOT)
    fcntl.fcntl(trigger, fcntl.F_SETOWN, process.pid)
    is_over = threading.Event()

    def count_down():
        for _ in range(writes_to_spare):
            if not is_over.is_set():
                os.read(writes, 4096)
        fcntl.fcntl(trigger, fcntl.F_SETSIG, signal.SIGKILL)

    counter = threading.Thread(target=count_down)
    counter.start()
    try:
        yield
    finally:
        is_over.set()
        libc.inotify_rm_watch(writes, watch)
        counter.join()
        os.close(writes)
        os.close(trigger)


class BadDay(Play):
    def __init__(self, build, desktop):
        super().__init__(build, desktop)
        self.data = desktop.folder / "data" / "kav"
        self.saved = {}

    def records(self):
        return {file.name: file.read_bytes() for file in self.data.iterdir() if not file.name.startswith(".")}

    def half_written(self):
        return list(self.data.glob(".saving-*"))

    def login_steps(self):
        """Gives a test of whether the next run has reached the game, and a nudge towards it."""

        def has_sent(line):
            before = self.sandbox.lines().count(line)
            return lambda: self.sandbox.lines().count(line) > before

        has_characters = has_sent(f"- {CLIENT_READY}")

        def press_on():
            if not has_characters():
                self.desktop.key("Return")
            elif self.shows(CHARACTER_LIST, pale) and self.shows(ENTER_GAME, teal):
                self.desktop.click(ENTER_GAME)

        return has_sent(f"{NAME} {MAP_LOADED}"), press_on

    def log_in(self):
        wait_for("the login", *self.login_steps(), nudge_period=0.4)

    def save_an_account_and_a_setting(self):
        self.start()
        self.log_in_as_new_user()
        self.chat("htl")
        wait_for("the setting's record", (self.data / SETTING).exists)
        self.quit()
        self.start()  # Some records are first written by the second run.
        self.log_in()
        self.quit()
        self.saved = self.records()
        assert SEALED <= self.saved.keys(), f"only these were saved: {sorted(self.saved)}"

    def check_records(self):
        """A sealed record differs with each save. That it opens shows in the next run's log."""
        now = self.records()
        for name, content in self.saved.items():
            if name in SEALED:
                assert len(now[name]) == len(content), f"{name} has changed its length"
            elif name == SETTING:
                assert now[name] in SETTING_VALUES, f"{name} is damaged"
            elif name in now or name not in VERSIONS:
                assert now[name] == content, f"{name} is damaged"

    def check_log(self):
        complaints = [line for line in self.game.lines() if "Caught in " in line or "Cannot load" in line]
        assert not complaints, complaints

    def kill_once(self, chance):
        is_downloading = chance.randrange(4) == 0
        for version in VERSIONS if is_downloading else ():
            (self.data / version).unlink(missing_ok=True)
        writes = chance.randrange(DOWNLOAD_WRITES if is_downloading else USUAL_WRITES)
        moment = chance.choice([fcntl.DN_CREATE, fcntl.DN_MODIFY, fcntl.DN_RENAME])
        is_in_game, press_on = self.login_steps()

        def log_in_and_change_the_setting():
            if not is_in_game():
                press_on()
            elif self.shows(CHAT_BAR, field):
                self.desktop.xdotool("key", "h", "t", "l", "Return")
            else:
                self.desktop.key("r")

        self.game = self.desktop.start([self.build / "kav"])
        process = self.game.process
        with kill_while_writing(process, self.data, writes, moment):
            wait_for("the kill", lambda: process.poll() is not None, log_in_and_change_the_setting, nudge_period=0.4)
        assert process.returncode == -signal.SIGKILL, f"it ended with status {process.returncode}"
        self.check_log()
        self.check_records()
        assert len(self.half_written()) <= 1, "half-written files pile up"
        return len(self.half_written())

    def play_once_more(self):
        self.start()
        self.log_in()
        self.expect(NAME, MOVE, lambda: self.desktop.xdotool("key", "--delay", 300, "Right"), repeat=True)
        self.chat("htl")
        self.quit()
        self.check_log()
        self.check_records()
        assert not self.half_written(), "a half-written file has stayed"

    def play_on_a_bad_disk(self, reason, spoil):
        subprocess.run(["mount", "-t", "tmpfs", "-o", "size=16m", "kav", self.data], check=True)
        try:
            for name, content in self.saved.items():
                (self.data / name).write_bytes(content)
            spoil()
            self.play_once_more()
            assert any("Cannot save" in line and reason in line for line in self.game.lines()), f"no line says {reason}"
        finally:
            subprocess.run(["umount", "--lazy", self.data], check=True)

    def fill_the_disk(self):
        with contextlib.suppress(OSError):
            (self.data / ".ballast").write_bytes(bytes(16 << 20))

    def lock_the_disk(self):
        subprocess.run(["mount", "-o", "remount,ro,bind", self.data], check=True)

    def run(self, kills, seed, can_mount):
        self.save_an_account_and_a_setting()
        chance = random.Random(seed)
        in_mid_file = sum(self.kill_once(chance) for _ in range(kills))
        self.play_once_more()
        print(f"kills: {kills} survived, {in_mid_file} of them with a file half written")
        if not can_mount:
            print("kills: the full and the read-only folder were SKIPPED: this system allows no mount namespace")
            return
        self.play_on_a_bad_disk("No space left", self.fill_the_disk)
        self.play_on_a_bad_disk("Read-only", self.lock_the_disk)
        print("kills: a full and a read-only data folder survived")


def enter_own_namespaces():
    """Begins again with mounts and a loopback network of its own, so that several can run at once. False if not allowed."""
    if "KAV_OWN_NAMESPACES" in os.environ:
        return True
    unshare = ["unshare", "--map-root-user", "--mount", "--net", "sh", "-c"]
    # Xvfb takes display 0 in there, and must not touch the files of another display 0.
    setup = "ip link set lo up && mkdir -p /tmp/.X11-unix && mount -t tmpfs x /tmp/.X11-unix && mount -t tmpfs x /var/lib/xkb"
    if subprocess.run([*unshare, setup], capture_output=True).returncode != 0:
        return False
    os.environ["KAV_OWN_NAMESPACES"] = "1"
    os.execvp("unshare", [*unshare, setup + ' && exec "$@"', "sh", sys.executable, "-B", *sys.argv])


def main(build, kills="2", seed="0"):
    can_mount = enter_own_namespaces()
    on_desktop(build, lambda *place: BadDay(*place).run(int(kills), int(seed), can_mount))


if __name__ == "__main__":
    main(*sys.argv[1:])
