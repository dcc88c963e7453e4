/*
 * Prints manual invoices on the Morvaldi form, continuing on further forms when the items do not
 * fit. The note statement is built once per run, with the address of the rural property chosen on
 * the screen if there is one. Each note then gets its own NotaMorvaldi, which settles the number
 * first, because head, receivable line and stub all show it, and prints head, items, observations
 * and foot in that order. Line counters and a running total shared by its methods decide when a
 * form is full and what is carried over.
 */
#include "layouts/manual_invoice/formulario_morvaldi.h"

#include <cstdint>
#include <optional>

#include "frame/korva_lookups.h"
#include "frame/korva_text.h"
#include "frame/utils/accents.h"
#include "layouts/engine/note_number.h"
#include "layouts/engine/print_run.h"
#include "layouts/engine/text_chunks.h"
#include "layouts/manual_invoice/nota_avulsa.h"
#include "layouts/services/layout_settings.h"
#include "frame/print_entry/manual_invoice_screen.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/query.h"

namespace korva::layouts {
namespace {

constexpr const char* kMoney = "###,###,##0.00";
// Rows an item area holds. A form that opens with a carry-in line has one fewer for items, which
// QuebraPagina subtracts.
constexpr int kItemLinesPerPage = 14;

// The rural property the screen names, whose address the note statement takes in place of the
// customer's: its CNPJ (empty when it has none), nothing when the screen names no property.
struct Propriedade {
  // Only tested for being empty: the statement reads the column itself through DaPropriedade, and
  // takes the customer's CGC when this is empty.
  std::string cnpj;
};

// Whether the property exists is decided by the row found, not by the key: a key without a record
// gives nullopt, and the customer's own address is printed.
std::optional<Propriedade> LePropriedade() {
  data::Query query;
  query.SQL.SetText("SELECT cnpj FROM korva_coop.propriedade_rural WHERE id_propriedade_rural = :id_propriedade");
  query.ParamByName("id_propriedade").SetAsFloat(IdPropriedadeNotaAvulsa());
  query.Open();
  if (query.Eof()) return std::nullopt;
  return Propriedade{query.FieldByName("cnpj").AsString()};
}

// A column of the property as the statement reads it, by the property's key: the texts typed
// into the property never become part of the statement.
std::string DaPropriedade(const std::string& coluna) {
  // The mask "0" writes the key as bare digits, 1234 as "1234", with no separator that would break
  // the SQL. coluna goes in as it stands, so pass fixed column expressions and no input.
  return "(SELECT " + coluna + " FROM korva_coop.propriedade_rural WHERE id_propriedade_rural = " +
         FormatFloat("0", IdPropriedadeNotaAvulsa()) + ")";
}

// Chooses the source of each address column, then splices the choices into one statement under
// fixed aliases such as CEP_CLIENTE, which the placements look up by name.
std::string NotasSql(const std::optional<Propriedade>& p) {
  // An opening piece with its parenthesis left open: whoever appends a column must close it. It
  // yields null for customers whose state is 'EX' and the column for all others.
  const std::string estrangeiro = "DECODE(CLIENTE.UF, 'EX', NULL, ";
  // Wrapped in the 'EX' test further down, so a foreign customer prints no CGC even when a
  // property supplies it. The property's registration, postal code and state are not wrapped and
  // do print.
  const std::string cgc = p && !p->cnpj.empty() ? DaPropriedade("cnpj") : "CLIENTE.CGC";
  const std::string endereco = p ? DaPropriedade("endereco") : "CLIENTE.ENDERECO || ' ' || CLIENTE.NUMERO";
  const std::string bairro = p ? DaPropriedade("NVL(bairro, '.')") : "CLIENTE.BAIRRO";
  const std::string inscricao =
      p ? DaPropriedade("NVL(inscricao_estadual, inscricao_produtor)") : estrangeiro + "CLIENTE.INSCRICAO_ESTADUAL)";
  const std::string cidade = p ? DaPropriedade("NVL(cidade, '.')") : "CLIENTE.CIDADE";
  const std::string cep = p ? DaPropriedade("cep") : estrangeiro + "CLIENTE.CEP)";
  const std::string uf = p ? DaPropriedade("NVL(uf, '.')") : estrangeiro + "CLIENTE.UF)";
  // The notes to print are those listed in CLAUSULA_IN under key 0, which must be filled before
  // the run. Customer and order category are inner joins, so a note lacking either is left out;
  // carrier and customer type may be missing. Freight type 'C' becomes '1', anything else, null
  // included, '2'.
  return R"(SELECT NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA.NOTA_SAIDA, NOTA_SAIDA.SEQUENCIAL_PEDIDO,
       NOTA_SAIDA.CODIGO_FORNECEDOR, NOTA_SAIDA.ESPECIE, NOTA_SAIDA.SERIE, NOTA_SAIDA.DATA_SAIDA,
       NOTA_SAIDA.DATA_EMISSAO, NOTA_SAIDA.TOTAL_PRODUTOS, NOTA_SAIDA.VALOR_TOTAL, NOTA_SAIDA.OBSERVACOES,
       NOTA_SAIDA.DESCONTO, NOTA_SAIDA.FRETE, NOTA_SAIDA.DESPESAS_ACESSORIAS, NOTA_SAIDA.OBSERVACOES_LIVROS_FISCAIS,
       NOTA_SAIDA.OBSERVACOES_CORPO, NOTA_SAIDA.OBSERVACOES_CORPO OBSERVACAO_NOTA, NOTA_SAIDA.OBSERVACOES_ADICIONAIS,
       NOTA_SAIDA.QUANTIDADE_VOLUMES, NOTA_SAIDA.ESPECIE_VOLUMES, NOTA_SAIDA.MARCA, NOTA_SAIDA.SITUACAO,
       NOTA_SAIDA.PRORROGACAO_VENCIMENTO, NOTA_SAIDA.DESCONTO_VALOR, NOTA_SAIDA.SEQUENCIAL_ROMANEIO,
       NOTA_SAIDA.SEQUENCIAL_LANCAMENTO, NOTA_SAIDA.PESO_BRUTO, NOTA_SAIDA.PESO_LIQUIDO, NOTA_SAIDA.CODIGO_EMPRESA,
       NOTA_SAIDA.PLACA_VEICULO, NOTA_SAIDA.VALOR_IPI,
       CLIENTE.CODIGO_CLIENTE, CLIENTE.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, CLIENTE.TIPO_PESSOA,
       TIPO_CLIENTE.DESCRICAO RAMO_ATIVIDADE, CATEGORIA_PEDIDO.DESCRICAO DESCRICAO_CATEGORIA,
       )" + endereco + " ENDERECO_CLIENTE, " + bairro + " BAIRRO_CLIENTE,\n       " + inscricao +
         " INSCRICAO_ESTADUAL_CLIENTE, " + cidade + " CIDADE_CLIENTE,\n       " + cep + " CEP_CLIENTE, " + uf +
         " UF_CLIENTE,\n       " + estrangeiro + cgc + ") CGC_CLIENTE, " + estrangeiro +
         R"(CLIENTE.FONE) FONE_CLIENTE,
       TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA, TRANSPORTADORA.RAZAO_SOCIAL RAZAO_SOCIAL_TRANSPORTADORA,
       TRANSPORTADORA.ENDERECO || ' ' || TRANSPORTADORA.NUMERO ENDERECO_TRANSPORTADORA,
       TRANSPORTADORA.BAIRRO BAIRRO_TRANSPORTADORA, TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA,
       TRANSPORTADORA.CEP CEP_TRANSPORTADORA, TRANSPORTADORA.UF UF_TRANSPORTADORA,
       TRANSPORTADORA.CGC CGC_TRANSPORTADORA, TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,
       TRANSPORTADORA.TELEFONE FONE_TRANSPORTADORA, TRANSPORTADORA.FAX FAX_TRANSPORTADORA,
       DECODE(NOTA_SAIDA.TIPO_FRETE, 'C', '1', '2') TIPO_FRETE,
       korva_ven.CODIGO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,
       korva_ven.DESCRICAO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,
       korva_fis.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS,
       korva_fis.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS,
       korva_fis.VALOR_IPI(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) VALOR_TOTAL_IPI,
       korva_fis.BASE_ICMS_SUBSTITUICAO(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS_SUBSTITUICAO,
       korva_fis.VALOR_ICMS_SUBSTITUICAO(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS_SUBSTITUICAO
  FROM korva_mat.NOTA_SAIDA, korva_fin.CLIENTE, korva_ven.TRANSPORTADORA, korva_ven.CATEGORIA_PEDIDO,
       korva_fin.TIPO_CLIENTE
 WHERE CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE
   AND NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA = TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA(+)
   AND NOTA_SAIDA.SEQUENCIAL_TIPO_CLIENTE = TIPO_CLIENTE.SEQUENCIAL_TIPO_CLIENTE(+)
   AND NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO = CATEGORIA_PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO
   AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 0))";
}

// The note's items, then the tax-group observations that apply to them (ID_ITEM_SAIDA_PRODUTO 0).
std::string ListagemSql(const FormularioMorvaldi& form) {
  // Both halves of the UNION need the same number and kinds of columns, so a form that adds item
  // columns must add matching ones for the observations. Each addition follows the last column
  // directly and has to begin with a comma. An observation is picked by the product's ICMS group,
  // the note's category, the region of the customer's state and the item's tax situation; DISTINCT
  // prints it once when several items lead to it.
  return R"(SELECT NULL OBSERVACAO, I.SEQUENCIAL_ITEM_NOTA_SERVICO ID_ITEM_SAIDA_PRODUTO, I.CODIGO_SITUACAO_TRIBUTARIA,
       I.CODIGO_UNIDADE_MEDIDA, I.QUANTIDADE, I.VALOR_UNITARIO, I.DESCRICAO NOME_PRODUTO, I.ICMS ALIQUOTA_ICMS,
       I.VALOR_TOTAL VALOR_TOTAL_PRODUTO, I.CODIGO_PRODUTO)" +
         form.itemExtraColumns + R"(
  FROM korva_mat.ITEM_NOTA_SERVICO I
 WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota
UNION ALL
SELECT DISTINCT IG.OBSERVACAO, 0, NULL, NULL, 0, 0, NULL, 0, 0, NULL)" +
         form.observationExtraColumns + R"(
  FROM korva_ven.ITEM_GRUPO_ICMS IG, korva_ven.GRUPO_ICMS G, korva_ven.PRODUTO P, korva_mat.ITEM_NOTA_SERVICO I,
       korva_mat.NOTA_SAIDA N, korva_fin.CLIENTE C, korva_mat.ESTADO E
 WHERE N.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota
   AND I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA
   AND P.CODIGO_PRODUTO = I.CODIGO_PRODUTO
   AND G.ID_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS
   AND IG.ID_GRUPO_ICMS = G.ID_GRUPO_ICMS
   AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO
   AND C.CODIGO_CLIENTE = N.CODIGO_CLIENTE
   AND E.UF = C.UF
   AND IG.DESTINO = E.CODIGO_REGIAO_UF
   AND IG.CODIGO_SITUACAO_TRIBUTARIA = I.CODIGO_SITUACAO_TRIBUTARIA
   AND TRIM(IG.OBSERVACAO) IS NOT NULL)";
}

