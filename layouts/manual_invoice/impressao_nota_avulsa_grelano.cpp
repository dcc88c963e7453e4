// The Grelano form as two tables of the continued-forms engine: the company's own form and the
// same form as company 6 (Morelha) fills it, with other column offsets, 13 item lines a page
// instead of 12, every item printed as a product line, the receivables' due dates and the ICMS
// group observations filtered by the customer's ICMS regime.
#include "layouts/manual_invoice/impressao_nota_avulsa_grelano.h"

#include "layouts/engine/company_routing.h"
#include "layouts/engine/continued_form.h"
#include "layouts/manual_invoice/nota_avulsa.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/data/query.h"

namespace korva {
namespace {

using layouts::Fonte;
using layouts::kStandard;
using layouts::NoteContext;
using layouts::Placement;
using layouts::TextChunks;
using layouts::Value;

const layouts::FontSet kComp12{Fonte::comp12};
const layouts::FontSet kExpandido{Fonte::expandido};
constexpr const char* kMoney = "###,###,##0.00";
constexpr const char* kPrg = "/*PRG#6201*/";

// Where the two forms differ: the column of each field.
struct Columns {
  int xx, natureza, codigoNatureza, cliente, documento, endereco, cidade, uf;
  int transportadora, frete, placa, enderecoTransp, cidadeTransp, ufTransp, especie, bruto, liquido;
};

constexpr Columns kGrelano{106, 2, 49, 2, 104, 4, 4, 95, 2, 98, 102, 2, 82, 120, 20, 116, 142};
constexpr Columns kMorelha{108, 5, 50, 5, 105, 5, 5, 96, 4, 100, 104, 4, 84, 122, 22, 118, 144};

std::vector<Placement> Head(const Columns& c) {
  return {
      {4, c.xx, kComp12, Value::Text("XX")},
      {4, 144, kComp12, Value::NoteNumber()},
      {9, c.natureza, kStandard, Value::Field("DESCRICAO_NATUREZA_OPERACAO").Cut(40)},
      {9, c.codigoNatureza, kStandard, Value::Derived(layouts::NaturezaComPonto)},
      {12, c.cliente, kStandard, Value::Field("NOME_CLIENTE")},
      {12, c.documento, kStandard, Value::Derived(layouts::DocumentoOuEstrangeiro)},
      {12, 148, kStandard, Value::Field("DATA_EMISSAO")},
      {14, c.endereco, kStandard, Value::Field("ENDERECO_CLIENTE")},
      {14, 90, kStandard, Value::Field("BAIRRO_CLIENTE")},
      {14, 124, kStandard, Value::Field("CEP_CLIENTE")},
      {14, 148, kStandard, Value::Field("DATA_SAIDA")},
      {16, c.cidade, kStandard, Value::Field("CIDADE_CLIENTE")},
      {16, 66, kStandard, Value::Field("FONE_CLIENTE")},
      {16, c.uf, kStandard, Value::Field("UF_CLIENTE")},
      {16, 106, kStandard, Value::Derived(layouts::InscricaoOuIsento)},
  };
}

std::vector<Placement> Totals() {
  return {
      {39, 12, kStandard, Value::Field("BASE_ICMS").Mask(kMoney)},
      {39, 44, kStandard, Value::Field("IMPOSTO_ICMS").Mask(kMoney)},
      {39, 80, kStandard, Value::Text("0,00")},
      {39, 110, kStandard, Value::Text("0,00")},
      {39, 138, kStandard, Value::Field("TOTAL_PRODUTOS").Mask(kMoney)},
      {41, 12, kStandard, Value::Field("FRETE").Mask(kMoney)},
      {41, 44, kStandard, Value::Text("0,00")},
      {41, 80, kStandard, Value::Field("DESPESAS_ACESSORIAS").Mask(kMoney)},
      {41, 110, kStandard, Value::Field("VALOR_TOTAL_IPI").Mask(kMoney)},
      {41, 138, kStandard, Value::Field("VALOR_TOTAL").Mask(kMoney)},
  };
}

std::vector<Placement> Transport(const Columns& c) {
  return {
      {44, c.transportadora, kStandard, Value::Field("RAZAO_SOCIAL_TRANSPORTADORA")},
      {44, c.frete, kStandard, Value::Field("TIPO_FRETE")},
      {44, c.placa, kComp12, Value::Field("PLACA_VEICULO")},
      {44, 128, kStandard, Value::Field("CGC_TRANSPORTADORA")},
      {46, c.enderecoTransp, kStandard, Value::Field("ENDERECO_TRANSPORTADORA")},
      {46, c.cidadeTransp, kStandard, Value::Field("CIDADE_TRANSPORTADORA")},
      {46, c.ufTransp, kStandard, Value::Field("UF_TRANSPORTADORA")},
      {46, 128, kStandard, Value::Field("INSCRICAO_ESTADUAL_TRANSP")},
      {48, 12, kStandard, Value::Field("QUANTIDADE_VOLUMES")},
      {48, c.especie, kStandard, Value::Field("ESPECIE_VOLUMES")},
      {48, c.bruto, kStandard, Value::Field("PESO_BRUTO").Mask("###.000")},
      {48, c.liquido, kStandard, Value::Field("PESO_LIQUIDO").Mask("###.000")},
  };
}

std::vector<layouts::Fill> Fill(const Columns& c) {
  std::vector<layouts::Fill> fill;
  for (int line : {39, 41})
    for (int column : {12, 44, 80, 110, 138}) fill.push_back({line, column, 6});
  fill.insert(fill.end(), {{44, c.transportadora, 16}, {44, c.frete, 2}, {44, c.placa, 8}, {44, 128, 8},
                           {46, c.enderecoTransp, 16}, {46, c.cidadeTransp, 16}, {46, c.ufTransp, 3}, {46, 128, 9},
                           {48, 12, 3}, {48, c.especie, 5}, {48, c.bruto, 7}, {48, c.liquido, 7}});
  return fill;
}



const Placement kStubNumber{62, 142, kExpandido, Value::Derived(layouts::NumeroImpressoTexto)};

layouts::ContinuedFormLayout Common(const Columns& c, const std::string& noteQuery) {
  layouts::ContinuedFormLayout layout;
  layout.run.page = {.lines = 66,
                     .columns = 166,
                     .standardFont = print::FonteTamanho::S20cpp,
                     .linesPerInch = print::TamanhoLPP::Seis};
  layout.run.noteQuery = noteQuery;
  layout.numbering = {.fromSequence = false,
                      .skipZeroed = false,
                      .lastSixWhenLonger = false,
                      .shortFont = kComp12,
                      .longFont = kComp12};
  layout.head = Head(c);
  layout.itemTotalField = "VALOR_TOTAL";
  layout.firstItemLine = 20;
  layout.carryOut = {.column = 28, .text = "A TRANSPORTAR....    ", .mask = "##,###,##0.00"};
  layout.carryIn = {.column = 10, .text = "DE TRANSPORTE .....  ", .mask = "###,###,##0.00"};
  layout.fill = Fill(c);
  layout.pageStub = {kStubNumber};
  layout.markPrinted = layouts::MarcaNotaAvulsaImpressa;
  return layout;
}

layouts::ContinuedFormLayout MakeGrelano() {
  layouts::ContinuedFormLayout layout = Common(kGrelano, layouts::NotasAvulsasComCodigoSql(kPrg, ""));
  layout.run.printerStep = layouts::PrinterStep::ManualInvoiceScreenDialogThenSetupIgnored;
  layout.itemQuery = layouts::ItensNotaAvulsaFrameSql(kPrg);
  layout.everyLineColumns = {{2, kStandard, Value::Field("CODIGO_PRODUTO").Width(7)}};
  layout.itemColumns = {
      {58, kStandard, Value::Field("PESO").Mask("#####.00").Width(6)},
      {70, kStandard, Value::Field("CODIGO_CLASSIFICACAO").Cut(4)},
      {75, kStandard, Value::Field("CODIGO_SITUACAO_TRIBUTARIA")},
      {81, kStandard, Value::Field("CODIGO_UNIDADE_MEDIDA").Cut(3)},
      {87, kStandard, Value::Field("QUANTIDADE").Mask("00#.###").Width(7)},
      {100, kStandard, Value::Field("VALOR_UNITARIO").Mask("###,###,##0.0000").Width(10)},
      {120, kStandard, Value::Field("VALOR_TOTAL").Mask(kMoney).Width(10)},
      {136, kStandard, Value::Field("ICMS").Mask("#0.0")},
      {142, kStandard, Value::Field("IPI").Mask("#0.0")},
      {150, kStandard, Value::Field("IPI_VALOR").Mask(kMoney).Width(8)},
  };
  layout.description = {
      .field = "DESCRICAO", .column = 12, .font = kStandard, .length = 40, .maxChunks = 10, .textLength = 140};
  layout.itemLinesPerPage = 12;
  layout.continuationLine = 20;
  layout.foot = {
      layouts::IcmsGroupObservations{.query = layouts::ObservacoesGrupoIcmsSql(kPrg),
                                     .line = 32,
                                     .followItemsBelow = 0,
                                     .column = 6,
                                     .pieces = {{1, 139}, {140, 159}, {299, 152}}},
      Totals(),
      TextChunks{.field = "OBSERVACOES_CORPO", .line = 35, .column = 2, .font = kStandard, .length = 150, .maxChunks = 2},
      Transport(kGrelano),
      layouts::TaxLines{.query = layouts::LinhasTributacaoSql(kPrg),
                        .line = 50,
                        .headingColumn = 2,
                        .columns = {2, 11, 24, 49, 66},
                        .nextLine = 53},
      layouts::AdditionalObservations{.column = 2, .lastLine = 57},
      layouts::FiscalClassifications{
          .query = layouts::ClassificacoesFiscaisSql(kPrg), .line = 57, .columns = {2, 18, 34, 50}},
      std::vector<Placement>{{61, 30, kStandard, Value::Derived(layouts::ClienteDoCanhoto)},
                             {61, 95, kStandard, Value::Derived(layouts::ValorTotalDoCanhoto)},
                             kStubNumber},
  };
  return layout;
}

// "Data Vencimento: " and the note's due dates: the date alone when the note has one receivable,
// else each date (in date order) after " / "; cut to 60. The count is of the note's receivables,
// so a note with several receivables always lists its dates.
std::string DatasVencimento(const NoteContext& context) {
  data::Query query;
  query.SQL.SetText(R"(SELECT tr.Data_Vencimento, count(*) num
  FROM korva_mat.nota_saida ns, korva_fin.titulo_receber tr, korva_fin.relacionamento_titulo_receber rtr
 WHERE ns.CODIGO_EMPRESA = :codigo_empresa
   AND ns.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida
   AND rtr.SEQUENCIAL_NOTA_SAIDA = ns.SEQUENCIAL_NOTA_SAIDA
   AND tr.SEQUENCIAL_TITULO_RECEBER = rtr.SEQUENCIAL_TITULO_RECEBER
 GROUP BY tr.Data_Vencimento
 ORDER BY tr.Data_Vencimento)");
  query.ParamByName("codigo_empresa").SetValue(context.note.FieldByName("CODIGO_EMPRESA").AsVariant());
  query.ParamByName("sequencial_nota_saida").SetValue(context.note.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsVariant());
  query.Open();
  int receivables = 0;
  for (; !query.Eof(); query.Next()) receivables += query.FieldByName("num").AsInteger();
  query.First();
  std::string text = "Data Vencimento: ";
  if (receivables <= 1) {
    text += query.FieldByName("Data_Vencimento").AsString();
  } else {
    for (; !query.Eof(); query.Next()) text += " / " + query.FieldByName("Data_Vencimento").AsString();
  }
  return Copy(text, 1, 60);
}

constexpr const char* kRegimeRicms =
    "\n   AND (((ITEM_GRUPO_ICMS.REGIME_RICMS_DECRETO_49113 = 1) AND (CLIENTE.REGIME_RICMS_DECRETO_49113 = 1))"
    "\n        OR (ITEM_GRUPO_ICMS.REGIME_RICMS_DECRETO_49113 = 0))";

layouts::ContinuedFormLayout MakeMorelha() {
  layouts::ContinuedFormLayout layout =
      Common(kMorelha, layouts::NotasAvulsasComCodigoSql("", ", CLIENTE.REGIME_RICMS_DECRETO_49113"));
  layout.run.printerStep = layouts::PrinterStep::ManualInvoiceScreenDialog;
  layout.itemQuery = R"(SELECT NS.CODIGO_PRODUTO, NS.DESCRICAO,
       DECODE(NS.CODIGO_UNIDADE_MEDIDA,'0',0,NS.QUANTIDADE) QUANTIDADE, NS.PESO,
       DECODE(NS.CODIGO_UNIDADE_MEDIDA,'0',0,NS.VALOR_UNITARIO) VALOR_UNITARIO, NS.VALOR_TOTAL, NS.INSS, NS.IRRF,
       NS.IPI, NS.ICMS, NS.CODIGO_SITUACAO_TRIBUTARIA, NS.CODIGO_UNIDADE_MEDIDA,
       CF.Codigo_Classificacao Codigo_Classificacao, P.Classificacao_Fiscal,
       NS.IPI       ALIQUOTA_IPI, NS.IPI_VALOR VALOR_IPI
  FROM korva_mat.ITEM_NOTA_SERVICO NS, korva_ven.PRODUTO P, korva_fis.CLASSIFICACAO_FISCAL CF
 WHERE NS.Codigo_Produto = P.Codigo_Produto(+)
   AND P.Id_Classificacao_Fiscal = CF.Id_Classificacao_Fiscal(+)
   AND SEQUENCIAL_NOTA_SAIDA         = :SEQ_NOTA
 ORDER BY SEQUENCIAL_ITEM_NOTA_SERVICO)";
  layout.itemColumns = {
      {6, kStandard, Value::Field("CODIGO_PRODUTO").Width(7)},
      {63, kStandard, Value::Field("CODIGO_CLASSIFICACAO").Cut(4)},
      {67, kStandard, Value::Field("CODIGO_SITUACAO_TRIBUTARIA")},
      {75, kStandard, Value::Field("CODIGO_UNIDADE_MEDIDA").Cut(3)},
      {82, kStandard, Value::Field("QUANTIDADE").Mask("00#.###").Width(7)},
      {97, kStandard, Value::Field("VALOR_UNITARIO").Mask("###,###,##0.0000").Width(10)},
      {112, kStandard, Value::Field("VALOR_TOTAL").Mask(kMoney).Width(10)},
      {135, kStandard, Value::Field("ICMS").Mask("#0")},
      {142, kStandard, Value::Field("ALIQUOTA_IPI").Mask("#0")},
      {150, kStandard, Value::Field("VALOR_IPI").Mask(kMoney)},
  };
  layout.description = {.field = "DESCRICAO", .column = 22, .font = kStandard, .length = 40, .maxChunks = 5};
  layout.itemLinesPerPage = 13;
  layout.continuationLine = 19;
  layout.foot = {
      layouts::IcmsGroupObservations{.query = layouts::ObservacoesGrupoIcmsSql("", kRegimeRicms),
                                     .line = 35,
                                     .followItemsBelow = 23,
                                     .column = 6,
                                     .pieces = {{1, 139}, {140, 159}, {299, 152}}},
      Totals(),
      TextChunks{.field = "OBSERVACOES_CORPO", .line = 35, .column = 4, .font = kStandard, .length = 150, .maxChunks = 2},
      Transport(kMorelha),
      layouts::TaxLines{.query = layouts::LinhasTributacaoSql(""),
                        .line = 51,
                        .headingColumn = 3,
                        .columns = {2, 11, 24, 49, 66},
                        .nextLine = 54},
      layouts::AdditionalObservations{.column = 3, .lastLine = 57},
      std::vector<Placement>{{56, 5, kStandard, Value::Derived(DatasVencimento)}},
      layouts::FiscalClassifications{.query = layouts::ClassificacoesFiscaisSql(""), .line = 57, .columns = {3, 18, 34, 50}},
      std::vector<Placement>{{62, 31, kStandard, Value::Derived(layouts::ClienteDoCanhoto)},
                             {62, 96, kStandard, Value::Derived(layouts::ValorTotalDoCanhoto)},
                             kStubNumber},
  };
  return layout;
}

}  // namespace

void Impressao_Nota_Avulsa_Grelano_Morelha(void* /*owner*/, print::TRDprint* printer) {
  if (printer == nullptr) throw Exception("Componente de impressão não informado.");
  static const layouts::ContinuedFormLayout layout = MakeMorelha();
  layouts::ImprimeFormularioContinuo(layout, *printer);
}

void Impressao_Nota_Avulsa_Grelano(void* owner, print::TRDprint* printer) {
  if (printer == nullptr) throw Exception("Componente de impressão não informado.");
  if (layouts::RoteiaPorEmpresa({{6, &Impressao_Nota_Avulsa_Grelano_Morelha}}, owner, printer))
    return;
  static const layouts::ContinuedFormLayout layout = MakeGrelano();
  layouts::ImprimeFormularioContinuo(layout, *printer);
}

}  // namespace korva
