#include "layouts/outbound_invoice/nota_ferunto.h"

#include "frame/korva_lookups.h"
#include "frame/korva_text.h"
#include "frame/utils/accents.h"
#include "frame/utils/string_utils.h"
#include "invoicing/nota_faturada/f_nota_faturada.h"
#include "layouts/outbound_invoice/nota_ferunto_rodape.h"
#include "layouts/outbound_invoice/nota_por_job.h"
#include "layouts/outbound_invoice/outbound_steps.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"

namespace korva::layouts {
namespace {

constexpr const char* kMoney = "###,###,##0.00";
constexpr int kFatiaExtenso = 80;

bool Nulo(const data::DataSet& row, const char* name) {
  const data::Field* field = row.FindField(name);
  return field == nullptr || field->IsNull();
}

double Valor(const data::DataSet& row, const char* name) { return Nulo(row, name) ? 0 : row.FieldByName(name).AsFloat(); }

std::string Dinheiro(double valor) { return AlinhaDireita(FormatFloat(kMoney, valor), 10); }

// One note of the run, from its number to its write-back. The body's current line and counted
// lines, and the running total of its items, are shared by the steps that print the body. While
// `contando_` the body is only counted: nothing reaches the printer.
class NotaFerunto {
 public:
  NotaFerunto(const NotaFeruntoLayout& layout, TF_Nota_Faturada& form, const std::string& estadoEmpresa)
      : layout_(layout),
        form_(form),
        printer_(form.RDprint),
        note_(form.Q_Imprime_Nota),
        estadoEmpresa_(estadoEmpresa),
        context_{note_, nullptr, {}} {}

  void Imprime(bool preview) {
    const bool jaImpressa = note_.FieldByName("SITUACAO").AsString() == "I";
    const double numero = ObtemNumeroNota(form_, false);
    context_.number = {NumeroNotaImpresso(numero, false), FontSet{Fonte::expandido}};
    Cabecalho();
    suframa_ = SuframaValida(note_);

    // The receivables take the new number only for a note that is recorded at the end: not a
    // preview, not a reprint, and not a note the sheet's row limit refuses (its number is never
    // kept, so its receivables must not take it).
    if (!preview && !jaImpressa && !Recusada()) RenumeraTitulosNota(form_);
    Titulos(Extenso());

    Corpo();
    ReabreDadosNota(form_, false);
    Rodape();
    MarcaNotaImpressaCategoria(form_, preview);
  }

 private:
  void Put(int line, int column, const std::string& text, FontSet font = kStandard) {
    if (!contando_ && !text.empty()) PrintText(printer_, line, column, text, font);
  }

  void Cabecalho() { PrintPlacements(printer_, layout_.head, context_, note_); }

  // The amount in words, kept in the form's extenso; the line of its last slice (its first line
  // when it printed nothing).
  int Extenso() {
    if (!layout_.words) return 0;
    const ValorPorExtenso& words = *layout_.words;
    form_.Extenso1.Value = Valor(note_, "VALOR_TOTAL");
    form_.extenso = UpperCase(form_.Extenso1.Text());
    std::string rest = form_.extenso;
    int line = words.line;
    int last = words.line;
    for (int slices = 0; !Trim(rest).empty() && (words.maxSlices == 0 || slices < words.maxSlices); ++slices) {
      Put(line, words.column, RetiraAcentos(Copy(rest, 1, kFatiaExtenso)));
      last = line++;
      rest = Copy(rest, kFatiaExtenso + 1);
    }
    return last;
  }

