/*
 * Runs a certificate layout over a report: each row becomes one line of the item block, the
 * remarks follow, and the layout's closing block ends each page. Layout hooks receive this object
 * and can read the totals, move the current line or start a page through it. Line and page totals
 * are shared by all steps, so a closing block has to run before NewPage resets them.
 */
#include "layouts/certificates/certificado_paginas.h"

#include <utility>

#include "frame/korva_text.h"
#include "frame/utils/string_utils.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

namespace korva::layouts {

// Report and printer are held by reference and must outlive this object; the layout is owned.
CertificadoPaginas::CertificadoPaginas(data::Query& report, print::TRDprint& printer, CertificadoPaginasForm layout)
    : report_(report), printer_(printer), layout_(std::move(layout)) {}

void CertificadoPaginas::Comp17(int line, int column, const std::string& text) {
  printer_.ImpF(line, column, text, print::FontSet(print::Fonte::comp17));
}

void CertificadoPaginas::Normal(int line, int column, const std::string& text) {
  printer_.ImpF(line, column, text, print::FontSet(print::Fonte::normal));
}

void CertificadoPaginas::Print(const CertificadoObservacao& observacao) {
  line_ = layout_.firstLine;
  pageWeight_ = 0;
  pageQuantity_ = 0;
  report_.First();
  firstConsignee_ = report_.FieldByName("CONSIGNATARIO").AsString();
  firstDestination_ = report_.FieldByName("DESTINO").AsString();
  while (!report_.Eof()) {
    // Runs before the full-page test, so a hook that starts a new page itself has reset the line
    // by then and no second break follows. It is optional, as is afterItem, while closingBlock is
    // called without a test and must be set.
    if (layout_.beforeItem) layout_.beforeItem(*this);
    if (PageFull()) PageBreak(Fechamento::Itens);
    PrintItem();
  }
  if (layout_.remarks == CertificadoPaginasForm::Remarks::Joined)
    JoinedRemarks(observacao);
  else
    PieceRemarks(observacao);
  layout_.closingBlock(*this, Fechamento::Final);
}

void CertificadoPaginas::PrintItem() {
  const double peso = report_.FieldByName("PESO").AsFloat();
  const double quantidade = report_.FieldByName("QUANTIDADE").AsFloat();
  std::string descricao = report_.FieldByName("DESCRICAO").AsString();
  // A length of 0 keeps the whole description.
  if (layout_.descriptionLength > 0) descricao = Copy(descricao, 1, layout_.descriptionLength);
  Comp17(line_, layout_.description, descricao);
  const std::string pesoTexto = AlinhaDireita(FormatFloat(",0.000", peso), layout_.weightWidth);
  const std::string quantidadeTexto = AlinhaDireita(FormatFloat(",0.00", quantidade), layout_.quantityWidth);
  const std::string volume = report_.FieldByName("NATUREZA_VOLUME").AsString();
  if (layout_.plainNumbers) {
    printer_.Imp(line_, layout_.weight, pesoTexto);
    printer_.Imp(line_, layout_.quantity, quantidadeTexto);
    printer_.Imp(line_, layout_.packing, volume);
  } else {
    Comp17(line_, layout_.weight, pesoTexto);
    Comp17(line_, layout_.quantity, quantidadeTexto);
    Comp17(line_, layout_.packing, volume);
  }
  pageWeight_ += peso;
  pageQuantity_ += quantidade;
  report_.Next();
  // Remembered before the line advances, because PageBreak may place the mark on this line or the
  // one below.
  lastItemLine_ = line_;
  ++line_;
  // The hook sees totals that already include this item.
  if (layout_.afterItem) layout_.afterItem(*this);
}

void CertificadoPaginas::NewPage() {
  line_ = layout_.firstLine;
  printer_.Novapagina();
  pageWeight_ = 0;
  pageQuantity_ = 0;
}

void CertificadoPaginas::PageBreak(Fechamento fechamento) {
  // Must come first: it prints totals that NewPage clears, and it may move the line that
  // AfterClosingBlock uses for the mark.
  layout_.closingBlock(*this, fechamento);
  int line = lastItemLine_;
  int column = layout_.continuaColumn;
  // A page filled by items gives 0 here and so keeps continuaColumn, as does a remarks break whose
  // own column is 0.
  const int remarksColumn = fechamento == Fechamento::Separador      ? layout_.continuaSeparatorColumn
                            : fechamento == Fechamento::PrimeiraPeca ? layout_.continuaFirstPieceColumn
                            : fechamento == Fechamento::PecaSeguinte ? layout_.continuaNextPieceColumn
                                                                     : 0;
  if (remarksColumn != 0) column = remarksColumn;
  if (layout_.continua == CertificadoPaginasForm::Continua::LineBelowLastItem) line = lastItemLine_ + 1;
  if (layout_.continua == CertificadoPaginasForm::Continua::AfterClosingBlock) line = line_;
  if (layout_.continuaPlain)
    printer_.Imp(line, column, "CONTINUA...");
  else
    Comp17(line, column, "CONTINUA...");
  NewPage();
}

void CertificadoPaginas::JoinedRemarks(const CertificadoObservacao& observacao) {
  const int width = layout_.remarksWidth;
  // This break depends on the separator flag and not on the text, so it also happens for a blank
  // memo when the flag is set.
  if (layout_.joinedBreakBeforeRemarks && observacao.separator && PageFull()) PageBreak(Fechamento::Separador);
  std::string remarks = JuntaLinhas(Trim(observacao.text));
  if (!Trim(remarks).empty()) remarks = "OBS: " + remarks;
  // The text shrinks by one row width per pass, so remarksWidth must be above 0. Once it is used
  // up, the rest of the block is filled with the same character that pads the last row.
  while (!remarks.empty()) {
    if (PageFull()) {
      // Calls the block directly and not through PageBreak, because joined rows have their own
      // settings for whether and where the mark prints.
      layout_.closingBlock(*this, Fechamento::PecaSeguinte);
      if (layout_.joinedBreakContinua)
        Comp17(layout_.joinedContinuaLine > 0 ? layout_.joinedContinuaLine : line_, layout_.continuaColumn,
               "CONTINUA...");
      NewPage();
    }
    std::string row = Copy(remarks, 1, width);
    const int missing = width - Length(row);
    if (missing > 0) row += Replicar(layout_.joinedFill, missing);
    Comp17(line_, layout_.remarksColumn, row);
    remarks = Copy(remarks, width + 1);
    ++line_;
  }
  for (; line_ - layout_.firstLine < layout_.itemsPerPage; ++line_)
    Comp17(line_, layout_.remarksColumn, Replicar(layout_.joinedFill, width));
}

void CertificadoPaginas::Piece(const CertificadoObservacao& observacao, const std::string& text,
                               Fechamento fechamento) {
  // The page is checked per piece, so long remarks can run over several pages, and the reason
  // passed in selects the column of the mark.
  if (PageFull()) PageBreak(fechamento);
  // The filter is called without a test, so removeChar must be set whenever a piece can print.
  const std::string piece = observacao.removeChar(Trim(text));
  if (layout_.piecesPlain)
    printer_.Imp(line_, layout_.remarksColumn, piece);
  else
    Comp17(line_, layout_.remarksColumn, piece);
  ++line_;
}

void CertificadoPaginas::PieceRemarks(const CertificadoObservacao& observacao) {
  // With the flag off, a separator still prints if the page has room, but a full page is not
  // broken for it.
  if (observacao.separator || !PageFull()) {
    if (PageFull()) PageBreak(Fechamento::Separador);
    if (line_ != layout_.firstLine && layout_.separatorWidth > 0) {
      const std::string separator = Replicar('*', layout_.separatorWidth);
      if (layout_.separatorPlain)
        printer_.Imp(line_, layout_.separatorColumn, separator);
      else
        Normal(line_, layout_.separatorColumn, separator);
      ++line_;
    }
  }
  if (!observacao.pieces) return;
  const std::string& text = observacao.text;
  const int piece = layout_.remarksWidth;
  if (layout_.remarks == CertificadoPaginasForm::Remarks::Pieces) {
    std::string rest = Trim(text);
    Fechamento fechamento = Fechamento::PrimeiraPeca;
    // Stops as soon as the remainder is blank, so trailing spaces never open a page. With a width
    // of 3, "ABCDEFG" prints as "ABC", "DEF" and "G"; a width of 0 would never shorten the text.
    while (!Trim(rest).empty()) {
      Piece(observacao, Copy(rest, 1, piece), fechamento);
      rest = Copy(rest, piece + 1);
      fechamento = Fechamento::PecaSeguinte;
    }
    return;
  }
  const int total = Length(Trim(text));
  const int third = layout_.thirdPieceAfter > 0 ? layout_.thirdPieceAfter : 2 * piece + 1;
  // Lengths to exceed, matched by index with the 1-based starts below. With width 100, a trimmed
  // length of 150 passes 1 and 100 but not the default 201, so two pieces print.
  const int after[] = {1, piece, third};
  const int start[] = {1, piece + 1, 2 * piece + 1};
  for (int k = 0; k < 3; ++k) {
    if (total <= after[k]) continue;
    Piece(observacao, Copy(text, start[k], piece), k == 0 ? Fechamento::PrimeiraPeca : Fechamento::PecaSeguinte);
  }
}

}  // namespace korva::layouts
