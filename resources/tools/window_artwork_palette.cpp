/*
 * Turns a picture into an indexed one. ToIndexed256 collects the colours of the pixels with alpha
 * 128 or more, MedianCut keeps halving boxes of them until there are enough boxes or none can be
 * split, and Average makes one palette entry of each box. A second pass over the picture gives
 * such a pixel the entry that Nearest finds, while the other pixels take the index just past the
 * palette.
 */
#include "window_artwork_palette.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

namespace window_artwork {
namespace {

struct Box {
    std::vector<QRgb> colours;  // with repetitions: the weight of each colour
};

int Channel(QRgb c, int axis)
{
    return axis == 0 ? qRed(c) : axis == 1 ? qGreen(c) : qBlue(c);
}

// Ties go to the earlier channel, red before green before blue. The colours (10,0,0) and (30,50,0)
// spread by 20, 50 and 0, so the result is 1 and *span is 50.
int WidestAxis(const Box& box, int* span)
{
    std::array<int, 3> low{255, 255, 255};
    std::array<int, 3> high{0, 0, 0};
    for (QRgb c : box.colours) {
        for (int a = 0; a < 3; ++a) {
            low[a] = std::min(low[a], Channel(c, a));
            high[a] = std::max(high[a], Channel(c, a));
        }
    }
    int axis = 0;
    for (int a = 1; a < 3; ++a)
        if (high[a] - low[a] > high[axis] - low[axis]) axis = a;
    *span = high[axis] - low[axis];
    return axis;
}

// The box must hold at least one colour, because its size is the divisor.
QRgb Average(const Box& box)
{
    long r = 0, g = 0, b = 0;
    for (QRgb c : box.colours) {
        r += qRed(c);
        g += qGreen(c);
        b += qBlue(c);
    }
    const long n = static_cast<long>(box.colours.size());
    // Adding n / 2 rounds to the nearest value instead of down: two reds that sum to 5 give (5 +
    // 1) / 2 = 3.
    return qRgb(static_cast<int>((r + n / 2) / n), static_cast<int>((g + n / 2) / n),
                static_cast<int>((b + n / 2) / n));
}

std::vector<QRgb> MedianCut(std::vector<QRgb> colours, int wanted)
{
    std::vector<Box> boxes{Box{std::move(colours)}};
    while (static_cast<int>(boxes.size()) < wanted) {
        // Split the box with the widest spread of one channel.
        int best = -1, bestSpan = 0, bestAxis = 0;
        for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
            if (boxes[i].colours.size() < 2) continue;
            int span = 0;
            const int axis = WidestAxis(boxes[i], &span);
            if (span > bestSpan) {
                best = i;
                bestSpan = span;
                bestAxis = axis;
            }
        }
        // A box of one repeated colour has span 0 and is not chosen, so a picture with few colours
        // ends here with a palette shorter than wanted.
        if (best < 0) break;
        auto& c = boxes[best].colours;
        std::sort(c.begin(), c.end(),
                  [bestAxis](QRgb a, QRgb b) { return Channel(a, bestAxis) < Channel(b, bestAxis); });
        Box upper{std::vector<QRgb>(c.begin() + static_cast<long>(c.size() / 2), c.end())};
        c.resize(c.size() / 2);
        // Comes last because push_back may move the boxes and leave c dangling. Of 5 colours, 2
        // stay and 3 go to the new box, so neither half is empty.
        boxes.push_back(std::move(upper));
    }
    std::vector<QRgb> palette;
    for (const Box& b : boxes) palette.push_back(Average(b));
    return palette;
}

int Nearest(const std::vector<QRgb>& palette, QRgb c)
{
    int best = 0;
    long bestDistance = -1;
    for (int i = 0; i < static_cast<int>(palette.size()); ++i) {
        const long dr = qRed(c) - qRed(palette[i]);
        const long dg = qGreen(c) - qGreen(palette[i]);
        const long db = qBlue(c) - qBlue(palette[i]);
        const long d = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace

QImage ToIndexed256(const QImage& picture)
{
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    const bool hasMask = source.hasAlphaChannel();
    std::vector<QRgb> opaque;
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            if (qAlpha(source.pixel(x, y)) >= 128) opaque.push_back(source.pixel(x, y) | 0xFF000000u);

    std::vector<QRgb> palette = MedianCut(opaque, hasMask ? 255 : 256);
    const int transparent = static_cast<int>(palette.size());
    QList<QRgb> table(palette.begin(), palette.end());
    if (hasMask) table.push_back(qRgba(0, 0, 0, 0));

    QImage indexed(source.size(), QImage::Format_Indexed8);
    indexed.setColorTable(table);
    // The search through the palette runs once per distinct colour, not once per pixel.
    std::map<QRgb, int> memo;
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            const QRgb c = source.pixel(x, y);
            int index = transparent;
            if (qAlpha(c) >= 128) {
                auto found = memo.find(c);
                if (found == memo.end()) found = memo.emplace(c, Nearest(palette, c)).first;
                index = found->second;
            }
            indexed.setPixel(x, y, static_cast<uint>(index));
        }
    }
    return indexed;
}

}  // namespace window_artwork
