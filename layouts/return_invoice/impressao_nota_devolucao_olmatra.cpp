/*
 * Prints customer return invoices at fixed lines and columns of a form, on one or more sheets per
 * return. The entry point gives ImprimeNotas a callback, ImprimeDevolucao, which settles the
 * number, opens the referenced notes and the items, prints heading, rows and foot, and last
 * records the return and its stock movements. ImprimeFolhasDevolucao drives the item sheets
 * through callbacks, with EstadoFolhas passing the current line and the line count between it and
 * ImprimeLinha. One Execucao lives for the whole run and decides which address the headings show.
 * The number must be known before the first sheet, because the context shared by the sheets
 * carries it.
 */
#include "layouts/return_invoice/impressao_nota_devolucao_olmatra.h"

#include <cstdint>
#include <optional>

#include "frame/korva_text.h"
#include "layouts/engine/note_number.h"
#include "layouts/engine/text_chunks.h"
#include "layouts/return_invoice/folhas_devolucao.h"
#include "layouts/return_invoice/impressao_nota_devolucao_cestrine.h"
#include "layouts/return_invoice/nota_devolucao.h"
#include "layouts/services/layout_settings.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/query.h"

namespace korva {
namespace layouts {
namespace {

// An SQL comment, so it has no effect on results. The statements below carry the same text as a
// literal while the shared helpers receive this constant, so a change here has to be repeated in
// them by hand.
const char* const kMarca = "/*PRG #6470*/";
constexpr const char* kMoney = "###,###,##0.00";
const FontSet kComp17{Fonte::comp17};

// The order matters beyond the printed list: the first row, the lowest note number, is the one
// whose ID_PROPRIEDADE_RURAL chooses the property for the run.
const char* const kReferenciaSql = R"( SELECT /*PRG #6470*/ NS.NOTA_SAIDA, NS.DATA_EMISSAO, NS.ID_PROPRIEDADE_RURAL
   FROM korva_mat.NOTA_SAIDA NS, korva_ven.DEVOLUCAO_CLIENTE_NOTA DCN
  WHERE NS.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA
    AND DCN.ID_DEVOLUCAO_CLIENTE = :id_devolucao_cliente
  ORDER BY NS.NOTA_SAIDA)";

// The property's name and address in the address box, a blank district, "0" for what it lacks.
const char* const kPropriedadeSql = R"(SELECT /*PRG #6470*/ nome || '-' || NVL(endereco, '0') endereco, ' ' bairro,
       NVL(cidade, '0') cidade, NVL(cep, '0') cep, NVL(uf, '0') uf, NVL(inscricao_estadual, '0') inscricao_produtor
  FROM korva_agr.propriedade_rural
 WHERE id_propriedade_rural = :propriedade)";

// The joins every part of the items shares: the return's items on the outbound notes' items of
// the same product, the base product of the item's material (its unit, one to the box) giving
// the fiscal classification and the ICMS group row of the note's customer's region and category.
const char* const kJuncoesItens = R"(
  FROM korva_ven.DEVOLUCAO_CLIENTE_ITEM DEVOLUCAO_CLIENTE_ITEM, korva_ven.DEVOLUCAO_CLIENTE_NOTA DEVOLUCAO_CLIENTE_NOTA,
       korva_ven.ITEM_SAIDA_PRODUTO ITEM_SAIDA_PRODUTO, korva_ven.PRODUTO PRODUTO, korva_mat.MATERIAL MATERIAL,
       korva_ven.PRODUTO PRODUTO_P, korva_mat.FAMILIA FAMILIA, korva_mat.GRUPO GRUPO,
       korva_fis.CLASSIFICACAO_FISCAL CLASSIFICACAO_FISCAL, korva_mat.NOTA_SAIDA NOTA_SAIDA, korva_fin.CLIENTE CLIENTE,
       korva_mat.ESTADO ESTADO, korva_ven.ITEM_GRUPO_ICMS ITEM_GRUPO_ICMS%s
 WHERE DEVOLUCAO_CLIENTE_NOTA.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE
   AND DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_NOTA = DEVOLUCAO_CLIENTE_NOTA.ID_DEVOLUCAO_CLIENTE_NOTA
   AND ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA = DEVOLUCAO_CLIENTE_NOTA.SEQUENCIAL_NOTA_SAIDA
   AND ITEM_SAIDA_PRODUTO.SEQUENCIAL_PRODUTO = DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_PRODUTO
   AND PRODUTO.SEQUENCIAL_PRODUTO = DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_PRODUTO
   AND MATERIAL.CODIGO_MATERIAL = PRODUTO.CODIGO_MATERIAL
   AND PRODUTO_P.CODIGO_MATERIAL = MATERIAL.CODIGO_MATERIAL
   AND PRODUTO_P.CODIGO_UNIDADE_MEDIDA = MATERIAL.CODIGO_UNIDADE_MEDIDA
   AND PRODUTO_P.QUANTIDADE_CAIXA = 1
   AND FAMILIA.CODIGO_FAMILIA = MATERIAL.CODIGO_FAMILIA
   AND GRUPO.CODIGO_GRUPO = MATERIAL.CODIGO_GRUPO
   AND CLASSIFICACAO_FISCAL.ID_CLASSIFICACAO_FISCAL(+) = PRODUTO_P.ID_CLASSIFICACAO_FISCAL
   AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = DEVOLUCAO_CLIENTE_NOTA.SEQUENCIAL_NOTA_SAIDA
   AND CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE
   AND ESTADO.UF = CLIENTE.UF
   AND ITEM_GRUPO_ICMS.ID_GRUPO_ICMS = PRODUTO_P.SEQUENCIAL_GRUPO_ICMS
   AND ITEM_GRUPO_ICMS.DESTINO = ESTADO.CODIGO_REGIAO_UF
   AND ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO = NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO)";

