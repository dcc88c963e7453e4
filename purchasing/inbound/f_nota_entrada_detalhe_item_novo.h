#pragma once
// TF_Nota_Entrada_Detalhe_Item_Novo ("Detalhes Item Entrada"): the record editor of one item of
// an inbound invoice. It has no data set of its own: it edits the detail's Q_Item_Entrada. The
// detail creates it once, without owner, and frees it. It holds the item's material, warehouse,
// CFOP, quantity, prices and discount; the item's discount edits follow the invoice's discount,
// and the invoice takes a discount only while its items have none. Saving posts the detail's row,
// whose events write it and refresh the invoice.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "frame/bases/detail_grid2.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/data/update_sql.h"
#include "platform/data/stored_proc.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/edits.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/menus.h"
#include "platform/ui/lists.h"
#include "platform/ui/pages.h"
#include "platform/ui/standard_controls.h"

namespace korva::purchasing {

class TF_Nota_Entrada_Detalhe_Novo;
class TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo;
class TF_NotaEntradaDetalheItemAdicao_Novo;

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
  TPanel* pnlDesconto;

  // Sums the discounts of the invoice's items other than `item` (all when it is 0) plus
  // `descontoItem`: the detail's discount field is enabled (white) only while that sum is 0, else
  // disabled (grey); with `grava` "S" the sum is written into the invoice's DESCONTOS. True when
  // the invoice's discount field stays enabled.
  bool configurarCampoDesconto(double item, double descontoItem, const std::string& grava);

  // --- quantities, values and discounts (nota_entrada_item_valores.cpp) ---
  TDBEdit* DBEdit3;   // VALOR_UNITARIO_ITEM, "Valor Unitário"
  TDBEdit* DBEdit14;  // VALOR_MERCADORIA, "Valor Total"
  TDBEdit* DBEdit15;  // VALOR_IPI, "Valor IPI"
  TDBEdit* DBEdit12;  // PERCENTUAL_DESCONTO_ITEM, "%"
  TDBEdit* DBEdit17;  // VALOR_DESCONTO_ITEM, "Desconto"
  TDBEdit* DBEdit46;  // VALOR_FRETE, "Frete"
  TDBLookupComboBox* DBLookupComboBox1;  // CODIGO_UNIDADE_MEDIDA, the purchase unit
  TDBCheckBox* cbNaoConsideraDesconto;   // NAO_CONSIDERA_DESCONTO
  // The material's purchase units (list of the unit combo).
  data::Query Q_Unidade;
  data::DataSource DS_Unidade;
  // The value fields' snapshots: the value on entering the field and on leaving it.
  double valor_total_Old = 0, valor_total_New = 0, valor_frete_Old = 0, valor_frete_New = 0;
  double quantidade_Old = 0, quantidade_new = 0, valor_unitario_Old = 0, valor_unitario_new = 0;
  double valor_ipi_Old = 0, valor_ipi_New = 0, desconto_Old = 0, desconto_New = 0;
  double valorDescontoOld = 0, valorDescontoNew = 0, qtde_caixas_Old = 0, qtde_caixas_New = 0;
  double qtd_compra_old = 0, qtd_compra_new = 0, qtd_estoque_old = 0, qtd_estoque_new = 0, Qtde_Conv = 0;
  bool vCalculaQtdeEstoque = true;  // the stock quantity follows the purchase quantity
  // Merchandise value := quantity × unit value (rounded to cents by the database) less the item
  // discount, the rate winning over the value; a discount above the gross value is refused.
  void Valor_Total_Item(TObject* Sender);
  // The unit value from a typed merchandise value, when none was given.
  void Valor_Unitario_Item(TObject* Sender);
  // VALOR_TOTAL := merchandise + IPI + ICMS ST.
  void Valor_Total(TObject* Sender);
  // `VR` rounded to `casasDecimais` by the database (halves away from zero).
  double Redonda(int casasDecimais, double VR);
  // `Vr` rounded to `Casas` decimals here (halves to the even neighbour).
  static double RedondaValores(int Casas, double Vr);
  // With a return bulletin on the invoice, quantity, unit value and merchandise value are locked.
  void verificaBoletimNotaEntrada();
  void cbNaoConsideraDescontoClick(TObject* Sender);
  void DBEdit13Enter(TObject* Sender);
  void DBEdit13Exit(TObject* Sender);
  void DBEdit3Enter(TObject* Sender);
  void DBEdit3Exit(TObject* Sender);
  void DBEdit14Enter(TObject* Sender);
  void DBEdit14Exit(TObject* Sender);
  void DBEdit15Enter(TObject* Sender);
  void DBEdit15Exit(TObject* Sender);
  void DBEdit12Enter(TObject* Sender);
  void DBEdit12Exit(TObject* Sender);
  void DBEdit17Enter(TObject* Sender);
  void DBEdit17Exit(TObject* Sender);
  void DBEdit46Enter(TObject* Sender);
  void DBEdit46Exit(TObject* Sender);
  void DBEdit19Enter(TObject* Sender);
  void DBEdit19Exit(TObject* Sender);
  // Clears the released boxes (the first `quantas` of base, ICMS, IPI, COFINS, PIS, ISS, relief):
  // a ticked box is unticked, an unticked one has its handler run.
  void ReiniciaLiberados(int quantas);
  // All taxes again after a value changed (`mudou`): the bases follow the change and each value
  // is rewritten unless its box is ticked.
  void RecalculaImpostos(bool mudou);

