// The Pavinel form: the printer set-up that must be confirmed, each note not printed before
// numbered, marked and given its customer's state in one transaction before it prints, the head
// (its lines printed one line up, as the form is calibrated), the items with their product
// observations under the page check of nineteen lines, the service-tax totals, transport and the
// additional observations unless a product is lot-controlled.
#include "layouts/manual_invoice/impressao_nota_avulsa_pavinel.h"

#include "frame/korva_text.h"
#include "frame/utils/accents.h"
#include "layouts/engine/note_number.h"
#include "layouts/engine/page_check.h"
#include "layouts/engine/print_run.h"
#include "layouts/manual_invoice/nota_avulsa.h"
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

const layouts::FontSet kComp12{layouts::Fonte::comp12};
const layouts::FontSet kComp17{layouts::Fonte::comp17};
constexpr const char* kMoney = "###,###,##0.00";
// Placement lists take this shift through Nominal; the direct prints, the fill rows and the item
// start subtract it themselves. Each line must be shifted exactly once.
constexpr int kDeslocamento = 1;  // every nominal line prints one line up


// Placements at nominal lines.
std::vector<Placement> Nominal(std::vector<Placement> placements) {
  // Works on its own copy of the list, so a line given as 9 leaves here as 8 and the argument's
  // source is untouched.
  for (Placement& p : placements) p.line -= kDeslocamento;
  return placements;
}

// The same head serves the first page and the later ones, so a change here shows on both.
std::vector<Placement> Head() {
  return Nominal({
      {9, 2, kStandard, Value::Field("DESCRICAO_NATUREZA_OPERACAO").Cut(25).WithoutAccents()},
      {9, 30, kStandard, Value::Field("CODIGO_NATUREZA_OPERACAO")},
      {12, 2, kStandard, Value::Field("NOME_CLIENTE").WithoutAccents()},
      {12, 62, kStandard, Value::Derived(layouts::DocumentoCliente)},
      {12, 85, kStandard, Value::Field("DATA_EMISSAO")},
      {14, 2, kStandard, Value::Field("ENDERECO_CLIENTE").WithoutAccents()},
      {14, 53, kStandard, Value::Field("BAIRRO_CLIENTE").WithoutAccents()},
      {14, 71, kStandard, Value::Field("CEP_CLIENTE")},
      {14, 85, kStandard, Value::Field("DATA_SAIDA")},
      {16, 2, kStandard, Value::Field("CIDADE_CLIENTE").WithoutAccents()},
      {16, 39, kStandard, Value::Field("FONE_CLIENTE")},
      {16, 58, kStandard, Value::Field("UF_CLIENTE")},
      {16, 63, kStandard, Value::Derived(layouts::InscricaoEstadualFormatada)},
      {16, 86, kStandard, Value::Derived(layouts::HoraEstacao)},
  });
}

// Lines are nominal: the note total given at 44 prints on 43, beside the service-tax base and
// amount that PrintNote prints there directly.
std::vector<Placement> Transport() {
  return Nominal({
      {44, 75, kStandard, Value::Field("VALOR_TOTAL").Mask(kMoney)},
      {47, 2, kStandard, Value::Field("RAZAO_SOCIAL_TRANSPORTADORA").WithoutAccents()},
      {47, 56, kStandard, Value::Field("TIPO_FRETE")},
      {47, 59, kStandard, Value::Field("PLACA_VEICULO")},
      {47, 77, kStandard, Value::Field("CGC_TRANSPORTADORA")},
      {49, 2, kStandard, Value::Field("ENDERECO_TRANSPORTADORA").WithoutAccents()},
      {49, 50, kStandard, Value::Field("CIDADE_TRANSPORTADORA").WithoutAccents()},
      {49, 73, kStandard, Value::Field("UF_TRANSPORTADORA")},
      {49, 77, kStandard, Value::Field("INSCRICAO_ESTADUAL_TRANSP")},
      {51, 6, kStandard, Value::Field("QUANTIDADE_VOLUMES")},
      {51, 15, kStandard, Value::Field("ESPECIE_VOLUMES")},
      {51, 71, kStandard, Value::Field("PESO_BRUTO").Mask("###.000")},
      {51, 86, kStandard, Value::Field("PESO_LIQUIDO").Mask("###.000")},
  });
}