// With linha true the LINHA table joins the FROM list but no condition for it is added here. The
// caller must append one, as ItensSql does, or each item would repeat for every row of LINHA.
std::string Juncoes(bool linha) {
  std::string sql = kJuncoesItens;
  // The template must keep its single %s, since find locates the first one and nothing checks for
  // a miss; without it, replace would throw on the npos position.
  sql.replace(sql.find("%s"), 2, linha ? ", korva_ven.LINHA LINHA" : "");
  return sql;
}

// The product rows (OBSERVACAO null), the ICMS observations of their group rows, and the
// reference row (:REFERENCIA, null when the return refers to no note), in that order.
std::string ItensSql() {
  // The three parts of the UNION ALL must keep the same 13 columns in the same order and
  // compatible types, so a column added to the product part needs a 0 or NULL in the other two.
  // The lot text is built with DECODE, which in Oracle matches NULL to NULL: an item without lots
  // gets only the product's own observation. If that is null as well, the concatenation is null
  // and ImprimeLinha prints no observation line for the item.
  return std::string(R"(SELECT /*PRG #6470*/ DEVOLUCAO_CLIENTE_ITEM.QUANTIDADE, DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO,
       DEVOLUCAO_CLIENTE_ITEM.QUANTIDADE * DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO VALOR_TOTAL_PRODUTO,
       PRODUTO.CODIGO_PRODUTO,
       SUBSTR(PRODUTO.DESCRICAO_FATURAMENTO, 1, 25) || '/' || SUBSTR(LINHA.DESCRICAO, 1, 20) DESCRICAO_PRODUTO,
       PRODUTO.CODIGO_UNIDADE_MEDIDA, PRODUTO.ALIQUOTA_IPI,
       SUBSTR(PRODUTO.OBSERVACAO ||
              DECODE(korva_ven.pkg_devolucao_cliente_item.numero_lote(DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_ITEM),
                     NULL, NULL,
                     '     Lotes: ' ||
                       korva_ven.pkg_devolucao_cliente_item.numero_lote(DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_ITEM)),
              1, 85) OBSERVACAO_PRODUTO,
       CLASSIFICACAO_FISCAL.CODIGO_CLASSIFICACAO, ITEM_GRUPO_ICMS.CODIGO_SITUACAO_TRIBUTARIA,
       ITEM_GRUPO_ICMS.ALIQUOTA ALIQUOTA_ICMS, NOTA_SAIDA.NOTA_SAIDA, NULL OBSERVACAO)") +
         Juncoes(true) + R"(
   AND LINHA.SEQUENCIAL_LINHA = PRODUTO.SEQUENCIAL_LINHA
UNION ALL
SELECT DISTINCT 0, 0, 0, NULL, NULL, NULL, 0, NULL, NULL, NULL, 0, 0, ITEM_GRUPO_ICMS.OBSERVACAO)" +
         Juncoes(false) + R"(
   AND ITEM_GRUPO_ICMS.OBSERVACAO IS NOT NULL
