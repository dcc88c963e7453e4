#pragma once
// TF_Nota_Entrada_Detalhe_Item_RegrasImposto ("Regras de Impostos de Entrada"): shows, read-only
// and side by side, the three automatic entry-tax rules applied to one inbound item (ICMS, IPI
// and PIS/COFINS), each as a vertical list of captioned values. The import screens create one
// viewer when they are created and open it on the rule ids of their current grid row.
#include <string>
#include <vector>

#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/form.h"
#include "platform/ui/standard_controls.h"

namespace korva::purchasing {

class TF_Nota_Entrada_Detalhe_Item_RegrasImposto : public TForm {
  KORVA_COMPONENT(TF_Nota_Entrada_Detalhe_Item_RegrasImposto, TForm)

 public:
  explicit TF_Nota_Entrada_Detalhe_Item_RegrasImposto(TComponent* owner);
  ~TF_Nota_Entrada_Detalhe_Item_RegrasImposto() override;

  // The rules shown (0: no rule applied).
  double vID_ParametroICMS = 0;
  double vID_ParametroIPI = 0;
  double vID_ParametroPISCOFINS = 0;

  TGroupBox* gbICMS;
  TGroupBox* gbIPI;
  TGroupBox* gbPISCOFINS;
  TPanel* pnlRodape;
  TButton* B_Sair;

  data::Query Q_ICMS;
  data::Query Q_IPI;
  data::Query Q_PISCOFINS;
  data::DataSource DS_ICMS;
  data::DataSource DS_IPI;
  data::DataSource DS_PISCOFINS;

  // Stores the three ids and shows the viewer modally; the form is closed when the user leaves.
  void ChamaTela(double ID_ParametroICMS, double ID_ParametroIPI, double ID_ParametroPISCOFINS);
  void FormShow(TObject* Sender);
  // The boxes share the form's width: a third of (width - 100) each for ICMS and IPI, the rest
  // for PIS/COFINS.
  void FormResize(TObject* Sender);
  void B_SairClick(TObject* Sender);

  // The value shown on the row of `field` in a box ("" without a rule or a row).
  std::string Valor(TGroupBox* box, const std::string& field) const;

 private:
  struct Linha {
    TGroupBox* box;
    std::string field;
    TDBText* texto;
  };
  // Adds the captioned rows of a box; a row with an empty caption is kept hidden.
  void Linhas(TGroupBox* box, data::DataSource& source,
              std::initializer_list<std::pair<const char*, const char*>> rows);
  std::vector<Linha> linhas_;
};

// The viewer the import screens open, replaced by each screen that creates one.
extern TF_Nota_Entrada_Detalhe_Item_RegrasImposto* F_Nota_Entrada_Detalhe_Item_RegrasImposto;
// Creates a new viewer (no owner of its own: the application frees it at exit), frees the one it
// replaces and stores it in F_Nota_Entrada_Detalhe_Item_RegrasImposto.
void CriaRegrasImposto();

}  // namespace korva::purchasing
