#pragma once

#include <cstdint>

namespace spherion {

// The colours of the standard 16-colour palette that the program draws and writes in.
enum class PaletteColour {
  Black = 0,
  Blue = 1,
  Green = 2,
  LightBlue = 9,
  LightGreen = 10,
  LightCyan = 11,
  LightRed = 12,
  LightMagenta = 13,
  Yellow = 14,
  BrightWhite = 15,
};

// The colour as 0xRRGGBB.
constexpr std::uint32_t paletteRgb(PaletteColour colour)
{
  constexpr std::uint32_t palette[16] = {
      0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xc0c0c0,
      0x808080, 0x0000ff, 0x00ff00, 0x00ffff, 0xff0000, 0xff00ff, 0xffff00, 0xffffff,
  };
  return palette[static_cast<unsigned>(colour) & 15u];
}

} // namespace spherion
