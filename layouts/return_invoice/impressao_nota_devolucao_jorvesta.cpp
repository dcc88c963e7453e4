// The Jorvesta and Abrunel return forms: one header, row, carry, closing and stub layout placed
// where each customer's sheet has its boxes (Abrunel prints everything in the sheet's pitch).
// Jorvesta asks the returns' print dialog and prints the ICMS-group observations of the returned
// products; Abrunel goes to the preview.
#include "layouts/return_invoice/impressao_nota_devolucao_jorvesta.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "frame/korva_text.h"
#include "frame/utils/string_utils.h"
#include "layouts/return_invoice/folhas_devolucao.h"
#include "layouts/return_invoice/nota_devolucao.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

namespace korva {
namespace {

using layouts::Fonte;
using layouts::FontSet;
using layouts::kStandard;
using layouts::LineColumn;
using layouts::NoteContext;
using layouts::Placement;
using layouts::Value;

constexpr const char* kMoney = "###,###,##0.00";

// A print position: the line on the sheet and the column on that line, in the order PrintText
// takes them.
struct At {
  int line;
  int column;
};

// Where one customer's sheet has its boxes, and in which font (Abrunel's all in the standard).
struct SheetPositions {
  // Selects what positions alone can't express: the number's font, the query's order, the
  // description of KG products, the stub, the observations, and the dialog or preview. A third
  // customer's form would need a look at each place that tests it.
  bool jorvesta;
  int lines, columns;
  print::TamanhoLPP linesPerInch;
  print::FonteTamanho pitch;
  // Used both to estimate the number of sheets and as the engine's limit of rows on a sheet, so
  // the two stay in step when it changes.
  int rowsPerSheet;
  int lineBeforeRows;
  // Printed once before the first row and again at the top of each continued sheet.
  std::vector<Placement> head;
  // Row columns: code, description, operation code (0: none), classification, tax situation,
  // unit, weight (0: none), quantity, unit price, total, ICMS rate.
  std::array<int, 11> row;
  FontSet rowFont;
  std::array<At, 7> totals;  // ICMS base, ICMS, products, freight, expenses, IPI, total
  std::array<At, 12> carrier;  // name, freight type, plate, CNPJ, address, city, UF, registration,
                               // volumes, kind, gross weight, net weight
  FontSet plateFont;
  // Left empty when the sheet has no such line; the authorization text is then skipped on
  // continued sheets. Jorvesta's form sets it, Abrunel's leaves it unset.
  std::optional<int> authorizationLine;
  // Printed over the totals and carrier boxes of a sheet that continues, since those figures
  // belong to the last sheet.
  std::vector<layouts::Fill> fill;
  At sheetNumbering;
  bool sheetWord;  // "Folha " … " - Continua..."
  layouts::ReferencedNotes notes;
};

// Puts a dot after the first digit of the operation code: 1202 becomes 1.202. The code is trimmed
// first, because a leading blank would otherwise be taken for that digit.
std::string CodigoNatureza(const NoteContext& context) {
  const std::string codigo = Trim(context.note.FieldByName("CODIGO_NATUREZA_OPERACAO").AsString());
  return Copy(codigo, 1, 1) + "." + Copy(codigo, 2, 15);
}

// Customers of type E get a fixed number in the shape of a CNPJ whatever the note holds; the
// others get what the shared return helper makes of their document.
std::string Documento(const NoteContext& context) {
  if (context.note.FieldByName("TIPO_PESSOA").AsString() == "E") return "00.000.000/0000-00";
  return layouts::DocumentoClienteDevolucao(context);
}

// Follows the same test as Documento: type E prints ISENTO, and the others print the registration
// as the note has it.
std::string InscricaoEstadual(const NoteContext& context) {
  if (context.note.FieldByName("TIPO_PESSOA").AsString() == "E") return "ISENTO";
  return context.note.FieldByName("INSCRICAO_ESTADUAL_CLIENTE").AsString();
}

// Builds the head from three parallel lists of fifteen: position, font and value with the same
// index belong together. The order of the values below is therefore the order in which Jorvesta
// and Abrunel must list their positions and fonts; swapping two entries in one list prints a field
// in another field's box.
std::vector<Placement> Head(const std::array<At, 15>& at, const std::array<FontSet, 15>& font, bool cut) {
  // The length counts only when the form asks for cutting. Abrunel passes false and prints name,
  // address and district whole, while Jorvesta limits them to 94, 77 and 23 characters. The
  // nature's description doesn't go through here and is cut to 40 on both forms.
  const auto field = [&](const char* name, int length) {
    return cut && length > 0 ? Value::Field(name).Cut(length) : Value::Field(name);
  };
  const Value values[15] = {Value::Text("XX"),
                            Value::NoteNumber(),
                            Value::Field("DESCRICAO_NATUREZA_OPERACAO").Cut(40),
                            Value::Derived(CodigoNatureza),
                            field("RAZAO_SOCIAL_CLIENTE", 94),
                            Value::Derived(Documento),
                            Value::Field("DATA_EMISSAO"),
                            field("ENDERECO_CLIENTE", 77),
                            field("BAIRRO_CLIENTE", 23),
                            Value::Field("CEP_CLIENTE"),
                            Value::Field("DATA_ENTRADA"),
                            Value::Field("CIDADE_CLIENTE"),
                            Value::Field("FONE_CLIENTE"),
                            Value::Field("UF_CLIENTE"),
                            Value::Derived(InscricaoEstadual)};
  std::vector<Placement> head;
  for (size_t i = 0; i < at.size(); ++i) head.push_back({at[i].line, at[i].column, font[i], values[i]});
  return head;
}

std::vector<layouts::Fill> Fill(std::initializer_list<std::initializer_list<int>> rows) {
  return layouts::FillRows(rows);
}

// Seventy-two lines at six per inch make a sheet 12 inches long, the same length as Abrunel's 96
// lines at eight per inch. Every line number below counts in this pitch, so changing the lines per
// inch means placing the whole form again.
SheetPositions Jorvesta() {
  const FontSet d = kStandard;
  const FontSet c17{Fonte::comp17};
  SheetPositions p;
  p.jorvesta = true;
  p.lines = 72;
  p.columns = 83;
  p.linesPerInch = print::TamanhoLPP::Seis;
  p.pitch = print::FonteTamanho::S10cpp;
  p.rowsPerSheet = 11;
  p.lineBeforeRows = 24;
  // The list follows the order of the values in Head: the mark, the note number, the nature's
  // description and code, then the customer's boxes line by line.
  p.head = Head({At{6, 61}, {6, 70}, {11, 2}, {11, 28}, {14, 2}, {14, 53}, {14, 73}, {16, 2}, {16, 49}, {16, 62},
                 {16, 73}, {18, 2}, {18, 38}, {18, 49}, {18, 53}},
                {d, FontSet{Fonte::expandido}, c17, FontSet{Fonte::comp20}, c17, d, d, c17, c17, d, d, d, c17, d, d},
                true);
  // The zero in the seventh place says that this sheet has no weight column. Row then uses the
  // quantity column at 45 for both measures, showing the weight of products sold by KG and the
  // quantity of the others.
  p.row = {2, 8, 31, 36, 40, 44, 0, 45, 55, 65, 76};
  p.rowFont = FontSet{Fonte::comp12};
  p.totals = {At{47, 3}, {47, 20}, {47, 70}, {49, 3}, {49, 36}, {49, 50}, {49, 70}};
  p.carrier = {At{52, 2}, {52, 50}, {52, 53}, {52, 65}, {54, 2}, {54, 44},
               {54, 63}, {54, 66}, {56, 6}, {56, 19}, {56, 56}, {56, 70}};
  p.plateFont = FontSet{Fonte::comp12};
  p.authorizationLine = 37;
  p.fill = Fill({{47, 2, 10, 20, 10, 36, 10, 50, 10, 67, 10},
                 {49, 2, 10, 20, 10, 36, 10, 50, 10, 67, 10},
                 {52, 2, 20, 53, 10, 63, 2, 67, 10},
                 {54, 2, 20, 44, 20, 63, 2, 67, 10},
                 {56, 2, 2, 15, 10, 33, 10, 44, 10, 57, 10, 71, 10}});
  p.sheetNumbering = {65, 13};
  p.sheetWord = true;
  p.notes = {59, 62, 2};
  return p;
}

// Everything is in the standard font, because the sheet's own pitch of 20 characters per inch
// already makes room for 175 columns. The authorization line stays unset, so this form doesn't
// print that text.
SheetPositions Abrunel() {
  const FontSet d = kStandard;
  SheetPositions p;
  p.jorvesta = false;
  p.lines = 96;
  p.columns = 175;
  p.linesPerInch = print::TamanhoLPP::Oito;
  p.pitch = print::FonteTamanho::S20cpp;
  p.rowsPerSheet = 15;
  p.lineBeforeRows = 31;
  p.head = Head({At{4, 125}, {4, 155}, {11, 2}, {11, 62}, {15, 2}, {15, 110}, {15, 151}, {17, 2}, {17, 90}, {17, 130},
                 {17, 151}, {20, 2}, {20, 75}, {20, 103}, {20, 115}},
                {d, d, d, d, d, d, d, d, d, d, d, d, d, d, d}, false);
  // The zero in the third place leaves out the operation code. The weight has its own column at
  // 69, to the left of the classification, so weight and quantity both print whatever the unit.
  p.row = {1, 11, 0, 87, 93, 100, 69, 103, 122, 145, 160};
  p.rowFont = d;
  p.totals = {At{60, 3}, {60, 40}, {60, 145}, {63, 3}, {63, 40}, {63, 110}, {63, 145}};
  p.carrier = {At{67, 2}, {67, 89}, {67, 105}, {67, 135}, {69, 2}, {69, 75},
               {69, 124}, {69, 135}, {72, 6}, {72, 30}, {72, 90}, {72, 150}};
  p.plateFont = d;
  p.fill = Fill({{60, 3, 10, 40, 10, 77, 10, 115, 10, 145, 10},
                 {63, 3, 10, 40, 10, 77, 10, 115, 10, 145, 10},
                 {67, 3, 20, 89, 2, 105, 10, 124, 2, 135, 10},
                 {69, 3, 20, 75, 20, 124, 2, 135, 10},
                 {72, 3, 2, 30, 10, 45, 10, 75, 10, 105, 10, 150, 10}});
  p.sheetNumbering = {89, 153};
  p.sheetWord = false;
  p.notes = {50, 56, 2};
  return p;
}

// The returned products on the outbound notes' items and their order items (whose billing
// description and unit come first), the reverse nature of the ICMS group row's nature; then the
// notes' discounts and the SUFRAMA registration of the notes whose category validates it.
const char* const kItensSql = R"(SELECT DISTINCT DCI.ID_DEVOLUCAO_CLIENTE_ITEM, DCI.ID_DEVOLUCAO_CLIENTE_NOTA, DCI.SEQUENCIAL_PRODUTO,
       DCI.QUANTIDADE, DCI.VALOR_UNITARIO, DCI.CODIGO_ALMOXARIFADO, DCI.SEQUENCIAL_CONTA_CORRENTE, DCI.PESO,
       DCI.SEQUENCIAL_CONTA_CORRENTE_CANC,
       DECODE(NVL(IP.UNIDADE_MEDIDA_FATURAMENTO, PR.CODIGO_UNIDADE_MEDIDA), 'KG', DCI.PESO * DCI.VALOR_UNITARIO,
              DCI.QUANTIDADE * DCI.VALOR_UNITARIO) VALOR_TOTAL_PRODUTO,
       PR.CODIGO_PRODUTO, NVL(IP.DESCRICAO_FATURAMENTO, PR.DESCRICAO_FATURAMENTO) DESCRICAO_PRODUTO,
       NVL(ISP.CODIGO_UNIDADE_MEDIDA, PR.CODIGO_UNIDADE_MEDIDA) CODIGO_UNIDADE_MEDIDA,
       DECODE(TRUNC(MOD(NA.CODIGO_NATUREZA_REVERSA, 1), 1), 0, TO_CHAR(NA.CODIGO_NATUREZA_REVERSA, '9999'),
              TO_CHAR(NA.CODIGO_NATUREZA_REVERSA, '9999.9')) CODIGO_NATUREZA_OPERACAO,
       CF.CODIGO_CLASSIFICACAO CLASSIFICACAO_FISCAL, DCN.SEQUENCIAL_NOTA_SAIDA, IGI.CODIGO_SITUACAO_TRIBUTARIA,
       IGI.OBSERVACAO, PR.EMBALAGEM, ISP.DESCONTO, IGI.ALIQUOTA ALIQUOTA_ICMS, NS.NOTA_SAIDA, 0 VALOR_DESCONTO
  FROM korva_ven.DEVOLUCAO_CLIENTE_ITEM DCI, korva_ven.DEVOLUCAO_CLIENTE_NOTA DCN, korva_ven.ITEM_SAIDA_PRODUTO ISP,
       korva_ven.PRODUTO PR, korva_fin.CLIENTE CL, korva_ven.ITEM_GRUPO_ICMS IGI, korva_ven.GRUPO_ICMS GI,
       korva_mat.ESTADO ES, korva_mat.NOTA_SAIDA NS, korva_ven.ITEM_PEDIDO IP, korva_mat.NATUREZA_OPERACAO NA,
       korva_fis.CLASSIFICACAO_FISCAL CF
 WHERE DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE
   AND DCI.ID_DEVOLUCAO_CLIENTE_NOTA = DCN.ID_DEVOLUCAO_CLIENTE_NOTA
   AND PR.SEQUENCIAL_PRODUTO = DCI.SEQUENCIAL_PRODUTO
   AND ISP.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA
   AND ISP.SEQUENCIAL_PRODUTO = DCI.SEQUENCIAL_PRODUTO
   AND NS.SEQUENCIAL_NOTA_SAIDA = ISP.SEQUENCIAL_NOTA_SAIDA
   AND CL.CODIGO_CLIENTE = NS.CODIGO_CLIENTE
   AND ES.UF = CL.UF
   AND GI.ID_GRUPO_ICMS = PR.SEQUENCIAL_GRUPO_ICMS
   AND IGI.ID_GRUPO_ICMS = GI.ID_GRUPO_ICMS
   AND IGI.DESTINO = ES.CODIGO_REGIAO_UF
   AND IGI.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO
   AND IP.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO
   AND NVL(IP.SEQUENCIAL_PRODUTO_FATURAMENTO, IP.SEQUENCIAL_PRODUTO) = ISP.SEQUENCIAL_PRODUTO
   AND NA.CODIGO_NATUREZA_OPERACAO = IGI.CODIGO_NATUREZA_OPERACAO
   AND CF.ID_CLASSIFICACAO_FISCAL(+) = PR.ID_CLASSIFICACAO_FISCAL
UNION ALL
SELECT NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NSD.VALOR, NULL,
       DECODE(NSD.TIPO, 'PR', 'DESCONTO PROMOCIONAL.....:  ', 'CO', 'DESCONTO CONCEDIDO.......:  ', 'SF', 'DESCONTO DE ') ||
         TRIM(TO_CHAR(NSD.PERCENTUAL, '990.00') || '% ' || DECODE(NSD.TIPO, 'SF', '(Art. 84 do anexo I do RICMS)')),
       NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, 0, 0, 0
  FROM korva_mat.NOTA_SAIDA_DESCONTO NSD, korva_ven.DEVOLUCAO_CLIENTE_NOTA DCN
 WHERE NSD.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA
   AND NVL(NSD.TIPO, ' ') <> 'ES'
   AND DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE
UNION ALL
SELECT NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'Cod. Suframa: ' || CL.SUFRAMA,
       NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, 0, 0, 0
  FROM korva_mat.NOTA_SAIDA NS, korva_ven.PEDIDO PE, korva_fin.CLIENTE CL, korva_ven.CATEGORIA_PEDIDO CP,
       korva_ven.DEVOLUCAO_CLIENTE_NOTA DCN
 WHERE DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE
   AND NS.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA
   AND PE.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO
   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO
   AND CP.VALIDA_SUFRAMA = 1
   AND CL.CODIGO_CLIENTE = NS.CODIGO_CLIENTE
   AND CL.SUFRAMA IS NOT NULL
   AND CL.DATA_VALIDADE_SUFRAMA >= NS.DATA_EMISSAO)";

// The ICMS-group observations of the outbound note's products, for the customer's region and
// the order's category.
const char* const kObservacoesSql = R"(SELECT DISTINCT REPLACE(SUBSTR(IGI.OBSERVACAO, 1, 450), CHR(13), '') OBSERVACAO
  FROM korva_ven.ITEM_GRUPO_ICMS IGI, korva_mat.ESTADO ES, korva_ven.ITEM_SAIDA_PRODUTO ISP, korva_mat.NOTA_SAIDA NS,
       korva_ven.PEDIDO PE, korva_fin.CLIENTE CL, korva_ven.PRODUTO PR
 WHERE ISP.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
   AND PR.SEQUENCIAL_PRODUTO = ISP.SEQUENCIAL_PRODUTO
   AND NS.SEQUENCIAL_NOTA_SAIDA = ISP.SEQUENCIAL_NOTA_SAIDA
   AND CL.CODIGO_CLIENTE = NS.CODIGO_CLIENTE
   AND ES.UF = CL.UF
   AND PE.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO
   AND IGI.ID_GRUPO_ICMS = PR.SEQUENCIAL_GRUPO_ICMS
   AND IGI.SEQUENCIAL_CATEGORIA_PEDIDO = PE.SEQUENCIAL_CATEGORIA_PEDIDO
   AND IGI.DESTINO = ES.CODIGO_REGIAO_UF
   AND RTRIM(IGI.OBSERVACAO) IS NOT NULL)";

