#pragma once
// TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo ("Detalhes Documentos Relacionados"): the
// modal editor of one related document of an inbound invoice. It has no data set of its own: its
// controls are bound to the detail's ds_DocumentosRelacionados, so what it writes goes into the
// current row of the detail's q_DocumentosRelacionados, which its save posts (the detail's
// before-post rules run then), applies and commits in one transaction. One page per kind of
// document: an inbound invoice, an outbound note or a load list's notes, a cattle reception's
// producer note, a producer note typed by hand, a CT-e. The detail creates it for one add or
// modify and frees it afterwards.
#include <string>

#include "frame/bases/detail_grid5.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/pages.h"
#include "platform/ui/standard_controls.h"

namespace korva::purchasing {

class TF_Nota_Entrada_Detalhe_Novo;

class TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo : public TF_DetailGrid5 {
  KORVA_COMPONENT(TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo, TF_DetailGrid5)

 public:
  TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo(TComponent* owner, TF_Nota_Entrada_Detalhe_Novo& detalhe);

  TPageControl* pc_Notas;
  // "Nota Entrada": the party by its CNPJ and the invoice's number.
  TTabSheet* ts_nota_entrada;
  TLabel* lbl_empresa_ne;
  TDBEdit* edt_fornecedor_cliente_ne;  // CODIGO_FORNECEDOR (a CNPJ)
  TSpeedButton* b_fornecedor_cliente_ne;
  TDBText* dbt_cliente_fornecedor_ne;  // CLIENTE_FORNECEDOR
  TDBEdit* edt_numero_nota_ne;         // NUMERO_DOCUMENTO
  TSpeedButton* b_numero_nota_ne;
  TLabel* lbl_valor_rateio;
  TDBEdit* edt_valor_rateio;  // VALOR_RATEIO
  // "Nota Saída": a load list and or a note number.
  TTabSheet* ts_nota_saida;
  TLabel* lbl_empresa_ns;
  TDBEdit* edt_romaneio_ns;  // SEQUENCIAL_ROMANEIO
  TSpeedButton* b_romaneio_ns;
  TDBEdit* edt_numero_nota_ns;  // NUMERO_DOCUMENTO
  TSpeedButton* b_numero_nota_ns;
  TLabel* lbl_cliente_ns;
  // "Recebimento de Gado".
  TTabSheet* TabNFP;
  TLabel* lbl_empresa_rg;
  TDBEdit* edtforn;  // CODIGO_FORNECEDOR (a supplier code, 0 for all)
  TSpeedButton* b_forn;
  TDBEdit* EDTnfp;  // ID_NOTA_FISCAL_PRODUTOR
  TSpeedButton* b_nfp;
  TDBEdit* edtRecebimento;  // ID_RECEBIMENTO_GADO
  TSpeedButton* b_recebimento;
  // "Nota Fiscal Produtor".
  TTabSheet* TabNP;
  TDBLookupComboBox* cbModelo;  // NP_MODELO_DOCUMENTO_FISCAL
  TDBEdit* edtEspecieNP;        // ESPECIE, set by the model
  TDBEdit* edtChaveNP;          // CHAVE_ACESSO
  TDBEdit* edtNumeroNP;         // NUMERO_DOCUMENTO
  TDBEdit* edtSerieNP;          // SERIE
  TDBEdit* DBEdit2;             // CODIGO_ENTIDADE, the producer
  TSpeedButton* b_pecuarista;
  TDBEdit* DBEdit3;  // NP_ID_PROPRIEDADE_RURAL
  TSpeedButton* b_propriedade;
  TDBEdit* edtDataEmissaoNP;  // DATA_EMISSAO
  // "CT-e".
  TTabSheet* TabCTe;
  TDBEdit* edtNumeroCTe;  // ID_CTE
  TSpeedButton* b_cte;
  // The display-only fields of the pages.
  TDBEdit* edtSerieNE;
  TDBEdit* edtEspecieNE;
  TDBEdit* edtChaveNE;
  TDBEdit* edtDataEntradaNE;
  TDBEdit* edtSerieNS;
  TDBEdit* edtEspecieNS;
  TDBEdit* edtChaveNS;
  TDBEdit* edtSerieRG;
  TDBEdit* edtValorRG;
  TDBEdit* edtFreteRG;
  TDBEdit* edtEspecieCTe;
  TDBEdit* edtSerieCTe;
  TDBEdit* edtDataEmissaoCTe;
  TDBEdit* edtChaveCTe;

  data::Query Q_modeloDocumentoFiscal;
  data::DataSource DS_modeloDocumentoFiscal;

  // The keys the lookups found; empty until a lookup finds one.
  Variant nota_entrada_relacionada;
  Variant nota_saida_relacionada;
  Variant result;
  std::string sql_busca;
  std::string seq_anterior, seq_atual;
  std::string cgc_anterior, cgc_atual;
  std::string rom_anterior, rom_atual;
  double vPecuaristaOld = 0;
  double CODIGO_PECUARISTA_NOTA = 0;

  void FormShow(TObject* Sender) override;
  void B_NovoClick(TObject* Sender) override;
  void B_GravaClick(TObject* Sender) override;
  void pc_NotasChange(TObject* Sender);
  void limparCampos();
  // Opens the search with `sql` returning column `coluna`; a choice goes into `edit`'s field and
  // the edit's exit runs with `sender`; a cancel clears the edit.
  void b_pesquisaClick(TDBEdit* edit, const std::string& sql, TObject* sender, int coluna,
                       const std::vector<std::pair<std::string, Variant>>& valores = {});

  void edt_fornecedor_cliente_neEnter(TObject* Sender);
  void edt_fornecedor_cliente_neExit(TObject* Sender);
  void b_fornecedor_cliente_neClick(TObject* Sender);
  void edt_numero_nota_neEnter(TObject* Sender);
  void b_numero_nota_neClick(TObject* Sender);
  void edt_numero_nota_neExit(TObject* Sender);

  void edt_romaneio_nsEnter(TObject* Sender);
  void edt_romaneio_nsExit(TObject* Sender);
  void b_romaneio_nsClick(TObject* Sender);
  void edt_numero_nota_nsEnter(TObject* Sender);
  void b_numero_nota_nsClick(TObject* Sender);
  void edt_numero_nota_nsExit(TObject* Sender);

  void b_fornClick(TObject* Sender);
  void edtfornExit(TObject* Sender);
  void b_nfpClick(TObject* Sender);
  void EDTnfpExit(TObject* Sender);
  void b_recebimentoClick(TObject* Sender);
  void edtRecebimentoExit(TObject* Sender);

  void cbModeloCloseUp(TObject* Sender);
  void b_pecuaristaClick(TObject* Sender);
  void DBEdit2Enter(TObject* Sender);
  void DBEdit2Exit(TObject* Sender);
  void b_propriedadeClick(TObject* Sender);
  void DBEdit3Exit(TObject* Sender);

  void edtNumeroCTeEnter(TObject* Sender);
  void edtNumeroCTeExit(TObject* Sender);
  void b_cteClick(TObject* Sender);

 private:
  data::DataSet& Linha() const;
  data::DataSet& Nota() const;
  void Edita();
  void Define(const char* campo, const Variant& valor);
  void Limpa(std::initializer_list<const char*> campos);
  // The party entity of the invoice (its supplier's, else its customer's, else 0).
  double EntidadeDaNota() const;
  bool Inserindo() const;
  TF_Nota_Entrada_Detalhe_Novo& detalhe_;
};

}  // namespace korva::purchasing
