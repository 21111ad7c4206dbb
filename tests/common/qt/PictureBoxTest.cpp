// The picture box as the games draw on it: panels copied by twips with fractional edges, filled
// boxes, pictures and auto-size, line controls, mouse presses and what the screen shows.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <vector>

#include "common/core/Twips.h"
#include "common/qt/LineArray.h"
#include "common/qt/PictureBox.h"
#include "tests/support/PixelPicture.h"
#include "tests/support/QtApp.h"

namespace halvoria {
using testing::SameImage;
namespace {

// Every pixel tells where it came from, and none is white.
QRgb SourcePixel(int x, int y) {
    // Red and green hold the low eight bits of x and y, and blue holds their ninth and tenth bits
    // beside a fixed 0x40. Blue therefore never reaches 0xFF, so no pixel is white, and
    // coordinates up to 1023 stay distinct. For example, (300, 5) gives red 44, green 5 and blue
    // 0x41.
    return qRgb(x & 0xFF, y & 0xFF, 0x40 | ((x >> 8) & 3) | (((y >> 8) & 3) << 2));
}

// Undoes SourcePixel and ignores the fixed 0x40 bit: blue 0x41 with red 44 and green 5 gives back
// (44 | 1 << 8, 5) = (300, 5). White, which no coded pixel can be, decodes to (1023, 1023).
QPoint DecodeSource(QRgb pixel) {
    const int blue = qBlue(pixel);
    return QPoint(qRed(pixel) | ((blue & 3) << 8), qGreen(pixel) | (((blue >> 2) & 3) << 8));
}

// Each pixel holds its own coordinates, so a copied or shifted region can be traced back to where
// it came from.
QImage CodedPicture(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) picture.setPixel(x, y, SourcePixel(x, y));
    }
    return picture;
}

