// The Ferunto branch return forms: one header, item rows and closing blocks placed where each
// branch's form has its boxes. Before each row the form checks whether the row still fits (and,
// for the return's last row, whether its invoice observation fits after it); when not, it closes
// the form with the carried subtotal of the products and voided boxes and opens the next with the
// header and the brought-forward subtotal.
#include "layouts/return_invoice/impressao_nota_devolucao_ferunto_filiais.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "frame/korva_text.h"
#include "layouts/return_invoice/impressao_nota_devolucao_ferunto.h"
#include "layouts/return_invoice/nota_devolucao.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"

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
constexpr const char* kMark = "/*PRG #7956*/";

struct At {
  int line;
  int column;
};

// Five boxes of one line: their columns.
using Boxes = std::array<int, 5>;

struct FilialPositions {
  int itemLimit;
  int lineAfterHeader;
  At number, secondNumber;
  At xx;
  At nature;
  FontSet natureFont;
  int natureCode;
  int customerLine, addressLine, cityLine;
  int customer, taxId, issueDate;
  int address, district, postalCode, entryDate;
  int city, telephone, state, stateRegistration, printTime;
  std::array<int, 10> product;  // code, description, quantity, classification, tax situation, unit, weight,
                                // unit price, total, ICMS rate
  int discountDescription;
  int invoiceObservation;
  int taxLine1, taxLine2;
  Boxes taxColumns1, taxColumns2;
  int carrierLine;
  std::array<int, 4> carrierColumns;  // name, freight type, plate, CNPJ
  int carrierAddressLine;
  std::array<int, 4> carrierAddressColumns;  // address, city, UF, state registration
  int volumesLine;
  std::array<int, 4> volumesColumns;  // quantity, kind, gross weight, net weight
  std::optional<At> numberOnceMore;
  layouts::ReferencedNotes notes;
  // The strike-out of a form that continues: line, then column and asterisks.
  std::vector<layouts::Fill> fill;
};

Value Money(const char* field) { return Value::Field(field).Mask(kMoney); }

std::vector<layouts::Fill> FillOf(int line, std::initializer_list<std::pair<int, int>> boxes) {
  std::vector<layouts::Fill> fill;
  for (const auto& [column, count] : boxes) fill.push_back({line, column, count});
  return fill;
}

FilialPositions Dravena() {
  FilialPositions p;
  p.itemLimit = 24;
  p.lineAfterHeader = 27;
  p.number = {1, 147};
  p.secondNumber = {81, 147};
  p.xx = {3, 112};
  p.nature = {9, 2};
  p.natureFont = FontSet{Fonte::comp20};
  p.natureCode = 48;
  p.customerLine = 13;
  p.addressLine = 16;
  p.cityLine = 19;
  p.customer = 3;
  p.taxId = 104;
  p.issueDate = 150;
  p.address = 3;
  p.district = 90;
  p.postalCode = 119;
  p.entryDate = 150;
  p.city = 3;
  p.telephone = 66;
  p.state = 95;
  p.stateRegistration = 103;
  p.printTime = 150;
  p.product = {1, 10, 53, 64, 70, 75, 79, 88, 110, 132};
  p.discountDescription = 10;
  p.invoiceObservation = 10;
  p.taxLine1 = 53;
  p.taxLine2 = 56;
  p.taxColumns1 = {18, 45, 80, 110, 145};
  p.taxColumns2 = {19, 45, 80, 110, 145};
  p.carrierLine = 60;
  p.carrierColumns = {3, 92, 98, 133};
  p.carrierAddressLine = 62;
  p.carrierAddressColumns = {3, 80, 119, 133};
  p.volumesLine = 65;
  p.volumesColumns = {11, 23, 117, 145};
  p.notes = {68, 77, 3};
  for (const auto& row : {FillOf(53, {{18, 8}, {45, 8}, {80, 8}, {110, 8}, {145, 8}}),
                          FillOf(56, {{19, 8}, {45, 8}, {80, 8}, {110, 8}, {145, 8}}),
                          FillOf(60, {{2, 8}, {92, 1}, {98, 8}, {133, 8}}),
                          FillOf(62, {{3, 8}, {80, 8}, {119, 2}, {133, 8}}),
                          FillOf(65, {{5, 8}, {23, 8}, {117, 8}, {145, 8}})})
    p.fill.insert(p.fill.end(), row.begin(), row.end());
  return p;
}

