/*
 * Prints each selected outbound note as a print job of its own on a 72-line, 83-column form, and
 * spreads a note of more than 11 item rows over several forms. The entry point sets up the
 * printer, walks the selection, picks the port, has a NotaJorvesta print the note and records it
 * before the job is closed. Constant tables say where fixed boxes go, and small functions compute
 * the values that need a rule. NotaJorvesta shares a page count and a current line among its
 * steps, so the items must come before the closing blocks. The screen's queries are reused from
 * note to note.
 */
#include "layouts/outbound_invoice/impressao_nota_saida_jorvesta.h"

#include <cmath>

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
const layouts::FontSet kComp20{print::Fonte::comp20};
// Item rows on one form. It drives both the page count and the break in ImprimeItens, so the two
// stay in step.
constexpr int kLinhasPorFolha = 11;
constexpr int kLinhaAntesItens = 24;
const std::string kAutorizacao = "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32";

// A field that the query does not return counts as null, so a caller can ask for an optional
// column without an exception.
bool Nulo(const data::DataSet& row, const char* name) {
  const data::Field* field = row.FindField(name);
  return field == nullptr || field->IsNull();
}

// Null and absent fields read as 0; sums, masks and comparisons below depend on that and do no
// null test of their own.
double Numero(const data::DataSet& row, const char* name) { return Nulo(row, name) ? 0 : row.FieldByName(name).AsFloat(); }

std::string Dinheiro(double valor, int largura) {
  return layouts::PreencheEsquerda(FormatFloat(kMoney, valor), largura);
}

// A kilogram item shows its piece count after the description; its quantity column the net weight.
std::string DescricaoItem(const NoteContext& context) {
  // The item pointer is dereferenced unchecked, so this function belongs in item columns only: the
  // context used for header and footer tables carries a null item.
  const data::DataSet& item = *context.item;
  const std::string descricao = item.FieldByName("DESCRICAO").AsString();
  if (Trim(item.FieldByName("CODIGO_UNIDADE_MEDIDA").AsString()) != "KG") return Copy(descricao, 1, 27);
  // The description gives up characters to make room for the count: 20 characters, the dash and a
  // quantity of 12 shown as "012" make 26, within the 27 of the plain case.
  return Copy(descricao, 1, 20) + " - " + FormatFloat("00#.###", Numero(item, "QUANTIDADE"));
}

std::string QuantidadeItem(const NoteContext& context) {
  const data::DataSet& item = *context.item;
  // The unit is trimmed as in DescricaoItem, and both tests must agree; otherwise a row could show
  // its pieces in both places or its weight in neither.
  const bool kg = Trim(item.FieldByName("CODIGO_UNIDADE_MEDIDA").AsString()) == "KG";
  return layouts::PreencheEsquerda(FormatFloat("##,###.000", Numero(item, kg ? "PESO_LIQUIDO" : "QUANTIDADE")), 12);
}

std::string PesoBruto(const NoteContext& context) {
  // Gross weight prints only for person type "E"; for other notes the box stays blank, while the
  // net weight beside it has no such condition.
  if (context.note.FieldByName("TIPO_PESSOA").AsString() != "E") return {};
  return layouts::PreencheEsquerda(FormatFloat("###.00", Numero(context.note, "PESO_BRUTO")), 10);
}

std::string Vendedor(const NoteContext& context) {
  // The name is cut to 30 characters, so label and name together take at most 40 before the
  // telephone number.
  return "Vendedor: " + Copy(context.note.FieldByName("NOME_FANTASIA_REPRESENTANTE").AsString(), 1, 30) +
         context.note.FieldByName("FONE_REPRESENTANTE").AsString();
}

std::string SequenciaCarga(const NoteContext& context) {
  // Three digits with leading zeros: 7 gives "Seq.007", and a note without a loading order gives
  // "Seq.000".
  return "Seq." + FormatFloat("000", Numero(context.note, "ORDEM_CARREGAMENTO"));
}

