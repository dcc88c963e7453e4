/*
 * Prints manual invoices with up to ten lines of products on the upper part of a page and a
 * service box below. Each selected note gets its own NotaLormeda, which walks a product query and
 * a service query together. The query positions, the two line positions, the carried totals and
 * the unprinted rest of a service description survive a page break. QuebraPagina prints the
 * services and ends pages, both after a product and in the middle of its description.
 * Observations, totals, transport and tax blocks follow the loop and so land on the last page,
 * before the note is marked as printed.
 */
#include "layouts/manual_invoice/impressao_nota_avulsa_lormeda.h"

#include "frame/korva_lookups.h"
#include "frame/korva_text.h"
#include "frame/utils/accents.h"
#include "frame/utils/string_utils.h"
#include "layouts/engine/frame_blocks.h"
#include "layouts/engine/placement.h"
#include "layouts/engine/print_run.h"
#include "layouts/engine/text_chunks.h"
#include "layouts/manual_invoice/nota_avulsa.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/query.h"
#include "platform/ui/dialogs.h"

namespace korva {
namespace {

using layouts::Fill;
using layouts::Fonte;
using layouts::FontSet;
using layouts::kStandard;
using layouts::NoteContext;
using layouts::Placement;
using layouts::Value;

const FontSet kExpandido{Fonte::expandido};
const FontSet kComp12{Fonte::comp12};
constexpr const char* kMoney = "###,###,##0.00";
// Counts printed lines and not products: each further piece of a description uses one, and so does
// the carried total at the top of a continuation page.
constexpr int kProductLinesPerPage = 10;
constexpr int kServiceLinesPerPass = 5;
constexpr int kObservationLimit = 20;

std::string NotasSql() { return layouts::NotasAvulsasComCodigoSql("", ""); }

// Products and services: the note's items of that kind in typing order.
std::string ItensSql(const char* tipo) {
  // The kind is placed inside the quotes of the SQL text, so tipo has to be a fixed literal such
  // as the P and S passed by Print. Items with unit '0' come back with quantity and unit value 0
  // but keep their total. The outer joins keep an item that has no product or no fiscal
  // classification.
  return std::string(R"(SELECT 'I' TIPO, NS.CODIGO_PRODUTO, NS.DESCRICAO,
       DECODE(NS.CODIGO_UNIDADE_MEDIDA,'0',0,NS.QUANTIDADE) QUANTIDADE, NS.PESO,
       DECODE(NS.CODIGO_UNIDADE_MEDIDA,'0',0,NS.VALOR_UNITARIO) VALOR_UNITARIO, NS.VALOR_TOTAL, NS.INSS, NS.IRRF,
       NS.IPI, NS.IPI_VALOR, NS.ICMS, NS.CODIGO_SITUACAO_TRIBUTARIA, NS.CODIGO_UNIDADE_MEDIDA,
       CF.Codigo_Classificacao Codigo_Classificacao, P.Classificacao_Fiscal
  FROM korva_mat.ITEM_NOTA_SERVICO NS, korva_ven.PRODUTO P, korva_fis.CLASSIFICACAO_FISCAL CF
 WHERE NS.Codigo_Produto = P.Codigo_Produto(+)
   AND P.Id_Classificacao_Fiscal = CF.Id_Classificacao_Fiscal(+)
   AND NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA
   AND NS.TIPO = ')") + tipo + R"('
 ORDER BY NS.SEQUENCIAL_ITEM_NOTA_SERVICO)";
}

// In this format nn stands for the minutes. The time comes from DataServidor and not from the
// local clock.
std::string HoraServidorCompleta(const NoteContext&) { return FormatDateTime("hh:nn:ss", DataServidor()); }

// The freight amount appears for TIPO_FRETE 2; other notes get a literal 0,00 so that the box is
// not left empty.
std::string FreteDoDestinatario(const NoteContext& context) {
  if (context.note.FieldByName("TIPO_FRETE").AsString() != "2") return "0,00";
  return FormatFloat(kMoney, context.note.FieldByName("FRETE").AsFloat());
}

std::vector<Placement> Cabecalho(bool continuacao) {
  std::vector<Placement> head{
      {7, 102, kStandard, Value::Text("XX")},
      {5, 100, kExpandido, Value::NoteNumber()},
      {12, 12, kStandard, Value::Field("DESCRICAO_NATUREZA_OPERACAO").Cut(40)},
      {12, 58, kStandard, Value::Derived(layouts::NaturezaComPonto)},
      {15, 12, kStandard, Value::Field("NOME_CLIENTE")},
      {15, 110, kStandard, Value::Derived(layouts::DocumentoOuEstrangeiro)},
      {15, 144, kStandard, Value::Field("DATA_EMISSAO")},
      {17, 12, kStandard, Value::Field("ENDERECO_CLIENTE")},
      {17, 86, kStandard, Value::Field("BAIRRO_CLIENTE")},
      {17, 120, kStandard, Value::Field("CEP_CLIENTE")},
      {17, 144, kStandard, Value::Field("DATA_SAIDA")},
      {19, 12, kStandard, Value::Field("CIDADE_CLIENTE")},
      {19, 80, kStandard, Value::Field("FONE_CLIENTE")},
      {19, 97, kStandard, Value::Field("UF_CLIENTE")},
      {19, 104, kStandard, Value::Derived(layouts::InscricaoOuIsento)},
  };
  if (continuacao) head.push_back({19, 114, kStandard, Value::Derived(HoraServidorCompleta)});
  return head;
}

// The description is missing here because it can take several lines; PrintProductDescription
// prints it. Its pieces of 45 from column 16 end at column 60, before the quantity at 64, so a
// wider piece or an earlier quantity column would overlap.
std::vector<layouts::LineColumn> ColunasDoProduto() {
  return {
      {7, kStandard, Value::Field("CODIGO_PRODUTO").WhenNotNull().Mask("#####").Width(7)},
      {64, kStandard, Value::Field("QUANTIDADE").Mask("00#.###").Width(7)},
      {73, kStandard, Value::Field("Codigo_Classificacao").Cut(4)},
      {78, kStandard, Value::Field("CODIGO_SITUACAO_TRIBUTARIA")},
      {84, kStandard, Value::Field("CODIGO_UNIDADE_MEDIDA").Cut(3)},
      {91, kStandard, Value::Field("PESO").Mask("#####.00").Width(6)},
      {104, kStandard, Value::Field("VALOR_UNITARIO").Mask(kMoney).Width(9)},
      {125, kStandard, Value::Field("VALOR_TOTAL").Mask(kMoney).Width(10)},
      {139, kStandard, Value::Field("ICMS").Mask("#0")},
      {144, kStandard, Value::Field("IPI").Mask("#0.0")},
  };
}

// The description goes between the first two columns: PrintPendingPiece writes 80 characters from
// column 20, which end at 99, before the unit value at 108.
std::vector<layouts::LineColumn> ColunasDoServico() {
  return {
      {8, kStandard, Value::Field("QUANTIDADE").Mask("00#.###").Width(7)},
      {108, kStandard, Value::Field("VALOR_UNITARIO").Mask(kMoney).Width(9)},
      {125, kStandard, Value::Field("VALOR_TOTAL").Mask(kMoney).Width(10)},
  };
}

// Printed once, on the last page. The amounts have a mask but no Width, so they are not padded to
// a common length as the item columns are.
std::vector<Placement> TotaisETransporte() {
  return {
      {66, 23, kStandard, Value::Field("BASE_ICMS").Mask(kMoney)},
      {66, 52, kStandard, Value::Field("IMPOSTO_ICMS").Mask(kMoney)},
      {66, 83, kStandard, Value::Text("0,00")},
      {66, 111, kStandard, Value::Text("0,00")},
      {66, 141, kStandard, Value::Field("TOTAL_PRODUTOS").Mask(kMoney)},
      {68, 23, kStandard, Value::Derived(FreteDoDestinatario)},
      {68, 52, kStandard, Value::Text("0,00")},
      {68, 83, kStandard, Value::Field("DESPESAS_ACESSORIAS").Mask(kMoney)},
      {68, 111, kStandard, Value::Field("VALOR_TOTAL_IPI").Mask(kMoney)},
      {68, 141, kStandard, Value::Field("VALOR_TOTAL").Mask(kMoney)},
      {71, 12, kStandard, Value::Field("RAZAO_SOCIAL_TRANSPORTADORA")},
      {71, 93, kStandard, Value::Field("TIPO_FRETE")},
      {71, 98, kStandard, Value::Field("PLACA_VEICULO")},
      {71, 130, kStandard, Value::Field("CGC_TRANSPORTADORA")},
      {73, 12, kStandard, Value::Field("ENDERECO_TRANSPORTADORA")},
      {73, 87, kStandard, Value::Field("CIDADE_TRANSPORTADORA")},
      {73, 114, kStandard, Value::Field("UF_TRANSPORTADORA")},
      {73, 133, kStandard, Value::Field("INSCRICAO_ESTADUAL_TRANSP")},
      {75, 15, kStandard, Value::Field("QUANTIDADE_VOLUMES")},
      {75, 30, kStandard, Value::Field("ESPECIE_VOLUMES")},
      {75, 116, kStandard, Value::Field("PESO_BRUTO").Mask("###.000")},
      {75, 141, kStandard, Value::Field("PESO_LIQUIDO").Mask("###.000")},
  };
}

// The boxes of a page that continues: the ICMS boxes of the service area when the note has
// services, and the boxes around the service box.
std::vector<Fill> Preenchimento(bool comServicos) {
  std::vector<Fill> fill{{47, 2, 10},  {47, 20, 10}, {47, 36, 10}, {47, 50, 10}, {47, 67, 10},  //
                         {49, 2, 10},  {49, 20, 10}, {49, 36, 10}, {49, 50, 10}, {49, 67, 10},  //
                         {52, 2, 20},  {52, 53, 10}, {52, 63, 2},  {52, 67, 10},                //
                         {54, 2, 20},  {54, 44, 20}, {54, 63, 2},  {54, 67, 10},                //
                         {56, 2, 2},   {56, 15, 10}, {56, 33, 10}, {56, 44, 10}, {56, 57, 10}, {56, 71, 10}};
  if (comServicos) {
    fill.push_back({42, 70, 6});
    fill.push_back({44, 70, 6});
  }
  return fill;
}

// One note: products and services side by side page after page, then the observations and the
// fixed blocks of its last page.
class NotaLormeda {
 public:
  // Keeps references to the printer and the note, so both have to outlive the object. The number
  // in context_ stays empty until Print sets it.
  NotaLormeda(print::TRDprint& printer, const data::DataSet& note)
      : printer_(printer), note_(note), context_{note, nullptr, {}} {}

