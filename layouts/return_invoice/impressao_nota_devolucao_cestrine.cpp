// The Cestrine return form: every selected return on its own forms, the items continuing over
// further forms with the running total carried from one to the next, the number at the head and
// foot of every form, and the return marked printed unless its inbound invoice is cancelled.
#include "layouts/return_invoice/impressao_nota_devolucao_cestrine.h"

#include "frame/korva_text.h"
#include "layouts/engine/text_chunks.h"
#include "layouts/return_invoice/folhas_devolucao.h"
#include "layouts/return_invoice/nota_devolucao.h"
#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/query.h"

namespace korva {
namespace layouts {

const PageSetup kPaginaDevolucaoCestrine{66, 140, print::FonteTamanho::S12cpp, print::TamanhoLPP::Seis};

// Joins the header statement from pieces whose order matters: the text of EnderecoClienteSql
// stands between two pieces of the column list, so any columns it adds have to end with a comma.
// An empty mark leaves no extra blank after SELECT.
std::string CabecalhoDevolucaoCestrineSql(const std::string& mark, bool tipoNota, bool property) {
  std::string sql = "SELECT " + (mark.empty() ? "" : mark + " ") +
                    R"(DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE, DEVOLUCAO_CLIENTE.SITUACAO SITUACAO_DEVOLUCAO,
       DEVOLUCAO_CLIENTE.OBSERVACAO,
)";
  if (tipoNota) sql += "       DEVOLUCAO_CLIENTE.TIPO_NOTA,\n";
  // The DECODE turns freight type 'C' into '1' and anything else, null included, into '2', the
  // digit that Fechamento prints.
  sql += R"(       NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA.NOTA_ENTRADA, NOTA_ENTRADA.CODIGO_EMPRESA,
       NOTA_ENTRADA.CODIGO_FORNECEDOR, NOTA_ENTRADA.ESPECIE, NOTA_ENTRADA.SERIE, NOTA_ENTRADA.SITUACAO,
       NOTA_ENTRADA.DATA_ENTRADA, NOTA_ENTRADA.DATA_EMISSAO, NOTA_ENTRADA.TOTAL_PRODUTOS, NOTA_ENTRADA.VALOR_TOTAL,
       NOTA_ENTRADA.FRETE, NOTA_ENTRADA.ESPECIE_VOLUMES, NOTA_ENTRADA.PESO_BRUTO, NOTA_ENTRADA.PESO_LIQUIDO,
       NOTA_ENTRADA.SEQUENCIAL_LANCAMENTO, DECODE(NOTA_ENTRADA.TIPO_FRETE, 'C', '1', '2') TIPO_FRETE,
       CLIENTE.CODIGO_CLIENTE, CLIENTE.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,
)";
  sql += EnderecoClienteSql(property);
  // The statement names no ids: it takes the returns whose ids stand under chave 0 in
  // korva.clausula_in, so those rows have to be there before it is opened. Carrier, customer type
  // and nature are outer joins: a return without a carrier still comes, with 'O PROPRIO' as the
  // carrier's name.
  sql += R"(       CLIENTE.CGC CGC_CLIENTE, CLIENTE.TIPO_PESSOA, CLIENTE.E_MAIL, CLIENTE.FONE FONE_CLIENTE,
       CLIENTE.FONE_COBRANCA, CLIENTE.FAX FAX_CLIENTE, CLIENTE.CAIXA_POSTAL, CLIENTE.CGC_MATRIZ,
       CLIENTE.CODIGO_CONTA_CONTABIL, CLIENTE.SUFRAMA, CLIENTE.LIMITE_CREDITO, CLIENTE.ID_ENTIDADE,
       CLIENTE.PONTO_REFERENCIA, TIPO_CLIENTE.DESCRICAO RAMO_ATIVIDADE, NOTA_ENTRADA.SEQUENCIAL_TRANSPORTADORA,
       DECODE(NOTA_ENTRADA.SEQUENCIAL_TRANSPORTADORA, NULL, 'O PROPRIO', TRANSPORTADORA.RAZAO_SOCIAL) RAZAO_SOCIAL_TRANSPORTADORA,
       TRANSPORTADORA.ENDERECO || ' ' || TRANSPORTADORA.NUMERO ENDERECO_TRANSPORTADORA,
       TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA, TRANSPORTADORA.UF UF_TRANSPORTADORA,
       TRANSPORTADORA.CGC CGC_TRANSPORTADORA, TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,
       TRANSPORTADORA.PLACA_VEICULO,
       korva_mat.F_NATUREZA_OPERACAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) CODIGO_NATUREZA_OPERACAO,
       NATUREZA_OPERACAO.NOME DESCRICAO_NATUREZA_OPERACAO,
       korva_mat.F_ALIQUOTA_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) ALIQUOTA_ICMS,
       korva_mat.F_BASE_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) BASE_ICMS,
       korva_mat.F_VALOR_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) IMPOSTO_ICMS,
       korva_mat.F_VALOR_IPI(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) VALOR_TOTAL_IPI
  FROM korva_mat.NOTA_ENTRADA NOTA_ENTRADA, korva_fin.CLIENTE CLIENTE, korva_ven.TRANSPORTADORA TRANSPORTADORA,
       korva_fin.TIPO_CLIENTE TIPO_CLIENTE, korva_ven.DEVOLUCAO_CLIENTE DEVOLUCAO_CLIENTE,
       korva_mat.NATUREZA_OPERACAO NATUREZA_OPERACAO
 WHERE CLIENTE.CODIGO_CLIENTE = NOTA_ENTRADA.CODIGO_CLIENTE
   AND TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA(+) = NOTA_ENTRADA.SEQUENCIAL_TRANSPORTADORA
   AND TIPO_CLIENTE.SEQUENCIAL_TIPO_CLIENTE(+) = CLIENTE.SEQUENCIAL_TIPO_CLIENTE
   AND DEVOLUCAO_CLIENTE.SEQUENCIAL_NOTA_ENTRADA = NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA
   AND NATUREZA_OPERACAO.CODIGO_NATUREZA_OPERACAO(+) = korva_mat.NATUREZA_DEVOLUCAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA)
   AND DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE IN (select numero from korva.clausula_in where chave = 0)
 ORDER BY NOTA_ENTRADA.NOTA_ENTRADA)";
  return sql;
}

