/*
 * Prints the report's rows one per line, then fills what is left of the last page with crossing
 * lines and remarks. Print drives the run; PageBreak, RemarkLine and Full share its current line,
 * which must move one line at a time because Full tests for equality. The caller must set
 * closingBlock, removeChar and finalRemarks, since an empty std::function throws when called; the
 * two item hooks may stay unset.
 */
#include "layouts/certificates/certificado_rodape.h"

#include <algorithm>
#include <utility>

#include "frame/utils/string_utils.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

namespace korva::layouts {

CertificadoRodape::CertificadoRodape(data::Query& report, print::TRDprint& printer, CertificadoRodapeForm layout)
    : report_(report), printer_(printer), layout_(std::move(layout)) {}

void CertificadoRodape::Comp17(int line, int column, const std::string& text) {
  printer_.ImpF(line, column, text, print::FontSet(print::Fonte::comp17));
}

// Rounds up to whole lines: empty text takes 0, 120 characters take 1, 121 take 2, and anything
// from 841 up takes 8.
int CertificadoRodape::RemarkLines(const std::string& remarks) {
  return std::min(kLinhasMaximas, (Length(remarks) + kLargura - 1) / kLargura);
}

// The closing block must run before the new page and the reset, since it reads the totals of the
// page being left.
void CertificadoRodape::PageBreak(FechamentoRodape fechamento) {
  layout_.closingBlock(*this, fechamento);
  printer_.Novapagina();
  line_ = layout_.firstLine;
  pageWeight_ = 0;
  pageQuantity_ = 0;
}

void CertificadoRodape::RemarkLine() {
  Comp17(line_, layout_.remarksColumn, layout_.removeChar(Trim(Copy(remarks_, 1, kLargura))));
  remarks_ = Copy(remarks_, kLargura + 1);
  ++line_;
}

void CertificadoRodape::Print(const std::string& remarks) {
  const int b0 = layout_.firstLine;
  const int n = layout_.itemsPerPage;
  remarks_ = remarks;
  // Remarks longer than eight lines keep eight lines at the foot of each page and go on over the
  // following pages, so that nothing is lost and the print ends.
  remarkLines_ = RemarkLines(remarks_);
  lastCrossed_ = b0 + n - 1 - remarkLines_;
  line_ = b0;
  pageWeight_ = 0;
  pageQuantity_ = 0;
  int count = 0;
  report_.First();
  while (!report_.Eof()) {
    ++count;
    if (layout_.beforeItem) layout_.beforeItem(*this);
    if (Full()) PageBreak(FechamentoRodape::Itens);
    if (layout_.productCode != 0)
      Comp17(line_, layout_.productCode, report_.FieldByName("CODIGO_PRODUTO_SIF").AsString());
    Comp17(line_, layout_.description, report_.FieldByName("DESCRICAO").AsString());
    Comp17(line_, layout_.weight, AlinhaDireita(FormatFloat(",0.000", report_.FieldByName("PESO").AsFloat()), 15));
    Comp17(line_, layout_.quantity,
           AlinhaDireita(FormatFloat(",0.00", report_.FieldByName("QUANTIDADE").AsFloat()), 10));
    Comp17(line_, layout_.packing, report_.FieldByName("NATUREZA_VOLUME").AsString());
    pageQuantity_ += report_.FieldByName("QUANTIDADE").AsFloat();
    pageWeight_ += report_.FieldByName("PESO").AsFloat();
    report_.Next();
    ++line_;
    if (layout_.afterItem) layout_.afterItem();
    if (count == n - remarkLines_ && !remarks_.empty())
      for (int k = 0; k < remarkLines_ && !remarks_.empty(); ++k) RemarkLine();
  }
  // At exactly N - k items the foot already holds the remarks, so they are not fetched again.
  if (count != n - remarkLines_) {
    remarks_ = layout_.finalRemarks();
    // Remarks that appear only at the end still get their lines at the foot.
    if (remarkLines_ == 0 && !remarks_.empty()) {
      remarkLines_ = RemarkLines(remarks_);
      lastCrossed_ = b0 + n - 1 - remarkLines_;
    }
  }
  // Items may run past the crossing limit: with the numbers above, 17 items on a later page leave
  // room for one remark line, and the rest follows on a new page under 15 crossed lines.
  while (!(remarks_.empty() && Full())) {
    if (Full() && !remarks_.empty()) PageBreak(FechamentoRodape::Observacao);
    if (line_ - b0 < n && line_ <= lastCrossed_) {
      Comp17(line_, layout_.crossingColumn != 0 ? layout_.crossingColumn : layout_.remarksColumn,
             Replicar('x', kLargura));
      ++line_;
    }
    if (line_ > lastCrossed_ && line_ - b0 < n) {
      if (remarks_.empty())
        ++line_;
      else
        RemarkLine();
    }
  }
  layout_.closingBlock(*this, FechamentoRodape::Final);
}

}  // namespace korva::layouts