  // --- released values (nota_entrada_item_liberados.cpp) ---
  TTabSheet* tsISS;
  TDBCheckBox* chkLiberadaBaseICMS;          // TRIBUTACAO_ALTERADA_MANUAL
  TDBCheckBox* chkLiberadoICMS;              // LIBERADO_VALOR_ICMS_NFE1
  TDBCheckBox* chkLiberadoIPI;               // LIBERADO_VALOR_IPI_NFE1
  TDBCheckBox* chkLiberadoPIS;               // LIBERADO_VALOR_PIS_NFE1
  TDBCheckBox* chkLiberadoCOFINS;            // LIBERADO_VALOR_COFINS_NFE1
  TDBCheckBox* chkLiberadoISS;               // LIBERADO_VALOR_ISS1
  TDBCheckBox* chkLiberadaValorDesoneracao;  // LIBERA_VALOR_DESONERACAO1
  TDBEdit* Edt_ValorIcmsDestacadoNfe;        // VALOR_ICMS_DESTACADO_NFE, "ICMS Destacado Nota"
  TDBEdit* Edt_AliquotaDesoneracao;          // ALIQUOTA_DESONERACAO
  TDBEdit* Edt_ValorDesoneracao;             // VALOR_DESONERACAO
  TDBEdit* DBEdit47;                         // BASE_CALCULO_IPI
  TDBEdit* DBEdit52;                         // BASE_CALCULO_PIS
  TDBEdit* Edt_BaseCalculoCofins;            // BASE_CALCULO_COFINS
  TDBEdit* DBEdit58;                         // BASE_CALCULO_ISS
  TDBEdit* DBEdit59;                         // ALIQUOTA_ISS
  TDBEdit* VALOR_ISS;
  double valor_icms_old = 0, valor_icms_new = 0;
  // The shared handler of the released boxes: writes the box into its flag, puts the value
  // field in the state the tax situation allows and, when the user unticks a box, computes
  // that value again.
  void chkLiberadoICMSClick(TObject* Sender);
  // A typed ICMS value: a taxed item's stated ICMS follows it and PIS/COFINS are recomputed.
  void RecalculaAposValorICMS();
  // The stated-ICMS field is writable only for an untaxed situation on an open invoice.
  void AjustaICMSDestacado(int tipoTributacao);

  // --- DIFAL and automatic entry taxes (nota_entrada_item_difal.cpp) ---
  TDBEdit* Edt_AliquotaEstadoOrigem;       // ALIQUOTA_ESTADO_ORIGEM
  TDBEdit* DBEditBASEDIFERENCIAL;          // BASE_DIFERENCIAL_ALIQUOTA
  TDBCheckBox* CKLIBERABASEDIF;            // LIBERA_BASE_DIF_ALIQUOTA
  TDBEdit* DBEdit45;                       // DIFERENCIAL_ALIQUOTA, always disabled
  TDBEdit* DBEditValorDifal;               // VALOR_DIFERENCIAL_ALIQUOTA, always disabled
  TSpeedButton* btnVisualizaRegrasImpostos;  // "Visualizar Regras de Impostos"
  TGroupBox* gbEstoque;                    // "Estoque": the cost and the credit boxes
  TDBCheckBox* cbIcms;                     // CREDITA_ICMS, "ICMS (-)"
  TDBCheckBox* cbIpi;                      // CREDITA_IPI, "IPI (-)"
  TDBCheckBox* cbPis;                      // CREDITA_PIS, "PIS (-)"
  TDBCheckBox* cbCofins;                   // CREDITA_COFINS, "COFINS (-)"
  TDBCheckBox* CBICMSST;                   // CREDITA_ICMS_ST, "ICMS ST (+)"
  TDBCheckBox* cbxDifAliquota;             // CREDITA_DIFERENCIAL_ALIQUOTA, "DIF (+)"
  TDateTime vDataImpostoEntradaAutomatico = 0;
  double aliq_estado_origem_old = 0, aliq_estado_origem_new = 0;
  double aliq_icms_interno_old = 0, aliq_icms_interno_new = 0;
  // Automatic entry taxes apply to the item: on, not a return category, on or after the start
  // date; then the rules button shows and the rule-driven fields are locked.
  void AtivaImpostoEntradaAutomatico();
  // The missing rules of each tax after the item was filled from the entry-tax rules.
  struct RegrasAusentes {
    bool icms = false, ipi = false, pisCofins = false;
  };
  RegrasAusentes AplicaRegrasImpostoEntrada(int categoria, const std::string& ufOrigem, const std::string& ufDestino,
                                            int naturezaEstabelecimento, int enquadramento, int classificacaoFiscal,
                                            int entidade, TDateTime dataEntrada);
  void LimpaCamposImpostoEntrada();
  void BloqueiaCamposImpostoEntrada();
  void CorCamposImpostoEntrada(TColor cor);
  // DIFAL rate difference from the internal and origin rates, then the "DIF (+)" box.
  void RecalculaDiferencialAliquota();
  // "DIF (+)" ticked when the company marks the DIFAL automatically and there is a difference.
  void MarcaCreditoDifal();
  bool MarcaAutoDifal(double codigoEmpresa);
  void btnVisualizaRegrasImpostosClick(TObject* Sender);
  void Edt_AliquotaEstadoOrigemEnter(TObject* Sender);
  void Edt_AliquotaEstadoOrigemExit(TObject* Sender);
  void DBEdit37Enter(TObject* Sender);
  void DBEdit37Exit(TObject* Sender);
  void DBEditBASEDIFERENCIALExit(TObject* Sender);
  void CKLIBERABASEDIFClick(TObject* Sender);
  void DBEdit45Exit(TObject* Sender);
  void cbxDifAliquotaClick(TObject* Sender);
  // The credit boxes write their flag while the item is edited and recompute the cost.
  void CreditoClick(TDBCheckBox* caixa);

