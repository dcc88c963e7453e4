#pragma once
// TF_Nota_Avulsa_Detalhe ("Detalhes da Nota Fiscal de Saída Manual"): the record editor of one
// manual invoice. It edits no data set of its own for the note: its controls are bound to the
// list's DS_Nota_Saida and its MainTable is the list's Q_Nota_Saida, whose current row is the
// note. The list creates it once (owner: the list) and opens it through NovoRegistro,
// AlteraRegistro or ConsultaRegistro, or shows it read-only for an issued note.
//
// Around the note it keeps the note's lines, receivables, tax lines, divergences, referenced
// documents and containers. The form's parts: construction (f_nota_avulsa_detalhe.cpp and
// nota_avulsa_detalhe_construcao.cpp); showing, enabling, numbering, saving and closing
// (nota_avulsa_detalhe_estado.cpp); the category and its panels, page changes and the totals
// after a line changes (nota_avulsa_detalhe_categoria.cpp, nota_avulsa_detalhe_paginas.cpp,
// nota_avulsa_valores.cpp); the lines (nota_avulsa_detalhe_itens.cpp); tax lines, closing,
// reopening and cancelling (nota_avulsa_detalhe_tributacao.cpp, nota_avulsa_detalhe_fechamento.cpp);
// the code lookups (nota_avulsa_detalhe_pesquisas.cpp); receivables and containers
// (nota_avulsa_detalhe_titulos.cpp); referenced notes, coupons, documents and weighing
// (nota_avulsa_detalhe_referencias.cpp).
#include <string>

#include "frame/bases/detail_grid2.h"
#include "platform/base/datetime.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/data/update_sql.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/menus.h"
#include "platform/ui/pages.h"
#include "platform/ui/standard_controls.h"

namespace korva::data {
class Database;
}

namespace korva::invoicing {

class TF_Nota_Avulsa;
class TF_Nota_Avulsa_Detalhe_Container;
class TF_Nota_Avulsa_Detalhe_Item;
class TF_Nota_Avulsa_Detalhe_Tributacao;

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
  TDBEdit* DBEdit1;  // CODIGO_CLIENTE
  TSpeedButton* b_cliente;
  TDBEdit* DBEditRazaoSocial;  // RAZAO_SOCIAL_CLIENTE (shown)
  TDBEdit* DBEdit2;            // NOTA_SAIDA
  TLabel* LabelPropriedade;
  TDBEdit* DBEdit13;  // ID_PROPRIEDADE_RURAL
  TSpeedButton* SpeedButton1;
  TDBEdit* DBEditNomePropriedade;  // DESCRICAO (shown)
  TLabel* LabelPedido;
  TDBEdit* DBEditPedido;  // NUMERO_PEDIDO
  TSpeedButton* b_pedido;
  TDBEdit* DBEditEmissaoPedido;  // EMISSAO_PEDIDO (shown)
  TDBEdit* DBEditEspecie;        // ESPECIE
  TDBEdit* DBEditSerie;          // SERIE
  TDBEdit* DBEdit17;             // SEQUENCIAL_CATEGORIA_PEDIDO
  TSpeedButton* b_categoria;
  TDBEdit* DBEditDescricaoCategoria;  // DESCRICAO_CATEGORIA (shown)
  TDBEdit* DBEditChaveAcesso;         // CHAVE_ACESSO_NFE
  TLabel* LabelA;
  TDBEdit* DBEditNumeroComplemento;
  TDBCheckBox* DBCheckNotaManual;
  TPanel* pnlAtividadeServico;
  TDBEdit* DBCodigoAtividade;  // CODIGO_ATIVIDADE_SERVICO
  TSpeedButton* B_pesqCodigoAtividade;
  TDBEdit* DBEditDescricaoAtividade;  // DESCRICAO_COD_ATIVIDADE (shown)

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
  TDBEdit* DBEdit22;  // CODIGO_INDICE
  TSpeedButton* b_moeda;
  TDBEdit* DBEditDescricaoIndice;
  TDBEdit* DBEditDataSaida;
  TDBEdit* DBEditDataEmissao;
  TDBEdit* DBEditTotalProdutos;
  TDBEdit* DBEditValorTotal;
  TDBEdit* DBEditFrete;
  TDBEdit* DBEditAliquotaFrete;
  TDBEdit* DBEditValorIPI;  // disabled: the sum of the lines
  TDBEdit* DBEdit16;        // CODIGO_CONDICAO_PAGAMENTO
  TSpeedButton* b_condicao;
  TDBEdit* DBEditDescricaoCondicao;
  TDBEdit* DBEdit20;  // ID_ESPECIE_COBRANCA
  TSpeedButton* b_especie;
  TDBEdit* DBEditDescricaoEspecieCobranca;
  TDBMemo* DBMemo1;  // OBSERVACOES_CORPO
  TDBMemo* DBMemo2;  // OBSERVACOES_ADICIONAIS
  TLabel* LabelSeloFiscal;
  TDBEdit* DBEditSeloFiscal;
  TDBEdit* DBEditDespesasAcessorias;
  TDBEdit* DBEditIcmsST;  // disabled: the sum of the lines
  TLabel* LabelDesconto;
  TDBEdit* DBEditDesconto;  // DESCONTO_VALOR, the sum of the discounts
  // Fiscal coupon the note refers to.
  TPanel* PainelCupomFiscal;
  TDBEdit* DBEdit26;  // CODIGO_PDV
  TSpeedButton* b_ecf;
  TDBEdit* DBEditNomePDV;  // NOME_PDV (shown)
  TDBEdit* DBEdit25;       // NUMERO_CUPOM_FISCAL
  TSpeedButton* btnPesquisaCupom;
  TDBEdit* DBEditDataCupom;  // DATA_EMISSAO_CUPOM_FISCAL
  // Note referred to by a complementary or adjustment note.
  TPanel* PainelNotaReferencia;
  TDBEdit* DBEdtNotaRef;  // NUMERO_NOTA_REFERENCIADA
  TSpeedButton* B_Nota_Referencia;
  TDBEdit* DBEditEspecieRef;   // ESPECIE_REFERENCIADA
  TDBEdit* DBEditSerieRef;     // SERIE_REFERENCIADA
  TDBEdit* DBEditEmissaoRef;   // DATA_EMISSAO_REFERENCIADA (shown)
  TDBRadioGroup* DBRadioFinalidade;  // FINALIDADE_EMISSAO: "Complemento" '2', "Ajuste" '3'

