#!/usr/bin/python3
"""The timetable tool's machine formats, read back by the standard readers:
iCalendar by python3-icalendar, CSV by the csv module, JSON by json. Each is
checked against the same period's tab-separated table, which the C++ tests
hold to the engine.

usage: test_formats.py PATH_TO_JADUAL
"""
import csv
import datetime
import io
import json
import os
import subprocess
import sys
import tempfile
import unittest

import icalendar

JADUAL = None
PRAYERS = ["subuh", "syuruk", "zohor", "asar", "maghrib", "isyak"]
SHOWN = ["Subuh", "Syuruk", "Zohor", "Asar", "Maghrib", "Isyak"]
MYT = datetime.timedelta(hours=8)


def run(*args):
    with tempfile.TemporaryDirectory() as home:
        env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"))
        p = subprocess.run([JADUAL, *args], capture_output=True, env=env, timeout=120)
    if p.returncode != 0 or p.stderr:
        raise AssertionError(f"jadual {' '.join(args)}: status {p.returncode}, {p.stderr!r}")
    return p.stdout


def tsv_rows(*args):
    lines = run(*args, "--format", "tsv").decode().splitlines()
    assert lines[0] == "tarikh\t" + "\t".join(PRAYERS)
    return [line.split("\t") for line in lines[1:]]


class Ics(unittest.TestCase):
    def check_calendar(self, args, days, uid_tail):
        raw = run(*args, "--format", "ics")
        # Every line ends in CR LF and holds at most 75 octets.
        self.assertTrue(raw.endswith(b"\r\n"))
        for line in raw.split(b"\r\n")[:-1]:
            self.assertLessEqual(len(line), 75, line)
        cal = icalendar.Calendar.from_ical(raw)
        self.assertEqual(str(cal["VERSION"]), "2.0")
        self.assertIn("jadual", str(cal["PRODID"]))
        zones = cal.walk("VTIMEZONE")
        self.assertEqual([str(z["TZID"]) for z in zones], ["Asia/Kuala_Lumpur"])
        std = zones[0].walk("STANDARD")[0]
        self.assertEqual(std["TZOFFSETTO"].td, MYT)
        self.assertEqual(std["TZOFFSETFROM"].td, MYT)
        self.assertEqual(zones[0].walk("DAYLIGHT"), [])

        tsv = {row[0]: row[1:] for row in tsv_rows(*args)}
        self.assertEqual(len(tsv), days)
        events = cal.walk("VEVENT")
        expected = sum(1 for times in tsv.values() for t in times if t != "-")
        self.assertEqual(len(events), expected)
        uids = [str(e["UID"]) for e in events]
        self.assertEqual(len(set(uids)), len(uids))
        stamps = {e["DTSTAMP"].dt for e in events}
        self.assertEqual(len(stamps), 1)

        by_day = {}
        for e in events:
            uid = str(e["UID"])
            date, prayer, tail = uid.split("-", 2)
            self.assertEqual(tail, uid_tail)
            i = PRAYERS.index(prayer)
            self.assertEqual(str(e["SUMMARY"]), SHOWN[i])
            start = e["DTSTART"]
            self.assertEqual(start.params["TZID"], "Asia/Kuala_Lumpur")
            self.assertEqual(start.dt.utcoffset(), MYT)
            day = f"{date[:4]}-{date[4:6]}-{date[6:]}"
            # The event's local clock reading is the table's time.
            self.assertEqual(start.dt.strftime("%H:%M"), tsv[day][i].replace("24:", "00:"), uid)
            by_day.setdefault(day, []).append((i, start.dt))
        for day, starts in by_day.items():
            starts.sort()
            moments = [dt for _, dt in starts]
            self.assertEqual(moments, sorted(moments), day)
            self.assertGreaterEqual(moments[0].date(), datetime.date.fromisoformat(day))
        return events

    def test_a_year_at_a_town(self):
        events = self.check_calendar(["--bandar", "Kuala Lumpur", "--tahun", "2026"], 365,
                                     "kuala-lumpur-w-persekutuan@waktusolat.github.io")
        self.assertEqual(len(events), 365 * 6)

    def test_a_year_of_a_zone(self):
        events = self.check_calendar(["--zon", "PRK02", "--tahun", "2026"], 365, "prk02@waktusolat.github.io")
        self.assertEqual(len(events), 365 * 6)
        self.assertEqual(str(events[0]["UID"]), "20260101-subuh-prk02@waktusolat.github.io")
        self.assertIn("zon PRK02", str(events[0]["LOCATION"]))
        self.assertIn("kaedah JAKIM", str(events[0]["LOCATION"]))
        # A town of the zone with the same method: the same times, the same events.
        self.assertEqual(run("--bandar", "Ipoh", "--kaedah", "jakim", "--tahun", "2026", "--format", "tsv"),
                         run("--zon", "prk02", "--tahun", "2026", "--format", "tsv"))

    def test_a_leap_year_by_coordinates(self):
        events = self.check_calendar(["--koordinat", "5:59,116:4", "--tahun", "2024"], 366,
                                     "5-59n-116-4e@waktusolat.github.io")
        self.assertEqual(len(events), 366 * 6)

    def test_far_north_in_june_leaves_out_the_unreached(self):
        events = self.check_calendar(["--koordinat", "65:0,25:0", "--bulan", "2026-06"], 30,
                                     "65-0n-25-0e@waktusolat.github.io")
        self.assertLess(len(events), 30 * 6)


