// The Olmatra form: company routing, the printer set-up that must be confirmed, numbering in a
// transaction of its own while the form numbering is the system's, the head and receivables grid,
// the items with their product observations under the page check of thirteen lines, the totals,
// transport and the line 54 block (additional observations, or the packaging declaration of a
// note with lot-controlled products).
#include "layouts/manual_invoice/impressao_nota_avulsa_olmatra.h"

#include "frame/korva_lookups.h"
#include "frame/korva_text.h"
#include "frame/utils/accents.h"
#include "layouts/engine/company_routing.h"
#include "layouts/engine/note_number.h"
#include "layouts/engine/page_check.h"
#include "layouts/engine/print_run.h"
#include "layouts/manual_invoice/impressao_nota_avulsa_ortalis.h"
#include "layouts/manual_invoice/impressao_nota_avulsa_pavinel.h"
#include "layouts/manual_invoice/nota_avulsa.h"
#include "layouts/services/layout_settings.h"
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
constexpr const char* kPrg = "/*PRG #6418*/";


std::vector<Placement> Head(bool continued) {
  std::vector<Placement> head = {{2, 63, kStandard, Value::Text("XX")}};
  if (continued) head.push_back({2, 86, kStandard, Value::NoteNumber()});
  head.insert(head.end(),
              {
                  {7, 1, kStandard,
                   continued ? Value::Derived(layouts::NaturezaCodigoDescricao25) : Value::Field("DESCRICAO_NATUREZA_OPERACAO").Cut(25)},
                  {7, 33, kStandard, Value::Field("CODIGO_NATUREZA_OPERACAO")},
                  {10, 2, kStandard, Value::Field("NOME_CLIENTE")},
                  {10, 63, kStandard, Value::Derived(layouts::DocumentoCliente)},
                  {10, 86, kStandard, Value::Field("DATA_EMISSAO")},
                  {12, 2, kStandard, Value::Field("ENDERECO_CLIENTE")},
                  {12, 48, kStandard, Value::Field("BAIRRO_CLIENTE")},
                  {12, 73, kStandard, Value::Field("CEP_CLIENTE")},
                  {12, 86, kStandard, Value::Field("DATA_SAIDA")},
                  {14, 2, kStandard, Value::Field("CIDADE_CLIENTE")},
                  {14, 45, kStandard, Value::Field("FONE_CLIENTE")},
                  {14, 59, kStandard, Value::Field("UF_CLIENTE")},
              });
  if (!continued) head.push_back({14, 63, kStandard, Value::Derived(layouts::InscricaoEstadualFormatada)});
  return head;
}

// The lines and columns here are repeated in the fill rows of PrintNote, so a moved amount has to
// be moved there too. The three 0,00 are fixed texts, not fields.
std::vector<Placement> TotalsAndTransport() {
  return {
      {42, 8, kStandard, Value::Field("BASE_ICMS").Mask(kMoney)},
      {42, 24, kStandard, Value::Field("IMPOSTO_ICMS").Mask(kMoney)},
      {42, 50, kStandard, Value::Text("0,00")},
      {42, 70, kStandard, Value::Text("0,00")},
      {42, 82, kStandard, Value::Field("TOTAL_PRODUTOS").Mask(kMoney)},
      {44, 8, kStandard, Value::Field("FRETE").Mask(kMoney)},
      {44, 24, kStandard, Value::Text("0,00")},
      {44, 50, kStandard, Value::Field("DESPESAS_ACESSORIAS").Mask(kMoney)},
      {44, 70, kStandard, Value::Field("VALOR_TOTAL_IPI").Mask(kMoney)},
      {44, 82, kStandard, Value::Field("VALOR_TOTAL").Mask(kMoney)},
      {47, 4, kStandard, Value::Field("RAZAO_SOCIAL_TRANSPORTADORA")},
      {47, 58, kStandard, Value::Field("TIPO_FRETE")},
      {47, 60, kStandard, Value::Field("PLACA_VEICULO")},
      {47, 75, kStandard, Value::Field("CGC_TRANSPORTADORA")},
      {49, 4, kStandard, Value::Field("ENDERECO_TRANSPORTADORA")},
      {49, 48, kStandard, Value::Field("CIDADE_TRANSPORTADORA")},
      {49, 71, kStandard, Value::Field("UF_TRANSPORTADORA")},
      {49, 75, kStandard, Value::Field("INSCRICAO_ESTADUAL_TRANSP")},
      {51, 10, kStandard, Value::Field("QUANTIDADE_VOLUMES")},
      {51, 20, kStandard, Value::Field("ESPECIE_VOLUMES")},
      {51, 72, kStandard, Value::Field("PESO_BRUTO").Mask("###.000")},
      {51, 85, kStandard, Value::Field("PESO_LIQUIDO").Mask("###.000")},
  };
}

