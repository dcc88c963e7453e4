/*
 * Prints a certificate guide from an InlineShapeLayout, which supplies the positions, widths and
 * rules while the code here supplies the flow. A run prepares the printer, reads the reference
 * texts and the emission date from the first report row, prints the items page by page, then the
 * observation and a closing block. The current line, the page totals and the report cursor are
 * shared by all these steps, so their order matters. The form's memo serves as working text and is
 * put back after a completed run unless the layout keeps it.
 */
#include "layouts/notarel/inline_shape.h"

#include "frame/korva_text.h"
#include "frame/utils/number_utils.h"
#include "frame/utils/string_utils.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

namespace korva::layouts {
namespace {

// The state of one print. Lines are counted from the first item line, so l_ - P() is the number of
// lines used in the item area and N() is its capacity.
class InlineShapeRun {
 public:
  // The layout names its printer by a pointer to member, so the same code can drive whichever
  // printer of the form the layout picks.
  InlineShapeRun(const InlineShapeLayout& layout, TF_CertificadoInspecao& form)
      : layout_(layout), form_(form), printer_(form.*layout.printer), report_(form.Q_Relatorio) {}

  // Sets up, prints and cleans up. The cursor must be on the first row before the references, the
  // certificate observation and the emission date are taken, because each of them can read that
  // row.
  void Run() {
    // Set before the layout's enter hook, so a hook that chooses its own pitch has the last word.
    if (layout_.pitch) printer_.FonteTamanhoPadrao = *layout_.pitch;
    if (layout_.observation == InlineObservation::Foot) ComposeFoot();
    if (layout_.enter) layout_.enter(form_);
    report_.First();
    TakeReferences();
    // A kept memo is printed as it stands: nothing is joined to it, nothing is restored, and the
    // DIVERSOS flags are not cleared on this path.
    if (layout_.memo == InlineMemo::Kept) {
      TakeEmission();
      PrintGuide();
      return;
    }
    // Must come before the join, which overwrites the memo; FillMemo may change it again later,
    // and the one saved copy undoes both.
    SaveMemo();
    try {
      JoinCertificateObservation();
      TakeEmission();
      PrintGuide();
    } catch (const Exception&) {
      // The failure path puts back the trimmed text whatever the memo mode, leaves the DIVERSOS
      // flags alone and passes the error on to the caller.
      if (layout_.restoreOnFailure) form_.Memo1.Text = Trim(savedMemo_);
      throw;
    }
    form_.Memo1.Text = savedMemo_;
    if (layout_.clearDiversos) {
      form_.ChecouDiversos = false;
      form_.ImprimeDiversos = false;
    }
  }

 private:
  // Walks the report once. Breaks are decided before an item is printed, so a page that the last
  // item fills exactly is closed by the final block and not by a break followed by an empty page.
  void PrintGuide() {
    if (layout_.noteBreak) keptNote_ = report_.FieldByName("NOTAS").AsInteger();
    l_ = P();
    while (!report_.Eof()) {
      // Tested before the full-page check: CloseNote sets the line back to the top, so a note that
      // ends on a full page gets one closing block and not two.
      if (layout_.noteBreak && report_.FieldByName("NOTAS").AsInteger() != keptNote_) CloseNote();
      if (l_ - P() == N()) PageBreak(InlineBlock::Items);
      PrintItem();
      // Once only the foot's own lines are left, the whole foot is printed and the area is full,
      // so the next item breaks the page. With 20 lines and a foot of 3, this happens after item
      // 17. The text is then composed afresh for the following page.
      if (footLines_ > 0 && l_ - P() == N() - footLines_) {
        while (!foot_.empty()) PrintFootPiece();
        ComposeFoot();
      }
    }
    if (layout_.observation == InlineObservation::Foot) {
      EndFoot();
      return;
    }
    // A full page is left only when there is a memo to print. The fill line separates items from
    // observation, so it is skipped at the top of a page, where no item stands above it.
    if (!form_.Memo1.Lines().empty() || l_ - P() < N()) {
      if (l_ - P() == N()) PageBreak(InlineBlock::Other);
      if (l_ != P()) {
        Print(l_, layout_.fillColumn, Replicar('*', layout_.fillLength), print::Fonte::normal);
        ++l_;
      }
    }
    FillMemo();
    PrintObservation();
    PrintClosingBlock(InlineBlock::Other);
  }

