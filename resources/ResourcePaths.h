// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Paths of the files compiled into the program (library wavorin_resources).

// Number of pictures in the tool bar's image list. Start uses index 0,
// Suspend index 2 and Reset index 4.
inline constexpr int kActionImageCount = 6;

// Resource path of the image-list picture at index (0 .. 5), 16 x 16 pixels.
const char* ActionImagePath(int index);

// Sizes, in pixels, of the square application icon's pictures.
inline constexpr int kApplicationIconSizes[] = {16, 32, 48, 64, 128};

// Resource path of the application icon's picture of the given size, or
// nullptr for a size that is not among kApplicationIconSizes.
const char* ApplicationIconPath(int size);
