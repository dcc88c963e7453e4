// The Xelmira form: the manual-invoice screen's print dialog, its head (the operation cut to 30
// on a note's first page, to 25 on continued ones), the payment condition and six instalments,
// the products and services of the goods-and-services loop with the note's discounts, the body
// observation under the block of the note's first item kind, totals, transport, the observation
// area and the tax-nature observations, and the stub.
#include "layouts/manual_invoice/impressao_nota_avulsa_xelmira.h"

#include "frame/korva_text.h"
#include "frame/utils/accents.h"
#include "frame/utils/string_utils.h"
#include "layouts/engine/print_run.h"
#include "layouts/manual_invoice/nota_avulsa.h"
#include "layouts/services/goods_and_services.h"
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

// Used only for observation-area text too long for a single line; the rest of the form's placed
// text uses kStandard.
const layouts::FontSet kComp12{layouts::Fonte::comp12};
constexpr const char* kMoney = "###,###,##0.00";

// Builds on the shared manual-note query by replacing three fragments of its text: the column
// list, the table list and the condition. The three belong together, because the new columns use
// the aliases CP and EC, which exist only once the table list has been extended. Each searched
// fragment has to match the shared text character for character, including the line break after
// "CIDADE C". Duplicatas reads DESCRICAO_PAGAMENTO from the result.
std::string NotasSql() {
  std::string sql = layouts::TrocaTrecho(layouts::kNotasAvulsasSql, "CATEGORIA_PEDIDO.DESCRICAO DESCRICAO_CATEGORIA,",
                                         "CATEGORIA_PEDIDO.DESCRICAO DESCRICAO_CATEGORIA, CP.DESCRICAO DESCRICAO_PAGAMENTO, "
                                         "EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,");
  sql = layouts::TrocaTrecho(sql, "korva_fin.CIDADE C\n",
                             "korva_fin.CIDADE C, korva_ven.CONDICAO_PAGAMENTO CP, korva_fin.ESPECIE_COBRANCA EC\n");
  // The (+) outer joins keep a note that has no payment condition or no collection kind; a plain
  // join would drop it from the print run.
  return layouts::TrocaTrecho(sql, "AND NOTA_SAIDA.ORIGEM = 'M'",
                              "AND NOTA_SAIDA.ORIGEM = 'M'\n"
                              "   AND CP.SEQUENCIAL_CONDICAO_PAGAMENTO(+)    = NOTA_SAIDA.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
                              "   AND EC.ID_ESPECIE_COBRANCA (+)             = NOTA_SAIDA.ID_ESPECIE_COBRANCA");
}

// The items of one TIPO and, when the note has such an item, one discount row per discount of
// the note (TIPO 'D', the percentage as VALOR_UNITARIO), discounts last.
std::string ItensSql(const std::string& tipo) {
  // Products carry two more columns than services, the tax situation and the unit. The discount
  // half of the UNION ALL then adds two NULLs, so both halves have 15 columns for products and 13
  // for services; a column added to one half must be added to the other at the same position.
  const bool produtos = tipo == "P";
  // Unit code '0' turns the quantity into 0, and for products the unit value too; a service keeps
  // its unit value. Discount rows have a NULL item sequence, and Oracle sorts NULLs last in
  // ascending order, which is what puts them after the items. The tipo letter is written into the
  // SQL text rather than bound, so it must stay a fixed letter; Area passes "P" and "S".
  return std::string(R"(SELECT TO_CHAR(NS.SEQUENCIAL_ITEM_NOTA_SERVICO) SEQUENCIAL_ITEM_NOTA_SERVICO, 'I' TIPO,
       NS.CODIGO_PRODUTO, )") +
         (produtos ? "LTRIM(NS.DESCRICAO) DESCRICAO" : "NS.DESCRICAO") +
         R"(, DECODE(NS.CODIGO_UNIDADE_MEDIDA,'0',0,NS.QUANTIDADE) QUANTIDADE, NS.PESO, )" +
         (produtos ? "DECODE(NS.CODIGO_UNIDADE_MEDIDA,'0',0,NS.VALOR_UNITARIO) VALOR_UNITARIO"
                   : "NS.VALOR_UNITARIO VALOR_UNITARIO") +
         R"(, NS.VALOR_TOTAL, NS.INSS, NS.IRRF, NS.ISS, NS.IPI, NS.ICMS)" +
         (produtos ? ", NS.CODIGO_SITUACAO_TRIBUTARIA, NS.CODIGO_UNIDADE_MEDIDA" : "") + R"(
  FROM korva_mat.ITEM_NOTA_SERVICO NS
 WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA
   AND NS.TIPO = ')" + tipo + R"('
UNION ALL
SELECT NULL, 'D',
       NULL, DECODE(D.TIPO, 'PR', 'DESCONTO PROMOCIONAL', 'ES', '(#) DESCONTO ESPECIAL', 'CO', 'DESCONTO CONCEDIDO',
                    'TR', 'DESCONTO PROMOCIONAL **', ''), 0, 0, D.PERCENTUAL, D.VALOR, 0, 0, 0, 0, 0)" +
         (produtos ? ", NULL, NULL" : "") + R"(
  FROM korva_mat.NOTA_SAIDA_DESCONTO D
 WHERE D.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA
   AND EXISTS (SELECT 1 FROM korva_mat.ITEM_NOTA_SERVICO I
                WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA AND I.TIPO = ')" + tipo + R"(')
 ORDER BY SEQUENCIAL_ITEM_NOTA_SERVICO)";
}