namespace {

constexpr const char* kMoney = "###,###,##0.00";

// The return's items on the outbound notes' items of the same product, with the product's
// fiscal classification and its ICMS group row for the note's customer's region and order
// category. The return item's own columns come first, so CODIGO_UNIDADE_MEDIDA is its unit.
const char* const kItensCestrineSql = R"(SELECT DEVOLUCAO_CLIENTE_ITEM.*,
       DEVOLUCAO_CLIENTE_ITEM.QUANTIDADE * DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO VALOR_TOTAL_PRODUTO,
       PRODUTO.CODIGO_PRODUTO, PRODUTO.DESCRICAO_FATURAMENTO DESCRICAO_PRODUTO, PRODUTO.CODIGO_UNIDADE_MEDIDA,
       PRODUTO.ALIQUOTA_IPI, CLASSIFICACAO_FISCAL.CODIGO_CLASSIFICACAO, ITEM_GRUPO_ICMS.CODIGO_SITUACAO_TRIBUTARIA,
       ITEM_GRUPO_ICMS.OBSERVACAO, ITEM_GRUPO_ICMS.ALIQUOTA ALIQUOTA_ICMS, PRODUTO.EMBALAGEM,
       ITEM_SAIDA_PRODUTO.DESCONTO, NOTA_SAIDA.NOTA_SAIDA
  FROM korva_ven.DEVOLUCAO_CLIENTE_ITEM DEVOLUCAO_CLIENTE_ITEM, korva_ven.DEVOLUCAO_CLIENTE_NOTA DEVOLUCAO_CLIENTE_NOTA,
       korva_ven.ITEM_SAIDA_PRODUTO ITEM_SAIDA_PRODUTO, korva_ven.PRODUTO PRODUTO,
       korva_fis.CLASSIFICACAO_FISCAL CLASSIFICACAO_FISCAL, korva_mat.NOTA_SAIDA NOTA_SAIDA, korva_fin.CLIENTE CLIENTE,
       korva_mat.ESTADO ESTADO, korva_ven.ITEM_GRUPO_ICMS ITEM_GRUPO_ICMS
 WHERE DEVOLUCAO_CLIENTE_NOTA.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE
   AND DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_NOTA = DEVOLUCAO_CLIENTE_NOTA.ID_DEVOLUCAO_CLIENTE_NOTA
   AND ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA = DEVOLUCAO_CLIENTE_NOTA.SEQUENCIAL_NOTA_SAIDA
   AND ITEM_SAIDA_PRODUTO.SEQUENCIAL_PRODUTO = DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_PRODUTO
   AND PRODUTO.SEQUENCIAL_PRODUTO = DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_PRODUTO
   AND CLASSIFICACAO_FISCAL.ID_CLASSIFICACAO_FISCAL(+) = PRODUTO.ID_CLASSIFICACAO_FISCAL
   AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = DEVOLUCAO_CLIENTE_NOTA.SEQUENCIAL_NOTA_SAIDA
   AND CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE
   AND ESTADO.UF = CLIENTE.UF
   AND ITEM_GRUPO_ICMS.ID_GRUPO_ICMS = PRODUTO.SEQUENCIAL_GRUPO_ICMS
   AND ITEM_GRUPO_ICMS.DESTINO = ESTADO.CODIGO_REGIAO_UF
   AND ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO = NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO
 ORDER BY PRODUTO.CODIGO_PRODUTO)";