UNION ALL
SELECT 0, 0, 0, NULL, NULL, NULL, 0, NULL, NULL, NULL, 0, 0, :REFERENCIA FROM DUAL)";
}

// Both updates use the same :nota, so the return and the company's sequence cannot end up with
// different numbers. The COMMIT inside the block makes them permanent before any sheet is printed;
// a printing failure afterwards does not give the number back.
const char* const kNumeraSql = R"( BEGIN  
  UPDATE /*PRG #6470*/ KORVA_VEN.DEVOLUCAO_CLIENTE  
         SET SITUACAO = 'I', 
             NUMERO_NOTA_ENTRADA = :nota 
   WHERE ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE; 
 UPDATE /*PRG #6470*/ KORVA_MAT.NOTA_SAIDA_SEQUENCIA 
    SET SEQUENCIA_NOTA = :nota     
  WHERE CODIGO_EMPRESA = :empresa; 
 COMMIT;       
 END;          )";

// The return printed, and the stock movements that took its items' lots back in stamped with
// the number as their document.
const char* const kFimDevolucaoSql = R"(BEGIN
  UPDATE /*PRG #6470*/ korva_ven.devolucao_cliente
     SET situacao = 'I'
   WHERE id_devolucao_cliente = :id_devolucao_cliente;
  FOR lote IN (SELECT dcil.sequencial_conta_corrente
                 FROM korva_ven.devolucao_cliente_item_lote dcil, korva_ven.devolucao_cliente_item dci,
                      korva_ven.devolucao_cliente_nota dcn
                WHERE dcn.id_devolucao_cliente = :id_devolucao_cliente
                  AND dci.id_devolucao_cliente_nota = dcn.id_devolucao_cliente_nota
                  AND dcil.id_devolucao_cliente_item = dci.id_devolucao_cliente_item) LOOP
    UPDATE korva_ven.conta_corrente_produto
       SET documento = :nota
     WHERE seq_conta_corrente = lote.sequencial_conta_corrente;
  END LOOP;
  COMMIT;
END;)";

// The legal texts of the foot; the installation's return point of empty packaging ends them.
const char* const kDeclaracao =
    "Declaramos que o(s) produto(s) está(ao) adequadamente embalado(s) e acondicionado(s) para suportar "
    "os riscos de carregamento, transporte, descarga e transbordo conf. Legislação em vigor."
    "Siga as instruções contidas no rotulo e bula. LOCAL DE DEVOLUCAO DE EMBALAGEM VAZIA:";

std::string Registro() { return ConfiguracaoLayout("agriculture_registration_text"); }

// The foot in pieces of 60 characters (the seventh of at most 40), each on a line of its own.
std::string Rodape() {
  // The seven pieces cover 6 x 60 + 40 = 400 characters, the last starting at character 361. A
  // longer configured address loses whatever falls past character 400.
  const std::string texto = kDeclaracao + ConfiguracaoLayout("packaging_return_address");
  std::string rodape;
  // Pieces after the first begin with a space, because the text is placed once at column 2 and the
  // following lines come from the line breaks within it.
  for (int peca = 0; peca < 7; ++peca)
    rodape += (peca == 0 ? "" : " ") + Copy(texto, 1 + peca * 60, peca < 6 ? 60 : 40) + "\r\n";
  return rodape;
}

// Needs context.item, which is null in the context used for headings and foot, so this value
// belongs only in the columns of Item(). A null rate uses a mask without a forced digit, which
// keeps it apart from a real rate of zero, printed as 0%. Neither mask has decimals.
std::string AliquotaIcms(const NoteContext& context) {
  const data::Field& aliquota = context.item->FieldByName("ALIQUOTA_ICMS");
  return aliquota.IsNull() ? FormatFloat("###%", 0) : FormatFloat("0%", aliquota.AsFloat());
}

// Holds a column name, not an amount: the value is read from the dataset given at print time, the
// item's row for Item() and the note for Fechamento().
Value Money(const char* field) { return Value::Field(field).Mask(kMoney); }

