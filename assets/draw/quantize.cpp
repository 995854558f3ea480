#include "assets/draw/quantize.h"

#include <QHash>
#include <algorithm>
#include <vector>

namespace draw {
namespace {

struct Entry { QRgb rgb; int count; };

int Channel(QRgb c, int ch) { return ch == 0 ? qRed(c) : ch == 1 ? qGreen(c) : qBlue(c); }

struct Box {
  std::vector<Entry> entries;
  int longest = 0;
  int range = 0;
  long long weight = 0;

  void Measure() {
    range = -1;
    weight = 0;
    for (const Entry& e : entries) weight += e.count;
    for (int ch = 0; ch < 3; ++ch) {
      int lo = 255, hi = 0;
      for (const Entry& e : entries) {
        lo = std::min(lo, Channel(e.rgb, ch));
        hi = std::max(hi, Channel(e.rgb, ch));
      }
      if (hi - lo > range) { range = hi - lo; longest = ch; }
    }
  }

  QRgb Mean() const {
    double r = 0, g = 0, b = 0;
    for (const Entry& e : entries) {
      r += qRed(e.rgb) * double(e.count);
      g += qGreen(e.rgb) * double(e.count);
      b += qBlue(e.rgb) * double(e.count);
    }
    const double w = double(weight);
    return qRgb(int(r / w + 0.5), int(g / w + 0.5), int(b / w + 0.5));
  }
};

std::vector<QRgb> MedianCut(std::vector<Entry> colours, int wanted) {
  std::vector<Box> boxes(1);
  boxes[0].entries = std::move(colours);
  boxes[0].Measure();
  while (int(boxes.size()) < wanted) {
    // Split the box whose colours spread furthest, weighted by use.
    auto it = std::max_element(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) {
      return double(a.range) * std::sqrt(double(a.weight)) < double(b.range) * std::sqrt(double(b.weight));
    });
    if (it->entries.size() < 2 || it->range == 0) break;
    const int ch = it->longest;
    std::sort(it->entries.begin(), it->entries.end(),
              [ch](const Entry& a, const Entry& b) { return Channel(a.rgb, ch) < Channel(b.rgb, ch); });
    long long half = it->weight / 2, seen = 0;
    size_t cut = 1;
    for (; cut < it->entries.size() - 1; ++cut) {
      seen += it->entries[cut - 1].count;
      if (seen >= half) break;
    }
    Box upper;
    upper.entries.assign(it->entries.begin() + long(cut), it->entries.end());
    it->entries.resize(cut);
    it->Measure();
    upper.Measure();
    boxes.push_back(std::move(upper));
  }
  std::vector<QRgb> palette;
  for (const Box& b : boxes) palette.push_back(b.Mean());
  return palette;
}

int Nearest(const QVector<QRgb>& palette, QRgb c) {
  int best = 0;
  long long bestDistance = -1;
  for (int i = 0; i < palette.size(); ++i) {
    const long long dr = qRed(c) - qRed(palette[i]), dg = qGreen(c) - qGreen(palette[i]),
                    db = qBlue(c) - qBlue(palette[i]);
    const long long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
    if (bestDistance < 0 || d < bestDistance) { best = i; bestDistance = d; }
  }
  return best;
}

}  // namespace

QImage ToIndexed8(const QImage& picture) {
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
  QHash<QRgb, int> counts;
  for (int y = 0; y < rgb.height(); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < rgb.width(); ++x) {
      const QRgb c = line[x] | 0xFF000000u;
      if ((c & 0xFFFFFF) != 0) ++counts[c];
    }
  }
  std::vector<Entry> colours;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) colours.push_back({it.key(), it.value()});
  QVector<QRgb> palette{qRgb(0, 0, 0)};
  if (colours.size() <= 255) {
    for (const Entry& e : colours) palette.push_back(e.rgb);
  } else {
    for (QRgb c : MedianCut(std::move(colours), 255)) palette.push_back(c);
  }
  QImage out(rgb.size(), QImage::Format_Indexed8);
  out.setColorTable(palette);
  QHash<QRgb, int> index;
  for (int y = 0; y < rgb.height(); ++y) {
    const QRgb* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    uchar* line = out.scanLine(y);
    for (int x = 0; x < rgb.width(); ++x) {
      const QRgb c = in[x] | 0xFF000000u;
      if ((c & 0xFFFFFF) == 0) { line[x] = 0; continue; }
      auto found = index.constFind(c);
      if (found == index.constEnd()) found = index.insert(c, Nearest(palette, c));
      line[x] = uchar(found.value());
    }
  }
  return out;
}

}  // namespace draw
