// The CalvoroNorte and Lumarte return forms: one set of fields placed where each customer's form
// has its boxes. Every line has its place or runs on from a fixed line: there is no limit, no
// continuation and no discount row.
#include "layouts/return_invoice/impressao_nota_devolucao_calvoronorte.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "frame/korva_lookups.h"
#include "frame/korva_text.h"
#include "frame/utils/string_utils.h"
#include "layouts/engine/note_number.h"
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

const FontSet kComp12{Fonte::comp12};
const FontSet kExpandido{Fonte::expandido};
constexpr const char* kMoney = "###,###,##0.00";

struct At {
  int line;
  int column;
};

// Where one form prints its fields. CalvoroNorte and Lumarte fill it, Imprime takes the page size
// and the substitution flag from it, and PrintReturn reads the places, so the printing code itself
// holds no position of either form.
struct SingleReturnPositions {
  int lines, columns;
  bool substitution;  // the header statement and the first tax line carry the ICMS substitution
  At number, stubNumber, xx, nature;
  FontSet natureFont;
  // A column only, on the nature line. The description before it is cut to 40 characters: from
  // column 2 it ends at 41, ahead of 51, and in Lumarte from 8 at 47, ahead of 52.
  int natureCode;
  int customerLine, addressLine, cityLine;
  std::array<int, 3> customerColumns;  // name, tax id, issue date
  std::array<int, 4> addressColumns;   // address, district, CEP, entry date
  std::array<int, 4> cityColumns;      // city, phone, UF, state registration
  int firstItemLine;
  std::vector<LineColumn> itemRow;
  At observation;  // the second line below it
  int taxLine1, taxLine2;
  std::array<int, 5> taxColumns;
  int carrierLine, carrierAddressLine, volumesLine;
  std::array<int, 4> carrierColumns, carrierAddressColumns, volumesColumns;
  // The heading is printed as one string, so its inner blanks have to agree with creditColumns.
  // "Base" stands 9 characters in: from column 4 it falls on 13, the second credit column, and
  // from Lumarte's 10 on 19.
  At creditHeading;
  std::array<int, 5> creditColumns;
};

Value Money(const char* field) { return Value::Field(field).Mask(kMoney); }

SingleReturnPositions CalvoroNorte() {
  // The int fields have no initializers, so each one must be assigned before the return. A field
  // added to the struct and forgotten here would hold an indeterminate value, which Lumarte would
  // copy.
  SingleReturnPositions p;
  p.lines = 66;
  p.columns = 166;
  p.substitution = false;
  p.number = {2, 145};
  p.stubNumber = {61, 142};
  p.xx = {2, 101};
  p.nature = {7, 2};
  p.natureFont = FontSet{Fonte::comp17};
  p.natureCode = 51;
  p.customerLine = 10;
  p.addressLine = 12;
  p.cityLine = 14;
  p.customerColumns = {2, 110, 145};
  p.addressColumns = {2, 90, 123, 145};
  p.cityColumns = {2, 64, 94, 110};
  p.firstItemLine = 22;
  // Only columns are given, since the line comes from the loop in PrintReturn. A cut or width has
  // to end before the next column: the code from 2 with width 7 ends at 8, ahead of 11, and the
  // description from 11 cut to 53 ends at 63, ahead of 86.
  p.itemRow = {
      {2, kStandard, Value::Field("CODIGO_PRODUTO").Mask("#######").Width(7)},
      {11, kStandard, Value::Field("DESCRICAO_PRODUTO").Cut(53)},
      {86, kStandard, Value::Field("CODIGO_SITUACAO_TRIBUTARIA")},
      {91, kStandard, Value::Field("CODIGO_UNIDADE_MEDIDA").Cut(3)},
      {97, kStandard, Value::Field("QUANTIDADE").Mask("00#.###").Width(7)},
      {105, kStandard, Value::Field("PESO").Mask("#,###,###.000").Width(12)},
      {117, kStandard, Money("VALOR_UNITARIO").Width(10)},
      {138, kStandard, Money("VALOR_TOTAL_PRODUTO").Width(10)},
      {157, kStandard, Value::Field("ALIQUOTA_ICMS").Mask("#0.0")},
  };
  p.observation = {36, 11};
  p.taxLine1 = 40;
  p.taxLine2 = 42;
  p.taxColumns = {12, 44, 80, 110, 138};
  p.carrierLine = 45;
  p.carrierColumns = {4, 94, 103, 128};
  p.carrierAddressLine = 47;
  p.carrierAddressColumns = {4, 82, 120, 128};
  p.volumesLine = 49;
  p.volumesColumns = {15, 34, 116, 142};
  p.creditHeading = {52, 4};
  p.creditColumns = {4, 13, 26, 51, 68};
  return p;
}

