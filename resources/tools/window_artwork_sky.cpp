/*
 * Computes repeatable numbers, noise and star fields. The noise hashes each lattice point with a
 * fresh Random, so its values do not depend on the order of calls, whereas Scatter draws from the
 * caller's Random and leaves it advanced. Star light piles up unbounded in the canvas and is cut
 * to eight bits in ToImage.
 */
#include "window_artwork_sky.h"

#include <algorithm>
#include <cmath>

namespace window_artwork {

std::uint64_t Random::Next()
{
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

double Random::Uniform()
{
    // The upper 53 bits fit a double exactly, and dividing them by 2^53 keeps the result below 1.
    return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0);
}

Rgb Mix(Rgb a, Rgb b, double t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

TileableNoise::TileableNoise(std::uint64_t seed, int cells) : seed_(seed), cells_(cells) {}

double TileableNoise::Lattice(int x, int y, int cells) const
{
    // The remainder of a negative number is negative in C++, hence the second step: with 8 cells,
    // -1 becomes 7 and 8 becomes 0, which joins the opposite edges.
    x = ((x % cells) + cells) % cells;
    y = ((y % cells) + cells) % cells;
    Random hash(seed_ ^ (static_cast<std::uint64_t>(cells) << 40) ^
                (static_cast<std::uint64_t>(x) << 20) ^ static_cast<std::uint64_t>(y));
    return hash.Uniform();
}

double TileableNoise::At(double u, double v) const
{
    return Fractal(u, v, 1);
}

double TileableNoise::Fractal(double u, double v, int octaves) const
{
    double sum = 0;
    double weight = 1;
    double total = 0;
    int cells = cells_;
    for (int o = 0; o < octaves; ++o) {
        const double x = u * cells;
        const double y = v * cells;
        const int x0 = static_cast<int>(std::floor(x));
        const int y0 = static_cast<int>(std::floor(y));
        // The curve is flat at 0 and 1, so neighbouring cells meet without a crease.
        auto smooth = [](double t) { return t * t * (3 - 2 * t); };
        const double fx = smooth(x - x0);
        const double fy = smooth(y - y0);
        const double top = Lattice(x0, y0, cells) * (1 - fx) + Lattice(x0 + 1, y0, cells) * fx;
        const double bottom =
            Lattice(x0, y0 + 1, cells) * (1 - fx) + Lattice(x0 + 1, y0 + 1, cells) * fx;
        sum += weight * (top * (1 - fy) + bottom * fy);
        total += weight;
        weight *= 0.5;
        cells *= 2;
    }
    // Three octaves weigh 1 + 0.5 + 0.25 = 1.75, and the division brings the sum back to [0, 1].
    // At least one octave is needed, or this is 0 / 0.
    return sum / total;
}

// The initialisers of height and pixels rely on the order in which the members are declared.
SkyCanvas::SkyCanvas(int width, int height, int scale)
    : width_(width * scale), height_(height * scale), scale_(scale),
      pixels_(static_cast<std::size_t>(width_ * height_))
{
}

void SkyCanvas::AddStar(double x, double y, double radius, Rgb colour, bool wrap)
{
    // At three radii the spot has faded to exp(-4.5), about 1 percent.
    const int reach = static_cast<int>(std::ceil(radius * 3));
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            int px = static_cast<int>(std::floor(x)) + dx;
            int py = static_cast<int>(std::floor(y)) + dy;
            if (wrap) {
                px = ((px % width_) + width_) % width_;
                py = ((py % height_) + height_) % height_;
            } else if (px < 0 || py < 0 || px >= width_ || py >= height_) {
                continue;
            }
            // Measured from the pixel's centre at its unwrapped position, so a spot that crosses
            // an edge keeps its shape on the other side.
            const double ex = std::floor(x) + dx + 0.5 - x;
            const double ey = std::floor(y) + dy + 0.5 - y;
            const double w = std::exp(-(ex * ex + ey * ey) / (2 * radius * radius));
            Rgb& p = At(px, py);
            p.r += colour.r * w;
            p.g += colour.g * w;
            p.b += colour.b * w;
        }
    }
}

void SkyCanvas::Scatter(Random& random, int count, double brightness, bool wrap)
{
    for (int i = 0; i < count; ++i) {
        // Each star takes four draws in a fixed order: x, y, level and tint. Changing their number
        // or order moves the stars that follow.
        const double x = random.Range(0, width_);
        const double y = random.Range(0, height_);
        // Most stars are faint; a cube makes the bright ones rare.
        const double level = std::pow(random.Uniform(), 3.0);
        const double light = brightness * (0.25 + 0.75 * level);
        const double radius = (0.45 + 0.5 * level) * scale_;
        const double tint = random.Uniform();
        Rgb colour{light, light, light};
        if (tint < 0.15) colour = {light * 0.75, light * 0.85, light};        // blue-white
        else if (tint < 0.25) colour = {light, light * 0.9, light * 0.7};   // yellowish
        AddStar(x, y, radius, colour, wrap);
    }
}

QImage SkyCanvas::ToImage() const
{
    QImage image(width_, height_, QImage::Format_RGB32);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const Rgb& p = pixels_[static_cast<std::size_t>(y * width_ + x)];
            auto clamp = [](double c) { return std::clamp(static_cast<int>(std::lround(c)), 0, 255); };
            image.setPixel(x, y, qRgb(clamp(p.r), clamp(p.g), clamp(p.b)));
        }
    }
    return image;
}

}  // namespace window_artwork
