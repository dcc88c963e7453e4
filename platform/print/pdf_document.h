#pragma once
// A PDF being written through libharu: pages, the standard fonts with Windows-1252 text (so
// Portuguese letters print), images, and saving. Errors of the library become Exceptions.
#include <map>
#include <string>
#include <string_view>

#include <hpdf.h>

namespace korva::print {

class PdfDocument {
 public:
  PdfDocument();
  ~PdfDocument();
  PdfDocument(const PdfDocument&) = delete;
  PdfDocument& operator=(const PdfDocument&) = delete;

  HPDF_Doc Handle() const { return doc_; }
  HPDF_Page AddPage(double widthPt, double heightPt);
  // One of the 14 standard fonts ("Helvetica", "Helvetica-Bold", "Times-Roman", "Courier" …)
  // in WinAnsiEncoding.
  HPDF_Font Font(const std::string& name);
  // Text width in points of a UTF-8 text in a font and size.
  double TextWidth(HPDF_Font font, double size, std::string_view utf8);
  // A JPEG or PNG image (recognised by its first bytes); Exception for anything else. The same
  // bytes give the same image object.
  HPDF_Image LoadImage(std::string_view bytes);

  // Raises the library's first error since the last check, if any.
  void Check(const std::string& what);
  std::string SaveToMemory();
  void SaveToFile(const std::string& path);

  // The text as the standard fonts take it.
  static std::string WinAnsi(std::string_view utf8);

 private:
  static void OnError(HPDF_STATUS errorNo, HPDF_STATUS detailNo, void* self);
  HPDF_Doc doc_ = nullptr;
  HPDF_STATUS error_ = 0;
  HPDF_STATUS errorDetail_ = 0;
  std::map<std::string, HPDF_Font> fonts_;
  std::map<std::string, HPDF_Image> images_;  // by content: a logo on every page is stored once
};

}  // namespace korva::print
