// The picture loader on large photos and crafted files: for each, the wall time of one load at
// the board's size and the peak memory it adds, each load in a child process of its own so one
// peak never hides another. The files are made here with Qt; arguments are ignored (bench/run
// passes Google Benchmark's).
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QRgba64>
#include <QTemporaryDir>
#include <cstdio>
#include <string>
#include <vector>

#include "common/qt/PictureLoader.h"
#include "tests/support/CraftedPictures.h"

namespace {

struct Figures {
    double milliseconds = 0;
    long peakKib = 0;
    int fault = -1;
};

// The child's peak resident size (KiB) and, when it loaded, the time and outcome it reported.
Figures LoadInChild(const QString& path) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        close(pipeFds[0]);
        Figures figures;
        if (!path.isEmpty()) {
            QElapsedTimer clock;
            clock.start();
            const halvoria::LoadedPicture loaded = halvoria::ReadPicture(path, QSize(399, 399));
            figures.milliseconds = static_cast<double>(clock.nsecsElapsed()) / 1e6;
            figures.fault = static_cast<int>(loaded.fault);
        }
        [[maybe_unused]] const ssize_t written = write(pipeFds[1], &figures, sizeof figures);
        _exit(0);
    }
    close(pipeFds[1]);
    Figures figures;
    [[maybe_unused]] const ssize_t got = read(pipeFds[0], &figures, sizeof figures);
    close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    figures.peakKib = usage.ru_maxrss;
    return figures;
}

// Busy's pattern at 16 bits a channel, filled line by line: QImage's own conversion of a picture
// this large runs on a thread pool, whose threads a forked child would wait for in vain.
QImage Busy16(int width, int height) {
    QImage image(width, height, QImage::Format_RGBX64);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgba64*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            line[x] = QRgba64::fromRgba64(static_cast<quint16>(x * 7 % 256 * 257),
                                          static_cast<quint16>(y * 3 % 256 * 257),
                                          static_cast<quint16>((x ^ y) % 256 * 257), 0xFFFF);
        }
    }
    return image;
}

const char* FaultName(int fault) {
    switch (static_cast<halvoria::PictureFault>(fault)) {
        case halvoria::PictureFault::kNone:
            return "loaded";
        case halvoria::PictureFault::kTooLarge:
            return "refused: too large";
        case halvoria::PictureFault::kDamaged:
            return "refused: damaged";
        case halvoria::PictureFault::kNotAPicture:
            return "refused: not a picture";
    }
    return "?";
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QTemporaryDir folder;
    const auto write = [&folder](const char* name, const QByteArray& bytes) {
        QFile file(folder.path() + "/" + name);
        if (file.open(QIODevice::WriteOnly)) file.write(bytes);
        return std::string(name);
    };
    std::vector<std::string> names;
    {
        using halvoria::testing::Busy;
        using halvoria::testing::EncodePicture;
        names.push_back(write("photo-48mp-baseline.jpg", EncodePicture(Busy(8000, 6000), "JPEG")));
        names.push_back(
            write("photo-48mp-progressive.jpg", EncodePicture(Busy(8000, 6000), "JPEG", true)));
        // The largest progressive photo within the coefficient bound, and the same with its last
        // scan repeated up to the scan limit: the most work an accepted JPEG can ask for.
        const QByteArray largest = EncodePicture(Busy(5600, 3700), "JPEG", true);
        names.push_back(write("progressive-21mp.jpg", largest));
        names.push_back(write("progressive-21mp-100-scans.jpg",
                              halvoria::testing::WithRepeatedLastScan(largest, 90)));
        names.push_back(write("photo-24mp.png", EncodePicture(Busy(6000, 4000), "PNG")));
        // The largest PNG allowed (256 MiB decoded at 32 bits a pixel), and a 16-bit PNG, which Qt
        // decodes whole at 64 bits a pixel before shrinking it.
        names.push_back(write("png-64mp.png", EncodePicture(Busy(8192, 8192), "PNG")));
        names.push_back(write("png-16bit-24mp.png", EncodePicture(Busy16(6000, 4000), "PNG")));
        for (const halvoria::testing::CraftedPicture& crafted :
             halvoria::testing::CraftedPictures(false)) {
            if (crafted.bytes.isEmpty()) {
                halvoria::testing::MakeSparseFile(folder.path() + "/" + crafted.name,
                                                  halvoria::testing::kSparsePictureBytes);
                names.emplace_back(crafted.name);
            } else {
                names.push_back(write(crafted.name, crafted.bytes));
            }
        }
    }
    const Figures before = LoadInChild(QString());
    std::printf("peak memory of a process that loads nothing: %.1f MiB\n",
                static_cast<double>(before.peakKib) / 1024.0);
    std::printf("%-36s %10s %16s  %s\n", "file", "time (ms)", "added peak (MiB)", "outcome");
    for (const std::string& name : names) {
        const Figures figures = LoadInChild(folder.path() + "/" + QString::fromStdString(name));
        std::printf("%-36s %10.0f %16.1f  %s\n", name.c_str(), figures.milliseconds,
                    static_cast<double>(figures.peakKib - before.peakKib) / 1024.0,
                    FaultName(figures.fault));
    }
    return 0;
}
