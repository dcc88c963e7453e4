/*
 * Builds SQL texts for the invoice's listings and prints the form's blocks around the item area. A
 * block that reads rows carries its finished SQL; its PrintBlock overload binds the note's key,
 * opens the query and places the rows at the block's columns. The overloads share the caller's
 * current line, which a block finds where the one before left it, so the print order matters. Some
 * reset it to a fixed line, some go on from it, and the receivable boxes leave it alone.
 */
#include "layouts/engine/frame_blocks.h"

#include "frame/korva_text.h"
#include "frame/utils/accents.h"
#include "frame/utils/string_utils.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/query.h"
#include "platform/print/amount_in_words.h"

namespace korva::layouts {
namespace {

// The comment goes into the SQL verbatim, so it must bring its own comment delimiters.
std::string Select(const std::string& comment) { return comment.empty() ? "SELECT " : "SELECT " + comment + " "; }

}  // namespace

// DISTINCT prints an observation once even when several items share its group. extraCondition is
// appended directly behind IS NOT NULL inside the subselect, so it must begin with white space and
// AND, and it may refer to the joined tables.
std::string ObservacoesGrupoIcmsSql(const std::string& comment, const std::string& extraCondition) {
  return Select(comment) + R"(V.OBSERVACAO FROM (
SELECT DISTINCT ITEM_GRUPO_ICMS.OBSERVACAO
  FROM korva_ven.ITEM_GRUPO_ICMS, korva_ven.GRUPO_ICMS, korva_ven.PRODUTO, korva_mat.ITEM_NOTA_SERVICO,
       korva_mat.NOTA_SAIDA, korva_fin.CLIENTE, korva_ven.ENTIDADE, korva_mat.ESTADO
 WHERE NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota
   AND ITEM_NOTA_SERVICO.SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA
   AND PRODUTO.CODIGO_PRODUTO = ITEM_NOTA_SERVICO.CODIGO_PRODUTO
   AND GRUPO_ICMS.ID_GRUPO_ICMS = PRODUTO.SEQUENCIAL_GRUPO_ICMS
   AND ITEM_GRUPO_ICMS.ID_GRUPO_ICMS = GRUPO_ICMS.ID_GRUPO_ICMS
   AND ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO = NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO
   AND ITEM_GRUPO_ICMS.CODIGO_SITUACAO_TRIBUTARIA = ITEM_NOTA_SERVICO.CODIGO_SITUACAO_TRIBUTARIA
   AND CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE
   AND ENTIDADE.ID_ENTIDADE = CLIENTE.ID_ENTIDADE
   AND ESTADO.UF = ENTIDADE.UF
   AND ITEM_GRUPO_ICMS.DESTINO = ESTADO.CODIGO_REGIAO_UF
   AND TRIM(ITEM_GRUPO_ICMS.OBSERVACAO) IS NOT NULL)" +
         extraCondition + ") V";
}

// DISTINCT works on the shortened OBSERVACAO: rows that differ only after its 20th character come
// out as one.
std::string LinhasTributacaoSql(const std::string& comment) {
  return Select(comment) + R"(DISTINCT CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO,
       SUBSTR(OBSERVACAO,1,20) OBSERVACAO
  FROM korva_fis.TRIBUTACAO_SAIDA
 WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
   AND CODIGO_TIPO_IMPOSTO = 1
   AND CODIGO_TIPO_TRIBUTACAO = 1)";
}

// The outer joins keep items without a product or classification; DISTINCT folds those into one
// row with both columns null.
std::string ClassificacoesFiscaisSql(const std::string& comment) {
  return Select(comment) + R"(DISTINCT CF.Codigo_Classificacao Codigo_Classificacao, CF.codigo_ncm Classificacao_Fiscal
  FROM korva_mat.ITEM_NOTA_SERVICO NS, korva_ven.PRODUTO P, korva_fis.CLASSIFICACAO_FISCAL CF
 WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA
   AND NS.Codigo_Produto = P.Codigo_Produto(+)
   AND P.Id_Classificacao_Fiscal = CF.Id_Classificacao_Fiscal(+))";
}