SingleReturnPositions Lumarte() {
  // Every field of this copy is set again below, so at present nothing of the other form shows. A
  // field added later and set only in CalvoroNorte would take that form's value here too.
  SingleReturnPositions p = CalvoroNorte();
  p.lines = 72;
  p.columns = 170;
  p.substitution = true;
  p.number = {7, 144};
  p.stubNumber = {68, 107};
  p.xx = {8, 119};
  p.nature = {14, 8};
  p.natureFont = kStandard;
  p.natureCode = 52;
  p.customerLine = 17;
  p.addressLine = 19;
  p.cityLine = 21;
  p.customerColumns = {9, 115, 150};
  p.addressColumns = {9, 89, 128, 150};
  p.cityColumns = {9, 70, 98, 120};
  p.firstItemLine = 28;
  // The assignment replaces the copied row whole; columns are not merged. This form has no product
  // code, puts the weight right after the description and writes the rate with two decimals where
  // CalvoroNorte writes one.
  p.itemRow = {
      {18, kStandard, Value::Field("DESCRICAO_PRODUTO").Cut(53)},
      {70, kStandard, Value::Field("PESO").Mask("#,###,###.000").Width(12)},
      {91, kStandard, Value::Field("CODIGO_SITUACAO_TRIBUTARIA")},
      {97, kStandard, Value::Field("CODIGO_UNIDADE_MEDIDA").Cut(3)},
      {100, kStandard, Value::Field("QUANTIDADE").Mask("00#.###").Width(7)},
      {108, kStandard, Money("VALOR_UNITARIO").Width(10)},
      {135, kStandard, Money("VALOR_TOTAL_PRODUTO").Width(10)},
      {156, kStandard, Value::Field("ALIQUOTA_ICMS").Mask("##0.00")},
  };
  p.observation = {41, 9};
  p.taxLine1 = 45;
  p.taxLine2 = 47;
  p.taxColumns = {26, 60, 90, 120, 148};
  p.carrierLine = 50;
  p.carrierColumns = {9, 92, 103, 138};
  p.carrierAddressLine = 52;
  p.carrierAddressColumns = {9, 79, 122, 138};
  p.volumesLine = 54;
  p.volumesColumns = {20, 34, 130, 152};
  p.creditHeading = {57, 10};
  p.creditColumns = {10, 19, 32, 57, 74};
  return p;
}

// The return's items on the outbound notes' items of the same product and the product's ICMS
// group row for the note's customer's region and order category; no discount rows.
const char* const kItensSql = R"(SELECT DEVOLUCAO_CLIENTE_ITEM.*,
       DECODE(PRODUTO.CODIGO_UNIDADE_MEDIDA, 'KG', DEVOLUCAO_CLIENTE_ITEM.PESO * DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO,
              DEVOLUCAO_CLIENTE_ITEM.QUANTIDADE * DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO) VALOR_TOTAL_PRODUTO,
       PRODUTO.CODIGO_PRODUTO, PRODUTO.DESCRICAO_FATURAMENTO DESCRICAO_PRODUTO, PRODUTO.CODIGO_UNIDADE_MEDIDA,
       PRODUTO.CLASSIFICACAO_FISCAL, ITEM_GRUPO_ICMS.CODIGO_SITUACAO_TRIBUTARIA, ITEM_GRUPO_ICMS.OBSERVACAO,
       PRODUTO.EMBALAGEM, ITEM_SAIDA_PRODUTO.DESCONTO, ITEM_GRUPO_ICMS.ALIQUOTA ALIQUOTA_ICMS, NOTA_SAIDA.NOTA_SAIDA
  FROM korva_ven.DEVOLUCAO_CLIENTE_ITEM DEVOLUCAO_CLIENTE_ITEM, korva_ven.DEVOLUCAO_CLIENTE_NOTA DEVOLUCAO_CLIENTE_NOTA,
       korva_ven.ITEM_SAIDA_PRODUTO ITEM_SAIDA_PRODUTO, korva_ven.PRODUTO PRODUTO, korva_fin.CLIENTE CLIENTE,
       korva_ven.ITEM_GRUPO_ICMS ITEM_GRUPO_ICMS, korva_ven.GRUPO_ICMS GRUPO_ICMS, korva_mat.ESTADO ESTADO,
       korva_mat.NOTA_SAIDA NOTA_SAIDA
 WHERE DEVOLUCAO_CLIENTE_NOTA.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE
   AND DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_NOTA = DEVOLUCAO_CLIENTE_NOTA.ID_DEVOLUCAO_CLIENTE_NOTA
   AND ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA = DEVOLUCAO_CLIENTE_NOTA.SEQUENCIAL_NOTA_SAIDA
   AND ITEM_SAIDA_PRODUTO.SEQUENCIAL_PRODUTO = DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_PRODUTO
   AND PRODUTO.SEQUENCIAL_PRODUTO = DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_PRODUTO
   AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = DEVOLUCAO_CLIENTE_NOTA.SEQUENCIAL_NOTA_SAIDA
   AND CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE
   AND ESTADO.UF = CLIENTE.UF
   AND GRUPO_ICMS.ID_GRUPO_ICMS = PRODUTO.SEQUENCIAL_GRUPO_ICMS
   AND ITEM_GRUPO_ICMS.ID_GRUPO_ICMS = GRUPO_ICMS.ID_GRUPO_ICMS
   AND ITEM_GRUPO_ICMS.DESTINO = ESTADO.CODIGO_REGIAO_UF
   AND ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO = NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO
 ORDER BY DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_ITEM, PRODUTO.DESCRICAO_FATURAMENTO)";