  int P() const { return layout_.firstItemLine; }
  int N() const { return layout_.blockLines; }
  std::string Text(const char* field) const { return report_.FieldByName(field).AsString(); }

  // Empty texts are dropped here, which lets the callers pass optional fields without testing
  // them.
  void Print(int line, int column, const std::string& text, print::Fonte font) {
    if (text.empty()) return;
    printer_.ImpF(line, column, text, print::FontSet(font));
  }

  // A box holding only blanks counts as not typed, but a typed text is returned with its own
  // spaces.
  static std::string Override(const TCertEdit& edit, const std::string& value) {
    return Trim(edit.Text).empty() ? value : edit.Text;
  }

  void TakeReferences() {
    consignee_ = Text("CONSIGNATARIO");
    sender_ = Text("REMETENTE");
    shipper_ = Text("EMBARCADOR");
    const InlineReferences references = layout_.references;
    if (references == InlineReferences::Overrides || references == InlineReferences::OverridesPlant) {
      consignee_ = Override(form_.edit_consignatario, consignee_);
      sender_ = Override(form_.edit_remetente, sender_);
      shipper_ = Override(form_.edit_embarcador, shipper_);
    }
    // Runs after the overrides, so for a guide of the plant itself the plant's sender and shipper
    // replace typed ones.
    if (references == InlineReferences::OverridesPlant || references == InlineReferences::ReportPlant) TakePlant();
  }

  // A typed date of zero means that none was typed.
  void TakeEmission() {
    const TDateTime digitada = form_.edit_data_emissao.Date;
    switch (layout_.emission) {
      case InlineEmission::Today:
        emission_ = Date();
        break;
      case InlineEmission::EditOrReport:
        emission_ = digitada > 0 ? digitada : report_.FieldByName("DATA_EMISSAO").AsDateTime();
        break;
      case InlineEmission::EditOrToday:
        emission_ = digitada > 0 ? digitada : Date();
        break;
      case InlineEmission::EditOrBilling:
        emission_ = digitada > 0 ? digitada : DataFaturamento().value_or(Date());
        break;
      case InlineEmission::ReportWhenBilled:
        // The billing date only decides here and is not printed itself: when there is one, the
        // row's emission date is taken, otherwise today. The typed date plays no part.
        emission_ = DataFaturamento() ? report_.FieldByName("DATA_EMISSAO").AsDateTime() : Date();
        break;
    }
  }

  // The billing date of the first row's company; none when the database gives none or fails
  // (a guide is never refused for it).
  std::optional<TDateTime> DataFaturamento() const {
    try {
      data::Query faturamento("Data_Base");
      faturamento.SQL.Add("SELECT Korva_ven.pkg_nota_saida.data_faturamento(" + Text("CODIGO_EMPRESA") +
                          ") Data_Faturamento   FROM dual ");
      faturamento.Open();
      if (faturamento.Eof() || faturamento.FieldByName("Data_Faturamento").IsNull()) return std::nullopt;
      return faturamento.FieldByName("Data_Faturamento").AsDateTime();
    } catch (const EDatabaseError&) {
      return std::nullopt;
    }
  }

  // A guide of the plant itself names the plant's company as sender and the plant's shipper text.
  // An installation that has not set the plant's name has no plant guides.
  void TakePlant() {
    const std::string planta = layout_.plant.name();
    // Compares the row's sender and not sender_, so text typed in the sender box cannot turn a
    // guide into a plant guide or stop it from being one.
    if (planta.empty() || Text("REMETENTE") != planta) return;
    data::Query empresa("Data_Base");
    empresa.SQL.Add("Select Razao_Social");
    empresa.SQL.Add("  from korva_fis.empresa");
    empresa.SQL.Add(" where codigo_empresa = " + std::to_string(layout_.plant.company));
    empresa.Open();
    sender_ = empresa.FieldByName("Razao_Social").AsString();
    shipper_ = layout_.plant.shipper();
  }

  // The foot observation: a line of "*", "Obs:" and the trimmed memo, and the number of pieces it
  // takes (none with an empty memo).
  void ComposeFoot() {
    const std::string memo = Trim(form_.Memo1.Text);
    foot_ = ReplicarTexto("*", layout_.footWidth) + "Obs:" + memo;
    // Division rounded up. With a width of 100, 100 stars, "Obs:" and a memo of 90 make 194
    // characters, and (194 + 99) / 100 gives 2 pieces.
    footLines_ = memo.empty() ? 0 : (Length(foot_) + layout_.footWidth - 1) / layout_.footWidth;
  }