// The ICMS rate of an item: "0%" of the rate, the percent sign alone without one.
std::string AliquotaIcms(const NoteContext& context) {
  // Needs a context that has an item, so it belongs only among the item columns; the context of
  // the head and the closing boxes has none.
  const data::Field& aliquota = context.item->FieldByName("ALIQUOTA_ICMS");
  return aliquota.IsNull() ? FormatFloat("###%", 0) : FormatFloat("0%", aliquota.AsFloat());
}

Value Money(const char* field) { return Value::Field(field).Mask(kMoney); }

// Built at the first call and shared by every return, as the table holds field names and places
// but no values. Cuts and widths end before the next column: the description from 10 cut to 50
// ends at 59, ahead of 62, and the quantity from 84 with width 10 at 93, ahead of 95.
const std::vector<LineColumn>& Item() {
  static const std::vector<LineColumn> columns = {
      {1, kStandard, Value::Field("CODIGO_PRODUTO").Width(8)},
      {10, kStandard, Value::Field("DESCRICAO_PRODUTO").Cut(50)},
      {62, kStandard, Value::Field("CODIGO_CLASSIFICACAO")},
      {67, kStandard, Value::Field("CODIGO_SITUACAO_TRIBUTARIA")},
      {74, kStandard, Value::Field("CODIGO_UNIDADE_MEDIDA")},
      {84, kStandard, Value::Field("QUANTIDADE").Mask("##0.000#").Width(10)},
      {95, kStandard, Money("VALOR_UNITARIO").Width(10)},
      {115, kStandard, Money("VALOR_TOTAL_PRODUTO").Width(11)},
      {132, kStandard, Value::Derived(AliquotaIcms).Width(5)},
  };
  return columns;
}

const std::vector<Placement>& Fechamento() {
  static const std::vector<Placement> placements = {
      {42, 10, kStandard, Money("BASE_ICMS").Width(15)},
      {42, 35, kStandard, Money("IMPOSTO_ICMS").Width(15)},
      {42, 72, kStandard, Value::Text("0,00")},
      {42, 99, kStandard, Value::Text("0,00")},
      {42, 114, kStandard, Money("TOTAL_PRODUTOS").Width(21)},
      {44, 10, kStandard, Money("FRETE").Width(15)},
      {44, 72, kStandard, Value::Text("0,00")},
      {44, 91, kStandard, Money("VALOR_TOTAL_IPI").Width(15)},
      {44, 114, kStandard, Money("VALOR_TOTAL").Width(21)},
      {47, 2, kStandard, Value::Field("RAZAO_SOCIAL_TRANSPORTADORA")},
      {47, 81, kStandard, Value::Field("TIPO_FRETE")},
      {47, 85, kStandard, Value::Field("PLACA_VEICULO")},
      {47, 107, kStandard, Value::Field("CGC_TRANSPORTADORA")},
      {49, 2, kStandard, Value::Field("ENDERECO_TRANSPORTADORA")},
      {49, 64, kStandard, Value::Field("CIDADE_TRANSPORTADORA")},
      {49, 101, kStandard, Value::Field("UF_TRANSPORTADORA")},
      {49, 107, kStandard, Value::Field("INSCRICAO_ESTADUAL_TRANSP")},
      {51, 21, kStandard, Value::Field("ESPECIE_VOLUMES")},
      {51, 103, kStandard, Value::Field("PESO_BRUTO").Mask("#,##0.000").Width(9)},
      {51, 126, kStandard, Value::Field("PESO_LIQUIDO").Mask("#,##0.000").Width(9)},
      {62, 124, kStandard, Value::NoteNumber()},
  };
  return placements;
}

