// The Jorvesta form: its head and receivables, the goods and services areas of the
// goods-and-services loop, the observations of a sale to a public body or of reduced ICMS bases,
// the service and goods totals, the transport block and the stub. A job shown in the preview
// marks nothing printed.
#include "layouts/manual_invoice/impressao_nota_avulsa_jorvesta.h"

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

// The number in each name is the member of layouts::Fonte it wraps. PrintNote uses kExpandido for
// the note number, while the Placement entries pick one of the others or kStandard.
const layouts::FontSet kComp12{layouts::Fonte::comp12};
const layouts::FontSet kComp17{layouts::Fonte::comp17};
const layouts::FontSet kComp20{layouts::Fonte::comp20};
const layouts::FontSet kExpandido{layouts::Fonte::expandido};
constexpr const char* kMoney = "###,###,##0.00";

// The entries give line, column, font and value. PrintNote prints this list on the first page and
// again from its continuationHead hook, so an entry added here shows on continuation pages too.
// The values are looked up when the list is printed, which lets one list serve notes with
// different data.
std::vector<Placement> Head() {
  return {
      {6, 52, kStandard, Value::Text("XX")},
      {6, 70, kStandard, Value::NoteNumber()},
      {11, 2, kComp17, Value::Field("DESCRICAO_NATUREZA_OPERACAO").Cut(40)},
      {11, 28, kComp20, Value::Derived(layouts::NaturezaComPonto)},
      {14, 2, kComp17, Value::Field("NOME_CLIENTE").Cut(94)},
      {14, 53, kStandard, Value::Derived(layouts::DocumentoOuEstrangeiro)},
      {14, 73, kStandard, Value::Field("DATA_EMISSAO")},
      {16, 2, kComp17, Value::Field("ENDERECO_CLIENTE").Cut(77)},
      {16, 49, kComp17, Value::Field("BAIRRO_CLIENTE").Cut(23)},
      {16, 62, kStandard, Value::Field("CEP_CLIENTE")},
      {16, 73, kStandard, Value::Field("DATA_SAIDA")},
      {18, 2, kStandard, Value::Field("CIDADE_CLIENTE")},
      {18, 38, kComp17, Value::Field("FONE_CLIENTE")},
      {18, 49, kStandard, Value::Field("UF_CLIENTE")},
      {18, 53, kStandard, Value::Derived(layouts::InscricaoOuIsento)},
  };
}

// Formats with kMoney first and pads on the left afterwards, so amounts of different length end in
// the same column. The value 1234.5 becomes eight characters with its separators and cents, and a
// largura of 10 puts two more in front.
std::string Dinheiro(double valor, int largura) { return layouts::PreencheEsquerda(FormatFloat(kMoney, valor), largura); }

const std::vector<Placement>& Transport() {
  static const std::vector<Placement> transport = {
      {47, 3, kStandard, Value::Field("BASE_ICMS").Mask(kMoney).Width(10)},
      {47, 20, kStandard, Value::Field("IMPOSTO_ICMS").Mask(kMoney).Width(10)},
      {49, 3, kStandard, Value::Field("FRETE").Mask(kMoney).Width(10)},
      {49, 36, kStandard, Value::Field("DESPESAS_ACESSORIAS").Mask(kMoney).Width(10)},
      {49, 50, kStandard, Value::Field("VALOR_TOTAL_IPI").Mask(kMoney).Width(10)},
      {49, 70, kStandard, Value::Field("VALOR_TOTAL").Mask(kMoney).Width(10)},
      {52, 2, kStandard, Value::Field("RAZAO_SOCIAL_TRANSPORTADORA")},
      {52, 50, kStandard, Value::Field("TIPO_FRETE")},
      {52, 53, kComp12, Value::Field("PLACA_VEICULO")},
      {52, 65, kStandard, Value::Derived(layouts::CnpjTransportadora)},
      {54, 2, kStandard, Value::Field("ENDERECO_TRANSPORTADORA")},
      {54, 44, kStandard, Value::Field("CIDADE_TRANSPORTADORA")},
      {54, 62, kStandard, Value::Field("UF_TRANSPORTADORA")},
      {54, 66, kStandard, Value::Field("INSCRICAO_ESTADUAL_TRANSP")},
      {56, 6, kStandard, Value::Field("QUANTIDADE_VOLUMES")},
      {56, 19, kStandard, Value::Field("ESPECIE_VOLUMES")},
      {56, 33, kStandard, Value::Field("MARCA")},
      {56, 56, kStandard, Value::Field("PESO_BRUTO").Mask("###.00").Width(10)},
      {56, 70, kStandard, Value::Field("PESO_LIQUIDO").Mask("###.00").Width(10)},
      {69, 24, kComp17, Value::Field("NOME_CLIENTE").Cut(60)},
      {69, 57, kStandard, Value::Field("VALOR_TOTAL").Mask("#0.00").Width(10)},
      {69, 71, kStandard, Value::NoteNumber()},
  };
  return transport;
}

