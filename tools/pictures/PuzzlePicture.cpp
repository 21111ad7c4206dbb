// The built-in puzzle picture: a bright landscape between night and day. Every 40 x 40 piece of
// it carries its own shapes and colours (stars, rainbow, balloon, patchwork fields, river, house,
// trees, flowers), so a player can tell the pieces apart by eye even on the 10 x 10 grid.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "tools/pictures/Painters.h"

namespace halvoria::picturegen {
namespace {

// Side of the square picture in the units every painter below works in; PaintPuzzlePicture scales
// the painter, so a larger image keeps the same layout.
constexpr int kSide = 399;
constexpr double kPi = std::numbers::pi;

// A small fixed generator, so the scattered details land in the same places on every run and
// with every standard library.
class Scatter {
  public:
    // Any seed, zero included, is a valid start. Each painter that scatters details makes its own
    // Scatter with its own seed, so changing how many numbers one painter draws leaves the other
    // painters' details where they were.
    explicit Scatter(std::uint32_t seed) : state_(seed) {}
    double Next() {
        // One linear congruential step on std::uint32_t, which wraps modulo 2^32 by the language
        // rules.
        state_ = state_ * 1664525u + 1013904223u;
        // Only the top 24 bits are kept and divided by 2^24, so the result lies in [0, 1) and
        // never reaches 1; a state of 0x80000000, for example, gives 0x800000 / 2^24 = 0.5.
        return static_cast<double>(state_ >> 8) / 16777216.0;
    }
    // Uniform between the bounds: low is reachable, high is not. With low above high it still
    // works and returns values in (high, low].
    double Between(double low, double high) { return low + (high - low) * Next(); }
    // Index in [0, count): Next() below 1 keeps the product below count, and the modulo catches
    // any rounding that reaches it. count must be positive, because zero would mean a modulo by
    // zero.
    int Pick(int count) { return static_cast<int>(Next() * count) % count; }

  private:
    // The whole generator state, so the sequence depends only on the seed and on how many calls
    // came before.
    std::uint32_t state_;
};

// Linear blend of every channel, alpha included: t 0 gives a and t 1 gives b. Red 255 against 140
// at t 0.5 is 197.5, which lround makes 198.
QColor Mix(const QColor& a, const QColor& b, double t) {
    const auto ch = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return QColor(ch(a.red(), b.red()), ch(a.green(), b.green()), ch(a.blue(), b.blue()),
                  ch(a.alpha(), b.alpha()));
}

// Points along a Catmull-Rom curve through `points`.
std::vector<QPointF> Spline(const std::vector<QPointF>& points, int stepsPerSpan) {
    std::vector<QPointF> out;
    // Indices outside the list are clamped to its ends, so the first and last spans use a repeated
    // end point as their missing neighbour and the curve still starts and ends on the given
    // points.
    const auto at = [&](int i) {
        return points[static_cast<std::size_t>(
            std::clamp(i, 0, static_cast<int>(points.size()) - 1))];
    };
    // There is one span per pair of neighbours, and each adds stepsPerSpan samples starting at its
    // own first point, so n points give (n - 1) * stepsPerSpan + 1 samples; 8 points at 14 steps
    // give 99. A single point skips the loop and returns just itself. The list must not be empty,
    // since back() needs an element.
    for (int i = 0; i + 1 < static_cast<int>(points.size()); ++i) {
        const QPointF p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        for (int s = 0; s < stepsPerSpan; ++s) {
            const double t = static_cast<double>(s) / stepsPerSpan;
            const double t2 = t * t, t3 = t2 * t;
            // Catmull-Rom polynomial in t. At t 0 it reduces to 0.5 * 2 * p1, so every span begins
            // exactly on its control point and the curve passes through each one.
            out.push_back(0.5 * ((2 * p1) + (-p0 + p2) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t2 +
                                 (-p0 + 3 * p1 - 3 * p2 + p3) * t3));
        }
    }
    // The loop never reaches t 1, so the last control point is appended here to end the curve on
    // it.
    out.push_back(points.back());
    return out;
}

// A hill: the area below a smooth ridge through `ridge`, down to the picture's bottom.
QPainterPath HillBelow(const std::vector<QPointF>& ridge) {
    // Sixteen samples per span keep the straight segments short enough to look smooth at this
    // size.
    const std::vector<QPointF> line = Spline(ridge, 16);
    QPainterPath path(line.front());
    for (const QPointF& p : line) path.lineTo(p);
    // The outline drops from the ridge's right end to two units below the picture's bottom edge
    // and returns under its left end, so the closed shape covers everything beneath the ridge
    // across its x range.
    path.lineTo(line.back().x(), kSide + 2);
    path.lineTo(line.front().x(), kSide + 2);
    path.closeSubpath();
    return path;
}

void PaintSky(QPainter& p) {
    // The sky gradient stops at y 215; the far hills painted later span the full width from about
    // y 192 downwards and cover the rest.
    QLinearGradient sky(0, 0, 0, 215);
    sky.setColorAt(0.00, QColor(24, 28, 96));
    sky.setColorAt(0.22, QColor(52, 84, 178));
    sky.setColorAt(0.45, QColor(104, 160, 232));
    sky.setColorAt(0.70, QColor(190, 214, 240));
    sky.setColorAt(0.86, QColor(255, 206, 168));
    sky.setColorAt(1.00, QColor(255, 170, 120));
    p.fillRect(QRectF(0, 0, kSide, 215), sky);

    // Night lingers on the left, day glows on the right.
    QLinearGradient night(0, 0, 260, 0);
    // Alpha 150 at the left edge, fading to 0 at x 260, darkens the sky underneath instead of
    // replacing it.
    night.setColorAt(0.0, QColor(20, 10, 60, 150));
    night.setColorAt(1.0, QColor(20, 10, 60, 0));
    p.fillRect(QRectF(0, 0, 260, 215), night);

    // Radial glow centred near the sun. The fill starts at x 120, and past radius 190 the colour
    // is fully transparent, so only the right part brightens.
    QRadialGradient glow(QPointF(330, 80), 190);
    glow.setColorAt(0.0, QColor(255, 246, 190, 210));
    glow.setColorAt(0.35, QColor(255, 220, 140, 110));
    glow.setColorAt(1.0, QColor(255, 200, 120, 0));
    p.fillRect(QRectF(120, 0, kSide - 120, 215), glow);
}

void PaintStar(QPainter& p, QPointF at, double size, const QColor& colour) {
    QPainterPath star;
    // Eight vertices alternate between the full radius and 0.28 of it, an eighth of a turn apart,
    // which gives a four-pointed star.
    for (int i = 0; i < 8; ++i) {
        const double r = (i % 2 == 0) ? size : size * 0.28;
        // Starting at minus a quarter turn puts the first point straight up, because y grows
        // downwards in the image.
        const double a = kPi / 4.0 * i - kPi / 2.0;
        const QPointF q = at + QPointF(std::cos(a), std::sin(a)) * r;
        if (i == 0)
            star.moveTo(q);
        else
            star.lineTo(q);
    }
    star.closeSubpath();
    // fillPath takes the colour directly, so the painter's current pen and brush do not affect the
    // star.
    p.fillPath(star, colour);
}

void PaintStars(QPainter& p) {
    // Seed 7 fixes where the 70 stars fall. Adding or removing a draw inside the loop moves every
    // later star.
    Scatter rng(7);
    for (int i = 0; i < 70; ++i) {
        const double x = rng.Between(0, 250);
        // The upper bound falls as x grows (130 at the left edge, 80 at x 200), which keeps the
        // stars in the darker upper left.
        const double y = rng.Between(0, 130 - x * 0.25);
        // Stars fade towards the day side and lower down, clamped between 0.15 and 1. For example,
        // x 100 and y 50 give 1 - 0.385 - 0.25 = 0.365.
        const double fade = std::clamp(1.0 - x / 260.0 - y / 200.0, 0.15, 1.0);
        const QColor tint = Mix(QColor(255, 255, 255), QColor(255, 230, 140), rng.Next());
        QColor c = tint;
        c.setAlphaF(static_cast<float>(fade));
        // About 22 percent become drawn stars. The rest are round dots, and for each dot the comma
        // expression sets the brush and clears the pen before drawing.
        if (rng.Next() < 0.22)
            PaintStar(p, QPointF(x, y), rng.Between(3.0, 6.5), c);
        else
            p.setBrush(c), p.setPen(Qt::NoPen), p.drawEllipse(QPointF(x, y), 0.9, 0.9);
    }
    // A few constellations joined by faint lines.
    p.setPen(QPen(QColor(200, 210, 255, 90), 0.7));
    // These are fixed points, not scattered ones, so this constellation stays the same whatever
    // the generator gives.
    const std::array<QPointF, 5> dipper = {{{150, 22}, {168, 30}, {186, 26}, {198, 40}, {214, 36}}};
    // The lines are drawn first and the stars on top, so the stars hide the line ends.
    for (std::size_t i = 0; i + 1 < dipper.size(); ++i) p.drawLine(dipper[i], dipper[i + 1]);
    for (const QPointF& s : dipper) PaintStar(p, s, 3.2, QColor(255, 250, 220, 230));
}

// A ringed planet and a shooting star, so the night corner is more than scattered stars.
void PaintPlanetAndComet(QPainter& p) {
    const QPointF planet(104, 20);
    const QRectF ring(planet.x() - 13, planet.y() - 3.5, 26, 7);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(250, 200, 150, 220), 1.6));
    // Qt arc angles are in sixteenths of a degree, counted anticlockwise from three o'clock, so 0
    // to 180 degrees is the upper half of the ring. That half is drawn before the body so the body
    // covers it; the lower half follows afterwards and passes in front.
    p.drawArc(ring, 0, 180 * 16);  // the half of the ring behind the planet
    // The gradient centre is set up and left of the planet's centre, so that side is lit.
    QRadialGradient body(planet + QPointF(-2.5, -2.5), 9);
    body.setColorAt(0.0, QColor(255, 220, 190));
    body.setColorAt(0.6, QColor(230, 130, 110));
    body.setColorAt(1.0, QColor(120, 60, 90));
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawEllipse(planet, 7, 7);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 220, 170, 240), 1.6));
    p.drawArc(ring, 180 * 16, 180 * 16);

    const QPointF head(152, 50);
    const QPointF tail(92, 76);
    // The gradient is transparent at the tail and nearly opaque at the head, so the trail fades
    // out behind the comet.
    QLinearGradient streak(tail, head);
    streak.setColorAt(0.0, QColor(255, 255, 255, 0));
    streak.setColorAt(1.0, QColor(255, 250, 210, 230));
    QPolygonF trail;
    // A thin triangle: one point at the tail and two points 2.4 units above and below the head.
    trail << tail << head + QPointF(0.8, -2.4) << head + QPointF(0.8, 2.4);
    p.setPen(Qt::NoPen);
    p.setBrush(streak);
    p.drawPolygon(trail);
    PaintStar(p, head, 5.5, QColor(255, 255, 230));
}

