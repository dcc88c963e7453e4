// The three continuous Ferunto outbound forms as tables of the Ferunto engine with continued
// sheets. Continuo is the full form (amount in words, four receivables, the Mato Grosso do Sul
// freight line, the pauta prices, classifications four a line); Dravena has no amount in words,
// two columns of receivables, no freight sentence and no pauta; Eslorio six receivables, the
// producer of company 9 and the number a third time above its stub.
#include "layouts/outbound_invoice/impressao_nota_saida_ferunto_continuo.h"

#include "invoicing/nota_faturada/f_nota_faturada.h"
#include "layouts/outbound_invoice/ferunto_blocos.h"
#include "layouts/outbound_invoice/impressao_nota_saida_ferunto.h"
#include "layouts/outbound_invoice/nota_ferunto.h"
#include "layouts/outbound_invoice/nota_por_job_blocos.h"
#include "layouts/outbound_invoice/outbound_steps.h"
#include "platform/base/exceptions.h"

namespace korva {
namespace {

using layouts::kStandard;
using layouts::Value;
using namespace layouts::ferunto;

// Where the three forms differ.
struct Continuo {
  PosicoesCabecalho head;
  // Left without a value on Dravena, which has no amount in words.
  std::optional<layouts::ValorPorExtenso> words;
  std::vector<layouts::SlotTitulo> receivables;
  int lineBeforeItems;
  int pageLimit;
  PosicoesProduto product;
  // The description and observation columns equal the second column of product in the three forms
  // (14, 10 and 14), so that text rows start under the description; the values are repeated by
  // hand and have to be changed together.
  int rate, description, observationColumn;
  layouts::FraseFrete freight;
  // The boxes filled with asterisks on a sheet that is continued. A row gives the line and then
  // pairs of column and length: {63, 2, 8, 99, 1} puts eight at column 2 and one at column 99. The
  // places repeat those of totals and transport by hand, so moving a box there means moving it
  // here.
  std::vector<layouts::Fill> stars;
  // Feeds both the totals and the freight box in Make.
  PosicoesTotais totals;
  PosicoesTransporte transport;
  int producerLine;
  // Producer statements by company; Eslorio lists one more than the other two forms.
  std::vector<layouts::LinhaProdutor::Setting> producers;
  int suframaLine;
  layouts::ResumoIcms summary;
  std::optional<layouts::PautaFiscal> pauta;
  layouts::Classificacoes classifications;
  int driverLine;
  // Where the customer and the note's total stand on the stub. Make adds the font and the value,
  // so a form states the place alone.
  Lugar cliente, valorTotal;
  bool numberAboveStub;
};

// Completes a form's table with what the three share: the 88 by 165 page, the carry lines, the
// fonts and the widths. An edit here reaches the three forms; the values that differ come in
// through Continuo.
layouts::NotaFeruntoLayout Make(const Continuo& f) {
  // Prepared before the layout because its length varies: two entries, or three when the number is
  // repeated above the stub, which a braced list inside the return could not express.
  std::vector<layouts::Placement> stub = {
      {f.cliente.line, f.cliente.column, kStandard, Value::Derived(Cliente60)},
      {f.valorTotal.line, f.valorTotal.column, kStandard, Value::Derived(ValorTotal)},
  };
  if (f.numberAboveStub) stub.push_back({69, 108, kStandard, Value::Derived(NumeroNota)});
  // rowLimit is 0 here and pageLimit takes its place: the branch forms cut the body at 20 rows,
  // whereas these go on over further sheets, with the continuation block supplying the carry
  // texts, their mask and the voided boxes.
  return {
      .page = layouts::blocos::PaginaS20(88, 165),
      .comment = "/*PRG#7780*/",
      .head = Cabecalho(f.head),
      .words = f.words,
      .receivables = {false, f.receivables},
      .lineBeforeItems = f.lineBeforeItems,
      .items = {Produto(f.product), f.rate, f.description, 140, 11, 140},
      .finalReturnTakesLine = false,
      .observationColumn = f.observationColumn,
      .observationLength = 143,
      .observationPieces = 0,
      .blankBeforeFreight = false,
      .freight = f.freight,
      .freightColumn = 11,
      .sheet = {.rowLimit = 0,
                .pageLimit = f.pageLimit,
                .continuation = {.column = 10,
                                 .font = kStandard,
                                 .aTransportar = "A TRANSPORTAR....           ",
                                 .deTransporte = "DE TRANSPORTE....           ",
                                 .mask = "##,###,##0.00",
                                 .asteriscos = f.stars,
                                 .rodape = {}}},
      .totals = Totais(f.totals),
      .freightBox = CaixaFrete(f.totals),
      .transport = Transporte(f.transport),
      .producer = {.line = f.producerLine, .column = 3, .settings = f.producers},
      .suframa = {f.suframaLine, 3, kStandard, Value::Derived(layouts::blocos::CadastroSuframa)},
      .summary = f.summary,
      .pauta = f.pauta,
      .classifications = f.classifications,
      .driver = {f.driverLine, 2, 80},
      .stub = stub,
  };
}

Continuo FormContinuo() {
  return {
    .head = {.xx = {3, 102}, .numero = {4, 147}, .natureza = {10, 3}, .cfop = {10, 55}, .nome = {13, 3},
             .documento = {13, 104}, .emissao = {13, 150}, .endereco = {15, 3}, .bairro = {15, 90}, .cep = {15, 119},
             .saida = {15, 150}, .cidade = {17, 3}, .fone = {17, 64}, .uf = {17, 93}, .inscricao = {17, 103},
             .hora = {17, 150}, .naturezaFont = kComp17, .stubNumbers = {{85, 147}}},
    .words = layouts::ValorPorExtenso{20, 17, 0},
    .receivables = TitulosEmLinhas(21, 24, 107, 130, 149),
    .lineBeforeItems = 27,
    .pageLimit = 25,
    .product = {2, 14, 61, 71, 79, 89, 100, 120, 140, true},
    .rate = 153,
    .description = 14,
    .observationColumn = 14,
    .freight = layouts::FraseFrete::CifOuIcmsMs,
    .stars = layouts::FillRows({{57, 19, 8, 50, 8, 85, 8, 115, 8, 145, 8},
                                {59, 19, 8, 50, 8, 85, 8, 115, 8, 145, 8},
                                {63, 2, 8, 99, 1, 107, 8, 133, 8},
                                {65, 2, 8, 96, 8, 126, 2, 133, 8},
                                {67, 5, 8, 23, 8, 128, 8, 151, 8}}),
    .totals = {57, 59, {19, 50, 85, 115, 145}, {19, 50, 85, 115, 145}, false},
    .transport = {.razao = {63, 3}, .tipoFrete = {63, 99}, .placa = {63, 107}, .cgc = {63, 133},
                  .endereco = {65, 3}, .cidade = {65, 96}, .uf = {65, 126}, .inscricao = {65, 133},
                  .volumes = {67, 11}, .especie = {67, 23}, .marca = {67, 55}, .pesoBruto = {67, 125},
                  .pesoLiquido = {67, 149}, .pedido = {70, 23}, .placaFont = kComp12, .pesoWidth = 10},
    .producerLine = 71,
    .producers = {ProdutorEmpresa2(), ProdutorEmpresa6()},
    .suframaLine = 73,
    .summary = {71, {87, 93, 110, 125, 143}, 22},
    .pauta = layouts::PautaFiscal{72, 3, 73, 77, 73, 3, 11, 24},
    .classifications = {76, {88, 104, 120, 136}, 0},
    .driverLine = 78,
    .cliente = {85, 40},
    .valorTotal = {85, 108},
    .numberAboveStub = false,
  };
}

// Dravena's receivables: four on the left from line 22, then up to five on the right.
std::vector<layouts::SlotTitulo> TitulosDravena() {
  std::vector<layouts::SlotTitulo> slots = TitulosEmLinhas(22, 25, 22, 34, 50);
  for (const layouts::SlotTitulo& slot : TitulosEmLinhas(22, 26, 60, 75, 85)) slots.push_back(slot);
  return slots;
}

Continuo FormDravena() {
  return {
    .head = {.xx = {3, 104}, .numero = {1, 147}, .natureza = {9, 2}, .cfop = {9, 48}, .nome = {13, 3},
             .documento = {13, 104}, .emissao = {13, 150}, .endereco = {16, 3}, .bairro = {16, 90}, .cep = {16, 119},
             .saida = {16, 150}, .cidade = {19, 3}, .fone = {19, 66}, .uf = {19, 95}, .inscricao = {19, 103},
             .hora = {19, 150}, .naturezaFont = kComp20, .stubNumbers = {{81, 147}}},
    .words = std::nullopt,
    .receivables = TitulosDravena(),
    .lineBeforeItems = 27,
    .pageLimit = 24,
    .product = {1, 10, 53, 64, 70, 75, 79, 88, 110, true},
    .rate = 132,
    .description = 10,
    .observationColumn = 10,
    .freight = layouts::FraseFrete::None,
    .stars = layouts::FillRows({{53, 18, 8, 45, 8, 80, 8, 110, 8, 145, 8},
                                {56, 19, 8, 45, 8, 80, 8, 110, 8, 145, 8},
                                {60, 2, 8, 92, 1, 98, 8, 133, 8},
                                {62, 3, 8, 80, 8, 119, 2, 133, 8},
                                {65, 5, 8, 23, 8, 117, 8, 145, 8}}),
    .totals = {53, 56, {18, 45, 80, 110, 145}, {19, 45, 80, 110, 145}, false},
    .transport = {.razao = {60, 3}, .tipoFrete = {60, 92}, .placa = {60, 98}, .cgc = {60, 133},
                  .endereco = {62, 3}, .cidade = {62, 80}, .uf = {62, 119}, .inscricao = {62, 133},
                  .volumes = {65, 11}, .especie = {65, 23}, .marca = {65, 55}, .pesoBruto = {65, 117},
                  .pesoLiquido = {65, 145}, .pedido = {67, 23}, .placaFont = kComp12, .pesoWidth = 10},
    .producerLine = 68,
    .producers = {ProdutorEmpresa2(), ProdutorEmpresa6()},
    .suframaLine = 69,
    .summary = {70, {3, 10, 26, 44, 60}, 22},
    .pauta = std::nullopt,
    .classifications = {73, {3}, 0},
    .driverLine = 76,
    .cliente = {84, 2},
    .valorTotal = {84, 68},
    .numberAboveStub = false,
  };
}

Continuo FormEslorio() {
  return {
    .head = {.xx = {2, 102}, .numero = {3, 145}, .natureza = {9, 3}, .cfop = {9, 55}, .nome = {12, 3},
             .documento = {12, 104}, .emissao = {12, 150}, .endereco = {14, 3}, .bairro = {14, 90}, .cep = {14, 119},
             .saida = {14, 150}, .cidade = {16, 3}, .fone = {16, 64}, .uf = {16, 93}, .inscricao = {16, 103},
             .hora = {16, 150}, .naturezaFont = kComp17, .stubNumbers = {{83, 145}}},
    .words = layouts::ValorPorExtenso{19, 17, 0},
    .receivables = TitulosEmLinhas(19, 24, 107, 130, 149),
    .lineBeforeItems = 26,
    .pageLimit = 25,
    .product = {2, 14, 61, 71, 79, 89, 100, 120, 140, true},
    .rate = 153,
    .description = 14,
    .observationColumn = 14,
    .freight = layouts::FraseFrete::Cif,
    .stars = layouts::FillRows({{52, 19, 8, 50, 8, 85, 8, 115, 8, 145, 8},
                                {54, 19, 8, 50, 8, 85, 8, 115, 8, 145, 8},
                                {58, 2, 8, 99, 1, 107, 8, 133, 8},
                                {60, 3, 8, 96, 8, 126, 2, 133, 8},
                                {62, 5, 8},
                                {67, 23, 8, 125, 8, 149, 8}}),
    .totals = {52, 54, {19, 50, 85, 115, 145}, {19, 50, 85, 115, 145}, false},
    .transport = {.razao = {58, 3}, .tipoFrete = {58, 99}, .placa = {58, 107}, .cgc = {58, 133},
                  .endereco = {60, 3}, .cidade = {60, 96}, .uf = {60, 126}, .inscricao = {60, 133},
                  .volumes = {62, 11}, .especie = {62, 23}, .marca = {62, 55}, .pesoBruto = {62, 125},
                  .pesoLiquido = {62, 149}, .pedido = {65, 3}, .placaFont = kComp12, .pesoWidth = 10},
    .producerLine = 66,
    .producers = {ProdutorEmpresa2(), ProdutorEmpresa6(), ProdutorEmpresa9()},
    .suframaLine = 67,
    .summary = {68, {3, 12, 26, 46, 65}, 22},
    .pauta = std::nullopt,
    .classifications = {70, {3}, 0},
    .driverLine = 75,
    .cliente = {84, 40},
    .valorTotal = {84, 108},
    .numberAboveStub = true,
  };
}

// Shared by the three entry functions, so a company that gets its own form is added once.
// Companies that are not listed stay on the form that was called.
const std::vector<layouts::DesvioEmpresa> kDesvios = {{4, &Impressao_Nota_Saida_Ferunto_Gavolta},
                                                      {5, &Impressao_Nota_Saida_Ferunto_Fembara}};

// Throws for a null argument as well as for a null screen behind it. The callers here drop the
// returned reference and use the call as a check, after which they may write **form.
TF_Nota_Faturada& Tela(TF_Nota_Faturada** form) {
  if (form == nullptr || *form == nullptr) throw Exception("A tela de notas faturadas precisa estar aberta.");
  return **form;
}

}  // namespace

void Impressao_Nota_Saida_Ferunto_Continuo(TF_Nota_Faturada** form) {
  // Has to come before the redirect and the print, which both work with the pointer.
  Tela(form);
  // Continuo also reads the state of the cursor note's company: its freight line depends on it.
  const std::string estado = layouts::DesviaPorEmpresa(form, kDesvios, true);
  // The layout is kept from the first run on, while the state may differ in the next one; that is
  // why the state goes to the engine as an argument and is no part of the table.
  static const layouts::NotaFeruntoLayout layout = Make(FormContinuo());
  layouts::ImprimeNotaFerunto(layout, **form, estado);
}

void Impressao_Nota_Saida_Ferunto_Dravena(TF_Nota_Faturada** form) {
  Tela(form);
  // Without the third argument that Continuo passes; the result is not used, as this form has no
  // freight sentence.
  layouts::DesviaPorEmpresa(form, kDesvios);
  static const layouts::NotaFeruntoLayout layout = Make(FormDravena());
  layouts::ImprimeNotaFerunto(layout, **form, "");
}

void Impressao_Nota_Saida_Ferunto_Eslorio(TF_Nota_Faturada** form) {
  Tela(form);
  // The redirect comes before the layout is built or printed; the freight sentence here is the
  // plain Cif one, so no state is taken from the call.
  layouts::DesviaPorEmpresa(form, kDesvios);
  static const layouts::NotaFeruntoLayout layout = Make(FormEslorio());
  layouts::ImprimeNotaFerunto(layout, **form, "");
}

}  // namespace korva
