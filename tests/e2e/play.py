#!/usr/bin/env python3
"""Plays the real program against the real sandbox, from an empty data folder: play.py BUILD_FOLDER

It needs Xvfb, openbox and xdotool, and the sandbox's usual ports free. On a failure it keeps its logs and a screenshot.
"""

import shutil
import sys
import tempfile
from pathlib import Path

from desktop import Desktop, wait_for

# Requests, as the sandbox's trace names them.
MOVE, MAP_LOADED, ATTACK, PICK_UP, MOVE_ITEM, CLIENT_READY, RESOURCES = -7, -39, 54, -20, -40, -38, -74

# Places on the screen, in game pixels. Each lies on a plain part of its widget.
TCP_SERVER, WEBSOCKET_SERVER = (181, 147), (262, 141)
DOWNLOAD, CONNECTION_LAMP = (224, 207), (347, 191)
PLAY_AS_GUEST, CHANGE_ACCOUNT, PLAY_AS_ACCOUNT = (190, 130), (190, 160), (190, 110)
LOGIN_FORM, USER_FIELD, PASSWORD_FIELD = (168, 170), (300, 152), (300, 187)
CREATION_FORM, ENTER_GAME = (140, 60), (254, 232)
TAB_BUTTON, TAB_CELLS = (448, 19), [(196, 250), (256, 250), (316, 250)]
CHAT_BAR = (256, 246)
PANEL_HEADER, PANEL_EDGE = (3, 1), (172, 1)
BAG_TAB, FIRST_ROW, FIRST_CHOICE = (42, 70), (120, 100), (30, 118)


def teal(r, g, b):
    return r < 90 and g > b > 100


def green(r, g, b):
    return g > r + 30 and g > b + 30


def pale(r, g, b):
    return r > 215 and g > 195 and b > 170 and r >= b


# What opens over the world is told by its exact colour: the scenery behind it has every shade.
def field(*colour):
    return colour == (0xFF, 0xF6, 0xE0)


def header(*colour):
    return colour == (0x98, 0x7B, 0x55)


def dark_blue(r, g, b):
    return b > 70 and r < 90 and g < 75


