#include "layouts/notarel/avulso_shape.h"

#include "frame/utils/number_utils.h"
#include "frame/utils/string_utils.h"
#include "platform/base/datetime.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

namespace korva::layouts {
namespace {

constexpr int kObservationWidth = 126;

class AvulsoShapeRun {
 public:
  AvulsoShapeRun(const AvulsoShapeLayout& layout, TF_CertificadoInspecaoAvulsa& form)
      : layout_(layout), form_(form), printer_(form.RDprint1), rows_(form.Q_Certificado_Avulsa) {}

  void Run() {
    l_ = P();
    // Until a product prints, a continued page is marked on the last line of the item area.
    lastProductLine_ = P() + layout_.itemsPerPage - 1;
    rows_.First();
    consignee_ = form_.Edit2.Text;
    destination_ = form_.Edit4.Text;
    sender_ = form_.Edit13.Text;
    shipper_ = form_.Edit15.Text;
    PrintItems();
    const bool noMemo = form_.Memo1.Lines().empty();
    if (!(layout_.fullPageKeepsBlock && noMemo && l_ - P() >= layout_.itemsPerPage)) CloseItems();
    std::string observation = Trim(form_.Memo1.Text);
    if (!observation.empty()) observation = layout_.observationLabel + observation;
    PrintObservation(observation);
    PrintBlock();
  }

 private:
  int P() const { return layout_.firstItemLine; }

  void Print(int line, int column, const std::string& text, print::Fonte font) {
    if (text.empty()) return;
    printer_.ImpF(line, column, text, print::FontSet(font));
  }

  void PrintItems() {
    while (!rows_.Eof()) {
      if (l_ - P() == layout_.itemsPerPage) {
        PrintBlock();
        NewPage();
      }
      const double peso = rows_.FieldByName("PESO").AsFloat();
      const double volume = rows_.FieldByName("VOLUME").AsFloat();
      Print(l_, layout_.description, rows_.FieldByName("DESCRICAO").AsString(), print::Fonte::comp17);
      Print(l_, layout_.weight, AlinhaDireita(FormatFloat(",0.000", peso), 15), print::Fonte::comp17);
      Print(l_, layout_.volume, AlinhaDireita(FormatFloat(",0.00", volume), layout_.volumeWidth),
            print::Fonte::comp17);
      Print(l_, layout_.natureza, rows_.FieldByName("NATUREZA").AsString(), print::Fonte::comp17);
      pageVolume_ += volume;
      pagePeso_ += peso;
      rows_.Next();
      lastProductLine_ = l_;
      ++l_;
    }
  }

  // A page the items filled is closed before anything else prints; otherwise the items, if any,
  // end with the "*" line.
  void CloseItems() {
    if (l_ - P() == layout_.itemsPerPage) ClosePage();
    if (l_ != P()) {
      Print(l_, layout_.separatorColumn, Replicar('*', layout_.separatorLength), print::Fonte::normal);
      ++l_;
    }
  }

  // The observation in lines of 126 characters, the last one and the rest of the area padded with
  // "X". An observation the items left no room for starts on a new page rather than being lost.
  void PrintObservation(std::string observation) {
    const int limit = layout_.observationLimit;
    if (l_ - P() >= limit && observation.empty()) return;
    do {
      if (l_ - P() >= limit) ClosePage();
      if (Length(observation) < kObservationWidth)
        observation += ReplicarTexto("X", kObservationWidth - Length(observation));
      Print(l_, layout_.observationColumn, form_.RemoveChar(Trim(Copy(observation, 1, kObservationWidth))),
            print::Fonte::comp17);
      observation = Copy(observation, kObservationWidth + 1);
      ++l_;
    } while (Length(observation) > layout_.observationRest || l_ - P() < limit);
  }

  void ClosePage() {
    PrintBlock();
    if (layout_.continua) Print(lastProductLine_, 124, "CONTINUA...", print::Fonte::comp17);
    NewPage();
  }

  void NewPage() {
    l_ = P();
    printer_.Novapagina();
    pagePeso_ = 0;
    pageVolume_ = 0;
  }

  std::string Text(const AvulsoElement& element) const {
    switch (element.text) {
      case AvulsoText::NoteNumber:
        return form_.Edit8.Text;
      case AvulsoText::Series:
        return form_.Edit9.Text;
      case AvulsoText::WeightTotal:
        return AlinhaDireita(FormatFloat(",0.000", pagePeso_), element.width);
      case AvulsoText::VolumeTotal:
        return AlinhaDireita(FormatFloat(",0.00", pageVolume_), element.width);
      case AvulsoText::Grades:
        return form_.Edit10.Text + " " + form_.Edit11.Text;
      case AvulsoText::ShippingPoint:
        return form_.Edit12.Text;
      case AvulsoText::Sender:
        return sender_;
      case AvulsoText::Consignee:
        return consignee_;
      case AvulsoText::Origin:
        return form_.Edit14.Text;
      case AvulsoText::Shipper:
        return shipper_;
      case AvulsoText::Transport:
        return form_.Edit3.Text;
      case AvulsoText::Destination:
        return destination_;
      case AvulsoText::SealTime:
        return form_.Edit5.Text;
      case AvulsoText::SealNumberOrigin:
        return form_.Edit6.Text + " / " + form_.Edit14.Text;
      case AvulsoText::Copies:
        return form_.Edit7.Text;
      case AvulsoText::City:
        return form_.Q_Empresa.FieldByName("DESCRICAO_CIDADE").AsString();
      case AvulsoText::Fixed:
        return element.fixed;
      case AvulsoText::Day:
        return FormatDateTime("DD", Date());
      case AvulsoText::Month:
        return MesPorExtenso(DecodificaDataHora(Date()).Mes);
      case AvulsoText::Year:
        return FormatDateTime("YY", Date());
      case AvulsoText::YearFull:
        return FormatDateTime("YYYY", Date());
    }
    return "";
  }

  void PrintBlock() {
    for (const AvulsoElement& element : layout_.block) Print(element.line, element.column, Text(element), element.font);
  }

  const AvulsoShapeLayout& layout_;
  TF_CertificadoInspecaoAvulsa& form_;
  print::TRDprint& printer_;
  data::Query& rows_;
  int l_ = 0;
  int lastProductLine_ = 0;
  double pagePeso_ = 0;
  double pageVolume_ = 0;
  std::string consignee_, destination_, sender_, shipper_;
};

}  // namespace

void ImprimeFormaAvulsa(const AvulsoShapeLayout& layout, TF_CertificadoInspecaoAvulsa& form) {
  AvulsoShapeRun(layout, form).Run();
}

}  // namespace korva::layouts
