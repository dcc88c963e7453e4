#pragma once
// TF_Nota_Avulsa_Detalhe ("Detalhes da Nota Fiscal de Saída Manual"): the record editor of one
// manual invoice. It edits no data set of its own for the note: its controls are bound to the
// list's DS_Nota_Saida and its MainTable is the list's Q_Nota_Saida, whose current row is the
// note. The list creates it once (owner: the list) and opens it through NovoRegistro,
// AlteraRegistro or ConsultaRegistro, or shows it read-only for an issued note.
#include <string>

#include "frame/bases/detail_grid2.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/data/update_sql.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/menus.h"
#include "platform/ui/pages.h"
#include "platform/ui/standard_controls.h"

namespace korva::data {
class Database;
}

namespace korva::invoicing {

class TF_Nota_Avulsa;
class TF_Nota_Avulsa_Detalhe_Item;

class TF_Nota_Avulsa_Detalhe : public TF_DetailGrid2 {
  KORVA_COMPONENT(TF_Nota_Avulsa_Detalhe, TF_DetailGrid2)

 public:
  TF_Nota_Avulsa_Detalhe(TComponent* owner, TF_Nota_Avulsa& lista);
  ~TF_Nota_Avulsa_Detalhe() override;

  // --- tool bar and main menu ---
  TSpeedButton* b_conferir_nota;
  TSpeedButton* B_Cancela;
  TMenuItem* N2;
  TMenuItem* Fechar1;

  // --- identification panel ---
  TPanel* Panel1;
  TDBEdit* DBEditCliente;     // CODIGO_CLIENTE
  TDBEdit* DBEdit2;           // NOTA_SAIDA
  TDBEdit* DBEditEspecie;     // ESPECIE
  TDBEdit* DBEditSerie;       // SERIE
  TDBEdit* DBEdit17;          // SEQUENCIAL_CATEGORIA_PEDIDO
  TDBEdit* DBEditChaveAcesso;  // CHAVE_ACESSO_NFE
  TLabel* LabelA;
  TDBEdit* DBEditNumeroComplemento;
  TDBCheckBox* DBCheckNotaManual;

  // --- pages ---
  TPageControl* PageControl1;
  TTabSheet* TabSheet1;
  TTabSheet* TabSheetTrans;
  TTabSheet* TabSheet2;
  TTabSheet* TabTitulos;
  TTabSheet* TabSheet4;
  TTabSheet* TabSheet5;
  TTabSheet* TabDocumentosReferenciados;
  TTabSheet* tbsContainer;

  // --- body of the note ---
  TDBMemo* DBMemo1;  // OBSERVACOES_CORPO
  TDBMemo* DBMemo2;  // OBSERVACOES_ADICIONAIS
  TDBEdit* DBEditTotalProdutos;
  TDBEdit* DBEditValorTotal;
  TLabel* LabelSeloFiscal;
  TDBEdit* DBEditSeloFiscal;
  TDBEdit* DBEditDespesasAcessorias;
  TLabel* LabelDesconto;
  TDBEdit* DBEditDesconto;  // DESCONTO_VALOR, the sum of the discounts

  // --- transport and volumes ---
  TDBEdit* DBEditTransportadora;
  TSpeedButton* B_PesquisaTransportadora;
  TDBEdit* DBEditEspecieVolumes;
  TDBEdit* DBEditQuantidadeVolumes;
  TDBEdit* DBEditPesoLiquido;
  TDBEdit* DBEditPesoBruto;
  TDBEdit* DBEditPlaca;
  TDBEdit* DBEditUFPlaca;
  TPanel* pnlEmbarque;

  // --- menus of the pages: lines (the base's PopupMenu2), receivables, tax lines, documents ---
  TPopupMenu* PopupMenu3;
  TMenuItem* Adiciona2;
  TMenuItem* Modifica2;
  TMenuItem* Exclui2;
  TPopupMenu* PopupMenu4;
  TMenuItem* Adiciona3;
  TMenuItem* Modifica3;
  TMenuItem* Exclui3;
  TMenuItem* Reprocessar1;
  TPopupMenu* PopupMenu5;
  TMenuItem* Adiciona4;
  TMenuItem* Exclui4;

  // --- data ---
  // The note's lines.
  data::Query Q_Item_Servico;
  data::UpdateSql Upd_Item_Servico;
  data::DataSource DS_Item_Servico;
  // The parameters of the note's company.
  data::Query Q_Parametros;
  // The UF stored on the note row in the database (UF_CLIENTE_FORNECEDOR, parameter
  // SEQUENCIAL_NOTA_SAIDA), which the CFOP checks of the lines compare with the company's.
  data::Query Q_UF;
  // The note's tax lines.
  data::Query Q_Tributacao;
  // The server's generation of the note's tax lines.
  data::Query Q_Gera_Tributacao;

  // --- working fields ---
  int utiliza_nfe = 0;
  int tipo_ambiente = 0;
  std::string serie_inicial;
  std::string especie_inicial;
  double nota_inicial = 0;
  int valida_cfop = 0;
  double NFE_transferencia_icms = 0;
  int vObrigatorioTituloReceber = 0;
  // Set by the list while a transfer note is shown under its restriction: the header then
  // enables and makes editable nothing the list switched off.
  bool RestricaoTransferencia = false;

  // True when the note's category has its electronic notes transmitted outside the system.
  bool NFeTrasmitidaForaSistema();
  // Makes the transport fields editable on a read-only header (a transfer note).
  void habilita_campos_transportadora();
  // Open note (true): the whole header may be typed in; closed note (false): it is only shown.
  void AtivaDesativaTela(bool Status);
  // The note's totals from its lines.
  void Calcula_Valores();

  void FormShow(TObject* Sender) override;
  void B_GravaClick(TObject* Sender) override;

  // The item form, created with the header (owner: the header).
  TF_Nota_Avulsa_Detalhe_Item* Item() const { return item_; }

 private:
  // The next free number for the note's species and series when the company numbers its notes.
  void SugereNumeroNota();
  void Desfaz(data::Database& database);
  void ReabreItens();
  void ReabreParametros();
  // The number edits are typed by the company's numbering or the service, not by the user.
  bool NumeracaoControlada() const;
  void construirIdentificacao();
  void construirPaginas();
  void construirMenusPaginas();

  TF_Nota_Avulsa& lista_;
  TF_Nota_Avulsa_Detalhe_Item* item_ = nullptr;
};

// The header form of the manual-invoice list while it exists.
extern TF_Nota_Avulsa_Detalhe* F_Nota_Avulsa_Detalhe;

}  // namespace korva::invoicing
