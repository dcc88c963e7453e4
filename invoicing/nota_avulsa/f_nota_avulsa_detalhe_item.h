#pragma once
// TF_Nota_Avulsa_Detalhe_Item ("Detalhes Serviços"): the record editor of one item of a manual
// invoice. It has no data set of its own for the item: every data control is bound to the
// header's DS_Item_Servico and its MainTable is the header's Q_Item_Servico. The header creates
// it once (owner: the header) and opens it through NovoRegistro, AlteraRegistro or
// ExcluiRegistro. The item's taxes are derived here, in the client: the product entry fills the
// defaults of the product, its fiscal classification, the ICMS group line, the customer and the
// company; the tax-situation rules open, close and clear the tax edits; and every change of
// quantity, weight, price, discount or rate recomputes the figures. Nothing of the item is posted
// here (the header posts and applies the row); asset links and export references are written as
// each is confirmed, after the item row was saved.
#include <memory>
#include <string>

#include "frame/bases/detail_grid2.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/data/update_sql.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/pages.h"
#include "platform/ui/standard_controls.h"

namespace korva::invoicing {

class TF_Nota_Avulsa;
class TF_Nota_Avulsa_Detalhe;
class TF_Nota_Avulsa_Detalhe_item_exportacao;
class TF_NotaAvulsaDetalheItemExportacaoRemessa;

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
  TDBText* DBTextUnidade;  // UNIDADE_MEDIDA
  TDBEdit* edtAlmoxarifado;  // CODIGO_ALMOXARIFADO
  TSpeedButton* btnAlmoxarifadoEstoque;
  TDBText* DBTextAlmoxarifado;  // DESCRICAO_ALMOXARIFADO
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

