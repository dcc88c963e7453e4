// Vantorra's outbound-invoice form: the head, the note's receivables on one line, items and text
// rows, the fiscal observations and the freight clause in a body of 13 rows, then totals and
// transport.
#include "layouts/outbound_invoice/impressao_nota_saida_vantorra.h"

#include <algorithm>

#include "frame/korva_text.h"
#include "invoicing/nota_faturada/f_nota_faturada.h"
#include "layouts/outbound_invoice/folha_continua_blocos.h"
#include "layouts/outbound_invoice/nota_por_job.h"
#include "layouts/outbound_invoice/nota_por_job_blocos.h"
#include "layouts/outbound_invoice/outbound_steps.h"
#include "layouts/outbound_invoice/text_lines.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"

namespace korva {
namespace {

using layouts::kStandard;
using layouts::LineColumn;
using layouts::NoteContext;
using layouts::NumeroCampo;
using layouts::Placement;
using layouts::Value;
using namespace layouts::blocos;

// The limit covers item rows, their text lines, observation pieces and the freight clause
// together. Imprime tests it twice: against LinhasCorpo before the receivables are renumbered, and
// against linhas_ once the body is placed.
constexpr int kLinhasCorpo = 13;
// Start, length and column of three consecutive stretches of 143 characters: 1 to 143, 144 to 286
// and 287 to 429. PecasImpressas counts from the same table the printing uses, so a changed piece
// alters both.
const std::vector<layouts::TextPiece> kPecasObservacao = {{1, 143, 11}, {144, 143, 11}, {287, 143, 11}};

// A derived value listed here must read the note alone: the context Imprime passes with this table
// has a null item.
const std::vector<Placement> kCabecalho = {
    {4, 96, kStandard, Value::Text("XX")},
    {4, 128, kExpandido, Value::NoteNumber()},
    {9, 1, layouts::FontSet{print::Fonte::comp17}, Value::Field("DESCRICAO_NATUREZA_OPERACAO").Cut(40)},
    {9, 52, kStandard, Value::Derived(CodigoOperacao)},
    {12, 1, kStandard, Value::Field("NOME_CLIENTE")},
    {12, 96, kStandard, Value::Derived(DocumentoCliente)},
    {12, 138, kStandard, Value::Field("DATA_EMISSAO")},
    {14, 1, kStandard, Value::Field("ENDERECO_CLIENTE")},
    {14, 83, kStandard, Value::Field("BAIRRO_CLIENTE")},
    {14, 111, kStandard, Value::Field("CEP_CLIENTE")},
    {14, 138, kStandard, Value::Field("DATA_SAIDA")},
    {16, 1, kStandard, Value::Field("CIDADE_CLIENTE")},
    {16, 68, kStandard, Value::Field("FONE_CLIENTE")},
    {16, 90, kStandard, Value::Field("UF_CLIENTE")},
    {16, 96, kStandard, Value::Derived(InscricaoCliente)},
};

// Dereferences context.item, so it belongs only in a table printed with an item row, as kProduto
// is. A five-character weight gets two blanks in front, which keeps the column right-aligned.
std::string PesoLiquido(const NoteContext& context) {
  return layouts::PreencheEsquerda(FormatFloat("#####.00", NumeroCampo(*context.item, "PESO_LIQUIDO")), 7);
}

const std::vector<LineColumn> kProduto = {
    {1, kStandard, Value::Field("CODIGO_PRODUTO").Mask("#####").Width(5)},
    {9, kStandard, Value::Field("DESCRICAO").Cut(40)},
    {76, kStandard, Value::Field("CODIGO_CLASSIFICACAO").Cut(5)},
    {84, kStandard, Value::Field("CODIGO_SITUACAO_TRIBUTARIA")},
    {93, kStandard, Value::Field("CODIGO_UNIDADE_MEDIDA").Cut(3)},
    {97, kStandard, Value::Derived(PesoLiquido)},
    {108, kStandard, Value::Field("VALOR_UNITARIO").Mask(kMoney).Width(10)},
    {127, kStandard, Value::Field("TOTAL_ITEM").Mask(kMoney).Width(10)},
};

const std::vector<Placement> kTotais = {
    {41, 19, kStandard, Value::Field("BASE_ICMS").Mask(kMoney)},
    {41, 50, kStandard, Value::Field("IMPOSTO_ICMS").Mask(kMoney)},
    {41, 85, kStandard, Value::Text("0,00")},
    {41, 115, kStandard, Value::Text("0,00")},
    {41, 140, kStandard, Value::Field("TOTAL_PRODUTOS").Mask(kMoney)},
    {43, 50, kStandard, Value::Text("0,00")},
    {43, 85, kStandard, Value::Field("DESPESAS_ACESSORIAS").Mask(kMoney)},
    {43, 115, kStandard, Value::Field("VALOR_TOTAL_IPI").Mask(kMoney)},
    {43, 140, kStandard, Value::Field("VALOR_TOTAL").Mask(kMoney)},
};

const std::vector<Placement> kTransporte = {
    {46, 2, kStandard, Value::Field("RAZAO_SOCIAL_TRANSPORTADORA")},
    {46, 73, kStandard, Value::Field("TIPO_FRETE")},
    {46, 79, kComp12, Value::Field("PLACA_VEICULO")},
    {46, 105, kStandard, Value::Field("CGC_TRANSPORTADORA")},
    {48, 2, kStandard, Value::Field("ENDERECO_TRANSPORTADORA")},
    {48, 70, kStandard, Value::Field("CIDADE_TRANSPORTADORA")},
    {48, 97, kStandard, Value::Field("UF_TRANSPORTADORA")},
    {48, 105, kStandard, Value::Field("INSCRICAO_ESTADUAL_TRANSP")},
    {50, 11, kStandard, Value::Field("QUANTIDADE_VOLUMES").WhenNotZero()},
    {50, 20, kStandard, Value::Field("ESPECIE_VOLUMES")},
    {50, 51, kStandard, Value::Field("MARCA")},
    {50, 105, kStandard, Value::Field("PESO_BRUTO").Mask("###.00")},
    {50, 138, kStandard, Value::Field("PESO_LIQUIDO").Mask("###.00")},
    {51, 23, kStandard, Value::Derived(Pedido)},
};

// The lines a body text moves down: one per carriage return (line feeds are dropped).
int QuebrasDeLinha(const std::string& texto) { return static_cast<int>(std::count(texto.begin(), texto.end(), '\r')); }

// The pieces of an observation that come out not empty.
int PecasImpressas(const std::string& observacao) {
  // A piece counts as soon as the joined text reaches its first character: a length of 200 passes
  // 1 and 144 but not 287, giving two rows, and an empty text gives none.
  const int tamanho = Length(JuntaLinhas(observacao));
  int pecas = 0;
  for (const layouts::TextPiece& peca : kPecasObservacao)
    if (tamanho >= peca.start) ++pecas;
  return pecas;
}

// Serves one note: line_ and linhas_ start at zero and are not reset, so the run builds a new
// object for each row of the selection.
class NotaVantorra {
 public:
  // The number is read from the form once, here, so it must already be settled. note_ has to stay
  // declared before context_, which is initialised from it.
  NotaVantorra(print::TRDprint& printer, TF_Nota_Faturada& form)
      : printer_(printer),
        form_(form),
        note_(form.Q_Imprime_Nota),
        context_{note_, nullptr, {layouts::NumeroNotaImpresso(form.numero_nota_inicial, false), kExpandido}} {}

