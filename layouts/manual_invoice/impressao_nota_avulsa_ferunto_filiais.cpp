// The two Ferunto branch forms as tables of the single-form engine. They share one design and
// differ in positions, in the number of receivable boxes (five on Gavolta, four on Fembara) and in
// the second stub that only Gavolta has, which repeats the note's items. Both print the stored
// number, and the write-back leaves it as it is.
#include "layouts/manual_invoice/impressao_nota_avulsa_ferunto_filiais.h"

#include "frame/korva_text.h"
#include "frame/utils/accents.h"
#include "layouts/engine/single_form.h"
#include "layouts/manual_invoice/nota_avulsa.h"
#include "layouts/services/layout_settings.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

namespace korva {
namespace {

using layouts::Fonte;
using layouts::kStandard;
using layouts::LineColumn;
using layouts::NoteContext;
using layouts::Placement;
using layouts::Value;

const layouts::FontSet kComp12{Fonte::comp12};
constexpr const char* kMoney = "###,###,##0.00";

// Where the two forms differ.
struct Form {
  const char* comment;      // program-number comment of the statements
  const char* icmsStField;  // the name each layout gives the substitution ICMS value
  int xxLine, xxColumn, numberLine;
  int naturezaLine, codigoNaturezaColumn, clienteLine, documentoColumn, enderecoLine, cepColumn, cidadeLine, ufColumn;
  std::vector<layouts::ReceivableBox> receivables;
  int lineBeforeItems, quantidade, cst, unidade, unitario, total, icms;
  int totalsLine, carrierLine, tipoFreteLine, placaColumn, carrierAddressLine, carrierCityLine, volumesLine, pesosLine;
  int additionalLine, taxLine, classificationLine, stubLine;
  bool secondStub;
};

const Form kGavolta{
    "",  "IMPOSTO_ICMS_SUBSTITUICAO", 3, 87, 3, 8, 48, 11, 92, 13, 104, 15, 83,
    {{17, 12, 38, 57}, {17, 79, 104, 123}, {18, 12, 38, 57}, {18, 79, 104, 123}, {19, 79, 104, 123}},
    21, 68, 78, 82, 104, 122, 134,
    43, 48, 48, 92, 50, 50, 52, 52,
    55, 54, 62, 66, true};
const Form kFembara{
    "/*PRG#7919*/", "VALOR_ICMS_SUBSTITUICAO", 2, 85, 2, 7, 47, 10, 88, 12, 103, 14, 81,
    {{17, 12, 38, 57}, {17, 79, 104, 123}, {18, 12, 38, 57}, {18, 79, 104, 123}},
    20, 72, 83, 87, 100, 118, 133,
    39, 44, 45, 91, 46, 47, 48, 49,
    51, 51, 59, 64, false};

std::string Select(const Form& form) {
  return form.comment[0] == '\0' ? "SELECT " : std::string("SELECT ") + form.comment + " ";
}

std::string NotasSql(const Form& form) {
  return layouts::NotasAvulsasDaEmpresaSql(
      form.comment,
      ", TO_CHAR(SYSDATE,'HH24:MI:SS') HORA_SAIDA,"
      " korva_fis.BASE_ICMS_SUBSTITUICAO(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS_SUBSTITUICAO,"
      " korva_fis.VALOR_ICMS_SUBSTITUICAO(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) " +
          std::string(form.icmsStField));
}

// The items with the product's weight unit in place of the item's unit when it has one.
std::string ItensSql(const Form& form) {
  return Select(form) + R"(NS.CODIGO_PRODUTO, NS.DESCRICAO,
       DECODE(NS.CODIGO_UNIDADE_MEDIDA,'0',0,NS.QUANTIDADE) QUANTIDADE, NS.PESO,
       DECODE(NS.CODIGO_UNIDADE_MEDIDA,'0',0,NS.VALOR_UNITARIO) VALOR_UNITARIO, NS.VALOR_TOTAL, NS.INSS, NS.IRRF,
       NS.IPI, NS.IPI_VALOR, NS.ICMS, NS.CODIGO_SITUACAO_TRIBUTARIA,
       NVL(P.CODIGO_UNIDADE_PESO, NS.CODIGO_UNIDADE_MEDIDA) CODIGO_UNIDADE_MEDIDA,
       CF.Codigo_Classificacao Codigo_Classificacao, P.Classificacao_Fiscal
  FROM korva_mat.ITEM_NOTA_SERVICO NS, korva_ven.PRODUTO P, korva_fis.CLASSIFICACAO_FISCAL CF
 WHERE NS.Codigo_Produto = P.Codigo_Produto(+)
   AND P.Id_Classificacao_Fiscal = CF.Id_Classificacao_Fiscal(+)
   AND NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA
 ORDER BY NS.SEQUENCIAL_ITEM_NOTA_SERVICO)";
}

std::string TitulosSql(const Form& form) {
  return Select(form) + R"(DECODE(C.IMPRESSAO_VENCIMENTO_FAT, 'O', T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO) data_vencimento,
       T.VALOR, T.NUMERO_TITULO numero_titulo
  FROM korva.CONFIG_KORVA C, korva_mat.NOTA_SAIDA N, korva_fin.RELACIONAMENTO_TITULO_RECEBER R,
       korva_fin.TITULO_RECEBER T, korva_fin.ESPECIE_TITULO ESP_TIT
 WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
   AND R.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA
   AND T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER
   AND T.SEQUENCIAL_ESPECIE_TITULO = ESP_TIT.SEQUENCIAL_ESPECIE_TITULO
 ORDER BY T.DATA_VENCIMENTO)";
}