  // --- tax fields: CFOP, situations, rates, bases, credits (nota_entrada_item_campos_imposto.cpp,
  //     nota_entrada_item_situacoes.cpp) ---
  TSpeedButton* b_cfop;
  TDBEdit* DESCRICAO_NATUREZA_OPERACAO;
  TSpeedButton* b_STributaria;
  TDBEdit* DESCRICAO_SITUACAO_TRIBUTARIA;
  TSpeedButton* SpeedButton11;  // IPI situation search
  TDBEdit* DESCRICAO_SITUACAO_IPI;
  TSpeedButton* b_sit_pis_cofins;
  TDBEdit* descricao_situacao_pis_cofins;
  TSpeedButton* b_base_credito;
  TSpeedButton* b_tipo_credito;
  TDBEdit* CREDITO_PRESUMIDO_PIS_COFINS;
  TTabSheet* tbDifal;  // "DIFAL": the destination state's share and the poverty fund
  TDBCheckBox* dbCheckImprimeObsLivros;  // IMPRIME_OBS_LIVROS, "Imprime na OBS. dos Livros"
  TDBEdit* DBEditCSTOBS;                 // IMPRIME_OBS_CST_ICMS_NOTA, "CST Nota"
  TSpeedButton* b_cst_obsicms;
  TDBEdit* DESC_CST_OBS_ICMS;
  TDBEdit* DBEditObsAliq;     // IMPRIME_OBS_ALIQUOTA_ICMS
  TDBEdit* DBEditObsAliqRed;  // IMPRIME_OBS_ALIQUOTA_REDUCAO
  TDBEdit* DBEditObsBase;     // IMPRIME_OBS_BASE_CALCULO_ICMS
  TDBEdit* DBEditObsValor;    // IMPRIME_OBS_VALOR_ICMS
  // The smallest credit base and type a CFOP allows.
  data::Query Q_BaseCreditoCFOP;
  double Cfop_Old = 0, CFOP_new = 0;
  double aliq_Old = 0, aliq_red_Old = 0, aliq_red_New = 0, base_Old = 0, base_New = 0;
  bool vHabilitaCheck = false;  // the transfer situation 090 opened the rate and base fields
  void DBEdit18Enter(TObject* Sender);
  // The item's CFOP: an entry CFOP of the invoice's state scope, with the credit base and type it
  // allows; the DIFAL tab follows its first digit.
  void DBEdit18Exit(TObject* Sender);
  void b_cfopClick(TObject* Sender);
  // The DIFAL tab is shown for CFOPs from another state or abroad (first digit 2 or 3).
  void HabilitaAbaDifal();
  void b_STributariaClick(TObject* Sender);
  void DBEdit38Enter(TObject* Sender);
  void DBEdit38Exit(TObject* Sender);
  void SpeedButton11Click(TObject* Sender);
  void DBEdit51Enter(TObject* Sender);
  void DBEdit51Exit(TObject* Sender);
  void b_sit_pis_cofinsClick(TObject* Sender);
  void DBEdit49Exit(TObject* Sender);
  void DBEdit50Exit(TObject* Sender);
  void b_base_creditoClick(TObject* Sender);
  void b_tipo_creditoClick(TObject* Sender);
  // A numeric tax field: its value on entry, and on exit the released box of its tax cleared
  // when it changed, the taxes computed again and its follow-up steps.
  void CampoImpostoEnter(TDBEdit* campo);
  void CampoImpostoExit(TDBEdit* campo);
  void edtIcmsDiferidoExit(TObject* Sender);
  // The ICMS ST values: a retained-ST format 1 or 2 copies the retained value into the ST value.
  void DbEdtValorICMSSTExit(TObject* Sender);
  void DBLCBFormatoICMSSTCloseUp(TObject* Sender);
  // The released box of one tax cleared: a ticked box is unticked, an unticked one has its
  // handler run.
  void ReiniciaLiberado(TDBCheckBox* caixa);
  void dbCheckImprimeObsLivrosClick(TObject* Sender);
  void HabilitaObsLivros(bool habilita);
  // The books' observation box after the ICMS situation (or, in IVA mode, the Rubro) changed from
  // `anterior` to `novo`: into a taxed situation (tax type 1) the box is ticked, or cleared when
  // `bloqueia`; out of one, or from none, its click handler runs.
  void RegraObsLivros(const std::string& anterior, const std::string& novo, bool bloqueia);
  void DBEditCSTOBSExit(TObject* Sender);
  void b_cst_obsicmsClick(TObject* Sender);
  // IVA mode: the "Rubro" (the ICMS situation), base, rate and value of the IVA, "Inciso" and
  // "Casilla".
  TDBEdit* DBEditRubro;
  TSpeedButton* B_Rubro;
  TDBEdit* DBEditBaseIVA;
  TDBEdit* DBEditAliquotaIVA;
  TDBEdit* DBEditImpostoIVA;
  TDBEdit* DBEditInciso;
  TDBEdit* DBEditCaixa;
  void DBEditRubroEnter(TObject* Sender);
  void DBEditRubroExit(TObject* Sender);
  void B_RubroClick(TObject* Sender);
  void CampoIvaExit(TDBEdit* campo);
  // The PIS (3) or COFINS (4) credit rate of an item, as a fraction: the CFOP's observation rate,
  // times the classification's presumed credit when it has one.
  double BuscaAliquotaPisCofins(data::DataSet& QueryItem, int Imposto);
  double AliquotaObservacaoImposto(int Imposto, double cfop, double empresa);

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
  // The same for `item` of invoice `nota`.
  void CalculaDifAliquotaItem(data::DataSet& item, data::DataSet& nota);
  // The average unit cost the first-generation XML import writes on an item of the invoice it
  // created (`item` in edit, `nota` its invoice row): as Valor_Unitario, with each item's share of
  // the invoice taken on its goods value before the item discount, cut to two decimals.
  void Valor_Unitario_DePara(data::DataSet& item, data::DataSet& nota);
  double CustoItemNotaDePara(data::DataSet& item, data::DataSet& nota);
  // x cut to two decimals (toward zero), the last digit kept against the binary representation.
  static double TruncaCentavos(double x);
  // With asset control: the asset's depreciation base VALOR_BASE_DEPRECIACAO_BEM := the average
  // unit cost less the unit CIAP credit, unless a base is set and neither the unit value, the
  // purchase quantity, the CIAP value nor the average unit cost changed.
  void Base_Depreciacao_Bem();
  void Base_Depreciacao_Bem(data::DataSet& item);

