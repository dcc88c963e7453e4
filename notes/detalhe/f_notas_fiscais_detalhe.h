#pragma once
// TF_NotasFiscaisDetalhe ("Detalhes Nota Fiscal"): the record editor in which a fiscal clerk
// corrects an issued outgoing note. It does not own the note row: its MainTable is the
// issued-notes list's MainTable, handed over by AlteraRegistro, and its header controls are bound
// to the list's data source; saving applies the list's cached updates with the list's update
// statement. The note's kind (DESC_ORIGEM) decides which item data set, tab and editor it uses.
// The detail creates the five item editors (editores_itens_nota.h) and offers them its services
// through F_NotasFiscaisDetalhe.
//
// Parts: the data sets (f_notas_fiscais_detalhe.cpp), the controls
// (notas_fiscais_detalhe_controles.cpp), showing a note (notas_fiscais_detalhe_show.cpp), saving
// and closing (notas_fiscais_detalhe_grava.cpp), the services to the item editors
// (notas_fiscais_detalhe_servicos.cpp), the header's fields and lookups
// (notas_fiscais_detalhe_cabecalho.cpp), the items (notas_fiscais_detalhe_itens.cpp), the
// discounts and tax lines (notas_fiscais_detalhe_valores.cpp).
#include <array>
#include <string>

#include "frame/bases/detail_grid5.h"
#include "notes/detalhe/editores_itens_nota.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/data/stored_proc.h"
#include "platform/data/update_sql.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/menus.h"
#include "platform/ui/pages.h"
#include "platform/ui/standard_controls.h"

namespace korva::notes {

class TF_NotasFiscais;

class TF_NotasFiscaisDetalhe : public TF_DetailGrid5 {
  KORVA_COMPONENT(TF_NotasFiscaisDetalhe, TF_DetailGrid5)

 public:
  // Creates the form and the registered item editors.
  TF_NotasFiscaisDetalhe(TComponent* owner, TF_NotasFiscais& lista);
  ~TF_NotasFiscaisDetalhe() override;

  // --- pages ---
  TPageControl* PageControl1;
  TTabSheet* TabCorpoNota;         // "Corpo da Nota"
  TTabSheet* TabItensFaturamento;  // sales items
  TTabSheet* TabItensAvulsa;       // service and manual items
  TTabSheet* TabItensDevolucao;    // return items
  TTabSheet* TabItensGado;         // cattle items
  TTabSheet* TabTransporte;        // "Trans&porte"
  TTabSheet* TabValores;           // "&Valores"
  TTabSheet* TabDocumentos;        // "Documentos Referenciados"

  // --- identity row (read-only) ---
  TDBEdit* DBEditNotaSaida;        // NOTA_SAIDA
  TDBEdit* DBEditEspecie;          // ESPECIE
  TDBEdit* DBEditSerie;            // SERIE
  TLabel* LabelParceiro;           // "Cliente" or "Fornecedor"
  TDBEdit* DBEditParceiro;         // CODIGO_CLIENTE or CODIGO_FORNECEDOR
  TDBText* DBTextParceiro;         // the partner's name
  TDBEdit* DBEditEmpresa;          // CODIGO_EMPRESA, first focus field
  TDBText* DBTextEmpresa;          // RAZAO_SOCIAL
  TDBEdit* DBEditUF;               // UF
  TDBText* DBTextUF;               // DESCRICAO_UF
  TDBText* DBTextSituacao;         // DESC_SITUACAO

  // --- rural property (shown by the note's client and the invoicing method, read-only) ---
  TPanel* pnlPropriedadeRural;
  TDBEdit* DBEditPropriedadeRural; // ID_PROPRIEDADE_RURAL
  TDBText* DBTextPropriedadeRural; // DESCRICAO

  // --- category and access key ---
  TDBEdit* DBEditCategoria;        // SEQUENCIAL_CATEGORIA_PEDIDO
  TSpeedButton* b_Categoria;
  TDBText* DBTextCategoria;        // DESCRICAO_CATEGORIA
  TDBEdit* DBEditChaveAcesso;      // CHAVE_ACESSO_NFE