const layouts::GoodsAndServicesArea& Area() {
  static const layouts::GoodsAndServicesArea area = {
      .goodsQuery = layouts::ItensNotaAvulsaPorTipoSql("P"),
      .serviceQuery = layouts::ItensNotaAvulsaPorTipoSql("S"),
      .estimateLength = 27,
      .productLine = 25,
      .serviceLine = 39,
      .goodsLinesPerPage = 10,
      .servicePasses = 5,
      .passesRestartEachRun = false,
      .secondPieceWaitsWhenFull = true,
      .goodsColumns = {{2, kComp12, Value::Field("CODIGO_PRODUTO").Mask("#####").Width(5).WhenNotNull()},
                       {31, kComp12, Value::Field("CODIGO_NATUREZA_OPERACAO").Cut(25)},
                       {36, kComp12, Value::Field("CODIGO_CLASSIFICACAO").Cut(4)},
                       {40, kComp12, Value::Field("CODIGO_SITUACAO_TRIBUTARIA")},
                       {44, kComp12, Value::Field("CODIGO_UNIDADE_MEDIDA").Cut(3)},
                       {46, kComp12, Value::Field("QUANTIDADE").Mask("00#.###").Width(7)},
                       {55, kComp12, Value::Field("VALOR_UNITARIO").Mask(kMoney).Width(9)},
                       {65, kComp12, Value::Field("VALOR_TOTAL").Mask(kMoney).Width(10)},
                       {76, kComp12, Value::Field("ICMS").Mask("#0")}},
      .goodsDescription = {.column = 8, .font = kComp12, .firstLength = 27, .laterLength = 32, .maxPieces = 7},
      .serviceDescription = {.column = 8, .font = kComp12, .firstLength = 27, .laterLength = 27, .maxPieces = 2},
      .incomeTax = layouts::IncomeTaxLine::EveryPass,
      .incomeTaxFont = kComp12,
      .goodsCarryInColumn = 8,
      .serviceCarryInColumn = 2,
  };
  return area;
}

// Runs a statement that names its parameter sequencial and returns the first column of the first
// row. A SUM without GROUP BY gives one row even when no item matches, with NULL as its value, so
// for such statements the result comes from AsFloat and the 0 covers a statement that returns no
// row.
double Soma(const std::string& sql, const data::DataSet& note) {
  data::Query query;
  query.SQL.SetText(sql);
  query.ParamByName("sequencial").SetValue(note.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsVariant());
  query.Open();
  return query.Eof() ? 0 : query.Fields(0).AsFloat();
}

// Characters 1-70, then 71-140, 141-210 and 211-280 as far as the text reaches, a line each.
void PecasDe70(print::TRDprint& printer, const std::string& text, int& line, bool skipEmpty) {
  // Copy counts from 1, so the starts are 1, 71, 141 and 211, and text after character 280 is not
  // printed. A text of 150 characters gives pieces of 70, 70 and 10 and moves line down by three.
  for (int start = 1; start <= 211; start += 70) {
    const std::string piece = Copy(text, start, 70);
    // Copy gives an empty piece once start lies past the end of the text, and the later pieces are
    // then empty as well. Neither branch advances line, so the next text starts right below the
    // last printed piece.
    if (piece.empty()) {
      if (skipEmpty) continue;
      break;
    }
    PrintText(printer, line, 2, piece, kComp17);
    ++line;
  }
}

// A null field prints nothing and leaves line where it was. Otherwise the text is joined first and
// cut by character count, so the line breaks typed by the user do not decide where a printed line
// ends.
void ObservacoesAdicionais(print::TRDprint& printer, const data::DataSet& note, int& line) {
  if (note.FieldByName("OBSERVACOES_ADICIONAIS").IsNull()) return;
  PecasDe70(printer, JuntaLinhas(note.FieldByName("OBSERVACOES_ADICIONAIS").AsString()), line, false);
}

