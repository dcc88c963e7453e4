#pragma once
// TF_Nota_Entrada_Detalhe_Item_Novo ("Detalhes Item Entrada"): the record editor of one item of
// an inbound invoice. It has no data set of its own: it edits the detail's Q_Item_Entrada. The
// detail creates it once, without owner, and frees it. It holds the item's material, warehouse,
// CFOP, quantity, prices and discount; the item's discount edits follow the invoice's discount,
// and the invoice takes a discount only while its items have none. Saving posts the detail's row,
// whose events write it and refresh the invoice.
#include <string>

#include "frame/bases/detail_grid2.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/lists.h"
#include "platform/ui/pages.h"

namespace korva::purchasing {

class TF_Nota_Entrada_Detalhe_Novo;

class TF_Nota_Entrada_Detalhe_Item_Novo : public TF_DetailGrid2 {
  KORVA_COMPONENT(TF_Nota_Entrada_Detalhe_Item_Novo, TF_DetailGrid2)

 public:
  TF_Nota_Entrada_Detalhe_Item_Novo(TComponent* owner, TF_Nota_Entrada_Detalhe_Novo& detalhe);
  ~TF_Nota_Entrada_Detalhe_Item_Novo() override;

  TPanel* pnlItem;
  TDBEdit* CODIGO_MATERIAL;
  TSpeedButton* b_fornecedor;       // material lookup
  TDBEdit* CODIGO_ALMOXARIFADO;
  TSpeedButton* b_almoxarifado;     // warehouse lookup
  TEdit* Edit1;                     // the supplier's code of the material
  TDBEdit* DBEdit18;                // CODIGO_NATUREZA_OPERACAO (CFOP)
  TDBEdit* QUANTIDADE;
  TDBEdit* VALOR_UNITARIO_ITEM;
  TDBEdit* VALOR_MERCADORIA;
  TPanel* pnlDesconto;
  TDBEdit* PERCENTUAL_DESCONTO_ITEM;
  TDBEdit* VALOR_DESCONTO_ITEM;

  // Sums the discounts of the invoice's items other than `item` (all when it is 0) plus
  // `descontoItem`: the detail's discount field is enabled (white) only while that sum is 0, else
  // disabled (grey); with `grava` "S" the sum is written into the invoice's DESCONTOS. True when
  // the invoice's discount field stays enabled.
  bool configurarCampoDesconto(double item, double descontoItem, const std::string& grava);

  // The item's CFOP exit: a CFOP typed must exist and be of entry operations ('E'); otherwise
  // the message, the focus back on the field and a silent abort.
  void DBEdit18Exit(TObject* Sender);

  // --- average unit cost (nota_entrada_item_custo_medio.cpp) ---
  TDBEdit* DBEdit10;  // VALOR_UNITARIO, "Custo Médio Unitário", always disabled
  // The invoices of a complement chain and the items of one material on one of them.
  data::Query Q_NF_Complementar;
  data::Query Q_NF_Origem;
  data::Query Q_NF_Item;
  // The item's VALOR_UNITARIO before and after the last recomputation.
  double Custo_medio_unit_old = 0;
  double Custo_medio_unit_new = 0;
  // Recomputes the edited item's average unit cost VALOR_UNITARIO (the costs of the material over
  // the invoice's complement chain divided by the quantity nearest the chain's origin), after
  // copying the invoice's company and totals into the row. Only while MainTable is open and in
  // edit or insert.
  void Valor_Unitario(TObject* Sender);
  // The cost of one item row: goods and IPI, shares of the invoice's expenses and discount, its
  // freight, ST and DIFAL, less the credited taxes. Recomputes the edited item's DIFAL first.
  double CustoItemNota(data::DataSet& item);
  // The discounts given on the items of `item`'s invoice, `item`'s own as the row holds it.
  double DescontosDosItens(data::DataSet& item);
  // The edited item's DIFAL form, base and value, as the server computes them.
  void CalculaDifAliquotaItem();
  // With asset control: the asset's depreciation base VALOR_BASE_DEPRECIACAO_BEM := the average
  // unit cost less the unit CIAP credit, unless a base is set and neither the unit value, the
  // purchase quantity, the CIAP value nor the average unit cost changed.
  void Base_Depreciacao_Bem();
  // The cost recomputed, then the frame's save and close.
  void B_GravaClick(TObject* Sender) override;

