// The invoiced-notes screen's boleto button: the boleto dialog on the notes of the load list.
#include "frame/korva_lookups.h"
#include "invoicing/nota_faturada/f_nota_faturada.h"
#include "invoicing/nota_faturada/f_nota_faturada_detalhe_impressao.h"
#include "platform/base/datetime.h"

namespace korva {

void TF_Nota_Faturada::b_imprime_boletoClick(TObject* /*Sender*/) {
  clausula_in.clear();
  F_Nota_Faturada_Detalhe_Impressao = CreateOwned<TF_Nota_Faturada_Detalhe_Impressao>(ApplicationOwner());
  Owned<TF_Nota_Faturada_Detalhe_Impressao> dialogo(F_Nota_Faturada_Detalhe_Impressao);
  struct Limpa {
    ~Limpa() { F_Nota_Faturada_Detalhe_Impressao = nullptr; }
  } limpa;
  dialogo->Empresa = Q_Nota_Fiscal.FieldByName("CODIGO_EMPRESA").AsFloat();
  dialogo->Q_Nota.Close();
  if (RomaneioMarchant()) dialogo->Q_Nota.SQL.SetText(dialogo->Q_NotaMarchant.SQL.Text());
  const Variant romaneio = Q_Nota_Fiscal.ParamByName("romaneio").Value();
  dialogo->Q_Nota.ParamByName("romaneio").SetValue(romaneio);
  dialogo->Q_Nota.Open();
  dialogo->Q_Indice.Close();
  dialogo->Q_Indice.ParamByName("sequencial_romaneio").SetValue(romaneio);
  dialogo->Q_Indice.ParamByName("nota").SetAsString("F");
  dialogo->Q_Indice.ParamByName("sequencial_nota_saida").SetValue(Variant(0));
  dialogo->Q_Indice.Open();
  const bool indexado = !dialogo->Q_Indice.IsEmpty();
  dialogo->AdrockDateTimeEdit1->Enabled = indexado;
  if (indexado) dialogo->AdrockDateTimeEdit1->SetDate(DateOf(DataServidor()));
  dialogo->ShowModal();
}

}  // namespace korva
