// What a language costs at start, in process and free of the noise of starting programs: choosing
// it and installing its catalogues (ours and Qt's own), and building each game's window in it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QString>
#include <QTemporaryDir>
#include <string>

#include "common/qt/Language.h"
#include "puzzle/window/ZorvatFrm.h"
#include "tiles/window/Form1.h"

namespace {

const char* const kLanguages[] = {"ja", "de", "en"};

QString LanguageOf(const benchmark::State& state) {
    return QString::fromLatin1(kLanguages[state.range(0)]);
}

void BM_ChooseAndInstallLanguage(benchmark::State& state) {
    const QString language = LanguageOf(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(halvoria::DesktopLanguage());
        halvoria::InstallLanguage(language, QStringLiteral("zorvat"));
    }
    halvoria::RemoveLanguage();
    state.SetLabel(language.toStdString());
}
BENCHMARK(BM_ChooseAndInstallLanguage)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// The window's construction, menus and captions included, with the language installed.
template <typename Window, typename Environment>
void BuildWindow(benchmark::State& state, const char* catalogue) {
    const QString language = LanguageOf(state);
    halvoria::InstallLanguage(language, QString::fromLatin1(catalogue));
    const QTemporaryDir folder;
    Environment environment;
    environment.appFolder = folder.path() + u'/';
    environment.sendString = [](const std::string&, char* reply, int length) {
        if (reply != nullptr && length > 0) reply[0] = '\0';
        return 0;
    };
    for (auto _ : state) {
        Window window(environment);
        benchmark::DoNotOptimize(window.menuBar());
    }
    halvoria::RemoveLanguage();
    state.SetLabel(language.toStdString());
}

void BM_ZorvatWindow(benchmark::State& state) {
    BuildWindow<zorvat::ZorvatFrm, zorvat::ZorvatEnvironment>(state, "zorvat");
}
BENCHMARK(BM_ZorvatWindow)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_QuendleWindow(benchmark::State& state) {
    BuildWindow<quendle::Form1, quendle::QuendleEnvironment>(state, "quendle");
}
BENCHMARK(BM_QuendleWindow)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Windows are built offscreen, settings in a private folder: nothing is shown or stored.
    const QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
