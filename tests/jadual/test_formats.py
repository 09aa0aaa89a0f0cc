#!/usr/bin/python3
"""The timetable tool's machine formats, read back by the standard readers:
iCalendar by python3-icalendar, CSV by the csv module, JSON by json. Each is
checked against the same period's tab-separated table, which the C++ tests
hold to the engine, and the Hijri dates and Imsak against each other: the
JSON's dates, the CSV's, the calendar's descriptions.

usage: test_formats.py PATH_TO_JADUAL
"""
import csv
import datetime
import hashlib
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
BULAN_HIJRI = ["Muharam", "Safar", "Rabiulawal", "Rabiulakhir", "Jamadilawal", "Jamadilakhir",
               "Rejab", "Syaaban", "Ramadan", "Syawal", "Zulkaedah", "Zulhijah"]


def imsak_of(subuh):
    """Subuh less ten minutes, "-" without a Subuh."""
    if subuh == "-":
        return "-"
    h, m = map(int, subuh.split(":"))
    at = (h * 60 + m - 10) % (24 * 60)
    return f"{at // 60:02d}:{at % 60:02d}"


def hijri_words(form):
    """"1444-09-01" as the calendar's descriptions write it: "1 Ramadan 1444"."""
    y, m, d = map(int, form.split("-"))
    return f"{d} {BULAN_HIJRI[m - 1]} {y}"


def check_hijri_run(test, days):
    """(civil date, "YYYY-MM-DD") in date order: each day the next Hijri day,
    or the first of the next month after day 29 or 30."""
    for (_, before), (civil, after) in zip(days, days[1:]):
        y0, m0, d0 = map(int, before.split("-"))
        y1, m1, d1 = map(int, after.split("-"))
        if d1 == d0 + 1:
            test.assertEqual((y1, m1), (y0, m0), civil)
        else:
            test.assertIn(d0, (29, 30), civil)
            test.assertEqual(d1, 1, civil)
            test.assertEqual((y1, m1), (y0 + 1, 1) if m0 == 12 else (y0, m0 + 1), civil)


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
        hijri = {d["tarikh"]: d["hijri"] for d in json.loads(run(*args, "--format", "json"))["hari"]}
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
            # Each event names its day's Hijri date; Subuh's gives Imsak too.
            about = str(e["DESCRIPTION"]).split("\n")
            self.assertEqual(about[0], hijri_words(hijri[day]), uid)
            self.assertEqual(about[1:], [f"Imsak {imsak_of(tsv[day][0])}"] if i == 0 else [], uid)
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
                # The six times as in the tab-separated table, then the
                # Hijri date and Imsak.
                self.assertEqual(rows[0], ["tarikh", *PRAYERS, "hijri", "imsak"])
                self.assertEqual([r[:7] for r in rows[1:]], tsv_rows(*args))
                self.assertEqual([r[8] for r in rows[1:]], [imsak_of(r[1]) for r in rows[1:]])
                doc = json.loads(run(*args, "--format", "json"))
                self.assertEqual([r[7] for r in rows[1:]], [d["hijri"] for d in doc["hari"]])


class Json(unittest.TestCase):
    def test_a_document_with_the_place_and_the_days(self):
        args = ["--bandar", "Kuala Lumpur", "--tahun", "2026"]
        doc = json.loads(run(*args, "--format", "json"))
        self.assertEqual(doc["kaedah"], "asal")
        self.assertIsNone(doc["zon"])
        self.assertEqual(doc["lokasi"], {"negeri": "W. Persekutuan", "bandar": "Kuala Lumpur",
                                         "latd": 3, "latm": 9, "longd": 101, "longm": 42})
        self.assertEqual([[d["tarikh"], *(d[p] for p in PRAYERS)] for d in doc["hari"]], tsv_rows(*args))
        self.assertEqual([d["imsak"] for d in doc["hari"]], [imsak_of(d["subuh"]) for d in doc["hari"]])
        # The qibla at 3°9′ N 101°42′ E, a number to two decimals.
        self.assertIsInstance(doc["kiblat"], float)
        self.assertAlmostEqual(doc["kiblat"], 292.5, delta=0.05)
        self.assertEqual(round(doc["kiblat"], 2), doc["kiblat"])

    def test_hijri_dates_follow_the_calendar_across_years(self):
        doc = json.loads(run("--zon", "WLY01", "--tahun", "2023", "--format", "json"))
        days = [(d["tarikh"], d["hijri"]) for d in doc["hari"]]
        self.assertEqual(len(days), 365)
        check_hijri_run(self, days)
        by_date = dict(days)
        # JAKIM's own form: 1 Ramadan 1444 is 23 March 2023, 1 Muharam 1445 19 July.
        self.assertEqual(by_date["2023-03-22"], "1444-08-29")
        self.assertEqual(by_date["2023-03-23"], "1444-09-01")
        self.assertEqual(by_date["2023-07-19"], "1445-01-01")
        # e-solat's own table of WLY01 for 1 March 2023: 1444-08-08, Subuh
        # 06:17, Imsak 06:07.
        first = doc["hari"][59]
        self.assertEqual((first["tarikh"], first["hijri"], first["subuh"], first["imsak"]),
                         ("2023-03-01", "1444-08-08", "06:17", "06:07"))
        # A zone's qibla comes from its reference point: a number all the same.
        self.assertAlmostEqual(doc["kiblat"], 292.5, delta=0.5)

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
        self.assertIsNone(doc["hari"][0]["imsak"])
        self.assertEqual(doc["hari"][0]["hijri"], "1447-12-15")
        # Outside the Hijri calendar's years (1900 to 2200) no date.
        doc = json.loads(run("--koordinat", "3:9,101:42", "--tarikh", "1899-12-31", "--format", "json"))
        self.assertIsNone(doc["hari"][0]["hijri"])
        self.assertEqual(doc["hari"][0]["imsak"], imsak_of(doc["hari"][0]["subuh"]))


class Tsv(unittest.TestCase):
    """Scripts read the tab-separated table: it keeps its seven columns, byte
    for byte (the digests of whole years as the tool printed them before the
    Hijri date and Imsak came)."""

    def test_bytes_unchanged(self):
        cases = [
            (["--bandar", "Kuala Lumpur", "--tahun", "2026"],
             "b4a6a7dfe027df4cb62d86dff17192b4c2790a344b1794020139e5912009b663"),
            (["--koordinat", "3:9,101:42", "--tahun", "2023"],
             "a9ca3950df3be47f8c2565e80b69c42c2539d0f7a33f1ce4d7c0ff892e47fc3a"),
            (["--zon", "PRK02", "--tahun", "2024"],
             "7caff6e3d3ffe78ea040e9fa480cb1e13975f0c7022c8a45d10ae50a9783ce27"),
            (["--koordinat", "65:0,25:0", "--bulan", "2026-06"],
             "2571fabfa00d9f53eb094ba57b7d17c97b5aea5b53c5d1b4f86b0d19ed4ea4f3"),
        ]
        for args, digest in cases:
            with self.subTest(args=args):
                self.assertEqual(hashlib.sha256(run(*args, "--format", "tsv")).hexdigest(), digest)


if __name__ == "__main__":
    JADUAL = sys.argv.pop(1)
    unittest.main(verbosity=1)