const FolhasDevolucao kFolhas{
    .linhaTopo = 20,
    .aTransportar = {28, kStandard, "A TRANSPORTAR....    ", "##,###,##0.00"},
    .deTransporte = {10, kStandard, "DE TRANSPORTE .....  ", "###,###,##0.00"},
    .transporta = TransporteItens::Transporta::DiferenteDeZero,
    .linhasPorFolha = 18,
    .testaAntesDaLinha = false,
    .limite = FolhasDevolucao::Limite::EnquantoRestamFolhas,
};

// The first number of each row is a line that Fechamento also uses: 42, 44, 47, 49 and 51. A
// closing box moved there needs its fill moved here.
const std::vector<Fill>& Asteriscos() {
  static const std::vector<Fill> fill = FillRows({{42, 14, 6, 40, 6, 63, 6, 93, 6, 123, 6},
                                                  {44, 14, 6, 40, 6, 63, 6, 93, 6, 123, 6},
                                                  {47, 6, 16, 82, 3, 87, 8, 102, 3, 114, 8},
                                                  {49, 6, 16, 65, 16, 102, 3, 114, 9},
                                                  {51, 6, 3, 28, 5, 103, 7, 127, 7}});
  return fill;
}

std::string Campo(const NoteContext& context, const char* name) { return context.note.FieldByName(name).AsString(); }
std::string CepComHifen(const NoteContext& context) {
  // Expects eight digits without a hyphen: 12345678 becomes 12345-678.
  const std::string cep = Campo(context, "CEP_CLIENTE");
  return Copy(cep, 1, 5) + "-" + Copy(cep, 6, 3);
}
// Runs when the head prints: the static tables in Cabecalho keep the function, not its text, so
// each return shows its own time.
std::string HoraImpressao(const NoteContext&) { return FormatDateTime("hh:nn:ss", Now()); }
// Relies on the field's text having the form dd/mm/yyyy hh:nn:ss: the date takes 10 characters and
// a blank follows, so the time is characters 12 to 19. A text of the date alone gives an empty
// time.
std::string HoraEntrada(const NoteContext& context) { return Copy(Campo(context, "DATA_ENTRADA"), 12, 8); }

// The head of every form of the return; a continued form writes the postcode with its hyphen and
// the time of the invoice's entry in place of the time of the print.
const std::vector<Placement>& Cabecalho(bool continuacao) {
  // Both tables come from this one lambda and differ only in the two values passed in, so a box
  // moved here moves on first and further forms alike.
  static const auto cabecalho = [](Value cep, Value hora) {
    return std::vector<Placement>{
        {2, 109, kStandard, Value::Text("X")},
        {3, 124, kStandard, Value::NoteNumber()},
        {7, 2, kStandard, Value::Field("DESCRICAO_NATUREZA_OPERACAO").Cut(25)},
        {7, 47, kStandard, Value::Field("CODIGO_NATUREZA_OPERACAO")},
        {10, 2, kStandard, Value::Field("RAZAO_SOCIAL_CLIENTE")},
        {10, 90, kStandard, Value::Derived(DocumentoClienteDevolucao)},
        {10, 125, kStandard, Value::Field("DATA_EMISSAO")},
        {12, 2, kStandard, Value::Field("ENDERECO_CLIENTE")},
        {12, 65, kStandard, Value::Field("BAIRRO_CLIENTE")},
        {12, 104, kStandard, cep},
        {12, 125, kStandard, Value::Field("DATA_ENTRADA").Cut(10)},
        {14, 2, kStandard, Value::Field("CIDADE_CLIENTE")},
        {14, 84, kStandard, Value::Field("UF_CLIENTE")},
        {14, 90, kStandard, Value::Field("INSCRICAO_ESTADUAL_CLIENTE")},
        {14, 126, kStandard, hora},
    };
  };
  static const std::vector<Placement> primeira = cabecalho(Value::Field("CEP_CLIENTE"), Value::Derived(HoraImpressao));
  static const std::vector<Placement> seguinte = cabecalho(Value::Derived(CepComHifen), Value::Derived(HoraEntrada));
  return continuacao ? seguinte : primeira;
}

// The 'I' written here is the SITUACAO_DEVOLUCAO that Numero tests for the CalvoroNorte and
// Lumarte forms. Only the return's row changes, not the inbound invoice's.
void MarcaImpressa(const data::DataSet& note) {
  data::Query marca;
  marca.SQL.Add("UPDATE korva_ven.devolucao_cliente ");
  marca.SQL.Add("   SET situacao = 'I' ");
  marca.SQL.Add(" WHERE id_devolucao_cliente = :id_devolucao_cliente ");
  marca.ParamByName("id_devolucao_cliente").SetValue(note.FieldByName("ID_DEVOLUCAO_CLIENTE").AsVariant());
  marca.ExecSQL();
}