std::vector<std::string> ObservacoesCorpo(const data::DataSet& note) {
  return {JuntaLinhas(note.FieldByName("OBSERVACOES_CORPO").AsString())};
}

template <const Form& form>
std::vector<std::string> ObservacoesGrupo(const data::DataSet& note) {
  return layouts::ObservacoesGrupoIcms(layouts::ObservacoesGrupoIcmsSql(form.comment), note);
}

// "MERCADORIA PRODUZIDA POR " the producer " SIF " the company's SIF; nothing without a SIF. The
// producer of companies 2 and 6 is an installation setting (the company's name while it is not
// set), of any other company its registered name.
std::string FraseSif(const data::DataSet& note) {
  if (note.FieldByName("SIF").IsNull()) return "";
  const int empresa = note.FieldByName("CODIGO_EMPRESA").AsInteger();
  std::string produtor;
  if (empresa == 2) produtor = layouts::ConfiguracaoLayout("sif_producer_name_company_2");
  if (empresa == 6) produtor = layouts::ConfiguracaoLayout("sif_producer_name_company_6");
  if (produtor.empty()) produtor = note.FieldByName("RAZAO_SOCIAL_EMPRESA").AsString();
  return "MERCADORIA PRODUZIDA POR " + produtor + " SIF " + note.FieldByName("SIF").AsString();
}

std::string FreteDoDestinatario(const NoteContext& context) {
  if (context.note.FieldByName("TIPO_FRETE").AsString() != "2") return "0,00";
  return FormatFloat(kMoney, context.note.FieldByName("FRETE").AsFloat());
}

std::string ClienteCanhoto(const NoteContext& context) {
  return Copy("Cliente: " + context.note.FieldByName("NOME_CLIENTE").AsString(), 1, 52);
}

std::string DescricaoItem(const NoteContext& context) {
  return Copy(JuntaLinhas(RetiraAcentos(context.item->FieldByName("DESCRICAO").AsString())), 1, 50);
}

std::vector<Placement> Head(const Form& f) {
  return {
      {f.xxLine, f.xxColumn, kStandard, Value::Text("XX")},
      {f.numberLine, 120, kComp12, Value::NoteNumber()},
      {f.naturezaLine, 5, kStandard, Value::Field("DESCRICAO_NATUREZA_OPERACAO").Cut(40)},
      {f.naturezaLine, f.codigoNaturezaColumn, kStandard, Value::Derived(layouts::NaturezaComPonto)},
      {f.clienteLine, 5, kStandard, Value::Field("NOME_CLIENTE")},
      {11, f.documentoColumn, kStandard, Value::Derived(layouts::DocumentoOuEstrangeiro)},
      {11, 123, kStandard, Value::Field("DATA_EMISSAO")},
      {f.enderecoLine, 5, kStandard, Value::Field("ENDERECO_CLIENTE")},
      {13, 81, kStandard, Value::Field("BAIRRO_CLIENTE")},
      {13, f.cepColumn, kStandard, Value::Field("CEP_CLIENTE")},
      {13, 123, kStandard, Value::Field("DATA_SAIDA")},
      {f.cidadeLine, 5, kStandard, Value::Field("CIDADE_CLIENTE")},
      {15, 61, kStandard, Value::Field("FONE_CLIENTE")},
      {15, f.ufColumn, kStandard, Value::Field("UF_CLIENTE")},
      {15, 123, kStandard, Value::Field("HORA_SAIDA")},
      {15, 92, kStandard, Value::Derived(layouts::InscricaoOuIsento)},
  };
}

