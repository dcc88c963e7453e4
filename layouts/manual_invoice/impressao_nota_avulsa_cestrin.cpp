// The Cestrin form: no dialog; the stored number while the form numbering is the customer's
// (controla_formulario 1), else a number of the run; the head, the receivables two a line, the
// items and ICMS-group observation rows under the page check of fourteen lines, the body
// observation, totals, transport and the stub; every printed note is set printed ('I', and
// series 'U' under the run's number).
#include "layouts/manual_invoice/impressao_nota_avulsa_cestrin.h"

#include "frame/korva_lookups.h"
#include "frame/korva_text.h"
#include "frame/utils/accents.h"
#include "frame/utils/string_utils.h"
#include "layouts/engine/frame_blocks.h"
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

// The ICMS-group observations among the items are the one text that uses this set; the other texts
// of the form go through kStandard.
const layouts::FontSet kComp17{layouts::Fonte::comp17};
// Two decimals are forced, the thousands are optional: 1234.5 becomes eight characters with its
// separators, and 0 becomes four.
constexpr const char* kMoney = "###,###,##0.00";

// The aliases are the names the placements below read, so renaming one here breaks its row. The
// carrier and the customer type are outer joined, while a note needs its customer and its order
// category to be selected at all. For a customer with state 'EX' the tax number, registration,
// phone, postal code and state come back null. Freight type 'C' becomes '1' and everything else,
// null included, '2'. The notes are those listed in CLAUSULA_IN under CHAVE 0.
constexpr const char* kNotasSql = R"(SELECT NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA.NOTA_SAIDA, NOTA_SAIDA.DATA_SAIDA,
       NOTA_SAIDA.DATA_EMISSAO, NOTA_SAIDA.TOTAL_PRODUTOS, NOTA_SAIDA.VALOR_TOTAL, NOTA_SAIDA.OBSERVACOES,
       NOTA_SAIDA.DESCONTO, NOTA_SAIDA.FRETE, NOTA_SAIDA.DESPESAS_ACESSORIAS, NOTA_SAIDA.OBSERVACOES_CORPO,
       NOTA_SAIDA.OBSERVACOES_ADICIONAIS, NOTA_SAIDA.QUANTIDADE_VOLUMES, NOTA_SAIDA.ESPECIE_VOLUMES, NOTA_SAIDA.MARCA,
       DECODE(NOTA_SAIDA.TIPO_FRETE, 'C','1','2') TIPO_FRETE, NOTA_SAIDA.PESO_BRUTO, NOTA_SAIDA.PESO_LIQUIDO,
       NOTA_SAIDA.VALOR_IPI, NOTA_SAIDA.SITUACAO,
       CLIENTE.RAZAO_SOCIAL  RAZAO_SOCIAL_CLIENTE,
       CLIENTE.ENDERECO ||' '|| CLIENTE.NUMERO ENDERECO_CLIENTE,
       CLIENTE.BAIRRO BAIRRO_CLIENTE,
       DECODE(CLIENTE.UF, 'EX', NULL, CLIENTE.CGC) CGC_CLIENTE,
       DECODE(CLIENTE.UF, 'EX', NULL, CLIENTE.INSCRICAO_ESTADUAL) INSCRICAO_ESTADUAL_CLIENTE,
       DECODE(CLIENTE.UF, 'EX', NULL, CLIENTE.FONE) FONE_CLIENTE,
       DECODE(CLIENTE.UF, 'EX', NULL, CLIENTE.CEP) CEP_CLIENTE,
       CLIENTE.CIDADE CIDADE_CLIENTE, CLIENTE.TIPO_PESSOA, DECODE(CLIENTE.UF, 'EX', NULL, CLIENTE.UF) UF_CLIENTE,
       CLIENTE.SUFRAMA,
       TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA, TRANSPORTADORA.RAZAO_SOCIAL RAZAO_SOCIAL_TRANSPORTADORA,
       TRANSPORTADORA.ENDERECO || ' ' || TRANSPORTADORA.NUMERO ENDERECO_TRANSPORTADORA,
       TRANSPORTADORA.BAIRRO BAIRRO_TRANSPORTADORA, TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA,
       TRANSPORTADORA.CEP CEP_TRANSPORTADORA, TRANSPORTADORA.UF UF_TRANSPORTADORA,
       TRANSPORTADORA.CGC CGC_TRANSPORTADORA, TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,
       NOTA_SAIDA.PLACA_VEICULO,
       korva_ven.CODIGO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,
       korva_ven.DESCRICAO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,
       korva_fis.ALIQUOTA_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) ALIQUOTA_ICMS,
       korva_fis.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS,
       korva_fis.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS,
       korva_fis.VALOR_IPI(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) VALOR_TOTAL_IPI,
       CATEGORIA_PEDIDO.DESCRICAO DESCRICAO_CATEGORIA
  FROM korva_mat.NOTA_SAIDA, korva_fin.CLIENTE, korva_ven.TRANSPORTADORA, korva_ven.CATEGORIA_PEDIDO,
       korva_fin.TIPO_CLIENTE
 WHERE CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE
   AND NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA = TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA(+)
   AND NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO = CATEGORIA_PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO
   AND NOTA_SAIDA.SEQUENCIAL_TIPO_CLIENTE = TIPO_CLIENTE.SEQUENCIAL_TIPO_CLIENTE(+)
   AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM korva.CLAUSULA_IN WHERE CHAVE = 0))";