// Thirty characters from column 1 end at column 30, clear of the operation code that Head places
// at column 33.
std::string Natureza30(const NoteContext& context) { return Copy(layouts::NaturezaCodigoDescricao(context), 1, 30); }

std::string InscricaoFormatada(const NoteContext& context) { return layouts::InscricaoEstadualFormatada(context); }

// Each entry is line, column, font and value, in character cells of the 88 x 166 page. First and
// continued pages share the same positions and differ only in the operation text, so a moved field
// moves on both.
std::vector<Placement> Head(bool continued) {
  return {
      {4, 63, kStandard, Value::Text("XX")},
      {3, 86, kStandard, Value::NoteNumber()},
      {11, 1, kStandard, Value::Derived(continued ? layouts::NaturezaCodigoDescricao25 : Natureza30)},
      {11, 33, kStandard, Value::Field("CODIGO_NATUREZA_OPERACAO")},
      {14, 2, kStandard, Value::Field("NOME_CLIENTE")},
      {14, 63, kStandard, Value::Derived(layouts::DocumentoCliente)},
      {14, 86, kStandard, Value::Field("DATA_EMISSAO")},
      {16, 2, kStandard, Value::Field("ENDERECO_CLIENTE")},
      {16, 49, kStandard, Value::Field("BAIRRO_CLIENTE")},
      {16, 73, kStandard, Value::Field("CEP_CLIENTE")},
      {16, 86, kStandard, Value::Field("DATA_SAIDA")},
      {18, 2, kStandard, Value::Field("CIDADE_CLIENTE")},
      {18, 45, kStandard, Value::Field("FONE_CLIENTE")},
      {18, 59, kStandard, Value::Field("UF_CLIENTE")},
      {18, 63, kStandard, Value::Derived(InscricaoFormatada)},
  };
}

std::vector<Placement> TotalsAndTransport() {
  return {
      {58, 8, kStandard, Value::Field("BASE_ICMS").Mask(kMoney)},
      {58, 24, kStandard, Value::Field("IMPOSTO_ICMS").Mask(kMoney)},
      {58, 50, kStandard, Value::Text("0,00")},
      {58, 70, kStandard, Value::Text("0,00")},
      {60, 8, kStandard, Value::Field("FRETE").Mask(kMoney)},
      {60, 24, kStandard, Value::Text("0,00")},
      {60, 50, kStandard, Value::Field("DESPESAS_ACESSORIAS").Mask(kMoney)},
      {60, 70, kStandard, Value::Field("VALOR_TOTAL_IPI").Mask(kMoney)},
      {60, 82, kStandard, Value::Field("VALOR_TOTAL").Mask(kMoney)},
      {63, 4, kStandard, Value::Field("RAZAO_SOCIAL_TRANSPORTADORA")},
      {63, 56, kStandard, Value::Field("TIPO_FRETE")},
      {63, 60, kStandard, Value::Field("PLACA_VEICULO")},
      {63, 75, kStandard, Value::Field("CGC_TRANSPORTADORA")},
      {65, 4, kStandard, Value::Field("ENDERECO_TRANSPORTADORA")},
      {65, 48, kStandard, Value::Field("CIDADE_TRANSPORTADORA")},
      {65, 70, kStandard, Value::Field("UF_TRANSPORTADORA")},
      {65, 75, kStandard, Value::Field("INSCRICAO_ESTADUAL_TRANSP")},
      {67, 10, kStandard, Value::Field("QUANTIDADE_VOLUMES")},
      {67, 20, kStandard, Value::Field("ESPECIE_VOLUMES")},
      {67, 72, kStandard, Value::Field("PESO_BRUTO").Mask("###.000")},
      {67, 85, kStandard, Value::Field("PESO_LIQUIDO").Mask("###.000")},
      {84, 87, kStandard, Value::NoteNumber()},
  };
}

