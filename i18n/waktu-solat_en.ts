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
        <translation>Stop azan</translation>
    </message>
</context>
<context>
    <name>Calendar</name>
    <message>
        <source>Ahad</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Isnin</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Selasa</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Rabu</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Khamis</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Jumaat</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Sabtu</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>Januari</source>
        <translation>January</translation>
    </message>
    <message>
        <source>Februari</source>
        <translation>February</translation>
    </message>
    <message>
        <source>Mac</source>
        <translation>March</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>Mei</source>
        <translation>May</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>June</translation>
    </message>
    <message>
        <source>Julai</source>
        <translation>July</translation>
    </message>
    <message>
        <source>Ogos</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>Oktober</source>
        <translation>October</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>Disember</source>
        <translation>December</translation>
    </message>
    <message>
        <source>Muharam</source>
        <translation>Muharam</translation>
    </message>
    <message>
        <source>Safar</source>
        <translation>Safar</translation>
    </message>
    <message>
        <source>Rabiulawal</source>
        <translation>Rabiulawal</translation>
    </message>
    <message>
        <source>Rabiulakhir</source>
        <translation>Rabiulakhir</translation>
    </message>
    <message>
        <source>Jamadilawal</source>
        <translation>Jamadilawal</translation>
    </message>
    <message>
        <source>Jamadilakhir</source>
        <translation>Jamadilakhir</translation>
    </message>
    <message>
        <source>Rejab</source>
        <translation>Rejab</translation>
    </message>
    <message>
        <source>Syaaban</source>
        <translation>Syaaban</translation>
    </message>
    <message>
        <source>Ramadan</source>
        <translation>Ramadan</translation>
    </message>
    <message>
        <source>Syawal</source>
        <translation>Syawal</translation>
    </message>
    <message>
        <source>Zulkaedah</source>
        <translation>Zulkaedah</translation>
    </message>
    <message>
        <source>Zulhijah</source>
        <translation>Zulhijah</translation>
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
    <name>Today</name>
    <message numerus="yes">
        <source>%n jam</source>
        <translation>
            <numerusform>%n hour</numerusform>
            <numerusform>%n hours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minit</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>hours, then minutes</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 dalam %2</source>
        <comment>the next prayer, then the time left</comment>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>%1, %2 %3 %4</source>
        <comment>weekday, day, month, year</comment>
        <translation>%1, %2 %3 %4</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <comment>Hijri day, month, year</comment>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a prayer, then its time</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Kiblat %1</source>
        <translation>Qibla %1</translation>
    </message>
</context>
<context>
    <name>forms::AlertsDialog</name>
    <message>
        <source>Azan</source>
        <translation>Azan</translation>
    </message>
    <message>
        <source>Azan Subuh</source>
        <translation>Subuh azan</translation>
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
    <name>forms::Intro</name>
    <message>
        <source>Program waktu sembahyang ini dibuat oleh Pasukan Waktu Solat. Sebarang komen atau cadangan sila email kepada solat@example.my</source>
        <translation>This prayer-time program was made by the Waktu Solat Team. Please send any comments or suggestions to solat@example.my</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Tentang Waktu Solat</source>
        <translation>About Waktu Solat</translation>
    </message>
</context>
<context>
    <name>forms::MainWindow</name>
    <message>
        <source>&amp;Mula semasa log masuk</source>
        <translation>&amp;Start at login</translation>
    </message>
    <message>
        <source>Tetapan</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Bantuan</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Sembunyi</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>Keluar</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Waktu Solat</source>
        <translation>Waktu Solat</translation>
    </message>
    <message>
        <source>Tarikh</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Masa</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Lokasi</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Jadual waktu solat</source>
        <translation>Prayer times</translation>
    </message>
    <message>
        <source>Mesej</source>
        <translation>Message</translation>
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
        <source>Waktu sekarang</source>
        <translation>Current prayer</translation>
    </message>
    <message>
        <source>Imsak %1</source>
        <translation>Imsak %1</translation>
    </message>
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
        <source>Waktu solat</source>
        <translation>Prayer times</translation>
    </message>