  // Meant to run once per object: the carried totals and line counters start at 0 with the object,
  // and Print does not reset them all.
  void Print() {
    const double numero = note_.FieldByName("NOTA_SAIDA").AsFloat();
    context_.number = {FormatFloat("000000", numero), kExpandido};

    OpenItems(products_, "P");
    OpenItems(services_, "S");
    // Has to be read before the loop moves the query. Afterwards services_ is at its end, and the
    // service totals would be left out of a note that has services.
    comServicos_ = !services_.Eof();
    servicesToCome_ = services_.RecordCount();

    PrintPlacements(printer_, Cabecalho(false), context_, note_);
    PrintReceivables();

    line_ = 30;
    serviceLine_ = 52;
    const NoteContext productContext{note_, &products_, context_.number};
    const std::vector<layouts::LineColumn> columns = ColunasDoProduto();
    // Each turn prints at most one product and then takes the page step. Once the products have
    // run out, the turns go on for the services alone, up to five counted lines per page, until
    // both queries are at their end.
    while (!products_.Eof() || !services_.Eof()) {
      // Every product prints as soon as the page has room: holding the last one back for a long
      // list of services would leave the note with no page able to take either.
      if (!products_.Eof()) {
        // The total is added before the row and its description are printed. If the description
        // crosses a page, the carry line then already includes the product whose row stands on the
        // page being closed.
        productsCarried_ += products_.FieldByName("VALOR_TOTAL").AsFloat();
        PrintLine(printer_, line_, columns, productContext, products_);
        ++pageProductLines_;
        PrintProductDescription();
        products_.Next();
        ++line_;
      }
      QuebraPagina();
    }

    // This comes before the note is marked as printed, because it can refuse the note: Abort
    // raises an exception, and the rest of Print is not reached.
    PrintObservations();
    if (comServicos_) PrintServiceTotals();
    PrintPlacements(printer_, TotaisETransporte(), context_, note_);
    PrintAdditionalObservations();
    int taxLine = 0;
    layouts::PrintBlock(printer_,
                        layouts::TaxLines{.query = layouts::LinhasTributacaoSql(""),
                                          .line = 79,
                                          .headingColumn = 92,
                                          .columns = {93, 97, 111, 129, 146},
                                          .nextLine = 0,
                                          .heading = "Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota"},
                        note_, taxLine);
    layouts::PrintBlock(printer_,
                        layouts::FiscalClassifications{.query = layouts::ClassificacoesFiscaisSql(""),
                                                       .line = 85,
                                                       .columns = {91, 107, 123, 139}},
                        note_, taxLine);
    if (note_.FieldByName("SITUACAO").AsString() != "I") layouts::MarcaNotaAvulsaImpressaSemNumero(note_, numero);
  }