  // --- ICMS relief (nota_entrada_item_desoneracao.cpp) ---
  // The relieved ICMS by the installation's calculation method (METODO_M, E, H, O and P; any
  // other leaves the relief alone), with its NF-e reason and the ledger's adjustment code.
  void CalculaDesoneracaoICMS();
  bool PossuiBeneficioICMS(const std::string& cst, double codigoEmpresa);
  // The adjustment code of relieved ICMS of the state and entry category (empty when none).
  void BuscaCodigoAjusteDesonerado(const std::string& uf, std::string& codigo, double categoria);
  // The company's demand that a relief rest on a registered benefit (0 when not found).
  int ExigeBeneficioFiscalICMS(double codigoEmpresa);
  // Whether the relief rate, the relief value and its released box may be typed.
  void AjustaCamposDesoneracao(TDBEdit* aliquota, TDBEdit* valor, TDBCheckBox* caixa, int regimeEspecial);

  // --- product entry (nota_entrada_item_produto.cpp) ---
  TPanel* pnlCodigoProduto;    // the product code and its search
  TPanel* pnlNotaSaida;        // the remittance note the item returns
  TPanel* pnlFabricante;       // "Código Fabricante": the supplier's code of the material
  TPanel* pnlAplicacaoDireta;  // "Aplicação Direta"
  // Leaving the product code: what the material brings to the item (name, units, NCM, warehouse,
  // cost discount, batches, IVA parameters) and, with automatic entry taxes, its entry-tax rules.
  void DBEdit1Exit(TObject* Sender);
  void DBEdit1KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void b_fornecedorClick(TObject* Sender);
  // The product search paints blocked materials in red.
  void CorGridPesquisa(TObject* Sender, const TRect& Rect, int DataCol, TColumn* Column, TGridDrawState State);
  // The product by the supplier's own code.
  void Edit1Exit(TObject* Sender);
  // The material's SITUACAO ("B" blocked, "D" unblocked), empty when there is no such material.
  std::string SituacaoMaterial(double codigo);
  // A product cannot be of direct application; a material no delivered order covers takes the
  // material's direct-application default.
  void VerificaAplicacaoDireta();
  bool ExisteOrdemCompraMaterial(double material, double nota);
  // Copies the size grid of the material's items on the invoice's delivered orders into the item.
  void Verifica_Insercao_Automatica();
  // The remittance-note box after the product box when the category records returns of
  // remittances, then the supplier-code box and the direct-application box.
  void PosicionaPaineisProduto();

  // --- batches and validity (nota_entrada_item_lotes.cpp) ---
  TTabSheet* tsLoteValidade;  // "Lote Validade"
  TDBGrid* DBGrid2;
  TButton* b_AdicionaLote;
  TButton* b_ModificaLote;
  TButton* b_ExcluiLote;
  TPopupMenu* PopupMenuLote;
  TMenuItem* Adiciona2;
  TMenuItem* Exclui2;
  TDBEdit* DBEditTotalLote;     // "Total do Lote"
  TDBEdit* DBEditUnidadeLote;   // the item's unit beside the total
  // The item's batches and those transferred to it (cached updates written at each post).
  data::Query Q_LoteValidade;
  data::UpdateSql Upd_LoteValidade;
  data::DataSource DS_LoteValidade;
  data::DataSource DS_TotalLote;
  // The pairs of the material's products of which the second is in the material's unit by the
  // unit; it chooses the products Adiciona offers.
  double contaProdutosMaterial();
  void b_AdicionaLoteClick(TObject* Sender);
  void b_ModificaLoteClick(TObject* Sender);
  void b_ExcluiLoteClick(TObject* Sender);
  void DBGrid2ColExit(TObject* Sender);
  // Only the validity date may be typed (batches made elsewhere).
  void BloqueiaColunasLote();
  // Reopens the item's batches.
  void AbreLoteValidade();
  // The batch tab as the item and the invoice allow it, with its batches and total, and the
  // columns a batch update writes.
  void MostraAbaLote();
  // The lower page control: a new item is saved first; entering the batch tab of an item without
  // batches has the server generate them.
  void PageControl1Change(TObject* Sender);
  // Leaving the form: the batches must hold the item's stock quantity; empty batches go. False
  // keeps the form open.
  bool FechaLotes();