FilialPositions Eslorio() {
  FilialPositions p = Dravena();
  p.itemLimit = 25;
  p.lineAfterHeader = 26;
  p.number = {3, 147};
  p.secondNumber = {83, 147};
  p.xx = {2, 115};
  p.nature = {9, 3};
  p.natureFont = FontSet{Fonte::comp17};
  p.natureCode = 55;
  p.customerLine = 12;
  p.addressLine = 14;
  p.cityLine = 16;
  p.telephone = 64;
  p.state = 93;
  p.product = {2, 14, 61, 71, 79, 89, 100, 120, 140, 153};
  p.discountDescription = 14;
  p.invoiceObservation = 11;
  p.taxLine1 = 52;
  p.taxLine2 = 54;
  p.taxColumns1 = {19, 50, 85, 115, 145};
  p.taxColumns2 = {19, 50, 85, 115, 145};
  p.carrierLine = 58;
  p.carrierColumns = {3, 99, 107, 133};
  p.carrierAddressLine = 60;
  p.carrierAddressColumns = {3, 96, 126, 133};
  p.volumesLine = 62;
  p.volumesColumns = {11, 23, 125, 149};
  p.numberOnceMore = At{69, 108};
  p.notes = {64, 77, 3};
  p.fill.clear();
  for (const auto& row : {FillOf(52, {{19, 8}, {50, 8}, {85, 8}, {115, 8}, {145, 8}}),
                          FillOf(54, {{19, 8}, {50, 8}, {85, 8}, {115, 8}, {145, 8}}),
                          FillOf(58, {{3, 8}, {99, 1}, {107, 8}, {133, 8}}),
                          FillOf(60, {{3, 8}, {96, 8}, {126, 2}, {133, 8}}),
                          FillOf(62, {{11, 5}, {23, 5}, {125, 8}, {149, 8}})})
    p.fill.insert(p.fill.end(), row.begin(), row.end());
  return p;
}

// The standard items with their count on every row, by description (discount rows sort among the
// products by their text), then by the outbound note.
std::string ItensSql() {
  return "SELECT ITENS.*, COUNT(1) OVER() QTD_ITENS\n  FROM (" + layouts::ComMarca(layouts::ItensProdutosDescontosSql(false), kMark) +
         ") ITENS\n ORDER BY DESCRICAO_PRODUTO, ID_DEVOLUCAO_CLIENTE_NOTA";
}

// The write-back block with the mark after BEGIN and after each UPDATE.
std::string MarcaImpressaSql() {
  std::string block = layouts::ComMarca(layouts::kMarcaImpressaSql, kMark);
  for (size_t at = block.find("UPDATE "); at != std::string::npos; at = block.find("UPDATE ", at + 1))
    block.insert(at + 7, std::string(kMark) + " ");
  return block;
}

class FilialForm {
 public:
  FilialForm(const FilialPositions& p, print::TRDprint& printer) : p_(p), printer_(printer) {}

