// jadual: prints a day's, a month's or a year's prayer times for one place.
#include <QCoreApplication>
#include <QDate>
#include <QStringList>

#include <cstdio>
#include <string>
#include <vector>

#include "jadual/run.h"
#include "jadual/settings_file.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);

    std::vector<std::string> args;
    const QStringList given = QCoreApplication::arguments();
    for (qsizetype i = 1; i < given.size(); ++i) args.push_back(given[i].toStdString());

    const QDate today = QDate::currentDate();
    jadual::Environment env;
    env.today = jadual::Date{today.year(), today.month(), today.day()};
    env.read_settings = jadual::read_settings_file;

    std::string out, err;
    const int status = jadual::run(args, env, out, err);
    if (!out.empty()) std::fwrite(out.data(), 1, out.size(), stdout);
    if (!err.empty()) std::fwrite(err.data(), 1, err.size(), stderr);
    std::fflush(stdout);
    return status;
}
