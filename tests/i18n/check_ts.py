#!/usr/bin/env python3
"""Checks a Qt Linguist file against the sources.

check_ts.py LUPDATE SOURCE_ROOT TS [SOURCES...]

1. Every message of TS is translated: none unfinished, vanished or obsolete,
   no empty translation (each plural form included).
2. TS holds exactly the messages the sources have: lupdate is run over the
   sources into a copy of TS, and the copy must hold the same messages,
   all still translated. A new tr() without its translation fails here.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def messages(path):
    """{(context, source, comment): [problems]} of one .ts file."""
    out = {}
    root = ET.parse(path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name", "")
        for m in context.iter("message"):
            key = (name, m.findtext("source", ""), m.findtext("comment", ""))
            problems = []
            t = m.find("translation")
            if t is None:
                problems.append("no translation")
            else:
                kind = t.get("type")
                if kind:
                    problems.append(kind)
                forms = t.findall("numerusform") if m.get("numerus") == "yes" else [t]
                if any(not (f.text or "").strip() for f in forms):
                    problems.append("empty translation")
            out[key] = problems
    return out


def show(key):
    return "%s: %r%s" % (key[0], key[1], " (%s)" % key[2] if key[2] else "")


def main():
    lupdate, root, ts, sources = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
    faults = []
    kept = messages(ts)
    for key, problems in sorted(kept.items()):
        for p in problems:
            faults.append("%s: %s" % (show(key), p))

    with tempfile.TemporaryDirectory() as tmp:
        copy = os.path.join(tmp, os.path.basename(ts))
        shutil.copyfile(ts, copy)
        run = subprocess.run([lupdate, "-silent", "-locations", "none"] + sources + ["-ts", copy],
                             cwd=root, capture_output=True, text=True)
        if run.returncode != 0:
            print(run.stdout + run.stderr)
            faults.append("lupdate failed")
        else:
            fresh = messages(copy)
            live = {k for k, p in fresh.items() if "vanished" not in p and "obsolete" not in p}
            for key in sorted(live - set(kept)):
                faults.append("%s: in the sources, not in %s" % (show(key), os.path.basename(ts)))
            for key in sorted(set(kept) - live):
                faults.append("%s: in %s, no longer in the sources" % (show(key), os.path.basename(ts)))

    for f in faults:
        print(f)
    if faults:
        print("%d fault(s); bring the file up to date with: cmake --build <build> --target update_translations,"
              " then translate what is unfinished" % len(faults))
        return 1
    print("%s: %d messages, all translated and all in the sources" % (os.path.basename(ts), len(kept)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
