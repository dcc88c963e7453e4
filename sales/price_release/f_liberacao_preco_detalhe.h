#pragma once
// TF_LiberacaoPrecoDetalhe ("Detalhes da Liberação de Preço"): the editor of one price release,
// the current record of the release list's MainTable. From the list the user types agent,
// client, table, condition and product (the client's table and condition are suggested, the
// table price read, reductions beyond the user's bands warned of); from the order screen the
// release of one order item arrives in vLiberacaoTelaPedido and only the released price and
// "Forçar Venda Liberada" stay editable.
#include <string>
#include <vector>

#include "frame/bases/detail_grid5.h"
#include "platform/base/datetime.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/standard_controls.h"

namespace korva {

class TF_LiberacaoPreco;

// The release of one order item as the order screen hands it over.
struct TLiberacaoTelaPedido {
  double CODIGO_CLIENTE = 0;  // the client's entity code
  double CODIGO_EMPRESA = 0;
  double CODIGO_REPRESENTANTE = 0;  // the agent's entity code
  double SEQUENCIAL_TABELA_PRECO = 0;
  std::string NUMERO_TABELA;
  double CODIGO_PRODUTO = 0;
  double PRECO_ANTERIOR = 0;
  double PRECO_LIBERADO = 0;
  TDateTime DATA = 0;
  double COMISSAO = 0, ALTERA_COMISSAO = 0, PRECO_CUSTO_ANTERIOR = 0, PRECO_CUSTO_LIBERADO = 0;
  double ALTERA_PRECO_CUSTO = 0, VENDA_LIBERADA = 0, LIBERADO_PRECO_FORA_ALCADA = 0;
  double PESO_MINIMO_LIBERACAO = 0;
  double SEQUENCIAL_CONDICAO_PAGAMENTO = 0;
  std::string CODIGO_CONDICAO_PAGAMENTO;
  double SEQUENCIAL_ITEM_PEDIDO = 0;
};

class TF_LiberacaoPrecoDetalhe : public TF_DetailGrid5 {
  KORVA_COMPONENT(TF_LiberacaoPrecoDetalhe, TF_DetailGrid5)

 public:
  TF_LiberacaoPrecoDetalhe(TComponent* owner, TF_LiberacaoPreco& lista);

  TF_LiberacaoPreco& Lista;
  TPanel *Panel1, *Panel2, *Panel3;
  TDBEdit* DBEdit3;  // agent entity code
  TSpeedButton* SpeedButton2;
  TDBText* DBText3;
  TDBEdit* DBEdit1;  // client entity code
  TSpeedButton* SpeedButton8;
  TDBText* DBText1;
  TDBEdit* DBEdit5;  // table number
  TSpeedButton* SpeedButton3;
  TDBText* DBText5;
  TDBEdit* DBEdit6;  // condition code
  TSpeedButton* SpeedButton4;
  TDBText* DBText6;
  TDBEdit* DBEdit2;  // product code
  TSpeedButton* SpeedButton1;
  TDBText* DBText2;
  TDBEdit* AdrockDBDateTimeEdit1;  // "Data"
  TDBCheckBox* ckhLiberarRede;
  TDBEdit* DBEdit9;  // "Quantidade Prevista"
  TDBText* DBText4;  // "Preço Anterior"
  TLabel* Label_PrecoLiberado;
  TDBEdit* DBEdit4;  // "Preço Liberado"
  TDBCheckBox* AdrockDBCheckBox1;  // "Altera Comissão"
  TDBEdit* DBEdit7;
  TDBText* DBText8;
  TDBCheckBox* cxDBCheckBox1;  // "Altera Preço Custo"
  TDBEdit* DBEdit8;
  TDBCheckBox* DBChk_VendaLiberada;
  TDBText* DBText7;

  // Length 1 while the order screen drives the form.
  std::vector<TLiberacaoTelaPedido> vLiberacaoTelaPedido;

  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  void DBEdit3Exit(TObject* Sender);
  void DBEdit1Exit(TObject* Sender);
  void DBEdit5Exit(TObject* Sender);
  void DBEdit6Exit(TObject* Sender);
  void DBEdit2Exit(TObject* Sender);
  void AdrockDBDateTimeEdit1Exit(TObject* Sender);
  void DBEdit9Exit(TObject* Sender);
  void DBEdit4Exit(TObject* Sender);
  void SpeedButton2Click(TObject* Sender);
  void SpeedButton8Click(TObject* Sender);
  void SpeedButton3Click(TObject* Sender);
  void SpeedButton4Click(TObject* Sender);
  void SpeedButton1Click(TObject* Sender);
  void AdrockDBCheckBox1Click(TObject* Sender);
  void cxDBCheckBox1Click(TObject* Sender);

 private:
  bool Ativo = false;
  bool CondicaoAtiva = true;
  data::Field& Campo(const char* nome) const;
  bool EmEdicao() const;
  void CarregaLiberacaoPedido();
  void SugereTabelaCondicao();
  void SugereTabelaPreco();
  void SugereCondicaoPagamento();
  void AtivaCondicaoPagamento(bool enabled);
  void AtivaQuantidadePrevista(bool visible);
  // The commission or cost edit follows its check box.
  void AplicaAlteracao(TDBCheckBox* caixa, TDBEdit* edicao, const char* campo, bool foca);
  void TravaIdentificacao(bool travada);
};

extern TF_LiberacaoPrecoDetalhe* F_LiberacaoPrecoDetalhe;

}  // namespace korva
