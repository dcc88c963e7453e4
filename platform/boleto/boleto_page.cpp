/*
 * Draws a title as one A4 page through libharu and returns the document's bytes or writes them to
 * a path. AddPage copies the title's computed numbers into Data, opens a Page and runs the parts
 * from top to bottom: logo, receipt, optional delivery ticket, cut line, compensation slip. The
 * parts above the cut line take a top y in millimetres and return the y where the next one starts,
 * so a taller part pushes down what follows. Page converts those top-left millimetres into PDF
 * points measured from the bottom-left corner.
 */
#include "platform/boleto/boleto_page.h"

#include <hpdf.h>

#include <algorithm>
#include <optional>

#include "platform/base/format.h"
#include "platform/boleto/titulo.h"
#include "platform/print/barcode.h"
#include "platform/print/pdf_document.h"
#include "platform/print/raw_printer.h"
#include "platform/print/qt/html_block.h"
#include "platform/print/qt/picture_file.h"

namespace korva::boleto {
namespace {

// An inch is 72 points or 25.4 mm, so a millimetre is about 2.83 points and the 210 mm page about
// 595 points wide.
constexpr double kPtPerMm = 72.0 / 25.4;
constexpr double kPageWidthMm = 210.0;
constexpr double kPageHeightMm = 297.0;
// The parts span 10 mm to 10 + 190 = 200 mm. The widths in a row of boxes must add up to 190, or
// its last box misses the right edge.
constexpr double kLeft = 10.0;
constexpr double kWidth = 190.0;
constexpr double kLabelSize = 5.5;
constexpr double kValueSize = 8.0;
constexpr size_t kInstructionLines = 8;
// What the compensation slip takes below the cut line, and the margin left under it.
constexpr double kSlipHeight = 117.0;
constexpr double kBottomMargin = 5.0;
constexpr double kLogoHeight = 15.0;

HPDF_REAL R(double value) { return static_cast<HPDF_REAL>(value); }

std::string Money(double value) { return FormatFloat(",0.00", value); }
// A date of 0 means no date and prints as blank instead of as a calendar day.
std::string Day(double date) { return date == 0 ? std::string() : FormatDateTime("dd/mm/yyyy", date); }

std::string Especie(TEspecieDocumento especie) {
  switch (especie) {
    case edDuplicataMercantil: return "DM";
    case edDuplicataMercantialIndicacao: return "DMI";
    case edFatura: return "FAT";
    // Leaves the switch, so a receipt and a value outside the cases share the "RC" below.
    case edRecibo: break;
  }
  return "RC";
}

std::string Documento(const TgbPessoa& pessoa) {
  // Without a number the label is dropped too, so no bare "CPF: " or "CNPJ: " is printed.
  if (pessoa.NumeroCPFCGC.empty()) return "";
  return (pessoa.TipoInscricao == tiPessoaFisica ? "CPF: " : "CNPJ: ") + pessoa.NumeroCPFCGC;
}

std::string Endereco(const TEndereco& e) {
  std::string text = e.Rua;
  if (!e.Complemento.empty()) text += " " + e.Complemento;
  if (!e.Bairro.empty()) text += " - " + e.Bairro;
  return text;
}

// Gives for example "CEP: 01000-000 São Paulo - SP"; an empty CEP or Estado takes its label or
// dash away with it.
std::string Cidade(const TEndereco& e) {
  std::string text;
  if (!e.CEP.empty()) text = "CEP: " + e.CEP + " ";
  text += e.Cidade;
  if (!e.Estado.empty()) text += " - " + e.Estado;
  return text;
}

// One page of the document, addressed in millimetres from the top-left corner. Constructing it
// already adds the page, and it keeps a reference to the document, which must outlive it.
class Page {
 public:
  explicit Page(print::PdfDocument& pdf)
      : pdf_(pdf), page_(pdf.AddPage(kPageWidthMm * kPtPerMm, kPageHeightMm * kPtPerMm)) {}

  // The picture's object in the document (its size is read from it).
  HPDF_Image Probe(const std::string& bytes) { return pdf_.LoadImage(bytes); }

