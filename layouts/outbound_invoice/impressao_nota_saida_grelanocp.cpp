/*
 * Prints the selected outbound notes on a pre-printed continuous form, one printer job per note.
 * The entry function at the end sets up the printer, walks the selection, picks the port and hands
 * the current row to a short-lived printing object. That object lays out fixed tables of row,
 * column, font and value, and between them prints the parts whose length varies: items,
 * observations and the fiscal or export block. Items must run first, because they fix the page
 * count and leave the line cursor that later steps read. An exception while a note is printing
 * discards its job and ends the run.
 */
#include "layouts/outbound_invoice/impressao_nota_saida_grelanocp.h"

#include "frame/korva_lookups.h"
#include "frame/korva_text.h"
#include "frame/utils/accents.h"
#include "frame/utils/string_utils.h"
#include "invoicing/nota_faturada/f_nota_faturada.h"
#include "layouts/outbound_invoice/folha_continua_blocos.h"
#include "layouts/outbound_invoice/nota_por_job.h"
#include "layouts/outbound_invoice/nota_por_job_blocos.h"
#include "layouts/outbound_invoice/outbound_steps.h"
#include "layouts/outbound_invoice/page_break.h"
#include "layouts/outbound_invoice/text_lines.h"
#include "layouts/services/layout_settings.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"

