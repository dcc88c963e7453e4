/*
 * Prints the notes selected on the invoice screen, with a separate printer job for each note. The
 * entry function sets up the printer, stores the note number in the form and lets a NotaAbrunel
 * draw the current row: header, receivables, items, totals, transport data and stub. Tables fix
 * the position of the boxes, while the item loop works out its own lines and page breaks. The item
 * pass must come before the totals, because it leaves behind the page count and the last item row
 * that they depend on. A note is recorded before its job is closed, so a failure in drawing or
 * recording discards the job.
 */
#include "layouts/outbound_invoice/impressao_nota_saida_abrunel.h"

#include "frame/korva_lookups.h"
#include "frame/korva_text.h"
#include "frame/utils/string_utils.h"
#include "invoicing/nota_faturada/f_nota_faturada.h"
#include "layouts/outbound_invoice/nota_por_job.h"
#include "layouts/outbound_invoice/nota_por_job_blocos.h"
#include "layouts/outbound_invoice/outbound_steps.h"
#include "layouts/outbound_invoice/page_break.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

namespace korva {
namespace {

using layouts::kStandard;
using layouts::LineColumn;
using layouts::NoteContext;
using layouts::Placement;
using layouts::PrintText;
using layouts::Value;
using namespace layouts::blocos;

const layouts::FontSet kComp20{print::Fonte::comp20};
constexpr int kLinhasPorFolha = 20;
constexpr int kLinhaAntesItens = 31;

// A column that the query does not return counts as null, so callers need not know which columns a
// row has.
bool Nulo(const data::DataSet& row, const char* name) {
  const data::Field* field = row.FindField(name);
  return field == nullptr || field->IsNull();
}

// Null and missing both become 0, so the sums and comparisons below need no null check of their
// own.
double Numero(const data::DataSet& row, const char* name) { return Nulo(row, name) ? 0 : row.FieldByName(name).AsFloat(); }

// Padding on the left to 10 characters lines up the right edges of amounts that share a column.
std::string Dinheiro(double valor) { return layouts::PreencheEsquerda(FormatFloat(kMoney, valor), 10); }

// The time is read again whenever the header is drawn, so a later form of a long note can show a
// later time than the first.
std::string HoraServidor(const NoteContext&) { return FormatDateTime("hh:nn:ss", DataServidor()); }

// The gross weight is printed for a foreign customer only.
std::string PesoBruto(const NoteContext& context) {
  // The empty text leaves the gross weight box blank for the other customer types.
  if (context.note.FieldByName("TIPO_PESSOA").AsString() != "E") return {};
  return FormatFloat("###.00", Numero(context.note, "PESO_BRUTO"));
}

// Entries give line, column, font and value. The table is drawn once in Imprime and again by
// ImprimeItens after each page break.
const std::vector<Placement> kCabecalho = {
    {4, 110, kStandard, Value::Text("XX")},
    {4, 155, kStandard, Value::NoteNumber()},
    {11, 2, kStandard, Value::Field("DESCRICAO_NATUREZA_OPERACAO").Cut(40)},
    {11, 62, kStandard, Value::Derived(CodigoOperacao)},
    {15, 2, kStandard, Value::Field("NOME_CLIENTE")},
    {15, 110, kStandard, Value::Derived(DocumentoCliente)},
    {15, 151, kStandard, Value::Field("DATA_EMISSAO")},
    {17, 2, kStandard, Value::Field("ENDERECO_CLIENTE")},
    {17, 90, kStandard, Value::Field("BAIRRO_CLIENTE")},
    {17, 130, kStandard, Value::Field("CEP_CLIENTE")},
    {17, 151, kStandard, Value::Field("DATA_SAIDA")},
    {20, 2, kStandard, Value::Field("CIDADE_CLIENTE")},
    {20, 75, kStandard, Value::Field("FONE_CLIENTE")},
    {20, 103, kStandard, Value::Field("UF_CLIENTE")},
    {20, 115, kStandard, Value::Derived(InscricaoCliente)},
    {20, 152, kStandard, Value::Derived(HoraServidor)},
};

// These entries have a column but no line, since ImprimeItem supplies the line. The ICMS rate is
// not in the table because it depends on the note's Suframa status.
const std::vector<LineColumn> kProduto = {
    {1, kStandard, Value::Field("CODIGO_PRODUTO").Mask("#####").Width(5)},
    {11, kStandard, Value::Field("DESCRICAO").Cut(27)},
    {69, kStandard, Value::Field("PESO_LIQUIDO").Mask("##,###.000").Width(12)},
    {87, kStandard, Value::Field("CODIGO_CLASSIFICACAO").Cut(4)},
    {93, kStandard, Value::Field("CODIGO_SITUACAO_TRIBUTARIA")},
    {100, kStandard, Value::Field("CODIGO_UNIDADE_MEDIDA").Cut(3)},
    {103, kStandard, Value::Field("QUANTIDADE").Mask("##,###.000").Width(12)},
    {122, kStandard, Value::Field("VALOR_UNITARIO").Mask(kMoney).Width(9)},
    {145, kStandard, Value::Field("TOTAL_ITEM").Mask(kMoney).Width(10)},
};

const std::vector<Placement> kTotais = {
    {60, 3, kStandard, Value::Field("BASE_ICMS").Mask(kMoney).Width(10)},
    {60, 40, kStandard, Value::Field("IMPOSTO_ICMS").Mask(kMoney).Width(10)},
    {60, 145, kStandard, Value::Field("TOTAL_PRODUTOS").Mask(kMoney).Width(10)},
    {63, 40, kStandard, Value::Field("DESPESAS_ACESSORIAS").Mask(kMoney).Width(10)},
    {63, 110, kStandard, Value::Field("VALOR_TOTAL_IPI").Mask(kMoney).Width(10)},
    {63, 145, kStandard, Value::Field("VALOR_TOTAL").Mask(kMoney).Width(10)},
};

const std::vector<Placement> kTransporte = {
    {67, 2, kStandard, Value::Field("RAZAO_SOCIAL_TRANSPORTADORA")},
    {67, 89, kStandard, Value::Field("TIPO_FRETE")},
    {67, 105, kStandard, Value::Field("PLACA_VEICULO")},
    {67, 135, kStandard, Value::Derived(DocumentoTransportadora)},
    {69, 2, kStandard, Value::Field("ENDERECO_TRANSPORTADORA")},
    {69, 75, kStandard, Value::Field("CIDADE_TRANSPORTADORA")},
    {69, 124, kStandard, Value::Field("UF_TRANSPORTADORA")},
    {69, 135, kStandard, Value::Derived(InscricaoTransportadora)},
    {72, 6, kStandard, Value::Field("QUANTIDADE_VOLUMES")},
    {72, 30, kStandard, Value::Field("ESPECIE_VOLUMES")},
    {72, 50, kStandard, Value::Field("MARCA")},
    {72, 90, kStandard, Value::Derived(PesoBruto)},
    {72, 150, kStandard, Value::Field("PESO_LIQUIDO").Mask("###.00")},
};

// Drawn on each form of the note, by ImprimeItens before a page break and by Imprime on the last
// form.
const std::vector<Placement> kCanhoto = {
    {90, 80, kStandard, Value::Field("NOME_FANTAZIA")},
    {90, 132, kStandard, Value::Field("PLACA_VEICULO")},
    {90, 151, kStandard, Value::NoteNumber()},
};

// The total and transport boxes of a form whose items go on in the next one.
const std::vector<layouts::Fill> kAsteriscos = {
    {60, 3, 10},  {60, 40, 10},  {60, 77, 10},  {60, 115, 10}, {60, 145, 10},
    {63, 3, 10},  {63, 40, 10},  {63, 77, 10},  {63, 115, 10}, {63, 145, 10},
    {67, 3, 20},  {67, 89, 2},   {67, 105, 10}, {67, 124, 2},  {67, 135, 10},
    {69, 3, 20},  {69, 75, 20},  {69, 124, 2},  {69, 135, 10},
    {72, 3, 2},   {72, 30, 10},  {72, 45, 10},  {72, 75, 10},  {72, 105, 10}, {72, 150, 10},
};

// Both labels have 13 characters before their 43 dots, so the two carry texts are equally long, 56
// characters, and start at the same column.
const layouts::LinhaTransporte kATransportar{8, kComp12, "A TRANSPORTAR" + Replicar('.', 43), "##,###,##0.00", 66, 9};
const layouts::LinhaTransporte kDeTransporte{8, kComp12, "DE TRANSPORTE" + Replicar('.', 43), kMoney, 65, 10};

// Page 1 of 3 gives "01 / 03".
std::string Folha(int pagina, int paginas) { return FormatFloat("00", pagina) + " / " + FormatFloat("00", paginas); }

// The receivables two to a line from line 25: the first of a pair with its value at 52 and due
// date at 90, the second at 120 and 149. Numbers are not printed and every receivable is.
void ImprimeDuplicatas(print::TRDprint& printer, TF_Nota_Faturada& form) {
  data::Query& fatura = form.Q_Fatura;
  fatura.Close();
  // The key comes from the note row that the selection stands on, so the selection must not move
  // while a note is being drawn.
  fatura.ParamByName("sequencial_nota_saida").SetValue(form.Q_Imprime_Nota.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
  fatura.Open();
  int line = 25;
  int ordem = 0;
  for (fatura.First(); !fatura.Eof(); fatura.Next()) {
    ++ordem;
    const bool primeiro = ordem % 2 == 1;
    if (primeiro && ordem > 1) ++line;
    printer.Imp(line, primeiro ? 90 : 149, fatura.FieldByName("DATA_VENCIMENTO").AsString());
    printer.Imp(line, primeiro ? 52 : 120, Dinheiro(fatura.FieldByName("VALOR").AsFloat()));
  }
}

class NotaAbrunel {
 public:
  // The note number becomes text here, padded to six digits (1234 gives "001234"), so the caller
  // must set numero_nota_inicial before building the object. context_ uses note_, which is
  // declared earlier and is therefore bound first.
  NotaAbrunel(print::TRDprint& printer, TF_Nota_Faturada& form)
      : printer_(printer),
        form_(form),
        note_(form.Q_Imprime_Nota),
        context_{note_, nullptr, {FormatFloat("000000", form.numero_nota_inicial), kStandard}} {}

  // Draws one whole note into a job that is already open. The steps share state: ImprimeItens
  // reads suframa_ and sets paginas_, and everything after it lands on the last form.
  void Imprime() {
    layouts::PrintPlacements(printer_, kCabecalho, context_, note_);
    suframa_ = layouts::SuframaValida(note_);
    ImprimeDuplicatas(printer_, form_);
    ImprimeItens();

    // With one form the company parameters are read as the screen opened them.
    if (paginas_ > 1)
      layouts::ReabreDadosNota(form_);
    else
      layouts::AbreFreteNota(form_);
    layouts::PrintPlacements(printer_, kTotais, context_, note_);
    // Freight is hidden only if the parameter is 0 and the freight query is empty or has a type
    // other than 1. The box then shows "0,00" and not the real amount. This test needs the freight
    // query opened just above.
    const bool freteOculto = layouts::Parametro(form_.Q_Parametros, "IMPRIME_FRETE_NOTA") == 0 &&
                             (form_.Q_Frete.IsEmpty() || form_.Q_Frete.FieldByName("TIPO_FRETE").AsFloat() != 1);
    printer_.Imp(63, 3, freteOculto ? layouts::PreencheEsquerda("0,00", 10) : Dinheiro(Numero(note_, "FRETE")));
    layouts::PrintPlacements(printer_, kTransporte, context_, note_);
    // Labels the last form, for example "03 / 03"; ImprimeItens has labelled the earlier ones. A
    // note on one form gets no label.
    if (paginas_ > 1) printer_.Imp(89, 153, Folha(paginas_, paginas_));

    const std::vector<layouts::Classificacao> classificacoes = layouts::ClassificacoesNota(note_, "/*PRG#6197*/");
    // The list starts one line lower on a note of several forms.
    const int primeira = paginas_ > 1 ? 78 : 77;
    for (std::size_t i = 0; i < classificacoes.size() && i < 8; ++i)
      printer_.Imp(primeira + static_cast<int>(i), 2, classificacoes[i].codigo + "-" + classificacoes[i].ncm);
    layouts::PrintPlacements(printer_, kCanhoto, context_, note_);
  }

 private:
  // Prints the item rows and closes each full form that still has rows to follow. The last form
  // stays open for Imprime to finish.
  void ImprimeItens() {
    data::Query& itens = form_.Q_Item_Nota;
    itens.Close();
    // The statement is replaced while the query is closed, and the parameter is set afterwards
    // because it belongs to the new text.
    itens.SQL.SetText(form_.Q_Item_Nota_Geral.SQL.Text());
    itens.ParamByName("sequencial_nota_saida").SetValue(note_.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
    itens.Open();
    const int linhas = itens.RecordCount();
    // Rounds up: 20 rows give 1 form, 21 give 2 and 41 give 3. A note without rows gives 0, which
    // the tests for more than one form treat like a single form.
    paginas_ = (linhas + kLinhasPorFolha - 1) / kLinhasPorFolha;
    // One object serves the whole note, so the carried sum keeps growing from form to form.
    layouts::TransporteItens transporte(kATransportar, kDeTransporte);
    int pagina = 1;
    int linhasFolha = 0;
    int impressas = 0;
    int line = kLinhaAntesItens;
    for (itens.First(); !itens.Eof(); itens.Next()) {
      ++line;
      transporte.AntesDaLinha(printer_, line);
      ++linhasFolha;
      ++impressas;
      ImprimeItem(itens, line);
      // The total is added for each row, whatever kind of row ImprimeItem finds; a null total adds
      // 0.
      transporte.Soma(Numero(itens, "TOTAL_ITEM"));
      // The form breaks only while rows remain. With 40 rows it breaks after row 20 but not after
      // row 40, so the totals go under the last rows and not on an empty form.
      if (linhas > kLinhasPorFolha && linhasFolha == kLinhasPorFolha && impressas < linhas) {
        // The carry line, asterisks, page label and stub belong to the form being left, so they
        // must be placed before Novapagina. The new form gets the header again but not the
        // receivables.
        transporte.FechaFolha(printer_, line);
        layouts::PrintFill(printer_, kAsteriscos);
        printer_.Imp(89, 153, Folha(pagina, paginas_));
        layouts::PrintPlacements(printer_, kCanhoto, context_, note_);
        printer_.Novapagina();
        layouts::PrintPlacements(printer_, kCabecalho, context_, note_);
        line = kLinhaAntesItens;
        linhasFolha = 0;
        ++pagina;
      }
    }
    // The freight lookup reads the freight type of the last item row.
    if (!itens.IsEmpty()) itens.Last();
  }

  // A row is handled as the first kind that fits: a product, a body observation, or a plain
  // description with an optional total. The caller has already given it a line, so a row that
  // prints nothing leaves that line blank.
  void ImprimeItem(const data::DataSet& item, int line) {
    if (!Nulo(item, "CODIGO_PRODUTO")) {
      // The row needs a context of its own, because context_ carries no item.
      layouts::PrintLine(printer_, line, kProduto, NoteContext{note_, &item, context_.number}, item);
      // A note with a valid Suframa registration leaves the rate column empty. Otherwise the rate
      // is padded to two characters, so 7 lines up under the units of 18.
      if (!suframa_)
        printer_.Imp(line, 160, layouts::PreencheEsquerda(FormatFloat("#0", Numero(item, "ALIQUOTA_ICMS")), 2));
      return;
    }
    if (!Nulo(item, "OBSERVACAO_CORPO")) {
      PrintText(printer_, line, 2, JuntaLinhas(item.FieldByName("OBSERVACAO_CORPO").AsString()), kComp20);
      const double desconto = Numero(item, "DESCONTO_SUFRAMA");
      if (desconto != 0) printer_.Imp(line, 65, Dinheiro(desconto));
      return;
    }
    int column = 2;
    if (Numero(item, "TIPO") == 3) {
      // The seal number goes on the first note of the load list only; its line stays used.
      if (note_.FieldByName("ORDEM_CARREGAMENTO").AsString() != note_.FieldByName("MENOR_ORDEM_CARREGAMENTO").AsString())
        return;
      // Column 11 is where the product descriptions start, so the seal text lines up with them.
      column = 11;
    }
    printer_.Imp(line, column, Copy(item.FieldByName("DESCRICAO").AsString(), 1, 40));
    const double total = Numero(item, "TOTAL_ITEM");
    if (total > 0) printer_.Imp(line, 65, Dinheiro(total));
  }

  print::TRDprint& printer_;
  TF_Nota_Faturada& form_;
  // Refers to the selection query itself and not to a copy, so it shows whichever row the
  // selection is on.
  const data::DataSet& note_;
  NoteContext context_;
  bool suframa_ = false;
  // Stays 0 until ImprimeItens has counted the rows.
  int paginas_ = 0;
};

}  // namespace

// Takes the address of the screen's form variable, so both the address and the form it points to
// are checked before use.
void Impressao_Nota_Saida_Abrunel(TF_Nota_Faturada** formVariable) {
  if (formVariable == nullptr || *formVariable == nullptr)
    throw Exception("A tela de notas faturadas precisa estar aberta.");
  TF_Nota_Faturada& form = **formVariable;
  print::TRDprint& printer = form.RDprint;
  // 96 lines at eight to the inch make a form 12 inches long.
  printer.TamanhoQteLinhas = 96;
  printer.TamanhoQteColunas = 175;
  printer.TamanhoQteLPP = print::TamanhoLPP::Oito;
  printer.FonteTamanhoPadrao = print::FonteTamanho::S20cpp;
  printer.UsaGerenciadorImpr = true;
  // The printer dialog opens with preview ticked.
  printer.OpcoesPreview.Preview = true;

  layouts::AbreSelecaoNotas(form);
  data::Query& selecao = form.Q_Imprime_Nota;
  // The loop starts at the row where opening the selection left it.
  for (; !selecao.Eof(); selecao.Next()) {
    printer.Abrir();
    // A cancelled dialog drops the job; the form's cancel handler ends the run.
    if (!printer.Setup()) Abort();
    try {
      // This must come before NotaAbrunel is built, since its constructor turns the number into
      // the printed text.
      form.numero_nota_inicial = selecao.FieldByName("NOTA_SAIDA").AsFloat();
      NotaAbrunel(printer, form).Imprime();
      // Printed or only previewed, a note not printed before is recorded under its own number.
      layouts::MarcaNotaImpressaSerieEmpresa(form);
    } catch (...) {
      // The note's job is neither shown nor printed.
      printer.Descartar();
      // Passing the error on ends the run, so later notes are not started. Notes finished earlier
      // had their own jobs and are not affected.
      throw;
    }
    // The job is closed only after the note has been recorded, so a failed update cannot leave a
    // finished job for an unrecorded note.
    printer.Fechar();
  }
  selecao.Close();
}

}  // namespace korva