// The head of the ICMS-group observations' statement, and that statement's head giving each
// observation as a row of the item statement (no item key).
constexpr const char* kCabecaObservacoes = "SELECT V.OBSERVACAO FROM (\nSELECT DISTINCT ITEM_GRUPO_ICMS.OBSERVACAO";
// UNION ALL matches columns by position, so these thirteen must keep the order and kinds of the
// item select in ItensSql. Zeros stand for the numbers and NULL for the texts, which leaves
// OBSERVACAO as the one column with content. Like the head it replaces, this one opens a single
// parenthesis, so the rest of the statement still closes it.
constexpr const char* kCabecaLinhaObservacao =
    "SELECT V.OBSERVACAO, 0 ID_ITEM_SAIDA_PRODUTO, NULL CODIGO_SITUACAO_TRIBUTARIA, NULL CODIGO_UNIDADE_MEDIDA, "
    "0 QUANTIDADE, 0 VALOR_UNITARIO, NULL NOME_PRODUTO, NULL ALIQUOTA_ICMS, 0 ALIQUOTA_IPI, 0 VALOR_IPI, "
    "0 VALOR_TOTAL_PRODUTO, NULL CODIGO_CLASSIFICACAO, NULL CODIGO_PRODUTO FROM (\n"
    "SELECT DISTINCT(ITEM_GRUPO_ICMS.OBSERVACAO) OBSERVACAO";

// Joins the note's items and its ICMS-group observations into one result, so that PrintNote can
// run both through the same loop and page check. A row with OBSERVACAO filled is an observation;
// items have NULL there.
std::string ItensSql() {
  // The replacement works on the statement's text, so kCabecaObservacoes has to equal the start
  // written by ObservacoesGrupoIcmsSql to the letter, line break included.
  std::string observacoes =
      layouts::TrocaTrecho(layouts::ObservacoesGrupoIcmsSql(""), kCabecaObservacoes, kCabecaLinhaObservacao);
  // Outer joins keep an item whose product or fiscal classification is not registered. The order
  // is by product code, and Oracle puts nulls last when ascending, so the observation rows follow
  // the items that have a code.
  return R"( SELECT V.* FROM ( SELECT NULL OBSERVACAO, I.SEQUENCIAL_ITEM_NOTA_SERVICO ID_ITEM_SAIDA_PRODUTO,
       I.CODIGO_SITUACAO_TRIBUTARIA, I.CODIGO_UNIDADE_MEDIDA, I.QUANTIDADE, I.VALOR_UNITARIO,
       I.DESCRICAO NOME_PRODUTO, I.ICMS ALIQUOTA_ICMS, I.IPI  ALIQUOTA_IPI, I.IPI_VALOR  VALOR_IPI,
       I.VALOR_TOTAL VALOR_TOTAL_PRODUTO, C.CODIGO_CLASSIFICACAO, I.CODIGO_PRODUTO
   FROM korva_mat.ITEM_NOTA_SERVICO I, korva_ven.PRODUTO P, korva_fis.CLASSIFICACAO_FISCAL C 
  WHERE I.SEQUENCIAL_NOTA_SAIDA  = :sequencial_nota 
    AND I.CODIGO_PRODUTO = P.CODIGO_PRODUTO(+)
    AND P.ID_CLASSIFICACAO_FISCAL = C.ID_CLASSIFICACAO_FISCAL(+)
 UNION ALL )" +
         observacoes + R"(
   ) V 
 ORDER BY V.CODIGO_PRODUTO )";
}

