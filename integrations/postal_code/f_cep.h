#pragma once
// TF_CEP ("Pesquisa CEP"): addresses of customers and suppliers looked up in the postal-code
// service. Consulta finds the address of a postal code, copies it into Dados and keeps the ERP's
// city and postal-code tables in step; the dialog (Pesquisa) searches by state, city, street and
// district and lets the user pick one postal code.
#include <string>

#include "platform/data/data_source.h"
#include "platform/data/memory_dataset.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/menus.h"
#include "platform/ui/standard_controls.h"

namespace korva::integrations {

struct TDadosCEP {
  double IDCidade = 0;  // key of the city in korva_fin.cidade
  std::string CodigoMunicipio;
  std::string CEP;  // NNNNN-NNN
  std::string Endereco;
  std::string UF;
  std::string Municipio;
  std::string Bairro;
};

// The information line every call of the service carries: the database server's host, the
// client's host, the database's name, the operating-system user and the session user, read from
// the session of the library's shared connection; empty when nothing is read.
void InformacaoSessao(std::string& info);

class TF_CEP : public TForm {
  KORVA_COMPONENT(TF_CEP, TForm)

 public:
  explicit TF_CEP(TComponent* owner);

  // 0 found (Dados filled, tables in step), -1 not found or not in the form NNNNN-NNN, 9 any
  // failure (the service unreachable, a database error).
  int Consulta(const std::string& pCEP);
  // The dialog: -2 when closed without "&OK", else Consulta of the chosen row's postal code.
  int Pesquisa();
  void Inicializa();
  void SincronizaTabelas();

  void btnLocalizarClick(TObject* Sender);

  TDadosCEP Dados;

  TLabel* lblUf;
  TEdit* edtUf;
  TLabel* lblMunic;
  TEdit* edtMunic;
  TLabel* lblEnd;
  TEdit* edtEnd;
  TLabel* lblBairro;
  TEdit* edtBairro;
  TLabel* lblLimite;
  TCurrencyEdit* spnLimite;
  TLabel* lblResultados;
  TGridView* grdCep;
  TButton* btnOK;
  TButton* btnCancela;
  TButton* btnLocalizar;
  TPopupMenu* PopupMenu1;
  TMenuItem* Localizar1;
  TMenuItem* OK1;
  TMenuItem* Cancela1;
  data::MemoryDataSet mtCep;
  data::DataSource dsCep;
};

}  // namespace korva::integrations