  // --- transport and volumes ---
  TDBEdit* DBEdit11;  // SEQUENCIAL_TRANSPORTADORA
  TSpeedButton* b_transportadora;
  TDBEdit* DBEditRazaoTransportadora;
  TDBEdit* DBEditEspecieVolumes;
  TDBEdit* edtPesagem;  // ID_PESAGEM
  TSpeedButton* btnPesagem;
  TDBEdit* DBEditQuantidadeVolumes;
  TDBEdit* DBEditPesoLiquido;
  TDBEdit* DBEditPesoBruto;
  TDBEdit* DBEditPlaca;
  TDBEdit* DBEditUFPlaca;
  TDBLookupComboBox* DBLookupModalidadeFrete;  // TIPO_FRETE
  TPanel* pnlEmbarque;
  TDBEdit* DBEditporto;  // SEQUENCIAL_PORTO
  TSpeedButton* btnportoEmbarque;
  TDBEdit* DBEditDescricaoPorto;

  // --- lines (menu: the base's PopupMenu2) ---
  TDBGrid* DBGrid1;
  TSpeedButton* b_add_item;
  TSpeedButton* b_modifica_item;
  TSpeedButton* b_exclui_item;

  // --- receivables ---
  TDBGrid* DBGrid2;
  TSpeedButton* b_add_titulo;
  TSpeedButton* b_modifica_titulo;
  TSpeedButton* b_exclui_titulo;
  TPopupMenu* PopupMenu3;
  TMenuItem* Adiciona2;
  TMenuItem* Modifica2;
  TMenuItem* Exclui2;

  // --- tax lines ---
  TDBGrid* DBGrid3;
  TSpeedButton* B_Adiciona_Trib;
  TSpeedButton* B_Modifica_Trib;
  TSpeedButton* B_Exclui_Trib;
  TSpeedButton* b_ReprocessaTributacao;
  TPopupMenu* PopupMenu4;
  TMenuItem* Adiciona3;
  TMenuItem* Modifica3;
  TMenuItem* Exclui3;
  TMenuItem* Reprocessar1;