const std::vector<layouts::LineColumn>& ItemLine() {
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

// The receivables grid: rows 1 and 2 on lines 17 and 18 from column 2, rows 3 and 4 beside them.
void Duplicatas(print::TRDprint& printer, const data::DataSet& note) {
  data::Query titulos;
  titulos.SQL.SetText(std::string(" SELECT ") + kPrg +
                      " T.SEQUENCIAL_TITULO_RECEBER,  T.NUMERO_TITULO,   T.DATA_VENCIMENTO,  T.VALOR\n"
                      " FROM KORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R, KORVA_FIN.TITULO_RECEBER T \n"
                      " WHERE T.SEQUENCIAL_TITULO_RECEBER  =  R.SEQUENCIAL_TITULO_RECEBER \n"
                      " AND   R.SEQUENCIAL_NOTA_SAIDA      = :SEQUENCIAL_NOTA_SAIDA \n"
                      " ORDER BY T.DATA_VENCIMENTO, T.NUMERO_TITULO  ");
  titulos.ParamByName("SEQUENCIAL_NOTA_SAIDA").SetValue(note.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsVariant());
  titulos.Open();
  for (int i = 0; i < 4 && !titulos.Eof(); ++i, titulos.Next()) {
    const int line = 17 + i % 2;
    const int shift = i < 2 ? 0 : 48;
    PrintText(printer, line, 2 + shift, titulos.FieldByName("NUMERO_TITULO").AsString(), kStandard);
    PrintText(printer, line, i < 2 ? 17 : 65, titulos.FieldByName("DATA_VENCIMENTO").AsString(), kStandard);
    PrintText(printer, line, i < 2 ? 31 : 78,
              layouts::PreencheEsquerda(FormatFloat(kMoney, titulos.FieldByName("VALOR").AsFloat()), 15), kStandard);
  }
}

// The outer joins keep an item whose product, material or product line is not found, with nulls in
// the absent row's columns; without them such an item would vanish from the form. Unit '0' gives
// quantity and unit price 0, with the total kept.
std::string ItensSql() {
  return std::string("SELECT ") + kPrg + R"( NS.CODIGO_PRODUTO, NS.DESCRICAO,
       DECODE(NS.CODIGO_UNIDADE_MEDIDA,'0',0,NS.QUANTIDADE) QUANTIDADE, NS.PESO,
       DECODE(NS.CODIGO_UNIDADE_MEDIDA,'0',0,NS.VALOR_UNITARIO) VALOR_UNITARIO, NS.VALOR_TOTAL, NS.INSS, NS.IRRF,
       NS.IPI, NS.ICMS, NS.CODIGO_SITUACAO_TRIBUTARIA, NS.CODIGO_UNIDADE_MEDIDA,
       P.OBSERVACAO, M.UTILIZA_LOTE_VALIDADE, L.DESCRICAO NOME_LINHA
  FROM korva_mat.ITEM_NOTA_SERVICO NS, korva_ven.PRODUTO P, korva_mat.V_MATERIAL M, korva_ven.LINHA L
WHERE SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA
  AND P.Codigo_Produto(+)      = NS.Codigo_Produto
  AND P.Codigo_Material     = M.Codigo_Material (+)
  AND P.SEQUENCIAL_LINHA    = L.SEQUENCIAL_LINHA (+)
ORDER BY SEQUENCIAL_ITEM_NOTA_SERVICO)";
}