  // Places the note; false when its body needs more rows than the form holds (the page is placed
  // all the same).
  bool Imprime(bool marca) {
    layouts::PrintPlacements(printer_, kCabecalho, context_, note_);
    suframa_ = layouts::SuframaValida(note_);
    AbreItens();
    layouts::PreparaObservacoesNota(form_);
    // The rows are counted ahead because the renumbering must come before ImprimeTitulos reads the
    // receivables, and at that moment linhas_ is still zero. Both queries the count walks through
    // were prepared just above.
    const bool cabe = LinhasCorpo() <= kLinhasCorpo;
    // A note the form refuses keeps its receivables' numbers: it is not recorded under this one.
    if (marca && cabe) layouts::RenumeraTitulosNota(form_);
    ImprimeTitulos();
    ImprimeItens();
    // Leaves one blank line between items and observations; it is not added to linhas_, which
    // counts used rows only.
    ++line_;
    ImprimeObservacoes();
    if (linhas_ < 12) ++line_;
    const double frete = NumeroCampo(note_, "FRETE");
    if (frete > 0) {
      ++linhas_;
      printer_.Imp(line_, 11, "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ " +
                                  FormatFloat("#,###,##0.00", frete));
    }
    // Decided on the rows really placed, freight clause included. A refused note leaves here
    // without totals and transport.
    if (linhas_ > kLinhasCorpo) return false;
    // The loop in ImprimeItens ran past the end; the freight lookup needs the cursor on the last
    // item row, whose freight type it reads.
    if (!form_.Q_Item_Nota.IsEmpty()) form_.Q_Item_Nota.Last();
    layouts::ReabreParametrosEFrete(form_);
    layouts::PrintPlacements(printer_, kTotais, context_, note_);
    // Must follow ReabreParametrosEFrete, which prepares the freight this value comes from.
    printer_.Imp(43, 19, layouts::FreteImpresso(form_));
    layouts::PrintPlacements(printer_, kTransporte, context_, note_);
    return true;
  }

