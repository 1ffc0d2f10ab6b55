#!/usr/bin/env python3
"""Plays level 1 in the real window through X11 events only, on a fresh save, as a newcomer would.

Tap to start; follow the tutorial's arrow with W/A/S/D; click BUY on the second carriage and on the
locomotive's Gatling; walk to START and click it; follow the arrow to the gun and click its seat
button. Then aim by dragging the crosshair with the mouse towards the zombies, in small steps at a
hand's pace, letting go and taking hold again as a thumb would, until the level ends. Passes when
the level is won and the Gatling was never destroyed.

Where things are on screen comes from the game's event stream: button_shown (buttons), arrow_shown
(the arrow and the player) and aim_view (the crosshair and the nearest zombies on screen).

    window_play_level1.py GAME_BINARY WORK_DIR [--gun-may-fall]   (needs a display: run it under xvfb-run)

With --gun-may-fall a lost gun is reported, not failed (for trying out harder boarding).
"""
import json
import math
import os
import shutil
import subprocess
import sys
import time

GAME, WORK = sys.argv[1], sys.argv[2]
GUN_MAY_FALL = "--gun-may-fall" in sys.argv[3:]
# Under the sanitizer build or a loaded machine a frame can take many times its usual length.
SLOW = float(os.environ.get("WINDOW_TEST_SLOWDOWN", "1"))
DRAG_STEP = 18        # pixels the hand moves the pointer between two looks at the screen
STEP_PAUSE = 0.03     # seconds between two pointer moves
COVERED = 12          # the crosshair is on the target within this many pixels


class Events:
    """The game's event stream, read as it grows."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.count = 0
        self.buttons = {}       # name -> (x, y, index of the event)
        self.arrow = None       # (x, y, player_x, player_y)
        self.aim = None         # (x, y, [(x, y), ...], index)
        self.phase = None
        self.money = None
        self.destroyed = []
        self.results = []
        self.seats = []
        self.tail = []

    def poll(self):
        try:
            with open(self.path, "rb") as f:
                f.seek(self.offset)
                data = f.read()
        except FileNotFoundError:
            return
        end = data.rfind(b"\n")
        if end < 0:
            return
        self.offset += end + 1
        for raw in data[:end].splitlines():
            try:
                e = json.loads(raw)
            except ValueError:
                continue
            self.count += 1
            kind = e.get("type")
            if kind not in ("arrow_shown", "aim_view", "button_shown", "log"):
                self.tail = (self.tail + [raw.decode(errors="replace")[:200]])[-15:]
            if kind == "button_shown":
                self.buttons[e["name"]] = (e["x"], e["y"], self.count)
            elif kind == "arrow_shown":
                self.arrow = (e["x"], e["y"], e["player_x"], e["player_y"])
            elif kind == "aim_view":
                self.aim = (e["x"], e["y"], [tuple(t) for t in e["targets"]], self.count)
            elif kind == "phase_start":
                self.phase = e.get("phase")
            elif kind == "money":
                self.money = e.get("value")
            elif kind == "destroyed":
                self.destroyed.append(e)
            elif kind == "level_end":
                self.results.append(e.get("result"))
            elif kind == "seat":
                self.seats.append(e)


class Player:
    def __init__(self):
        shutil.rmtree(WORK, ignore_errors=True)
        os.makedirs(WORK)
        self.log = open(os.path.join(WORK, "game.log"), "w")
        self.events = Events(os.path.join(WORK, "events.jsonl"))
        self.game = subprocess.Popen([GAME, "play", "--save-dir", os.path.join(WORK, "save"),
                                      "--events", self.events.path], stdout=self.log, stderr=subprocess.STDOUT)
        self.held_keys = set()
        self.mouse_down = False
        self.window = None

    def fail(self, why):
        print(f"window_play_level1: {why}", file=sys.stderr)
        print("--- last events:", file=sys.stderr)
        for line in self.events.tail:
            print(line, file=sys.stderr)
        self.log.flush()
        with open(os.path.join(WORK, "game.log"), errors="replace") as f:
            print("--- game output:\n" + "".join(f.readlines()[-20:]), file=sys.stderr)
        self.stop()
        sys.exit(1)

    def stop(self):
        if self.game.poll() is None:
            self.game.kill()
            self.game.wait()

    def xdo(self, *args):
        subprocess.run(["xdotool", *args], check=True)

    def wait_until(self, what, seconds, condition):
        deadline = time.monotonic() + seconds * SLOW
        while True:
            self.events.poll()
            if condition():
                return
            if self.game.poll() is not None:
                self.fail(f"the game exited while waiting for {what}")
            if time.monotonic() > deadline:
                self.fail(f"no {what} after {seconds * SLOW:.0f} s")
            time.sleep(0.05)

    def hold(self, keys):
        for k in self.held_keys - keys:
            self.xdo("keyup", "--window", self.window, k)
        for k in keys - self.held_keys:
            self.xdo("keydown", "--window", self.window, k)
        self.held_keys = set(keys)

    def follow_arrow(self, what, seconds, arrived):
        """Walks the way the tutorial's arrow points until `arrived()` holds."""
        deadline = time.monotonic() + seconds * SLOW
        try:
            while True:
                self.events.poll()
                if arrived():
                    return
                if time.monotonic() > deadline:
                    self.fail(f"following the arrow did not reach {what} in {seconds * SLOW:.0f} s")
                keys = set()
                if self.events.arrow:
                    x, y, px, py = self.events.arrow
                    if x - px > 12:
                        keys.add("d")
                    if px - x > 12:
                        keys.add("a")
                    if y - py > 12:
                        keys.add("s")
                    if py - y > 12:
                        keys.add("w")
                self.hold(keys)
                time.sleep(0.08)
        finally:
            self.hold(set())

    def shown_since(self, name, since):
        b = self.events.buttons.get(name)
        return b is not None and b[2] > since

    def click(self, name):
        x, y, _ = self.events.buttons[name]
        self.xdo("mousemove", "--window", self.window, str(x), str(y), "click", "1")

    def press(self, x, y):
        self.xdo("mousemove", "--window", self.window, str(x), str(y), "mousedown", "1")
        self.mouse_down = True
        self.pointer = [x, y]

    def release(self):
        if self.mouse_down:
            self.xdo("mouseup", "1")
        self.mouse_down = False

    def move_by(self, dx, dy):
        self.pointer = [self.pointer[0] + dx, self.pointer[1] + dy]
        self.xdo("mousemove", "--window", self.window, str(int(self.pointer[0])), str(int(self.pointer[1])))