// Prints the first head, the rows with their form turns, then the closing blocks, and marks the
// return. The order places them: the closing blocks use fixed lines of whichever form is current,
// so they must wait for the last row.
void ImprimeDevolucao(print::TRDprint& printer, const data::DataSet& note) {
  const double numero = note.FieldByName("NOTA_ENTRADA").AsFloat();
  const NoteContext context{note, nullptr, PrintedNumber{NumeroDevolucaoTexto(numero), kStandard}};
  data::Query items;
  // An item appears only if the outbound note holds its product and the product's ICMS group has a
  // row for the customer's region and the order category. A missing fiscal classification merely
  // leaves that column empty, as its join is outer.
  items.SQL.SetText(kItensCestrineSql);
  items.ParamByName("ID_DEVOLUCAO_CLIENTE").SetValue(note.FieldByName("ID_DEVOLUCAO_CLIENTE").AsVariant());
  items.Open();
  EstadoFolhas estado;
  // Rounds up at 18 rows a form: 18 rows give 35 / 18 = 1, 19 give 36 / 18 = 2, none gives 0.
  // Observation lines are not counted. It must be set before ImprimeFolhasDevolucao, which copies
  // it into folhasRestantes and resets the other counters. With 36 rows of one line the estimate
  // is 2, and the second form, full at 17, takes its 18th row without a break.
  estado.folhasEstimadas = (items.RecordCount() + 17) / 18;

  // The first head prints here because ImprimeFolhasDevolucao calls for a head only after turning
  // a form.
  PrintPlacements(printer, Cabecalho(false), context, note);
  ImprimeFolhasDevolucao(
      printer, kFolhas, items, estado,
      [&](const data::DataSet& item, EstadoFolhas& e) {
        const NoteContext itemContext{note, &item, context.number};
        ++e.linhasFolha;
        PrintLine(printer, e.linha, Item(), itemContext, item);
        if (!item.FieldByName("OBSERVACAO").IsNull()) {
          ++e.linhasFolha;
          ++e.linha;
          PrintText(printer, e.linha, 15, Copy(JuntaLinhas(item.FieldByName("OBSERVACAO").AsString()), 1, 80),
                    kStandard);
        }
        // Feeds the running total of the carry lines: 3 units at 12.50 add 37.50.
        return item.FieldByName("VALOR_TOTAL_PRODUTO").AsFloat();
      },
      [&](const EstadoFolhas&) {
        // Runs between the carry-out line and Novapagina, so the fill and the number land on the
        // form being left.
        PrintFill(printer, Asteriscos());
        PrintText(printer, 63, 124, context.number.text, kStandard);
      },
      [&] { PrintPlacements(printer, Cabecalho(true), context, note); });

  PrintTextChunks(printer, TextChunks{"OBSERVACAO", 36, 30, kStandard, 80, 3}, note);
  PrintPlacements(printer, Fechamento(), context, note);
  PrintText(printer, 51, 4, VolumesDevolucao("", note), kStandard);
  ImprimeNotasReferenciadas(printer, ReferencedNotes{53, 57, 23}, "", note);
  // SITUACAO is the inbound invoice's state; the return's own is SITUACAO_DEVOLUCAO. The mark
  // follows all the printing, so an exception before it leaves the return unmarked.
  if (note.FieldByName("SITUACAO").AsString() != "C") MarcaImpressa(note);
}

}  // namespace
}  // namespace layouts

void Impressao_Nota_Devolucao_Cestrine(void* /*owner*/, print::TRDprint* printer) {
  // Checked first, so that nothing is queried without a printer and the dereferences below hold.
  if (printer == nullptr) throw Exception("Componente de impressão não informado.");
  data::Query propriedade;
  layouts::AbrePropriedadeRural(propriedade, layouts::PropriedadeRuralDevolucao(), "");
  // Decided before the header statement is built, because it is passed on to shape the address
  // columns. The same answer decides below whether InformaPropriedade runs, and the two must
  // agree.
  const bool temPropriedade = !propriedade.Eof();
  const layouts::RunSetup run{layouts::PrinterStep::NoQuestion, layouts::kPaginaDevolucaoCestrine,
                              layouts::CabecalhoDevolucaoCestrineSql("", false, temPropriedade)};
  layouts::ImprimeNotas(
      run, *printer, [&](data::Query& note) { layouts::ImprimeDevolucao(*printer, note); },
      [&](data::Query& header) {
        if (temPropriedade) layouts::InformaPropriedade(header, propriedade);
      });
}

}  // namespace korva
