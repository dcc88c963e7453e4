/*
 * Prints customer returns on the two Morvaldi forms, which share one layout and differ in their
 * item columns and in whether IPI is shown. The header query supplies one row per listed return;
 * each is given its number first, because the head, the sheet feet and the closing all print it.
 * The shared sheet engine then walks the items and calls back for every item, for the foot of a
 * full sheet and for the head of the next. Observations, totals and carrier follow on the last
 * sheet. The placement lists are built once and reused for all returns.
 */
#include "layouts/return_invoice/impressao_nota_devolucao_morvaldi.h"

#include <string>
#include <vector>

#include "frame/korva_text.h"
#include "frame/utils/string_utils.h"
#include "layouts/engine/note_number.h"
#include "layouts/engine/text_chunks.h"
#include "layouts/return_invoice/folhas_devolucao.h"
#include "layouts/return_invoice/nota_devolucao.h"
#include "layouts/services/layout_settings.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/query.h"

namespace korva {
namespace layouts {
namespace {

constexpr const char* kMoney = "###,###,##0.00";

// One row per listed return, in the order of the inbound invoices' numbers: the customer's
// address, phone and tax id taken from the rural property of the invoice where it has them.
const char* const kCabecalhoSql = R"(SELECT DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE, DEVOLUCAO_CLIENTE.SITUACAO SITUACAO_DEVOLUCAO,
       DEVOLUCAO_CLIENTE.OBSERVACAO, NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA.NOTA_ENTRADA,
       NOTA_ENTRADA.CODIGO_EMPRESA, NOTA_ENTRADA.CODIGO_FORNECEDOR, NOTA_ENTRADA.ESPECIE, NOTA_ENTRADA.SERIE,
       NOTA_ENTRADA.SITUACAO, NOTA_ENTRADA.DATA_ENTRADA, NOTA_ENTRADA.DATA_EMISSAO, NOTA_ENTRADA.TOTAL_PRODUTOS,
       NOTA_ENTRADA.VALOR_TOTAL, NOTA_ENTRADA.DESCONTOS DESCONTO, NOTA_ENTRADA.FRETE, NOTA_ENTRADA.DESPESAS_ACESSORIAS,
       0 QUANTIDADE_VOLUMES, NOTA_ENTRADA.ESPECIE_VOLUMES, DECODE(NOTA_ENTRADA.TIPO_FRETE, 'C','1','2') TIPO_FRETE,
       NOTA_ENTRADA.SEQUENCIAL_LANCAMENTO, NOTA_ENTRADA.PESO_BRUTO, NOTA_ENTRADA.PESO_LIQUIDO,
       CLIENTE.CODIGO_CLIENTE, CLIENTE.SEQUENCIAL_MODELO_ROTULO, CLIENTE.SEQUENCIAL_REGIAO_VENDA,
       CLIENTE.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, CLIENTE.NOME_FANTAZIA,
       NVL(PROPRIEDADE_RURAL.ENDERECO, CLIENTE.ENDERECO || ' ' || CLIENTE.NUMERO) ENDERECO_CLIENTE,
       NVL(PROPRIEDADE_RURAL.BAIRRO, CLIENTE.BAIRRO) BAIRRO_CLIENTE,
       NVL(PROPRIEDADE_RURAL.CIDADE, CLIENTE.CIDADE) CIDADE_CLIENTE,
       DECODE(CLIENTE.UF, 'EX', '', NVL(PROPRIEDADE_RURAL.INSCRICAO_ESTADUAL, CLIENTE.INSCRICAO_ESTADUAL))
         INSCRICAO_ESTADUAL_CLIENTE,
       DECODE(CLIENTE.UF, 'EX', '', NVL(PROPRIEDADE_RURAL.CEP, CLIENTE.CEP)) CEP_CLIENTE,
       DECODE(CLIENTE.UF, 'EX', '', NVL(PROPRIEDADE_RURAL.UF, CLIENTE.UF)) UF_CLIENTE,
       NVL(PROPRIEDADE_RURAL.FONE, CLIENTE.FONE) FONE_CLIENTE, NVL(PROPRIEDADE_RURAL.CNPJ, CLIENTE.CGC) CGC_CLIENTE,
       CLIENTE.E_MAIL, CLIENTE.FAX FAX_CLIENTE, CLIENTE.CEP_COBRANCA, CLIENTE.CIDADE_COBRANCA, CLIENTE.CAIXA_POSTAL,
       CLIENTE.ENDERECO_COBRANCA || ' ' || CLIENTE.NUMERO_COBRANCA ENDERECO_COBRANCA, CLIENTE.BAIRRO_COBRANCA,
       CLIENTE.UF_COBRANCA, CLIENTE.E_MAIL_COBRANCA, CLIENTE.FONE_COBRANCA, CLIENTE.FAX_COBRANCA,
       CLIENTE.CAIXA_POSTAL_COBRANCA, CLIENTE.TIPO_PESSOA, CLIENTE.CGC_MATRIZ, CLIENTE.CODIGO_CONTA_CONTABIL,
       CLIENTE.SUFRAMA, CLIENTE.LIMITE_CREDITO, CLIENTE.ID_ENTIDADE, CLIENTE.PONTO_REFERENCIA,
       TIPO_CLIENTE.DESCRICAO RAMO_ATIVIDADE, NOTA_ENTRADA.SEQUENCIAL_TRANSPORTADORA,
       DECODE(NOTA_ENTRADA.SEQUENCIAL_TRANSPORTADORA, NULL, 'O PROPRIO', TRANSPORTADORA.RAZAO_SOCIAL) RAZAO_SOCIAL_TRANSPORTADORA,
       TRANSPORTADORA.ENDERECO || ' ' || TRANSPORTADORA.NUMERO ENDERECO_TRANSPORTADORA,
       TRANSPORTADORA.BAIRRO BAIRRO_TRANSPORTADORA, TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA,
       TRANSPORTADORA.CEP CEP_TRANSPORTADORA, TRANSPORTADORA.UF UF_TRANSPORTADORA, TRANSPORTADORA.CGC CGC_TRANSPORTADORA,
       TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP, TRANSPORTADORA.TELEFONE FONE_TRANSPORTADORA,
       TRANSPORTADORA.FAX FAX_TRANSPORTADORA, TRANSPORTADORA.PLACA_VEICULO,
       korva_mat.F_NATUREZA_OPERACAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) CODIGO_NATUREZA_OPERACAO,
       NATUREZA_OPERACAO.NOME DESCRICAO_NATUREZA_OPERACAO,
       korva_mat.F_ALIQUOTA_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) ALIQUOTA_ICMS,
       korva_mat.F_BASE_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) BASE_ICMS,
       korva_mat.F_VALOR_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) IMPOSTO_ICMS,
       korva_mat.F_VALOR_IPI(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) VALOR_TOTAL_IPI
  FROM korva_mat.NOTA_ENTRADA NOTA_ENTRADA, korva_fin.CLIENTE CLIENTE, korva_ven.TRANSPORTADORA TRANSPORTADORA,
       korva_fin.TIPO_CLIENTE TIPO_CLIENTE, korva_ven.DEVOLUCAO_CLIENTE DEVOLUCAO_CLIENTE,
       korva_mat.NATUREZA_OPERACAO NATUREZA_OPERACAO, korva_coop.PROPRIEDADE_RURAL PROPRIEDADE_RURAL
 WHERE CLIENTE.CODIGO_CLIENTE = NOTA_ENTRADA.CODIGO_CLIENTE
   AND TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA(+) = NOTA_ENTRADA.SEQUENCIAL_TRANSPORTADORA
   AND TIPO_CLIENTE.SEQUENCIAL_TIPO_CLIENTE(+) = CLIENTE.SEQUENCIAL_TIPO_CLIENTE
   AND NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA = DEVOLUCAO_CLIENTE.SEQUENCIAL_NOTA_ENTRADA
   AND PROPRIEDADE_RURAL.ID_PROPRIEDADE_RURAL(+) = NOTA_ENTRADA.ID_PROPRIEDADE_RURAL
   AND NATUREZA_OPERACAO.CODIGO_NATUREZA_OPERACAO(+) = korva_mat.NATUREZA_DEVOLUCAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA)
   AND DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE IN (select numero from korva.clausula_in where chave = 0)
 ORDER BY NOTA_ENTRADA.NOTA_ENTRADA)";

