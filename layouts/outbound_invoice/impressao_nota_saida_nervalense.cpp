// Nervalense's form: 66 lines of 166 columns at 12 characters per inch, everything in the page's
// font.
#include "layouts/outbound_invoice/impressao_nota_saida_nervalense.h"

#include "frame/utils/string_utils.h"
#include "invoicing/nota_faturada/f_nota_faturada.h"
#include "layouts/manual_invoice/nota_avulsa.h"
#include "layouts/outbound_invoice/outbound_form.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"

namespace korva {
namespace {

using layouts::kStandard;
using layouts::NoteContext;
using layouts::Value;

constexpr const char* kMoney = "###,###,##0.00";
// Twelve characters, the width Imposto pads to, so amounts up to 9,999,999.99 keep one right edge.
constexpr const char* kImposto = "#,###,##0.00";

std::string ValorCanhoto(const NoteContext& context) {
  return "R$ " + FormatFloat(kMoney, context.note.FieldByName("VALOR_TOTAL").AsFloat());
}

std::string Pedido(const NoteContext& context) {
  return "Pedido No. - " + context.note.FieldByName("NUMERO_PEDIDO").AsString();
}

// Reads a setting as a number and turns a closed or empty query and a null column alike into 0, so
// callers take 0 as not set. The checks run in this order because the column can be read only once
// the query is open and has a row.
double Parametro(const data::Query& parametros, const char* coluna) {
  if (!parametros.Active() || parametros.IsEmpty() || parametros.FieldByName(coluna).IsNull()) return 0;
  return parametros.FieldByName(coluna).AsFloat();
}

std::string Imposto(double valor) { return AlinhaDireita(FormatFloat(kImposto, valor), 12); }

// The note's ICMS lines (less the freight and its ICMS when the freight is printed, followed by
// the freight's line), or the freight-service lines of a company that taxes a share of it.
void LinhasImposto(print::TRDprint& printer, TF_Nota_Faturada& form) {
  // A share of 0, or no share at all, chooses the ICMS summary below; any other value chooses the
  // freight-service text, which appears only when the freight is to be printed. With a share set
  // and the freight switched off the block prints nothing.
  const double percentualBase = Parametro(form.Q_Parametros, "PERCENTUAL_BASE");
  const bool imprimeFrete = Parametro(form.Q_Parametros, "IMPRIME_FRETE_NOTA") == 1;
  const double frete = form.Q_Imprime_Nota.FieldByName("FRETE").AsFloat();
  // Without a freight row the rate is 0, so the freight can still be printed but its ICMS comes
  // out as zero.
  const double aliquotaFrete =
      form.Q_Frete.Active() && !form.Q_Frete.IsEmpty() ? form.Q_Frete.FieldByName("ALIQUOTA_ICMS").AsFloat() : 0;
  if (percentualBase == 0) {
    printer.Imp(52, 2, "Nat Op Base Calc ICMS  Valor do ICMS Aliq");
    // A freight of 500.00 at 12 gives 12 * 500 / 100 = 60.00.
    const double icmsFrete = aliquotaFrete * frete / 100;
    data::Query& resumo = form.Q_Resumo;
    // The summary belongs to one note, so it is closed, given the current note's key and opened
    // again each time it is printed.
    resumo.Close();
    resumo.ParamByName("SEQUENCIAL_NOTA_SAIDA")
        .SetValue(form.Q_Imprime_Nota.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
    resumo.Open();
    int line = 52;
    for (resumo.First(); !resumo.Eof(); resumo.Next()) {
      ++line;
      const std::string codigo = AlinhaDireita(resumo.FieldByName("CODIGO_NATUREZA_OPERACAO").AsString(), 7);
      const double base = resumo.FieldByName("BASE_CALCULO").AsFloat();
      const double imposto = resumo.FieldByName("IMPOSTO_DEBITADO").AsFloat();
      const std::string aliquota = FormatFloat("##0.00", resumo.FieldByName("ALIQUOTA").AsFloat());
      printer.Imp(line, 2, codigo);
      if (!imprimeFrete) {
        printer.Imp(line, 10, Imposto(base));
        printer.Imp(line, 25, Imposto(imposto));
        printer.Imp(line, 39, aliquota);
      } else {
        // With the freight on a line of its own, a row of base 1,500.00 and tax 180.00 and a
        // freight of 500.00 at 12 show 1,000.00 and 120.00 here. The remark takes 22 columns from
        // 24, which is why the tax and the rate move right to 49 and 66.
        printer.Imp(line, 11, Imposto(base - frete));
        printer.Imp(line, 24, AlinhaEsquerda(resumo.FieldByName("OBSERVACAO").AsString(), 22));
        printer.Imp(line, 49, Imposto(imposto - icmsFrete));
        printer.Imp(line, 66, aliquota);
      }
    }
    if (imprimeFrete) {
      ++line;
      printer.Imp(line, 2, "Base de Cálculo do Frete: ");
      printer.Imp(line, 31, Imposto(frete));
      printer.Imp(line, 57, "ICMS Frete: ");
      printer.Imp(line, 66, Imposto(icmsFrete));
    }
  } else if (imprimeFrete) {
    // Only the share of the freight is taxed: 80 percent of 1,000.00 gives a base of 800.00, and a
    // rate of 12 then retains 96.00 instead of 120.00.
    const double base = percentualBase * frete / 100;
    printer.Imp(52, 2, "SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)");
    printer.Imp(53, 5, "VALOR DA PRESTACAO R$        " + Imposto(frete));
    printer.Imp(54, 5, "BASE DE CALCULO    R$        " + Imposto(base));
    printer.Imp(55, 5, "ICMS A SER RETIDO  R$        " + Imposto(aliquotaFrete * base / 100));
  }
}

// Describes the form as data for ImprimeNotaSaidaFormulario: fixed placements give line then
// column, and each Value names a field, a fixed text or a function to be resolved for the note
// being printed.
layouts::OutboundFormLayout MakeNervalense() {
  layouts::OutboundFormLayout layout;
  layout.component = layouts::ComponentForm::RDprint;
  layout.lines = 66;
  layout.columns = 166;
  layout.standardFont = print::FonteTamanho::S12cpp;
  layout.printerStep = layouts::PrinterStepForm::PrintDialog;
  layout.skipZeroed = false;
  layout.lastSixWhenLonger = false;
  layout.mark = {2, 61, kStandard};
  layout.numbers = {{2, 88, kStandard}, {61, 86, kStandard}};
  layout.head = {
      {7, 2, kStandard, Value::Field("DESCRICAO_NATUREZA_OPERACAO").Cut(28)},
      {7, 31, kStandard, Value::Field("CODIGO_NATUREZA_OPERACAO")},
      {10, 2, kStandard, Value::Field("NOME_ENTIDADE_CLIENTE")},
      {10, 62, kStandard, Value::Derived(layouts::DocumentoCliente)},
      {10, 86, kStandard, Value::Field("DATA_EMISSAO")},
      {12, 2, kStandard, Value::Field("ENDERECO_CLIENTE")},
      {12, 53, kStandard, Value::Field("BAIRRO_CLIENTE")},
      {12, 73, kStandard, Value::Field("CEP_CLIENTE")},
      {12, 86, kStandard, Value::Field("DATA_SAIDA")},
      {14, 2, kStandard, Value::Field("CIDADE_CLIENTE")},
      {14, 37, kStandard, Value::Field("FONE_CLIENTE")},
      {14, 57, kStandard, Value::Field("UF_CLIENTE")},
      {14, 62, kStandard, Value::Derived(layouts::InscricaoEstadualFormatada)},
  };
  layout.fiscalSeal = {15, 10, kStandard};
  layout.firstItemLine = 23;
  layout.itemColumns = {
      {1, kStandard, Value::Field("CODIGO_PRODUTO").Mask("#####").Width(5)},
      {7, kStandard, Value::Field("DESCRICAO").Cut(40)},
      {51, kStandard, Value::Field("CODIGO_SITUACAO_TRIBUTARIA")},
      {55, kStandard, Value::Field("CODIGO_UNIDADE_MEDIDA").Cut(3)},
      {57, kStandard, Value::Field("QUANTIDADE").Mask("00#.###").Width(7)},
      {65, kStandard, Value::Field("PESO_LIQUIDO").Mask("#####.00").Width(6)},
      {72, kStandard, Value::Field("VALOR_UNITARIO").Mask("###,##0.00").Width(8)},
      {83, kStandard, Value::Field("TOTAL_ITEM").Mask(kMoney).Width(10)},
      {94, kStandard, Value::Field("ALIQUOTA_ICMS").Mask("#0")},
  };
  layout.perItemMethod = "METODO_J";
  layout.bodyLineBelowTen = 34;
  layout.bodyLineElevenTwelve = 35;
  layout.bodyLineAboveTwelve = 36;
  layout.body = {0, 0, 11, kStandard, 61};
  layout.remarks = {38, 40, kStandard};
  layout.totals = {
      {40, 14, kStandard, Value::Field("BASE_ICMS").Mask(kMoney)},
      {40, 30, kStandard, Value::Field("IMPOSTO_ICMS").Mask(kMoney)},
      {40, 55, kStandard, Value::Text("0,00")},
      {40, 70, kStandard, Value::Text("0,00")},
      {40, 82, kStandard, Value::Field("TOTAL_PRODUTOS").Mask(kMoney)},
      {42, 30, kStandard, Value::Text("0,00")},
      {42, 55, kStandard, Value::Field("DESPESAS_ACESSORIAS").Mask(kMoney)},
      {42, 70, kStandard, Value::Field("VALOR_TOTAL_IPI").Mask(kMoney)},
      {42, 82, kStandard, Value::Field("VALOR_TOTAL").Mask(kMoney)},
  };
  layout.freight = {42, 14, kStandard};
  layout.transport = {
      {45, 2, kStandard, Value::Field("RAZAO_SOCIAL_TRANSPORTADORA")},
      {45, 57, kStandard, Value::Field("TIPO_FRETE")},
      {45, 59, kStandard, Value::Field("PLACA_VEICULO")},
      {45, 75, kStandard, Value::Field("CGC_TRANSPORTADORA")},
      {47, 2, kStandard, Value::Field("ENDERECO_TRANSPORTADORA")},
      {47, 48, kStandard, Value::Field("CIDADE_TRANSPORTADORA")},
      {47, 70, kStandard, Value::Field("UF_TRANSPORTADORA")},
      {47, 75, kStandard, Value::Field("INSCRICAO_ESTADUAL_TRANSP")},
      {49, 10, kStandard, Value::Field("QUANTIDADE_VOLUMES")},
      {49, 67, kStandard, Value::Field("PESO_BRUTO").Mask("###.000")},
      {51, 20, kStandard, Value::Derived(Pedido)},
  };
  layout.volumeSpecies = {49, 20, kStandard};
  layout.netWeight = {49, 84, kStandard};
  layout.observations = {0, 0, 11, kStandard, 61};
  layout.observationsAfterBody = true;
  // The tax lines are printed by a function because their number and columns depend on the
  // settings and on the rows of the summary query, which fixed placements cannot express.
  layout.taxBlock = LinhasImposto;
  layout.stub = {
      {63, 20, kStandard, Value::Field("NOME_CLIENTE")},
      {63, 75, kStandard, Value::Derived(ValorCanhoto)},
  };
  return layout;
}

}  // namespace

// Takes the address of the screen's variable, so both the address and the screen it points to are
// checked before use.
void Impressao_Nota_Saida_Nervalense(TF_Nota_Faturada** form) {
  if (form == nullptr || *form == nullptr) throw Exception("A tela de notas faturadas precisa estar aberta.");
  // Built on the first call and reused by later ones; the layout must therefore stay free of
  // anything that belongs to one note or one screen.
  static const layouts::OutboundFormLayout layout = MakeNervalense();
  layouts::ImprimeNotaSaidaFormulario(layout, **form);
}

}  // namespace korva
