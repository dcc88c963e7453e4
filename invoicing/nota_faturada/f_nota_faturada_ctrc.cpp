/*
 * Acts on a two-way choice: item 1 opens the freight generation dialog, and any other selection
 * opens the freight-bill list narrowed to the current load list. For the list, Q_FreteCTRC runs
 * first, because its first row supplies the company and start date that the list's filters begin
 * with. The load list key comes from F_Faturamento's Q_Romaneio, so that form must exist and stand
 * on the right row before the choice is confirmed.
 */
#include "invoicing/nota_faturada/f_nota_faturada_ctrc.h"

#include "frame/korva_queries.h"
#include "frame/korva_lookups.h"
#include "invoicing/faturamento/f_faturamento.h"
#include "invoicing/fretes_ctrc/f_fretes_ctrc.h"
#include "invoicing/fretes_ctrc/f_gerar_frete.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"

namespace korva {

namespace {

// The (+) outer join keeps a bill whose load list has no romaneio row, with DATA_FECHAMENTO_FRETE
// null. The ordering decides which bill comes first, and SpeedButton2Click takes its company and
// issue date from that row.
constexpr const char* kSqlFreteCTRC = R"(/*PRG#8372*/
SELECT F.ID_FRETE_CTRC, F.SITUACAO, F.NUMERO_CTRC, F.CODIGO_EMPRESA, F.DATA_EMISSAO, V.DATA_FECHAMENTO_FRETE
  FROM korva_pec.frete_ctrc F, korva_mat.nota_saida N, korva_ven.romaneio V
 WHERE N.SEQUENCIAL_NOTA_SAIDA = F.SEQUENCIAL_NOTA_SAIDA
   AND V.SEQUENCIAL_ROMANEIO(+) = N.SEQUENCIAL_ROMANEIO
   AND N.SEQUENCIAL_ROMANEIO = :sequencial_romaneio
 ORDER BY F.ID_FRETE_CTRC)";

}  // namespace

void AbreGeracaoFrete() {
  using invoicing::F_GerarFrete;
  F_GerarFrete = CreateOwned<invoicing::TF_GerarFrete>(ApplicationOwner());
  Owned<invoicing::TF_GerarFrete> geracao(F_GerarFrete);
  geracao->ShowModal();
}

KORVA_REGISTER_FORM(TF_Nota_Faturada_CTRC);

TF_Nota_Faturada_CTRC::TF_Nota_Faturada_CTRC(TComponent* owner) : TFilter5(owner) {
  Caption = "Opções";
  cxRadioGroup1 = Add<TRadioGroup>("cxRadioGroup1");
  cxRadioGroup1->Items.Add("Editar CTRC");
  cxRadioGroup1->Items.Add("Gerar CTRC");
  cxRadioGroup1->SetItemIndex(0);
  Q_FreteCTRC.Name = "Q_FreteCTRC";
  Q_FreteCTRC.SQL.SetText(kSqlFreteCTRC);
}

void TF_Nota_Faturada_CTRC::SpeedButton2Click(TObject* Sender) {
  TFilter5::SpeedButton2Click(Sender);
  if (cxRadioGroup1->ItemIndex() == 1) {
    AbreGeracaoFrete();
    return;
  }
  const Variant romaneio = invoicing::F_Faturamento->Q_Romaneio.FieldByName("SEQUENCIAL_ROMANEIO").Value();
  ReabreCom(Q_FreteCTRC, {{"sequencial_romaneio", romaneio}});

  using invoicing::F_Fretes_CTRC;
  F_Fretes_CTRC = CreateOwned<invoicing::TF_Fretes_CTRC>(*this);
  Owned<invoicing::TF_Fretes_CTRC> lista(F_Fretes_CTRC);
  lista->editar_frete = true;
  data::Query& fretes = lista->Q_Fretes;
  // The clause goes into the text of a list form created just above, so repeated clicks do not
  // stack it up. It also introduces the SEQUENCIAL_ROMANEIO parameter and so has to come before
  // that parameter is set.
  fretes.SQL.Add("WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO ");
  // Without a bill there is no row to read: the company stays null and the start date is 0.
  const bool temFrete = !Q_FreteCTRC.IsEmpty();
  const Variant empresa = temFrete ? Q_FreteCTRC.FieldByName("CODIGO_EMPRESA").Value() : Variant();
  const TDateTime inicio = temFrete ? Q_FreteCTRC.FieldByName("DATA_EMISSAO").AsDateTime() : 0;
  const TDateTime hoje = DataServidor();
  lista->Q_Empresa.Close();
  lista->Q_Empresa.Open();
  lista->DBLookupComboBox1->SetKeyValue(empresa);
  lista->AdrockDateTimeEdit1->SetDate(inicio);
  lista->AdrockDateTimeEdit2->SetDate(hoje);
  for (TCheckBox* caixa : {lista->CheckBox1, lista->CheckBox2, lista->CheckBox3}) caixa->SetChecked(true);
  fretes.Close();
  fretes.ParamByName("PENDENTES").SetValue(Variant("P"));
  fretes.ParamByName("IMPRESSOS").SetValue(Variant("I"));
  fretes.ParamByName("CANCELADOS").SetValue(Variant("C"));
  fretes.ParamByName("EMPRESA").SetValue(empresa);
  fretes.ParamByName("DATA_INICIAL").SetAsDateTime(inicio);
  fretes.ParamByName("DATA_FINAL").SetAsDateTime(hoje);
  fretes.ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(romaneio.IsNullOrEmpty() ? 0.0 : romaneio.AsDouble());
  fretes.Open();
  lista->ShowModal();
}

}  // namespace korva