void PaintMoon(QPainter& p) {
    const QPointF centre(56, 50);
    QPainterPath disc;
    disc.addEllipse(centre, 22, 22);
    QPainterPath bite;
    bite.addEllipse(centre + QPointF(10, -6), 19, 19);
    // The crescent is the disc minus a slightly smaller circle shifted right and up, which leaves
    // a curved sliver on the left.
    const QPainterPath crescent = disc.subtracted(bite);
    // The halo, twice the moon's radius, goes down first so the crescent is painted over it.
    QRadialGradient halo(centre, 44);
    halo.setColorAt(0.0, QColor(255, 250, 210, 90));
    halo.setColorAt(1.0, QColor(255, 250, 210, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(centre, 44, 44);
    QLinearGradient shade(centre.x() - 22, 0, centre.x() + 10, 0);
    shade.setColorAt(0.0, QColor(255, 252, 220));
    shade.setColorAt(1.0, QColor(236, 210, 120));
    p.fillPath(crescent, shade);
    // The pen is still NoPen from the halo, so these craters have no outline.
    p.setBrush(QColor(210, 180, 100, 160));
    p.drawEllipse(centre + QPointF(-13, 4), 3, 3);
    p.drawEllipse(centre + QPointF(-8, 14), 2, 2);
}

void PaintRainbow(QPainter& p) {
    const std::array<QColor, 7> bands = {{{232, 48, 48},
                                          {246, 140, 40},
                                          {250, 220, 60},
                                          {80, 190, 80},
                                          {60, 150, 230},
                                          {90, 80, 200},
                                          {150, 80, 190}}};
    const QPointF centre(178, 268);
    // Each band is 5.2 wide while the radius steps by 5, so neighbouring bands overlap slightly
    // and leave no gap. The innermost radius is 188 - 6 * 5 = 158.
    double radius = 188;
    for (const QColor& band : bands) {
        QColor c = band;
        c.setAlpha(140);
        p.setPen(QPen(c, 5.2, Qt::SolidLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        // Only the upper half is drawn. Its lower ends sit at y 268, below the hill ridges painted
        // later.
        p.drawArc(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), 0,
                  180 * 16);
        radius -= 5.0;
    }
}

void PaintSun(QPainter& p) {
    const QPointF centre(332, 74);
    p.setPen(Qt::NoPen);
    // Sixteen rays alternate long (56) and short (44) in two colours. The 0.1 radian offset turns
    // the set off the axes.
    for (int i = 0; i < 16; ++i) {
        const double a = 2.0 * kPi * i / 16.0 + 0.1;
        const double length = (i % 2 == 0) ? 56.0 : 44.0;
        QPolygonF ray;
        // Each ray is a triangle whose base lies on a circle of radius 28 and spans 0.11 radian
        // either side. The body of radius 27 drawn next covers those bases.
        ray << centre + QPointF(std::cos(a - 0.11), std::sin(a - 0.11)) * 28.0
            << centre + QPointF(std::cos(a), std::sin(a)) * length
            << centre + QPointF(std::cos(a + 0.11), std::sin(a + 0.11)) * 28.0;
        p.setBrush(i % 2 == 0 ? QColor(255, 200, 60, 200) : QColor(255, 150, 70, 190));
        p.drawPolygon(ray);
    }
    QRadialGradient body(centre + QPointF(-8, -8), 34);
    body.setColorAt(0.0, QColor(255, 255, 220));
    body.setColorAt(0.5, QColor(255, 226, 90));
    body.setColorAt(1.0, QColor(250, 160, 40));
    p.setBrush(body);
    p.drawEllipse(centre, 27, 27);
    p.setPen(QPen(QColor(240, 140, 30, 150), 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, 19, 19);
}

void PaintCloud(QPainter& p, QPointF at, double scale, const QColor& shadow) {
    // Each row is an x offset, a y offset and a radius, all relative to `at` and multiplied by
    // `scale`.
    const std::array<std::array<double, 3>, 7> puffs = {{{-22, 4, 11},
                                                         {-10, -5, 14},
                                                         {6, -9, 16},
                                                         {22, -2, 12},
                                                         {32, 6, 9},
                                                         {-30, 9, 7},
                                                         {8, 6, 13}}};
    QPainterPath cloud;
    for (const auto& puff : puffs)
        cloud.addEllipse(at + QPointF(puff[0], puff[1]) * scale, puff[2] * scale, puff[2] * scale);
    // Winding fill makes the overlapping puffs fill solid. The default odd-even rule would cut
    // holes where two circles overlap.
    cloud.setFillRule(Qt::WindingFill);
    const QRectF box = cloud.boundingRect();
    // The gradient runs from the top to the bottom of the whole cloud and ends in the caller's
    // `shadow` colour at its base.
    QLinearGradient shade(0, box.top(), 0, box.bottom());
    shade.setColorAt(0.0, QColor(255, 255, 255, 245));
    shade.setColorAt(0.6, QColor(244, 246, 255, 240));
    shade.setColorAt(1.0, shadow);
    // simplified() merges the separate circles into one outline before the fill.
    p.fillPath(cloud.simplified(), shade);
}

void PaintBalloon(QPainter& p, QPointF top, double scale) {
    const std::array<QColor, 6> stripes = {{{230, 60, 70},
                                            {255, 210, 60},
                                            {60, 140, 230},
                                            {250, 250, 250},
                                            {70, 190, 110},
                                            {240, 120, 40}}};
    // `top` is the envelope's highest point. At scale 0.95, w is 32.3 and h is 38.
    const double w = 34 * scale, h = 40 * scale;
    QPainterPath envelope;
    // Two cubics run from the bottom point up to the top and back down the other side, giving a
    // teardrop with its point at the bottom.
    envelope.moveTo(top + QPointF(0, h));
    envelope.cubicTo(top + QPointF(-w * 0.9, h * 0.55), top + QPointF(-w * 0.65, -h * 0.05),
                     top + QPointF(0, 0));
    envelope.cubicTo(top + QPointF(w * 0.65, -h * 0.05), top + QPointF(w * 0.9, h * 0.55),
                     top + QPointF(0, h));
    // The save and restore limit the clip to the stripes and the shading, so the ropes and basket
    // below are not clipped.
    p.save();
    p.setClipPath(envelope);
    const int n = static_cast<int>(stripes.size());
    for (int i = 0; i < n; ++i) {
        // Six vertical stripes cover 1.2 w centred on the top point. Each is widened by 0.5 so
        // neighbours overlap with no gap; at scale 0.95 a stripe is 6.46 wide.
        const double x0 = top.x() - w * 0.6 + i * (1.2 * w / n);
        p.fillRect(QRectF(x0, top.y() - 2, 1.2 * w / n + 0.5, h + 4),
                   stripes[static_cast<std::size_t>(i)]);
    }
    // A highlight fades to clear halfway out and then darkens towards the rim; it is laid over the
    // stripes inside the same clip.
    QRadialGradient light(top + QPointF(-w * 0.25, h * 0.3), w * 0.8);
    light.setColorAt(0.0, QColor(255, 255, 255, 110));
    light.setColorAt(0.5, QColor(255, 255, 255, 0));
    light.setColorAt(1.0, QColor(0, 0, 40, 90));
    p.fillRect(envelope.boundingRect(), light);
    p.restore();
    p.setPen(QPen(QColor(90, 60, 30), 0.9));
    // Two ropes run from the envelope's base and splay out slightly down to the basket.
    p.drawLine(top + QPointF(-3 * scale, h), top + QPointF(-4 * scale, h + 9 * scale));
    p.drawLine(top + QPointF(3 * scale, h), top + QPointF(4 * scale, h + 9 * scale));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 95, 45));
    // The basket, then a darker band across it 12 scaled units below the envelope.
    p.drawRect(QRectF(top.x() - 5 * scale, top.y() + h + 8 * scale, 10 * scale, 7 * scale));
    p.setBrush(QColor(110, 65, 30));
    p.drawRect(QRectF(top.x() - 5 * scale, top.y() + h + 12 * scale, 10 * scale, 1.2 * scale));
}

void PaintKite(QPainter& p) {
    // The kite spans 26 units across and 38 down from `top`, with the crosspiece at y + 15.
    const QPointF top(104, 84);
    QPolygonF kite;
    kite << top << top + QPointF(13, 15) << top + QPointF(0, 38) << top + QPointF(-13, 15);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 70, 140));
    // The diamond is painted as four triangles meeting where the spars cross, one colour each.
    p.drawPolygon(QPolygonF() << top << top + QPointF(13, 15) << top + QPointF(0, 15));
    p.setBrush(QColor(255, 220, 60));
    p.drawPolygon(QPolygonF() << top << top + QPointF(-13, 15) << top + QPointF(0, 15));
    p.setBrush(QColor(60, 200, 220));
    p.drawPolygon(QPolygonF() << top + QPointF(0, 15) << top + QPointF(13, 15)
                              << top + QPointF(0, 38));
    p.setBrush(QColor(120, 80, 220));
    p.drawPolygon(QPolygonF() << top + QPointF(0, 15) << top + QPointF(-13, 15)
                              << top + QPointF(0, 38));
    p.setPen(QPen(QColor(60, 40, 40), 0.8));
    p.drawLine(top, top + QPointF(0, 38));
    p.drawLine(top + QPointF(-13, 15), top + QPointF(13, 15));
    // Tail with bows, and the string running down towards the hill.
    QPainterPath tail(top + QPointF(0, 38));
    // The tail hangs from the bottom point and snakes 42 units down.
    tail.cubicTo(top + QPointF(10, 52), top + QPointF(-12, 62), top + QPointF(4, 80));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tail);
    const std::array<QColor, 4> bows = {
        {{255, 90, 60}, {70, 160, 255}, {255, 210, 50}, {80, 200, 100}}};
    for (std::size_t i = 0; i < bows.size(); ++i) {
        // Bows sit at 20, 45, 70 and 95 percent along the tail. Each is two triangles meeting at
        // that point.
        const QPointF at = tail.pointAtPercent(0.2 + 0.25 * static_cast<double>(i));
        p.setPen(Qt::NoPen);
        p.setBrush(bows[i]);
        p.drawPolygon(QPolygonF() << at << at + QPointF(-4, -2.5) << at + QPointF(-4, 2.5));
        p.drawPolygon(QPolygonF() << at << at + QPointF(4, -2.5) << at + QPointF(4, 2.5));
    }
    p.setPen(QPen(QColor(240, 240, 240, 160), 0.6));
    p.setBrush(Qt::NoBrush);
    QPainterPath string(top + QPointF(0, 15));
    // The string starts where the spars cross and ends at fixed picture coordinates on the left
    // hill, not relative to `top`.
    string.cubicTo(QPointF(80, 140), QPointF(60, 190), QPointF(52, 238));
    p.drawPath(string);
}

