#include "layouts/engine/continued_form.h"

#include <type_traits>

#include "frame/korva_text.h"
#include "frame/utils/accents.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

namespace korva::layouts {
namespace {

// One note from numbering to write-back, with the run state its page-full step shares.
class NoteRun {
 public:
  NoteRun(const ContinuedFormLayout& layout, print::TRDprint& printer, const data::DataSet& note)
      : layout_(layout), printer_(printer), note_(note), context_{note, nullptr, {}} {}

  void Print() {
    const bool printedBefore = note_.FieldByName("SITUACAO").AsString() == "I";
    const double numero = ObtemNumeroNota(layout_.numbering, note_);
    context_.number = NumeroImpresso(layout_.numbering, numero);
    PrintPlacements(printer_, layout_.head, context_, note_);
    for (const HeadBlock& block : layout_.afterHead)
      std::visit([this](const auto& headBlock) { PrintBlock(printer_, headBlock, note_, line_); }, block);

    data::Query items;
    items.SQL.SetText(layout_.itemQuery);
    items.ParamByName("SEQ_NOTA").SetValue(note_.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsVariant());
    items.Open();
    noteLines_ = items.RecordCount();
    // The forms a note may take beyond its first: one per page-full of item rows, rounded up (a
    // counted body keeps its own page count).
    const int capacidade = layout_.itemLinesPerPage;
    pagesRemaining_ = capacidade > 0 ? (noteLines_ + capacidade - 1) / capacidade : 0;
    line_ = layout_.firstItemLine - (layout_.pageStepBeforeRow ? 1 : 0);
    const NoteContext itemContext{note_, &items, context_.number};
    if (layout_.countedBody) PrintCountedBody(*layout_.countedBody, items, itemContext);
    for (; !layout_.countedBody && !items.Eof(); items.Next()) {
      if (layout_.pageStepBeforeRow) QuebraPagina();
      if (!layout_.textRowField.empty() && items.FieldByName("CODIGO_PRODUTO").IsNull()) {
        if (!items.FieldByName(layout_.textRowField).IsNull())
          PrintTextRow(items.FieldByName(layout_.textRowField).AsString());
        continue;
      }
      ++pageLines_;
      const DescriptionChunks& description = layout_.description;
      const std::string text = JuntaLinhas(RetiraAcentos(items.FieldByName(description.field).AsString()));
      const bool productLine = description.textLength == 0 || IsProductLine(items, text);
      PrintLine(printer_, line_, layout_.everyLineColumns, itemContext, items);
      if (productLine) {
        PrintLine(printer_, line_, layout_.itemColumns, itemContext, items);
        carried_ += items.FieldByName(layout_.itemTotalField).AsFloat();
      }
      PrintDescription(text, productLine ? description.length : description.textLength);
      if (!layout_.pageStepBeforeRow) QuebraPagina();
    }

    for (const FootBlock& block : layout_.foot) {
      if (const auto* placements = std::get_if<std::vector<Placement>>(&block))
        PrintPlacements(printer_, *placements, context_, note_);
      else if (const auto* chunks = std::get_if<TextChunks>(&block))
        PrintTextChunks(printer_, *chunks, note_);
      else
        std::visit([this](const auto& frameBlock) { PrintFrameBlock(frameBlock); }, block);
    }

    if (!printedBefore) layout_.markPrinted(note_, numero);
  }

 private:
  template <typename Block>
  void PrintFrameBlock(const Block& block) {
    if constexpr (std::is_same_v<Block, std::vector<Placement>> || std::is_same_v<Block, TextChunks>) return;
    else PrintBlock(printer_, block, note_, line_);
  }

  void PrintCountedBody(const CountedBody& body, data::Query& items, const NoteContext& itemContext) {
    line_ = body.lineAfterHead;
    for (; !items.Eof(); items.Next()) {
      NextCountedLine(body);
      PrintLine(printer_, line_, layout_.itemColumns, itemContext, items);
      carried_ += items.FieldByName(layout_.itemTotalField).AsFloat();
      const DescriptionChunks& description = layout_.description;
      const std::string text = JuntaLinhas(RetiraAcentos(items.FieldByName(description.field).AsString()));
      PrintText(printer_, line_, description.column, Copy(text, 1, description.length), description.font);
      PrintCountedPieces(body, text, description.length, description.column, 1);
    }
    for (const BodyText& text : body.texts) {
      if (const auto* pieces = std::get_if<BodyPieces>(&text)) {
        PrintCountedPieces(body, JuntaLinhas(note_.FieldByName(pieces->field).AsString()), pieces->length,
                           pieces->column, 0);
      } else if (const auto* group = std::get_if<IcmsGroupPieces>(&text)) {
        data::Query query;
        query.SQL.SetText(group->query);
        query.ParamByName("sequencial_nota").SetValue(note_.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsVariant());
        query.Open();
        for (; !query.Eof(); query.Next())
          PrintCountedPieces(body, JuntaLinhas(query.FieldByName("OBSERVACAO").AsString()), group->length,
                             group->column, 0);
      } else if (const auto& sentence = std::get<ClosingSentence>(text); sentence.applies(note_)) {
        NextCountedLine(body);
        PrintText(printer_, line_, sentence.column, sentence.text(note_), kStandard);
      }
    }
  }