</context>
<context>
    <name>forms::Msg</name>
    <message>
        <source>Sekarang masuk waktu %1 bagi %2 dan kawasan yang sewaktu dengannya...</source>
        <translation>It is now time for %1 in %2 and the areas sharing its times...</translation>
    </message>
    <message>
        <source>Masuk waktu solat</source>
        <translation>Prayer time has come</translation>
    </message>
    <message>
        <source>Tutup</source>
        <translation>Close</translation>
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
    <message>
        <source>muat turun lain sedang berjalan</source>
        <translation>another download is running</translation>
    </message>
    <message>
        <source>Waktu solat rasmi JAKIM boleh dipilih dalam Tetapan (Kaedah: JAKIM).</source>
        <translation>JAKIM&apos;s official prayer times can be chosen in the Settings (Method: JAKIM).</translation>
    </message>
</context>
<context>
    <name>forms::SettingsDialog</name>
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
        <translation>Text</translation>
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
        <translation>Azan</translation>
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
        <translation>4. Text</translation>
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
        <translation>Own (this clock)</translation>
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
    <message>
        <source>Jadual rasmi %1: ada</source>
        <translation>Official table %1: stored</translation>
    </message>
    <message>
        <source>Jadual rasmi %1: dikira</source>
        <translation>Official table %1: computed</translation>
    </message>
    <message>
        <source>Memuat turun jadual rasmi...</source>
        <translation>Downloading the official table...</translation>
    </message>
    <message>
        <source>Jadual rasmi zon %1 disimpan: %2 hari.</source>
        <translation>Official table of zone %1 stored: %2 days.</translation>
    </message>
    <message>
        <source>%1 hari yang salah cetak dikira.</source>
        <translation>%1 misprinted days are computed instead.</translation>
    </message>
    <message>
        <source>Jadual rasmi tidak dapat dimuat turun: %1</source>
        <translation>The official table could not be downloaded: %1</translation>
    </message>
    <message>
        <source>Muat turun</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Muat turun jadual rasmi zon ini daripada e-solat</source>
        <translation>Download this zone&apos;s official table from e-solat</translation>
    </message>
    <message>
        <source>Kemas kini jadual rasmi</source>
        <translation>Update the official table</translation>
    </message>
    <message>
        <source>Muat turun jadual rasmi tahun depan pada bulan Disember</source>
        <translation>Download next year&apos;s official table in December</translation>
    </message>
    <message>
        <source>Mesej</source>
        <comment>the message box, in a refusal</comment>
        <translation>The message</translation>
    </message>
    <message>
        <source>Tetapan</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Latar belakang sebelumnya</source>
        <translation>Previous background</translation>
    </message>
    <message>
        <source>Latar belakang seterusnya</source>
        <translation>Next background</translation>
    </message>
    <message>
        <source>Warna tarikh dan masa</source>
        <translation>Colour of the date and time</translation>
    </message>
    <message>
        <source>Warna label</source>
        <translation>Colour of the labels</translation>
    </message>
    <message>
        <source>Warna mesej</source>
        <translation>Colour of the message</translation>
    </message>
    <message>
        <source>Warna tajuk</source>
        <translation>Colour of the title</translation>
    </message>
    <message>
        <source>Warna bayang</source>
        <translation>Colour of the shadow</translation>
    </message>
    <message>
        <source>Negeri</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Bandar</source>
        <translation>Town</translation>
    </message>
    <message>
        <source>Latar belakang %1</source>
        <translation>Background %1</translation>
    </message>
    <message>
        <source>12 jam</source>
        <translation>12 hours</translation>
    </message>
    <message>
        <source>24 jam</source>
        <translation>24 hours</translation>
    </message>
    <message>
        <source>Kiraan jam ini sendiri: Subuh kira-kira 10 minit lebih awal daripada waktu rasmi.</source>
        <translation>This clock&apos;s own computation: Subuh some 10 minutes before the official time.</translation>
    </message>
    <message>
        <source>Waktu rasmi JAKIM bagi zon, seperti jadual e-solat.</source>
        <translation>JAKIM&apos;s official times of the zone, as e-solat&apos;s table gives them.</translation>
    </message>
    <message>
        <source>Mesej dan lokasi</source>
        <translation>Message and location</translation>
    </message>
    <message>
        <source>7. Latitud</source>
        <translation>7. Latitude</translation>
    </message>
    <message>
        <source>U</source>
        <translation>N</translation>
    </message>
    <message>
        <source>8. Longitud</source>
        <translation>8. Longitude</translation>
    </message>
    <message>
        <source>T</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Kaedah pengiraan</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>&amp;Kaedah</source>
        <translation>&amp;Method</translation>
    </message>
    <message>
        <source>&amp;Zon</source>
        <translation>&amp;Zone</translation>
    </message>
    <message>
        <source>Paparan</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>&amp;Format masa</source>
        <translation>&amp;Time format</translation>
    </message>
    <message>
        <source>&amp;Pelarasan tarikh Hijri</source>
        <translation>Hijri &amp;date adjustment</translation>
    </message>
    <message>
        <source>&amp;Imsak setiap hari</source>
        <translation>&amp;Imsak every day</translation>
    </message>
    <message>
        <source>Kiblat %1</source>
        <translation>Qibla %1</translation>
    </message>
    <message>
        <source>Kiblat —</source>
        <translation>Qibla —</translation>
    </message>
    <message>
        <source>Kiblat tidak dapat dikira</source>
        <translation>The qibla cannot be computed</translation>
    </message>
    <message>
        <source>Zon</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>Format masa</source>
        <translation>Time format</translation>
    </message>
    <message>
        <source>Format masa jam dan jadual</source>
        <translation>Time format of the clock and the table</translation>
    </message>
    <message>
        <source> hari</source>
        <translation> days</translation>
    </message>
    <message>
        <source>Pelarasan tarikh Hijri, hari</source>
        <translation>Hijri date adjustment, days</translation>
    </message>
    <message>
        <source>Hari yang ditambah kepada tarikh Hijri yang dikira, bagi pengumuman tempatan yang berbeza</source>
        <translation>Days added to the computed Hijri date, for a local announcement that differs</translation>
    </message>
    <message>
        <source>Tunjukkan Imsak setiap hari, bukan hanya pada bulan Ramadan</source>
        <translation>Show Imsak every day, not only in Ramadan</translation>
    </message>
    <message>
        <source>Imsak setiap hari</source>
        <translation>Imsak every day</translation>
    </message>