void PaintBirds(QPainter& p) {
    p.setPen(QPen(QColor(50, 40, 70), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Each row is x, y and a size factor; the wing half-span is 6 times that factor.
    const std::array<std::array<double, 3>, 9> birds = {{{258, 120, 1.0},
                                                         {290, 30, 0.6},
                                                         {304, 36, 0.75},
                                                         {314, 28, 0.55},
                                                         {272, 112, 0.8},
                                                         {284, 124, 0.9},
                                                         {372, 150, 0.7},
                                                         {160, 160, 0.8},
                                                         {300, 16, 0.7}}};

    for (const auto& b : birds) {
        const QPointF at(b[0], b[1]);
        const double s = b[2] * 6;
        // Two quadratic curves meet at `at`, each bowing up through a control point above. The
        // wing tips end 0.4 s above the centre, giving a gull-wing shape.
        QPainterPath wing(at + QPointF(-s, -s * 0.4));
        wing.quadTo(at + QPointF(-s * 0.5, -s * 0.7), at);
        wing.quadTo(at + QPointF(s * 0.5, -s * 0.7), at + QPointF(s, -s * 0.4));
        p.drawPath(wing);
    }
}

// A paper aeroplane gliding in the top right corner.
void PaintPaperPlane(QPainter& p) {
    const QPointF nose(392, 18);
    p.setPen(QPen(QColor(120, 110, 160), 0.6));
    p.setBrush(QColor(255, 255, 255));
    // Three triangles share the nose point, and the outline pen gives each a thin edge.
    p.drawPolygon(QPolygonF() << nose << QPointF(364, 20) << QPointF(376, 25));
    p.setBrush(QColor(210, 205, 240));
    p.drawPolygon(QPolygonF() << nose << QPointF(376, 25) << QPointF(372, 34));
    p.setBrush(QColor(250, 170, 200));
    p.drawPolygon(QPolygonF() << nose << QPointF(368, 28) << QPointF(376, 25));
    // A dashed curl behind the plane.
    p.setPen(QPen(QColor(255, 255, 255, 170), 0.8, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    QPainterPath loop(QPointF(364, 24));
    loop.cubicTo(QPointF(352, 30), QPointF(350, 10), QPointF(340, 22));
    p.drawPath(loop);
}

void PaintMountains(QPainter& p) {
    // x and y are the summit. halfWidth is the distance from the summit to each foot on the base
    // line at y 220.
    struct Peak {
        double x, y, halfWidth;
        QColor body;
    };
    // Peaks are painted in order, so later ones overlap earlier ones. The low fifth peak at x 190
    // comes last and stands in front.
    const std::array<Peak, 5> peaks = {{{30, 150, 80, QColor(110, 100, 170)},
                                        {130, 165, 70, QColor(130, 110, 180)},
                                        {250, 140, 90, QColor(100, 90, 160)},
                                        {360, 160, 75, QColor(140, 120, 190)},
                                        {190, 180, 60, QColor(150, 130, 190)}}};
    for (const Peak& pk : peaks) {
        QPolygonF shape;
        // Five points: left foot, a shoulder 22 below the summit, the summit, a shoulder 18 below
        // it, right foot. The shoulders bend the flanks.
        shape << QPointF(pk.x - pk.halfWidth, 220) << QPointF(pk.x - pk.halfWidth * 0.3, pk.y + 22)
              << QPointF(pk.x, pk.y) << QPointF(pk.x + pk.halfWidth * 0.35, pk.y + 18)
              << QPointF(pk.x + pk.halfWidth, 220);
        // Diagonal gradient from lighter at the upper left to darker at the lower right, 25
        // percent either way from the peak's colour.
        QLinearGradient shade(pk.x - pk.halfWidth, pk.y, pk.x + pk.halfWidth, 220);
        shade.setColorAt(0.0, pk.body.lighter(125));
        shade.setColorAt(1.0, pk.body.darker(125));
        p.setPen(Qt::NoPen);
        p.setBrush(shade);
        p.drawPolygon(shape);
        QPolygonF snow;
        // A jagged snow cap hanging from the summit to 14 units below it.
        snow << QPointF(pk.x, pk.y) << QPointF(pk.x + 9, pk.y + 11) << QPointF(pk.x + 3, pk.y + 8)
             << QPointF(pk.x - 2, pk.y + 13) << QPointF(pk.x - 6, pk.y + 9)
             << QPointF(pk.x - 10, pk.y + 14);
        p.setBrush(QColor(250, 250, 255, 230));
        p.drawPolygon(snow);
    }
}

// Grass texture: short strokes in shades around `base`, kept inside `area`.
void PaintGrass(QPainter& p, const QPainterPath& area, const QColor& base, int count,
                std::uint32_t seed, double length) {
    // Each call takes its own seed, so the two grassy areas scatter independently and repeat
    // exactly.
    Scatter rng(seed);
    // Strokes are scattered over the bounding box, and the clip removes whatever falls outside the
    // area itself.
    const QRectF box = area.boundingRect();
    p.save();
    p.setClipPath(area);
    for (int i = 0; i < count; ++i) {
        const QPointF at(rng.Between(box.left(), box.right()),
                         rng.Between(box.top(), box.bottom()));
        // Depth is 0 at the top of the box and 1 at the bottom. The max with 1 avoids a division
        // by zero when the area has no height.
        const double depth = (at.y() - box.top()) / std::max(1.0, box.height());
        // Even odds of a shade 110 to 139 percent lighter or darker than `base`.
        const QColor c =
            rng.Next() < 0.5 ? base.lighter(110 + rng.Pick(30)) : base.darker(110 + rng.Pick(30));
        p.setPen(QPen(c, 0.9 + depth * 0.6, Qt::SolidLine, Qt::RoundCap));
        // Lower strokes are thicker and longer. With length 5 and depth 0.5 the stroke is 5 * 1.0
        // * (0.6 to 1.2), so 3 to 6 units.
        const double l = length * (0.5 + depth) * rng.Between(0.6, 1.2);
        // The stroke runs upwards and leans sideways by at most 0.35 of its length.
        p.drawLine(at, at + QPointF(rng.Between(-0.35, 0.35) * l, -l));
    }
    p.restore();
}

void PaintFarHills(QPainter& p) {
    // The ridge points run from x -5 to 404, slightly past both edges, so the hill spans the full
    // width.
    const QPainterPath far =
        HillBelow({{-5, 208}, {60, 196}, {140, 206}, {220, 194}, {300, 204}, {404, 192}});
    QLinearGradient shade(0, 192, 0, 240);
    shade.setColorAt(0.0, QColor(140, 200, 150));
    shade.setColorAt(1.0, QColor(80, 150, 110));
    p.fillPath(far, shade);
    // Rows of tiny far-off trees along the ridge.
    Scatter rng(21);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 46; ++i) {
        const double x = rng.Between(0, kSide);
        // Trees sit around y 204. They wobble with a sine of period about 251 units (2π * 40) plus
        // a random offset of -6 to 10.
        const double y = 204 + rng.Between(-6, 10) - 6 * std::sin(x / 40.0);
        p.setBrush(Mix(QColor(40, 110, 80), QColor(90, 150, 90), rng.Next()));
        p.drawEllipse(QPointF(x, y), rng.Between(2.0, 3.5), rng.Between(3.0, 5.0));
    }
}

// The left hill, covered in a patchwork of fields, each with its own crop colour and rows.
void PaintFieldHill(QPainter& p) {
    // The ridge ends low at x 250, y 262, so this hill slopes down towards the river in the
    // middle.
    const QPainterPath hill = HillBelow({{-5, 212}, {50, 206}, {120, 214}, {200, 232}, {250, 262}});
    QLinearGradient shade(0, 206, 0, 330);
    shade.setColorAt(0.0, QColor(150, 200, 90));
    shade.setColorAt(1.0, QColor(70, 140, 60));
    p.fillPath(hill, shade);

    const std::array<QColor, 9> crops = {{{236, 206, 90},
                                          {120, 180, 70},
                                          {190, 140, 210},
                                          {220, 150, 70},
                                          {90, 160, 100},
                                          {250, 236, 140},
                                          {170, 200, 80},
                                          {200, 110, 90},
                                          {110, 190, 150}}};
    // A skewed grid of fields: columns lean with the slope, rows get taller towards the front.
    const std::array<double, 6> rowY = {214, 226, 242, 262, 288, 318};
    // Five rows by five columns make 25 fields. n counts them along each row and carries on into
    // the next row.
    const std::array<double, 6> colX = {-10, 40, 90, 135, 180, 230};
    p.save();
    // The clip keeps the fields inside the hill; field corners beyond its ridge are cut off.
    p.setClipPath(hill);
    int n = 0;
    for (std::size_t r = 0; r + 1 < rowY.size(); ++r) {
        for (std::size_t c = 0; c + 1 < colX.size(); ++c, ++n) {
            const auto corner = [&](std::size_t cc, std::size_t rr) {
                // Each corner shifts left 0.35 units for every unit below y 214, and odd rows
                // shift 6 units right, so the grid leans with the slope and rows do not line up.
                // For example, corner(1, 2) is (40 - 28 * 0.35, 242) = (30.2, 242).
                return QPointF(colX[cc] - (rowY[rr] - 214) * 0.35 + (rr % 2 == 1 ? 6.0 : 0.0),
                               rowY[rr]);
            };
            QPolygonF field;
            field << corner(c, r) << corner(c + 1, r) << corner(c + 1, r + 1) << corner(c, r + 1);
            // Stepping by n * 4 plus the row gives neighbouring fields different colours. Field n
            // 7 in row 1 gets (28 + 1) % 9 = index 2.
            const QColor crop = crops[static_cast<std::size_t>((n * 4 + static_cast<int>(r)) % 9)];
            QLinearGradient fieldShade(field.boundingRect().topLeft(),
                                       field.boundingRect().bottomRight());
            fieldShade.setColorAt(0.0, crop.lighter(112));
            fieldShade.setColorAt(1.0, crop.darker(118));
            p.setPen(QPen(QColor(70, 110, 40), 1.6));
            p.setBrush(fieldShade);
            p.drawPolygon(field);
            // Crop rows in a direction of their own.
            QPainterPath inside;
            inside.addPolygon(field);
            p.save();
            // IntersectClip narrows the hill clip to this field, so the crop rows stay inside
            // both. The inner save and restore bring back the hill-only clip for the next field.
            p.setClipPath(inside, Qt::IntersectClip);
            p.setPen(QPen(crop.darker(135), 1.0));
            const QRectF box = field.boundingRect();
            // The direction cycles with n % 3: straight down, tilted 0.6 radian one way, or 0.5
            // radian the other. Spacing alternates between 3 and 4.5 with n % 2.
            const double angle = (n % 3 == 0) ? 0.0 : ((n % 3 == 1) ? 0.6 : -0.5);
            const double gap = 3.0 + (n % 2) * 1.5;
            // Lines start along the top of the box at offsets from -(w + h) to w + h, so even
            // tilted lines sweep the whole field. Each line is 80 long, more than any field's
            // height.
            for (double t = -box.width() - box.height(); t < box.width() + box.height(); t += gap) {
                const QPointF a(box.left() + t, box.top());
                p.drawLine(a, a + QPointF(std::sin(angle) * 80, std::cos(angle) * 80));
            }
            p.restore();
        }
    }
    p.restore();
}

void PaintRightHill(QPainter& p) {
    // The ridge starts low at x 170, so its left end lies under the field hill, which is painted
    // afterwards.
    const QPainterPath hill =
        HillBelow({{170, 290}, {220, 246}, {280, 226}, {340, 220}, {404, 228}});
    QLinearGradient shade(0, 220, 0, 340);
    shade.setColorAt(0.0, QColor(120, 196, 80));
    shade.setColorAt(1.0, QColor(50, 130, 50));
    p.fillPath(hill, shade);
    // 900 strokes from seed 33, with a base length of 5 units.
    PaintGrass(p, hill, QColor(80, 160, 60), 900, 33, 5.0);
}

struct River {
    // Closed outline of the water, used both for filling and as a clip.
    QPainterPath water;
    // The sampled centre line, kept so the ripples can be placed along it.
    std::vector<QPointF> centre;
};

River MakeRiver() {
    // Eight control points at 14 steps per span give 99 centre points, from y 204 at the horizon
    // to y 404, just past the bottom edge.
    const std::vector<QPointF> centre = Spline({{238, 204},
                                                {228, 222},
                                                {246, 246},
                                                {222, 272},
                                                {186, 300},
                                                {196, 336},
                                                {168, 372},
                                                {160, 404}},
                                               14);
    std::vector<QPointF> left, right;
    for (std::size_t i = 0; i < centre.size(); ++i) {
        // The direction comes from the neighbours on either side, or from the point itself at the
        // ends. Neighbouring samples must differ, otherwise len is zero.
        const QPointF a = centre[i == 0 ? 0 : i - 1];
        const QPointF b = centre[std::min(i + 1, centre.size() - 1)];
        QPointF d = b - a;
        const double len = std::hypot(d.x(), d.y());
        d /= len;
        // The river widens down the picture: the half-width is 1.5 + 38 * t^1.4, where t is 0 at y
        // 204 and 1 at y 404. At y 304, t is 0.5 and the half-width is about 1.5 + 38 * 0.379 =
        // 15.9.
        const double t = (centre[i].y() - 204) / 200.0;
        const double half = 1.5 + 38.0 * std::pow(std::max(0.0, t), 1.4);
        // Left-hand normal of the unit direction. The two banks sit one half-width away on either
        // side of the centre line.
        const QPointF normal(-d.y(), d.x());
        left.push_back(centre[i] + normal * half);
        right.push_back(centre[i] - normal * half);
    }
    QPainterPath water(left.front());
    for (const QPointF& q : left) water.lineTo(q);
    // The outline runs down the left bank and then back up the right bank in reverse, so it goes
    // once round the water.
    for (auto it = right.rbegin(); it != right.rend(); ++it) water.lineTo(*it);
    water.closeSubpath();
    return {water, centre};
}

void PaintRiver(QPainter& p, const River& river) {
    // Sandy banks first, slightly wider than the water.
    p.setPen(QPen(QColor(214, 190, 130), 5.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(river.water);
    // The water is light near the horizon and deep blue at the front.
    QLinearGradient water(0, 204, 0, kSide);
    water.setColorAt(0.0, QColor(190, 220, 250));
    water.setColorAt(0.3, QColor(90, 170, 230));
    water.setColorAt(0.7, QColor(40, 110, 200));
    water.setColorAt(1.0, QColor(24, 70, 160));
    p.fillPath(river.water, water);
    // Ripples and glints, growing towards the front.
    Scatter rng(55);
    p.save();
    p.setClipPath(river.water);
    // There are 140 ripples, each at a random centre sample. t again runs from 0 at y 204 to 1 at
    // the bottom, so spread and size grow towards the front. At t 0.5 a ripple sits up to 20 units
    // either side of the centre and has a half-width of 4.25 to 6.5.
    for (int i = 0; i < 140; ++i) {
        const std::size_t k =
            static_cast<std::size_t>(rng.Pick(static_cast<int>(river.centre.size())));
        const QPointF c = river.centre[k];
        const double t = (c.y() - 204) / 200.0;
        const QPointF at = c + QPointF(rng.Between(-40, 40) * t, rng.Between(-4, 4));
        const double w = 2.0 + 9.0 * t * rng.Between(0.5, 1.0);
        // Seven in ten are white glints; the rest are darker blue ripples.
        const QColor ripple =
            rng.Next() < 0.7 ? QColor(255, 255, 255, 170) : QColor(20, 50, 130, 140);
        p.setPen(QPen(ripple, 0.8 + t, Qt::SolidLine, Qt::RoundCap));
        QPainterPath arc(at - QPointF(w, 0));
        arc.quadTo(at + QPointF(0, -1.5 - t * 2), at + QPointF(w, 0));
        p.drawPath(arc);
    }
    // Lily pads near the front.
    for (const auto& pad : std::array<std::array<double, 3>, 4>{
             {{150, 368, 6}, {204, 386, 5}, {176, 390, 4}, {200, 334, 4}}}) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 150, 70));
        // Pie angles are in sixteenths of a degree. The span from 30 to 330 degrees leaves a 60
        // degree notch on the pad's right side.
        p.drawPie(QRectF(pad[0] - pad[2], pad[1] - pad[2] * 0.6, pad[2] * 2, pad[2] * 1.2), 30 * 16,
                  300 * 16);
        // A pink flower sits slightly left of and above each pad's centre.
        p.setBrush(QColor(255, 150, 200));
        p.drawEllipse(QPointF(pad[0] - pad[2] * 0.2, pad[1] - 1), pad[2] * 0.35, pad[2] * 0.3);
    }
    // The pads are drawn inside the water clip, so any part over the bank is cut off.
    p.restore();
}

void PaintBridge(QPainter& p) {
    // A small stone arch across the river's bend.
    const double left = 172, right = 240, deck = 282;
    QPainterPath arch;
    arch.moveTo(left, deck);
    arch.lineTo(right, deck - 6);
    arch.lineTo(right, deck + 10);
    // The underside curves back to the left and bows up towards the middle, so the stone is thin
    // at mid-span and deeper at the ends.
    arch.quadTo((left + right) / 2, deck - 10, left, deck + 16);
    arch.closeSubpath();
    QLinearGradient stone(0, deck - 8, 0, deck + 16);
    stone.setColorAt(0.0, QColor(220, 200, 170));
    stone.setColorAt(1.0, QColor(150, 120, 100));
    p.fillPath(arch, stone);
    p.save();
    p.setClipPath(arch);
    p.setPen(QPen(QColor(120, 95, 80), 0.7));
    // Vertical joints every 7 units and one course line, all clipped to the stone shape.
    for (double x = left; x < right; x += 7)
        p.drawLine(QPointF(x, deck - 8), QPointF(x, deck + 20));
    p.drawLine(QPointF(left, deck + 4), QPointF(right, deck - 2));
    p.restore();
    p.setPen(QPen(QColor(110, 70, 50), 1.4));
    p.drawLine(QPointF(left, deck - 6), QPointF(right, deck - 12));
    // Railing posts stand every 11 units and follow the deck slope. The first, at x 174, stands at
    // 282 - 2 * 6 / 68 ≈ 281.8.
    for (double x = left + 2; x <= right; x += 11) {
        const double y = deck - (x - left) * 6 / (right - left);
        p.drawLine(QPointF(x, y), QPointF(x, y - 6));
    }
}

void PaintHouse(QPainter& p) {
    // Top-left corner and size of the walls; every other part of the house is placed relative to
    // these.
    const double x = 290, y = 222, w = 58, h = 40;
    // Walls with timber lines.
    QLinearGradient wall(x, y, x + w, y + h);
    wall.setColorAt(0.0, QColor(255, 240, 200));
    wall.setColorAt(1.0, QColor(230, 200, 150));
    p.setPen(QPen(QColor(120, 80, 50), 1.0));
    p.setBrush(wall);
    p.drawRect(QRectF(x, y, w, h));
    // Chimney and smoke curling up into the sky.
    p.setBrush(QColor(170, 80, 60));
    // The chimney is drawn before the roof, so the roof covers its lower end and only its top
    // shows above the slope.
    p.drawRect(QRectF(x + 40, y - 26, 8, 18));
    p.setPen(Qt::NoPen);
    // Six smoke puffs rise 9 units each, swing with a sine, grow larger and fade from alpha 200 to
    // 75.
    for (int i = 0; i < 6; ++i) {
        p.setBrush(QColor(235, 235, 245, 200 - i * 25));
        p.drawEllipse(QPointF(x + 46 + i * 5 + std::sin(i * 1.3) * 3, y - 32 - i * 9),
                      3.0 + i * 1.2, 2.6 + i);
    }
    // Roof: red tiles in rows.
    QPolygonF roof;
    // The roof overhangs the walls by 8 on each side, with its apex 28 above the wall top.
    roof << QPointF(x - 8, y + 2) << QPointF(x + w / 2, y - 28) << QPointF(x + w + 8, y + 2);
    QLinearGradient tiles(0, y - 28, 0, y + 2);
    tiles.setColorAt(0.0, QColor(240, 90, 70));
    tiles.setColorAt(1.0, QColor(170, 40, 40));
    p.setPen(QPen(QColor(110, 30, 30), 1.0));
    p.setBrush(tiles);
    p.drawPolygon(roof);
    QPainterPath roofArea;
    roofArea.addPolygon(roof);
    p.save();
    p.setClipPath(roofArea);
    p.setPen(QPen(QColor(130, 30, 30, 180), 0.8));
    // Tile rows every 5 units. The lines are drawn wider than the roof and clipped to it.
    for (double ry = y - 22; ry < y + 2; ry += 5)
        p.drawLine(QPointF(x - 10, ry), QPointF(x + w + 10, ry));
    p.restore();
    // Round attic window.
    p.setPen(QPen(QColor(90, 50, 30), 1.2));
    p.setBrush(QColor(255, 230, 120));
    p.drawEllipse(QPointF(x + w / 2, y - 10), 5, 5);
    p.drawLine(QPointF(x + w / 2 - 5, y - 10), QPointF(x + w / 2 + 5, y - 10));
    // Door and windows: lit, with crossbars and a flower box.
    p.setBrush(QColor(110, 60, 160));
    p.drawRoundedRect(QRectF(x + 24, y + 18, 11, 22), 4, 4);
    p.setBrush(QColor(255, 220, 90));
    p.drawEllipse(QPointF(x + 32, y + 30), 1.0, 1.0);
    // Two lit windows, one on each side of the door.
    for (const double wx : {x + 6.0, x + 41.0}) {
        QLinearGradient glass(wx, y + 8, wx + 11, y + 20);
        glass.setColorAt(0.0, QColor(255, 250, 200));
        glass.setColorAt(1.0, QColor(250, 190, 80));
        p.setBrush(glass);
        p.drawRect(QRectF(wx, y + 8, 11, 12));
        p.drawLine(QPointF(wx + 5.5, y + 8), QPointF(wx + 5.5, y + 20));
        p.drawLine(QPointF(wx, y + 14), QPointF(wx + 11, y + 14));
        p.setBrush(QColor(140, 80, 40));
        p.drawRect(QRectF(wx - 1, y + 20, 13, 3));
        // Four flowers in the box alternate pink and yellow and are drawn with the pen cleared.
        for (int i = 0; i < 4; ++i) {
            p.setPen(Qt::NoPen);
            p.setBrush(i % 2 ? QColor(255, 80, 120) : QColor(255, 210, 60));
            p.drawEllipse(QPointF(wx + 1.5 + i * 3, y + 19.5), 1.5, 1.5);
        }
        // The flowers left the pen cleared; setting it again gives the second window the same
        // frame as the first.
        p.setPen(QPen(QColor(90, 50, 30), 1.2));
    }
}

void PaintWindmill(QPainter& p) {
    // The hub sits 4 units above the tower top, just under the cap's point.
    const QPointF hub(82, 176);
    QPolygonF tower;
    tower << QPointF(74, 214) << QPointF(78, 180) << QPointF(86, 180) << QPointF(90, 214);
    QLinearGradient wall(74, 0, 90, 0);
    wall.setColorAt(0.0, QColor(250, 245, 235));
    wall.setColorAt(1.0, QColor(190, 170, 160));
    p.setPen(QPen(QColor(110, 90, 80), 0.8));
    p.setBrush(wall);
    p.drawPolygon(tower);
    p.setBrush(QColor(140, 70, 60));
    p.drawPolygon(QPolygonF() << QPointF(76, 181) << QPointF(82, 172) << QPointF(88, 181));
    p.setBrush(QColor(90, 60, 40));
    p.drawRect(QRectF(80, 204, 4, 10));
    // Four sails a quarter turn apart, turned 0.4 radian off the axes and alternating red and
    // cream. Each is a strip from 4 to 24 units out, 6 wide, on one side of its arm.
    for (int i = 0; i < 4; ++i) {
        const double a = kPi / 2.0 * i + 0.4;
        const QPointF dir(std::cos(a), std::sin(a));
        const QPointF side(-dir.y(), dir.x());
        QPolygonF sail;
        sail << hub + dir * 4 << hub + dir * 24 << hub + dir * 24 + side * 6
             << hub + dir * 6 + side * 6;
        p.setBrush(i % 2 ? QColor(250, 240, 220) : QColor(230, 110, 90));
        p.drawPolygon(sail);
        // The arm line is drawn over its sail.
        p.drawLine(hub, hub + dir * 24);
    }
    p.setBrush(QColor(80, 60, 50));
    p.drawEllipse(hub, 2, 2);
}

void PaintRoundTree(QPainter& p, QPointF base, double size, const QColor& leaves, bool fruit,
                    std::uint32_t seed) {
    p.setPen(Qt::NoPen);
    QLinearGradient bark(base.x() - size * 0.12, 0, base.x() + size * 0.12, 0);
    bark.setColorAt(0.0, QColor(140, 90, 50));
    bark.setColorAt(1.0, QColor(80, 50, 30));
    p.setBrush(bark);
    // The trunk is 0.2 of size wide and 0.9 tall, standing on `base`.
    p.drawRect(QRectF(base.x() - size * 0.1, base.y() - size * 0.9, size * 0.2, size * 0.9));
    p.setBrush(QColor(0, 30, 0, 50));
    // A flat translucent shadow at the foot, offset to the right.
    p.drawEllipse(QPointF(base.x() + size * 0.2, base.y()), size * 0.6, size * 0.14);
    // The seed decides where the leaves and fruit fall. The fruit draws continue the sequence
    // after the leaves, which use 7 times 3 numbers, so changing the leaf loop moves the fruit
    // too.
    Scatter rng(seed);
    // The crown centre is 1.2 sizes above the base, higher than the trunk top at 0.9.
    const QPointF crown(base.x(), base.y() - size * 1.2);
    for (int i = 0; i < 7; ++i) {
        // Seven balls scattered within about half a size of the crown centre, each shaded from a
        // highlight at the upper left to a darker rim.
        const QPointF at = crown + QPointF(rng.Between(-0.45, 0.45), rng.Between(-0.4, 0.3)) * size;
        const double r = size * rng.Between(0.35, 0.5);
        QRadialGradient ball(at + QPointF(-r * 0.4, -r * 0.4), r * 1.4);
        ball.setColorAt(0.0, leaves.lighter(135));
        ball.setColorAt(0.6, leaves);
        ball.setColorAt(1.0, leaves.darker(150));
        p.setBrush(ball);
        p.drawEllipse(at, r, r);
    }
    // Nine red fruits, each with a small pale highlight, scattered a little wider than the leaves.
    if (fruit) {
        for (int i = 0; i < 9; ++i) {
            const QPointF at =
                crown + QPointF(rng.Between(-0.55, 0.55), rng.Between(-0.5, 0.45)) * size;
            p.setBrush(QColor(230, 40, 40));
            p.drawEllipse(at, size * 0.07, size * 0.07);
            p.setBrush(QColor(255, 200, 200));
            p.drawEllipse(at + QPointF(-0.6, -0.6), size * 0.02, size * 0.02);
        }
    }
}

void PaintPine(QPainter& p, QPointF base, double size, const QColor& needles) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(100, 60, 40));
    p.drawRect(QRectF(base.x() - size * 0.07, base.y() - size * 0.3, size * 0.14, size * 0.3));
    // Three tiers from top to bottom, each lower one wider and drawn over the one above. At size
    // 26, tier 0 runs from 39 to about 21 units above the base and is 13 wide; tier 2 runs from
    // about 21 to 6.5 above and is about 25.5 wide.
    for (int tier = 0; tier < 3; ++tier) {
        const double top = base.y() - size * (1.5 - tier * 0.35);
        const double bottom = base.y() - size * (0.25 + (2 - tier) * 0.28);
        const double half = size * (0.25 + tier * 0.12);
        QLinearGradient shade(base.x() - half, 0, base.x() + half, 0);
        shade.setColorAt(0.0, needles.lighter(130));
        shade.setColorAt(1.0, needles.darker(140));
        p.setBrush(shade);
        p.drawPolygon(QPolygonF() << QPointF(base.x(), top) << QPointF(base.x() + half, bottom)
                                  << QPointF(base.x() - half, bottom));
    }
}