 private:
  // Q_Item_Nota runs the statement kept in Q_Item_Nota_Frig. The query is closed before its text
  // changes, and the parameter is set afterwards because it belongs to the new statement.
  void AbreItens() {
    data::Query& itens = form_.Q_Item_Nota;
    itens.Close();
    itens.SQL.SetText(form_.Q_Item_Nota_Frig.SQL.Text());
    itens.ParamByName("sequencial_nota_saida").SetValue(note_.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
    itens.Open();
  }

  // The body rows the note will use: its item rows, their text lines, the observation pieces and
  // the freight clause.
  int LinhasCorpo() {
    // Three product rows, a text row with two carriage returns, an observation of 200 characters
    // and a freight charge make 3 + 3 + 2 + 1 = 9 rows. Moving both cursors does no harm, as the
    // printing loops start again with First.
    int linhas = 0;
    data::Query& itens = form_.Q_Item_Nota;
    for (itens.First(); !itens.Eof(); itens.Next())
      linhas += 1 + QuebrasDeLinha(itens.FieldByName("OBSERVACAO_CORPO").AsString());
    data::Query& observacao = form_.Q_Observacao;
    for (observacao.First(); !observacao.Eof(); observacao.Next())
      linhas += PecasImpressas(observacao.FieldByName("OBSERVACAO").AsString());
    return linhas + (NumeroCampo(note_, "FRETE") > 0 ? 1 : 0);
  }

  // The receivables side by side from line 18, ten blanks apart, wrapping before column 146.
  void ImprimeTitulos() {
    line_ = 18;
    int coluna = 1;
    data::Query& fatura = form_.Q_Fatura;
    fatura.Close();
    fatura.ParamByName("Sequencial_Nota_Saida").SetValue(note_.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
    fatura.Open();
    for (fatura.First(); !fatura.Eof(); fatura.Next()) {
      const std::string titulo = fatura.FieldByName("NUMERO_TITULO").AsString() + "  " +
                                 fatura.FieldByName("DATA_VENCIMENTO").AsString() + "  " +
                                 FormatFloat(kMoney, NumeroCampo(fatura, "VALOR"));
      // With texts of 30 characters the columns run 1, 41, 81; at 121 the sum is 151, over 146, so
      // the fourth one opens the next line at column 1.
      if (Length(titulo) + coluna > 146) {
        ++line_;
        coluna = 1;
      }
      printer_.Imp(line_, coluna, titulo);
      coluna += Length(titulo) + 10;
    }
    fatura.Close();
  }

  void ImprimeItens() {
    // One less than the first item line, because the loop moves down before it prints.
    line_ = 21;
    data::Query& itens = form_.Q_Item_Nota;
    for (itens.First(); !itens.Eof(); itens.Next()) {
      ++line_;
      ++linhas_;
      // A product code makes a product row; with neither code nor body text, the row shows its
      // description and a positive total; otherwise the body text prints.
      if (!itens.FieldByName("CODIGO_PRODUTO").IsNull()) {
        layouts::PrintLine(printer_, line_, kProduto, NoteContext{note_, &itens, context_.number}, itens);
        // The rate stays off the whole note when SuframaValida held for it, so suframa_ must be
        // set before the items print.
        if (!suframa_) printer_.Imp(line_, 145, FormatFloat("#0.0", NumeroCampo(itens, "ALIQUOTA_ICMS")));
      } else if (itens.FieldByName("OBSERVACAO_CORPO").IsNull()) {
        printer_.Imp(line_, 9, Copy(itens.FieldByName("DESCRICAO").AsString(), 1, 40));
        const double total = NumeroCampo(itens, "TOTAL_ITEM");
        if (total > 0) printer_.Imp(line_, 135, layouts::PreencheEsquerda(FormatFloat(kMoney, total), 10));
      } else {
        const std::string texto = itens.FieldByName("OBSERVACAO_CORPO").AsString();
        // The row itself was counted at the top of the loop, so only its carriage returns are
        // added.
        linhas_ += QuebrasDeLinha(texto);
        layouts::ImprimeTextoEmLinhas(printer_, texto, line_, 11);
        // line_ has moved with the text by now, so the discount stands beside the line the text
        // ended on.
        const double desconto = NumeroCampo(itens, "DESCONTO_SUFRAMA");
        if (desconto != 0) printer_.Imp(line_, 135, layouts::PreencheEsquerda(FormatFloat(kMoney, desconto), 10));
      }
    }
  }

  void ImprimeObservacoes() {
    data::Query& observacao = form_.Q_Observacao;
    for (observacao.First(); !observacao.Eof(); observacao.Next()) {
      // The rows used are taken from how far line_ moved, so the count follows what the helper
      // really printed.
      const int antes = line_;
      layouts::ImprimeTextoEmPartes(printer_, observacao.FieldByName("OBSERVACAO").AsString(), line_,
                                    kPecasObservacao);
      linhas_ += line_ - antes;
    }
  }

  print::TRDprint& printer_;
  TF_Nota_Faturada& form_;
  const data::DataSet& note_;
  NoteContext context_;
  bool suframa_ = false;
  int line_ = 0;
  int linhas_ = 0;
};

}  // namespace

void ImpressaoNotaSaidaVantorra(TF_Nota_Faturada** formVariable) {
  if (formVariable == nullptr || *formVariable == nullptr)
    throw Exception("A tela de notas faturadas precisa estar aberta.");
  TF_Nota_Faturada& form = **formVariable;
  print::TRDprint& printer = form.RDprint;
  // The coordinates in the tables above rely on this grid: 66 lines at six per inch fill an
  // 11-inch form, and 160 columns at 20 per inch take 8 inches.
  printer.TamanhoQteLinhas = 66;
  printer.TamanhoQteColunas = 160;
  printer.TamanhoQteLPP = print::TamanhoLPP::Seis;
  printer.FonteTamanhoPadrao = print::FonteTamanho::S20cpp;
  printer.UsaGerenciadorImpr = true;

  layouts::AbreSelecaoNotas(form);
  data::Query& selecao = form.Q_Imprime_Nota;
  // NotaVantorra reads this same query, so the cursor decides which note prints and must not move
  // until the note is marked.
  while (!selecao.Eof()) {
    printer.Abrir();
    // A cancelled dialog drops the job; the form's cancel handler ends the run.
    if (!printer.Setup()) Abort();
    const bool preview = printer.OpcoesPreview.Preview;
    // The print button is off in a preview, because a previewed note is not recorded as printed
    // and a copy printed from there would go unrecorded.
    printer.OpcoesPreview.BotaoImprimir = preview ? print::BotaoImprimir::Inativo : print::BotaoImprimir::Ativo;
    try {
      // Has to come before NotaVantorra is built, whose constructor copies the number into the
      // context.
      layouts::ObtemNumeroNota(form, false);
      // Receivables are renumbered only on a real print of a note whose status is not "I"; a
      // preview or a repeat leaves them alone.
      const bool marca = !preview && selecao.FieldByName("SITUACAO").AsString() != "I";
      if (!NotaVantorra(printer, form).Imprime(marca)) {
        MessageDlg("A nota possui mais itens que o permitido!", mtInformation, TMsgDlgButtons{mbOK});
        // Abort throws, so the handler below closes the job and the remaining notes of the
        // selection do not print.
        Abort();
      }
      layouts::MarcaNotaImpressaCategoria(form, preview);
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