</context>
<context>
    <name>gazetteer</name>
    <message>
        <source>bandar %1 tiada dalam negeri %2; bandar itu dalam negeri %3</source>
        <translation>town %1 is not in the state %2; that town is in %3</translation>
    </message>
    <message>
        <source>bandar %1 tiada dalam negeri %2</source>
        <translation>town %1 is not in the state %2</translation>
    </message>
    <message>
        <source>bandar %1 tiada dalam negeri %2; mungkin maksud anda: %3</source>
        <translation>town %1 is not in the state %2; did you mean: %3</translation>
    </message>
    <message>
        <source>bandar tidak dikenali: %1</source>
        <translation>unknown town: %1</translation>
    </message>
    <message>
        <source>bandar tidak dikenali: %1; mungkin maksud anda: %2</source>
        <translation>unknown town: %1; did you mean: %2</translation>
    </message>
    <message>
        <source>bandar %1 ada dalam lebih daripada satu negeri (%2); pilih dengan --negeri</source>
        <translation>town %1 is in more than one state (%2); choose one with --negeri</translation>
    </message>
    <message>
        <source>koordinat bandar %1 dalam senarai rosak</source>
        <translation>the coordinates of town %1 in the list are damaged</translation>
    </message>
    <message>
        <source>negeri tidak dikenali: %1; mungkin maksud anda: %2</source>
        <translation>unknown state: %1; did you mean: %2</translation>
    </message>