void PaintPath(QPainter& p) {
    QPainterPath path;
    // The centre line runs from the foot of the house at y 262 down past the bottom edge at y 404.
    path.moveTo(316, 262);
    path.cubicTo(QPointF(318, 300), QPointF(290, 320), QPointF(330, 356));
    path.cubicTo(QPointF(350, 374), QPointF(360, 390), QPointF(352, 404));
    QPainterPathStroker stroker;
    // Flat caps end both strokes square at the ends of the line.
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setWidth(12);
    QPainterPath narrow = stroker.createStroke(path);
    stroker.setWidth(26);
    const QPainterPath wide = stroker.createStroke(path);
    // The trail widens where it comes to the front of the picture.
    QPainterPath front;
    front.addRect(QRectF(0, 320, kSide, 100));
    // The trail is the union of the 12-wide stroke and the part of the 26-wide stroke below y 320,
    // so the width steps up at y 320.
    const QPainterPath trail = narrow.united(wide.intersected(front));
    QLinearGradient sand(0, 262, 0, kSide);
    sand.setColorAt(0.0, QColor(236, 210, 160));
    sand.setColorAt(1.0, QColor(200, 160, 110));
    p.fillPath(trail, sand);
    Scatter rng(77);
    p.save();
    p.setClipPath(trail);
    for (int i = 0; i < 60; ++i) {
        // Sixty pebbles at random points along the centre line, nudged up to 10 units sideways and
        // clipped to the trail.
        const QPointF at = path.pointAtPercent(rng.Next()) + QPointF(rng.Between(-10, 10), 0);
        p.setPen(Qt::NoPen);
        p.setBrush(Mix(QColor(170, 150, 130), QColor(250, 240, 220), rng.Next()));
        p.drawEllipse(at, rng.Between(1.0, 2.4), rng.Between(0.8, 1.6));
    }
    p.restore();
}