std::vector<Placement> TotalsCarrierVolumes(const Form& f) {
  return {
      {f.totalsLine, 21, kStandard, Value::Field("BASE_ICMS").Mask(kMoney)},
      {f.totalsLine, 46, kStandard, Value::Field("IMPOSTO_ICMS").Mask(kMoney)},
      {f.totalsLine, 75, kStandard, Value::Field("BASE_ICMS_SUBSTITUICAO").Mask(kMoney)},
      {f.totalsLine, 101, kStandard, Value::Field(f.icmsStField).Mask(kMoney)},
      {f.totalsLine, 126, kStandard, Value::Field("TOTAL_PRODUTOS").Mask(kMoney)},
      {f.totalsLine + 2, 21, kStandard, Value::Derived(FreteDoDestinatario)},
      {f.totalsLine + 2, 46, kStandard, Value::Text("0,00")},
      {f.totalsLine + 2, 75, kStandard, Value::Field("DESPESAS_ACESSORIAS").Mask(kMoney)},
      {f.totalsLine + 2, 101, kStandard, Value::Field("VALOR_TOTAL_IPI").Mask(kMoney)},
      {f.totalsLine + 2, 126, kStandard, Value::Field("VALOR_TOTAL").Mask(kMoney)},
      {f.carrierLine, 5, kStandard, Value::Field("RAZAO_SOCIAL_TRANSPORTADORA")},
      {f.tipoFreteLine, 89, kStandard, Value::Field("TIPO_FRETE")},
      {f.tipoFreteLine, f.placaColumn, kComp12, Value::Field("PLACA_VEICULO")},
      {f.tipoFreteLine, 120, kStandard, Value::Field("CGC_TRANSPORTADORA")},
      {f.carrierAddressLine, 5, kStandard, Value::Field("ENDERECO_TRANSPORTADORA")},
      {f.carrierCityLine, 74, kStandard, Value::Field("CIDADE_TRANSPORTADORA")},
      {f.carrierCityLine, 102, kStandard, Value::Field("UF_TRANSPORTADORA")},
      {f.carrierCityLine, 120, kStandard, Value::Field("INSCRICAO_ESTADUAL_TRANSP")},
      {f.volumesLine, 11, kStandard, Value::Field("QUANTIDADE_VOLUMES")},
      {f.volumesLine, 32, kStandard, Value::Field("ESPECIE_VOLUMES")},
      {f.pesosLine, 100, kStandard, Value::Field("PESO_BRUTO").Mask("###.00")},
      {f.pesosLine, 120, kStandard, Value::Field("PESO_LIQUIDO").Mask("###.00")},
  };
}

std::vector<Placement> Stub(const Form& f) {
  return {
      {f.stubLine, 20, kStandard, Value::Field("DATA_EMISSAO")},
      {f.stubLine, 36, kStandard, Value::Derived(ClienteCanhoto)},
      {f.stubLine, 90, kStandard, Value::Derived(layouts::ValorTotalDoCanhoto)},
      {f.stubLine, 118, kComp12, Value::NoteNumber()},
  };
}

// Gavolta's second stub: the customer, the number and the date again, then the note's items
// (Fembara has none).
std::vector<Placement> SecondStub(const Form& f) {
  if (!f.secondStub) return {};
  return {
      {70, 11, kStandard, Value::Field("NOME_CLIENTE").Cut(52)},
      {70, 75, kStandard, Value::Derived(layouts::NumeroImpressoTexto)},
      {70, 114, kStandard, Value::Field("DATA_EMISSAO")},
  };
}

std::vector<LineColumn> SecondStubItems(const Form& f) {
  if (!f.secondStub) return {};
  return {
      {9, kStandard, Value::Field("CODIGO_PRODUTO").Width(7)},
      {17, kStandard, Value::Derived(DescricaoItem)},
      {101, kStandard, Value::Field("PESO").Mask("#####.00").Width(6)},
      {108, kStandard, Value::Field("VALOR_UNITARIO").Mask("###,###,##0.0000").Width(12)},
      {122, kStandard, Value::Field("VALOR_TOTAL").Mask(kMoney).Width(10)},
  };
}

