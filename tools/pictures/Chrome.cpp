// The plain window furniture: the puzzle's frame, counter plate and headings, and the tile game's
// background with its score fields.
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "tools/pictures/Painters.h"

namespace halvoria::picturegen {
namespace {

constexpr std::array<int, 9> kFrameShadow = {112, 129, 157, 188, 215, 234, 246, 251, 254};
constexpr std::array<int, 8> kPlateShadow = {94, 117, 155, 194, 224, 242, 251, 254};

constexpr char kSerifFamily[] = "Liberation Serif";
constexpr char kSansFamily[] = "Liberation Sans";

// A white rectangle whose edges darken outwards through `levels` (outermost first). Where two
// edges meet the shades multiply, so the corners come out darker than either edge. At `scale` 2
// each device pixel takes the levels interpolated at its centre, in integers so every machine
// agrees, and the white starts where it does at scale 1.
QImage PaintShadowedWhite(int width, int height, std::span<const int> levels, int scale) {
    const int depth = static_cast<int>(levels.size());
    const auto level = [&](int distance) {
        return distance < depth ? levels[static_cast<std::size_t>(distance)] : 255;
    };
    const auto shade = [&](int distance) {
        if (scale == 1) return level(distance);
        if (distance >= 2 * depth) return 255;
        const int inner = distance / 2;
        const int neighbour = distance % 2 == 0 ? std::max(inner - 1, 0) : inner + 1;
        return (3 * level(inner) + level(neighbour) + 2) / 4;
    };
    const int w = width * scale;
    const int h = height * scale;
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        const int sy = shade(std::min(y, h - 1 - y));
        for (int x = 0; x < w; ++x) {
            const int sx = shade(std::min(x, w - 1 - x));
            const int v = (sx * sy + 127) / 255;
            image.setPixel(x, y, qRgb(v, v, v));
        }
    }
    return image;
}

// Share of white at `distance` pixels inside an edge that fades over `depth` pixels: the outermost
// pixel is the surrounding grey, `depth` pixels in is full white; an S-curve between, so the fade
// has no visible start or end.
double FadeIn(double distance, int depth) {
    if (distance >= depth) return 1.0;
    if (distance <= 0) return 0.0;
    const double t = distance / depth;
    return t * t * (3.0 - 2.0 * t);
}

struct Field {
    int left, top, right, bottom;  // inclusive pixel bounds
    int fadeLeft, fadeTop, fadeRight, fadeBottom;
};

// At a point in pixels of the picture at scale 1; finer pixels ask between whole pixels.
double FieldWhiteness(const Field& f, double x, double y) {
    if (x < f.left || x > f.right || y < f.top || y > f.bottom) return 0.0;
    return FadeIn(x - f.left, f.fadeLeft) * FadeIn(f.right - x, f.fadeRight) *
           FadeIn(y - f.top, f.fadeTop) * FadeIn(f.bottom - y, f.fadeBottom);
}

}  // namespace

bool FontsAvailable(QString* missing) {
    for (const char* family : {kSerifFamily, kSansFamily}) {
        if (QFontInfo(QFont(QString::fromLatin1(family))).family() != QLatin1String(family)) {
            if (missing) *missing = QString::fromLatin1(family);
            return false;
        }
    }
    return true;
}

QImage PaintFrame(int scale) { return PaintShadowedWhite(410, 410, kFrameShadow, scale); }

QImage PaintPlate(int scale) { return PaintShadowedWhite(140, 26, kPlateShadow, scale); }

QImage PaintCaption(const QString& words, int scale) {
    QImage image(150 * scale, 30 * scale, QImage::Format_RGB32);
    image.fill(Qt::black);

    QFont font(QString::fromLatin1(kSerifFamily));
    font.setPixelSize(21);
    font.setStyleStrategy(QFont::PreferAntialias);

    // One baseline for every heading: centre the span from the ascender to the descender, so
    // words with and without tall or hanging letters line up.
    QPainterPath reference;
    reference.addText(0, 0, font, QStringLiteral("lp"));
    const QRectF span = reference.boundingRect();
    const double baseline = std::round(15.0 - span.center().y());

    QPainterPath text;
    text.addText(0, 0, font, words);
    const double left = 28.0 - text.boundingRect().left();
    text.translate(std::ceil(left), baseline);  // no edge smoothing left of column 28

    QLinearGradient green(0, baseline + span.top(), 0, baseline + span.bottom());
    green.setColorAt(0.0, QColor(236, 255, 222));
    green.setColorAt(0.4, QColor(168, 232, 140));
    green.setColorAt(1.0, QColor(44, 146, 44));

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (scale != 1) painter.scale(scale, scale);
    painter.fillPath(text, green);
    return image;
}

QImage PaintTileBackground(int scale) {
    constexpr int kWidth = 520;
    constexpr int kHeight = 294;
    const QColor grey(190, 189, 189);
    const std::array<Field, 3> fields = {{
        {0, 0, 519, 267, 9, 9, 9, 7},     // board: white from x 9 to 510, y 9 to 260
        {0, 268, 150, 289, 8, 7, 8, 7},   // "Score"
        {152, 268, 302, 289, 8, 7, 8, 7}  // "HighScore"
    }};

    QImage image(kWidth * scale, kHeight * scale, QImage::Format_RGB32);
    // A device pixel's centre in pixels of the picture at scale 1.
    const auto centre = [scale](int device) {
        return scale == 1 ? device : (device + 0.5) / scale - 0.5;
    };
    for (int y = 0; y < kHeight * scale; ++y) {
        for (int x = 0; x < kWidth * scale; ++x) {
            double white = 0.0;
            for (const Field& field : fields)
                white = std::max(white, FieldWhiteness(field, centre(x), centre(y)));
            const auto mix = [&](int channel) {
                return static_cast<int>(std::lround(channel + (255 - channel) * white));
            };
            image.setPixel(x, y, qRgb(mix(grey.red()), mix(grey.green()), mix(grey.blue())));
        }
    }

    QFont font(QString::fromLatin1(kSansFamily));
    font.setPixelSize(16);
    font.setStyleStrategy(QFont::PreferAntialias);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(QColor(65, 126, 202));
    if (scale != 1) painter.scale(scale, scale);
    // Cap height centred on the fields' middle row.
    const QFontMetrics metrics(font);
    const int baseline = 279 + metrics.capHeight() / 2;
    painter.drawText(10, baseline, QStringLiteral("Score"));
    painter.drawText(161, baseline, QStringLiteral("HighScore"));
    return image;
}

}  // namespace halvoria::picturegen