void PaintFence(QPainter& p) {
    p.setPen(QPen(QColor(110, 70, 40), 0.8));
    for (int i = 0; i < 9; ++i) {
        // Nine pickets, 9 apart, each 0.8 lower than the last to follow the slope, with a point 4
        // above its shoulders.
        const double x = 244 + i * 9.0;
        const double y = 292 + i * 0.8;
        QLinearGradient wood(x, 0, x + 5, 0);
        wood.setColorAt(0.0, QColor(250, 240, 220));
        wood.setColorAt(1.0, QColor(200, 170, 130));
        p.setBrush(wood);
        p.drawPolygon(QPolygonF() << QPointF(x, y) << QPointF(x + 2.5, y - 4) << QPointF(x + 5, y)
                                  << QPointF(x + 5, y + 18) << QPointF(x, y + 18));
    }
    // The two rails are drawn after the pickets so they lie in front.
    p.setBrush(QColor(220, 190, 150));
    p.drawRect(QRectF(240, 297, 84, 2.5));
    p.drawRect(QRectF(240, 305, 84, 2.5));
}

void PaintSheep(QPainter& p, QPointF at, bool facingLeft) {
    // dir mirrors the x offsets, so the same shape can face either way.
    const double dir = facingLeft ? -1.0 : 1.0;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 50));
    // The legs are drawn first so the wool covers their tops.
    for (const double lx : {-4.0, -1.0, 3.0, 5.0})
        p.drawRect(QRectF(at.x() + lx * dir - 0.6, at.y() + 2, 1.3, 5));
    // Each puff is an x offset, a y offset and a radius.
    for (const auto& puff : std::array<std::array<double, 3>, 5>{
             {{-4, 0, 3.5}, {0, -1.5, 4}, {4, 0, 3.5}, {0, 2, 3.5}, {-2, 1, 3}}}) {
        QRadialGradient wool(at + QPointF(puff[0] - 1, puff[1] - 1), puff[2] * 1.4);
        wool.setColorAt(0.0, Qt::white);
        wool.setColorAt(1.0, QColor(210, 210, 220));
        p.setBrush(wool);
        p.drawEllipse(at + QPointF(puff[0] * dir, puff[1]), puff[2], puff[2] * 0.9);
    }
    p.setBrush(QColor(40, 40, 50));
    // The head sits 7.5 units towards the facing side.
    p.drawEllipse(at + QPointF(7.5 * dir, -1.5), 2.4, 2.0);
}