  // --- fixed assets of the item (nota_entrada_item_bens.cpp) ---
  TPageControl* pcPatrimonio;
  TTabSheet* tsGeralBem;          // "Geral"
  TTabSheet* tsDepreciacao;       // "Depreciação"
  TTabSheet* tsAgregado;          // "Agregado"
  TTabSheet* tsLocalizacao;       // "Localização"
  TTabSheet* tsSeriePlaca;        // "Série e Placa (Registro)"
  TTabSheet* tsCiap;              // "CIAP"
  TPageControl* pcLocalizacao;
  TTabSheet* tsLocalBem;          // "Local"
  TTabSheet* tsObjetoCusto;       // "Objeto Custo"
  TLabel* lblCodigoBemInicial;
  TDBEdit* DBEdit34;              // CODIGO_BEM_INICIAL
  TLabel* lblCodigoBem;
  TDBEdit* DBEditDescricaoBem;    // DESCRICAO_BEM
  TDBMemo* DBMemoComplementoBem;  // COMPLEMENTO_BEM
  TPanel* pnlCategoriaBem;        // category, brand and model
  TDBEdit* DBEdit22;              // ID_CATEGORIA_BEM
  TSpeedButton* SpeedButton3;
  TDBEdit* DBEditDescCategoria;
  TDBEdit* DBEdit25;              // CODIGO_MARCA_BEM
  TSpeedButton* B_Marca;
  TDBEdit* DBEditDescMarca;
  TDBEdit* DBEdit24;              // CODIGO_MODELO_BEM
  TSpeedButton* SpeedButton4;
  TDBEdit* DBEditDescModelo;
  TPanel* pnlDepreciacao;
  TDBEdit* DBEdit31;              // TAXA_DEPRECIACAO_BEM, annual rate
  TDBEdit* DBEditVidaUtil;        // VIDA_UTIL_BEM
  TDBEdit* DBEditBaseDepreciacao; // VALOR_BASE_DEPRECIACAO_BEM
  TLabel* lblAcumulada;           // "Acumulada"
  TDBEdit* DBEditAcumulada;       // VALOR_DEPRECIACAO_ACUMULADA
  TDBEdit* DBEdit23;              // CODIGO_OBJETO_CUSTO_BEM
  TSpeedButton* SpeedButton7;
  TDBEdit* DBEditDescObjetoCusto;
  TDBEdit* DBEdit28;              // ID_LOCAL_BEM
  TSpeedButton* SpeedButton5;
  TDBEdit* DBEditDescLocal;
  TDBEdit* DBEdit33;              // RESPONSAVEL_BEM
  TSpeedButton* SpeedButton6;
  TDBMemo* DBMemoObservacaoLocal; // OBSERVACAO_LOCAL_BEM
  TDBEdit* DBEdit35;              // CODIGO_AGREGADO
  TSpeedButton* SpeedButton9;
  TDBEdit* DBEditDescAgregado;
  TGridView* cxGrid1DBTableView1;  // the location rows by cost object
  TGridColumn* cxGrid1DBTableView1CODIGO_OBJETO_CUSTO;
  TGridColumn* cxGrid1DBTableView1QUANTIDADE;
  TButton* b_AdicionaHistorico;
  TButton* b_ExcluiHistorico;
  TPopupMenu* PopupLocalizacao;
  TMenuItem* MenuItem1;           // "Adiciona"
  TMenuItem* MenuItem2;           // "Exclui"
  TDBGrid* DBGridSeriePlaca;
  // The asset's location rows by cost object, the item's assets and its units.
  data::Query Q_Localizacao_Bem;
  data::UpdateSql Upd_Localizacao_Bem;
  data::DataSource DS_Localizacao_Bem;
  data::Query Q_Bens;
  data::Query Q_SeriePlaca;
  data::UpdateSql UPD_SeriePlaca;
  data::DataSource DS_SeriePlaca;
  std::string codBemOld;
  Variant qtde_objeto;            // the last footer sum of the location quantities
  data::DataSet::Event eventoBefore, eventoAfter;
  // The asset tab's panels by the category's operation ('A', 'T', 'R').
  void PreparaAbaPatrimonio();
  // Saves the item row without its own posting events (refused while the unit CIAP credit is not
  // below the unit value); the row is left in edit.
  void gravaItemSemEventos();
  void AbreSeriePlaca();
  void AbreLocalizacaoBem();
  // The sum of the location quantities, as the grid's footer shows it; above the purchase quantity
  // it warns.
  void TotalLocalizacaoBem();
  // The location grid is in view (its tab, page and sub-page are the active ones).
  bool ObjetoCustoNaTela() const;
  // Leaving the form: the location sum must match the purchase quantity (or the user goes on),
  // then each location row's cost object goes to its share of the item's assets. False keeps the
  // form open.
  bool FechaLocalizacaoBem();
  // The next asset code: 1 without assets, else the highest code of all companies plus 1.
  std::string ProximoCodigoBem();
  // The "Agregado" tab of an acquisition exists for a single unit bought.
  void MostraAbaAgregado();
  void TabSheet1Enter(TObject* Sender);
  void pcPatrimonioChange(TObject* Sender);
  void DBEdit34Enter(TObject* Sender);
  void DBEdit34Exit(TObject* Sender);
  void SpeedButton8Click(TObject* Sender);   // the existing asset's search (b_CodigoBem)
  void DBEdit29Exit(TObject* Sender);        // the existing asset's exit (CODIGO_BEM)
  void SpeedButton3Click(TObject* Sender);
  void DBEdit22Exit(TObject* Sender);
  void B_MarcaClick(TObject* Sender);
  void DBEdit25Exit(TObject* Sender);
  void SpeedButton4Click(TObject* Sender);
  void DBEdit24Exit(TObject* Sender);
  void DBEdit31Exit(TObject* Sender);
  void SpeedButton7Click(TObject* Sender);
  void DBEdit23Exit(TObject* Sender);
  void SpeedButton5Click(TObject* Sender);
  void DBEdit28Exit(TObject* Sender);
  void SpeedButton6Click(TObject* Sender);
  void SpeedButton9Click(TObject* Sender);
  void DBEdit35Exit(TObject* Sender);
  void b_AdicionaHistoricoClick(TObject* Sender);
  void b_ExcluiHistoricoClick(TObject* Sender);

  // --- CIAP credit of the asset (nota_entrada_item_ciap.cpp) ---
  TPanel* pnlCiap;
  TLabel* lblValorCredito;        // "Valor ICMS Unitário"
  TLabel* lblNumeroParcela;       // "Número Parcela(s)"
  TComboBox* cbNumeroParcela;     // NUMERO_PARCELA_CIAP_BEM: "", "1" … "48"
  TLabel* lblValorOriginalCiap;   // "Valor Original CIAP"
  TDBEdit* DBValorOriginalCiap;   // VALOR_ORIGINAL_CIAP_BEM
  TLabel* lblValorParcela;        // "Valor Parcela"
  TCurrencyEdit* edtValorParcela;
  TButton* bGerarParcelas;        // "Gerar Parcelas"
  TGridView* cxGridCiap;          // the parcels
  TGridColumn* cxGridCiapVALOR;
  data::UpdateSql upd_CiapBem;
  data::DataSource DS_CiapBem;
  void cbGerarCIAPClick(TObject* Sender);
  void DBValorCreditoEnter(TObject* Sender);
  void DBValorCreditoExit(TObject* Sender);
  void cbNumeroParcelaChange(TObject* Sender);
  void cbNumeroParcelaExit(TObject* Sender);
  void bGerarParcelasClick(TObject* Sender);
  void AbreCiapBem();
  // The parcel-number list shows the item's NUMERO_PARCELA_CIAP_BEM.
  void MostraNumeroParcela();
  double valorBaseCiapOld = 0, valorBaseCiapNew = 0;  // the unit credit before and after an edit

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
  double V_Valor_ICMS = 0, V_Valor_Desonerado = 0;
  std::string sit_trib_Old, sit_trib_New, sit_trib_pis_cofins_old, sit_trib_pis_cofins_new, sitTribIPIOld,
      sitTribIPINew;
  std::string codBemNew;