class SheetForm {
 public:
  SheetForm(const SheetPositions& p, print::TRDprint& printer) : p_(p), printer_(printer) {}

  // Prints one return from its first head to its last stub. The engine walks the rows and calls
  // back for each row, for the foot of a full sheet and for the head of the next one; what belongs
  // to the last sheet follows once the rows are through.
  void PrintReturn(const data::DataSet& note) {
    const double numero = note.FieldByName("NOTA_ENTRADA").AsFloat();
    const FontSet numberFont = p_.jorvesta ? FontSet{Fonte::expandido} : kStandard;
    // The number is padded to six digits, so 1234 prints as 001234. The head has no item row to
    // read from, hence the null; the rows get their own context with the item query further down.
    const NoteContext context{note, nullptr, layouts::PrintedNumber{FormatFloat("000000", numero), numberFont}};
    layouts::PrintPlacements(printer_, p_.head, context, note);

    data::Query items;
    // The order goes by position because the statement is a UNION: column 11 is the product code
    // and column 1 the returned item. Discount and SUFRAMA rows have no code, and Oracle sorts
    // nulls last, so they follow the products. A column added to the select before the eleventh
    // would change the sort. Abrunel's statement asks for no order.
    items.SQL.SetText(std::string(kItensSql) + (p_.jorvesta ? "\n ORDER BY 11, 1" : ""));
    items.ParamByName("ID_DEVOLUCAO_CLIENTE").SetValue(note.FieldByName("ID_DEVOLUCAO_CLIENTE").AsVariant());
    items.Open();
    // Taken here, while the query still stands on its first row, because printing moves through
    // it. With Jorvesta's order this is the outbound note of the lowest product code. A return
    // without rows gives 0.
    const double chaveObservacoes = items.Eof() ? 0 : items.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat();
    // The sheets a return takes are its rows by the sheet's rows; a full sheet breaks while
    // another row follows, and the brought-forward line takes no row of the sheet.
    const std::string transportar(43, '.');
    // Each label is 13 letters and 43 dots, 56 characters from column 8 to column 63, which ends
    // just before the amount. The amounts start at 66 with width 9 and at 65 with width 10, so
    // both end in column 74.
    const layouts::FolhasDevolucao folhas{p_.lineBeforeRows,
                                          {8, kStandard, "A TRANSPORTAR" + transportar, "##,###,##0.00", 66, 9},
                                          {8, kStandard, "DE TRANSPORTE" + transportar, "###,###,##0.00", 65, 10},
                                          layouts::TransporteItens::Transporta::Positivo,
                                          p_.rowsPerSheet,
                                          false,
                                          layouts::FolhasDevolucao::Limite::EnquantoRestamFolhas,
                                          false};
    layouts::EstadoFolhas sheets;
    // Rounds up: with 11 rows per sheet, 22 rows give (22 + 10) / 11 = 2 sheets and 23 rows give
    // 3. Discount and SUFRAMA rows count like products, since they take a line too. No rows give
    // 0, which leaves the return without sheet numbering.
    sheets.folhasEstimadas = (items.RecordCount() + p_.rowsPerSheet - 1) / p_.rowsPerSheet;
    // A customer with a SUFRAMA registration gets no ICMS rate on the product rows. This looks at
    // the registration alone, while the SUFRAMA row of the query also checks its validity and the
    // order's category.
    const bool suframa = !Trim(note.FieldByName("SUFRAMA").AsString()).empty();
    const NoteContext itemContext{note, &items, context.number};
    layouts::ImprimeFolhasDevolucao(
        printer_, folhas, items, sheets,
        [&](const data::DataSet& row, layouts::EstadoFolhas& estado) {
          // The callback itself must count the line it uses, as this count is measured against the
          // rows per sheet. The value it returns is the row's part of the total carried to the
          // next sheet.
          ++estado.linhasFolha;
          Row(itemContext, row, estado.linha, suframa);
          return row.FieldByName("VALOR_TOTAL_PRODUTO").AsFloat();
        },
        [&](const layouts::EstadoFolhas& estado) {
          // From here to the stub is the foot of a sheet that continues. The last sheet doesn't
          // pass through here and gets Closing and its own numbering instead.
          if (p_.authorizationLine)
            layouts::PrintText(printer_, *p_.authorizationLine, 8,
                               "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32", kStandard);
          layouts::PrintFill(printer_, p_.fill);
          Numbering(FormatFloat("00", estado.folha), FormatFloat("00", estado.folhasEstimadas), true);
          Stub(context);
        },
        [&] { layouts::PrintPlacements(printer_, p_.head, context, note); });

    // The rows are finished and the printer is on the last sheet, the only one that shows the real
    // totals and carrier.
    Closing(context);
    // The last sheet is numbered with the count on both sides, as in 03 / 03, and without the
    // continuation words. A return that fits on one sheet carries no numbering.
    if (sheets.folhasEstimadas > 1) {
      const std::string count = FormatFloat("00", sheets.folhasEstimadas);
      Numbering(count, count, false);
    }
    const int lastNote = layouts::ImprimeNotasReferenciadas(printer_, p_.notes, "", note);
    if (p_.jorvesta) Observacoes(note, lastNote == 0 ? 60 : lastNote + 2, chaveObservacoes);
    Stub(context);
    // Marking comes last, so an exception during printing leaves this return unmarked.
    if (layouts::DevolucaoAMarcar(note)) layouts::ExecutaMarcaDevolucao(layouts::kMarcaImpressaSql, note, numero);
  }