  // One piece of the foot observation at the current line; a short rest is padded with "X" (an
  // exhausted text gives a whole line of them).
  void PrintFootPiece() {
    const int width = layout_.footWidth;
    // Padding to the full width also makes the cut below leave an empty text after the last piece,
    // which ends the loop in PrintGuide.
    if (Length(foot_) < width) foot_ += Replicar('X', width - Length(foot_));
    Print(l_, layout_.footColumn, form_.RemoveChar(Trim(Copy(foot_, 1, width))), print::Fonte::comp17);
    foot_ = Copy(foot_, width + 1);
    ++l_;
  }

  // After the last item: a fill line when there is no memo and the items left room, else the rest
  // of the observation and "X" lines down to the end of the item area; then the last block.
  void EndFoot() {
    if (Trim(form_.Memo1.Text).empty()) {
      if (l_ - P() > 0 && l_ - P() < N()) {
        Print(l_, layout_.fillColumn, Replicar('*', layout_.fillLength), print::Fonte::normal);
        ++l_;
      }
    } else {
      while (l_ - P() < N()) PrintFootPiece();
    }
    PrintClosingBlock(InlineBlock::Other);
  }

  void SaveMemo() {
    savedMemo_ = layout_.memo == InlineMemo::RestoredTrimmed ? Trim(form_.Memo1.Text) : form_.Memo1.Text;
  }

  // The memo is printed with the first row's certificate observation behind it.
  void JoinCertificateObservation() {
    const std::string observacao = Text("OBSERVACAO_CERTIFICADO");
    // A blank observation leaves the memo exactly as typed, without the trim that the join
    // applies.
    if (Trim(observacao).empty()) return;
    const std::string memo = layout_.joinTrimmedMemo ? Trim(form_.Memo1.Text) : form_.Memo1.Text;
    form_.Memo1.Text = Trim(memo + " " + observacao);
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
    // The cursor moves on before any break is considered, so a closing block printed at a break
    // reads its row fields from the item still to come.
    report_.Next();
    ++l_;
    form_.VerificaDiversos();
  }

  // The closing block of the full page and a new page with zero totals.
  void PageBreak(InlineBlock block) {
    // The block must be printed before the new page and before the zeroing, since it shows the
    // totals of the page being left.
    PrintClosingBlock(block);
    l_ = P();
    printer_.Novapagina();
    pagePeso_ = 0;
    pageQuantidade_ = 0;
  }

  // A change of note closes the page with the kept note's number and starts the next note's page.
  void CloseNote() {
    // The cursor already stands on the next note, so this kind of block takes its number from
    // keptNote_, which is updated only at the end.
    PrintClosingBlock(InlineBlock::Note);
    printer_.Novapagina();
    pagePeso_ = 0;
    pageQuantidade_ = 0;
    l_ = P();
    keptNote_ = report_.FieldByName("NOTAS").AsInteger();
  }

  // Pads the memo with the layout's fill text and cuts the result to a fixed number of lines, so
  // the observation has a steady height. A fill count of 0 turns this off, and in pieces mode an
  // empty memo stays empty.
  void FillMemo() {
    if (layout_.memoFillCount == 0) return;
    if (layout_.observation == InlineObservation::Pieces && form_.Memo1.Text.empty()) return;
    form_.Memo1.Text = Trim(form_.Memo1.Text) + ReplicarTexto(layout_.memoFillText, layout_.memoFillCount);
    std::vector<std::string> lines = form_.Memo1.Lines();
    if (static_cast<int>(lines.size()) <= layout_.memoKeepLines) return;
    lines.resize(static_cast<size_t>(layout_.memoKeepLines));
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "\r\n") + line;
    form_.Memo1.Text = text;
  }

  // Prints one line for each memo line, breaking the page when the area is full. Text and lines
  // are copied first, so the loop does not depend on the memo staying unchanged.
  void PrintObservation() {
    const std::vector<std::string> lines = form_.Memo1.Lines();
    const std::string whole = form_.Memo1.Text;
    int position = 1;
    for (size_t i = 0; i < lines.size(); ++i) {
      if (l_ - P() == N()) PageBreak(InlineBlock::Observation);
      // The label is repeated on the first line of each page the observation runs on to.
      if (i == 0 || l_ == P()) Print(l_, layout_.labelColumn, "OBS:", layout_.labelFont);
      if (layout_.observation == InlineObservation::Pieces) {
        // Pieces are cut from the whole text by position, while the memo's line count sets the
        // number of rounds. With a width of 100 and a limit of 250, the pieces at 1, 101 and 201
        // are printed; later rounds only advance the line.
        if (position < layout_.piecesBelow)
          Print(l_, layout_.footColumn, form_.RemoveChar(Trim(Copy(whole, position, layout_.footWidth))),
                layout_.memoFont);
        position += layout_.footWidth;
      } else {
        const std::string linha = layout_.memoCut ? Copy(lines[i], 1, layout_.memoWidth)
                                                  : JustificaTexto(lines[i], layout_.memoWidth);
        Print(l_, layout_.memoColumn, " " + linha, layout_.memoFont);
      }
      ++l_;
    }
  }