  // The pieces of `text` from piece `first` on, each on a body line of its own, while the rest
  // is not blank.
  void PrintCountedPieces(const CountedBody& body, const std::string& text, int length, int column, int first) {
    for (int piece = first; !Trim(Copy(text, piece * length + 1)).empty(); ++piece) {
      NextCountedLine(body);
      PrintText(printer_, line_, column, Copy(text, piece * length + 1, length), kStandard);
    }
  }

  void NextCountedLine(const CountedBody& body) {
    ++line_;
    if (++pageLines_ <= body.linesPerPage) return;
    ContinuaNaProximaFolha(printer_, body.carry, carried_, line_, body.lineAfterHead + 1,
                           [this] { PrintPlacements(printer_, layout_.head, context_, note_); });
    pageLines_ = 2;
  }

  static bool IsProductLine(const data::DataSet& item, const std::string& description) {
    return item.FieldByName("QUANTIDADE").AsFloat() != 0 && item.FieldByName("TIPO").AsString() == "P" &&
           Length(description) <= 200;
  }

  void PrintDescription(const std::string& text, int length) {
    const DescriptionChunks& description = layout_.description;
    const std::vector<std::string> chunks = Chunks(text, length, description.maxChunks);
    for (size_t i = 0; i < chunks.size(); ++i) {
      if (i > 0) {
        ++pageLines_;
        ++noteLines_;
        QuebraPagina();
      }
      PrintText(printer_, line_, description.column, chunks[i], description.font);
    }
  }

  // A text row: the first line of the text on the row's own line, each line after a carriage
  // return on the next one after a page-full step (line feeds dropped); an empty text line
  // leaves its line empty.
  void PrintTextRow(const std::string& text) {
    --line_;
    std::string collected;
    for (const char c : text) {
      if (c == '\r') {
        QuebraPagina();
        ++pageLines_;
        ++noteLines_;
        if (!collected.empty()) PrintText(printer_, line_, 1, collected, kStandard);
        collected.clear();
      } else if (c != '\n') {
        collected += c;
      }
    }
    if (collected.empty()) return;
    ++pageLines_;
    ++line_;
    PrintText(printer_, line_, 1, collected, kStandard);
  }

  // The page-full step, after every item line and before every description continuation line.
  // Once the note has used the forms its item rows allow, a full page feeds none: the block goes
  // on on the same form.
  void QuebraPagina() {
    const int pageCapacity = layout_.itemLinesPerPage - (carryInPrinted_ ? 1 : 0);
    if (pageLines_ >= pageCapacity && noteLines_ > layout_.itemLinesPerPage) {
      carryPending_ = true;
      ++line_;
      PrintCarry(layout_.carryOut);
      if (pagesRemaining_ != 0) {
        PrintFill(printer_, layout_.fill);
        PrintPlacements(printer_, layout_.pageStub, context_, note_);
        printer_.Novapagina();
        PrintPlacements(printer_, layout_.head, context_, note_);
        line_ = layout_.continuationLine;
        pageLines_ = 0;
        --pagesRemaining_;
      }
    }
    ++line_;
    // A carried total of 0 or less opens no page: the line waits until the total grows.
    if (carryPending_ && carried_ > 0) {
      PrintCarry(layout_.carryIn);
      carryInPrinted_ = true;
      carryPending_ = false;
      ++line_;
    }
  }

  void PrintCarry(const CarryLine& carry) {
    PrintText(printer_, line_, carry.column, carry.text + FormatFloat(carry.mask, carried_), kStandard);
  }

  const ContinuedFormLayout& layout_;
  print::TRDprint& printer_;
  const data::DataSet& note_;
  NoteContext context_;

  int line_ = 0;
  int pageLines_ = 0;        // item lines on the current page
  int noteLines_ = 0;        // item lines of the note known so far
  int pagesRemaining_ = 0;   // further forms the note may still feed
  double carried_ = 0;       // total of the items printed so far
  bool carryPending_ = false;
  bool carryInPrinted_ = false;
};

}  // namespace

void ImprimeFormularioContinuo(const ContinuedFormLayout& layout, print::TRDprint& printer) {
  ImprimeNotas(layout.run, printer, [&](data::Query& note) { NoteRun(layout, printer, note).Print(); });
}

void ImprimeNotaFormularioContinuo(const ContinuedFormLayout& layout, print::TRDprint& printer,
                                   const data::DataSet& note) {
  NoteRun(layout, printer, note).Print();
}

}  // namespace korva::layouts