// The description can reach 25 + 1 + 20 = 46 characters in the query. Cut to 39 from column 8 it
// ends at column 46, leaving a gap before the tax situation at 48. Unit and quantity both start at
// column 53, so moving one means checking the other.
const std::vector<LineColumn>& Item() {
  static const std::vector<LineColumn> columns = {
      {2, kStandard, Value::Field("CODIGO_PRODUTO")},
      {8, kStandard, Value::Field("DESCRICAO_PRODUTO").Cut(39)},
      {48, kStandard, Value::Field("CODIGO_SITUACAO_TRIBUTARIA")},
      {53, kStandard, Value::Field("CODIGO_UNIDADE_MEDIDA")},
      {53, kStandard, Value::Field("QUANTIDADE").Mask("##0.000#").Width(10)},
      {65, kStandard, Money("VALOR_UNITARIO").Width(10)},
      {79, kStandard, Money("VALOR_TOTAL_PRODUTO").Width(11)},
      {94, kStandard, Value::Derived(AliquotaIcms)},
  };
  return columns;
}

const std::vector<Placement>& Fechamento() {
  static const std::vector<Placement> placements = {
      {42, 8, kStandard, Money("BASE_ICMS")},
      {42, 24, kStandard, Money("IMPOSTO_ICMS")},
      {42, 50, kStandard, Value::Text("0,00")},
      {42, 70, kStandard, Value::Text("0,00")},
      {42, 82, kStandard, Money("TOTAL_PRODUTOS")},
      {44, 8, kStandard, Money("FRETE")},
      {44, 24, kStandard, Value::Text("0,00")},
      {44, 50, kStandard, Value::Text("0,00")},
      {44, 70, kStandard, Money("VALOR_TOTAL_IPI")},
      {44, 82, kStandard, Money("VALOR_TOTAL")},
      {47, 4, kStandard, Value::Field("RAZAO_SOCIAL_TRANSPORTADORA")},
      {47, 58, kStandard, Value::Field("TIPO_FRETE")},
      {47, 60, kStandard, Value::Field("PLACA_VEICULO")},
      {47, 75, kStandard, Value::Field("CGC_TRANSPORTADORA")},
      {49, 4, kStandard, Value::Field("ENDERECO_TRANSPORTADORA")},
      {49, 48, kStandard, Value::Field("CIDADE_TRANSPORTADORA")},
      {49, 71, kStandard, Value::Field("UF_TRANSPORTADORA")},
      {49, 75, kStandard, Value::Field("INSCRICAO_ESTADUAL_TRANSP")},
      {51, 20, kStandard, Value::Field("ESPECIE_VOLUMES")},
      {51, 72, kStandard, Value::Field("PESO_BRUTO").Mask("#,##0.000").Width(9)},
      {51, 85, kStandard, Value::Field("PESO_LIQUIDO").Mask("#,##0.000").Width(9)},
  };
  return placements;
}

const std::vector<Fill>& Asteriscos() {
  static const std::vector<Fill> fill = FillRows({{42, 8, 6, 24, 6, 50, 6, 70, 6, 82, 6},
                                                  {44, 8, 6, 24, 6, 50, 6, 70, 6, 82, 6},
                                                  {47, 4, 16, 58, 3, 60, 8, 75, 3},
                                                  {49, 4, 16, 48, 16, 71, 3, 75, 9},
                                                  {51, 10, 3, 20, 5, 72, 7, 85, 7}});
  return fill;
}

const FolhasDevolucao kFolhas{
    .linhaTopo = 21,
    .aTransportar = {28, kStandard, "A TRANSPORTAR....    ", "##,###,##0.00"},
    .deTransporte = {1, kStandard, "DE TRANSPORTE .....  ", "###,###,##0.00"},
    .transporta = TransporteItens::Transporta::DiferenteDeZero,
    .linhasPorFolha = 15,
    .testaAntesDaLinha = false,
    .limite = FolhasDevolucao::Limite::EnquantoRestamFolhas,
};

// What one run keeps: the rural property of the first return's first outbound note, which every
// return of the run prints in place of its customer's address.
struct Execucao {
  // Reopened for each return; on the first one it is also read beforehand to find the property.
  data::Query referencia;
  // Opened once and left on its row, since Cabecalho reads it for each heading of the run. Closing
  // or moving it would break later headings.
  data::Query propriedade;
  // Stays false when the first return refers to no note, its note has no property or the property
  // is not found; the headings then show each customer's own address.
  bool temPropriedade = false;
  bool primeira = true;
};