// The return's items on the outbound notes' items of the same product and the product's ICMS
// group row for the note's customer's region and order category.
std::string ItensSql(bool ipi) {
  // The IPI columns enter the select list only when asked for. ImprimeItem reads them under the
  // same flag of ColunasItem, so the statement and the row printing must be given the same form.
  // The inserted piece ends with its own comma and line break, because another column always
  // follows it.
  return std::string(R"(SELECT DEVOLUCAO_CLIENTE_ITEM.*,
       DEVOLUCAO_CLIENTE_ITEM.QUANTIDADE * DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO VALOR_TOTAL_PRODUTO,
       PRODUTO.CODIGO_PRODUTO, PRODUTO.DESCRICAO_FATURAMENTO DESCRICAO_PRODUTO, PRODUTO.CODIGO_UNIDADE_MEDIDA,
       PRODUTO.CLASSIFICACAO_FISCAL, ITEM_GRUPO_ICMS.CODIGO_SITUACAO_TRIBUTARIA, ITEM_GRUPO_ICMS.OBSERVACAO,
       PRODUTO.EMBALAGEM, ITEM_SAIDA_PRODUTO.DESCONTO DESCONTO, ITEM_GRUPO_ICMS.ALIQUOTA ALIQUOTA_ICMS,
)") + (ipi ? "       ITEM_SAIDA_PRODUTO.ALIQUOTA_IPI, ITEM_SAIDA_PRODUTO.VALOR_IPI,\n" : "") +
         R"(       NOTA_SAIDA.NOTA_SAIDA
  FROM korva_ven.DEVOLUCAO_CLIENTE_ITEM DEVOLUCAO_CLIENTE_ITEM, korva_ven.DEVOLUCAO_CLIENTE_NOTA DEVOLUCAO_CLIENTE_NOTA,
       korva_ven.ITEM_SAIDA_PRODUTO ITEM_SAIDA_PRODUTO, korva_ven.PRODUTO PRODUTO, korva_fin.CLIENTE CLIENTE,
       korva_ven.ITEM_GRUPO_ICMS ITEM_GRUPO_ICMS, korva_ven.GRUPO_ICMS GRUPO_ICMS, korva_mat.ESTADO ESTADO,
       korva_mat.NOTA_SAIDA NOTA_SAIDA
 WHERE DEVOLUCAO_CLIENTE_NOTA.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE
   AND DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_NOTA = DEVOLUCAO_CLIENTE_NOTA.ID_DEVOLUCAO_CLIENTE_NOTA
   AND PRODUTO.SEQUENCIAL_PRODUTO = DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_PRODUTO
   AND ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA = DEVOLUCAO_CLIENTE_NOTA.SEQUENCIAL_NOTA_SAIDA
   AND ITEM_SAIDA_PRODUTO.SEQUENCIAL_PRODUTO = DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_PRODUTO
   AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = DEVOLUCAO_CLIENTE_NOTA.SEQUENCIAL_NOTA_SAIDA
   AND CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE
   AND ESTADO.UF = CLIENTE.UF
   AND GRUPO_ICMS.ID_GRUPO_ICMS = PRODUTO.SEQUENCIAL_GRUPO_ICMS
   AND ITEM_GRUPO_ICMS.ID_GRUPO_ICMS = GRUPO_ICMS.ID_GRUPO_ICMS
   AND ITEM_GRUPO_ICMS.DESTINO = ESTADO.CODIGO_REGIAO_UF
   AND ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO = NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO
 ORDER BY DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_ITEM, PRODUTO.DESCRICAO_FATURAMENTO)";
}

