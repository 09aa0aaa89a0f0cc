#include "rasmi/fetch.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QSaveFile>
#include <QStringList>
#include <QUrlQuery>

#include "gazetteer/zones.h"

#ifndef WAKTU_HTTP_MODULE_FILE
#define WAKTU_HTTP_MODULE_FILE "waktu-solat-http.so"
#endif
#ifndef WAKTU_HTTP_MODULE_RELDIR
#define WAKTU_HTTP_MODULE_RELDIR "../lib/waktu-solat"
#endif

namespace rasmi {
namespace {

constexpr const char* kLastTryFile = "cubaan-terakhir";

std::string two(int v) { return std::string(v < 10 ? "0" : "") + std::to_string(v); }
std::string date_text(const hisab::Date& d) { return std::to_string(d.year) + "-" + two(d.month) + "-" + two(d.day); }

HttpClientFactory load_module(std::string* error) {
    static HttpClientFactory factory = nullptr;
    if (factory) return factory;
    QStringList dirs;
    if (QCoreApplication::instance()) {
        const QDir program(QCoreApplication::applicationDirPath());
        dirs << program.path() << QDir::cleanPath(program.filePath(QStringLiteral(WAKTU_HTTP_MODULE_RELDIR)));
    }
    QStringList failures;
    for (const QString& dir : dirs) {
        const QString file = QDir(dir).filePath(QStringLiteral(WAKTU_HTTP_MODULE_FILE));
        if (!QFileInfo(file).isFile()) {
            failures << file;
            continue;
        }
        QLibrary module(file);
        // Qt Network keeps statics of its own: the module stays to the end.
        module.setLoadHints(QLibrary::PreventUnloadHint);
        if (const auto make = reinterpret_cast<HttpClientFactory>(module.resolve(kHttpClientFactoryName))) {
            factory = make;
            return factory;
        }
        failures << module.errorString();
    }
    if (error) *error = "modul rangkaian tidak dapat dibuka (" + failures.join(QStringLiteral("; ")).toStdString() + ")";
    return nullptr;
}

}  // namespace

QString esolat_base() {
    const QByteArray v = qgetenv(kEsolatUrlVariable);
    return v.isEmpty() ? QString::fromLatin1(kEsolatUrl) : QString::fromUtf8(v);
}

std::optional<Request> esolat_request(std::string_view zone, int year, int current_year, const QString& base,
                                      std::string* error) {
    const std::optional<gazetteer::Zone> listed = gazetteer::find_zone(zone);
    const std::optional<std::string> z = listed ? known_zone(listed->code) : std::nullopt;
    if (!z) {
        if (error) *error = "zon tidak dikenali: \"" + std::string(zone) + "\"";
        return std::nullopt;
    }
    QUrl url(base, QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")) ||
        url.host().isEmpty()) {
        if (error) *error = "alamat e-solat tidak sah: \"" + base.toStdString() + "\"";
        return std::nullopt;
    }
    Request r;
    r.zone = *z;
    r.year = year;
    r.span = {hisab::Date{year, 1, 1}, hisab::Date{year, 12, 31}};
    QUrlQuery query(url);
    query.removeAllQueryItems(QStringLiteral("period"));
    query.removeAllQueryItems(QStringLiteral("zone"));
    query.addQueryItem(QStringLiteral("period"), year == current_year ? QStringLiteral("year") : QStringLiteral("duration"));
    query.addQueryItem(QStringLiteral("zone"), QString::fromStdString(*z));
    url.setQuery(query);
    r.url = url;
    if (year != current_year) {
        QUrlQuery form;
        form.addQueryItem(QStringLiteral("datestart"), QString::fromStdString(date_text(r.span.first)));
        form.addQueryItem(QStringLiteral("dateend"), QString::fromStdString(date_text(r.span.second)));
        r.form = form.toString(QUrl::FullyEncoded).toUtf8();
    }
    return r;
}

FetchOutcome take_answer(const Store& store, const Request& request, const HttpAnswer& answer) {
    FetchOutcome out;
    if (!answer.answered) {
        out.kind = FetchOutcome::Kind::network;
        out.error = "e-solat tidak dapat dihubungi (" + answer.error + ")";
        return out;
    }
    if (answer.status != 200) {
        out.kind = FetchOutcome::Kind::network;
        out.error = "e-solat menjawab dengan status HTTP " + std::to_string(answer.status);
        return out;
    }
    out.table = read_esolat(answer.body, Expected{request.zone, request.span});
    if (!out.table.ok()) {
        out.kind = FetchOutcome::Kind::refused;
        out.error = "jawapan e-solat ditolak: " + out.table.error;
        return out;
    }
    const StoreResult stored = store_table(store, out.table);
    if (!stored.error.empty()) {
        out.kind = FetchOutcome::Kind::store_failed;
        out.error = stored.error;
        return out;
    }
    out.kind = FetchOutcome::Kind::stored;
    return out;
}

std::unique_ptr<HttpClient> open_http_client(std::string* error) {
    const HttpClientFactory make = load_module(error);
    if (!make) return nullptr;
    return std::unique_ptr<HttpClient>(make());
}

HttpAnswer fetch_blocking(HttpClient& client, const Request& request) {
    QEventLoop loop;
    HttpAnswer result;
    bool done = false;
    client.request(request.url, request.form, kFetchTimeoutMs, kMostAnswerBytes, [&](HttpAnswer a) {
        result = std::move(a);
        done = true;
        loop.quit();
    });
    if (!done) loop.exec();
    return result;
}

bool yearly_fetch_due(bool chosen, const hisab::Date& today, bool next_year_stored,
                      const std::optional<hisab::Date>& last) {
    if (!chosen || today.month != 12 || next_year_stored) return false;
    return !last || *last != today;
}

std::optional<hisab::Date> last_try(const Store& store) {
    if (store.dir().empty()) return std::nullopt;
    QFile f(QDir(QString::fromStdString(store.dir())).filePath(QLatin1String(kLastTryFile)));
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray text = f.read(32).trimmed();
    const QList<QByteArray> parts = text.split('-');
    if (text.size() != 10 || parts.size() != 3) return std::nullopt;
    bool ok1 = false, ok2 = false, ok3 = false;
    const hisab::Date d{parts[0].toInt(&ok1), parts[1].toInt(&ok2), parts[2].toInt(&ok3)};
    if (!ok1 || !ok2 || !ok3) return std::nullopt;
    return d;
}

void record_try(const Store& store, const hisab::Date& day) {
    if (store.dir().empty() || !QDir().mkpath(QString::fromStdString(store.dir()))) return;
    QSaveFile f(QDir(QString::fromStdString(store.dir())).filePath(QLatin1String(kLastTryFile)));
    if (!f.open(QIODevice::WriteOnly)) return;
    const std::string text = date_text(day) + "\n";
    f.write(text.data(), static_cast<qint64>(text.size()));
    f.commit();
}

}  // namespace rasmi
