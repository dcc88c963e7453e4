#pragma once
// TF_NotasFiscaisDevolucaoItensDetalhe ("Detalhes Itens Devolução - Faturamento"): the record
// editor of one item of a return note (purchased goods sent back to their supplier). A fiscal
// clerk corrects the item's ICMS, ICMS ST, PIS/COFINS and DIFAL, the return's CFOP and the DIEF
// operation; goods, quantities, values, the ICMS base and the IPI group are shown only. Its
// controls are bound to the note detail's DS_Item_Devolucao and its MainTable is the detail's
// Q_Item_Devolucao; saving is the base's, and the detail checks and writes the item on the post.
//   - the form, opening, CFOP, CST changes and the situation rule (devolucao_itens_detalhe.cpp);
//   - ICMS and ST values, the supplier's injunction on the PIS/COFINS bases, the ICMS shown on
//     the returned NF-e and the DIFAL (devolucao_itens_impostos.cpp).
#include <string>

#include "frame/bases/detail_grid5.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/pages.h"
#include "platform/ui/standard_controls.h"

namespace korva::notes {

class TF_NotasFiscaisDetalhe;

class TF_NotasFiscaisDevolucaoItensDetalhe : public TF_DetailGrid5 {
  KORVA_COMPONENT(TF_NotasFiscaisDevolucaoItensDetalhe, TF_DetailGrid5)

 public:
  TF_NotasFiscaisDevolucaoItensDetalhe(TComponent* owner, TF_NotasFiscaisDetalhe& detalhe);

  // --- goods (shown only) ---
  TDBEdit* DBEditMaterial;       // CODIGO_MATERIAL "Material"
  TDBText* DBTextMaterial;       // NOME_MATERIAL
  TDBEdit* DBEditAlmoxarifado;   // CODIGO_ALMOXARIFADO "Almoxarifado"
  TDBText* DBTextAlmoxarifado;   // NOME_ALMOXARIFADO
  TDBEdit* DBEditUnidade;        // CODIGO_UNIDADE_DIGITADA "Unidade"
  TDBText* DBTextUnidade;        // UNIDADE_MEDIDA
  TDBEdit* DBEditQuantidadeDigitada;  // QUANTIDADE_DIGITADA
  TDBEdit* DBEditQuantidade;     // QUANTIDADE
  TDBEdit* DBEditValorUnitario;  // VALOR_UNITARIO
  TDBText* DBTextValorTotal;     // VALOR_TOTAL
  TDBText* DBTextNotaEntrada;    // NOTA_ENTRADA
  TDBText* DBTextNCM;            // NCM

  // --- CFOP of the return ---
  TDBEdit* DBEdit15;             // CODIGO_NATUREZA_DEVOLUCAO "Natureza Operação"
  TSpeedButton* b_natureza;
  TDBText* DBTextNatureza;       // DESCRICAO_NATUREZA_OPERACAO
  TPageControl* PageControl1;
  TTabSheet* TabICMS;
  TTabSheet* TabICMSST;
  TTabSheet* TabIPI;
  TTabSheet* TabPISCOFINS;
  TTabSheet* TabDIFAL;

  // Page "ICMS".
  TDBEdit* DBEdit47;             // SITUACAO_TRIBUTARIA_ICMS
  TSpeedButton* SpeedButton8;
  TDBText* DBTextSituacaoICMS;   // DESCRICAO_SITUACAO_TRIBUTARIA
  TDBRadioGroup* DBRadioGroupModalidadeICMS;  // MODALIDADE_ICMS (shown only)
  TDBEdit* DBEdit19;             // BASE_CALCULO_ICMS (shown only)
  TDBEdit* DBEdit21;             // ALIQUOTA_ICMS_NFE
  TDBEdit* DBEdit30;             // REDUCAO_BASE_ICMS
  TDBEdit* DBEdit20;             // VALOR_ICMS_NFE (shown only)
  TDBEdit* DBEditdiferido;       // ICMS_DIFERIDO
  TDBEdit* DBEditIcmsDestacado;  // VALOR_ICMS_DESTACADO_NFE "ICMS Destacado NF-e"
  TDBCheckBox* DBCheckBoxEstorno;  // GERA_ESTORNO_DEBITO_INDEVIDO

  // Page "ICMS ST".
  TDBRadioGroup* DBRadioGroupModalidadeST;  // MODALIDADE_ICMS_ST
  TDBEdit* DBEdit22;             // BASE_CALCULO_ICMS_ST
  TDBEdit* DBEdit41;             // ALIQUOTA_ICMS_ST
  TDBEdit* DBEdit43;             // VALOR_ICMS_ST
  TDBLookupComboBox* cbOperacaoDief;  // OPERACAO_ST_DIEF "Operação DIEF"

  // Page "IPI" (shown only).
  TDBEdit* DBEdit8;              // SITUACAO_TRIBUTARIA_IPI
  TDBText* DBTextSituacaoIPI;    // DESCRICAO_SITUACAO_IPI
  TDBEdit* DBEditBaseIPI;        // BASE_CALCULO_IPI
  TDBEdit* DBEditAliquotaIPI;    // ALIQUOTA_IPI_NFE
  TDBEdit* DBEditValorIPI;       // VALOR_IPI_NFE

