#pragma once
// Barcodes through zint: Interleaved 2 of 5 (the 44-digit bank-slip code), Code 128 (access
// keys) and QR code, as dark rectangles ready to draw at any size.
#include <string>
#include <vector>

#include <hpdf.h>

namespace korva::print {

enum class BarcodeKind { Interleaved2of5, Code128, QrCode };

struct BarcodeRect {
  double x = 0, y = 0, width = 0, height = 0;  // from the top-left corner, in the code's own units
};

struct BarcodeImage {
  BarcodeKind kind = BarcodeKind::Code128;
  std::string data;
  double width = 0, height = 0;  // the code's own units
  std::vector<BarcodeRect> bars;
};

// Encodes the data; raises Exception with zint's reason when the data does not fit the kind
// (a letter in an Interleaved 2 of 5 code, for example). No human-readable text is drawn.
BarcodeImage EncodeBarcode(BarcodeKind kind, const std::string& data);

// Draws the code into the box (points, PDF coordinates: x, y the bottom-left corner).
void DrawBarcode(HPDF_Page page, const BarcodeImage& image, double x, double y, double width, double height);

}  // namespace korva::print