template <const Form& form>
layouts::SingleFormLayout Make() {
  const Form& f = form;
  layouts::SingleFormLayout layout;
  layout.run.printerStep = layouts::PrinterStep::PrinterSetupIgnored;
  layout.run.page = {.lines = 96,
                     .columns = 150,
                     .standardFont = print::FonteTamanho::S20cpp,
                     .linesPerInch = print::TamanhoLPP::Oito};
  layout.run.noteQuery = NotasSql(f);
  layout.numbering = {
      .fromSequence = false, .skipZeroed = false, .lastSixWhenLonger = false, .shortFont = kComp12, .longFont = kComp12};
  layout.head = Head(f);
  layout.receivables = layouts::ReceivableBoxes{TitulosSql(f), f.receivables};

  layout.itemQuery = ItensSql(f);
  layout.lineBeforeItems = f.lineBeforeItems;
  layout.itemColumns = {
      {6, kStandard, Value::Field("CODIGO_PRODUTO").Width(7)},
      {f.quantidade, kStandard, Value::Field("QUANTIDADE").Mask("00#.###").Width(7)},
      {f.cst, kStandard, Value::Field("CODIGO_SITUACAO_TRIBUTARIA")},
      {f.unidade, kStandard, Value::Field("CODIGO_UNIDADE_MEDIDA").Cut(3)},
      {91, kStandard, Value::Field("PESO").Mask("#####.00").Width(6)},
      {f.unitario, kStandard, Value::Field("VALOR_UNITARIO").Mask("###,###,##0.0000").Width(12)},
      {f.total, kStandard, Value::Field("VALOR_TOTAL").Mask(kMoney).Width(10)},
      {f.icms, kStandard, Value::Field("ICMS").Mask("#0.0")},
  };
  layout.itemDescription = {{.field = "DESCRICAO", .column = 16, .length = 50, .maxChunks = 4}};

  layout.bodyTexts = {
      {.texts = ObservacoesCorpo, .column = 16, .length = 122, .maxChunks = 2},
      {.texts = ObservacoesGrupo<form>, .column = 16, .length = 122, .maxChunks = 3, .laterColumn = 11},
  };
  layout.spacerBelow = 19;
  layout.closing = {.applies = layouts::FreteCif, .column = 16, .text = layouts::FraseCif};
  layout.bodyLimit = 20;
  layout.limitMessage = "A nota possui mais itens que o permitido!";

  layout.foot = {
      TotalsCarrierVolumes(f),
      layouts::PiecesFromLine{.line = f.additionalLine,
                              .column = 5,
                              .length = 48,
                              .sentence = FraseSif,
                              .sentencePieces = 3,
                              .field = "OBSERVACOES_ADICIONAIS",
                              .fieldPieces = 6},
      layouts::TaxLines{.query = layouts::LinhasTributacaoSql(f.comment),
                        .line = f.taxLine,
                        .headingColumn = 0,
                        .columns = {54, 63, 76, 95, 111},
                        .nextLine = 0},
      layouts::FiscalClassifications{
          .query = layouts::ClassificacoesFiscaisSql(f.comment), .line = f.classificationLine, .columns = {54, 70, 86, 102}},
      Stub(f),
      SecondStub(f),
      layouts::ItemList{.query = layout.itemQuery, .line = 71, .columns = SecondStubItems(f)},
  };
  layout.markPrinted = layouts::MarcaNotaAvulsaImpressaSemNumero;
  return layout;
}

const layouts::SingleFormLayout& Gavolta() {
  static const layouts::SingleFormLayout layout = Make<kGavolta>();
  return layout;
}

const layouts::SingleFormLayout& Fembara() {
  static const layouts::SingleFormLayout layout = Make<kFembara>();
  return layout;
}

}  // namespace

void Impressao_Nota_Avulsa_Ferunto_Gavolta(void* /*owner*/, print::TRDprint* printer) {
  if (printer == nullptr) throw Exception("Componente de impressão não informado.");
  layouts::ImprimeFormularioUnico(Gavolta(), *printer);
}

void Impressao_Nota_Avulsa_Ferunto_Fembara(void* /*owner*/, print::TRDprint* printer) {
  if (printer == nullptr) throw Exception("Componente de impressão não informado.");
  layouts::ImprimeFormularioUnico(Fembara(), *printer);
}

}  // namespace korva
