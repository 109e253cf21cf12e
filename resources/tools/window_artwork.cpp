// Draws the main window's artwork: the five page backgrounds, the emblem of
// the coordinates page, the application icon and the calendar's menu arrow. Run by hand after a change:
//   window_artwork <folder>   (the folder is resources/window)
// The output is the same on every run: all randomness comes from fixed seeds.

#include "application_icon_drawing.h"
#include "window_artwork_palette.h"
#include "window_artwork_sky.h"

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>

namespace window_artwork {
namespace {

// A tileable sky: a base colour, a haze of a second colour shaped by the
// noise, and stars that wrap across the edges.
QImage TiledSky(int width, int height, std::uint64_t seed, Rgb base, Rgb haze, double hazeStrength,
                int stars, double starBrightness, int scale)
{
    SkyCanvas canvas(width, height, scale);
    width = canvas.Width();
    height = canvas.Height();
    const TileableNoise noise(seed, 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double n = noise.Fractal((x + 0.5) / width, (y + 0.5) / height, 5);
            const double t = std::clamp((n - 0.35) * 2.2, 0.0, 1.0) * hazeStrength;
            canvas.At(x, y) = Mix(base, haze, t);
        }
    }
    Random random(seed * 7 + 1);
    canvas.Scatter(random, stars, starBrightness, true);
    return canvas.ToImage();
}

// A fine grain with no stars: a quiet background behind the grids.
QImage Grain(int width, int height, std::uint64_t seed, int scale)
{
    SkyCanvas canvas(width, height, scale);
    width = canvas.Width();
    height = canvas.Height();
    const TileableNoise coarse(seed, 4);
    const TileableNoise fine(seed + 1, 32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double u = (x + 0.5) / width, v = (y + 0.5) / height;
            const double level = 0.6 * coarse.Fractal(u, v, 3) + 0.4 * fine.Fractal(u, v, 2);
            canvas.At(x, y) = Mix({14, 16, 30}, {44, 48, 72}, level);
        }
    }
    return canvas.ToImage();
}

// The coordinates page: a night sky over dark hills. Only the top shows on the
// page (the rest lies under the black panel), so that part stays dark enough for
// white and silver captions.
QImage NightLandscape(int scale)
{
    SkyCanvas canvas(640, 480, scale);
    const int width = canvas.Width(), height = canvas.Height();
    const TileableNoise noise(4104, 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double u = (x + 0.5) / width, v = (y + 0.5) / height;
            Rgb sky = Mix({2, 4, 18}, {22, 32, 78}, std::pow(v, 1.6));
            // A faint band of the Milky Way, rising from the lower left.
            const double band = std::exp(-std::pow((v - (0.85 - 0.7 * u)) / 0.14, 2));
            const double cloud = noise.Fractal(u, v, 5);
            sky = Mix(sky, {48, 44, 70}, band * std::clamp((cloud - 0.3) * 1.6, 0.0, 1.0) * 0.55);
            canvas.At(x, y) = sky;
        }
    }
    Random random(4105);
    canvas.Scatter(random, 900, 170, false);
    for (int i = 0; i < 500; ++i) {  // the band is richer in faint stars
        const double u = random.Uniform();
        const double v = 0.85 - 0.7 * u + random.Range(-0.12, 0.12);
        canvas.AddStar(u * width, v * height, 0.45 * scale, {60, 60, 70}, false);
    }
    QImage image = canvas.ToImage();

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    auto hills = [&](int seedValue, double base, double amplitude, QColor colour) {
        constexpr int width = 640, height = 480;  // the design's pixels
        const TileableNoise ridge(static_cast<std::uint64_t>(seedValue), 5);
        QPainterPath path(QPointF(0, height));
        for (int x = 0; x <= width; x += 4)
            path.lineTo(x, base - amplitude * ridge.Fractal(x / double(width), 0.5, 3));
        path.lineTo(width, height);
        path.closeSubpath();
        painter.fillPath(path, colour);
    };
    hills(4106, 430, 70, QColor(10, 12, 26));
    hills(4107, 470, 50, QColor(3, 4, 10));
    return image;
}

QPointF OnCircle(QPointF centre, double radius, double degrees)
{
    const double a = degrees * std::numbers::pi / 180.0;
    return {centre.x() + radius * std::sin(a), centre.y() - radius * std::cos(a)};
}

