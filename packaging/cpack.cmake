# The Debian package: `cpack -G DEB` in the build folder makes
# waktu-solat_<version>_<arch>.deb from what `cmake --install` puts in, under
# /usr: a native package, made from this tree alone, so its version is the
# project's. Its library dependencies come from dpkg-shlibdeps (dpkg-dev).
set(CPACK_PACKAGE_NAME waktu-solat)
set(CPACK_PACKAGE_VENDOR "Pembangun Waktu Solat")
set(CPACK_PACKAGE_CONTACT "Pembangun Waktu Solat <waktusolat@users.noreply.github.com>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Jam waktu solat bagi bandar-bandar di Malaysia")
# The long description as dpkg shows it: lines of at most 80 columns.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Waktu Solat memaparkan jam yang berjalan dan enam waktu solat hari ini"
  "(Subuh, Syuruk, Zohor, Asar, Maghrib dan Isyak) bagi bandar pilihan di"
  "Malaysia, dikira sendiri dengan kaedah astronomi dalam zon waktu UTC+8."
  "Pada setiap waktu ia memainkan azan, berbunyi atau memaparkan sepanduk,"
  "dan boleh disembunyikan di kawasan pemberitahuan."
  ""
  "Alat baris perintah jadual mencetak jadual waktu sehari, sebulan atau"
  "setahun.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://github.com/waktusolat/waktu-solat")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt Multimedia's GStreamer backend plays every sound through GStreamer's
# plugins (playbin, the WAV, Ogg Vorbis, MP3 and FLAC decoders, the PulseAudio
# output), which no library the programs link brings along.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good")

set(CPACK_GENERATOR DEB)
include(CPack)
