/*
 * Numbers, prints and marks the selected outbound notes one after another in a single print job.
 * The entry point opens the selection, and its current row is the note that the numbering, the
 * printing and the marking all read, so the cursor moves only after these steps are done. The
 * note's number travels between them in the form's numero_nota_inicial. Printing reads the items
 * twice, once to count their lines and once to place them, and carries a running total from sheet
 * to sheet when they do not fit on one.
 */
#include "layouts/outbound_invoice/impressao_nota_saida_olmatra.h"

#include "frame/korva_lookups.h"
#include "frame/korva_text.h"
#include "frame/utils/accents.h"
#include "frame/utils/string_utils.h"
#include "invoicing/nota_faturada/f_nota_faturada.h"
#include "layouts/outbound_invoice/nota_por_job.h"
#include "layouts/outbound_invoice/outbound_steps.h"
#include "layouts/outbound_invoice/page_break.h"
#include "layouts/services/layout_settings.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/database.h"

namespace korva {
namespace {

using layouts::kStandard;
using layouts::LineColumn;
using layouts::NoteContext;
using layouts::Placement;
using layouts::PrintText;
using layouts::Value;

// Condensed type lets a long text stay in its box: 50 characters at about 17 per inch take some 35
// of the form's columns at 12 per inch, so a product starting at column 8 ends before 48.
const layouts::FontSet kComp17{print::Fonte::comp17};
constexpr const char* kMoney = "###,###,##0.00";
constexpr const char* kComentario = "/*PRG #6467*/";
constexpr int kLinhasPorFolha = 15;
constexpr int kPrimeiraLinhaItens = 21;
constexpr int kLinhaContinuacao = 22;
constexpr int kLimiteObservacaoProduto = 55;

// The notes of the screen's key list, reached through their load-list rows, with the customer or
// the rural property they go to, the carrier and the load list's driver.
constexpr const char* kSelecao = R"( SELECT /*PRG #6467*/ N.SEQUENCIAL_NOTA_SAIDA, N.NOTA_SAIDA, N.SITUACAO, N.DATA_SAIDA,
        N.DATA_EMISSAO, N.TOTAL_PRODUTOS, N.VALOR_TOTAL, N.OBSERVACOES, N.DESCONTO, N.FRETE,
        N.DESPESAS_ACESSORIAS, N.OBSERVACOES_CORPO, N.OBSERVACOES_ADICIONAIS, N.QUANTIDADE_VOLUMES,
        N.ESPECIE_VOLUMES, N.MARCA, N.PESO_BRUTO, N.PESO_LIQUIDO,
        P.CODIGO_EMPRESA, P.SEQUENCIAL_PEDIDO, P.PEDIDO_CLIENTE, P.OBSERVACAO_NOTA, P.DESCONTO_ESPECIAL,
        P.NUMERO_PEDIDO,
        C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, C.CGC CGC_CLIENTE, C.TIPO_PESSOA, C.SUFRAMA,
        T.SEQUENCIAL_TRANSPORTADORA, T.BAIRRO BAIRRO_TRANSPORTADORA, T.CIDADE CIDADE_TRANSPORTADORA,
        T.UF UF_TRANSPORTADORA, T.CGC CGC_TRANSPORTADORA, T.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,
        R.PLACA_VEICULO,
        DECODE(N.TIPO_FRETE, 'C', '1', '2') TIPO_FRETE,
        DECODE(N.ID_PROPRIEDADE_RURAL, NULL, C.ENDERECO || ' ' || C.NUMERO, PR.NOME || '-' || PR.ENDERECO)
          ENDERECO_CLIENTE,
        DECODE(N.ID_PROPRIEDADE_RURAL, NULL, C.BAIRRO, ' ') BAIRRO_CLIENTE,
        DECODE(N.ID_PROPRIEDADE_RURAL, NULL, C.INSCRICAO_ESTADUAL, PR.INSCRICAO_ESTADUAL) INSCRICAO_ESTADUAL_CLIENTE,
        DECODE(N.ID_PROPRIEDADE_RURAL, NULL, C.FONE, PR.FONE) FONE_CLIENTE,
        DECODE(N.ID_PROPRIEDADE_RURAL, NULL, C.CIDADE, PR.CIDADE) CIDADE_CLIENTE,
        DECODE(N.ID_PROPRIEDADE_RURAL, NULL, C.CEP, PR.CEP) CEP_CLIENTE,
        DECODE(N.ID_PROPRIEDADE_RURAL, NULL, C.UF, PR.UF) UF_CLIENTE,
        NVL(T.RAZAO_SOCIAL, 'O PROPRIO') RAZAO_SOCIAL_TRANSPORTADORA,
        NVL(R.NOME_MOTORISTA, F.NOME) NOME_MOTORISTA,
        NVL(T.RAZAO_SOCIAL, 'O PROPRIO') || ' - ' || NVL(R.NOME_MOTORISTA, F.NOME) TRANSPORTATORA_E_MOTORISTA,
        T.ENDERECO || ' ' || T.NUMERO ENDERECO_TRANSPORTADORA,
        korva_ven.CODIGO_NATUREZA(N.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,
        korva_ven.DESCRICAO_NATUREZA(N.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,
        korva_fis.ALIQUOTA_ICMS(N.SEQUENCIAL_NOTA_SAIDA) ALIQUOTA_ICMS,
        korva_fis.BASE_ICMS(N.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS,
        korva_fis.VALOR_ICMS(N.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS,
        korva_fis.VALOR_IPI(N.SEQUENCIAL_NOTA_SAIDA) VALOR_TOTAL_IPI
   FROM korva_mat.NOTA_SAIDA N, korva_fin.CLIENTE C, korva_agr.PROPRIEDADE_RURAL PR, korva_ven.TRANSPORTADORA T,
        korva_ven.PEDIDO P, korva_ven.ROMANEIO R, korva_ven.ITEM_ROMANEIO I, korva_rh.FUNCIONARIO F
  WHERE C.CODIGO_CLIENTE = N.CODIGO_CLIENTE
    AND I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
    AND I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA
    AND I.TIPO_ITEM IN ('GE','EX')
    AND T.SEQUENCIAL_TRANSPORTADORA (+) = N.SEQUENCIAL_TRANSPORTADORA
    AND R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO
    AND PR.ID_PROPRIEDADE_RURAL (+) = N.ID_PROPRIEDADE_RURAL
    AND F.CODIGO_FUNCIONARIO(+) = R.CODIGO_MOTORISTA)";

// The first and fixed parts of the packaging declaration; the installation's return point ends it.
const std::string kDeclaracao =
    "Declaramos que o(s) produto(s) está(ao) adequadamente embalado(s) e acondicionado(s) para suportar "
    "os riscos de carregamento, transporte, descarga e transbordo conf. Legislação em vigor."
    "Siga as instruções contidas no rotulo e bula. LOCAL DE DEVOLUCAO DE EMBALAGEM VAZIA:";

bool Nulo(const data::DataSet& row, const char* name) {
  const data::Field* field = row.FindField(name);
  return field == nullptr || field->IsNull();
}

double Numero(const data::DataSet& row, const char* name) { return Nulo(row, name) ? 0 : row.FieldByName(name).AsFloat(); }

std::string Direita(double valor, const char* mascara, int largura) {
  return AlinhaDireita(FormatFloat(mascara, valor), largura);
}

std::string DocumentoCliente(const NoteContext& context) {
  const std::string tipo = context.note.FieldByName("TIPO_PESSOA").AsString();
  return layouts::DocumentoPessoa(tipo == "J" ? "J" : "F", context.note.FieldByName("CGC_CLIENTE").AsString());
}

// Takes the item from the context, so it works only for item columns; the context used for the
// head and foot has no item. The longest result is 25 + 1 + 20 = 46 characters, inside the outer
// limit of 50.
std::string Produto(const NoteContext& context) {
  const data::DataSet& item = *context.item;
  return Copy(Copy(item.FieldByName("NOME_PRODUTO").AsString(), 1, 25) + "/" +
                  Copy(item.FieldByName("NOME_LINHA").AsString(), 1, 20),
              1, 50);
}

// The rate as a whole percentage; an empty rate prints the percent sign alone.
std::string Aliquota(const NoteContext& context) {
  const data::DataSet& item = *context.item;
  // The null test comes first because a rate of 0 is a rate of its own and prints with its digit,
  // while 18 prints as 18% set right in five columns.
  if (Nulo(item, "ALIQUOTA_ICMS")) return AlinhaDireita("%", 5);
  return Direita(item.FieldByName("ALIQUOTA_ICMS").AsFloat(), "0%", 5);
}

std::string Pedido(const NoteContext& context) {
  return "Nr. Pedido: " + context.note.FieldByName("NUMERO_PEDIDO").AsString();
}

std::string Registro(const NoteContext&) { return layouts::ConfiguracaoLayout("agriculture_registration_text"); }

std::string DocumentoTransportadora(const NoteContext& context) {
  return layouts::DocumentoTransportadoraEntidade(context.note, kComentario);
}

std::string ObservacaoNota(const NoteContext& context) {
  return JuntaLinhas(context.note.FieldByName("OBSERVACAO_NOTA").AsString());
}

// Printed again at the top of each continuation sheet, so it may use fields of the note only, not
// of an item. The departure date is cut to 10 characters, the length of a dd/mm/yyyy date, which
// drops a time after it.
const std::vector<Placement> kCabecalho = {
    {2, 63, kStandard, Value::Text("XX")},
    {7, 2, kStandard, Value::Field("DESCRICAO_NATUREZA_OPERACAO")},
    {7, 34, kStandard, Value::Field("CODIGO_NATUREZA_OPERACAO")},
    {10, 2, kStandard, Value::Field("RAZAO_SOCIAL_CLIENTE")},
    {10, 64, kStandard, Value::Derived(DocumentoCliente)},
    {10, 87, kStandard, Value::Field("DATA_EMISSAO")},
    {12, 2, kStandard, Value::Field("ENDERECO_CLIENTE")},
    {12, 48, kStandard, Value::Field("BAIRRO_CLIENTE")},
    {12, 73, kStandard, Value::Field("CEP_CLIENTE")},
    {12, 87, kStandard, Value::Field("DATA_SAIDA").Cut(10)},
    {14, 2, kStandard, Value::Field("CIDADE_CLIENTE")},
    {14, 60, kStandard, Value::Field("UF_CLIENTE")},
    {14, 64, kStandard, Value::Field("INSCRICAO_ESTADUAL_CLIENTE")},
};

const std::vector<LineColumn> kProduto = {
    {2, kStandard, Value::Field("CODIGO_PRODUTO")},
    {8, kComp17, Value::Derived(Produto)},
    {48, kStandard, Value::Field("CODIGO_SITUACAO_TRIBUTARIA")},
    {52, kStandard, Value::Field("CODIGO_UNIDADE_MEDIDA")},
    {55, kStandard, Value::Field("QUANTIDADE").Mask(",0.00").Width(6)},
    {65, kStandard, Value::Field("VALOR_UNITARIO").Mask("#,##0.000000").Width(12)},
    {79, kStandard, Value::Field("VALOR_TOTAL_PRODUTO").Mask("##,###,##0.00#").Width(14)},
    {92, kStandard, Value::Derived(Aliquota)},
};

// The order and the registration of every form; the asterisks void the boxes of a form whose
// items go on in the next one.
const std::vector<Placement> kPedidoRegistro = {
    {39, 8, kStandard, Value::Derived(Pedido)},
    {40, 78, kStandard, Value::Derived(Registro)},
};

// Each entry is a line, a column and a count. The lines match those of kRodape, so a box moved
// there has to be moved here as well.
const std::vector<layouts::Fill> kAsteriscos = {
    {42, 8, 6},  {42, 24, 6}, {42, 50, 6}, {42, 70, 6}, {42, 82, 6},
    {44, 8, 6},  {44, 24, 6}, {44, 50, 6}, {44, 70, 6}, {44, 82, 6},
    {47, 4, 16}, {47, 58, 2}, {47, 60, 8}, {47, 75, 3},
    {49, 4, 16}, {49, 48, 16}, {49, 71, 3}, {49, 75, 9},
    {51, 10, 3}, {51, 20, 5}, {51, 72, 7}, {51, 85, 7},
};

// Goes on the note's last sheet only. The totals are the note's own fields, not the sum
// ImprimeItens carries along, and the 0,00 texts are fixed.
const std::vector<Placement> kRodape = {
    {42, 3, kStandard, Value::Field("BASE_ICMS").Mask(kMoney)},
    {42, 22, kStandard, Value::Field("IMPOSTO_ICMS").Mask(kMoney)},
    {42, 50, kStandard, Value::Text("0,00")},
    {42, 70, kStandard, Value::Text("0,00")},
    {42, 82, kStandard, Value::Field("TOTAL_PRODUTOS").Mask(kMoney)},
    {44, 3, kStandard, Value::Field("FRETE").Mask(kMoney)},
    {44, 22, kStandard, Value::Text("0,00")},
    {44, 50, kStandard, Value::Text("0,00")},
    {44, 70, kStandard, Value::Text("0,00")},
    {44, 82, kStandard, Value::Field("VALOR_TOTAL").Mask(kMoney)},
    {47, 4, kComp17, Value::Field("TRANSPORTATORA_E_MOTORISTA")},
    {47, 58, kStandard, Value::Field("TIPO_FRETE")},
    {47, 60, kStandard, Value::Field("PLACA_VEICULO")},
    {47, 75, kStandard, Value::Derived(DocumentoTransportadora)},
    {49, 4, kStandard, Value::Field("ENDERECO_TRANSPORTADORA")},
    {49, 48, kStandard, Value::Field("CIDADE_TRANSPORTADORA")},
    {49, 71, kStandard, Value::Field("UF_TRANSPORTADORA")},
    {49, 75, kStandard, Value::Field("INSCRICAO_ESTADUAL_TRANSP")},
    {51, 10, kStandard, Value::Field("QUANTIDADE_VOLUMES")},
    {51, 20, kStandard, Value::Field("ESPECIE_VOLUMES")},
    {51, 72, kStandard, Value::Field("PESO_BRUTO").Mask("#,##0.000").Width(9)},
    {51, 85, kStandard, Value::Field("PESO_LIQUIDO").Mask("#,##0.000").Width(9)},
    {54, 10, kStandard, Value::Derived(ObservacaoNota)},
};

const layouts::LinhaTransporte kATransportar{28, kStandard, "A TRANSPORTAR....    ", "##,###,##0.00"};
const layouts::LinhaTransporte kDeTransporte{1, kStandard, "DE TRANSPORTE .....  ", kMoney};

// The receivables' currency index on the emission date: 1 for the real and for receivables in
// no index (their values are in reais already), else the index's value.
double FatorIndice(const data::DataSet& note) {
  // Finds the receivables through the note's order and reads only the first row, so one factor
  // serves all the printed instalments of the note.
  data::Query indice("Data_Base");
  indice.SQL.Add(std::string("SELECT ") + kComentario + " korva_fin.valor_indice( t.codigo_indice, :p_data_base) valor_indice,");
  indice.SQL.Add("       i.descricao");
  indice.SQL.Add("  FROM korva_fin.titulo_receber t, korva_mat.nota_saida n, korva_ven.pedido p, korva_fin.indice i,");
  indice.SQL.Add("       korva_fin.relacionamento_titulo_receber r");
  indice.SQL.Add(" WHERE r.sequencial_titulo_receber = t.sequencial_titulo_receber");
  indice.SQL.Add("   AND p.sequencial_pedido = r.sequencial_pedido");
  indice.SQL.Add("   AND n.sequencial_pedido = p.sequencial_pedido");
  indice.SQL.Add("   AND i.codigo_indice = t.codigo_indice");
  indice.SQL.Add("   AND n.sequencial_nota_saida = :p_sequencial_nota_saida");
  indice.ParamByName("p_sequencial_nota_saida").SetValue(note.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
  indice.ParamByName("p_data_base").SetValue(note.FieldByName("DATA_EMISSAO").Value());
  indice.Open();
  // No row must mean 1, as the result multiplies the instalments and 0 would print them as zero.
  if (indice.IsEmpty()) return 1;
  if (UpperCase(indice.FieldByName("descricao").AsString()) == "REAL") return 1;
  return Numero(indice, "valor_indice");
}

// The note's number: a note printed before keeps its own; any other takes the company's next
// number under the sequence lock and is written back with it, in a transaction of its own.
void NumeraNota(TF_Nota_Faturada& form) {
  const data::DataSet& note = form.Q_Imprime_Nota;
  // The kept number still has to go into numero_nota_inicial, because MarcaNota writes the order's
  // movements from there.
  if (note.FieldByName("SITUACAO").AsString() == "I") {
    form.numero_nota_inicial = note.FieldByName("NOTA_SAIDA").AsFloat();
    return;
  }
  data::Database& database = form.Q_Imprime_Nota.GetDatabase();
  // Joins a transaction that is already open instead of starting a second one; the commit below
  // then ends that one too.
  if (!database.InTransaction()) database.StartTransaction();
  try {
    // The number is taken before the note is marked, and one commit covers both; on a failure the
    // rollback undoes what is still uncommitted.
    layouts::ObtemNumeroNota(form, true);
    layouts::MarcaNotaImpressa(form);
    if (database.InTransaction()) database.Commit();
  } catch (...) {
    if (database.InTransaction()) database.Rollback();
    throw;
  }
}

// Prints one note. It is made anew for each note and works through references, so the printer, the
// form and the selection's current row must stay in place while Imprime runs.
class NotaOlmatra {
 public:
  NotaOlmatra(print::TRDprint& printer, TF_Nota_Faturada& form)
      : printer_(printer), form_(form), note_(form.Q_Imprime_Nota), context_{note_, nullptr, {}} {}

  // The order matters because the printer moves forward sheet by sheet: head and instalments go on
  // the first sheet, ImprimeItens may open more, and all that follows lands on the last.
  void Imprime() {
    data::Query& itens = form_.Q_Item_Pedido;
    itens.Close();
    itens.ParamByName("seq_nota").SetValue(note_.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
    itens.Open();
    // The note's length has to be known before the first item is placed, because ImprimeItens uses
    // it to decide on sheet breaks. A row counts 1, a remark of up to 55 characters 1 more and a
    // longer one 2 more: three rows with remarks of 40 and 90 characters on two of them make 3 + 1
    // + 2 = 6.
    int linhasNota = 0;
    for (itens.First(); !itens.Eof(); itens.Next()) {
      ++linhasNota;
      if (!Nulo(itens, "OBSERVACAO_PRODUTO"))
        linhasNota += Length(itens.FieldByName("OBSERVACAO_PRODUTO").AsString()) <= kLimiteObservacaoProduto ? 1 : 2;
    }

    layouts::PrintPlacements(printer_, kCabecalho, context_, note_);
    // Instalments go before the items, since after a sheet break they would land on a continuation
    // sheet.
    ImprimeParcelas();
    ImprimeItens(linhasNota);

    data::Query& observacoes = form_.Q_Obs_Olmo;
    observacoes.Close();
    observacoes.ParamByName("seq_nota").SetValue(note_.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
    observacoes.Open();
    int linhaObservacao = 33;
    for (observacoes.First(); !observacoes.Eof(); observacoes.Next())
      printer_.Imp(++linhaObservacao, 2, JuntaLinhas(observacoes.FieldByName("OBSERVACAO").AsString()));

    layouts::PrintPlacements(printer_, kPedidoRegistro, context_, note_);
    layouts::PrintPlacements(printer_, kRodape, context_, note_);
    // Without accents first, so that every piece holds its count of letters.
    const std::string declaracao = RetiraAcentos(kDeclaracao + layouts::ConfiguracaoLayout("packaging_return_address"));
    for (int peca = 0; peca < 7; ++peca)
      PrintText(printer_, 53 + peca, 2, Copy(declaracao, 1 + 60 * peca, peca < 6 ? 60 : 40), kComp17);
  }

 private:
  // Up to four instalments, their values in the receivables' currency.
  void ImprimeParcelas() {
    data::Query& titulos = form_.Q_TituloNota;
    titulos.Close();
    titulos.ParamByName("SEQUENCIAL_NOTA_SAIDA").SetValue(note_.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
    titulos.Open();
    const double fator = FatorIndice(note_);
    int ordem = 0;
    for (titulos.First(); !titulos.Eof() && ordem < 4; titulos.Next(), ++ordem) {
      const int line = 17 + ordem % 2;
      const bool direita = ordem >= 2;
      // A value of 100.00 under an index of 5.25 becomes 525.00; a null value counts as 0.
      const std::string valor = FormatFloat(kMoney, Numero(titulos, "VALOR_PARCELA") * fator);
      printer_.Imp(line, direita ? 50 : 2, titulos.FieldByName("NUMERO_TITULO").AsString());
      printer_.Imp(line, direita ? 65 : 17, titulos.FieldByName("VENCIMENTO").AsString());
      printer_.Imp(line, direita ? 78 : 31, AlinhaDireita(valor, direita ? 21 : 15));
    }
    titulos.Close();
  }

  // Places the items and breaks the sheets. The variable line is the position on the paper, while
  // linhasFolha is the count compared with the sheet's capacity; the two part when a row prints
  // nothing. linhasNota is the count Imprime made over the same rows.
  void ImprimeItens(int linhasNota) {
    data::Query& itens = form_.Q_Item_Pedido;
    layouts::TransporteItens transporte(kATransportar, kDeTransporte);
    int linhasFolha = 0;
    int line = kPrimeiraLinhaItens;
    for (itens.First(); !itens.Eof(); itens.Next()) {
      transporte.AntesDaLinha(printer_, line);
      ++linhasFolha;
      // Discount, remark and tax-base rows take a count but no line.
      if (Numero(itens, "ID_ITEM_SAIDA_PRODUTO") != 0) {
        layouts::PrintLine(printer_, line, kProduto, NoteContext{note_, &itens, context_.number}, itens);
        ++line;
        if (!Nulo(itens, "OBSERVACAO_PRODUTO")) {
          const std::string observacao = itens.FieldByName("OBSERVACAO_PRODUTO").AsString();
          const bool curta = Length(observacao) <= kLimiteObservacaoProduto;
          PrintText(printer_, line++, 7, curta ? observacao : Copy(observacao, 1, kLimiteObservacaoProduto), kComp17);
          ++linhasFolha;
          if (!curta) {
            // A remark of 90 characters leaves 35 for this second line; characters after the 175th
            // are not printed.
            PrintText(printer_, line++, 7, Copy(observacao, kLimiteObservacaoProduto + 1, 120), kComp17);
            ++linhasFolha;
          }
        }
        // Added before the break test, so the total at the foot of the sheet includes the row just
        // printed.
        transporte.Soma(Numero(itens, "VALOR_TOTAL_PRODUTO"));
      }
      // Once a total has been carried, the line that brings it forward takes one of the fifteen
      // places, leaving 14.
      const int capacidade = kLinhasPorFolha - (transporte.Transportou() ? 1 : 0);
      // Tested after a whole row, so a product and its remark stay on one sheet. With 20 rows
      // without remarks the break comes after row 16, as 16 > 15 and 16 < 20; with exactly 16 rows
      // the last test fails and no empty continuation is opened.
      if (linhasFolha > capacidade && linhasNota > kLinhasPorFolha && linhasFolha < linhasNota) {
        // Everything for the sheet being closed has to be printed before Novapagina: the carried
        // total, the order block and the asterisks in the boxes that only the last sheet fills.
        transporte.FechaFolha(printer_, line);
        layouts::PrintPlacements(printer_, kPedidoRegistro, context_, note_);
        layouts::PrintFill(printer_, kAsteriscos);
        printer_.Novapagina();
        layouts::PrintPlacements(printer_, kCabecalho, context_, note_);
        line = kLinhaContinuacao;
        linhasFolha = 0;
      }
    }
  }

  print::TRDprint& printer_;
  TF_Nota_Faturada& form_;
  const data::DataSet& note_;
  // Must stay declared after note_, since members are initialised in declaration order and this
  // one is built from note_.
  NoteContext context_;
};

// The note becomes printed (series 'U' while the user types the numbers) and its order's
// product-account movements take its number; then the number moves on for the next note.
void MarcaNota(TF_Nota_Faturada& form) {
  const bool digitado = form.controla_formulario != 0;
  data::Query marca("Data_Base");
  // One block sends both updates with their commit, so the note and the movements are written
  // together; when either update fails, the commit is not reached.
  marca.SQL.Add("BEGIN");
  marca.SQL.Add(std::string("  UPDATE ") + kComentario + " korva_mat.NOTA_SAIDA");
  if (digitado) {
    marca.SQL.Add("     SET SITUACAO = 'I' ,");
    marca.SQL.Add("         SERIE = 'U' ");
  } else {
    marca.SQL.Add("     SET SITUACAO = 'I' ");
  }
  marca.SQL.Add("   WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida;");
  marca.SQL.Add(std::string("  UPDATE ") + kComentario + " korva_ven.conta_corrente_produto");
  marca.SQL.Add("     SET documento = :nota_saida");
  marca.SQL.Add("   WHERE seq_conta_corrente IN (SELECT l.sequencial_conta_corrente");
  marca.SQL.Add("                                  FROM korva_ven.item_pedido_lote l, korva_ven.item_pedido i,");
  marca.SQL.Add("                                       korva_mat.nota_saida n");
  marca.SQL.Add("                                 WHERE i.sequencial_item_pedido = l.sequencial_item_pedido");
  marca.SQL.Add("                                   AND i.sequencial_pedido = n.sequencial_pedido");
  marca.SQL.Add("                                   AND n.sequencial_nota_saida = :sequencial_nota_saida);");
  marca.SQL.Add("  COMMIT;");
  marca.SQL.Add("END;");
  marca.ParamByName("sequencial_nota_saida").SetValue(form.Q_Imprime_Nota.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
  // Has to be read before the increments below, which already prepare the next note's number.
  marca.ParamByName("nota_saida").SetAsFloat(form.numero_nota_inicial);
  marca.ExecSQL();
  if (digitado) form.numero_nota_inicial += 1;
  // A setting above 1 moves the number once more: typed numbers starting at 100 go on with 102
  // when it is 2, and with 101 when it is null or 1.
  const Variant controla = ValorConfig("controla_formulario");
  if (!VarIsNull(controla) && controla.AsDouble() > 1) form.numero_nota_inicial += 1;
}

}  // namespace

void Impressao_Nota_Saida_Olmatra(TF_Nota_Faturada** formVariable) {
  if (formVariable == nullptr || *formVariable == nullptr)
    throw Exception("A tela de notas faturadas precisa estar aberta.");
  TF_Nota_Faturada& form = **formVariable;
  layouts::AbreSelecaoNotasClausula(form, kSelecao, "N");
  print::TRDprint& printer = form.RDprint3;
  printer.TamanhoQteLinhas = 66;
  printer.TamanhoQteColunas = 80;
  printer.FonteTamanhoPadrao = print::FonteTamanho::S12cpp;
  printer.Abrir();
  // A cancelled dialog drops the job: nothing is numbered, printed or written.
  if (!printer.Setup()) Abort();
  try {
    data::Query& selecao = form.Q_Imprime_Nota;
    while (!selecao.Eof()) {
      if (form.controla_formulario == 0) NumeraNota(form);
      NotaOlmatra(printer, form).Imprime();
      // Marked after printing and committed note by note, so a failure leaves the earlier notes
      // recorded and ends the run at this one.
      MarcaNota(form);
      selecao.Next();
      // The page is turned only when another note follows, so the last note does not leave a blank
      // sheet behind it.
      if (!selecao.Eof()) printer.Novapagina();
    }
    selecao.Close();
  } catch (...) {
    // The pages placed so far go out with the notes marked before the failure; a job left open
    // would take in the next run's pages.
    printer.Fechar();
    throw;
  }
  printer.Fechar();
}

}  // namespace korva