 private:
  // Handles the two kinds of row the query returns. A product fills every column the sheet has; a
  // discount or SUFRAMA row, known by its null product code, has only a description and perhaps an
  // amount.
  void Row(const NoteContext& context, const data::DataSet& row, int line, bool suframa) {
    const auto& c = p_.row;
    const FontSet f = p_.rowFont;
    const bool produto = !row.FieldByName("CODIGO_PRODUTO").IsNull();
    std::vector<LineColumn> columns;
    if (produto) {
      columns.push_back({c[0], f, Value::Field("CODIGO_PRODUTO").Mask("#####").Width(5)});
      // Printed directly instead of joining the column list, because the text is put together from
      // several fields and is not a plain field value.
      layouts::PrintText(printer_, line, c[1], Descricao(row), f);
    } else {
      // These texts may run to 50 characters, against 27 for a product's description, as the
      // columns to their right stay empty on such rows.
      columns.push_back({c[1], f, Value::Field("DESCRICAO_PRODUTO").Cut(50)});
    }
    // A column number of 0 means the sheet has no such box. The null tests on this and the next
    // columns leave them blank on discount and SUFRAMA rows.
    if (c[2] != 0) columns.push_back({c[2], f, Value::Field("CODIGO_NATUREZA_OPERACAO").Cut(25).WhenNotNull()});
    columns.push_back({c[3], f, Value::Field("CLASSIFICACAO_FISCAL").Cut(4).WhenNotNull()});
    columns.push_back({c[4], f, Value::Field("CODIGO_SITUACAO_TRIBUTARIA").WhenNotNull()});
    columns.push_back({c[5], f, Value::Field("CODIGO_UNIDADE_MEDIDA").Cut(2).WhenNotNull()});
    if (produto) {
      const bool kg = row.FieldByName("CODIGO_UNIDADE_MEDIDA").AsString() == "KG";
      // A sheet with a weight column shows weight and quantity side by side. Without one, the
      // single column must match the unit the price applies to, which for KG is the weight, so
      // that quantity times price agrees with the total.
      if (c[6] != 0) {
        columns.push_back({c[6], f, Value::Field("PESO").Mask("##,###.000").Width(12)});
        columns.push_back({c[7], f, Value::Field("QUANTIDADE").Mask("##,###.000").Width(12)});
      } else {
        columns.push_back({c[7], f, Value::Field(kg ? "PESO" : "QUANTIDADE").Mask("##,###.000").Width(12)});
      }
      columns.push_back({c[8], f, Value::Field("VALOR_UNITARIO").Mask(kMoney).Width(9)});
      columns.push_back({c[9], f, Value::Field("VALOR_TOTAL_PRODUTO").Mask(kMoney).Width(10)});
      if (!suframa) columns.push_back({c[10], f, Value::Field("ALIQUOTA_ICMS").Mask("#0")});
    } else {
      // A discount row prints its amount in the total column. The SUFRAMA row's total is null, and
      // the test keeps a zero from appearing there.
      columns.push_back({c[9], f, Value::Field("VALOR_TOTAL_PRODUTO").WhenNotNull().Mask(kMoney).Width(10)});
    }
    layouts::PrintLine(printer_, line, columns, context, row);
  }