// Sums tax over three sets of rows: items at their ICMS rate, at their IPI rate when RECUPERA_IPI
// is 1, and at their ISS rate. Both percentages are taken from the full item total: 1000.00 with a
// reduction of 10 and a discount of 5 gives 1000 - 100 - 50 = 850.00. ROUND(base * rate) / 100
// rounds each row to cents before the sum, so 33.33 at 18 gives 599.94, then 600, then 6.00. D is
// an aggregate with one row, so the join repeats no item and a note without discounts gets 0.
constexpr const char* kIcmsOrgaoPublicoSql = R"(SELECT SUM(ROUND(V.BASE_CALCULO * V.ALIQUOTA) / 100) VALOR_ICMS FROM (
SELECT I.VALOR_TOTAL - I.VALOR_TOTAL * NVL(I.REDUCAO_BASE_ICMS, 0) / 100 - I.VALOR_TOTAL * D.PERCENTUAL / 100 BASE_CALCULO,
       I.ICMS ALIQUOTA
  FROM korva_mat.ITEM_NOTA_SERVICO I,
       (SELECT NVL(SUM(PERCENTUAL), 0) PERCENTUAL FROM korva_mat.NOTA_SAIDA_DESCONTO WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial) D
 WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial
   AND I.CODIGO_SITUACAO_TRIBUTARIA IN (SELECT CODIGO_SITUACAO_TRIBUTARIA FROM korva_fis.SITUACAO_TRIBUTARIA)
UNION ALL
SELECT I.VALOR_TOTAL - I.VALOR_TOTAL * D.PERCENTUAL / 100, I.IPI
  FROM korva_mat.ITEM_NOTA_SERVICO I, korva.CONFIG_KORVA C,
       (SELECT NVL(SUM(PERCENTUAL), 0) PERCENTUAL FROM korva_mat.NOTA_SAIDA_DESCONTO WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial) D
 WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial
   AND I.VALOR_TOTAL > 0
   AND C.RECUPERA_IPI = 1
   AND I.CODIGO_SITUACAO_TRIBUTARIA IN (SELECT CODIGO_SITUACAO_TRIBUTARIA FROM korva_fis.SITUACAO_TRIBUTARIA)
UNION ALL
SELECT I.VALOR_TOTAL - I.VALOR_TOTAL * NVL(I.REDUCAO_BASE_ICMS, 0) / 100 - I.VALOR_TOTAL * D.PERCENTUAL / 100, I.ISS
  FROM korva_mat.ITEM_NOTA_SERVICO I,
       (SELECT NVL(SUM(PERCENTUAL), 0) PERCENTUAL FROM korva_mat.NOTA_SAIDA_DESCONTO WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial) D
 WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial
   AND I.ISS > 0
   AND I.CODIGO_SITUACAO_TRIBUTARIA IN (SELECT CODIGO_SITUACAO_TRIBUTARIA FROM korva_fis.SITUACAO_TRIBUTARIA)) V)";

// Gives one row per tax rate, with the label text and the summed base. The joins repeat a tax row
// for each matching item, so DISTINCT has to run before the SUM: a base of 100.00 at 12 that three
// items match counts as 100.00 and not 300.00. A row needs a rate above 0, an item with a reduced
// base and a matching ICMS-group entry whose own reduction is above 0.
constexpr const char* kBaseReduzidaSql = R"(SELECT 'Base Calc.Reduzida' || V.ALIQUOTA || '%.R$' OBSERVACAO, SUM(V.BASE_CALCULO) BASE_CALCULO FROM (
SELECT DISTINCT TS.ALIQUOTA, TS.BASE_CALCULO
  FROM korva_fis.TRIBUTACAO_SAIDA TS, korva_ven.ITEM_GRUPO_ICMS, korva_ven.GRUPO_ICMS, korva_ven.PRODUTO,
       korva_mat.ITEM_NOTA_SERVICO, korva_mat.NOTA_SAIDA, korva_fin.CLIENTE, korva_ven.ENTIDADE, korva_mat.ESTADO
 WHERE NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota
   AND TS.SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA
   AND TS.ALIQUOTA > 0
   AND ITEM_NOTA_SERVICO.SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA
   AND ITEM_NOTA_SERVICO.REDUCAO_BASE_ICMS > 0
   AND PRODUTO.CODIGO_PRODUTO = ITEM_NOTA_SERVICO.CODIGO_PRODUTO
   AND GRUPO_ICMS.ID_GRUPO_ICMS = PRODUTO.SEQUENCIAL_GRUPO_ICMS
   AND ITEM_GRUPO_ICMS.ID_GRUPO_ICMS = GRUPO_ICMS.ID_GRUPO_ICMS
   AND ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO = NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO
   AND ITEM_GRUPO_ICMS.CODIGO_SITUACAO_TRIBUTARIA = ITEM_NOTA_SERVICO.CODIGO_SITUACAO_TRIBUTARIA
   AND ITEM_GRUPO_ICMS.REDUCAO > 0
   AND CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE
   AND ENTIDADE.ID_ENTIDADE = CLIENTE.ID_ENTIDADE
   AND ESTADO.UF = ENTIDADE.UF
   AND ITEM_GRUPO_ICMS.DESTINO = ESTADO.CODIGO_REGIAO_UF) V
 GROUP BY V.ALIQUOTA)";