  // --- divergences ---
  TDBGrid* DBGridDivergencias;

  // --- referenced documents ---
  TDBGrid* DBGridDocumentos;
  TSpeedButton* bAdicionaDocumentosReferenciados;
  TSpeedButton* bExcluiDocumentosReferenciados;
  TPopupMenu* PopupMenu5;
  TMenuItem* Adiciona4;
  TMenuItem* Exclui4;

  // --- containers ---
  TDBGrid* DBGridContainer;
  TSpeedButton* b_AddContainer;
  TSpeedButton* b_ModificaContainer;
  TSpeedButton* b_ExcluiContainer;

  // --- data ---
  data::Query Q_Item_Servico;
  data::UpdateSql Upd_Item_Servico;
  data::DataSource DS_Item_Servico;
  data::Query Q_Titulo_Receber;
  data::DataSource DS_Titulo_Receber;
  data::Query Q_Tributacao;
  data::UpdateSql UPD_Tributacao;
  data::DataSource DS_Tributacao;
  data::Query Q_Gera_Tributacao;
  data::Query Q_Gera_Titulo;
  data::Query Q_Parametros;
  data::Query Q_UF;
  data::Query Q_Divergencias;
  data::DataSource DS_Divergencias;
  data::Query Q_NotaSaidaDocumentos;
  data::UpdateSql UPDNotaSaidaDocumentos;
  data::DataSource DsNotaSaidaDocumentos;
  data::Query Q_Container;
  data::UpdateSql UPD_Container;
  data::DataSource DS_Container;
  data::Query Q_ModalidadeFrete;
  data::DataSource DS_ModalidadeFrete;

  // --- working fields ---
  int utiliza_nfe = 0;
  int tipo_ambiente = 0;
  std::string serie_inicial;
  std::string especie_inicial;
  double nota_inicial = 0;
  double OldCategoria = 0;
  double NewCategoria = 0;
  double pesagemAnterior = 0;
  int valida_cfop = 0;
  double NOTA_SERVICO_ELETRONICA = 0;
  double NFE_PRODUTOR_RURAL = 0;
  int vCategoria = 0;
  double NFE_transferencia_icms = 0;
  int vObrigatorioTituloReceber = 0;
  // Set by the list while a transfer note is shown under its restriction: the header then
  // enables and makes editable nothing the list switched off.
  bool RestricaoTransferencia = false;

  // --- public operations ---
  // The note's totals from its lines.
  void Calcula_Valores();
  // Open note (true): the whole header may be typed in; closed note (false): it is only shown.
  void AtivaDesativaTela(bool Status);
  // Makes the transport fields editable on a read-only header (a transfer note).
  void habilita_campos_transportadora();
  // Regenerates the note's tax lines on the server; reprocesso 1 when the user asked for it.
  void GerarTributacaoNota(int reprocesso);
  // Compares the receivables total with the note total.
  void Total_Titulo();
  // Fuel data of the current line (ANP product and consumption state).
  void itemCombustivel();
  // Server validation: closes the note or lists its divergences.
  void Verifica_Divergencias();
  // Cancels the note's electronic note on the server, then closes the form.
  void cancelarNfeSistema(int idNotaFiscal, TDateTime data_cancelamento);
  // True when the note's category has its electronic notes transmitted outside the system.
  bool NFeTrasmitidaForaSistema();
  // Marks the note's electronic note authorised when its category transmits outside the system.
  void AutorizaNFeForaSistema();