  // Jorvesta's weighed products show their quantity after the description.
  std::string Descricao(const data::DataSet& row) const {
    // For KG products Jorvesta's quantity column holds the weight, so the quantity would otherwise
    // appear nowhere on the row. The description is shortened to 20 characters to make room for
    // it.
    const std::string descricao = row.FieldByName("DESCRICAO_PRODUTO").AsString();
    if (p_.jorvesta && row.FieldByName("CODIGO_UNIDADE_MEDIDA").AsString() == "KG")
      return Copy(descricao, 1, 20) + " - " + FormatFloat("00#.###", row.FieldByName("QUANTIDADE").AsFloat());
    return Copy(descricao, 1, 27);
  }

  // With the sheet word the text reads "Folha 01 / 03 - Continua..." on a continued sheet and
  // "Folha 03 / 03" on the last; without it, just "01 / 03". The continuation flag has no effect
  // on Abrunel's form.
  void Numbering(const std::string& number, const std::string& count, bool continues) {
    std::string text = number + " / " + count;
    if (p_.sheetWord) text = "Folha " + text + (continues ? " - Continua..." : "");
    layouts::PrintText(printer_, p_.sheetNumbering.line, p_.sheetNumbering.column, text, kStandard);
  }

  // Printed at the foot of every sheet, continued or last. Jorvesta's stub shows the customer, the
  // total and the number, Abrunel's just the number. The total is that of the whole return, also
  // on sheets that only carry a partial sum.
  void Stub(const NoteContext& context) {
    if (p_.jorvesta) {
      layouts::PrintText(printer_, 69, 24, Copy(context.note.FieldByName("RAZAO_SOCIAL_CLIENTE").AsString(), 1, 60),
                         FontSet{Fonte::comp17});
      layouts::PrintText(printer_, 69, 57,
                         layouts::EspacosEsquerda(FormatFloat("#0.00", context.note.FieldByName("VALOR_TOTAL").AsFloat()), 10),
                         kStandard);
      layouts::PrintText(printer_, 69, 71, context.number.text, FontSet{Fonte::expandido});
    } else {
      layouts::PrintText(printer_, 90, 151, context.number.text, kStandard);
    }
  }