// Holds the three figures of an item. The description and the observation follow through the page
// object, which keeps track of the lines they use.
const std::vector<layouts::LineColumn>& ItemLine() {
  static const std::vector<layouts::LineColumn> line = {
      {57, kStandard, Value::Field("QUANTIDADE").Mask("00#.###").Width(7)},
      {69, kStandard, Value::Field("VALOR_UNITARIO").Mask("###,##0.0000").Width(8)},
      {81, kStandard, Value::Field("VALOR_TOTAL").Mask(kMoney).Width(10)},
  };
  return line;
}

// Items come in their own sequence, without grouping by type. The outer joins keep an item that
// has no product; its OBSERVACAO and UTILIZA_LOTE_VALIDADE are then null, so it cannot raise the
// lot flag. Several columns carry no table prefix, so a joined table that gained one of those
// names would make the query ambiguous.
constexpr const char* kItensSql = R"(SELECT NS.CODIGO_PRODUTO, NS.DESCRICAO,
       DECODE(NS.CODIGO_UNIDADE_MEDIDA,'0',0,NS.QUANTIDADE) QUANTIDADE, NS.PESO,
       DECODE(NS.CODIGO_UNIDADE_MEDIDA,'0',0,NS.VALOR_UNITARIO) VALOR_UNITARIO, NS.VALOR_TOTAL, NS.INSS, NS.IRRF,
       NS.IPI, NS.ICMS, NS.CODIGO_SITUACAO_TRIBUTARIA, NS.CODIGO_UNIDADE_MEDIDA, NS.CODIGO_UNIDADE_MEDIDA,
       P.OBSERVACAO, M.UTILIZA_LOTE_VALIDADE, L.DESCRICAO NOME_LINHA
  FROM korva_mat.ITEM_NOTA_SERVICO NS, korva_ven.PRODUTO P, korva_mat.V_MATERIAL M, korva_ven.LINHA L
WHERE SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA
  AND ns.codigo_produto  = p.codigo_produto(+)
  AND p.codigo_material  = m.codigo_material(+)
  AND p.sequencial_linha = l.sequencial_linha(+)
ORDER BY SEQUENCIAL_ITEM_NOTA_SERVICO)";

