#include "layouts/notarel/inline_shape.h"

#include "frame/korva_text.h"
#include "frame/utils/number_utils.h"
#include "frame/utils/string_utils.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

namespace korva::layouts {
namespace {

class InlineShapeRun {
 public:
  InlineShapeRun(const InlineShapeLayout& layout, TF_CertificadoInspecao& form)
      : layout_(layout), form_(form), printer_(form.*layout.printer), report_(form.Q_Relatorio) {}

  void Run() {
    report_.First();
    consignee_ = Text("CONSIGNATARIO");
    emission_ = Date();
    l_ = P();
    while (!report_.Eof()) {
      if (l_ - P() == N()) PageBreak(true);
      PrintItem();
    }
    if (!form_.Memo1.Lines().empty() || l_ - P() < N()) {
      if (l_ - P() == N()) PageBreak(false);
      if (l_ != P()) {
        Print(l_, layout_.fillColumn, Replicar('*', layout_.fillLength), print::Fonte::normal);
        ++l_;
      }
    }
    FillMemo();
    PrintObservation();
    PrintClosingBlock(false);
  }

 private:
  int P() const { return layout_.firstItemLine; }
  int N() const { return layout_.blockLines; }
  std::string Text(const char* field) const { return report_.FieldByName(field).AsString(); }

  void Print(int line, int column, const std::string& text, print::Fonte font) {
    if (text.empty()) return;
    printer_.ImpF(line, column, text, print::FontSet(font));
  }

  void PrintItem() {
    const double peso = report_.FieldByName("PESO").AsFloat();
    const double quantidade = report_.FieldByName(layout_.quantityField).AsFloat();
    Print(l_, layout_.description, Text("DESCRICAO"), print::Fonte::comp17);
    Print(l_, layout_.weight, AlinhaDireita(FormatFloat(",0.000", peso), layout_.weightWidth), print::Fonte::comp17);
    Print(l_, layout_.quantity, AlinhaDireita(FormatFloat(",0.00", quantidade), layout_.quantityWidth),
          print::Fonte::comp17);
    Print(l_, layout_.packing, Text(layout_.packingField), print::Fonte::comp17);
    pageQuantidade_ += quantidade;
    pagePeso_ += peso;
    report_.Next();
    ++l_;
    form_.VerificaDiversos();
  }

  // The closing block of the full page and a new page with zero totals.
  void PageBreak(bool itemsFilled) {
    PrintClosingBlock(itemsFilled);
    l_ = P();
    printer_.Novapagina();
    pagePeso_ = 0;
    pageQuantidade_ = 0;
  }

  void FillMemo() {
    if (layout_.memoFillCount == 0) return;
    form_.Memo1.Text = Trim(form_.Memo1.Text) + ReplicarTexto(layout_.memoFillText, layout_.memoFillCount);
    std::vector<std::string> lines = form_.Memo1.Lines();
    if (static_cast<int>(lines.size()) <= layout_.memoKeepLines) return;
    lines.resize(static_cast<size_t>(layout_.memoKeepLines));
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "\r\n") + line;
    form_.Memo1.Text = text;
  }

  std::string MemoLine(const std::string& line) const {
    switch (layout_.memoLine) {
      case MemoLineRule::Justified:
        return " " + JustificaTexto(line, layout_.memoWidth);
    }
    return "";
  }

  void PrintObservation() {
    const std::vector<std::string> lines = form_.Memo1.Lines();
    for (size_t i = 0; i < lines.size(); ++i) {
      if (l_ - P() == N()) PageBreak(false);
      if (i == 0 || l_ == P()) Print(l_, layout_.labelColumn, "OBS:", layout_.labelFont);
      Print(l_, layout_.memoColumn, MemoLine(lines[i]), layout_.memoFont);
      ++l_;
    }
  }

  std::string Diversos(const std::string& value) const { return form_.ImprimeDiversos ? "DIVERSOS" : value; }

  std::string ElementText(const InlineElement& element) const {
    switch (element.text) {
      case InlineText::NotesRow:
        return Text("NOTAS");
      case InlineText::Series:
        return form_.edSerie.Text;
      case InlineText::WeightTotal:
        return AlinhaDireita(FormatFloat(",0.000", pagePeso_), element.width);
      case InlineText::QuantityTotal:
        return AlinhaDireita(FormatFloat(",0.00", pageQuantidade_), element.width);
      case InlineText::Grades:
        return form_.edGrau1.Text + " " + form_.edGrau2.Text;
      case InlineText::SenderRow:
        return Text("REMETENTE");
      case InlineText::Consignee:
        return Diversos(consignee_);
      case InlineText::OriginRow:
        return Text("ESTABELECIMENTO_ORIGEM");
      case InlineText::ShipperRow:
        return Text("EMBARCADOR");
      case InlineText::TransportMeans:
        return Text("MEIO_TRANSPORTE");
      case InlineText::Destination:
        return Diversos(Text("DESTINO"));
      case InlineText::SealTimeAlways:
        return TimeToStr(form_.AdrockDateTimeEdit3.Time);
      case InlineText::SealNumberSif:
        return Text("NUMERO_LACRE") + " / S.I.F " + Text("SIF");
      case InlineText::CopiesAlways:
        return FormatFloat("00", form_.edVias.Value);
      case InlineText::Day:
        return FormatDateTime("DD", emission_);
      case InlineText::Month:
        return MesPorExtenso(DecodificaDataHora(emission_).Mes);
      case InlineText::YearShort:
        return FormatDateTime("YY", emission_);
    }
    return "";
  }

  void PrintClosingBlock(bool itemsFilled) {
    for (const InlineElement& element : layout_.closing) {
      const int column = itemsFilled && element.fullPageColumn != 0 ? element.fullPageColumn : element.column;
      Print(element.line, column, ElementText(element), element.font);
    }
  }

  const InlineShapeLayout& layout_;
  TF_CertificadoInspecao& form_;
  print::TRDprint& printer_;
  data::Query& report_;
  int l_ = 0;
  double pagePeso_ = 0;
  double pageQuantidade_ = 0;
  std::string consignee_;
  TDateTime emission_ = 0;
};

}  // namespace

void ImprimeFormaEmLinha(const InlineShapeLayout& layout, TF_CertificadoInspecao& form) {
  InlineShapeRun(layout, form).Run();
}

}  // namespace korva::layouts