  // An empty tax id, or one holding just a dot, goes out as stored; only a real value is put into
  // the CNPJ format.
  static std::string CnpjTransportadora(const NoteContext& context) {
    std::string cgc = context.note.FieldByName("CGC_TRANSPORTADORA").AsString();
    if (cgc.empty() || cgc == ".") return cgc;
    return FormataCNPJ(cgc);
  }

  // Gives a weight only for customers of type E, padded on the left to ten characters like the
  // masked net weight beside it.
  static std::string PesoBruto(const NoteContext& context) {
    if (context.note.FieldByName("TIPO_PESSOA").AsString() != "E") return "";
    return layouts::EspacosEsquerda(FormatFloat("###.00", context.note.FieldByName("PESO_BRUTO").AsFloat()), 10);
  }

  // Prints the totals and carrier boxes in the positions of the current form. The indexes follow
  // the order written beside the two arrays in SheetPositions, so an inserted box shifts every
  // index after it.
  void Closing(const NoteContext& context) {
    const auto& t = p_.totals;
    const auto& c = p_.carrier;
    const auto money = [](const char* field) { return Value::Field(field).Mask(kMoney).Width(10); };
    std::vector<Placement> f = {
        {t[0].line, t[0].column, kStandard, money("BASE_ICMS")},
        {t[1].line, t[1].column, kStandard, money("IMPOSTO_ICMS")},
        {t[2].line, t[2].column, kStandard, money("TOTAL_PRODUTOS")},
        {t[3].line, t[3].column, kStandard, money("FRETE")},
        {t[4].line, t[4].column, kStandard, money("DESPESAS_ACESSORIAS")},
        {t[5].line, t[5].column, kStandard, money("VALOR_TOTAL_IPI")},
        {t[6].line, t[6].column, kStandard, money("VALOR_TOTAL")},
        {c[0].line, c[0].column, kStandard, Value::Field("RAZAO_SOCIAL_TRANSPORTADORA")},
        {c[1].line, c[1].column, kStandard, Value::Field("TIPO_FRETE")},
        {c[2].line, c[2].column, p_.plateFont, Value::Field("PLACA_VEICULO")},
        {c[3].line, c[3].column, kStandard, Value::Derived(CnpjTransportadora)},
        {c[4].line, c[4].column, kStandard, Value::Field("ENDERECO_TRANSPORTADORA")},
        {c[5].line, c[5].column, kStandard, Value::Field("CIDADE_TRANSPORTADORA")},
        {c[6].line, c[6].column, kStandard, Value::Field("UF_TRANSPORTADORA")},
        {c[7].line, c[7].column, kStandard, Value::Field("INSCRICAO_ESTADUAL_TRANSP")},
        {c[8].line, c[8].column, kStandard, Value::Field("QUANTIDADE_VOLUMES")},
        {c[9].line, c[9].column, kStandard, Value::Field("ESPECIE_VOLUMES")},
        {c[11].line, c[11].column, kStandard, Value::Field("PESO_LIQUIDO").Mask("###.00").Width(10)},
    };
    // The gross weight is left out of the list above and added here for type E alone, so for other
    // customers nothing is printed in its box, not even blanks.
    if (context.note.FieldByName("TIPO_PESSOA").AsString() == "E")
      f.push_back({c[10].line, c[10].column, kStandard, Value::Derived(PesoBruto)});
    layouts::PrintPlacements(printer_, f, context, context.note);
  }