// Money right-aligned to a width.
Value Dinheiro(const char* field, int width) { return Value::Field(field).Mask(kMoney).Width(width); }

std::string ClienteComCodigo(const NoteContext& context) {
  return context.note.FieldByName("CODIGO_CLIENTE").AsString() + "- " +
         context.note.FieldByName("RAZAO_SOCIAL_CLIENTE").AsString();
}

// Puts the hyphen into a code stored as bare digits: "12345678" becomes "12345-678". The first
// form prints the stored text as it is.
std::string CepDeContinuacao(const NoteContext& context) {
  const std::string cep = context.note.FieldByName("CEP_CLIENTE").AsString();
  return Copy(cep, 1, 5) + "-" + Copy(cep, 6, 3);
}

// Cuts the date off the text form of date and time, counting on a ten-character date such as
// dd/mm/yyyy in front.
std::string DataDaSaida(const NoteContext& context) {
  return Copy(context.note.FieldByName("DATA_SAIDA").AsString(), 1, 10);
}

// Starts at character 11, the blank between date and time, so the hour prints one column to the
// right of its placement.
std::string HoraDaSaida(const NoteContext& context) {
  return Copy(context.note.FieldByName("DATA_SAIDA").AsString(), 11, 20);
}

// The same text for every note; the unused parameter is there because Value::Derived takes
// functions of a NoteContext.
std::string PostoFiscal(const NoteContext&) { return ConfiguracaoLayout("fiscal_post_text"); }