  void PrintReturn(const data::DataSet& note) {
    const double numero = note.FieldByName("NOTA_ENTRADA").AsFloat();
    const NoteContext context{note, nullptr, layouts::PrintedNumber{FormatFloat("000000", numero), kExpandido}};
    ImprimeCabecalho(context);

    data::Query items;
    items.SQL.SetText(ItensSql());
    items.ParamByName("ID_DEVOLUCAO_CLIENTE").SetValue(note.FieldByName("ID_DEVOLUCAO_CLIENTE").AsVariant());
    items.Open();
    itemCounter_ = 0;
    rowsSeen_ = 0;
    subtotal_ = 0;
    const std::string observacao = JuntaLinhas(note.FieldByName("OBSERVACOES").AsString());
    observationLines_ = (Length(Trim(observacao)) + 140) / 141;
    const NoteContext itemContext{note, &items, context.number};
    const bool temItens = !items.Eof();
    for (; !items.Eof(); items.Next()) {
      ++line_;
      ++rowsSeen_;
      ++itemCounter_;
      qtdItens_ = items.FieldByName("QTD_ITENS").AsInteger();
      VerificaQuebraPagina(context);
      Row(itemContext, items);
    }
    // The invoice observation follows the last row in pieces of 141 characters.
    std::string resto = observacao;
    while (temItens && !Trim(resto).empty()) {
      ++line_;
      layouts::PrintText(printer_, line_, p_.invoiceObservation, Copy(resto, 1, 141), kStandard);
      resto = Copy(resto, 142);
    }
    Closing(context);
    layouts::ImprimeNotasReferenciadas(printer_, p_.notes, kMark, note);
    if (layouts::DevolucaoAMarcar(note)) layouts::ExecutaMarcaDevolucao(MarcaImpressaSql(), note, numero);
  }

 private:
  void ImprimeCabecalho(const NoteContext& context) {
    std::vector<Placement> head = {
        {p_.number.line, p_.number.column, kStandard, Value::NoteNumber()},
        {p_.xx.line, p_.xx.column, kStandard, Value::Text("XX")},
        {p_.nature.line, p_.nature.column, p_.natureFont, Value::Field("DESCRICAO_NATUREZA_OPERACAO").Cut(40)},
        {p_.nature.line, p_.natureCode, kStandard, Value::Field("CODIGO_NATUREZA_OPERACAO")},
        {p_.customerLine, p_.customer, kStandard, Value::Field("RAZAO_SOCIAL_CLIENTE")},
        {p_.customerLine, p_.taxId, kStandard, Value::Derived(layouts::DocumentoClienteDevolucao)},
        {p_.customerLine, p_.issueDate, kStandard, Value::Field("DATA_EMISSAO")},
        {p_.addressLine, p_.address, kStandard, Value::Field("ENDERECO_CLIENTE")},
        {p_.addressLine, p_.district, kStandard, Value::Field("BAIRRO_CLIENTE")},
        {p_.addressLine, p_.postalCode, kStandard, Value::Field("CEP_CLIENTE")},
        {p_.addressLine, p_.entryDate, kStandard, Value::Field("DATA_ENTRADA")},
        {p_.cityLine, p_.city, kStandard, Value::Field("CIDADE_CLIENTE")},
        {p_.cityLine, p_.telephone, kStandard, Value::Field("FONE_CLIENTE")},
        {p_.cityLine, p_.state, kStandard, Value::Field("UF_CLIENTE")},
        {p_.cityLine, p_.stateRegistration, kStandard, Value::Field("INSCRICAO_ESTADUAL_CLIENTE")},
        {p_.cityLine, p_.printTime, kStandard, Value::Field("HORA_ENTRADA")},
        {p_.secondNumber.line, p_.secondNumber.column, kStandard, Value::NoteNumber()},
    };
    layouts::PrintPlacements(printer_, head, context, context.note);
    line_ = p_.lineAfterHeader;
  }

  // Before a row (or a further piece of an item observation): a form that cannot take it, or
  // whose last row leaves no room for the invoice observation, continues on the next form.
  void VerificaQuebraPagina(const NoteContext& context) {
    const bool cheio = itemCounter_ > p_.itemLimit;
    const bool ultimaSemEspaco = rowsSeen_ == qtdItens_ && itemCounter_ + observationLines_ > p_.itemLimit;
    if (!cheio && !ultimaSemEspaco) return;
    layouts::PrintText(printer_, line_, 10, "A TRANSPORTAR....           " + FormatFloat("##,###,##0.00", subtotal_),
                       kStandard);
    layouts::PrintFill(printer_, p_.fill);
    printer_.Novapagina();
    ImprimeCabecalho(context);
    ++line_;
    layouts::PrintText(printer_, line_, 10, "DE TRANSPORTE....           " + FormatFloat("##,###,##0.00", subtotal_),
                       kStandard);
    itemCounter_ = 2;
    ++line_;
  }