  // The ICMS-group observations of the first row's outbound note, unless the products are all in
  // the ICMS base: each joined into one line and printed in up to three pieces of 70.
  void Observacoes(const data::DataSet& note, int line, double chave) {
    // The comparison is exact, with no tolerance, and comes before the query so that a fully taxed
    // return costs no database call. With 1000.00 of products and a base of 600.00 the
    // observations are printed.
    if (note.FieldByName("TOTAL_PRODUTOS").AsFloat() == note.FieldByName("BASE_ICMS").AsFloat()) return;
    data::Query observacoes;
    observacoes.SQL.SetText(kObservacoesSql);
    observacoes.ParamByName("SEQUENCIAL_NOTA_SAIDA").SetAsFloat(chave);
    observacoes.Open();
    for (; !observacoes.Eof(); observacoes.Next()) {
      const std::string texto = JuntaLinhas(observacoes.FieldByName("OBSERVACAO").AsString());
      // The pieces start at characters 1, 71 and 141, so at most 210 of the 450 characters the
      // query returns reach the paper. A text of 150 characters takes three lines of 70, 70 and
      // 10.
      for (int start = 1; start <= 141; start += 70) {
        const std::string piece = Copy(texto, start, 70);
        // A short text runs out before the third piece; skipping the empty ones keeps them from
        // using up a line. The line number carries on from one observation to the next.
        if (piece.empty()) continue;
        layouts::PrintText(printer_, line, 2, piece, FontSet{Fonte::comp17});
        ++line;
      }
    }
  }

