#!/usr/bin/python3
# The running program as a screen reader reads it, over AT-SPI (Debian's
# python3-pyatspi): the credits window and its button, the main window's
# texts and toolbar, the settings dialog opened by pressing its toolbar button
# and the dialog of each prayer's alert opened from it, every input of both
# named, the dialog's qibla and its method's meaning read; then "Keluar" ends
# the program. Everything is pressed through AT-SPI, nothing by the mouse.
# Exits non-zero at the first fault.
import argparse
import re
import sys
import time

import pyatspi

INPUTS = {
    pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_PASSWORD_TEXT,
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_SLIDER,
}
# Qt gives a window the role of a frame.
WINDOWS = {pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW}
DIALOGS = {pyatspi.ROLE_DIALOG}
PRAYERS = ["SUBUH", "SYURUK", "ZOHOR", "ASAR", "MAGHRIB", "ISYAK"]
BUTTONS = ["Tetapan", "Bantuan", "Sembunyi", "Keluar"]
# Objects of the main window a screen reader may find without a name.
MAX_UNNAMED = 3


def log(msg):
    print(f"[{time.strftime('%H:%M:%S')}] screen reader: {msg}", file=sys.stderr, flush=True)


def fail(msg):
    log("FAIL: " + msg)
    sys.exit(1)


def poll(what, fn, timeout):
    """fn's first true answer within timeout seconds; objects may come and go
    between two calls, so an error is only another try."""
    end = time.monotonic() + timeout
    last = None
    while time.monotonic() < end:
        try:
            v = fn()
            if v:
                return v
        except Exception as e:  # noqa: BLE001 (GLib errors of a vanished object)
            last = e
        time.sleep(0.2)
    fail(f"no {what} within {timeout} s" + (f" ({last})" if last else ""))


def children(o):
    return [c for c in (o.getChildAtIndex(i) for i in range(o.childCount)) if c is not None]


def showing(o):
    return o.getState().contains(pyatspi.STATE_SHOWING)


def tree(o):
    """Everything below o in reading order, what is not showing left out."""
    out = []
    for c in children(o):
        if showing(c):
            out.append(c)
            out.extend(tree(c))
    return out


def text_of(o):
    try:
        return o.queryText().getText(0, -1)
    except NotImplementedError:
        return ""


def said(o):
    """What a screen reader says for o: its name, else its text."""
    return (o.name or text_of(o)).strip()


def labels_of(o):
    names = []
    for r in o.getRelationSet():
        if r.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [r.getTarget(i).name for i in range(r.getNTargets())]
    return " ".join(n for n in names if n).strip()


def show(o):
    return f"{o.getRoleName()} {o.name!r}"


def actions(o):
    a = o.queryAction()
    return [a.getName(i) for i in range(a.nActions)]


def press(o):
    names = actions(o)
    if "Press" not in names:
        fail(f"{show(o)} cannot be pressed (actions {names})")
    log(f"pressing {show(o)}")
    if not o.queryAction().doAction(names.index("Press")):
        fail(f"{show(o)} refused the press")


def window(app, roles, name, timeout):
    def find():
        for w in children(app):
            if w.getRole() in roles and w.name == name and showing(w):
                return w
        return None
    return poll(f"window {name!r}", find, timeout)


def gone(app, roles, name, timeout):
    def closed():
        return not any(w.getRole() in roles and w.name == name and showing(w) for w in children(app))
    poll(f"close of {name!r}", closed, timeout)


def find_named(nodes, role, name):
    for n in nodes:
        if n.getRole() == role and n.name == name:
            return n
    return None


def button(nodes, name, where):
    b = find_named(nodes, pyatspi.ROLE_PUSH_BUTTON, name)
    if not b:
        fail(f"no button {name!r} in {where}")
    return b


def check_inputs(dialog, what, minimum):
    """Every input of dialog is named (its name, or a label's) and not merely
    by what it holds; a list, whose name on Linux is its entry, also says
    what it is (its description, or a label)."""
    counts = {}
    for n in tree(dialog):
        role = n.getRole()
        if role not in INPUTS:
            continue
        counts[n.getRoleName()] = counts.get(n.getRoleName(), 0) + 1
        if not (n.name.strip() or labels_of(n)):
            fail(f"{what}: an unnamed {n.getRoleName()} holding {text_of(n)!r}")
        if role == pyatspi.ROLE_COMBO_BOX and not (n.description.strip() or labels_of(n)):
            fail(f"{what}: the list {n.name!r} does not say what it is")
    log(f"{what}: inputs {counts}")
    for role, least in minimum.items():
        if counts.get(role, 0) < least:
            fail(f"{what}: {counts.get(role, 0)} {role}, expected at least {least}")


def twelve_hour(hhmm):
    h, m = hhmm.split(":")
    return f"{int(h) % 12 or 12}:{m}"