class Csv(unittest.TestCase):
    def test_rows_equal_the_tab_separated_ones(self):
        for args in (["--bandar", "Kuala Lumpur", "--tahun", "2026"], ["--koordinat", "65:0,25:0", "--bulan", "2026-06"]):
            with self.subTest(args=args):
                raw = run(*args, "--format", "csv")
                self.assertTrue(raw.endswith(b"\r\n"))
                self.assertNotIn(b"\n", raw.replace(b"\r\n", b""))
                rows = list(csv.reader(io.StringIO(raw.decode(), newline="")))
                self.assertEqual(rows[0], ["tarikh", *PRAYERS])
                self.assertEqual(rows[1:], tsv_rows(*args))


class Json(unittest.TestCase):
    def test_a_document_with_the_place_and_the_days(self):
        args = ["--bandar", "Kuala Lumpur", "--tahun", "2026"]
        doc = json.loads(run(*args, "--format", "json"))
        self.assertEqual(doc["kaedah"], "asal")
        self.assertIsNone(doc["zon"])
        self.assertEqual(doc["lokasi"], {"negeri": "W. Persekutuan", "bandar": "Kuala Lumpur",
                                         "latd": 3, "latm": 9, "longd": 101, "longm": 42})
        self.assertEqual([[d["tarikh"], *(d[p] for p in PRAYERS)] for d in doc["hari"]], tsv_rows(*args))

    def test_a_zone_and_days_without_a_time(self):
        doc = json.loads(run("--zon", "prk02", "--tarikh", "2026-12-20", "--format", "json"))
        self.assertEqual(doc["kaedah"], "jakim")
        self.assertIsNone(doc["lokasi"])
        self.assertEqual(doc["zon"]["kod"], "PRK02")
        self.assertEqual(doc["zon"]["negeri"], "Perak")
        self.assertIn("Ipoh", doc["zon"]["kawasan"])
        args = ["--koordinat", "65:0,25:0", "--bulan", "2026-06"]
        doc = json.loads(run(*args, "--format", "json"))
        self.assertEqual([[d["tarikh"], *(d[p] or "-" for p in PRAYERS)] for d in doc["hari"]], tsv_rows(*args))
        self.assertIsNone(doc["hari"][0]["subuh"])


if __name__ == "__main__":
    JADUAL = sys.argv.pop(1)
    unittest.main(verbosity=1)