 private:
  void OpenItems(data::Query& query, const char* tipo) {
    query.SQL.SetText(ItensSql(tipo));
    query.ParamByName("SEQ_NOTA").SetValue(note_.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsVariant());
    query.Open();
  }

  // The first four receivables side by side: number on line 26, due date on 28, value on 29.
  void PrintReceivables() {
    data::Query titulos;
    titulos.SQL.SetText(layouts::kTitulosNotaAvulsaSql);
    titulos.ParamByName("SEQUENCIAL_NOTA_SAIDA").SetValue(note_.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsVariant());
    titulos.Open();
    // The break covers notes with fewer than four receivables, and a fifth one is not printed.
    // Each text is aligned to 20 characters, so the first group takes columns 59 to 78 and ends
    // before the next one at 85.
    for (const int column : {59, 85, 113, 139}) {
      if (titulos.Eof()) break;
      printer_.Imp(26, column, AlinhaDireita(titulos.FieldByName("numero_titulo").AsString(), 20));
      printer_.Imp(28, column, AlinhaDireita(titulos.FieldByName("data_vencimento").AsString(), 20));
      printer_.Imp(29, column, AlinhaDireita(FormatFloat(kMoney, titulos.FieldByName("VALOR").AsFloat()), 20));
      titulos.Next();
    }
  }