  // Page "Impostos" of the Brazilian layout.
  TDBEdit* DBEdit15;  // CODIGO_NATUREZA_OPERACAO
  TSpeedButton* b_NaturezaOperacao;
  TDBText* DBTextNaturezaOperacao;  // DESCRICAO_NATUREZA_OPERACAO
  TDBEdit* DBEditNCM;  // CODIGO_NCM
  TPageControl* PageControlImpostos;
  TTabSheet* Tab_ICMS;
  TTabSheet* tbICMSST;
  TTabSheet* TabSheet1;
  TTabSheet* TabSheet2;
  TTabSheet* TabSheet3;
  TTabSheet* TabDIFAL;
  // ICMS.
  TDBEdit* DBEdit25;  // CODIGO_SITUACAO_TRIBUTARIA
  TSpeedButton* b_situacao;
  TDBText* DBText14;  // DESCRICAO_SITUACAO_TRIBUTARIA
  TDBRadioGroup* cxDBRadioGroup2;  // MODALIDADE_ICMS: "Sim" 1, "Não" 3
  TLabel* Label11;
  TDBEdit* DBEdit6;   // ICMS
  TLabel* Label12;
  TDBEdit* DBEdit10;  // REDUCAO_BASE_ICMS
  TLabel* Label80DESON;
  TDBEdit* DBEditaliqdeson;  // ALIQUOTA_DESONERACAO
  TLabel* Label80;
  TLabel* Label81vlwd;
  TDBEdit* DBEditvldeson;  // VALOR_DESONERACAO
  TDBEdit* DBEdit4icmsdiferido;  // ICMS_DIFERIDO
  TLabel* Label90;
  TDBEdit* DBEdit51;  // BASE_CALCULO_ICMS
  TLabel* Label84;
  TDBEdit* DBEdit50;  // VALOR_ICMS_NFE
  TDBCheckBox* chkLiberadaBaseICMS;  // BASE_ICMS_MANUAL
  TPanel* Pn_TributacaoMonofasica;
  TDBEdit* BEdt_qBCMonoReten;    // QBCMONORETEN
  TDBEdit* BEdt_adRemICMSReten;  // ADREMICMSRETEN
  TDBEdit* Edt_vICMSMonoReten;   // VICMSMONORETEN
  TDBEdit* Edt_qBCMonoRet;       // QBCMONORET
  TDBEdit* Edt_adRemICMSRet;     // ADREMICMSRET
  TDBEdit* Edt_vICMSMonoRet;     // VICMSMONORET
  // ICMS ST: with credit use and retained earlier.
  TDBCheckBox* cxBaseICMS;    // BASE_ICMS_ST_MANUAL
  TDBEdit* edtBaseC;          // BASE_CALCULO_ICMS_ST
  TDBEdit* edtAliquotaR;      // REDUCAO_BASE_ICMS_ST
  TDBEdit* edtAliquotaP;      // ALIQUOTA_ICMS_ST
  TDBEdit* edtValor;          // VALOR_ICMS_ST
  TDBLookupComboBox* cxFormato;  // FORMATO_ICMS_ST_RETIDO
  TDBEdit* edtBaseCS;         // BASE_CALCULO_ICMS_ST_RETIDO
  TDBEdit* edtAliquotaRS;     // ALIQUOTA_RED_ICMS_ST_RETIDO
  TDBEdit* edtAliquotaS;      // ALIQUOTA_ICMS_ST_RETIDO
  TDBEdit* edtValorS;         // VALOR_ICMS_ST_RETIDO
  // IPI.
  TDBEdit* DBEdit18;  // SITUACAO_TRIBUTARIA_IPI
  TSpeedButton* SpeedButton4;
  TDBText* DBTextSituacaoIPI;  // DESCRICAO_SITUACAO_IPI
  TDBEdit* DBEdit1;   // IPI
  TDBEdit* DBEditBaseIPI;  // BASE_CALCULO_IPI (computed)
  TDBEdit* DBEdit13;  // IPI_VALOR
  // PIS/COFINS: one situation for both.
  TDBEdit* DBEdit43;  // SITUACAO_TRIBUTARIA_PIS
  TSpeedButton* SpeedButton7;
  TDBText* DBTextSituacaoPIS;  // DESCRICAO_SITUACAO_PIS
  TDBEdit* DBEdit44;  // ALIQUOTA_PERCENTUAL_PIS
  TDBEdit* DBEdt_BaseCalculoPIS;  // BASE_CALCULO_PIS
  TDBEdit* DBEdt_ValorPIS;        // VALOR_PIS_NFE
  TDBCheckBox* chkLiberadaBasePIS;  // BASE_PIS_MANUAL
  TDBEdit* DBEdit45;  // ALIQUOTA_PERCENTUAL_COFINS
  TDBEdit* DBEdt_BaseCalculoCOFINS;  // BASE_CALCULO_COFINS
  TDBEdit* DBEdt_ValorCOFINS;        // VALOR_COFINS_NFE
  TDBCheckBox* chkLiberadaBaseCofins;  // BASE_COFINS_MANUAL
  // Other taxes.
  TDBEdit* DBEditINSS;  // INSS
  TDBEdit* DBEditIRRF;  // IRRF
  TDBEdit* DBEditISS;   // ISS
  // DIFAL.
  TDBEdit* Db_BaseCalcUFTermino1;  // BASE_CALCULO_ICMS_UF_DESTINO
  TDBEdit* DBEditAliqInterna1;     // ALIQ_ICMS_INTERNA_UF_DESTINO
  TDBEdit* DBEditAliqReducao1;     // ALIQ_INT_REDUCAO_DEST_DIFAL
  TDBEdit* DBEditAliqInter1;       // ALIQUOTA_ICMS_INTER
  TDBEdit* DBEditPartilha1;        // PERCENTUAL_ICMS_INTER_PART
  TDBEdit* DBEditFCP1;             // PERCENTUAL_COMBATE_POBREZA
  TDBEdit* DBEditValorFCP1;        // VALOR_COMBATE_POBREZA
  TDBEdit* DBEditValorDestino1;    // VALOR_ICMS_INTER_UF_DESTINO
  TDBEdit* DBEditValorRemetente1;  // VALOR_ICMS_INTER_UF_REM
  TButton* btnCalculoDifal1;

  // Page "Exportação".
  TDBEdit* DBEditDrawback;  // NUMERO_DRAWNBACK
  TPageControl* pgExportacao;
  TTabSheet* tbNotaEntrada;
  TTabSheet* tbNotaSaidaRef;
  TDBGrid* grdNotaEntrada;
  TSpeedButton* btnincluiNEEXP;
  TSpeedButton* btnAlteraItemExp;
  TSpeedButton* btnexcluiItemExp;
  TDBGrid* grdNotaSaida;
  TSpeedButton* btnAddNFRemessaLote;
  TSpeedButton* btnAlterarSaidaRef;
  TSpeedButton* btnExcluirRemessaLote;

