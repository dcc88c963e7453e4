#pragma once
// TF_NotasFiscaisFaturamentoItensDetalhe ("Detalhes Item Saída - Faturamento"): the modal editor
// of one item of a sales note in the issued-notes maintenance. A fiscal clerk corrects the item's
// nature of operation, NCM and taxes after the note was issued; product, quantities and prices
// are shown only. The editor owns no item data: its controls are bound to the note detail's
// DS_Item_Saida and its MainTable is the detail's Q_Item_Saida, handed over by AlteraRegistro.
// Saving posts the row through the detail, whose item rules (checks, audit, tax lines) run on
// the post. The taxes are recalculated in the client as fields are left:
//   - the form, opening, CFOP, weighing check and closing (faturamento_itens_detalhe.cpp);
//   - CST situations, ICMS, ST and PIS/COFINS (faturamento_itens_situacao.cpp);
//   - the ICMS group rule, fiscal benefit and relief (faturamento_itens_beneficio.cpp);
//   - monophasic ICMS of fuels (faturamento_itens_monofasico.cpp);
//   - the DIEF operation and the DIFAL (faturamento_itens_difal.cpp).
#include <string>

#include "frame/bases/detail_grid5.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/pages.h"
#include "platform/ui/standard_controls.h"

namespace korva::notes {

class TF_NotasFiscaisDetalhe;

class TF_NotasFiscaisFaturamentoItensDetalhe : public TF_DetailGrid5 {
  KORVA_COMPONENT(TF_NotasFiscaisFaturamentoItensDetalhe, TF_DetailGrid5)

 public:
  TF_NotasFiscaisFaturamentoItensDetalhe(TComponent* owner, TF_NotasFiscaisDetalhe& detalhe);

  // --- item panel (shown only, but the NCM) ---
  TDBEdit* DBEdit1;          // CODIGO_PRODUTO
  TSpeedButton* SpeedButton1;  // product search, disabled
  TDBText* DBText1;          // DESCRICAO_PRODUTO
  TDBEdit* DBEdit2;          // QUANTIDADE
  TDBEdit* DBEdit3;          // PESO
  TDBEdit* DBEdit4;          // VALOR_UNITARIO
  TDBRadioGroup* DBRadioGroup1;  // TIPO_UNIDADE_MEDIDA: "Peso" 'P', "Unidade" 'U'
  TDBText* DBTextValorPauta;     // VALOR_UNITARIO_PAUTA, "Valor Unit. Pauta"
  TDBText* DBTextValorTotal;     // VALOR_TOTAL, "Valor Total"
  TDBEdit* DBEditNCM;        // CODIGO_NCM "NCM"

  // --- "Tributação" ---
  TGroupBox* GroupBoxTributacao;
  TDBEdit* DBEdit5;          // CODIGO_NATUREZA_OPERACAO "Código Natureza Operação"
  TSpeedButton* b_NaturezaOperacao;
  TDBText* DBTextNatureza;   // NATUREZA_OPERACAO
  TPageControl* PageControl1;
  TTabSheet* TabICMS;
  TTabSheet* TabICMSST;
  TTabSheet* TabIPI;
  TTabSheet* TabPISCOFINS;
  TTabSheet* TabDIFAL;