void PrintNote(print::TRDprint& printer, const data::DataSet& note) {
  double numero = note.FieldByName("NOTA_SAIDA").AsFloat();
  // A note in situation "I" is a reprint and keeps its number; any other gets its number and mark
  // in one transaction before the first line prints.
  if (note.FieldByName("SITUACAO").AsString() != "I") {
    const std::string uf = note.FieldByName("UF_CLIENTE").AsString();
    numero = layouts::NumeraEMarcaEmTransacao(
        note, true, [&](double n) { layouts::MarcaNotaAvulsaNaTransacao(note, n, uf); });
  }
  const NoteContext context{note, nullptr, {FormatFloat("000000", numero), kStandard}};
  static const std::vector<Placement> head = Head();

  data::Query itens;
  itens.SQL.SetText(kItensSql);
  itens.ParamByName("SEQ_NOTA").SetValue(note.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsVariant());
  itens.Open();

  // restartLine is 18, the same value page.line receives before the loop; the two must change
  // together. The service limits are not set, because goods and services share one run of lines
  // here.
  static const layouts::PageCheck rule{.capacity = 19, .restartLine = 19 - kDeslocamento, .carryInColumn = 28};
  static const std::vector<layouts::Fill> fill = layouts::FillRows({{44 - kDeslocamento, 2, 10, 19, 10, 72, 19},
                                                                    {47 - kDeslocamento, 2, 40, 56, 1, 59, 10, 76, 12},
                                                                    {49 - kDeslocamento, 2, 40, 50, 21, 73, 2, 76, 13},
                                                                    {51 - kDeslocamento, 2, 7, 12, 7, 70, 10, 85, 10}});
  layouts::VerificaPagina page(
      rule, printer, [&] { layouts::PrintFill(printer, fill); },
      [&] { layouts::PrintPlacements(printer, head, context, note); });

  // Set in the counting pass, since it is needed only after all items have printed.
  bool lote = false;
  for (; !itens.Eof(); itens.Next()) {
    const std::string observacao = itens.FieldByName("OBSERVACAO").AsString();
    page.noteLines += Length(observacao) > 55 ? 2 : 1;
    // Both conditions count: a lot-controlled product without an observation does not raise the
    // flag. One item that meets them is enough for the whole note.
    if (!observacao.empty() && itens.FieldByName("UTILIZA_LOTE_VALIDADE").AsString() == "S") lote = true;
  }
  // Needs the complete line count from the pass above and must precede the printing, after which
  // the items are rewound for the second pass.
  page.CountPages();
  itens.First();

  layouts::PrintPlacements(printer, head, context, note);
  page.line = 19 - kDeslocamento;
  const NoteContext itemContext{note, &itens, context.number};
  // The check runs between items, once the cursor has moved on, so an item's description and
  // observation are finished before a page can change.
  for (; !itens.Eof(); itens.Next(), page()) {
    page.carried += itens.FieldByName("VALOR_TOTAL").AsFloat();
    ++page.itemLines;
    layouts::PrintLine(printer, page.line, ItemLine(), itemContext, itens);
    page.ItemDescription(itens.FieldByName("DESCRICAO").AsString(), 14, 40, 5);
    // Called for an empty observation too, as the loop has no step of its own to the next line.
    page.ItemObservation(RetiraAcentos(itens.FieldByName("OBSERVACAO").AsString()), 5, kComp17);
  }

  const std::string corpo = JuntaLinhas(note.FieldByName("OBSERVACOES_CORPO").AsString());
  for (int start = 1, line = 39 - kDeslocamento; start == 1 || (start <= 271 && start <= Length(corpo));
       start += 90, ++line)
    PrintText(printer, line, 5, RetiraAcentos(Copy(corpo, start, 90)), kStandard);

  // The service tax of the note (its tax line of type 11), 0 without one.
  data::Query iss;
  // The tax is read from the note's tax entries, so this form needs no extra column in the note
  // query.
  iss.SQL.SetText(R"(SELECT ts.base_calculo,
      ts.imposto_debitado
 FROM korva_fis.tributacao_saida ts
WHERE ts.sequencial_nota_saida = :sequencial_nota_saida
  AND ts.codigo_tipo_imposto = 11)");
  iss.ParamByName("sequencial_nota_saida").SetValue(note.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsVariant());
  iss.Open();
  // The end-of-set test comes before the field is read, so a note without this tax prints 0,00 in
  // both boxes instead of reading a missing row.
  PrintText(printer, 44 - kDeslocamento, 6, FormatFloat(kMoney, iss.Eof() ? 0 : iss.FieldByName("base_calculo").AsFloat()), kStandard);
  PrintText(printer, 44 - kDeslocamento, 21,
            FormatFloat(kMoney, iss.Eof() ? 0 : iss.FieldByName("imposto_debitado").AsFloat()), kStandard);
  static const std::vector<Placement> transport = Transport();
  layouts::PrintPlacements(printer, transport, context, note);

  // The flag from the counting pass suppresses the whole block, and a null field prints nothing.
  if (!lote && !note.FieldByName("OBSERVACOES_ADICIONAIS").IsNull()) {
    const std::string text = JuntaLinhas(note.FieldByName("OBSERVACOES_ADICIONAIS").AsString());
    const int line = 53 - kDeslocamento;
    // Up to 41 characters fit one line in the standard font.
    if (Length(text) <= 41) {
      PrintText(printer, line, 2, RetiraAcentos(text), kStandard);
    } else {
      for (int piece = 0; piece < 4 && piece * 42 < Length(text); ++piece)
        PrintText(printer, line + piece, 2, RetiraAcentos(Copy(text, piece * 42 + 1, 42)), kComp12);
    }
  }
}

}  // namespace

void Impressao_Nota_Avulsa_Pavinel(void* /*owner*/, print::TRDprint* printer) {
  if (printer == nullptr) throw Exception("Componente de impressão não informado.");
  // Built once and shared by later calls. The selection is the shared query unchanged, with the
  // same page size as the Ortalis form.
  static const layouts::RunSetup run{.printerStep = layouts::PrinterStep::PrinterSetup,
                                     .page = {.lines = 66, .columns = 166, .standardFont = print::FonteTamanho::S12cpp},
                                     .noteQuery = layouts::NotasAvulsasOlmatraSql("", false)};
  layouts::ImprimeNotas(run, *printer, [&](data::Query& note) { PrintNote(*printer, note); });
}

}  // namespace korva