// Closes first because the same query object serves one return after another. It leaves the cursor
// on the first row, or at the end when the return refers to no note.
void AbreReferencia(data::Query& referencia, const data::DataSet& note) {
  referencia.Close();
  referencia.SQL.SetText(kReferenciaSql);
  referencia.ParamByName("id_devolucao_cliente").SetValue(note.FieldByName("ID_DEVOLUCAO_CLIENTE").AsVariant());
  referencia.Open();
}

// Called for the first sheet by ImprimeDevolucao and again from a callback for further sheets, so
// it must depend only on the note and the run, not on the item being printed.
void Cabecalho(print::TRDprint& printer, const NoteContext& context, const Execucao& execucao) {
  static const std::vector<Placement> cabecalho = {
      {2, 75, kStandard, Value::Text("XX")},
      {7, 2, kStandard, Value::Field("DESCRICAO_NATUREZA_OPERACAO").Cut(25)},
      {7, 34, kStandard, Value::Field("CODIGO_NATUREZA_OPERACAO")},
      {10, 2, kStandard, Value::Field("RAZAO_SOCIAL_CLIENTE")},
      {10, 64, kStandard, Value::Derived(DocumentoClienteDevolucao)},
      {10, 87, kStandard, Value::Field("DATA_EMISSAO")},
      {12, 87, kStandard, Value::Field("DATA_ENTRADA").Cut(10)},
  };
  // Where the address boxes are, with the property's column and the customer's.
  static const struct {
    int line, column;
    const char* propriedade;
    const char* cliente;
  } enderecos[] = {{12, 2, "endereco", "ENDERECO_CLIENTE"}, {12, 48, "bairro", "BAIRRO_CLIENTE"},
                   {12, 73, "cep", "CEP_CLIENTE"},         {14, 2, "cidade", "CIDADE_CLIENTE"},
                   {14, 60, "uf", "UF_CLIENTE"},           {14, 64, "inscricao_produtor", "INSCRICAO_ESTADUAL_CLIENTE"}};
  PrintPlacements(printer, cabecalho, context, context.note);
  for (const auto& e : enderecos)
    PrintText(printer, e.line, e.column,
              execucao.temPropriedade ? execucao.propriedade.FieldByName(e.propriedade).AsString()
                                      : context.note.FieldByName(e.cliente).AsString(),
              kStandard);
}

// The number of the return: a new one from the company's sequence, recorded at once with the
// return printed (unless it is cancelled), when the installation numbers its forms and the
// return is neither printed before nor of kind 'T'; otherwise its invoice's own.
double Numero(const data::DataSet& note) {
  // Number and status are tied together here: a return already at 'I' keeps its NOTA_ENTRADA, so
  // printing it again does not use up another number.
  const std::string situacao = note.FieldByName("SITUACAO_DEVOLUCAO").AsString();
  if (!NumeraPelaSequencia() || situacao == "I" || note.FieldByName("TIPO_NOTA").AsString() == "T")
    return note.FieldByName("NOTA_ENTRADA").AsFloat();
  return NumeraEMarcaEmTransacao(
      note, true,
      [&](double numero) {
        // Leaves before any update, so for a cancelled return this block writes neither the number
        // nor the company's sequence.
        if (situacao == "C") return;
        data::Query bloco;
        bloco.SQL.SetText(kNumeraSql);
        bloco.ParamByName("nota").SetAsLargeInt(static_cast<int64_t>(numero));
        bloco.ParamByName("empresa").SetValue(note.FieldByName("CODIGO_EMPRESA").AsVariant());
        bloco.ParamByName("ID_DEVOLUCAO_CLIENTE").SetValue(note.FieldByName("ID_DEVOLUCAO_CLIENTE").AsVariant());
        bloco.ExecSQL();
      },
      kMarca);
}