  // Page "ICMS".
  TDBEdit* DBEdit47;         // SITUACAO_TRIBUTARIA_ICMS "Situação Tributária ICMS"
  TSpeedButton* b_SituacaoICMS;
  TDBText* DBTextSituacaoICMS;  // DESCRICAO_SITUACAO_TRIBUTARIA
  TLabel* LabelBaseICMS;     // "Base Cálculo" or "Base ICMS Monofásico"
  TDBEdit* DBEditBaseICMS;   // BASE_CALCULO_ICMS (read-only)
  TLabel* LabelAliquotaICMS;  // "Aliq." or "Valor ad rem"
  TDBEdit* DBEdit21;         // ALIQUOTA_ICMS_NFE
  TLabel* LabelPercentualICMS;  // "%" or empty
  TDBEdit* DBEdit30;         // ALIQUOTA_REDUCAO "Aliq. Redução"
  TLabel* LabelValorICMS;    // "Valor Imposto" or "Valor ICMS"
  TDBEdit* DBEditValorICMS;  // VALOR_ICMS_NFE (read-only)
  TDBRadioGroup* DBRadioGroupModalidadeICMS;  // MODALIDADE_ICMS "Base ICMS calculada com Pauta" (read-only)
  TDBEdit* DBEditdiferido;   // ICMS_DIFERIDO "ICMS Diferido"
  TDBEdit* edtAliquotaDesoneracao;  // ALIQUOTA_DESONERACAO "Alíquota Desoneração"
  TDBEdit* edtValorDesoneracao;     // VALOR_DESONERACAO_ICMS "Valor Desoneração"
  TPanel* Pn_TributacaoMonofasica;  // "Tributação Monofásica"
  TGroupBox* GroupBoxRetencao;      // "ICMS sujeito a Retenção"
  TDBEdit* BEdt_qBCMonoReten;       // QBCMONORETEN
  TDBEdit* BEdt_adRemICMSReten;     // ADREMICMSRETEN
  TDBEdit* Edt_vICMSMonoReten;      // VICMSMONORETEN (read-only)
  TGroupBox* GroupBoxRetido;        // "ICMS Retido Anteriormente"
  TDBEdit* Edt_qBCMonoRet;          // QBCMONORET
  TDBEdit* Edt_adRemICMSRet;        // ADREMICMSRET
  TDBEdit* Edt_vICMSMonoRet;        // VICMSMONORET (read-only)

  // Page "ICMS ST".
  TGroupBox* GroupBoxAproveitamento;     // "Aproveitamento de Crédito"
  TDBRadioGroup* DBRadioGroupModalidadeST;  // MODALIDADE_ICMS_ST "Base ICMS ST calculada com Pauta"
  TDBEdit* DBEdit40;         // BASE_CALCULO_ICMS_ST
  TDBEdit* DBEdit41;         // ALIQUOTA_ICMS_ST
  TDBEdit* DBEdit42;         // ALIQUOTA_REDUCAO_ICMS_ST
  TDBEdit* DBEdit43;         // VALOR_ICMS_ST
  TDBEdit* DBEdit44;         // ANULACAO_PROPORCIONAL "Anulação Proporcional"
  TGroupBox* GroupBoxSemAproveitamento;  // "Sem Aproveitamento de Crédito"
  TDBLookupComboBox* cbFormato;  // formato_icms_st_retido "Formato"
  TDBEdit* DBEdit45;         // base_calculo_icms_st_retido
  TDBEdit* DBEdit46;         // aliquota_icms_st_retido
  TDBEdit* DBEdit48;         // aliquota_red_icms_st_retido
  TDBEdit* DBEdit49;         // valor_icms_st_retido
  TDBLookupComboBox* cbOperacaoDief;  // OPERACAO_ST_DIEF "Operação DIEF"

  // Page "IPI" (shown only).
  TDBEdit* DBEditSituacaoIPI;  // SITUACAO_TRIBUTARIA_IPI "Situação Tributária IPI"
  TDBText* DBTextSituacaoIPI;  // DESCRICAO_SITUACAO_IPI
  TDBEdit* DBEditBaseIPI;      // BASE_CALCULO_IPI
  TDBEdit* DBEditAliquotaIPI;  // ALIQUOTA_IPI_NFE
  TDBEdit* DBEditValorIPI;     // VALOR_IPI_NFE

  // Page "PIS/COFINS".
  TDBEdit* DBEdit29;         // SITUACAO_TRIBUTARIA_PIS "Situação Tributária"
  TSpeedButton* b_SituacaoPIS;
  TDBText* DBTextSituacaoPIS;  // DESCRICAO_SITUACAO_PIS
  TDBEdit* DBEdit31;         // BASE_CALCULO_PIS "Base Cálculo PIS"
  TDBEdit* DBEdit32;         // ALIQUOTA_PERCENTUAL_PIS "Alíquota PIS"
  TDBEdit* DBEditValorPIS;   // VALOR_PIS_NFE "Valor PIS" (read-only)
  TDBEdit* DBEdit6;          // BASE_CALCULO_COFINS "Base Cálculo COFINS"
  TDBEdit* DBEdit35;         // ALIQUOTA_PERCENTUAL_COFINS "Alíquota COFINS"
  TDBEdit* DBEditValorCOFINS;  // VALOR_COFINS_NFE "Valor COFINS" (read-only)
  TDBEdit* edtNaturezaReceita;  // CODIGO_NATUREZA_RECEITA "Natureza Receita"
  TSpeedButton* b_NaturezaReceita;
  TDBText* DBTextNaturezaReceita;  // DESCRICAO_NATUREZA_RECEITA_PC

