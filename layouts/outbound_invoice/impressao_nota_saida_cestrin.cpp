/*
 * Prints the selected notes one after another in a single printer job and marks each one in the
 * database once its pages are placed. The entry function opens the selection with this layout's
 * own SQL, decides the note number and builds a NotaCestrin for the current row. That object draws
 * header, receivables, items and footer, and breaks the sheet with carry lines when the item rows
 * fill it. The number lives in the form: it is either read from the note or typed by the user and
 * moved on by MarcaNota. Marking must therefore follow the drawing and come before the selection
 * moves to the next note.
 */
#include "layouts/outbound_invoice/impressao_nota_saida_cestrin.h"

#include <cstdint>

#include "frame/korva_text.h"
#include "frame/utils/string_utils.h"
#include "invoicing/nota_faturada/f_nota_faturada.h"
#include "layouts/outbound_invoice/nota_por_job.h"
#include "layouts/outbound_invoice/outbound_steps.h"
#include "layouts/outbound_invoice/page_break.h"
#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

namespace korva {
namespace {

using layouts::kStandard;
using layouts::LineColumn;
using layouts::NoteContext;
using layouts::Placement;
using layouts::Value;

constexpr const char* kMoney = "###,###,##0.00";
constexpr int kLinhasPorFolha = 18;
constexpr int kLinhaAntesItens = 20;

// The notes of the screen's key list with their customer, carrier, order and load list.
constexpr const char* kSelecao = R"( SELECT NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA.NOTA_SAIDA, NOTA_SAIDA.DATA_SAIDA,
        NOTA_SAIDA.DATA_EMISSAO, NOTA_SAIDA.TOTAL_PRODUTOS, NOTA_SAIDA.VALOR_TOTAL, NOTA_SAIDA.OBSERVACOES,
        NOTA_SAIDA.DESCONTO, NOTA_SAIDA.FRETE, NOTA_SAIDA.DESPESAS_ACESSORIAS, NOTA_SAIDA.OBSERVACOES_CORPO,
        NOTA_SAIDA.OBSERVACOES_ADICIONAIS, NOTA_SAIDA.QUANTIDADE_VOLUMES, NOTA_SAIDA.ESPECIE_VOLUMES,
        NOTA_SAIDA.MARCA, DECODE(NOTA_SAIDA.TIPO_FRETE, 'C', '1', '2') TIPO_FRETE, NOTA_SAIDA.PESO_BRUTO,
        NOTA_SAIDA.PESO_LIQUIDO, CLIENTE.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,
        CLIENTE.ENDERECO || ' ' || CLIENTE.NUMERO ENDERECO_CLIENTE, CLIENTE.BAIRRO BAIRRO_CLIENTE,
        CLIENTE.CGC CGC_CLIENTE, CLIENTE.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_CLIENTE, CLIENTE.FONE FONE_CLIENTE,
        CLIENTE.CIDADE CIDADE_CLIENTE, CLIENTE.CEP CEP_CLIENTE, CLIENTE.TIPO_PESSOA, CLIENTE.UF UF_CLIENTE,
        CLIENTE.SUFRAMA, TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA,
        NVL(TRANSPORTADORA.RAZAO_SOCIAL, 'O PROPRIO') RAZAO_SOCIAL_TRANSPORTADORA,
        TRANSPORTADORA.ENDERECO || ' ' || TRANSPORTADORA.NUMERO ENDERECO_TRANSPORTADORA,
        TRANSPORTADORA.BAIRRO BAIRRO_TRANSPORTADORA, TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA,
        TRANSPORTADORA.UF UF_TRANSPORTADORA, TRANSPORTADORA.CGC CGC_TRANSPORTADORA,
        TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP, PEDIDO.PEDIDO_CLIENTE, PEDIDO.OBSERVACAO_NOTA,
        PEDIDO.DESCONTO_ESPECIAL, ROMANEIO.PLACA_VEICULO,
        korva_ven.CODIGO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,
        korva_ven.DESCRICAO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,
        korva_fis.ALIQUOTA_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) ALIQUOTA_ICMS,
        korva_fis.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS,
        korva_fis.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS,
        korva_fis.VALOR_IPI(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) VALOR_TOTAL_IPI
   FROM korva_mat.NOTA_SAIDA NOTA_SAIDA, korva_fin.CLIENTE CLIENTE, korva_ven.TRANSPORTADORA TRANSPORTADORA,
        korva_ven.PEDIDO PEDIDO, korva_ven.ROMANEIO ROMANEIO, korva_ven.ITEM_ROMANEIO ITEM_ROMANEIO
  WHERE CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE
    AND ITEM_ROMANEIO.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO
    AND ITEM_ROMANEIO.SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA
    AND ITEM_ROMANEIO.TIPO_ITEM IN ('GE', 'EX')
    AND TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA (+) = PEDIDO.SEQUENCIAL_TRANSPORTADORA
    AND ROMANEIO.SEQUENCIAL_ROMANEIO = PEDIDO.SEQUENCIAL_ROMANEIO)";