  // Page "Patrimônio".
  TPageControl* pcPatrimonio;
  TTabSheet* tbBens;
  TTabSheet* tsBaixa;
  TTabSheet* tsLocalizacao;
  TDBGrid* grdAdiantamento;
  TSpeedButton* B_AdicionaAdiantamento;
  TSpeedButton* B_ExcluiAdiantamento;
  TDBEdit* DBEdit26;  // ID_TIPO_BAIXA_BEM
  TSpeedButton* SpeedButton1;
  TDBText* DBTextTipoBaixa;  // DESC_TIPO_BAIXA
  TDBMemo* DBMemoBaixa;      // OBSERVACAO_BAIXA_BEM
  TDBEdit* DBEdit27;  // CODIGO_OBJETO_CUSTO_BEM
  TSpeedButton* SpeedButton5;
  TDBText* DBTextObjetoCusto;  // DESC_OBJETO_CUSTO
  TDBEdit* DBEdit28;  // ID_LOCAL_BEM
  TSpeedButton* SpeedButton3;
  TDBText* DBTextLocal;  // DESC_LOCAL
  TDBEdit* DBEdit8;   // RESPONSAVEL_BEM
  TSpeedButton* SpeedButton6;
  TDBMemo* DBMemoLocalizacao;  // OBSERVACAO_LOCAL_BEM

  // Page "Impostos" of the complementary-note and IVA layout.
  TDBEdit* DBEdit46;  // CODIGO_NATUREZA_OPERACAO
  TSpeedButton* B_CFOPComplemento;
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
  TSpeedButton* SpeedButton8;
  TDBEdit* DBEdit21;  // ICMS
  TDBEdit* DBEdit30;  // REDUCAO_BASE_ICMS
  TDBEdit* DBEdit19;  // BASE_CALCULO_ICMS
  TDBEdit* DBEdit20;  // VALOR_ICMS_NFE
  TDBCheckBox* chkLiberadaBaseICMS2;  // BASE_ICMS_MANUAL
  TLabel* lblAliquotaDesoneracao;
  TDBEdit* edtAliquotaDesoneracao;  // ALIQUOTA_DESONERACAO
  TLabel* lblPercentualDesoneracao;
  TLabel* lblValorDesoneracao;
  TDBEdit* edtValorDesoneracao;  // VALOR_DESONERACAO
  TDBRadioGroup* cxDBRadioGroup1;  // MODALIDADE_ICMS_ST: "Sim" 1, "Não" 3
  TDBEdit* DBEdit22;  // BASE_CALCULO_ICMS_ST
  TDBEdit* DBEdit41;  // ALIQUOTA_ICMS_ST
  TDBEdit* DBEdit42;  // REDUCAO_BASE_ICMS_ST
  TDBEdit* DBEdit23;  // VALOR_ICMS_ST
  TDBEdit* DBEdit48;  // SITUACAO_TRIBUTARIA_IPI
  TSpeedButton* SpeedButton9;
  TDBEdit* DBEdit38;  // IPI
  TDBEdit* DBEdit37;  // BASE_CALCULO_IPI
  TDBEdit* DBEdit39;  // IPI_VALOR
  TDBEdit* DBEdit29;  // SITUACAO_TRIBUTARIA_PIS
  TSpeedButton* b_situacao_pis;
  TDBEdit* DBEdit32;  // ALIQUOTA_PERCENTUAL_PIS
  TDBEdit* DBEdit31;  // BASE_CALCULO_PIS
  TDBEdit* DBEdit33;  // VALOR_PIS_NFE
  TDBCheckBox* chkLiberadaBasePIS2;  // BASE_PIS_MANUAL
  TDBEdit* DBEdit40;  // SITUACAO_TRIBUTARIA_COFINS
  TSpeedButton* b_situacao_cofins;
  TDBEdit* DBEdit35;  // ALIQUOTA_PERCENTUAL_COFINS
  TDBEdit* DBEdit34;  // BASE_CALCULO_COFINS
  TDBEdit* DBEdit36;  // VALOR_COFINS_NFE
  TDBCheckBox* chkLiberadaBaseCofins2;  // BASE_COFINS_MANUAL
  TDBEdit* DBEditINSS2;  // INSS
  TDBEdit* DBEditIRRF2;  // IRRF
  TDBEdit* DBEditISS2;   // ISS
  // IVA: the taxation code (rubro) in place of a CST.
  TDBEdit* edtRubro;  // CODIGO_SITUACAO_TRIBUTARIA
  TSpeedButton* btnRubro;
  TDBText* DBTextRubro;  // DESCRICAO_SITUACAO_TRIBUTARIA
  TDBEdit* edtInciso;  // IVA_INCISO
  TDBEdit* edtAliquota;  // ICMS
  TDBEdit* edtBaseCalculo;   // BASE_CALCULO_ICMS
  TDBEdit* edtValorImposto;  // VALOR_ICMS_NFE
  // DIFAL.
  TDBEdit* Db_BaseCalcUFTermino2;  // BASE_CALCULO_ICMS_UF_DESTINO
  TDBEdit* DBEditAliqInterna2;
  TDBEdit* DBEditAliqReducao2;
  TDBEdit* DBEditAliqInter2;
  TDBEdit* DBEditPartilha2;
  TDBEdit* DBEditFCP2;
  TDBEdit* DBEditValorFCP2;
  TDBEdit* DBEditValorDestino2;
  TDBEdit* DBEditValorRemetente2;
  TButton* btnCalculoDifal2;

