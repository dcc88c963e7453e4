// The run's weighing checks: a weighing is present when the load list's categories require
// one, and the scale's net weight matches the weight shipped on the weighing within the
// company's (or the fleet type's) limits, or the difference was released.
#include "invoicing/faturamento/f_faturamento.h"
#include "invoicing/faturamento/f_verifica_peso.h"
#include "invoicing/faturamento/faturamento_queries.h"
#include "invoicing/faturamento/faturamento_valores.h"
#include "platform/base/format.h"
#include "platform/ui/dialogs.h"

namespace korva::invoicing {

// Decides whether invoicing may go on as far as the presence of a weighing is concerned. It
// returns true or leaves by Abort, never false, so a refusal stops the whole run.
bool TF_Faturamento::PesagemInformada() {
  // The company's switch turns the check off before anything about the load list is read.
  if (Q_Parametros.FieldByName("DESABILITAR_PESAGEM_BALANCAO").AsInteger() != 0) return true;
  if (Q_Romaneio.FieldByName("ID_PESAGEM").IsNull()) {
    // kSqlRomaneio takes the maximum of this mark over the orders of the load list and its
    // children, so one order whose category demands a weighing is enough.
    if (Q_Romaneio.FieldByName("OBRIGA_CONFERENCIA_PESAGEM").AsFloat() > 0) {
      MessageDlg("Atenção! Para este romaneio é obrigatório a pesagem do caminhão. Por favor, informe a pesagem para "
                 "continuar com o faturamento!",
                 mtError, {mbOK});
      Abort();
    }
    // No weighing and no category that asks for one: nothing further to test.
    return true;
  }
  data::Query pesagem;
  pesagem.SQL.SetText(kSqlPesagemBruto);
  pesagem.ParamByName("ID_PESAGEM").SetValue(Q_Romaneio.FieldByName("ID_PESAGEM").AsVariant());
  pesagem.Open();
  // Stops only when the weighing is found with a gross weight of 0, that is, when the truck has
  // not been weighed loaded. An id that finds no row passes.
  if (!pesagem.IsEmpty() && pesagem.FieldByName("PESO_BRUTO").AsFloat() == 0) {
    MessageDlg("ATENÇÃO! A Pesagem número " + pesagem.FieldByName("ID_PESAGEM").AsString() + " do dia " +
                   FormatDateTime("dd/mm/yyyy", pesagem.FieldByName("DATA_CRIACAO").AsDateTime()) +
                   " não possui \"Peso Bruto\" informado!",
               mtWarning, {mbOK});
    Abort();
  }
  return true;
}

// Compares scale and shipped weight, records the difference and, if it is still unreleased, asks
// for the release. Like PesagemInformada it ends in true or in Abort. The three queries must be
// opened in this order, because the last two take the weighing's id from the first.
bool TF_Faturamento::DiferencaPesoLiberada() {
  const Variant romaneio = Q_Romaneio.FieldByName("SEQUENCIAL_ROMANEIO").AsVariant();
  Q_Pesagem.Close();
  Q_Pesagem.ParamByName("SEQUENCIAL_ROMANEIO").SetValue(romaneio);
  Q_Pesagem.Open();
  // Both limits are positive amounts: maximo is how much heavier the scale may read, minimo how
  // much lighter.
  double maximo = Q_Parametros.FieldByName("PESO_MAXIMO_BALANCAO").AsFloat();
  double minimo = Q_Parametros.FieldByName("PESO_MINIMO_BALANCAO").AsFloat();
  // Q_Pesagem may give no row; the id is then null, the next two queries run with a null parameter
  // and the comparison is skipped.
  const Variant idPesagem = Q_Pesagem.IsEmpty() ? Variant::Null() : Q_Pesagem.FieldByName("ID_PESAGEM").AsVariant();
  Q_PesoRomaneios.Close();
  Q_PesoRomaneios.ParamByName("ID_PESAGEM").SetValue(idPesagem);
  Q_PesoRomaneios.Open();
  Q_PesoTipoFrota.Close();
  Q_PesoTipoFrota.ParamByName("ID_PESAGEM").SetValue(idPesagem);
  Q_PesoTipoFrota.Open();
  // Fleet-type limits replace the company's as a pair. The query returns a row only when both are
  // above 0, so a half-filled pair is never used.
  if (!Q_PesoTipoFrota.IsEmpty()) {
    maximo = Q_PesoTipoFrota.FieldByName("PESO_MAXIMO_FROTA_BALANCAO").AsFloat();
    minimo = Q_PesoTipoFrota.FieldByName("PESO_MINIMO_FROTA_BALANCAO").AsFloat();
  }

  if (!VarIsNull(idPesagem)) {
    const double diferenca = Q_Pesagem.FieldByName("PESO_LIQUIDO_PESAGEM").AsFloat() -
                             Q_PesoRomaneios.FieldByName("PESO_TOTAL_EXPEDIDO").AsFloat();
    // With maximo 300 and minimo 200, a net weight of 10,350 against 10,000 shipped differs by 350
    // and is recorded. A net weight of 9,850 differs by -150, lies within the limits and is
    // recorded as 0. A difference exactly on a limit is accepted.
    const bool foraDosLimites = diferenca > maximo || diferenca < -minimo;
    // Zero is written as well, so that a difference recorded by an earlier check disappears once
    // the weights agree.
    GravaDiferencaPeso(foraDosLimites ? diferenca : 0, idPesagem);
  }

  // Reads the load list again from the table, because the row in Q_Romaneio was loaded before the
  // difference was written.
  data::Query liberacao;
  liberacao.SQL.SetText(kSqlLiberacaoPeso);
  liberacao.ParamByName("SEQUENCIAL_ROMANEIO").SetValue(romaneio);
  liberacao.Open();
  // Pending means a non-zero difference on a load list with a weighing, where both the releasing
  // user and the justification are empty. Either one being filled in counts as released.
  const bool pendente = liberacao.FieldByName("DIFERENCA_PESO").AsFloat() != 0 &&
                        !liberacao.FieldByName("ID_PESAGEM").IsNull() &&
                        liberacao.FieldByName("USUARIO_LIBERACAO_PESO").IsNull() &&
                        liberacao.FieldByName("JUSTIFICATIVA_LIBERACAO_PESO").IsNull();
  if (!pendente) return true;
  // The check shows the difference just recorded.
  Q_Pesagem.Close();
  // Close and Open keep the parameter set above, so the same load list is read again.
  Q_Pesagem.Open();
  F_VerificaPeso = CreateOwned<TF_VerificaPeso>(ApplicationOwner());
  Owned<TF_VerificaPeso> verificacao(F_VerificaPeso);
  const TModalResult resultado = verificacao->ShowModal();
  // The global pointer is cleared as soon as the dialog closes, because verificacao destroys the
  // form when this method ends and the pointer would otherwise refer to a destroyed object.
  F_VerificaPeso = nullptr;
  // Closing the check with anything but OK stops the invoicing run.
  if (resultado != mrOk) Abort();
  return true;
}

// Field formats are set after each open, when the fields exist. Scale weights are shown as whole
// numbers, load list weights and differences with three decimals.
void TF_Faturamento::Q_PesagemAfterOpen(data::DataSet& DataSet) {
  for (const char* campo : {"QUANTIDADE_GANCHO", "QUANTIDADE_PALLET"}) DataSet.FieldByName(campo).DisplayFormat = "##,##0.000";
  for (const char* campo : {"PESO_LIQUIDO_PESAGEM", "TARA_PESAGEM", "PESO_BRUTO_PESAGEM"})
    DataSet.FieldByName(campo).DisplayFormat = "###,###,##0";
  DataSet.FieldByName("QTDE_CAIXAS_ROMANEIO").DisplayFormat = "##,##0";
  for (const char* campo : {"PESO_LIQUIDO_ROMANEIO", "PESO_BRUTO_ROMANEIO", "PESO_ROMANEIO_CAIXARIA",
                            "PESO_ROMANEIO_TENDAL", "DIFERENCA_PESO", "DIFERENCA_PESO_CAIXARIA", "DIFERENCA_PESO_TENDAL"})
    DataSet.FieldByName(campo).DisplayFormat = "###,###,##0.000";
}

// Matches the formats of Q_PesagemAfterOpen: three decimals for weights, none for the shipped
// quantity.
void TF_Faturamento::Q_PesoRomaneiosAfterOpen(data::DataSet& DataSet) {
  for (const char* campo : {"PESO_TOTAL_GANCHO", "PESO_TOTAL_PALLET"}) DataSet.FieldByName(campo).DisplayFormat = "##,##0.000";
  DataSet.FieldByName("QUANTIDADE_EXPEDIDO").DisplayFormat = "##,##0";
  for (const char* campo : {"QUANTIDADE_PESO", "PESO_TOTAL_EXPEDIDO"})
    DataSet.FieldByName(campo).DisplayFormat = "###,###,##0.000";
}

// The fleet limits are shown without decimals; the comparison uses the full field values.
void TF_Faturamento::Q_PesoTipoFrotaAfterOpen(data::DataSet& DataSet) {
  for (const char* campo : {"PESO_MAXIMO_FROTA_BALANCAO", "PESO_MINIMO_FROTA_BALANCAO"})
    DataSet.FieldByName(campo).DisplayFormat = "##,##0";
}

// Writes the difference to all load lists of the weighing that have no release date, not only to
// the one being checked, and empties their release fields. The statement is a block with its own
// COMMIT, so the difference stays recorded even if the user then cancels the check.
void TF_Faturamento::GravaDiferencaPeso(double diferenca, const Variant& idPesagem) {
  data::Query query;
  query.SQL.SetText(kSqlGravaDiferencaPeso);
  query.ParamByName("DIFERENCA_PESO").SetAsFloat(diferenca);
  query.ParamByName("ID_PESAGEM").SetValue(idPesagem);
  query.ExecSQL();
}

}  // namespace korva::invoicing
