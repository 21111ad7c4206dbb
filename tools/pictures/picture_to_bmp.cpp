// picture_to_bmp IN OUT: writes the picture IN (any format Qt reads) as an uncompressed 24-bit
// top-down bitmap OUT. The build embeds the committed "@2x" PNGs this way, so the games read them
// straight, with no inflating, unfiltering or turning of rows at start-up.
#include <QFile>
#include <QImage>
#include <QSaveFile>
#include <QString>
#include <cstdio>

#include "tools/pictures/BitmapFiles.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: picture_to_bmp IN OUT\n");
        return 2;
    }
    const QImage picture(QString::fromLocal8Bit(argv[1]));
    const QByteArray bytes =
        halvoria::picturegen::EncodeBmp24(picture, halvoria::picturegen::BmpRows::kTopDown);
    if (bytes.isEmpty()) {
        std::fprintf(stderr, "picture_to_bmp: cannot read %s\n", argv[1]);
        return 1;
    }
    QSaveFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        std::fprintf(stderr, "picture_to_bmp: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