// The note number in plain digits, its last six when longer.
std::string Numero(const NoteContext& context) { return context.number.text; }
// Copy counts from 1 and gives a shorter text back whole. The functions below fix the length
// because Value::Derived takes a function of the context alone.
std::string Natureza(const NoteContext& c, int length) {
  return Copy(c.note.FieldByName("DESCRICAO_NATUREZA_OPERACAO").AsString(), 1, length);
}
std::string Natureza25(const NoteContext& c) { return Natureza(c, 25); }
std::string Natureza30(const NoteContext& c) { return Natureza(c, 30); }
// In this format nn stands for minutes, since mm means the month. The clock is read when the row
// prints, so the head of a later page can show a later time than the first.
std::string Hora(const NoteContext&) { return FormatDateTime("hh:nn:ss", Now()); }

// One table serves both heads of a note. A continued page allows five more characters of the
// nature text, ending at column 31 instead of 26; both stay clear of the code at 47.
std::vector<Placement> Head(bool continued) {
  return {
      {2, 90, kStandard, Value::Text("X")},
      {3, 124, kStandard, Value::Derived(Numero)},
      {7, 2, kStandard, Value::Derived(continued ? Natureza30 : Natureza25)},
      {7, 47, kStandard, Value::Field("CODIGO_NATUREZA_OPERACAO")},
      {10, 2, kStandard, Value::Field("RAZAO_SOCIAL_CLIENTE")},
      {10, 90, kStandard, Value::Derived(layouts::DocumentoCliente)},
      {10, 125, kStandard, Value::Field("DATA_EMISSAO")},
      {12, 2, kStandard, Value::Field("ENDERECO_CLIENTE")},
      {12, 65, kStandard, Value::Field("BAIRRO_CLIENTE")},
      {12, 104, kStandard, Value::Field("CEP_CLIENTE")},
      {12, 125, kStandard, Value::Field("DATA_SAIDA").Cut(10)},
      {14, 2, kStandard, Value::Field("CIDADE_CLIENTE")},
      {14, 84, kStandard, Value::Field("UF_CLIENTE")},
      {14, 90, kStandard, Value::Field("INSCRICAO_ESTADUAL_CLIENTE")},
      {14, 126, kStandard, Value::Derived(Hora)},
  };
}

// A null rate leaves the sign alone, so an item without a rate differs from one at zero, which
// gives "0%". A rate of 18 becomes "18%" with two blanks in front. It reads context.item, so it
// needs the item context of PrintNote and not the one used for the head, whose item is null.
std::string Aliquota(const NoteContext& context) {
  const data::Field& rate = context.item->FieldByName("ALIQUOTA_ICMS");
  return AlinhaDireita(rate.IsNull() ? "%" : FormatFloat("0%", rate.AsFloat()), 5);
}
// Formats first and pads on the left afterwards, so the last digits line up under each other. It
// takes any data set, which lets Duplicatas use it for the receivables as well.
std::string Direita(const data::DataSet& row, const char* field, const char* mask, int width) {
  return AlinhaDireita(FormatFloat(mask, row.FieldByName(field).AsFloat()), width);
}
// Takes the code as text, so its own characters are kept. Eight positions from column 1 end at 8,
// before the description at 10.
std::string Codigo(const NoteContext& c) { return AlinhaDireita(c.item->FieldByName("CODIGO_PRODUTO").AsString(), 8); }
std::string Quantidade(const NoteContext& c) { return Direita(*c.item, "QUANTIDADE", ",0.00", 6); }
// Two decimals are forced and four more appear when needed: 2.5 shows two decimals, 0.123456 shows
// all six.
std::string Unitario(const NoteContext& c) { return Direita(*c.item, "VALOR_UNITARIO", "#,##0.00####", 12); }
std::string Total(const NoteContext& c) { return Direita(*c.item, "VALOR_TOTAL_PRODUTO", kMoney, 14); }

