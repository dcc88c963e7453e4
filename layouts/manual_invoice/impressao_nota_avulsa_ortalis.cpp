// The Ortalis form: the printer set-up that must be confirmed, each note not printed before
// numbered, marked and given its customer's state in one transaction before it prints, the head
// and receivables grid, the goods (eight lines a page) and services (lines 33 to 37) under one
// page check, the product observations in the goods area, the ISS, service and goods totals,
// transport and the retention taxes.
#include "layouts/manual_invoice/impressao_nota_avulsa_ortalis.h"

#include "frame/korva_text.h"
#include "frame/utils/accents.h"
#include "layouts/engine/note_number.h"
#include "layouts/engine/page_check.h"
#include "layouts/engine/print_run.h"
#include "layouts/manual_invoice/nota_avulsa.h"
#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/query.h"

namespace korva {
namespace {

using layouts::kStandard;
using layouts::NoteContext;
using layouts::Placement;
using layouts::PrintText;
using layouts::Value;

const layouts::FontSet kComp17{layouts::Fonte::comp17};
constexpr const char* kMoney = "###,###,##0.00";


std::vector<Placement> Head(bool later) {
  std::vector<Placement> head = {{1, 63, kStandard, Value::Text("XX")}};
  if (later) head.push_back({1, 86, kStandard, Value::NoteNumber()});
  head.insert(head.end(), {
                              {6, 1, kStandard, later ? Value::Derived(layouts::NaturezaCodigoDescricao25) : Value::Field("DESCRICAO_NATUREZA_OPERACAO").Cut(25).WithoutAccents()},
                              {6, 33, kStandard, Value::Field("CODIGO_NATUREZA_OPERACAO")},
                              {9, 2, kStandard, Value::Field("NOME_CLIENTE").WithoutAccents()},
                              {9, 63, kStandard, Value::Derived(layouts::DocumentoCliente)},
                              {9, 85, kStandard, Value::Field("DATA_EMISSAO")},
                              {11, 2, kStandard, Value::Field("ENDERECO_CLIENTE").WithoutAccents()},
                              {11, 48, kStandard, Value::Field("BAIRRO_CLIENTE").WithoutAccents()},
                              {11, 73, kStandard, Value::Field("CEP_CLIENTE")},
                              {11, 85, kStandard, Value::Field("DATA_SAIDA")},
                              {13, 2, kStandard, Value::Field("CIDADE_CLIENTE").WithoutAccents()},
                              {13, 45, kStandard, Value::Field("FONE_CLIENTE")},
                              {13, 59, kStandard, Value::Field("UF_CLIENTE")},
                          });
  if (!later) {
    head.push_back({13, 63, kStandard, Value::Derived(layouts::InscricaoEstadualFormatada)});
    head.push_back({13, 85, kStandard, Value::Derived(layouts::HoraEstacao)});
  }
  return head;
}

std::vector<Placement> TotalsAndTransport() {
  return {
      {36, 82, kStandard, Value::Field("VALOR_ISS").Mask(kMoney)},
      {41, 8, kStandard, Value::Field("BASE_ICMS").Mask(kMoney)},
      {41, 24, kStandard, Value::Field("IMPOSTO_ICMS").Mask(kMoney)},
      {41, 50, kStandard, Value::Text("0,00")},
      {41, 70, kStandard, Value::Text("0,00")},
      {43, 8, kStandard, Value::Field("FRETE").Mask(kMoney)},
      {43, 24, kStandard, Value::Text("0,00")},
      {43, 50, kStandard, Value::Field("DESPESAS_ACESSORIAS").Mask(kMoney)},
      {43, 70, kStandard, Value::Field("VALOR_TOTAL_IPI").Mask(kMoney)},
      {43, 82, kStandard, Value::Field("TOTAL_PRODUTOS").Mask(kMoney)},
      {46, 4, kStandard, Value::Field("RAZAO_SOCIAL_TRANSPORTADORA").WithoutAccents()},
      {46, 58, kStandard, Value::Field("TIPO_FRETE")},
      {46, 60, kStandard, Value::Field("PLACA_VEICULO")},
      {46, 75, kStandard, Value::Field("CGC_TRANSPORTADORA")},
      {48, 4, kStandard, Value::Field("ENDERECO_TRANSPORTADORA").WithoutAccents()},
      {48, 48, kStandard, Value::Field("CIDADE_TRANSPORTADORA").WithoutAccents()},
      {48, 71, kStandard, Value::Field("UF_TRANSPORTADORA")},
      {48, 75, kStandard, Value::Field("INSCRICAO_ESTADUAL_TRANSP")},
      {50, 10, kStandard, Value::Field("QUANTIDADE_VOLUMES")},
      {50, 20, kStandard, Value::Field("ESPECIE_VOLUMES")},
      {50, 72, kStandard, Value::Field("PESO_BRUTO").Mask("###.000")},
      {50, 85, kStandard, Value::Field("PESO_LIQUIDO").Mask("###.000")},
  };
}

// Columns of one goods line; the line number comes from page.line at each call. The description is
// not in the list, since PrintNote sends it through ItemDescription right after. The list can be
// static because it holds field names and masks, not the values of an item.
const std::vector<layouts::LineColumn>& GoodsLine() {
  static const std::vector<layouts::LineColumn> line = {
      {1, kStandard, Value::Field("CODIGO_PRODUTO").Mask("#####").Width(5).WhenNotNull()},
      {48, kStandard, Value::Field("CODIGO_SITUACAO_TRIBUTARIA")},
      {52, kStandard, Value::Field("CODIGO_UNIDADE_MEDIDA").Cut(3)},
      {53, kStandard, Value::Field("QUANTIDADE").Mask("00#.###").Width(7)},
      {65, kStandard, Value::Field("VALOR_UNITARIO").Mask("###,##0.0000").Width(8)},
      {79, kStandard, Value::Field("VALOR_TOTAL").Mask(kMoney).Width(10)},
      {94, kStandard, Value::Field("ICMS").Mask("#0")},
  };
  return line;
}

// Ordering by TIPO first brings the goods ("P") out before the services ("S"), each in item
// sequence. The outer joins keep an item whose product, material or line is not found, with a null
// OBSERVACAO when the product is the one missing. Unit '0' turns quantity and unit value into 0
// but leaves VALOR_TOTAL as stored, so such an item still counts in the sums.
constexpr const char* kItensSql = R"(SELECT NS.CODIGO_PRODUTO, NS.DESCRICAO,
       DECODE(NS.CODIGO_UNIDADE_MEDIDA,'0',0,NS.QUANTIDADE) QUANTIDADE,
       DECODE(NS.CODIGO_UNIDADE_MEDIDA,'0',0,NS.VALOR_UNITARIO) VALOR_UNITARIO, NS.VALOR_TOTAL, NS.ICMS,
       NS.CODIGO_SITUACAO_TRIBUTARIA, NS.CODIGO_UNIDADE_MEDIDA, NS.TIPO, P.OBSERVACAO
  FROM korva_mat.ITEM_NOTA_SERVICO NS, korva_ven.PRODUTO P, korva_mat.V_MATERIAL M, korva_ven.LINHA L
 WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA
   AND P.CODIGO_PRODUTO(+) = NS.CODIGO_PRODUTO
   AND P.CODIGO_MATERIAL = M.CODIGO_MATERIAL(+)
   AND P.SEQUENCIAL_LINHA = L.SEQUENCIAL_LINHA(+)
 ORDER BY NS.TIPO, NS.SEQUENCIAL_ITEM_NOTA_SERVICO)";

// Fills the receivables grid of two lines by two blocks with the first four titles by due date,
// then by number. A fifth title is not printed, and a note without titles leaves the grid blank.
void Duplicatas(print::TRDprint& printer, const data::DataSet& note) {
  data::Query titulos;
  titulos.SQL.SetText(R"(SELECT  T.SEQUENCIAL_TITULO_RECEBER,  T.NUMERO_TITULO,   T.DATA_VENCIMENTO,  T.VALOR
  FROM korva_fin.RELACIONAMENTO_TITULO_RECEBER R, korva_fin.TITULO_RECEBER T
 WHERE T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER
   AND R.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
 ORDER BY T.DATA_VENCIMENTO, T.NUMERO_TITULO)");
  titulos.ParamByName("SEQUENCIAL_NOTA_SAIDA").SetValue(note.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsVariant());
  titulos.Open();
  for (int i = 0; i < 4 && !titulos.Eof(); ++i, titulos.Next()) {
    const int line = 16 + i % 2;
    PrintText(printer, line, i < 2 ? 2 : 50, titulos.FieldByName("NUMERO_TITULO").AsString(), kStandard);
    PrintText(printer, line, i < 2 ? 17 : 65, titulos.FieldByName("DATA_VENCIMENTO").AsString(), kStandard);
    PrintText(printer, line, i < 2 ? 31 : 78,
              layouts::PreencheEsquerda(FormatFloat(kMoney, titulos.FieldByName("VALOR").AsFloat()), 15), kStandard);
  }
}

// A service: whole up to 68 characters, else without accents in three pieces on three service
// lines (1-68, 69-136 and 137-336).
void Servico(print::TRDprint& printer, const data::DataSet& item, int& serviceLine) {
  // The line breaks are joined before the length is measured, because the length decides between
  // one printed line and three.
  const std::string text = JuntaLinhas(item.FieldByName("DESCRICAO").AsString());
  if (Length(text) <= 68) {
    PrintText(printer, serviceLine, 2, text, kStandard);
    return;
  }
  const std::string plain = RetiraAcentos(text);
  PrintText(printer, serviceLine, 2, Copy(plain, 1, 68), kStandard);
  ++serviceLine;
  PrintText(printer, serviceLine, 2, Copy(plain, 69, 68), kStandard);
  ++serviceLine;
  PrintText(printer, serviceLine, 2, Copy(plain, 137, 200), kStandard);
}

// Prints one line for each tax and rate, with the amounts of equal pairs summed: two entries of
// one tax at the same rate become a single line. Type 11, the service tax, is among the excluded
// types; this form shows it through VALOR_ISS instead.
void Retencoes(print::TRDprint& printer, const data::DataSet& note) {
  data::Query retencoes;
  retencoes.SQL.SetText(R"(SELECT I.DESCRICAO, T.ALIQUOTA, SUM(T.IMPOSTO_DEBITADO) IMPOSTO_DEBITADO
  FROM korva_fis.TRIBUTACAO_SAIDA T, korva_fis.TIPO_IMPOSTO I
 WHERE T.CODIGO_TIPO_IMPOSTO = I.CODIGO_TIPO_IMPOSTO
   AND T.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA
   AND I.CODIGO_TIPO_IMPOSTO NOT IN (1,2,11)
 GROUP BY I.DESCRICAO, T.ALIQUOTA)");
  retencoes.ParamByName("SEQUENCIAL_NOTA").SetValue(note.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsVariant());
  retencoes.Open();
  // Leaving here keeps the heading off a note that has no retention, since the heading is printed
  // before the first row.
  if (retencoes.Eof()) return;
  PrintText(printer, 53, 2, "RETENCAO CONFORME LEI 10833/2003", kStandard);
  for (int line = 54; !retencoes.Eof(); ++line, retencoes.Next()) {
    PrintText(printer, line, 2, retencoes.FieldByName("DESCRICAO").AsString(), kStandard);
    PrintText(printer, line, 14, FormatFloat("##0.00%", retencoes.FieldByName("ALIQUOTA").AsFloat()), kStandard);
    PrintText(printer, line, 22,
              layouts::PreencheEsquerda(FormatFloat(kMoney, retencoes.FieldByName("IMPOSTO_DEBITADO").AsFloat()), 10),
              kStandard);
  }
}

void PrintNote(print::TRDprint& printer, const data::DataSet& note) {
  double numero = note.FieldByName("NOTA_SAIDA").AsFloat();
  // Situation "I" marks a note already printed: it keeps its stored number and skips the
  // numbering. For the others the returned number replaces the one read above, and everything
  // below must use numero, not the NOTA_SAIDA field.
  if (note.FieldByName("SITUACAO").AsString() != "I") {
    const std::string uf = note.FieldByName("UF_CLIENTE").AsString();
    // The callback receives the new number and marks the note within the same transaction, so
    // number and mark stand or fall together.
    numero = layouts::NumeraEMarcaEmTransacao(
        note, true, [&](double n) { layouts::MarcaNotaAvulsaNaTransacao(note, n, uf); });
  }
  // The number is padded to six digits, so 1234 prints as 001234. The null item set fits the head
  // and totals, which read the note alone; the item loop builds a second context that carries the
  // items.
  const NoteContext context{note, nullptr, {FormatFloat("000000", numero), kStandard}};
  // Both heads are built once and reused for every note. That works because placements name the
  // fields, and the values are looked up from the context and the note when they print.
  static const std::vector<Placement> head = Head(false);
  static const std::vector<Placement> later = Head(true);

  data::Query itens;
  itens.SQL.SetText(kItensSql);
  itens.ParamByName("SEQ_NOTA").SetValue(note.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsVariant());
  itens.Open();

  // restartLine must agree with the starting value given to page.line below, or goods would begin
  // at different heights on the first and the later pages. Services differ on purpose of layout:
  // 33 on the first page, 34 after a page change.
  static const layouts::PageCheck rule{.capacity = 8,
                                       .restartLine = 21,
                                       .carryInColumn = 1,
                                       .serviceLastLine = 37,
                                       .serviceRestartLine = 34};
  static const std::vector<layouts::Fill> fill = layouts::FillRows({{35, 82, 5},
                                                                    {37, 82, 5},
                                                                    {41, 8, 6, 24, 6, 50, 6, 70, 6, 82, 6},
                                                                    {43, 8, 6, 24, 6, 50, 6, 70, 6, 82, 6},
                                                                    {46, 4, 16, 58, 3, 60, 8, 75, 3},
                                                                    {48, 4, 16, 48, 16, 71, 3, 75, 9},
                                                                    {50, 10, 3, 20, 5, 72, 7, 85, 7}});
  // The first callback closes a page that continues, the second heads the next one. Both capture
  // by reference, so numero, context and the note must outlive page, and the number has to be
  // settled before this point.
  layouts::VerificaPagina page(
      rule, printer,
      [&] {
        layouts::PrintFill(printer, fill);
        PrintText(printer, 62, 5, layouts::UltimosSeis(numero), kStandard);
      },
      [&] { layouts::PrintPlacements(printer, later, context, note); });

  // A first pass over the items, needed because the page count must be known before anything
  // prints. An observation above 55 characters counts two lines, any other item one, even with no
  // observation: lengths 0, 55 and 56 add 1 + 1 + 2 = 4.
  for (; !itens.Eof(); itens.Next()) page.noteLines += Length(itens.FieldByName("OBSERVACAO").AsString()) > 55 ? 2 : 1;
  page.CountPages();
  // Back to the first item; without this the printing loop would find the set at its end.
  itens.First();

  layouts::PrintPlacements(printer, head, context, note);
  Duplicatas(printer, note);

  // The first page is started by hand here, as its head was. Eight goods lines from 21 end on 28,
  // the body observations take 29 to 32, and the services begin on 33.
  page.line = 21;
  page.serviceLine = 33;
  double goods = 0, services = 0;
  const NoteContext itemContext{note, &itens, context.number};
  // The page check runs after an item is complete, observation included, and with the cursor
  // already on the next item. The head of a new page is unaffected by that, since it reads the
  // note and not the items.
  for (; !itens.Eof(); itens.Next(), page()) {
    const double valor = itens.FieldByName("VALOR_TOTAL").AsFloat();
    const std::string tipo = itens.FieldByName("TIPO").AsString();
    // The running total takes goods and services alike and spans pages, while goods and services
    // are also summed apart for the two boxes printed after the loop.
    page.carried += valor;
    if (tipo == "P") {
      ++page.itemLines;
      layouts::PrintLine(printer, page.line, GoodsLine(), itemContext, itens);
      goods += valor;
      page.ItemDescription(itens.FieldByName("DESCRICAO").AsString(), 7, 36, 5);
    } else if (tipo == "S") {
      Servico(printer, itens, page.serviceLine);
      services += valor;
    }
    const std::string observacao = itens.FieldByName("OBSERVACAO").AsString();
    // The observation prints in the goods area for a service too. Without one, the loop itself
    // steps to the next line, on the goods counter for "P" and on the service counter otherwise;
    // with one, it adds no step of its own.
    if (!observacao.empty())
      page.ItemObservation(RetiraAcentos(observacao), 7, kComp17);
    else if (tipo == "P")
      ++page.line;
    else
      ++page.serviceLine;
  }

  const std::string corpo = JuntaLinhas(note.FieldByName("OBSERVACOES_CORPO").AsString());
  for (int start = 1, line = 29; start == 1 || (start <= 271 && start <= Length(corpo)); start += 90, ++line)
    PrintText(printer, line, 7, RetiraAcentos(Copy(corpo, start, 90)), kStandard);
  // These are sums over the whole note, not over the last page, which is why they wait for the end
  // of the loop.
  PrintText(printer, 38, 82, FormatFloat(kMoney, services), kStandard);
  PrintText(printer, 41, 82, FormatFloat(kMoney, goods), kStandard);
  static const std::vector<Placement> totals = TotalsAndTransport();
  layouts::PrintPlacements(printer, totals, context, note);
  Retencoes(printer, note);
  // This mark comes after all the printing calls, so an exception raised by one of them skips it.
  if (note.FieldByName("SITUACAO").AsString() != "I") layouts::MarcaSituacaoImpressa(note, "");
}

}  // namespace

void Impressao_Nota_Avulsa_Ortalis(void* /*owner*/, print::TRDprint* printer) {
  if (printer == nullptr) throw Exception("Componente de impressão não informado.");
  // Built on the first call and kept. TrocaTrecho looks for the IMPOSTO_ICMS text of the shared
  // query and puts it back with VALOR_ISS added, so the literal has to match that query character
  // by character. The sum runs over all items of the note: 1000.00 at 5 and 200.00 at 3 give 50.00
  // + 6.00 = 56.00. Items with a null rate add nothing.
  static const layouts::RunSetup run{
      .printerStep = layouts::PrinterStep::PrinterSetup,
      .page = {.lines = 66, .columns = 166, .standardFont = print::FonteTamanho::S12cpp},
      .noteQuery = layouts::TrocaTrecho(
          layouts::NotasAvulsasOlmatraSql("", false), "korva_fis.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS,",
          "korva_fis.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS,\n"
          "       (SELECT SUM(VALOR_TOTAL * (ISS/100)) FROM KORVA_MAT.ITEM_NOTA_SERVICO "
          "WHERE SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) VALOR_ISS,")};
  layouts::ImprimeNotas(run, *printer, [&](data::Query& note) { PrintNote(*printer, note); });
}

}  // namespace korva