def main():
    p = Player()
    ev = p.events
    out = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Ironhaul$"],
                         capture_output=True, text=True, timeout=120 * SLOW)
    if not out.stdout.split():
        p.fail("no game window")
    p.window = out.stdout.split()[0]
    geometry = dict(line.split("=") for line in subprocess.run(
        ["xdotool", "getwindowgeometry", "--shell", p.window], capture_output=True, text=True).stdout.split())
    width, height = int(geometry["WIDTH"]), int(geometry["HEIGHT"])

    p.wait_until("upgrade phase", 120, lambda: ev.phase == "Upgrade")
    time.sleep(0.5)
    p.xdo("mousemove", "--window", p.window, str(width // 2), str(height // 2), "click", "1")  # tap to start

    # The tutorial: the carriage, then the gun, then START, each where its arrow points.
    for button, money in (("Wagon_2/Button", 150), ("Container_Wagon_1/BuyGatling", 0)):
        since = ev.count
        p.follow_arrow(f"the {button} button", 30, lambda: p.shown_since(button, since))
        time.sleep(1.5)  # the follow camera settles; the button reports where it now is
        p.events.poll()
        p.click(button)
        p.wait_until(f"the purchase at {button} (money {money})", 10, lambda: ev.money == money)
    since = ev.count
    p.follow_arrow("the start zone", 30, lambda: p.shown_since("StartTrain", since))
    time.sleep(0.5)
    p.events.poll()
    p.click("StartTrain")
    p.wait_until("defence phase", 20, lambda: ev.phase == "Defence")

    def seat_button():
        return next((n for n, b in ev.buttons.items() if n.endswith("/Interact") and b[2] > since), None)
    since = ev.count
    p.follow_arrow("the gun's seat button", 30, lambda: seat_button() is not None)
    time.sleep(0.3)
    p.events.poll()
    seat = seat_button()
    p.click(seat)
    p.wait_until("the player in the gun's seat", 10, lambda: any(s.get("user") == "Player" for s in ev.seats))
    seat_x, seat_y, _ = ev.buttons[seat]

    # The fight: drag the crosshair onto the nearest zombie and keep it there while holding (the gun
    # fires while the pointer is held); grip again near the middle when the hand reaches an edge.
    margin = 60
    deadline = time.monotonic() + 300 * SLOW
    last_aim = None
    moved = [0, 0]
    while not ev.results:
        if time.monotonic() > deadline:
            p.release()
            p.fail(f"the level did not end in {300 * SLOW:.0f} s")
        if p.game.poll() is not None:
            p.fail("the game exited during the fight")
        ev.poll()
        if ev.aim is None or not ev.aim[2]:
            if ev.aim is not None:
                p.release()  # nothing in sight
            time.sleep(STEP_PAUSE)
            continue
        if ev.aim[3] != last_aim:
            last_aim = ev.aim[3]
            moved = [0, 0]  # the pointer's motion since the game last said where the crosshair is
        cx, cy, targets, _ = ev.aim
        tx, ty = targets[0]
        gap_x, gap_y = tx - cx - moved[0], ty - cy - moved[1]
        gap = math.hypot(gap_x, gap_y)
        if not p.mouse_down:
            # Grip where the crosshair is, unless the seat button is there (that would leave the gun).
            gx, gy = min(max(cx, margin), width - margin), min(max(cy, margin), height - margin)
            if math.hypot(gx - seat_x, gy - seat_y) < 120:
                gx, gy = width // 2, height // 3
            p.press(gx, gy)
            continue
        if gap > COVERED:
            step = min(DRAG_STEP, gap)
            dx, dy = gap_x / gap * step, gap_y / gap * step
            px, py = p.pointer[0] + dx, p.pointer[1] + dy
            if px < 5 or py < 5 or px > width - 5 or py > height - 5:
                p.release()  # out of room: let go and take hold again
                continue
            p.move_by(dx, dy)
            moved = [moved[0] + dx, moved[1] + dy]
        time.sleep(STEP_PAUSE)
    p.release()

    result = ev.results[-1]
    if result != "win":
        p.fail(f"the level ended in a {result}")
    if ev.destroyed and not GUN_MAY_FALL:
        p.fail(f"the gun was destroyed: {ev.destroyed}")
    p.stop()
    gun = f"the gun was lost at {ev.destroyed[0]['time']:.0f} s" if ev.destroyed else "the gun survived"
    print(f"window_play_level1: won level 1 on a fresh save through X11 input, aiming by mouse drags; {gun}")


if __name__ == "__main__":
    main()