// A column that the query does not return is treated like a null one, so FieldByName is reached
// only for columns that exist.
bool Nulo(const data::DataSet& row, const char* name) {
  const data::Field* field = row.FindField(name);
  return field == nullptr || field->IsNull();
}

// Null or missing gives 0. The item loop relies on this to tell product rows from the others.
double Numero(const data::DataSet& row, const char* name) { return Nulo(row, name) ? 0 : row.FieldByName(name).AsFloat(); }

// Formats first and aligns afterwards, so the width covers the whole text, separators and percent
// sign included.
std::string Direita(double valor, const char* mascara, int largura) {
  return AlinhaDireita(FormatFloat(mascara, valor), largura);
}

// A company's document 99.999.999/9999-99, anyone else's 999.999.999-99, cut from the digits.
std::string Documento(const std::string& tipo, const std::string& digitos) {
  // Anything but "J", a blank type included, is passed on as "F", so only two document formats can
  // come out.
  return layouts::DocumentoPessoa(tipo == "J" ? "J" : "F", digitos);
}

std::string DocumentoCliente(const NoteContext& context) {
  return Documento(context.note.FieldByName("TIPO_PESSOA").AsString(),
                   context.note.FieldByName("CGC_CLIENTE").AsString());
}

std::string DocumentoTransportadora(const NoteContext& context) {
  return layouts::DocumentoTransportadoraEntidade(context.note, "");
}

// Reads the clock of the machine that prints, again for each header, so the sheets of one note can
// show different times.
std::string Hora(const NoteContext&) { return FormatDateTime("hh:nn:ss", Now()); }

// The rate as a whole percentage; an empty rate prints the percent sign alone.
std::string Aliquota(const NoteContext& context) {
  // The row is dereferenced without a check, so this function belongs only in tables printed with
  // an item in the context. The header and footer context has none.
  const data::DataSet& item = *context.item;
  if (Nulo(item, "ALIQUOTA_ICMS")) return AlinhaDireita("%", 5);
  // A rate of 18 gives "18%" with two spaces in front, so the percent signs line up from row to
  // row.
  return Direita(item.FieldByName("ALIQUOTA_ICMS").AsFloat(), "0%", 5);
}

// Drawn at the start of a note and again on each continuation sheet. The receivables are not part
// of it and appear on the first sheet only.
const std::vector<Placement> kCabecalho = {
    {2, 90, kStandard, Value::Text("XX")},
    {3, 124, kStandard, Value::NoteNumber()},
    {7, 2, kStandard, Value::Field("DESCRICAO_NATUREZA_OPERACAO")},
    {7, 47, kStandard, Value::Field("CODIGO_NATUREZA_OPERACAO")},
    {10, 2, kStandard, Value::Field("RAZAO_SOCIAL_CLIENTE")},
    {10, 90, kStandard, Value::Derived(DocumentoCliente)},
    {10, 125, kStandard, Value::Field("DATA_EMISSAO")},
    {12, 2, kStandard, Value::Field("ENDERECO_CLIENTE")},
    {12, 65, kStandard, Value::Field("BAIRRO_CLIENTE")},
    {12, 104, kStandard, Value::Field("CEP_CLIENTE")},
    {12, 125, kStandard, Value::Field("DATA_SAIDA").Cut(10)},
    {14, 2, kStandard, Value::Field("CIDADE_CLIENTE")},
    {14, 84, kStandard, Value::Field("UF_CLIENTE")},
    {14, 90, kStandard, Value::Field("INSCRICAO_ESTADUAL_CLIENTE")},
    {14, 126, kStandard, Value::Derived(Hora)},
};

