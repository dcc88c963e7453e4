#include "layouts/return_invoice/impressao_nota_devolucao_yarbento.h"

#include <string>
#include <vector>

#include "frame/utils/string_utils.h"
#include "layouts/engine/text_chunks.h"
#include "layouts/return_invoice/folhas_devolucao.h"
#include "layouts/return_invoice/nota_devolucao.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/query.h"

namespace korva {
namespace layouts {
namespace {

const char* const kMarca = "/*PRG#7595*/";
// The frame's header with the return's own observation and the carrier's entity type, without
// the print time, the kind of note and the substitution columns.
constexpr HeaderColumns kColunas{false, false, true, true};
constexpr const char* kMoney = "###,###,##0.00";
const FontSet kExpandido{Fonte::expandido};
const FontSet kComp17{Fonte::comp17};
const FontSet kComp12{Fonte::comp12};

const PageSetup kPagina{66, 96, print::FonteTamanho::S20cpp, print::TamanhoLPP::Seis};

const FolhasDevolucao kFolhas{
    .linhaTopo = 18,
    .aTransportar = {28, kStandard, "A TRANSPORTAR....    ", "##,###,##0.00"},
    .deTransporte = {10, kStandard, "DE TRANSPORTE .....  ", "###,##0.00"},
    .transporta = TransporteItens::Transporta::Positivo,
    .linhasPorFolha = 17,
    .testaAntesDaLinha = true,
    .limite = FolhasDevolucao::Limite::TransportaSempre,
};

std::string Formata(const char* mask, const data::DataSet& row, const char* field) {
  return FormatFloat(mask, row.FieldByName(field).AsFloat());
}

// The head of every sheet; a continued sheet writes the issue date two columns further right.
const std::vector<Placement>& Cabecalho(bool continuacao) {
  static const auto cabecalho = [](int colunaEmissao) {
    return std::vector<Placement>{
        {3, 119, kStandard, Value::Text("XX")},
        {3, 144, kExpandido, Value::NoteNumber()},
        {8, 1, kComp17, Value::Field("DESCRICAO_NATUREZA_OPERACAO").Cut(40)},
        {8, 56, kStandard, Value::Field("CODIGO_NATUREZA_OPERACAO")},
        {11, 1, kStandard, Value::Field("RAZAO_SOCIAL_CLIENTE")},
        {11, 104, kStandard, Value::Derived(DocumentoClienteDevolucao)},
        {11, colunaEmissao, kStandard, Value::Field("DATA_EMISSAO")},
        {13, 1, kStandard, Value::Field("ENDERECO_CLIENTE")},
        {13, 80, kStandard, Value::Field("BAIRRO_CLIENTE")},
        {13, 124, kStandard, Value::Field("CEP_CLIENTE")},
        {13, 146, kStandard, Value::Field("DATA_ENTRADA")},
        {15, 1, kStandard, Value::Field("CIDADE_CLIENTE")},
        {15, 66, kStandard, Value::Field("FONE_CLIENTE")},
        {15, 97, kStandard, Value::Field("UF_CLIENTE")},
        {15, 106, kStandard, Value::Field("INSCRICAO_ESTADUAL_CLIENTE")},
    };
  };
  static const std::vector<Placement> primeira = cabecalho(146);
  static const std::vector<Placement> seguinte = cabecalho(148);
  return continuacao ? seguinte : primeira;
}

// A product row (with CODIGO_PRODUTO): an item sold by the kilogram shows its quantity after the
// description and its weight in the quantity box too. A discount row: its text and value.
void ImprimeLinha(print::TRDprint& printer, int line, const data::DataSet& item) {
  const std::string descricao = Copy(item.FieldByName("DESCRICAO_PRODUTO").AsString(), 1, 40);
  if (item.FieldByName("CODIGO_PRODUTO").IsNull()) {
    PrintText(printer, line, 14, descricao, kStandard);
    if (item.FieldByName("VALOR_DESCONTO").AsFloat() > 0)
      PrintText(printer, line, 126, EspacosEsquerda(Formata("#,0.00;0", item, "VALOR_DESCONTO"), 10), kStandard);
    return;
  }
  const std::string unidade = item.FieldByName("CODIGO_UNIDADE_MEDIDA").AsString();
  const bool quilo = unidade == "KG";
  PrintText(printer, line, 2, EspacosEsquerda(Formata("#######", item, "CODIGO_PRODUTO"), 7), kStandard);
  PrintText(printer, line, 14, quilo ? descricao + " - " + Formata("00#.###", item, "QUANTIDADE") : descricao,
            kStandard);
  PrintText(printer, line, 55, EspacosEsquerda(Formata("#,###,###.000", item, "PESO"), 12), kStandard);
  PrintText(printer, line, 77, item.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString(), kStandard);
  PrintText(printer, line, 85, Copy(unidade, 1, 3), kStandard);
  if (!quilo && item.FieldByName("QUANTIDADE").AsFloat() != 0)
    PrintText(printer, line, 94, EspacosEsquerda(Formata("00#.###", item, "QUANTIDADE"), 7), kStandard);
  if (quilo) PrintText(printer, line, 91, EspacosEsquerda(Formata("#,###,###.000", item, "PESO"), 12), kStandard);
  PrintText(printer, line, 106, EspacosEsquerda(Formata(kMoney, item, "VALOR_UNITARIO"), 10), kStandard);
  PrintText(printer, line, 126, EspacosEsquerda(Formata(kMoney, item, "VALOR_TOTAL_PRODUTO"), 10), kStandard);
  PrintText(printer, line, 140, Formata("#0.0", item, "ALIQUOTA_ICMS"), kStandard);
}

// The customer, the total and the number, at the foot of every sheet.
void Canhoto(print::TRDprint& printer, const NoteContext& context) {
  const data::DataSet& note = context.note;
  PrintText(printer, 63, 40, Copy("Cliente: " + note.FieldByName("RAZAO_SOCIAL_CLIENTE").AsString(), 1, 60),
            kStandard);
  PrintText(printer, 63, 105, "Valor Total: " + Formata(kMoney, note, "VALOR_TOTAL"), kStandard);
  PrintText(printer, 63, 144, context.number.text, kExpandido);
}

std::string Folha(int folha, int folhas) { return "Folha " + FormatFloat("00", folha) + " / " + FormatFloat("00", folhas); }

const std::vector<Fill>& Asteriscos() {
  static const std::vector<Fill> fill = FillRows({{42, 12, 6, 44, 6, 80, 6, 110, 6, 138, 6},
                                                  {44, 12, 6, 44, 6, 80, 6, 110, 6, 138, 6},
                                                  {47, 2, 16, 94, 2, 102, 8, 128, 8},
                                                  {49, 2, 16, 82, 16, 120, 3, 128, 9},
                                                  {51, 5, 3, 20, 5, 116, 7, 142, 7}});
  return fill;
}

Value Money(const char* field) { return Value::Field(field).Mask(kMoney); }

const std::vector<Placement>& Fechamento() {
  static const std::vector<Placement> placements = {
      {42, 12, kStandard, Money("BASE_ICMS")},
      {42, 44, kStandard, Money("IMPOSTO_ICMS")},
      {42, 80, kStandard, Value::Text("0,00")},
      {42, 110, kStandard, Value::Text("0,00")},
      {42, 138, kStandard, Money("TOTAL_PRODUTOS")},
      {44, 12, kStandard, Money("FRETE")},
      {44, 44, kStandard, Value::Text("0,00")},
      {44, 80, kStandard, Money("DESPESAS_ACESSORIAS")},
      {44, 110, kStandard, Money("VALOR_TOTAL_IPI")},
      {44, 138, kStandard, Money("VALOR_TOTAL")},
      {47, 1, kStandard, Value::Field("RAZAO_SOCIAL_TRANSPORTADORA")},
      {47, 94, kStandard, Value::Field("TIPO_FRETE")},
      {47, 102, kComp12, Value::Field("PLACA_VEICULO")},
      {49, 1, kStandard, Value::Field("ENDERECO_TRANSPORTADORA")},
      {49, 82, kStandard, Value::Field("CIDADE_TRANSPORTADORA")},
      {49, 120, kStandard, Value::Field("UF_TRANSPORTADORA")},
      {49, 128, kStandard, Value::Field("INSCRICAO_ESTADUAL_TRANSP")},
      {51, 5, kStandard, Value::Field("QUANTIDADE_VOLUMES")},
      {51, 20, kStandard, Value::Field("ESPECIE_VOLUMES")},
      {51, 116, kStandard, Value::Field("PESO_BRUTO").Mask("###.00")},
      {51, 142, kStandard, Value::Field("PESO_LIQUIDO").Mask("###.00")},
  };
  return placements;
}

// The carrier's CNPJ or CPF by its entity type; a bare "." and any other type as stored.
std::string DocumentoTransportadora(const data::DataSet& note) {
  std::string documento = note.FieldByName("CGC_TRANSPORTADORA").AsString();
  if (documento == ".") return documento;
  const std::string tipo = note.FieldByName("TIPO_PESSOA_TRANSP").AsString();
  if (tipo == "J") return FormataCNPJ(documento);
  if (tipo == "F") return FormataCPF(documento);
  return documento;
}

void ImprimeDevolucao(print::TRDprint& printer, const data::DataSet& note) {
  const double numero = note.FieldByName("NOTA_ENTRADA").AsFloat();
  const NoteContext context{note, nullptr, PrintedNumber{FormatFloat("000000", numero), kExpandido}};
  PrintPlacements(printer, Cabecalho(false), context, note);
  data::Query items;
  items.SQL.SetText(ItensDevolucaoSql(kMarca));
  items.ParamByName("ID_DEVOLUCAO_CLIENTE").SetValue(note.FieldByName("ID_DEVOLUCAO_CLIENTE").AsVariant());
  items.Open();
  EstadoFolhas estado;
  estado.folhasEstimadas = (items.RecordCount() + 16) / 17;

  ImprimeFolhasDevolucao(
      printer, kFolhas, items, estado,
      [&](const data::DataSet& item, EstadoFolhas& e) {
        ++e.linhasFolha;
        ImprimeLinha(printer, e.linha, item);
        return item.FieldByName("VALOR_TOTAL_PRODUTO").AsFloat();
      },
      [&](const EstadoFolhas& e) {
        PrintText(printer, 39, 12, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32", kStandard);
        PrintFill(printer, Asteriscos());
        PrintText(printer, 59, 2, Folha(e.folha, e.folhasEstimadas) + " - Continua...", kStandard);
        Canhoto(printer, context);
      },
      [&] { PrintPlacements(printer, Cabecalho(true), context, note); });

  PrintTextChunks(printer, TextChunks{"OBSERVACAO", 37, 1, kStandard, 152, 3}, note);
  PrintPlacements(printer, Fechamento(), context, note);
  PrintText(printer, 47, 128, DocumentoTransportadora(note), kStandard);
  if (estado.folhasEstimadas > 1)
    PrintText(printer, 59, 2, Folha(estado.folhasEstimadas, estado.folhasEstimadas), kStandard);
  ImprimeNotasReferenciadas(printer, ReferencedNotes{54, 58, 23}, kMarca, note);
  Canhoto(printer, context);
  const std::string situacao = note.FieldByName("SITUACAO_DEVOLUCAO").AsString();
  if (situacao != "I" && situacao != "C") MarcaDevolucaoImpressa(kMarca, note, numero);
}

}  // namespace
}  // namespace layouts

void Impressao_Nota_Devolucao_Yarbento(void* /*owner*/, print::TRDprint* printer) {
  if (printer == nullptr) throw Exception("Componente de impressão não informado.");
  data::Query propriedade;
  layouts::AbrePropriedadeRural(propriedade, layouts::PropriedadeRuralDevolucao(), layouts::kMarca);
  const bool temPropriedade = !propriedade.Eof();
  const layouts::RunSetup run{layouts::PrinterStep::ReturnsScreenDialog, layouts::kPagina,
                              layouts::CabecalhoDevolucaoSql(layouts::kColunas, temPropriedade, layouts::kMarca)};
  layouts::ImprimeNotas(
      run, *printer, [&](data::Query& note) { layouts::ImprimeDevolucao(*printer, note); },
      [&](data::Query& header) {
        if (temPropriedade) layouts::InformaPropriedade(header, propriedade);
      });
}

}  // namespace korva
