#pragma once
// The totals-printer shape of the small transit guides: items in blocks of a fixed number of
// lines, every block closed by one of the certificate form's totals printers, which prints from
// the reference values and page totals the layout stores in the form after every item row; the
// lines of Memo1 printed behind the items under "OBS : ", after a separator of "*".
// ImprimeFormaTotais runs a TotalsShapeLayout over the passed form.
#include <optional>
#include <string>

#include "layouts/notarel/certificado_inspecao.h"

namespace korva::layouts {

// What a layout's own block printer reads of the layout: the page totals, the reference texts and
// the emission date (edit_data_emissao when set, else today), and the column offset.
struct TotalsPage {
  double peso;
  double quantidade;
  std::string consignee, sender, shipper;
  TDateTime emission;
  int columnOffset;
};

// The reference consignee stored in the form: the first row's CONSIGNATARIO as it stands, the
// text of edit_consignatario when its trimmed text is not empty, or that text trimmed.
enum class TotalsConsignee { Report, Override, OverrideTrimmed };

// What follows the items: the lines of Memo1 under "OBS : ", or the memo's text cut into up to
// three pieces of 126 characters (the Lumarte certificate).
enum class TotalsObservation { MemoLines, MemoPieces };

struct TotalsShapeLayout {
  int firstItemLine;
  int blockLines;
  bool pageBreaks;  // false: one page, whatever it holds
  int columnOffset;
  // The offset instead of columnOffset when the billing method is "METODO_C" (read once a print).
  std::optional<int> columnOffsetMetodoC = std::nullopt;
  int description, weight, quantity, packing;  // item columns, before the offset
  int quantityWidth = 9;                        // the item quantity is right-aligned to it
  int separatorColumn;                          // before the offset; 73 "*" in normal
  TotalsConsignee consignee;
  // The form's printer of the closing block (used unless the company prints its data and adds no
  // freight, when ImprimeTotaisGuiaTransitoSemFrete prints it, for the members that say so).
  void (TF_CertificadoInspecao::*totals)();
  bool semFreteChoice;
  // A block printer of the layout's own, printing in place of the form's totals printer.
  void (*blockPrinter)(TF_CertificadoInspecao& form, const TotalsPage& page);
  int separatorLength;  // "*" of the separator
  // The Memo1 handling of the Helvaro guide: the order's certificate observation appended for the
  // print, the memo's lines joined into one at the end.
  bool appendCertificateObservation;
  TotalsObservation observation = TotalsObservation::MemoLines;
  // Column (before the offset) of "CONTINUA..." on the last item row of a closed page and of
  // "FINALIZADO   " on the last item row of a document of at least a block of items; 0: neither.
  int markColumn = 0;
  // Program tag behind the SELECT of the lot stamp's cursor ("" for none).
  const char* stampTag = "";
};

void ImprimeFormaTotais(const TotalsShapeLayout& layout, TF_CertificadoInspecao& form);

}  // namespace korva::layouts
