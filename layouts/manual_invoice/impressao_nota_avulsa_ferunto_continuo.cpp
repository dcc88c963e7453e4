// The three continuous Ferunto forms as tables of the continued-form engine with a counted body.
// They share one design and differ in positions; Dravena prints no amount in words and no
// freight sentence, Eslorio no IPI rate, names the producer of company 9 and prints the number a
// third time above its stub.
#include "layouts/manual_invoice/impressao_nota_avulsa_ferunto_continuo.h"

#include "layouts/engine/company_routing.h"
#include "layouts/engine/continued_form.h"
#include "layouts/manual_invoice/ferunto_avulsa.h"
#include "layouts/manual_invoice/impressao_nota_avulsa_ferunto_filiais.h"
#include "layouts/manual_invoice/nota_avulsa.h"
#include "platform/base/exceptions.h"

namespace korva {
namespace {

using layouts::Fill;
using layouts::Fonte;
using layouts::kStandard;
using layouts::Placement;
using layouts::Value;

const layouts::FontSet kComp12{Fonte::comp12};
const layouts::FontSet kComp20{Fonte::comp20};
constexpr const char* kMoney = "###,###,##0.00";
constexpr const char* kPrg = "/*PRG#7962*/";

struct Lugar {
  int line;
  int column;
};

// Where the three forms differ.
struct Form {
  // Head.
  Lugar xx, numero, stubNumero, natureza, cfop, nome, documento, emissao, endereco, bairro, cep, saida, cidade, fone, uf,
      inscricao, hora;
  layouts::FontSet naturezaFont;
  int lineAfterHead;
  int linesPerPage;
  // Amount in words from this line (0: none); receivables on these lines and columns.
  int wordsLine;
  int firstReceivableLine, lastReceivableLine, numberColumn, dueColumn, valueColumn;
  // Items: code, quantity, classification, tax situation, unit, weight, unit value, total,
  // ICMS rate, IPI rate (0: none) and description.
  int codigo, quantidade, classificacao, cst, unidade, peso, unitario, total, icms, ipi, descricao;
  int observationColumn;
  bool cif;
  std::vector<Fill> fill;
  // Totals rows and their columns, the carrier, the volumes.
  int totalsA, totalsB;
  std::array<int, 5> columnsA, columnsB;
  Lugar razao, tipoFrete, placa, cgc, enderecoTransp, cidadeTransp, ufTransp, inscricaoTransp, volumes, especie,
      pesoBruto, pesoLiquido;
  Lugar produtor;
  bool produtorEmpresa9;
  int additionalLine;
  int taxLine;  // the line before the first tax line
  std::array<int, 5> taxColumns;
  int classificationLine;
  std::vector<int> classificationColumns;
  Lugar cliente, valorTotal;
  Lugar numeroRodape;  // the number once more in the standard font (0: none)
};

const Form kContinuo{
    .xx = {3, 103}, .numero = {4, 149}, .stubNumero = {85, 149}, .natureza = {10, 3}, .cfop = {10, 55}, .nome = {13, 3},
    .documento = {13, 104}, .emissao = {13, 150}, .endereco = {15, 3}, .bairro = {15, 90}, .cep = {15, 119},
    .saida = {15, 150}, .cidade = {17, 3}, .fone = {17, 66}, .uf = {17, 95}, .inscricao = {17, 103}, .hora = {17, 150},
    .naturezaFont = kStandard, .lineAfterHead = 27, .linesPerPage = 25,
    .wordsLine = 20, .firstReceivableLine = 21, .lastReceivableLine = 24, .numberColumn = 107, .dueColumn = 130,
    .valueColumn = 149,
    .codigo = 2, .quantidade = 61, .classificacao = 71, .cst = 79, .unidade = 89, .peso = 100, .unitario = 120,
    .total = 140, .icms = 153, .ipi = 157, .descricao = 14, .observationColumn = 14, .cif = true,
    .fill = layouts::FillRows({{57, 19, 8, 50, 8, 85, 8, 115, 8, 145, 8},
                        {59, 19, 8, 50, 8, 85, 8, 115, 8, 145, 8},
                        {63, 3, 8, 99, 1, 107, 8, 133, 8},
                        {65, 3, 8, 96, 8, 126, 2, 133, 8},
                        {67, 5, 8, 23, 8, 128, 8, 151, 8}}),
    .totalsA = 57, .totalsB = 59, .columnsA = {19, 50, 85, 115, 145}, .columnsB = {19, 50, 85, 115, 145},
    .razao = {63, 3}, .tipoFrete = {63, 99}, .placa = {63, 107}, .cgc = {63, 133}, .enderecoTransp = {65, 3},
    .cidadeTransp = {65, 96}, .ufTransp = {65, 127}, .inscricaoTransp = {65, 130}, .volumes = {67, 11},
    .especie = {67, 23}, .pesoBruto = {67, 125}, .pesoLiquido = {67, 149},
    .produtor = {71, 3}, .produtorEmpresa9 = false, .additionalLine = 72, .taxLine = 71,
    .taxColumns = {87, 93, 110, 125, 143}, .classificationLine = 76, .classificationColumns = {88, 104, 120, 136},
    .cliente = {85, 40}, .valorTotal = {85, 108}, .numeroRodape = {0, 0}};

const Form kDravena{
    .xx = {3, 104}, .numero = {1, 147}, .stubNumero = {81, 147}, .natureza = {9, 2}, .cfop = {9, 48}, .nome = {13, 3},
    .documento = {13, 104}, .emissao = {13, 150}, .endereco = {16, 3}, .bairro = {16, 90}, .cep = {16, 119},
    .saida = {16, 150}, .cidade = {19, 3}, .fone = {19, 66}, .uf = {19, 95}, .inscricao = {19, 103}, .hora = {19, 150},
    .naturezaFont = kComp20, .lineAfterHead = 27, .linesPerPage = 24,
    .wordsLine = 0, .firstReceivableLine = 22, .lastReceivableLine = 25, .numberColumn = 22, .dueColumn = 34,
    .valueColumn = 63,
    .codigo = 1, .quantidade = 53, .classificacao = 64, .cst = 70, .unidade = 75, .peso = 79, .unitario = 88,
    .total = 110, .icms = 132, .ipi = 136, .descricao = 10, .observationColumn = 10, .cif = false,
    .fill = layouts::FillRows({{53, 18, 8, 45, 8, 80, 8, 110, 8, 145, 8},
                        {56, 19, 8, 45, 8, 80, 8, 110, 8, 145, 8},
                        {60, 2, 8, 92, 1, 98, 8, 133, 8},
                        {62, 3, 8, 80, 8, 119, 2, 133, 8},
                        {65, 5, 8, 23, 8, 117, 8, 145, 8}}),
    .totalsA = 53, .totalsB = 56, .columnsA = {18, 45, 80, 110, 145}, .columnsB = {19, 45, 80, 110, 145},
    .razao = {60, 3}, .tipoFrete = {60, 92}, .placa = {60, 98}, .cgc = {60, 133}, .enderecoTransp = {62, 3},
    .cidadeTransp = {62, 80}, .ufTransp = {62, 119}, .inscricaoTransp = {62, 133}, .volumes = {65, 11},
    .especie = {65, 23}, .pesoBruto = {65, 117}, .pesoLiquido = {65, 145},
    .produtor = {68, 3}, .produtorEmpresa9 = false, .additionalLine = 70, .taxLine = 70,
    .taxColumns = {3, 10, 26, 44, 60}, .classificationLine = 73, .classificationColumns = {3},
    .cliente = {84, 2}, .valorTotal = {84, 68}, .numeroRodape = {0, 0}};

const Form kEslorio{
    .xx = {2, 102}, .numero = {3, 147}, .stubNumero = {83, 147}, .natureza = {9, 3}, .cfop = {9, 55}, .nome = {12, 3},
    .documento = {12, 104}, .emissao = {12, 150}, .endereco = {14, 3}, .bairro = {14, 90}, .cep = {14, 119},
    .saida = {14, 150}, .cidade = {16, 3}, .fone = {16, 66}, .uf = {16, 95}, .inscricao = {16, 103}, .hora = {16, 150},
    .naturezaFont = kStandard, .lineAfterHead = 26, .linesPerPage = 25,
    .wordsLine = 19, .firstReceivableLine = 19, .lastReceivableLine = 24, .numberColumn = 107, .dueColumn = 130,
    .valueColumn = 149,
    .codigo = 2, .quantidade = 61, .classificacao = 71, .cst = 79, .unidade = 89, .peso = 100, .unitario = 120,
    .total = 140, .icms = 153, .ipi = 0, .descricao = 14, .observationColumn = 14, .cif = true,
    .fill = layouts::FillRows({{52, 19, 8, 50, 8, 85, 8, 115, 8, 145, 8},
                        {54, 19, 8, 50, 8, 85, 8, 115, 8, 145, 8},
                        {58, 3, 8, 99, 1, 107, 8, 133, 8},
                        {60, 3, 8, 96, 8, 126, 2, 133, 8},
                        {62, 11, 8, 23, 8, 125, 8, 149, 8}}),
    .totalsA = 52, .totalsB = 54, .columnsA = {19, 50, 85, 115, 145}, .columnsB = {19, 50, 85, 115, 145},
    .razao = {58, 3}, .tipoFrete = {58, 99}, .placa = {58, 107}, .cgc = {58, 133}, .enderecoTransp = {60, 3},
    .cidadeTransp = {60, 96}, .ufTransp = {60, 127}, .inscricaoTransp = {60, 130}, .volumes = {62, 11},
    .especie = {62, 23}, .pesoBruto = {62, 125}, .pesoLiquido = {62, 149},
    .produtor = {64, 3}, .produtorEmpresa9 = true, .additionalLine = 66, .taxLine = 68,
    .taxColumns = {3, 12, 26, 46, 65}, .classificationLine = 71, .classificationColumns = {3},
    .cliente = {84, 40}, .valorTotal = {84, 108}, .numeroRodape = {69, 108}};

std::vector<Placement> Head(const Form& f) {
  return {
      {f.xx.line, f.xx.column, kStandard, Value::Text("XX")},
      {f.numero.line, f.numero.column, kComp12, Value::NoteNumber()},
      {f.stubNumero.line, f.stubNumero.column, kComp12, Value::NoteNumber()},
      {f.natureza.line, f.natureza.column, f.naturezaFont, Value::Field("DESCRICAO_NATUREZA_OPERACAO").Cut(40)},
      {f.cfop.line, f.cfop.column, kStandard, Value::Derived(layouts::NaturezaComPonto)},
      {f.nome.line, f.nome.column, kStandard, Value::Field("NOME_CLIENTE")},
      {f.documento.line, f.documento.column, kStandard, Value::Derived(layouts::DocumentoOuEstrangeiro)},
      {f.emissao.line, f.emissao.column, kStandard, Value::Field("DATA_EMISSAO")},
      {f.endereco.line, f.endereco.column, kStandard, Value::Field("ENDERECO_CLIENTE")},
      {f.bairro.line, f.bairro.column, kStandard, Value::Field("BAIRRO_CLIENTE")},
      {f.cep.line, f.cep.column, kStandard, Value::Field("CEP_CLIENTE")},
      {f.saida.line, f.saida.column, kStandard, Value::Field("DATA_SAIDA")},
      {f.cidade.line, f.cidade.column, kStandard, Value::Field("CIDADE_CLIENTE")},
      {f.fone.line, f.fone.column, kStandard, Value::Field("FONE_CLIENTE")},
      {f.uf.line, f.uf.column, kStandard, Value::Field("UF_CLIENTE")},
      {f.inscricao.line, f.inscricao.column, kStandard, Value::Derived(layouts::InscricaoOuIsento)},
      {f.hora.line, f.hora.column, kStandard, Value::Field("HORA_SAIDA")},
  };
}

std::vector<Placement> TotalsAndCarrier(const Form& f) {
  const auto a = [&](int i) { return f.columnsA[static_cast<std::size_t>(i)]; };
  const auto b = [&](int i) { return f.columnsB[static_cast<std::size_t>(i)]; };
  return {
      {f.totalsA, a(0), kStandard, Value::Field("BASE_ICMS").Mask(kMoney)},
      {f.totalsA, a(1), kStandard, Value::Field("IMPOSTO_ICMS").Mask(kMoney)},
      {f.totalsA, a(2), kStandard, Value::Field("BASE_ICMS_SUBSTITUICAO").Mask(kMoney)},
      {f.totalsA, a(3), kStandard, Value::Field("VALOR_ICMS_SUBSTITUICAO").Mask(kMoney)},
      {f.totalsA, a(4), kStandard, Value::Field("TOTAL_PRODUTOS").Mask(kMoney)},
      {f.totalsB, b(0), kStandard, Value::Derived(layouts::ferunto_avulsa::FreteDoDestinatario)},
      {f.totalsB, b(1), kStandard, Value::Text("0,00")},
      {f.totalsB, b(2), kStandard, Value::Field("DESPESAS_ACESSORIAS").Mask(kMoney)},
      {f.totalsB, b(3), kStandard, Value::Field("VALOR_TOTAL_IPI").Mask(kMoney)},
      {f.totalsB, b(4), kStandard, Value::Field("VALOR_TOTAL").Mask(kMoney)},
      {f.razao.line, f.razao.column, kStandard, Value::Field("RAZAO_SOCIAL_TRANSPORTADORA")},
      {f.tipoFrete.line, f.tipoFrete.column, kStandard, Value::Field("TIPO_FRETE")},
      {f.placa.line, f.placa.column, kComp12, Value::Field("PLACA_VEICULO")},
      {f.cgc.line, f.cgc.column, kStandard, Value::Field("CGC_TRANSPORTADORA")},
      {f.enderecoTransp.line, f.enderecoTransp.column, kStandard, Value::Field("ENDERECO_TRANSPORTADORA")},
      {f.cidadeTransp.line, f.cidadeTransp.column, kStandard, Value::Field("CIDADE_TRANSPORTADORA")},
      {f.ufTransp.line, f.ufTransp.column, kStandard, Value::Field("UF_TRANSPORTADORA")},
      {f.inscricaoTransp.line, f.inscricaoTransp.column, kStandard, Value::Field("INSCRICAO_ESTADUAL_TRANSP")},
      {f.volumes.line, f.volumes.column, kStandard, Value::Field("QUANTIDADE_VOLUMES")},
      {f.especie.line, f.especie.column, kStandard, Value::Field("ESPECIE_VOLUMES")},
      {f.pesoBruto.line, f.pesoBruto.column, kStandard, Value::Field("PESO_BRUTO").Mask("###.00").Width(10)},
      {f.pesoLiquido.line, f.pesoLiquido.column, kStandard, Value::Field("PESO_LIQUIDO").Mask("###.00").Width(10)},
      {f.produtor.line, f.produtor.column, kStandard,
       Value::Derived(f.produtorEmpresa9 ? layouts::ferunto_avulsa::LinhaProdutorComEmpresa9
                                         : layouts::ferunto_avulsa::LinhaProdutor)},
  };
}

std::vector<Placement> Stub(const Form& f) {
  std::vector<Placement> stub = {
      {f.cliente.line, f.cliente.column, kStandard, Value::Derived(layouts::ClienteDoCanhoto)},
      {f.valorTotal.line, f.valorTotal.column, kStandard, Value::Derived(layouts::ValorTotalDoCanhoto)},
  };
  if (f.numeroRodape.line != 0)
    stub.push_back({f.numeroRodape.line, f.numeroRodape.column, kStandard, Value::Derived(layouts::NumeroImpressoTexto)});
  return stub;
}

layouts::ContinuedFormLayout Make(const Form& f) {
  layouts::ContinuedFormLayout layout;
  layout.run.printerStep = layouts::PrinterStep::PrinterSetupIgnored;
  layout.run.page = {.lines = 88,
                     .columns = 165,
                     .standardFont = print::FonteTamanho::S20cpp,
                     .linesPerInch = print::TamanhoLPP::Oito,
                     .usaGerenciadorImpr = true};
  layout.run.noteQuery = layouts::ferunto_avulsa::NotasSql(kPrg);
  layout.numbering = {
      .fromSequence = false, .skipZeroed = false, .lastSixWhenLonger = false, .shortFont = kComp12, .longFont = kComp12};
  layout.head = Head(f);
  if (f.wordsLine != 0) layout.afterHead.push_back(layouts::AmountInWords{f.wordsLine, 17, 80, 0});
  std::vector<layouts::ReceivableBox> boxes;
  for (int line = f.firstReceivableLine; line <= f.lastReceivableLine; ++line)
    boxes.push_back({line, f.numberColumn, f.dueColumn, f.valueColumn});
  layout.afterHead.push_back(layouts::ReceivableBoxes{layouts::ferunto_avulsa::TitulosSql(kPrg), boxes});

  layout.itemQuery = layouts::ferunto_avulsa::ItensSql(kPrg);
  layout.itemTotalField = "VALOR_TOTAL";
  layout.itemColumns = {
      {f.codigo, kStandard, Value::Field("CODIGO_PRODUTO").Width(8)},
      {f.quantidade, kStandard, Value::Field("QUANTIDADE").Mask("00#.###").Width(8)},
      {f.classificacao, kStandard, Value::Field("CODIGO_CLASSIFICACAO").Cut(5)},
      {f.cst, kStandard, Value::Field("CODIGO_SITUACAO_TRIBUTARIA")},
      {f.unidade, kStandard, Value::Field("CODIGO_UNIDADE_MEDIDA").Cut(3)},
      {f.peso, kStandard, Value::Field("PESO").Mask("#####.00").Width(10)},
      {f.unitario, kStandard, Value::Field("VALOR_UNITARIO").Mask("###,###,##0.0000").Width(10)},
      {f.total, kStandard, Value::Field("VALOR_TOTAL").Mask(kMoney).Width(10)},
      {f.icms, kStandard, Value::Field("ICMS").Mask("#0.0")},
  };
  if (f.ipi != 0) layout.itemColumns.push_back({f.ipi, kStandard, Value::Field("IPI").Mask("#0.0")});
  layout.description = {.field = "DESCRICAO", .column = f.descricao, .font = kStandard, .length = 45, .maxChunks = 0};

  layouts::CountedBody body{
      .lineAfterHead = f.lineAfterHead,
      .linesPerPage = f.linesPerPage,
      .carry = {.column = 10,
                .font = kStandard,
                .aTransportar = "A TRANSPORTAR....           ",
                .deTransporte = "DE TRANSPORTE....           ",
                .mask = "##,###,##0.00",
                .asteriscos = f.fill,
                .rodape = {}},
      .texts = {layouts::BodyPieces{"OBSERVACOES_CORPO", 150, 7},
                layouts::IcmsGroupPieces{layouts::ObservacoesGrupoIcmsSql(kPrg), 145, f.observationColumn}}};
  if (f.cif) body.texts.push_back(layouts::ClosingSentence{layouts::FreteCif, 11, layouts::FraseCif});
  layout.countedBody = body;

  layout.foot = {
      TotalsAndCarrier(f),
      layouts::AdditionalObservations{.column = 3, .lastLine = 0, .maxPieces = 2, .line = f.additionalLine},
      layouts::TaxLines{.query = layouts::LinhasTributacaoSql(kPrg),
                        .line = f.taxLine,
                        .headingColumn = 0,
                        .columns = f.taxColumns,
                        .nextLine = 0},
      layouts::FiscalClassifications{.query = layouts::ClassificacoesFiscaisSql(kPrg),
                                     .line = f.classificationLine,
                                     .columns = f.classificationColumns,
                                     .maxRows = 0},
      Stub(f),
  };
  layout.markPrinted = layouts::MarcaNotaAvulsaImpressaSemNumero;
  return layout;
}

// Companies 4 and 5 print on their branch forms; any other selection on the form asked for.
void Imprime(void* owner, print::TRDprint* printer, const layouts::ContinuedFormLayout& layout) {
  if (printer == nullptr) throw Exception("Componente de impressão não informado.");
  if (layouts::RoteiaPorEmpresa({{4, &Impressao_Nota_Avulsa_Ferunto_Gavolta}, {5, &Impressao_Nota_Avulsa_Ferunto_Fembara}},
                                owner, printer))
    return;
  layouts::ImprimeFormularioContinuo(layout, *printer);
}

}  // namespace

void Impressao_Nota_Avulsa_Ferunto_Continuo(void* owner, print::TRDprint* printer) {
  static const layouts::ContinuedFormLayout layout = Make(kContinuo);
  Imprime(owner, printer, layout);
}

void Impressao_Nota_Avulsa_Ferunto_Dravena(void* owner, print::TRDprint* printer) {
  static const layouts::ContinuedFormLayout layout = Make(kDravena);
  Imprime(owner, printer, layout);
}

void Impressao_Nota_Avulsa_Ferunto_Eslorio(void* owner, print::TRDprint* printer) {
  static const layouts::ContinuedFormLayout layout = Make(kEslorio);
  Imprime(owner, printer, layout);
}

}  // namespace korva