// "DEVOLUCAO REFERENTE NF(s): " and the referenced notes' numbers joined by "/"; empty without one.
std::string TextoReferencia(data::Query& referencia) {
  // The text becomes an observation row among the items, where 55 characters fit on the first
  // line. The prefix takes 27, so four six-digit numbers give 27 + 24 + 3 = 54 and fit, while a
  // fifth makes 61 and needs a second line.
  std::string texto;
  for (referencia.First(); !referencia.Eof(); referencia.Next())
    texto += (texto.empty() ? "DEVOLUCAO REFERENTE NF(s): " : "/") + referencia.FieldByName("nota_saida").AsString();
  return texto;
}

// The lines a row takes in the estimate: one, and one or two more for a product observation of
// up to 30 characters or longer.
int LinhasContadas(data::DataSet& items) {
  // Used only to estimate the number of sheets before printing; the lines really used are counted
  // by ImprimeLinha in linhasFolha. The reference part of the query selects from DUAL, so there is
  // at least one row and the result is never 0.
  int linhas = 0;
  for (items.First(); !items.Eof(); items.Next()) {
    ++linhas;
    const data::Field& observacao = items.FieldByName("OBSERVACAO_PRODUTO");
    if (items.FieldByName("OBSERVACAO").IsNull() && !observacao.IsNull())
      linhas += Length(observacao.AsString()) > 30 ? 2 : 1;
  }
  return linhas;
}

// Prints one row of the items query and returns the amount it adds, 0 for an observation row. Two
// counters move separately: linha is the position on the paper and linhasFolha the number of lines
// used on the sheet. On return, linha is on the last line printed for a product, not on the next
// free one.
double ImprimeLinha(print::TRDprint& printer, const NoteContext& context, const data::DataSet& item,
                    EstadoFolhas& e) {
  if (!item.FieldByName("OBSERVACAO").IsNull()) {
    // An observation row: on the line after the current one, which only its second piece moves.
    const std::string texto = JuntaLinhas(item.FieldByName("OBSERVACAO").AsString());
    ++e.linhasFolha;
    PrintText(printer, e.linha + 1, 2, Copy(texto, 1, 55), kComp17);
    // The second piece takes characters 56 to 155, so a longer observation is cut there.
    if (Length(texto) > 55) {
      ++e.linhasFolha;
      ++e.linha;
      PrintText(printer, e.linha + 1, 2, Copy(texto, 56, 100), kComp17);
    }
    return 0;
  }
  ++e.linhasFolha;
  // A context of its own for the row, because AliquotaIcms reads the rate through context.item and
  // the outer context has none.
  const NoteContext itemContext{context.note, &item, context.number};
  PrintLine(printer, e.linha, Item(), itemContext, item);
  if (!item.FieldByName("OBSERVACAO_PRODUTO").IsNull()) {
    const std::string texto = JuntaLinhas(item.FieldByName("OBSERVACAO_PRODUTO").AsString());
    ++e.linhasFolha;
    ++e.linha;
    if (Length(texto) > 55) {
      PrintText(printer, e.linha, 8, Copy(texto, 1, 55), kComp17);
      ++e.linhasFolha;
      ++e.linha;
      PrintText(printer, e.linha, 8, Copy(texto, 56, 100), kComp17);
    } else {
      PrintText(printer, e.linha, 8, texto, kComp17);
    }
  }
  return item.FieldByName("VALOR_TOTAL_PRODUTO").AsFloat();
}

// Runs after all the sheets of the return. For a return that took its number from the sequence,
// setting 'I' repeats what was already recorded; for one printed under its own number, such as
// kind 'T', this is where it gets marked. The block commits by itself.
void FimDevolucao(const data::DataSet& note, double numero) {
  data::Query bloco;
  bloco.SQL.SetText(kFimDevolucaoSql);
  bloco.ParamByName("id_devolucao_cliente").SetValue(note.FieldByName("ID_DEVOLUCAO_CLIENTE").AsVariant());
  bloco.ParamByName("nota").SetAsLargeInt(static_cast<int64_t>(numero));
  bloco.ExecSQL();
}

