// The picture box on a screen of two device pixels to a logical pixel: the layout stays in
// logical pixels and twips while the backing image gets the finer pixels; pictures made at that
// ratio are copied device pixel for device pixel, and photos are read for it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>

#include "common/qt/ImageView.h"
#include "common/qt/LineArray.h"
#include "common/qt/PictureBox.h"
#include "common/qt/PictureLoader.h"
#include "tests/support/CraftedPictures.h"

namespace halvoria {
namespace {

class PictureBoxHiDpiTest : public ::testing::Test {
  protected:
    PictureBoxHiDpiTest() {
        static int argc = 1;
        static char name[] = "halvoria_qt_hidpi_tests";
        static char* argv[] = {name, nullptr};
        if (QApplication::instance() == nullptr) {
            qputenv("QT_SCALE_FACTOR", "2");
            new QApplication(argc, argv);
        }
    }
};

TEST_F(PictureBoxHiDpiTest, LayoutStaysLogicalAndDrawingUsesDevicePixels) {
    PictureBox board;
    ASSERT_EQ(board.devicePixelRatioF(), 2.0);
    board.SetBackColor(kWhite);
    board.SetGeometryTwips(0, 0, 1500, 750);
    EXPECT_EQ(board.size(), QSize(100, 50));
    EXPECT_EQ(board.Width(), 1500.0);

    board.FillBox(150, 150, 300, 300, 0xFF0000);  // logical pixels 10..19
    LineArray lines(board, 0, 600, 1500, 600);
    lines(1).SetVisible(true);  // logical row 40

    const QImage image = board.Image();
    EXPECT_EQ(image.size(), QSize(200, 100));
    EXPECT_EQ(image.devicePixelRatio(), 2.0);
    EXPECT_EQ(image.pixel(20, 20), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(39, 39), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(19, 19), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(40, 40), qRgb(255, 255, 255));

    const QImage rendered = board.Rendered();
    EXPECT_EQ(rendered.pixel(100, 80), qRgb(0, 0, 0));
    EXPECT_EQ(rendered.pixel(100, 81), qRgb(0, 0, 0));
    EXPECT_EQ(rendered.pixel(100, 82), qRgb(255, 255, 255));
}

TEST_F(PictureBoxHiDpiTest, PanelsStillMeetWithoutGaps) {
    QImage picture(399, 399, QImage::Format_RGB32);
    picture.fill(qRgb(10, 20, 30));
    PictureBox surface;
    surface.SetPicture(picture);
    PictureBox board;
    board.SetAutoSize(true);
    board.SetBackColor(kWhite);
    board.SetPicture(picture);
    board.ClearPicture();
    const double w = board.Width() / 4;
    for (int c = 0; c < 16; ++c) {
        const int x = c % 4;
        const int y = c / 4;
        board.PaintPicture(surface, static_cast<float>(x * w), static_cast<float>(y * w), w, w,
                           x * w, y * w, w, w);
    }
    const QImage image = board.Image();
    ASSERT_EQ(image.size(), QSize(798, 798));
    int mismatched = 0;
    for (int py = 0; py < image.height(); ++py) {
        for (int px = 0; px < image.width(); ++px)
            mismatched += image.pixel(px, py) != qRgb(10, 20, 30);
    }
    EXPECT_EQ(mismatched, 0);
}

// A picture at ratio 2 whose every device pixel differs from its neighbours, so a copy that
// doubles logical pixels or shifts by one device pixel shows.
QImage FinePicture(int logicalWidth, int logicalHeight) {
    QImage picture(2 * logicalWidth, 2 * logicalHeight, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x % 256, y % 256, (x * 7 + y * 13) % 256));
    picture.setDevicePixelRatio(2);
    return picture;
}

TEST_F(PictureBoxHiDpiTest, FinePicturesCoverTheirLogicalSizeAndPanelsCopyEveryDevicePixel) {
    const QImage picture = FinePicture(399, 299);
    EXPECT_EQ(LogicalSize(picture), QSize(399, 299));
    PictureBox surface;
    surface.SetPicture(picture);
    PictureBox board;
    board.SetAutoSize(true);
    board.SetBackColor(kWhite);
    board.SetPicture(picture);
    EXPECT_EQ(board.size(), QSize(399, 299));
    EXPECT_EQ(board.Image(), picture);
    board.ClearPicture();
    // The panels of a 7 x 7 grid, whose edges fall between whole logical pixels in twips.
    const double w = board.Width() / 7;
    const double h = board.Height() / 7;
    for (int c = 0; c < 49; ++c) {
        const int x = c % 7;
        const int y = c / 7;
        board.PaintPicture(surface, static_cast<float>(x * w), static_cast<float>(y * h), w, h,
                           x * w, y * h, w, h);
    }
    const QImage image = board.Image();
    ASSERT_EQ(image.size(), picture.size());
    int mismatched = 0;
    for (int py = 0; py < image.height(); ++py)
        for (int px = 0; px < image.width(); ++px)
            mismatched += image.pixel(px, py) != picture.pixel(px, py);
    EXPECT_EQ(mismatched, 0);

    // An image control shows such a picture at its logical place, device pixel for device pixel.
    ImageView view;
    view.resize(399, 299);
    view.SetPicture(picture);
    EXPECT_EQ(view.Rendered().convertToFormat(QImage::Format_RGB32), picture);
}

TEST_F(PictureBoxHiDpiTest, PicturesAreReadAtTheRatioCoveringTheLogicalSizeOfRatioOne) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    struct Case {
        const char* name;
        QSize stored;
        const char* format;
    };
    // Larger than the bound, either way round and of odd proportions; smaller than it; a format
    // whose size Qt's reader tells up front and JPEG, which is decoded near the bound.
    const Case cases[] = {{"photo.jpg", {4000, 3000}, "JPEG"},
                          {"tall.jpg", {1201, 3001}, "JPEG"},
                          {"wide.png", {2000, 333}, "PNG"},
                          {"small.png", {200, 150}, "PNG"},
                          {"mid.bmp", {600, 500}, "BMP"}};
    const QSize bound(399, 399);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.filePath(QString::fromLatin1(c.name));
        const QByteArray bytes =
            testing::EncodePicture(testing::Busy(c.stored.width(), c.stored.height()), c.format);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
        file.close();

        const LoadedPicture atOne = ReadPicture(path, bound);
        ASSERT_EQ(atOne.fault, PictureFault::kNone);
        EXPECT_EQ(atOne.picture.devicePixelRatio(), 1.0);
        const QSize logical = atOne.picture.size();
        for (const qreal ratio : {2.0, 1.5}) {
            const LoadedPicture fine = ReadPicture(path, bound, nullptr, ratio);
            ASSERT_EQ(fine.fault, PictureFault::kNone);
            EXPECT_EQ(fine.picture.devicePixelRatio(), ratio);
            EXPECT_EQ(LogicalSize(fine.picture), logical) << ratio;
            EXPECT_EQ(fine.picture.size(),
                      QSize(static_cast<int>(std::lround(logical.width() * ratio)),
                            static_cast<int>(std::lround(logical.height() * ratio))))
                << ratio;
            EXPECT_EQ(fine.picture.format(), QImage::Format_RGB32);
        }
    }
    // Faults are the same at any ratio.
    EXPECT_EQ(ReadPicture(folder.filePath("missing.png"), bound, nullptr, 2.0).fault,
              PictureFault::kNotAPicture);
}

}  // namespace
}  // namespace halvoria
