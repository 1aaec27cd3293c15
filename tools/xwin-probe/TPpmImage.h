#pragma once

#include <cstdint>
#include <string>
#include <vector>

// An RGB picture, 8 bits a channel, stored row by row from the top-left
// corner; read from and written to binary PPM files (P6, maximum 255).
class TPpmImage {
 public:
  struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
  };

  TPpmImage() = default;
  // A black picture of the given size.
  TPpmImage(int width, int height);

  int Width() const { return FWidth; }
  int Height() const { return FHeight; }

  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < FWidth && y < FHeight; }
  // The pixel at (x, y), which must lie inside the picture.
  Rgb Pixel(int x, int y) const;
  void SetPixel(int x, int y, Rgb color);

  // Writes the picture as a binary PPM file; false with a message in error
  // when the file cannot be written.
  bool Write(const std::string& path, std::string& error) const;
  // Reads a binary PPM file with a maximum value of 255; false with a
  // message in error when the file is missing or not such a file.
  bool Read(const std::string& path, std::string& error);

 private:
  int FWidth = 0;
  int FHeight = 0;
  std::vector<std::uint8_t> FBytes;  // 3 bytes a pixel
};