  // Characters 1-45 on the row's line, then up to three more pieces each on a line of its own.
  void PrintProductDescription() {
    const std::string text = JuntaLinhas(RetiraAcentos(products_.FieldByName("DESCRICAO").AsString()));
    // Accents are removed and lines joined before the cut, so the pieces are measured on the text
    // that is printed. A description of 100 characters gives 45, 45 and 10 and takes three lines;
    // characters after 180 are not printed.
    const std::vector<std::string> pieces = layouts::Chunks(text, 45, 4);
    for (size_t i = 0; i < pieces.size(); ++i) {
      if (i > 0) {
        ++line_;
        ++pageProductLines_;
        // The page step comes before the piece is printed. If the line count has just reached ten,
        // the page is closed with the carry line in this place and the piece goes on the next
        // page. The product query has not moved yet, so a page with room returns at once.
        QuebraPagina();
      }
      printer_.Imp(line_, 16, pieces[i]);
    }
  }

  // The page step: a page not yet full of products prints nothing; otherwise the service box
  // takes up to five lines, and a note with more to print ends the page with its carry lines and
  // goes on on the next.
  void QuebraPagina() {
    // While products remain and the page has room, nothing happens. After the last product this
    // condition no longer holds, and the services print even if the page has few products.
    if (!products_.Eof() && pageProductLines_ < kProductLinesPerPage) return;
    PrintServices();
    // When nothing is left, the page stays open for the observations and totals that Print adds
    // after the loop.
    if (products_.Eof() && services_.Eof() && pending_.empty()) return;

    // The carried amounts are running totals since the first page and are not reset by a page
    // change. With 100.00 of products on the first page and 50.00 on the second, the second page
    // closes with 150.00.
    if (productsCarried_ > 0) printer_.Imp(line_, 28, "A TRANSPORTAR....    " + FormatFloat("##,###,##0.00", productsCarried_));
    if (servicesCarried_ > 0)
      printer_.Imp(serviceLine_, 28, "A TRANSPORTAR....    " + FormatFloat("##,###,##0.00", servicesCarried_));
    PrintFill(printer_, Preenchimento(comServicos_));
    layouts::PrintText(printer_, 69, 71, context_.number.text, kExpandido);
    printer_.Novapagina();
    PrintPlacements(printer_, Cabecalho(true), context_, note_);
    // Both positions go back to the top of their areas after the form feed and the new head, so
    // the carried totals below are the first lines of each area.
    line_ = 26;
    serviceLine_ = 52;
    if (productsCarried_ > 0) {
      printer_.Imp(line_, 8, "DE TRANSPORTE ..... " + FormatFloat("###,###,##0.00", productsCarried_));
      // The carried total takes one of the ten lines, which leaves nine for products.
      pageProductLines_ = 1;
      ++line_;
    }
    if (servicesCarried_ > 0) {
      printer_.Imp(serviceLine_, 2, "DE TRANSPORTE ..... " + FormatFloat("###,###,##0.00", servicesCarried_));
      ++serviceLine_;
    }
  }

