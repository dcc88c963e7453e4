// The Ravolto Selmira guide: blocks of 12 items from line 11 with the memo's lines behind them, as
// the Ravolto guide, but closed by a block printer of its own at fixed lines 24 to 36, whose
// billing method "METODO_C" prints the form's totals, the S.I.F. list under a label, the order's
// certificate observation and a shorter date line.
#include "layouts/notarel/impressao_guia_transito_ravolto_selmira.h"

#include "frame/korva_lookups.h"
#include "frame/utils/number_utils.h"
#include "frame/utils/string_utils.h"
#include "layouts/notarel/totals_shape.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

namespace korva {
namespace {

// A setting that is null counts as any other method, so the plain variant of the block is printed.
bool MetodoC() {
  const Variant metodo = ValorConfig("calculo_faturamento");
  return !VarIsNull(metodo) && metodo.AsString() == "METODO_C";
}

// Prints one closing block from the page the totals shape hands over, at fixed lines that do not
// depend on how many items were printed. Columns are written for an offset of 0: with an offset of
// -5, column 25 is printed at 20.
void BlocoRavoltoSelmira(TF_CertificadoInspecao& form, const layouts::TotalsPage& page) {
  // Not const, and captured by reference by the printing helper below, so the S.I.F. loop can move
  // the columns by changing it.
  int k = page.columnOffset;
  const auto text = [&](const char* field) { return form.Q_Relatorio.FieldByName(field).AsString(); };
  const auto imp = [&](int line, int column, const std::string& value, bool normal = false) {
    if (value.empty()) return;
    form.RDprint1.ImpF(line, k + column, value,
                       normal ? print::FontSet(print::Fonte::normal) : print::FontSet(print::Fonte::comp17));
  };
  // With the check box on, an empty box wins too, and its field is then left blank instead of
  // showing the row's value.
  const auto split = [&](const TCertEdit& edit, const std::string& value) {
    return form.CheckBox2.Checked ? edit.Text : value;
  };
  // Typed text comes first, then the "DIVERSOS" decision, and only then the value of the report or
  // page.
  const auto diversos = [&](const TCertEdit& edit, const std::string& value) {
    if (!edit.Text.empty()) return edit.Text;
    return form.ImprimeDiversos ? std::string("DIVERSOS") : value;
  };

  const double peso = MetodoC() ? form.Total_Peso : page.peso;
  const double quantidade = MetodoC() ? form.Total_Quantidade : page.quantidade;
  imp(24, 25, form.edit_notas.Text.empty() ? text("NOTAS") : form.edit_notas.Text);
  imp(24, 55, form.edSerie.Text);
  imp(24, 73, AlinhaDireita(FormatFloat(",0.000", peso), 15));
  imp(24, 96, AlinhaDireita(FormatFloat(",0.00", quantidade), 9));
  imp(24, 112, form.edGrau1.Text + " " + form.edGrau2.Text);
  imp(26, 26, split(form.edtPontoEmbarque, text("PONTO_EMBARQUE")));
  imp(26, 89, split(form.edtRemetente, page.sender));
  imp(27, 25, split(form.edtMarca, text("MARCA")));
  imp(27, 90, diversos(form.edit_consignatario, page.consignee));
  // A checked box prints the typed origin under either method. Otherwise METODO_C leaves the
  // origin out, and the other methods fall back from an empty origin to the brand with its S.I.F.
  if (form.CheckBox2.Checked) {
    imp(28, 27, form.edtEstabelecimentoOrigem.Text);
  } else if (!MetodoC()) {
    const std::string origem = text("ESTABELECIMENTO_ORIGEM");
    imp(28, 27, !origem.empty() ? origem : text("MARCA") + " - S.I.F " + text("SIF"));
  }
  // The S.I.F. list: the offset grows by 5 after every number and is restored afterwards.
  const bool metodoC = MetodoC();
  if (metodoC) imp(28, 33, "S.I.F.");
  const int offset = k;
  // The loop below runs to the end of the query, so it is reopened for the next block to list the
  // numbers again.
  form.Q_SIF.Close();
  form.Q_SIF.Open();
  while (!form.Q_SIF.Eof()) {
    const std::string sif = form.Q_SIF.FieldByName("SIF").AsString();
    if (metodoC)
      imp(28, 38, " " + sif);
    else
      imp(28, 52, "," + sif);
    // With a starting offset of -5, METODO_C places the numbers at columns 33, 38 and 43, and the
    // other methods at 47, 52 and 57.
    k += 5;
    form.Q_SIF.Next();
  }
  // Without this, the fields below would shift right by 5 columns for every number listed.
  k = offset;
  imp(28, 89, split(form.edtEmbarcador, page.shipper));
  imp(29, 25, text("MEIO_TRANSPORTE"));
  imp(29, 84, diversos(form.edit_destino, text("DESTINO")));
  if (form.AdrockDateTimeEdit3.Time != 0) imp(30, 36, TimeToStr(form.AdrockDateTimeEdit3.Time));
  imp(30, 88, text("NUMERO_LACRE"));
  if (form.edVias.Value > 0) imp(31, MetodoC() ? 60 : 64, FormatFloat("00", form.edVias.Value));
  if (MetodoC()) {
    std::string observacao = Trim(text("OBSERVACAO_CERTIFICADO"));
    if (!observacao.empty()) {
      // At most two lines of 82 characters are printed: a text of 200 gives 1 to 82 and 83 to 164,
      // and the rest stays off the form.
      imp(32, 15, form.RemoveChar(Trim(Copy(observacao, 1, 82))));
      observacao = Copy(observacao, 83);
      if (!Trim(observacao).empty()) imp(33, 15, form.RemoveChar(Trim(Copy(observacao, 1, 82))));
    }
  }
  const std::string cidade = AlinhaDireita(text("CIDADE"), 24);
  const std::string dia = FormatDateTime("DD", page.emission);
  const std::string mes = MesPorExtenso(DecodificaDataHora(page.emission).Mes);
  if (MetodoC()) {
    imp(34, 25, cidade, true);
    imp(34, 75, dia, true);
    imp(34, 95, mes, true);
    imp(34, 120, FormatDateTime("YY", page.emission), true);
  } else {
    imp(35, 45, cidade, true);
    imp(35, 86, dia, true);
    imp(35, 96, mes, true);
    imp(36, 125, FormatDateTime("YYYY", page.emission), true);
  }
}

// Closing goes through blockPrinter, so totals is null and there is no freight choice to make.
const layouts::TotalsShapeLayout kLayout{
    .firstItemLine = 11,
    .blockLines = 12,
    .pageBreaks = true,
    .columnOffset = -5,
    .description = 7,
    .weight = 73,
    .quantity = 97,
    .packing = 113,
    .separatorColumn = 7,
    .consignee = layouts::TotalsConsignee::Override,
    .totals = nullptr,
    .semFreteChoice = false,
    .blockPrinter = &BlocoRavoltoSelmira,
    .separatorLength = 76,
    .appendCertificateObservation = false,
};

}  // namespace

void ImpressaoGuiaTransitoRavoltoSelmira(TF_CertificadoInspecao** form) {
  // Both pointer levels are dereferenced unchecked, so the caller must pass a form that exists.
  layouts::ImprimeFormaTotais(kLayout, **form);
}

}  // namespace korva