  // --- events ---
  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  void B_GravaClick(TObject* Sender) override;
  // The base's save, then what the clerk must know of the number the note got.
  void Grava() override;
  void B_NovoClick(TObject* Sender) override;
  void PageControl1Change(TObject* Sender);
  void DBEdit17Enter(TObject* Sender);
  void DBEdit17Exit(TObject* Sender);
  void DBEditDespesasAcessoriasExit(TObject* Sender);
  void b_conferir_notaClick(TObject* Sender);
  void B_CancelaClick(TObject* Sender);
  // Lines.
  void b_add_itemClick(TObject* Sender);
  void Q_Item_ServicoAfterOpen(data::DataSet& DataSet);
  void Q_Item_ServicoAfterInsert(data::DataSet& DataSet);
  void Q_Item_ServicoBeforePost(data::DataSet& DataSet);
  void Q_Item_ServicoAfterPost(data::DataSet& DataSet);
  void Q_Item_ServicoBeforeDelete(data::DataSet& DataSet);
  void Q_Item_ServicoAfterDelete(data::DataSet& DataSet);
  // Tax lines.
  void b_ReprocessaTributacaoClick(TObject* Sender);
  void B_Adiciona_TribClick(TObject* Sender);
  void B_Modifica_TribClick(TObject* Sender);
  void B_Exclui_TribClick(TObject* Sender);
  void Q_TributacaoAfterScroll(data::DataSet& DataSet);
  void Q_TributacaoAfterInsert(data::DataSet& DataSet);
  void Q_TributacaoBeforePost(data::DataSet& DataSet);
  // Code lookups.
  void b_clienteClick(TObject* Sender);
  void DBEdit1Exit(TObject* Sender);
  void SpeedButton1Click(TObject* Sender);
  void DBEdit13Exit(TObject* Sender);
  void b_categoriaClick(TObject* Sender);
  void b_pedidoClick(TObject* Sender);
  void DBEditPedidoExit(TObject* Sender);
  void b_moedaClick(TObject* Sender);
  void DBEdit22Exit(TObject* Sender);
  void b_condicaoClick(TObject* Sender);
  void DBEdit16Exit(TObject* Sender);
  void b_especieClick(TObject* Sender);
  void DBEdit20Exit(TObject* Sender);
  void b_transportadoraClick(TObject* Sender);
  void DBEdit11Exit(TObject* Sender);
  void btnportoEmbarqueClick(TObject* Sender);
  void DBEditportoExit(TObject* Sender);
  void B_pesqCodigoAtividadeClick(TObject* Sender);
  void DBCodigoAtividadeExit(TObject* Sender);
  // Receivables and containers.
  void b_add_tituloClick(TObject* Sender);
  void b_modifica_tituloClick(TObject* Sender);
  void b_exclui_tituloClick(TObject* Sender);
  void Q_Titulo_ReceberAfterOpen(data::DataSet& DataSet);
  void b_AddContainerClick(TObject* Sender);
  void b_ModificaContainerClick(TObject* Sender);
  void b_ExcluiContainerClick(TObject* Sender);
  void Q_ContainerAfterOpen(data::DataSet& DataSet);
  void Q_ContainerNewRecord(data::DataSet& DataSet);
  void Q_ContainerBeforePost(data::DataSet& DataSet);
  // Referenced notes, coupons, documents and weighing.
  void B_Nota_ReferenciaClick(TObject* Sender);
  void DBEdtNotaRefExit(TObject* Sender);
  void b_ecfClick(TObject* Sender);
  void DBEdit26Exit(TObject* Sender);
  void btnPesquisaCupomClick(TObject* Sender);
  void DBEdit25Exit(TObject* Sender);
  void bAdicionaDocumentosReferenciadosClick(TObject* Sender);
  void bExcluiDocumentosReferenciadosClick(TObject* Sender);
  void btnPesagemClick(TObject* Sender);
  void edtPesagemEnter(TObject* Sender);
  void edtPesagemExit(TObject* Sender);

  // The item form, created with the header (owner: the header).
  TF_Nota_Avulsa_Detalhe_Item* Item() const { return item_; }
  // The record editors of one tax line and of one container, created with the header (owner:
  // the header) and bound to its data sources.
  TF_Nota_Avulsa_Detalhe_Tributacao* Tributacao() const { return tributacao_; }
  TF_Nota_Avulsa_Detalhe_Container* Container() const { return container_; }
  // The list the header edits the current note of.
  TF_Nota_Avulsa& Lista() const { return lista_; }
  // The rural-property edit and button after the customer's exit last decided.
  bool PropriedadeHabilitada() const { return propriedadeHabilitada_; }

 private:
  // --- construction ---
  void construirIdentificacao();
  void construirCorpo();
  void construirTransporte();
  void construirPaginasFilhas();
  void construirMenusPaginas();
  void construirConsultas();
  void ligarPesquisas();
  void ligarReferencias();

