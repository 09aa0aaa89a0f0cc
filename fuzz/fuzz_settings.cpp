// Feeds any bytes to the settings reader as a file's content, writes the
// record back and reads that again: the reader must never crash, whatever it
// reads must be writable, and reading the written file must give the same
// record, whose location is always a place. Also checks the code page both ways on the same bytes.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "settings/config_file.h"

namespace {

void fail(const char* what) {
    std::fprintf(stderr, "fuzz_settings: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    // Every byte string is Windows-1252 text and comes back exactly.
    const std::string utf8 = settings::cp1252_to_utf8(bytes);
    if (settings::utf8_to_cp1252(utf8) != bytes) fail("Windows-1252 text did not come back");

    // Taken as UTF-8: whatever converts must convert back to the same text.
    if (const auto cp = settings::utf8_to_cp1252(bytes)) {
        if (settings::cp1252_to_utf8(*cp) != bytes) fail("UTF-8 text did not come back");
    }

    settings::Settings s;
    settings::parse_config(bytes, s);
    if (s.latar_belakang < 1 || s.latar_belakang > 3) fail("latar_belakang outside 1..3");
    // The start-up location is a place, and a "Lokasi" line is taken only
    // for another one.
    if (!settings::coord_numbers(s)) fail("the location read is not a place");

    // The reader splits at line ends and "Lokasi" commas, so no text it
    // produced holds a line break and neither name holds a comma: the file
    // can carry every field, and the round trip is promised in full.
    const auto written = settings::format_config(s);
    if (!written) fail("a record read from a file could not be written");

    settings::Settings back;
    back.negeri = "?";
    back.bandar = "?";
    settings::set_coords(back, {0, 0, 0, 0}, {"?", "?", "?", "?"});
    const settings::ConfigReport report = settings::parse_config_report(*written, back);
    if (!(back == s)) fail("reading the written file gave another record");
    // And the program never complains about a file it wrote itself.
    if (report.empty || report.last_line_open || report.unknown_lines != 0 || !report.bad_values.empty() ||
        !report.missing_keys.empty())
        fail("the written file has something to report");

    // Written once more, the bytes are the same.
    if (settings::format_config(back) != written) fail("writing twice gave other bytes");
    return 0;
}
