#include "notes/carta_correcao/f_carta_correcao_eletronica_impressao.h"

#include "edoc/service/edoc_client.h"
#include "frame/files/folders.h"
#include "frame/files/shell_files.h"
#include "frame/forms/toolbar_strip.h"
#include "notes/carta_correcao/f_carta_correcao_eletronica.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/net/url_encoder.h"
#include "platform/os/folders.h"
#include "platform/os/shell.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"

namespace korva::notes {

KORVA_REGISTER_FORM_ON(TF_CartaCorrecaoEletronicaImpressao, TF_CartaCorrecaoEletronica);

TF_CartaCorrecaoEletronicaImpressao::TF_CartaCorrecaoEletronicaImpressao(TComponent* owner,
                                                                         TF_CartaCorrecaoEletronica& tela)
    : TF_Single_Form5(owner), tela_(tela) {
  Caption = "Carta de Correção Eletrônica - Impressão";
  B_Print = AddToolbarButton(*this, ToolBar1, "B_Print", "&Imprime", "Imprimir CCe");
  GroupBoxGerenciador = Add<TGroupBox>("GroupBoxGerenciador");
  GroupBoxGerenciador->Caption = "Gerenciador e-Doc";
  lblImpressao = Add<TLabel>("lblImpressao", GroupBoxGerenciador);
  lblImpressao->Caption = "Impressão";
  CheckUtilizaImpressaoEdoc = Add<TCheckBox>("CheckUtilizaImpressaoEdoc", GroupBoxGerenciador);
  CheckUtilizaImpressaoEdoc->Caption = "Utilizar Gerenciador eDoc";
  ComboBoxImpressoras = Add<TComboBox>("ComboBoxImpressoras", GroupBoxGerenciador);
  ComboBoxImpressoras->Style = csDropDownList;
  B_Print->OnClick = [this](TObject* s) { B_PrintClick(s); };
  CheckUtilizaImpressaoEdoc->OnClick = [this](TObject* s) { CheckUtilizaImpressaoEdocClick(s); };
}

void TF_CartaCorrecaoEletronicaImpressao::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  data::Query& preferencias = tela_.Q_UsuarioPreferencias;
  const bool edoc = preferencias.Active() && !preferencias.IsEmpty() &&
                    preferencias.FieldByName("UTILIZA_IMPRESSAO_EDOC").AsInteger() != 0;
  if (edoc) {
    CheckUtilizaImpressaoEdoc->SetChecked(true);
  } else {
    CheckUtilizaImpressaoEdoc->SetChecked(false);
    ComboBoxImpressoras->Visible = false;
  }
}

void TF_CartaCorrecaoEletronicaImpressao::CheckUtilizaImpressaoEdocClick(TObject* /*Sender*/) {
  if (CheckUtilizaImpressaoEdoc->Checked()) {
    ComboBoxImpressoras->Visible = true;
    const data::Query& preferencias = tela_.Q_UsuarioPreferencias;
    const std::string impressora = preferencias.Active() && !preferencias.IsEmpty()
                                       ? preferencias.FieldByName("IMPRESSORA").AsString()
                                       : std::string();
    const std::string impressoras = tela_.Q_Parametros.Active() && !tela_.Q_Parametros.IsEmpty()
                                        ? tela_.Q_Parametros.FieldByName("IMPRESSORAS_EDOC").AsString()
                                        : std::string();
    carregarImpressoras(impressoras, impressora);
  } else {
    ComboBoxImpressoras->Items.Clear();
    ComboBoxImpressoras->Visible = false;
  }
}

void TF_CartaCorrecaoEletronicaImpressao::carregarImpressoras(const std::string& impressoras,
                                                              const std::string& impressora) {
  ComboBoxImpressoras->Items.Clear();
  int selecionar = -1;
  std::string resto = impressoras;
  while (!Trim(resto).empty()) {
    const size_t fim = resto.find(';');
    const std::string peca = Trim(fim == std::string::npos ? resto : resto.substr(0, fim));
    if (!peca.empty()) {
      ComboBoxImpressoras->Items.Add(peca);
      if (peca == Trim(impressora)) selecionar = ComboBoxImpressoras->Items.Count() - 1;
    }
    resto = fim == std::string::npos ? std::string() : resto.substr(fim + 1);
  }
  ComboBoxImpressoras->SetItemIndex(selecionar);
}

std::string TF_CartaCorrecaoEletronicaImpressao::impressoraSelecionada() const {
  const int indice = ComboBoxImpressoras->ItemIndex();
  if (!CheckUtilizaImpressaoEdoc->Checked() || indice <= 0) return "";
  return ComboBoxImpressoras->Items[indice];
}

void TF_CartaCorrecaoEletronicaImpressao::B_PrintClick(TObject* /*Sender*/) {
  try {
    tela_.setarParametrosCookie();
    const std::string chave = tela_.Q_NFe.FieldByName("CHAVE_ACESSO").AsString();
    const std::string base = tela_.ServerURL() + "/ManagerAPIWeb/nfe/imprime?DOCUMENTO=CCE&ChaveNota=" + chave;
    if (CheckUtilizaImpressaoEdoc->Checked()) {
      tela_.Http().Get(base + "&Impressora=" + net::UrlEncode(impressoraSelecionada()) +
                       "&ModoImpressao=Impressora" + "&quantidade=1" + "&Url=0");
    } else {
      const std::string arquivo = os::SafeJoin(PastaTemporaria(), chave + ".pdf");
      const std::string endereco = Trim(edoc::CorpoDaResposta(tela_.Http().Get(base + "&url=1&ModoImpressao=PDF")));
      net::HttpClient download;
      download.Download(endereco, arquivo);
      ImprimeArquivo(arquivo);
    }
    MessageDlg("Documento impresso na impressora padrão!", mtInformation, {mbOK});
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& erro) {
    throw Exception(erro.what());
  }
}

}  // namespace korva::notes
