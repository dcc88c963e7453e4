// The Abrunel form: the manual-invoice screen's print dialog, its head and receivables two a
// line, the products (with the note's ICMS-group observations as rows of their own that take a
// line each) and services of the goods-and-services loop, the observations under the products,
// totals, transport, additional observations and the stub. A job shown in the preview marks
// nothing printed.
#include "layouts/manual_invoice/impressao_nota_avulsa_abrunel.h"

#include "frame/korva_text.h"
#include "frame/utils/string_utils.h"
#include "layouts/engine/frame_blocks.h"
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

const layouts::FontSet kComp12{layouts::Fonte::comp12};
constexpr const char* kMoney = "###,###,##0.00";
constexpr const char* kPrg = "/*PRG#7962*/";

std::vector<Placement> Head() {
  return {
      {4, 110, kStandard, Value::Text("XX")},
      {4, 155, kStandard, Value::NoteNumber()},
      {11, 2, kStandard, Value::Field("DESCRICAO_NATUREZA_OPERACAO").Cut(40)},
      {11, 62, kStandard, Value::Derived(layouts::NaturezaComPonto)},
      {15, 2, kStandard, Value::Field("NOME_CLIENTE")},
      {15, 110, kStandard, Value::Derived(layouts::DocumentoOuEstrangeiro)},
      {15, 151, kStandard, Value::Field("DATA_EMISSAO")},
      {17, 2, kStandard, Value::Field("ENDERECO_CLIENTE")},
      {17, 90, kStandard, Value::Field("BAIRRO_CLIENTE")},
      {17, 130, kStandard, Value::Field("CEP_CLIENTE")},
      {17, 151, kStandard, Value::Field("DATA_SAIDA")},
      {20, 2, kStandard, Value::Field("CIDADE_CLIENTE")},
      {20, 75, kStandard, Value::Field("FONE_CLIENTE")},
      {20, 103, kStandard, Value::Field("UF_CLIENTE")},
      {20, 115, kStandard, Value::Derived(layouts::InscricaoOuIsento)},
  };
}

std::vector<Placement> Stub() {
  return {
      {90, 80, kStandard, Value::Field("NOME_FANTAZIA")},
      {90, 132, kStandard, Value::Field("PLACA_VEICULO")},
      {90, 151, kStandard, Value::NoteNumber()},
  };
}

std::vector<Placement> TotalsAndTransport() {
  return {
      {60, 3, kStandard, Value::Field("BASE_ICMS").Mask(kMoney).Width(10)},
      {60, 40, kStandard, Value::Field("IMPOSTO_ICMS").Mask(kMoney).Width(10)},
      {63, 3, kStandard, Value::Field("FRETE").Mask(kMoney).Width(10)},
      {63, 60, kStandard, Value::Field("DESPESAS_ACESSORIAS").Mask(kMoney).Width(10)},
      {63, 110, kStandard, Value::Field("VALOR_TOTAL_IPI").Mask(kMoney).Width(10)},
      {63, 145, kStandard, Value::Field("VALOR_TOTAL").Mask(kMoney).Width(10)},
      {67, 2, kStandard, Value::Field("RAZAO_SOCIAL_TRANSPORTADORA")},
      {67, 89, kStandard, Value::Field("TIPO_FRETE")},
      {67, 105, kStandard, Value::Field("PLACA_VEICULO")},
      {67, 135, kStandard, Value::Derived(layouts::CnpjTransportadora)},
      {69, 2, kStandard, Value::Field("ENDERECO_TRANSPORTADORA")},
      {69, 75, kStandard, Value::Field("CIDADE_TRANSPORTADORA")},
      {69, 124, kStandard, Value::Field("UF_TRANSPORTADORA")},
      {69, 135, kStandard, Value::Field("INSCRICAO_ESTADUAL_TRANSP")},
      {72, 6, kStandard, Value::Field("QUANTIDADE_VOLUMES")},
      {72, 30, kStandard, Value::Field("ESPECIE_VOLUMES")},
      {72, 50, kStandard, Value::Field("MARCA")},
      {72, 90, kStandard, Value::Field("PESO_BRUTO").Mask("###.00").Width(10)},
      {72, 150, kStandard, Value::Field("PESO_LIQUIDO").Mask("###.00").Width(10)},
  };
}

