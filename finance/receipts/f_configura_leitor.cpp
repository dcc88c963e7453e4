#include "finance/receipts/f_configura_leitor.h"

#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/form_classes.h"

namespace korva::finance {

namespace {

const char* const kVelocidades[] = {"2400", "4800", "9600", "14400", "19200", "38400"};
const char* const kParidades[] = {"Nenhum", "Ímpar", "Par", "Marca", "Espaço"};
const char* const kBitsParada[] = {"1", "1.5", "2"};
const char* const kFluxos[] = {"Nenhum", "Hardware", "Software"};

TComboBox* Lista(TF_Configura_Leitor& dialogo, const std::string& name, const std::string& caption,
                 std::initializer_list<const char*> itens) {
  dialogo.Add<TLabel>("Label_" + name)->Caption = caption;
  TComboBox* combo = dialogo.Add<TComboBox>(name);
  combo->Style = csDropDownList;
  for (const char* item : itens) combo->Items.Add(item);
  return combo;
}

}  // namespace

KORVA_REGISTER_FORM_MADE(TF_Configura_Leitor, [](TComponent& owner) {
  static os::SerialSettings settings;
  return new TF_Configura_Leitor(&owner, settings);
});

TF_Configura_Leitor::TF_Configura_Leitor(TComponent* owner, os::SerialSettings& settings)
    : TFilter(owner), settings_(settings) {
  Caption = "Configuração do Leitor";
  Add<TLabel>("Label_EditPorta")->Caption = "Porta";
  EditPorta = Add<TEdit>("EditPorta");
  EditPorta->SetText(settings.port);
  ComboVelocidade = Lista(*this, "ComboVelocidade", "Velocidade",
                          {kVelocidades[0], kVelocidades[1], kVelocidades[2], kVelocidades[3], kVelocidades[4], kVelocidades[5]});
  ComboBitsDados = Lista(*this, "ComboBitsDados", "Bits de dados", {"5", "6", "7", "8"});
  ComboParidade = Lista(*this, "ComboParidade", "Paridade",
                        {kParidades[0], kParidades[1], kParidades[2], kParidades[3], kParidades[4]});
  ComboBitsParada = Lista(*this, "ComboBitsParada", "Bits de parada", {kBitsParada[0], kBitsParada[1], kBitsParada[2]});
  ComboFluxo = Lista(*this, "ComboFluxo", "Controle de fluxo", {kFluxos[0], kFluxos[1], kFluxos[2]});
  ComboVelocidade->SetItemIndex(ComboVelocidade->Items.IndexOf(std::to_string(settings.baudRate)));
  ComboBitsDados->SetItemIndex(settings.dataBits - 5);
  ComboParidade->SetItemIndex(static_cast<int>(settings.parity));
  ComboBitsParada->SetItemIndex(static_cast<int>(settings.stopBits));
  ComboFluxo->SetItemIndex(static_cast<int>(settings.flowControl));
}

void TF_Configura_Leitor::B_OKClick(TObject* Sender) {
  settings_.port = Trim(EditPorta->Text());
  if (ComboVelocidade->ItemIndex() >= 0) settings_.baudRate = StrToIntDef(ComboVelocidade->Text(), settings_.baudRate);
  if (ComboBitsDados->ItemIndex() >= 0) settings_.dataBits = ComboBitsDados->ItemIndex() + 5;
  if (ComboParidade->ItemIndex() >= 0) settings_.parity = static_cast<os::Parity>(ComboParidade->ItemIndex());
  if (ComboBitsParada->ItemIndex() >= 0) settings_.stopBits = static_cast<os::StopBits>(ComboBitsParada->ItemIndex());
  if (ComboFluxo->ItemIndex() >= 0) settings_.flowControl = static_cast<os::FlowControl>(ComboFluxo->ItemIndex());
  ModalResult = mrOk;
  TFilter::B_OKClick(Sender);
}

}  // namespace korva::finance
