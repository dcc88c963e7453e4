// Yarbento's outbound-invoice form: the head, seventeen item rows on the first form (sixteen on a
// continued one, under the carried total), the fiscal observations, totals and transport, then
// for a customer abroad the export contract and the order's remark, for one in the country the
// ICMS summary; the fiscal classifications and the stub close the form. A body text prints one
// line a text line and may itself run over to the next form.
#include "layouts/outbound_invoice/impressao_nota_saida_yarbento.h"

#include "frame/korva_text.h"
#include "frame/utils/accents.h"
#include "invoicing/nota_faturada/f_nota_faturada.h"
#include "layouts/outbound_invoice/folha_continua_blocos.h"
#include "layouts/outbound_invoice/nota_por_job.h"
#include "layouts/outbound_invoice/nota_por_job_blocos.h"
#include "layouts/outbound_invoice/outbound_steps.h"
#include "layouts/outbound_invoice/page_break.h"
#include "layouts/outbound_invoice/text_lines.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

namespace korva {
namespace {

using layouts::kStandard;
using layouts::LineColumn;
using layouts::NoteContext;
using layouts::NumeroCampo;
using layouts::Placement;
using layouts::PrintText;
using layouts::Value;
using namespace layouts::blocos;

// SerieNota sets this right behind the select keyword, so it has to remain a closed SQL comment.
constexpr const char* kPrg = "/*PRG#7592*/";
// Capacity of the first form; ContinuaNaProximaFolha takes one off once a total has been carried,
// as that total uses a line.
constexpr int kLinhasPorFolha = 17;
constexpr int kLinhaAntesItens = 18;

// The two heads differ only in the column of the issue date, 148 on a continued form and 146 on
// the first. Callers keep each table in a static, so it is built once.
std::vector<Placement> Cabecalho(bool continuada) {
  return {
      {3, 103, kComp12, Value::Text("XX")},
      {3, 144, kExpandido, Value::NoteNumber()},
      {8, 1, layouts::FontSet{print::Fonte::comp17}, Value::Field("DESCRICAO_NATUREZA_OPERACAO").Cut(40)},
      {8, 56, kStandard, Value::Derived(CodigoOperacao)},
      {11, 1, kStandard, Value::Field("NOME_CLIENTE")},
      {11, 104, kStandard, Value::Derived(DocumentoCliente)},
      {11, continuada ? 148 : 146, kStandard, Value::Field("DATA_EMISSAO")},
      {13, 1, kStandard, Value::Field("ENDERECO_CLIENTE")},
      {13, 80, kStandard, Value::Field("BAIRRO_CLIENTE")},
      {13, 124, kStandard, Value::Field("CEP_CLIENTE")},
      {13, 146, kStandard, Value::Field("DATA_SAIDA")},
      {15, 1, kStandard, Value::Field("CIDADE_CLIENTE")},
      {15, 66, kStandard, Value::Field("FONE_CLIENTE")},
      {15, 97, kStandard, Value::Field("UF_CLIENTE")},
      {15, 106, kStandard, Value::Derived(InscricaoCliente)},
  };
}

// The match is exact: "kg" in small letters counts as another unit. Needs a context with an item
// row.
bool EmQuilos(const NoteContext& context) { return context.item->FieldByName("CODIGO_UNIDADE_MEDIDA").AsString() == "KG"; }

// The description; a product sold by the kilogram shows its quantity after it.
std::string DescricaoProduto(const NoteContext& context) {
  // The cut comes before the quantity is added, so a long name cannot push the quantity out. From
  // column 14, forty characters and the dash end at 56, leaving 57 to 69 for the quantity before
  // the classification at 70.
  const std::string descricao = Copy(context.item->FieldByName("DESCRICAO").AsString(), 1, 40);
  if (!EmQuilos(context)) return descricao;
  return descricao + " - " + FormatFloat("00#.###", NumeroCampo(*context.item, "QUANTIDADE"));
}

std::string PesoEmQuilos(const NoteContext& context) {
  if (!EmQuilos(context)) return "";
  return layouts::PreencheEsquerda(FormatFloat("#,###,###.000", NumeroCampo(*context.item, "PESO_LIQUIDO")), 12);
}

// Complements PesoEmQuilos: a row gets either the net weight in kilograms or its quantity, and a
// zero quantity leaves the place blank.
std::string QuantidadeOutraUnidade(const NoteContext& context) {
  const double quantidade = NumeroCampo(*context.item, "QUANTIDADE");
  if (EmQuilos(context) || quantidade == 0) return "";
  return layouts::PreencheEsquerda(FormatFloat("00#.###", quantidade), 7);
}

// The weight at column 91 is 12 wide and the quantity at 94 is 7 wide, so they share columns. That
// works only because one of the two functions returns an empty text for a given row.
const std::vector<LineColumn> kProduto = {
    {2, kStandard, Value::Field("CODIGO_PRODUTO").Mask("#######").Width(7)},
    {14, kStandard, Value::Derived(DescricaoProduto)},
    {70, kStandard, Value::Field("CODIGO_CLASSIFICACAO").Cut(4)},
    {77, kStandard, Value::Field("CODIGO_SITUACAO_TRIBUTARIA")},
    {85, kStandard, Value::Field("CODIGO_UNIDADE_MEDIDA").Cut(3)},
    {91, kStandard, Value::Derived(PesoEmQuilos)},
    {94, kStandard, Value::Derived(QuantidadeOutraUnidade)},
    {106, kStandard, Value::Field("VALOR_UNITARIO").Mask("###,###,##0.0000").Width(10)},
    {126, kStandard, Value::Field("TOTAL_ITEM").Mask(kMoney).Width(10)},
    {140, kStandard, Value::Field("ALIQUOTA_ICMS").Mask("#0.0")},
};

const std::vector<Placement> kTotais = {
    {42, 12, kStandard, Value::Field("BASE_ICMS").Mask(kMoney)},
    {42, 44, kStandard, Value::Field("IMPOSTO_ICMS").Mask(kMoney)},
    {42, 80, kStandard, Value::Text("0,00")},
    {42, 110, kStandard, Value::Text("0,00")},
    {42, 138, kStandard, Value::Field("TOTAL_PRODUTOS").Mask(kMoney)},
    {44, 44, kStandard, Value::Text("0,00")},
    {44, 80, kStandard, Value::Field("DESPESAS_ACESSORIAS").Mask(kMoney)},
    {44, 110, kStandard, Value::Field("VALOR_TOTAL_IPI").Mask(kMoney)},
    {44, 138, kStandard, Value::Field("VALOR_TOTAL").Mask(kMoney)},
};

const std::vector<Placement> kTransporte = {
    {47, 1, kStandard, Value::Field("RAZAO_SOCIAL_TRANSPORTADORA")},
    {47, 94, kStandard, Value::Field("TIPO_FRETE")},
    {47, 102, kComp12, Value::Field("PLACA_VEICULO")},
    {47, 128, kStandard, Value::Derived(DocumentoTransportadora)},
    {49, 1, kStandard, Value::Field("ENDERECO_TRANSPORTADORA")},
    {49, 82, kStandard, Value::Field("CIDADE_TRANSPORTADORA")},
    {49, 120, kStandard, Value::Field("UF_TRANSPORTADORA")},
    {49, 128, kStandard, Value::Field("INSCRICAO_ESTADUAL_TRANSP")},
    {51, 5, kStandard, Value::Field("QUANTIDADE_VOLUMES").WhenNotZero()},
    {51, 20, kStandard, Value::Field("ESPECIE_VOLUMES")},
    {51, 54, kStandard, Value::Field("MARCA")},
    {51, 116, kStandard, Value::Field("PESO_BRUTO").Mask("###.00")},
    {51, 142, kStandard, Value::Field("PESO_LIQUIDO").Mask("###.00")},
    {52, 30, kStandard, Value::Derived(Pedido)},
};

// The label counts towards the 60 characters, leaving 51 for the name. The text then ends at
// column 99, clear of the total at 105.
std::string ClienteCanhoto(const NoteContext& context) {
  return Copy("Cliente: " + context.note.FieldByName("NOME_CLIENTE").AsString(), 1, 60);
}

std::string ValorTotalCanhoto(const NoteContext& context) {
  return "Valor Total: " + FormatFloat(kMoney, NumeroCampo(context.note, "VALOR_TOTAL"));
}

// Printed on each form of the note, both when a full form is closed and at the end of the last
// one.
const std::vector<Placement> kCanhoto = {
    {63, 40, kStandard, Value::Derived(ClienteCanhoto)},
    {63, 105, kStandard, Value::Derived(ValorTotalCanhoto)},
    {63, 144, kExpandido, Value::NoteNumber()},
};

// The carry lines and the boxes a continued form voids.
const layouts::LinhaTransporte kATransportar{28, kStandard, "A TRANSPORTAR....    ", "##,###,##0.00"};
const layouts::LinhaTransporte kDeTransporte{10, kStandard, "DE TRANSPORTE .....  ", kMoney};
const std::vector<layouts::Fill> kAsteriscos = {
    {42, 12, 6}, {42, 44, 6}, {42, 80, 6},  {42, 110, 6}, {42, 138, 6}, {44, 12, 6}, {44, 44, 6}, {44, 80, 6},
    {44, 110, 6}, {44, 138, 6}, {47, 2, 16}, {47, 94, 2},  {47, 102, 8}, {47, 128, 8}, {49, 2, 16}, {49, 82, 16},
    {49, 120, 3}, {49, 128, 9}, {51, 5, 3},  {51, 20, 5},  {51, 116, 7}, {51, 142, 7}};

// Holds the state of a single note, its counters and its carried total, so each note needs a fresh
// object.
class NotaYarbento {
 public:
  // Takes the number from the form at construction, so numero_nota_inicial must be set first.
  // context_ is initialised from note_ and must stay declared after it.
  NotaYarbento(print::TRDprint& printer, TF_Nota_Faturada& form)
      : printer_(printer),
        form_(form),
        note_(form.Q_Imprime_Nota),
        context_{note_, nullptr, {layouts::NumeroNotaImpresso(form.numero_nota_inicial, false), kExpandido}} {}

