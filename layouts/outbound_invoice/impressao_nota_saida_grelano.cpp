// Grelano's two models of its outbound-invoice form as tables over one flow: head, item rows with
// the total carried from sheet to sheet, the NCM list, tax observations and the order's body
// note, totals and transport, then the export block (contract, order note, exchange rate) or the
// domestic block (ICMS summary, tax schedule and, on company 6's model, the due dates), the
// classification pairs and the footer; the note is then recorded under the company's series.
#include "layouts/outbound_invoice/impressao_nota_saida_grelano.h"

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
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"

namespace korva {
namespace {

using layouts::kStandard;
using layouts::LineColumn;
using layouts::NoteContext;
using layouts::NumeroCampo;
using layouts::Placement;
using layouts::TextPiece;
using layouts::Value;
using namespace layouts::blocos;

// The seal line of a load list whose seal number is ".".
const std::string kLacreVazio = "NUMERO DO LACRE..........:  .";

struct ExportBlock {
  int firstLine;     // the order note's first line
  int contractLine;  // the contract number at column 60
  int pieces;        // pieces of 73 characters of the order note
  int endLine;
};

// What differs between the two models. NotaGrelano takes its decisions from these values and has
// no test for the company, so a third model would be a new table as long as it keeps the same
// flow.
struct GrelanoForm {
  // Spliced into the text of queries right after SELECT, so it has to remain a complete SQL
  // comment.
  std::string comentario;
  int linhasPorFolha;  // item rows of the first sheet (one less on a continued sheet)
  bool autorizacao;    // the CAT 32/96 authorisation text on sheets of a continued note
  // Says that the form has room for the seal text; the parameter UTILIZA_SELO_FISCAL must also be
  // 1 before it prints.
  bool seloFiscal;
  bool pulaLacreVazio;  // seal rows without a seal number are neither counted nor printed
  std::vector<Placement> cabecalho;
  std::vector<LineColumn> produto;
  int colunaTexto;  // body-text rows
  // Start, length and column of the pieces a long text is cut into. Starts and lengths must join:
  // 1 and 143, then 144 and 143, then 287. A start that is too high would drop characters, one
  // that is too low would print them twice.
  std::vector<TextPiece> observacao;
  std::vector<layouts::Fill> asteriscos;  // the boxes a continued sheet voids
  // Printed on continued sheets as well as on the last one, as is the head.
  std::vector<Placement> rodape;
  std::vector<Placement> transporte;
  int linhaObservacoes;
  bool observacoesProprias;  // its own tax-observation statement, every row printed
  int linhaCorpoPedido;
  int tamanhoCorpoPedido;
  ExportBlock exportacao;
  int linhaResumo;
  int colunaResumo;
  // The due dates belong to the domestic block, so an export note goes without them even when this
  // is set.
  bool vencimentos;
  std::optional<int> colunaFolhaFinal;  // the closing sheet line at 56 (else at the block's end, column 2)
  std::array<int, 4> colunasNcm;
};

std::string ValorTotalRodape(const NoteContext& context) {
  return "Valor Total: " + FormatFloat(kMoney, NumeroCampo(context.note, "VALOR_TOTAL"));
}

// The cut counts the label: nine of the 60 characters are taken by it, which leaves 51 for the
// name.
std::string ClienteRodape(const NoteContext& context) {
  return Copy("Cliente: " + context.note.FieldByName("NOME_CLIENTE").AsString(), 1, 60);
}

// The label takes 18 of the 70 characters, so 52 remain for the place. Accents are removed after
// the cut.
std::string LocalEntrega(const NoteContext& context) {
  return RetiraAcentos(Copy("Local de Entrega: " + context.note.FieldByName("FILIAL_LOCAL_ENTREGA").AsString(), 1, 70));
}

// Returns an empty text for a null place, so that the footer does not show the label with nothing
// behind it.
std::string LocalEntregaQuandoHouver(const NoteContext& context) {
  return context.note.FieldByName("FILIAL_LOCAL_ENTREGA").IsNull() ? std::string() : LocalEntrega(context);
}

// MARCA only on goods notes (not of the service or category-150 billing types).
std::string MarcaVolumes(const NoteContext& context) {
  const std::string especie = context.note.FieldByName("ESPECIE").AsString();
  const double categoria = NumeroCampo(context.note, "CATEGORIA_PEDIDO_NOTA");
  // Category 99 is excluded along with 150, and either test is enough: a note of category 150
  // loses the brand whatever its species code, and an NS or NA note loses it whatever its
  // category.
  if (especie == "NS" || especie == "NA" || categoria == 99 || categoria == 150) return "";
  return context.note.FieldByName("MARCA").AsString();
}

// The columns in c follow the table from top to bottom, so c[3] is the customer's document (104 in
// the first model) and c[10] the state registration. Swapping two of them still compiles and
// prints a field in another's box. Columns 144 and 148 are the same in both models and are fixed
// here.
std::vector<Placement> Cabecalho(const std::array<int, 13>& c, int colunaMarca) {
  return {
      {4, colunaMarca, kStandard, Value::Text("XX")},
      {4, 144, kExpandido, Value::NoteNumber()},
      {9, c[0], layouts::FontSet{print::Fonte::comp17}, Value::Field("DESCRICAO_NATUREZA_OPERACAO").Cut(40)},
      {9, c[1], kStandard, Value::Derived(CodigoOperacao)},
      {12, c[2], kStandard, Value::Field("NOME_CLIENTE")},
      {12, c[3], kStandard, Value::Derived(DocumentoCliente)},
      {12, 148, kStandard, Value::Field("DATA_EMISSAO")},
      {14, c[4], kStandard, Value::Field("ENDERECO_CLIENTE")},
      {14, c[5], kStandard, Value::Field("BAIRRO_CLIENTE")},
      {14, c[6], kStandard, Value::Field("CEP_CLIENTE")},
      {14, 148, kStandard, Value::Field("DATA_SAIDA")},
      {16, c[7], kStandard, Value::Field("CIDADE_CLIENTE")},
      {16, c[8], kStandard, Value::Field("FONE_CLIENTE")},
      {16, c[9], kStandard, Value::Field("UF_CLIENTE")},
      {16, c[10], kStandard, Value::Derived(InscricaoCliente)},
  };
}

std::vector<Placement> Rodape(int colunaCliente, int colunaValor, int colunaNumero) {
  return {
      {61, colunaCliente, kStandard, Value::Derived(ClienteRodape)},
      {61, colunaValor, kStandard, Value::Derived(ValorTotalRodape)},
      {62, colunaCliente, kStandard, Value::Derived(LocalEntregaQuandoHouver)},
      {62, colunaNumero, kExpandido, Value::NoteNumber()},
  };
}

// Transport columns: carrier, freight type, plate, document, address, city, state, registration,
// species, brand, gross and net weight; the order line.
std::vector<Placement> Transporte(const std::array<int, 12>& c, int linhaPedido) {
  return {
      {44, c[0], kStandard, Value::Field("RAZAO_SOCIAL_TRANSPORTADORA")},
      {44, c[1], kStandard, Value::Field("TIPO_FRETE")},
      {44, c[2], kComp12, Value::Field("PLACA_VEICULO")},
      {44, c[3], kStandard, Value::Field("CGC_TRANSPORTADORA")},
      {46, c[4], kStandard, Value::Field("ENDERECO_TRANSPORTADORA")},
      {46, c[5], kStandard, Value::Field("CIDADE_TRANSPORTADORA")},
      {46, c[6], kStandard, Value::Field("UF_TRANSPORTADORA")},
      {46, c[7], kStandard, Value::Field("INSCRICAO_ESTADUAL_TRANSP")},
      {48, 12, kStandard, Value::Field("QUANTIDADE_VOLUMES").WhenNotZero()},
      {48, c[8], kStandard, Value::Field("ESPECIE_VOLUMES")},
      {48, c[9], kStandard, Value::Derived(MarcaVolumes)},
      {48, c[10], kStandard, Value::Field("PESO_BRUTO").Mask("###.00")},
      {48, c[11], kStandard, Value::Field("PESO_LIQUIDO").Mask("###.00")},
      {linhaPedido, 30, kStandard, Value::Derived(Pedido)},
  };
}

// Lists the boxes to be voided on a sheet that is continued. The first eight columns go with those
// of Transporte, but the last four are volume count, species, gross and net weight, without the
// brand: the first model passes 12, 20, 116, 142 here and 20, 50, 116, 142 there. An array must
// not be copied from one call to the other.
std::vector<layouts::Fill> Asteriscos(const std::array<int, 12>& c) {
  std::vector<layouts::Fill> fill;
  // Two lines of five boxes, in the columns that ImprimeTotais uses for the real amounts; a box
  // moved there has to be moved here.
  for (const int linha : {39, 41})
    for (const int coluna : {12, 44, 80, 110, 138}) fill.push_back({linha, coluna, 6});
  const int runs[] = {16, 2, 8, 8, 16, 16, 3, 9, 3, 5, 7, 7};
  const int linhas[] = {44, 44, 44, 44, 46, 46, 46, 46, 48, 48, 48, 48};
  for (std::size_t i = 0; i < 12; ++i) fill.push_back({linhas[i], c[i], runs[i]});
  return fill;
}

// The carry texts: the first closes a full sheet, the second opens the one after it. ImprimeItens
// hands both to the object that keeps the running total.
const layouts::LinhaTransporte kATransportar{28, kStandard, "A TRANSPORTAR....    ", "##,###,##0.00"};
const layouts::LinhaTransporte kDeTransporte{10, kStandard, "DE TRANSPORTE .....  ", kMoney};

// Follows context.item without a test, so it may stand in an item table alone. In the head or the
// footer, which are printed with a context that has no item, it would dereference null.
std::string PesoLiquido(const NoteContext& context) {
  return layouts::PreencheEsquerda(FormatFloat("#####.00", NumeroCampo(*context.item, "PESO_LIQUIDO")), 7);
}

GrelanoForm MakeGrelano() {
  return {
      .comentario = "/*PRG#6197*/",
      .linhasPorFolha = 14,
      .autorizacao = true,
      .seloFiscal = true,
      .pulaLacreVazio = false,
      .cabecalho = Cabecalho({2, 49, 2, 104, 4, 90, 124, 4, 66, 95, 106}, 106),
      .produto =
          {
              {2, kStandard, Value::Field("CODIGO_PRODUTO").Mask("#######").Width(7)},
              {12, kStandard, Value::Field("DESCRICAO").Cut(40)},
              {58, kStandard, Value::Derived(PesoLiquido)},
              {70, kStandard, Value::Field("CODIGO_CLASSIFICACAO").Cut(4)},
              {75, kStandard, Value::Field("CODIGO_SITUACAO_TRIBUTARIA")},
              {81, kStandard, Value::Field("CODIGO_UNIDADE_MEDIDA").Cut(3)},
              {87, kStandard, Value::Field("QUANTIDADE").WhenNotZero().Mask("00#.###").Width(7)},
              {100, kStandard, Value::Field("VALOR_UNITARIO").Mask(kMoney).Width(10)},
              {120, kStandard, Value::Field("TOTAL_ITEM").Mask(kMoney).Width(10)},
              {136, kStandard, Value::Field("ALIQUOTA_ICMS").Mask("#0.0")},
          },
      .colunaTexto = 2,
      .observacao = {{1, 143, 2}, {144, 143, 2}, {287, 143, 2}},
      .asteriscos = Asteriscos({2, 98, 102, 128, 2, 82, 120, 128, 12, 20, 116, 142}),
      .rodape = Rodape(30, 95, 144),
      .transporte = Transporte({2, 99, 102, 128, 2, 82, 120, 128, 20, 50, 116, 142}, 49),
      .linhaObservacoes = 34,
      .observacoesProprias = false,
      .linhaCorpoPedido = 36,
      .tamanhoCorpoPedido = 85,
      .exportacao = {50, 49, 3, 58},
      .linhaResumo = 50,
      .colunaResumo = 2,
      .vencimentos = false,
      .colunaFolhaFinal = std::nullopt,
      .colunasNcm = {2, 18, 34, 50},
  };
}

GrelanoForm MakeMorelha() {
  return {
      .comentario = "/*PRG#6811*/",
      .linhasPorFolha = 15,
      .autorizacao = false,
      .seloFiscal = false,
      .pulaLacreVazio = true,
      .cabecalho = Cabecalho({5, 50, 5, 105, 5, 90, 124, 5, 66, 96, 106}, 108),
      .produto =
          {
              {6, kStandard, Value::Field("CODIGO_PRODUTO").Mask("#######").Width(7)},
              {22, kStandard, Value::Field("DESCRICAO").Cut(40)},
              {63, kStandard, Value::Field("CODIGO_CLASSIFICACAO").Cut(4)},
              {67, kStandard, Value::Field("CODIGO_SITUACAO_TRIBUTARIA")},
              {75, kStandard, Value::Field("CODIGO_UNIDADE_MEDIDA").Cut(3)},
              {82, kStandard, Value::Field("QUANTIDADE").WhenNotZero().Mask("00#.###").Width(7)},
              {97, kStandard, Value::Field("VALOR_UNITARIO").Mask(kMoney).Width(10)},
              {112, kStandard, Value::Field("TOTAL_ITEM").Mask(kMoney).Width(10)},
              {135, kStandard, Value::Field("ALIQUOTA_ICMS").Mask("#0")},
              {142, kStandard, Value::Field("ALIQUOTA_IPI").Mask("#0")},
              {150, kStandard, Value::Field("VALOR_IPI").Mask(kMoney)},
          },
      .colunaTexto = 3,
      .observacao = {{1, 150, 3}, {151, 145, 3}, {296, 150, 6}},
      .asteriscos = Asteriscos({4, 100, 104, 128, 4, 84, 122, 128, 12, 22, 118, 144}),
      .rodape = Rodape(31, 96, 142),
      .transporte = Transporte({4, 100, 104, 128, 4, 84, 122, 128, 22, 52, 118, 144}, 50),
      .linhaObservacoes = 36,
      .observacoesProprias = true,
      .linhaCorpoPedido = 37,
      .tamanhoCorpoPedido = 140,
      .exportacao = {51, 50, 2, 56},
      .linhaResumo = 51,
      .colunaResumo = 3,
      .vencimentos = true,
      .colunaFolhaFinal = 45,
      .colunasNcm = {3, 18, 34, 50},
  };
}

// Company 6's tax observations: the distinct ICMS-group remarks of the note's products for the
// region of the customer (of the order on a butcher or distribution load list, of the note
// otherwise) and the order's category, the groups of the decree regime only for customers in it.
std::string ObservacaoMorelhaSql(bool clienteDoPedido) {
  // A bind variable cannot stand for a column, so the choice between the two fixed names is
  // spliced into the text; the note's key stays a bind.
  const std::string cliente = clienteDoPedido ? "PE.CODIGO_CLIENTE" : "N.CODIGO_CLIENTE";
  // DISTINCT works on the remark after carriage returns are removed and the text is cut to 150
  // characters, so two remarks that differ further on come out as one row. A null regime flag on
  // the group counts as 0 and lets the remark through; a remark of blanks is dropped.
  return "SELECT /*PRG#6811*/ DISTINCT SUBSTR(REPLACE(IG.OBSERVACAO, CHR(13), ''), 1, 150) OBSERVACAO\n"
         "  FROM korva_ven.ITEM_SAIDA_PRODUTO I, korva_mat.NOTA_SAIDA N, korva_ven.PEDIDO PE, korva_ven.PRODUTO P,\n"
         "       korva_fin.CLIENTE C, korva_mat.ESTADO E, korva_ven.ITEM_GRUPO_ICMS IG\n"
         " WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
         "   AND I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA\n"
         "   AND PE.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO\n"
         "   AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
         "   AND C.CODIGO_CLIENTE = " + cliente + "\n"
         "   AND E.UF = C.UF\n"
         "   AND IG.ID_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS\n"
         "   AND IG.DESTINO = E.CODIGO_REGIAO_UF\n"
         "   AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = PE.SEQUENCIAL_CATEGORIA_PEDIDO\n"
         "   AND TRIM(IG.OBSERVACAO) IS NOT NULL\n"
         "   AND (NVL(IG.REGIME_RICMS_DECRETO_49113, 0) = 0\n"
         "        OR (IG.REGIME_RICMS_DECRETO_49113 = 1 AND C.REGIME_RICMS_DECRETO_49113 = 1))";
}

// Prints one note, the current record of Q_Imprime_Nota, on a job that is already open. The steps
// share line_ and the sheet counters, so their order in Imprime is part of the result. The
// counters start at zero and linhas_ only grows, so a new object is needed for the next note;
// ImprimeNota makes one each time.
class NotaGrelano {
 public:
  // The printed number is worked out here from numero_nota_inicial, so the caller has to set that
  // field before it builds the object; otherwise the number of an earlier note would go onto the
  // form. The item in the context stays null until ImprimeLinha builds its own.
  NotaGrelano(const GrelanoForm& layout, print::TRDprint& printer, TF_Nota_Faturada& form)
      : layout_(layout),
        printer_(printer),
        form_(form),
        note_(form.Q_Imprime_Nota),
        context_{note_, nullptr, {layouts::NumeroNotaImpresso(form.numero_nota_inicial, false), kExpandido}} {}

