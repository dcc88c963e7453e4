// Vantorra's form as a table of the single-form engine. Its quirks are kept on purpose: the item
// description prints whole (neither cut nor cleaned of accents), the freight box shows the
// freight only for freight paid by the customer (TIPO_FRETE 2), a foreign customer prints a
// zeroed company document and "ISENTO".
#include "layouts/manual_invoice/impressao_nota_avulsa_vantorra.h"

#include <cstdint>
#include <stdexcept>

#include "frame/korva_text.h"
#include "layouts/engine/single_form.h"
#include "layouts/manual_invoice/nota_avulsa.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/query.h"

namespace korva {
namespace {

using layouts::Fonte;
using layouts::kStandard;
using layouts::LineColumn;
using layouts::NoteContext;
using layouts::Placement;
using layouts::Value;

const layouts::FontSet kComp12{Fonte::comp12};
constexpr const char* kMoney = "###,###,##0.00";

// Swaps only the first occurrence and works on its own copy of the text. A fragment that is not
// found, even by a blank or a line break, raises an error, so a changed shared statement stops the
// run instead of yielding a query without the company.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  if (at == std::string::npos) throw std::logic_error("note statement lacks: " + from);
  return text.replace(at, from.size(), to);
}

// The manual notes' statement with the issuing company joined and the customer shown as its
// entity code and name.
std::string NotasVantorraSql() {
  std::string sql = layouts::kNotasAvulsasSql;
  // Customer 123 named LOJA is delivered as "123 - LOJA" under the alias NOME_CLIENTE, which the
  // head reads unchanged. The alias E used here exists only after the next replacement, so the
  // three belong together.
  sql = Replaced(sql, "ENTIDADE.NOME NOME_CLIENTE,",
                 "ENTIDADE.CODIGO_ENTIDADE || ' - ' || ENTIDADE.NOME NOME_CLIENTE, E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, "
                 "E.SIF,");
  // The line break is part of the searched text and ties the match to the end of a line in the
  // FROM list.
  sql = Replaced(sql, "korva_fin.CIDADE C\n", "korva_fin.CIDADE C, korva_fis.EMPRESA E\n");
  // Without this condition each note would come back once for every row of EMPRESA and be printed
  // as often.
  sql = Replaced(sql, "AND NOTA_SAIDA.ORIGEM = 'M'",
                 "AND NOTA_SAIDA.ORIGEM = 'M'\n   AND NOTA_SAIDA.CODIGO_EMPRESA = E.CODIGO_EMPRESA");
  return sql;
}

// The outer joins keep items that have no product or no classification. Unit '0' zeroes the
// quantity and the unit price but leaves VALOR_TOTAL as stored.
const char* const kItensVantorraSql = R"(SELECT NS.CODIGO_PRODUTO, NS.DESCRICAO,
       DECODE(NS.CODIGO_UNIDADE_MEDIDA, '0', 0, NS.QUANTIDADE) QUANTIDADE, NS.PESO,
       DECODE(NS.CODIGO_UNIDADE_MEDIDA, '0', 0, NS.VALOR_UNITARIO) VALOR_UNITARIO, NS.VALOR_TOTAL, NS.INSS, NS.IRRF,
       NS.IPI, NS.ICMS, NS.CODIGO_SITUACAO_TRIBUTARIA, NS.CODIGO_UNIDADE_MEDIDA, NS.IPI_VALOR,
       CF.Codigo_Classificacao, P.Classificacao_Fiscal
  FROM korva_mat.ITEM_NOTA_SERVICO NS, korva_ven.PRODUTO P, korva_fis.CLASSIFICACAO_FISCAL CF
 WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA
   AND NS.Codigo_Produto = P.Codigo_Produto(+)
   AND P.Id_Classificacao_Fiscal = CF.Id_Classificacao_Fiscal(+)
 ORDER BY SEQUENCIAL_ITEM_NOTA_SERVICO)";

// The setting 'O' prints the original due date, any other value the current one; the order follows
// the current date in both cases. CONFIG_KORVA has no join condition and so has to hold exactly
// one row: two would double every receivable, none would empty the list.
const char* const kTitulosVantorraSql = R"(SELECT DECODE(C.IMPRESSAO_VENCIMENTO_FAT, 'O', T.DATA_VENCIMENTO_ORIGINAL,
              T.DATA_VENCIMENTO) data_vencimento, T.VALOR, T.NUMERO_TITULO
  FROM korva.CONFIG_KORVA C, korva_mat.NOTA_SAIDA N, korva_fin.RELACIONAMENTO_TITULO_RECEBER R,
       korva_fin.TITULO_RECEBER T, korva_fin.ESPECIE_TITULO ET
 WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
   AND R.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA
   AND T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER
   AND T.SEQUENCIAL_ESPECIE_TITULO = ET.SEQUENCIAL_ESPECIE_TITULO
 ORDER BY T.DATA_VENCIMENTO)";