  // --- showing and state ---
  // The number, species, series and key edits under the company's numbering.
  bool NumeracaoControlada() const;
  void HabilitaNumeracao(bool transmitidaFora);
  void Desfaz(data::Database& database);
  // The note is shown open (the toolbar button does not read "&Reabrir") and no list
  // restriction holds: the conditional controls may be enabled.
  bool PodeHabilitar() const;
  // The conditional controls after AtivaDesativaTela, each from its own condition.
  void AplicaCondicoes();
  void CondicaoItens();
  void CondicaoTitulos();
  void CondicaoContainers();
  void CondicaoTributacao();
  void CondicaoPropriedade();
  void CondicaoCupom();
  // Shows the coupon panel's edits as the note's electronic note allows (FormShow step 18).
  void HabilitaCupom();
  bool cupomLiberado_ = true;

  // --- category ---
  void ConfiguraPaineisCategoria();
  bool CategoriaInformaOS(const Variant& categoria);
  void SugereNumeroNota();
  // Stores the header and puts it back into edit, when it is being edited or inserted.
  void GravaEEdita();
  // True while the note is being edited or inserted.
  bool Editando() const;
  data::Query& Nota() const;
  Variant ChaveNota() const;

  // --- pages ---
  void RateiaDescontoNota();
  void HabilitaClientePorTitulos();
  void ReabreItens();
  void ReabreParametros();
  void ReabreTitulos();
  void ReabreTributacao();
  void ReabreDivergencias();
  void ReabreDocumentos();
  void ReabreContainers();
  void ReabreUF();
  void ReabreModalidades();
  // Regenerates the receivables from the payment condition, unless the note has some by now
  // (another clerk generated them: the clerk is told).
  void GeraTitulos();
  // The same inside the caller's transaction, counted again under its lock; false, with nothing
  // written, when the note has receivables by now.
  bool GeraTitulosSemVinculos();
  // The question the form's close asks about a stored note that has no receivable, when its
  // category allows receivables and it has a payment condition and a collection species: true
  // when the clerk answered Yes; false without asking otherwise.
  bool PerguntaGeraTitulo();
  // How many receivables are linked to the note.
  double VinculosTitulo(const Variant& nota);
  // CODIGO_PAIS of the note's company.
  std::string PaisEmpresa();

  // --- lines ---
  void FocaImpostosItem();
  // The CFOP placement rules of lines and tax lines; false after the message.
  bool NaturezaPermitida(const Variant& cfop, std::string& nome);

  // --- tax lines ---
  void HabilitaBotoesTributacao(bool enabled);
  // --- receivables ---
  // The note's values on a receivable added from the header (after the list's own defaults).
  void PreencheTituloNota(data::DataSet& DataSet);
  void AbreTitulos(double chave, bool todos, bool novo);
  // --- coupons ---
  // Rows of the coupon statement for the note's point of sale, date, number and id.
  std::string SqlCupons() const;
  // The referenced-note columns from the outbound note of an electronic-note id (and, for a
  // coupon chosen in the search, the coupon number); `foco` takes the focus when it is missing.
  void PreencheReferenciaPorId(const Variant& idNotaFiscal, TWinControl* foco, bool numeroCupom);

  TF_Nota_Avulsa& lista_;
  TF_Nota_Avulsa_Detalhe_Item* item_ = nullptr;
  TF_Nota_Avulsa_Detalhe_Tributacao* tributacao_ = nullptr;
  TF_Nota_Avulsa_Detalhe_Container* container_ = nullptr;
  bool propriedadeHabilitada_ = false;
  // The note was closed with the question about its receivable answered: the form's close does
  // not ask it again.
  bool tituloPerguntado_ = false;

  friend void RecalculaNotaItem(bool Excluindo);
};

// The header form of the manual-invoice list while it exists.
extern TF_Nota_Avulsa_Detalhe* F_Nota_Avulsa_Detalhe;

// The item form's OnCommit during one line operation: spreads the discounts, reopens the lines,
// totals the note and regenerates its tax lines, inside the line's transaction.
void RecalculaNotaItem(bool Excluindo);
// The item form's OnCommit otherwise: nothing.
void OnCommitVazio(bool Excluindo);

}  // namespace korva::invoicing
