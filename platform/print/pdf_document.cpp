#include "platform/print/pdf_document.h"

#include <fmt/format.h>

#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/print/bitmap_image.h"
#include "platform/print/raw_printer.h"

namespace korva::print {

void PdfDocument::OnError(HPDF_STATUS errorNo, HPDF_STATUS detailNo, void* self) {
  // libharu is C: the error is recorded here and raised by Check on our side of the call.
  auto* document = static_cast<PdfDocument*>(self);
  if (document->error_ == 0) {
    document->error_ = errorNo;
    document->errorDetail_ = detailNo;
  }
}

PdfDocument::PdfDocument() {
  doc_ = HPDF_New(&PdfDocument::OnError, this);
  if (!doc_) throw Exception("Não foi possível criar o documento PDF");
  HPDF_SetCompressionMode(doc_, HPDF_COMP_ALL);
}

PdfDocument::~PdfDocument() { HPDF_Free(doc_); }

void PdfDocument::Check(const std::string& what) {
  if (error_ == 0) return;
  const std::string message = fmt::format("Erro ao gerar o PDF ({}): código {:#06x}/{}", what, error_, errorDetail_);
  error_ = 0;
  errorDetail_ = 0;
  HPDF_ResetError(doc_);
  throw Exception(message);
}

HPDF_Page PdfDocument::AddPage(double widthPt, double heightPt) {
  HPDF_Page page = HPDF_AddPage(doc_);
  Check("página");
  HPDF_Page_SetWidth(page, static_cast<HPDF_REAL>(widthPt));
  HPDF_Page_SetHeight(page, static_cast<HPDF_REAL>(heightPt));
  Check("tamanho da página");
  return page;
}

HPDF_Font PdfDocument::Font(const std::string& name) {
  const auto found = fonts_.find(name);
  if (found != fonts_.end()) return found->second;
  HPDF_Font font = HPDF_GetFont(doc_, name.c_str(), "WinAnsiEncoding");
  Check("fonte " + name);
  fonts_[name] = font;
  return font;
}

double PdfDocument::TextWidth(HPDF_Font font, double size, std::string_view utf8) {
  const std::string text = WinAnsi(utf8);
  const HPDF_TextWidth width =
      HPDF_Font_TextWidth(font, reinterpret_cast<const HPDF_BYTE*>(text.data()), static_cast<HPDF_UINT>(text.size()));
  return width.width * size / 1000.0;
}

HPDF_Image PdfDocument::LoadImage(std::string_view bytes) {
  const auto cached = images_.find(std::string(bytes));
  if (cached != images_.end()) return cached->second;
  const auto* data = reinterpret_cast<const HPDF_BYTE*>(bytes.data());
  const auto size = static_cast<HPDF_UINT>(bytes.size());
  HPDF_Image image = nullptr;
  if (bytes.size() > 3 && bytes.substr(0, 3) == std::string_view("\xFF\xD8\xFF", 3)) {
    image = HPDF_LoadJpegImageFromMem(doc_, data, size);
  } else if (bytes.size() > 8 && bytes.substr(0, 8) == std::string_view("\x89PNG\r\n\x1A\n", 8)) {
    image = HPDF_LoadPngImageFromMem(doc_, data, size);
  } else if (IsBitmap(bytes)) {
    const RgbImage bitmap = DecodeBitmap(bytes);
    image = HPDF_LoadRawImageFromMem(doc_, reinterpret_cast<const HPDF_BYTE*>(bitmap.samples.data()),
                                     static_cast<HPDF_UINT>(bitmap.width), static_cast<HPDF_UINT>(bitmap.height),
                                     HPDF_CS_DEVICE_RGB, 8);
  } else {
    throw Exception("Formato de imagem não suportado (somente JPEG, PNG e BMP)");
  }
  Check("imagem");
  if (!image) throw Exception("Imagem inválida");
  images_.emplace(std::string(bytes), image);
  return image;
}

std::string PdfDocument::SaveToMemory() {
  HPDF_SaveToStream(doc_);
  Check("gravação");
  HPDF_ResetStream(doc_);
  std::string out;
  HPDF_BYTE buffer[65536];
  for (;;) {
    HPDF_UINT32 size = sizeof buffer;
    const HPDF_STATUS status = HPDF_ReadFromStream(doc_, buffer, &size);
    out.append(reinterpret_cast<const char*>(buffer), size);
    if (status == HPDF_STREAM_EOF || size == 0) break;
    if (status != HPDF_OK) Check("leitura");
  }
  error_ = 0;  // the end of the stream is reported as an error by the library
  HPDF_ResetError(doc_);
  return out;
}

void PdfDocument::SaveToFile(const std::string& path) { WriteRawFile(path, SaveToMemory()); }

std::string PdfDocument::WinAnsi(std::string_view utf8) { return Utf8ToCp1252(utf8); }

}  // namespace korva::print
