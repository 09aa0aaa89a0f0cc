// jadual: prints a day's, a month's or a year's prayer times for one place.
#include <QCoreApplication>
#include <QDate>
#include <QStringList>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "jadual/run.h"
#include "jadual/settings_file.h"
#include "rasmi/fetch.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);

    std::vector<std::string> args;
    const QStringList given = QCoreApplication::arguments();
    for (qsizetype i = 1; i < given.size(); ++i) args.push_back(given[i].toStdString());

    const QDate today = QDate::currentDate();
    jadual::Environment env;
    env.today = jadual::Date{today.year(), today.month(), today.day()};
    env.read_settings = jadual::read_settings_file;
    env.official_dir = rasmi::default_dir();
    // The network module is opened only when a table is fetched.
    std::unique_ptr<rasmi::HttpClient> client;
    env.fetch = [&client](const rasmi::Request& request) {
        rasmi::HttpAnswer none;
        if (!client) client = rasmi::open_http_client(&none.error);
        return client ? rasmi::fetch_blocking(*client, request) : none;
    };

    std::string out, err;
    int status = jadual::run(args, env, out, err);
    client.reset();  // before the application object
    if (!out.empty()) std::fwrite(out.data(), 1, out.size(), stdout);
    // A table that did not reach its reader (a full disk, a closed pipe) is
    // a failure, not a success with nothing to show.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        err += "jadual: output tidak dapat ditulis\n";
        status = jadual::kExitFailure;
    }
    if (!err.empty()) std::fwrite(err.data(), 1, err.size(), stderr);
    return status;
}