def clock_seconds(caption):
    m = re.fullmatch(r"(\d\d):(\d\d):(\d\d)\s*(\S+)", caption)
    if not m:
        return None
    h, mi, s, half = int(m[1]), int(m[2]), int(m[3]), m[4].upper()
    h = h % 12 + (12 if half.startswith("P") else 0)
    return h * 3600 + mi * 60 + s


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--pid", type=int, required=True)
    ap.add_argument("--date", required=True, help="DD/MM/YYYY as the window shows it")
    ap.add_argument("--start", required=True, help="HH:MM:SS the program's clock started at")
    ap.add_argument("--times", required=True, help="the six HH:MM of the day")
    ap.add_argument("--message", required=True)
    ap.add_argument("--town", required=True)
    args = ap.parse_args()

    desktop = pyatspi.Registry.getDesktop(0)
    app = poll("application of the program", lambda: next(
        (a for a in children(desktop) if a.get_process_id() == args.pid), None), 90)
    log(f"application {app.name!r}")

    # The credits: their text and their button, which opens the main window.
    credits = window(app, WINDOWS, "Tentang Waktu Solat", 60)
    nodes = tree(credits)
    log("credits read: " + " | ".join(said(n) for n in nodes))
    if not any("Pasukan Waktu Solat" in said(n) for n in nodes):
        fail("the credits' text is not read")
    ok = button(nodes, "Ok", "the credits")
    try:
        press(ok)
    except Exception as e:  # noqa: BLE001 (closed by its own ten seconds meanwhile)
        log(f"the credits closed by themselves first ({e})")

    main_window = window(app, WINDOWS, "Waktu Solat", 60)
    # The rows are filled once the window has loaded.
    poll("prayer times in the main window",
         lambda: twelve_hour(args.times.split()[5]) in [n.name for n in tree(main_window)], 30)
    nodes = tree(main_window)
    names = [said(n) for n in nodes]
    unnamed = [show(n) for n in nodes if not said(n)]
    log(f"main window: {len(nodes)} objects, {len(unnamed)} unnamed: " + " | ".join(names))

    if args.date not in names:
        fail(f"the date {args.date} is not read")
    clocks = [n for n in nodes if clock_seconds(n.name) is not None]
    if len(clocks) != 1:
        fail(f"{len(clocks)} clocks read")
    h, m, s = (int(x) for x in args.start.split(":"))
    start = h * 3600 + m * 60 + s
    first = clocks[0].name
    if not 0 <= clock_seconds(first) - start <= 600:
        fail(f"the clock reads {first}, the program started at {args.start}")
    poll("tick of the clock", lambda: clocks[0].name != first, 10)
    log(f"the clock reads {first}, then {clocks[0].name}")

    for row, hhmm in zip(PRAYERS, args.times.split()):
        if row not in names:
            fail(f"the prayer {row} is not read")
        at = names.index(row)
        want = twelve_hour(hhmm)
        if at + 1 >= len(names) or names[at + 1] != want:
            fail(f"{row} is followed by {names[at + 1:at + 2]}, not its time {want}")
    if args.message not in names:
        fail(f"the message {args.message!r} is not read")
    if not any(n.startswith("Bagi " + args.town) for n in names):
        fail(f"the location title for {args.town} is not read")
    for b in BUTTONS:
        if "Press" not in actions(button(nodes, b, "the toolbar")):
            fail(f"the toolbar button {b!r} cannot be pressed")
    if len(unnamed) > MAX_UNNAMED:
        fail(f"{len(unnamed)} unnamed objects in the main window: {unnamed}")

    # The settings dialog, opened by its toolbar button.
    press(button(nodes, "Tetapan", "the toolbar"))
    dialog = window(app, DIALOGS, "Tetapan", 30)
    check_inputs(dialog, "settings dialog",
                 {"combo box": 6, "text": 5, "radio button": 3, "push button": 11, "check box": 2,
                  "spin button": 1})

    # Each prayer's alerts, from the dialog's own button.
    dnodes = tree(dialog)
    # The qibla beside the coordinates, and the line under the method.
    qibla = [said(n) for n in dnodes if said(n).startswith("Kiblat ")]
    if not any(re.fullmatch(r"Kiblat \d+\u00B0 \d+\u2032", q) for q in qibla):
        fail(f"the settings dialog reads no qibla (read {qibla})")
    if not any("10 minit" in said(n) for n in dnodes):
        fail("the settings dialog does not read what the method means")
    log(f"settings dialog: {qibla[0]}")
    press(button(dnodes, "Peringatan setiap waktu", "the settings dialog"))
    alerts = window(app, DIALOGS, "Peringatan setiap waktu", 30)
    check_inputs(alerts, "alerts of each prayer", {"combo box": 5, "spin button": 6, "slider": 1})
    press(button(tree(alerts), "Batal", "the alerts dialog"))
    gone(app, DIALOGS, "Peringatan setiap waktu", 20)
    press(button(dnodes, "Batal", "the settings dialog"))
    gone(app, DIALOGS, "Tetapan", 20)

    # Out through the toolbar.
    press(button(tree(main_window), "Keluar", "the toolbar"))
    log("ok")


if __name__ == "__main__":
    main()