  void Imprime() {
    static const std::vector<Placement> primeira = Cabecalho(false);
    layouts::PrintPlacements(printer_, primeira, context_, note_);
    if (layouts::Parametro(form_.Q_Parametros, "UTILIZA_SELO_FISCAL") == 1)
      printer_.Imp(16, 10, "ESTA NF ACOMPANHA SELO FISCAL N. " + note_.FieldByName("SELO_FISCAL").AsString());
    ImprimeItens();
    ImprimeObservacoes();
    // folhas_ is known only after ImprimeItens. Closed forms got this same text when they were
    // handed over, so here it is for the last one.
    if (folhas_ > 1) printer_.Imp(39, 12, layouts::kAutorizacaoCat32);

    layouts::ReabreParametrosEFrete(form_);
    layouts::PrintPlacements(printer_, kTotais, context_, note_);
    printer_.Imp(44, 12, layouts::FreteImpresso(form_));
    layouts::PrintPlacements(printer_, kTransporte, context_, note_);

    // Tells whether the export block or the ICMS summary printed and set line_; otherwise line_ is
    // still where the observations left it.
    bool blocoInferior = true;
    // An empty state marks a customer abroad; a customer in the country gets the ICMS summary only
    // when PERCENTUAL_BASE is zero.
    if (note_.FieldByName("UF_CLIENTE").AsString().empty())
      ImprimeExportacao();
    else if (layouts::Parametro(form_.Q_Parametros, "PERCENTUAL_BASE") == 0)
      line_ = layouts::ImprimeResumoIcms(printer_, form_, 54, 1, {1, 10, 23, 48, 65});
    else
      blocoInferior = false;
    // The closing sheet line stands on a line of its own: below the line the export block or the
    // ICMS summary ended on, whose texts it would otherwise share.
    if (folhas_ > 1) {
      if (blocoInferior) ++line_;
      printer_.Imp(line_, 2, layouts::Folha(folhas_, folhas_));
    }

    // The start follows line_: the export block leaves it at 58, so the classifications begin on
    // 59 for a single form, and on 60 when the sheet line takes 59.
    layouts::ImprimeClassificacoes(printer_, line_ + 1, kPrg, note_, {1, 18, 34, 50}, kStandard);
    layouts::PrintPlacements(printer_, kCanhoto, context_, note_);
  }

