/*
 * Holds a picture in one byte array and moves it to and from binary PPM files. Reading parses the
 * three header numbers, compares the size they claim with the bytes left in the file, and only
 * then allocates and fills the pixels. Writing sends a short header and the whole array in one go.
 */
#include "TPpmImage.h"

#include <cctype>
#include <cstddef>
#include <fstream>
#include <istream>
#include <utility>

namespace {

// Reads the next number of a PPM header, skipping blanks and comments.
bool ReadHeaderNumber(std::istream& in, long& value) {
  int c = in.get();
  while (in && (std::isspace(c) || c == '#')) {
    // Skips to the end of the comment line; the read below then takes the character after the
    // newline.
    if (c == '#') {
      while (in && c != '\n') {
        c = in.get();
      }
    }
    c = in.get();
  }
  if (!in || !std::isdigit(c)) {
    return false;
  }
  value = 0;
  while (in && std::isdigit(c)) {
    value = value * 10 + (c - '0');
    // Checked at each digit, so value is at most 1000000 before the next multiplication and cannot
    // overflow a 32-bit long.
    if (value > 1000000) {
      return false;
    }
    c = in.get();
  }
  // The single blank after the number ends it; after the maximum value it
  // is the last byte of the header.
  return in && std::isspace(c);
}

}  // namespace

TPpmImage::TPpmImage(int width, int height)
    : FWidth(width),
      FHeight(height),
      FBytes(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3, 0) {}

TPpmImage::Rgb TPpmImage::Pixel(int x, int y) const {
  // In a picture 4 pixels wide, (1, 2) starts at byte (2 * 4 + 1) * 3 = 27.
  const std::size_t at = (static_cast<std::size_t>(y) * FWidth + x) * 3;
  return {FBytes[at], FBytes[at + 1], FBytes[at + 2]};
}

void TPpmImage::SetPixel(int x, int y, Rgb color) {
  const std::size_t at = (static_cast<std::size_t>(y) * FWidth + x) * 3;
  FBytes[at] = color.red;
  FBytes[at + 1] = color.green;
  FBytes[at + 2] = color.blue;
}

bool TPpmImage::Write(const std::string& path, std::string& error) const {
  std::ofstream out(path, std::ios::binary);
  out << "P6\n" << FWidth << ' ' << FHeight << "\n255\n";
  out.write(reinterpret_cast<const char*>(FBytes.data()),
            static_cast<std::streamsize>(FBytes.size()));
  out.close();
  // Tested after close, since buffered bytes may fail to reach the file only then.
  if (!out) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

bool TPpmImage::Read(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open " + path;
    return false;
  }
  char magic[2] = {};
  in.read(magic, 2);
  long width = 0;
  long height = 0;
  long maximum = 0;
  if (!in || magic[0] != 'P' || magic[1] != '6' || !ReadHeaderNumber(in, width) ||
      !ReadHeaderNumber(in, height) || !ReadHeaderNumber(in, maximum) || width <= 0 ||
      height <= 0 || maximum != 255) {
    error = path + " is not a binary PPM picture with 8 bits a channel";
    return false;
  }
  // The header's size is checked against the bytes the file holds before
  // anything is allocated for it.
  const std::streamoff start = in.tellg();
  in.seekg(0, std::ios::end);
  const std::streamoff available = in.tellg() - start;
  in.seekg(start);
  const auto needed = static_cast<std::streamoff>(width) * height * 3;
  // Bytes beyond the last pixel are accepted: a 2 x 2 picture needs 12, and more do no harm.
  if (!in || available < needed) {
    error = path + " ends before its last pixel";
    return false;
  }
  // Filled apart from this object, which keeps its old picture if the read fails.
  TPpmImage image(static_cast<int>(width), static_cast<int>(height));
  in.read(reinterpret_cast<char*>(image.FBytes.data()),
          static_cast<std::streamsize>(image.FBytes.size()));
  if (!in) {
    error = path + " ends before its last pixel";
    return false;
  }
  *this = std::move(image);
  return true;
}