void PaintMeadow(QPainter& p, const River& river) {
    // The front bank on either side of the river, strewn with flowers.
    QPainterPath bank = HillBelow({{-5, 318}, {80, 330}, {160, 336}, {260, 326}, {404, 334}});
    // The river is cut out of the bank, so the water stays visible even though the meadow is
    // painted last.
    bank = bank.subtracted(river.water);
    QLinearGradient green(0, 318, 0, kSide);
    green.setColorAt(0.0, QColor(120, 190, 70));
    green.setColorAt(1.0, QColor(50, 120, 40));
    p.fillPath(bank, green);
    // 1600 strokes with a longer base length than on the right hill.
    PaintGrass(p, bank, QColor(70, 150, 50), 1600, 91, 7.0);

    const std::array<QColor, 8> petals = {{{255, 90, 120},
                                           {255, 220, 60},
                                           {250, 250, 255},
                                           {170, 100, 230},
                                           {255, 140, 40},
                                           {80, 140, 255},
                                           {240, 50, 60},
                                           {255, 170, 220}}};
    Scatter rng(123);
    p.save();
    p.setClipPath(bank);
    // 170 tries at random points in the lower band. Points outside the bank, such as on the water,
    // are skipped, but their two draws have already been used, so the flowers after them keep
    // their places.
    for (int i = 0; i < 170; ++i) {
        const QPointF at(rng.Between(0, kSide), rng.Between(322, kSide));
        if (!bank.contains(at)) continue;
        // depth is 0 at y 320 and 1 at y 400, so flowers nearer the front are larger. At depth
        // 0.5, r is 1.6 + 0.5 * 3.2 * (0.7 to 1.1), about 2.7 to 3.4.
        const double depth = (at.y() - 320) / 80.0;
        const double r = 1.6 + depth * 3.2 * rng.Between(0.7, 1.1);
        const QColor petal = petals[static_cast<std::size_t>(rng.Pick(8))];
        p.setPen(QPen(QColor(40, 110, 40), 0.8));
        // The stem hangs 2 r down from the flower's centre.
        p.drawLine(at, at + QPointF(0, r * 2));
        p.setPen(Qt::NoPen);
        p.setBrush(petal);
        // Five or six petals, each turned by its own random amount of up to one radian.
        const int count = 5 + rng.Pick(2);
        for (int k = 0; k < count; ++k) {
            const double a = 2.0 * kPi * k / count + rng.Next();
            p.drawEllipse(at + QPointF(std::cos(a), std::sin(a)) * r * 0.6, r * 0.5, r * 0.5);
        }
        // Yellow-petalled flowers get a brown centre; all others get a yellow one.
        p.setBrush(petal == QColor(255, 220, 60) ? QColor(160, 80, 20) : QColor(255, 230, 80));
        p.drawEllipse(at, r * 0.35, r * 0.35);
    }
    p.restore();

    // Toadstools at the left front, a butterfly over the right.
    for (const auto& m :
         std::array<std::array<double, 3>, 3>{{{30, 380, 9}, {48, 388, 6}, {92, 372, 7}}}) {
        // Each toadstool is x, y and a size s: a stem first, then a red cap, then three white
        // spots.
        const QPointF at(m[0], m[1]);
        const double s = m[2];
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 240, 220));
        p.drawRect(QRectF(at.x() - s * 0.25, at.y() - s * 0.3, s * 0.5, s * 1.0));
        QRadialGradient cap(at + QPointF(-s * 0.3, -s * 0.8), s * 1.3);
        cap.setColorAt(0.0, QColor(255, 110, 90));
        cap.setColorAt(1.0, QColor(180, 20, 30));
        p.setBrush(cap);
        // drawChord fills the 0 to 180 degree half of the circle and closes it with a straight
        // edge.
        p.drawChord(QRectF(at.x() - s, at.y() - s * 1.1, 2 * s, 2 * s), 0, 180 * 16);
        p.setBrush(Qt::white);
        p.drawEllipse(at + QPointF(-s * 0.4, -s * 0.55), s * 0.16, s * 0.16);
        p.drawEllipse(at + QPointF(s * 0.3, -s * 0.75), s * 0.13, s * 0.13);
        p.drawEllipse(at + QPointF(s * 0.05, -s * 0.35), s * 0.11, s * 0.11);
    }
    // A picnic on the left bank: checked blanket, basket and a red apple.
    {
        // The blanket's four corners in picture units.
        const QPolygonF blanket = QPolygonF() << QPointF(52, 340) << QPointF(104, 336)
                                              << QPointF(116, 358) << QPointF(58, 364);
        QPainterPath cloth;
        cloth.addPolygon(blanket);
        cloth.closeSubpath();
        p.fillPath(cloth, QColor(250, 245, 240));
        p.save();
        p.setClipPath(cloth);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(220, 50, 60, 200));
        // Twelve vertical and twelve horizontal translucent red stripes are clipped to the cloth.
        // Where they cross, the red is laid down twice and comes out darker, which gives the
        // checks.
        for (int i = 0; i < 12; ++i) {
            p.drawRect(QRectF(50 + i * 6.0, 330, 3, 40));
            p.drawRect(QRectF(45, 334 + i * 4.0, 80, 2));
        }
        p.restore();
        p.setBrush(QColor(170, 110, 50));
        p.drawRoundedRect(QRectF(84, 340, 16, 10), 2, 2);
        p.setPen(QPen(QColor(120, 70, 30), 1.4));
        p.setBrush(Qt::NoBrush);
        // The upper half of a circle above the basket forms its handle.
        p.drawArc(QRectF(86, 334, 12, 12), 0, 180 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(210, 30, 40));
        p.drawEllipse(QPointF(72, 352), 3.2, 3.0);
    }
    // A mailbox by the path.
    {
        // A post, then a blue box on top, then a red flag standing at the box's right.
        const QPointF post(384, 346);
        p.setBrush(QColor(120, 80, 50));
        p.drawRect(QRectF(post.x() - 1.5, post.y() - 12, 3, 20));
        QLinearGradient box(post.x() - 8, 0, post.x() + 8, 0);
        box.setColorAt(0.0, QColor(80, 120, 240));
        box.setColorAt(1.0, QColor(30, 50, 150));
        p.setBrush(box);
        p.drawRoundedRect(QRectF(post.x() - 8, post.y() - 22, 16, 11), 4, 4);
        p.setBrush(QColor(250, 60, 50));
        p.drawRect(QRectF(post.x() + 5, post.y() - 28, 2, 8));
        p.drawRect(QRectF(post.x() + 5, post.y() - 28, 6, 3));
    }
    const QPointF fly(300, 352);
    // On each side, a larger orange upper wing and a smaller blue lower wing; the body is drawn
    // over them afterwards.
    for (const double side : {-1.0, 1.0}) {
        p.setBrush(QColor(250, 150, 30));
        p.drawEllipse(fly + QPointF(side * 5, -3), 5, 4);
        p.setBrush(QColor(60, 150, 240));
        p.drawEllipse(fly + QPointF(side * 4, 3), 3.5, 3);
    }
    p.setBrush(QColor(40, 30, 30));
    p.drawEllipse(fly, 1.2, 5);
}

}  // namespace