  // Up to five service lines: a new service's quantity and values with its description in pieces
  // of 80 (a description that does not fit goes on on the next page), and under a service whose
  // income tax is withheld the tax withheld so far.
  void PrintServices() {
    const NoteContext serviceContext{note_, &services_, context_.number};
    const std::vector<layouts::LineColumn> columns = ColunasDoServico();
    int pageServiceLines = 0;
    while (!services_.Eof() && pageServiceLines < kServiceLinesPerPass) {
      // While products remain, the last service waits. With one service and twelve products of one
      // line each, the first page closes after ten products without a service, and the service
      // prints on the second page after the twelfth product.
      if (!products_.Eof() && servicesToCome_ == 1) break;
      ++pageServiceLines;
      // An empty pending_ means that a new service begins. Its total is added and its values
      // printed just then, so a description that goes on over a page change neither counts twice
      // nor repeats the values.
      if (pending_.empty()) {
        servicesCarried_ += services_.FieldByName("VALOR_TOTAL").AsFloat();
        PrintLine(printer_, serviceLine_, columns, serviceContext, services_);
        pending_ = JuntaLinhas(RetiraAcentos(services_.FieldByName("DESCRICAO").AsString()));
      }
      PrintPendingPiece();
      // Prints the second piece of a long description in the same turn. A text of 200 characters
      // takes 80 and 80 here and its last 40 on the next turn, three lines in all.
      if (Length(pending_) > 1) {
        // On the fifth line the rest of the text stays in pending_ and the query stays on this
        // service. The position still moves down by one, so the carry line does not overprint the
        // piece above it.
        if (pageServiceLines == kServiceLinesPerPass) {
          ++serviceLine_;
          break;
        }
        ++serviceLine_;
        ++pageServiceLines;
        PrintPendingPiece();
      }
      if (pending_.empty()) {
        const double irrf = services_.FieldByName("IRRF").AsFloat();
        // withheld_ adds up over the services and pages of the note: 1000.00 at 2 prints 20.00,
        // and a following 500.00 at 2 prints 30.00. The line is written after the last piece of
        // the description, so a service spread over two pages is taxed once.
        if (irrf > 0) {
          ++serviceLine_;
          withheld_ += services_.FieldByName("VALOR_TOTAL").AsFloat() * irrf / 100;
          layouts::PrintText(printer_, serviceLine_, 8,
                             "Imposto de Renda Retido na Fonte " + FormatFloat("#0", irrf) + "% : " +
                                 FormatFloat(kMoney, withheld_),
                             kComp12);
        }
        // The query moves on when the whole description is out, because the IRRF and the total are
        // read from the current row until then.
        services_.Next();
      }
      ++serviceLine_;
      --servicesToCome_;
    }
  }

  // Copy counts from 1 and cuts off at the end of the text, so a last piece shorter than 80 needs
  // no special case. It prints at the current line and leaves moving serviceLine_ to
  // PrintServices.
  void PrintPendingPiece() {
    printer_.Imp(serviceLine_, 20, Copy(pending_, 1, 80));
    pending_ = Copy(pending_, 81, Length(pending_));
  }