// The head of every form of a note; the postal code differs on continuation forms.
std::vector<Placement> Cabecalho(bool continuacao) {
  // Line, column, font and value. The operation name is cut to 25 characters so that, from column
  // 24, it ends at 48 and stays clear of the code at 50.
  return {
      {3, 104, kStandard, Value::Text("X")},
      {3, 130, kStandard, Value::NoteNumber()},
      {8, 24, kStandard, Value::Field("DESCRICAO_NATUREZA_OPERACAO").Cut(25)},
      {8, 50, kStandard, Value::Field("CODIGO_NATUREZA_OPERACAO")},
      {11, 24, kStandard, Value::Derived(ClienteComCodigo)},
      {11, 101, kStandard, Value::Field("CGC_CLIENTE")},
      {11, 126, kStandard, Value::Field("DATA_EMISSAO")},
      {13, 24, kStandard, Value::Field("ENDERECO_CLIENTE")},
      {13, 81, kStandard, Value::Field("BAIRRO_CLIENTE")},
      {13, 109, kStandard, continuacao ? Value::Derived(CepDeContinuacao) : Value::Field("CEP_CLIENTE")},
      {13, 126, kStandard, Value::Derived(DataDaSaida)},
      {15, 24, kStandard, Value::Field("CIDADE_CLIENTE")},
      {15, 75, kStandard, Value::Field("FONE_CLIENTE")},
      {15, 92, kStandard, Value::Field("UF_CLIENTE")},
      {15, 102, kStandard, Value::Field("INSCRICAO_ESTADUAL_CLIENTE")},
      {15, 126, kStandard, Value::Derived(HoraDaSaida)},
  };
}