// Serves as an existence test: it returns a row when at least one item of the note joins to a
// product, and Observacoes looks at Eof without reading the column.
constexpr const char* kItemComProdutoSql = R"(SELECT DISTINCT NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA
  FROM korva_mat.NOTA_SAIDA, korva_mat.ITEM_NOTA_SERVICO, korva_fin.CLIENTE, korva_ven.PRODUTO
 WHERE NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = :sequencial
   AND ITEM_NOTA_SERVICO.SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA
   AND CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE
   AND PRODUTO.CODIGO_PRODUTO = ITEM_NOTA_SERVICO.CODIGO_PRODUTO)";

void Observacoes(print::TRDprint& printer, const data::DataSet& note) {
  int line = 59;
  // A null flag counts as no, the same as 0.
  const bool orgaoPublico = !note.FieldByName("VENDA_ORGAO_PUBLICO").IsNull() &&
                            note.FieldByName("VENDA_ORGAO_PUBLICO").AsFloat() != 0;
  if (orgaoPublico) {
    const double icms = Soma(kIcmsOrgaoPublicoSql, note);
    // With a sum of 0 the line is left out and not printed blank, so the additional observations
    // move up to 59.
    if (icms > 0) {
      PrintText(printer, line, 2, "Valor do ICMS descontado R$ " + FormatFloat("#,###,##0.00", icms), kComp12);
      ++line;
    }
    ObservacoesAdicionais(printer, note, line);
  } else {
    data::Query reduzida;
    reduzida.SQL.SetText(kBaseReduzidaSql);
    reduzida.ParamByName("sequencial_nota").SetValue(note.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsVariant());
    reduzida.Open();
    if (!reduzida.Eof()) {
      // One line per rate, with the label at column 2 and the amount at column 29. The loop header
      // moves the query and the line together, so line ends up on the first free one.
      for (; !reduzida.Eof(); reduzida.Next(), ++line) {
        PrintText(printer, line, 2, reduzida.FieldByName("OBSERVACAO").AsString(), kComp17);
        PrintText(printer, line, 29, Dinheiro(reduzida.FieldByName("BASE_CALCULO").AsFloat(), 10), kComp17);
      }
    } else {
      // Reached when no reduced base was found. One item with a product is enough to keep the
      // additional observations off the form.
      data::Query produto;
      produto.SQL.SetText(kItemComProdutoSql);
      produto.ParamByName("sequencial").SetValue(note.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsVariant());
      produto.Open();
      if (produto.Eof()) ObservacoesAdicionais(printer, note, line);
    }
  }
  for (const std::string& text : layouts::ObservacoesGrupoIcmsDaNota(note)) PecasDe70(printer, text, line, true);
  // The body text has its own place between the goods and the services, so it does not use line.
  // Characters 1 to 95 go on 36 and 96 to 190 on 37; the rest of a longer text is not printed.
  const std::string corpo = JuntaLinhas(note.FieldByName("OBSERVACOES_CORPO").AsString());
  PrintText(printer, 36, 2, Copy(corpo, 1, 95), kComp12);
  PrintText(printer, 37, 2, Copy(corpo, 96, 95), kComp12);
}

void Duplicatas(print::TRDprint& printer, const data::DataSet& note) {
  data::Query titulos;
  titulos.SQL.SetText(layouts::kTitulosNotaAvulsaSql);
  titulos.ParamByName("SEQUENCIAL_NOTA_SAIDA").SetValue(note.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsVariant());
  titulos.Open();
  static const int kColunas[][2] = {{8, 19}, {34, 45}, {60, 71}};
  for (int i = 0; !titulos.Eof(); ++i, titulos.Next()) {
    const int line = 21 + i / 3;
    PrintText(printer, line, kColunas[i % 3][0], titulos.FieldByName("data_vencimento").AsString(), kStandard);
    PrintText(printer, line, kColunas[i % 3][1],
              AlinhaDireita(FormatFloat(kMoney, titulos.FieldByName("VALOR").AsFloat()), 10), kStandard);
  }
}

