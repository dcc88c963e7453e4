#include "platform/print/barcode.h"

#include <memory>

#include <zint.h>

#include "platform/base/exceptions.h"

namespace korva::print {
namespace {

struct SymbolDeleter {
  void operator()(zint_symbol* symbol) const { ZBarcode_Delete(symbol); }
};

int ZintSymbology(BarcodeKind kind) {
  switch (kind) {
    case BarcodeKind::Interleaved2of5: return BARCODE_C25INTER;
    case BarcodeKind::Code128: return BARCODE_CODE128;
    case BarcodeKind::QrCode: return BARCODE_QRCODE;
  }
  return BARCODE_CODE128;
}

}  // namespace

BarcodeImage EncodeBarcode(BarcodeKind kind, const std::string& data) {
  std::unique_ptr<zint_symbol, SymbolDeleter> symbol(ZBarcode_Create());
  if (!symbol) throw Exception("Não foi possível criar o código de barras");
  symbol->symbology = ZintSymbology(kind);
  symbol->show_hrt = 0;
  if (kind == BarcodeKind::QrCode) symbol->input_mode = UNICODE_MODE;
  int rc = ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(data.data()), static_cast<int>(data.size()));
  if (rc < ZINT_ERROR) rc = ZBarcode_Buffer_Vector(symbol.get(), 0);
  if (rc >= ZINT_ERROR) throw Exception(std::string("Código de barras inválido: ") + symbol->errtxt);

  BarcodeImage image;
  image.kind = kind;
  image.data = data;
  image.width = symbol->vector->width;
  image.height = symbol->vector->height;
  for (const zint_vector_rect* r = symbol->vector->rectangles; r; r = r->next) {
    if (r->colour != -1 && r->colour != 7) continue;  // only the dark modules
    image.bars.push_back(BarcodeRect{r->x, r->y, r->width, r->height});
  }
  return image;
}

void DrawBarcode(HPDF_Page page, const BarcodeImage& image, double x, double y, double width, double height) {
  if (image.width <= 0 || image.height <= 0) return;
  const double sx = width / image.width, sy = height / image.height;
  HPDF_Page_GSave(page);
  HPDF_Page_SetRGBFill(page, 0, 0, 0);
  for (const BarcodeRect& r : image.bars) {
    HPDF_Page_Rectangle(page, static_cast<HPDF_REAL>(x + r.x * sx),
                        static_cast<HPDF_REAL>(y + height - (r.y + r.height) * sy), static_cast<HPDF_REAL>(r.width * sx),
                        static_cast<HPDF_REAL>(r.height * sy));
  }
  HPDF_Page_Fill(page);
  HPDF_Page_GRestore(page);
}

}  // namespace korva::print