 private:
  void ImprimeItens() {
    data::Query& itens = form_.Q_Item_Nota;
    itens.Close();
    itens.SQL.SetText(form_.Q_Item_Nota_Frig.SQL.Text());
    itens.ParamByName("sequencial_nota_saida").SetValue(note_.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
    itens.Open();
    // Starts from the row count; carriage returns in body texts add to it as they print.
    linhas_ = itens.RecordCount();
    folhas_ = layouts::FolhasDaNota(linhas_, kLinhasPorFolha);
    restantes_ = folhas_;
    // Set before the loop, as the first pass already moves down from here.
    line_ = kLinhaAntesItens;
    for (itens.First(); !itens.Eof(); itens.Next()) {
      // Has to run before the row prints: it may change the form, and it moves line_ to the row's
      // own line.
      ContinuaNaProximaFolha();
      const NoteContext item{note_, &itens, context_.number};
      if (!itens.FieldByName("CODIGO_PRODUTO").IsNull()) {
        ++linhasFolha_;
        layouts::PrintLine(printer_, line_, kProduto, item, itens);
      } else if (!itens.FieldByName("OBSERVACAO_CORPO").IsNull()) {
        // linhasFolha_ is not raised here, because the text counts its own lines.
        ImprimeTextoComContinuacao(itens.FieldByName("OBSERVACAO_CORPO").AsString());
      } else {
        ++linhasFolha_;
        printer_.Imp(line_, 14, Copy(itens.FieldByName("DESCRICAO").AsString(), 1, 40));
        const double total = NumeroCampo(itens, "TOTAL_ITEM");
        if (total > 0) printer_.Imp(line_, 126, layouts::PreencheEsquerda(FormatFloat(kMoney, total), 10));
      }
      // Added after the row is placed, so a total carried before the next row, or in the middle of
      // a body text, covers only the rows already finished.
      transporte_.Soma(NumeroCampo(itens, "TOTAL_ITEM"));
    }
    // The freight lookup reads the freight type of the last row.
    if (!itens.IsEmpty()) itens.Last();
  }

  // Before every row and every text line ended by a carriage return: a full form carries its
  // total over, voids its boxes and hands over to the next form; the carried total opens the
  // next lines.
  void ContinuaNaProximaFolha() {
    // A note of 40 single-line rows splits into 17, 16 and 7. The second test keeps a note of
    // exactly 17 rows on one form, without carry lines.
    const int capacidade = kLinhasPorFolha - (transporte_.Transportou() ? 1 : 0);
    if (linhasFolha_ >= capacidade && linhas_ > kLinhasPorFolha) {
      transporte_.FechaFolha(printer_, line_);
      if (restantes_ != 0) {
        // Raised before it prints, so the first form closed shows sheet 1.
        ++folha_;
        printer_.Imp(39, 12, layouts::kAutorizacaoCat32);
        layouts::PrintFill(printer_, kAsteriscos);
        printer_.Imp(59, 2, layouts::Folha(folha_, folhas_) + " - Continua...");
        layouts::PrintPlacements(printer_, kCanhoto, context_, note_);
        // Whatever belongs to the full form must be printed before this call, and the new head
        // right after it.
        printer_.Novapagina();
        static const std::vector<Placement> continuada = Cabecalho(true);
        layouts::PrintPlacements(printer_, continuada, context_, note_);
        line_ = kLinhaAntesItens;
        --restantes_;
        linhasFolha_ = 0;
      }
    }
    // Runs with or without a form change; this is the step that gives each row its line.
    ++line_;
    transporte_.AntesDaLinha(printer_, line_);
  }

  // A body text one printer line a text line from the row's line; every carriage return may
  // carry the note over to the next form first.
  void ImprimeTextoComContinuacao(const std::string& texto) {
    std::string pendente;
    --line_;
    for (const char c : texto) {
      if (c == '\r') {
        ContinuaNaProximaFolha();
        ++linhasFolha_;
        // The row was counted once in RecordCount; each carriage return adds one, so the two-line
        // text above counts as two.
        ++linhas_;
        // An empty text line still uses up its line, but nothing is sent to the printer for it.
        if (!pendente.empty()) printer_.Imp(line_, 1, pendente);
        pendente.clear();
      } else if (c != '\n') {
        pendente += c;
      }
    }
    if (pendente.empty()) return;
    ++linhasFolha_;
    ++line_;
    printer_.Imp(line_, 1, pendente);
  }

  // The fiscal observations from line 37, only when the products total differs from the ICMS base.
  void ImprimeObservacoes() {
    // Set before the early return, so line_ is 37 even when no observation prints.
    line_ = 37;
    data::Query& observacao = form_.Q_Observacao;
    observacao.Close();
    // Q_Observacao runs the statement kept in Q_Observacao_MetodoC; its text is replaced while
    // closed, and the parameter is filled afterwards.
    observacao.SQL.SetText(form_.Q_Observacao_MetodoC.SQL.Text());
    observacao.ParamByName("sequencial_nota_saida").SetValue(note_.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
    observacao.Open();
    // Products of 1000 on a base of 1000 print nothing; on a base of 800 the observations appear.
    if (NumeroCampo(note_, "TOTAL_PRODUTOS") == NumeroCampo(note_, "BASE_ICMS")) return;
    for (observacao.First(); !observacao.Eof(); observacao.Next())
      layouts::ImprimeTextoEmPartes(printer_, observacao.FieldByName("OBSERVACAO").AsString(), line_,
                                    {{1, 152, 1}, {153, 152, 1}, {305, 152, 1}});
  }

  // A customer abroad: the export contract and the order's remark in lines of 79 characters.
  void ImprimeExportacao() {
    line_ = 54;
    printer_.Imp(52, 60, layouts::NumeroContrato(kPrg, note_.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value()));
    const std::optional<std::string> observacao =
        layouts::ObservacaoNotaPedido(kPrg, note_.FieldByName("SEQUENCIAL_PEDIDO").Value());
    if (observacao) {
      // Accents and line breaks go before the cutting, so the slices of 79 are taken from the text
      // as it prints.
      const std::string texto = JuntaLinhas(RetiraAcentos(*observacao));
      printer_.Imp(54, 1, Copy(texto, 1, 79));
      for (int limite = 79; limite <= 316 && Length(texto) > limite; limite += 79) {
        ++line_;
        printer_.Imp(line_, 1, Copy(texto, limite + 1, 79));
      }
    }
    // Fixed whatever the length of the remark, so what follows starts at the same place with or
    // without one.
    line_ = 58;
  }

  print::TRDprint& printer_;
  TF_Nota_Faturada& form_;
  const data::DataSet& note_;
  NoteContext context_;
  int line_ = 0;
  // Rows on the current form, zero again after a change of form. The carried total is not counted
  // here; the capacity is lowered instead.
  int linhasFolha_ = 0;
  int linhas_ = 0;
  int folhas_ = 0;
  // Starts at folhas_ and drops by one with each new form; at zero no further form is opened.
  int restantes_ = 0;
  int folha_ = 0;
  layouts::TransporteItens transporte_{kATransportar, kDeTransporte};
};

// The series the note is recorded under: the company's when it numbers its notes, else "1".
Variant SerieNota(const data::DataSet& note) {
  data::Query parametros("Data_Base");
  parametros.SQL.Add(std::string("select ") + kPrg + " controla_numeracao_nota, serie from korva_ven.parametros ");
  parametros.SQL.Add(" where codigo_empresa = :empresa ");
  parametros.ParamByName("empresa").SetValue(note.FieldByName("CODIGO_EMPRESA").Value());
  parametros.Open();
  // A company without a parameters row is treated like one that does not control its numbering.
  if (parametros.IsEmpty() || NumeroCampo(parametros, "controla_numeracao_nota") == 0) return Variant(std::string("1"));
  return Variant(parametros.FieldByName("serie").AsString());
}

}  // namespace

void Impressao_Nota_Saida_Yarbento(TF_Nota_Faturada** formVariable) {
  if (formVariable == nullptr || *formVariable == nullptr)
    throw Exception("A tela de notas faturadas precisa estar aberta.");
  TF_Nota_Faturada& form = **formVariable;
  // Asked once for the whole run; cancelling leaves before a job is opened or a note is touched.
  if (!form.PrintDialog1->Execute()) return;
  print::TRDprint& printer = form.RDprint;
  printer.TamanhoQteLinhas = 66;
  printer.TamanhoQteColunas = 160;
  printer.TamanhoQteLPP = print::TamanhoLPP::Seis;
  printer.FonteTamanhoPadrao = print::FonteTamanho::S20cpp;
  printer.UsaGerenciadorImpr = true;

  layouts::AbreSelecaoNotas(form);
  data::Query& selecao = form.Q_Imprime_Nota;
  while (!selecao.Eof()) {
    printer.Abrir();
    try {
      // The stored number is used as it is, and must be on the form before NotaYarbento is built,
      // which reads it in its constructor.
      form.numero_nota_inicial = selecao.FieldByName("NOTA_SAIDA").AsFloat();
      NotaYarbento(printer, form).Imprime();
      // Follows the printing, so a note that throws is not marked. It reads the current row of the
      // selection, hence the move to the next note comes later.
      layouts::MarcaNotaImpressaSerie(kPrg, selecao, SerieNota(selecao));
    } catch (...) {
      // What was placed of the note goes out; the note stays unmarked.
      printer.Fechar();
      throw;
    }
    selecao.Next();
    printer.Fechar();
  }
  selecao.Close();
}

}  // namespace korva