// Columns without a line, as the line comes from the page check. The gap between 8 and 62 is for
// the description, which PrintNote prints apart at columns 10 to 59. The list is built once; its
// functions are evaluated for each item.
const std::vector<layouts::LineColumn>& ItemLine() {
  static const std::vector<layouts::LineColumn> line = {
      {1, kStandard, Value::Derived(Codigo)},
      {62, kStandard, Value::Field("CODIGO_CLASSIFICACAO")},
      {67, kStandard, Value::Field("CODIGO_SITUACAO_TRIBUTARIA")},
      {74, kStandard, Value::Field("CODIGO_UNIDADE_MEDIDA")},
      {84, kStandard, Value::Derived(Quantidade)},
      {95, kStandard, Value::Derived(Unitario)},
      {115, kStandard, Value::Derived(Total)},
      {132, kStandard, Value::Derived(Aliquota)},
  };
  return line;
}

// The counterpart of Direita for the note's own amounts. The width fixes the right edge of a box:
// products and note total start at 114 with width 21, so both end at column 134.
std::string Dinheiro(const NoteContext& c, const char* field, int width) {
  return AlinhaDireita(FormatFloat(kMoney, c.note.FieldByName(field).AsFloat()), width);
}
std::string Base(const NoteContext& c) { return Dinheiro(c, "BASE_ICMS", 15); }
std::string Icms(const NoteContext& c) { return Dinheiro(c, "IMPOSTO_ICMS", 15); }
std::string Produtos(const NoteContext& c) { return Dinheiro(c, "TOTAL_PRODUTOS", 21); }
std::string Frete(const NoteContext& c) { return Dinheiro(c, "FRETE", 15); }
// Reads the VALOR_IPI column stored with the note, not VALOR_TOTAL_IPI, which the same query
// computes through korva_fis.
std::string Ipi(const NoteContext& c) { return Dinheiro(c, "VALOR_IPI", 12); }
std::string ValorTotal(const NoteContext& c) { return Dinheiro(c, "VALOR_TOTAL", 21); }
// Weights keep three decimals: 12.5 becomes six characters with three blanks in front.
std::string Bruto(const NoteContext& c) { return AlinhaDireita(FormatFloat("#,##0.000", c.note.FieldByName("PESO_BRUTO").AsFloat()), 9); }
std::string Liquido(const NoteContext& c) { return AlinhaDireita(FormatFloat("#,##0.000", c.note.FieldByName("PESO_LIQUIDO").AsFloat()), 9); }

// The last row is the stub. It repeats the position used by the page-full step in PrintNote, so
// earlier pages get their number there and the last page gets it from this table.
std::vector<Placement> TotalsAndTransport() {
  return {
      {42, 10, kStandard, Value::Derived(Base)},
      {42, 35, kStandard, Value::Derived(Icms)},
      {42, 72, kStandard, Value::Text("0,00")},
      {42, 99, kStandard, Value::Text("0,00")},
      {42, 114, kStandard, Value::Derived(Produtos)},
      {44, 10, kStandard, Value::Derived(Frete)},
      {44, 72, kStandard, Value::Text("0,00")},
      {44, 91, kStandard, Value::Derived(Ipi)},
      {44, 114, kStandard, Value::Derived(ValorTotal)},
      {47, 2, kStandard, Value::Field("RAZAO_SOCIAL_TRANSPORTADORA")},
      {47, 81, kStandard, Value::Field("TIPO_FRETE")},
      {47, 85, kStandard, Value::Field("PLACA_VEICULO")},
      {47, 107, kStandard, Value::Field("CGC_TRANSPORTADORA")},
      {49, 2, kStandard, Value::Field("ENDERECO_TRANSPORTADORA")},
      {49, 64, kStandard, Value::Field("CIDADE_TRANSPORTADORA")},
      {49, 101, kStandard, Value::Field("UF_TRANSPORTADORA")},
      {49, 107, kStandard, Value::Field("INSCRICAO_ESTADUAL_TRANSP")},
      {51, 4, kStandard, Value::Field("QUANTIDADE_VOLUMES")},
      {51, 21, kStandard, Value::Field("ESPECIE_VOLUMES")},
      {51, 103, kStandard, Value::Derived(Bruto)},
      {51, 126, kStandard, Value::Derived(Liquido)},
      {63, 124, kStandard, Value::Derived(Numero)},
  };
}