// Printed on the first form by Imprime and again by ImprimeItens after a page change. Time, seal
// number and receivables are printed separately because they go on the first form only.
const std::vector<Placement> kCabecalho = {
    {6, 52, kStandard, Value::Text("XX")},
    {6, 70, kExpandido, Value::NoteNumber()},
    {11, 2, kComp17, Value::Field("DESCRICAO_NATUREZA_OPERACAO").Cut(40)},
    {11, 28, kComp20, Value::Derived(CodigoOperacao)},
    {14, 2, kComp17, Value::Field("NOME_CLIENTE").Cut(94)},
    {14, 53, kStandard, Value::Derived(DocumentoCliente)},
    {14, 73, kStandard, Value::Field("DATA_EMISSAO")},
    {16, 2, kComp17, Value::Field("ENDERECO_CLIENTE").Cut(77)},
    {16, 49, kComp17, Value::Field("BAIRRO_CLIENTE").Cut(23)},
    {16, 62, kStandard, Value::Field("CEP_CLIENTE")},
    {16, 73, kStandard, Value::Field("DATA_SAIDA")},
    {18, 2, kStandard, Value::Field("CIDADE_CLIENTE")},
    {18, 38, kComp17, Value::Field("FONE_CLIENTE")},
    {18, 49, kStandard, Value::Field("UF_CLIENTE")},
    {18, 53, kStandard, Value::Derived(InscricaoCliente)},
};

// Used for item rows of type 1 only. The ICMS rate at column 76 is left out of the table because
// ImprimeItem prints it under a condition.
const std::vector<LineColumn> kProduto = {
    {2, kComp12, Value::Field("CODIGO_PRODUTO").Mask("#####").Width(5)},
    {8, kComp12, Value::Derived(DescricaoItem)},
    {31, kComp12, Value::Field("CODIGO_NATUREZA_OPERACAO").Cut(25)},
    {36, kComp12, Value::Field("CODIGO_CLASSIFICACAO").Cut(4)},
    {40, kComp12, Value::Field("CODIGO_SITUACAO_TRIBUTARIA")},
    {44, kComp12, Value::Field("CODIGO_UNIDADE_MEDIDA").Cut(3)},
    {45, kComp12, Value::Derived(QuantidadeItem)},
    {55, kComp12, Value::Field("VALOR_UNITARIO").Mask(kMoney).Width(9)},
    {65, kComp12, Value::Field("TOTAL_ITEM").Mask(kMoney).Width(10)},
};

const std::vector<Placement> kTotais = {
    {47, 3, kStandard, Value::Field("BASE_ICMS").Mask(kMoney).Width(10)},
    {47, 20, kStandard, Value::Field("IMPOSTO_ICMS").Mask(kMoney).Width(10)},
    {47, 70, kStandard, Value::Field("TOTAL_PRODUTOS").Mask(kMoney).Width(10)},
    {49, 36, kStandard, Value::Field("DESPESAS_ACESSORIAS").Mask(kMoney).Width(10)},
    {49, 50, kStandard, Value::Field("VALOR_TOTAL_IPI").Mask(kMoney).Width(10)},
    {49, 70, kStandard, Value::Field("VALOR_TOTAL").Mask(kMoney).Width(10)},
};

// Last form only, like the totals; on earlier forms kAsteriscos covers these boxes.
const std::vector<Placement> kTransporte = {
    {52, 2, kStandard, Value::Field("RAZAO_SOCIAL_TRANSPORTADORA")},
    {52, 50, kStandard, Value::Field("TIPO_FRETE")},
    {52, 53, kComp12, Value::Field("PLACA_VEICULO")},
    {52, 65, kStandard, Value::Derived(DocumentoTransportadora)},
    {54, 2, kStandard, Value::Field("ENDERECO_TRANSPORTADORA")},
    {54, 44, kStandard, Value::Field("CIDADE_TRANSPORTADORA")},
    {54, 63, kStandard, Value::Field("UF_TRANSPORTADORA")},
    {54, 66, kStandard, Value::Derived(InscricaoTransportadora)},
    {56, 6, kStandard, Value::Field("QUANTIDADE_VOLUMES")},
    {56, 19, kStandard, Value::Field("ESPECIE_VOLUMES")},
    {56, 33, kStandard, Value::Field("MARCA")},
    {56, 56, kStandard, Value::Derived(PesoBruto)},
    {56, 70, kStandard, Value::Field("PESO_LIQUIDO").Mask("###.00").Width(10)},
    {57, 13, kComp17, Value::Derived(Vendedor)},
    {58, 7, kComp17, Value::Field("NUMERO_PEDIDO")},
    {58, 28, kComp17, Value::Field("CODIGO_REPRESENTANTE")},
    {58, 35, kStandard, Value::Derived(SequenciaCarga)},
};