// Unit '0' forces quantity and unit price to 0 but leaves VALOR_TOTAL as stored. Where the layout
// tells items apart, the zero quantity makes such a row a text line, which adds nothing to the
// carried total. The ORDER BY fixes the row order on which page breaks and running totals depend.
std::string ItensNotaAvulsaFrameSql(const std::string& comment) {
  return Select(comment) + R"(NS.CODIGO_PRODUTO, NS.DESCRICAO,
       DECODE(NS.CODIGO_UNIDADE_MEDIDA,'0',0,NS.QUANTIDADE) QUANTIDADE, NS.PESO,
       DECODE(NS.CODIGO_UNIDADE_MEDIDA,'0',0,NS.VALOR_UNITARIO) VALOR_UNITARIO, NS.VALOR_TOTAL, NS.INSS, NS.IRRF,
       NS.IPI, NS.IPI_VALOR, NS.ICMS, NS.CODIGO_SITUACAO_TRIBUTARIA, NS.CODIGO_UNIDADE_MEDIDA, NS.TIPO,
       CF.Codigo_Classificacao Codigo_Classificacao, P.Classificacao_Fiscal
  FROM korva_mat.ITEM_NOTA_SERVICO NS, korva_ven.PRODUTO P, korva_fis.CLASSIFICACAO_FISCAL CF
 WHERE NS.Codigo_Produto = P.Codigo_Produto(+)
   AND P.Id_Classificacao_Fiscal = CF.Id_Classificacao_Fiscal(+)
   AND SEQUENCIAL_NOTA_SAIDA         = :SEQ_NOTA
 ORDER BY SEQUENCIAL_ITEM_NOTA_SERVICO)";
}

void PrintBlock(print::TRDprint& printer, const IcmsGroupObservations& block, const data::DataSet& note, int& line) {
  data::Query query;
  query.SQL.SetText(block.query);
  query.ParamByName("sequencial_nota").SetValue(note.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsVariant());
  query.Open();
  // With followItemsBelow 40, a current line of 30 starts the block on 31, while 40 or more sends
  // it to block.line. The line moves even when the query has no rows.
  line = block.followItemsBelow != 0 && line < block.followItemsBelow ? line + 1 : block.line;
  for (; !query.Eof(); query.Next()) {
    const std::string text = JuntaLinhas(query.FieldByName("OBSERVACAO").AsString());
    for (const TextPiece& piece : block.pieces) {
      const std::string part = Copy(text, piece.start, piece.length);
      // A text that ends before the piece starts takes no line, so short observations close up.
      if (part.empty()) continue;
      PrintText(printer, line, block.column, part, kStandard);
      ++line;
    }
  }
}

void PrintBlock(print::TRDprint& printer, const TaxLines& block, const data::DataSet& note, int& line) {
  data::Query query;
  query.SQL.SetText(block.query);
  query.ParamByName("SEQUENCIAL_NOTA_SAIDA").SetValue(note.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsVariant());
  query.Open();
  line = block.line;
  if (query.Eof()) {
    // Without rows the heading is not printed and nextLine is not applied: the current line stays
    // on block.line, or goes one further when the block has neither.
    if (block.headingColumn == 0 && block.nextLine == 0) ++line;
    return;
  }
  if (block.headingColumn != 0)
    PrintText(printer, line, block.headingColumn, block.heading, kStandard);
  int row = line;
  for (; !query.Eof(); query.Next()) {
    ++row;
    const auto& c = block.columns;
    PrintText(printer, row, c[0], AlinhaDireita(query.FieldByName("CODIGO_NATUREZA_OPERACAO").AsString(), 7), kStandard);
    PrintText(printer, row, c[1],
              AlinhaDireita(FormatFloat("#,###,##0.00", query.FieldByName("BASE_CALCULO").AsFloat()), 12), kStandard);
    PrintText(printer, row, c[2], AlinhaEsquerda(query.FieldByName("OBSERVACAO").AsString(), 22), kStandard);
    PrintText(printer, row, c[3],
              AlinhaDireita(FormatFloat("#,###,##0.00", query.FieldByName("IMPOSTO_DEBITADO").AsFloat()), 12),
              kStandard);
    PrintText(printer, row, c[4], FormatFloat("##0.00", query.FieldByName("ALIQUOTA").AsFloat()), kStandard);
  }
  line = block.nextLine != 0 ? block.nextLine : row + 1;
}