  // Page "Impostos" of an electronic service note.
  TDBEdit* DBEditBaseCalculoISS;  // BASE_CALCULO_ISS
  TDBEdit* DBEditBaseISS;         // ISS
  TDBEdit* DBEditValorISS;        // VALOR_ISS

  // --- data ---
  data::Query Q_ConfigKorva;
  // The customer's (or supplier's) ICMS indicator (1 contributor, 2 exempt, 9 not a contributor),
  // whether it is flagged a non-contributor and whether it is a final consumer.
  data::Query Q_Entidade;
  // The items of the electronic note a complementary note refers to.
  data::Query Q_ImpostosNotaComplemento;
  // The PIS/COFINS rule of METODO_B for the item.
  data::Query Q_parametros_pis_cofins;
  data::Query Q_ICMSST;
  data::DataSource DS_ICMSST;
  data::Query Q_Bens;
  data::UpdateSql UPD_Bens;
  data::DataSource DS_Bens;
  data::Query Q_ItemExportacao;
  data::UpdateSql Upd_ItemExportacao;
  data::DataSource DS_ItemExportacao;
  data::Query Q_ItemExportacaoSaida;
  data::UpdateSql upt_ItemExportacaoSaida;
  data::DataSource ds_ItemExportacaoSaida;

  // --- working fields ---
  std::string campoDesconto;
  double new_peso = 0, old_peso = 0, new_quantidade = 0, old_quantidade = 0, new_unitario = 0, old_unitario = 0;
  std::string old_produto, old_cfop;
  std::string situacaoTributariaICMSAnterior;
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
  // Relief and tax-situation state.
  int V_PossuiResolucaoSefaz_33 = 0;
  int V_CodigoTipoTributacao = 0;
  int V_Diferimento = 0;
  int V_CodigoTipoReducao = 0;
  double V_AliquotaBeneficioFiscal = 0, V_ReducaoBeneficioFiscal = 0;
  std::string V_CodigoSituacaoTributaria;
  std::string V_CodigoAjusteIcmsDesonerado;
  int V_exige_beneficio_fiscal_icms = 0;
  double old_aliquota_desoneracao = 0, old_reducao_base_icms = 0;
  // Single-phase fuel taxation state.
  int V_TributacaoMonofasica = 0;
  bool V_CSTTributacaoMonofasica = false;
  double V_AliquotaAdRemICMS = 0, V_AliquotaReducaoAdRemICMS = 0, V_AliquotaAdRemICMSRetencao = 0,
         V_AliquotaICMSDiferido = 0, V_AliquotaDestino = 0, V_AliquotaAdRemICMSRetidoAnteriormente = 0,
         V_IndiceMistura = 0;
  int V_MotivoReducaoAdRem = 9;
  double old_adRemICMSReten = 0, old_adRemICMSRet = 0;

  // --- values (f_nota_avulsa_detalhe_item_valores.cpp) ---
  // Total, discount, expenses share, IPI, ICMS, PIS, COFINS and interstate-difference base from
  // quantity or weight and unit price.
  void Valor_Total();
  // Items entered by total value: unit price, discount, expenses share and IPI value from the
  // typed total.
  void Valor_Unitario();
  // Two decimals, halves up (see Truncar in nota_avulsa_valores.h).
  double Truncar(double Valor) const;
  // The item's relief value: rate x value for SUFRAMA customers and public bodies, else the
  // relief under the fiscal benefit.
  void CalculaValorDesoneracao();
  // Two decimals to nearest, halves to even.
  double RedondaValores(int Casas, double Vr) const;
  // A money value rounded by the database: whole units for a company of the country 5860 writing
  // in its national currency, else two decimals.
  double ArredondaMoedaNota(double valor);

