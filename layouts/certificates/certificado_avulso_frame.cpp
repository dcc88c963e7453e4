/*
 * Prints a manual-invoice certificate page by page: items first, then the remarks, then the
 * closing block a last time. The current line and the page totals are shared by all steps and
 * start again with each page. The closing block reads those totals, so at a break it has to run
 * before NewPage clears them.
 */
#include "layouts/certificates/certificado_avulso_frame.h"

#include <utility>

#include "frame/korva_text.h"
#include "frame/utils/string_utils.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

namespace korva::layouts {

CertificadoAvulso::CertificadoAvulso(TF_Rel_Nota_Avulsa_Certificado_Inspecao& form, CertificadoAvulsoForm layout)
    : form_(form), layout_(std::move(layout)) {}

void CertificadoAvulso::Comp17(int line, int column, const std::string& text) {
  form_.RDprint1.ImpF(line, column, text, print::FontSet(print::Fonte::comp17));
}

void CertificadoAvulso::Print() {
  line_ = layout_.firstLine;
  pageWeight_ = 0;
  pageQuantity_ = 0;
  data::Query& report = form_.Q_Relatorio;
  report.First();
  firstConsignee_ = report.FieldByName("CONSIGNATARIO").AsString();
  firstDestination_ = report.FieldByName("DESTINO").AsString();
  while (!report.Eof()) {
    // Tested before an item and not after it, so a note that exactly fills the page gets no break
    // here; the remarks step then meets the full page. PageFull compares for equality, so the line
    // must advance one at a time from firstLine.
    if (PageFull()) PageBreak();
    PrintItem();
  }
  if (layout_.remarks == CertificadoAvulsoForm::Remarks::Joined)
    JoinedRemarks();
  else
    ThreePieceRemarks();
  layout_.closingBlock(*this);
}

void CertificadoAvulso::PrintItem() {
  data::Query& report = form_.Q_Relatorio;
  const double peso = report.FieldByName("PESO").AsFloat();
  const double quantidade = report.FieldByName("QUANTIDADE").AsFloat();
  Comp17(line_, layout_.description, report.FieldByName("DESCRICAO").AsString());
  Comp17(line_, layout_.weight, AlinhaDireita(FormatFloat(",0.000", peso), 15));
  Comp17(line_, layout_.quantity, AlinhaDireita(FormatFloat(",0.00", quantidade), 10));
  Comp17(line_, layout_.packing, report.FieldByName("NATUREZA_VOLUME").AsString());
  pageWeight_ += peso;
  pageQuantity_ += quantidade;
  // The row's fields are read above because Next leaves the report on the following row, which is
  // also the row a closing block sees at a break.
  report.Next();
  lastItemLine_ = line_;
  ++line_;
  form_.Consignatario_Ini = firstConsignee_;
  form_.Destino_Ini = firstDestination_;
  form_.Total_Quantidade = pageQuantity_;
  form_.Total_Peso = pageWeight_;
  form_.VerificaDiversos();
}

void CertificadoAvulso::NewPage() {
  line_ = layout_.firstLine;
  form_.RDprint1.Novapagina();
  pageWeight_ = 0;
  pageQuantity_ = 0;
}

void CertificadoAvulso::PageBreak() {
  layout_.closingBlock(*this);
  // The mark uses the remembered item line, since the closing block may have moved the current
  // one.
  Comp17(lastItemLine_, layout_.continuaColumn, "CONTINUA...");
  NewPage();
}

// Needs a remarksWidth above 0, because each pass must take characters off the text for the loop
// to end. With width 100, a text of 250 characters including "OBS: " gives two full rows and a
// third of 50 characters and 50 asterisks.
void CertificadoAvulso::JoinedRemarks() {
  const int width = layout_.remarksWidth;
  std::string remarks = JuntaLinhas(Trim(form_.Memo1->Text()));
  if (!Trim(remarks).empty()) remarks = "OBS: " + remarks;
  while (!remarks.empty()) {
    if (PageFull()) {
      layout_.closingBlock(*this);
      if (layout_.remarksBreak == CertificadoAvulsoForm::RemarksBreak::ContinuaOnClosingLine)
        Comp17(line_, layout_.continuaColumn, "CONTINUA...");
      NewPage();
    }
    std::string row = Copy(remarks, 1, width);
    const int missing = width - Length(row);
    if (missing > 0) row += Replicar('*', missing);
    Comp17(line_, layout_.description, row);
    remarks = Copy(remarks, width + 1);
    ++line_;
  }
  // Fills what is left of the item block: with firstLine 20, 15 lines per page and the current
  // line at 31, rows 31 to 34 are filled. An empty memo fills all the free lines.
  for (; line_ - layout_.firstLine < layout_.itemsPerPage; ++line_)
    Comp17(line_, layout_.description, Replicar('*', width));
}

void CertificadoAvulso::ThreePieceRemarks() {
  // Without memo lines a full page ends here, so no new page is opened just for a separator.
  if (form_.Memo1->Lines.Count() < 1 && !(line_ - layout_.firstLine < layout_.itemsPerPage)) return;
  if (PageFull()) PageBreak();
  // At the top of a page there is nothing above to separate from.
  if (line_ != layout_.firstLine) {
    form_.RDprint1.ImpF(line_, layout_.description, Replicar('*', layout_.separatorWidth),
                        print::FontSet(print::Fonte::normal));
    ++line_;
  }
  const std::string text = form_.Memo1->Text();
  const int total = Length(Trim(text));
  const int piece = layout_.remarksWidth;
  // Each pair holds the trimmed length that must be exceeded and the 1-based start of the piece.
  // With width 100 and length 150 the first two pieces print, from 1 and 101, and the third is
  // skipped.
  const std::pair<int, int> pieces[] = {{1, 1}, {piece, piece + 1}, {2 * piece + 1, 2 * piece + 1}};
  for (const auto& [after, start] : pieces) {
    if (total <= after) continue;
    if (PageFull()) PageBreak();
    Comp17(line_, layout_.description, form_.RemoveChar(Trim(Copy(text, start, piece))));
    ++line_;
  }
}

}  // namespace korva::layouts
