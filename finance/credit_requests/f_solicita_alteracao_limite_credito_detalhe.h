#pragma once
// TF_Solicita_Alteracao_Limite_Credito_Detalhe ("Detalhes Solicitação de Limite de Crédito"): the
// editor of one credit-limit request, the current row of the request list's MainTable, beside
// the client's credit situation (limit, category tolerance, order limit, debit, pending orders
// and balance, for the client and for its network through the head office). An approved request
// can no longer be changed; a request of an existing row keeps its client.
#include <string>

#include "frame/bases/detail_grid5.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/standard_controls.h"

namespace korva {

class TF_Solicita_Alteracao_Limite_Credito;

class TF_Solicita_Alteracao_Limite_Credito_Detalhe : public TF_DetailGrid5 {
  KORVA_COMPONENT(TF_Solicita_Alteracao_Limite_Credito_Detalhe, TF_DetailGrid5)

 public:
  TF_Solicita_Alteracao_Limite_Credito_Detalhe(TComponent* owner, TF_Solicita_Alteracao_Limite_Credito& lista);

  TF_Solicita_Alteracao_Limite_Credito& Lista;
  TDBEdit* DBE_Codigo;  // "Cliente": CODIGO_CLIENTE
  TSpeedButton* B_ProcuraCliente;
  TLabel* lblCGC;          // "CNPJ " / "CPF "
  TDBEdit* DBE_CGC;        // read only
  TLabel* lblRazaoSocial;  // "Razão Social " / "Nome "
  TDBEdit* DBE_RazaoSocial;
  TDBEdit* DBE_NomeFantasia;
  TDBEdit* DBE_LimiteSolicitado;  // "Limite Solicitado": VALOR_SOLICITADO
  TDBMemo* DBM_Motivo;            // "Motivo": MOTIVO, 128 characters
  TGroupBox* gbEstaSolicitacao;   // "Esta Solicitação"
  TDBText* DBT_Situacao;
  TDBText* DBT_Usuario;
  TDBText* DBT_DataSituacao;
  TDBText* DBT_UsuarioAprovacao;
  TDBText* DBT_Origem;
  TGroupBox* gbSituacaoCliente;  // "Situação do Cliente"
  TLabel* lblColunaRede;         // "Rede"
  TLabel* lblDescricaoSituacao;
  // One row per caption: the client's value and the network's.
  struct Linha {
    TLabel* Titulo;
    TLabel* Cliente;
    TLabel* Rede;
  };
  Linha LimiteCredito, ToleranciaCategoria, LimitePedido, Debito, PedidosPendentes, Saldo;

  data::Query Q_Situacao_Cliente{"Data_Base"};
  data::Query Q_Cliente{"Data_Base"};

  // A new request of `ACodigoCliente` from `AOrigem` ("PD" from the order), shown modally on the
  // list's data set with "&Novo" and the client locked.
  void DadosCliente(const std::string& AOrigem, double ACodigoCliente);

  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  void DBE_CodigoExit(TObject* Sender);
  void B_ProcuraClienteClick(TObject* Sender);

 private:
  void AplicaTipoPessoa(const std::string& tipoPessoa);
  void AbreSituacaoCliente(const Variant& cliente);
  void TravaCliente(bool travado);
  // DadosCliente's client and origin, applied when the editor shows.
  struct Pedido {
    std::string origem;
    double cliente = 0;
  };
  bool dadosPendentes_ = false;
  Pedido pedido_;
};

}  // namespace korva
