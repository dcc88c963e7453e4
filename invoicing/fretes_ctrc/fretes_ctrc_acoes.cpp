// The freight-bill list's actions on the selected bills: the title decision and the generation of
// the notes and titles (gera_nota), the return to pending, the cancellation, the releases for the
// electronic issue and back for change, and a new cargo manifest for the current bill.
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "invoicing/fretes_ctrc/f_fretes_ctrc.h"
#include "invoicing/fretes_ctrc/f_fretes_ctrc_titulo.h"
#include "invoicing/fretes_ctrc/f_manifesto_carga.h"
#include "invoicing/fretes_ctrc/fretes_ctrc_queries.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"

namespace korva::invoicing {

namespace {

using namespace fretes_ctrc;

// Moves freight bills between states through a database package and direct updates, then refreshes
// the list. A release for issue runs in a fixed order: LimpaDadosTitulos empties the title data,
// DecideTitulos sets three flags and has a dialog collect the data, and GerarNotaFretes turns both
// into package parameters. Flags and data are shared members, so generation relies on the decision
// having run first. The package commits in each call, so when a loop stops midway the bills
// already handled stay changed.
constexpr const char* kSemSelecao = "ATENÇÃO: É necessário selecionar o(s) frete(s) !";

// One call of the freight-bill package, which commits inside its block.
void ChamaPacote(const char* sql, const Variant& frete, const ParametrosSQL& extras = {}) {
  data::Query bloco;
  bloco.Name = "Q_PkgFreteCTRC";
  bloco.SQL.SetText(sql);
  bloco.ParamByName("ID_FRETE_CTRC").SetAsFloat(frete.AsDouble());
  for (const auto& [nome, valor] : extras) bloco.ParamByName(nome).SetValue(valor);
  bloco.ExecSQL();
}

// A text of the title dialog as a number: Null when empty.
Variant NumeroOuNulo(const std::string& texto) {
  // Blanks alone count as empty; other text that is not a number makes the conversion fail.
  return Trim(texto).empty() ? Variant() : Variant(StrToFloat(Trim(texto)));
}

}  // namespace

// Returns false when the user cancels or required data is missing. With none of the three flags
// set it returns true without a dialog, and exibido stays false so that the caller can tell the
// two cases apart.
bool TF_Fretes_CTRC::DecideTitulos(bool& exibido) {
  exibido = false;
  const Variant frete = Q_Fretes.FieldByName("ID_FRETE_CTRC").Value();
  ReabreCom(Q_Verifica_Coligada, {{"ID_FRETE_CTRC", frete}});
  ReabreCom(Q_Terceiros, {{"ID_FRETE_CTRC", frete}});
  const Variant gera = ValorConfig("gerar_titulo_frete_ctrc");
  // A missing setting counts as off.
  titulosG_ = !gera.IsNullOrEmpty() && gera.AsDouble() == 1;
  titulosC_ = !Q_Verifica_Coligada.IsEmpty();
  titulosT_ = !Q_Terceiros.IsEmpty();
  if (!(titulosC_ || titulosG_ || titulosT_)) return true;

  F_Fretes_CTRC_Titulo = CreateOwned<TF_Fretes_CTRC_Titulo>(*this);
  Owned<TF_Fretes_CTRC_Titulo> dialogo(F_Fretes_CTRC_Titulo);
  exibido = true;
  if (dialogo->ShowModal() != mrOk) {
    MessageDlg("Processo Cancelado!\rO frete não será impresso.", mtInformation, {mbOK});
    return false;
  }
  // The cost object is demanded only when the cargo nature asks for a payable title; an empty
  // query counts as not asking.
  const bool incluiPagar = !dialogo->Q_NaturezaCarga.IsEmpty() &&
                           dialogo->Q_NaturezaCarga.FieldByName("INCLUI_TITULO_PAGAR").AsInteger() == 1;
  if (titulosC_ && Trim(objeto_custo).empty() && incluiPagar) {
    MessageDlg("Objeto de custo do Titulo a Pagar/Nota Entrada não informado!\rO frete não será impresso.", mtError,
               {mbOK});
    return false;
  }
  // The collection kind is required unless titulosC_ is set without titulosG_: titulosT_ alone
  // demands it, titulosC_ alone does not.
  if ((!titulosC_ || titulosG_) && Trim(especie_cobranca_receber).empty()) {
    MessageDlg("Dados para o Titulo a Receber não informados!\rO frete não será impresso.", mtError, {mbOK});
    return false;
  }
  return true;
}

// Stops with false at the first bill whose parameters lack the supplier; the bills before it
// remain generated. With modo 0 each bill is also set to 'I' once its package call has returned;
// other values leave the state to the caller.
bool TF_Fretes_CTRC::GerarNotaFretes(int modo) {
  for (data::Bookmark marcador : Selecionados()) {
    Q_Fretes.GotoBookmark(marcador);
    AbreParametros();
    if (Q_Parametros.IsEmpty() || Q_Parametros.FieldByName("FORNECEDOR_TITULO_FRETE").IsNull()) {
      MessageBox(
          "Fornecedor Nota/Título não Configurado!\rConfigure em Parâmetros Venda -> Aba Frete -> Entrada - CTRC",
          "Atenção", MB_ICONWARNING | MB_OK);
      return false;
    }
    const Variant frete = Q_Fretes.FieldByName("ID_FRETE_CTRC").Value();
    const TDateTime hoje = DataServidor();
    ParametrosSQL parametros;
    // The flags choose which side gets real data: titulosG_ alone or titulosC_ alone fills the
    // payable side, both together fill payable and receivable, and titulosT_ fills the receivable
    // side only. The other side gets zeros, empty text and today's date under the same parameter
    // names, so one statement serves all cases.
    if ((titulosG_ || titulosC_) && !titulosT_) {
      parametros.push_back({"OBJETO_CUSTO_PAGAR", NumeroOuNulo(objeto_custo)});
      // An empty or unreadable account is refused as the conversion refuses it.
      parametros.push_back({"EMPENHO_PAGAR", Variant(StrToFloat(Trim(empenho_pagar)))});
      // Without titulosG_ the payable falls due today, whatever date the member holds.
      parametros.push_back({"VENCIMENTO_PAGAR", Variant::FromDate(titulosG_ ? vencimento_pagar : hoje)});
      parametros.push_back({"OBSERVACAO", Variant(observacao)});
    } else {
      parametros.push_back({"OBJETO_CUSTO_PAGAR", Variant(0)});
      parametros.push_back({"EMPENHO_PAGAR", Variant(0)});
      parametros.push_back({"VENCIMENTO_PAGAR", Variant::FromDate(hoje)});
      parametros.push_back({"OBSERVACAO", Variant("")});
    }
    if ((titulosC_ && titulosG_) || titulosT_) {
      parametros.push_back({"OBJETO_CUSTO_RECEBER", NumeroOuNulo(objeto_custo_receber)});
      parametros.push_back({"VENCIMENTO_RECEBER", Variant::FromDate(vencimento_receber)});
      parametros.push_back({"ESPECIE_COBRANCA_RECEBER", Variant(especie_cobranca_receber)});
      parametros.push_back({"OBSERVACAO_RECEBER", Variant(observacao_receber)});
      parametros.push_back({"EMPENHO_RECEBER", Variant(empenho_receber)});
    } else {
      parametros.push_back({"OBJETO_CUSTO_RECEBER", Variant(0)});
      parametros.push_back({"VENCIMENTO_RECEBER", Variant::FromDate(hoje)});
      parametros.push_back({"ESPECIE_COBRANCA_RECEBER", Variant(0)});
      parametros.push_back({"OBSERVACAO_RECEBER", Variant("")});
      parametros.push_back({"EMPENHO_RECEBER", Variant(0)});
    }
    ChamaPacote(kSqlGeraNota, frete, parametros);
    if (modo == 0)
      ExecutaSQL("UPDATE korva_pec.frete_ctrc SET situacao = 'I' WHERE id_frete_ctrc = :id", {{"id", frete}});
  }
  return true;
}

// --- return to pending and cancellation ---

void TF_Fretes_CTRC::B_LiberaClick(TObject* /*Sender*/) {
  if (!temSelecao(kSemSelecao, false)) return;
  if (MessageDlg("Deseja Voltar o Frete para a Situação Pendente ???", mtConfirmation, mbYesNo) != mrYes) return;
  for (data::Bookmark marcador : Selecionados()) {
    Q_Fretes.GotoBookmark(marcador);
    const Variant frete = Q_Fretes.FieldByName("ID_FRETE_CTRC").Value();
    // The notes are undone before the bill returns to pending, so if this call throws, the bill's
    // state is not touched by the statement after it.
    ChamaPacote(kSqlDesfazerNota, frete);
    Q_LiberaCTRC.ParamByName("ID_FRETE_CTRC").SetValue(frete);
    Q_LiberaCTRC.ExecSQL();
  }
  FiltrarTipo();
}

void TF_Fretes_CTRC::B_CancelarClick(TObject* /*Sender*/) {
  if (MessageDlg("Deseja Realmente Cancelar o CTRC ???", mtConfirmation, mbYesNo) != mrYes) return;
  if (!temSelecao(kSemSelecao, false)) return;
  for (data::Bookmark marcador : Selecionados()) {
    Q_Fretes.GotoBookmark(marcador);
    // No update follows here: the cancellation is left entirely to the package.
    ChamaPacote(kSqlCancelaFrete, Q_Fretes.FieldByName("ID_FRETE_CTRC").Value());
  }
  FiltrarTipo();
}

// --- releases for the electronic issue and back for change ---

void TF_Fretes_CTRC::LimpaDadosTitulos() {
  // These members outlive a single release, so one bill's entries would otherwise carry over into
  // the next.
  for (std::string* texto : {&objeto_custo, &observacao, &observacao_receber, &objeto_custo_receber,
                             &especie_cobranca_receber, &empenho_receber, &empenho_pagar})
    texto->clear();
  vencimento_pagar = DataServidor();
  vencimento_receber = vencimento_pagar;
}

void TF_Fretes_CTRC::b_liberar_emissaoClick(TObject* /*Sender*/) {
  // One button serves two actions and its caption tells which. The text must match exactly,
  // accelerator mark included; with any other caption the click takes the return-for-change
  // branch.
  if (b_liberar_emissao->Caption == "Libera&r p/ Emissão") {
    // A bill without at least one transported note is refused before any title data is touched.
    if (Q_Fretes.IsEmpty() ||
        ValorSQL("SELECT COUNT(*) FROM korva_pec.frete_ctrc_nota WHERE id_frete_ctrc = :id",
                 {{"id", Q_Fretes.FieldByName("ID_FRETE_CTRC").Value()}})
                .AsDouble() == 0) {
      MessageDlg("Não é possível liberar o CTRC para emissão, pois não há notas transportadas cadastradas!", mtError,
                 {mbOK});
      return;
    }
    LimpaDadosTitulos();
    bool exibido = false;
    if (!DecideTitulos(exibido)) return;
    // Mode 1 keeps GerarNotaFretes from setting 'I'; the release flags are written only after the
    // dialog was accepted and generation succeeded.
    if (exibido && GerarNotaFretes(1))
      ExecutaSQL("UPDATE korva_pec.frete_ctrc SET liberado = 1, situacao_cte = 'D' WHERE id_frete_ctrc = :id",
                 {{"id", Q_Fretes.FieldByName("ID_FRETE_CTRC").Value()}});
  } else {
    if (!temSelecao(kSemSelecao, false)) return;
    if (MessageDlg("Deseja Liberar o Frete para alteração ???", mtConfirmation, mbYesNo) != mrYes) return;
    for (data::Bookmark marcador : Selecionados()) {
      Q_Fretes.GotoBookmark(marcador);
      const Variant frete = Q_Fretes.FieldByName("ID_FRETE_CTRC").Value();
      // The state is read from the database because the list's row may be out of date. An 'A' ends
      // the loop: if the second of three bills is authorised, the first is already back for change
      // and the third is left alone.
      const Variant situacao = ValorSQL("SELECT situacao_cte FROM korva_pec.frete_ctrc WHERE id_frete_ctrc = :id",
                                        {{"id", frete}});
      if (!situacao.IsNullOrEmpty() && VarToStr(situacao) == "A") {
        MessageDlg("Não é possível Alterar o CTRC, pois o CTRC já está autorizado!", mtError, {mbOK});
        break;
      }
      ChamaPacote(kSqlDesfazerNota, frete);
      ExecutaSQL("UPDATE korva_pec.frete_ctrc SET situacao = 'P', alterado = 1, liberado = 0 WHERE id_frete_ctrc = :id",
                 {{"id", frete}});
    }
  }
  FiltrarTipo();
}

// --- cargo manifest ---

void TF_Fretes_CTRC::B_ManifestoClick(TObject* /*Sender*/) {
  if (!temSelecao("É necessário selecionar o(s) fretes !", true)) return;
  F_ManifestoCarga = CreateOwned<TF_ManifestoCarga>(*this);
  Owned<TF_ManifestoCarga> manifestos(F_ManifestoCarga);
  manifestos->Q_Empresa.Close();
  manifestos->Q_ManifestoCarga.Close();
  manifestos->Q_Empresa.Open();
  // The post rule takes the new manifest's company from this box, and Filtra binds it too, so it
  // is set before both.
  manifestos->DBLookupComboBox1->SetKeyValue(Variant(EmpresaSelecionada()));
  manifestos->Filtra();
  // The flag must be set before the click, because the insert rule reads it during the click to
  // copy the current bill.
  manifestos->frete = true;
  manifestos->B_Novo->Click();
}

}  // namespace korva::invoicing
