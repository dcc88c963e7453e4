#pragma once
// TF_NotasFiscaisAvulsasItensDetalhe ("Detalhes Item Saída - Serviços"): the record editor of one
// item of a manual outgoing note (korva_mat.item_nota_servico: a product, a service or a raw
// material). A fiscal clerk corrects the item's CFOP, ICMS with relief and monophasic fuel ICMS,
// ICMS ST and the DIEF operation, PIS/COFINS with the revenue nature, INSS/IRRF/ISS, DIFAL and the
// NCM; the commercial fields and the IPI page are shown locked. Its controls are bound to the note
// detail's DS_Item_Servico and its MainTable is the detail's Q_Item_Servico; saving is the base's,
// and the detail checks and writes the item on the post.
//   - the form and its controls (avulsas_itens_construcao.cpp);
//   - opening, the item fields with the item total and the CFOP (avulsas_itens_detalhe.cpp);
//   - the ICMS situation, the ICMS group, ICMS, ST, PIS/COFINS and IPI (avulsas_itens_situacao.cpp);
//   - relief, monophasic ICMS, DIEF and DIFAL (avulsas_itens_desoneracao.cpp).
#include <string>

#include "frame/bases/detail_grid5.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/pages.h"
#include "platform/ui/standard_controls.h"

namespace korva::notes {

class TF_NotasFiscaisDetalhe;

class TF_NotasFiscaisAvulsasItensDetalhe : public TF_DetailGrid5 {
  KORVA_COMPONENT(TF_NotasFiscaisAvulsasItensDetalhe, TF_DetailGrid5)

 public:
  TF_NotasFiscaisAvulsasItensDetalhe(TComponent* owner, TF_NotasFiscaisDetalhe& detalhe);

  // --- item fields (locked but the NCM) ---
  TDBRadioGroup* DBRadioGroupTipo;  // TIPO: "Produto" 'P', "Serviço" 'S', "Matéria - Prima" 'M'
  TLabel* LabelProduto;             // the caption of the selected type
  TDBEdit* DBEdit9;                 // CODIGO_PRODUTO, CODIGO_MATERIAL or ID_ESPECIE_GADO by type
  TSpeedButton* b_produto;
  TDBMemo* DBMemoDescricao;         // DESCRICAO
  TDBEdit* DBEdit11;                // CODIGO_UNIDADE_MEDIDA
  TSpeedButton* b_unidade;
  TDBText* DBTextUnidade;           // UNIDADE_MEDIDA
  TDBEdit* DBEdit2;                 // QUANTIDADE
  TDBEdit* DBEdit3;                 // PESO
  TDBEdit* DBEdit7;                 // VALOR_UNITARIO
  TDBEdit* DBEdit12;                // DESCONTO_PERCENTUAL
  TDBEdit* DBEdit17;                // DESCONTO_VALOR
  TDBText* DBTextValorTotal;        // VALOR_TOTAL
  TDBEdit* DBEditNCM;               // CODIGO_NCM

  // --- CFOP ---
  TDBEdit* DBEdit15;                // CODIGO_NATUREZA_OPERACAO
  TSpeedButton* b_natureza;
  TDBText* DBTextNatureza;          // DESCRICAO_NATUREZA_OPERACAO
  TPageControl* PageControl1;
  TTabSheet* TabICMS;
  TTabSheet* TabICMSST;
  TTabSheet* TabIPI;
  TTabSheet* TabPISCOFINS;
  TTabSheet* TabOutros;
  TTabSheet* TabDIFAL;

  // Page "ICMS".
  TDBEdit* DBEdit47;                // CODIGO_SITUACAO_TRIBUTARIA
  TSpeedButton* SpeedButton8;
  TDBText* DBTextSituacaoICMS;      // DESCRICAO_SITUACAO_TRIBUTARIA
  TLabel* LabelBaseICMS;
  TDBEdit* DBEdit19;                // BASE_CALCULO_ICMS
  TLabel* LabelAliquotaICMS;
  TDBEdit* DBEdit21;                // ALIQUOTA_ICMS_NFE
  TLabel* LabelPercentualICMS;
  TDBEdit* DBEdit30;                // REDUCAO_BASE_ICMS
  TLabel* LabelValorICMS;
  TDBEdit* DBEdit20;                // VALOR_ICMS_NFE
  TDBRadioGroup* DBRadioGroupModalidadeICMS;  // MODALIDADE_ICMS
  TDBEdit* DBEditdiferido;          // ICMS_DIFERIDO
  TDBEdit* edtAliquotaDesoneracao;  // ALIQUOTA_DESONERACAO
  TDBEdit* edtValorDesoneracao;     // VALOR_DESONERACAO
  TPanel* Pn_TributacaoMonofasica;  // "Tributação Monofásica"
  TDBEdit* BEdt_qBCMonoReten;       // QBCMONORETEN
  TDBEdit* BEdt_adRemICMSReten;     // ADREMICMSRETEN
  TDBEdit* Edt_vICMSMonoReten;      // VICMSMONORETEN
  TDBEdit* Edt_qBCMonoRet;          // QBCMONORET
  TDBEdit* Edt_adRemICMSRet;        // ADREMICMSRET
  TDBEdit* Edt_vICMSMonoRet;        // VICMSMONORET

