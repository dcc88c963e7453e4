#include "layouts/engine/single_form.h"

#include "frame/korva_text.h"
#include "frame/utils/accents.h"
#include "frame/utils/string_utils.h"
#include "layouts/engine/text_chunks.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/print/amount_in_words.h"
#include "platform/ui/dialogs.h"

namespace korva::layouts {
namespace {

void OpenReceivables(data::Query& receivables, const std::string& sql, const data::DataSet& note) {
  receivables.SQL.SetText(sql);
  receivables.ParamByName("SEQUENCIAL_NOTA_SAIDA").SetValue(note.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsVariant());
  receivables.Open();
}

void PrintReceivables(print::TRDprint& printer, const ReceivableEntries& block, const data::DataSet& note) {
  data::Query receivables;
  OpenReceivables(receivables, block.query, note);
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

void PrintReceivables(print::TRDprint& printer, const ReceivableBoxes& block, const data::DataSet& note) {
  int line = 0;
  PrintBlock(printer, block, note, line);
}

void PrintReceivables(print::TRDprint& printer, const WordsThenReceivables& block, const data::DataSet& note) {
  print::TExtenso extenso;
  extenso.Value = note.FieldByName("VALOR_TOTAL").AsFloat();
  const std::string words = UpperCase(extenso.Text());
  int line = block.line;
  for (int piece = 0; piece < block.maxPieces; ++piece) {
    const std::string text = Copy(words, piece * block.length + 1, block.length);
    if (text.empty()) break;
    if (piece > 0) ++line;
    PrintText(printer, line, block.column, RetiraAcentos(text), kStandard);
  }
  data::Query receivables;
  OpenReceivables(receivables, block.query, note);
  for (int row = 0; row < block.maxRows && !receivables.Eof(); ++row, ++line, receivables.Next()) {
    PrintText(printer, line, block.numberColumn, receivables.FieldByName("numero_titulo").AsString(), kStandard);
    PrintText(printer, line, block.dateColumn, receivables.FieldByName("data_vencimento").AsString(), kStandard);
    PrintText(printer, line, block.valueColumn,
              AlinhaDireita(FormatFloat("###,###,##0.00", receivables.FieldByName("VALOR").AsFloat()), 10), kStandard);
  }
}

void PrintReceivables(print::TRDprint& printer, const ReceivableColumns& block, const data::DataSet& note) {
  data::Query receivables;
  OpenReceivables(receivables, block.query, note);
  for (size_t i = 0; i < block.columns.size() && !receivables.Eof(); ++i, receivables.Next()) {
    const int column = block.columns[i];
    PrintText(printer, block.line, column, AlinhaDireita(receivables.FieldByName("numero_titulo").AsString(), block.width),
              kStandard);
    PrintText(printer, block.line + block.dateBelow, column,
              AlinhaDireita(receivables.FieldByName("data_vencimento").AsString(), block.width), kStandard);
    PrintText(printer, block.line + block.valueBelow, column,
              AlinhaDireita(FormatFloat("###,###,##0.00", receivables.FieldByName("VALOR").AsFloat()), block.width),
              kStandard);
  }
}

void PrintPieces(print::TRDprint& printer, const PiecesFromLine& block, const data::DataSet& note) {
  int line = block.line;
  const auto print = [&](const std::string& text, int pieces) {
    for (const std::string& piece : Chunks(JuntaLinhas(text), block.length, pieces))
      PrintText(printer, line++, block.column, piece, kStandard);
  };
  if (block.sentence != nullptr) print(block.sentence(note), block.sentencePieces);
  if (!note.FieldByName(block.field).IsNull()) print(note.FieldByName(block.field).AsString(), block.fieldPieces);
}

void PrintItemList(print::TRDprint& printer, const ItemList& block, const NoteContext& context) {
  if (block.columns.empty()) return;
  data::Query items;
  items.SQL.SetText(block.query);
  items.ParamByName("SEQ_NOTA").SetValue(context.note.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsVariant());
  items.Open();
  const NoteContext itemContext{context.note, &items, context.number};
  int line = block.line;
  for (; !items.Eof(); items.Next()) PrintLine(printer, ++line, block.columns, itemContext, items);
}

void PrintNote(const SingleFormLayout& layout, print::TRDprint& printer, const data::DataSet& note) {
  const double numero = ObtemNumeroNota(layout.numbering, note);
  const NoteContext context{note, nullptr, NumeroImpresso(layout.numbering, numero)};
  PrintPlacements(printer, layout.head, context, note);
  std::visit([&](const auto& block) { PrintReceivables(printer, block, note); }, layout.receivables);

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
      for (const ItemDescription& description : layout.itemDescription) {
        const std::string text = JuntaLinhas(RetiraAcentos(items.FieldByName(description.field).AsString()));
        const std::vector<std::string> pieces = Chunks(text, description.length, description.maxChunks);
        for (size_t i = 0; i < pieces.size(); ++i) {
          if (i > 0) {
            ++line;
            ++bodyLines;
          }
          PrintText(printer, line, description.column, pieces[i], kStandard);
        }
      }
    }
  }

  ++line;
  for (const BodyTexts& body : layout.bodyTexts) {
    for (const std::string& text : body.texts(note)) {
      const std::vector<std::string> pieces = Chunks(text, body.length, body.maxChunks);
      for (size_t i = 0; i < pieces.size(); ++i) {
        PrintText(printer, line, i > 0 && body.laterColumn != 0 ? body.laterColumn : body.column, pieces[i], kStandard);
        ++line;
        ++bodyLines;
      }
    }
  }
  if (bodyLines < layout.spacerBelow) ++line;
  if (layout.closing.applies != nullptr && layout.closing.applies(note)) {
    ++bodyLines;
    PrintText(printer, line, layout.closing.column, layout.closing.text(note), kStandard);
  }
  if (bodyLines > layout.bodyLimit) {
    MessageDlg(layout.limitMessage, mtInformation, {mbOK});
    Abort();
  }

  int footLine = 0;
  for (const SingleFormFoot& block : layout.foot) {
    if (const auto* placements = std::get_if<std::vector<Placement>>(&block)) {
      PrintPlacements(printer, *placements, context, note);
    } else if (const auto* pieces = std::get_if<PiecesFromLine>(&block)) {
      PrintPieces(printer, *pieces, note);
    } else if (const auto* list = std::get_if<ItemList>(&block)) {
      PrintItemList(printer, *list, context);
    } else if (const auto* taxLines = std::get_if<TaxLines>(&block)) {
      PrintBlock(printer, *taxLines, note, footLine);
    } else if (const auto* additional = std::get_if<AdditionalObservations>(&block)) {
      PrintBlock(printer, *additional, note, footLine);
    } else {
      PrintBlock(printer, std::get<FiscalClassifications>(block), note, footLine);
    }
  }
  if (note.FieldByName("SITUACAO").AsString() != "I") layout.markPrinted(note, numero);
}

}  // namespace

void ImprimeFormularioUnico(const SingleFormLayout& layout, print::TRDprint& printer) {
  ImprimeNotas(layout.run, printer, [&](data::Query& note) { PrintNote(layout, printer, note); });
}

}  // namespace korva::layouts
