#pragma once
// TF_MsgRegraNaoLocalizada ("ATENÇÃO"): the notice the inbound-item form shows when its
// automatic lookup of the product's entry-tax rules did not find them all. It shows the item
// (entry date, category, product) and, for each missing rule, what that rule is looked up by, so
// that the user knows which rule to register. Everything comes from the current invoice of the
// inbound-invoice browser and the current item of the inbound-invoice detail.
#include <string>

#include "platform/ui/form.h"
#include "platform/ui/standard_controls.h"

namespace korva::purchasing {

class TF_MsgRegraNaoLocalizada : public TForm {
  KORVA_COMPONENT(TF_MsgRegraNaoLocalizada, TForm)

 public:
  explicit TF_MsgRegraNaoLocalizada(TComponent* owner);
  ~TF_MsgRegraNaoLocalizada() override;

  TPanel* pnlCabecalho;
  TLabel* lblMensagem;
  TGroupBox* gbItem;
  TLabel* txtDataEntrada;
  TLabel* txtCategoria;
  TLabel* txtProduto;

  TGroupBox* gbICMS;
  TLabel* txtUfOrigemICMS;
  TLabel* txtUfDestinoICMS;
  TLabel* txtNcmICMS;
  TLabel* txtNaturezaICMS;
  TLabel* txtEnquadramentoICMS;

  TGroupBox* gbIPI;
  TLabel* txtFornecedorIPI;
  TLabel* txtNcmIPI;

  TGroupBox* gbPISCOFINS;
  TLabel* txtFornecedorPISCOFINS;
  TLabel* txtNcmPISCOFINS;
  TLabel* txtEnquadramentoPISCOFINS;

  TPanel* pnlRodape;
  TButton* cxButton1;  // "OK"

  // Shows the frames of the missing rules with the current invoice and item, modally.
  void ChamaTela(bool FaltaICMS, bool FaltaIPI, bool FaltaPISCOFINS);
  void cxButton1Click(TObject* Sender);

 private:
  TLabel* Campo(TWinControl* parent, const std::string& name, const std::string& caption);
  void PreencheDados();
};

// The texts of an invoice's establishment nature and framing ("" for any other value).
std::string TextoNaturezaEstabelecimento(int natureza);
std::string TextoEnquadramento(int enquadramento);

// The notice while the item form shows it.
extern TF_MsgRegraNaoLocalizada* F_MsgRegraNaoLocalizada;

}  // namespace korva::purchasing