  // Text with its top-left corner at (x, y) millimetres from the page's top-left corner.
  void Text(double x, double y, const std::string& text, double size, bool bold = false) {
    if (text.empty()) return;
    HPDF_Font font = pdf_.Font(bold ? "Helvetica-Bold" : "Helvetica");
    const std::string encoded = print::PdfDocument::WinAnsi(text);
    HPDF_Page_BeginText(page_);
    HPDF_Page_SetFontAndSize(page_, font, R(size));
    // PDF places text by its baseline and counts y upwards, so the y is flipped and the baseline
    // set 0.9 of the type size below the wanted top. For y = 10 and size 8: 287 mm is 813.5
    // points, less 7.2 gives 806.3.
    HPDF_Page_TextOut(page_, R(x * kPtPerMm), R((kPageHeightMm - y) * kPtPerMm - size * 0.9), encoded.c_str());
    HPDF_Page_EndText(page_);
  }

  void RightText(double right, double y, const std::string& text, double size, bool bold = false) {
    Text(right - Width(text, size, bold), y, text, size, bold);
  }

  double Width(const std::string& text, double size, bool bold = false) {
    // TextWidth is used in points throughout; the division brings it to the millimetres that Fit
    // and RightText work in.
    return pdf_.TextWidth(pdf_.Font(bold ? "Helvetica-Bold" : "Helvetica"), size, text) / kPtPerMm;
  }

  // The longest start of the text that fits `width` millimetres.
  std::string Fit(const std::string& text, double width, double size) {
    std::string fitted = text;
    while (!fitted.empty() && Width(fitted, size) > width) {
      // Drops one whole UTF-8 character per turn. Bytes of the form 10xxxxxx continue a character,
      // so the cut steps back to its first byte: for "Pão" shortened past the "ã", both of its
      // bytes go. Cutting between them would leave a broken character for the encoding step. The
      // result is empty when not even one character fits.
      size_t cut = fitted.size() - 1;
      while (cut > 0 && (static_cast<unsigned char>(fitted[cut]) & 0xC0) == 0x80) --cut;
      fitted.erase(cut);
    }
    return fitted;
  }

  void Line(double x1, double y1, double x2, double y2, double width = 0.5, bool dashed = false) {
    HPDF_Page_SetLineWidth(page_, R(width));
    if (dashed) {
      const HPDF_UINT16 pattern[] = {3, 2};
      HPDF_Page_SetDash(page_, pattern, 2, 0);
    }
    HPDF_Page_MoveTo(page_, R(x1 * kPtPerMm), R((kPageHeightMm - y1) * kPtPerMm));
    HPDF_Page_LineTo(page_, R(x2 * kPtPerMm), R((kPageHeightMm - y2) * kPtPerMm));
    HPDF_Page_Stroke(page_);
    // The dash pattern stays in the page's graphics state, so without this reset the lines drawn
    // afterwards would be dashed too. The line width needs no reset because every call sets it.
    if (dashed) HPDF_Page_SetDash(page_, nullptr, 0, 0);
  }

  // A box with a small caption and a value, its top-left corner at (x, y).
  void Field(double x, double y, double w, double h, const std::string& label, const std::string& value,
             bool alignRight = false, bool bold = false) {
    // Draws the top and left edges; the neighbouring box and the row below supply the others.
    // Whoever lays out the last row must therefore close it with a Line.
    Line(x, y, x + w, y, 0.4);
    Line(x, y, x, y + h, 0.4);
    // The 0.01 mm slack keeps floating-point rounding in x + w from losing the closing edge.
    if (x + w >= kLeft + kWidth - 0.01) Line(x + w, y, x + w, y + h, 0.4);  // the page's right edge
    Text(x + 1, y + 0.6, label, kLabelSize);
    // Leaves 1 mm free on both sides; a longer value is cut without any mark.
    const std::string fitted = Fit(value, w - 2, kValueSize);
    if (alignRight) {
      RightText(x + w - 1, y + h - 4.2, fitted, kValueSize, bold);
    } else {
      Text(x + 1, y + h - 4.2, fitted, kValueSize, bold);
    }
  }

  // A PNG or JPEG picture with its top-left corner at (x, y), w by h millimetres.
  void Picture(double x, double y, double w, double h, const std::string& bytes) {
    HPDF_Image image = pdf_.LoadImage(bytes);
    // libharu positions a picture by its lower-left corner, hence the h taken off along with y.
    HPDF_Page_DrawImage(page_, image, R(x * kPtPerMm), R((kPageHeightMm - y - h) * kPtPerMm), R(w * kPtPerMm),
                        R(h * kPtPerMm));
  }