  // --- life cycle (nota_entrada_item_ciclo.cpp) ---
  TTabSheet* tsIVA;  // "IVA": the tax page of a company abroad
  double ValorUnitarioAntigo = 0;  // the average unit cost when the form was shown
  double Qtde_Old = 0;
  std::string UNIDADE_MEDIDA_OLD;
  // Each show: the panels the invoice's state and origin allow, IVA mode, the value snapshots,
  // the released boxes and tax fields as the item's situations leave them, automatic entry taxes
  // and the rate difference.
  void FormShow(TObject* Sender) override;
  // The first field of the tax page that became active takes the focus.
  void PageControl4Change(TObject* Sender);
  // Saving computes the item's total and average unit cost first.
  void B_GravaClick(TObject* Sender) override;
  // A read-only item (its save disabled) leaves without questions, its changes cancelled.
  void B_SairClick(TObject* Sender) override;
  // The form's height by the lower tabs shown, kept on screen.
  void AjustaForm();
  // A window move keeps the form on the screen.
  void WMMove() override;
  // A new item after saving this one.
  void B_NovoClick(TObject* Sender) override;
  bool Novo = false;  // set only while B_NovoClick runs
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

  // --- DIFAL tab: the destination state's share and the poverty fund (nota_entrada_item_difal_aba.cpp) ---
  TDBEdit* edtDifalBaseIcmsDestino;         // DIFAL_BASE_ICMS_DESTINO, computed
  TDBEdit* edtDifalAliquotaIcmsDestino;     // DIFAL_ALIQUOTA_ICMS_DESTINO
  TDBEdit* edtDifalPercentualPartilha;      // DIFAL_PERCENTUAL_PARTILHA
  TDBEdit* edtDifalAliquotaReducaoDestino;  // DIFAL_ALIQUOTA_REDUCAO_DESTINO
  TDBEdit* edtDifalAliquotaInterestadual;   // DIFAL_ALIQUOTA_INTERESTADUAL
  TDBEdit* edtDifalValorIcmsInicio;         // DIFAL_VALOR_ICMS_INICIO, computed
  TDBEdit* edtDifalValorIcmsDestino;        // DIFAL_VALOR_ICMS_DESTINO, computed
  TDBEdit* edtDifalPercentualPobreza;       // DIFAL_PERCENTUAL_POBREZA
  TDBEdit* edtDifaValorCombatePobreza;      // DIFAL_VALOR_COMBATE_POBREZA, computed and editable
  TButton* btnCalculoDifal;                 // "Calcular"
  // The destination base, both states' values and the poverty-fund value from the typed rates,
  // share, reduction and poverty percentage; the DIFAL form found is stored however it ends.
  void CalculaDifalPartilha();
  void btnCalculoDifalClick(TObject* Sender);
  void edtDifaValorCombatePobrezaExit(TObject* Sender);
  void tbDifalShow(TObject* Sender);

  // --- withholdings: social-security retention, tax and service types (nota_entrada_item_retencoes.cpp) ---
  TTabSheet* tbPrevidencia;  // "Previdência"
  TPanel* pnlPrevClient;
  TDBCheckBox* chkPossuiContribuicao;  // PREV_POSSUI_CONTRIBUICAO
  TDBEdit* edtTipoImposto;             // CODIGO_TIPO_IMPOSTO
  TSpeedButton* btnTipoImposto;
  TDBEdit* txtTipoImposto;             // DESCRICAO_TIPO_IMPOSTO
  TDBEdit* edtTipoServico;             // CODIGO_TIPO_SERVICO
  TSpeedButton* btnTipoServico;
  TDBEdit* txtTipoServico;             // DESCRICAO_TIPO_SERVICO
  TPageControl* pgctrlPrevidRetencoes;
  TTabSheet* tbPrincipal;              // "Retenção Principal"
  TTabSheet* tbAdicional;              // "Retenção Adicional"
  TDBEdit* edtPrevBaseCalculo;         // PREV_BASE_CALCULO
  TDBEdit* edtPrincipalAliq;           // PREV_ALIQUOTA
  TDBEdit* edtPrincipalRetApurada;     // PREV_RETENCAO_PRINCIPAL
  TDBCheckBox* chkLiberaRetencaoPrincipal;
  TDBEdit* edtPrincipalSub;            // PREV_RETENCAO_SUBCONTRATADO
  TDBEdit* edtPrincipalRetido;         // PREV_VALOR_PROCESSO_PRINCIPAL
  TLabel* lblPrevProcessoPrincipal;    // "Detalhes"
  TDBEdit* edtPrincipalTotal;          // PREV_TOTAL_PRINCIPAL
  TDBEdit* edt15Anos;
  TDBEdit* edt20anos;
  TDBEdit* edt25Anos;
  TDBEdit* edtAliq15Anos;
  TDBEdit* edtAliq20Anos;
  TDBEdit* edtAliq25Anos;
  TDBEdit* edtAdicionalApurada;        // PREV_RETENCAO_ADICIONAL
  TDBCheckBox* chkLiberaRetencaoAdicional;
  TDBEdit* edtValorProcessoAdicional;  // PREV_VALOR_PROCESSO_ADICIONAL
  TLabel* lblPrevProcessoAdicional;    // "Detalhes"
  TDBEdit* edtAdicionalTotal;          // PREV_TOTAL_ADICIONAL
  TPanel* pnlTotalPrev;
  TDBEdit* edtTotalGeralPrevidencia;   // PREV_TOTAL_GERAL
  // korva_mat.pkg_item_entrada.calcular_impostos_previdencia: both retentions from the bases and rates.
  data::StoredProc strprcdCalculaPrevidencia;
  void chkPossuiContribuicaoClick(TObject* Sender);
  void tbPrevidenciaShow(TObject* Sender);
  void btnTipoImpostoClick(TObject* Sender);
  void edtTipoImpostoExit(TObject* Sender);
  void edtTipoImpostoKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void btnTipoServicoClick(TObject* Sender);
  void edtTipoServicoExit(TObject* Sender);
  void edtTipoServicoKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void edtPrevBaseCalculoExit(TObject* Sender);
  void edtPrincipalAliqExit(TObject* Sender);
  void edtPrincipalRetApuradaExit(TObject* Sender);
  void edtAdicionalApuradaExit(TObject* Sender);
  void chkLiberaRetencaoPrincipalClick(TObject* Sender);
  void chkLiberaRetencaoAdicionalClick(TObject* Sender);
  void lblPrevProcessoPrincipalClick(TObject* Sender);
  void lblPrevProcessoAdicionalClick(TObject* Sender);
  // The retentions as the server computes them (a released one keeps its typed value), then the totals.
  void CalculaRetencaoPrevidencia();
  // Principal, additional and grand totals, unrounded.
  void CalculaTotaisPrevidencia();
  // The show's steps of the tab: totals, the principal page, the retention box and its release boxes.
  void MostraPrevidencia();
  // With the retention, the item needs its tax and service types (false after the warning).
  bool ValidaTiposPrevidencia();
  // Saves the item without its own BeforePost (the detail's item checks, then the form's save),
  // so that rows of its own may refer to it; the item is back in edit with its BeforePost
  // whatever happens. `colocaEmEdicao` first puts a browsed item in edit.
  void GravaItemSemAntesGravar(bool colocaEmEdicao);

