#pragma once
// TF_Banco_Detalhe ("Detalhes do Banco"): the editor of one bank of the banks list. Its header
// (code, name, web page, correspondent bank) is locked on a bank with a homologated boleto
// configuration. Pages: "Pagamento Eletrônico" (payment file settings), "Tipos de Códigos de
// Barra" (barcode types, each edited in TF_TipoCodBar and copied to another bank with
// TF_Copia_Config_Boleto), "Cheque" (print positions, one small dialog per element), "Extrato
// Bancário" (statement history map, edited in TF_Banco_Detalhe_Extrato_Bancario) and "Produtos
// Financeiros" (links written at once, apart from saving the bank).
#include <string>

#include "frame/bases/detail_grid2.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/data/update_sql.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/edits.h"
#include "platform/ui/pages.h"
#include "platform/ui/standard_controls.h"

namespace korva::finance {

class TF_Banco;
class TF_TipoCodBar;
class TF_Banco_Detalhe_Extrato_Bancario;

class TF_Banco_Detalhe : public TF_DetailGrid2 {
  KORVA_COMPONENT(TF_Banco_Detalhe, TF_DetailGrid2)

 public:
  TF_Banco_Detalhe(TComponent* owner, TF_Banco& lista);
  ~TF_Banco_Detalhe() override;

  // Header.
  TDBEdit* DBEdit1;                 // "Banco": CODIGO_BANCO
  TDBEdit* DBEdit2;                 // "Nome": NOME
  TDBEdit* DBEdit3;                 // "Página Web": HOME_PAGE
  TDBCheckBox* DBCheckBox1;         // "Banco Correspondente": BANCO_CORRESPONDENTE
  TPageControl* PageControl1;

  // "Pagamento Eletrônico".
  TTabSheet* TabPagamentoEletronico;
  TDBEdit* DBEditRemessa;           // "Gera Remessa": REMESSA_PAGAMENTO_ELETRONICO
  TDBEdit* DBEditRetorno;           // "Processa Retorno": RETORNO_PAGAMENTO_ELETRONICO
  TDBLookupComboBox* cbLeiaute;     // "Leiaute": LEIAUTE_PAGFOR
  TDBEdit* DBEditISPB;              // "Codigo ISPB": CODIGO_ISPB
  TDBEdit* DBEditVersaoLayout;      // "Versão Layout Arquivo": VERSAO_LEIAUTE_ARQUIVO_PAGFOR
  TDBEdit* DBEditDensidade;         // "Densidade Gravação Remessa": DENSIDADE_GRAVACAO_PAGFOR
  TDBEdit* DBEditNumeroInicial;     // "Número Inícial Remessa": NUMERO_INICIAL_REMESSA_PAGFOR
  data::Query Q_Leiaute;
  data::DataSource DS_Leiaute;

  // "Tipos de Códigos de Barra".
  TTabSheet* TabTiposCodBar;
  data::Query Q_TipoCodBar;
  data::UpdateSql UpdQ_TipoCodBar;
  data::DataSource DS_TipoCodBar;
  TDBGrid* DBGridTipoCodBar;
  TLabel* LabelPadrao;              // legend "Código de Barra Padrão"
  TSpeedButton* B_AdicionaTipo;
  TSpeedButton* B_ModificaTipo;
  TSpeedButton* B_ExcluiTipo;
  TSpeedButton* B_CopiaTipo;        // "&Copia"
  TPopupMenu* PopupTipoCodBar;