namespace korva {
namespace {

using layouts::kStandard;
using layouts::LineColumn;
using layouts::NoteContext;
using layouts::Placement;
using layouts::PrintText;
using layouts::Value;
using namespace layouts::blocos;

const layouts::FontSet kComp17{print::Fonte::comp17};
constexpr int kLinhasPrimeiraFolha = 13;
constexpr int kLinhaAntesItens = 24;
constexpr const char* kComentario = "/*PRG#6721*/";
const std::string kAutorizacao = "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32";

// A column the query does not return counts as null, so callers can ask for fields that some
// statements lack.
bool Nulo(const data::DataSet& row, const char* name) {
  const data::Field* field = row.FindField(name);
  return field == nullptr || field->IsNull();
}

// Null or absent amounts become 0, so the totals, freight and carried sums built on this need no
// null check of their own.
double Numero(const data::DataSet& row, const char* name) { return Nulo(row, name) ? 0 : row.FieldByName(name).AsFloat(); }

// Formats first and pads on the left afterwards, so that amounts of different length end at the
// same column.
std::string Direita(double valor, const char* mascara, int largura) {
  return layouts::PreencheEsquerda(FormatFloat(mascara, valor), largura);
}

// Service notes ("NS" of category 99) and the notes "NA" of category 150.
bool NotaServico(const data::DataSet& note) {
  // Both codes are compared as text, so the category has to read exactly "99".
  return note.FieldByName("ESPECIE").AsString() == "NS" && note.FieldByName("CATEGORIA_PEDIDO_NOTA").AsString() == "99";
}
bool NotaCategoria150(const data::DataSet& note) {
  return note.FieldByName("ESPECIE").AsString() == "NA" && note.FieldByName("CATEGORIA_PEDIDO_NOTA").AsString() == "150";
}

// The mark is left out on service notes and the notes of category 150.
std::string Marca(const NoteContext& context) {
  if (NotaServico(context.note) || NotaCategoria150(context.note)) return {};
  return context.note.FieldByName("MARCA").AsString();
}

// The cut covers the label too: "Cliente: " takes 9 of the 50 characters, leaving 41 for the name.
std::string Cliente(const NoteContext& context) {
  return Copy("Cliente: " + context.note.FieldByName("NOME_CLIENTE").AsString(), 1, 50);
}

std::string Total(const NoteContext& context) {
  return "Total: " + FormatFloat(kMoney, Numero(context.note, "VALOR_TOTAL"));
}

std::string ValorTotal(const NoteContext& context) {
  return "Valor Total: " + FormatFloat(kMoney, Numero(context.note, "VALOR_TOTAL"));
}

// Without a delivery branch the cell stays empty, label included. Otherwise the 18 characters of
// the label count towards the 70, leaving 52 for the branch text.
std::string LocalEntrega(const NoteContext& context) {
  if (Nulo(context.note, "FILIAL_LOCAL_ENTREGA")) return {};
  return RetiraAcentos(Copy("Local de Entrega: " + context.note.FieldByName("FILIAL_LOCAL_ENTREGA").AsString(), 1, 70));
}

// Entries are line, column, font and value. The same table is printed again after each page feed,
// so a field added here appears on the continuation sheets as well.
const std::vector<Placement> kCabecalho = {
    {4, 144, kExpandido, Value::NoteNumber()},
    {8, 102, kStandard, Value::Text("XX")},
    {14, 2, kComp17, Value::Field("DESCRICAO_NATUREZA_OPERACAO").Cut(40)},
    {14, 49, kStandard, Value::Derived(CodigoOperacao)},
    {17, 2, kStandard, Value::Field("NOME_CLIENTE")},
    {17, 104, kStandard, Value::Derived(DocumentoCliente)},
    {17, 148, kStandard, Value::Field("DATA_EMISSAO")},
    {19, 4, kStandard, Value::Field("ENDERECO_CLIENTE")},
    {19, 79, kStandard, Value::Field("BAIRRO_CLIENTE")},
    {19, 124, kStandard, Value::Field("CEP_CLIENTE")},
    {19, 148, kStandard, Value::Field("DATA_SAIDA")},
    {21, 4, kStandard, Value::Field("CIDADE_CLIENTE")},
    {21, 66, kStandard, Value::Field("FONE_CLIENTE")},
    {21, 95, kStandard, Value::Field("UF_CLIENTE")},
    {21, 106, kStandard, Value::Derived(InscricaoCliente)},
};

// Entries have no line of their own: the row comes from the line cursor when an item prints.
// Widths have to respect the next column; the description starts at 12 and is cut to 40
// characters, so it ends at 51, clear of the weight at 72.
const std::vector<LineColumn> kProduto = {
    {2, kStandard, Value::Field("CODIGO_PRODUTO").Mask("#######").Width(7)},
    {12, kStandard, Value::Field("DESCRICAO").Cut(40)},
    {72, kStandard, Value::Field("PESO_LIQUIDO").Mask("#####.00").Width(7)},
    {83, kStandard, Value::Field("CODIGO_CLASSIFICACAO").Cut(4)},
    {88, kStandard, Value::Field("CODIGO_SITUACAO_TRIBUTARIA")},
    {94, kStandard, Value::Field("CODIGO_UNIDADE_MEDIDA").Cut(3)},
    {99, kStandard, Value::Field("QUANTIDADE").WhenNotZero().Mask("00#.###").Width(7)},
    {119, kStandard, Value::Field("VALOR_UNITARIO").Mask(kMoney).Width(10)},
    {145, kStandard, Value::Field("TOTAL_ITEM").Mask(kMoney).Width(10)},
    {156, kStandard, Value::Field("ALIQUOTA_ICMS").Mask("#0.0")},
};

const std::vector<Placement> kTotais = {
    {42, 12, kStandard, Value::Field("BASE_ICMS").Mask(kMoney)},
    {42, 44, kStandard, Value::Field("IMPOSTO_ICMS").Mask(kMoney)},
    {42, 80, kStandard, Value::Text("0,00")},
    {42, 110, kStandard, Value::Text("0,00")},
    {42, 138, kStandard, Value::Field("TOTAL_PRODUTOS").Mask(kMoney)},
    {44, 44, kStandard, Value::Text("0,00")},
    {44, 80, kStandard, Value::Field("DESPESAS_ACESSORIAS").Mask(kMoney)},
    {44, 110, kStandard, Value::Field("VALOR_TOTAL_IPI").Mask(kMoney)},
    {44, 138, kStandard, Value::Field("VALOR_TOTAL").Mask(kMoney)},
};

// Goes on the last form along with the totals; forms that continue get the fill marks in these
// boxes instead.
const std::vector<Placement> kTransporte = {
    {47, 2, kStandard, Value::Field("RAZAO_SOCIAL_TRANSPORTADORA")},
    {47, 99, kStandard, Value::Field("TIPO_FRETE")},
    {47, 102, kComp12, Value::Field("PLACA_VEICULO")},
    {47, 128, kStandard, Value::Field("CGC_TRANSPORTADORA")},
    {49, 2, kStandard, Value::Field("ENDERECO_TRANSPORTADORA")},
    {49, 82, kStandard, Value::Field("CIDADE_TRANSPORTADORA")},
    {49, 120, kStandard, Value::Field("UF_TRANSPORTADORA")},
    {49, 128, kStandard, Value::Field("INSCRICAO_ESTADUAL_TRANSP")},
    {51, 12, kStandard, Value::Field("QUANTIDADE_VOLUMES").WhenNotZero()},
    {51, 20, kStandard, Value::Field("ESPECIE_VOLUMES")},
    {51, 50, kStandard, Value::Derived(Marca)},
    {51, 116, kStandard, Value::Field("PESO_BRUTO").Mask("###.00")},
    {51, 142, kStandard, Value::Field("PESO_LIQUIDO").Mask("###.00")},
    {52, 30, kStandard, Value::Derived(Pedido)},
};

// Keep the positions in step with the continuation stub below, which fills the same cells and
// differs in the label of the total.
const std::vector<Placement> kCanhoto = {
    {63, 63, kStandard, Value::Derived(Cliente)},
    {63, 115, kStandard, Value::Derived(Total)},
    {63, 144, kExpandido, Value::NoteNumber()},
    {64, 30, kStandard, Value::Derived(LocalEntrega)},
};

// The stub of a form whose items go on in the next one names the total "Valor Total".
const std::vector<Placement> kCanhotoContinua = {
    {63, 63, kStandard, Value::Derived(Cliente)},
    {63, 115, kStandard, Value::Derived(ValorTotal)},
    {63, 144, kExpandido, Value::NoteNumber()},
    {64, 30, kStandard, Value::Derived(LocalEntrega)},
};

const std::vector<layouts::Fill> kAsteriscos = {
    {42, 12, 6}, {42, 44, 6}, {42, 80, 6}, {42, 110, 6}, {42, 138, 6},
    {44, 12, 6}, {44, 44, 6}, {44, 80, 6}, {44, 110, 6}, {44, 138, 6},
    {47, 2, 16}, {47, 98, 2}, {47, 102, 8}, {47, 128, 8},
    {49, 2, 16}, {49, 82, 16}, {49, 120, 3}, {49, 128, 9},
    {51, 12, 3}, {51, 20, 5}, {51, 116, 7}, {51, 142, 7},
};

// The pair handed to the carry-over helper: the first closes a full form with the running total,
// the second opens the next form with it.
const layouts::LinhaTransporte kATransportar{28, kStandard, "A TRANSPORTAR....    ", "##,###,##0.00"};
const layouts::LinhaTransporte kDeTransporte{10, kStandard, "DE TRANSPORTE .....  ", kMoney};

// An observation in pieces of 143 characters at column 3, one a line; the rest is not printed.
const std::vector<layouts::TextPiece> kPecasObservacao = {{1, 143, 3}, {144, 143, 3}, {287, 143, 3}};
// The order's note text of an export note, 73 characters a line from line 53.
constexpr int kPecaTextoPedido = 73;

// Both numbers get at least two digits: page 2 of 3 gives "Folha 02 / 03".
std::string Folha(int pagina, int paginas) {
  return "Folha " + FormatFloat("00", pagina) + " / " + FormatFloat("00", paginas);
}

// A statement of the layout's own, line by line.
void Prepara(data::Query& query, const std::vector<std::string>& linhas) {
  // Appends without clearing, so it expects a newly built query; parameters are set after this
  // call.
  for (const std::string& linha : linhas) query.SQL.Add(linha);
}

// Prints a single note and is then thrown away. It keeps references to the printer, the form and
// the form's current note row, so it must not outlive them, and the row must not move while it
// prints.
class NotaGrelanocp {
 public:
  // The note number is taken from the form, so the caller has to set it before construction. It is
  // padded to six digits, 1234 becoming "001234". The context starts without an item and reads
  // note_, which is why note_ has to be declared before context_.
  NotaGrelanocp(print::TRDprint& printer, TF_Nota_Faturada& form)
      : printer_(printer),
        form_(form),
        note_(form.Q_Imprime_Nota),
        context_{note_, nullptr, {FormatFloat("000000", form.numero_nota_inicial), kExpandido}} {}

