#pragma once
// TF_LiberacaoPrecoProduto ("Planilha de Liberação"): the prices of many products released at
// once for one agent, client, price table and payment condition over a period. The grid lists the
// default products (TF_LiberacaoPrecoProdutoPadrao keeps them) and the products already released
// for that combination; each row the user posts is checked against his release bands and written
// to korva_ven.liberacao_preco at once (Q_Atualiza, committed). The release list's "Planilha de
// Liberação" opens it modally.
#include <string>

#include "frame/forms/global_form5.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/data/update_sql.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/edits.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/lists.h"

namespace korva {

class TF_LiberacaoPrecoProduto : public TF_Single_Form5 {
  KORVA_COMPONENT(TF_LiberacaoPrecoProduto, TF_Single_Form5)

 public:
  explicit TF_LiberacaoPrecoProduto(TComponent* owner);

  TPanel* Panel2;  // the combination and the period
  TDBLookupComboBox* dblEmpresa;
  TEdit* NumEdit1;  // agent entity code
  TSpeedButton* SpeedButton2;
  TLabel* Label2;
  TEdit* NumEdit2;  // client entity code
  TSpeedButton* SpeedButton8;
  TLabel* Label5;
  TEdit* NumEdit3;  // table number
  TSpeedButton* SpeedButton3;
  TLabel* Label6;
  TEdit* NumEdit4;  // condition code
  TSpeedButton* SpeedButton4;
  TLabel* Label9;
  TDateEdit* AdrockDateTimeEdit1;  // from
  TDateEdit* AdrockDateTimeEdit2;  // to
  TCheckBox* CheckBox1;            // "Rede"
  TSpeedButton* b_execute;
  TSpeedButton* B_Adiciona;
  TSpeedButton* B_Exclui;
  TSpeedButton* b_produtos;
  TMenuItem* Execute1;
  TMenuItem* Incluir1;
  TMenuItem* Excluir1;
  TMenuItem* ProdutosPadrao1;
  TGridView* DTVProduto;
  TGridColumn* DTVProdutoCODIGO_PRODUTO;
  TGridColumn* DTVProdutoDESCRICAO;
  TGridColumn* DTVProdutoPESO_MINIMO_LIBERACAO;
  TGridColumn* DTVProdutoPRECO_ANTERIOR;
  TGridColumn* DTVProdutoPRECO_LIBERADO;
  TGridColumn* DTVProdutoVENDA_LIBERADA;
  TGridColumn* DTVProdutoALTERA_COMISSAO;
  TGridColumn* DTVProdutoCOMISSAO;
  TPanel* Panel1;  // the note of the focused "Forçar Venda Liberada" column

  data::Query QEmpresa{"Data_Base"};
  data::DataSource DS_Empresa;
  data::Query Q_Parametros{"Data_Base"};
  data::Query Q_PermissaoUsuario{"Data_Base"};
  data::Query Q_Entidade{"Data_Base"};
  // The grid's rows: edited in memory only, each posted row is written by Q_Atualiza.
  data::Query Q_Produtos{"Data_Base"};
  data::UpdateSql UPD_Produtos;
  data::DataSource DS_Produtos;
  data::Query Q_Atualiza{"Data_Base"};

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void B_SairClick(TObject* Sender) override;
  void FormKeyUp(TObject* Sender, Word& Key, TShiftState Shift);
  void b_executeClick(TObject* Sender);
  void dblEmpresaClick(TObject* Sender);
  void AdrockDateTimeEdit2Exit(TObject* Sender);
  void CheckBox1Click(TObject* Sender);
  void B_AdicionaClick(TObject* Sender);
  void B_ExcluiClick(TObject* Sender);
  void b_produtosClick(TObject* Sender);
  void NumEdit1Exit(TObject* Sender);
  void NumEdit2Exit(TObject* Sender);
  void NumEdit3Exit(TObject* Sender);
  void NumEdit4Exit(TObject* Sender);
  void SpeedButton2Click(TObject* Sender);
  void SpeedButton8Click(TObject* Sender);
  void SpeedButton3Click(TObject* Sender);
  void SpeedButton4Click(TObject* Sender);
  void DTVProdutoKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  // The product search of the row's code column.
  void DTVProdutoCODIGO_PRODUTOButtonClick(TObject* Sender, int AButtonIndex);
  void Q_ProdutosBeforeOpen(data::DataSet& DataSet);
  void Q_ProdutosAfterOpen(data::DataSet& DataSet);
  void Q_ProdutosAfterScroll(data::DataSet& DataSet);
  void Q_ProdutosAfterInsert(data::DataSet& DataSet);
  void Q_ProdutosBeforePost(data::DataSet& DataSet);

  // The sheet's combination: 0 until a valid one is chosen.
  double v_codigo_representante = 0;
  double v_codigo_cliente = 0;
  double v_sequencial_tabela_preco = 0;
  double v_sequencial_condicao_pagamento = 0;
  // The connection's company, written with every release whatever the combo shows.
  double v_codigo_empresa = 0;
  double v_variacao_unidade_vendida = 0;

 private:
  // Fills the row from its product code.
  void CarregaProdutoPlanilha();
  // The typed quantity of a table varying with the units sold prices the row.
  void QuantidadeAlterada();
  // The company of the combo (its first row when none is picked).
  Variant EmpresaCombo() const;
  void AbreParametros();
  bool LiberaQuantidadeNegociada() const;
  // The quantity column editable or not, with its caption and format.
  void AjustaColunaQuantidade();
  void AjustaExclusao();
  // Posts the row being typed; a row left unchanged or without product is dropped (posting the
  // latter would drop it).
  void GravaPendente();
  // Whether a reduction from `anterior` to `liberado` lies outside the user's grouped bands
  // (refused without the permission to release outside them).
  bool ForaDaAlcada(double anterior, double liberado);
  bool PermiteForaDaFaixa();
  void ReabreGrade();
  bool Editando() const;
};

}  // namespace korva