  // The items come before the blocks below them because they settle the number of sheets, which
  // decides on the authorisation text, the room of the tax schedule and the closing sheet line.
  // What follows the items is printed on the last sheet.
  void Imprime() {
    layouts::PrintPlacements(printer_, layout_.cabecalho, context_, note_);
    if (layout_.seloFiscal && layouts::Parametro(form_.Q_Parametros, "UTILIZA_SELO_FISCAL") == 1)
      printer_.Imp(17, 10, "ESTA NF ACOMPANHA SELO FISCAL N. " + note_.FieldByName("SELO_FISCAL").AsString());
    // Fetched once and used twice: for the NCM list under the items and for the numbered pairs at
    // the foot.
    const std::vector<layouts::Classificacao> ncm = layouts::ClassificacoesNota(note_, layout_.comentario);
    ImprimeItens();

    // After the items line_ is the last line they used, so this moves to the first free one.
    ++line_;
    std::string lista;
    for (const layouts::Classificacao& par : ncm) lista += (lista.empty() ? "" : " / ") + par.ncm;
    printer_.Imp(line_, 2, "NCM: " + lista);

    ImprimeObservacoes();
    ImprimeCorpoPedido();
    // On the last sheet the text stands at column 88; the sheets closed before it carry it at
    // column 12. A note of one sheet goes without it.
    if (layout_.autorizacao && folhas_ > 1) printer_.Imp(36, 88, layouts::kAutorizacaoCat32);

    // Has to follow the items, which leave their query on the last row, and precede the totals and
    // the domestic block, which read the freight and the parameters.
    layouts::ReabreParametrosEFrete(form_);
    if (!note_.FieldByName("OBSERVACOES").IsNull()) printer_.Imp(38, 40, note_.FieldByName("OBSERVACOES").AsString());
    ImprimeTotais();
    layouts::PrintPlacements(printer_, layout_.transporte, context_, note_);

    // The customer's state decides between the blocks: an empty code means a customer abroad. Both
    // blocks finish by setting line_, which the lines below rely on.
    if (note_.FieldByName("UF_CLIENTE").AsString().empty())
      ImprimeExportacao();
    else
      ImprimeNacional();
    if (folhas_ > 1) {
      if (layout_.colunaFolhaFinal)
        printer_.Imp(56, *layout_.colunaFolhaFinal, layouts::Folha(folhas_, folhas_));
      else
        printer_.Imp(line_, 2, layouts::Folha(folhas_, folhas_));
    }
    // At most eight pairs, four to a line; further ones are left out here, although the NCM list
    // names them. Index 5 goes to the second line and the second column, since 5 / 4 is 1 and 5 %
    // 4 is 1.
    for (std::size_t i = 0; i < ncm.size() && i < 8; ++i)
      printer_.Imp(line_ + 1 + static_cast<int>(i / 4), layout_.colunasNcm[i % 4], ncm[i].codigo + "-" + ncm[i].ncm);
    layouts::PrintPlacements(printer_, layout_.rodape, context_, note_);
  }