  void Imprime() {
    layouts::PrintPlacements(printer_, kCabecalho, context_, note_);
    // Comes before the items, so on a long note the seal text stands on the first sheet and is not
    // repeated with the header.
    if (layouts::Parametro(form_.Q_Parametros, "UTILIZA_SELO_FISCAL") == 1)
      printer_.Imp(22, 10, "ESTA NF ACOMPANHA SELO FISCAL N. " + note_.FieldByName("SELO_FISCAL").AsString());
    classificacoes_ = layouts::ClassificacoesNota(note_, kComentario);
    ImprimeItens();

    ++line_;
    std::string ncm;
    for (const layouts::Classificacao& entrada : classificacoes_) ncm += (ncm.empty() ? "" : " / ") + entrada.ncm;
    printer_.Imp(line_, 2, "NCM: " + ncm);

    ImprimeObservacoes();
    // Closing form of a multi-sheet note. The earlier sheets carry the same text at column 12, and
    // a single-sheet note does not get it.
    if (paginas_ > 1) printer_.Imp(39, 88, kAutorizacao);
    layouts::ReabreDadosNota(form_);

    if (!Nulo(note_, "OBSERVACOES")) printer_.Imp(38, 40, note_.FieldByName("OBSERVACOES").AsString());
    layouts::PrintPlacements(printer_, kTotais, context_, note_);
    // Freight shows as "0,00" when the parameter is 0 and the freight type is not 1 or there is no
    // freight row. With the parameter at 0 and type 1 the real amount prints; with any other
    // parameter value the type does not matter. The empty test comes first so the field is not
    // read without a row.
    const bool freteOculto = layouts::Parametro(form_.Q_Parametros, "IMPRIME_FRETE_NOTA") == 0 &&
                             (form_.Q_Frete.IsEmpty() || form_.Q_Frete.FieldByName("TIPO_FRETE").AsFloat() != 1);
    printer_.Imp(44, 12, freteOculto ? std::string("0,00") : FormatFloat(kMoney, Numero(note_, "FRETE")));
    layouts::PrintPlacements(printer_, kTransporte, context_, note_);

    // A blank state marks a foreign customer; trimming makes a field of spaces count as blank.
    if (Trim(note_.FieldByName("UF_CLIENTE").AsString()).empty())
      ImprimeExportacao();
    else
      ImprimeBlocoFiscal();

    line_ = 60;
    if (paginas_ > 1) printer_.Imp(52, 2, Folha(paginas_, paginas_));
    static constexpr int kColunas[] = {2, 18, 34, 50};
    for (std::size_t i = 0; i < classificacoes_.size() && i < 8; ++i)
      printer_.Imp(60 + static_cast<int>(i / 4), kColunas[i % 4],
                   classificacoes_[i].codigo + "-" + classificacoes_[i].ncm);
    layouts::PrintPlacements(printer_, kCanhoto, context_, note_);
  }

