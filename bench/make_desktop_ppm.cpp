// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a desktop-like test picture as a binary PPM: a flat background,
// windows with title bars and lines of small text, a tool bar of icons and a
// photo-like region (smooth shading with grain). With --photo, the whole
// picture is that photo-like shading with grain, as a wallpaper would be.
// Deterministic.
//
//   make-desktop-ppm [--photo] OUT.ppm [WIDTH HEIGHT]
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

namespace {

// Write hands the pixel array to fwrite as three-byte items, so this struct has to stay three
// bytes in the order red, green, blue; another field would shift every pixel in the file.
struct Rgb {
  std::uint8_t r, g, b;
};

class Canvas {
 public:
  Canvas(int width, int height)
      : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height) {}

  // x1 and y1 are exclusive, and the rectangle is clipped to the picture. Callers may overshoot:
  // in a picture 200 wide, the last tool bar icon, from 538 to 566, draws nothing.
  void Fill(int x0, int y0, int x1, int y1, Rgb color) {
    for (int y = std::max(y0, 0); y < std::min(y1, height_); ++y) {
      for (int x = std::max(x0, 0); x < std::min(x1, width_); ++x) At(x, y) = color;
    }
  }
  Rgb& At(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  int Width() const { return width_; }
  int Height() const { return height_; }

  bool Write(const char* path) const {
    std::FILE* file = std::fopen(path, "wb");
    if (!file) return false;
    std::fprintf(file, "P6\n%d %d\n255\n", width_, height_);
    // The file is closed even after a short write, and fclose must succeed too, since buffered
    // bytes may reach the disk only then.
    const bool ok = std::fwrite(pixels_.data(), 3, pixels_.size(), file) == pixels_.size();
    return std::fclose(file) == 0 && ok;
  }

 private:
  int width_, height_;
  std::vector<Rgb> pixels_;
};

// Lines of glyph-like marks, 7 pixels high, with word gaps.
void Text(Canvas& c, int x0, int y0, int x1, int y1, Rgb ink, std::mt19937& random) {
  // Marks are 7 rows high on a 14-row pitch. A title strip of 16 rows gets one line: 0 + 9 is
  // below 16, 14 + 9 is not.
  for (int y = y0; y + 9 < y1; y += 14) {
    int x = x0;
    // Each line loses up to a third of the width, for a ragged right edge: 0 to 99 pixels of 300.
    // The max keeps the modulus from being zero in a narrow box.
    const int lineEnd =
        x1 - static_cast<int>(random() % static_cast<unsigned>(std::max(1, (x1 - x0) / 3)));
    while (x + 6 < lineEnd) {
      const int letters = 2 + static_cast<int>(random() % 8);
      for (int l = 0; l < letters && x + 6 < lineEnd; ++l, x += 7) {
        // One draw shapes a whole letter. Its 35 cells exceed the 32 bits, so the last three reuse
        // bits 0 to 2, and every third diagonal stays blank.
        const std::uint32_t shape = static_cast<std::uint32_t>(random());
        for (int gy = 0; gy < 7; ++gy) {
          for (int gx = 0; gx < 5; ++gx) {
            if (shape >> ((gy * 5 + gx) % 32) & 1 && (gy + gx) % 3 != 0) c.At(x + gx, y + gy) = ink;
          }
        }
      }
      x += 6;
    }
  }
}

void Window(Canvas& c, int x0, int y0, int x1, int y1, Rgb title, std::mt19937& random) {
  // Painted one pixel larger on each side; the title and body fills then leave just this rim as
  // the frame.
  c.Fill(x0 - 1, y0 - 1, x1 + 1, y1 + 1, {60, 60, 60});
  c.Fill(x0, y0, x1, y0 + 28, title);
  Text(c, x0 + 10, y0 + 8, x0 + 300, y0 + 24, {255, 255, 255}, random);
  c.Fill(x0, y0 + 28, x1, y1, {250, 250, 250});
  Text(c, x0 + 12, y0 + 40, x1 - 12, y1 - 8, {20, 20, 30}, random);
}

void Photo(Canvas& c, int x0, int y0, int x1, int y1, std::mt19937& random) {
  std::normal_distribution<double> grain(0.0, 6.0);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const double u = (x - x0) / double(x1 - x0), v = (y - y0) / double(y1 - y0);
      const double sky = 1.0 - v;
      const double hill = 0.5 + 0.5 * std::sin(u * 9.0 + std::sin(v * 5.0) * 2.0);
      // Clamping comes before the cast because converting an out-of-range double to a byte is
      // undefined. Red can reach 80 + 120 + 40 = 240, so grain of 20 gives 260, stored as 255.
      auto channel = [&](double base) {
        return static_cast<std::uint8_t>(std::clamp(base + grain(random), 0.0, 255.0));
      };
      c.At(x, y) = Rgb{channel(80 + 120 * sky + 40 * hill), channel(110 + 90 * hill * v + 50 * sky),
                       channel(60 + 170 * sky * (1 - hill * 0.3))};
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  const bool photo = argc > 1 && std::strcmp(argv[1], "--photo") == 0;
  // Dropping the option leaves OUT at argv[1] in both modes.
  if (photo) {
    --argc;
    ++argv;
  }
  if (argc != 2 && argc != 4) {
    std::fprintf(stderr, "usage: make-desktop-ppm [--photo] OUT.ppm [WIDTH HEIGHT]\n");
    return 2;
  }
  const int width = argc == 4 ? std::atoi(argv[2]) : 3840;
  const int height = argc == 4 ? std::atoi(argv[3]) : 2160;
  // This also catches words that are not numbers, which atoi turns into 0.
  if (width < 200 || height < 200) {
    std::fprintf(stderr, "make-desktop-ppm: at least 200 x 200\n");
    return 2;
  }
  // All drawing shares this one generator, so an added or resized element changes the text and
  // grain of whatever is drawn after it.
  std::mt19937 random(42);
  Canvas c(width, height);
  if (photo) {
    Photo(c, 0, 0, width, height, random);
    if (!c.Write(argv[1])) {
      std::fprintf(stderr, "make-desktop-ppm: cannot write %s\n", argv[1]);
      return 1;
    }
    return 0;
  }
  c.Fill(0, 0, width, height, {38, 92, 140});           // desktop background
  c.Fill(0, height - 40, width, height, {30, 30, 36});  // task bar
  for (int i = 0; i < 12; ++i) {                        // task bar icons
    c.Fill(10 + 48 * i, height - 34, 38 + 48 * i, height - 6,
           {Rgb{200, 120, 40}.r, static_cast<std::uint8_t>(40 + 17 * i), 180});
  }
  // Later windows cover earlier ones. At 3840 wide this one spans columns 192 to 2112 and the next
  // starts at 1728.
  Window(c, width / 20, height / 14, width * 11 / 20, height * 9 / 14, {45, 70, 120}, random);
  Window(c, width * 9 / 20, height / 5, width * 19 / 20, height * 6 / 7, {90, 90, 95}, random);
  // Has to follow the second window, whose body text it covers.
  Photo(c, width * 12 / 20, height * 2 / 7, width * 18 / 20, height * 5 / 7, random);
  Window(c, width / 10, height * 2 / 3, width * 2 / 5, height * 13 / 14, {45, 70, 120}, random);
  if (!c.Write(argv[1])) {
    std::fprintf(stderr, "make-desktop-ppm: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