// Formats first and pads on the left afterwards, so amounts line up at their right edge. With
// kMoney and width 10, the value 1234.5 becomes eight characters and gets two of padding.
std::string Direita(const std::string& mask, double value, int width) {
  return layouts::PreencheEsquerda(FormatFloat(mask, value), width);
}
// Pads on the right. The text must not be longer than width, or the number of blanks goes
// negative; the caller cuts to 36 and asks for 38, so at least two blanks follow.
std::string Preenchida(const std::string& text, int width) {
  return text + Espacos(width - static_cast<int>(Length(text)));
}

// A discount of a note without services, on the product line.
void DescontoProduto(print::TRDprint& printer, const data::DataSet& row, int line, bool noteHasServices) {
  if (noteHasServices) return;  // the service block prints the note's discounts
  PrintText(printer, line, 8, TrocaAcentos(JuntaLinhas(row.FieldByName("DESCRICAO").AsString())), kStandard);
  // For a discount row the query delivers the percentage as VALOR_UNITARIO and the amount as
  // VALOR_TOTAL. Columns 74 and 84 are those of the unit value and the total in goodsColumns, so
  // the discount lines up under the products.
  PrintText(printer, line, 74, Direita("##0.00%", row.FieldByName("VALOR_UNITARIO").AsFloat(), 10), kStandard);
  PrintText(printer, line, 84, Direita(kMoney, row.FieldByName("VALOR_TOTAL").AsFloat(), 10), kStandard);
}

// A discount in the service block, on the line below the service line.
void DescontoServico(print::TRDprint& printer, const data::DataSet& row, int serviceLine) {
  // Line breaks are joined and accents replaced before the cut, so the 36 characters are counted
  // on the text that is really printed.
  const std::string descricao = Copy(TrocaAcentos(JuntaLinhas(row.FieldByName("DESCRICAO").AsString())), 1, 36);
  // Starting at column 8, the 38 padded characters end at column 45, well before the percentage at
  // column 65.
  PrintText(printer, serviceLine + 1, 8, Preenchida(descricao, 38), kStandard);
  PrintText(printer, serviceLine + 1, 65, Direita("##0.00%", row.FieldByName("VALOR_UNITARIO").AsFloat(), 10), kStandard);
  PrintText(printer, serviceLine + 1, 74, Direita(kMoney, row.FieldByName("VALOR_TOTAL").AsFloat(), 10), kStandard);
}

const layouts::GoodsAndServicesArea& Area() {
  // Built on the first call and shared by all later notes, so it may hold only layout and query
  // text, nothing taken from a particular note.
  static const layouts::GoodsAndServicesArea area = {
      .goodsQuery = ItensSql("P"),
      .serviceQuery = ItensSql("S"),
      .estimateLength = 45,
      .productLine = 26,
      .serviceLine = 42,
      .goodsLinesPerPage = 12,
      .servicePasses = 13,
      .passesRestartEachRun = true,
      .secondPieceWaitsWhenFull = false,
      .goodsColumns = {{1, kStandard, Value::Field("CODIGO_PRODUTO").Mask("######").Width(6).WhenNotNull()},
                       {57, kStandard, Value::Field("CODIGO_SITUACAO_TRIBUTARIA")},
                       {62, kStandard, Value::Field("CODIGO_UNIDADE_MEDIDA").Cut(3)},
                       {65, kStandard, Value::Field("QUANTIDADE").Mask("00#.###").Width(7)},
                       {74, kStandard, Value::Field("VALOR_UNITARIO").Mask("###,##0.0000").Width(10)},
                       {84, kStandard, Value::Field("VALOR_TOTAL").Mask(kMoney).Width(10)},
                       {95, kStandard, Value::Field("ICMS").Mask("#0").Width(2)}},
      .goodsDescription = {.column = 8,
                           .font = kStandard,
                           .firstLength = 45,
                           .laterLength = 45,
                           .maxPieces = 5,
                           .trocaAcentos = true,
                           .fillTo = 38},
      .otherGoodsRow = DescontoProduto,
      .serviceDescription = {.column = 5,
                             .font = kStandard,
                             .firstLength = 45,
                             .laterLength = 45,
                             .maxPieces = 2,
                             .trocaAcentos = true,
                             .fillTo = 38},
      .serviceColumns = {{50, kStandard, Value::Field("QUANTIDADE").Mask("00#.###").Width(7)},
                         {65, kStandard, Value::Field("VALOR_UNITARIO").Mask("###,##0.0000").Width(10)},
                         {74, kStandard, Value::Field("VALOR_TOTAL").Mask(kMoney).Width(10)}},
      .otherServiceRow = DescontoServico,
      .goodsCarryInColumn = 2,
      .serviceCarryInColumn = 2,
  };
  return area;
}