</context>
<context>
    <name>jadual</name>
    <message>
        <source>output tidak dapat ditulis</source>
        <translation>the output could not be written</translation>
    </message>
    <message>
        <source>%1 hingga %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>pilihan tidak dikenali: %1 (lihat jadual --help)</source>
        <translation>unknown option: %1 (see jadual --help)</translation>
    </message>
    <message>
        <source>pilihan %1 memerlukan nilai</source>
        <translation>option %1 needs a value</translation>
    </message>
    <message>
        <source> (latitud 0:0 hingga 90:0, longitud 0:0 hingga 180:0, minit 0 hingga 59)</source>
        <translation> (latitude 0:0 to 90:0, longitude 0:0 to 180:0, minutes 0 to 59)</translation>
    </message>
    <message>
        <source> (lihat jadual --senarai-zon)</source>
        <translation> (see jadual --senarai-zon)</translation>
    </message>
    <message>
        <source>tarikh tidak sah: %1 (gunakan YYYY-MM-DD)</source>
        <translation>invalid date: %1 (use YYYY-MM-DD)</translation>
    </message>
    <message>
        <source>bulan tidak sah: %1 (gunakan YYYY-MM)</source>
        <translation>invalid month: %1 (use YYYY-MM)</translation>
    </message>
    <message>
        <source>tahun tidak sah: %1 (gunakan YYYY)</source>
        <translation>invalid year: %1 (use YYYY)</translation>
    </message>
    <message>
        <source>koordinat tidak sah: %1 (gunakan LATD:LATM,LONGD:LONGM, contohnya 3:9,101:42)</source>
        <translation>invalid coordinates: %1 (use LATD:LATM,LONGD:LONGM, for example 3:9,101:42)</translation>
    </message>
    <message>
        <source>koordinat di luar julat: %1</source>
        <translation>coordinates out of range: %1</translation>
    </message>
    <message>
        <source>zon tidak dikenali: %1</source>
        <translation>unknown zone: %1</translation>
    </message>
    <message>
        <source>hujah tidak dijangka: %1 (lihat jadual --help)</source>
        <translation>unexpected argument: %1 (see jadual --help)</translation>
    </message>
    <message>
        <source>pilihan %1 tidak mengambil nilai</source>
        <translation>option %1 takes no value</translation>
    </message>
    <message>
        <source>pilihan %1 diberi lebih daripada sekali</source>
        <translation>option %1 given more than once</translation>
    </message>
    <message>
        <source>%1 dan %2 tidak boleh digunakan bersama</source>
        <translation>%1 and %2 cannot be used together</translation>
    </message>
    <message>
        <source>kaedah tidak dikenali: %1 (gunakan asal atau jakim)</source>
        <translation>unknown method: %1 (use asal or jakim)</translation>
    </message>
    <message>
        <source>format tidak dikenali: %1 (gunakan teks, tsv, csv, json atau ics)</source>
        <translation>unknown format: %1 (use teks, tsv, csv, json or ics)</translation>
    </message>
    <message>
        <source>--negeri hanya boleh digunakan bersama --bandar</source>
        <translation>--negeri can only be used with --bandar</translation>
    </message>
    <message>
        <source>--zon hanya boleh digunakan dengan kaedah jakim</source>
        <translation>--zon can only be used with the jakim method</translation>
    </message>
    <message>
        <source>tarikh hari ini %1 di luar julat tahun %2 hingga %3; gunakan --tarikh</source>
        <translation>today&apos;s date %1 is outside the years %2 to %3; use --tarikh</translation>
    </message>
    <message>
        <source>koordinat lokasi dalam %1 tidak sah; Kuala Lumpur digunakan</source>
        <translation>the location coordinates in %1 are not valid; Kuala Lumpur is used</translation>
    </message>
    <message>
        <source>fail tetapan %1 tidak dapat dibaca sepenuhnya; nilai lalai digunakan bagi yang tidak sah</source>
        <translation>the settings file %1 could not be read in full; default values are used for those not valid</translation>
    </message>
    <message>
        <source>waktu tidak dapat dikira bagi lokasi dan tarikh itu</source>
        <translation>the times cannot be computed for that location and date</translation>
    </message>
    <message>
        <source>Nota: &quot;-&quot; bermaksud matahari tidak sampai ke sudut waktu itu pada hari itu.</source>
        <translation>Note: &quot;-&quot; means the sun does not reach that time&apos;s angle on that day.</translation>
    </message>
    <message>
        <source>Tahun %1</source>
        <translation>Year %1</translation>
    </message>
    <message>
        <source>U</source>
        <translation>N</translation>
    </message>
    <message>
        <source>T</source>
        <translation>E</translation>
    </message>
    <message>
        <source>zon %1 (%2)</source>
        <translation>zone %1 (%2)</translation>
    </message>
    <message>
        <source>Kiblat %1</source>
        <translation>Qibla %1</translation>
    </message>
    <message>
        <source>Tarikh</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Hijri</source>
        <translation>Hijri</translation>
    </message>
    <message>
        <source>Imsak</source>
        <translation>Imsak</translation>
    </message>
    <message>
        <source>Waktu solat bagi %1</source>
        <translation>Prayer times for %1</translation>
    </message>
    <message>
        <source>, kaedah JAKIM</source>
        <translation>, JAKIM method</translation>
    </message>
    <message>
        <source>%1 tidak boleh digunakan bersama %2</source>
        <translation>%1 cannot be used with %2</translation>
    </message>
    <message>
        <source>Penggunaan: jadual [PILIHAN]...