void ImprimeDevolucao(print::TRDprint& printer, const data::DataSet& note, Execucao& execucao) {
  // Done once per run, so the order of the returns matters: the first one sets the address for all
  // that follow, even when their notes name another property.
  if (execucao.primeira) {
    execucao.primeira = false;
    AbreReferencia(execucao.referencia, note);
    execucao.propriedade.SQL.SetText(kPropriedadeSql);
    // With no referenced note the parameter is null, and a comparison with null matches no row in
    // SQL, so the query opens empty instead of needing a separate branch.
    execucao.propriedade.ParamByName("propriedade")
        .SetValue(execucao.referencia.Eof() ? Variant()
                                            : execucao.referencia.FieldByName("ID_PROPRIEDADE_RURAL").AsVariant());
    execucao.propriedade.Open();
    execucao.temPropriedade = !execucao.propriedade.Eof();
  }
  // Taken before Numero, which may record 'I' in the database. The test at the end needs the
  // status from before this printing, otherwise a return just numbered could miss the stamping of
  // its stock movements.
  const std::string situacao = note.FieldByName("SITUACAO_DEVOLUCAO").AsString();
  const double numero = Numero(note);
  const NoteContext context{note, nullptr, PrintedNumber{NumeroDevolucaoTexto(numero), kStandard}};

  // Opened again even for the first return, since this query serves the property lookup above as
  // well as the list of notes for this return.
  AbreReferencia(execucao.referencia, note);
  const std::string referencia = TextoReferencia(execucao.referencia);
  data::Query items;
  items.SQL.SetText(ItensSql());
  items.ParamByName("ID_DEVOLUCAO_CLIENTE").SetValue(note.FieldByName("ID_DEVOLUCAO_CLIENTE").AsVariant());
  items.ParamByName("REFERENCIA").SetValue(referencia.empty() ? Variant() : Variant(referencia));
  items.Open();
  EstadoFolhas estado;
  // Rounds up to whole sheets of 15 lines: 15 lines give 29 / 15 = 1, 16 give 30 / 15 = 2 and 31
  // give 45 / 15 = 3.
  estado.folhasEstimadas = (LinhasContadas(items) + 14) / 15;

  Cabecalho(printer, context, execucao);
  // The callbacks are, in order, the printing of a row, the foot of a sheet that another one
  // follows, and the heading of that next sheet. The foot fills the boxes of the totals, because
  // the real values come only after this call returns. The lambdas capture locals by reference,
  // which is enough as long as they are used only during the call.
  ImprimeFolhasDevolucao(
      printer, kFolhas, items, estado,
      [&](const data::DataSet& item, EstadoFolhas& e) { return ImprimeLinha(printer, context, item, e); },
      [&](const EstadoFolhas&) {
        PrintText(printer, 40, 78, Registro(), kStandard);
        PrintFill(printer, Asteriscos());
        PrintText(printer, 63, 5, context.number.text, kStandard);
      },
      [&] { Cabecalho(printer, context, execucao); });

  // This OBSERVACAO is the note's own column, not the column of the same name in the items query.
  PrintTextChunks(printer, TextChunks{"OBSERVACAO", 36, 2, kComp17, 60, 3}, note);
  PrintText(printer, 40, 78, Registro(), kStandard);
  PrintPlacements(printer, Fechamento(), context, note);
  PrintText(printer, 51, 10, VolumesDevolucao(kMarca, note), kStandard);
  PrintText(printer, 53, 2, Rodape(), kComp17);
  // Padded to six digits, so 4321 prints as 004321; a longer number prints in full.
  PrintText(printer, 61, 5, FormatFloat("000000", numero), kStandard);
  // A reprint skips this, so the document already stamped on the stock movements stays as it was.
  if (situacao != "I") FimDevolucao(note, numero);
}

}  // namespace
}  // namespace layouts

// Without a printer it throws before any query runs or any number is taken. The owner argument is
// ignored.
void Impressao_Nota_Devolucao_Olmatra(void* /*owner*/, print::TRDprint* printer) {
  if (printer == nullptr) throw Exception("Componente de impressão não informado.");
  // Local to the call, so each run looks up its property afresh. It has to outlive ImprimeNotas,
  // whose callback holds a reference to it.
  layouts::Execucao execucao;
  const layouts::RunSetup run{layouts::PrinterStep::PrinterSetup, layouts::kPaginaDevolucaoCestrine,
                              layouts::CabecalhoDevolucaoCestrineSql(layouts::kMarca, true, false)};
  layouts::ImprimeNotas(run, *printer,
                        [&](data::Query& note) { layouts::ImprimeDevolucao(*printer, note, execucao); });
}

}  // namespace korva
