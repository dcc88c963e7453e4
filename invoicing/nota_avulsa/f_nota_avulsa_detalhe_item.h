#pragma once
// TF_Nota_Avulsa_Detalhe_Item ("Detalhes Serviços"): the record editor of one item of a manual
// invoice. It has no data set of its own for the item: every data control is bound to the
// header's DS_Item_Servico and its MainTable is the header's Q_Item_Servico. The header creates
// it once (owner: the header) and opens it through NovoRegistro, AlteraRegistro or
// ExcluiRegistro. The item's taxes are derived here, in the client, from quantity, weight, unit
// price, discount and rates; nothing is posted here (the header posts and applies the row).
#include <string>

#include "frame/bases/detail_grid2.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/pages.h"
#include "platform/ui/standard_controls.h"

namespace korva::invoicing {

class TF_Nota_Avulsa;
class TF_Nota_Avulsa_Detalhe;

class TF_Nota_Avulsa_Detalhe_Item : public TF_DetailGrid2 {
  KORVA_COMPONENT(TF_Nota_Avulsa_Detalhe_Item, TF_DetailGrid2)

 public:
  TF_Nota_Avulsa_Detalhe_Item(TComponent* owner, TF_Nota_Avulsa_Detalhe& cabecalho, TF_Nota_Avulsa& lista);
  ~TF_Nota_Avulsa_Detalhe_Item() override;

  // --- above the pages ---
  TDBRadioGroup* AdrockDBRadioGroup1;  // TIPO: "Produto" 'P', "Serviço" 'S'
  TLabel* Label15;
  TDBEdit* DBEdit9;  // CODIGO_PRODUTO, or CODIGO_MATERIAL for a service
  TSpeedButton* b_produto;
  TDBMemo* DBMemo1;  // DESCRICAO
  TDBEdit* DBEdit11;  // CODIGO_UNIDADE_MEDIDA (disabled)
  TDBEdit* edtAlmoxarifado;
  TDBEdit* DBEdit2;   // QUANTIDADE
  TDBEdit* DBEdit7;   // PESO
  TDBEdit* DBEdit3;   // VALOR_UNITARIO
  TDBEdit* DBEditValorUnitarioPauta;  // VALOR_UNITARIO_PAUTA (read-only)
  TDBEdit* txtPercentualDesconto;     // DESCONTO_PERCENTUAL
  TDBEdit* txtValorDesconto;          // DESCONTO_VALOR
  TDBEdit* DBEdit16;  // VALOR_TOTAL
  TDBEdit* DBEditDespesasAcessorias;  // DESPESAS_ACESSORIAS (read-only)

  // --- pages ---
  TPageControl* PageControl1;
  TTabSheet* tsImpostos;
  TTabSheet* TabSheetExport;
  TTabSheet* tsPatrimonio;
  TTabSheet* TabSheetComplemento;
  TTabSheet* TabSheetNFSE;
  TPageControl* pcPatrimonio;
  TTabSheet* tbBens;
  TTabSheet* tsBaixa;
  TTabSheet* tsLocalizacao;

