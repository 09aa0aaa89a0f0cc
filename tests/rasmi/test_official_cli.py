#!/usr/bin/python3
"""The official tables through the real timetable tool: import, refusal,
misprinted days, re-import, and fetching from a stand-in of e-solat on
127.0.0.1. Usage: test_official_cli.py JADUAL SAMPLE.json"""
import datetime
import json
import os
import socket
import subprocess
import sys
import tempfile
import unittest

from esolat_standin import StandIn

JADUAL = sys.argv[1] if len(sys.argv) > 1 else "jadual"
SAMPLE = sys.argv[2] if len(sys.argv) > 2 else "esolat-sample-WLY01-2023-03.json"
MONTHS = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]
KEYS = ["fajr", "syuruk", "dhuhr", "asr", "maghrib", "isha"]


def esolat_date(d):
    return "%02d-%s-%04d" % (d.day, MONTHS[d.month - 1], d.year)


def shifted(hhmm, minutes):
    t = datetime.datetime(2000, 1, 1, int(hhmm[:2]), int(hhmm[3:5])) + datetime.timedelta(minutes=minutes)
    return t.strftime("%H:%M:00")


class Official(unittest.TestCase):
    maxDiff = 2000

    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.home = self.tmp.name
        self.store = os.path.join(self.home, "data", "waktu-solat", "jakim")
        with open(SAMPLE, "rb") as f:
            self.sample = json.load(f)

    def tearDown(self):
        self.tmp.cleanup()

    def run_jadual(self, *args, url=None):
        env = dict(os.environ, HOME=self.home, XDG_CONFIG_HOME=os.path.join(self.home, "config"),
                   XDG_DATA_HOME=os.path.join(self.home, "data"))
        env.pop("WAKTU_ESOLAT_URL", None)
        if url:
            env["WAKTU_ESOLAT_URL"] = url
        p = subprocess.run([JADUAL, *args], capture_output=True, text=True, env=env, timeout=120)
        return p.returncode, p.stdout, p.stderr

    def write(self, name, doc):
        path = os.path.join(self.home, name)
        with open(path, "w") as f:
            f.write(doc if isinstance(doc, str) else json.dumps(doc))
        return path

    def tsv(self, *args):
        rc, out, err = self.run_jadual("--format", "tsv", *args)
        self.assertEqual(rc, 0, err)
        return {l.split("\t")[0]: l.split("\t")[1:] for l in out.splitlines()[1:]}

    def sample_rows(self, doc=None):
        rows = {}
        for d in (doc or self.sample)["prayerTime"]:
            day = datetime.datetime.strptime(d["date"], "%d-%b-%Y").date().isoformat()
            rows[day] = [d[k][:5] for k in KEYS]
        return rows

    def year_answer(self, zone, year, minutes=2):
        """The computed year of `zone` with every Zohor `minutes` later: a
        table JAKIM could publish, told apart from the computation."""
        rc, out, err = self.run_jadual("--zon", zone, "--tahun", str(year), "--format", "json")
        self.assertEqual(rc, 0, err)
        days = []
        for h in json.loads(out)["hari"]:
            d = datetime.date.fromisoformat(h["tarikh"])
            days.append({"hijri": "1447-%02d-%02d" % (d.month, min(d.day, 30)), "date": esolat_date(d),
                         "day": d.strftime("%A"), "imsak": shifted(h["subuh"], -10), "fajr": shifted(h["subuh"], 0),
                         "syuruk": shifted(h["syuruk"], 0), "dhuhr": shifted(h["zohor"], minutes),
                         "asr": shifted(h["asar"], 0), "maghrib": shifted(h["maghrib"], 0),
                         "isha": shifted(h["isyak"], 0)})
        return {"prayerTime": days, "status": "OK!", "serverTime": "%d-01-01 00:00:01" % year,
                "periodType": "year", "lang": "ms_my", "zone": zone, "bearing": "292&#176; 31&#8242; 16&#8243;"}

    def stored_files(self):
        if not os.path.isdir(self.store):
            return {}
        return {n: open(os.path.join(self.store, n)).read() for n in sorted(os.listdir(self.store))}

    # ---- import ----------------------------------------------------------

    def test_month_import_gives_the_published_days_and_computes_the_rest(self):
        before = self.tsv("--zon", "WLY01", "--bulan", "2023-04")
        rc, out, err = self.run_jadual("--import", SAMPLE)
        self.assertEqual((rc, err), (0, ""))
        self.assertIn("31 hari", out)
        self.assertEqual(self.tsv("--zon", "WLY01", "--bulan", "2023-03"), self.sample_rows())
        # A day the table does not hold, another zone: computed as before.
        self.assertEqual(self.tsv("--zon", "WLY01", "--bulan", "2023-04"), before)
        self.assertEqual(list(self.stored_files()), ["WLY01-2023.tsv"])
        # The asal method is never the official table.
        rc, out, err = self.run_jadual("--bandar", "Kuala Lumpur", "--tarikh", "2023-03-01", "--format", "tsv")
        self.assertNotEqual(out.splitlines()[1].split("\t")[1:], self.sample_rows()["2023-03-01"])

    def test_year_import_and_a_month_merged_into_it(self):
        year = self.year_answer("PRK02", 2026)
        rc, out, err = self.run_jadual("--import", self.write("y.json", year))
        self.assertEqual((rc, err), (0, ""))
        got = self.tsv("--zon", "PRK02", "--tahun", "2026")
        self.assertEqual(len(got), 365)
        self.assertEqual(got, self.sample_rows(year))
        # The Hijri date and Imsak of each day are the published ones too.
        rc, out, err = self.run_jadual("--zon", "PRK02", "--tahun", "2026", "--format", "json")
        self.assertEqual(rc, 0, err)
        published = {datetime.datetime.strptime(d["date"], "%d-%b-%Y").date().isoformat(): d
                     for d in year["prayerTime"]}
        for h in json.loads(out)["hari"]:
            self.assertEqual((h["hijri"], h["imsak"]),
                             (published[h["tarikh"]]["hijri"], published[h["tarikh"]]["imsak"][:5]), h["tarikh"])
        # A month of the same year, three minutes later still, replaces only its days.
        month = self.year_answer("PRK02", 2026, minutes=3)
        month["prayerTime"] = [d for d in month["prayerTime"] if d["date"].endswith("-Feb-2026")]
        month["periodType"] = "month"
        self.assertEqual(self.run_jadual("--import", self.write("m.json", month))[0], 0)
        want = self.sample_rows(year)
        want.update(self.sample_rows(month))
        self.assertEqual(self.tsv("--zon", "PRK02", "--tahun", "2026"), want)

    def test_reimport_replaces_and_repeats(self):
        corrected = json.loads(json.dumps(self.sample))
        for i in range(10):
            corrected["prayerTime"][4]["asr"] = "16:%02d:00" % (41 + i % 3)
            self.assertEqual(self.run_jadual("--import", self.write("c.json", corrected))[0], 0)
            self.assertEqual(self.tsv("--zon", "WLY01", "--tarikh", "2023-03-05")["2023-03-05"][3],
                             "16:%02d" % (41 + i % 3))
        self.assertEqual(list(self.stored_files()), ["WLY01-2023.tsv"])

    def test_bad_files_are_refused_and_store_nothing(self):
        def edit(f):
            doc = json.loads(json.dumps(self.sample))
            f(doc)
            return doc

        def twice(doc):
            doc["prayerTime"].append(dict(doc["prayerTime"][3]))

        def other_month(doc):
            doc["prayerTime"][0]["date"] = "01-Apr-2023"

        cases = [
            ("not JSON", '{"prayerTime": [', "bukan JSON"),
            ("an array", "[]", "bukan objek"),
            ("status", edit(lambda d: d.update(status="NO_RECORD!")), "status"),
            ("a line break in a value", edit(lambda d: d.update(status="GAGAL\nlagi")), "status"),
            ("no zone", edit(lambda d: d.pop("zone")), "zon tidak dikenali"),
            ("unknown zone", edit(lambda d: d.update(zone="WLY09")), "zon tidak dikenali"),
            ("a path as zone", edit(lambda d: d.update(zone="../../x")), "zon tidak dikenali"),
            ("lower-case zone", edit(lambda d: d.update(zone="wly01")), "zon tidak dikenali"),
            ("no days", edit(lambda d: d.update(prayerTime=[])), "tiada hari"),
            ("a day twice", edit(twice), "lebih daripada sekali"),
            ("a day of another month", edit(other_month), "di luar tempoh"),
            ("a bad date", edit(lambda d: d["prayerTime"][2].update(date="32-Mar-2023")), "tarikh hari tidak sah"),
        ]
        # A table already stored stays as it was.
        self.assertEqual(self.run_jadual("--import", SAMPLE)[0], 0)
        kept = self.stored_files()
        for name, doc, why in cases:
            with self.subTest(name):
                rc, out, err = self.run_jadual("--import", self.write("bad.json", doc))
                self.assertEqual(rc, 2)
                self.assertEqual(out, "")
                self.assertEqual(err.count("\n"), 1, err)
                self.assertTrue(err.startswith("jadual: jadual ") and "ditolak" in err and why in err, err)
                self.assertEqual(self.stored_files(), kept)
        rc, out, err = self.run_jadual("--import", os.path.join(self.home, "tiada.json"))
        self.assertEqual((rc, err.count("\n")), (2, 1))
        self.assertEqual(self.stored_files(), kept)

    def test_misprinted_days_are_left_out_and_named(self):
        doc = json.loads(json.dumps(self.sample))
        days = doc["prayerTime"]
        days[4]["maghrib"] = "07:28:00"    # 2023-03-05, 12-hour form
        days[9]["isha"] = "00:00:00"       # 2023-03-10
        days[14]["asr"] = "13:00:00"       # 2023-03-15, before Zohor
        days[19]["fajr"] = "6.13"          # 2023-03-20, unreadable
        days[24]["dhuhr"] = "13:31:00"     # 2023-03-25, a few minutes odd: kept
        rc, out, err = self.run_jadual("--import", self.write("m.json", doc))
        self.assertEqual(rc, 0, err)
        warned = [l for l in err.splitlines() if "amaran" in l]
        self.assertEqual([l.split()[3] for l in warned], ["2023-03-05", "2023-03-10", "2023-03-15", "2023-03-20"])
        self.assertIn("Maghrib 07:28", warned[0])
        self.assertIn("27 hari", out)
        computed_before = self.tsv("--zon", "WLY01", "--bulan", "2023-03")  # now with the table
        self.tmp2 = tempfile.TemporaryDirectory()
        plain = dict(os.environ, HOME=self.tmp2.name, XDG_DATA_HOME=self.tmp2.name, XDG_CONFIG_HOME=self.tmp2.name)
        p = subprocess.run([JADUAL, "--zon", "WLY01", "--bulan", "2023-03", "--format", "tsv"], capture_output=True,
                           text=True, env=plain)
        computed = {l.split("\t")[0]: l.split("\t")[1:] for l in p.stdout.splitlines()[1:]}
        self.tmp2.cleanup()
        for day in ["2023-03-05", "2023-03-10", "2023-03-15", "2023-03-20"]:
            self.assertEqual(computed_before[day], computed[day], day)
        self.assertEqual(computed_before["2023-03-25"][2], "13:31")
        self.assertEqual(computed_before["2023-03-04"], self.sample_rows()["2023-03-04"])

    # ---- fetch -----------------------------------------------------------

    def standin(self, answers):
        folder = os.path.join(self.home, "answers")
        os.makedirs(folder, exist_ok=True)
        for name, doc in answers.items():
            with open(os.path.join(folder, name), "w") as f:
                f.write(json.dumps(doc))
        s = StandIn(folder, lifetime=90)
        self.addCleanup(s.stop)
        return s

    def test_fetch_of_this_year_and_another(self):
        this_year = datetime.date.today().year
        other = this_year + 1
        answer = self.year_answer("PRK02", other, minutes=1)
        s = self.standin({"PRK02-year.json": self.year_answer("PRK02", this_year), "PRK02-duration.json": answer})
        rc, out, err = self.run_jadual("--muat-turun", "--zon", "prk02", url=s.url)
        self.assertEqual((rc, err), (0, ""))
        rc, out, err = self.run_jadual("--muat-turun", "--zon", "PRK02", "--tahun", str(other), url=s.url)
        self.assertEqual((rc, err), (0, ""))
        self.assertEqual([(r["method"], r["query"]["period"], r["query"]["zone"], r["form"]) for r in s.requests],
                         [("GET", ["year"], ["PRK02"], {}),
                          ("POST", ["duration"], ["PRK02"],
                           {"datestart": ["%d-01-01" % other], "dateend": ["%d-12-31" % other]})])
        self.assertEqual(self.tsv("--zon", "PRK02", "--tahun", str(other)), self.sample_rows(answer))
        self.assertEqual(sorted(self.stored_files()), ["PRK02-%d.tsv" % this_year, "PRK02-%d.tsv" % other])

    def test_fetch_refuses_another_zone_and_fails_without_a_server(self):
        s = self.standin({"WLY01-duration.json": self.sample})
        rc, out, err = self.run_jadual("--muat-turun", "--zon", "WLY01", "--tahun", "2023", url=s.url)
        self.assertEqual(rc, 0, err)
        kept = self.stored_files()
        wrong = json.loads(json.dumps(self.sample))
        wrong["zone"] = "WLY02"
        s2 = self.standin({"WLY01-duration.json": wrong})
        rc, out, err = self.run_jadual("--muat-turun", "--zon", "WLY01", "--tahun", "2023", url=s2.url)
        self.assertEqual((rc, err.count("\n")), (2, 1), err)
        self.assertIn("WLY02", err)
        self.assertEqual(self.stored_files(), kept)
        # A server that answers 500, and none at all: the network failed.
        s2.status = 500
        self.assertEqual(self.run_jadual("--muat-turun", "--zon", "WLY01", "--tahun", "2023", url=s2.url)[0], 1)
        with socket.socket() as free:
            free.bind(("127.0.0.1", 0))
            port = free.getsockname()[1]
        rc, out, err = self.run_jadual("--muat-turun", "--zon", "WLY01", "--tahun", "2023",
                                       url="http://127.0.0.1:%d/index.php?r=esolatApi/takwimsolat" % port)
        self.assertEqual((rc, out, err.count("\n")), (1, "", 1), err)
        self.assertEqual(self.stored_files(), kept)

    def test_options_that_do_not_go_with_storing(self):
        for args in (["--import", SAMPLE, "--zon", "WLY01"], ["--muat-turun", "--bandar", "Ipoh"],
                     ["--muat-turun", "--tarikh", "2026-01-01"], ["--import", SAMPLE, "--muat-turun"],
                     ["--muat-turun", "--zon", "WLY01", "--tahun", "2026"][:1] + ["--format", "json"]):
            with self.subTest(args):
                rc, out, err = self.run_jadual(*args, url="http://127.0.0.1:9/")
                self.assertEqual((rc, err.count("\n")), (2, 1), err)
        self.assertEqual(self.stored_files(), {})


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=1)
