// The timetable tool's peer: a year of one place's six prayer times printed
// as tab-separated lines, as `jadual --format tsv --tahun` prints them, by the
// usual textbook route in plain JavaScript: the sun's declination and the
// equation of time from its mean longitude and anomaly, each day at local
// noon; Subuh at 20 degrees below the horizon, Syuruk and Maghrib at 0.833,
// Asar when a shadow is its object's length plus the noon shadow, Isyak at 18.
// Usage: node year.js LATITUDE LONGITUDE YEAR (east and north positive, UTC+8).
'use strict';

const [lat, lon, year] = process.argv.slice(2).map(Number);
const zone = 8;
const rad = Math.PI / 180;

function sun(jd) {
  const d = jd - 2451545.0;
  const g = (357.529 + 0.98560028 * d) * rad;
  const q = 280.459 + 0.98564736 * d;
  const l = (q + 1.915 * Math.sin(g) + 0.020 * Math.sin(2 * g)) * rad;
  const e = (23.439 - 0.00000036 * d) * rad;
  const ra = Math.atan2(Math.cos(e) * Math.sin(l), Math.cos(l)) / rad / 15;
  const decl = Math.asin(Math.sin(e) * Math.sin(l));
  let eqt = q / 15 - ra;
  eqt -= 24 * Math.round(eqt / 24);
  return { decl, eqt };
}

// Hours from noon at which the sun stands at `altitude` (radians), or NaN.
function hourAngle(altitude, decl) {
  const phi = lat * rad;
  const c = (Math.sin(altitude) - Math.sin(phi) * Math.sin(decl)) / (Math.cos(phi) * Math.cos(decl));
  return Math.acos(c) / rad / 15;
}

function hhmm(hours) {
  if (!Number.isFinite(hours)) return '-';
  const m = Math.round(hours * 60);
  return String(Math.floor(m / 60) % 24).padStart(2, '0') + ':' + String(m % 60).padStart(2, '0');
}

const lines = ['tarikh\tsubuh\tsyuruk\tzohor\tasar\tmaghrib\tisyak'];
const first = Date.UTC(year, 0, 1);
for (let t = first; new Date(t).getUTCFullYear() === year; t += 86400000) {
  const jd = t / 86400000 + 2440587.5 + (12 - zone) / 24;
  const { decl, eqt } = sun(jd);
  const noon = 12 + zone - lon / 15 - eqt;
  const asarAlt = Math.atan(1 / (1 + Math.tan(Math.abs(lat * rad - decl))));
  const times = [
    noon - hourAngle(-20 * rad, decl),
    noon - hourAngle(-0.833 * rad, decl),
    noon,
    noon + hourAngle(asarAlt, decl),
    noon + hourAngle(-0.833 * rad, decl),
    noon + hourAngle(-18 * rad, decl),
  ];
  lines.push(new Date(t).toISOString().slice(0, 10) + '\t' + times.map(hhmm).join('\t'));
}
process.stdout.write(lines.join('\n') + '\n');