Mencetak jadual waktu solat (Subuh, Syuruk, Zohor, Asar, Maghrib, Isyak)
bagi satu hari, sebulan atau setahun, dalam zon waktu UTC+8.

Lokasi (lalai: lokasi dalam fail tetapan vorel.ini; tanpa fail itu,
Kuala Lumpur):
  --bandar NAMA          bandar daripada senarai bandar (--senarai-bandar)
                         atau nama lazimnya (contohnya Johor Bahru, KL);
                         huruf besar dan kecil sama sahaja, dan jarak di
                         hujung nama diabaikan
  --negeri NAMA          negeri bandar itu (hanya bersama --bandar), untuk
                         memilih antara bandar senama di dua negeri
  --koordinat LATD:LATM,LONGD:LONGM
                         latitud utara (0 hingga 90 darjah) dan longitud timur
                         (0 hingga 180 darjah), darjah dan minit (0 hingga 59),
                         contohnya 3:9,101:42; tidak boleh bersama --bandar
  --zon KOD              zon waktu solat JAKIM (contohnya PRK02; huruf besar
                         dan kecil sama sahaja); memilih kaedah jakim

Kaedah:
  --kaedah asal|jakim    asal: kiraan jam ini sendiri di lokasi itu (lalai);
                         jakim: kaedah rasmi JAKIM, mengikut zon bandar itu
                         (tanpa pilihan lokasi, lalainya kaedah dan zon dalam
                         fail tetapan tetapan.ini, seperti jam)
  --senarai-zon          senaraikan zon JAKIM dengan negeri dan kawasannya
  --senarai-bandar       senaraikan bandar dengan negeri dan zon JAKIMnya,
                         dipisahkan tab

Jadual rasmi JAKIM (disimpan dalam folder data pengguna, waktu-solat/jakim;
hari-harinya diberi seperti diterbitkan dengan kaedah jakim):
  --import FAIL          simpan jawapan JSON e-solat dalam FAIL (sebulan atau
                         setahun satu zon); jadual yang sama diimport semula
                         menggantikan hari-hari yang dibawanya
  --muat-turun           muat turun jadual rasmi daripada e-solat dan simpan;
                         bersama --zon KOD (lalai: zon bandar dalam vorel.ini)
                         dan --tahun YYYY (lalai: tahun ini) sahaja

Tempoh (lalai: hari ini; pilih satu sahaja):
  --tarikh YYYY-MM-DD    satu hari
  --bulan YYYY-MM        sebulan
  --tahun YYYY           setahun
                         tahun %1 sahaja

Output:
  --format teks|tsv|csv|json|ics
                         teks: jadual bertajuk (lalai);
                         tsv: baris pengepala dan lajur dipisahkan tab;
                         csv: baris pengepala dan lajur dipisahkan koma;
                         json: satu dokumen JSON; ics: kalendar iCalendar
  --bahasa ms|en         bahasa bantuan, mesej dan jadual teks (ms: Melayu,
                         en: Inggeris; lalai: bahasa dalam tetapan.ini);
                         format lain sama dalam setiap bahasa
  --version              papar versi program
  -h, --help             papar bantuan ini