  // Single tax page.
  TDBEdit* DBEdit15;  // CODIGO_NATUREZA_OPERACAO
  TSpeedButton* b_NaturezaOperacao;
  TDBEdit* DBEditNCM;
  TPageControl* PageControlImpostos;
  TTabSheet* Tab_ICMS;
  TTabSheet* tbICMSST;
  TTabSheet* TabSheet1;
  TTabSheet* TabSheet2;
  TTabSheet* TabSheet3;
  TTabSheet* TabDIFAL;
  TDBEdit* DBEdit25;  // CODIGO_SITUACAO_TRIBUTARIA
  TDBEdit* DBEdit6;   // ICMS
  TDBEdit* DBEdit10;  // REDUCAO_BASE_ICMS
  TDBEdit* DBEditaliqdeson;  // ALIQUOTA_DESONERACAO
  TDBEdit* DBEditvldeson;    // VALOR_DESONERACAO
  TDBEdit* DBEdit4icmsdiferido;  // ICMS_DIFERIDO
  TDBEdit* DBEdit51;  // BASE_CALCULO_ICMS
  TDBEdit* DBEdit30;  // VALOR_ICMS_NFE
  TDBCheckBox* chkLiberadaBaseICMS;  // BASE_ICMS_MANUAL
  TPanel* Pn_TributacaoMonofasica;
  TDBEdit* edtAliquotaP;  // ALIQUOTA_ICMS_ST
  TDBEdit* edtAliquotaR;  // REDUCAO_BASE_ICMS_ST
  TDBEdit* DBEdit1;   // IPI
  TDBEdit* DBEdit13;  // IPI_VALOR
  TDBEdit* DBEdit32;  // ALIQUOTA_PERCENTUAL_PIS
  TDBEdit* DBEdit35;  // ALIQUOTA_PERCENTUAL_COFINS
  TDBEdit* DBEdt_ValorPIS;
  TDBEdit* DBEdt_ValorCOFINS;
  TDBCheckBox* chkLiberadaBasePIS;
  TDBCheckBox* chkLiberadaBaseCofins;

  // Complementary-note and IVA layout.
  TDBEdit* DBEdit46;  // CODIGO_NATUREZA_OPERACAO
  TPageControl* pcImpostosComplemento;
  TTabSheet* tsICMS;
  TTabSheet* tsICMS_ST;
  TTabSheet* tsIPI;
  TTabSheet* tsPIS;
  TTabSheet* tsCOFINS;
  TTabSheet* tsOutros;
  TTabSheet* tsIVA;
  TTabSheet* TabSheetDifal;
  TDBEdit* DBEdit47;  // CODIGO_SITUACAO_TRIBUTARIA
  TDBEdit* DBEdit21;  // ICMS
  TDBEdit* DBEdit19;  // BASE_CALCULO_ICMS
  TDBEdit* DBEdit20;  // VALOR_ICMS_NFE
  TDBEdit* edtAliquotaDesoneracao;  // ALIQUOTA_DESONERACAO
  TDBEdit* edtValorDesoneracao;     // VALOR_DESONERACAO
  TDBEdit* DBEdit22;  // BASE_CALCULO_ICMS_ST
  TDBEdit* DBEdit41;  // ALIQUOTA_ICMS_ST
  TDBEdit* DBEdit42;  // REDUCAO_BASE_ICMS_ST
  TDBEdit* DBEdit48;  // SITUACAO_TRIBUTARIA_IPI
  TDBEdit* DBEdit38;  // IPI
  TDBEdit* DBEdit37;  // BASE_CALCULO_IPI
  TDBEdit* DBEdit39;  // IPI_VALOR
  TDBEdit* DBEdit29;  // SITUACAO_TRIBUTARIA_PIS
  TDBEdit* DBEdit44;  // ALIQUOTA_PERCENTUAL_PIS
  TDBEdit* DBEdit31;  // BASE_CALCULO_PIS
  TDBEdit* DBEdit33;  // VALOR_PIS_NFE
  TDBEdit* DBEdit40;  // SITUACAO_TRIBUTARIA_COFINS
  TDBEdit* DBEdit45;  // ALIQUOTA_PERCENTUAL_COFINS
  TDBEdit* DBEdit34;  // BASE_CALCULO_COFINS
  TDBEdit* DBEdit36;  // VALOR_COFINS_NFE
  TDBCheckBox* chkLiberadaBaseICMS2;    // BASE_ICMS_MANUAL
  TDBCheckBox* chkLiberadaBasePIS2;     // BASE_PIS_MANUAL
  TDBCheckBox* chkLiberadaBaseCofins2;  // BASE_COFINS_MANUAL
  TDBEdit* edtBaseCalculo;   // BASE_CALCULO_ICMS of the IVA page
  TDBEdit* edtValorImposto;  // VALOR_ICMS_NFE of the IVA page