// The stub goes on all forms of a note: FechaFolha prints it on those that continue, Imprime on
// the last.
const std::vector<Placement> kCanhoto = {
    {69, 24, kComp17, Value::Field("NOME_CLIENTE").Cut(60)},
    {69, 57, kStandard, Value::Field("VALOR_TOTAL").Mask("#0.00").Width(10)},
    {69, 71, kExpandido, Value::NoteNumber()},
};

// The boxes of a form whose items go on in the next one are voided with asterisks.
const std::vector<layouts::Fill> kAsteriscos = {
    {47, 2, 10}, {47, 20, 10}, {47, 36, 10}, {47, 50, 10}, {47, 67, 10},
    {49, 2, 10}, {49, 20, 10}, {49, 36, 10}, {49, 50, 10}, {49, 67, 10},
    {52, 2, 20}, {52, 53, 10}, {52, 63, 2},  {52, 67, 10},
    {54, 2, 20}, {54, 44, 20}, {54, 63, 2},  {54, 67, 10},
    {56, 2, 2},  {56, 15, 10}, {56, 33, 10}, {56, 44, 10}, {56, 57, 10}, {56, 71, 10},
};

// Each label is 13 characters plus 43 dots, 56 in all, starting at the description column, 8. The
// amount brought forward uses 65 and 10, the same column and width as TOTAL_ITEM in kProduto.
const layouts::LinhaTransporte kATransportar{8, kComp12, "A TRANSPORTAR" + Replicar('.', 43), "##,###,##0.00", 66, 9};
const layouts::LinhaTransporte kDeTransporte{8, kComp12, "DE TRANSPORTE" + Replicar('.', 43), kMoney, 65, 10};

std::string Folha(int pagina, int paginas) {
  // Page 2 of 3 gives "Folha 02 / 03".
  return "Folha " + FormatFloat("00", pagina) + " / " + FormatFloat("00", paginas);
}