Setiap baris: tarikh dan enam waktu (JJ:MM) mengikut urutan solat; &quot;-&quot; jika
matahari tidak sampai ke sudut waktu itu pada hari itu.
Status keluar: 0 berjaya, 2 input tidak sah (termasuk jadual rasmi yang
ditolak), 1 hari yang tidak dapat dikira, output yang tidak dapat ditulis
atau rangkaian yang gagal.
</source>
        <translation>Usage: jadual [OPTION]...
Prints the prayer times (Subuh, Syuruk, Zohor, Asar, Maghrib, Isyak)
for one day, a month or a year, in the UTC+8 time zone.

Location (default: the location in the settings file vorel.ini; without
that file, Kuala Lumpur):
  --bandar NAME          a town of the town list (--senarai-bandar)
                         or its common name (for example Johor Bahru, KL);
                         upper and lower case are the same, and blanks at
                         either end of the name are ignored
  --negeri NAME          the town&apos;s state (only with --bandar), to choose
                         between towns of the same name in two states
  --koordinat LATD:LATM,LONGD:LONGM
                         north latitude (0 to 90 degrees) and east longitude
                         (0 to 180 degrees), degrees and minutes (0 to 59),
                         for example 3:9,101:42; not with --bandar
  --zon CODE             a JAKIM prayer-time zone (for example PRK02; upper
                         and lower case are the same); chooses method jakim

Method:
  --kaedah asal|jakim    asal: this clock&apos;s own computation at the location
                         (default); jakim: JAKIM&apos;s official method, by the
                         town&apos;s zone (without a location option, the method
                         and zone default to those of the settings file
                         tetapan.ini, as the clock does)
  --senarai-zon          list the JAKIM zones with their states and areas
  --senarai-bandar       list the towns with their states and JAKIM zones,
                         separated by tabs

JAKIM&apos;s official tables (stored in the user&apos;s data folder, waktu-solat/jakim;
their days are given as published under method jakim):
  --import FILE          store e-solat&apos;s JSON answer in FILE (a month or a
                         year of one zone); the same table imported again
                         replaces the days it brings
  --muat-turun           download the official table from e-solat and store
                         it; with --zon CODE (default: the zone of the town in
                         vorel.ini) and --tahun YYYY (default: this year) only

Period (default: today; choose one only):
  --tarikh YYYY-MM-DD    one day
  --bulan YYYY-MM        a month
  --tahun YYYY           a year
                         years %1 only

Output:
  --format teks|tsv|csv|json|ics
                         teks: a table with headings (default);
                         tsv: a header row and columns separated by tabs;
                         csv: a header row and columns separated by commas;
                         json: one JSON document; ics: an iCalendar calendar
  --bahasa ms|en         the language of the help, the messages and the text
                         table (ms: Malay, en: English; default: the language
                         in tetapan.ini); the other formats are the same in
                         every language
  --version              show the program&apos;s version
  -h, --help             show this help

Each row: the date and the six times (HH:MM) in the order of the prayers;
&quot;-&quot; when the sun does not reach that time&apos;s angle on that day.
Exit status: 0 success, 2 invalid input (an official table refused
included), 1 a day that cannot be computed, output that cannot be written
or a failed network.
</translation>
    </message>
    <message>
        <source>amaran: hari %1 zon %2 tidak disimpan (%3); hari itu dikira</source>
        <translation>warning: day %1 of zone %2 not stored (%3); that day is computed</translation>
    </message>
    <message>
        <source>Jadual rasmi zon %1 disimpan: %2 hari, %3 hingga %4 (%5)</source>
        <translation>Official table of zone %1 stored: %2 days, %3 to %4 (%5)</translation>
    </message>
    <message>
        <source>folder data pengguna tidak diketahui; jadual rasmi tidak dapat disimpan</source>
        <translation>the user&apos;s data folder is not known; the official table cannot be stored</translation>
    </message>
    <message>
        <source>fail %1 tidak dapat dibaca</source>
        <translation>file %1 cannot be read</translation>
    </message>
    <message>
        <source>jadual %1 ditolak: fail terlalu besar</source>
        <translation>table %1 refused: file too large</translation>
    </message>
    <message>
        <source>jadual %1 ditolak: %2</source>
        <translation>table %1 refused: %2</translation>
    </message>
    <message>
        <source>bandar dalam fail tetapan tiada zon JAKIM; gunakan --zon</source>
        <translation>the town in the settings file has no JAKIM zone; use --zon</translation>
    </message>
    <message>
        <source>rangkaian tidak tersedia</source>
        <translation>no network available</translation>
    </message>