// The line 54 block: the additional observations, or the packaging declaration of a note with
// lot-controlled products, in one text of seven pieces with line breaks.
void Linha54(print::TRDprint& printer, const data::DataSet& note, bool lote) {
  if (lote) {
    const std::string declaracao =
        std::string("Declaramos que o(s) produto(s) está(ao) adequadamente embalado(s) e acondicionado(s) para suportar ") +
        "os riscos de carregamento, transporte, descarga e transbordo conf. Legislação em vigor." +
        "Siga as instruções contidas no rotulo e bula. LOCAL DE DEVOLUCAO DE EMBALAGEM VAZIA:" +
        layouts::ConfiguracaoLayout("olmatra_empty_packaging_return_point");
    std::string text = Copy(declaracao, 1, 60);
    // The first piece ends at character 60, this loop adds those starting at 61, 121, 181, 241 and
    // 301, and the last takes 40 from 361. Text after character 400 is cut off, so a long return
    // point loses its end.
    for (int start = 61; start <= 301; start += 60) text += "\r\n " + Copy(declaracao, start, 60);
    text += "\r\n " + Copy(declaracao, 361, 40) + "\r\n";
    printer.ImpF(54, 2, text, kComp17);
    return;
  }
  if (note.FieldByName("OBSERVACOES_ADICIONAIS").IsNull()) return;
  const std::string text = JuntaLinhas(note.FieldByName("OBSERVACOES_ADICIONAIS").AsString());
  if (Length(text) <= 42) {
    PrintText(printer, 54, 1, text, kStandard);
    return;
  }
  for (int piece = 0; piece < 4 && piece * 42 < Length(text); ++piece)
    PrintText(printer, 54 + piece, 1, Copy(text, piece * 42 + 1, 42), kComp12);
}

// The number of a note not printed before while the form numbering is the system's: taken in a
// transaction that numbers and marks it (and stores its customer's state) before it prints.
double Numero(const data::DataSet& note) {
  const Variant controla = ValorConfig("controla_formulario");
  // An empty setting counts as numbering outside the system; the test for it comes first, so that
  // only a filled value is converted to a number.
  const bool sistema = !controla.IsNullOrEmpty() && controla.AsDouble() == 0;
  if (!sistema || note.FieldByName("SITUACAO").AsString() == "I") return note.FieldByName("NOTA_SAIDA").AsFloat();
  const std::string uf = note.FieldByName("UF_CLIENTE").AsString();
  // The caller has to use the number returned here, because the note's NOTA_SAIDA was read before
  // the number was taken.
  return layouts::NumeraEMarcaEmTransacao(
      note, true, [&](double numero) { layouts::MarcaNotaAvulsaNaTransacao(note, numero, uf); });
}