// Where the two forms place the item columns, and the rates' masks.
struct ColunasItem {
  // The columns that differ between the forms. Product code and description stand at 24 and 33 on
  // both and are written directly in ImprimeItem.
  int situacao, quantidade, unitario, total, icms, larguraIcms;
  // The mask used when the ICMS rate is null. It has no obligatory digit, so a missing rate
  // doesn't look like a rate of zero.
  const char* icmsNulo;
  // Decides both whether the query fetches the IPI fields and whether the row prints them.
  bool ipi;
};

constexpr ColunasItem kMorvaldi{89, 95, 107, 122, 133, 5, "###%", false};
// The columns sit further left than on the other form and the rate is narrower, 3 characters
// against 5, which frees the space from column 127 on for the IPI rate and value.
constexpr ColunasItem kMorvaldiNovo{80, 88, 96, 111, 123, 3, "##%", true};

// A null rate and a rate of 0 are kept apart: null goes through the form's mask without obligatory
// digits, while a real 0 prints its digit. Both are aligned right to the same width, so the column
// stays even.
std::string Taxa(const data::DataSet& item, const char* field, const char* nulo, int largura) {
  const data::Field& taxa = item.FieldByName(field);
  return AlinhaDireita(taxa.IsNull() ? FormatFloat(nulo, 0) : FormatFloat("0%", taxa.AsFloat()), largura);
}