  // Page "ICMS ST".
  TDBRadioGroup* DBRadioGroupModalidadeST;  // MODALIDADE_ICMS_ST
  TDBEdit* DBEdit22;                // BASE_CALCULO_ICMS_ST
  TDBEdit* DBEdit41;                // ALIQUOTA_ICMS_ST
  TDBEdit* DBEdit42;                // REDUCAO_BASE_ICMS_ST
  TDBEdit* DBEdit43;                // VALOR_ICMS_ST
  TDBLookupComboBox* cbOperacaoDief;  // OPERACAO_ST_DIEF

  // Page "IPI" (locked).
  TDBEdit* DBEdit8;                 // SITUACAO_TRIBUTARIA_IPI
  TSpeedButton* b_situacao_ipi;
  TDBText* DBTextSituacaoIPI;       // DESCRICAO_SITUACAO_IPI
  TDBEdit* DBEditBaseIPI;           // BASE_CALCULO_IPI
  TDBEdit* DBEditAliquotaIPI;       // ALIQUOTA_IPI_NFE
  TDBEdit* DBEditValorIPI;          // VALOR_IPI_NFE

  // Page "PIS/COFINS".
  TDBEdit* DBEdit29;                // SITUACAO_TRIBUTARIA_PIS
  TSpeedButton* b_situacao_pis;
  TDBText* DBTextSituacaoPIS;       // DESCRICAO_SITUACAO_PIS
  TDBEdit* DBEdit31;                // BASE_CALCULO_PIS
  TDBEdit* DBEdit32;                // ALIQUOTA_PERCENTUAL_PIS
  TDBEdit* DBEditValorPIS;          // VALOR_PIS_NFE
  TDBEdit* DBEdit6;                 // BASE_CALCULO_COFINS
  TDBEdit* DBEdit35;                // ALIQUOTA_PERCENTUAL_COFINS
  TDBEdit* DBEditValorCOFINS;       // VALOR_COFINS_NFE
  TDBEdit* edtNaturezaReceita;      // CODIGO_NATUREZA_RECEITA
  TSpeedButton* btnNaturezaReceita;
  TDBText* DBTextNaturezaReceita;   // DESCRICAO_NATUREZA_RECEITA_PC

  // Page "Outros Impostos".
  TDBEdit* DBEditINSS;              // INSS
  TDBEdit* DBEditIRRF;              // IRRF
  TDBEdit* DBEditISS;               // ISS

  // Page "DIFAL".
  TDBEdit* DBEditBaseDestino;       // BASE_CALCULO_ICMS_UF_DESTINO
  TDBEdit* DBEditAliquotaDestino;   // ALIQ_ICMS_INTERNA_UF_DESTINO
  TDBEdit* DBEditValorInicio;       // VALOR_ICMS_INTER_UF_REM
  TDBEdit* DBEditReducaoDestino;    // ALIQ_INT_REDUCAO_DEST_DIFAL
  TDBEdit* DBEditPartilha;          // PERCENTUAL_ICMS_INTER_PART
  TDBEdit* DBEditValorTermino;      // VALOR_ICMS_INTER_UF_DESTINO
  TDBEdit* DBEditCombatePobreza;    // PERCENTUAL_COMBATE_POBREZA
  TDBEdit* DBEditValorPobreza;      // VALOR_COMBATE_POBREZA
  TDBEdit* DBEditAliquotaInter;     // ALIQUOTA_ICMS_INTER (hidden, locked)
  TButton* btnCalculoDifal1;        // "Calcular"

  // The recipient's classification for the DIFAL and the DIEF operations of the item.
  data::Query Q_Entidade;
  data::Query qryDief;
  data::DataSource dsDief;