void PrintNote(print::TRDprint& printer, const data::DataSet& note) {
  const double numero = Numero(note);
  // The number is padded with zeros to six digits, 123 becoming 000123. No item is set here, so
  // tables printed with this context must not use item values.
  const NoteContext context{note, nullptr, {FormatFloat("000000", numero), kStandard}};
  static const std::vector<Placement> head = Head(false);
  static const std::vector<Placement> continued = Head(true);

  data::Query itens;
  itens.SQL.SetText(ItensSql());
  itens.ParamByName("SEQ_NOTA").SetValue(note.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsVariant());
  itens.Open();

  static const layouts::PageCheck rule{.capacity = 13, .restartLine = 22, .carryInColumn = 1};
  static const std::vector<layouts::Fill> fill = layouts::FillRows({{42, 8, 6, 24, 6, 50, 6, 70, 6, 82, 6},
                                                                    {44, 8, 6, 24, 6, 50, 6, 70, 6, 82, 6},
                                                                    {47, 4, 16, 58, 3, 60, 8, 75, 3},
                                                                    {49, 4, 16, 48, 16, 71, 3, 75, 9},
                                                                    {51, 10, 3, 20, 5, 72, 7, 85, 7}});
  // Of the two callbacks, the first prints the fill and the last digits of the number at the foot
  // of a page, the second the head of a continuation page. Both refer to locals of this function,
  // so page must not outlive them.
  layouts::VerificaPagina page(
      rule, printer,
      [&] {
        layouts::PrintFill(printer, fill);
        PrintText(printer, 63, 5, layouts::UltimosSeis(numero), kStandard);
      },
      [&] { layouts::PrintPlacements(printer, continued, context, note); });

  bool lote = false;
  for (; !itens.Eof(); itens.Next()) {
    const std::string observacao = itens.FieldByName("OBSERVACAO").AsString();
    page.noteLines += Length(observacao) > 55 ? 2 : 1;
    if (!observacao.empty() && itens.FieldByName("UTILIZA_LOTE_VALIDADE").AsString() == "S") lote = true;
  }
  page.CountPages();
  // The counting pass left the cursor at the end; without the return to the first row no item
  // would print.
  itens.First();

  layouts::PrintPlacements(printer, head, context, note);
  Duplicatas(printer, note);

  // The same line as restartLine in the rule; change the two together.
  page.line = 22;
  const NoteContext itemContext{note, &itens, context.number};
  // page() runs after each item, the last one included, once its total has been added, so the
  // amount carried over a page break includes the item just printed.
  for (; !itens.Eof(); itens.Next(), page()) {
    page.carried += itens.FieldByName("VALOR_TOTAL").AsFloat();
    ++page.itemLines;
    layouts::PrintLine(printer, page.line, ItemLine(), itemContext, itens);
    page.ItemDescription(itens.FieldByName("DESCRICAO").AsString(), 7, 36, 5);
    page.ItemObservation(itens.FieldByName("OBSERVACAO").AsString(), 7, kComp17);
  }

  const std::string corpo = JuntaLinhas(note.FieldByName("OBSERVACOES_CORPO").AsString());
  // The first piece prints even when the text is empty. Starts at 1, 91, 181 and 271 give at most
  // four lines, 36 to 39, and 360 characters; a text of 100 takes two lines.
  for (int start = 1, line = 36; start == 1 || (start <= 271 && start <= Length(corpo)); start += 90, ++line)
    PrintText(printer, line, 7, Copy(corpo, start, 90), kStandard);
  static const std::vector<Placement> totals = TotalsAndTransport();
  layouts::PrintPlacements(printer, totals, context, note);
  Linha54(printer, note, lote);
  // Left to the end, so a note whose printing throws is not marked by this call. The situation
  // tested is the one read with the note, so a note numbered a moment ago in Numero passes through
  // here as well.
  if (note.FieldByName("SITUACAO").AsString() != "I") layouts::MarcaSituacaoImpressa(note, kPrg);
}

}  // namespace

void Impressao_Nota_Avulsa_Olmatra(void* owner, print::TRDprint* printer) {
  if (printer == nullptr) throw Exception("Componente de impressão não informado.");
  // Companies 3 and 7 have forms of their own, printed by the function given for them; a true
  // result means there is nothing left to do here.
  if (layouts::RoteiaPorEmpresa({{3, &Impressao_Nota_Avulsa_Ortalis}, {7, &Impressao_Nota_Avulsa_Pavinel}}, owner,
                                printer))
    return;
  static const layouts::RunSetup run{.printerStep = layouts::PrinterStep::PrinterSetup,
                                     .page = {.lines = 66, .columns = 166, .standardFont = print::FonteTamanho::S12cpp},
                                     .noteQuery = layouts::NotasAvulsasOlmatraSql(kPrg, true)};
  layouts::ImprimeNotas(run, *printer, [&](data::Query& note) { PrintNote(*printer, note); });
}

}  // namespace korva