// The observations of the ICMS group rows that apply to the note's items: the product's group,
// the note's order category, the customer state's region and the item's tax situation.
const char* const kObservacoesIcmsSql = R"(SELECT DISTINCT IG.OBSERVACAO
  FROM korva_ven.ITEM_GRUPO_ICMS IG, korva_ven.GRUPO_ICMS G, korva_ven.PRODUTO P,
       korva_mat.ITEM_NOTA_SERVICO I, korva_mat.NOTA_SAIDA N, korva_fin.CLIENTE CL, korva_ven.ENTIDADE EN,
       korva_mat.ESTADO ES
 WHERE N.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota
   AND I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA
   AND P.CODIGO_PRODUTO = I.CODIGO_PRODUTO
   AND G.ID_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS
   AND IG.ID_GRUPO_ICMS = G.ID_GRUPO_ICMS
   AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO
   AND IG.CODIGO_SITUACAO_TRIBUTARIA = I.CODIGO_SITUACAO_TRIBUTARIA
   AND CL.CODIGO_CLIENTE = N.CODIGO_CLIENTE
   AND EN.ID_ENTIDADE = CL.ID_ENTIDADE
   AND ES.UF = EN.UF
   AND IG.DESTINO = ES.CODIGO_REGIAO_UF
   AND TRIM(IG.OBSERVACAO) IS NOT NULL)";

std::string FreteDoDestinatario(const NoteContext& context) {
  if (context.note.FieldByName("TIPO_FRETE").AsString() != "2") return "0,00";
  return FormatFloat(kMoney, context.note.FieldByName("FRETE").AsFloat());
}

// Reads the column names of kTitulosVantorraSql. Nothing is padded, so the length varies: a
// six-character number, a ten-character date and an eight-character value with two double blanks
// make 28.
std::string EntradaTitulo(const data::DataSet& titulo) {
  return titulo.FieldByName("NUMERO_TITULO").AsString() + "  " +
         FormatDateTime("dd/mm/yyyy", titulo.FieldByName("data_vencimento").AsDateTime()) + "  " +
         FormatFloat(kMoney, titulo.FieldByName("VALOR").AsFloat());
}

// Returns a list because a body text of the layout may consist of several; here it is always one,
// empty when the field is empty.
std::vector<std::string> ObservacoesCorpo(const data::DataSet& note) {
  return {JuntaLinhas(note.FieldByName("OBSERVACOES_CORPO").AsString())};
}

// The statement is DISTINCT, so an observation shared by several items comes once, and its last
// condition leaves out blank ones.
std::vector<std::string> ObservacoesIcms(const data::DataSet& note) {
  return layouts::ObservacoesGrupoIcms(kObservacoesIcmsSql, note);
}

std::vector<Placement> Head() {
  return {
      {4, 96, kStandard, Value::Text("XX")},
      {4, 128, kComp12, Value::NoteNumber()},
      {9, 1, kStandard, Value::Field("DESCRICAO_NATUREZA_OPERACAO").Cut(40)},
      {9, 52, kStandard, Value::Derived(layouts::NaturezaComPonto)},
      {12, 1, kStandard, Value::Field("NOME_CLIENTE")},
      {12, 96, kStandard, Value::Derived(layouts::DocumentoOuEstrangeiro)},
      {12, 138, kStandard, Value::Field("DATA_EMISSAO")},
      {14, 1, kStandard, Value::Field("ENDERECO_CLIENTE")},
      {14, 83, kStandard, Value::Field("BAIRRO_CLIENTE")},
      {14, 111, kStandard, Value::Field("CEP_CLIENTE")},
      {14, 138, kStandard, Value::Field("DATA_SAIDA")},
      {16, 1, kStandard, Value::Field("CIDADE_CLIENTE")},
      {16, 68, kStandard, Value::Field("FONE_CLIENTE")},
      {16, 89, kStandard, Value::Field("UF_CLIENTE")},
      {16, 96, kStandard, Value::Derived(layouts::InscricaoOuIsento)},
  };
}