// Prints number, due date and amount of each receivable of the note, taking the left half of a
// line first and then the right half.
void Duplicatas(print::TRDprint& printer, const data::DataSet& note) {
  data::Query titulos;
  // The configuration decides between the original due date ('O') and the current one.
  // CONFIG_KORVA has no join condition, so a single row in it is what makes each receivable come
  // once.
  titulos.SQL.SetText(R"(SELECT V.* FROM (
 SELECT COUNT(N.SEQUENCIAL_NOTA_SAIDA) OVER() TOTAL_TITULOS,
 T.NUMERO_TITULO,
 T.VALOR VALOR_PARCELA,
 decode(C.impressao_vencimento_fat, 'O', TO_CHAR(T.DATA_VENCIMENTO_ORIGINAL), TO_CHAR(T.DATA_VENCIMENTO)) VENCIMENTO
  FROM korva_mat.NOTA_SAIDA N, korva_fin.TITULO_RECEBER T, korva_fin.RELACIONAMENTO_TITULO_RECEBER R, korva.CONFIG_KORVA C
 WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
   AND R.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA
   AND T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER
 ) V
ORDER BY V.VENCIMENTO)");
  titulos.ParamByName("SEQUENCIAL_NOTA_SAIDA").SetValue(note.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsVariant());
  titulos.Open();
  for (int i = 0; !titulos.Eof(); ++i, titulos.Next()) {
    const int line = 17 + i / 2;
    const bool beside = i % 2 == 1;
    PrintText(printer, line, beside ? 70 : 2, titulos.FieldByName("NUMERO_TITULO").AsString(), kStandard);
    PrintText(printer, line, beside ? 89 : 24, titulos.FieldByName("VENCIMENTO").AsString(), kStandard);
    PrintText(printer, line, beside ? 108 : 44, Direita(titulos, "VALOR_PARCELA", kMoney, 21), kStandard);
  }
}