  std::string Diversos(const std::string& value) const { return form_.ImprimeDiversos ? "DIVERSOS" : value; }

  // Unlike Box, this returns an empty box as it is while the split is on, which leaves the field
  // blank.
  std::string Split(const TCertEdit& edit, const std::string& value) const {
    return form_.CheckBox2.Checked ? edit.Text : value;
  }

  // The box while the split is on and the box holds a text, else the row's value.
  std::string Box(const TCertEdit& edit, const std::string& value) const {
    return form_.CheckBox2.Checked && !edit.Text.empty() ? edit.Text : value;
  }

  // A width of 0 means no limit.
  static std::string Cut(const std::string& text, int width) { return width > 0 ? Copy(text, 1, width) : text; }

  // The setting is called when the element is printed, not when the layout is built. The Morvaldi
  // layout uses this to put its configured number behind "S.I.F.: ".
  static std::string FixedText(const InlineElement& element) {
    return std::string(element.fixed) + (element.setting ? element.setting() : "");
  }

  // Turns a closing element into its text. An empty result is how an element is left off the form,
  // because Print skips it.
  std::string ElementText(const InlineElement& element, InlineBlock block) const {
    switch (element.text) {
      case InlineText::NotesRow:
        // Only a change of note needs the kept number; the other blocks read the current row.
        return block == InlineBlock::Note ? std::to_string(keptNote_) : Text("NOTAS");
      case InlineText::Series:
        return form_.edSerie.Text;
      case InlineText::WeightTotal:
        return AlinhaDireita(FormatFloat(",0.000", pagePeso_), element.width);
      case InlineText::QuantityTotal:
        return AlinhaDireita(FormatFloat(",0.00", pageQuantidade_), element.width);
      case InlineText::Grades:
        return form_.edGrau1.Text + " " + form_.edGrau2.Text;
      case InlineText::Temperature:
        return "Temp.: " + form_.edGrau1.Text + " " + form_.edGrau2.Text;
      case InlineText::SenderRow:
        return Text("REMETENTE");
      case InlineText::SenderReference:
        return sender_;
      case InlineText::SenderBox:
        return Box(form_.edtRemetente, Text("REMETENTE"));
      case InlineText::SenderSplit:
        return Split(form_.edtRemetente, sender_);
      case InlineText::SenderPlant:
        return Split(form_.edtRemetente, Text("SIF_EMPRESA") + " - " + sender_);
      case InlineText::BrandPlant:
        return Split(form_.edtMarca, Text("NOME_FANTASIA") + " - S.I.F.: " + Text("SIF_EMPRESA"));
      case InlineText::BrandBox:
        return Box(form_.edtMarca, FixedText(element));
      case InlineText::Consignee:
        return Diversos(consignee_);
      case InlineText::OriginRowOrSif:
        return OrigemOuSif();
      case InlineText::OriginSplitOrSif:
        return Split(form_.edtEstabelecimentoOrigem, OrigemOuSif());
      case InlineText::OriginBox:
        return Box(form_.edtEstabelecimentoOrigem, Text("ESTABELECIMENTO_ORIGEM"));
      case InlineText::OriginRow:
        return Text("ESTABELECIMENTO_ORIGEM");
      case InlineText::OriginSplit:
        return Split(form_.edtEstabelecimentoOrigem, Text("ESTABELECIMENTO_ORIGEM"));
      case InlineText::ShipperRow:
        return Text("EMBARCADOR");
      case InlineText::ShipperPlant:
        return Split(form_.edtEmbarcador, Text("SIF_EMPRESA") + " - " + shipper_);
      case InlineText::ShipperReference:
        return shipper_;
      case InlineText::ShipperSplit:
        return Split(form_.edtEmbarcador, shipper_);
      case InlineText::ShipperBox:
        return Box(form_.edtEmbarcador, Text("EMBARCADOR"));
      case InlineText::ShippingPointRow:
        return Text("PONTO_EMBARQUE");
      case InlineText::ShippingPoint:
        return Cut(Split(form_.edtPontoEmbarque, Text("PONTO_EMBARQUE")), element.width);
      case InlineText::ShippingPointBox:
        return Cut(Box(form_.edtPontoEmbarque, Text("PONTO_EMBARQUE")), element.width);
      case InlineText::Fixed:
        return FixedText(element);
      case InlineText::TransportMeans:
        return Text("MEIO_TRANSPORTE");
      case InlineText::PlateRow:
        return Text("PLACA_VEICULO");
      case InlineText::Destination:
        return Diversos(Text("DESTINO"));
      case InlineText::CityRow:
        return Cut(Text("CIDADE"), element.width);
      case InlineText::CityCompany:
        return AlinhaDireita(form_.Q_Empresa.FieldByName("CIDADE").AsString(), element.width);
      case InlineText::SealTime:
        return form_.AdrockDateTimeEdit3.Time != 0 ? TimeToStr(form_.AdrockDateTimeEdit3.Time) : "";
      case InlineText::SealTimeAlways:
        // Prints a time of zero as well, where SealTime leaves the field blank.
        return TimeToStr(form_.AdrockDateTimeEdit3.Time);
      case InlineText::SealNumberSif:
        return Text("NUMERO_LACRE") + " / S.I.F " + Text("SIF");
      case InlineText::SealNumberSifSet:
        // Without a seal number the S.I.F. is dropped too, so the suffix never stands alone.
        return Text("NUMERO_LACRE").empty() ? "" : Text("NUMERO_LACRE") + " / S.I.F " + Text("SIF");
      case InlineText::Copies:
        return form_.edVias.Value > 0 ? FormatFloat("00", form_.edVias.Value) : "";
      case InlineText::CopiesAlways:
        return FormatFloat("00", form_.edVias.Value);
      case InlineText::CopiesText:
        return FloatToStr(form_.edVias.Value);
      case InlineText::Day:
        return FormatDateTime("DD", emission_);
      case InlineText::Month:
        return MesPorExtenso(DecodificaDataHora(emission_).Mes);
      case InlineText::YearShort:
        return FormatDateTime("YY", emission_);
      case InlineText::YearFull:
        return FormatDateTime("YYYY", emission_);
    }
    return "";
  }