// The head of the ICMS-group observations' statement, and the same statement's head giving each
// observation as a row of the product statement (TIPO empty, the text as OBSERVACOES_CORPO).
constexpr const char* kCabecaObservacoes = "SELECT V.OBSERVACAO FROM (";
constexpr const char* kCabecaLinhaObservacao =
    "SELECT NULL SEQUENCIAL_ITEM_NOTA_SERVICO, NULL TIPO, NULL CODIGO_PRODUTO, NULL DESCRICAO, 0 QUANTIDADE, "
    "NULL CODIGO_NATUREZA_OPERACAO, 0 PESO, 0 VALOR_UNITARIO, 0 VALOR_TOTAL, 0 INSS, 0 IRRF, 0 IPI, 0 IPI_VALOR, "
    "0 ICMS, NULL CODIGO_SITUACAO_TRIBUTARIA, NULL CODIGO_UNIDADE_MEDIDA, NULL Codigo_Classificacao, "
    "NULL Classificacao_Fiscal, V.OBSERVACAO OBSERVACOES_CORPO FROM (";

// The products, then one row per ICMS-group observation of the note (TIPO empty).
std::string ProdutosSql() {
  std::string observacoes = layouts::TrocaTrecho(layouts::ObservacoesGrupoIcmsSql(""), kCabecaObservacoes,
                                                 kCabecaLinhaObservacao);
  observacoes = layouts::TrocaTrecho(observacoes, ":sequencial_nota", ":SEQ_NOTA");
  std::string produtos = layouts::ItensNotaAvulsaPorTipoSql("P");
  produtos = layouts::TrocaTrecho(produtos, "P.Classificacao_Fiscal\n", "P.Classificacao_Fiscal, NULL OBSERVACOES_CORPO\n");
  produtos = layouts::TrocaTrecho(produtos, "\n ORDER BY NS.SEQUENCIAL_ITEM_NOTA_SERVICO", "");
  return produtos + "\nUNION ALL\n" + observacoes;
}

const layouts::GoodsAndServicesArea& Area() {
  static const layouts::GoodsAndServicesArea area = {
      .goodsQuery = ProdutosSql(),
      .serviceQuery = layouts::ItensNotaAvulsaPorTipoSql("S"),
      .estimateLength = 27,
      .productLine = 31,
      .serviceLine = 45,
      .goodsLinesPerPage = 10,
      .servicePasses = 5,
      .passesRestartEachRun = true,
      .secondPieceWaitsWhenFull = true,
      .goodsColumns = {{1, kStandard, Value::Field("CODIGO_PRODUTO").Mask("#####").Width(5).WhenNotNull()},
                       {69, kStandard, Value::Field("PESO").Mask("##,###.000").Width(12)},
                       {87, kStandard, Value::Field("CODIGO_CLASSIFICACAO").Cut(4)},
                       {93, kStandard, Value::Field("CODIGO_SITUACAO_TRIBUTARIA")},
                       {100, kStandard, Value::Field("CODIGO_UNIDADE_MEDIDA").Cut(3)},
                       {103, kStandard, Value::Field("QUANTIDADE").Mask("00#.###").Width(7)},
                       {122, kStandard, Value::Field("VALOR_UNITARIO").Mask(kMoney).Width(9)},
                       {145, kStandard, Value::Field("VALOR_TOTAL").Mask(kMoney).Width(10)},
                       {160, kStandard, Value::Field("ICMS").Mask("#0")}},
      .goodsDescription = {.column = 11, .font = kStandard, .firstLength = 27, .laterLength = 32, .maxPieces = 7},
      .serviceDescription = {.column = 8, .font = kComp12, .firstLength = 27, .laterLength = 27, .maxPieces = 2},
      .incomeTax = layouts::IncomeTaxLine::WhenComplete,
      .incomeTaxFont = kComp12,
      .goodsCarryInColumn = 8,
      .serviceCarryInColumn = 2,
  };
  return area;
}

// The receivables from line 25: the first, third, ... each on a line of its own, the second,
// fourth, ... beside the one before.
void Duplicatas(print::TRDprint& printer, const data::DataSet& note) {
  data::Query titulos;
  titulos.SQL.SetText(layouts::kTitulosNotaAvulsaSql);
  titulos.ParamByName("SEQUENCIAL_NOTA_SAIDA").SetValue(note.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsVariant());
  titulos.Open();
  for (int i = 0; !titulos.Eof(); ++i, titulos.Next()) {
    const int line = 25 + i / 2;
    const bool beside = i % 2 == 1;
    PrintText(printer, line, beside ? 149 : 90, titulos.FieldByName("data_vencimento").AsString(), kStandard);
    PrintText(printer, line, beside ? 120 : 52,
              AlinhaDireita(FormatFloat(kMoney, titulos.FieldByName("VALOR").AsFloat()), 10), kStandard);
  }
}