// Prints one note from head to stub and then marks it. The number goes in and out through numero,
// which the caller keeps from one note to the next.
void PrintNote(print::TRDprint& printer, const data::DataSet& note, double& numero) {
  const bool formularioProprio = ValorConfig("controla_formulario").AsDouble() == 1;
  // Has to run before the context is built, because the context takes the number as finished text.
  if (formularioProprio) numero = note.FieldByName("NOTA_SAIDA").AsFloat();
  const NoteContext context{note, nullptr, {layouts::UltimosSeis(numero), kStandard}};
  // Both heads are built once for all notes. They hold no data of a note; the values are looked up
  // in the context when the rows print.
  static const std::vector<Placement> head = Head(false);
  static const std::vector<Placement> continued = Head(true);

  data::Query itens;
  itens.SQL.SetText(ItensSql());
  itens.ParamByName("sequencial_nota").SetValue(note.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsVariant());
  itens.Open();

  static const layouts::PageCheck rule{.capacity = 14,
                                       .restartLine = 20,
                                       .carryInColumn = 10,
                                       .carryInText = "DE TRANSPORTE .....  ",
                                       .lineBeforeCarryOut = true};
  static const std::vector<layouts::Fill> fill = {
      {42, 14, 6}, {42, 40, 6}, {42, 63, 6}, {42, 93, 6}, {42, 123, 6}, {44, 14, 6}, {44, 40, 6}, {44, 63, 6},
      {44, 93, 6}, {44, 123, 6}, {47, 6, 16}, {47, 82, 3}, {47, 87, 8}, {47, 102, 3}, {47, 114, 8}, {49, 6, 16},
      {49, 65, 16}, {49, 102, 3}, {49, 114, 9}, {51, 6, 3}, {51, 28, 5}, {51, 103, 7}, {51, 127, 7}};
  // The first function closes a full page with the fill and the stub number, the second opens the
  // next one with the continued head. Both capture by reference, so page must not outlive the
  // context and the lists above it.
  layouts::VerificaPagina page(
      rule, printer,
      [&] {
        layouts::PrintFill(printer, fill);
        PrintText(printer, 63, 124, context.number.text, kStandard);
      },
      [&] { layouts::PrintPlacements(printer, continued, context, note); });

  // A first pass counts lines before anything prints. An item counts one; an observation counts
  // one up to 55 characters and two from 56 on. The condition groups as "empty or short", then
  // one, else two.
  for (; !itens.Eof(); itens.Next()) {
    const std::string observacao = itens.FieldByName("OBSERVACAO").AsString();
    page.noteLines += observacao.empty() || Length(observacao) <= 55 ? 1 : 2;
  }
  page.CountPages();
  // The count has left the query at its end. Without going back to the first row the printing loop
  // would not run.
  itens.First();

  layouts::PrintPlacements(printer, head, context, note);
  Duplicatas(printer, note);

  page.line = 21;
  // The head's context has no item, so the item columns get a second one with the same number. It
  // points at the query itself and therefore follows each Next.
  const NoteContext itemContext{note, &itens, context.number};
  // The query moves on first and the page check runs after it, so the check follows every row, the
  // last one included.
  for (; !itens.Eof(); itens.Next(), page()) {
    ++page.itemLines;
    const std::string observacao = itens.FieldByName("OBSERVACAO").AsString();
    // An empty OBSERVACAO marks an item, as the item select gives NULL there. Items add to the
    // carried amount; observation rows leave it as it was.
    if (observacao.empty()) {
      layouts::PrintLine(printer, page.line, ItemLine(), itemContext, itens);
      page.carried += itens.FieldByName("VALOR_TOTAL_PRODUTO").AsFloat();
      // The description shares the line of the item's columns, so the line advances after it and
      // not before.
      page.ItemDescription(itens.FieldByName("NOME_PRODUTO").AsString(), 10, 50, 4);
      ++page.line;
    } else {
      page.ItemObservation(observacao, 7, kComp17);
    }
  }

  const std::string corpo = JuntaLinhas(note.FieldByName("OBSERVACOES_CORPO").AsString());
  for (int start = 1, line = 36; start == 1 || (start <= 271 && start <= Length(corpo)); start += 90, ++line)
    PrintText(printer, line, 7, Copy(corpo, start, 90), kStandard);
  static const std::vector<Placement> totals = TotalsAndTransport();
  layouts::PrintPlacements(printer, totals, context, note);

  // The update comes after the last text of the note, so an exception while printing leaves the
  // note unmarked.
  data::Query marca;
  if (formularioProprio) {
    marca.SQL.SetText("UPDATE korva_mat.NOTA_SAIDA \n   SET SITUACAO = 'I' \n WHERE SEQUENCIAL_NOTA_SAIDA = :1 ");
  } else {
    marca.SQL.SetText("UPDATE korva_mat.NOTA_SAIDA \n   SET SITUACAO = 'I' ,\n       SERIE = 'U' \n"
                      " WHERE SEQUENCIAL_NOTA_SAIDA = :1 ");
    // Advances after the print, so this note keeps the number it was printed with and the next one
    // gets the following. With the stored numbering there is nothing to advance.
    ++numero;
  }
  marca.ParamByName("1").SetValue(note.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsVariant());
  marca.ExecSQL();
}

}  // namespace

// Checks the printer before anything else, since both the run and the function given to it use it
// by reference.
void Impressao_Nota_Avulsa_Cestrin(void* /*owner*/, print::TRDprint* printer) {
  if (printer == nullptr) throw Exception("Componente de impressão não informado.");
  static const layouts::RunSetup run{.printerStep = layouts::PrinterStep::NoQuestion,
                                     .page = {.lines = 66,
                                              .columns = 140,
                                              .standardFont = print::FonteTamanho::S17cpp,
                                              .linesPerInch = print::TamanhoLPP::Seis},
                                     .noteQuery = kNotasSql};
  // The run's own numbers start from the first note's stored number.
  double numero = -1;
  // The -1 means that no number has been taken yet. If the first note has 500 stored, the run's
  // notes print as 500, 501 and 502. Under the stored numbering PrintNote replaces the value for
  // each note, and this start has no effect.
  layouts::ImprimeNotas(run, *printer, [&](data::Query& note) {
    if (numero < 0) numero = note.FieldByName("NOTA_SAIDA").AsFloat();
    PrintNote(*printer, note, numero);
  });
}

}  // namespace korva
