/*
 * Prints the selected notes in one job, each on its own page, from a layout table that says where
 * the blocks go. ImprimeNotaSaidaFormulario sets up and opens the printer, walks Q_Imprime_Nota,
 * and for the current row prints the note, marks it and moves on. PrintNote and the shared steps
 * exchange data through the form's queries: a step opens one for the current note and later blocks
 * read it. The order inside PrintNote therefore matters. The running line number links the items,
 * the body remark and, where the layout asks for it, the observations.
 */
#include "layouts/outbound_invoice/outbound_form.h"

#include "frame/korva_lookups.h"
#include "invoicing/nota_faturada/f_nota_faturada.h"
#include "layouts/outbound_invoice/outbound_steps.h"
#include "layouts/outbound_invoice/text_lines.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

namespace korva::layouts {
namespace {

constexpr const char* kMoney = "###,###,##0.00";

print::TRDprint& Component(ComponentForm component, TF_Nota_Faturada& form) {
  switch (component) {
    case ComponentForm::RDprint: return form.RDprint;
    case ComponentForm::RDprint1: return form.RDprint1;
    case ComponentForm::RDprint4: return form.RDprint4;
  }
  return form.RDprint;
}

void Print(print::TRDprint& printer, const TextPosition& at, const std::string& text) {
  PrintText(printer, at.line, at.column, text, at.font);
}

// A closed or empty parameter query counts as 0, so a switch that cannot be read behaves as one
// set to 0.
int ParametroInteiro(const data::Query& parametros, const std::string& coluna) {
  if (!parametros.Active() || parametros.IsEmpty()) return 0;
  return parametros.FieldByName(coluna).AsInteger();
}

// Prints the wrapped lines of `text` from `line` on; returns the line after the last one used.
int PrintWrapped(print::TRDprint& printer, const WrappedBlock& block, int line, const std::string& text) {
  for (const std::string& part : QuebraTextoEmLinhas(text, block.width)) {
    if (block.lastLine == 0 || line <= block.lastLine) PrintText(printer, line, block.column, part, block.font);
    ++line;
  }
  return line;
}

// The first entry of the note's company settles the result. With `categoriaAbaixoDe` 100, category
// 99 gets the statement, while category 100 gets null and later entries of that company are not
// looked at.
const FooterStatement* Statement(const OutboundFormLayout& layout, const data::DataSet& note) {
  const int empresa = note.FieldByName("CODIGO_EMPRESA").AsInteger();
  const double categoria = note.FieldByName("CATEGORIA_PEDIDO_NOTA").AsFloat();
  for (const FooterStatement& statement : layout.footer) {
    if (statement.codigoEmpresa != empresa) continue;
    if (statement.categoriaAbaixoDe != 0 && categoria >= statement.categoriaAbaixoDe) return nullptr;
    return &statement;
  }
  return nullptr;
}

bool CobrancaPorBoleto(const data::DataSet& note) {
  data::Query especie;
  especie.SQL.SetText(
      "SELECT COUNT(*) QUANTIDADE FROM korva_ven.pedido P, korva_fin.especie_cobranca E "
      "WHERE P.SEQUENCIAL_PEDIDO = :pedido AND E.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA AND E.TIPO = 'CO'");
  // COUNT(*) yields one row even when nothing matches, so the result is read without an empty
  // test.
  especie.ParamByName("pedido").SetValue(note.FieldByName("SEQUENCIAL_PEDIDO").Value());
  especie.Open();
  return especie.FieldByName("QUANTIDADE").AsInteger() > 0;
}

// The line depends on whether a footer statement was printed, so PrintNote calls this after the
// footer. Dates are joined in query order, each followed by two blanks; without instalments only
// "Venc. " prints.
void PrintDueDates(print::TRDprint& printer, const DueDates& due, bool footerPrinted, TF_Nota_Faturada& form) {
  const data::DataSet& note = form.Q_Imprime_Nota;
  if (!CobrancaPorBoleto(note)) return;
  data::Query& fatura = form.Q_Fatura;
  fatura.Close();
  fatura.ParamByName("sequencial_nota_saida").SetValue(note.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
  fatura.Open();
  std::string text = "Venc. ";
  for (fatura.First(); !fatura.Eof(); fatura.Next()) text += fatura.FieldByName("DATA_VENCIMENTO").AsString() + "  ";
  PrintText(printer, footerPrinted ? due.lineWithFooter : due.lineWithoutFooter, due.column, text, due.font);
}

void PrintNote(const OutboundFormLayout& layout, print::TRDprint& printer, TF_Nota_Faturada& form,
               const std::string& calculoFaturamento) {
  const data::DataSet& note = form.Q_Imprime_Nota;
  // Called once a note, before anything is printed: with controla_formulario 0 the call draws a
  // new number, and the write-back later records that same number from the form.
  const double numero = ObtemNumeroNota(form, layout.skipZeroed);
  const NoteContext context{note, nullptr, {NumeroNotaImpresso(numero, layout.lastSixWhenLonger), kStandard}};

  // Mark, number and head.
  Print(printer, layout.mark, "XX");
  for (const TextPosition& at : layout.numbers) Print(printer, at, context.number.text);
  PrintPlacements(printer, layout.head, context, note);
  if (layout.serverTime) Print(printer, *layout.serverTime, Copy(TimeToStr(DataServidor()), 1, 5));
  if (ParametroInteiro(form.Q_Parametros, "UTILIZA_SELO_FISCAL") == 1)
    Print(printer, layout.fiscalSeal, "ESTA NF ACOMPANHA SELO FISCAL N. " + note.FieldByName("SELO_FISCAL").AsString());

  // Items, one line each, no page break.
  PreparaItensNota(form, calculoFaturamento, layout.perItemMethod);
  data::Query& itens = form.Q_Item_Nota;
  int line = layout.firstItemLine;
  int count = 0;
  for (; !itens.Eof(); itens.Next(), ++line, ++count) {
    const NoteContext itemContext{note, &itens, context.number};
    PrintLine(printer, line, layout.itemColumns, itemContext, itens);
  }
  // With 9 items the remark starts at `bodyLineBelowTen`; with 10 no branch applies and `line`
  // stays at `firstItemLine` + 10.
  if (count < 10)
    line = layout.bodyLineBelowTen;
  else if (count == 11 || count == 12)
    line = layout.bodyLineElevenTwelve;
  else if (count > 12)
    line = layout.bodyLineAboveTwelve;

  PreparaObservacoesNota(form);
  if (!note.FieldByName("OBSERVACOES_CORPO").IsNull())
    line = PrintWrapped(printer, layout.body, line, note.FieldByName("OBSERVACOES_CORPO").AsString());
  // Runs after the item loop because Q_Frete is opened with the freight type of the row on which
  // the loop left the item query. The freight and net weight below read what is reopened here.
  ReabreDadosNota(form);
  if (!note.FieldByName("OBSERVACOES").IsNull())
    Print(printer, layout.remarks, note.FieldByName("OBSERVACOES").AsString());

  // Totals and transport.
  PrintPlacements(printer, layout.totals, context, note);
  // Freight is hidden only when both conditions hold: with the parameter at 0, a Q_Frete row of
  // type 1 still prints FRETE, while type 2 or no row prints "0,00".
  const bool freteOculto = ParametroInteiro(form.Q_Parametros, "IMPRIME_FRETE_NOTA") == 0 &&
                           (form.Q_Frete.IsEmpty() || form.Q_Frete.FieldByName("TIPO_FRETE").AsFloat() != 1);
  Print(printer, layout.freight, freteOculto ? "0,00" : FormatFloat(kMoney, note.FieldByName("FRETE").AsFloat()));
  PrintPlacements(printer, layout.transport, context, note);
  // After the loop the query still stands on the last item: quantity 1 prints ESPECIE_VOLUMES, 3
  // prints "DIVERSOS", and a note without items counts as 0.
  const double quantidade = itens.IsEmpty() ? 0 : itens.FieldByName("QUANTIDADE").AsFloat();
  Print(printer, layout.volumeSpecies, quantidade <= 1 ? note.FieldByName("ESPECIE_VOLUMES").AsString() : "DIVERSOS");
  Print(printer, layout.netWeight, FormatFloat("###.000", form.Q_PesoNota.FieldByName("PESO_LIQUIDO").AsFloat()));

  // Observations, footer statements, due dates and stub.
  int observationLine = layout.observationsAfterBody ? line : layout.observations.line;
  data::Query& observacao = form.Q_Observacao;
  for (observacao.First(); !observacao.Eof(); observacao.Next())
    observationLine =
        PrintWrapped(printer, layout.observations, observationLine, observacao.FieldByName("OBSERVACAO").AsString());
  const FooterStatement* statement = Statement(layout, note);
  if (statement != nullptr) {
    int footerLine = layout.footerFirstLine.line;
    for (const std::string& text : statement->lines)
      PrintText(printer, footerLine++, layout.footerFirstLine.column, text, layout.footerFirstLine.font);
  }
  if (layout.dueDates) PrintDueDates(printer, *layout.dueDates, statement != nullptr, form);
  if (layout.taxBlock != nullptr) layout.taxBlock(printer, form);
  PrintPlacements(printer, layout.stub, context, note);
}

}  // namespace

void ImprimeNotaSaidaFormulario(const OutboundFormLayout& layout, TF_Nota_Faturada& form) {
  const std::string calculoFaturamento = ValorConfig("calculo_faturamento").AsString();
  if (layout.printerStep == PrinterStepForm::PrintDialog && !form.PrintDialog1->Execute()) return;
  print::TRDprint& printer = Component(layout.component, form);
  printer.TamanhoQteLinhas = layout.lines;
  printer.TamanhoQteColunas = layout.columns;
  printer.FonteTamanhoPadrao = layout.standardFont;
  printer.Abrir();
  // A cancelled setup discards the job; the component's cancel event usually ends the run
  // itself, and a component without one stops here.
  if (layout.printerStep == PrinterStepForm::Setup && !printer.Setup()) Abort();
  try {
    AbreSelecaoNotas(form);
    data::Query& selecao = form.Q_Imprime_Nota;
    while (!selecao.Eof()) {
      PrintNote(layout, printer, form, calculoFaturamento);
      // Marking reads the current row and the number PrintNote left in the form, so it must come
      // before Next.
      MarcaNotaImpressa(form);
      selecao.Next();
      // A page is started only when another note follows, so the job does not end on an empty
      // form.
      if (!selecao.Eof()) printer.Novapagina();
    }
    selecao.Close();
  } catch (...) {
    // What was placed goes out with the notes marked before the failure; a job left open would
    // take in the next run's pages.
    if (print::TRDprint::JobOpen()) printer.Fechar();
    throw;
  }
  printer.Fechar();
}

}  // namespace korva::layouts
