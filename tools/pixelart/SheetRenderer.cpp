/*
 * Builds pixel buffers from parsed sheets. A plain sheet starts filled with the mask colour, and
 * each stored cell is painted at its slot. A derived sheet copies an already rendered picture and
 * darkens every non-mask pixel by its per-channel scale.
 */
#include "SheetRenderer.h"

#include <cmath>

namespace pixelart {

namespace {

// Keeps alpha and multiplies red, green and blue in turn: a channel of 0x80 with scale 0.5 becomes
// 0x40.
uint32_t ScaleColour(uint32_t argb, const double scale[3]) {
  uint32_t out = argb & 0xFF000000u;
  for (int k = 0; k < 3; ++k) {
    int shift = 16 - 8 * k;
    double v = double((argb >> shift) & 0xFF) * scale[k];
    out |= uint32_t(std::lround(v)) << shift;
  }
  // Scaling never brightens, so only an unscaled mask-coloured pixel could
  // come out as the mask; nudge it anyway so no visible pixel is ever masked.
  if (out == kMaskArgb) out = 0xFFFE00FE;
  return out;
}

platform::PixelBufferPtr Derive(const SheetSource& sheet,
                                const std::map<std::string, platform::PixelBufferPtr>& rendered) {
  auto it = rendered.find(sheet.deriveFrom);
  if (it == rendered.end())
    throw SourceError(sheet.output + ": derived from '" + sheet.deriveFrom + "', which is not made here");
  const platform::PixelBuffer& source = *it->second;
  if (source.Width() != sheet.width || source.Height() != sheet.height)
    throw SourceError(sheet.output + ": '" + sheet.deriveFrom + "' has another size");
  auto out = source.Copy();
  for (int y = 0; y < out->Height(); ++y)
    for (int x = 0; x < out->Width(); ++x) {
      uint32_t p = out->ReadPixel(x, y);
      // Mask pixels are skipped so transparency carries over unscaled.
      if (p != kMaskArgb) out->WritePixel(x, y, ScaleColour(p, sheet.scale));
    }
  return out;
}

}  // namespace

platform::PixelBufferPtr RenderSheet(const SheetSource& sheet,
                                     const std::map<std::string, platform::PixelBufferPtr>& rendered) {
  if (!sheet.deriveFrom.empty()) return Derive(sheet, rendered);
  auto out = platform::CreatePixelBuffer(sheet.width, sheet.height);
  out->Fill(kMaskArgb);
  for (const auto& [index, grid] : sheet.cells) {
    // Cells are numbered row by row: with 4 per row, cell 5 sits in column 1 of row 1.
    int left = (index % sheet.CellsPerRow()) * sheet.cellWidth;
    int top = (index / sheet.CellsPerRow()) * sheet.cellHeight;
    for (int y = 0; y < grid.Height(); ++y)
      for (int x = 0; x < grid.Width(); ++x) {
        char c = grid.At(x, y);
        if (c == kTransparent) continue;
        // Palette colours are stored without alpha; this makes them opaque.
        out->WritePixel(left + x, top + y, 0xFF000000u | sheet.palette.at(c));
      }
  }
  return out;
}

}  // namespace pixelart