  // Electronic service note.
  TDBEdit* DBEditBaseISS;  // ISS

  // --- data ---
  data::Query Q_ConfigKorva;
  data::Query Q_Categoria;
  // The customer's ICMS indicator (1 contributor, 2 exempt, 9 not a contributor) and whether it
  // is a final consumer.
  data::Query Q_Entidade;

  // --- working fields ---
  std::string campoDesconto;
  double new_peso = 0, old_peso = 0, new_quantidade = 0, old_quantidade = 0, new_unitario = 0, old_unitario = 0;
  std::string old_produto, old_cfop;
  int v_lancar_item_valor_total = 0;
  int v_nota_complementar = 0;
  double nota_servico_eletronica = 0;
  int v_controle_patrimonial = 0;
  std::string operacao_controle_patrimonial;
  std::string v_operacao;
  std::string metodo_pis_cofins;
  double valorTotalProdutosNota = 0;
  double v_base_cheia = 0;
  int V_SomaIpiBaseCalculoIcms = 0;
  double vicmsDiferidoGrupoICMS = 0, V_aliquota_ICMS = 0;
  int v_grupo_icms_possui_excecao_base_pis_cofins = 0, v_grupo_icms_deduz_icms_base_pis = 0,
      v_grupo_icms_deduz_icms_base_cofins = 0, v_grupo_icms_deduz_fecp_base_pis = 0,
      v_grupo_icms_deduz_fecp_base_cofins = 0;
  int v_empresa_deduz_icms_pis = 0, v_empresa_deduz_icms_cofins = 0, v_empresa_deduz_fecp_base_pis = 0,
      v_empresa_deduz_fecp_base_cofins = 0;
  int V_PossuiResolucaoSefaz_33 = 0;
  bool V_CSTTributacaoMonofasica = false;
  double old_aliquota_desoneracao = 0, old_reducao_base_icms = 0;

  // Total, discount, expenses share, IPI, ICMS, PIS, COFINS and interstate-difference base from
  // quantity or weight and unit price.
  void Valor_Total();
  // Items entered by total value: unit price, discount, expenses share and IPI value from the
  // typed total.
  void Valor_Unitario();
  // Two decimals, halves up (see Truncar in nota_avulsa_valores.h).
  double Truncar(double Valor) const;
  // The item's relief value.
  void CalculaValorDesoneracao();
  // Two decimals to nearest, halves to even.
  double RedondaValores(int Casas, double Vr) const;
  // A money value rounded by the database: whole units for a company of the country 5860 writing
  // in its national currency, else two decimals.
  double ArredondaMoedaNota(double valor);

  // Looks up a product (or, for a service item, a service material) and writes its code.
  void b_produtoClick(TObject* Sender);

  void FormShow(TObject* Sender) override;
  void B_GravaClick(TObject* Sender) override;
  void FormKeyPress(TObject* Sender, char& Key) override;

 private:
  void construirCabecalho();
  void construirImpostos();
  void construirComplemento();
  void ligarSaidas();
  void ligarPesquisas();
  // Runs Valor_Unitario or Valor_Total as the category enters its items.
  void Recalcula();
  // True while the header's Q_Item_Servico is being inserted or edited.
  bool Editando() const;
  void LeCategoria();
  // The interstate-difference base after a change of quantity, weight or price.
  void BaseDIFAL();
  TDBEdit* Campo(TWinControl* parent, const std::string& name, const std::string& field);
  TDBCheckBox* Marca(TWinControl* parent, const std::string& name, const std::string& field);

  data::Query& item() const;
  double valor(const char* campo) const;
  void grava(const char* campo, double valor);

  TF_Nota_Avulsa_Detalhe& cabecalho_;
  TF_Nota_Avulsa& lista_;
};

// The item form of the manual-invoice header while it exists.
extern TF_Nota_Avulsa_Detalhe_Item* F_Nota_Avulsa_Detalhe_Item;

}  // namespace korva::invoicing