  // --- import data: declaration, exporter, intermediary and additions (nota_entrada_item_importacao.cpp) ---
  TDBEdit* NUMERO_ACDRAW;
  TSpeedButton* B_UF_Desembaracao;
  TDBEdit* UF_DESEMBARACO_DESCRICAO;
  TSpeedButton* B_exportador;
  TDBEdit* DBTxtEsportador;          // RAZAO_FORNECEDOR_EXPORTADOR
  TDBEdit* VALOR_IMPOSTO_IMPORTACAO;
  TDBRadioGroup* rgViaTransporteIntermediador;  // TPVIA_TRANSPORTE_INTERMEDIARIO 1 "Marítima" … 13
  TLabel* lblValorAdicionalRenovacao;
  TDBEdit* DBEValorAdicionalRenovacao;          // IMPORT_VALOR_ADICIONAL_RENOV
  TDBEdit* DBTxtIntermediador;                  // NOME_INTERMEDIADOR
  TTabSheet* tsAdicao;                          // "Adição"
  TGridView* cxGrid2DBTableView1;
  TSpeedButton* SpeedButton12;  // "Adiciona"
  TSpeedButton* SpeedButton13;  // "Modifica"
  TSpeedButton* SpeedButton14;  // "Exclui   "
  TPopupMenu* PopupMenu6;
  TMenuItem* Adiciona4;
  TMenuItem* Modifica4;
  TMenuItem* Exclui4;
  // The additions of the item's import declaration, written through Upd_Adiciao.
  data::Query Q_Adicao;
  data::UpdateSql Upd_Adiciao;
  data::DataSource DS_Adicao;
  // The addition dialog, created with the form.
  Owned<TF_NotaEntradaDetalheItemAdicao_Novo> F_NotaEntradaDetalheItemAdicao_Novo;
  void B_UF_DesembaracaoClick(TObject* Sender);
  void DBEdit66Exit(TObject* Sender);
  void DBEdit66KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void B_exportadorClick(TObject* Sender);
  void DBEdtExportadorExit(TObject* Sender);
  void DBEdtExportadorKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void b_IntermediadorClick(TObject* Sender);
  void DBIntermediadorExit(TObject* Sender);
  void DBIntermediadorKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void rgTipoIntermediadorClick(TObject* Sender);
  void rgViaTransporteIntermediadorClick(TObject* Sender);
  void SpeedButton12Click(TObject* Sender);
  void SpeedButton13Click(TObject* Sender);
  void SpeedButton14Click(TObject* Sender);
  void Adiciona4Click(TObject* Sender);
  void Modifica4Click(TObject* Sender);
  void Exclui4Click(TObject* Sender);
  void cxGrid2DBTableView1DblClick(TObject* Sender);
  void Q_AdicaoAfterOpen(data::DataSet& DataSet);
  void Q_AdicaoAfterInsert(data::DataSet& DataSet);
  void Q_AdicaoBeforePost(data::DataSet& DataSet);
  // The show's steps of the tab: the item's additions, the intermediary fields for imports on
  // account and order or by order, the renewal freight for the maritime route.
  void AbreAdicoes();
  void MostraIntermediador();
  void MostraAdicionalRenovacao();

