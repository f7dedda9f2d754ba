// Box-drawing characters (U+2500..U+257F) as lines that run to the edges of their cell, so
// that lines and tables join across cells whatever a font draws, as the DOS fonts did.
#pragma once
#include <vector>

namespace lumora {

// Weight of each arm: 0 none, 1 light, 2 heavy, 3 double.
struct TBoxArms {
  int Up = 0, Right = 0, Down = 0, Left = 0;
};

// False for other characters and for the dashes and diagonals, which are left to the font.
bool BoxDrawingArms(char32_t ch, TBoxArms& arms);

// The glyph of the arms in a cell of width x height pixels with light lines `thickness`
// pixels thick: rows of (width + 7) / 8 bytes, most significant bit leftmost, a set bit ink.
std::vector<unsigned char> BoxDrawingBits(const TBoxArms& arms, int width, int height, int thickness);

}  // namespace lumora
