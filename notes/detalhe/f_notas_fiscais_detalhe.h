#pragma once
// TF_NotasFiscaisDetalhe ("Detalhes Nota Fiscal"): the record editor in which a fiscal clerk
// corrects an issued outgoing note. It does not own the note row: its MainTable is the
// issued-notes list's MainTable, handed over by AlteraRegistro, and its header controls are bound
// to the list's data source; saving applies the list's cached updates with the list's update
// statement. The note's kind (DESC_ORIGEM) decides which item data set and tab it shows. The
// detail also offers the services the item editors call (through F_NotasFiscaisDetalhe).
//
// Parts: construction and the data sets (f_notas_fiscais_detalhe.cpp), showing a note
// (notas_fiscais_detalhe_show.cpp), saving and closing (notas_fiscais_detalhe_grava.cpp), the
// services to the item editors (notas_fiscais_detalhe_servicos.cpp).
#include <string>

#include "frame/bases/detail_grid5.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/data/stored_proc.h"
#include "platform/data/update_sql.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/pages.h"
#include "platform/ui/standard_controls.h"

namespace korva::notes {

class TF_NotasFiscais;

class TF_NotasFiscaisDetalhe : public TF_DetailGrid5 {
  KORVA_COMPONENT(TF_NotasFiscaisDetalhe, TF_DetailGrid5)

 public:
  TF_NotasFiscaisDetalhe(TComponent* owner, TF_NotasFiscais& lista);
  ~TF_NotasFiscaisDetalhe() override;

  // --- identity row and header (the fields' own rules live with the header's handlers) ---
  TPanel* Panel_Cabecalho;
  TDBEdit* DBEditEmpresa;          // CODIGO_EMPRESA, first focus field
  TDBText* DBTextEmpresa;          // RAZAO_SOCIAL
  TLabel* LabelParceiro;           // "Cliente" or "Fornecedor"
  TDBEdit* DBEditParceiro;         // CODIGO_CLIENTE or CODIGO_FORNECEDOR
  TDBText* DBTextParceiro;         // the partner's name
  TDBEdit* DBEditChaveAcesso;      // CHAVE_ACESSO_NFE
  TPanel* pnlNotaReferenciada;
  TDBEdit* DBEditEspecieReferenciada;  // ESPECIE_REFERENCIADA
  TDBEdit* DBEditIndice;           // CODIGO_INDICE
  TPanel* pnlPropriedadeRural;
  TDBEdit* DBEditPropriedadeRural; // ID_PROPRIEDADE_RURAL
  TDBText* DBTextPropriedadeRural; // DESCRICAO
  TGroupBox* gbObservacaoLivro;
  TDBMemo* DBMemoObservacaoLivro;  // OBSERVACAO_MANUAL_LIVRO

  // --- pages ---
  TPageControl* PageControl1;
  TTabSheet* TabCorpoNota;         // "Corpo da Nota"
  TTabSheet* TabItensFaturamento;  // sales items
  TTabSheet* TabItensAvulsa;       // service and manual items
  TTabSheet* TabItensDevolucao;    // return items
  TTabSheet* TabItensGado;         // cattle items
  TTabSheet* TabDescontos;
  TTabSheet* TabTributacao;
  TTabSheet* TabTransporte;        // "Trans&porte"
  TTabSheet* TabValores;           // "&Valores"
  TTabSheet* TabDocumentos;        // "Documentos Referenciados"

  TDBGrid* DBGridItensFaturamento;
  TSpeedButton* b_ModificaItemFaturamento;
  TDBGrid* DBGridItensAvulsa;
  TSpeedButton* b_ModificaItemAvulsa;
  TDBGrid* DBGridItensDevolucao;
  TSpeedButton* b_ModificaItemDevolucao;
  TDBGrid* DBGridItensGado;
  TSpeedButton* b_ModificaItemGado;
  TDBGrid* DBGridDesconto;
  TSpeedButton* b_ModificaDesconto;  // "Modi&fica"
  TDBGrid* DBGridTributacao;
  TSpeedButton* b_AdicionaTributacao;  // "A&diciona"
  TSpeedButton* b_ModificaTributacao;  // "Modifica"
  TSpeedButton* b_ExcluiTributacao;    // "E&xclui"
  TLabel* LabelFrete;              // "Base de Cálculo Frete" or "Valor Frete"
  TDBEdit* DBEditFrete;            // FRETE
  TDBEdit* DBEditValorTotal;       // VALOR_TOTAL
  TDBEdit* DBEditTotalProdutos;    // TOTAL_PRODUTOS
  TDBText* DBTextTotalDescontos;   // TOTAL_DESCONTOS of Q_Totais
  TDBGrid* DBGridDocumentos;

