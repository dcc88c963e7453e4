#include "invoicing/nota_faturada/f_nota_faturada_ctrc.h"

#include "frame/korva_queries.h"
#include "invoicing/faturamento/f_faturamento.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"

namespace korva {

namespace {

constexpr const char* kSqlFreteCTRC = R"(/*PRG#8372*/
SELECT F.ID_FRETE_CTRC, F.SITUACAO, F.NUMERO_CTRC, F.CODIGO_EMPRESA, F.DATA_EMISSAO, V.DATA_FECHAMENTO_FRETE
  FROM korva_pec.frete_ctrc F, korva_mat.nota_saida N, korva_ven.romaneio V
 WHERE N.SEQUENCIAL_NOTA_SAIDA = F.SEQUENCIAL_NOTA_SAIDA
   AND V.SEQUENCIAL_ROMANEIO(+) = N.SEQUENCIAL_ROMANEIO
   AND N.SEQUENCIAL_ROMANEIO = :sequencial_romaneio
 ORDER BY F.ID_FRETE_CTRC)";

[[noreturn]] void Indisponivel(const std::string& texto) {
  MessageDlg(texto, mtError, {mbOK});
  Abort();
}

}  // namespace

void GeracaoFreteIndisponivel() { Indisponivel("Geração de CTRC (TF_GerarFrete) não disponível."); }

void ListaFretesIndisponivel() { Indisponivel("Lista de fretes CTRC (TF_Fretes_CTRC) não disponível."); }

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
  if (cxRadioGroup1->ItemIndex() == 1) GeracaoFreteIndisponivel();
  ReabreCom(Q_FreteCTRC, {{"sequencial_romaneio",
                           invoicing::F_Faturamento->Q_Romaneio.FieldByName("SEQUENCIAL_ROMANEIO").Value()}});
  ListaFretesIndisponivel();
}

}  // namespace korva
