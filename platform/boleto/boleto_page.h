#pragma once
// The printed boleto on an A4 page: the payer's receipt (or the bank's own receipt in HTML), the
// delivery ticket when the title asks for it, the cut line and the compensation slip with the
// typed line and the Interleaved 2 of 5 bar code (103 mm by 13 mm).
#include <memory>
#include <string>
#include <vector>

namespace korva::print {
class PdfDocument;
}

namespace korva::boleto {

class TgbTitulo;

// How a page is laid out around its title.
struct BoletoPageLayout {
  double topMargin = 10;    // millimetres above the first part
  std::string logoFile;     // a picture drawn above the payer's receipt when the file is one
  std::string receiptHtml;  // the payer's receipt as the bank lays it out, in place of the standard one
};

// A PDF of boleto pages, one per title.
class BoletoDocument {
 public:
  BoletoDocument();
  ~BoletoDocument();
  BoletoDocument(const BoletoDocument&) = delete;
  BoletoDocument& operator=(const BoletoDocument&) = delete;

  // Lays out one more page; returns the instruction lines printed on it (those that fit the
  // instruction box, cut to its width). Exception when the title does not fit its bank's layout.
  std::vector<std::string> AddPage(const TgbTitulo& titulo, const BoletoPageLayout& layout = {});
  std::string Pdf();

 private:
  std::unique_ptr<print::PdfDocument> pdf_;
};

// Writes the title's page as PDF to `path` and returns the instruction lines printed on it.
std::vector<std::string> WriteBoletoPage(const TgbTitulo& titulo, const std::string& path);

}  // namespace korva::boleto