// The entries have no line of their own; the item loop passes it in. The last entry needs the item
// row, so this table must be printed with a context that carries one.
const std::vector<LineColumn> kProduto = {
    {1, kStandard, Value::Field("CODIGO_PRODUTO").Width(8)},
    {10, kStandard, Value::Field("NOME_PRODUTO").Cut(50)},
    {62, kStandard, Value::Field("CLASSIFICACAO_FISCAL")},
    {67, kStandard, Value::Field("CODIGO_SITUACAO_TRIBUTARIA")},
    {74, kStandard, Value::Field("CODIGO_UNIDADE_MEDIDA")},
    {84, kStandard, Value::Field("QUANTIDADE").Mask(",0.00").Width(6)},
    {95, kStandard, Value::Field("VALOR_UNITARIO").Mask("#,##0.00####").Width(12)},
    {119, kStandard, Value::Field("VALOR_TOTAL_PRODUTO").Mask("##,###,##0.00#").Width(14)},
    {132, kStandard, Value::Derived(Aliquota)},
};

const std::vector<Placement> kRodape = {
    {42, 10, kStandard, Value::Field("BASE_ICMS").Mask(kMoney).Width(15)},
    {42, 35, kStandard, Value::Field("IMPOSTO_ICMS").Mask(kMoney).Width(15)},
    {42, 72, kStandard, Value::Text("0,00")},
    {42, 99, kStandard, Value::Text("0,00")},
    {42, 114, kStandard, Value::Field("TOTAL_PRODUTOS").Mask(kMoney).Width(21)},
    {44, 10, kStandard, Value::Field("FRETE").Mask(kMoney).Width(15)},
    {44, 72, kStandard, Value::Text("0,00")},
    {44, 91, kStandard, Value::Field("VALOR_TOTAL_IPI").Mask(kMoney).Width(12)},
    {44, 114, kStandard, Value::Field("VALOR_TOTAL").Mask(kMoney).Width(21)},
    {47, 2, kStandard, Value::Field("RAZAO_SOCIAL_TRANSPORTADORA")},
    {47, 81, kStandard, Value::Field("TIPO_FRETE")},
    {47, 85, kStandard, Value::Field("PLACA_VEICULO")},
    {47, 107, kStandard, Value::Derived(DocumentoTransportadora)},
    {49, 2, kStandard, Value::Field("ENDERECO_TRANSPORTADORA")},
    {49, 64, kStandard, Value::Field("CIDADE_TRANSPORTADORA")},
    {49, 101, kStandard, Value::Field("UF_TRANSPORTADORA")},
    {49, 107, kStandard, Value::Field("INSCRICAO_ESTADUAL_TRANSP")},
    {51, 4, kStandard, Value::Field("QUANTIDADE_VOLUMES")},
    {51, 21, kStandard, Value::Field("ESPECIE_VOLUMES")},
    {51, 103, kStandard, Value::Field("PESO_BRUTO").Mask("#,##0.000").Width(9)},
    {51, 126, kStandard, Value::Field("PESO_LIQUIDO").Mask("#,##0.000").Width(9)},
    {63, 124, kStandard, Value::NoteNumber()},
};

const std::vector<layouts::Fill> kAsteriscos = {
    {42, 14, 6}, {42, 40, 6}, {42, 63, 6}, {42, 93, 6}, {42, 123, 6},
    {44, 14, 6}, {44, 40, 6}, {44, 63, 6}, {44, 93, 6}, {44, 123, 6},
    {47, 6, 16}, {47, 82, 3},  {47, 87, 8},   {47, 102, 3}, {47, 114, 8},
    {49, 6, 16}, {49, 65, 16}, {49, 102, 3},  {49, 114, 9},
    {51, 6, 3},  {51, 28, 5},  {51, 103, 7},  {51, 127, 7},
};

// Both carry texts are padded to 21 characters, though they start at different columns, 28 and 10.
const layouts::LinhaTransporte kATransportar{28, kStandard, "A TRANSPORTAR....    ", "##,###,##0.00"};
const layouts::LinhaTransporte kDeTransporte{10, kStandard, "DE TRANSPORTE .....  ", kMoney};