void PrintBlock(print::TRDprint& printer, const AdditionalObservations& block, const data::DataSet& note, int& line) {
  // Done before the null test, so a fixed line takes effect even for a note without observations.
  if (block.line != 0) line = block.line;
  if (note.FieldByName("OBSERVACOES_ADICIONAIS").IsNull()) return;
  const std::string stored = note.FieldByName("OBSERVACOES_ADICIONAIS").AsString();
  const std::string text = JuntaLinhas(block.removeAccents ? RetiraAcentos(stored) : stored);
  const int total = Length(text);
  // A text that fits leaves the current line on the printed line, whereas the loop below leaves it
  // one past the last piece. With length 70, a text of 150 characters gives pieces from 1, 71 and
  // 141, the last one 10 long.
  if (total <= block.length) {
    PrintText(printer, line, block.column, text, kStandard);
    return;
  }
  for (int piece = 0; piece < block.maxPieces && piece * block.length < total; ++piece) {
    // The first four pieces ignore lastLine. Starting on 57 with lastLine 60, they fill 57 to 60;
    // the line is then 61 and the fifth is dropped.
    if (piece >= 4 && line >= block.lastLine) break;
    PrintText(printer, line, block.column, Copy(text, piece * block.length + 1, block.length), kStandard);
    ++line;
  }
}

void PrintBlock(print::TRDprint& printer, const FiscalClassifications& block, const data::DataSet& note, int& line) {
  data::Query query;
  query.SQL.SetText(block.query);
  query.ParamByName("SEQ_NOTA").SetValue(note.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsVariant());
  query.Open();
  const int perLine = static_cast<int>(block.columns.size());
  // Fills the columns from left to right, then moves down: with three columns, row 4 lands on
  // block.line + 1 in the second column. The column list must not be empty once the query returns
  // a row, because perLine is the divisor.
  for (int row = 0; (block.maxRows == 0 || row < block.maxRows) && !query.Eof(); ++row, query.Next()) {
    PrintText(printer, block.line + row / perLine, block.columns[static_cast<std::size_t>(row % perLine)],
              query.FieldByName("Codigo_Classificacao").AsString() + "-" +
                  query.FieldByName("Classificacao_Fiscal").AsString(),
              kStandard);
  }
  // Back to the first row's line, however many rows were printed.
  line = block.line;
}

void PrintBlock(print::TRDprint& printer, const ReceivableBoxes& block, const data::DataSet& note, int& /*line*/) {
  data::Query receivables;
  receivables.SQL.SetText(block.query);
  receivables.ParamByName("SEQUENCIAL_NOTA_SAIDA").SetValue(note.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsVariant());
  receivables.Open();
  for (const ReceivableBox& box : block.boxes) {
    // With fewer receivables than boxes the remaining boxes stay blank; which ones come first is
    // up to the query's order.
    if (receivables.Eof()) break;
    PrintText(printer, box.line, box.numberColumn, receivables.FieldByName("numero_titulo").AsString(), kStandard);
    PrintText(printer, box.line, box.dateColumn, receivables.FieldByName("data_vencimento").AsString(), kStandard);
    PrintText(printer, box.line, box.valueColumn,
              AlinhaDireita(FormatFloat("###,###,##0.00", receivables.FieldByName("VALOR").AsFloat()), 10), kStandard);
    receivables.Next();
  }
}

void PrintBlock(print::TRDprint& printer, const AmountInWords& block, const data::DataSet& note, int& line) {
  print::TExtenso extenso;
  extenso.Value = note.FieldByName("VALOR_TOTAL").AsFloat();
  std::string rest = UpperCase(extenso.Text());
  line = block.line;
  // With maxPieces 0 only the shrinking rest ends the loop, so block.length must be positive. A
  // text of 130 characters at length 60 gives slices of 60, 60 and 10, and the current line ends
  // one past the last.
  for (int piece = 0; !Trim(rest).empty() && (block.maxPieces == 0 || piece < block.maxPieces); ++piece) {
    PrintText(printer, line++, block.column, RetiraAcentos(Copy(rest, 1, block.length)), kStandard);
    rest = Copy(rest, block.length + 1);
  }
}

void PrintBlock(print::TRDprint& printer, const LinesBelow& block, const data::DataSet& /*note*/, int& line) {
  // The line rises before printing, so the line the previous block left is itself not used.
  for (const LinesBelow::Text& text : block.texts) PrintText(printer, ++line, text.column, text.text, kStandard);
}

}  // namespace korva::layouts