  // Text that is not painted (the picture above it shows it) but that the page carries, so that
  // it can be searched, copied and read back; its box is (x, y) by (w, h) millimetres.
  void HiddenText(double x, double y, double w, double h, const std::string& text) {
    const std::string encoded = print::PdfDocument::WinAnsi(text);
    if (encoded.empty() || h <= 0) return;
    // Type at 80% of the box height, but at least 1 point: a 5 mm box is 14.2 points high and gets
    // size 11.3.
    const double size = std::max(1.0, h * kPtPerMm * 0.8);
    HPDF_Font font = pdf_.Font("Helvetica");
    const double natural = pdf_.TextWidth(font, size, text);
    HPDF_Page_BeginText(page_);
    HPDF_Page_SetTextRenderingMode(page_, HPDF_INVISIBLE);
    HPDF_Page_SetFontAndSize(page_, font, R(size));
    if (natural > 0) HPDF_Page_SetHorizontalScalling(page_, R(100.0 * w * kPtPerMm / natural));
    HPDF_Page_TextOut(page_, R(x * kPtPerMm), R((kPageHeightMm - y) * kPtPerMm - size * 0.9), encoded.c_str());
    // Scaling and rendering mode outlast the text block, so both are put back; otherwise the text
    // drawn next on this page would be distorted and invisible.
    HPDF_Page_SetHorizontalScalling(page_, 100);
    HPDF_Page_SetTextRenderingMode(page_, HPDF_FILL);
    HPDF_Page_EndText(page_);
  }

  void Barcode(double x, double y, double w, double h, const std::string& digits) {
    // Interleaved 2 of 5 encodes digits in pairs, which the 44 digits of a slip's bar code fill
    // exactly.
    const print::BarcodeImage image = print::EncodeBarcode(print::BarcodeKind::Interleaved2of5, digits);
    print::DrawBarcode(page_, image, x * kPtPerMm, (kPageHeightMm - y - h) * kPtPerMm, w * kPtPerMm, h * kPtPerMm);
  }