// Goes on the last form of a note, after the items. Widths right-align the money: both totals
// start at column 105 with width 21 and so end together in column 125.
std::vector<Placement> Rodape() {
  return {
      {41, 24, kStandard, Dinheiro("BASE_ICMS", 15)},
      {41, 41, kStandard, Dinheiro("IMPOSTO_ICMS", 15)},
      {41, 72, kStandard, Dinheiro("BASE_ICMS_SUBSTITUICAO", 15)},
      {41, 102, kStandard, Dinheiro("IMPOSTO_ICMS_SUBSTITUICAO", 15)},
      {41, 105, kStandard, Dinheiro("TOTAL_PRODUTOS", 21)},
      {43, 24, kStandard, Dinheiro("FRETE", 15)},
      {43, 52, kStandard, Value::Text("0,00")},
      {43, 94, kStandard, Dinheiro("VALOR_IPI", 12)},
      {43, 105, kStandard, Dinheiro("VALOR_TOTAL", 21)},
      {46, 24, kStandard, Value::Field("RAZAO_SOCIAL_TRANSPORTADORA")},
      {46, 91, kStandard, Value::Field("TIPO_FRETE")},
      {46, 95, kStandard, Value::Field("PLACA_VEICULO")},
      {46, 109, kStandard, Value::Field("UF_TRANSPORTADORA")},
      {46, 114, kStandard, Value::Field("CGC_TRANSPORTADORA")},
      {48, 24, kStandard, Value::Field("ENDERECO_TRANSPORTADORA")},
      {48, 81, kStandard, Value::Field("CIDADE_TRANSPORTADORA")},
      {48, 114, kStandard, Value::Field("INSCRICAO_ESTADUAL_TRANSP")},
      {50, 30, kStandard, Value::Field("QUANTIDADE_VOLUMES")},
      {50, 46, kStandard, Value::Field("ESPECIE_VOLUMES")},
      {50, 64, kStandard, Value::Text("DIVERSAS")},
      {50, 102, kStandard, Value::Field("PESO_BRUTO").Mask("#,##0.000").Width(9)},
      {50, 119, kStandard, Value::Field("PESO_LIQUIDO").Mask("#,##0.000").Width(9)},
  };
}