  // The body observation (two pieces of 133) and the ICMS-group observations (three pieces
  // each) under the products; more than 20 lines refuse the note.
  void PrintObservations() {
    // Leaves one blank line between the products and the observations.
    ++line_;
    int lines = 0;
    // The count runs over both kinds of text. Two body lines and six group texts of three lines
    // make 20 and pass; one more line refuses the note.
    const auto print = [&](const std::string& text, int pieces) {
      for (const std::string& piece : layouts::Chunks(text, 133, pieces)) {
        printer_.Imp(line_, 16, piece);
        ++line_;
        ++lines;
      }
    };
    print(JuntaLinhas(note_.FieldByName("OBSERVACOES_CORPO").AsString()), 2);
    for (const std::string& text : layouts::ObservacoesGrupoIcms(layouts::ObservacoesGrupoIcmsSql(""), note_))
      print(text, 3);
    if (lines > kObservationLimit) {
      MessageDlg("A nota possui mais itens que o permitido!", mtInformation, {mbOK});
      Abort();
    }
  }

  // The ISS rate, the ISS value and the services' total beside the service box.
  void PrintServiceTotals() {
    // The box has room for one rate, so MAX prints the highest when the services differ. Print
    // calls this method for notes that have services.
    data::Query total;
    total.SQL.SetText(R"(SELECT SUM(valor_total) valor_total_servico, MAX(iss) aliquota_iss
  FROM korva_mat.ITEM_NOTA_SERVICO
 WHERE SEQUENCIAL_NOTA_SAIDA = :Sequencial
   AND TIPO = 'S')");
    total.ParamByName("Sequencial").SetValue(note_.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsVariant());
    total.Open();
    data::Query iss;
    iss.SQL.SetText(R"(SELECT NVL(SUM(IMPOSTO_DEBITADO), 0) Valor_ISS
  FROM korva_fis.TRIBUTACAO_SAIDA
 WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
   AND CODIGO_TIPO_IMPOSTO = 11)");
    iss.ParamByName("SEQUENCIAL_NOTA_SAIDA").SetValue(note_.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsVariant());
    iss.Open();
    printer_.Imp(56, 144, layouts::PreencheEsquerda(FormatFloat("#0.0", total.FieldByName("aliquota_iss").AsFloat()), 10));
    printer_.Imp(59, 144, layouts::PreencheEsquerda(FormatFloat(kMoney, iss.FieldByName("Valor_ISS").AsFloat()), 10));
    printer_.Imp(62, 144,
                 layouts::PreencheEsquerda(FormatFloat(kMoney, total.FieldByName("valor_total_servico").AsFloat()), 10));
  }

  // From line 78 at column 12, in up to six pieces of 70.
  void PrintAdditionalObservations() {
    if (note_.FieldByName("OBSERVACOES_ADICIONAIS").IsNull()) return;
    int line = 78;
    for (const std::string& piece :
         layouts::Chunks(JuntaLinhas(note_.FieldByName("OBSERVACOES_ADICIONAIS").AsString()), 70, 6))
      printer_.Imp(line++, 12, piece);
  }

  print::TRDprint& printer_;
  const data::DataSet& note_;
  NoteContext context_;
  // The current row of each query is part of the page state: the row stays in place while its
  // description is printed, even over a page change.
  data::Query products_;
  data::Query services_;
  bool comServicos_ = false;

  // The line the next product text goes on; serviceLine_ is the same for the service box.
  int line_ = 0;
  int serviceLine_ = 0;
  int pageProductLines_ = 0;
  int servicesToCome_ = 0;
  double productsCarried_ = 0;
  double servicesCarried_ = 0;
  double withheld_ = 0;
  // The part of the current service's description that is not printed yet. It is empty between two
  // services.
  std::string pending_;
};

}  // namespace

void Impressao_Nota_Avulsa_Lormeda(void* /*owner*/, print::TRDprint* printer) {
  if (printer == nullptr) throw Exception("Componente de impressão não informado.");
  // At eight lines per inch the 100 lines make 12.5 inches, and 165 columns at 20 per inch make
  // 8.25 inches.
  const layouts::RunSetup setup{.printerStep = layouts::PrinterStep::ManualInvoiceScreenDialog,
                                .page = {.lines = 100,
                                         .columns = 165,
                                         .standardFont = print::FonteTamanho::S20cpp,
                                         .linesPerInch = print::TamanhoLPP::Oito,
                                         .preview = true},
                                .noteQuery = NotasSql()};
  // A new object for each note starts the carried totals, the withheld tax and the line counters
  // at 0, so nothing passes from one note to the next.
  layouts::ImprimeNotas(setup, *printer, [&](data::Query& note) { NotaLormeda(*printer, note).Print(); });
}

}  // namespace korva
