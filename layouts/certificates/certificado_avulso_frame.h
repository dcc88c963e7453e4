#pragma once
// The page frame of the manual-invoice sanitary certificates: the item block of B..B+N-1 lines,
// the page totals the form's closing blocks read, the page break with its "CONTINUA...", the
// remarks block (joined into one padded line per row, or up to three pieces under a separator)
// and the closing block once more at the end. Each customer's certificate is a description of
// its form over this frame.
#include <functional>

#include "invoicing/certificado/f_rel_nota_avulsa_certificado_inspecao.h"

namespace korva::layouts {

using invoicing::TF_Rel_Nota_Avulsa_Certificado_Inspecao;

class CertificadoAvulso;

struct CertificadoAvulsoForm {
  int firstLine = 0;     // B
  int itemsPerPage = 0;  // N
  // Columns of the item line, the column origin already added.
  int description = 0, weight = 0, quantity = 0, packing = 0;
  int continuaColumn = 0;

  enum class Remarks {
    Joined,      // "OBS: " + the memo in one line, cut into padded rows, then rows of '*'
    ThreePieces  // a separator, then up to three pieces of the memo
  };
  Remarks remarks = Remarks::Joined;
  int remarksWidth = 0;     // joined: the row width W; three pieces: the piece width P
  int separatorWidth = 0;   // three pieces: the '*' of the separator
  // What a page break inside the remarks prints after the closing block (joined remarks only;
  // three pieces break as the item loop does).
  enum class RemarksBreak { ContinuaOnClosingLine, Nothing };
  RemarksBreak remarksBreak = RemarksBreak::Nothing;

  // The closing block; it may move the current line (CertificadoAvulso::Line).
  std::function<void(CertificadoAvulso&)> closingBlock;
};

class CertificadoAvulso {
 public:
  CertificadoAvulso(TF_Rel_Nota_Avulsa_Certificado_Inspecao& form, CertificadoAvulsoForm layout);

  // Prints the certificate of the note in Q_Relatorio.
  void Print();

  TF_Rel_Nota_Avulsa_Certificado_Inspecao& Form() { return form_; }
  int& Line() { return line_; }
  double PageWeight() const { return pageWeight_; }
  double PageQuantity() const { return pageQuantity_; }
  const std::string& FirstConsignee() const { return firstConsignee_; }

 private:
  bool PageFull() const { return line_ - layout_.firstLine == layout_.itemsPerPage; }
  void PrintItem();
  void PageBreak();
  void NewPage();
  void JoinedRemarks();
  void ThreePieceRemarks();
  void Comp17(int line, int column, const std::string& text);

  TF_Rel_Nota_Avulsa_Certificado_Inspecao& form_;
  CertificadoAvulsoForm layout_;
  int line_ = 0;
  int lastItemLine_ = 0;
  double pageWeight_ = 0;
  double pageQuantity_ = 0;
  std::string firstConsignee_, firstDestination_;
};

}  // namespace korva::layouts
