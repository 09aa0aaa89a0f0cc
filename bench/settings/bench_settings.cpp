// The start-up read of vorel.ini with its report, and the whole-file save,
// on a temporary folder: the nine lines the program writes, and a file of
// 10 MB (the nine lines, then one line of ten million bytes) as a damaged
// one may be.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <string>

#include "settings/config_file.h"

namespace {

std::string write_file(const QTemporaryDir& dir, const char* name, const std::string& bytes) {
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return {};
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
    return path.toStdString();
}

void BM_ReadNineLines(benchmark::State& state) {
    QTemporaryDir dir;
    const std::string path = write_file(dir, "vorel.ini", *settings::format_config(settings::Settings{}));
    for (auto _ : state) {
        settings::Settings s;
        benchmark::DoNotOptimize(settings::read_config(path, s));
    }
}
BENCHMARK(BM_ReadNineLines);

void BM_Read10MB(benchmark::State& state) {
    QTemporaryDir dir;
    const std::string bytes = *settings::format_config(settings::Settings{}) + std::string(10'000'000, 'x');
    const std::string path = write_file(dir, "vorel.ini", bytes);
    for (auto _ : state) {
        settings::Settings s;
        benchmark::DoNotOptimize(settings::read_config(path, s));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_Read10MB)->Unit(benchmark::kMillisecond);

void BM_SaveWhole(benchmark::State& state) {
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("vorel.ini")).toStdString();
    for (auto _ : state) benchmark::DoNotOptimize(settings::save_config(path, settings::Settings{}));
}
BENCHMARK(BM_SaveWhole)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