// One colour in the same RGB32 format as the coded pictures, used as the base of expected images.
QImage Filled(int width, int height, QColor colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

class PictureBoxTest : public ::testing::Test {
  protected:
    // Before any member widget of a derived fixture is made.
    PictureBoxTest() { testing::EnsureQtApp(); }
};

// Picture width and height in pixels, and n cells along each side of the board.
struct GridCase {
    int width;
    int height;
    int n;
};

// Lets gtest name a case in its output, for example 399x399_N4.
void PrintTo(const GridCase& grid, std::ostream* out) {
    *out << grid.width << "x" << grid.height << "_N" << grid.n;
}

// One n-by-n sliding board per GridCase; the picture sizes make most cell sizes in twips
// fractional.
class PanelGridTest : public PictureBoxTest, public ::testing::WithParamInterface<GridCase> {
  protected:
    // The board as the puzzle sets it up: the picture in a hidden holder, the board sized to it
    // and then cleared to white.
    void SetUp() override {
        const GridCase grid = GetParam();
        picture_ = CodedPicture(grid.width, grid.height);
        // Auto-size makes the hidden holder exactly the picture's size, so every source rectangle
        // lies inside it.
        surface_.SetAutoSize(true);
        surface_.SetPicture(picture_);
        board_.SetAutoSize(true);
        board_.SetBackColor(kWhite);
        board_.SetPicture(picture_);
        // Clearing drops the picture but keeps the size the picture gave the board.
        board_.ClearPicture();
        // Cell size in twips, kept as a double: 399 pixels are 5985 twips, so n = 4 gives 1496.25
        // and n = 10 gives 598.5.
        w_ = board_.Width() / grid.n;
        h_ = board_.Height() / grid.n;
    }

    // Panel p (1-based) into cell (x, y) (1-based), with the single-precision destination corner
    // the games pass.
    void DrawPanel(int p, int x, int y) {
        const int n = GetParam().n;
        // Panel p sits at column (p - 1) % n and row (p - 1) / n of the source. With n = 4, panel
        // 6 is at column 1, row 1, read from (1496.25, 1496.25) twips. Only the destination corner
        // is narrowed to float.
        board_.PaintPicture(surface_, static_cast<float>((x - 1) * w_),
                            static_cast<float>((y - 1) * h_), w_, h_, ((p - 1) % n) * w_,
                            ((p - 1) / n) * h_, w_, h_);
    }

    // First pixel of cell index i (0-based) along an axis.
    static int Edge(int i, double cell) { return TwipsToPixelEdge(static_cast<float>(i * cell)); }

    // The coded picture, kept to build expected images from.
    QImage picture_;
    PictureBox surface_;
    PictureBox board_;
    // Cell width and height in twips, set in SetUp.
    double w_ = 0;
    double h_ = 0;
};

TEST_P(PanelGridTest, ClearedBoardKeepsItsSizeAndShowsWhite) {
    const GridCase grid = GetParam();
    // At 15 twips a pixel, 399 pixels read as 5985.
    EXPECT_EQ(board_.Width(), grid.width * 15.0);
    EXPECT_EQ(board_.Height(), grid.height * 15.0);
    // The picture is gone, while Image still holds the cleared drawing.
    EXPECT_TRUE(board_.Picture().isNull());
    EXPECT_TRUE(SameImage(board_.Image(), Filled(grid.width, grid.height, Qt::white)));
}

TEST_P(PanelGridTest, PanelsInTheirHomeCellsRebuildThePicturePixelForPixel) {
    const int n = GetParam().n;
    for (int x = 1; x <= n; ++x) {
        for (int y = 1; y <= n; ++y) {
            if (x == n && y == n) continue;  // the blank
            // Panel (y - 1) * n + x is the one whose source cell is (x, y), so each panel goes to
            // its home cell.
            DrawPanel((y - 1) * n + x, x, y);
        }
    }
    // Everything but the blank cell is the picture; the blank stays white.
    QImage expected = picture_.copy();
    // The blank runs from the rounded edge of the last cell to the far corner. With 399 pixels and
    // n = 4 that is pixels 299 to 398 each way.
    const QRect blank(QPoint(Edge(n - 1, w_), Edge(n - 1, h_)),
                      QPoint(expected.width() - 1, expected.height() - 1));
    for (int y = blank.top(); y <= blank.bottom(); ++y) {
        // 0xFFFFFFFF is opaque white, which SourcePixel never gives.
        for (int x = blank.left(); x <= blank.right(); ++x) expected.setPixel(x, y, 0xFFFFFFFF);
    }
    EXPECT_TRUE(SameImage(board_.Image(), expected));
}

TEST_P(PanelGridTest, ShuffledPanelsLeaveNoGapAndNoOverlap) {
    const int n = GetParam().n;
    // Cell (x, y) shows panel (x + y, 2x + y) mod n (0-based): a one-to-one shuffle that puts
    // the narrow and wide panels of the far column and row into cells of every width.
    std::vector<int> panelOfCell(n * n);
    for (int c = 0; c < n * n; ++c) {
        const int x = c % n;
        const int y = c / n;
        panelOfCell[c] = ((2 * x + y) % n) * n + (x + y) % n;
    }
    // DrawPanel takes 1-based panel and cell numbers.
    for (int c = 0; c < n * n; ++c) DrawPanel(panelOfCell[c] + 1, c % n + 1, c / n + 1);

    const QImage image = board_.Image();
    int wrong = 0;
    // Stops scanning cells once five faults are found, to keep the failure output short.
    for (int c = 0; c < n * n && wrong < 5; ++c) {
        const int p = panelOfCell[c];
        const int cellX = c % n;
        const int cellY = c / n;
        // The panel's own pixels, give or take the one pixel by which two cells' rounded edges
        // may differ.
        const QRect panel(QPoint(Edge(p % n, w_) - 1, Edge(p / n, h_) - 1),
                          QPoint(Edge(p % n + 1, w_), Edge(p / n + 1, h_)));
        // The cell's first pixel fixes the shift; every other pixel of the cell must show a source
        // moved by the same amount.
        const QPoint origin(Edge(cellX, w_), Edge(cellY, h_));
        const QPoint sourceOrigin = DecodeSource(image.pixel(origin));
        for (int y = origin.y(); y < Edge(cellY + 1, h_); ++y) {
            for (int x = origin.x(); x < Edge(cellX + 1, w_); ++x) {
                const QRgb pixel = image.pixel(x, y);
                const QPoint source = DecodeSource(pixel);
                // Unscaled: the source moves one pixel for every pixel of the cell.
                const bool ok = pixel != 0xFFFFFFFF && panel.contains(source) &&
                                source == sourceOrigin + QPoint(x, y) - origin;
                // Each fault is counted, but only the first five are reported.
                if (!ok && ++wrong <= 5) {
                    ADD_FAILURE() << "cell " << c << " pixel (" << x << ", " << y
                                  << ") shows source (" << source.x() << ", " << source.y()
                                  << ") of panel " << p;
                }
            }
        }
    }
}

// For most n, 399 splits into cells of unequal pixel width. 301 x 211 has unequal sides, and 250 x
// 173 with n = 10 gives cells of 375 by 259.5 twips.
INSTANTIATE_TEST_SUITE_P(Grids, PanelGridTest,
                         ::testing::Values(GridCase{399, 399, 4}, GridCase{399, 399, 5},
                                           GridCase{399, 399, 8}, GridCase{399, 399, 10},
                                           GridCase{301, 211, 4}, GridCase{250, 173, 10}));

TEST_F(PictureBoxTest, PanelSixOfTheBuiltInGridComesFromItsFractionalSourceCell) {
    const QImage picture = CodedPicture(399, 399);
    PictureBox surface;
    surface.SetPicture(picture);
    PictureBox board;
    board.resize(399, 399);
    board.SetBackColor(kWhite);
    // The source corner, 1496.25 twips, is 99.75 pixels, whose nearest edge is 100. The far edge,
    // 2992.5 twips, rounds to 200, so the panel is source pixels 100 to 199, drawn into
    // destination pixels 0 to 99.
    board.PaintPicture(surface, 0, 0, 1496.25, 1496.25, 1496.25, 1496.25, 1496.25, 1496.25);
    const QImage image = board.Image();
    EXPECT_TRUE(SameImage(image.copy(0, 0, 100, 100), picture.copy(100, 100, 100, 100)));
    // Just past the panel's 100 pixels, the board still shows its white back colour.
    EXPECT_EQ(image.pixel(100, 100), 0xFFFFFFFFu);
}

TEST_F(PictureBoxTest, DifferentSizesScaleTheSource) {
    // A 2 x 2 picture listed row by row: red and green on top, blue and black below.
    const QImage picture = testing::PictureOfPixels(
        2, {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(0, 0, 0)});
    PictureBox surface;
    surface.SetPicture(picture);
    PictureBox board;
    board.resize(40, 40);
    // 30 source twips are 2 pixels and 600 destination twips are 40, so each source pixel becomes
    // a 20 x 20 block. The checks sit well inside the blocks, away from their seams.
    board.PaintPicture(surface, 0, 0, 600, 600, 0, 0, 30, 30);
    const QImage image = board.Image();
    EXPECT_EQ(image.pixel(5, 5), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(35, 5), qRgb(0, 255, 0));
    EXPECT_EQ(image.pixel(5, 35), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(35, 35), qRgb(0, 0, 0));
}

// A surface that is not a PictureBox: every call does nothing, and it reports 1500 by 1500 twips,
// which is 100 pixels a side.
class Recorder : public PictureSurface {
  public:
    void PaintPicture(const PictureSurface&, float, float, double, double, double, double, double,
                      double) override {}
    void FillBox(float, float, float, float, Colour) override {}
    void ClearPicture() override {}
    double Width() const override { return 1500; }
    double Height() const override { return 1500; }
    Colour BackColor() const override { return 0; }
};

TEST_F(PictureBoxTest, SourceWithoutPictureDrawsNothing) {
    PictureBox board;
    board.resize(50, 50);
    board.SetBackColor(kWhite);
    PictureBox empty;
    empty.resize(50, 50);
    // 750 twips are 50 pixels, the whole board; a source box with no picture changes nothing.
    board.PaintPicture(empty, 0, 0, 750, 750, 0, 0, 750, 750);
    Recorder other;
    // A source of another kind also leaves the board as it was.
    board.PaintPicture(other, 0, 0, 750, 750, 0, 0, 750, 750);
    EXPECT_TRUE(SameImage(board.Image(), Filled(50, 50, Qt::white)));
}

TEST_F(PictureBoxTest, FillBoxCoversTheCellAndSparesItsNeighbours) {
    struct Case {
        const char* what;
        float x1, y1, x2, y2;
        QRect pixels;
    };
    const double w = 399 * 15 / 4.0;  // 1496.25 twips, cells of 100, 100, 99, 100 pixels
    // Corners may come in either order. A zero-width box still covers one pixel column, because
    // 150 twips is pixel 10. Boxes reaching past the edge are clipped: 5800 twips is 386.67
    // pixels, which rounds to edge 387 and leaves 12 rows to the bottom.
    const Case cases[] = {
        {"tile cell", 375, 375, 750, 750, QRect(25, 25, 25, 25)},
        {"corners swapped", 750, 750, 375, 375, QRect(25, 25, 25, 25)},
        {"fractional cell", static_cast<float>(2 * w), static_cast<float>(w),
         static_cast<float>(3 * w), static_cast<float>(2 * w), QRect(200, 100, 99, 100)},
        {"thinner than a pixel", 150, 150, 150, 300, QRect(10, 10, 1, 10)},
        {"beyond the box", -300, 5800, 99999, 99999, QRect(0, 387, 399, 12)},
    };
    for (const Case& c : cases) {
        PictureBox board;
        board.SetAutoSize(true);
        board.SetPicture(CodedPicture(399, 399));
        // The colour 0x123456 shows as red 0x12, green 0x34 and blue 0x56.
        board.FillBox(c.x1, c.y1, c.x2, c.y2, 0x123456);
        QImage expected = CodedPicture(399, 399);
        for (int y = c.pixels.top(); y <= c.pixels.bottom(); ++y) {
            for (int x = c.pixels.left(); x <= c.pixels.right(); ++x) {
                expected.setPixel(x, y, qRgb(0x12, 0x34, 0x56));
            }
        }
        EXPECT_TRUE(SameImage(board.Image(), expected)) << c.what;
    }
}

TEST_F(PictureBoxTest, AutoSizeFollowsEachPictureAndBorderAddsItsWidth) {
    PictureBox box;
    box.SetAutoSize(true);
    box.SetPicture(CodedPicture(100, 50));
    // Auto-size gives the widget the picture's pixel size, and Width reports it in twips: 100 × 15
    // = 1500.
    EXPECT_EQ(box.size(), QSize(100, 50));
    EXPECT_EQ(box.Width(), 1500.0);
    EXPECT_EQ(box.Height(), 750.0);
    // A smaller picture shrinks the box again.
    box.SetPicture(CodedPicture(30, 40));
    EXPECT_EQ(box.size(), QSize(30, 40));
    EXPECT_TRUE(SameImage(box.Image(), CodedPicture(30, 40)));

    PictureBox framed;
    framed.SetBorder(PictureBox::Border::Sunken3D);
    framed.SetAutoSize(true);
    framed.SetPicture(CodedPicture(100, 50));
    // The sunken border adds two pixels on each side. Width counts them, while Image is only the
    // 100 x 50 drawing area.
    EXPECT_EQ(framed.size(), QSize(104, 54));
    EXPECT_EQ(framed.Width(), 104 * 15.0);
    EXPECT_TRUE(SameImage(framed.Image(), CodedPicture(100, 50)));

    // Without auto-size the box keeps its size and shows the picture from its top-left.
    PictureBox fixed;
    fixed.SetBackColor(0x000000);
    fixed.resize(60, 60);
    // The 60 x 60 box crops the 100 x 30 picture. Rows 0 to 29 show its left part, and the rows
    // below keep the black back colour. Picture still returns the whole image.
    fixed.SetPicture(CodedPicture(100, 30));
    EXPECT_EQ(fixed.size(), QSize(60, 60));
    QImage expected = Filled(60, 60, Qt::black);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 60; ++x) expected.setPixel(x, y, SourcePixel(x, y));
    }
    EXPECT_TRUE(SameImage(fixed.Image(), expected));
    EXPECT_TRUE(SameImage(fixed.Picture(), CodedPicture(100, 30)));
}