 private:
  // Prints the item rows, feeding to a new form whenever one is full, and sets paginas_ and line_
  // for the steps that follow.
  void ImprimeItens() {
    data::Query& itens = form_.Q_Item_Nota;
    itens.Close();
    // Borrows the statement of the other item query. The form's item query keeps this text and
    // stays open afterwards, and the parameter is set after the swap because it belongs to the new
    // statement.
    itens.SQL.SetText(form_.Q_Item_Nota_Frig.SQL.Text());
    itens.ParamByName("sequencial_nota_saida").SetValue(note_.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
    itens.Open();
    const int linhas = itens.RecordCount();
    // Rounds up: 13 rows give 25 / 13 = 1, 14 rows give 26 / 13 = 2, and no rows give 0.
    paginas_ = (linhas + kLinhasPrimeiraFolha - 1) / kLinhasPrimeiraFolha;
    int restantes = paginas_;
    int pagina = 0;
    int linhasFolha = 0;
    // Lives across the whole loop, since the running total has to survive the page feeds.
    layouts::TransporteItens transporte(kATransportar, kDeTransporte);
    line_ = kLinhaAntesItens;
    for (itens.First(); !itens.Eof(); itens.Next()) {
      ++line_;
      transporte.AntesDaLinha(printer_, line_);
      ++linhasFolha;
      ImprimeItem(itens);
      // Added before the page-full test, so the total carried forward includes the row just
      // printed.
      transporte.Soma(Numero(itens, "TOTAL_ITEM"));
      // A page that opened with the carry-in line holds one row less.
      const int capacidade = kLinhasPrimeiraFolha - (transporte.Transportou() ? 1 : 0);
      // The second condition keeps a note of exactly 13 rows on one sheet: its form is full, but
      // nothing follows. With 14 rows the form closes after the thirteenth and the last row opens
      // the next sheet.
      if (linhasFolha >= capacidade && linhas > kLinhasPrimeiraFolha) {
        transporte.FechaFolha(printer_, line_);
        if (restantes != 0) {
          ++pagina;
          // Everything that belongs to the full form has to be printed before the page feed,
          // because later output lands on the next sheet.
          printer_.Imp(39, 12, kAutorizacao);
          layouts::PrintFill(printer_, kAsteriscos);
          printer_.Imp(52, 2, Folha(pagina, paginas_) + " - Continua...");
          layouts::PrintPlacements(printer_, kCanhotoContinua, context_, note_);
          printer_.Novapagina();
          layouts::PrintPlacements(printer_, kCabecalho, context_, note_);
          // Back to the line above the item area, so the next row starts at 25 as on the first
          // sheet.
          line_ = kLinhaAntesItens;
          --restantes;
          linhasFolha = 0;
        }
      }
    }
    // The freight lookup reads the freight type of the last item row.
    if (!itens.IsEmpty()) itens.Last();
  }

  // Three kinds of row share the item query. A product code selects the column table; without one,
  // a body remark is printed as running text, and a row with neither shows its description and, if
  // positive, its total.
  void ImprimeItem(const data::DataSet& item) {
    if (!Nulo(item, "CODIGO_PRODUTO")) {
      // A fresh context is built with the item attached, because the shared one has no item.
      layouts::PrintLine(printer_, line_, kProduto, NoteContext{note_, &item, context_.number}, item);
      return;
    }
    if (Nulo(item, "OBSERVACAO_CORPO")) {
      printer_.Imp(line_, 12, Copy(item.FieldByName("DESCRICAO").AsString(), 1, 40));
      const double total = Numero(item, "TOTAL_ITEM");
      // A null total reads as 0 and prints nothing. Ten characters from column 120 end at column
      // 129.
      if (total > 0) printer_.Imp(line_, 120, Direita(total, kMoney, 10));
      return;
    }
    layouts::ImprimeTextoEmLinhas(printer_, item.FieldByName("OBSERVACAO_CORPO").AsString(), line_, 3);
  }

  // Sets its own starting line, whatever the items left, and prints the note's observations before
  // the order's remark.
  void ImprimeObservacoes() {
    line_ = 37;
    layouts::PreparaObservacoesNota(form_);
    data::Query& observacao = form_.Q_Observacao;
    for (observacao.First(); !observacao.Eof(); observacao.Next())
      layouts::ImprimeTextoEmPartes(printer_, observacao.FieldByName("OBSERVACAO").AsString(), line_, kPecasObservacao);

    data::Query pedido("Data_Base");
    // Carriage returns are removed before the cut to 85 characters, so the remark fits within the
    // first 143-character piece.
    Prepara(pedido, {
        std::string(" SELECT ") + kComentario + " SUBSTR(REPLACE(P.OBSERVACAO_CORPO_NOTA, CHR(13), ''), 1, 85) OBSERVACAO ",
        "   FROM korva_mat.NOTA_SAIDA N, korva_ven.PEDIDO P ",
        "  WHERE N.SEQUENCIAL_NOTA_SAIDA = :Sequencial_Nota_Saida ",
        "    AND P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO ",
    });
    pedido.ParamByName("Sequencial_Nota_Saida").SetValue(note_.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
    // The order's own remark is a courtesy of the form: a failure to read it leaves it out and
    // the note prints on.
    try {
      // Database errors alone are swallowed here; any other exception still reaches the caller,
      // which discards the job.
      pedido.Open();
    } catch (const EDatabaseError&) {
      return;
    }
    if (pedido.IsEmpty()) return;
    line_ = 39;
    for (pedido.First(); !pedido.Eof(); pedido.Next())
      layouts::ImprimeTextoEmPartes(printer_, pedido.FieldByName("OBSERVACAO").AsString(), line_, kPecasObservacao);
  }

  // An export note: the contract, the order's note text and the exchange rate.
  void ImprimeExportacao() {
    line_ = 53;
    printer_.Imp(52, 60,
                 layouts::NumeroContrato(kComentario, note_.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value()));

    data::Query texto("Data_Base");
    Prepara(texto, {
        std::string("SELECT ") + kComentario + " REPLACE(observacao_nota, CHR(13), '') observacao ",
        "  FROM korva_ven.pedido WHERE sequencial_pedido = :sequencial",
    });
    texto.ParamByName("sequencial").SetValue(note_.FieldByName("SEQUENCIAL_PEDIDO").Value());
    // Unlike the order's remark, a failure here is not caught: it leaves the note's printing and
    // the job is discarded.
    texto.Open();
    if (!texto.IsEmpty()) {
      const std::string observacao = texto.FieldByName("observacao").AsString();
      for (int peca = 0; peca < 7; ++peca) {
        const int inicio = 1 + peca * kPecaTextoPedido;
        if (peca > 0 && Length(observacao) <= inicio - 1) break;
        printer_.Imp(53 + peca, 2, Copy(observacao, inicio, kPecaTextoPedido));
      }
    }

    const std::optional<std::string> cotacao =
        layouts::CotacaoPedido(kComentario, note_.FieldByName("SEQUENCIAL_PEDIDO").Value());
    if (cotacao) printer_.Imp(55, 2, *cotacao);
  }

  // A domestic note: the ICMS summary, then the issuer's notices on service notes or the pauta
  // ICMS of the products priced below their reference price.
  void ImprimeBlocoFiscal() {
    // The summary has to come first, since it moves the line cursor that the notices and the pauta
    // step continue from.
    if (layouts::Parametro(form_.Q_Parametros, "PERCENTUAL_BASE") == 0) ImprimeResumo();
    if (NotaServico(note_)) {
      // The notice texts come from the layout settings, in this order, one per line below the
      // cursor. Returning afterwards keeps the pauta block off service notes.
      for (const char* aviso : {"new_state_registration_text", "new_address_street_text", "new_address_locality_text"})
        printer_.Imp(++line_, 2, layouts::ConfiguracaoLayout(aviso));
      return;
    }
    ImprimePauta();
  }

  void ImprimeResumo() { line_ = layouts::ImprimeResumoIcms(printer_, form_, 53, 2, {2, 11, 24, 49, 66}); }

  void ImprimePauta() {
    // Passes 56 when the summary left the cursor at 55, and 55 otherwise; the next value is 60 for
    // a note of at most one sheet and 59 for a longer one.
    layouts::ImprimePautaFiscal(printer_, form_, kComentario, line_ == 55 ? 56 : 55, paginas_ <= 1 ? 60 : 59, line_);
  }

  print::TRDprint& printer_;
  TF_Nota_Faturada& form_;
  // The same dataset the entry function loops over, seen at its current row.
  const data::DataSet& note_;
  NoteContext context_;
  std::vector<layouts::Classificacao> classificacoes_;
  // Stays 0 for a note without items, so tests compare with 1 rather than look for exactly one
  // page.
  int paginas_ = 0;
  // The shared line cursor. Several steps reset it to a fixed line and others carry on from it, so
  // moving a step changes where later text lands.
  int line_ = 0;
};

}  // namespace

// Takes the address of the form variable, so both a missing variable and a form that is not open
// are refused before the printer is touched.
void Impressao_Nota_Saida_Grelanocp(TF_Nota_Faturada** formVariable) {
  if (formVariable == nullptr || *formVariable == nullptr)
    throw Exception("A tela de notas faturadas precisa estar aberta.");
  TF_Nota_Faturada& form = **formVariable;
  print::TRDprint& printer = form.RDprint;
  // These settings hold for all jobs of the run. At six lines per inch, 66 lines make an 11-inch
  // form, and the lowest line used by the tables is 64.
  printer.TamanhoQteLinhas = 66;
  printer.TamanhoQteColunas = 96;
  printer.TamanhoQteLPP = print::TamanhoLPP::Seis;
  printer.FonteTamanhoPadrao = print::FonteTamanho::S20cpp;
  printer.UsaGerenciadorImpr = true;

  layouts::AbreSelecaoNotas(form);
  data::Query& selecao = form.Q_Imprime_Nota;
  // Starts from the row where the selection was opened; there is no rewind here.
  for (; !selecao.Eof(); selecao.Next()) {
    // Looked up again for each note, as the billing type can change from one to the next. A
    // missing port stops the whole run, not just this note, and is tested before a job is opened,
    // so there is nothing to discard.
    const std::optional<std::string> porta = layouts::PortaTipoFaturamento(selecao);
    if (!porta) {
      MessageDlg("Não há cadastro de porta para impressão para o tipo de faturamento.", mtWarning,
                 TMsgDlgButtons{mbOK});
      Abort();
    }
    printer.PortaComunicacao = *porta;
    printer.Abrir();
    // A cancelled dialog drops the job; the form's cancel handler ends the run.
    if (!printer.Setup()) Abort();
    try {
      // Must precede the construction below, which formats the printed number from this field.
      form.numero_nota_inicial = selecao.FieldByName("NOTA_SAIDA").AsFloat();
      NotaGrelanocp(printer, form).Imprime();
      // Marking happens before the job is closed and inside the try, so if it fails the note is
      // discarded rather than printed unmarked.
      layouts::MarcaNotaImpressaSerieObrigatoria(form, kComentario);
    } catch (...) {
      // The note's job is neither shown nor printed.
      printer.Descartar();
      // Rethrown so the loop ends here and the remaining notes are not started.
      throw;
    }
    printer.Fechar();
  }
  selecao.Close();
}

}  // namespace korva