  // --- tax-rule state ---
  std::string situacaoTributariaICMSAnterior;
  std::string situacaoTributariaIPIAnterior;
  std::string situacaoTributariaPISCOFINSAnterior;
  int V_PossuiResolucaoSefaz_33 = 0;
  int V_CodigoTipoTributacao = 0;
  int V_Diferimento = 0;
  int V_CodigoTipoReducao = 0;
  std::string V_CodigoSituacaoTributaria;
  std::string V_CodigoAjusteIcmsDesonerado;
  double old_aliquota_desoneracao = 0;
  double old_reducao_base_icms = 0;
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

  // --- opening, item fields and CFOP (avulsas_itens_detalhe.cpp) ---
  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender) override;
  void FormKeyPress(TObject* Sender, char& Key) override;
  void DBEdit9Exit(TObject* Sender);
  void b_produtoClick(TObject* Sender);
  void b_unidadeClick(TObject* Sender);
  void DBEdit11Exit(TObject* Sender);
  void Valor_Total();
  double NaturezaOperacaoGrupoICMS(bool itensDaNota, double sequencialNotaSaida);
  void b_naturezaClick(TObject* Sender);
  void DBEdit15Exit(TObject* Sender);
  void habilitarDIFAL();

  // --- ICMS situation, group, values, PIS/COFINS and IPI (avulsas_itens_situacao.cpp) ---
  void verifica_situacao(const std::string& situacao_icms, const std::string& situacao_ipi,
                         const std::string& situacao_pis);
  void exitProduto(bool assumeValores);
  void calculaICMS();
  void ValidaTrocaSituacaoMonofasica();
  void DBEdit47Enter(TObject* Sender);
  void DBEdit47Exit(TObject* Sender);
  void SpeedButton8Click(TObject* Sender);
  void DBEdit19Exit(TObject* Sender);
  void DBEdit21Exit(TObject* Sender);
  void DBEditdiferidoExit(TObject* Sender);
  void DBEdit30Enter(TObject* Sender);
  void DBEdit30Exit(TObject* Sender);
  void DBEdit41Exit(TObject* Sender);
  void DBEdit29Enter(TObject* Sender);
  void DBEdit29Exit(TObject* Sender);
  void b_situacao_pisClick(TObject* Sender);
  void DBEdit31Exit(TObject* Sender);
  void DBEdit32Exit(TObject* Sender);
  void DBEdit6Exit(TObject* Sender);
  void DBEdit35Exit(TObject* Sender);
  void edtNaturezaReceitaExit(TObject* Sender);
  void btnNaturezaReceitaClick(TObject* Sender);
  void DBEdit8Enter(TObject* Sender);
  void DBEdit8Exit(TObject* Sender);
  void b_situacao_ipiClick(TObject* Sender);

  // --- relief, monophasic ICMS, DIEF and DIFAL (avulsas_itens_desoneracao.cpp) ---
  void CarregaBeneficioFiscal();
  void CalculaDesoneracaoICMS();
  double BaseDesoneracao();
  void edtAliquotaDesoneracaoEnter(TObject* Sender);
  void edtAliquotaDesoneracaoExit(TObject* Sender);
  void ExibeTributacaoMonofasica();
  void HabilitaCamposMonofasicos(const std::string& cst);
  void CarregaRegraMonofasica();
  void CalculaICMSMonofasico();
  double QuantidadeTributavel();
  void BEdt_adRemICMSRetenEnter(TObject* Sender);
  void BEdt_adRemICMSRetenExit(TObject* Sender);
  void Edt_adRemICMSRetEnter(TObject* Sender);
  void Edt_adRemICMSRetExit(TObject* Sender);
  void configurarDief(const std::string& p_operacao, const std::string& p_localOperacao, double p_valorImposto);
  void btnCalculoDifal1Click(TObject* Sender);

 private:
  void construirItem();
  void construirImpostos();
  void ligarEventos();

  data::Query& item() const;
  data::Query& nota() const;
  double valor(const char* campo) const;
  std::string texto(const char* campo) const;
  void grava(const char* campo, double valor);
  void escreve(const char* campo, const Variant& valor);
  bool Editando() const;
  bool CSTMonofasicoDaLinha() const;
  // The monophasic panel is shown and the row's CST is one of the four monophasic codes.
  bool CaminhoMonofasico() const;
  bool TipoProduto() const;
  void LegendasICMS();
  void ZeraEstado();
  void ReabreUF();
  [[noreturn]] void Recusa(TWinControl* edit, const std::string& mensagem);
  static void Habilita(TControl* controle, bool habilitado, TColor desabilitada = clMenu);
  static void Foca(TWinControl* controle);

  TF_NotasFiscaisDetalhe& detalhe_;
};

}  // namespace korva::notes