  // --- referenced note (complement categories) ---
  TPanel* pnlNotaReferenciada;
  TDBEdit* DBEditEspecieReferenciada;  // ESPECIE_REFERENCIADA
  TDBEdit* DBEditSerieReferenciada;    // SERIE_REFERENCIADA
  TDBEdit* DBEditNumeroReferenciada;   // NUMERO_NOTA_REFERENCIADA
  TDBText* DBTextDataReferenciada;     // DATA_EMISSAO_REFERENCIADA
  TSpeedButton* b_NotaReferenciada;

  // --- referenced fiscal coupon (coupon categories) ---
  TPanel* pnlCupomFiscal;
  TDBEdit* DBEditPdv;              // CODIGO_PDV
  TSpeedButton* b_Pdv;
  TDBText* DBTextPdv;              // NOME_PDV
  TDBEdit* DBEditNumeroCupom;      // NUMERO_CUPOM_FISCAL
  TDBEdit* DBEditDataCupom;        // DATA_EMISSAO_CUPOM_FISCAL

  // --- currency, dates, fiscal seal ---
  TDBEdit* DBEditIndice;           // CODIGO_INDICE
  TSpeedButton* b_Indice;
  TDBText* DBTextIndice;           // DESCRICAO_INDICE
  TDBEdit* DBEditDataSaida;        // DATA_SAIDA "Saída"
  TDBEdit* DBEditDataEmissao;      // DATA_EMISSAO "Emissão"
  TDBEdit* DBEditSeloNumero;       // SELO_FISCAL_NUMERO
  TDBEdit* DBEditSeloDigito;       // SELO_FISCAL_DIGITO
  TDBEdit* DBEditSeloSerie;        // SELO_FISCAL_SERIE

  // --- volumes and observations ---
  TGroupBox* gbVolumes;            // "&Características dos Volumes"
  TDBEdit* DBEditEspecieVolumes;   // ESPECIE_VOLUMES
  TDBEdit* DBEditQuantidadeVolumes;  // QUANTIDADE_VOLUMES
  TDBEdit* DBEditPesoLiquido;      // PESO_LIQUIDO
  TDBEdit* DBEditPesoBruto;        // PESO_BRUTO
  TDBEdit* DBEditMarca;            // MARCA
  TDBEdit* DBEditDespesasAcessorias;  // DESPESAS_ACESSORIAS
  TGroupBox* gbObservacaoCorpo;    // "&Observação Corpo"
  TDBMemo* DBMemoObservacaoCorpo;  // OBSERVACOES_CORPO
  TGroupBox* gbObservacaoLivro;    // "Observação &Livro Fiscal"
  TDBMemo* DBMemoObservacaoLivro;  // OBSERVACAO_MANUAL_LIVRO
  TGroupBox* gbObservacoes;        // "&Observações"
  TDBMemo* DBMemoObservacoes;      // OBSERVACOES

  // --- transport ---
  TDBEdit* DBEditTransportadora;   // SEQUENCIAL_TRANSPORTADORA
  TSpeedButton* b_Transportadora;
  TDBText* DBTextTransportadora;   // RAZAO_SOCIAL_TRANSPORTADORA
  TLabel* LabelFrete;              // "Base de Cálculo Frete" or "Valor Frete"
  TDBEdit* DBEditFrete;            // FRETE
  TDBEdit* DBEditAliquotaFrete;    // ALIQUOTA_FRETE
  TDBText* DBTextValorIcmsFrete;   // VALOR_ICMS_FRETE
  TDBEdit* DBEditPlaca;            // PLACA_VEICULO
  TDBEdit* DBEditUFPlaca;          // UF_PLACA
  TDBLookupComboBox* DBLookupModalidadeFrete;  // TIPO_FRETE "Modalidade Frete"

  // --- values ---
  TDBEdit* DBEditValorIpi;         // VALOR_IPI
  TDBEdit* DBEditValorTotal;       // VALOR_TOTAL
  TDBEdit* DBEditTotalProdutos;    // TOTAL_PRODUTOS
  TDBText* DBTextTotalDescontos;   // TOTAL_DESCONTOS of Q_Totais

  // --- items: one grid and "&Modifica" per kind, each page with the products total ---
  TDBGrid* DBGridItensFaturamento;
  TSpeedButton* b_ModificaItemFaturamento;
  TDBGrid* DBGridItensAvulsa;
  TSpeedButton* b_ModificaItemAvulsa;
  TDBGrid* DBGridItensDevolucao;
  TSpeedButton* b_ModificaItemDevolucao;
  TDBGrid* DBGridItensGado;
  TSpeedButton* b_ModificaItemGado;
  std::array<TDBText*, 4> DBTextTotalProdutosItens{};
  TPopupMenu* PopupMenuItens;
  TMenuItem* ModificaItem1;        // "Modifica"