// Receivables three to a line from line 21; the fourth and later lines show the value through
// the shorter mask.
void ImprimeDuplicatas(print::TRDprint& printer, TF_Nota_Faturada& form) {
  static const int kVencimento[] = {8, 34, 60};
  static const int kValor[] = {19, 45, 71};
  data::Query& fatura = form.Q_Fatura;
  // The query is shared by the notes of the run, so it is closed and reopened to fetch the
  // receivables of the current one.
  fatura.Close();
  fatura.ParamByName("sequencial_nota_saida").SetValue(form.Q_Imprime_Nota.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
  fatura.Open();
  int line = 21;
  int slot = 0;
  bool mudouLinha = false;
  for (fatura.First(); !fatura.Eof(); fatura.Next()) {
    if (++slot > 3) {
      slot = 1;
      ++line;
      mudouLinha = true;
    }
    // The shorter mask applies to the first slot of a line below 21, that is to receivables 4, 7
    // and so on; the second and third slots keep kMoney.
    const std::string mascara = mudouLinha && slot == 1 ? "###,##0.00" : kMoney;
    printer.Imp(line, kVencimento[slot - 1], fatura.FieldByName("DATA_VENCIMENTO").AsString());
    printer.Imp(line, kValor[slot - 1],
                AlinhaDireita(FormatFloat(mascara, fatura.FieldByName("VALOR").AsFloat()), 10));
  }
}

// Characters 1-70, 71-140 and 141-210 of the joined text at column 2, a line each.
void ImprimeObservacao(print::TRDprint& printer, const std::string& text, int& line) {
  // The lines are joined first so that the cuts fall every 70 characters, whatever line breaks the
  // user typed.
  const std::string texto = JuntaLinhas(text);
  for (int start = 1; start <= 141; start += 70) {
    const std::string piece = Copy(texto, start, 70);
    // A text of 100 characters gives pieces of 70 and 30 and an empty third one, which uses no
    // line. Text after character 210 is not printed. The caller's line moves on by the pieces
    // printed, so the next remark follows directly.
    if (piece.empty()) continue;
    PrintText(printer, line, 2, piece, kComp17);
    ++line;
  }
}

// Reduced-base ICMS lines: the note's output-tax rows with a rate and a remark, once per rate and
// base, of a note with an item whose ICMS group reduces the base; summed by rate.
void ImprimeBaseReduzida(print::TRDprint& printer, TF_Nota_Faturada& form) {
  data::Query base("Data_Base");
  base.SQL.Add("SELECT T.ALIQUOTA, 'Base C.Reduz.' || T.ALIQUOTA || '%.R$' OBSERVACAO, SUM(T.BASE_CALCULO) BASE_CALCULO");
  // DISTINCT works before the sum: at rate 18, two rows with base 100 and one with base 50 add up
  // to 150, not 250.
  base.SQL.Add("  FROM (SELECT DISTINCT TS.ALIQUOTA, TS.BASE_CALCULO FROM korva_fis.TRIBUTACAO_SAIDA TS");
  base.SQL.Add("         WHERE TS.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida AND TS.ALIQUOTA > 0");
  base.SQL.Add("           AND TRIM(TS.OBSERVACAO) IS NOT NULL");
  // The item tables are tested through EXISTS instead of being joined, so a note with many reduced
  // items does not multiply its tax rows and inflate the sum.
  base.SQL.Add("           AND EXISTS (SELECT 1 FROM korva_ven.ITEM_SAIDA_PRODUTO I, korva_ven.PRODUTO P,");
  base.SQL.Add("                              korva_mat.NOTA_SAIDA N, korva_fin.CLIENTE C, korva_mat.ESTADO E,");
  base.SQL.Add("                              korva_ven.ITEM_GRUPO_ICMS IG");
  base.SQL.Add("                        WHERE I.SEQUENCIAL_NOTA_SAIDA = TS.SEQUENCIAL_NOTA_SAIDA");
  base.SQL.Add("                          AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO");
  base.SQL.Add("                          AND N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA");
  base.SQL.Add("                          AND C.CODIGO_CLIENTE = N.CODIGO_CLIENTE AND E.UF = C.UF");
  base.SQL.Add("                          AND IG.ID_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS");
  base.SQL.Add("                          AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO");
  base.SQL.Add("                          AND IG.DESTINO = E.CODIGO_REGIAO_UF AND IG.REDUCAO > 0)) T");
  base.SQL.Add(" GROUP BY T.ALIQUOTA ORDER BY T.ALIQUOTA");
  base.ParamByName("sequencial_nota_saida").SetValue(form.Q_Imprime_Nota.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
  base.Open();
  int deslocamento = 0;
  for (; !base.Eof(); base.Next()) {
    PrintText(printer, 59, 2 + deslocamento, base.FieldByName("OBSERVACAO").AsString(), kComp17);
    PrintText(printer, 59, 15 + deslocamento, Dinheiro(base.FieldByName("BASE_CALCULO").AsFloat(), 10), kComp17);
    deslocamento = 25;
  }
}

// A public agency pays the note without the ICMS its reduced bases would carry: that ICMS is named.
void ImprimeIcmsDescontado(print::TRDprint& printer, TF_Nota_Faturada& form) {
  data::Query icms("Data_Base");
  // Worked per item: base 1000.00 with REDUCAO 30 leaves 700.00, and at ALIQUOTA 18 that gives
  // 126.00. Rounding happens on each item before the sum, so the result can differ by cents from a
  // calculation on the note's total base.
  icms.SQL.Add("SELECT SUM(ROUND((NVL(I.BASE_CALCULO_ICMS, 0) - ROUND(NVL(I.BASE_CALCULO_ICMS, 0) * IG.REDUCAO / 100, 2))");
  icms.SQL.Add("                 * IG.ALIQUOTA / 100, 2)) VALOR_ICMS");
  icms.SQL.Add("  FROM korva_ven.ITEM_SAIDA_PRODUTO I, korva_ven.PRODUTO P, korva_mat.NOTA_SAIDA N,");
  icms.SQL.Add("       korva_fin.CLIENTE C, korva_mat.ESTADO E, korva_ven.ITEM_GRUPO_ICMS IG");
  icms.SQL.Add(" WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida");
  icms.SQL.Add("   AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO AND N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA");
  icms.SQL.Add("   AND C.CODIGO_CLIENTE = N.CODIGO_CLIENTE AND E.UF = C.UF");
  icms.SQL.Add("   AND IG.ID_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS");
  icms.SQL.Add("   AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO");
  icms.SQL.Add("   AND IG.DESTINO = E.CODIGO_REGIAO_UF AND IG.ALIQUOTA > 0");
  icms.ParamByName("sequencial_nota_saida").SetValue(form.Q_Imprime_Nota.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
  icms.Open();
  // A SUM without GROUP BY returns one row even when no item matches, with a null value; Numero
  // turns that into 0 and nothing is printed.
  const double valor = icms.IsEmpty() ? 0 : Numero(icms, "VALOR_ICMS");
  if (valor > 0)
    PrintText(printer, 59, 2, "Valor do ICMS descontado R$ " + FormatFloat("#,###,##0.00", valor), kComp12);
}

// Prints one note and is then thrown away, so page count, line and SUFRAMA flag start fresh for
// the next. It owns neither printer nor screen; both must outlive it.
class NotaJorvesta {
 public:
  // The number is formatted here, 1234 as "001234", so numero_nota_inicial must be set before
  // construction. The context takes note_, which therefore has to stay declared ahead of context_.
  NotaJorvesta(print::TRDprint& printer, TF_Nota_Faturada& form)
      : printer_(printer),
        form_(form),
        note_(form.Q_Imprime_Nota),
        context_{note_, nullptr, {FormatFloat("000000", form.numero_nota_inicial), kExpandido}} {}

  // Order matters: the SUFRAMA flag is set before the items that test it, and ImprimeItens sets
  // the page count that the authorisation and "Folha" lines depend on.
  void Imprime() {
    layouts::PrintPlacements(printer_, kCabecalho, context_, note_);
    printer_.Imp(18, 74, FormatDateTime("hh:nn:ss", DataServidor()));
    suframa_ = layouts::SuframaValida(note_);
    if (layouts::Parametro(form_.Q_Parametros, "UTILIZA_SELO_FISCAL") == 1)
      printer_.Imp(19, 14, "ESTA NF ACOMPANHA SELO FISCAL N. " + note_.FieldByName("SELO_FISCAL").AsString());
    ImprimeDuplicatas(printer_, form_);
    ImprimeItens();

    line_ = 59;
    if (Numero(note_, "VENDA_ORGAO_PUBLICO") == 0)
      ImprimeBaseReduzida(printer_, form_);
    else
      ImprimeIcmsDescontado(printer_, form_);
    ++line_;
    ImprimeObservacoes();
    if (paginas_ > 1) printer_.Imp(37, 8, kAutorizacao);

    layouts::ReabreDadosNota(form_);
    ImprimeTotais();
    layouts::PrintPlacements(printer_, kTransporte, context_, note_);
    if (paginas_ > 1) printer_.Imp(65, 13, Folha(paginas_, paginas_));
    // On a note of several forms the classifications begin one line lower; otherwise they follow
    // the last remark directly.
    if (paginas_ > 1) ++line_;
    layouts::ImprimeClassificacoes(printer_, line_, "/*PRG#6197*/", note_, {2, 18, 34, 50}, kComp17);
    layouts::PrintPlacements(printer_, kCanhoto, context_, note_);
  }

 private:
  void ImprimeItens() {
    data::Query& itens = form_.Q_Item_Nota;
    itens.Close();
    // The screen's item query takes over this layout's SQL text and keeps it afterwards. It is
    // closed first, then bound to the note and reopened.
    itens.SQL.SetText(form_.Q_Item_Nota_Jorvesta.SQL.Text());
    itens.ParamByName("sequencial_nota_saida").SetValue(note_.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
    itens.Open();
    const int linhas = itens.RecordCount();
    // Division rounded up: 11 rows give 1 form, 12 give 2, 25 give 3. Without rows the result is
    // 0, and the tests for more than one page keep the page texts off the form.
    paginas_ = (linhas + kLinhasPorFolha - 1) / kLinhasPorFolha;
    int restantes = paginas_;
    int pagina = 0;
    int linhasFolha = 0;
    layouts::TransporteItens transporte(kATransportar, kDeTransporte);
    line_ = kLinhaAntesItens;
    for (itens.First(); !itens.Eof(); itens.Next()) {
      ++line_;
      // Called once the line has been raised and before the row is printed, so that an amount
      // brought forward can go ahead of the first row of a new form.
      transporte.AntesDaLinha(printer_, line_);
      ++linhasFolha;
      ImprimeItem(itens);
      // Rows of all types count towards the carried amount, including a seal row that prints
      // nothing. The sum comes before the break test so that the closing carry line includes the
      // row just printed.
      transporte.Soma(Numero(itens, "TOTAL_ITEM"));
      // A note that fits on one form never breaks here. With 25 rows the breaks fall after rows 11
      // and 22, and the last 3 rows go on the third form.
      if (linhas > kLinhasPorFolha && linhasFolha >= kLinhasPorFolha) {
        transporte.FechaFolha(printer_, line_);
        if (restantes != 0) {
          ++pagina;
          // The footer belongs to the form being left, so it must be printed before Novapagina;
          // the header and the line reset belong to the new one.
          FechaFolha(pagina);
          printer_.Novapagina();
          layouts::PrintPlacements(printer_, kCabecalho, context_, note_);
          line_ = kLinhaAntesItens;
          --restantes;
          linhasFolha = 0;
        }
      }
    }
    // The freight lookup reads the freight type of the last item row.
    if (!itens.IsEmpty()) itens.Last();
  }

  void ImprimeItem(const data::DataSet& item) {
    // Same note and number as the shared context, but pointing at the current row, which the
    // derived columns need.
    const NoteContext itemContext{note_, &item, context_.number};
    const int tipo = static_cast<int>(Numero(item, "TIPO"));
    // Type 1 is a product row, and 2 and 3 print a description with an optional total. Any other
    // value, null included, is handled as a remark row at the end of the method.
    if (tipo == 1) {
      layouts::PrintLine(printer_, line_, kProduto, itemContext, item);
      // A note with a valid SUFRAMA registration shows no ICMS rate on its product rows.
      if (!suframa_)
        PrintText(printer_, line_, 76,
                  layouts::PreencheEsquerda(FormatFloat("#0", Numero(item, "ALIQUOTA_ICMS")), 2), kComp12);
      return;
    }
    if (tipo == 2 || tipo == 3) {
      // The seal number goes on the first note of the load list only; its line stays used.
      if (tipo == 3 && note_.FieldByName("ORDEM_CARREGAMENTO").AsString() !=
                           note_.FieldByName("MENOR_ORDEM_CARREGAMENTO").AsString())
        return;
      PrintText(printer_, line_, 8, Copy(item.FieldByName("DESCRICAO").AsString(), 1, 40), kComp12);
      const double total = Numero(item, "TOTAL_ITEM");
      // A zero total leaves the column blank instead of printing a zero amount.
      if (total > 0) PrintText(printer_, line_, 65, Dinheiro(total, 10), kComp12);
      return;
    }
    PrintText(printer_, line_, 2, JuntaLinhas(item.FieldByName("OBSERVACAO_CORPO").AsString()), kComp17);
    const double desconto = Numero(item, "DESCONTO_SUFRAMA");
    if (desconto != 0) PrintText(printer_, line_, 65, Dinheiro(desconto, 10), kComp12);
  }

  // The footer of a form whose items go on in the next one.
  void FechaFolha(int pagina) {
    PrintText(printer_, 37, 8, kAutorizacao, kComp12);
    layouts::PrintFill(printer_, kAsteriscos);
    // Uses the number of the form being closed, whereas the last form prints its "Folha" text from
    // Imprime without "Continua".
    printer_.Imp(65, 13, Folha(pagina, paginas_) + " - Continua...");
    layouts::PrintPlacements(printer_, kCanhoto, context_, note_);
  }

  void ImprimeObservacoes() {
    data::Query& observacao = form_.Q_Observacao;
    observacao.Close();
    observacao.SQL.SetText(form_.Q_Observacao_MetodoC.SQL.Text());
    observacao.ParamByName("sequencial_nota_saida").SetValue(note_.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
    observacao.Open();
    // Remarks print only when the ICMS base differs from the products total, for instance 700.00
    // against 1000.00. Two null values both read as 0, count as equal and suppress them.
    if (Numero(note_, "TOTAL_PRODUTOS") == Numero(note_, "BASE_ICMS")) return;
    for (observacao.First(); !observacao.Eof(); observacao.Next())
      ImprimeObservacao(printer_, observacao.FieldByName("OBSERVACAO").AsString(), line_);
  }

  void ImprimeTotais() {
    layouts::PrintPlacements(printer_, kTotais, context_, note_);
    // Freight is hidden only if the parameter is 0 and there is no freight row or its type is not
    // 1. The box then shows "0,00" and is not left empty.
    const bool freteOculto = layouts::Parametro(form_.Q_Parametros, "IMPRIME_FRETE_NOTA") == 0 &&
                             (form_.Q_Frete.IsEmpty() || form_.Q_Frete.FieldByName("TIPO_FRETE").AsFloat() != 1);
    printer_.Imp(49, 3, freteOculto ? layouts::PreencheEsquerda("0,00", 10) : Dinheiro(Numero(note_, "FRETE"), 10));
  }

  print::TRDprint& printer_;
  TF_Nota_Faturada& form_;
  // Refers to the selection query itself, not a copy, so it reads whichever row the entry point's
  // loop stands on.
  const data::DataSet& note_;
  NoteContext context_;
  bool suframa_ = false;
  int paginas_ = 0;
  // The line last used or next to use, depending on the step: items raise it before printing,
  // remarks after.
  int line_ = 0;
};

}  // namespace

// Expects the address of the variable holding the open screen and throws if either level is null.
// Page settings are made once, while port, job and recording are handled note by note.
void Impressao_Nota_Saida_Jorvesta(TF_Nota_Faturada** formVariable) {
  if (formVariable == nullptr || *formVariable == nullptr)
    throw Exception("A tela de notas faturadas precisa estar aberta.");
  TF_Nota_Faturada& form = **formVariable;
  print::TRDprint& printer = form.RDprint;
  printer.OpcoesPreview.Preview = true;
  printer.TamanhoQteLinhas = 72;
  printer.TamanhoQteColunas = 83;
  printer.TamanhoQteLPP = print::TamanhoLPP::Seis;
  printer.FonteTamanhoPadrao = print::FonteTamanho::S10cpp;
  printer.UsaGerenciadorImpr = true;

  layouts::AbreSelecaoNotas(form);
  data::Query& selecao = form.Q_Imprime_Nota;
  for (; !selecao.Eof(); selecao.Next()) {
    // The port depends on the note's invoicing type, so it is looked up for each note and set
    // before its job is opened.
    const std::optional<std::string> porta = layouts::PortaTipoFaturamento(selecao);
    if (!porta) {
      MessageDlg("Não há cadastro de porta para impressão para o tipo de faturamento.", mtWarning,
                 TMsgDlgButtons{mbOK});
      // Abort raises a silent exception that ends the whole run; jobs of earlier notes are already
      // closed and recorded by then.
      Abort();
    }
    printer.PortaComunicacao = *porta;
    printer.Abrir();
    // A cancelled dialog drops the job; the form's cancel handler ends the run.
    if (!printer.Setup()) Abort();
    try {
      // Must precede the constructor below, which formats this number for the header and the stub.
      form.numero_nota_inicial = selecao.FieldByName("NOTA_SAIDA").AsFloat();
      NotaJorvesta(printer, form).Imprime();
      // Recorded only after the whole note has been laid out and while its job can still be
      // dropped: if recording fails, the handler discards the job too.
      layouts::MarcaNotaImpressaSerieEmpresa(form);
    } catch (...) {
      // The note's job is neither shown nor printed.
      printer.Descartar();
      // Passed on after the job is dropped, so the caller learns of the failure and no further
      // note is started.
      throw;
    }
    printer.Fechar();
  }
  selecao.Close();
}

}  // namespace korva