  // Page "PIS/COFINS".
  TDBEdit* DBEdit29;             // SITUACAO_TRIBUTARIA_PIS
  TSpeedButton* b_situacao_pis;
  TDBText* DBTextSituacaoPIS;    // DESCRICAO_SITUACAO_PIS
  TDBEdit* DBEdit31;             // BASE_CALCULO_PIS
  TDBEdit* DBEdit32;             // ALIQUOTA_PERCENTUAL_PIS
  TDBEdit* DBEditValorPIS;       // VALOR_PIS_NFE (shown only)
  TDBEdit* DBEdit6;              // BASE_CALCULO_COFINS
  TDBEdit* DBEdit35;             // ALIQUOTA_PERCENTUAL_COFINS
  TDBEdit* DBEditValorCOFINS;    // VALOR_COFINS_NFE (shown only)

  // Page "DIFAL".
  TDBEdit* DBEditDifalBase;       // DIFAL_BASE_ICMS_DESTINO
  TDBEdit* DBEditDifalAliquota;   // DIFAL_ALIQUOTA_ICMS_DESTINO
  TDBEdit* DBEditDifalPartilha;   // DIFAL_PERCENTUAL_PARTILHA
  TDBEdit* DBEditDifalInicio;     // DIFAL_VALOR_ICMS_INICIO
  TDBEdit* DBEditDifalDestino;    // DIFAL_VALOR_ICMS_DESTINO
  TDBEdit* DBEditDifalPobreza;    // DIFAL_PERCENTUAL_POBREZA
  TDBEdit* DBEditDifalValorPobreza;  // DIFAL_VALOR_COMBATE_POBREZA
  TDBEdit* DBEditDifalReducao;    // DIFAL_ALIQUOTA_REDUCAO_DESTINO
  TDBEdit* DBEditDifalInterestadual;  // DIFAL_ALIQUOTA_INTERESTADUAL
  TButton* btnCalculoDifal;       // "Calcular"

  // The DIEF operations of the item.
  data::Query qryDief;
  data::DataSource dsDief;

  // Set by the note detail before each opening: the note's GERA_ESTORNO_DEB_IND_DEVOLUCAO.
  double Gera_Estorno_Debito_Indevido_Devolucao = 0;

  std::string situacaoTributariaICMSAnterior;
  std::string situacaoTributariaPISCOFINSAnterior;
  std::string situacaoTributariaIPIAnterior;
  double Valor_Icms_Destacado_Nfe_Old = 0;
  double Valor_Icms_Destacado_Nfe_New = 0;
  int V_CodigoTipoTributacao = 0;
  double vicmsDiferidoGrupoICMS = 0;

  // --- the form (devolucao_itens_detalhe.cpp) ---
  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender) override;
  void verifica_situacao(const std::string& situacao_icms, const std::string& situacao_ipi,
                         const std::string& situacao_cofins, const std::string& situacao_pis);
  void DBEdit47Enter(TObject* Sender);
  void DBEdit47Exit(TObject* Sender);
  void SpeedButton8Click(TObject* Sender);
  void DBEdit29Enter(TObject* Sender);
  void DBEdit29Exit(TObject* Sender);
  void b_situacao_pisClick(TObject* Sender);
  void DBEdit15Exit(TObject* Sender);
  void b_naturezaClick(TObject* Sender);
  void configurarDief(const std::string& p_operacao, const std::string& p_localOperacao, double p_valorImposto);
  void habilitarDIFAL();

  // --- taxes (devolucao_itens_impostos.cpp) ---
  void calculaICMS();
  void DBEdit21Exit(TObject* Sender);
  void DBEditdiferidoExit(TObject* Sender);
  void DBEdit30Exit(TObject* Sender);
  void DBEdit41Exit(TObject* Sender);
  void DBEdit31Exit(TObject* Sender);
  void DBEdit32Exit(TObject* Sender);
  void DBEdit6Exit(TObject* Sender);
  void DBEdit35Exit(TObject* Sender);
  void DBEditIcmsDestacadoEnter(TObject* Sender);
  void DBEditIcmsDestacadoExit(TObject* Sender);
  void DBEditDifalValorPobrezaExit(TObject* Sender);
  void btnCalculoDifalClick(TObject* Sender);
  int LiminarExcluirICMSBasePIS(double codigoFornecedor);
  void RecalculaBasesPISCOFINS();
  void AtualizaICMSDestacado();
  void HabilitaICMSDestacado(int tipoTributacao);
  void CalcularDIFALDevolucao();

 private:
  void construir();
  void ligarEventos();
  data::Query& item() const;
  data::Query& nota() const;
  double valor(const char* campo) const;
  std::string texto(const char* campo) const;
  void grava(const char* campo, double valor);
  void escreve(const char* campo, const Variant& valor);
  bool Editando() const;
  // The note's supplier holds the injunction and the item shows ICMS on the returned NF-e.
  bool LiminarComIcmsDestacado();
  // Error box, focus back on the edit, silent abort.
  [[noreturn]] void Recusa(TWinControl* edit, const std::string& mensagem);
  // Enables (window colour) or disables (`desabilitada` colour) a control.
  static void Habilita(TControl* controle, bool habilitado, TColor desabilitada);
  static void Foca(TWinControl* controle);

  TF_NotasFiscaisDetalhe& detalhe_;
};

}  // namespace korva::notes