// OBSERVACOES_CORPO under a block: the line moves down by 1 (a text of at most 90 characters,
// printed whole) or by 4 (a longer one, in pieces of 90 from there).
void ObservacaoCorpo(print::TRDprint& printer, const data::DataSet& note, int& line) {
  // The length is measured after the lines are joined, since it decides between the one-line and
  // the multi-line form below.
  const std::string text = JuntaLinhas(note.FieldByName("OBSERVACOES_CORPO").AsString());
  const int length = Length(text);
  // The line moves before anything is printed, and the caller's variable moves with it. An empty
  // observation also takes the short way and uses up one line.
  line += length <= 90 ? 1 : 4;
  if (length <= 90) {
    PrintText(printer, line, 7, text, kStandard);
    return;
  }
  for (int start = 1; start <= 271 && start <= length; start += 90) PrintText(printer, line++, 7, Copy(text, start, 90), kStandard);
}

// Runs a one-value statement for the note. The SQL must name its parameter :sequencial and put the
// sum in the first column. A SUM without GROUP BY returns exactly one row even when nothing
// matches, so no end-of-data test is needed before the read.
double Soma(const std::string& sql, const data::DataSet& note) {
  data::Query query;
  query.SQL.SetText(sql);
  query.ParamByName("sequencial").SetValue(note.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsVariant());
  query.Open();
  return query.Fields(0).AsFloat();
}

// Prints the note's receivable titles by due date. PrintNote calls it once, after the first head;
// the continuation head does not repeat it.
void Duplicatas(print::TRDprint& printer, const data::DataSet& note) {
  data::Query titulos;
  titulos.SQL.SetText(R"(SELECT T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR
  FROM korva_fin.TITULO_RECEBER T, korva_fin.RELACIONAMENTO_TITULO_RECEBER R
 WHERE T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER
   AND R.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
 ORDER BY T.DATA_VENCIMENTO, T.NUMERO_TITULO)");
  titulos.ParamByName("SEQUENCIAL_NOTA_SAIDA").SetValue(note.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsVariant());
  titulos.Open();
  // Without titles the payment condition is left out too, because it is printed only after this
  // test.
  if (titulos.Eof()) return;
  PrintText(printer, 21, 1, "Condicao.:" + note.FieldByName("DESCRICAO_PAGAMENTO").AsString(), kStandard);
  // Stops after six titles or at the end of the data; since the rows are sorted by due date, any
  // further ones are the latest.
  for (int i = 0; i < 6 && !titulos.Eof(); ++i, titulos.Next()) {
    const int line = 21 + i % 2;
    const int column = 28 + (i / 2) * 23;
    PrintText(printer, line, column, titulos.FieldByName("DATA_VENCIMENTO").AsString(), kStandard);
    PrintText(printer, line, column + 8, Direita(kMoney, titulos.FieldByName("VALOR").AsFloat(), 13), kStandard);
  }
}

