#pragma once
// The barcode types of a bank (korva_fin.tipo_codbar) and their field layouts
// (korva_fin.config_boleto): TF_TipoCodBar ("Tipo de CodBar") edits one type of the bank editor
// with its fields, grouped by kind (bar code, typed line); TF_Config_Boleto ("Detalhes Pagamento
// Eletrônico") edits one field: which column of a payment-modality row takes the characters at a
// position of the boleto's bar code or typed line.
#include "frame/bases/detail_grid2.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/data/update_sql.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/standard_controls.h"

namespace korva::finance {

class TF_Banco_Detalhe;
class TF_Config_Boleto;

// True when `campo` names a column of korva_fin.titulo_pagar_modalidade.
bool CampoModalidadeValido(const std::string& campo);

class TF_TipoCodBar : public TF_DetailGrid2 {
  KORVA_COMPONENT(TF_TipoCodBar, TF_DetailGrid2)

 public:
  TF_TipoCodBar(TComponent* owner, TF_Banco_Detalhe& banco);
  ~TF_TipoCodBar() override;

  TDBText* DBTextCodigo;           // "Código": ID_TIPO_CODBAR
  TDBEdit* DBEditDescricao;        // "Descrição": DESCRICAO
  TDBCheckBox* DBCheckBoxPadrao;   // "Padrão": CODIGO_BARRA_PADRAO
  TSpeedButton* B_Adiciona;
  TSpeedButton* B_Modifica;
  TSpeedButton* B_Exclui;
  data::Query Q_Config_Boleto;
  data::UpdateSql UpdQ_Config_Boleto;
  data::DataSource DS_Config_Boleto;
  TGridView* cxGridConfigBoleto;

  TF_Config_Boleto* EditorCampo() const { return campo_; }

  void FormShow(TObject* Sender) override;
  // Adiciona, Modifica and Exclui of the fields.
  void ChamaCadastroConfigBoleto(TObject* Sender);
  // Reopens the type's fields and expands their groups.
  void AbreCampos();

 private:
  void Q_Config_BoletoNewRecord(data::DataSet& DataSet);
  void Q_Config_BoletoBeforePost(data::DataSet& DataSet);
  TF_Banco_Detalhe& banco_;
  TF_Config_Boleto* campo_ = nullptr;
};

class TF_Config_Boleto : public TF_DetailGrid2 {
  KORVA_COMPONENT(TF_Config_Boleto, TF_DetailGrid2)

 public:
  TF_Config_Boleto(TComponent* owner, TF_TipoCodBar& tipo);

  TDBEdit* DBEditOrdem;      // "Ordem": ORDEM
  TDBEdit* DBEditCampo;      // "Campo": NOME_CAMPO
  TSpeedButton* B_Campo;     // hint "Pesquisa Proprietário"
  TDBEdit* DBEditDescricao;  // "Descrição": DESCRICAO
  TDBEdit* DBEditPosicao;    // "Posição": POSICAO
  TDBEdit* DBEditTamanho;    // "Tamanho": TAMANHO
  TDBRadioGroup* rgTipo;     // " Tipo ": TIPO

  void DBEditCampoExit(TObject* Sender);
  void B_CampoClick(TObject* Sender);

 private:
  TF_TipoCodBar& tipo_;
};

}  // namespace korva::finance