TEST_F(PictureBoxTest, AssignedPictureReplacesDrawingAndCanBeCopiedToAnotherBox) {
    PictureBox holder;
    holder.SetPicture(CodedPicture(20, 20));
    PictureBox board;
    board.SetAutoSize(true);
    board.SetPicture(CodedPicture(40, 40));
    // A red square of 300 twips, that is 20 pixels, which the assignment then replaces.
    board.FillBox(0, 0, 300, 300, 0xFF0000);
    // Takes the holder's picture; with auto-size on, the board shrinks to 20 x 20.
    board.AssignPictureFrom(holder);
    EXPECT_TRUE(SameImage(board.Picture(), CodedPicture(20, 20)));
    EXPECT_TRUE(SameImage(board.Image(), CodedPicture(20, 20)));
    // A null picture clears Picture but leaves the box at 20 x 20.
    board.SetPicture(QImage());
    EXPECT_TRUE(board.Picture().isNull());
    EXPECT_EQ(board.size(), QSize(20, 20));
}

TEST_F(PictureBoxTest, DrawingSurvivesResizeAndIsWhatTheScreenShows) {
    QWidget window;
    PictureBox board(&window);
    // The border takes 2 pixels a side, so the 54 x 54 widget has a 50 x 50 drawing area.
    board.SetBorder(PictureBox::Border::Sunken3D);
    board.SetBackColor(kWhite);
    board.resize(54, 54);
    board.FillBox(0, 0, 149, 149, 0x0000FF);  // 10 x 10 pixels
    // Growing the widget to 84 x 84 keeps the blue square and fills the rest of the new 80 x 80
    // area with the back colour.
    board.resize(84, 84);
    QImage expected = Filled(80, 80, Qt::white);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) expected.setPixel(x, y, qRgb(0, 0, 255));
    }
    EXPECT_TRUE(SameImage(board.Image(), expected));

    window.resize(100, 100);
    window.show();
    // grab paints the whole widget, border included; converting to RGB32 lets its pixels compare
    // with the expected image.
    const QImage shown = board.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(84, 84));
    // The drawing sits 2 pixels in from the widget's edge, inside the border.
    EXPECT_TRUE(SameImage(shown.copy(2, 2, 80, 80), expected));
    // The border is drawn, not the drawing: its corner is not the background.
    EXPECT_NE(shown.pixel(0, 0), 0xFFFFFFFFu);
}

