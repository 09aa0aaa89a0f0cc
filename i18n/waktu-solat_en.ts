<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ms">
<context>
    <name>AlertNotice</name>
    <message>
        <source>Waktu %1</source>
        <translation>Time for %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 dalam %n minit</source>
        <translation>
            <numerusform>%1 in %n minute</numerusform>
            <numerusform>%1 in %n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>Hentikan azan</source>
        <translation>Stop the call to prayer</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Sekarang masuk waktu %1 bagi %2...</source>
        <translation>It is now time for %1 in %2...</translation>
    </message>
    <message>
        <source>Bagi %1 dan kawasan yang sewaktu dengannya</source>
        <translation>For %1 and the areas sharing its times</translation>
    </message>
    <message>
        <source>Zon waktu komputer ini %1, bukan UTC+8: waktu solat dikira untuk Malaysia (UTC+8)</source>
        <translation>This computer&apos;s time zone is %1, not UTC+8: the prayer times are computed for Malaysia (UTC+8)</translation>
    </message>
    <message>
        <source>Fail bunyi %1 tidak dapat dimainkan; azan sedia ada dimainkan sebagai gantinya.</source>
        <translation>The sound file %1 could not be played; the built-in call to prayer played instead.</translation>
    </message>
</context>
<context>
    <name>Prayer</name>
    <message>
        <source>Subuh</source>
        <translation>Subuh</translation>
    </message>
    <message>
        <source>Syuruk</source>
        <translation>Syuruk</translation>
    </message>
    <message>
        <source>Zohor</source>
        <translation>Zohor</translation>
    </message>
    <message>
        <source>Asar</source>
        <translation>Asar</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <translation>Maghrib</translation>
    </message>
    <message>
        <source>Isyak</source>
        <translation>Isyak</translation>
    </message>
