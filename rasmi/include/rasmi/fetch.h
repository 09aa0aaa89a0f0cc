// Fetching an official table from e-solat (or a mirror), through the network
// module (http_client.h), and storing it as an import does; and when the
// clock's own yearly fetch is due.
#pragma once

#include <QByteArray>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "rasmi/esolat.h"
#include "rasmi/http_client.h"
#include "rasmi/store.h"

namespace rasmi {

/// e-solat's timetable service. The environment variable WAKTU_ESOLAT_URL,
/// when set, stands for it (a mirror, a test's stand-in).
inline constexpr const char* kEsolatUrl = "https://www.e-solat.gov.my/index.php?r=esolatApi/takwimsolat";
inline constexpr const char* kEsolatUrlVariable = "WAKTU_ESOLAT_URL";
/// How long a fetch may take, and how large an answer may be.
inline constexpr int kFetchTimeoutMs = 30000;
inline constexpr qint64 kMostAnswerBytes = 4 * 1024 * 1024;

/// One zone-year asked of the service.
struct Request {
    std::string zone;
    int year = 0;
    QUrl url;
    /// The POSTed form; empty for a GET.
    QByteArray form;
    std::pair<hisab::Date, hisab::Date> span;
};

/// The request of a zone-year: the current year as period=year, any other
/// as period=duration with its first and last day POSTed. `base` is the
/// service's address (kEsolatUrl or the variable's value). Nothing, with
/// `error` set, for an unknown zone or an address that is not http(s).
std::optional<Request> esolat_request(std::string_view zone, int year, int current_year, const QString& base,
                                      std::string* error);
/// The service's address: WAKTU_ESOLAT_URL when set, else kEsolatUrl.
QString esolat_base();

/// How a fetch ended.
struct FetchOutcome {
    enum class Kind { stored, network, refused, store_failed };
    Kind kind = Kind::network;
    /// One Malay line for the failure kinds.
    std::string error;
    /// The checked table (for stored: its misprinted days to name).
    Table table;
};

/// Checks the service's answer to `request` and stores it.
FetchOutcome take_answer(const Store& store, const Request& request, const HttpAnswer& answer);

/// A client from the network module, opened on first use from the program's
/// folder or its module folder; null, with `error` set, when it cannot be opened.
std::unique_ptr<HttpClient> open_http_client(std::string* error);

/// Runs `request` through `client` to its end (a local event loop; the
/// application object must exist) and returns the answer.
HttpAnswer fetch_blocking(HttpClient& client, const Request& request);

/// The clock's own fetch of next year's table: due from 1 December when the
/// user chose it, the store lacks next year's table of the zone, and no try
/// was made today.
bool yearly_fetch_due(bool chosen, const hisab::Date& today, bool next_year_stored,
                      const std::optional<hisab::Date>& last_try);
/// The day of the last such try, kept in the store's folder ("cubaan-terakhir").
std::optional<hisab::Date> last_try(const Store& store);
void record_try(const Store& store, const hisab::Date& day);

}  // namespace rasmi