// A square image of scale times kSide in RGB32, with no alpha; scale 2 gives 798 x 798.
QImage PaintPuzzlePicture(int scale) {
    QImage image(kSide * scale, kSide * scale, QImage::Format_RGB32);
    // White fill first, so any spot the scene leaves uncovered is white rather than uninitialised
    // memory.
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Scaling the painter lets every helper keep working in 399-unit coordinates; at scale 1 the
    // transform is left alone.
    if (scale != 1) p.scale(scale, scale);

    // Painter's order: each call covers what came before, from the sky through the hills and river
    // to the front meadow, so reordering changes what hides what.
    PaintSky(p);
    PaintStars(p);
    PaintMoon(p);
    PaintPlanetAndComet(p);
    PaintRainbow(p);
    PaintSun(p);
    PaintCloud(p, QPointF(250, 42), 0.9, QColor(200, 200, 230, 235));
    PaintCloud(p, QPointF(150, 130), 0.75, QColor(230, 190, 200, 235));
    PaintCloud(p, QPointF(362, 158), 0.7, QColor(240, 200, 170, 235));
    PaintCloud(p, QPointF(40, 118), 0.55, QColor(170, 170, 220, 230));
    PaintBalloon(p, QPointF(205, 74), 0.95);
    PaintBalloon(p, QPointF(379, 88), 0.5);
    PaintKite(p);
    PaintBirds(p);
    PaintPaperPlane(p);
    PaintMountains(p);
    PaintFarHills(p);
    PaintWindmill(p);
    PaintRightHill(p);
    // The field hill comes after the right hill, so it covers the right hill's low left end.
    PaintFieldHill(p);
    // The river is built once. PaintRiver fills it and PaintMeadow cuts its shape out of the front
    // bank, so both use the same outline.
    const River river = MakeRiver();
    PaintRiver(p, river);
    PaintPath(p);
    PaintHouse(p);
    PaintPine(p, QPointF(262, 236), 26, QColor(40, 120, 70));
    PaintPine(p, QPointF(276, 242), 20, QColor(60, 140, 80));
    // Seeds 3, 4 and 5 give each round tree its own leaf layout.
    PaintRoundTree(p, QPointF(372, 262), 24, QColor(70, 160, 60), true, 3);
    PaintRoundTree(p, QPointF(24, 262), 22, QColor(200, 150, 40), false, 4);
    PaintRoundTree(p, QPointF(138, 300), 20, QColor(60, 140, 90), false, 5);
    PaintBridge(p);
    PaintFence(p);
    PaintSheep(p, QPointF(356, 292), true);
    PaintSheep(p, QPointF(380, 304), false);
    PaintSheep(p, QPointF(290, 284), false);
    // Last, so the front bank, its flowers and the foreground details lie over everything behind
    // them.
    PaintMeadow(p, river);
    return image;
}

}  // namespace halvoria::picturegen