  // --- what the item's posting checks read and set (nota_entrada_item_verificacoes.cpp,
  //     nota_entrada_item_impostos.cpp, nota_entrada_item_patrimonio.cpp) ---
  TDBEdit* DBEdit13;  // QUANTIDADE_CONVERSAO, "Quantidade Compra"
  TDBEdit* DBEdit19;  // QUANTIDADE_CAIXA, "Quantidade Caixas / Peças"
  TDBEdit* DBTxtQdtEstoque;  // QUANTIDADE_UND, "Quantidade Estoque"
  TDBEdit* edtNotaRemessa;  // NOTA_REMESSA, the remittance note the item returns
  TDBCheckBox* cbTipoAplicacao;  // APLICACAO_DIRETA, "Aplicação Direta"
  TPanel* pnlTributacao;  // "Tributação": PIS/COFINS credit base and type
  TDBEdit* DBEdit49;  // CODIGO_BASE_CREDITO
  TDBEdit* descricao_Base_credito;  // DESCRICAO_BASE_CREDITO
  TDBEdit* DBEdit50;  // CODIGO_TIPO_CREDITO
  TDBEdit* descricao_tipo_credito;  // DESCRICAO_TIPO_CREDITO
  TPageControl* PageControl4;  // the item's taxes
  TTabSheet* tsICMS;
  TTabSheet* tsICMSST;
  TTabSheet* tsIPI;
  TTabSheet* tsPISCOFINS;
  TDBEdit* DBEdit20;  // CODIGO_SITUACAO_TRIBUTARIA
  TDBEdit* ICMS;
  TDBEdit* REDUCAO_ICMS;
  TDBEdit* BASE_CALCULO_ICMS;
  TDBEdit* VALOR_ICMS_NFE;
  TDBEdit* ICMS_DIFERIDO;
  TDBEdit* ALIQUOTA_ICMS_INTERNO;
  TDBEdit* BASE_CALCULO_ICMS_ST;
  TDBEdit* ALIQUOTA_ICMS_ST;
  TDBEdit* ALIQUOTA_REDUCAO_ICMS_ST;
  TDBEdit* VALOR_ICMS_ST;
  TDBLookupComboBox* cbFormatoICMSSTRetido;  // FORMATO_ICMS_ST_RETIDO
  TDBEdit* BASE_CALCULO_ICMS_ST_RETIDO;
  TDBEdit* ALIQUOTA_ICMS_ST_RETIDO;
  TDBEdit* ALIQUOTA_RED_ICMS_ST_RETIDO;
  TDBEdit* VALOR_ICMS_ST_RETIDO;
  TDBEdit* DBEdit38;  // SITUACAO_TRIBUTARIA_IPI
  TDBEdit* IPI;
  TDBEdit* VALOR_IPI_NFE;
  TDBEdit* DBEdit51;  // SITUACAO_TRIBUTARIA_PIS
  TDBEdit* ALIQUOTA_PERCENTUAL_PIS;
  TDBEdit* VALOR_PIS_NFE;
  TDBEdit* ALIQUOTA_PERCENTUAL_COFINS;
  TDBEdit* VALOR_COFINS_NFE;
  TPageControl* PageControl1;  // the item's lower tabs
  TTabSheet* tsPatrimonio;     // "Patrimônio"
  TDBEdit* DBEditCodigoBem;    // CODIGO_BEM, the existing asset of a return from repair
  TSpeedButton* b_CodigoBem;
  TDBCheckBox* cbGerarCIAP;    // GERAR_CIAP_BEM, "Gerar CIAP"
  TDBEdit* DBValorCredito;     // VALOR_BASE_CIAP_BEM, "Valor ICMS Unitário"
  TTabSheet* tsImportacao;     // "Importação"
  TPageControl* pgcImportacao;
  TTabSheet* tsDeclaracaoImportacao;  // "Declaração de Importação"
  TTabSheet* tsValoresImportacao;     // "Valores"
  TTabSheet* tsIntermediador;         // "Intermediador"
  TDBRadioGroup* rgTipoDI;            // TIPO_DI
  TDBEdit* NUMERO_DI;
  TDBEdit* DATA_REGISTRO_DI;
  TDBEdit* DBEdtExportador;           // CODIGO_FORNECEDOR_EXPORTADOR
  TDBEdit* DBEdit66;                  // UF_DESEMBARACO, "UF Desembaraço"
  TDBEdit* LOCAL_DESEMBARACO;
  TDBEdit* DATA_DESEMBARACO;
  TDBEdit* BASE_CALCULO_IMPORTACAO;
  TDBEdit* DESPESAS_ADUANEIRAS;
  TDBEdit* IOF;
  TDBRadioGroup* rgTipoIntermediador;  // IMPORT_TIPO_INTERMEDIADOR 1, 2, 3
  TLabel* lblIntermediador;
  TDBEdit* DBIntermediador;            // IMPORT_ID_ENTIDADE_INTER
  TSpeedButton* b_Intermediador;