</context>
<context>
    <name>rasmi</name>
    <message>
        <source>%1 %2 tidak selepas %3 %4</source>
        <translation>%1 %2 not after %3 %4</translation>
    </message>
    <message>
        <source>%1 %2 jauh daripada kiraan %3</source>
        <translation>%1 %2 far from the computed %3</translation>
    </message>
    <message>
        <source>bukan JSON yang sah (rosak pada bait %1)</source>
        <translation>not valid JSON (broken at byte %1)</translation>
    </message>
    <message>
        <source>bukan jawapan e-solat (bukan objek JSON)</source>
        <translation>not an e-solat answer (not a JSON object)</translation>
    </message>
    <message>
        <source>status jawapan bukan OK: %1</source>
        <translation>the answer&apos;s status is not OK: %1</translation>
    </message>
    <message>
        <source>zon tidak dikenali: %1</source>
        <translation>unknown zone: %1</translation>
    </message>
    <message>
        <source>jawapan bagi zon %1, bukan zon %2 yang diminta</source>
        <translation>an answer for zone %1, not the zone %2 asked for</translation>
    </message>
    <message>
        <source>tiada hari dalam prayerTime</source>
        <translation>no days in prayerTime</translation>
    </message>
    <message>
        <source>tarikh hari tidak sah: %1</source>
        <translation>invalid day date: %1</translation>
    </message>
    <message>
        <source>hari %1 tercatat lebih daripada sekali</source>
        <translation>day %1 is listed more than once</translation>
    </message>
    <message>
        <source>hari %1 di luar tempoh jawapan (%2 %3)</source>
        <translation>day %1 is outside the answer&apos;s period (%2 %3)</translation>
    </message>
    <message>
        <source>hari %1 di luar tempoh yang diminta (%2 hingga %3)</source>
        <translation>day %1 is outside the period asked for (%2 to %3)</translation>
    </message>
    <message>
        <source>%1 tidak sah: %2</source>
        <translation>%1 not valid: %2</translation>
    </message>
    <message>
        <source>tarikh hijri tidak sah: %1</source>
        <translation>invalid Hijri date: %1</translation>
    </message>
    <message>
        <source>modul rangkaian tidak dapat dibuka (%1)</source>
        <translation>the network module cannot be opened (%1)</translation>
    </message>
    <message>
        <source>alamat e-solat tidak sah: %1</source>
        <translation>invalid e-solat address: %1</translation>
    </message>
    <message>
        <source>e-solat tidak dapat dihubungi (%1)</source>
        <translation>e-solat cannot be reached (%1)</translation>
    </message>
    <message>
        <source>e-solat menjawab dengan status HTTP %1</source>
        <translation>e-solat answered with HTTP status %1</translation>
    </message>
    <message>
        <source>jawapan e-solat ditolak: %1</source>
        <translation>e-solat&apos;s answer refused: %1</translation>
    </message>
    <message>
        <source>jawapan terlalu besar</source>
        <translation>the answer is too large</translation>
    </message>
    <message>
        <source>folder jadual rasmi tidak diketahui</source>
        <translation>the folder of the official tables is not known</translation>
    </message>
    <message>
        <source>folder %1 tidak dapat dibuat</source>
        <translation>the folder %1 cannot be made</translation>
    </message>
    <message>
        <source>fail %1 tidak dapat dibuka untuk ditulis</source>
        <translation>the file %1 cannot be opened for writing</translation>
    </message>
    <message>
        <source>fail %1 tidak dapat ditulis</source>
        <translation>the file %1 cannot be written</translation>
    </message>
</context>
</TS>