  // "Cheque".
  TTabSheet* TabCheque;
  TDBEdit* DBEditQuantidadeLinhas;  // "Quantidade Linhas"
  TDBEdit* DBEditLargura;           // "Largura"
  TDBEdit* DBEditDigitoImpressora;  // "Digito Impressora"
  TDBEdit* DBEditQuantidadeCheques; // "Quantidade Cheques"
  TSpeedButton* B_ChequeValor;      // "&R$ 1.234,78"
  TSpeedButton* B_ChequeExtenso1;   // first line of the amount in words
  TSpeedButton* B_ChequeExtenso2;   // second line of the amount in words
  TSpeedButton* B_ChequeNominal;    // "No&me da Empresa"
  TSpeedButton* B_ChequeData;       // "C&idade, Dia de Mês "
  TSpeedButton* B_ChequeAno;        // "&Ano"
  TSpeedButton* B_ChequeVencimento; // "&Vencimento"

  // "Extrato Bancário".
  TTabSheet* TabExtratoBancario;
  data::Query Q_HistConcBanco;
  data::UpdateSql UpdQ_HistConcBanco;
  data::DataSource DS_HistConcBanco;
  TDBGrid* DBGridExtrato;
  TSpeedButton* B_AdicionaExtrato;  // "&Adiciona"
  TSpeedButton* B_ModificaExtrato;  // "&Modifica"
  TSpeedButton* B_ExcluiExtrato;    // "&Exclui"
  TPopupMenu* PopupExtrato;

  // "Produtos Financeiros".
  TTabSheet* TabProdutosFinanceiros;
  data::Query Q_ProdutoFinanceiro;
  data::UpdateSql UpdQ_ProdutoFinanceiro;
  data::DataSource DS_ProdutoFinanceiro;
  TDBGrid* DBGridProdutos;
  TSpeedButton* B_AdicionaProduto;  // "Adiciona"
  TSpeedButton* B_ExcluiProduto;    // "Exclui"

  TF_Banco& Lista() const { return lista_; }
  TF_TipoCodBar* EditorTipo() const { return tipo_; }
  TF_Banco_Detalhe_Extrato_Bancario* EditorExtrato() const { return extrato_; }
  // CODIGO_BANCO of the list's current bank.
  Variant CodigoBanco() const;

  void FormShow(TObject* Sender) override;
  void DBEdit1Exit(TObject* Sender);
  void DBEditISPBKeyPress(TObject* Sender, char& Key);
  // Barcode types.
  void B_AdicionaTipoClick(TObject* Sender);
  void B_ModificaTipoClick(TObject* Sender);
  void B_ExcluiTipoClick(TObject* Sender);
  void B_CopiaTipoClick(TObject* Sender);
  void Q_TipoCodBarNewRecord(data::DataSet& DataSet);
  void Q_TipoCodBarBeforePost(data::DataSet& DataSet);
  // Statement history map.
  void B_AdicionaExtratoClick(TObject* Sender);
  void B_ModificaExtratoClick(TObject* Sender);
  void B_ExcluiExtratoClick(TObject* Sender);
  void Q_HistConcBancoNewRecord(data::DataSet& DataSet);
  void Q_HistConcBancoBeforePost(data::DataSet& DataSet);
  // Financial products.
  void B_AdicionaProdutoClick(TObject* Sender);
  void B_ExcluiProdutoClick(TObject* Sender);

  // Reopens the bank's barcode types, statement entries and financial products.
  void AbreTiposCodBar();
  void AbreHistoricos();
  void AbreProdutos();

 private:
  void CriaCabecalho();
  void CriaPaginaPagamento();
  void CriaPaginaTiposCodBar();
  void CriaPaginaCheque();
  void CriaPaginaExtrato();
  void CriaPaginaProdutos();
  // Saves a bank being edited or inserted and leaves it in edit, so that its pages can write rows
  // of their own that refer to it.
  void GravaEmEdicao();
  // True when one of the bank's accounts (or an account named as correspondent by one) has a
  // homologated boleto configuration.
  bool PossuiHomologacao(const Variant& codigoBanco) const;

  TF_Banco& lista_;
  TF_TipoCodBar* tipo_ = nullptr;
  TF_Banco_Detalhe_Extrato_Bancario* extrato_ = nullptr;
};

}  // namespace korva::finance