  // Page "DIFAL".
  TDBEdit* DBEditBaseDestino;      // BASE_CALCULO_ICMS_UF_DESTINO "Base Calc. UF Término"
  TDBEdit* DBEditAliquotaDestino;  // ALIQ_ICMS_INTERNA_UF_DESTINO "Aliquota UF Término"
  TDBEdit* DBEditValorInicio;      // VALOR_ICMS_INTER_UF_REM "Valor ICMS Início"
  TDBEdit* DBEditReducaoDestino;   // ALIQ_INT_REDUCAO_DEST_DIFAL "Aliquota Redução UF Término"
  TDBEdit* DBEditPartilha;         // PERCENTUAL_ICMS_INTER_PART "Percentual Partilha"
  TDBEdit* DBEditValorTermino;     // VALOR_ICMS_INTER_UF_DESTINO "Valor ICMS Término"
  TDBEdit* DBEditCombatePobreza;   // PERCENTUAL_COMBATE_POBREZA "Percentual Combate Pobreza"
  TDBEdit* DBEditValorPobreza;     // VALOR_COMBATE_POBREZA "Valor Combate Pobreza"
  TDBEdit* DBEditAliquotaInter;    // ALIQUOTA_ICMS_INTER (hidden)
  TButton* btnCalcularDifal;       // "Calcular"

  // --- the form's data sets ---
  data::Query Q_Item_Lote;   // the item's lots (weighings)
  data::DataSource DS_Item_Lote;
  data::Query Q_UF;          // the note's UF as uf_cliente_fornecedor
  data::Query Q_Formato;     // an empty choice and the retained-ST formats
  data::DataSource DS_Formato;
  data::Query qryDief;       // the DIEF operations of the item
  data::DataSource DS_Dief;
  data::Query Q_Entidade;    // the recipient's classification for the DIFAL
  // --- tax-rule state ---
  std::string situacaoTributariaICMSAnterior;
  std::string situacaoTributariaPISCOFINSAnterior;
  int V_PossuiResolucaoSefaz_33 = 0;
  int V_CodigoTipoTributacao = 0;
  int V_Diferimento = 0;
  int V_CodigoTipoReducao = 0;
  std::string V_CodigoSituacaoTributaria;
  std::string V_CodigoAjusteIcmsDesonerado;
  double old_aliquota_desoneracao = 0;
  double old_aliquota_reducao = 0;
  double old_adRemICMSReten = 0;
  double old_adRemICMSRet = 0;
  double Old_BaseCalculoICMS = 0;
  double V_AliquotaAdRemICMS = 0;
  double V_AliquotaReducaoAdRemICMS = 0;
  double V_AliquotaAdRemICMSRetencao = 0;
  double V_AliquotaAdRemICMSRetidoAnteriormente = 0;
  double V_AliquotaICMSDiferido = 0;
  double V_AliquotaDestino = 0;
  double V_IndiceMistura = 0;
  int V_MotivoReducaoAdRem = 0;
  bool V_SituacaoTributariaIcmsOrigemMonofasica = false;
  double vicmsDiferidoGrupoICMS = 0;

  // --- the form (faturamento_itens_detalhe.cpp) ---
  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  void b_NaturezaOperacaoClick(TObject* Sender);
  void DBEdit5Exit(TObject* Sender);
  // Compares the item's lots with its quantity; a difference shows its error, puts the row back
  // in edit and answers false. True when they agree (or the item has no lots).
  bool Verifica_Pesagens();

