/*
 * Runs the selected notes one by one, opening a print job, placing the note's blocks, recording it
 * and closing the job before the next note starts. ImprimeNota drives the blocks in a fixed order,
 * because number, receivables, items and observations each feed what follows. The blocks share the
 * form's data sets, so a cursor moved or a statement replaced by one is seen by the next.
 * AreaItens carries the current line and the running count through the item area, and an overflow
 * found there discards the job and ends the run.
 */
#include "layouts/outbound_invoice/nota_por_job.h"

#include "frame/korva_lookups.h"
#include "frame/korva_text.h"
#include "frame/utils/accents.h"
#include "frame/utils/string_utils.h"
#include "invoicing/nota_faturada/f_nota_faturada.h"
#include "layouts/outbound_invoice/outbound_steps.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"

namespace korva::layouts {
namespace {

constexpr const char* kMoney = "###,###,##0.00";
constexpr int kMaximoLinhasPauta = 12;
constexpr int kDeslocamentoPauta = 24;

// A column the selection or item statement may lack reads as Null.
bool Nulo(const data::DataSet& row, const char* name) {
  const data::Field* field = row.FindField(name);
  return field == nullptr || field->IsNull();
}

std::string Dinheiro(double valor, int largura) { return PreencheEsquerda(FormatFloat(kMoney, valor), largura); }

// Where the item area stands: the line of the next placement and the item lines used so far.
struct AreaItens {
  int line;
  int linhas = 0;
};

// One observation cut into three pieces of 133 characters, one a line; the rest is not printed.
void ImprimeObservacao(print::TRDprint& printer, const std::string& text, int column, AreaItens& area) {
  const std::string texto = JuntaLinhas(text);
  // The starts are 1, 134 and 267, so at most 399 characters print. A text of 300 gives pieces of
  // 133, 133 and 34, and only pieces that hold text use a line.
  for (int start = 1; start <= 267; start += 133) {
    const std::string piece = Copy(texto, start, 133);
    if (piece.empty()) continue;
    printer.Imp(area.line, column, piece);
    ++area.line;
    ++area.linhas;
  }
}

// A body observation, one line a carriage-return-ended piece; the last piece stays on the
// current line.
void ImprimeObservacaoCorpo(print::TRDprint& printer, const std::string& text, int column, AreaItens& area) {
  std::string texto = RetiraAcentos(text);
  if (texto.find('\r') == std::string::npos) {
    printer.Imp(area.line, column, texto);
    return;
  }
  while (!texto.empty()) {
    texto = SubstituiTexto(texto, "\n", "");
    const std::size_t cr = texto.find('\r');
    if (cr == std::string::npos) {
      printer.Imp(area.line, column, texto);
      return;
    }
    printer.Imp(area.line, column, texto.substr(0, cr + 1));
    texto = texto.substr(cr + 1);
    ++area.line;
    ++area.linhas;
  }
}

// Reads the receivables afresh, so any renumbering has to be finished before this call for the new
// numbers to appear. The loop ends at whichever runs out first, the rows or the slots.
void ImprimeDuplicatas(print::TRDprint& printer, const DuplicataSlots& slots, TF_Nota_Faturada& form) {
  data::Query& fatura = form.Q_Fatura;
  fatura.Close();
  fatura.ParamByName("sequencial_nota_saida")
      .SetValue(form.Q_Imprime_Nota.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
  fatura.Open();
  std::size_t slot = 0;
  for (fatura.First(); !fatura.Eof() && slot < slots.columns.size(); fatura.Next(), ++slot) {
    const int column = slots.columns[slot];
    printer.Imp(slots.numberLine, column, AlinhaDireita(fatura.FieldByName("NUMERO_TITULO").AsString(), 20));
    printer.Imp(slots.dueLine, column, AlinhaDireita(fatura.FieldByName("DATA_VENCIMENTO").AsString(), 20));
    printer.Imp(slots.valueLine, column,
                AlinhaDireita(FormatFloat(kMoney, fatura.FieldByName("VALOR").AsFloat()), 20));
  }
}

// The row's kind follows from two columns: a product code makes it a product row, otherwise a body
// observation makes it an observation, and whatever remains is a text row. The caller has already
// moved to the row's line and counted it, so only the extra lines of a body observation are added
// to the area here.
void ImprimeItem(print::TRDprint& printer, const ItemColumns& columns, const NoteContext& context,
                 const data::DataSet& item, bool suframa, AreaItens& area) {
  const int line = area.line;
  if (!item.FieldByName("CODIGO_PRODUTO").IsNull()) {
    PrintLine(printer, line, columns.product, context, item);
    if (!suframa)
      printer.Imp(line, columns.rateColumn, FormatFloat("#0.0", item.FieldByName("ALIQUOTA_ICMS").AsFloat()));
    return;
  }
  if (Nulo(item, "OBSERVACAO_CORPO")) {
    const std::string descricao = item.FieldByName("DESCRICAO").AsString();
    // A description of "." stands for no text and is not printed, though the row keeps its line
    // and may still show an amount.
    if (descricao != ".") printer.Imp(line, columns.textColumn, Copy(descricao, 1, 40));
    const double total = item.FieldByName("TOTAL_ITEM").AsFloat();
    if (total > 0) printer.Imp(line, columns.amountColumn, Dinheiro(total, 10));
    return;
  }
  ImprimeObservacaoCorpo(printer, item.FieldByName("OBSERVACAO_CORPO").AsString(), columns.textColumn, area);
  const double desconto = Nulo(item, "DESCONTO_SUFRAMA") ? 0 : item.FieldByName("DESCONTO_SUFRAMA").AsFloat();
  // This uses area.line rather than the line saved at the start, because the observation may have
  // moved down; the discount belongs beside its last piece.
  if (desconto != 0) printer.Imp(area.line, columns.amountColumn, Dinheiro(desconto, 10));
}

// The note's ICMS lines by operation code under their heading, one row a line below it.
void ImprimeResumoIcms(print::TRDprint& printer, const IcmsSummary& summary, TF_Nota_Faturada& form) {
  data::Query& resumo = form.Q_Resumo;
  resumo.Close();
  resumo.ParamByName("SEQUENCIAL_NOTA_SAIDA").SetValue(form.Q_Imprime_Nota.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
  resumo.Open();
  int line = summary.headingLine;
  for (resumo.First(); !resumo.Eof(); resumo.Next()) {
    ++line;
    // Placed inside the loop so that a note without ICMS rows gets no heading; further rows write
    // the same text at the same position.
    printer.Imp(summary.headingLine, 97, "Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota");
    printer.Imp(line, 98, AlinhaDireita(resumo.FieldByName("CODIGO_NATUREZA_OPERACAO").AsString(), 7));
    printer.Imp(line, 104,
                AlinhaDireita(FormatFloat("#,###,##0.00", resumo.FieldByName("BASE_CALCULO").AsFloat()), 12));
    printer.Imp(line, 117, AlinhaEsquerda(resumo.FieldByName("OBSERVACAO").AsString(), 22));
    printer.Imp(line, 135,
                AlinhaDireita(FormatFloat("#,###,##0.00", resumo.FieldByName("IMPOSTO_DEBITADO").AsFloat()), 12));
    printer.Imp(line, 152, FormatFloat("##0.00", resumo.FieldByName("ALIQUOTA").AsFloat()));
  }
}

// The products whose pauta price exceeds their unit price. A column pair holds the lines from the
// one after the heading to the end line; the next pair stands 24 columns to the right.
void ImprimePauta(print::TRDprint& printer, const PautaBlock& pauta, TF_Nota_Faturada& form) {
  data::Query config("Data_Base");
  config.SQL.Add(pauta.configQuery);
  config.SQL.Add("  FROM korva.config_korva C");
  config.Open();
  const Variant tabela = config.IsEmpty() ? Variant::Null() : config.FieldByName("tabela_pauta").Value();
  // Rows per column pair, used below as a divisor, so endLine has to be greater than firstLine.
  const int linhasColuna = pauta.endLine - pauta.firstLine;
  data::Query& itens = form.Q_Item_Nota;
  data::Query& verifica = form.Q_VerificaPauta;
  int linhas = 0;
  for (itens.First(); !itens.Eof(); itens.Next()) {
    if (itens.FieldByName("CODIGO_PRODUTO").IsNull()) continue;
    verifica.Close();
    verifica.ParamByName("sequencial_produto").SetValue(itens.FieldByName("SEQUENCIAL_PRODUTO").Value());
    verifica.ParamByName("sequencial_tabela_preco").SetValue(tabela);
    verifica.Open();
    if (verifica.IsEmpty()) continue;
    const double preco = verifica.FieldByName("PRECO").AsFloat();
    if (preco <= itens.FieldByName("VALOR_UNITARIO").AsFloat()) continue;
    if (++linhas > kMaximoLinhasPauta) continue;
    if (linhas == 1) {
      printer.Imp(pauta.firstLine - 1, pauta.codeColumn, "Pauta Fiscal:");
      printer.Imp(pauta.firstLine, pauta.codeColumn, "Produto   Valor Pauta");
    }
    // With firstLine 60 and endLine 64 a pair holds four rows, on 61 to 64. The fifth product
    // returns to 61 with a shift of 24, and the twelfth prints on 64 with a shift of 48.
    const int line = pauta.firstLine + 1 + (linhas - 1) % linhasColuna;
    const int deslocamento = kDeslocamentoPauta * ((linhas - 1) / linhasColuna);
    printer.Imp(line, pauta.codeColumn + deslocamento, AlinhaDireita(itens.FieldByName("CODIGO_PRODUTO").AsString(), 7));
    printer.Imp(line, pauta.priceColumn + deslocamento, AlinhaDireita(FormatFloat("#,###,##0.00", preco), 12));
  }
}

// The item rows of the note: the meat-packing item statement of the screen, loaded into the
// item data set (which keeps it).
void AbreItens(TF_Nota_Faturada& form) {
  data::Query& itens = form.Q_Item_Nota;
  itens.Close();
  itens.SQL.SetText(form.Q_Item_Nota_Frig.SQL.Text());
  itens.ParamByName("sequencial_nota_saida").SetValue(form.Q_Imprime_Nota.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
  itens.Open();
  itens.First();
}

// Places one note on the open job; false when its item area overflowed (the message was shown).
bool ImprimeNota(const NotaPorJobLayout& layout, print::TRDprint& printer, TF_Nota_Faturada& form) {
  const data::DataSet& note = form.Q_Imprime_Nota;
  // Read before any later step touches the note; a note already marked "I" keeps its receivable
  // numbers on a reprint.
  const bool jaImpressa = note.FieldByName("SITUACAO").AsString() == "I";
  const double numero = ObtemNumeroNota(form, false);
  // The context's number carries the font of the first head placement that shows it, or the
  // standard font when the head has none.
  const FontSet fonteNumero = [&] {
    for (const Placement& placement : layout.head)
      if (placement.value.IsNoteNumber()) return placement.font;
    return kStandard;
  }();
  const NoteContext context{note, nullptr, {NumeroNotaImpresso(numero, false), fonteNumero}};
  PrintPlacements(printer, layout.head, context, note);
  const bool suframa = SuframaValida(note);

  // Precedes ImprimeDuplicatas, which would otherwise print the receivables as they stood before
  // the renumbering.
  if (!jaImpressa) RenumeraTitulosNota(form);
  ImprimeDuplicatas(printer, layout.duplicatas, form);

  AbreItens(form);
  data::Query& itens = form.Q_Item_Nota;
  AreaItens area{layout.lineBeforeItems};
  for (; !itens.Eof(); itens.Next()) {
    ++area.line;
    ++area.linhas;
    const NoteContext itemContext{note, &itens, context.number};
    ImprimeItem(printer, layout.items, itemContext, itens, suframa, area);
  }
  // The freight lookup reads the freight type of the last item row.
  if (!itens.IsEmpty()) itens.Last();

  // Leaves the last item's line for the first free one; linhas stays as it is because nothing has
  // been printed there yet.
  ++area.line;
  PreparaObservacoesNota(form);
  data::Query& observacao = form.Q_Observacao;
  for (observacao.First(); !observacao.Eof(); observacao.Next())
    ImprimeObservacao(printer, observacao.FieldByName("OBSERVACAO").AsString(), layout.observationColumn, area);

  // Item rows, extra body pieces and observation pieces all count. With a limit of 30, a count of
  // 30 passes and 31 stops the note.
  if (area.linhas > layout.itemLineLimit) {
    MessageDlg("A nota possui mais itens que o permitido!", mtInformation, TMsgDlgButtons{mbOK});
    return false;
  }

  ReabreDadosNota(form);
  PrintPlacements(printer, layout.totals, context, note);
  // Freight shows when the parameter is not 0 or the freight type is 1. A missing parameter reads
  // as 0, so the type alone then decides, and an empty freight query hides the value.
  const bool freteOculto = Parametro(form.Q_Parametros, "IMPRIME_FRETE_NOTA") == 0 &&
                           (form.Q_Frete.IsEmpty() || form.Q_Frete.FieldByName("TIPO_FRETE").AsFloat() != 1);
  if (freteOculto)
    PrintText(printer, layout.freight.line, layout.freight.column, "0,00", layout.freight.font);
  else
    PrintPlacements(printer, {layout.freight}, context, note);

  if (note.FieldByName("QUANTIDADE_VOLUMES").AsFloat() != 0) PrintPlacements(printer, {layout.volumes}, context, note);
  PrintPlacements(printer, layout.transport, context, note);
  if (layout.extraBlock != nullptr) layout.extraBlock(printer, note);

  // A valid SUFRAMA replaces both the ICMS summary and the pauta block. Otherwise a customer state
  // is required for either, and PERCENTUAL_BASE affects the summary only.
  if (suframa) {
    PrintPlacements(printer, {layout.suframa}, context, note);
  } else if (!Trim(note.FieldByName("UF_CLIENTE").AsString()).empty()) {
    if (layout.summary && Parametro(form.Q_Parametros, "PERCENTUAL_BASE") == 0)
      ImprimeResumoIcms(printer, *layout.summary, form);
    ImprimePauta(printer, layout.pauta, form);
  }
  if (layout.classificationLine)
    ImprimeClassificacoes(printer, *layout.classificationLine, layout.classificationComment, note,
                          {97, 113, 129, 145}, kStandard);
  return true;
}

}  // namespace

// DISTINCT gives one entry for items that share a classification. The whole list is returned; any
// limit is left to whoever prints it.
std::vector<Classificacao> ClassificacoesNota(const data::DataSet& note, const std::string& comentario) {
  data::Query classificacao("Data_Base");
  classificacao.SQL.Add(" SELECT " + comentario + " DISTINCT CF.Codigo_Classificacao Codigo_Classificacao, ");
  classificacao.SQL.Add("        CF.CODIGO_NCM Classificacao_Fiscal ");
  classificacao.SQL.Add("   FROM korva_fis.classificacao_fiscal CF, korva_ven.produto P, korva_ven.item_saida_produto I ");
  classificacao.SQL.Add("  WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA ");
  classificacao.SQL.Add("    AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO ");
  classificacao.SQL.Add("    AND CF.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL ");
  classificacao.SQL.Add("  ORDER BY 1, 2");
  classificacao.ParamByName("SEQ_NOTA").SetValue(note.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
  classificacao.Open();
  std::vector<Classificacao> entradas;
  for (; !classificacao.Eof(); classificacao.Next())
    entradas.push_back({classificacao.FieldByName("Codigo_Classificacao").AsString(),
                        classificacao.FieldByName("Classificacao_Fiscal").AsString()});
  return entradas;
}

void ImprimeClassificacoes(print::TRDprint& printer, int linha, const std::string& comentario,
                           const data::DataSet& note, const std::array<int, 4>& colunas, FontSet fonte) {
  const std::vector<Classificacao> entradas = ClassificacoesNota(note, comentario);
  // Entry 5, counted from 0, goes to linha + 1 at colunas[1].
  for (std::size_t entry = 0; entry < entradas.size() && entry < 8; ++entry)
    PrintText(printer, linha + static_cast<int>(entry / 4), colunas[entry % 4],
              entradas[entry].codigo + "-" + entradas[entry].ncm, fonte);
}

// A column absent from the statement also gives 0, so callers cannot tell a missing parameter from
// one set to 0.
double Parametro(const data::Query& parametros, const char* coluna) {
  if (!parametros.Active() || parametros.IsEmpty() || Nulo(parametros, coluna)) return 0;
  return parametros.FieldByName(coluna).AsFloat();
}

// The flag, the registration and the validity date must all be present and the flag not 0, so the
// date comparison never meets a Null validity.
bool SuframaValida(const data::DataSet& note) {
  if (Nulo(note, "VALIDA_SUFRAMA") || note.FieldByName("VALIDA_SUFRAMA").AsFloat() == 0) return false;
  if (Nulo(note, "SUFRAMA")) return false;
  if (Nulo(note, "DATA_VALIDADE_SUFRAMA")) return false;
  return note.FieldByName("DATA_EMISSAO").AsDateTime() <= note.FieldByName("DATA_VALIDADE_SUFRAMA").AsDateTime();
}

// The cuts are by position, so the input must be bare digits: "11222333444455" with type 'J' gives
// 11.222.333/4444-55, and "11122233344" with a person's type gives 111.222.333-44. Separators
// already present would shift each later group.
std::string DocumentoPessoa(const std::string& tipo, const std::string& cgc) {
  if (tipo == "E") return "00.000.000/0000-00";
  if (tipo == "J")
    return Copy(cgc, 1, 2) + "." + Copy(cgc, 3, 3) + "." + Copy(cgc, 6, 3) + "/" + Copy(cgc, 9, 4) + "-" +
           Copy(cgc, 13, 2);
  return Copy(cgc, 1, 3) + "." + Copy(cgc, 4, 3) + "." + Copy(cgc, 7, 3) + "-" + Copy(cgc, 10, 2);
}

void ImprimeNotaPorJob(const NotaPorJobLayout& layout, TF_Nota_Faturada& form) {
  print::TRDprint& printer = form.RDprint;
  printer.TamanhoQteLinhas = layout.page.lines;
  printer.TamanhoQteColunas = layout.page.columns;
  // The optional page settings are applied only when the layout gives them; otherwise the printer
  // component keeps the value it had.
  if (layout.page.linesPerInch) printer.TamanhoQteLPP = *layout.page.linesPerInch;
  printer.FonteTamanhoPadrao = layout.page.standardFont;
  if (layout.page.usaGerenciadorImpr) printer.UsaGerenciadorImpr = *layout.page.usaGerenciadorImpr;

  AbreSelecaoNotas(form);
  data::Query& selecao = form.Q_Imprime_Nota;
  while (!selecao.Eof()) {
    printer.Abrir();
    // A cancelled dialog drops the job; the form's cancel handler ends the run.
    if (!printer.Setup()) Abort();
    // Printing from the preview window is blocked because a previewed note is not recorded as
    // printed.
    printer.OpcoesPreview.BotaoImprimir =
        printer.OpcoesPreview.Preview ? print::BotaoImprimir::Inativo : print::BotaoImprimir::Ativo;
    // Abort raises an exception, so an overflow takes the same path as any failure: the job is
    // discarded and the rethrow ends the run. Notes whose jobs were closed earlier are unaffected.
    try {
      if (!ImprimeNota(layout, printer, form)) Abort();
      MarcaNotaImpressaCategoria(form, printer.OpcoesPreview.Preview);
    } catch (...) {
      // The note's job is not printed: its pages would go out without the note being recorded.
      printer.Descartar();
      throw;
    }
    selecao.Next();
    // Closing comes after the note has been recorded, so pages are released only for a note that
    // passed both steps.
    printer.Fechar();
  }
  selecao.Close();
}

}  // namespace korva::layouts