// A joined text in pieces of `length` at column 1, one a line while the rest is not blank.
void Pecas(print::TRDprint& printer, const std::string& text, int length, int& line) {
  const std::string joined = JuntaLinhas(text);
  for (int start = 1; !Trim(Copy(joined, start, Length(joined))).empty(); start += length)
    PrintText(printer, line++, 1, Copy(joined, start, length), kStandard);
}

double SomaProdutos(const data::DataSet& note) {
  data::Query soma;
  soma.SQL.Add("SELECT sum(valor_total) valor_total_produto    ");
  soma.SQL.Add("FROM korva_mat.ITEM_NOTA_SERVICO               ");
  soma.SQL.Add("WHERE sequencial_nota_saida = :Sequencial      ");
  soma.SQL.Add("AND tipo = 'P'                               ");
  soma.ParamByName("Sequencial").SetValue(note.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsVariant());
  soma.Open();
  return soma.FieldByName("valor_total_produto").AsFloat();
}

void PrintNote(print::TRDprint& printer, const data::DataSet& note) {
  printer.OpcoesPreview.BotaoImprimir = print::BotaoImprimir::Ativo;
  const double numero = note.FieldByName("NOTA_SAIDA").AsFloat();
  const NoteContext context{note, nullptr, {FormatFloat("000000", numero), kStandard}};
  static const std::vector<Placement> head = Head();
  static const std::vector<Placement> stub = Stub();
  layouts::PrintPlacements(printer, head, context, note);
  Duplicatas(printer, note);

  static const std::vector<layouts::Fill> fill =
      layouts::FillRows({{60, 3, 10, 40, 10, 77, 10, 115, 10, 145, 10},
                         {63, 3, 10, 40, 10, 77, 10, 115, 10, 145, 10},
                         {67, 3, 20, 89, 2, 105, 10, 124, 2, 135, 10},
                         {69, 3, 20, 75, 20, 124, 2, 135, 10},
                         {72, 3, 2, 30, 10, 45, 10, 75, 10, 105, 10, 150, 10}});
  const layouts::GoodsAndServicesHooks hooks{
      .closePage =
          [&](bool) {
            layouts::PrintFill(printer, fill);
            layouts::PrintPlacements(printer, stub, context, note);
          },
      .continuationHead =
          [&] {
            layouts::PrintPlacements(printer, head, context, note);
            printer.Imp(20, 152, layouts::HoraServidor(context));
          },
      .afterServiceRun = nullptr,
  };
  const layouts::GoodsAndServicesResult items = layouts::ImprimeProdutosEServicos(Area(), printer, context, hooks);

  int line = items.productLine;
  Pecas(printer, note.FieldByName("OBSERVACOES_CORPO").AsString(), 150, line);
  for (const std::string& text : layouts::ObservacoesGrupoIcms(layouts::ObservacoesGrupoIcmsSql(kPrg), note))
    Pecas(printer, text, 145, line);

  static const std::vector<Placement> totals = TotalsAndTransport();
  layouts::PrintPlacements(printer, totals, context, note);
  printer.Imp(60, 145, layouts::PreencheEsquerda(FormatFloat(kMoney, SomaProdutos(note)), 10));
  if (!note.FieldByName("OBSERVACOES_ADICIONAIS").IsNull()) {
    const std::string adicionais = JuntaLinhas(note.FieldByName("OBSERVACOES_ADICIONAIS").AsString());
    printer.Imp(82, 26, Copy(adicionais, 1, 60));
    if (Length(adicionais) > 60) printer.Imp(83, 26, Copy(adicionais, 61, 60));
  }
  layouts::PrintPlacements(printer, stub, context, note);
  // A job shown in the preview is not on paper yet: the note stays as it was.
  if (note.FieldByName("SITUACAO").AsString() != "I" && !printer.OpcoesPreview.Preview)
    layouts::MarcaNotaAvulsaImpressa(note, numero);
}

}  // namespace

void Impressao_Nota_Avulsa_Abrunel(void* /*owner*/, print::TRDprint* printer) {
  if (printer == nullptr) throw Exception("Componente de impressão não informado.");
  static const layouts::RunSetup run{.printerStep = layouts::PrinterStep::ManualInvoiceScreenDialogThenSetupIgnored,
                                     .page = {.lines = 96,
                                              .columns = 175,
                                              .standardFont = print::FonteTamanho::S20cpp,
                                              .linesPerInch = print::TamanhoLPP::Oito,
                                              .usaGerenciadorImpr = true,
                                              .preview = true},
                                     .noteQuery = layouts::NotasAvulsasVendaOrgaoPublicoSql()};
  layouts::ImprimeNotas(run, *printer, [&](data::Query& note) { PrintNote(*printer, note); });
}

}  // namespace korva