  // Both members are references and own nothing: the positions and the printer must outlive the
  // form.
  const SheetPositions& p_;
  print::TRDprint& printer_;
};

// Taking the positions function as a template argument gives each form its own instance, and with
// it its own static positions.
template <SheetPositions (*Positions)()>
void Imprime(print::TRDprint* printer) {
  // Built on the first print of this form and kept until the program ends, which is why SheetForm
  // can hold a reference to it.
  static const SheetPositions positions = Positions();
  layouts::DevolucaoRun run;
  run.printerStep = positions.jorvesta ? layouts::PrinterStep::ReturnsScreenDialogThenSetupIgnored
                                       : layouts::PrinterStep::PrinterSetupIgnored;
  run.page = {positions.lines, positions.columns, positions.pitch, positions.linesPerInch};
  if (!positions.jorvesta) run.page.preview = true;
  run.header.substitution = false;
  run.header.printTime = false;
  run.header.returnObservation = true;
  run.header.suframaValidity = true;
  // A new SheetForm is made for each return, so no state passes from one return to the next; the
  // positions and the printer are shared.
  layouts::ImprimeDevolucoes(run, printer, [&](data::Query& note) { SheetForm(positions, *printer).PrintReturn(note); });
}

}  // namespace

void Impressao_Nota_Devolucao_Jorvesta(void* /*owner*/, print::TRDprint* printer) { Imprime<Jorvesta>(printer); }

void Impressao_Nota_Devolucao_Abrunel(void* /*owner*/, print::TRDprint* printer) { Imprime<Abrunel>(printer); }

}  // namespace korva