// The observation area from line 70, then the tax-nature observations below it.
void Observacoes(print::TRDprint& printer, const data::DataSet& note) {
  data::Query grupo;
  // The groups are found through the note's order category. The join with the items adds no text
  // of its own, but a note without items gets no row; DISTINCT removes the repeats that the join
  // makes for each item.
  grupo.SQL.SetText(R"(SELECT DISTINCT ig.observacao observacao
  FROM korva_ven.item_grupo_icms ig, korva_mat.item_nota_servico i, korva_mat.nota_saida n
 WHERE n.sequencial_nota_saida = :p_sequencial_nota_saida
   AND i.sequencial_nota_saida = n.sequencial_nota_saida
   AND ig.sequencial_categoria_pedido = n.sequencial_categoria_pedido)");
  grupo.ParamByName("p_sequencial_nota_saida").SetValue(note.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsVariant());
  grupo.Open();
  std::string texto;
  for (; !grupo.Eof(); grupo.Next())
    texto += (texto.empty() ? "" : "/") + JuntaLinhas(grupo.FieldByName("observacao").AsString());
  // OBSERVACOES_ADICIONAIS is a fallback: it is printed only if the ICMS groups gave no text,
  // never together with them.
  if (texto.empty() && !note.FieldByName("OBSERVACOES_ADICIONAIS").IsNull())
    texto = JuntaLinhas(note.FieldByName("OBSERVACOES_ADICIONAIS").AsString());
  int line = 70;
  if (!texto.empty()) {
    // Up to 48 characters fit on one line in the standard font; a longer text changes to kComp12
    // and is split.
    if (Length(texto) <= 48) {
      PrintText(printer, line++, 7, texto, kStandard);
    } else {
      const int pieces[][2] = {{1, 45}, {46, 45}, {91, 45}, {136, 42}};
      for (const auto& piece : pieces)
        if (piece[0] == 1 || Length(texto) >= piece[0]) PrintText(printer, line++, 7, Copy(texto, piece[0], piece[1]), kComp12);
    }
  }

  // The tax-nature observations are a courtesy of the form: a failing statement leaves them out
  // and the note goes on.
  try {
    // The catch below covers the printing as well as the query. Lines printed before a failure
    // stay on the page, and exceptions that do not derive from Exception still pass through.
    data::Query natureza;
    // DISTINCT works on the pair of operation and text, so the same observation registered for two
    // operations is printed twice.
    natureza.SQL.SetText(R"(SELECT DISTINCT o.sequencial_natureza_operacao, o.observacao
  FROM korva_mat.observacao_imposto o, korva_fis.tributacao_saida t
 WHERE t.sequencial_nota_saida = :sequencial_nota_saida
   AND o.sequencial_natureza_operacao = t.codigo_natureza_operacao
   AND o.codigo_tipo_imposto = t.codigo_tipo_imposto)");
    natureza.ParamByName("sequencial_nota_saida").SetValue(note.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsVariant());
    natureza.Open();
    for (; !natureza.Eof(); natureza.Next()) {
      const std::string text = JuntaLinhas(natureza.FieldByName("observacao").AsString());
      // At most 209 characters of each observation, in four pieces of 46 and one of 25.
      const int pieces[][2] = {{1, 46}, {47, 46}, {93, 46}, {139, 46}, {185, 25}};
      for (const auto& piece : pieces) {
        const std::string part = Copy(text, piece[0], piece[1]);
        // Skipping empty parts keeps short observations from using up blank lines, so the next one
        // follows on directly.
        if (!part.empty()) PrintText(printer, line++, 7, part, kStandard);
      }
    }
  } catch (const Exception&) {
  }
}

