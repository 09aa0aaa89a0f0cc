// The network module: HttpClient over Qt Network's QNetworkAccessManager,
// opened on the first fetch of an official table (http_client.h).
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QtGlobal>

#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "rasmi/http_client.h"

namespace {

class NetworkClient final : public rasmi::HttpClient {
public:
    NetworkClient() = default;
    NetworkClient(const NetworkClient&) = delete;
    NetworkClient& operator=(const NetworkClient&) = delete;
    ~NetworkClient() override {
        // Requests still running end unanswered, telling nobody.
        const auto replies = manager_.findChildren<QNetworkReply*>();
        for (QNetworkReply* r : replies) {
            QObject::disconnect(r, nullptr, nullptr, nullptr);
            r->abort();
            delete r;
        }
    }

    void request(const QUrl& url, const QByteArray& form, int timeout_ms, qint64 max_bytes,
                 std::function<void(rasmi::HttpAnswer)> done) override {
        QNetworkRequest req(url);
        req.setTransferTimeout(timeout_ms);
        req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        req.setMaximumRedirectsAllowed(3);
        req.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("waktu-solat"));
        QNetworkReply* reply = nullptr;
        if (form.isEmpty()) {
            reply = manager_.get(req);
        } else {
            req.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
            reply = manager_.post(req, form);
        }
        auto body = std::make_shared<QByteArray>();
        auto too_big = std::make_shared<bool>(false);
        QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, body, too_big, max_bytes] {
            body->append(reply->readAll());
            if (body->size() > max_bytes) {
                *too_big = true;
                reply->abort();
            }
        });
        QObject::connect(reply, &QNetworkReply::finished, reply, [reply, body, too_big, done = std::move(done)] {
            rasmi::HttpAnswer a;
            body->append(reply->readAll());
            const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
            if (*too_big) {
                a.error = "jawapan terlalu besar";
            } else if (status.isValid()) {
                a.answered = true;
                a.status = status.toInt();
                a.body = *body;
            } else {
                a.error = reply->errorString().toStdString();
            }
            reply->deleteLater();
            done(std::move(a));
        });
    }

private:
    QNetworkAccessManager manager_;
};

}  // namespace

extern "C" Q_DECL_EXPORT rasmi::HttpClient* waktu_solat_http_client_1() { return new NetworkClient; }

// What the loader looks up is what is exported here.
static_assert(std::string_view(rasmi::kHttpClientFactoryName) == "waktu_solat_http_client_1");
static_assert(std::is_same_v<decltype(&waktu_solat_http_client_1), rasmi::HttpClientFactory>);