// Printed on every form: the checkpoint text and the number in the stub.
std::vector<Placement> PostoECanhoto() {
  return {
      {53, 78, kStandard, Value::Derived(PostoFiscal)},
      {64, 124, kStandard, Value::NoteNumber()},
  };
}

// The boxes a form that continues leaves void.
std::vector<Fill> Preenchimento() {
  // These are rows of the foot's boxes, 41 to 50; a box moved in Rodape may need its counterpart
  // moved here. Column 64 of row 50 is absent because QuebraPagina prints text there.
  return {
      {41, 24, 6}, {41, 52, 6}, {41, 72, 6}, {41, 94, 6},  {41, 115, 6},                //
      {43, 24, 6}, {43, 52, 6}, {43, 94, 6}, {43, 115, 6},                              //
      {46, 24, 16}, {46, 95, 3}, {46, 114, 8},                                          //
      {48, 24, 16}, {48, 81, 7}, {48, 114, 9},                                          //
      {50, 30, 3}, {50, 46, 5}, {50, 83, 7}, {50, 102, 7}, {50, 119, 7},
  };
}

// The empty test comes first so that a missing setting does not count as 0: numbering from the
// sequence needs an explicit 0.
bool NumeraPelaSequencia() {
  const Variant controla = ValorConfig("controla_formulario");
  return !controla.IsNullOrEmpty() && controla.AsDouble() == 0;
}

// The number the form shows: its digits, the last six of a longer one.
std::string NumeroMorvaldi(double numero) {
  // 1000042 shows as "000042", while 1234 stays "1234" without padding.
  const std::string text = IntToStr(static_cast<int64_t>(numero));
  return Length(text) > 6 ? RightStr(text, 6) : text;
}

// One note: numbered and marked first, then its forms.
class NotaMorvaldi {
 public:
  // Form, printer and note are held by reference and must outlive the object. The context starts
  // without an item and without a number, so values that read context.item, such as the
  // percentages, cannot be used in head or foot.
  NotaMorvaldi(const FormularioMorvaldi& form, print::TRDprint& printer, const data::DataSet& note)
      : form_(form), printer_(printer), note_(note), context_{note, nullptr, {}} {}

  // Meant to run once per object, since the counters and the carried total are not set back at the
  // start.
  void Print() {
    // Must come before any output: with sequence numbering the number does not exist until this
    // call, and the note is marked as printed by it.
    const double numero = Numera();
    context_.number = {NumeroMorvaldi(numero), kStandard};

    data::Query listing;
    listing.SQL.SetText(ListagemSql(form_));
    listing.ParamByName("sequencial_nota").SetValue(note_.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsVariant());
    listing.Open();
    // A first pass sizes the note before anything is printed. An item counts 1 here, and PrintItem
    // adds the further lines of a long name when it meets them; an observation over 55 characters
    // counts 2.
    for (; !listing.Eof(); listing.Next())
      noteLines_ += listing.FieldByName("ID_ITEM_SAIDA_PRODUTO").AsFloat() != 0 ||
                            Length(listing.FieldByName("OBSERVACAO").AsString()) <= 55
                        ? 1
                        : 2;
    // The counting pass left the query at its end; without going back to the first row nothing
    // would print.
    listing.First();

    PrintPlacements(printer_, Cabecalho(false), context_, note_);
    PrintReceivableLine(numero);

    // Copies the number, so it has to be built after context_.number is set. It points to the
    // listing itself and therefore follows the row as the loop advances.
    const NoteContext itemContext{note_, &listing, context_.number};
    line_ = 19;
    for (; !listing.Eof(); listing.Next()) {
      // Counted before the row prints, so that the page-break tests made during and after it
      // already include it.
      ++pageLines_;
      // Key 0 marks an observation row, any other key an item.
      if (listing.FieldByName("ID_ITEM_SAIDA_PRODUTO").AsFloat() != 0)
        PrintItem(listing, itemContext);
      else if (!listing.FieldByName("OBSERVACAO").IsNull())
        PrintObservation(listing.FieldByName("OBSERVACAO").AsString());
      QuebraPagina();
    }

    PrintTextChunks(printer_, {"OBSERVACOES_CORPO", 35, 33, kStandard, 80, 4}, note_);
    PrintPlacements(printer_, Rodape(), context_, note_);
    PrintPlacements(printer_, PostoECanhoto(), context_, note_);
  }

