#pragma once
// The Ferunto family's certificate page: the item block at the top of the page, the remarks in
// their last lines (pieces of 120 characters, the lines between the last item and the remarks
// crossed out with 120 'x') and the closing block at fixed lines below it, printed at every page
// end with the page's own totals; no "CONTINUA...". The first page holds at most N - k items and
// then the k remark lines; later pages hold N items; the last page crosses its free lines and
// prints the remarks again at the foot. Manual-invoice and order-based certificates both run it,
// and so do the family's transit guides of manual invoices.
#include <functional>
#include <string>

#include "platform/data/query.h"
#include "platform/print/rdprint.h"

namespace korva::layouts {

class CertificadoRodape;

// Which page end a closing block closes: one the items filled, one the final remarks filled, or
// the last page.
enum class FechamentoRodape { Itens, Observacao, Final };

struct CertificadoRodapeForm {
  int firstLine = 0;     // B
  int itemsPerPage = 0;  // N, the remark lines included
  int description = 0, weight = 0, quantity = 0, packing = 0;
  // The item's product code (CODIGO_PRODUTO_SIF) before its description; 0: the item line has none.
  int productCode = 0;
  int remarksColumn = 0;  // the remark lines
  int crossingColumn = 0;  // the crossing lines; 0: the remarks column
  std::function<void(CertificadoRodape&, FechamentoRodape)> closingBlock = nullptr;
  // Before an item's page check (the lot stamp of the order-based certificates).
  std::function<void(CertificadoRodape&)> beforeItem = nullptr;
  // After an item, the report on the next row: the form's DIVERSOS check.
  std::function<void()> afterItem = nullptr;
  // The remarks again at the end when the first page did not end with them (the last row current).
  std::function<std::string()> finalRemarks = nullptr;
  std::function<std::string(const std::string&)> removeChar = nullptr;
};

class CertificadoRodape {
 public:
  static constexpr int kLargura = 120;
  static constexpr int kLinhasMaximas = 8;

  CertificadoRodape(data::Query& report, print::TRDprint& printer, CertificadoRodapeForm layout);

  // Prints the certificate of the report's rows from its first row with the remarks (trimmed).
  void Print(const std::string& remarks);

  data::Query& Report() { return report_; }
  double PageWeight() const { return pageWeight_; }
  double PageQuantity() const { return pageQuantity_; }
  void Comp17(int line, int column, const std::string& text);

  // Lines the remarks take: one per 120 characters, at most eight.
  static int RemarkLines(const std::string& remarks);

 private:
  bool Full() const { return line_ - layout_.firstLine == layout_.itemsPerPage; }
  void PageBreak(FechamentoRodape fechamento);
  void RemarkLine();

  data::Query& report_;
  print::TRDprint& printer_;
  CertificadoRodapeForm layout_;
  int line_ = 0;
  double pageWeight_ = 0;
  double pageQuantity_ = 0;
  std::string remarks_;
  int remarkLines_ = 0;  // k
  int lastCrossed_ = 0;  // b
};

}  // namespace korva::layouts