  void Row(const NoteContext& context, const data::DataSet& row) {
    if (!row.FieldByName("CODIGO_PRODUTO").IsNull()) {
      const auto& c = p_.product;
      const std::vector<LineColumn> columns = {
          {c[0], kStandard, Value::Field("CODIGO_PRODUTO").Mask("#######").Width(7)},
          {c[1], kStandard, Value::Field("DESCRICAO_PRODUTO").Cut(40)},
          {c[2], kStandard, Value::Field("QUANTIDADE").Mask("00#.###").Width(8)},
          {c[3], kStandard, Value::Field("CLASSIFICACAO_FISCAL").Cut(5)},
          {c[4], kStandard, Value::Field("CODIGO_SITUACAO_TRIBUTARIA")},
          {c[5], kStandard, Value::Field("CODIGO_UNIDADE_MEDIDA").Cut(3)},
          {c[6], kStandard, Value::Field("PESO").Mask("#,###,###.000").Width(10)},
          {c[7], kStandard, Money("VALOR_UNITARIO").Width(10)},
          {c[8], kStandard, Money("VALOR_TOTAL_PRODUTO").Width(10)},
          {c[9], kStandard, Value::Field("ALIQUOTA_ICMS").Mask("#0.0")},
      };
      layouts::PrintLine(printer_, line_, columns, context, row);
      subtotal_ += row.FieldByName("VALOR_TOTAL_PRODUTO").AsFloat();
    } else if (Trim(row.FieldByName("OBSERVACAO").AsString()).empty()) {
      layouts::PrintText(printer_, line_, p_.discountDescription,
                         Copy(row.FieldByName("DESCRICAO_PRODUTO").AsString(), 1, 40), kStandard);
      const double desconto = row.FieldByName("VALOR_DESCONTO").AsFloat();
      if (desconto > 0)
        layouts::PrintText(printer_, line_, 135, layouts::EspacosEsquerda(FormatFloat("#,0.00;0", desconto), 10),
                           kStandard);
    } else {
      // Each further piece counts as an item line and may move on to the next form; it is not a
      // row of the statement, so the last-row test keeps matching the statement's last row.
      layouts::ImprimeObservacao(printer_, row.FieldByName("OBSERVACAO").AsString(), 8, line_, [&] {
        ++itemCounter_;
        VerificaQuebraPagina(context);
      });
    }
  }