</context>
<context>
    <name>QtShell</name>
    <message>
        <source>Fail bunyi (*.wav *.ogg *.oga *.mp3 *.flac)</source>
        <translation>Sound files (*.wav *.ogg *.oga *.mp3 *.flac)</translation>
    </message>
    <message>
        <source>Semua fail (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Pilih fail bunyi</source>
        <translation>Choose a sound file</translation>
    </message>
</context>
<context>
    <name>SettingsNotice</name>
    <message>
        <source> dan </source>
        <translation> and </translation>
    </message>
    <message>
        <source>tiada kebenaran</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>ruang cakera habis</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <source>fail terlalu besar</source>
        <translation>file too large</translation>
    </message>
    <message>
        <source>sistem fail baca sahaja</source>
        <translation>read-only file system</translation>
    </message>
    <message>
        <source>tiada fail atau folder itu</source>
        <translation>no such file or folder</translation>
    </message>
    <message>
        <source>ia sebuah folder</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>laluannya bukan folder</source>
        <translation>its path is not a folder</translation>
    </message>
    <message>
        <source>ralat cakera</source>
        <translation>disk error</translation>
    </message>
    <message>
        <source>ada aksara yang tidak dapat disimpan dalam fail itu</source>
        <translation>some characters cannot be stored in that file</translation>
    </message>
    <message>
        <source>fail baharu tidak dapat dibuat dalam folder itu</source>
        <translation>no new file can be made in that folder</translation>
    </message>
    <message>
        <source>fail tidak dapat ditulis sepenuhnya (cakera penuh?)</source>
        <translation>the file could not be written whole (disk full?)</translation>
    </message>
    <message>
        <source>fail lama tidak dapat diganti</source>
        <translation>the old file could not be replaced</translation>
    </message>
    <message>
        <source>Tetapan tidak dapat disimpan: %1 — %2</source>
        <translation>The settings could not be saved: %1 — %2</translation>
    </message>
    <message>
        <source>bukan fail biasa</source>
        <translation>is not a regular file</translation>
    </message>
    <message>
        <source>tidak dapat dibaca (%1)</source>
        <translation>cannot be read (%1)</translation>
    </message>
    <message>
        <source>kosong</source>
        <translation>is empty</translation>
    </message>
    <message>
        <source>tidak dapat dibaca hingga habis (%1)</source>
        <translation>could not be read to its end (%1)</translation>
    </message>
    <message>
        <source>baris terakhirnya terputus (fail mungkin terpotong)</source>
        <translation>its last line is cut off (the file may be truncated)</translation>
    </message>
    <message numerus="yes">
        <source>%n baris tidak dikenali</source>
        <translation>
            <numerusform>%n unknown line</numerusform>
            <numerusform>%n unknown lines</numerusform>
        </translation>
    </message>
    <message>
        <source>nilai %1 tidak sah</source>
        <translation>the value of %1 is not valid</translation>
    </message>
    <message>
        <source>tiada %1</source>
        <translation>%1 missing</translation>
    </message>
    <message>
        <source>rosak: %1</source>
        <translation>is damaged: %1</translation>
    </message>
    <message>
        <source>Fail tetapan %1 %2. Nilai lalai digunakan bagi yang tidak dapat dibaca</source>
        <translation>The settings file %1 %2. Default values are used for what could not be read</translation>
    </message>
    <message>
        <source>; lokasi lalai digunakan: %1</source>
        <translation>; the default location is used: %1</translation>
    </message>
    <message>
        <source>. Fail itu tidak diubah selagi tetapan tidak disimpan.</source>
        <translation>. The file is left as it is until the settings are saved.</translation>
    </message>
    <message>
        <source>Lokasi dalam fail tetapan tidak dapat digunakan; lokasi lalai digunakan.</source>
        <translation>The location in the settings file cannot be used; the default location is used.</translation>
    </message>
    <message>
        <source>Bandar &quot;%1&quot; (%2) tiada dalam senarai bandar; koordinat dalam fail tetapan digunakan.</source>
        <translation>The town &quot;%1&quot; (%2) is not in the list of towns; the coordinates in the settings file are used.</translation>
    </message>
    <message>
        <source>Fail tetapan %1 tidak dapat dibaca sepenuhnya; nilai lalai digunakan bagi yang tidak sah.</source>
        <translation>The settings file %1 could not be read in full; default values are used for those not valid.</translation>
    </message>
    <message>
        <source>Zon %1 dalam %2 tiada dalam senarai zon JAKIM; zon bandar digunakan.</source>
        <translation>The zone %1 in %2 is not in JAKIM&apos;s list of zones; the town&apos;s zone is used.</translation>
    </message>
    <message>
        <source>Bagi %1 · JAKIM</source>
        <translation>For %1 · JAKIM</translation>
    </message>
    <message>
        <source>Tetapan baru tetap digunakan sehingga program ditutup; fail lama tidak berubah.</source>
        <translation>The new settings stay in use until the program is closed; the old files are unchanged.</translation>
    </message>
</context>
<context>
    <name>forms::AlertsDialog</name>
    <message>
        <source>Azan</source>
        <translation>Call to prayer</translation>
    </message>
    <message>
        <source>Azan Subuh</source>
        <translation>Subuh call to prayer</translation>
    </message>
    <message>
        <source>Bip</source>
        <translation>Beep</translation>
    </message>
    <message>
        <source>Tiada</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Fail sendiri...</source>
        <translation>Own file...</translation>
    </message>
    <message>
        <source>Peringatan setiap waktu</source>
        <translation>Alert of each prayer</translation>
    </message>
    <message>
        <source>Fail %1 tidak dapat dimainkan.</source>
        <translation>The file %1 could not be played.</translation>
    </message>
    <message>
        <source>Bunyi waktu %1</source>
        <translation>Sound of %1</translation>
    </message>
    <message>
        <source>Pilih fail...</source>
        <translation>Choose file...</translation>
    </message>
    <message>
        <source>Pilih fail bunyi waktu %1</source>
        <translation>Choose the sound file of %1</translation>
    </message>
    <message>
        <source>Dengar</source>
        <translation>Listen</translation>
    </message>
    <message>
        <source>Dengar bunyi waktu %1</source>
        <translation>Listen to the sound of %1</translation>
    </message>
    <message>
        <source>Bunyi:</source>
        <translation>Sound:</translation>
    </message>
    <message>
        <source>Fail bunyi waktu %1</source>
        <translation>Sound file of %1</translation>
    </message>
    <message>
        <source>Fail:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source> minit sebelum</source>
        <translation> minutes before</translation>
    </message>
    <message>
        <source>Peringatan awal waktu %1, minit</source>
        <translation>Early reminder of %1, minutes</translation>
    </message>
    <message>
        <source>Peringatan awal:</source>
        <translation>Early reminder:</translation>
    </message>
    <message>
        <source>Kelantangan</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Kelantangan semua bunyi</source>
        <translation>Volume of every sound</translation>
    </message>
    <message>
        <source>Kelantangan semua bunyi, peratus</source>
        <translation>Volume of every sound, percent</translation>
    </message>
    <message>
        <source>Semua bunyi:</source>
        <translation>Every sound:</translation>
    </message>
    <message>
        <source>Peratus:</source>
        <translation>Percent:</translation>
    </message>
    <message>
        <source>Keadaan</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>&amp;Terima</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Batal</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Henti</source>
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>forms::Config</name>
    <message>
        <source>1. Latar Belakang</source>
        <translation>1. Background</translation>
    </message>
    <message>
        <source>2. Warna teks</source>
        <translation>2. Text colours</translation>
    </message>
    <message>
        <source>Tajuk</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Tarikh/Masa</source>
        <translation>Date/Time</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Mesej</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Bayang</source>
        <translation>Shadow</translation>
    </message>
    <message>
        <source>3.  Peringatan Solat</source>
        <translation>3.  Prayer alert</translation>
    </message>
    <message>
        <source>Azan</source>
        <translation>Call to prayer</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Tiada</source>
        <translation>None</translation>
    </message>
    <message>
        <source>4. Mesej</source>
        <translation>4. Message</translation>
    </message>
    <message>
        <source>5. Negeri</source>
        <translation>5. State</translation>
    </message>
    <message>
        <source>6. Bandar</source>
        <translation>6. Town</translation>
    </message>
    <message>
        <source>7. Latitude</source>
        <translation>7. Latitude</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>8. Longlitude</source>
        <translation>8. Longitude</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>&amp;Terima</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Batal</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Waktu Solat</source>
        <translation>Waktu Solat</translation>
    </message>
    <message>
        <source>Setiap waktu...</source>
        <translation>Each prayer...</translation>
    </message>
    <message>
        <source>Peringatan setiap waktu</source>
        <translation>Alert of each prayer</translation>
    </message>
    <message>
        <source>Asal (kiraan jam ini)</source>
        <translation>Own (this clock&apos;s computation)</translation>
    </message>
    <message>
        <source>JAKIM (zon rasmi)</source>
        <translation>JAKIM (official zones)</translation>
    </message>
    <message>
        <source>Kaedah pengiraan waktu</source>
        <translation>Method of computing the times</translation>
    </message>
    <message>
        <source>Ikut bandar</source>
        <translation>The town&apos;s own</translation>
    </message>
    <message>
        <source>Zon waktu solat JAKIM</source>
        <translation>JAKIM prayer-time zone</translation>
    </message>
    <message>
        <source>Ba&amp;hasa</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>Bahasa paparan</source>
        <translation>Language of the windows</translation>
    </message>
    <message>
        <source>Bahasa</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Latitud (darjah)</source>
        <translation>Latitude (degrees)</translation>
    </message>
    <message>
        <source>Latitud (minit)</source>
        <translation>Latitude (minutes)</translation>
    </message>
    <message>
        <source>Longitud (darjah)</source>
        <translation>Longitude (degrees)</translation>
    </message>
    <message>
        <source>Longitud (minit)</source>
        <translation>Longitude (minutes)</translation>
    </message>
    <message>
        <source>%1 mesti nombor bulat dari 0 hingga %2.</source>
        <translation>%1 must be a whole number from 0 to %2.</translation>
    </message>
    <message>
        <source>%1 mesti 0 apabila darjahnya %2.</source>
        <translation>%1 must be 0 when its degrees are %2.</translation>
    </message>
    <message>
        <source>%1 mengandungi aksara yang tidak dapat disimpan dalam fail tetapan.</source>
        <translation>%1 holds characters that cannot be stored in the settings file.</translation>
    </message>
    <message>
        <source>Nama negeri</source>
        <translation>The state name</translation>
    </message>
    <message>
        <source>Nama bandar</source>
        <translation>The town name</translation>
    </message>
    <message>
        <source>%1 tidak boleh mengandungi koma.</source>
        <translation>%1 may not hold a comma.</translation>
    </message>
</context>
<context>
    <name>forms::Form1</name>
    <message>
        <source>Waktu Solat</source>
        <translation>Waktu Solat</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Keluar</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>Program telah ada dalam memori...</source>
        <translation>The program is already running...</translation>
    </message>
    <message>
        <source>Setup </source>
        <translation>Settings </translation>
    </message>
    <message>
        <source>Bantuan </source>
        <translation>Help </translation>
    </message>
    <message>
        <source>Sembunyi </source>
        <translation>Hide </translation>
    </message>
    <message>
        <source>Keluar </source>
        <translation>Quit </translation>
    </message>
    <message>
        <source>&amp;Sembunyi</source>
        <translation>&amp;Hide</translation>
    </message>
    <message>
        <source>&amp;Buka</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>&amp;Mula semasa log masuk</source>
        <translation>&amp;Start at login</translation>
    </message>
    <message>
        <source>Waktu solat</source>
        <translation>Prayer times</translation>
    </message>
</context>
<context>
    <name>forms::Intro</name>
    <message>
        <source>Program waktu sembahyang ini dibuat oleh Pasukan Waktu Solat. Sebarang komen atau cadangan sila email kepada solat@example.my</source>
        <translation>This prayer-time program was made by the Waktu Solat Team. Please send any comments or suggestions to solat@example.my</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>forms::Msg</name>
    <message>
        <source>Sekarang masuk waktu %1 bagi %2 dan kawasan yang sewaktu dengannya...</source>
        <translation>It is now time for %1 in %2 and the areas sharing its times...</translation>
    </message>
</context>
<context>
    <name>forms::Program</name>
    <message>
        <source>Waktu rasmi zon %1 tiada untuk hari ini; kaedah JAKIM dikira pada koordinat lokasi.</source>
        <translation>The official times of zone %1 are not there for today; JAKIM&apos;s method is computed at the location&apos;s coordinates.</translation>
    </message>
    <message>
        <source>Waktu Solat</source>
        <translation>Waktu Solat</translation>
    </message>
    <message>
        <source>Tetapan</source>
        <translation>Settings</translation>
    </message>
</context>
</TS>