std::vector<Placement> TotalsAndTransport() {
  return {
      {41, 19, kStandard, Value::Field("BASE_ICMS").Mask(kMoney)},
      {41, 50, kStandard, Value::Field("IMPOSTO_ICMS").Mask(kMoney)},
      {41, 85, kStandard, Value::Text("0,00")},
      {41, 115, kStandard, Value::Text("0,00")},
      {41, 140, kStandard, Value::Field("TOTAL_PRODUTOS").Mask(kMoney)},
      {43, 19, kStandard, Value::Derived(FreteDoDestinatario)},
      {43, 50, kStandard, Value::Text("0,00")},
      {43, 85, kStandard, Value::Field("DESPESAS_ACESSORIAS").Mask(kMoney)},
      {43, 115, kStandard, Value::Field("VALOR_TOTAL_IPI").Mask(kMoney)},
      {43, 140, kStandard, Value::Field("VALOR_TOTAL").Mask(kMoney)},
      {46, 2, kStandard, Value::Field("RAZAO_SOCIAL_TRANSPORTADORA")},
      {46, 73, kStandard, Value::Field("TIPO_FRETE")},
      {46, 79, kComp12, Value::Field("PLACA_VEICULO")},
      {46, 105, kStandard, Value::Field("CGC_TRANSPORTADORA")},
      {48, 2, kStandard, Value::Field("ENDERECO_TRANSPORTADORA")},
      {48, 70, kStandard, Value::Field("CIDADE_TRANSPORTADORA")},
      {48, 97, kStandard, Value::Field("UF_TRANSPORTADORA")},
      {48, 105, kStandard, Value::Field("INSCRICAO_ESTADUAL_TRANSP")},
      {50, 11, kStandard, Value::Field("QUANTIDADE_VOLUMES")},
      {50, 20, kStandard, Value::Field("ESPECIE_VOLUMES")},
      {50, 105, kStandard, Value::Field("PESO_BRUTO").Mask("###.000")},
      {50, 138, kStandard, Value::Field("PESO_LIQUIDO").Mask("###.000")},
  };
}

// Only describes the form: no query is opened here and no note is read. It can still throw,
// through Replaced, while the note statement is being put together.
layouts::SingleFormLayout MakeVantorra() {
  layouts::SingleFormLayout layout;
  layout.run.printerStep = layouts::PrinterStep::PrinterSetup;
  layout.run.page = {.lines = 66,
                     .columns = 160,
                     .standardFont = print::FonteTamanho::S20cpp,
                     .linesPerInch = print::TamanhoLPP::Seis,
                     .usaGerenciadorImpr = true};
  layout.run.noteQuery = NotasVantorraSql();
  // Both fonts are the same, so the length of the number makes no difference to its look.
  layout.numbering = {
      .fromSequence = false, .skipZeroed = false, .lastSixWhenLonger = false, .shortFont = kComp12, .longFont = kComp12};
  layout.head = Head();
  // The query, the entry function and the positions go together: EntradaTitulo can only read rows
  // that have this query's columns.
  layout.receivables = layouts::ReceivableEntries{.query = kTitulosVantorraSql, .line = 18, .lastColumn = 146, .gap = 10, .entry = EntradaTitulo};

  layout.itemQuery = kItensVantorraSql;
  layout.lineBeforeItems = 21;
  // The description has columns 9 to 75, 67 characters, before the classification begins. The
  // weight column shows PESO; QUANTIDADE is selected but has no column on this form.
  layout.itemColumns = {
      {1, kStandard, Value::Field("CODIGO_PRODUTO").Width(5)},
      {9, kStandard, Value::Field("DESCRICAO")},
      {76, kStandard, Value::Field("Codigo_Classificacao").Cut(4)},
      {84, kStandard, Value::Field("CODIGO_SITUACAO_TRIBUTARIA")},
      {93, kStandard, Value::Field("CODIGO_UNIDADE_MEDIDA").Cut(3)},
      {97, kStandard, Value::Field("PESO").Mask("#####.00").Width(6)},
      {108, kStandard, Value::Field("VALOR_UNITARIO").Mask("###,###,##0.0000").Width(10)},
      {127, kStandard, Value::Field("VALOR_TOTAL").Mask(kMoney).Width(10)},
      {145, kStandard, Value::Field("ICMS").Mask("#0.0")},
  };
  // Two pieces of 150 characters hold 300 characters of the note's observations. From column 9
  // they reach column 158, and the 143-character pieces column 151, both inside the 160 of the
  // page.
  layout.bodyTexts = {
      {.texts = ObservacoesCorpo, .column = 9, .length = 150, .maxChunks = 2},
      {.texts = ObservacoesIcms, .column = 9, .length = 143, .maxChunks = 3},
  };
  layout.spacerBelow = 12;
  // The sentence depends on a test of the note, so a note that fails it gets no such line.
  layout.closing = {.applies = layouts::FreteCif, .column = 11, .text = layouts::FraseCif};
  layout.bodyLimit = 13;
  layout.limitMessage = "A nota possui mais itens que o permitido!";
  layout.foot = {TotalsAndTransport()};
  layout.markPrinted = layouts::MarcaNotaAvulsaImpressaSemNumero;
  return layout;
}

// Built on the first call and then shared by later runs, which works because it holds no data of a
// note. If building throws, nothing is kept and the next call tries again; the error reaches the
// caller of the print instead of arising at program start.
const layouts::SingleFormLayout& Vantorra() {
  static const layouts::SingleFormLayout layout = MakeVantorra();
  return layout;
}

}  // namespace

// The printer is checked first, so a missing one is reported before the layout is built or a query
// runs.
void ImpressaoNotaAvulsaVantorra(void* /*owner*/, print::TRDprint* printer) {
  if (printer == nullptr) throw Exception("Componente de impressão não informado.");
  layouts::ImprimeFormularioUnico(Vantorra(), *printer);
}

}  // namespace korva
