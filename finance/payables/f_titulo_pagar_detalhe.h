#pragma once
// TF_Titulo_Pagar_Detalhe ("Título Pagar Detalhe"): the record editor of one payable, the current
// row of the payables list's Q_TituloPagar. The list creates it once and opens it for a new
// payable (NovoRegistro), for editing (AlteraRegistro), view-only, or to delete (ExcluiRegistro);
// saving posts, applies and commits the list's cached update (TF_DetailGrid2).
//
// This class holds the header of the payable and what the list and the payable record use of the
// editor: the editing-mode flag, the instalment button, the origin group, the company, species,
// emission-date and discount-date controls the record's checks focus or lock, and the cost lines
// whose presence enables the due-date limit.
#include <string>

#include "frame/bases/detail_grid2.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/standard_controls.h"

namespace korva::finance {

// Origin letters in the order of the items of RG_Origem ("Acadêmico" only with the academic module).
struct ItemOrigem {
  const char* caption;
  const char* valor;
};

class TF_Titulo_Pagar_Detalhe : public TF_DetailGrid2 {
  KORVA_COMPONENT(TF_Titulo_Pagar_Detalhe, TF_DetailGrid2)

 public:
  explicit TF_Titulo_Pagar_Detalhe(TComponent* owner);
  ~TF_Titulo_Pagar_Detalhe() override;

  // --- header ---
  TPanel* Panel_Cabecalho;
  TDBText* DBText_Chave;
  TDBEdit* DBEdit13;  // CODIGO_EMPRESA_LOCAL
  TSpeedButton* B_Local;
  TDBEdit* DBEdit20;  // CODIGO_EMPRESA
  TSpeedButton* b_Empresa;
  TDBEdit* DBEdit15;  // CODIGO_ESPECIE
  TSpeedButton* B_Especie;
  TDBEdit* DBEdit1;   // NUMERO_TITULO
  TDBEdit* DBEdit2;   // CODIGO_FORNECEDOR
  TSpeedButton* b_Fornecedor;
  TDBRadioGroup* RG_Origem;
  // --- "Documento" ---
  TDBEdit* DBDateEdit1;  // DATA_EMISSAO
  TDBEdit* DBDateEdit2;  // DATA_VENCIMENTO_ORIGINAL
  TDBEdit* DBDateEdit3;  // DATA_VENCIMENTO
  TDBEdit* DBEdit7;      // VALOR
  TDBEdit* AdrockDBCalcEdit4;  // DESCONTO
  TDBEdit* DBDateEdit4;  // DATA_DESCONTO
  // Generates instalments of the payable; the list enables it for a new payable only.
  TSpeedButton* b_parcela;

  // The cost lines of the payable (opened at show).
  data::Query Q_Custo_Titulo_Pagar;

  // --- public fields ---
  // True: full editing; False: the restricted editing of a vistado or approved payable.
  bool AtivaOuDesativa = true;
  bool v_nota_entrada_fechado = false;
  bool nao_gravou = false;
  bool AdiantamentoFornecedorDetalhe = false;

  // The data source of the list's payables query, to which the header is bound.
  void LigaTitulo(data::DataSource* DS_TituloPagar);

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  // While the list is showing and the payable's origin is "D" or "P", only "Outras Despesas"
  // (and "Folha Pagamento" as it is) stays selectable in the origin group.
  void desabilita_origem_avulso();
  // Index of the origin item with this letter; -1 when the group has none.
  int IndiceOrigem(const std::string& valor) const;
};

// The payable editor while the payables list exists.
extern TF_Titulo_Pagar_Detalhe* F_Titulo_Pagar_Detalhe;

}  // namespace korva::finance