 private:
  // With controla_formulario at 0 a note not printed before takes the company's next number and
  // is marked printed under it (with the printed state as its UF) before it prints; any other
  // note keeps its stored number and nothing is written.
  double Numera() {
    const double armazenado = note_.FieldByName("NOTA_SAIDA").AsFloat();
    if (!NumeraPelaSequencia() || note_.FieldByName("SITUACAO").AsString() == "I") return armazenado;
    // This is the statement's UF_CLIENTE, so the note is marked with the property's state when
    // there is one.
    const std::string uf = note_.FieldByName("UF_CLIENTE").AsString();
    // The marking is handed over as a callback that receives the new number. It borrows uf and the
    // note by reference, so it has to run before this call returns.
    return NumeraEMarcaEmTransacao(note_, true,
                                   [&](double numero) { MarcaNotaAvulsaNaTransacao(note_, numero, uf); });
  }

  // The note's earliest receivable on line 16: "Titulo : " and the note number with the
  // receivable's suffix, its due date and its value.
  void PrintReceivableLine(double numero) {
    data::Query titulos;
    titulos.SQL.SetText(R"(SELECT T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR
  FROM korva_fin.TITULO_RECEBER T, korva_fin.RELACIONAMENTO_TITULO_RECEBER R
 WHERE R.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida
   AND T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER
 ORDER BY T.DATA_VENCIMENTO)");
    titulos.ParamByName("sequencial_nota_saida").SetValue(note_.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsVariant());
    titulos.Open();
    if (titulos.Eof()) return;
    const std::string titulo = titulos.FieldByName("NUMERO_TITULO").AsString();
    // The suffix is what follows the hyphen: title "4512-2" on note 4600 prints "4600-2". A title
    // without a hyphen is used whole, giving "4600-4512". The note number appears in full here,
    // not cut to six digits.
    const int traco = Pos("-", titulo);
    const std::string sufixo = traco > 0 ? Copy(titulo, traco + 1, Length(titulo)) : titulo;
    printer_.Imp(16, 45,
                 "Titulo : " + IntToStr(static_cast<int64_t>(numero)) + "-" + sufixo + "  VENC : " +
                     titulos.FieldByName("DATA_VENCIMENTO").AsString() + " Valor : " +
                     titulos.FieldByName("VALOR").AsString());
  }

  void PrintItem(const data::DataSet& item, const NoteContext& itemContext) {
    PrintLine(printer_, line_, form_.itemColumns, itemContext, item);
    // Added before the name is printed, because a long name can fill the form halfway and the
    // carry-out line must then include this item.
    carried_ += item.FieldByName("VALOR_TOTAL_PRODUTO").AsFloat();
    const std::string text = JuntaLinhas(RetiraAcentos(item.FieldByName("NOME_PRODUTO").AsString()));
    // At most 200 characters of the name are printed, in five lines of 40.
    const std::vector<std::string> pieces = Chunks(text, 40, 5);
    for (size_t i = 0; i < pieces.size(); ++i) {
      if (i > 0) {
        ++line_;
        ++pageLines_;
        ++noteLines_;
        // Tested before the piece is printed, so that on a full form the piece goes to the next
        // one, below its carry-in line.
        QuebraPagina();
      }
      printer_.Imp(line_, 33, pieces[i]);
    }
    // Runs even for an empty name, so an item takes at least one line.
    ++line_;
  }

  // An observation row: an empty line, then the text in one piece of 55, or two (55 and 100).
  void PrintObservation(const std::string& text) {
    static const FontSet kComp17{Fonte::comp17};
    // The blank line is covered by the count Print made for the row; the pieces below add their
    // own. A text of 120 characters splits into 55 and 65, and whatever passes 155 is not printed.
    ++line_;
    const std::vector<std::string> pieces =
        Length(text) <= 55 ? std::vector<std::string>{text}
                           : std::vector<std::string>{Copy(text, 1, 55), Copy(text, 56, 100)};
    for (const std::string& piece : pieces) {
      ++pageLines_;
      QuebraPagina();
      PrintText(printer_, line_, 24, piece, kComp17);
      ++line_;
    }
  }