  // --- tax-situation rules (f_nota_avulsa_detalhe_item_situacao.cpp) ---
  // Opens, closes and clears the tax edits by the four situation codes.
  void verifica_situacao(const std::string& ICMS, const std::string& IPI, const std::string& PIS,
                         const std::string& COFINS);
  // The relief edits are shown when the note's company reports ICMS relief.
  void ConfiguraCamposDesoneracao();
  // The edits of the single-phase panel by the last two digits of the CST.
  void HabilitaCamposMonofasicos(const std::string& cst);
  void DBEdit25Enter(TObject* Sender);
  void DBEdit25Exit(TObject* Sender);
  void DBEdit18Exit(TObject* Sender);
  void DBEdit43Exit(TObject* Sender);
  void DBEdit29Exit(TObject* Sender);
  void DBEdit40Exit(TObject* Sender);
  void DBEdit15Enter(TObject* Sender);
  void DBEdit15Exit(TObject* Sender);

  // --- ICMS group, single-phase fuel, relief and interstate difference ---
  // (f_nota_avulsa_detalhe_item_grupo_icms.cpp, f_nota_avulsa_detalhe_item_difal.cpp)
  void CarregaDeducoesPisCofins();
  void CarregaBeneficioFiscalICMS();
  bool EmpresaPossuiBeneficioICMS(const std::string& cst, double empresa);
  void CarregaTributacaoMonofasica();
  void ExibeTributacaoMonofasica(bool visivel);
  double QuantidadeTributavelMonofasica();
  void CalculaICMSMonofasico();
  double ValorOperacaoDesoneracao();
  void CalculaDesoneracaoBeneficio();
  void FormaDifalConsumidorFinal(std::string& forma);
  void CalculaDIFAL();
  void btnCalculoDifal1Click(TObject* Sender);
  void HabilitaAbaDIFAL();
  void TabDIFALShow(TObject* Sender);

  // --- product entry and tax defaults (f_nota_avulsa_detalhe_item_produto.cpp) ---
  // Checks the typed product or service code and fills SEQUENCIAL_PRODUTO.
  bool ValidaProdutoServico();
  // PIS and COFINS defaults of METODO_B.
  void parametros_pis_cofins_metodo_b();
  // The CFOP of the ICMS group lines for the note (0 when none).
  double NaturezaOperacaoGrupoIcms(bool por_produto, double sequencial_nota_saida);
  // The tax figures of the referenced electronic note's item.
  void CopiaImpostosNotaReferenciada(const std::string& codigo_produto);
  void DBEdit9Enter(TObject* Sender);
  void DBEdit9Exit(TObject* Sender);
  void AdrockDBRadioGroup1Click(TObject* Sender);

  // --- base edits, ISS and IVA layout (f_nota_avulsa_detalhe_item_bases.cpp) ---
  void HabilitaLiberacaoBases();
  void HabilitaDescontoItem();
  // ISS base and value of an item of an electronic service note.
  void CalculaISSItem();
  // Switches the pages between the Brazilian and the IVA layout.
  void ExibeLayoutIVA(bool ativo);
  void edtRubroExit(TObject* Sender);
  void btnRubroClick(TObject* Sender);

  // --- stock location, fixed assets and export references ---
  // (f_nota_avulsa_detalhe_item_patrimonio.cpp, f_nota_avulsa_detalhe_item_exportacao.cpp)
  void btnAlmoxarifadoEstoqueClick(TObject* Sender);
  void edtAlmoxarifadoExit(TObject* Sender);
  void B_AdicionaAdiantamentoClick(TObject* Sender);
  void B_ExcluiAdiantamentoClick(TObject* Sender);
  void ConfiguraAbaExportacao();
  void pgExportacaoChange(TObject* Sender);
  void btnincluiNEEXPClick(TObject* Sender);
  void btnAlteraItemExpClick(TObject* Sender);
  void btnexcluiItemExpClick(TObject* Sender);
  void btnAddNFRemessaLoteClick(TObject* Sender);
  void btnAlterarSaidaRefClick(TObject* Sender);
  void btnExcluirRemessaLoteClick(TObject* Sender);
  // Refuses (message and silent abort) while the referenced quantities differ from the item's.
  void ValidaQuantidadeExportada();
  // The two reference editors (owner: this form).
  TF_Nota_Avulsa_Detalhe_item_exportacao* DetalheExportacao() const { return exportacao_; }
  TF_NotaAvulsaDetalheItemExportacaoRemessa* DetalheRemessa() const { return remessa_; }