  std::string OrigemOuSif() const {
    const std::string origem = Text("ESTABELECIMENTO_ORIGEM");
    return !origem.empty() ? origem : "S.I.F " + Text("SIF");
  }

  // Picks the first column that applies: the DIVERSOS one, then the one for the kind of break,
  // then the usual one. A 0 means the layout sets no special column, and blocks of the kinds Note
  // and Other have none of their own.
  int Column(const InlineElement& element, InlineBlock block) const {
    if (form_.ImprimeDiversos && element.diversosColumn != 0) return element.diversosColumn;
    if (block == InlineBlock::Items && element.itemBreakColumn != 0) return element.itemBreakColumn;
    if (block == InlineBlock::Observation && element.observationBreakColumn != 0) return element.observationBreakColumn;
    return element.column;
  }

  void PrintClosingBlock(InlineBlock block) {
    for (const InlineElement& element : layout_.closing)
      Print(element.line, Column(element, block), ElementText(element, block), element.font);
  }

  // The layout and the form are held by reference and must outlive the run.
  const InlineShapeLayout& layout_;
  TF_CertificadoInspecao& form_;
  print::TRDprint& printer_;
  data::Query& report_;
  int l_ = 0;
  // Totals of the current page, not of the guide; both kinds of page change set them back to zero.
  double pagePeso_ = 0;
  double pageQuantidade_ = 0;
  std::string consignee_, sender_, shipper_, savedMemo_;
  std::string foot_;
  // Stays 0 unless the layout has a foot observation with a memo, which switches off the foot test
  // in the item loop.
  int footLines_ = 0;
  int64_t keptNote_ = 0;
  TDateTime emission_ = 0;
};

}  // namespace

void ImprimeFormaEmLinha(const InlineShapeLayout& layout, TF_CertificadoInspecao& form) {
  // A fresh object for each call, so lines, totals and the kept note never carry over from an
  // earlier print.
  InlineShapeRun(layout, form).Run();
}

}  // namespace korva::layouts
