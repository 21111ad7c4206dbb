"""A screen reader's view of the games: an AT-SPI client on the private session bus and X server
that the end-to-end scripts start, with xdotool for keys.

Each step waits for the state it needs (an object, a changed name or description) with a generous
bound, never a fixed pause.
"""
import contextlib
import os
import subprocess
import time

import pyatspi
from gi.repository import GLib

BOUND = float(os.environ.get("HALVORIA_A11Y_BOUND", "60"))  # seconds any awaited state may take on a busy machine
events = []  # (kind, object name, new text) of every description, name and focus change heard


def fail(message):
    raise SystemExit("FAIL: " + message)


def on_event(event):
    try:
        name = event.source.name
    except Exception:  # the object may be gone already
        name = None
    events.append((event.type, name, str(event.any_data)))


def wait_for(what, probe):
    """Polls probe until it answers something true, letting AT-SPI events in meanwhile."""
    deadline = time.monotonic() + BOUND
    last = None
    while time.monotonic() < deadline:
        while GLib.MainContext.default().iteration(False):
            pass
        try:
            answer = probe()
            if answer:
                return answer
        except Exception as error:  # the tree is still being built
            last = error
        time.sleep(0.02)
    fail(f"{what} (last error: {last})")


def find(root, role, name=None, start=None):
    def match(node):
        if node.getRole() != role:
            return False
        if name is not None and node.name != name:
            return False
        return start is None or node.name.startswith(start)

    return pyatspi.findDescendant(root, match)


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def window_id(title):
    def probe():
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                             capture_output=True, text=True).stdout.split()
        return out[0] if out else None

    return wait_for(f"a window titled {title}", probe)


def key(window, *keys):
    xdotool("windowfocus", "--sync", window)
    xdotool("key", "--delay", "30", *keys)


@contextlib.contextmanager
def running(program, environment=None):
    """Starts program, with the given environment or this one; yields it and its application on
    the accessibility bus, and kills it afterwards if it is still running."""
    process = subprocess.Popen([program], env=environment, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        def app():
            for candidate in pyatspi.Registry.getDesktop(0):
                if candidate is not None and candidate.get_process_id() == process.pid:
                    return candidate
            return None

        yield process, wait_for(f"{program} on the accessibility bus", app)
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()


def answer_boxes(title, window):
    """Return in every visible window titled title but the game's own: its open message boxes."""
    others = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                            capture_output=True, text=True).stdout.split()
    for other in others:
        if other != window:
            key(other, "Return")


def close(process, window):
    """F4, then the program's end; answers its status."""
    key(window, "F4")
    return process.wait(timeout=BOUND)


def press_menu_item(app, caption):
    item = wait_for(f"menu item {caption}", lambda: find(app, pyatspi.ROLE_MENU_ITEM, caption))
    action = item.queryAction()
    names = [action.getName(i).lower() for i in range(action.nActions)]
    if "press" not in names:
        fail(f"{caption} offers no press action: {names}")
    action.doAction(names.index("press"))


def description_of(node, containing):
    return wait_for(f"the board's description to say {containing!r}",
                    lambda: containing in node.description and node.description)


def name_of(node, wanted):
    return wait_for(f"a name {wanted!r} (now {node.name!r})", lambda: node.name == wanted)


def heard(kind, name):
    return wait_for(f"a {kind} event of {name}",
                    lambda: any(e[0].startswith(kind) and e[1] == name for e in events))
