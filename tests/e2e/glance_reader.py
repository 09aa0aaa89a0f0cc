#!/usr/bin/python3
# A first start as a screen reader reads it, over AT-SPI: the credits' button
# pressed, then the main window's six times, the date line with its Hijri
# date, Imsak and the minutes left to the next prayer, each checked against
# what the test expects for the day. Exits non-zero at the first fault.
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from screen_reader import (WINDOWS, button, children, clock_seconds, fail, log, poll, press,  # noqa: E402
                           said, tree, twelve_hour, window)

import pyatspi  # noqa: E402


def minutes(hhmm):
    h, m = hhmm.split(":")
    return int(h) * 60 + int(m)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--pid", type=int, required=True)
    ap.add_argument("--times", required=True, help="the six HH:MM the window must show")
    ap.add_argument("--imsak", required=True, help="HH:MM")
    ap.add_argument("--hijri", required=True, help="the Hijri month and year the date line ends with")
    ap.add_argument("--next", required=True, help="the next prayer's name, as the countdown says it")
    ap.add_argument("--next-at", required=True, help="its HH:MM")
    args = ap.parse_args()

    desktop = pyatspi.Registry.getDesktop(0)
    app = poll("application of the program", lambda: next(
        (a for a in children(desktop) if a.get_process_id() == args.pid), None), 90)
    credits = window(app, WINDOWS, "Tentang Waktu Solat", 60)
    try:
        press(button(tree(credits), "Ok", "the credits"))
    except Exception as e:  # noqa: BLE001 (closed by its own ten seconds meanwhile)
        log(f"the credits closed by themselves first ({e})")

    main_window = window(app, WINDOWS, "Waktu Solat", 60)
    times = args.times.split()
    poll("the day's times in the main window",
         lambda: twelve_hour(times[5]) in [said(n) for n in tree(main_window)], 30)
    nodes = tree(main_window)
    names = [said(n) for n in nodes]
    log("main window read: " + " | ".join(names))

    rows = ["SUBUH", "SYURUK", "ZOHOR", "ASAR", "MAGHRIB", "ISYAK"]
    for row, hhmm in zip(rows, times):
        if row not in names:
            fail(f"the prayer {row} is not read")
        at = names.index(row)
        if names[at + 1:at + 2] != [twelve_hour(hhmm)]:
            fail(f"{row} is followed by {names[at + 1:at + 2]}, not {twelve_hour(hhmm)}")
    description = {n.name: n.description for n in nodes if n.name in rows}
    now = [row for row in rows if description.get(row)]
    log(f"the row read as the prayer of now: {now} ({[description[r] for r in now]})")
    if len(now) != 1:
        fail(f"{len(now)} rows are read as the prayer of now")

    if not any(n.endswith(args.hijri) and "\u00b7" in n for n in names):
        fail(f"no date line ending in {args.hijri!r}")
    imsak = f"Imsak {twelve_hour(args.imsak)}"
    if imsak not in names:
        fail(f"{imsak!r} is not read")

    # The minutes left, as the clock read beside them has it.
    clocks = [n for n in names if clock_seconds(n) is not None]
    if len(clocks) != 1:
        fail(f"{len(clocks)} clocks read")
    clock_minute = clock_seconds(clocks[0]) // 60
    lefts = {f"{args.next} dalam {minutes(args.next_at) - m} minit" for m in (clock_minute, clock_minute + 1)}
    if not any(n in lefts for n in names):
        fail(f"none of {sorted(lefts)} is read (the clock reads {clocks[0]})")
    press(button(tree(main_window), "Keluar", "the toolbar"))
    log("ok")


if __name__ == "__main__":
    main()
