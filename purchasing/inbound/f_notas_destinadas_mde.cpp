#include "purchasing/inbound/f_notas_destinadas_mde.h"

#include "edoc/service/texto_leiaute.h"
#include "platform/base/datetime.h"
#include "platform/base/text.h"
#include "platform/ui/form_classes.h"

namespace korva::purchasing {

KORVA_REGISTER_FORM(TF_Notas_Destinadas_Mde);

TF_Notas_Destinadas_Mde::TF_Notas_Destinadas_Mde(TComponent* owner) : TFilter5(owner) {
  Caption = "Manifestação do Destinatário";
  SpeedButton2->Caption = "Envia";
  lblChaves = Add<TLabel>("lblChaves");
  lblChaves->Caption = "Chaves";
  Memo1 = Add<TMemo>("Memo1");
  Memo1->ReadOnly = true;
  lblDataEvento = Add<TLabel>("lblDataEvento");
  lblDataEvento->Caption = "Data Evento";
  cxDataEvento = Add<TDateEdit>("cxDataEvento");
  lblEvento = Add<TLabel>("lblEvento");
  lblEvento->Caption = "Evento";
  ComboBox1 = Add<TComboBox>("ComboBox1");
  ComboBox1->Style = csDropDownList;
  for (const char* evento : {"Conhecimento da Operação", "Confirmação da Operação", "Desconhecimento da Operação",
                             "Operação não realizada", "Desacordo"})
    ComboBox1->Items.Add(evento);
  lblJustificativa = Add<TLabel>("lblJustificativa");
  lblJustificativa->Caption = "Justificativa";
  Memo2 = Add<TMemo>("Memo2");
  lblFuso = Add<TLabel>("lblFuso");
  lblFuso->Caption = "Fuso";
  edFuso = Add<TEdit>("edFuso");
  edFuso->SetText("-03:00");
  OnCreate = [this](TObject* sender) { FormCreate(sender); };
}

void TF_Notas_Destinadas_Mde::FormCreate(TObject* /*Sender*/) {
  aberto_ = Now();
  cxDataEvento->SetDate(aberto_);
}

TDateTime TF_Notas_Destinadas_Mde::DataHoraEvento() const {
  const TDateTime aberto = aberto_ != 0 ? aberto_ : Now();
  const TDateTime dia = cxDataEvento->Date() != 0 ? DateOf(cxDataEvento->Date()) : DateOf(aberto);
  return dia + TimeOf(aberto);
}

std::string TF_Notas_Destinadas_Mde::Justificativa() const { return Trim(Memo2->Text()); }

std::string TF_Notas_Destinadas_Mde::RecusaDaJustificativa() const {
  const std::string justificativa = Justificativa();
  const int evento = ComboBox1->ItemIndex();
  const std::string nome = evento >= 0 ? ComboBox1->Items[evento] : std::string();
  const bool obrigatoria = evento == emNaoRealizada || evento == emDesacordo;
  if (!obrigatoria && (evento != emDesconhecimento || justificativa.empty())) return "";
  const int tamanho = Length(justificativa);
  if (tamanho < 15 || tamanho > 255)
    return "A justificativa de \"" + nome + "\" deve ter de 15 a 255 caracteres" +
           (obrigatoria ? std::string() : std::string(" quando informada")) + "! (informados: " +
           std::to_string(tamanho) + ")";
  if (const std::string recusado = edoc::CaractereForaDoLeiaute(justificativa); !recusado.empty())
    return "A justificativa de \"" + nome + "\" não pode conter " + recusado + "!";
  return "";
}

std::string TF_Notas_Destinadas_Mde::CodigoEvento() const {
  switch (ComboBox1->ItemIndex()) {
    case emConhecimento:
      return "2";
    case emConfirmacao:
    case emDesacordo:
      return "1";
    case emDesconhecimento:
      return "3";
    case emNaoRealizada:
      return "4";
    default:
      return "";
  }
}

}  // namespace korva::purchasing