  // The invoice's entry category as the form reads it (NOTA_COMPLEMENTO, NOTA_TRANSFERENCIA_ICMS,
  // CONTROLE_PATRIMONIAL, OPERACAO_CONTROLE_PATRIMONIAL, IMPORTACAO, POSSUI_REGIME_ESPECIAL …).
  data::Query Q_Categoria;
  // The item's batches converted to the material's unit (QUANTIDADE; null without batches).
  data::Query Q_TotalLote;
  // One asset by :CODIGO_BEM (ID_BEM, DESCRICAO …).
  data::Query Q_Bem;
  // The item's CIAP parcels (TOTAL_PARCELAS: their sum).
  data::Query Q_CiapBem;
  data::Query Q_FormatoICMSSTRetido;
  data::DataSource DS_FormatoICMSSTRetido;

  int controle_patrimonial = 0;
  char vOperacaoControlePatrimonial = 0;  // 'A', 'R', 'T'; 0 without asset control
  bool ClickAdiciona = false;             // a batch was added by the button
  bool validaBaseCiap = false;            // the parcel check runs once the form has shown
  bool executaVerificaSituacao = true;
  bool vImpostoEntradaAutomatico = false;
  double aliq_New = 0;
  int V_Codigo_TipoTributacao = 0, V_Diferimento = 0, V_CodigoTipoReducao = 0;
  int V_CodigoTipoTributacao = -1;
  std::string V_CodigoSituacaoTributaria;
  std::string sit_trib_Old, sit_trib_New, sit_trib_pis_cofins_old, sit_trib_pis_cofins_new, sitTribIPIOld,
      sitTribIPINew;
  std::string codBemNew;

  // The show steps the item's checks depend on: the category read again, the asset and import
  // tabs by the category, the batch flag cleared and the CIAP parcel check armed.
  void FormShow(TObject* Sender) override;
  // Leaving: the CIAP parcels must add up; unsaved changes are saved, kept (Cancel) or discarded,
  // and discarding the changes of an item whose cost is split per item needs the split to pass.
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  // Reopens Q_Categoria for the invoice's category and takes its asset control and operation.
  void AbreCategoria();
  // The CIAP parcels of the item's asset add up to its credit (false after the message).
  bool validaSomaParcelaCIAPBem();
  // Deletes the item's CIAP parcels and commits.
  void excluirCiapItem(double sequencialItemEntrada);
  // The asset carrying the item's initial code takes the item's asset data.
  void atualizaDadosBemPatrimonio();
  // The assets of the item being inserted; true when there is nothing to create.
  bool GerarBem();
  // ID_BEM of the company's asset with that code; 0 when none.
  double buscaIdBem(double codigoBem, double codigoEmpresa);
  // Reopens Q_TotalLote for the current item.
  void AbreTotalLote();
  // Recomputes the item's ICMS, IPI, PIS/COFINS and ISS figures from its three tax situations;
  // each flag lets one base or value be rewritten (pergunta is accepted and not read).
  void verifica_situacao(const std::string& situacao_icms, const std::string& situacao_ipi,
                         const std::string& situacao_pis_cofins, bool pergunta, bool atualiza_base,
                         bool atualiza_valor_imposto, bool atualiza_base_ipi, bool atualiza_valor_ipi,
                         bool atualiza_base_pis_cofins, bool atualiza_base_iss, bool atualiza_valor_pis,
                         bool atualiza_valor_cofins, bool atualiza_valor_iss, bool atualiza_valor_desoneracao);
  // The ICMS situation typed: the situation must be registered (its check leaves the rate and
  // value fields in the state it allows) and the item's taxes and average unit cost follow it.
  void DBEdit20Enter(TObject* Sender);
  void DBEdit20Exit(TObject* Sender);
  // True when the invoice's category is neither an import nor a complement note.
  bool BuscaBaseICMS();
  // The item's DIFAL computed again once the item is complete (material, fiscal classification,
  // CFOP and ICMS situation), while it is edited on an invoice open for changes.
  void RecalculaDifalItem();
  // The cost-credit boxes follow the tax situations.
  void SincronizaCreditosCusto(int tipoIcms, int substituicao, int incideCustoMedio, int tipoPisCofins, int tipoIpi);
  int LiminarExcluiICMSBasePis(double codigoFornecedor);
  // The supplier's court injunction takes the stated ICMS (and the poverty fund) out of the
  // PIS/COFINS bases.
  void DeduzICMSBasePisCofins(double frete, double descontoRateado, double despesasRateadas, double mercadoria);

 private:
  void construirCustoMedio();

  void construirVerificacoes();

  TF_Nota_Entrada_Detalhe_Novo& detalhe_;
};

// The item form while the detail exists.
extern TF_Nota_Entrada_Detalhe_Item_Novo* F_Nota_Entrada_Detalhe_Item_Novo;

}  // namespace korva::purchasing
