#include "sales/load_lists/f_digitacao_pedido_seleciona_romaneio.h"

#include "frame/search/pesquisa_global5.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"
#include "platform/ui/menus.h"
#include "sales/load_lists/f_adiciona_pedido_romaneio.h"
#include "sales/orders/pedido_consultas.h"

namespace korva::sales {

namespace {

const char* const kPorEquipe =
    "SELECT /*PRG# 0274*/ DISTINCT R.SEQUENCIAL_ROMANEIO \"Romaneio\", R.DATA \"Data\", EV.DESCRICAO \"Equipe de Venda\"\n"
    "  FROM korva_ven.romaneio R, korva_ven.pedido P, korva_ven.equipe_venda EV, korva_ven.equipe_venda_usuario EU\n"
    " WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
    "   AND EV.ID_EQUIPE_VENDA = P.ID_EQUIPE_VENDA\n"
    "   AND EU.ID_EQUIPE_VENDA = EV.ID_EQUIPE_VENDA\n"
    "   AND EU.USERNAME = R.USUARIO_VISTO\n"
    "   AND R.NUMERO_LACRE IS NULL\n"
    "   AND TRUNC(R.DATA) >= TRUNC(SYSDATE) - 90";

const char* const kPorRegiao =
    "SELECT /*PRG# 0274*/ DISTINCT R.SEQUENCIAL_ROMANEIO \"Romaneio\", R.DATA \"Data\", RV.NOME \"Região de Venda\"\n"
    "  FROM korva_ven.romaneio R, korva_fin.regiao_venda RV, korva_fin.regiao_usuario RU\n"
    " WHERE RV.SEQUENCIAL_REGIAO_VENDA = R.SEQUENCIAL_REGIAO_VENDA\n"
    "   AND RU.SEQUENCIAL_REGIAO_VENDA = RV.SEQUENCIAL_REGIAO_VENDA\n"
    "   AND RU.USUARIO = R.USUARIO_VISTO\n"
    "   AND R.NUMERO_LACRE IS NULL\n"
    "   AND TRUNC(R.DATA) >= TRUNC(SYSDATE) - 90";

}  // namespace

KORVA_REGISTER_FORM(TF_DigitacaoPedidoSelecionaRomaneio);

TF_DigitacaoPedidoSelecionaRomaneio::TF_DigitacaoPedidoSelecionaRomaneio(TComponent* owner) : TF_Single_Form5(owner) {
  SetName("F_DigitacaoPedidoSelecionaRomaneio");
  Caption = "Selecione o Romaneio";
  Label1 = Add<TLabel>("Label1");
  Label1->Caption = "Romaneio";
  NumEdit1 = Add<TCurrencyEdit>("NumEdit1");
  NumEdit1->DisplayFormat = ",0";
  SpeedButton1 = Add<TSpeedButton>("SpeedButton1");
  SpeedButton1->Flat = true;
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  B_Sair->Caption = "&Ok";
  SpeedButton3 = Add<TSpeedButton>("SpeedButton3", Panel_ToolBar);
  SpeedButton3->Caption = "&Cancel";
  SpeedButton3->Hint = "Sair do programa";
  SpeedButton3->OnClick = [this](TObject* s) { SpeedButton3Click(s); };
  Sair1->Caption = "C&onfirma";
  Sair1->ShortCut = TextToShortCut("Enter");
}

void TF_DigitacaoPedidoSelecionaRomaneio::FormCreate(TObject* Sender) {
  TF_Single_Form5::FormCreate(Sender);
  vFiltroDigitacaoPedido = "R";
}

std::string TF_DigitacaoPedidoSelecionaRomaneio::RomaneiosElegiveis() const {
  return vFiltroDigitacaoPedido == "R" ? kPorRegiao : kPorEquipe;
}

void TF_DigitacaoPedidoSelecionaRomaneio::SpeedButton1Click(TObject* /*Sender*/) {
  NumEdit1->SetFocus();
  auto pesquisa = CreateForm<TF_PesquisaGlobal5>();
  const Variant escolhido = pesquisa->Open(RomaneiosElegiveis(), 1, 2, 3, pgWordSearch);
  if (!escolhido.IsNullOrEmpty()) NumEdit1->SetValue(escolhido.AsDouble());
}

void TF_DigitacaoPedidoSelecionaRomaneio::B_SairClick(TObject* Sender) {
  const double numero = NumEdit1->Value();
  if (!ExisteRegistro(RomaneiosElegiveis() + "\n   AND R.SEQUENCIAL_ROMANEIO = :ROMANEIO",
                      {{"ROMANEIO", Variant(numero)}})) {
    MessageDlg("Atenção! Romaneio não encontrado.", mtInformation, {mbOK});
    return;
  }
  // The assembly screen open behind the dialog takes the list.
  if (F_AdicionaPedidoRomaneio != nullptr) {
    F_AdicionaPedidoRomaneio->sequencial_romaneio = TextoNumero(Variant(numero));
    F_AdicionaPedidoRomaneio->existe_romaneio = true;
  }
  cancela = false;
  TF_Single_Form5::B_SairClick(Sender);
}

void TF_DigitacaoPedidoSelecionaRomaneio::SpeedButton3Click(TObject* /*Sender*/) {
  cancela = true;
  Close();
}

}  // namespace korva::sales
