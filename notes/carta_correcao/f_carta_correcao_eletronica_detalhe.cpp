#include "notes/carta_correcao/f_carta_correcao_eletronica_detalhe.h"

#include "notes/carta_correcao/f_carta_correcao_eletronica.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"

namespace korva::notes {

KORVA_REGISTER_FORM_ON(TF_CartaCorrecaoEletronicaDetalhe, TF_CartaCorrecaoEletronica);

TF_CartaCorrecaoEletronicaDetalhe::TF_CartaCorrecaoEletronicaDetalhe(TComponent* owner,
                                                                     TF_CartaCorrecaoEletronica& lista)
    : TF_DetailGrid5(owner), lista_(lista) {
  Caption = "Carta de Correcao Eletrônica Detalhe";
  B_Novo->Visible = false;
  siLang_F_DetailGrid5.AddCaption("B_Grava", {"&OK", "&OK", "&OK"});
  B_Grava->Caption = "&OK";
  lblTextoCorrecao = Add<TLabel>("lblTextoCorrecao");
  lblTextoCorrecao->Caption = "Texto da Correção";
  cxMemoTextoCorrecao = Add<TMemo>("cxMemoTextoCorrecao");
  lblProgresso = Add<TLabel>("lblProgresso");
  lblProgresso->Caption = "Progresso da Operação";
  logProgresso = Add<TRichEdit>("logProgresso");
  logProgresso->ReadOnly = true;
}

void TF_CartaCorrecaoEletronicaDetalhe::habilitarControles(bool habilitar) {
  B_Grava->Enabled = habilitar;
  B_Sair->Enabled = habilitar;
  cxMemoTextoCorrecao->Enabled = habilitar;
}

void TF_CartaCorrecaoEletronicaDetalhe::limparFormulario() {
  cxMemoTextoCorrecao->Lines.Clear();
  logProgresso->Lines.Clear();
}

void TF_CartaCorrecaoEletronicaDetalhe::B_GravaClick(TObject* Sender) {
  lista_.enviarCCE(Sender);
  if (lista_.getcStat() != "135") return;
  if (lista_.getcStatusEmail())
    MessageDlg("Carta de Correção enviada com sucesso! ", mtInformation, {mbOK});
  else
    MessageDlg(std::string("Carta de Correção enviada com sucesso! ") + "\r" +
                   "ATENÇÃO: Ocorreu um erro de envio de e-mail do xml ao destinatário. Por favor execute o reenvio "
                   "de e-mail manualmente na tela anterior.",
               mtWarning, {mbOK});
  Close();
}

void TF_CartaCorrecaoEletronicaDetalhe::B_SairClick(TObject* /*Sender*/) { Close(); }

}  // namespace korva::notes