  // --- cost objects, financial distribution and warehouse (nota_entrada_item_objeto_custo.cpp) ---
  TTabSheet* TabSheet2;  // "Distribuição Financeira"
  TGridView* cxGridDistribuicaoDBTableView1;
  TGridColumn* cxGridDistribuicaoEmpenho;  // "Conta Contábil" in the unified chart, else "Empenho"
  TGridColumn* cxGridDistribuicaoQtdeComb;
  TGridColumn* cxGridDistribuicaoKmAtual;
  TGridColumn* cxGridDistribuicaoOS;
  TGridColumn* cxGridDistribuicaoQtdeOS;
  TSpeedButton* b_add_obj_custo_empenho;
  TSpeedButton* b_modify_obj_custo_empenho;
  TSpeedButton* b_exc_obj_custo_empenho;
  TSpeedButton* btnDespesa;  // "Incluir despesas de viagem"
  TMenuItem* Despesa1;
  TPanel* Panel5;            // "Tabela": distribution by an apportionment table (unified chart)
  TEdit* Edit2;
  TSpeedButton* SpeedButton1;
  TLabel* Label29;
  TSpeedButton* SpeedButton2;
  TDBEdit* NOME_ALMOXARIFADO;
  TSpeedButton* btnNotaRemessa;
  // The lines of the item's material, warehouse and invoice, written through their update object.
  data::Query Q_Objeto_Custo_Empenho;
  data::UpdateSql UPD_Objeto_Custo_Empenho;
  data::DataSource DS_Objeto_Custo_Empenho;
  data::Query Q_Total_Custo;
  data::DataSource DS_Total_Custo;
  data::Query Q_Viagem_Despesa;
  data::Query Q_ValidaNotaAlmoxarifado;
  data::Query Q_VerificaOrdemServicoIndustrial;
  int plano_contas_unificado = 0;
  double ValorAntigo = 0;
  Owned<TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo> F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo;
  // The item's material belongs to the fuel group and family of the invoice's company.
  bool MaterialFamiliaCombustivel();
  // The item's warehouse against the invoice's reception; true, or an error and abort.
  bool ValidaNotaAlmoxarifado();
  void TabSheet2Show(TObject* Sender);
  void Q_Objeto_Custo_EmpenhoBeforeOpen(data::DataSet& DataSet);
  void Q_Objeto_Custo_EmpenhoAfterOpen(data::DataSet& DataSet);
  void Q_Objeto_Custo_EmpenhoAfterInsert(data::DataSet& DataSet);
  void Q_Objeto_Custo_EmpenhoBeforePost(data::DataSet& DataSet);
  void Q_Objeto_Custo_EmpenhoBeforeDelete(data::DataSet& DataSet);
  void Q_Total_CustoBeforeOpen(data::DataSet& DataSet);
  void Q_Total_CustoAfterOpen(data::DataSet& DataSet);
  void b_add_obj_custo_empenhoClick(TObject* Sender);
  void b_modify_obj_custo_empenhoClick(TObject* Sender);
  void b_exc_obj_custo_empenhoClick(TObject* Sender);
  void btnDespesaClick(TObject* Sender);
  void SpeedButton1Click(TObject* Sender);
  void SpeedButton2Click(TObject* Sender);
  void Edit2Exit(TObject* Sender);
  void Edit2KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void b_almoxarifadoClick(TObject* Sender);
  void DBEdit11Exit(TObject* Sender);
  void DBEdit11KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void cbTipoAplicacaoClick(TObject* Sender);
  void btnNotaRemessaClick(TObject* Sender);
  void edtNotaRemessaExit(TObject* Sender);
  void edtNotaRemessaKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  // Reopens the lines and their totals; the totals alone.
  void AbreDistribuicao();
  void AbreTotalCusto();
  // The invoice's industrial service orders (0: all of them) into Q_VerificaOrdemServicoIndustrial.
  void AbreOrdensServicoIndustrial(double ordem);
  // The show's steps of the tab.
  void MostraDistribuicao();
  TF_Nota_Entrada_Detalhe_Novo& Detalhe() const { return detalhe_; }

 private:
  void construirCustoMedio();
  void construirValores();
  void construirLiberados();
  void construirDifal();
  void construirCamposImposto();
  void construirDifalAba();
  void PartilhaDifal(const std::string& forma);
  // A supplier's injunction takes the stated ICMS and the poverty fund out of the PIS/COFINS bases.
  void AtualizaPisCofinsPelaLiminar();
  void construirRetencoes();
  void HabilitaPrevidencia(bool habilita);
  void AjustaAliquotasPrevidencia(const Variant& permitir);
  void LiberaRetencao(TDBCheckBox* caixa, TDBEdit* valor);
  static std::string TipoProcessoPrevidencia(int tipo);
  void AbreProcessosPrevidencia(int tipo, const char* campo, double codigoEmpresa, double sequencialItemEntrada);
  void construirImportacao();
  void construirObjetoCusto();
  data::Query& Nota() const;
  int CategoriaItem(const char* coluna) const;
  void AbreViagemDespesa();
  // The product code and its search only while the item has no distribution line.
  void HabilitaProdutoPelaDistribuicao();
  void HabilitaDetalhes(bool habilita);
  // The cost of the material over the complement chain of invoice `nota` divided by the quantity
  // nearest the chain's origin, written into `item`'s VALOR_UNITARIO; `custo` costs one row.
  void CustoCadeia(data::DataSet& item, data::DataSet& nota,
                   const std::function<double(data::DataSet& linha, bool editada)>& custo);
  // The value each numeric tax field held when it was entered.
  std::map<const TDBEdit*, double> valoresAntigos_;
  // The batch grid's column the user is in (the column a column exit left).
  int colunaLote_ = 0;
  // A batch is being checked: the column its check selects is not a column the user left.
  bool postandoLote_ = false;
  // The released boxes' handler also runs from code (the reset after a value changed, the show
  // steps); only a user's click recomputes the value the box frees.
  bool liberadoPorCodigo_ = false;

  void construirVerificacoes();
  void construirProduto();
  void construirLotes();
  void construirBens();
  void construirCiap();
  // The boxes of the upper panel and of the tax pages in reading order, with their captions
  // (nota_entrada_item_layout.cpp).
  void dispoeCampos();
  TPanel* pnlLinhaProduto = nullptr;       // the product's boxes side by side
  TLabel* lblUnidadeCompra = nullptr;      // "Unidade": the purchase unit beside the quantity
  TDBText* DBTextNomeMaterial = nullptr;   // "Descrição": the material's name
  TGroupBox* gbSTComCredito = nullptr;     // "Aproveitamento de Crédito"
  TGroupBox* gbSTSemCredito = nullptr;     // "Sem Aproveitamento de Crédito"

  TF_Nota_Entrada_Detalhe_Novo& detalhe_;
};

// The item form while the detail exists.
extern TF_Nota_Entrada_Detalhe_Item_Novo* F_Nota_Entrada_Detalhe_Item_Novo;

}  // namespace korva::purchasing