TEST_F(PictureBoxTest, ChildrenAndGeometryAreInTwipsInsideTheDrawingArea) {
    QWidget window;
    PictureBox panel(&window);
    panel.SetBorder(PictureBox::Border::Sunken3D);
    // 9375 and 6495 twips are 625 and 433 pixels.
    panel.SetGeometryTwips(0, 0, 9375, 6495);
    EXPECT_EQ(panel.geometry(), QRect(0, 0, 625, 433));
    PictureBox frame(&panel);
    frame.SetGeometryTwips(120, 120, 6150, 6150);
    // 120 twips are 8 pixels, counted from the panel's drawing area. That area starts 2 pixels in,
    // behind the border, so the frame sits at 10 in widget terms.
    EXPECT_EQ(frame.geometry(), QRect(10, 10, 410, 410));
    PictureBox board(&frame);
    board.SetGeometryTwips(75, 75, 6045, 6045);
    // The frame has no border, so 75 twips are simply 5 pixels.
    EXPECT_EQ(board.geometry(), QRect(5, 5, 403, 403));
    // Edges map one by one, so controls laid edge to edge touch.
    PictureBox left(&window);
    PictureBox right(&window);
    left.SetGeometryTwips(0, 0, 1496, 100);
    right.SetGeometryTwips(1496, 0, 1496, 100);
    // Each edge rounds on its own: 1496 twips is 99.73 pixels, edge 100, and 2992 twips rounds to
    // 199. So left spans 100 pixels and right 99, yet they touch.
    EXPECT_EQ(left.geometry().right() + 1, right.geometry().left());
}

