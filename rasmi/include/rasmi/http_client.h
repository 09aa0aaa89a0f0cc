// One HTTP request at a time: what the network module (waktu-solat-http,
// built from http_module.cpp) offers. The module is the only part of the
// program that links Qt Network; it is opened with QLibrary the first time
// an official table is fetched, so a program that never fetches maps none
// of it. Both sides are built together, so the interface is plain C++; only
// the factory is looked up by name, and the name carries a number to change
// with the interface, so that a stale module is refused rather than called.
#pragma once

#include <QByteArray>
#include <QUrl>

#include <functional>
#include <string>

namespace rasmi {

/// What came back.
struct HttpAnswer {
    /// False when no answer came (no server, no network, the time ran out).
    bool answered = false;
    /// The HTTP status of an answer.
    int status = 0;
    QByteArray body;
    /// Why nothing came, in the network's own words.
    std::string error;
};

class HttpClient {
public:
    virtual ~HttpClient() = default;
    /// Asks `url` (a GET, or a POST of `form` as
    /// application/x-www-form-urlencoded when it is not empty) and returns
    /// at once; `done` is called once from the event loop, at the latest
    /// after `timeout_ms`. At most `max_bytes` of the body are taken (more:
    /// not answered). The client must outlive the request.
    virtual void request(const QUrl& url, const QByteArray& form, int timeout_ms, qint64 max_bytes,
                         std::function<void(HttpAnswer)> done) = 0;
};

/// A new client, owned by the caller; it must go before the application object.
using HttpClientFactory = HttpClient* (*)();

/// The name under which the module exports its HttpClientFactory.
inline constexpr char kHttpClientFactoryName[] = "waktu_solat_http_client_1";

}  // namespace rasmi