  // --- discounts and tax lines (page "&Valores") ---
  TGroupBox* gbDescontos;          // "&Descontos"
  TDBGrid* DBGridDesconto;
  TSpeedButton* b_ModificaDesconto;  // "Modi&fica"
  TPopupMenu* PopupMenuDescontos;
  TMenuItem* ModificaDesconto1;    // "Modifica", Enter
  TGroupBox* gbTributacao;         // "&Tributação de Impostos"
  TDBGrid* DBGridTributacao;
  TSpeedButton* b_AdicionaTributacao;  // "A&diciona"
  TSpeedButton* b_ModificaTributacao;  // "Modifica"
  TSpeedButton* b_ExcluiTributacao;    // "E&xclui   "

  TDBGrid* DBGridDocumentos;

  // --- data sets ---
  data::Query Q_Parametros;
  data::Query Q_Item_Saida;
  data::DataSource DS_Item_Saida;
  data::UpdateSql Upd_Item_Saida;
  data::Query Q_Item_Servico;
  data::DataSource DS_Item_Servico;
  data::UpdateSql Upd_Item_Servico;
  data::Query Q_Item_Devolucao;
  data::DataSource DS_Item_Devolucao;
  data::UpdateSql Upd_Item_Devolucao;
  data::Query Q_Item_Gado;
  data::DataSource DS_Item_Gado;
  data::UpdateSql Upd_Item_Gado;
  data::Query Q_Desconto_Nota;
  data::DataSource DS_Desconto_Nota;
  data::UpdateSql Upd_Desconto_Nota;
  data::Query Q_Tributacao_Saida;
  data::DataSource DS_Tributacao_Saida;
  data::UpdateSql updtTributacao_Saida;
  data::Query Q_Totais;
  data::DataSource DS_Totais;
  data::Query Q_ModalidadeFrete;
  data::DataSource DS_ModalidadeFrete;
  data::Query Q_NotaSaidaDocumentos;
  data::DataSource DS_NotaSaidaDocumentos;
  data::Query Q_UF;
  data::Query QValidarUNMedida;
  data::StoredProc SP_CalculoIcms;

  // --- the form's state ---
  std::string v_calculo_faturamento;
  std::string Log_Korva;
  double utiliza_nfe = 0;
  bool alterou_tributacao = false;
  int valida_cfop = 0;
  double NFE_transferencia_icms = 0;

  // The note row being edited (the list's MainTable) and the list's data source.
  data::Query& Nota() const { return *MainTable; }
  data::DataSource& DS_Nota() const;

  // --- services to the item editors ---
  // True when ALTERAR_VALOR_NOTA of the user's korva_rh.funcionario row is 1.
  bool Usuario_Autorizado_Alterar_Notas();
  // The value rounded to Casas decimals, an exact half to the even digit (callers pass 2).
  double ArredondaValores(int Casas, double value);
  // Runs korva_mat.pkg_nota_entrada.calculoicms; the last six arguments go in and come back.
  void CalculoIcms(double p_descontos, double p_valor_mercadoria, double p_total_produtos,
                   double p_despesas_acessorias_nota, double p_valor_frete, double p_valor_ipi,
                   double p_tipo_tributacao_icms, bool p_atualiza_base, bool p_atualiza_valor_imposto,
                   double& p_aliquota_icms, double& p_reducao_icms, double& p_base_calculo_icms,
                   double& p_valor_desconto, double& p_despesas_acessorias_item, double& p_valor_icms_nfe);
  // 'O' when the PIS/COFINS situation requires a revenue nature, else 'N'.
  std::string obrigaNaturezaReceitaNTributada(const std::string& codigoSituacaoPisCofins);
  // An NCM missing from korva_fis.classificacao_fiscal: error message and silent abort.
  void validaNCM(const std::string& ncm);
  // Warns about the return's materials whose product unit differs from the material's.
  void validaUnidadeMedida(double ID_NOTA_DEVOLUCAO);
  // Regenerates the note's summary tax lines on the server and reopens Q_Tributacao_Saida (also
  // when the server fails, whose error then passes on). The last three arguments ('F', 'S' or
  // 'D', the note, the company) do not change the result.
  void GerarTributacao(double sequencial_nota, const std::string& tipo_nota, double sequencial_nota_saida,
                       double codigo_empresa);
  // The item editor created for this detail; nullptr when its unit registered none.
  TF_DetailGrid5* EditorItens(TEditorItensNota editor) const;