TEST_F(PictureBoxTest, LineControlsShowOnlyWhenVisibleAndOnlyInRendered) {
    PictureBox board;
    board.SetAutoSize(true);
    board.SetBackColor(kWhite);
    board.SetPicture(Filled(399, 399, Qt::white));
    // The line given here becomes element 0, which exists from the start but stays hidden.
    LineArray xLine(board, 0, 480, 6000, 480);
    LineArray yLine(board, 600, 0, 600, 6000);
    EXPECT_EQ(xLine.Count(), 1);
    EXPECT_TRUE(SameImage(board.Rendered(), board.Image()));  // element 0 is hidden

    // Load adds an element that copies element 0's ends and is also hidden.
    xLine.Load(1);
    yLine.Load(1);
    EXPECT_EQ(xLine.Count(), 2);
    EXPECT_FALSE(xLine(1).Visible());
    EXPECT_EQ(xLine(1).Y1(), 480);
    EXPECT_TRUE(SameImage(board.Rendered(), board.Image()));

    // 1496 twips is 99.73 pixels, whose nearest edge is 100; this gives row 100 of the expected
    // image.
    xLine(1).SetEnds(0, 1496, 5985, 1496);
    xLine(1).SetVisible(true);
    yLine(1).SetEnds(2992, 0, 2992, 5985);
    yLine(1).SetVisible(true);
    // A line on the far edge falls outside the box and is clipped.
    xLine.Load(2);
    xLine(2).SetEnds(0, 5984, 5985, 5984);
    xLine(2).SetVisible(true);

    const QImage rendered = board.Rendered();
    QImage expected = Filled(399, 399, Qt::white);
    for (int i = 0; i < 399; ++i) {
        expected.setPixel(i, 100, qRgb(0, 0, 0));
        expected.setPixel(199, i, qRgb(0, 0, 0));  // 2992 twips is nearer pixel edge 199
    }
    EXPECT_TRUE(SameImage(rendered, expected));
    // Lines appear only in Rendered; the drawing in Image stays white.
    EXPECT_TRUE(SameImage(board.Image(), Filled(399, 399, Qt::white)));

    xLine(1).SetVisible(false);
    yLine(1).SetVisible(false);
    EXPECT_TRUE(SameImage(board.Rendered(), board.Image()));
}