// The emblem: the seven planets of the week on a ring, in the order of their
// spheres, joined by the seven-pointed star whose lines give the order of the
// weekdays; a crescent in the middle.
QImage Emblem(int scale)
{
    QImage image(134 * scale, 131 * scale, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QPointF centre(67, 65.5);
    const QColor gold(222, 184, 84), dimGold(140, 108, 40);

    painter.setPen(QPen(dimGold, 1.2));
    painter.drawEllipse(centre, 63, 63);
    painter.setPen(QPen(gold, 1.6));
    painter.drawEllipse(centre, 60, 60);

    constexpr double starRadius = 40;
    QPainterPath star;
    for (int k = 0; k <= 7; ++k) {
        const QPointF p = OnCircle(centre, starRadius, (k * 3 % 7) * 360.0 / 7);
        if (k == 0) star.moveTo(p);
        else star.lineTo(p);
    }
    painter.setPen(QPen(QColor(120, 150, 220), 1.3));
    painter.drawPath(star);

    // Saturn, Jupiter, Mars, Sun, Venus, Mercury, Moon.
    const char16_t symbols[] = {u'\u2644', u'\u2643', u'\u2642', u'\u2609',
                                u'\u2640', u'\u263F', u'\u263D'};
    QFont font("DejaVu Sans");
    font.setPixelSize(13);
    painter.setFont(font);
    for (int k = 0; k < 7; ++k) {
        const QPointF p = OnCircle(centre, 51, k * 360.0 / 7);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawEllipse(p, 8, 8);
        painter.setPen(gold);
        painter.drawText(QRectF(p.x() - 8, p.y() - 8, 16, 16), Qt::AlignCenter,
                         QString(QChar(symbols[k])));
    }

    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(centre, 16, 16);
    QPainterPath crescent;
    crescent.addEllipse(centre, 13, 13);
    QPainterPath bite;
    bite.addEllipse(centre + QPointF(6, -3), 11, 11);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(235, 232, 210));
    painter.drawPath(crescent.subtracted(bite));
    painter.end();
    return ToIndexed256(image);
}

// The application icon: the drawing at 32 pixels times the scale, in 256 colours.
QImage Icon(int scale)
{
    return ToIndexed256(DrawApplicationIcon(32 * scale));
}

// The small arrow under the calendar's month name: a white triangle that
// points down, on transparent ground.
QImage MenuArrow(int scale)
{
    QImage image(7 * scale, 4 * scale, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(7, 0), QPointF(3.5, 4)}));
    painter.end();
    return image;
}

}  // namespace
}  // namespace window_artwork

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);  // fonts for the emblem's symbols
    if (argc != 2) {
        std::fprintf(stderr, "usage: window_artwork <output folder>\n");
        return 2;
    }
    using namespace window_artwork;
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // Each picture at the design's size, and as "name@2x.png" drawn anew at
    // twice the size for screens of twice the pixel density.
    const std::pair<const char*, std::function<QImage(int)>> pictures[] = {
        {"tile_calendario",
         [](int s) { return TiledSky(256, 256, 1101, {3, 5, 20}, {30, 18, 58}, 0.8, 140, 190, s); }},
        {"tile_pianeti", [](int s) { return Grain(128, 128, 2202, s); }},
        {"tile_stagioni",
         [](int s) { return TiledSky(153, 168, 3303, {6, 10, 26}, {14, 46, 60}, 0.7, 40, 150, s); }},
        {"tile_note",
         [](int s) { return TiledSky(187, 113, 5505, {22, 12, 24}, {56, 30, 44}, 0.7, 18, 110, s); }},
        {"sky_coordinate", NightLandscape},
        {"emblem", Emblem},
        {"icon", Icon},
        {"menu_arrow", MenuArrow},
    };
    for (const auto& [name, draw] : pictures) {
        for (int scale : {1, 2}) {
            const QString file = QString::fromLatin1(name) + (scale == 1 ? QString() : QStringLiteral("@2x"));
            const QString path = out.filePath(file + QStringLiteral(".png"));
            if (!draw(scale).save(path, "PNG")) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                return 1;
            }
        }
    }
    return 0;
}