  // --- data sets ---
  data::Query Q_Parametros;
  data::Query Q_Item_Saida;
  data::DataSource DS_Item_Saida;
  data::UpdateSql Upd_Item_Saida;
  data::Query Q_Item_Servico;
  data::DataSource DS_Item_Servico;
  data::UpdateSql Upd_Item_Servico;
  data::Query Q_Item_Devolucao;
  data::DataSource DS_Item_Devolucao;
  data::UpdateSql Upd_Item_Devolucao;
  data::Query Q_Item_Gado;
  data::DataSource DS_Item_Gado;
  data::UpdateSql Upd_Item_Gado;
  data::Query Q_Desconto_Nota;
  data::DataSource DS_Desconto_Nota;
  data::UpdateSql Upd_Desconto_Nota;
  data::Query Q_Tributacao_Saida;
  data::DataSource DS_Tributacao_Saida;
  data::UpdateSql updtTributacao_Saida;
  data::Query Q_Totais;
  data::DataSource DS_Totais;
  data::Query Q_ModalidadeFrete;
  data::DataSource DS_ModalidadeFrete;
  data::Query Q_NotaSaidaDocumentos;
  data::DataSource DS_NotaSaidaDocumentos;
  data::Query Q_UF;
  data::Query QValidarUNMedida;
  data::StoredProc SP_CalculoIcms;

  // --- the form's state ---
  std::string v_calculo_faturamento;
  std::string Log_Korva;
  double utiliza_nfe = 0;
  bool alterou_tributacao = false;
  int valida_cfop = 0;
  double NFE_transferencia_icms = 0;

  // --- services to the item editors ---
  // True when ALTERAR_VALOR_NOTA of the user's korva_rh.funcionario row is 1.
  bool Usuario_Autorizado_Alterar_Notas();
  // The value rounded to Casas decimals, an exact half to the even digit (callers pass 2).
  double ArredondaValores(int Casas, double value);
  // Runs korva_mat.pkg_nota_entrada.calculoicms; the last six arguments go in and come back.
  void CalculoIcms(double p_descontos, double p_valor_mercadoria, double p_total_produtos,
                   double p_despesas_acessorias_nota, double p_valor_frete, double p_valor_ipi,
                   double p_tipo_tributacao_icms, bool p_atualiza_base, bool p_atualiza_valor_imposto,
                   double& p_aliquota_icms, double& p_reducao_icms, double& p_base_calculo_icms,
                   double& p_valor_desconto, double& p_despesas_acessorias_item, double& p_valor_icms_nfe);
  // 'O' when the PIS/COFINS situation requires a revenue nature, else 'N'.
  std::string obrigaNaturezaReceitaNTributada(const std::string& codigoSituacaoPisCofins);
  // An NCM missing from korva_fis.classificacao_fiscal: error message and silent abort.
  void validaNCM(const std::string& ncm);
  // Warns about the return's materials whose product unit differs from the material's.
  void validaUnidadeMedida(double ID_NOTA_DEVOLUCAO);

  // --- handlers ---
  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  void B_GravaClick(TObject* Sender) override;

 private:
  void construirConsultas();
  void construirCabecalho();
  void construirPaginas();
  // Opens a data set of the note with its SEQUENCIAL_NOTA_SAIDA (or ID_NOTA_DEVOLUCAO).
  void AbreDaNota(data::Query& query, const std::string& parametro, const std::string& campo);
  void MostraItens(TTabSheet* aba, data::Query& itens, TSpeedButton* modifica);
  void MostraPropriedadeRural(const std::string& ramo);
  bool ClienteComRelacionamento(int codigoTipoEntidade);
  void ValidarNota();

  TF_NotasFiscais& lista_;
};

// The note detail while the issued-notes list lives.
extern TF_NotasFiscaisDetalhe* F_NotasFiscaisDetalhe;

}  // namespace korva::notes