 private:
  // Compares the whole description with the constant, including the run of dots and the two spaces
  // before the last one. If the wording of the seal row changes where it is produced, the constant
  // has to change with it.
  bool LacreVazio(const data::DataSet& itens) const {
    return layout_.pulaLacreVazio && itens.FieldByName("DESCRICAO").AsString() == kLacreVazio;
  }

  // Goes through the rows twice: a first pass counts them, because the sheet total must be known
  // when the first sheet is closed, and a second one prints. Page changes happen inside the second
  // pass.
  void ImprimeItens() {
    data::Query& itens = form_.Q_Item_Nota;
    itens.Close();
    // Takes over the statement of the other item query but runs it in Q_Item_Nota, which is closed
    // first because its text changes. Later steps thus find this note's rows there. The parameter
    // is set after the text, as it belongs to the new statement.
    itens.SQL.SetText(form_.Q_Item_Nota_Frig.SQL.Text());
    itens.ParamByName("sequencial_nota_saida").SetValue(note_.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
    itens.Open();
    for (itens.First(); !itens.Eof(); itens.Next())
      if (!LacreVazio(itens)) ++linhas_;
    folhas_ = layouts::FolhasDaNota(linhas_, layout_.linhasPorFolha);
    restantes_ = folhas_;
    line_ = 19;
    int linhasFolha = 0;
    layouts::TransporteItens transporte(kATransportar, kDeTransporte);
    itens.First();
    while (!itens.Eof()) {
      // A full sheet with rows still to come carries its total over to the next sheet.
      const int capacidade = layout_.linhasPorFolha - (transporte.Transportou() ? 1 : 0);
      // Tested with a row in hand, so a sheet is not closed when nothing follows. The second
      // condition keeps a note that fits on one sheet whole. With 14 rows a sheet, 14 rows give
      // one sheet, 15 rows give 14 and 1, and 30 rows give 14, 13 and 3, because a continued sheet
      // loses a line to the carried total.
      if (linhasFolha >= capacidade && linhas_ > layout_.linhasPorFolha) {
        transporte.FechaFolha(printer_, line_);
        // Starts at the number of sheets and falls by one at a break, which bounds the page
        // changes by the number worked out beforehand.
        if (restantes_ != 0) {
          // Raised before printing, so it names the sheet being closed: the first break of a
          // three-sheet note prints sheet 1 of 3.
          ++folha_;
          if (layout_.autorizacao) printer_.Imp(36, 12, layouts::kAutorizacaoCat32);
          layouts::PrintFill(printer_, layout_.asteriscos);
          printer_.Imp(56, 2, layouts::Folha(folha_, folhas_) + " - Continua...");
          layouts::PrintPlacements(printer_, layout_.rodape, context_, note_);
          // What belongs to the full sheet has to be placed before this call, and the head of the
          // next sheet after it.
          printer_.Novapagina();
          layouts::PrintPlacements(printer_, layout_.cabecalho, context_, note_);
          line_ = 19;
          --restantes_;
          linhasFolha = 0;
        }
      }
      ++line_;
      // Comes before the row so that a carried total stands above the first row of the new sheet.
      transporte.AntesDaLinha(printer_, line_);
      ++linhasFolha;
      ImprimeLinha(itens);
      // Added after the page change has been dealt with, so the carried amount covers the rows
      // already printed and not the one that moved to the next sheet.
      transporte.Soma(NumeroCampo(itens, "TOTAL_ITEM"));
      itens.Next();
      if (!itens.Eof() && LacreVazio(itens)) itens.Next();
    }
    // The freight lookup reads the freight type of the last row.
    if (!itens.IsEmpty()) itens.Last();
  }

  // Tells three kinds of row apart: a product gets the model's columns, a row with body text goes
  // out as text, and one with neither shows its description. The product code is tested first, so
  // body text on a product row is not printed here.
  void ImprimeLinha(const data::DataSet& itens) {
    if (!itens.FieldByName("CODIGO_PRODUTO").IsNull()) {
      // The context made for this row carries the item, which derived columns such as the net
      // weight need.
      layouts::PrintLine(printer_, line_, layout_.produto, NoteContext{note_, &itens, context_.number}, itens);
    } else if (itens.FieldByName("OBSERVACAO_CORPO").IsNull()) {
      printer_.Imp(line_, 12, Copy(itens.FieldByName("DESCRICAO").AsString(), 1, 40));
      // A row without a product can still have an amount; zero or less leaves the column blank.
      // Columns 12 and 120 are the same for both models.
      const double total = NumeroCampo(itens, "TOTAL_ITEM");
      if (total > 0) printer_.Imp(line_, 120, layouts::PreencheEsquerda(FormatFloat(kMoney, total), 10));
    } else {
      layouts::ImprimeTextoEmLinhas(printer_, itens.FieldByName("OBSERVACAO_CORPO").AsString(), line_,
                                    layout_.colunaTexto);
    }
  }

  void ImprimeObservacoes() {
    // Leaves the running position and jumps to the block's fixed line.
    line_ = layout_.linhaObservacoes;
    data::Query& observacao = form_.Q_Observacao;
    if (layout_.observacoesProprias) {
      observacao.Close();
      observacao.SQL.Clear();
      // One hit in either check query is enough to take the customer from the order; with none in
      // both, the note's own customer decides the region.
      const bool marchant = form_.Q_VerificaMarchant.FieldByName("QUANTIDADE").AsFloat() > 0 ||
                            form_.Q_VerificaDistribuicao.FieldByName("QUANTIDADE").AsFloat() > 0;
      observacao.SQL.SetText(ObservacaoMorelhaSql(marchant));
      observacao.ParamByName("SEQUENCIAL_NOTA_SAIDA").SetValue(note_.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
      observacao.Open();
    } else {
      layouts::PreparaObservacoesNota(form_);
      // When the ICMS base equals the total of the products, the first model prints no
      // observations: 1,500.00 against 1,500.00 stops here, 1,500.00 against 900.00 goes on. The
      // model with its own statement does not make this test.
      if (NumeroCampo(note_, "TOTAL_PRODUTOS") == NumeroCampo(note_, "BASE_ICMS")) return;
    }
    for (observacao.First(); !observacao.Eof(); observacao.Next())
      layouts::ImprimeTextoEmPartes(printer_, observacao.FieldByName("OBSERVACAO").AsString(), line_,
                                    layout_.observacao);
  }

  // The order's body note; the note goes on without it when it cannot be read.
  void ImprimeCorpoPedido() {
    // A query of its own, so the form's queries keep their text and position.
    data::Query corpo("Data_Base");
    // The length is written into the text as a number from the model's table, 85 or 140; the
    // note's key goes in as a parameter.
    corpo.SQL.Add("SELECT " + layout_.comentario + " SUBSTR(REPLACE(P.OBSERVACAO_CORPO_NOTA, CHR(13), ''), 1, " +
                  std::to_string(layout_.tamanhoCorpoPedido) + ") OBSERVACAO");
    corpo.SQL.Add("  FROM korva_ven.PEDIDO P, korva_mat.NOTA_SAIDA N");
    corpo.SQL.Add(" WHERE P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO");
    corpo.SQL.Add("   AND N.SEQUENCIAL_NOTA_SAIDA = :Sequencial_Nota_Saida");
    corpo.ParamByName("Sequencial_Nota_Saida").SetValue(note_.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
    // Covers database errors in opening and reading. Other exceptions pass through to ImprimeNota,
    // which closes the job.
    try {
      corpo.Open();
      if (corpo.IsEmpty()) return;
      // Set after the empty test, so an order without a row leaves line_ as the observations left
      // it.
      line_ = layout_.linhaCorpoPedido;
      for (corpo.First(); !corpo.Eof(); corpo.Next())
        layouts::ImprimeTextoEmPartes(printer_, corpo.FieldByName("OBSERVACAO").AsString(), line_, layout_.observacao);
    } catch (const EDatabaseError&) {
      // The body note is an addition to the form; the note prints without it.
    }
  }

  void ImprimeTotais() {
    static const std::vector<Placement> totais = {
        {39, 12, kStandard, Value::Field("BASE_ICMS").Mask(kMoney)},
        {39, 44, kStandard, Value::Field("IMPOSTO_ICMS").Mask(kMoney)},
        {39, 80, kStandard, Value::Text("0,00")},
        {39, 110, kStandard, Value::Text("0,00")},
        {39, 138, kStandard, Value::Field("TOTAL_PRODUTOS").Mask(kMoney)},
        {41, 44, kStandard, Value::Text("0,00")},
        {41, 80, kStandard, Value::Field("DESPESAS_ACESSORIAS").Mask(kMoney)},
        {41, 110, kStandard, Value::Field("VALOR_TOTAL_IPI").Mask(kMoney)},
        {41, 138, kStandard, Value::Field("VALOR_TOTAL").Mask(kMoney)},
    };
    layouts::PrintPlacements(printer_, totais, context_, note_);
    printer_.Imp(41, 12, layouts::FreteImpresso(form_));
  }

  // A customer abroad: the contract number, the order note in pieces of 73 characters and the
  // exchange rate of the order's containers.
  void ImprimeExportacao() {
    const ExportBlock& bloco = layout_.exportacao;
    line_ = bloco.firstLine;
    printer_.Imp(bloco.contractLine, 60,
                 layouts::NumeroContrato(layout_.comentario, note_.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value()));
    // No value means there is no order note to print, and the lines stay blank.
    const std::optional<std::string> observacao =
        layouts::ObservacaoNotaPedido(layout_.comentario, note_.FieldByName("SEQUENCIAL_PEDIDO").Value());
    if (observacao) {
      printer_.Imp(line_, 2, Copy(*observacao, 1, 73));
      // Stops at the model's limit or at the end of the text. With 160 characters and three
      // pieces, characters 1 to 73, 74 to 146 and 147 to 160 go on three lines; with two pieces
      // the text ends at 146. A text of exactly 73 characters adds no second line.
      for (int peca = 1; peca < bloco.pieces && Length(*observacao) > 73 * peca; ++peca)
        printer_.Imp(line_ + peca, 2, Copy(*observacao, 73 * peca + 1, 73));
    }
    const std::optional<std::string> cotacao =
        layouts::CotacaoPedido(layout_.comentario, note_.FieldByName("SEQUENCIAL_PEDIDO").Value());
    if (cotacao) printer_.Imp(53, 2, *cotacao);
    line_ = bloco.endLine;
  }

  // A customer in the country: the ICMS summary, the tax schedule and (company 6) the due dates.
  void ImprimeNacional() {
    // The ICMS summary prints when the percentage parameter is 0 and then sets line_ to where it
    // ended; otherwise line_ still holds the position of the earlier blocks.
    if (layouts::Parametro(form_.Q_Parametros, "PERCENTUAL_BASE") == 0)
      line_ = layouts::ImprimeResumoIcms(printer_, form_, layout_.linhaResumo, layout_.colunaResumo,
                                         {2, 11, 24, 49, 66});
    layouts::ImprimePautaFiscal(printer_, form_, layout_.comentario, line_ == 52 ? 53 : 52, folhas_ <= 1 ? 56 : 55,
                                line_);
    if (layout_.vencimentos) ImprimeVencimentos();
    line_ = 56;
  }

  void ImprimeVencimentos() {
    data::Query vencimentos("Data_Base");
    // NUM: the highest row number of each due date among the note's receivables.
    vencimentos.SQL.Add("SELECT /*PRG#6811*/ V.DATA_VENCIMENTO, MAX(V.LINHA) NUM FROM (");
    // ROWNUM numbers the receivables before the grouping, so the highest number of a date can
    // exceed 1 although the date comes out as one row.
    vencimentos.SQL.Add(" SELECT TR.DATA_VENCIMENTO, ROWNUM LINHA");
    vencimentos.SQL.Add("   FROM korva_mat.NOTA_SAIDA NS, korva_fin.RELACIONAMENTO_TITULO_RECEBER RTR,");
    vencimentos.SQL.Add("        korva_fin.TITULO_RECEBER TR");
    vencimentos.SQL.Add("  WHERE NS.SEQUENCIAL_NOTA_SAIDA(+) = RTR.SEQUENCIAL_NOTA_SAIDA");
    vencimentos.SQL.Add("    AND TR.SEQUENCIAL_TITULO_RECEBER(+) = RTR.SEQUENCIAL_TITULO_RECEBER");
    vencimentos.SQL.Add("    AND NS.CODIGO_EMPRESA = :codigo_empresa");
    vencimentos.SQL.Add("    AND NS.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida) V");
    vencimentos.SQL.Add(" GROUP BY V.DATA_VENCIMENTO");
    vencimentos.ParamByName("codigo_empresa").SetValue(note_.FieldByName("CODIGO_EMPRESA").Value());
    vencimentos.ParamByName("sequencial_nota_saida").SetValue(note_.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
    vencimentos.Open();
    std::string texto = "Data Vencimento: ";
    if (!vencimentos.IsEmpty() && NumeroCampo(vencimentos, "NUM") <= 1) {
      texto += vencimentos.FieldByName("DATA_VENCIMENTO").AsString();
    } else {
      for (vencimentos.First(); !vencimentos.Eof(); vencimentos.Next())
        texto += " / " + vencimentos.FieldByName("DATA_VENCIMENTO").AsString();
    }
    // The 60 characters include the 17 of the label. With dates of ten characters an entry takes
    // 13 with its separator, so three fit whole and a fourth is cut.
    printer_.Imp(56, 5, Copy(texto, 1, 60));
  }

  // A reference to the static table of the entry function, which outlives the object.
  const GrelanoForm& layout_;
  print::TRDprint& printer_;
  TF_Nota_Faturada& form_;
  // The form's selection itself, not a copy: moving its cursor while a note prints would change
  // the customer and the totals halfway down the sheet.
  const data::DataSet& note_;
  NoteContext context_;
  // The last line used; fixed blocks overwrite it with their own position.
  int line_ = 0;
  // Rows that count towards the sheets, as opposed to linhasFolha, which counts the rows on the
  // current sheet.
  int linhas_ = 0;
  int folhas_ = 0;
  int restantes_ = 0;
  // Number of the sheet closed last; stays 0 for a note of one sheet.
  int folha_ = 0;
};

TF_Nota_Faturada& Formulario(TF_Nota_Faturada** form) {
  if (form == nullptr || *form == nullptr) throw Exception("A tela de notas faturadas precisa estar aberta.");
  return **form;
}

// Sets up the page for both models: 66 lines at six to the inch make an 11-inch form. Called once
// before the loop over the notes, so the settings are in place when the first job opens.
void Pagina(print::TRDprint& printer, bool spooler) {
  printer.TamanhoQteLinhas = 66;
  printer.TamanhoQteColunas = 166;
  printer.TamanhoQteLPP = print::TamanhoLPP::Seis;
  printer.FonteTamanhoPadrao = print::FonteTamanho::S20cpp;
  printer.UsaGerenciadorImpr = spooler;
}

// One note on the job `abre` opened: placed, checked for its company's series, recorded; the job
// is closed (what was placed goes out) also when the note stops.
void ImprimeNota(const GrelanoForm& layout, TF_Nota_Faturada& form) {
  print::TRDprint& printer = form.RDprint;
  data::Query& selecao = form.Q_Imprime_Nota;
  try {
    // Must precede the next line, where the constructor reads it for the printed number.
    form.numero_nota_inicial = selecao.FieldByName("NOTA_SAIDA").AsFloat();
    NotaGrelano(layout, printer, form).Imprime();
    // Reached after the whole form was placed, so a note that failed on the way is not recorded as
    // printed. It runs before the selection moves on, while the note is still current.
    layouts::MarcaNotaImpressaSerieObrigatoria(form, layout.comentario);
  } catch (...) {
    // Rethrown after closing, so the caller's loop ends too and the notes after this one are not
    // printed.
    printer.Fechar();
    throw;
  }
  // The loops in the entry functions have no step of their own; this call is what brings them to
  // an end.
  selecao.Next();
  printer.Fechar();
}

}  // namespace

void Impressao_Nota_Saida_Grelano(TF_Nota_Faturada** formVariable) {
  TF_Nota_Faturada& form = Formulario(formVariable);
  // Comes before the page settings and the selection, so company 6's form starts from a clear
  // state and opens both itself.
  layouts::DesviaPorEmpresa(formVariable, {{6, &Impressao_Nota_Saida_Grelano_Morelha}});
  static const GrelanoForm layout = MakeGrelano();
  print::TRDprint& printer = form.RDprint;
  Pagina(printer, false);
  layouts::AbreSelecaoNotas(form);
  data::Query& selecao = form.Q_Imprime_Nota;
  while (!selecao.Eof()) {
    // Looked up for the current note, since the port depends on its billing type and may change
    // from one note to the next.
    const std::optional<std::string> porta = layouts::PortaTipoFaturamento(selecao);
    // Stops the run before a job is opened for this note. Notes printed earlier in the loop have
    // their jobs closed and stay recorded. Abort raises the silent exception, so the warning above
    // it is the one message the user sees.
    if (!porta) {
      MessageDlg("Não há cadastro de porta para impressão para o tipo de faturamento.", mtWarning,
                 TMsgDlgButtons{mbOK});
      Abort();
    }
    // Set before the job opens, which is when the port is needed.
    printer.PortaComunicacao = *porta;
    printer.Abrir();
    ImprimeNota(layout, form);
  }
  selecao.Close();
}

void Impressao_Nota_Saida_Grelano_Morelha(TF_Nota_Faturada** formVariable) {
  TF_Nota_Faturada& form = Formulario(formVariable);
  // A cancelled dialog ends the run before the page is set or the selection opened, so nothing has
  // to be undone.
  if (!form.PrintDialog1->Execute()) return;
  static const GrelanoForm layout = MakeMorelha();
  print::TRDprint& printer = form.RDprint;
  // Goes through the print manager, unlike the first model, and needs no port by billing type.
  Pagina(printer, true);
  layouts::AbreSelecaoNotas(form);
  data::Query& selecao = form.Q_Imprime_Nota;
  while (!selecao.Eof()) {
    // A job is opened for one note at a time; ImprimeNota closes it and moves to the next record.
    printer.Abrir();
    ImprimeNota(layout, form);
  }
  selecao.Close();
}

}  // namespace korva