// Prints one item on a given line and moves no counter; the caller counts lines. The description
// is cut at 25 characters, so from column 33 it ends at 57, well before the first column that
// varies.
void ImprimeItem(print::TRDprint& printer, int line, const ColunasItem& c, const data::DataSet& item) {
  const auto valor = [&](const char* field, const char* mask, int width) {
    return AlinhaDireita(FormatFloat(mask, item.FieldByName(field).AsFloat()), width);
  };
  PrintText(printer, line, 24, valor("CODIGO_PRODUTO", "######", 7), kStandard);
  PrintText(printer, line, 33, Copy(item.FieldByName("DESCRICAO_PRODUTO").AsString(), 1, 25), kStandard);
  PrintText(printer, line, c.situacao, item.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString(), kStandard);
  PrintText(printer, line, c.quantidade, valor("QUANTIDADE", "##0.000#", 10), kStandard);
  PrintText(printer, line, c.unitario, valor("VALOR_UNITARIO", kMoney, 10), kStandard);
  PrintText(printer, line, c.total, valor("VALOR_TOTAL_PRODUTO", kMoney, 11), kStandard);
  PrintText(printer, line, c.icms, Taxa(item, "ALIQUOTA_ICMS", c.icmsNulo, c.larguraIcms), kStandard);
  // Without the flag the query has no IPI fields to read, so the function must leave before the
  // two lines below.
  if (!c.ipi) return;
  PrintText(printer, line, 127, Taxa(item, "ALIQUOTA_IPI", "##%", 3), kStandard);
  PrintText(printer, line, 129, valor("VALOR_IPI", "###,##0.00", 9), kStandard);
}

// The code comes from the layout settings under this key, not from the note. It is printed at the
// same place on continued sheets and on the last.
std::string PostoFiscal() { return "CODIGO DO POSTO FISCAL: " + ConfiguracaoLayout("morvaldi_codigo_posto_fiscal"); }

Value Money(const char* field) { return Value::Field(field).Mask(kMoney); }

// The boxes of the last sheet, built at the first call and then shared. The values are field names
// resolved against the note at printing time, so the same list serves every return. The "0,00"
// entries are fixed text for boxes that take nothing from the note.
const std::vector<Placement>& Fechamento() {
  static const std::vector<Placement> placements = {
      {41, 24, kStandard, Money("BASE_ICMS").Width(15)},
      {41, 41, kStandard, Money("IMPOSTO_ICMS").Width(15)},
      {41, 72, kStandard, Value::Text("0,00")},
      {41, 94, kStandard, Value::Text("0,00")},
      {41, 105, kStandard, Money("TOTAL_PRODUTOS").Width(21)},
      {43, 24, kStandard, Money("FRETE").Width(15)},
      {43, 52, kStandard, Value::Text("0,00")},
      {43, 94, kStandard, Value::Text("0,00")},
      {43, 105, kStandard, Money("VALOR_TOTAL").Width(21)},
      {46, 24, kStandard, Value::Field("RAZAO_SOCIAL_TRANSPORTADORA")},
      {46, 91, kStandard, Value::Field("TIPO_FRETE")},
      {46, 109, kStandard, Value::Field("UF_TRANSPORTADORA")},
      {46, 114, kStandard, Value::Field("CGC_TRANSPORTADORA")},
      {48, 24, kStandard, Value::Field("ENDERECO_TRANSPORTADORA")},
      {48, 81, kStandard, Value::Field("CIDADE_TRANSPORTADORA")},
      {50, 30, kStandard, Value::Field("QUANTIDADE_VOLUMES")},
      {50, 46, kStandard, Value::Field("ESPECIE_VOLUMES")},
      {50, 102, kStandard, Value::Field("PESO_BRUTO").Mask("#,##0.000").Width(9)},
      {50, 119, kStandard, Value::Field("PESO_LIQUIDO").Mask("#,##0.000").Width(9)},
  };
  return placements;
}

const std::vector<Fill>& Asteriscos() {
  static const std::vector<Fill> fill = FillRows({{41, 24, 6, 52, 6, 72, 6, 94, 6, 114, 6},
                                                  {43, 24, 6, 52, 6, 94, 6, 114, 6},
                                                  {46, 24, 16, 109, 3, 114, 8},
                                                  {48, 24, 16, 81, 7, 114, 9},
                                                  {50, 30, 3, 46, 5, 102, 7, 119, 7}});
  return fill;
}