  void Titulos(int wordsLine) {
    data::Query& fatura = form_.Q_Fatura;
    fatura.Close();
    fatura.ParamByName("sequencial_nota_saida").SetValue(note_.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
    fatura.Open();
    fatura.First();
    for (const SlotTitulo& slot : layout_.receivables.slots) {
      if (fatura.Eof()) break;
      const int line = layout_.receivables.afterWords ? wordsLine + slot.line : slot.line;
      Put(line, slot.number, fatura.FieldByName("NUMERO_TITULO").AsString());
      Put(line, slot.dueDate, fatura.FieldByName("DATA_VENCIMENTO").AsString());
      Put(line, slot.value, Dinheiro(fatura.FieldByName("VALOR").AsFloat()));
      fatura.Next();
    }
    fatura.Close();
  }

  // True when the body takes more lines than a single sheet allows.
  bool Recusada() {
    if (layout_.sheet.rowLimit == 0) return false;
    contando_ = true;
    Corpo();
    contando_ = false;
    return linhas_ > layout_.sheet.rowLimit;
  }

  // The next body line: one line down and one more counted; on continued sheets a sheet that is
  // full carries its total to the next sheet first.
  void Avanca() {
    ++line_;
    ++linhas_;
    const FolhaCorpo& sheet = layout_.sheet;
    if (sheet.pageLimit == 0 || linhas_ <= sheet.pageLimit) return;
    if (!contando_)
      ContinuaNaProximaFolha(printer_, sheet.continuation, total_, line_, layout_.lineBeforeItems + 1,
                             [this] { Cabecalho(); });
    linhas_ = 2;
  }

  void Corpo() {
    line_ = layout_.lineBeforeItems;
    linhas_ = 0;
    total_ = 0;
    data::Query& itens = form_.Q_Item_Nota;
    itens.Close();
    itens.SQL.SetText(form_.Q_Item_Nota_Frig.SQL.Text());
    itens.ParamByName("sequencial_nota_saida").SetValue(note_.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
    itens.Open();
    for (itens.First(); !itens.Eof(); itens.Next()) {
      Avanca();
      Item(itens);
    }
    // The freight lookups read the freight type of the last item row.
    if (!itens.IsEmpty()) itens.Last();

    PreparaObservacoesNota(form_);
    data::Query& observacao = form_.Q_Observacao;
    for (observacao.First(); !observacao.Eof(); observacao.Next()) Observacao(observacao.FieldByName("OBSERVACAO").AsString());

    Frete();
    if (!contando_ && layout_.sheet.rowLimit > 0 && linhas_ > layout_.sheet.rowLimit) {
      MessageDlg("A nota possui mais itens que o permitido!", mtInformation, TMsgDlgButtons{mbOK});
      Abort();
    }
  }

  void Item(const data::DataSet& item) {
    const ColunasItem& columns = layout_.items;
    if (!item.FieldByName("CODIGO_PRODUTO").IsNull()) {
      if (!contando_) PrintLine(printer_, line_, columns.product, NoteContext{note_, &item, context_.number}, item);
      if (!suframa_) Put(line_, columns.rate, FormatFloat("#0.0", Valor(item, "ALIQUOTA_ICMS")));
      total_ += Valor(item, "TOTAL_ITEM");
      return;
    }
    if (Nulo(item, "OBSERVACAO_CORPO")) {
      Put(line_, columns.description, Copy(item.FieldByName("DESCRICAO").AsString(), 1, 50));
      const double totalItem = Valor(item, "TOTAL_ITEM");
      if (totalItem > 0) Put(line_, columns.descriptionTotal, Dinheiro(totalItem));
      total_ += totalItem;
      return;
    }
    TextoEmLinhas(item.FieldByName("OBSERVACAO_CORPO").AsString(), columns.bodyText);
    const double desconto = Valor(item, "DESCONTO_SUFRAMA");
    if (desconto != 0) Put(line_, columns.bodyDiscount, Dinheiro(desconto));
  }

  // A body text without accents and line feeds, one line a carriage-return-ended segment, the
  // first on the current line and each further one on a body line of its own.
  void TextoEmLinhas(const std::string& text, int column) {
    std::string rest = RetiraAcentos(text);
    std::erase(rest, '\n');
    for (bool first = true;; first = false) {
      const std::size_t cr = rest.find('\r');
      if (!first) Avanca();
      Put(line_, column, rest.substr(0, cr));
      if (cr == std::string::npos) return;
      rest.erase(0, cr + 1);
      if (rest.empty() && !layout_.finalReturnTakesLine) return;
    }
  }

  void Observacao(const std::string& text) {
    const std::string joined = JuntaLinhas(text);
    const int length = layout_.observationLength;
    for (int piece = 0; layout_.observationPieces == 0 || piece < layout_.observationPieces; ++piece) {
      const std::string rest = Copy(joined, piece * length + 1);
      if (Trim(rest).empty()) return;
      Avanca();
      Put(line_, layout_.observationColumn, Copy(rest, 1, length));
    }
  }

  void Frete() {
    AbreFreteNota(form_);
    const data::Query& frete = form_.Q_Frete;
    if (layout_.blankBeforeFreight && linhas_ < 19) ++line_;
    const double valor = Valor(note_, "FRETE");
    if (layout_.freight == FraseFrete::None || valor <= 0) return;
    Avanca();
    const int column = layout_.freightColumn;
    if (layout_.freight == FraseFrete::CifOuIcmsMs && estadoEmpresa_ == "MS") {
      const double aliquota = frete.IsEmpty() ? 0 : Valor(frete, "ALIQUOTA_ICMS");
      Put(line_, column, "Base Cálculo FRETE:");
      Put(line_, 30, AlinhaDireita(FormatFloat("#,###,##0.00", valor), 9));
      Put(line_, 42, "Valor ICMS Frete:");
      Put(line_, 58, AlinhaDireita(FormatFloat("##,##0.00", valor * aliquota / 100), 9));
      Put(line_, 67, " Aliq:");
      Put(line_, 74, FormatFloat("##0.00", aliquota));
      return;
    }
    Put(line_, column,
        "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ " +
            FormatFloat("#,###,##0.00", valor));
  }

  void Rodape() {
    PrintPlacements(printer_, layout_.totals, context_, note_);
    const bool freteOculto = Parametro(form_.Q_Parametros, "IMPRIME_FRETE_NOTA") == 0 &&
                             (form_.Q_Frete.IsEmpty() || Valor(form_.Q_Frete, "TIPO_FRETE") != 1);
    const Placement& box = layout_.freightBox;
    if (freteOculto)
      PrintText(printer_, box.line, box.column, "0,00", box.font);
    else
      PrintPlacements(printer_, {box}, context_, note_);
    PrintPlacements(printer_, layout_.transport, context_, note_);
    ImprimeProdutor(printer_, layout_.producer, form_.Q_Nota_Fiscal);

    if (suframa_) {
      PrintPlacements(printer_, {layout_.suframa}, context_, note_);
    } else if (!Trim(note_.FieldByName("UF_CLIENTE").AsString()).empty()) {
      if (Parametro(form_.Q_Parametros, "PERCENTUAL_BASE") == 0) ImprimeResumo(printer_, layout_.summary, form_);
      if (layout_.pauta) ImprimePautaFiscal(printer_, *layout_.pauta, layout_.comment, form_);
    }
    ImprimeClassificacoesNota(printer_, layout_.classifications, layout_.comment, note_);
    ImprimeMotorista(printer_, layout_.driver, layout_.comment, note_);
    PrintPlacements(printer_, layout_.stub, context_, note_);
    if (layout_.extraBlock != nullptr) layout_.extraBlock(printer_, form_, context_);
  }

  const NotaFeruntoLayout& layout_;
  TF_Nota_Faturada& form_;
  print::TRDprint& printer_;
  const data::DataSet& note_;
  const std::string& estadoEmpresa_;
  NoteContext context_;

  bool suframa_ = false;
  bool contando_ = false;
  int line_ = 0;
  int linhas_ = 0;
  double total_ = 0;
};

}  // namespace

void ImprimeNotaFerunto(const NotaFeruntoLayout& layout, TF_Nota_Faturada& form, const std::string& estadoEmpresa) {
  print::TRDprint& printer = form.RDprint;
  printer.TamanhoQteLinhas = layout.page.lines;
  printer.TamanhoQteColunas = layout.page.columns;
  if (layout.page.linesPerInch) printer.TamanhoQteLPP = *layout.page.linesPerInch;
  printer.FonteTamanhoPadrao = layout.page.standardFont;
  if (layout.page.usaGerenciadorImpr) printer.UsaGerenciadorImpr = *layout.page.usaGerenciadorImpr;

  AbreSelecaoNotas(form);
  data::Query& selecao = form.Q_Imprime_Nota;
  while (!selecao.Eof()) {
    printer.Abrir();
    // A cancelled dialog drops the job; the form's cancel handler ends the run.
    if (!printer.Setup()) Abort();
    const bool preview = printer.OpcoesPreview.Preview;
    printer.OpcoesPreview.BotaoImprimir = preview ? print::BotaoImprimir::Inativo : print::BotaoImprimir::Ativo;
    try {
      NotaFerunto(layout, form, estadoEmpresa).Imprime(preview);
    } catch (...) {
      // What was placed of the note goes out with the job; the notes before it are recorded.
      printer.Fechar();
      throw;
    }
    selecao.Next();
    printer.Fechar();
  }
  selecao.Close();
}

}  // namespace korva::layouts