  // --- CST situations, ICMS, ST and PIS/COFINS (faturamento_itens_situacao.cpp) ---
  void verifica_situacao(const std::string& situacao_icms, const std::string& situacao_ipi,
                         const std::string& situacao_cofins, const std::string& situacao_pis);
  void calculaICMS();
  void HabilitaGruposICMSST(const std::string& cst);
  void HabilitaEditsGrupo(TGroupBox* grupo, bool habilita);
  // Refuses (information, focus on the CST edit, silent abort) a change between a monophasic
  // CST and another kind.
  void ValidaTrocaSituacaoMonofasica();
  void DBEdit47Enter(TObject* Sender);
  void DBEdit47Exit(TObject* Sender);
  void DBEdit29Enter(TObject* Sender);
  void DBEdit29Exit(TObject* Sender);
  void DBEdit21Exit(TObject* Sender);
  void DBEditdiferidoExit(TObject* Sender);
  void DBEdit30Enter(TObject* Sender);
  void DBEdit30Exit(TObject* Sender);
  void DBEdit41Exit(TObject* Sender);
  void DBEdit31Exit(TObject* Sender);
  void DBEdit32Exit(TObject* Sender);
  void DBEdit6Exit(TObject* Sender);
  void DBEdit35Exit(TObject* Sender);
  void edtNaturezaReceitaExit(TObject* Sender);
  void b_SituacaoICMSClick(TObject* Sender);
  void b_SituacaoPISClick(TObject* Sender);
  void b_NaturezaReceitaClick(TObject* Sender);

  // --- ICMS group rule, fiscal benefit and relief (faturamento_itens_beneficio.cpp) ---
  void existeProduto(bool saida);
  void CalculaDesoneracaoICMS();
  bool EmpresaPossuiBeneficioICMS(const std::string& cst, double codigoEmpresa);
  void CarregaBeneficioFiscal();
  void edtAliquotaDesoneracaoEnter(TObject* Sender);
  void edtAliquotaDesoneracaoExit(TObject* Sender);

  // --- monophasic ICMS (faturamento_itens_monofasico.cpp) ---
  void ExibeTributacaoMonofasica(bool visivel);
  void HabilitaCamposMonofasicos(const std::string& cst);
  void CarregaRegraMonofasica();
  void CalculaICMSMonofasico();
  double QuantidadeTributavel(double sequencialProduto);
  void BEdt_adRemICMSRetenEnter(TObject* Sender);
  void BEdt_adRemICMSRetenExit(TObject* Sender);
  void Edt_adRemICMSRetEnter(TObject* Sender);
  void Edt_adRemICMSRetExit(TObject* Sender);

  // --- DIEF operation and DIFAL (faturamento_itens_difal.cpp) ---
  void configurarDief(const std::string& p_operacao, const std::string& p_localOperacao, double p_valorImposto);
  void habilitarDIFAL();
  void CalcularDIFAL();
  std::string FormaDifalConsumidorFinal();
  void btnCalcularDifalClick(TObject* Sender);

 private:
  void construirItem();
  void construirICMS();
  void construirICMSST();
  void construirOutros();
  void construirDados();
  void ligarEventos();

  TDBEdit* Campo(TWinControl* parent, const std::string& name, const std::string& field, const std::string& caption);
  TDBText* Texto(TWinControl* parent, const std::string& name, const std::string& field);
  TLabel* Rotulo(TWinControl* parent, const std::string& name, const std::string& caption);

  // The item row, the note row and the detail.
  data::Query& item() const;
  data::Query& nota() const;
  double valor(const char* campo) const;
  std::string texto(const char* campo) const;
  void grava(const char* campo, double valor);
  void escreve(const char* campo, const Variant& valor);
  bool Editando() const;
  // The row's ICMS CST is one of "002", "015", "053" and "061".
  bool CSTMonofasicoDaLinha() const;
  // The monophasic panel is shown and the row's CST is one of the four codes.
  bool CaminhoMonofasico() const;
  // The ICMS-tab captions by whether the CST is one of the four monophasic codes.
  void LegendasICMS();
  // The state reset at each opening.
  void ZeraEstado();
  // Enables (window colour) or disables (menu colour) a control.
  static void Habilita(TControl* controle, bool habilitado);
  // Gives the focus to a control when it can take it.
  static void Foca(TWinControl* controle);

  TF_NotasFiscaisDetalhe& detalhe_;
};

}  // namespace korva::notes