  void Closing(const NoteContext& context) {
    const Boxes& t1 = p_.taxColumns1;
    const Boxes& t2 = p_.taxColumns2;
    const auto& c = p_.carrierColumns;
    const auto& a = p_.carrierAddressColumns;
    const auto& v = p_.volumesColumns;
    std::vector<Placement> f = {
        {p_.taxLine1, t1[0], kStandard, Money("BASE_ICMS")},
        {p_.taxLine1, t1[1], kStandard, Money("IMPOSTO_ICMS")},
        {p_.taxLine1, t1[2], kStandard, Money("BASE_ICMS_SUBSTITUICAO")},
        {p_.taxLine1, t1[3], kStandard, Money("IMPOSTO_ICMS_SUBSTITUICAO")},
        {p_.taxLine1, t1[4], kStandard, Money("TOTAL_PRODUTOS")},
        {p_.taxLine2, t2[0], kStandard, Money("FRETE")},
        {p_.taxLine2, t2[1], kStandard, Value::Text("0,00")},
        {p_.taxLine2, t2[2], kStandard, Money("DESPESAS_ACESSORIAS")},
        {p_.taxLine2, t2[3], kStandard, Money("VALOR_TOTAL_IPI")},
        {p_.taxLine2, t2[4], kStandard, Money("VALOR_TOTAL")},
        {p_.carrierLine, c[0], kStandard, Value::Field("RAZAO_SOCIAL_TRANSPORTADORA")},
        {p_.carrierLine, c[1], kStandard, Value::Field("TIPO_FRETE")},
        {p_.carrierLine, c[2], kComp12, Value::Field("PLACA_VEICULO")},
        {p_.carrierLine, c[3], kStandard, Value::Field("CGC_TRANSPORTADORA")},
        {p_.carrierAddressLine, a[0], kStandard, Value::Field("ENDERECO_TRANSPORTADORA")},
        {p_.carrierAddressLine, a[1], kStandard, Value::Field("CIDADE_TRANSPORTADORA")},
        {p_.carrierAddressLine, a[2], kStandard, Value::Field("UF_TRANSPORTADORA")},
        {p_.carrierAddressLine, a[3], kStandard, Value::Field("INSCRICAO_ESTADUAL_TRANSP")},
        {p_.volumesLine, v[0], kStandard, Value::Field("QUANTIDADE_VOLUMES")},
        {p_.volumesLine, v[1], kStandard, Value::Field("ESPECIE_VOLUMES")},
        {p_.volumesLine, v[2], kStandard, Value::Field("PESO_BRUTO").Mask("#,##0.000").Width(9)},
        {p_.volumesLine, v[3], kStandard, Value::Field("PESO_LIQUIDO").Mask("#,##0.000").Width(9)},
    };
    layouts::PrintPlacements(printer_, f, context, context.note);
    if (p_.numberOnceMore)
      layouts::PrintText(printer_, p_.numberOnceMore->line, p_.numberOnceMore->column, context.number.text, kStandard);
  }

  const FilialPositions& p_;
  print::TRDprint& printer_;
  int line_ = 0;
  int itemCounter_ = 0;
  int rowsSeen_ = 0;
  int qtdItens_ = 0;
  int observationLines_ = 0;
  double subtotal_ = 0;
};

template <FilialPositions (*Positions)()>
void Imprime(void* owner, print::TRDprint* printer) {
  static const FilialPositions positions = Positions();
  // Companies 4 and 5 have forms of their own, which print the whole selection; the run then ends
  // silently. A failing company statement is reported and the selection prints here.
  int empresa = 0;
  try {
    empresa = layouts::EmpresaDaDevolucaoCorrente(layouts::ComMarca(layouts::kEmpresaDevolucaoSql, kMark));
  } catch (const EAbort&) {
    throw;
  } catch (const Exception&) {
    MessageBox("Nota Fiscal não encontrada para impressão.", ".:: Advertência ::.", MB_ICONWARNING | MB_OK);
  }
  if (empresa == 4 || empresa == 5) {
    if (empresa == 4)
      Impressao_Nota_Devolucao_Ferunto_Gavolta(owner, printer);
    else
      Impressao_Nota_Devolucao_Ferunto_Fembara(owner, printer);
    Abort();
  }
  layouts::DevolucaoRun run;
  run.printerStep = layouts::PrinterStep::PrinterSetupIgnored;
  run.page = {88, 165, print::FonteTamanho::S20cpp, print::TamanhoLPP::Oito};
  run.statementMark = kMark;
  run.markPropertyQuery = false;
  layouts::ImprimeDevolucoes(run, printer,
                             [&](data::Query& note) { FilialForm(positions, *printer).PrintReturn(note); });
}

}  // namespace

void Impressao_Nota_Devolucao_Ferunto_Dravena(void* owner, print::TRDprint* printer) {
  Imprime<Dravena>(owner, printer);
}

void Impressao_Nota_Devolucao_Ferunto_Eslorio(void* owner, print::TRDprint* printer) {
  Imprime<Eslorio>(owner, printer);
}

}  // namespace korva
