// The Lumarte form as tables of the continued-forms engine. The blocks that depend on the
// company's parameters (the note-type mark, the IPI columns, the freight-service block, company
// 6's ICMS base line and company 60's order number) are chosen for each note before it prints.
#include "layouts/manual_invoice/impressao_nota_avulsa_lumarte.h"

#include "frame/korva_lookups.h"
#include "frame/utils/string_utils.h"
#include "layouts/engine/continued_form.h"
#include "layouts/manual_invoice/nota_avulsa.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/data/query.h"

namespace korva {
namespace {

using layouts::kStandard;
using layouts::LineColumn;
using layouts::Placement;
using layouts::Value;

// Prints the manual invoices by describing each note as tables for the continued-form engine to
// print. Make builds once what the notes have in common; for each note ParaNota copies that base,
// reads the company's switches and adds the head, the item columns and the foot. The tables name
// their fields as NotasSql and kItensSql return them, so a column renamed or dropped in a query
// affects the table that names it.
const layouts::FontSet kComp12{layouts::Fonte::comp12};
const layouts::FontSet kComp17{layouts::Fonte::comp17};
const layouts::FontSet kExpandido{layouts::Fonte::expandido};
constexpr const char* kMoney = "###,###,##0.00";
constexpr const char* kPrograma = "/*PRG# 4453*/";

// The company the form names as responsible for the ICMS of the freight service.
constexpr const char* kResponsavelIcmsFrete = "RESPONSAVEL PELO ICMS - LUMARTE";

// Adapts the shared note query by exchanging exact pieces of its text, so a change of wording or
// spacing in kNotasAvulsasSql has to be followed here. Inscricao needs ID_PROPRIEDADE_RURAL and
// the alias INSCRICAO_CLIENTE, ServicoTransporte needs aliquota_frete, and Totals and ParaNota
// need the substitution columns.
std::string NotasSql() {
  std::string sql = layouts::kNotasAvulsasSql;
  sql = layouts::TrocaTrecho(sql, "NOTA_SAIDA.FRETE,", "NOTA_SAIDA.FRETE, NOTA_SAIDA.aliquota_frete,");
  sql = layouts::TrocaTrecho(sql, "NOTA_SAIDA.SITUACAO,", "NOTA_SAIDA.SITUACAO, NOTA_SAIDA.ID_PROPRIEDADE_RURAL,");
  sql = layouts::TrocaTrecho(sql, ") INSCRICAO_ESTADUAL_CLIENTE,", ") INSCRICAO_CLIENTE,");
  sql = layouts::TrocaTrecho(sql, " VALOR_TOTAL_IPI\n", R"( VALOR_TOTAL_IPI,
       korva_fis.BASE_ICMS_SUBSTITUICAO(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS_SUBSTITUICAO,
       korva_fis.VALOR_ICMS_SUBSTITUICAO(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS_SUBSTITUICAO
)");
  // Moves Oracle's outer-join mark to the other side: in this condition the CLIENTE row becomes
  // the required one and the ENTIDADE row the one that may be absent.
  return layouts::TrocaTrecho(sql, "AND CLIENTE.ID_ENTIDADE(+) = ENTIDADE.ID_ENTIDADE",
                              "AND CLIENTE.ID_ENTIDADE = ENTIDADE.ID_ENTIDADE(+)");
}

// A line with unit '0' gets quantity and unit price 0 but keeps its VALOR_TOTAL, which still
// counts in the carried total. The sort fixes which items fall on which page, and with that the
// amounts of the carry lines.
constexpr const char* kItensSql = R"(SELECT TO_CHAR(CODIGO_PRODUTO, '9999999') CODIGO_PRODUTO, DESCRICAO,
       DECODE(CODIGO_UNIDADE_MEDIDA,'0',0,QUANTIDADE) QUANTIDADE, PESO,
       (CASE WHEN (CODIGO_UNIDADE_MEDIDA <> '0') THEN VALOR_UNITARIO ELSE 0 END) VALOR_UNITARIO, VALOR_TOTAL,
       INSS, IRRF, IPI, ICMS, CODIGO_SITUACAO_TRIBUTARIA, CODIGO_UNIDADE_MEDIDA, IPI_VALOR
  FROM korva_mat.ITEM_NOTA_SERVICO
 WHERE SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA
 ORDER BY SEQUENCIAL_ITEM_NOTA_SERVICO)";

// DISTINCT works on the truncated operation code, so rows for 5102.1 and 5102.2 with the same
// base, rate, tax and observation come out as one line.
constexpr const char* kLinhasTributacaoSql = R"(SELECT DISTINCT TRUNC(CODIGO_NATUREZA_OPERACAO) CODIGO_NATUREZA_OPERACAO,
       BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO, SUBSTR(OBSERVACAO,1,20) OBSERVACAO
  FROM korva_fis.TRIBUTACAO_SAIDA
 WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
   AND CODIGO_TIPO_IMPOSTO = 1
   AND CODIGO_TIPO_TRIBUTACAO = 1)";

// The company's switches the form reads for each note.
struct Parametros {
  // Kept as a number because more than one value matters: 1 and 3 both print the mark, and the
  // default 0 does not.
  double imprimeTipoNota = 0;
  bool imprimeIpi = false;
  // A percentage, so 80 means 80% of the freight. The default 0 keeps the freight-service block
  // off whatever imprimeFrete says.
  double percentualBase = 0;
  bool imprimeFrete = false;
};

// Takes the first row of each query. A company with no row keeps the defaults of Parametros, so
// its note prints without the type mark, the IPI columns and the freight-service block.
Parametros LeParametros(const data::DataSet& note) {
  Parametros parametros;
  const Variant empresa = note.FieldByName("CODIGO_EMPRESA").AsVariant();
  data::Query tipo;
  tipo.SQL.SetText("SELECT IMPRIME_TIPO_NOTA, IMPRIME_IPI_NOTA FROM korva_ven.PARAMETROS WHERE CODIGO_EMPRESA = :empresa");
  tipo.ParamByName("empresa").SetValue(empresa);
  tipo.Open();
  if (!tipo.Eof()) {
    parametros.imprimeTipoNota = tipo.FieldByName("IMPRIME_TIPO_NOTA").AsFloat();
    parametros.imprimeIpi = tipo.FieldByName("IMPRIME_IPI_NOTA").AsFloat() == 1;
  }
  data::Query frete;
  frete.SQL.SetText("SELECT percentual_base, imprime_frete_nota FROM korva_ven.parametros WHERE codigo_empresa = :empresa");
  frete.ParamByName("empresa").SetValue(empresa);
  frete.Open();
  if (!frete.Eof()) {
    parametros.percentualBase = frete.FieldByName("percentual_base").AsFloat();
    parametros.imprimeFrete = frete.FieldByName("imprime_frete_nota").AsFloat() == 1;
  }
  return parametros;
}

// Company 6's ICMS base of the note, when the note has ICMS.
std::optional<double> BaseIcmsEmpresaSeis(const data::DataSet& note) {
  // The company test is part of the query, so ParaNota can call this for a note of any company: a
  // note outside company 6 finds no row. The sums do not filter on the type of taxation, unlike
  // kLinhasTributacaoSql, which keeps to type 1.
  data::Query query;
  query.SQL.SetText(R"(SELECT SUM(t.base_calculo) base_calculo, SUM(t.imposto_debitado) imposto_debitado
  FROM korva_fis.tributacao_saida t, korva_mat.nota_saida n
 WHERE t.sequencial_nota_saida = n.sequencial_nota_saida
   AND n.sequencial_nota_saida = :sequencial_nota_saida
   AND n.codigo_empresa        = 6
   AND t.codigo_tipo_imposto = 1
 GROUP BY n.sequencial_nota_saida
HAVING SUM(t.imposto_debitado) > 0)");
  query.ParamByName("sequencial_nota_saida").SetValue(note.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsVariant());
  query.Open();
  // No row means another company, no ICMS lines, or a debited tax that does not add up to more
  // than zero; the caller treats the three alike.
  if (query.Eof()) return std::nullopt;
  return query.FieldByName("base_calculo").AsFloat();
}

// "ISENTO" for a person without a rural property; the inscription otherwise.
std::string Inscricao(const layouts::NoteContext& context) {
  if (context.note.FieldByName("TIPO_PESSOA").AsString() == "F" &&
      context.note.FieldByName("ID_PROPRIEDADE_RURAL").IsNull())
    return "ISENTO";
  return context.note.FieldByName("INSCRICAO_CLIENTE").AsString();
}

// Reads the current item through context.item, so it belongs in an item column and not in a head
// or foot table.
std::string ValorIpi(const layouts::NoteContext& context) {
  return AlinhaDireita(FormatFloat("##0.00", context.item->FieldByName("IPI_VALOR").AsFloat()), 8);
}

std::string PedidoDoCanhoto(const layouts::NoteContext& context) {
  return "Pedido No. - " + context.note.FieldByName("SEQUENCIAL_PEDIDO").AsString();
}

std::vector<Placement> Head(bool marcaTipo) {
  std::vector<Placement> head = {
      {7, 148, kExpandido, Value::NoteNumber()},
      {14, 5, kComp17, Value::Field("DESCRICAO_NATUREZA_OPERACAO").Cut(40)},
      {14, 48, kStandard, Value::Field("CODIGO_NATUREZA_OPERACAO")},
      {17, 5, kStandard, Value::Field("NOME_CLIENTE")},
      {17, 115, kStandard, Value::Derived(layouts::DocumentoCliente)},
      {17, 150, kStandard, Value::Field("DATA_EMISSAO")},
      {19, 5, kStandard, Value::Field("ENDERECO_CLIENTE")},
      {19, 85, kStandard, Value::Field("BAIRRO_CLIENTE")},
      {19, 128, kStandard, Value::Field("CEP_CLIENTE")},
      {19, 150, kStandard, Value::Field("DATA_SAIDA")},
      {21, 5, kStandard, Value::Field("CIDADE_CLIENTE")},
      {21, 70, kStandard, Value::Field("FONE_CLIENTE")},
      {21, 98, kStandard, Value::Field("UF_CLIENTE")},
      {21, 120, kStandard, Value::Derived(Inscricao)},
  };
  if (marcaTipo) head.insert(head.begin(), {8, 105, kStandard, Value::Text("XX")});
  return head;
}

// The item columns; with IPI on the note the columns move left to make room for its rate and
// value.
std::vector<LineColumn> ItemColumns(bool ipi) {
  // The description takes 53 characters from column 15, up to column 67, so the moved weight
  // column at 70 still clears it. With IPI, the ICMS rate at 142 takes up to six characters and
  // ends at 147, just before the IPI rate at 148. Work these sums out again when a column or a
  // width changes.
  std::vector<LineColumn> columns = {
      {5, kStandard, Value::Field("CODIGO_PRODUTO").Width(7)},
      {ipi ? 70 : 77, kStandard, Value::Field("PESO").Mask("#,###,###.000").Width(12)},
      {ipi ? 86 : 92, kStandard, Value::Field("CODIGO_SITUACAO_TRIBUTARIA")},
      {ipi ? 92 : 97, kStandard, Value::Field("CODIGO_UNIDADE_MEDIDA").Cut(3)},
      {ipi ? 95 : 105, kStandard, Value::Field("QUANTIDADE").Mask("00#.###").Width(7)},
      {ipi ? 103 : 121, kStandard, Value::Field("VALOR_UNITARIO").Mask(kMoney).Width(10)},
      {ipi ? 127 : 147, kStandard, Value::Field("VALOR_TOTAL").Mask(kMoney).Width(10)},
      {ipi ? 142 : 159, kStandard, Value::Field("ICMS").Mask("##0.00")},
  };
  if (ipi) {
    columns.push_back({148, kStandard, Value::Field("IPI").Mask("##0.00")});
    columns.push_back({154, kStandard, Value::Derived(ValorIpi)});
  }
  return columns;
}

// The tax totals; under ICMS substitution the own ICMS prints as 0,00 unless the issuing
// company is of the "SOAP" branch.
std::vector<Placement> Totals(bool ipi, bool icmsZerado) {
  const int colunaIpi = ipi ? 116 : 120;
  const Value zero = Value::Text("0,00");
  return {
      {45, 26, kStandard, icmsZerado ? zero : Value::Field("BASE_ICMS").Mask(kMoney)},
      {45, 60, kStandard, icmsZerado ? zero : Value::Field("IMPOSTO_ICMS").Mask(kMoney)},
      {45, 85, kStandard, Value::Field("BASE_ICMS_SUBSTITUICAO").Mask(kMoney)},
      {45, colunaIpi, kStandard, Value::Field("IMPOSTO_ICMS_SUBSTITUICAO").Mask(kMoney)},
      {45, 148, kStandard, Value::Field("TOTAL_PRODUTOS").Mask(kMoney)},
      {47, 26, kStandard, Value::Field("FRETE").Mask(kMoney)},
      {47, 60, kStandard, zero},
      {47, 85, kStandard, Value::Field("DESPESAS_ACESSORIAS").Mask(kMoney)},
      {47, colunaIpi, kStandard, Value::Field("VALOR_TOTAL_IPI").Mask(kMoney)},
      {47, 148, kStandard, Value::Field("VALOR_TOTAL").Mask(kMoney)},
  };
}

std::vector<Placement> Transport() {
  return {
      {50, 9, kStandard, Value::Field("RAZAO_SOCIAL_TRANSPORTADORA")},
      {50, 94, kStandard, Value::Field("TIPO_FRETE")},
      {50, 103, kComp12, Value::Field("PLACA_VEICULO")},
      {50, 138, kStandard, Value::Field("CGC_TRANSPORTADORA")},
      {52, 9, kStandard, Value::Field("ENDERECO_TRANSPORTADORA")},
      {52, 79, kStandard, Value::Field("CIDADE_TRANSPORTADORA")},
      {52, 122, kStandard, Value::Field("UF_TRANSPORTADORA")},
      {52, 138, kStandard, Value::Field("INSCRICAO_ESTADUAL_TRANSP")},
      {54, 20, kStandard, Value::Field("QUANTIDADE_VOLUMES")},
      {54, 34, kStandard, Value::Field("ESPECIE_VOLUMES")},
      {54, 130, kStandard, Value::Field("PESO_BRUTO").Mask("###.000")},
      {54, 152, kStandard, Value::Field("PESO_LIQUIDO").Mask("###.000")},
  };
}

// The ICMS of the freight service under the transport agreement: the service's value, its base
// (the company's share of the freight) and the ICMS withheld on it at the note's freight rate.
std::vector<Placement> ServicoTransporte(const data::DataSet& note, double percentualBase) {
  const auto valor = [](double amount) { return AlinhaDireita(FormatFloat("#,###,##0.00", amount), 12); };
  const double frete = note.FieldByName("FRETE").AsFloat();
  // With a freight of 1,000.00, a share of 80 and a rate of 12, the base is 800.00 and the tax
  // 96.00. Neither is rounded before it is formatted, so the tax comes from the unrounded base.
  const double base = frete * percentualBase / 100;
  const double icms = note.FieldByName("aliquota_frete").AsFloat() * base / 100;
  // The amounts go into the table as finished text, because base and tax are not fields of the
  // note. The table is therefore good for this note only.
  return {
      {57, 10, kStandard, Value::Text("SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)")},
      {58, 10, kStandard, Value::Text("VALOR DA PRESTACAO R$        " + valor(frete))},
      {59, 10, kStandard, Value::Text("BASE DE CALCULO    R$        " + valor(base))},
      {60, 10, kStandard, Value::Text("ICMS A SER RETIDO  R$        " + valor(icms))},
      {61, 10, kStandard, Value::Text(kResponsavelIcmsFrete).Cut(65)},
  };
}

// One placement for two uses, pageStub and the last table of the foot, so the stub number keeps
// its position in both.
const Placement kStubNumber{68, 107, kExpandido, Value::NoteNumber()};

// Leaves head, itemColumns and foot unset: they depend on the note, and ParaNota fills them in its
// copy.
layouts::ContinuedFormLayout Make() {
  layouts::ContinuedFormLayout layout;
  layout.run.printerStep = layouts::PrinterStep::ManualInvoiceScreenDialog;
  layout.run.page = {.lines = 0, .columns = 0, .standardFont = {}, .preview = true};
  layout.run.keepsComponentPage = true;
  layout.run.noteQuery = NotasSql();
  layout.numbering = {.fromSequence = true,
                      .skipZeroed = false,
                      .lastSixWhenLonger = false,
                      .shortFont = kExpandido,
                      .longFont = kExpandido,
                      .comment = kPrograma};
  layout.itemQuery = kItensSql;
  layout.itemTotalField = "VALOR_TOTAL";
  layout.description = {.field = "DESCRICAO", .column = 15, .font = kStandard, .length = 53, .maxChunks = 4};
  layout.firstItemLine = 28;
  layout.itemLinesPerPage = 14;
  layout.continuationLine = 26;
  layout.carryOut = {.column = 28, .text = "A TRANSPORTAR....    ", .mask = "##,###,##0.00"};
  layout.carryIn = {.column = 10, .text = "DE TRANSPORTE .....  ", .mask = "###,###,##0.00"};
  layout.fill = layouts::FillRows({{45, 26, 6, 60, 6, 90, 6, 120, 6, 148, 6},
                                   {47, 26, 6, 60, 6, 90, 6, 120, 6, 148, 6},
                                   {50, 9, 16, 94, 2, 103, 8, 138, 8},
                                   {52, 9, 16, 79, 16, 122, 3, 138, 9},
                                   {54, 20, 3, 34, 5, 130, 7, 152, 7}});
  layout.pageStub = {kStubNumber};
  layout.markPrinted = [](const data::DataSet& note, double numero) {
    layouts::MarcaNotaAvulsaImpressaComentada(note, numero, kPrograma);
  };
  return layout;
}

// The form of one note: the blocks its company's parameters choose.
layouts::ContinuedFormLayout ParaNota(const layouts::ContinuedFormLayout& base, const data::DataSet& note) {
  const Parametros parametros = LeParametros(note);
  // A copy, because base is shared by the notes of this run and by later calls.
  layouts::ContinuedFormLayout layout = base;
  layout.head = Head(parametros.imprimeTipoNota == 1 || parametros.imprimeTipoNota == 3);
  layout.itemColumns = ItemColumns(parametros.imprimeIpi);

  // The substitution base is tested first, so the company's branch is looked up only for a note
  // that has one.
  const bool icmsZerado = note.FieldByName("BASE_ICMS_SUBSTITUICAO").AsFloat() > 0 &&
                          RamoAtividadeEmpresa(note.FieldByName("CODIGO_EMPRESA").AsFloat()) != "SOAP";
  layout.foot = {
      layouts::TextChunks{.field = "OBSERVACOES_CORPO", .line = 41, .column = 9, .font = kStandard, .length = 150, .maxChunks = 2},
      Totals(parametros.imprimeIpi, icmsZerado),
      Transport(),
  };
  if (parametros.percentualBase > 0 && parametros.imprimeFrete)
    layout.foot.push_back(ServicoTransporte(note, parametros.percentualBase));
  else
    layout.foot.push_back(layouts::TaxLines{
        .query = kLinhasTributacaoSql,
        .line = 57,
        .headingColumn = 10,
        .columns = {10, 19, 32, 57, 74},
        .nextLine = 0,
        .heading = "Nat. Op. Base Calculo dos PRODUTOS   Valor do ICMS PRODUTOS  Aliquota"});
  layout.foot.push_back(layouts::AdditionalObservations{.column = 1, .lastLine = 0, .length = 80, .maxPieces = 4, .line = 61});

  // These entries have a column and a text but no line of their own, so keep them after the
  // observations in the list.
  layouts::LinesBelow pedidos;
  if (const std::optional<double> base6 = BaseIcmsEmpresaSeis(note))
    pedidos.texts.push_back({10, "BASE ICMS(R$ " + FormatFloat("##,###,##0.00", *base6) + ")"});
  pedidos.texts.push_back({10, "FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO."});
  layout.foot.push_back(pedidos);

  std::vector<Placement> canhoto = {kStubNumber};
  if (note.FieldByName("CODIGO_EMPRESA").AsFloat() == 60)
    canhoto.push_back({69, 115, kStandard, Value::Derived(PedidoDoCanhoto)});
  layout.foot.push_back(canhoto);
  return layout;
}

}  // namespace

void Impressao_Nota_Avulsa_Lumarte(void* /*owner*/, print::TRDprint* printer) {
  if (printer == nullptr) throw Exception("Componente de impressão não informado.");
  static const layouts::ContinuedFormLayout base = Make();
  layouts::ImprimeNotas(base.run, *printer, [&](data::Query& note) {
    layouts::ImprimeNotaFormularioContinuo(ParaNota(base, note), *printer, note);
  });
}

}  // namespace korva