TEST_F(PictureBoxTest, LinesOutlivingTheirBoxDoNotCrash) {
    auto board = std::make_unique<PictureBox>();
    LineArray lines(*board, 0, 0, 100, 0);
    lines(3).SetVisible(true);
    EXPECT_EQ(lines.Count(), 2);
    // The lines outlive their box; setting and reading an element's ends afterwards must still
    // work.
    board.reset();
    lines(3).SetEnds(0, 15, 300, 15);
    EXPECT_EQ(lines(3).Y1(), 15);
}

TEST_F(PictureBoxTest, MousePressReportsButtonShiftAndTwips) {
    QWidget window;
    window.resize(200, 200);
    PictureBox board(&window);
    board.SetBorder(PictureBox::Border::Sunken3D);
    // With the sunken border, pixels 2 to 101 are the drawing area of this 104-pixel widget.
    board.setGeometry(0, 0, 104, 104);
    window.show();
    // Each press carries the button, the shift state, and x and y in twips, in that order.
    QSignalSpy presses(&board, &PictureBox::MousePressed);

    // Widget point (12, 22) is (10, 20) in the drawing area, which is 150 and 300 twips.
    QTest::mousePress(&board, Qt::LeftButton, Qt::NoModifier, QPoint(12, 22));
    // Right button is 2 and shift plus control is 3; widget point (2, 2) is the origin of the
    // drawing area.
    QTest::mousePress(&board, Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier,
                      QPoint(2, 2));
    // Middle button and Alt are both 4; x = 101 is the last column of the drawing area, 99 × 15
    // twips.
    QTest::mousePress(&board, Qt::MiddleButton, Qt::AltModifier, QPoint(101, 50));
    // On the border: no position in the drawing area.
    QTest::mousePress(&board, Qt::LeftButton, Qt::NoModifier, QPoint(1, 50));
    // x = 102 is on the right border.
    QTest::mousePress(&board, Qt::LeftButton, Qt::NoModifier, QPoint(102, 50));

    // Only the three presses inside the drawing area were reported.
    ASSERT_EQ(presses.count(), 3);
    const QList<QVariant> first = presses.at(0);
    EXPECT_EQ(first.at(0).toInt(), 1);
    EXPECT_EQ(first.at(1).toInt(), 0);
    EXPECT_FLOAT_EQ(first.at(2).toFloat(), 150.0f);
    EXPECT_FLOAT_EQ(first.at(3).toFloat(), 300.0f);
    const QList<QVariant> second = presses.at(1);
    EXPECT_EQ(second.at(0).toInt(), 2);
    EXPECT_EQ(second.at(1).toInt(), 3);
    EXPECT_FLOAT_EQ(second.at(2).toFloat(), 0.0f);
    const QList<QVariant> third = presses.at(2);
    EXPECT_EQ(third.at(0).toInt(), 4);
    EXPECT_EQ(third.at(1).toInt(), 4);
    EXPECT_FLOAT_EQ(third.at(2).toFloat(), 99 * 15.0f);
}

}  // namespace
}  // namespace halvoria