class Play:
    def __init__(self, build, desktop):
        self.build = build
        self.desktop = desktop
        self.sandbox = desktop.start([build / "kav-sandbox", "--trace"])
        wait_for("the sandbox", lambda: any("on 127.0.0.1" in line for line in self.sandbox.lines()))
        self.game = None

    def start(self):
        self.game = self.desktop.start([self.build / "kav"])
        self.desktop.adopt_window(self.game)

    def quit(self):
        self.desktop.key("alt+F4")
        wait_for("the program to end", lambda: self.game.process.poll() is not None)
        assert self.game.process.returncode == 0, f"it ended with status {self.game.process.returncode}"
        caught = [line for line in self.game.lines() if "Caught in " in line]
        assert not caught, f"guards caught failures: {caught}"

    def shows(self, point, looks):
        return looks(*self.desktop.colour(point))

    def see(self, what, point, looks, nudge=None):
        wait_for(what, lambda: self.shows(point, looks), nudge)

    def press(self, what, button):
        self.see(what, button, teal)
        self.desktop.click(button)

    def expect(self, name, command, action, times=1, repeat=False):
        """Does the action, again and again if asked to, until that character has sent the request so many times more."""
        line = f"{name} {command}"
        wanted = self.sandbox.lines().count(line) + times
        if not repeat:
            action()
        wait_for(f"request {line}", lambda: self.sandbox.lines().count(line) >= wanted, action if repeat else None)

    def fill(self, field, text):
        self.see("a field to take the focus", field, pale, lambda: self.desktop.click(field))
        self.desktop.type(text)

    def create_character(self, name):
        self.see("the creation screen", CREATION_FORM, pale)
        self.desktop.type(name)
        self.expect(name, MAP_LOADED, lambda: self.desktop.key("Return"))

    def chat(self, line):
        self.see("the chat bar", CHAT_BAR, field, lambda: self.desktop.key("r"))
        self.desktop.type(line)
        wait_for("the line to go", lambda: not self.shows(CHAT_BAR, field), lambda: self.desktop.key("Return"))

    def leave_the_first_task(self, name):
        """A new character wakes up at home on its first task, which hides the controls and opens with the guide's
        words: Return closes them, and the chat words start the task after the last one and go to the village."""
        keys = lambda: (self.desktop.key("Return"), self.desktop.key("r"))
        self.see("the chat bar", CHAT_BAR, field, keys)
        self.desktop.type("task 13")
        wait_for("the line to go", lambda: not self.shows(CHAT_BAR, field), lambda: self.desktop.key("Return"))
        self.expect(name, MAP_LOADED, lambda: self.chat("map 0"))

    def show_tab(self, index):
        self.desktop.click(TAB_BUTTON)
        self.see("the tab menu", TAB_CELLS[index], dark_blue)
        wait_for("the switch", lambda: not self.shows(TAB_CELLS[index], dark_blue), lambda: self.desktop.click(TAB_CELLS[index]))

    def accept_download(self):
        """Until the offer comes, one of the start screen's buttons lies in the same place."""
        if self.shows(DOWNLOAD, teal) and not self.shows(PLAY_AS_GUEST, teal):
            self.desktop.click(DOWNLOAD)

    def log_in_as_new_user(self):
        self.press("the server picker", TCP_SERVER)
        self.expect("-", RESOURCES, self.accept_download, repeat=True)
        self.press("the start screen", CHANGE_ACCOUNT)
        self.see("the login form", LOGIN_FORM, pale)
        self.fill(USER_FIELD, "minhanh")
        self.fill(PASSWORD_FIELD, "secret")
        self.desktop.key("Return")
        self.press("the account's button", PLAY_AS_ACCOUNT)
        self.create_character("MinhAnh")
        self.leave_the_first_task("MinhAnh")

    def walk_fight_and_pick_up(self):
        desktop = self.desktop
        self.expect("MinhAnh", MOVE, lambda: desktop.xdotool("keydown", "Right"))
        self.expect("MinhAnh", MAP_LOADED, lambda: None)
        desktop.xdotool("keyup", "Right")
        # A hunting ground without an entrance, which Return would take.
        self.expect("MinhAnh", MAP_LOADED, lambda: self.chat("map 8"))
        self.expect("MinhAnh", ATTACK, lambda: desktop.xdotool("key", "--delay", 100, "d", "Return"), repeat=True)
        self.expect("MinhAnh", PICK_UP, lambda: desktop.key("Return"), repeat=True)

    def use_the_panel(self):
        desktop = self.desktop
        self.see("the panel", PANEL_HEADER, header, lambda: desktop.key("F1"))
        self.see("the panel to come to rest", PANEL_EDGE, header)
        self.see("the bag", BAG_TAB, green, lambda: desktop.click(BAG_TAB))
        self.see("the item's menu", FIRST_CHOICE, dark_blue, lambda: desktop.click(FIRST_ROW))
        self.expect("MinhAnh", MOVE_ITEM, lambda: desktop.click(FIRST_CHOICE), repeat=True)
        wait_for("the panel to close", lambda: not self.shows(PANEL_HEADER, header), lambda: desktop.key("F2"))

    def join_as_guest(self, tab, server, name):
        self.show_tab(tab)
        self.press("the server picker", server)
        wait_for("the connection", lambda: self.shows(PLAY_AS_GUEST, teal) and self.shows(CONNECTION_LAMP, green))
        self.desktop.click(PLAY_AS_GUEST)
        self.create_character(name)

    def log_in_with_one_tap(self):
        self.see("the start screen", PLAY_AS_ACCOUNT, teal)
        self.expect("-", CLIENT_READY, lambda: self.desktop.click(PLAY_AS_ACCOUNT))
        self.expect("MinhAnh", MAP_LOADED, lambda: self.press("the character list", ENTER_GAME))

    def run(self):
        self.start()
        self.log_in_as_new_user()
        self.walk_fight_and_pick_up()
        self.use_the_panel()
        self.chat("ts")
        self.join_as_guest(1, WEBSOCKET_SERVER, "ThuHai")
        self.join_as_guest(2, TCP_SERVER, "ThuBa")
        self.expect("MinhAnh", ATTACK, lambda: None, times=5)
        self.quit()

        self.start()
        self.log_in_with_one_tap()
        self.quit()


def on_desktop(build, play):
    """Calls `play` with the build folder and a new desktop."""
    folder = Path(tempfile.mkdtemp(prefix="kav-play-"))
    desktop = Desktop(folder)
    try:
        play(Path(build).resolve(), desktop)
    except BaseException:
        print(f"The logs and the last picture are in {folder}", file=sys.stderr)
        desktop.screenshot(folder / "last.ppm")
        raise
    finally:
        desktop.close()
    shutil.rmtree(folder)


if __name__ == "__main__":
    on_desktop(sys.argv[1], lambda *place: Play(*place).run())
    print("play: 1 passed, 0 failed")
