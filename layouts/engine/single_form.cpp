#include "layouts/engine/single_form.h"

#include "layouts/engine/text_chunks.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"

namespace korva::layouts {
namespace {

void PrintReceivables(print::TRDprint& printer, const ReceivableEntries& block, const data::DataSet& note) {
  data::Query receivables;
  receivables.SQL.SetText(block.query);
  receivables.ParamByName("SEQUENCIAL_NOTA_SAIDA").SetValue(note.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsVariant());
  receivables.Open();
  int line = block.line;
  int column = 1;
  for (; !receivables.Eof(); receivables.Next()) {
    const std::string entry = block.entry(receivables);
    const int length = static_cast<int>(Length(entry));
    if (length + column > block.lastColumn) {
      ++line;
      column = 1;
    }
    PrintText(printer, line, column, entry, kStandard);
    column += length + block.gap;
  }
}

void PrintNote(const SingleFormLayout& layout, print::TRDprint& printer, const data::DataSet& note) {
  const double numero = ObtemNumeroNota(layout.numbering, note);
  const NoteContext context{note, nullptr, NumeroImpresso(layout.numbering, numero)};
  PrintPlacements(printer, layout.head, context, note);
  PrintReceivables(printer, layout.receivables, note);

  int line = layout.lineBeforeItems;
  int bodyLines = 0;
  {
    data::Query items;
    items.SQL.SetText(layout.itemQuery);
    items.ParamByName("SEQ_NOTA").SetValue(note.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsVariant());
    items.Open();
    const NoteContext itemContext{note, &items, context.number};
    for (; !items.Eof(); items.Next()) {
      ++line;
      ++bodyLines;
      PrintLine(printer, line, layout.itemColumns, itemContext, items);
    }
  }

  ++line;
  for (const BodyTexts& body : layout.bodyTexts) {
    for (const std::string& text : body.texts(note)) {
      for (const std::string& piece : Chunks(text, body.length, body.maxChunks)) {
        PrintText(printer, line, body.column, piece, kStandard);
        ++line;
        ++bodyLines;
      }
    }
  }
  if (bodyLines < layout.spacerBelow) ++line;
  if (layout.closing.applies(note)) {
    ++bodyLines;
    PrintText(printer, line, layout.closing.column, layout.closing.text(note), kStandard);
  }
  if (bodyLines > layout.bodyLimit) {
    MessageDlg(layout.limitMessage, mtInformation, {mbOK});
    Abort();
  }

  PrintPlacements(printer, layout.foot, context, note);
  if (note.FieldByName("SITUACAO").AsString() != "I") layout.markPrinted(note, numero);
}

}  // namespace

void ImprimeFormularioUnico(const SingleFormLayout& layout, print::TRDprint& printer) {
  ImprimeNotas(layout.run, printer, [&](data::Query& note) { PrintNote(layout, printer, note); });
}

}  // namespace korva::layouts
