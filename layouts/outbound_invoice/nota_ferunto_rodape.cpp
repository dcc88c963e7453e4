/*
 * Places invoice footer blocks, each through an independent function that takes its positions from
 * a layout struct and writes to the caller's printer. The producer statement only reads the grid's
 * current row, while the classification and driver blocks run local queries keyed by the note row.
 * The ICMS summary and the pauta block work on data sets owned by the form: they rebind and reopen
 * them or move their cursor, so the caller finds those data sets in another position afterwards.
 */
#include "layouts/outbound_invoice/nota_ferunto_rodape.h"

#include "frame/korva_text.h"
#include "frame/utils/string_utils.h"
#include "invoicing/nota_faturada/f_nota_faturada.h"
#include "layouts/services/layout_settings.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

namespace korva::layouts {
namespace {

// Qualifying products past the twelfth are still counted but no longer placed.
constexpr int kMaximoPauta = 12;

// The first setting whose company equals the row's decides: a configured value wins, and an empty
// one gives way to that setting's own fallback. The company name is used only when no setting
// matches.
std::string Produtor(const LinhaProdutor& block, const data::Query& notaFiscal) {
  const int empresa = notaFiscal.FieldByName("CODIGO_EMPRESA").AsInteger();
  for (const LinhaProdutor::Setting& setting : block.settings) {
    if (setting.empresa != empresa) continue;
    const std::string configured = ConfiguracaoLayout(setting.name);
    return configured.empty() ? setting.fallback : configured;
  }
  return notaFiscal.FieldByName("RAZAO_SOCIAL_EMPRESA").AsString();
}

}  // namespace

// The checks run from closed to empty to Null, so no field is read from a data set without a
// current row.
void ImprimeProdutor(print::TRDprint& printer, const LinhaProdutor& block, const data::Query& notaFiscal) {
  // No current note on the screen's grid, or a company without federal inspection: no statement.
  if (!notaFiscal.Active() || notaFiscal.IsEmpty() || notaFiscal.FieldByName("SIF").IsNull()) return;
  const std::string text = "MERCADORIA PRODUZIDA POR " + Produtor(block, notaFiscal) + " SIF " +
                           notaFiscal.FieldByName("SIF").AsString();
  if (block.pieceLength == 0) {
    printer.Imp(block.line, block.column, text);
    return;
  }
  // Copy counts from 1, so with a pieceLength of 40 the pieces start at 1, 41 and 81. Text beyond
  // pieces times pieceLength is dropped, and an empty piece takes up no line.
  const std::string joined = JuntaLinhas(text);
  int line = block.line;
  for (int piece = 0; piece < block.pieces; ++piece) {
    const std::string part = Copy(joined, piece * block.pieceLength + 1, block.pieceLength);
    if (part.empty()) continue;
    printer.Imp(line++, block.column, part);
  }
}

void ImprimeResumo(print::TRDprint& printer, const ResumoIcms& block, TF_Nota_Faturada& form) {
  data::Query& resumo = form.Q_Resumo;
  // Closing and reopening makes the query fetch the rows of the note just bound instead of keeping
  // those of an earlier one.
  resumo.Close();
  resumo.ParamByName("SEQUENCIAL_NOTA_SAIDA").SetValue(form.Q_Imprime_Nota.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
  resumo.Open();
  int line = block.lineBefore;
  const std::array<int, 5>& c = block.columns;
  // The line advances before a row is placed: with lineBefore 50 the rows land on 51, 52 and so
  // on. The layout has to leave room for every row, since the loop runs to the end of the query.
  for (resumo.First(); !resumo.Eof(); resumo.Next()) {
    ++line;
    printer.Imp(line, c[0], AlinhaDireita(resumo.FieldByName("CODIGO_NATUREZA_OPERACAO").AsString(), 7));
    printer.Imp(line, c[1], AlinhaDireita(FormatFloat("#,###,##0.00", resumo.FieldByName("BASE_CALCULO").AsFloat()), 12));
    printer.Imp(line, c[2], AlinhaEsquerda(resumo.FieldByName("OBSERVACAO").AsString(), block.observationWidth));
    printer.Imp(line, c[3],
                AlinhaDireita(FormatFloat("#,###,##0.00", resumo.FieldByName("IMPOSTO_DEBITADO").AsFloat()), 12));
    printer.Imp(line, c[4], FormatFloat("##0.00", resumo.FieldByName("ALIQUOTA").AsFloat()));
  }
}

void ImprimePautaFiscal(print::TRDprint& printer, const PautaFiscal& block, const std::string& comment,
                        TF_Nota_Faturada& form) {
  // Stays Null when the configuration has no row; the price query is then run with a Null table.
  Variant tabela = Variant::Null();
  {
    data::Query config("Data_Base");
    config.SQL.Add("SELECT " + comment + " C.tabela_pauta  ");
    config.SQL.Add("  FROM korva.config_korva C");
    config.Open();
    if (!config.IsEmpty()) tabela = config.FieldByName("tabela_pauta").Value();
  }
  data::Query& itens = form.Q_Item_Nota;
  data::Query& verifica = form.Q_VerificaPauta;
  int line = block.headingLine;
  int codeColumn = block.codeColumn;
  int priceColumn = block.priceColumn;
  int entries = 0;
  bool captioned = false;
  for (itens.First(); !itens.Eof(); itens.Next()) {
    if (itens.FieldByName("CODIGO_PRODUTO").IsNull()) continue;
    verifica.Close();
    verifica.ParamByName("sequencial_produto").SetValue(itens.FieldByName("SEQUENCIAL_PRODUTO").Value());
    verifica.ParamByName("sequencial_tabela_preco").SetValue(tabela);
    verifica.Open();
    if (verifica.IsEmpty()) continue;
    const double preco = verifica.FieldByName("PRECO").AsFloat();
    // Only a pauta price strictly above the unit price qualifies: 10.00 against 10.00 is skipped.
    if (preco <= itens.FieldByName("VALOR_UNITARIO").AsFloat()) continue;
    ++entries;
    // A restartLine at or past lastLine ends the block after one column, because later products
    // stop at the first test here.
    if (line >= block.lastLine || entries > kMaximoPauta) continue;
    // The variable holds the last line used, so a row goes one below it. With headingLine 50,
    // lastLine 53 and restartLine 50, rows fill 51 to 53; the fourth product then prints on 51,
    // shifted right by step.
    const int from = line++;
    // The product heading returns over a new column only when restartLine equals headingLine; the
    // caption is placed once.
    if (from == block.headingLine) {
      if (!captioned) printer.Imp(block.captionLine, block.captionColumn, "Pauta Fiscal:");
      captioned = true;
      printer.Imp(block.headingLine, codeColumn, "Produto   Valor Pauta");
    }
    printer.Imp(line, codeColumn, AlinhaDireita(itens.FieldByName("CODIGO_PRODUTO").AsString(), 7));
    printer.Imp(line, priceColumn, AlinhaDireita(FormatFloat("#,###,##0.00", preco), 12));
    if (line + 1 > block.lastLine) {
      line = block.restartLine;
      codeColumn += block.step;
      priceColumn += block.step;
    }
  }
}

// The comment argument lands between SELECT and DISTINCT, so it must be empty or text the database
// accepts there, such as an SQL comment.
void ImprimeClassificacoesNota(print::TRDprint& printer, const Classificacoes& block, const std::string& comment,
                               const data::DataSet& note) {
  data::Query query("Data_Base");
  query.SQL.Add(" SELECT " + comment + " DISTINCT CF.Codigo_Classificacao Codigo_Classificacao, ");
  query.SQL.Add("        CF.CODIGO_NCM Classificacao_Fiscal ");
  query.SQL.Add("   FROM Korva_Fis.Classificacao_Fiscal CF, ");
  query.SQL.Add("        KORVA_VEN.PRODUTO P, ");
  query.SQL.Add("        KORVA_VEN.ITEM_SAIDA_PRODUTO NS ");
  query.SQL.Add("  WHERE CF.Id_Classificacao_Fiscal          = P.Id_Classificacao_Fiscal ");
  query.SQL.Add("    AND P.Sequencial_Produto                = NS.Sequencial_Produto ");
  query.SQL.Add("    AND NS.SEQUENCIAL_NOTA_SAIDA            = :SEQ_NOTA ");
  query.SQL.Add("  ORDER BY 1, 2");
  query.ParamByName("SEQ_NOTA").SetValue(note.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
  query.Open();
  const int perLine = static_cast<int>(block.columns.size());
  // A maxEntries of 0 means no limit. With four columns, entry 5 goes to the line after block.line
  // at columns[1]; the columns list must hold at least one position because its size is the
  // divisor.
  for (int entry = 0; !query.Eof() && (block.maxEntries == 0 || entry < block.maxEntries); query.Next(), ++entry)
    printer.Imp(block.line + entry / perLine, block.columns[static_cast<std::size_t>(entry % perLine)],
                query.FieldByName("Codigo_Classificacao").AsString() + "-" +
                    query.FieldByName("Classificacao_Fiscal").AsString());
}

void ImprimeMotorista(print::TRDprint& printer, const LinhaMotorista& block, const std::string& comment,
                      const data::DataSet& note) {
  data::Query query("Data_Base");
  query.SQL.Add(" SELECT " + comment + " R.SEQUENCIAL_ROMANEIO, ");
  query.SQL.Add("        R.CODIGO_MOTORISTA, F.NOME NOME_MOTORISTA ");
  query.SQL.Add("   FROM KORVA_VEN.ROMANEIO R, ");
  query.SQL.Add("        KORVA_RH.FUNCIONARIO F");
  query.SQL.Add("  WHERE R.CODIGO_MOTORISTA     = F.CODIGO_FUNCIONARIO ");
  query.SQL.Add("    AND R.SEQUENCIAL_ROMANEIO  = :SEQUENCIAL_ROMANEIO ");
  query.ParamByName("SEQUENCIAL_ROMANEIO").SetValue(note.FieldByName("SEQUENCIAL_ROMANEIO").Value());
  query.Open();
  // The join returns nothing when the load list or its driver is absent, and then the label is
  // left out too.
  if (query.IsEmpty()) return;
  // The length covers the label as well: of 40 characters, "Motorista: " takes 11 and leaves 29
  // for the name.
  printer.Imp(block.line, block.column,
              Copy("Motorista: " + query.FieldByName("NOME_MOTORISTA").AsString(), 1, block.length));
}

}  // namespace korva::layouts