// How the engine breaks the sheets of both forms. The limit of 19 counts printed lines rather than
// items: an item with an observation uses two, because the row callback counts the second line
// itself.
const FolhasDevolucao kFolhas{
    .linhaTopo = 18,
    .aTransportar = {32, kStandard, "A TRANSPORTAR....    ", "##,###,##0.00"},
    .deTransporte = {32, kStandard, "DE TRANSPORTE .....  ", "###,###,##0.00"},
    .transporta = TransporteItens::Transporta::DiferenteDeZero,
    .linhasPorFolha = 19,
    .testaAntesDaLinha = false,
    .limite = FolhasDevolucao::Limite::TransportaSempre,
};

std::string Campo(const NoteContext& context, const char* name) { return context.note.FieldByName(name).AsString(); }
// Code and name share one box, as in "123- NAME".
std::string Cliente(const NoteContext& context) {
  return Campo(context, "CODIGO_CLIENTE") + "- " + Campo(context, "RAZAO_SOCIAL_CLIENTE");
}
// Turns 12345678 into 12345-678: five digits, the hyphen, then the next three. It expects the
// postcode stored without a hyphen.
std::string CepComHifen(const NoteContext& context) {
  const std::string cep = Campo(context, "CEP_CLIENTE");
  return Copy(cep, 1, 5) + "-" + Copy(cep, 6, 3);
}
// The time of the entry, with the blank in front of it.
std::string HoraEntrada(const NoteContext& context) { return Copy(Campo(context, "DATA_ENTRADA"), 11, 20); }

// The head of every sheet; a continued sheet writes the postcode with its hyphen.
const std::vector<Placement>& Cabecalho(bool continuacao) {
  // The two heads are the same but for the postcode, so the lambda takes that one value and builds
  // the rest. A box changed here changes on first and continued sheets alike. Both lists are
  // static and made once, at the first call.
  static const auto cabecalho = [](Value cep) {
    return std::vector<Placement>{
        {3, 112, kStandard, Value::Text("X")},
        {3, 130, kStandard, Value::NoteNumber()},
        {8, 24, kStandard, Value::Field("DESCRICAO_NATUREZA_OPERACAO").Cut(25)},
        {8, 50, kStandard, Value::Field("CODIGO_NATUREZA_OPERACAO")},
        {11, 24, kStandard, Value::Derived(Cliente)},
        {11, 101, kStandard, Value::Field("CGC_CLIENTE")},
        {11, 126, kStandard, Value::Field("DATA_EMISSAO")},
        {13, 24, kStandard, Value::Field("ENDERECO_CLIENTE")},
        {13, 81, kStandard, Value::Field("BAIRRO_CLIENTE")},
        {13, 109, kStandard, cep},
        {13, 126, kStandard, Value::Field("DATA_ENTRADA").Cut(10)},
        {15, 24, kStandard, Value::Field("CIDADE_CLIENTE")},
        {15, 75, kStandard, Value::Field("FONE_CLIENTE")},
        {15, 92, kStandard, Value::Field("UF_CLIENTE")},
        {15, 102, kStandard, Value::Field("INSCRICAO_ESTADUAL_CLIENTE")},
        {15, 126, kStandard, Value::Derived(HoraEntrada)},
    };
  };
  static const std::vector<Placement> primeira = cabecalho(Value::Field("CEP_CLIENTE"));
  static const std::vector<Placement> seguinte = cabecalho(Value::Derived(CepComHifen));
  return continuacao ? seguinte : primeira;
}

// A return not printed before takes the company's next number, recorded at once with the return
// printed unless the return or its invoice is cancelled or the invoice already printed; a
// printed one keeps its invoice's number.
double Numero(const data::DataSet& note) {
  const std::string situacao = note.FieldByName("SITUACAO_DEVOLUCAO").AsString();
  // An already printed return leaves here, before any transaction, so printing it again neither
  // uses up a number nor marks it a second time.
  if (situacao == "I") return note.FieldByName("NOTA_ENTRADA").AsFloat();
  const std::string situacaoEntrada = note.FieldByName("SITUACAO").AsString();
  // The marking runs inside the numbering call, with the number just taken, so that number and
  // mark are recorded together.
  return NumeraEMarcaEmTransacao(note, true, [&](double numero) {
    // A cancelled return, or one whose invoice is printed or cancelled, still gets a number for
    // the paper but isn't marked as printed.
    if (situacao != "C" && situacaoEntrada != "I" && situacaoEntrada != "C") MarcaDevolucaoImpressa("", note, numero);
  });
}