  // --- header (enable and disable, category, lookups, references) ---
  void habilitaCampos();
  void desabilitaCampos();
  void validaCategoria();
  void b_CategoriaClick(TObject* Sender);
  void b_TransportadoraClick(TObject* Sender);
  void b_IndiceClick(TObject* Sender);
  void b_PdvClick(TObject* Sender);
  void b_NotaReferenciadaClick(TObject* Sender);
  void DBEditCategoriaExit(TObject* Sender);
  void DBEditTransportadoraExit(TObject* Sender);
  void DBEditIndiceExit(TObject* Sender);
  void DBEditPdvExit(TObject* Sender);
  void DBEditNumeroReferenciadaExit(TObject* Sender);

  // --- items ---
  void B_ModificaItemClick(TObject* Sender);
  void ItemDataChange(data::DataSource& Sender, data::Field* Field);
  void Q_Item_SaidaBeforePost(data::DataSet& DataSet);
  void Q_Item_SaidaAfterPost(data::DataSet& DataSet);
  void Q_Item_ServicoBeforePost(data::DataSet& DataSet);
  void Q_Item_ServicoAfterPost(data::DataSet& DataSet);
  void Q_Item_DevolucaoBeforePost(data::DataSet& DataSet);
  void Q_Item_DevolucaoAfterPost(data::DataSet& DataSet);
  void Q_Item_GadoAfterPost(data::DataSet& DataSet);

  // --- discounts and tax lines ---
  void b_ModificaDescontoClick(TObject* Sender);
  void DBGridDescontoKeyPress(TObject* Sender, char& Key);
  void Q_Desconto_NotaBeforePost(data::DataSet& DataSet);
  void Q_Desconto_NotaAfterPost(data::DataSet& DataSet);
  void b_AdicionaTributacaoClick(TObject* Sender);
  void b_ModificaTributacaoClick(TObject* Sender);
  void b_ExcluiTributacaoClick(TObject* Sender);
  void Q_Tributacao_SaidaNewRecord(data::DataSet& DataSet);
  void Q_Tributacao_SaidaBeforePost(data::DataSet& DataSet);

  // --- form ---
  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  void B_GravaClick(TObject* Sender) override;

 private:
  // Construction.
  void construirConsultas();
  void construirCabecalho();
  void construirPaginas();
  void construirItens();
  void construirValores();
  void ligarEventos();
  void criarEditores();
  void liberarEditores();

  // Showing.
  void AbreDaNota(data::Query& query, const std::string& parametro, const std::string& campo);
  void MostraItens(TTabSheet* aba, data::Query& itens, TSpeedButton* modifica);
  void MostraPropriedadeRural(const std::string& ramo);
  bool ClienteComRelacionamento(int codigoTipoEntidade);
  void ValidarNota();

  // The editor of `editor`, or the "… não disponível." error when none was created.
  TEditorItensNotaCriado& Editor(TEditorItensNota editor);
  // Saves a pending edit of the note header and puts it back in edit.
  void GravaNotaEmEdicao(bool tambemInsercao);
  // Writes the lookup's choice into the note row and runs the edit's exit step.
  void Escolhe(TDBEdit* edit, const std::string& campo, const Variant& escolhido);
  // The referenced note's five fields from a row of korva_mat.nota_saida.
  void PreencheNotaReferenciada(data::Query& nota);
  void LimpaCupomFiscal();
  double NotaSaida() const;

  TF_NotasFiscais& lista_;
  std::array<TEditorItensNotaCriado, 5> editores_{};
  // The kind of the note shown: 'F' sales, 'S' service or manual, 'D' return, 'G' cattle.
  char tipoNota_ = 'F';
};

// The note detail being shown (the last one created while none is shown); the item editors
// reach the detail's services through it.
extern TF_NotasFiscaisDetalhe* F_NotasFiscaisDetalhe;

}  // namespace korva::notes