// The number as plain digits; a longer one as its last six.
std::string NumeroImpresso(double numero) {
  // The cast drops any fraction and has room for numbers beyond 32 bits. 1234 prints as "1234"
  // without leading zeros, and 1234567 as "234567".
  const std::string texto = IntToStr(static_cast<int64_t>(numero));
  return Length(texto) > 6 ? RightStr(texto, 6) : texto;
}

class NotaCestrin {
 public:
  // The number text is fixed here, so numero_nota_inicial must already hold this note's number.
  // note_ is declared before context_ and is therefore bound when context_ takes it.
  NotaCestrin(print::TRDprint& printer, TF_Nota_Faturada& form)
      : printer_(printer),
        form_(form),
        note_(form.Q_Imprime_Nota),
        context_{note_, nullptr, {NumeroImpresso(form.numero_nota_inicial), kStandard}} {}

  // Draws one note from the current sheet on, adding sheets as needed. It neither opens nor closes
  // the job and leaves the last sheet current, so the caller decides whether another page follows.
  void Imprime() {
    data::Query& itens = form_.Q_Item_Pedido;
    // The item query still holds the previous note's rows, so it is closed and opened again with
    // this note's key.
    itens.Close();
    itens.ParamByName("seq_nota").SetValue(note_.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
    itens.Open();
    const int linhas = itens.RecordCount();
    // Rounds up: 18 records give 1, 19 give 2. The count goes down with each new sheet and stops
    // further breaks once it reaches 0.
    int folhas = (linhas + kLinhasPorFolha - 1) / kLinhasPorFolha;

    layouts::PrintPlacements(printer_, kCabecalho, context_, note_);
    ImprimeTitulos();

    // Lives as long as the note, so the carried sum runs on over all its sheets and starts from
    // nothing for the next note.
    layouts::TransporteItens transporte(kATransportar, kDeTransporte);
    int linhasFolha = 0;
    int line = kLinhaAntesItens;
    for (itens.First(); !itens.Eof(); itens.Next()) {
      ++line;
      transporte.AntesDaLinha(printer_, line);
      ++linhasFolha;
      // A row with a product id is a product. A null id reads as 0 and sends the row to the
      // observation test; a row that is neither leaves its line blank but still uses it up.
      if (Numero(itens, "ID_ITEM_SAIDA_PRODUTO") != 0) {
        layouts::PrintLine(printer_, line, kProduto, NoteContext{note_, &itens, context_.number}, itens);
        // Only product rows add to the carried sum.
        transporte.Soma(Numero(itens, "VALOR_TOTAL_PRODUTO"));
      } else if (!Nulo(itens, "OBSERVACAO")) {
        ++line;
        ++linhasFolha;
        printer_.Imp(line, 15, JuntaLinhas(itens.FieldByName("OBSERVACAO").AsString()));
      }
      // A sheet that opened with the carry-in line holds one row less.
      if (linhasFolha > kLinhasPorFolha - 1 - (transporte.Transportou() ? 1 : 0) && linhas > kLinhasPorFolha - 1) {
        transporte.FechaFolha(printer_, line);
        // Without a sheet left the rows go on below the carry line.
        if (folhas != 0) {
          layouts::PrintFill(printer_, kAsteriscos);
          // The footer table is not drawn on this sheet, so its note number is placed here at the
          // same position.
          printer_.Imp(63, 124, context_.number.text);
          printer_.Novapagina();
          layouts::PrintPlacements(printer_, kCabecalho, context_, note_);
          line = kLinhaAntesItens;
          --folhas;
          linhasFolha = 0;
        }
      }
    }

    // Runs after the last item, on whichever sheet is then current, so the real totals replace the
    // asterisks of the earlier sheets.
    layouts::PrintPlacements(printer_, kRodape, context_, note_);
    printer_.Imp(54, 10, JuntaLinhas(note_.FieldByName("OBSERVACAO_NOTA").AsString()));
  }

 private:
  // The note's receivables two to a line from line 17.
  void ImprimeTitulos() {
    data::Query& titulos = form_.Q_TituloNota;
    titulos.Close();
    titulos.ParamByName("Sequencial_Nota_Saida").SetValue(note_.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
    titulos.Open();
    int line = 17;
    int ordem = 0;
    for (titulos.First(); !titulos.Eof(); titulos.Next()) {
      // The count starts at 0, so odd values are the right half of a pair.
      const bool segundo = ordem % 2 == 1;
      // Moves the right half over by 64 columns: number from 2 to 66, due date from 24 to 88 and
      // value from 44 to 108.
      const int deslocamento = segundo ? 64 : 0;
      printer_.Imp(line, 2 + deslocamento, titulos.FieldByName("NUMERO_TITULO").AsString());
      printer_.Imp(line, 24 + deslocamento, titulos.FieldByName("VENCIMENTO").AsString());
      // With a width of 21 the left value covers columns 44 to 64 and stops just short of the
      // right half at 66.
      printer_.Imp(line, 44 + deslocamento, Direita(Numero(titulos, "VALOR_PARCELA"), kMoney, 21));
      if (segundo) ++line;
      ++ordem;
    }
  }

  print::TRDprint& printer_;
  TF_Nota_Faturada& form_;
  // A live view of the selection's current row, so the selection must stay where it is until the
  // note is finished.
  const data::DataSet& note_;
  NoteContext context_;
};

// Every printed note is marked printed (with series 'U' while the user types the numbers, the
// number then moving on); its number is not written.
void MarcaNota(TF_Nota_Faturada& form) {
  data::Query marca("Data_Base");
  marca.SQL.Add("UPDATE KORVA_MAT.NOTA_SAIDA ");
  if (form.controla_formulario != 0) {
    marca.SQL.Add("   SET SITUACAO = 'I' ,");
    marca.SQL.Add("       SERIE = 'U' ");
  } else {
    marca.SQL.Add("   SET SITUACAO = 'I' ");
  }
  marca.SQL.Add(" WHERE SEQUENCIAL_NOTA_SAIDA = :1 ");
  // The key is taken from the selection's current row, so this must run before the selection moves
  // on.
  marca.ParamByName("1").SetValue(form.Q_Imprime_Nota.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
  marca.ExecSQL();
  // The number moves on only after the update has gone through; if the update throws, it keeps its
  // value.
  if (form.controla_formulario != 0) form.numero_nota_inicial += 1;
}

}  // namespace

// Both the address of the screen's variable and the form behind it are checked before anything is
// opened.
void Impressao_Nota_Saida_Cestrin(TF_Nota_Faturada** formVariable) {
  if (formVariable == nullptr || *formVariable == nullptr)
    throw Exception("A tela de notas faturadas precisa estar aberta.");
  TF_Nota_Faturada& form = **formVariable;
  // The SQL joins the carrier loosely, so a note without one is still selected and shows "O
  // PROPRIO". Customer, order and load list are required: a note lacking one of them does not come
  // up.
  layouts::AbreSelecaoNotasClausula(form, kSelecao);
  print::TRDprint& printer = form.RDprint2;
  printer.TamanhoQteLinhas = 66;
  printer.TamanhoQteColunas = 80;
  printer.FonteTamanhoPadrao = print::FonteTamanho::S17cpp;
  // One job takes all the notes, so the user answers the dialog once for the whole selection.
  printer.Abrir();
  // A cancelled dialog drops the job: nothing is printed or written.
  if (!printer.Setup()) Abort();
  // The protected part starts only after the dialog, so a cancelled one does not reach the Fechar
  // in the handler.
  try {
    data::Query& selecao = form.Q_Imprime_Nota;
    while (!selecao.Eof()) {
      // When the user types the numbers this line is skipped and the form's number is used:
      // starting at 500, the notes come out as 500, 501 and 502, with MarcaNota adding the 1.
      if (form.controla_formulario == 0) form.numero_nota_inicial = selecao.FieldByName("NOTA_SAIDA").AsFloat();
      NotaCestrin(printer, form).Imprime();
      MarcaNota(form);
      selecao.Next();
      // A new page is started only if another note follows, which avoids a blank sheet at the end
      // of the job.
      if (!selecao.Eof()) printer.Novapagina();
    }
    selecao.Close();
  } catch (...) {
    // The pages placed so far go out with the notes marked before the failure; a job left open
    // would take in the next run's pages.
    printer.Fechar();
    // The error still reaches the caller after the job is closed, and the remaining notes are
    // neither printed nor marked.
    throw;
  }
  printer.Fechar();
}

}  // namespace korva
