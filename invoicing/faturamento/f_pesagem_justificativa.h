#pragma once
// TF_PesagemJustificativaDivergenciaCarregamento ("Justificativa Diferença de Peso"): the release
// of a truck weighing whose scale weight diverges from the load beyond the allowed band. The
// user who logged in to release writes a justification of at least 10 characters; "&Gravar"
// records the release on every load list of the weighing and mails it to that user's superiors
// with the company's mail settings.
#include <string>

#include "frame/forms/global_form.h"
#include "platform/base/datetime.h"
#include "platform/ui/edits.h"

namespace korva::invoicing {

// What the weighing check hands to the justification dialog.
struct TDadosJustificativa {
  double codigoEmpresa = 0;
  char tipo = 'P';         // 'P': load weight against the scale
  double idPesagem = 0;
  double pesagem1 = 0;     // net weight of the weighing
  double pesagem2 = 0;     // gross weight shipped on the weighing's load lists
  double diferenca = 0;
  double limiteMenor = 0;  // a positive number
  double limiteMaior = 0;
  std::string romaneio;    // the load-list numbers of the weighing
  TDateTime ultimaPesagem = 0;
  std::string placa;
  std::string strMensagem;  // the headline
  std::string usuario;      // the user who logged in to release
  std::string strJustificativa;  // the trimmed justification, set when the e-mail is built
};

class TF_PesagemJustificativaDivergenciaCarregamento : public TF_Single_Form {
  KORVA_COMPONENT(TF_PesagemJustificativaDivergenciaCarregamento, TF_Single_Form)

 public:
  explicit TF_PesagemJustificativaDivergenciaCarregamento(TComponent* owner);

  TSpeedButton* btnGravar;
  TPanel* pnlMensagemSuperior;
  TPanel* pnlColunas;
  TPanel* pnlLinhas;
  TPanel* pnlCol01;
  TPanel* pnlCol02;
  TPanel* pnlCol03;
  TPanel* pnlCol04;
  TPanel* pnlCol05;
  TPanel* pnlLin01;
  TPanel* pnlLin02;
  TPanel* pnlLin03;
  TPanel* pnlLin04;
  TPanel* pnlLin05;
  TLabel* lblJustifique;
  TMemo* memoJustificativa;
  // The e-mail body: an Oracle expression over :DATA, :USUARIO, :ROMANEIO, :DIFERENCA, :BALANCAO,
  // :CARREGAMENTO and :JUSTIFICATIVA that the database evaluates.
  TMemo* mmNotificacaoPeso;

  TDadosJustificativa dadosJustificativa;

  void FormShow(TObject* Sender) override;
  void FormResize(TObject* Sender);
  void btnGravarClick(TObject* Sender);

 private:
  // Mails the release to the releasing user's superiors; nothing when the company has no mail
  // settings or the user no superior with an address.
  void EnviaNotificacao();
};

}  // namespace korva::invoicing