// Prints one note from head to stub. The order matters: the item loop may turn pages, so whatever
// belongs on the last page (totals, transport, observations) comes after it, and the note is
// marked as printed at the very end.
void PrintNote(print::TRDprint& printer, const data::DataSet& note) {
  const double numero = note.FieldByName("NOTA_SAIDA").AsFloat();
  // The number is padded with zeros to six digits, 123 becoming 000123, and the NoteNumber
  // placements of the heads and the last stub print this text.
  const NoteContext context{note, nullptr, {FormatFloat("000000", numero), kStandard}};
  // Both heads are kept between notes. They hold only positions and field names; the data comes
  // from the context and note given to PrintPlacements.
  static const std::vector<Placement> head = Head(false);
  static const std::vector<Placement> continuedHead = Head(true);
  layouts::PrintPlacements(printer, head, context, note);
  Duplicatas(printer, note);

  // The first item kind: the body observation goes under the products of a note that has them,
  // else under the services of every page.
  data::Query probe;
  // Has to run before the item loop, because the afterServiceRun hook below reads the answer while
  // that loop is working.
  probe.SQL.SetText("SELECT COUNT(*) FROM korva_mat.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial AND TIPO = 'P'");
  probe.ParamByName("sequencial").SetValue(note.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsVariant());
  probe.Open();
  const bool firstKindProducts = probe.Fields(0).AsInteger() > 0;

  // Each row is a line number followed by pairs of column and length. The marks stand on closed
  // pages where the last page has its totals and transport data.
  static const std::vector<layouts::Fill> fill = layouts::FillRows({{58, 8, 6, 24, 6, 50, 6, 70, 6, 82, 6},
                                                                    {60, 8, 6, 24, 6, 50, 6, 70, 6, 82, 6},
                                                                    {63, 4, 16, 56, 1, 60, 8, 75, 8},
                                                                    {65, 4, 16, 48, 16, 70, 2, 75, 9},
                                                                    {67, 10, 3, 20, 5, 72, 7, 85, 7}});
  // For the stub of closed pages: no leading zeros, and only the last six digits of a longer
  // number. For 1234567 the copy starts at position 2 and gives 234567.
  std::string numeroContinuado = FormatFloat("0", numero);
  if (Length(numeroContinuado) > 6) numeroContinuado = Copy(numeroContinuado, Length(numeroContinuado) - 5, 6);
  // The hooks capture this function's locals by reference, so they are valid only while PrintNote
  // is running.
  const layouts::GoodsAndServicesHooks hooks{
      .closePage =
          [&](bool noteHasServices) {
            if (noteHasServices) {
              printer.Imp(53, 86, "******");
              printer.Imp(48, 86, "******");
            }
            layouts::PrintFill(printer, fill);
            printer.Imp(84, 87, numeroContinuado);
          },
      .continuationHead = [&] { layouts::PrintPlacements(printer, continuedHead, context, note); },
      .afterServiceRun =
          [&](int& serviceLine) {
            // serviceLine is passed by reference, so the lines used by the observation also move
            // the loop's own position.
            if (!firstKindProducts) ObservacaoCorpo(printer, note, serviceLine);
          },
  };
  const layouts::GoodsAndServicesResult items = layouts::ImprimeProdutosEServicos(Area(), printer, context, hooks);
  if (firstKindProducts) {
    // A copy, as items is const; nothing printed later depends on where the observation ended.
    int line = items.productLine;
    ObservacaoCorpo(printer, note, line);
  }

  if (items.hasServices) {
    // Adds up the debited tax of type 11, with missing amounts counted as 0. Ten characters from
    // column 84 end at 93, the same right edge as the product totals.
    printer.Imp(48, 84, Direita(kMoney, Soma("SELECT SUM(NVL(IMPOSTO_DEBITADO,0)) Valor_ISS FROM korva_fis.TRIBUTACAO_SAIDA "
                                             "WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial AND CODIGO_TIPO_IMPOSTO = 11",
                                             note),
                                10));
    printer.Imp(53, 84, Direita(kMoney, Soma("SELECT SUM(VALOR_TOTAL) VALOR_TOTAL_SERVICO FROM korva_mat.ITEM_NOTA_SERVICO "
                                             "WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial AND TIPO = 'S'",
                                             note),
                                10));
  }
  printer.Imp(58, 82, FormatFloat(kMoney, Soma("SELECT SUM(VALOR_TOTAL) VALOR_TOTAL_PRODUTO FROM korva_mat.ITEM_NOTA_SERVICO "
                                               "WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial AND TIPO = 'P'",
                                               note)));
  static const std::vector<Placement> totals = TotalsAndTransport();
  layouts::PrintPlacements(printer, totals, context, note);
  Observacoes(printer, note);
  // Last on purpose: an exception from any earlier step that reaches this function leaves the note
  // unmarked. Notes in situation "I" are printed without being marked.
  if (note.FieldByName("SITUACAO").AsString() != "I") layouts::MarcaNotaAvulsaImpressaSemSequencia(note, numero);
}

}  // namespace

// The printer is required and is checked before any set-up; owner is ignored.
void Impressao_Nota_Avulsa_Xelmira(void* /*owner*/, print::TRDprint* printer) {
  if (printer == nullptr) throw Exception("Componente de impressão não informado.");
  // Built once, on the first call, and reused. A page of 88 lines at 8 lines per inch is 11 inches
  // high, so the two values have to change together.
  static const layouts::RunSetup run{.printerStep = layouts::PrinterStep::ManualInvoiceScreenDialog,
                                     .page = {.lines = 88,
                                              .columns = 166,
                                              .standardFont = print::FonteTamanho::S12cpp,
                                              .linesPerInch = print::TamanhoLPP::Oito,
                                              .preview = true},
                                     .noteQuery = NotasSql()};
  // The shared run opens noteQuery and hands its notes to PrintNote, which reads the fields from
  // the row it is given.
  layouts::ImprimeNotas(run, *printer, [&](data::Query& note) { PrintNote(*printer, note); });
  printer->Tag = 0;
}

}  // namespace korva