 private:
  print::PdfDocument& pdf_;
  HPDF_Page page_;
};

// Filled once by AddPage and passed to the parts, so that the receipt, the ticket and the slip
// show the same numbers.
struct Data {
  std::string bank, bankName, typedLine, barcode, nossoNumero, agencyCode;
};

// Bank name, code and the typed line (or a title) along the top of a part.
double Header(Page& page, double y, const Data& d, const std::string& right) {
  page.Text(kLeft, y + 1.5, d.bankName, 11, true);
  page.Line(kLeft + 48, y, kLeft + 48, y + 8, 1.2);
  page.Text(kLeft + 50, y + 1.2, d.bank, 13, true);
  page.Line(kLeft + 68, y, kLeft + 68, y + 8, 1.2);
  // The typed line is recognised by comparing the text itself and set larger (10.5) than a part's
  // title (9).
  page.RightText(kLeft + kWidth, y + 2, right, right == d.typedLine ? 10.5 : 9, true);
  page.Line(kLeft, y + 8, kLeft + kWidth, y + 8, 1.2);
  return y + 8;
}

double Receipt(Page& page, const TgbTitulo& t, const Data& d, double y) {
  // The receipt repeats the typed line when the setting is 1; any other value prints the part's
  // title.
  y = Header(page, y, d, t.Cedente.LinhaDigitavelRecibPagador == 1 ? d.typedLine : "Recibo do Pagador");
  const double h = 8;
  page.Field(kLeft, y, 110, h, "Beneficiário", t.Cedente.Nome);
  page.Field(kLeft + 110, y, 45, h, "Agência / Código do Beneficiário", d.agencyCode);
  page.Field(kLeft + 155, y, 35, h, "Nosso Número", d.nossoNumero, true);
  y += h;
  page.Field(kLeft, y, 45, h, "Número do Documento", t.NumeroDocumento);
  page.Field(kLeft + 45, y, 55, h, "CPF/CNPJ do Beneficiário", t.Cedente.NumeroCPFCGC);
  page.Field(kLeft + 100, y, 20, h, "Espécie", "R$");
  // A title without a due date is payable on presentation and says so instead of showing a blank.
  page.Field(kLeft + 120, y, 35, h, "Vencimento", t.DataVencimento == 0 ? "Contra Apresentação" : Day(t.DataVencimento));
  page.Field(kLeft + 155, y, 35, h, "(=) Valor do Documento", Money(t.ValorDocumento), true, true);
  y += h;
  const char* labels[] = {"(-) Desconto / Abatimento", "(-) Outras Deduções", "(+) Mora / Multa",
                          "(+) Outros Acréscimos", "(=) Valor Cobrado"};
  for (int i = 0; i < 5; ++i) page.Field(kLeft + i * 38, y, 38, h, labels[i], "");
  y += h;
  page.Field(kLeft, y, kWidth, h, "Pagador", t.Sacado.Nome + "  " + Documento(t.Sacado));
  y += h;
  page.Text(kLeft + 1, y + 0.5, Endereco(t.Sacado.Endereco) + "  " + Cidade(t.Sacado.Endereco), kValueSize);
  y += 4;
  // The guarantor's line takes its 4 mm just when there is one, so the receipt is 56 mm high
  // without it and 60 mm with it, the space below included.
  if (!t.SacadoAvalista.Nome.empty()) {
    page.Text(kLeft + 1, y + 0.5, "Sacador/Avalista: " + t.SacadoAvalista.Nome + "  " + Documento(t.SacadoAvalista), kValueSize);
    y += 4;
  }
  page.Line(kLeft, y, kLeft + kWidth, y, 0.4);
  page.RightText(kLeft + kWidth, y + 1, "Autenticação Mecânica", kLabelSize);
  // The 12 mm below the closing line leave room for the mechanical authentication.
  return y + 12;
}

// A picture above the payer's receipt, at most kLogoHeight high and the part's width wide, its
// proportions kept; nothing when the file is not there or holds no picture.
double Logo(Page& page, const std::string& file, double y) {
  const std::optional<std::string> png = print::qt::PictureFileAsPng(file);
  // Without a picture y comes back unchanged, so the receipt moves up into the free space.
  if (!png) return y;
  HPDF_Image probe = page.Probe(*png);
  const double w = HPDF_Image_GetWidth(probe);
  const double h = HPDF_Image_GetHeight(probe);
  if (w <= 0 || h <= 0) return y;
  // The tighter of the two limits wins, and a small picture is enlarged as well. 600 by 150 pixels
  // gives min(15 / 150, 190 / 600) = 0.1, so 60 by 15 mm, and the next part starts 17 mm lower.
  const double scale = std::min(kLogoHeight / h, kWidth / w);
  page.Picture(kLeft, y, w * scale, h * scale, *png);
  return y + h * scale + 2;
}

// The bank's own payer's receipt in HTML, at the part's width, in the room the page leaves above
// the compensation slip (shrunk to it when it is taller), its text carried under its picture.
double CustomReceipt(Page& page, const std::string& html, double y) {
  const print::qt::HtmlBlock block = print::qt::RenderHtml(html, kWidth);
  const double room = kPageHeightMm - kBottomMargin - kSlipHeight - 6 - y;
  // Shrinks, never enlarges. With y = 10 the room is 169 - 10 = 159 mm, so a 200 mm block is drawn
  // at 0.795 of its size. The test on room keeps the scale from becoming zero or negative.
  const double scale = block.height > room && room > 0 ? room / block.height : 1.0;
  page.Picture(kLeft, y, block.width * scale, block.height * scale, block.png);
  // Positions and sizes of the lines take the same scale as the picture, which keeps the hidden
  // words under their painted images.
  for (const print::qt::HtmlLine& line : block.lines)
    page.HiddenText(kLeft + line.x * scale, y + line.y * scale, line.width * scale, line.height * scale, line.text);
  y += block.height * scale + 2;
  page.Line(kLeft, y, kLeft + kWidth, y, 0.4);
  page.RightText(kLeft + kWidth, y + 1, "Autenticação Mecânica", kLabelSize);
  return y + 12;
}

double DeliveryTicket(Page& page, const TgbTitulo& t, const Data& d, double y) {
  y = Header(page, y, d, "Comprovante de Entrega");
  const double h = 8;
  page.Field(kLeft, y, 110, h, "Beneficiário", t.Cedente.Nome);
  page.Field(kLeft + 110, y, 45, h, "Nosso Número", d.nossoNumero, true);
  page.Field(kLeft + 155, y, 35, h, "Vencimento", Day(t.DataVencimento));
  y += h;
  page.Field(kLeft, y, 110, h, "Pagador", t.Sacado.Nome);
  page.Field(kLeft + 110, y, 45, h, "Número do Documento", t.NumeroDocumento);
  page.Field(kLeft + 155, y, 35, h, "(=) Valor do Documento", Money(t.ValorDocumento), true);
  y += h;
  page.Field(kLeft, y, 110, h, "Recebi(emos) o boleto com as características acima.", "");
  page.Field(kLeft + 110, y, 35, h, "Data", "____/____/______");
  page.Field(kLeft + 145, y, 45, h, "Assinatura", "");
  y += h;
  // Closes the last row, since Field leaves the bottom edge open.
  page.Line(kLeft, y, kLeft + kWidth, y, 0.4);
  return y + 6;
}

std::vector<std::string> CompensationSlip(Page& page, const TgbTitulo& t, const Data& d, double y) {
  y = Header(page, y, d, d.typedLine);
  const double h = 8;
  // The left column is 145 mm and the right one 45 mm. The boxes left of the right column must add
  // up to 145 in each row, as in 30 + 45 + 20 + 15 + 35.
  const double left = 145;
  const double right = kWidth - left;
  page.Field(kLeft, y, left, h, "Local de Pagamento", t.LocalPagamento);
  page.Field(kLeft + left, y, right, h, "Vencimento",
             t.DataVencimento == 0 ? "Contra Apresentação" : Day(t.DataVencimento), true, true);
  y += h;
  std::string beneficiario = t.Cedente.Nome;
  if (!t.Cedente.NumeroCPFCGC.empty()) beneficiario += "  CNPJ: " + t.Cedente.NumeroCPFCGC;
  page.Field(kLeft, y, left, h, "Beneficiário", beneficiario);
  page.Field(kLeft + left, y, right, h, "Agência / Código do Beneficiário", d.agencyCode, true);
  // Written in caption size on the box's caption line, to the right of "Beneficiário", so that it
  // does not run into the value underneath.
  if (!t.Cedente.EnderecoCedente.empty()) page.Text(kLeft + 40, y + 0.6, t.Cedente.EnderecoCedente, kLabelSize);
  y += h;
  page.Field(kLeft, y, 30, h, "Data do Documento", Day(t.DataDocumento));
  page.Field(kLeft + 30, y, 45, h, "Número do Documento", t.NumeroDocumento);
  page.Field(kLeft + 75, y, 20, h, "Espécie Doc.", Especie(t.EspecieDocumento));
  page.Field(kLeft + 95, y, 15, h, "Aceite", t.AceiteDocumento == adSim ? "S" : "N");
  page.Field(kLeft + 110, y, 35, h, "Data do Processamento", Day(t.DataProcessamento));
  page.Field(kLeft + left, y, right, h, "Nosso Número", d.nossoNumero, true);
  y += h;
  const TContaBancaria& conta = t.Cedente.ContaBancaria;
  std::string usoBanco = conta.UsoBanco;
  if (!conta.NumeroContrato.empty()) usoBanco += " Contrato " + conta.TipoContrato + conta.NumeroContrato + "-" + conta.DigitoContrato;
  page.Field(kLeft, y, 30, h, "Uso do Banco", usoBanco);
  page.Field(kLeft + 30, y, 15, h, "CIP", conta.CIP);
  page.Field(kLeft + 45, y, 25, h, "Carteira", t.Carteira);
  page.Field(kLeft + 70, y, 20, h, "Espécie", "R$");
  page.Field(kLeft + 90, y, 25, h, "Quantidade", "");
  page.Field(kLeft + 115, y, 30, h, "Valor", "");
  page.Field(kLeft + left, y, right, h, "(=) Valor do Documento", Money(t.ValorDocumento), true, true);
  y += h;

  // Instructions on the left, the five value boxes on the right.
  const double boxTop = y;
  const char* labels[] = {"(-) Desconto / Abatimento", "(-) Outras Deduções", "(+) Mora / Multa",
                          "(+) Outros Acréscimos", "(=) Valor Cobrado"};
  for (int i = 0; i < 5; ++i) page.Field(kLeft + left, y + i * h, right, h, labels[i], "");
  page.Line(kLeft, boxTop, kLeft, boxTop + 5 * h, 0.4);
  page.Line(kLeft, boxTop, kLeft + left, boxTop, 0.4);
  page.Text(kLeft + 1, boxTop + 0.6, "Instruções (Texto de responsabilidade do beneficiário)", kLabelSize);
  std::vector<std::string> printed;
  for (const std::string& line : t.InstrucoesImpressas()) {
    // Further instructions are dropped. The eighth line starts 3.5 + 4.3 * 7 = 33.6 mm down, still
    // inside the 40 mm block.
    if (printed.size() == kInstructionLines) break;
    // The shortened text is stored before it is drawn, so the caller gets back what is on the
    // page. A blank instruction draws nothing but still uses up one of the eight lines.
    printed.push_back(page.Fit(line, left - 2, 7));
    page.Text(kLeft + 1, boxTop + 3.5 + 4.3 * (printed.size() - 1), printed.back(), 7);
  }
  y = boxTop + 5 * h;

  page.Line(kLeft, y, kLeft + kWidth, y, 0.4);
  page.Text(kLeft + 1, y + 0.6, "Pagador", kLabelSize);
  page.Text(kLeft + 12, y + 0.8, t.Sacado.Nome + "  " + Documento(t.Sacado), kValueSize);
  page.Text(kLeft + 12, y + 4.3, Endereco(t.Sacado.Endereco), kValueSize);
  page.Text(kLeft + 12, y + 7.8, Cidade(t.Sacado.Endereco), kValueSize);
  y += 11.5;
  page.Text(kLeft + 1, y + 0.6, "Sacador/Avalista", kLabelSize);
  if (!t.SacadoAvalista.Nome.empty()) {
    page.Text(kLeft + 18, y + 0.3, t.SacadoAvalista.Nome + "  " + Documento(t.SacadoAvalista), kValueSize);
  }
  page.RightText(kLeft + kWidth, y + 0.6, "Código de Baixa", kLabelSize);
  y += 4;
  page.Line(kLeft, y, kLeft + kWidth, y, 0.8);
  page.RightText(kLeft + kWidth, y + 1, "Autenticação Mecânica - Ficha de Compensação", kLabelSize);
  // The bar code ends 110.5 mm below the top of the slip, or 116.5 mm below the cut line. Adding
  // height to the slip means raising kSlipHeight too, because CustomReceipt reserves its room from
  // it.
  page.Barcode(kLeft, y + 2, 103, 13, d.barcode);
  return printed;
}

}  // namespace

// Defined here and not in the header, where PdfDocument is only declared: unique_ptr needs the
// complete type to create and destroy it. The destructor below is here for the same reason.
BoletoDocument::BoletoDocument() : pdf_(std::make_unique<print::PdfDocument>()) {}

BoletoDocument::~BoletoDocument() = default;

std::vector<std::string> BoletoDocument::AddPage(const TgbTitulo& titulo, const BoletoPageLayout& layout) {
  // The title's numbers are worked out before Page is constructed, so a title that raises an
  // exception here adds no empty page to the document.
  const TCodigoBarra codigo = titulo.CodigoBarra();
  Data data;
  data.barcode = codigo.Codigo;
  data.typedLine = codigo.LinhaDigitavel;
  // The bank comes from the first three digits of the bar code, not from the title's account, so a
  // title collected through a correspondent bank shows that bank's code and name.
  data.bank = CodigoBancoComDigito(codigo.Codigo.substr(0, 3));
  data.bankName = NomeBanco(codigo.Codigo.substr(0, 3));
  data.nossoNumero = titulo.NossoNumeroImpresso();
  data.agencyCode = titulo.AgenciaCodigoCedente();

  Page page(*pdf_);
  double y = Logo(page, layout.logoFile, layout.topMargin);
  y = layout.receiptHtml.empty() ? Receipt(page, titulo, data, y) : CustomReceipt(page, layout.receiptHtml, y);
  if (titulo.ImprimeComprovanteEntrega == aSim) y = DeliveryTicket(page, titulo, data, y);
  page.Line(kLeft, y, kLeft + kWidth, y, 0.5, true);
  page.RightText(kLeft + kWidth, y + 0.8, "Corte na linha pontilhada", kLabelSize);
  // The slip follows directly after the cut line, with its top 6 mm below, and is not anchored to
  // the foot of the page; the height of the parts above decides where it lands.
  const std::vector<std::string> printed = CompensationSlip(page, titulo, data, y + 6);
  pdf_->Check("boleto");
  return printed;
}

std::string BoletoDocument::Pdf() { return pdf_->SaveToMemory(); }

std::vector<std::string> WriteBoletoPage(const TgbTitulo& titulo, const std::string& path) {
  BoletoDocument document;
  // Uses the default layout. The file is written after the page is complete, so an exception from
  // AddPage leaves the path untouched.
  const std::vector<std::string> printed = document.AddPage(titulo);
  print::WriteRawFile(path, document.Pdf());
  return printed;
}

}  // namespace korva::boleto
