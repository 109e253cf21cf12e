#pragma once

// Building blocks of the window's night-sky pictures: a seeded random
// sequence, tileable value noise and a floating-point canvas onto which
// stars are added. Everything is a pure function of its seed, so the
// pictures come out the same on every run.

#include <QImage>

#include <cstdint>
#include <vector>

namespace window_artwork {

// splitmix64: small, fast and the same everywhere.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next();
    double Uniform();  // [0, 1)
    double Range(double low, double high) { return low + (high - low) * Uniform(); }

private:
    std::uint64_t state_;
};

struct Rgb {
    double r = 0, g = 0, b = 0;
};

Rgb Mix(Rgb a, Rgb b, double t);

// Value noise over the unit square that wraps at its edges, so a picture
// drawn from it tiles without seams. u and v run over [0, 1).
class TileableNoise {
public:
    TileableNoise(std::uint64_t seed, int cells);
    double At(double u, double v) const;  // [0, 1]
    // Sum of octaves, each with twice the cells and half the weight; [0, 1].
    double Fractal(double u, double v, int octaves) const;

private:
    double Lattice(int x, int y, int cells) const;
    std::uint64_t seed_;
    int cells_;
};

// A picture under construction, in floating point so that faint stars add up.
// Its pixels are device pixels: `scale` of them to a pixel of the design, so
// that the same sky is drawn sharp for a screen of that pixel ratio.
class SkyCanvas {
public:
    SkyCanvas(int width, int height, int scale = 1);
    int Width() const { return width_; }
    int Height() const { return height_; }
    Rgb& At(int x, int y) { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }
    // A star: a small Gaussian spot; with wrap, it continues across the edges.
    void AddStar(double x, double y, double radius, Rgb colour, bool wrap);
    // Scatter stars by the seed; brighter ones are rarer. The same seed puts
    // the same stars in the same places at every scale.
    void Scatter(Random& random, int count, double brightness, bool wrap);
    int Scale() const { return scale_; }
    QImage ToImage() const;

private:
    int width_;
    int height_;
    int scale_;
    std::vector<Rgb> pixels_;
};

}  // namespace window_artwork