// The inbound invoice's ICMS credit lines.
const char* const kCreditosSql = R"(SELECT DISTINCT CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO,
       SUBSTR(OBSERVACOES, 1, 20) OBSERVACAO
  FROM korva_mat.TRIBUTACAO_ENTRADA
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND CODIGO_TIPO_IMPOSTO = 1
   AND CODIGO_TIPO_TRIBUTACAO = 3)";

// The number of a return: the company's next form number when the installation numbers its forms
// (controla_formulario 0) and the return was not printed yet, else the invoice's own.
double Numero(const data::DataSet& note) {
  // An unset or empty value is ruled out before the comparison, so it can never pass for the 0
  // that turns form numbering on.
  const Variant controla = ValorConfig("controla_formulario");
  const bool numeraFormulario = !controla.IsNullOrEmpty() && controla.AsDouble() == 0;
  // A return already marked "I" takes the number held by its invoice, so printing it again does
  // not ask for a further form number.
  if (!numeraFormulario || note.FieldByName("SITUACAO_DEVOLUCAO").AsString() == "I")
    return note.FieldByName("NOTA_ENTRADA").AsFloat();
  return layouts::ProximoNumeroNota(note.FieldByName("CODIGO_EMPRESA").AsFloat());
}

// Prints one return from top to bottom: head, items, observation, totals and carrier, credit
// lines, and the number on the stub. Only the item and credit queries move the line from row to
// row; the other blocks stand where p puts them.
void PrintReturn(const SingleReturnPositions& p, print::TRDprint& printer, const data::DataSet& note) {
  // Numero is asked once and the answer kept for the head, the stub and the mark. A second call
  // could return another number when the form sequence is in use.
  const double numero = Numero(note);
  // There is no item here: the head and the foot draw on the note alone. The item columns use
  // itemContext below, which adds the items query to the same number.
  const NoteContext context{note, nullptr, layouts::PrintedNumber{FloatToStr(numero), kExpandido}};
  const auto& cu = p.customerColumns;
  const auto& ad = p.addressColumns;
  const auto& ci = p.cityColumns;
  const std::vector<Placement> head = {
      {p.xx.line, p.xx.column, kStandard, Value::Text("XX")},
      {p.number.line, p.number.column, kStandard, Value::NoteNumber()},
      {p.nature.line, p.nature.column, p.natureFont, Value::Field("DESCRICAO_NATUREZA_OPERACAO").Cut(40)},
      {p.nature.line, p.natureCode, kStandard, Value::Field("CODIGO_NATUREZA_OPERACAO")},
      {p.customerLine, cu[0], kStandard, Value::Field("RAZAO_SOCIAL_CLIENTE")},
      {p.customerLine, cu[1], kStandard, Value::Derived(layouts::DocumentoClienteDevolucao)},
      {p.customerLine, cu[2], kStandard, Value::Field("DATA_EMISSAO")},
      {p.addressLine, ad[0], kStandard, Value::Field("ENDERECO_CLIENTE")},
      {p.addressLine, ad[1], kStandard, Value::Field("BAIRRO_CLIENTE")},
      {p.addressLine, ad[2], kStandard, Value::Field("CEP_CLIENTE")},
      {p.addressLine, ad[3], kStandard, Value::Field("DATA_ENTRADA")},
      {p.cityLine, ci[0], kStandard, Value::Field("CIDADE_CLIENTE")},
      {p.cityLine, ci[1], kStandard, Value::Field("FONE_CLIENTE")},
      {p.cityLine, ci[2], kStandard, Value::Field("UF_CLIENTE")},
      {p.cityLine, ci[3], kStandard, Value::Field("INSCRICAO_ESTADUAL_CLIENTE")},
  };
  layouts::PrintPlacements(printer, head, context, note);

  data::Query items;
  // The statement values an item by its product's unit: 10 pieces weighing 25.5 at a price of 2.00
  // come to 51.00 when the unit is 'KG' and to 20.00 otherwise. Its joins are all inner, so an
  // item is listed only if the product's ICMS group has a row for the customer's region and the
  // order category.
  items.SQL.SetText(kItensSql);
  items.ParamByName("ID_DEVOLUCAO_CLIENTE").SetValue(note.FieldByName("ID_DEVOLUCAO_CLIENTE").AsVariant());
  items.Open();
  const NoteContext itemContext{note, &items, context.number};
  for (int line = p.firstItemLine; !items.Eof(); items.Next(), ++line)
    layouts::PrintLine(printer, line, p.itemRow, itemContext, items);

  // The return's observation: one line, or two of 150 characters when longer than 120.
  const std::string observacao = JuntaLinhas(note.FieldByName("OBSERVACAO").AsString());
  // The 120 decides whether to split, the 150 where: 200 characters print as 150 and 50, while 110
  // stay on one line. Copy counts from 1, so the second part begins at 151; text from character
  // 301 on is not printed.
  if (Length(observacao) > 120) {
    layouts::PrintText(printer, p.observation.line, p.observation.column, Copy(observacao, 1, 150), kStandard);
    layouts::PrintText(printer, p.observation.line + 1, p.observation.column, Copy(observacao, 151, 150), kStandard);
  } else {
    layouts::PrintText(printer, p.observation.line, p.observation.column, observacao, kStandard);
  }

  const auto& t = p.taxColumns;
  const auto& c = p.carrierColumns;
  const auto& a = p.carrierAddressColumns;
  const auto& v = p.volumesColumns;
  // With substitution off, the two substitution amounts print as a literal 0,00 and their fields
  // are not read. Imprime puts the same flag into run.header, so these reads and the header
  // statement change together.
  const std::vector<Placement> foot = {
      {p.taxLine1, t[0], kStandard, Money("BASE_ICMS")},
      {p.taxLine1, t[1], kStandard, Money("IMPOSTO_ICMS")},
      {p.taxLine1, t[2], kStandard, p.substitution ? Money("BASE_ICMS_SUBSTITUICAO") : Value::Text("0,00")},
      {p.taxLine1, t[3], kStandard, p.substitution ? Money("IMPOSTO_ICMS_SUBSTITUICAO") : Value::Text("0,00")},
      {p.taxLine1, t[4], kStandard, Money("TOTAL_PRODUTOS")},
      {p.taxLine2, t[0], kStandard, Money("FRETE")},
      {p.taxLine2, t[1], kStandard, Value::Text("0,00")},
      {p.taxLine2, t[2], kStandard, Money("DESPESAS_ACESSORIAS")},
      {p.taxLine2, t[3], kStandard, Money("VALOR_TOTAL_IPI")},
      {p.taxLine2, t[4], kStandard, Money("VALOR_TOTAL")},
      {p.carrierLine, c[0], kStandard, Value::Field("RAZAO_SOCIAL_TRANSPORTADORA")},
      {p.carrierLine, c[1], kStandard, Value::Field("TIPO_FRETE")},
      {p.carrierLine, c[2], kComp12, Value::Field("PLACA_VEICULO")},
      {p.carrierLine, c[3], kStandard, Value::Field("CGC_TRANSPORTADORA")},
      {p.carrierAddressLine, a[0], kStandard, Value::Field("ENDERECO_TRANSPORTADORA")},
      {p.carrierAddressLine, a[1], kStandard, Value::Field("CIDADE_TRANSPORTADORA")},
      {p.carrierAddressLine, a[2], kStandard, Value::Field("UF_TRANSPORTADORA")},
      {p.carrierAddressLine, a[3], kStandard, Value::Field("INSCRICAO_ESTADUAL_TRANSP")},
      {p.volumesLine, v[0], kStandard, Value::Field("QUANTIDADE_VOLUMES")},
      {p.volumesLine, v[1], kStandard, Value::Field("ESPECIE_VOLUMES")},
      {p.volumesLine, v[2], kStandard, Value::Field("PESO_BRUTO").Mask("###.000")},
      {p.volumesLine, v[3], kStandard, Value::Field("PESO_LIQUIDO").Mask("###.000")},
  };
  layouts::PrintPlacements(printer, foot, context, note);

  // The ICMS credit lines under their heading, one a line.
  layouts::PrintText(printer, p.creditHeading.line, p.creditHeading.column,
                     "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota", kStandard);
  data::Query creditos;
  // DISTINCT folds credit lines that agree in all five columns into one, the observation counting
  // by its first 20 characters. Without any row the heading stands alone.
  creditos.SQL.SetText(kCreditosSql);
  creditos.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(note.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsVariant());
  creditos.Open();
  const auto& k = p.creditColumns;
  for (int line = p.creditHeading.line + 1; !creditos.Eof(); creditos.Next(), ++line) {
    // The widths fit the gaps between the credit columns: 7 from 4 ends at 10, 12 from 13 at 24,
    // 22 from 26 at 47 and 12 from 51 at 62, each before the next start. Lumarte moves all five
    // columns by 6, so the same widths hold there.
    layouts::PrintText(printer, line, k[0], AlinhaDireita(creditos.FieldByName("CODIGO_NATUREZA_OPERACAO").AsString(), 7),
                       kStandard);
    layouts::PrintText(printer, line, k[1],
                       AlinhaDireita(FormatFloat("#,###,##0.00", creditos.FieldByName("BASE_CALCULO").AsFloat()), 12),
                       kStandard);
    layouts::PrintText(printer, line, k[2], AlinhaEsquerda(creditos.FieldByName("OBSERVACAO").AsString(), 22),
                       kStandard);
    layouts::PrintText(
        printer, line, k[3],
        AlinhaDireita(FormatFloat("#,###,##0.00", creditos.FieldByName("IMPOSTO_CREDITADO").AsFloat()), 12),
        kStandard);
    layouts::PrintText(printer, line, k[4], FormatFloat("##0.00", creditos.FieldByName("ALIQUOTA").AsFloat()),
                       kStandard);
  }

  layouts::PrintText(printer, p.stubNumber.line, p.stubNumber.column, context.number.text, kExpandido);
  // Comes after all the printing, so an exception on the way leaves the return unmarked. The
  // number passed is the one printed.
  if (layouts::DevolucaoAMarcar(note)) layouts::ExecutaMarcaDevolucao(layouts::kMarcaImpressaSql, note, numero);
}

// The positions function is a template argument, so each form has its own instantiation and with
// it its own static. With an ordinary parameter, the first form printed would fix the positions
// for both.
template <SingleReturnPositions (*Positions)()>
void Imprime(print::TRDprint* printer) {
  static const SingleReturnPositions positions = Positions();
  layouts::DevolucaoRun run;
  run.printerStep = layouts::PrinterStep::ReturnsScreenDialog;
  run.page = {positions.lines, positions.columns, print::FonteTamanho::S20cpp, print::TamanhoLPP::Seis};
  run.header.substitution = positions.substitution;
  run.header.printTime = false;
  run.header.returnObservation = true;
  run.header.volumesAsZero = true;
  layouts::ImprimeDevolucoes(run, printer, [&](data::Query& note) { PrintReturn(positions, *printer, note); });
}

}  // namespace

// The two entry points differ only in the positions function they name; the owner is not used.
void Impressao_Nota_Devolucao_CalvoroNorte(void* /*owner*/, print::TRDprint* printer) {
  Imprime<CalvoroNorte>(printer);
}

void Impressao_Nota_Devolucao_Lumarte(void* /*owner*/, print::TRDprint* printer) { Imprime<Lumarte>(printer); }

}  // namespace korva