  // --- look-ups (f_nota_avulsa_detalhe_item_pesquisa.cpp) ---
  // Looks up a product (or, for a service item, a service material) and writes its code.
  void b_produtoClick(TObject* Sender);

  // --- the form ---
  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  void B_GravaClick(TObject* Sender) override;
  void B_NovoClick(TObject* Sender) override;
  void FormKeyPress(TObject* Sender, char& Key) override;

 private:
  void construirCabecalho();
  void construirImpostos();
  void construirImpostosICMS();
  void construirImpostosOutros();
  void construirExportacaoEPatrimonio();
  void construirComplemento();
  void construirComplementoOutros();
  void construirDados();
  void ligarSaidas();
  void ligarSituacoes();
  void ligarGrupoIcms();
  void ligarDifal();
  void ligarProduto();
  void ligarPesquisas();
  void ligarBases();
  void ligarPatrimonio();
  void ligarExportacao();
  void LeCategoria();
  // The product label and the code edit's column by the row's kind.
  void MostraTipo();

  // Runs Valor_Unitario or Valor_Total as the category enters its items, while editing.
  void Recalcula();
  // True while the header's Q_Item_Servico is being inserted or edited.
  bool Editando() const;
  // The interstate-difference base after a change of quantity, weight or price.
  void BaseDIFAL();
  // The single-phase figures after the values, for a product of a single-phase CST whose panel
  // is shown.
  void MonofasicoAposValores();
  // Runs a control's exit handler, when it has one.
  static void Sai(TControl* controle);
  // Saves the item row (post, apply, commit) and puts it back into edit, before an asset link or
  // an export reference is written.
  void GravaItemAntes();
  // The CFOP edit of the visible tax page.
  TDBEdit* EditCFOP() const;
  // Stops the CFOP entry with an error, the focus back in the CFOP edit of the visible page.
  [[noreturn]] void RecusaCFOP(const std::string& mensagem);
  // The UF of the company chosen on the list and the UF stored on the note (header's Q_UF).
  void UFsDaNota(std::string& empresa, std::string& parceiro);
  // Steps of the product entry for a product whose code changed (new: the row is being inserted).
  void EntradaProduto(bool novo);
  // The condition on korva_mat.v_almoxarifado A of the stock locations valid for the item.
  std::string CondicaoAlmoxarifadoValido() const;
  // Refuses (message, focus on the product, silent abort) while the item has no material.
  void ExigeMaterial();
  // The ICMS, IPI, PIS and COFINS codes of the row, for verifica_situacao.
  void VerificaSituacaoDaLinha();
  // The row's ICMS CST is one of the single-phase situations "002", "015", "053" and "061".
  bool CSTMonofasicoDaLinha() const;
  // The product of the row taxed once in the chain (false for a service or without a product).
  bool ProdutoMonofasico() const;

  TDBEdit* Campo(TWinControl* parent, const std::string& name, const std::string& field);
  TDBText* Texto(TWinControl* parent, const std::string& name, const std::string& field);
  TDBCheckBox* Marca(TWinControl* parent, const std::string& name, const std::string& field, TControl* base);
  TSpeedButton* Botao(TWinControl* parent, const std::string& name, const std::string& hint = "");
  TLabel* Rotulo(TWinControl* parent, const std::string& name, const std::string& caption);

  // The item's product code as the products table keeps it (text; the item stores a number).
  Variant CodigoProduto() const;
  data::Query& item() const;
  double valor(const char* campo) const;
  std::string texto(const char* campo) const;
  // Writes a figure of the row; outside edit and insert state (a row only shown) nothing is
  // written.
  void grava(const char* campo, double valor);
  void escreve(const char* campo, const Variant& valor);
  data::Query& nota() const;

  TF_Nota_Avulsa_Detalhe& cabecalho_;
  TF_Nota_Avulsa& lista_;
  TF_Nota_Avulsa_Detalhe_item_exportacao* exportacao_ = nullptr;
  TF_NotaAvulsaDetalheItemExportacaoRemessa* remessa_ = nullptr;
};

// The item form of the manual-invoice header while it exists.
extern TF_Nota_Avulsa_Detalhe_Item* F_Nota_Avulsa_Detalhe_Item;

}  // namespace korva::invoicing
