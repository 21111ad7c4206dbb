// Writes the crafted picture files of tests/support/CraftedPictures.h into a folder, one line a
// file on standard output: its name and what the loader must say ("too large", "damaged", "not a
// picture").   make_crafted_pictures FOLDER
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

#include "tests/support/CraftedPictures.h"

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) return 2;
    const QString folder = QFile::decodeName(argv[1]) + u'/';
    for (const halvoria::testing::CraftedPicture& crafted : halvoria::testing::CraftedPictures()) {
        bool made = false;
        if (crafted.bytes.isEmpty()) {
            made = halvoria::testing::MakeSparseFile(folder + crafted.name,
                                                     halvoria::testing::kSparsePictureBytes);
        } else {
            QFile file(folder + crafted.name);
            made = file.open(QIODevice::WriteOnly) &&
                   file.write(crafted.bytes) == crafted.bytes.size();
        }
        if (!made) return 1;
        std::printf("%s\t%s\n", crafted.name, crafted.why);
    }
    return 0;
}