  // A full form closes with the carry-out line below the current one, its boxes voided, the
  // checkpoint text and the number; the next form opens with the head and the carry-in line on
  // line 18 while a carried total is pending (any total but 0). The callers move the line.
  void QuebraPagina() {
    if (pageLines_ >= kItemLinesPerPage - (carryInPrinted_ ? 1 : 0) && noteLines_ > kItemLinesPerPage) {
      carryPending_ = true;
      printer_.Imp(line_ + 1, 32, "A TRANSPORTAR....    " + FormatFloat("##,###,##0.00", carried_));
      PrintFill(printer_, Preenchimento());
      // The foot is printed on the last form alone, so its fixed text has to be repeated by hand
      // on a form that continues.
      printer_.Imp(50, 64, "DIVERSAS");
      // Text and stub number belong to the form being closed and must be printed before
      // Novapagina, after which output goes to the new one.
      PrintPlacements(printer_, PostoECanhoto(), context_, note_);
      printer_.Novapagina();
      PrintPlacements(printer_, Cabecalho(true), context_, note_);
      line_ = 18;
      // Only the form's count starts again. noteLines_ keeps the size of the whole note, so the
      // test above goes on allowing breaks on later forms.
      pageLines_ = 0;
    }
    // Stands outside the break on purpose of its condition: when the total is still 0 at the
    // break, the flag stays set and a later call prints the line once an item has added a value.
    if (carryPending_ && carried_ != 0) {
      printer_.Imp(line_, 32, "DE TRANSPORTE .....  " + FormatFloat("###,###,##0.00", carried_));
      carryInPrinted_ = true;
      carryPending_ = false;
      ++line_;
    }
  }

  const FormularioMorvaldi& form_;
  print::TRDprint& printer_;
  const data::DataSet& note_;
  // The context for head, foot and stub; items are printed with a second one that knows the
  // listing.
  NoteContext context_;

  // The next line to print on, moved by the item and observation methods and set back by a page
  // break.
  int line_ = 0;
  int pageLines_ = 0;
  // Lines of the whole note: estimated by the first pass, then raised for each extra line of a
  // long name.
  int noteLines_ = 0;
  // Sum of the item totals printed so far on all forms of the note. It is not reset at a break, so
  // each carry line shows the total from the first item on.
  double carried_ = 0;
  bool carryPending_ = false;
  // Stays true for the rest of the note once set, which keeps the lower limit on the following
  // forms.
  bool carryInPrinted_ = false;
};

// Needs a context with an item. A null rate leaves a bare "%" on the form, while a rate of 18
// gives "18%"; decimals are not shown.
std::string Percentual(const NoteContext& context, const char* field) {
  const data::Field& rate = context.item->FieldByName(field);
  return rate.IsNull() ? "%" : FormatFloat("0", rate.AsFloat()) + "%";
}

}  // namespace

std::string PercentualIcms(const NoteContext& context) { return Percentual(context, "ALIQUOTA_ICMS"); }
// ALIQUOTA_IPI is not among the listing's own columns, so a form that uses this must supply it
// through itemExtraColumns, with a matching column for the observations.
std::string PercentualIpi(const NoteContext& context) { return Percentual(context, "ALIQUOTA_IPI"); }

// The property is read while the setup is built, once for the run, so all notes printed in it take
// the same address. At 8 lines an inch, the 68 lines make a form 8.5 inches high.
void ImprimeFormularioMorvaldi(const FormularioMorvaldi& form, print::TRDprint& printer) {
  RunSetup setup{.printerStep = PrinterStep::NoQuestion,
                 // The form's 80 columns are 8 inches of 10-cpi text: 137 columns of its
                 // condensed 17-cpi font, as far as its placements reach.
                 .page = {.lines = 68,
                          .columns = 137,
                          .standardFont = print::FonteTamanho::S17cpp,
                          .linesPerInch = print::TamanhoLPP::Oito},
                 .noteQuery = NotasSql(LePropriedade())};
  // A fresh object per note starts the counters, flags and carried total from zero.
  ImprimeNotas(setup, printer, [&](data::Query& note) { NotaMorvaldi(form, printer, note).Print(); });
}

}  // namespace korva::layouts