// Prints one return from numbering to stub. The number has to be settled before the first line
// goes out, since it stands in the head and again at the foot of each sheet.
void ImprimeDevolucao(print::TRDprint& printer, const ColunasItem& colunas, const data::DataSet& note) {
  const std::string numero = NumeroDevolucaoTexto(Numero(note));
  const NoteContext context{note, nullptr, PrintedNumber{numero, kStandard}};
  data::Query items;
  items.SQL.SetText(ItensSql(colunas.ipi));
  items.ParamByName("ID_DEVOLUCAO_CLIENTE").SetValue(note.FieldByName("ID_DEVOLUCAO_CLIENTE").AsVariant());
  items.Open();
  int linhas = 0;
  // Counts lines the way the row callback uses them, one for the item and one more for its
  // observation: three items of which one has an observation make 4. If the callback ever prints
  // another line per item, this count must follow.
  for (items.First(); !items.Eof(); items.Next()) linhas += items.FieldByName("OBSERVACAO").IsNull() ? 1 : 2;
  EstadoFolhas estado;
  estado.folhasEstimadas = (linhas + 19) / 20;

  // The head of the first sheet has to be printed here, as the engine's head callback, which
  // writes the hyphenated postcode, serves the continued sheets.
  PrintPlacements(printer, Cabecalho(false), context, note);
  ImprimeFolhasDevolucao(
      printer, kFolhas, items, estado,
      [&](const data::DataSet& item, EstadoFolhas& e) {
        ++e.linhasFolha;
        ImprimeItem(printer, e.linha, colunas, item);
        if (!item.FieldByName("OBSERVACAO").IsNull()) {
          ++e.linhasFolha;
          ++e.linha;
          PrintText(printer, e.linha, 33, Copy(JuntaLinhas(item.FieldByName("OBSERVACAO").AsString()), 1, 80),
                    kStandard);
        }
        // The item's part of the sum that is carried to the next sheet. The observation line adds
        // nothing to it.
        return item.FieldByName("VALOR_TOTAL_PRODUTO").AsFloat();
      },
      [&](const EstadoFolhas&) {
        // The foot of a sheet that continues: fill in place of the figures, then the tax post and
        // the number, which the last sheet prints at the same two positions.
        PrintFill(printer, Asteriscos());
        PrintText(printer, 50, 64, "DIVERSAS", kStandard);
        PrintText(printer, 53, 78, PostoFiscal(), kStandard);
        PrintText(printer, 64, 124, numero, kStandard);
      },
      [&] { PrintPlacements(printer, Cabecalho(true), context, note); });

  PrintTextChunks(printer, TextChunks{"OBSERVACAO", 36, 33, kStandard, 80, 3}, note);
  PrintPlacements(printer, Fechamento(), context, note);
  PrintText(printer, 53, 78, PostoFiscal(), kStandard);
  PrintText(printer, 64, 124, numero, kStandard);
}

// Sixty-eight lines at eight per inch make a sheet 8.5 inches long. All line numbers in the lists
// above, the last being 64, count in this pitch.
const PageSetup kPagina{68, 80, print::FonteTamanho::S17cpp, print::TamanhoLPP::Oito};

void Imprime(const ColunasItem& colunas, print::TRDprint* printer) {
  // Checked before anything else because the next statement dereferences the pointer. The caller
  // gets an exception before a query runs or a number is taken.
  if (printer == nullptr) throw Exception("Componente de impressão não informado.");
  // The header query picks the returns whose ids stand in korva.clausula_in under key 0, so the
  // caller must have filled that list beforehand. Each return is numbered only when its turn to
  // print comes.
  ImprimeNotas(RunSetup{PrinterStep::NoQuestion, kPagina, kCabecalhoSql}, *printer,
               [&](data::Query& note) { ImprimeDevolucao(*printer, colunas, note); });
}

}  // namespace
}  // namespace layouts

// The two entry points differ only in the column set they hand over, which also decides about IPI.
// The owner is accepted for the common signature and not used.
void Impressao_Nota_Devolucao_Morvaldi(void* /*owner*/, print::TRDprint* printer) {
  layouts::Imprime(layouts::kMorvaldi, printer);
}

void ImpressaoNotaDevolucaoMorvaldiNovo(void* /*owner*/, print::TRDprint* printer) {
  layouts::Imprime(layouts::kMorvaldiNovo, printer);
}

}  // namespace korva