// Prints one note from top to bottom: head, receivables, items over as many pages as they need,
// then the blocks of the last page. The blocks after the item loop have to stay behind it, because
// the loop may change pages and they belong on the page where the items end.
void PrintNote(print::TRDprint& printer, const data::DataSet& note) {
  // A previewed job leaves the note unmarked, as the condition at the end of this function shows.
  // The preview's print button is therefore inactive, as a copy printed from there would not be
  // recorded on the note.
  printer.OpcoesPreview.BotaoImprimir = printer.OpcoesPreview.Preview ? print::BotaoImprimir::Inativo
                                                                      : print::BotaoImprimir::Ativo;
  const double numero = note.FieldByName("NOTA_SAIDA").AsFloat();
  // The mask gives the number at least six digits, so 1234 becomes 001234. The second member,
  // where an item dataset can go, is null here because the head and the closing blocks read from
  // the note.
  const NoteContext context{note, nullptr, {FormatFloat("000000", numero), kExpandido}};
  static const std::vector<Placement> head = Head();
  const auto printHead = [&] { layouts::PrintPlacements(printer, head, context, note); };
  printHead();
  Duplicatas(printer, note);

  static const std::vector<layouts::Fill> fill = layouts::FillRows({{47, 2, 10, 20, 10, 36, 10, 50, 10, 67, 10},
                                                                    {49, 2, 10, 20, 10, 36, 10, 50, 10, 67, 10},
                                                                    {52, 2, 20, 53, 10, 63, 2, 67, 10},
                                                                    {54, 2, 20, 44, 20, 63, 2, 67, 10},
                                                                    {56, 2, 2, 15, 10, 33, 10, 44, 10, 57, 10, 71, 10}});
  // The item loop calls these lambdas while it runs. They capture by reference, so they depend on
  // context and fill being alive, which holds because ImprimeProdutosEServicos is called within
  // this function.
  const layouts::GoodsAndServicesHooks hooks{
      .closePage =
          [&](bool noteHasServices) {
            layouts::PrintFill(printer, fill);
            if (noteHasServices) {
              // The same two boxes get the ISS value and the services' total on the last page, so
              // a page that goes on shows asterisks there in place of an amount.
              printer.Imp(42, 70, "******");
              printer.Imp(44, 70, "******");
            }
            PrintText(printer, 69, 71, context.number.text, kExpandido);
          },
      .continuationHead =
          [&] {
            printHead();
            printer.Imp(18, 74, layouts::HoraServidor(context));
          },
      .afterServiceRun = nullptr,
  };
  // The result tells whether the note had services, which decides below whether boxes 42 and 44
  // are filled on the last page.
  const layouts::GoodsAndServicesResult items = layouts::ImprimeProdutosEServicos(Area(), printer, context, hooks);

  Observacoes(printer, note);
  if (items.hasServices) {
    printer.Imp(42, 70, Dinheiro(Soma("SELECT SUM(NVL(IMPOSTO_DEBITADO,0)) Valor_ISS FROM korva_fis.TRIBUTACAO_SAIDA "
                                      "WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial AND CODIGO_TIPO_IMPOSTO = 11",
                                      note),
                                 10));
    printer.Imp(44, 70, Dinheiro(Soma("SELECT SUM(VALOR_TOTAL) valor_total_servico FROM korva_mat.ITEM_NOTA_SERVICO "
                                      "WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial AND TIPO = 'S'",
                                      note),
                                 10));
  }
  // Unlike the two service boxes, this one is filled for each note, with or without goods.
  printer.Imp(47, 70, Dinheiro(Soma("SELECT SUM(VALOR_TOTAL) valor_total_produto FROM korva_mat.ITEM_NOTA_SERVICO "
                                    "WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial AND TIPO = 'P'",
                                    note),
                               10));
  layouts::PrintPlacements(printer, Transport(), context, note);
  // A job shown in the preview is not on paper yet: the note stays as it was.
  if (note.FieldByName("SITUACAO").AsString() != "I" && !printer.OpcoesPreview.Preview)
    layouts::MarcaNotaAvulsaImpressa(note, numero);
}

}  // namespace

void Impressao_Nota_Avulsa_Jorvesta(void* /*owner*/, print::TRDprint* printer) {
  if (printer == nullptr) throw Exception("Componente de impressão não informado.");
  static const layouts::RunSetup run{.printerStep = layouts::PrinterStep::PrinterSetupIgnored,
                                     .page = {.lines = 72,
                                              .columns = 83,
                                              .standardFont = print::FonteTamanho::S10cpp,
                                              .linesPerInch = print::TamanhoLPP::Seis,
                                              .usaGerenciadorImpr = true,
                                              .preview = true},
                                     .noteQuery = layouts::NotasAvulsasVendaOrgaoPublicoSql()};
  layouts::ImprimeNotas(run, *printer, [&](data::Query& note) { PrintNote(*printer, note); });
}

}  // namespace korva
