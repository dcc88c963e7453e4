#pragma once
// TF_Titulo_Receber_Novo_Detalhe ("Detalhes do Título a Receber"): the record editor of one
// receivable. It holds no query of the receivable: its edits are bound to the list's data source
// and its MainTable is the list's Q_Titulo_Receber, set at every show. The list creates it once
// (owner: the list) and opens it through NovoRegistro, AlteraRegistro or ExcluiRegistro.
//
// What the list's record rules use of it is here: the local-company exit, the company
// parameters (Q_Parametro), the accounting-account rule (verifica_conta_contabil with
// Q_ContaContabil), the current-account check (ValidaContaCorrente), the emission-date lock, the
// origin group, the company, cost-object and account edits and the correspondent-bank panel.
#include <vector>

#include "frame/bases/detail_grid2.h"
#include "platform/data/query.h"
#include "platform/data/update_sql.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/lists.h"
#include "platform/ui/menus.h"
#include "platform/data/data_source.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/pages.h"
#include "platform/ui/standard_controls.h"

namespace korva::finance {

class TF_Titulo_Receber_Novo;
class TF_Titulo_Receber_Novo_Detalhe_Instrucao;
class TF_Acompanhamento_Titulo_Receber;
class TF_GerarParcelasContasReceber;

// A receivable's approval state that is edition: "P" (pending), or none, as the database stores a
// hand-typed receivable of a company that asks no approval of them.
bool SituacaoAprovacaoEmEdicao(const std::string& situacao);

class TF_Titulo_Receber_Novo_Detalhe : public TF_DetailGrid2 {
  KORVA_COMPONENT(TF_Titulo_Receber_Novo_Detalhe, TF_DetailGrid2)

 public:
  TF_Titulo_Receber_Novo_Detalhe(TComponent* owner, TF_Titulo_Receber_Novo& lista);
  ~TF_Titulo_Receber_Novo_Detalhe() override;

  TSpeedButton* B_GerarParcelas;  // "G&erar Parcelas"
  TSpeedButton* B_EnviarAprovacao;  // "Enviar Aprovação" / "Retornar Edição"
  TPanel* pnlSituacaoAprovacao;     // the approval situation, coloured
  TDBText* DBTextSituacaoAprovacao;  // DESCRICAO_SITUACAO_APROVACAO
  TGroupBox* GroupUsuarios;          // "Usuários"
  TLabel* LabelCriacao;              // "Criação"
  TDBText* DBTextUsuarioCriacao;
  TDBText* DBTextDataCriacao;
  TLabel* LabelAprovacao;            // "Aprovação" or "Reprovação"
  TDBText* DBTextUsuarioAprova;
  TDBText* DBTextDataAprova;
  TLabel* LabelEmissao;              // "Emissão", or "Movimento" for a company without a collection species
  TDBRadioGroup* RG_Origem;       // "Origem": ORIGEM
  TPageControl* PageControl1;
  TTabSheet* TabSheet1;        // "Documento"
  TTabSheet* TabConversao;     // "Conversão"
  TDBGrid* DBGridOrigem;       // the origins of the receivable's conversions
  TDBGrid* DBGridDestino;      // the destinations of its last conversion
  TPanel* PanelDocumento;
  TDBEdit* DBEditEmpresaLocal;    // "Local": CODIGO_EMPRESA_LOCAL
  TDBEdit* DBEditEmpresa;         // "Empresa": CODIGO_EMPRESA
  TSpeedButton* B_PesquisaEmpresa;
  TDBEdit* DBEditEspecie;         // "Espécie": CODIGO_ESPECIE
  TDBEdit* DBEditNumero;          // "Número": NUMERO_TITULO
  TDBEdit* DBEditCliente;         // "Cliente": CODIGO_CLIENTE
  TDBEdit* DBEditEmpenho;         // "Empenho" / "Conta Contábil": CODIGO_EMPENHO
  TDBEdit* DBEditObjetoCusto;     // "Objeto Custo": CODIGO_OBJETO_CUSTO
  TSpeedButton* B_PesquisaObjetoCusto;
  TDBEdit* DBEditBanco;           // "Banco": CODIGO_BANCO
  TDBEdit* DBEditNumeroConta;     // "Conta Corrente": NUMERO_CONTA
  TPanel* PanelBancoCorrespondente;
  TDBEdit* DBEditBancoCorrespondente;   // BANCO_CORRESPONDENTE
  TDBEdit* DBEditContaCorrespondente;   // NUMERO_CONTA_CORRES
  TDBEdit* DBEditValor;                 // "Valor": VALOR
  TDBEdit* DBEditEmissao;               // "Emissão": DATA_EMISSAO
  TDBEdit* DBEditVencimentoOriginal;    // "Vencimento Original": DATA_VENCIMENTO_ORIGINAL
  TDBEdit* DBEditVencimento;            // "Vencimento": DATA_VENCIMENTO
  TDBEdit* DBEditRepresentante;         // "Agente": CODIGO_REPRESENTANTE
  TSpeedButton* B_PesquisaRepresentante;
  TSpeedButton* B_PesquisaCliente;
  TSpeedButton* B_PesquisaEmpenho;
  TSpeedButton* B_PesquisaEspecie;
  TDBEdit* DBEditEspecieCobranca;       // "Espécie Cobrança": ID_ESPECIE_COBRANCA
  TSpeedButton* B_PesquisaEspecieCobranca;
  TSpeedButton* B_PesquisaBanco;
  TDBEdit* DBEditIndice;                // "Moeda": CODIGO_INDICE
  TSpeedButton* B_PesquisaIndice;
  TDBEdit* DBEditMulta;                 // "Multa": MULTA
  TDBEdit* DBEditMoraDiaria;            // "Mora Diária": MORA_DIARIA
  TDBEdit* DBEditDesconto;              // "Desconto": DESCONTO
  TDBEdit* DBEditDespesas;              // "Despesas": DESPESAS
  // The national currency's symbol beside value, fine, daily interest, discount and expenses.
  std::vector<TDBText*> DBTextCifras;

  // Every column of korva_fin.parametros of the company edit's value (parameter codigo_empresa).
  data::Query Q_Parametro;
  // The receivable company's default collection species, daily interest and approval duty.
  data::Query Q_Parametros;
  // The conversions the receivable took part in (origin or destination), the origins of those
  // conversions (listed under IN-list key 50) and the destinations of one conversion.
  data::Query Q_Conversao;
  data::Query Q_Origem;
  data::Query Q_Destino;
  data::DataSource DS_Origem;
  data::DataSource DS_Destino;
  // The accounting accounts of an empenho code for the receivable's company.
  data::Query Q_ContaContabil;

  // korva.config_korva PLANO_CONTAS_UNIFICADO and UTILIZA_EMPRESA_LOCAL, read at every show.
  int plano_contas_unificado = 0;
  int nUtilizaEmpresaLocal = 0;
  // The last validated bank and current account, and the pair being validated.
  double old_banco = 0;
  double new_banco = 0;
  double old_conta = 0;
  double new_conta = 0;
  // The account number must be resolved again when its edit is left.
  bool PesquisarConta = false;

  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  // The base's new record, then the new row's own defaults of this form.
  void B_NovoClick(TObject* Sender) override;
  // Saves the receivable and hands it to the instalment generator.
  void B_GerarParcelasClick(TObject* Sender);
  // RAZAO_SOCIAL_EMPRESA_ORIGEM from CODIGO_EMPRESA_LOCAL.
  void DBEditEmpresaLocalExit(TObject* Sender);
  // The cost-object rule of the account that the empenho code names.
  void verifica_conta_contabil(double codigo_empenho);
  // The current-account check of the list's post rules; aborts the post when it refuses.
  void ValidaContaCorrente();
  // The emission-date edit is writable only while the list allows it for the row.
  void HabilitaDataEmissao();
  // The national-currency symbols are shown for a receivable in a foreign currency only.
  void ExibeCifraNacional();

  void PageControl1Change(TObject* Sender);
  // Fills the conversion tab: the origins of every conversion of the receivable and the
  // destinations of the last one.
  void CarregaConversao();

  // --- field rules: descriptions and checks of the codes typed ---
  TLabel* LabelCnpj;                   // the customer's CNPJ
  void DBEditClienteExit(TObject* Sender);
  void DBEditRepresentanteExit(TObject* Sender);
  void DBEditEmpresaExit(TObject* Sender);
  void DBEditEspecieExit(TObject* Sender);
  void DBEditBancoEnter(TObject* Sender);
  void DBEditBancoExit(TObject* Sender);
  void DBEditIndiceExit(TObject* Sender);
  void DBEditEspecieCobrancaExit(TObject* Sender);
  // The origin switch: the approval button and which fields the new origin lets the user fill.
  void RG_OrigemClick(TObject* Sender);
  // Daily interest and fine of a miscellaneous receivable from its collection species.
  void DBEditValorExit(TObject* Sender);
  void DBEditDescontoEnter(TObject* Sender);
  void DBEditDescontoExit(TObject* Sender);
  // The discount date is kept only for a discount; read-only afterwards.
  void AjustaDataDesconto();
  // A new receivable (or one whose instalments were generated) falls due on its initial due date.
  void DBEditVencimentoOriginalExit(TObject* Sender);
  TDBEdit* DBEditDataDesconto;  // "%  até": DATA_DESCONTO
  int gerou_parcela = 0;
  // SEQUENCIAL_CONTA_CORRENTE, NUMERO_CONTA and NOME_CONTA_CORRENTE cleared.
  void LimpaContaCorrente();
  TSpeedButton* B_PesquisaLocal;
  // Daily interest and fine of the collection species left last (0 for a species that does not
  // collect through a bank).
  double mora = 0;
  double multa = 0;
  double NewCodBanco = 0;
  double OldCodBanco = 0;

  // --- accounting item and cost object ---
  // Description of the empenho and its checks (active, financial, a leaf account of the company
  // with the unified chart of accounts); a refusal keeps the user in the field.
  void DBEditEmpenhoExit(TObject* Sender);
  void B_PesquisaEmpenhoClick(TObject* Sender);
  // Description of the cost object; an inactive one is refused.
  void DBEditObjetoCustoExit(TObject* Sender);
  void B_PesquisaObjetoCustoClick(TObject* Sender);

  // --- approval of hand-typed receivables ---
  // Shows the send/return button and the situation panel for a manual "Diversos" receivable of a
  // company that requires approval, hides them otherwise.
  void ConfiguraEnvioAprovacao();
  void CorSituacaoAprovacao();
  void B_EnviarAprovacaoClick(TObject* Sender);
  // Unlocks the title fields of a receivable in edition, or locks them as for an invoiced one.
  void HabilitaCamposTitulo(bool Habilitar);

  // --- instructions, comments and observations ---
  TTabSheet* TabSheet5;  // "Instruções"
  TDBGrid* DBGridInstrucao;
  TSpeedButton* B_AdicionaInstrucao;  // "Adiciona"
  TSpeedButton* B_ModificaInstrucao;  // "Modifica"
  TSpeedButton* B_ExcluiInstrucao;    // "Exclui"
  TPopupMenu* PopupMenuInstrucao;
  TMenuItem* AdicionaInstrucao1;  // "Adiciona"
  TMenuItem* ExcluiInstrucao1;    // "Exclui"
  TTabSheet* TabSheet6;  // "Comentários"
  TDBGrid* DBGridComentario;
  TSpeedButton* B_AdicionaComentario;
  TSpeedButton* B_ModificaComentario;
  TSpeedButton* B_ExcluiComentario;
  TTabSheet* TabSheet3;  // "Observações"
  TDBGrid* DBGridObservacao;
  TSpeedButton* B_AdicionaObservacao;
  TSpeedButton* B_ModificaObservacao;
  TSpeedButton* B_ExcluiObservacao;
  data::Query Q_Instrucao;
  data::UpdateSql Upd_Instrucao;
  data::DataSource DS_Instrucao;
  data::Query Q_Comentario;
  data::UpdateSql Upd_Comentario;
  data::DataSource DS_Comentario;
  data::Query Q_Observacao;
  data::UpdateSql Upd_Observacao;
  data::DataSource DS_Observacao;
  // Who may delete collection comments in the receivable's company.
  data::Query QParametroVenda;
  // 1 after an instruction was added while the receivable's updated value was 0.
  int gerou_abatimento_integral = 0;
  // The instruction record editor, created with the detail.
  TF_Titulo_Receber_Novo_Detalhe_Instrucao* F_Instrucao = nullptr;
  // The collection follow-up form in which comments are typed, created with the detail.
  TF_Acompanhamento_Titulo_Receber* F_Acompanhamento = nullptr;

  void B_AdicionaInstrucaoClick(TObject* Sender);
  void B_ModificaInstrucaoClick(TObject* Sender);
  void B_ExcluiInstrucaoClick(TObject* Sender);
  void DBGridInstrucaoDblClick(TObject* Sender);
  void Q_InstrucaoAfterInsert(data::DataSet& DataSet);
  void Q_InstrucaoBeforePost(data::DataSet& DataSet);
  // The refusals of a new instruction by the title it acts on (written off, due-date extension).
  void ValidaNovaInstrucao(data::DataSet& DataSet);
  void Q_InstrucaoBeforeDelete(data::DataSet& DataSet);
  // "Exclui" and "Modifica" follow the current instruction.
  void HabilitaBotoesInstrucao();
  // Reads the receivable again into the list's row inside the instruction's transaction.
  void RecarregaTituloReceber(bool Exclusao);
  void AtualizaTituloReceber();
  // True when the receivable has an instruction that changes the field of letter `campo`.
  bool ExisteInstrucaoCampo(const std::string& campo);
  void HabilitaDesconto(bool Habilitar);
  void HabilitaEmpresaLocal(bool Habilitar);
  // Both locks from the receivable's instructions.
  void AtualizaBloqueiosInstrucao();
  void ReabreInstrucao();
  void B_AdicionaComentarioClick(TObject* Sender);
  void B_ModificaComentarioClick(TObject* Sender);
  void B_ExcluiComentarioClick(TObject* Sender);
  void ReabreComentario();
  // A new comment: its key, the moment it is made, its author and its receivable.
  void Q_ComentarioNewRecord(data::DataSet& DataSet);
  void B_AdicionaObservacaoClick(TObject* Sender);
  void B_ModificaObservacaoClick(TObject* Sender);
  void B_ExcluiObservacaoClick(TObject* Sender);
  void Q_ObservacaoAfterPost(data::DataSet& DataSet);
  void ReabreObservacao();
  // Posts the observation being typed in the grid (an empty row is dropped).
  void PostaObservacoes();
  // Posts and applies the observations typed in the grid.
  void GravaObservacoes();
  void B_GravaClick(TObject* Sender) override;

  // --- settlements ---
  TTabSheet* TabSheet2;  // "Histórico Recebimento"
  TDBGrid* DBGridBaixa;
  TTabSheet* TabSheet9;  // "Hist. Cancelamento Baixa"
  TDBGrid* DBGridHistCancelamentoBaixa;
  // Every settlement of the receivable (parameter sequencial).
  data::Query Q_Baixa;
  data::DataSource DS_Baixa;
  // The cancelled settlements of the list's current receivable; the list opens it.
  data::Query Q_HistCancelamentoBaixa;
  data::DataSource DS_HistCancelamentoBaixa;
  void ReabreBaixa();
  TTabSheet* TabSheet4;  // "Negociação"
  TRadioButton* RB_Banco;
  TRadioButton* RB_Factoring;
  TCheckBox* CB_RetornadoCarteira;  // "Título retornado para a Carteira de Cobrança"
  // The receivable's bordero in its current portfolio (parameters SEQUENCIAL, SEQUENCIAL_TITULO_RECEBER).
  data::Query Q_Bordero;
  data::DataSource DS_Bordero;
  // Reopens the bordero; "Negociação" shows only when there is one.
  void ReabreBordero();
  void Q_BorderoAfterOpen(data::DataSet& DataSet);
  void MostraRetornadoCarteira();
  // The received-value summary under the settlement history.
  TPanel* PanelResumo;
  TLabel* LabelMoedaNacional;     // "Moeda Nacional" and the national symbol
  TLabel* LabelMoedaEstrangeira;  // the receivable's currency symbol
  TLabel* LabelCotacao;           // "Cotação"
  // Row captions: "Original", "Atualizado", "Liquidado" (national, first and second foreign), "Em Aberto".
  std::vector<TLabel*> LabelsResumo;
  std::vector<TDBText*> ResumoNacional;
  std::vector<TDBText*> ResumoEstrangeira;
  std::vector<TDBText*> ResumoCotacao;
  // The international-currency switch and the receivable's first two foreign receipt currencies.
  data::Query Q_ConfigKorva;
  // Net values received per currency (parameters sequencial, moeda_internacional1 and 2).
  data::Query Q_Resumo;
  data::DataSource DS_Resumo;
  void ReabreResumo();
  // The foreign and quotation columns show for a receivable in a foreign currency.
  void ExibePainelMoeda(bool Visivel);
  // The currency captions and which foreign received lines show.
  void MostraLinhasMoeda();
  void RestauraLinhasMoeda();

  // --- field rules: cedente, emitter, current account, exchange closing, profit and loss ---
  TDBEdit* DBEditCedente;    // "Cedente": CODIGO_CEDENTE
  TSpeedButton* B_PesquisaCedente;
  TDBEdit* DBEditEmitente;   // "Emitente": CODIGO_CLIENTE_EMITENTE
  TSpeedButton* B_PesquisaEmitente;
  TLabel* LabelNumeroConta;             // "Conta Corrente"
  TSpeedButton* B_PesquisaContaCorrente;
  TDBText* DBTextNomeContaCorrente;     // NOME_CONTA_CORRENTE
  TDBEdit* DBEditNotaSaida;             // "Nota Saída": NOTA_SAIDA (read-only)
  TDBEdit* DBEditEspecieNota;           // "Espécie": ESPECIE_NOTA (read-only)
  TDBEdit* DBEditSerieNota;             // "Série": SERIE_NOTA (read-only)
  TDBEdit* DBEditNumeroTituloBanco;     // "Nº Título Banco" (disabled)
  TDBEdit* DBEditNossoNumeroCorrespondente;  // "Nº Título Banco Correspondente" (read-only)
  TDBEdit* DBEditDataFechamentoCambio;  // "Fechamento Câmbio": DATA_FECHAMENTO_CAMBIO
  TDBEdit* DBEditValorFechamentoCambio; // VALOR_FECHAMENTO_CAMBIO
  TDBMemo* DBMemoObservacao;            // "Observação": OBSERVACAO
  TLabel* LabelCotacaoDia;              // "Cotação Dia"
  TDBText* DBTextCotacaoDia;            // COTACAO_DIA
  TLabel* LabelDocumentoOrigem;         // "Documento Origem"
  TDBText* DBTextDocumentoOrigem;       // the origin document's number
  TTabSheet* TabSheet7;                 // "Lucros e Perdas"
  TDBEdit* DBEditDataLucroPerda;        // "Data": DATA_LUCRO_PERDA
  TDBLookupComboBox* DBLookupIndiceLucroPerda;  // "Índice": CODIGO_INDICE_LUCRO_PERDA
  TDBEdit* DBEditValorLucroPerda;       // "Valor": VALOR_LUCRO_PERDA
  // The indexes the profit-and-loss index box offers.
  data::Query Q_IndiceLucroPerda;
  data::DataSource DS_IndiceLucroPerda;
  // The document the receivable came from (parameter Sequencial).
  data::Query Q_Documento;
  data::DataSource DS_Documento;
  void DBEditCedenteExit(TObject* Sender);
  void DBEditEmitenteExit(TObject* Sender);
  void DBEditNumeroContaChange(TObject* Sender);
  // Resolves the typed account number into the receivable's current account.
  void DBEditNumeroContaExit(TObject* Sender);
  void B_PesquisaContaCorrenteClick(TObject* Sender);
  // The current accounts of the receivable's bank; column `colunaRetorno` of the chosen one,
  // Null when cancelled.
  Variant pesquisaContaCorrente(int colunaRetorno);
  void DBEditValorFechamentoCambioExit(TObject* Sender);
  void DBLookupIndiceLucroPerdaExit(TObject* Sender);
  // "Lucros e Perdas" shows only where the tenant controls profits and losses.
  void ExibeLucrosPerdas();
  // The account-number edit and its search button follow the bank edit.
  void HabilitaContaCorrente();
  // The current-account fields show only where receivables are kept by account.
  void ExibeContaCorrente();
  // "Cotação Dia" and its value show only for an index other than the national currency.
  void ExibeCotacaoDia();

  // --- accounting item, exchange values and commissions ---
  TLabel* LabelEmpenho;       // "Empenho", or "Conta Contábil" with the unified chart of accounts
  TDBText* DBTextEmpenho;     // DESCRICAO_EMPENHO
  TLabel* LabelObjetoCusto;   // "Objeto Custo"
  TDBText* DBTextObjetoCusto; // DESCRICAO_OBJETO_CUSTO
  // The label of the empenho field by the chart of accounts in use.
  void AjustaRotuloEmpenho();
  // Exchange values of a new receivable from its value, index and emission date.
  data::Query Q_Cotacao;
  void Q_CotacaoBeforeOpen(data::DataSet& DataSet);
  void CalculaValoresCambio();
  // korva_fin.valor_indice of the index at the server date without time; 1 without a quotation.
  double ValorIndiceHoje(const Variant& indice);
  // The currency symbol (CIFRA) of an index.
  void CifraIndice(std::string& texto, const Variant& codigo_moeda);
  TTabSheet* TabSheet8;  // "Comissão"
  TDBGrid* DBGridComissao;
  TPanel* PanelComissaoTransferida;  // "Comissão transferida para o(s) Título(s)"
  TLabel* LabelComissaoTransferida;
  // The agent commissions of the list's current receivable; the list opens it.
  data::Query Q_Comissao;
  data::DataSource DS_Comissao;
  // The titles a conversion with a commission-reversing settlement moved the commission to.
  data::Query Q_Comissao_Transferida;
  void RecolheComissaoTransferida();
  void CarregaComissaoTransferida();

  // --- opening, locks by situation, saving and closing ---
  // The company's boleto discount switch and cancellation instruction (parameter codigo_empresa).
  data::Query Q_ParametrosVenda;
  // The search text handed back to the list after instalments were generated (never assigned).
  std::string numero;
  // Boleto printing through this form (the list's batch), and what the batch met.
  bool ImpressaoBoletoPelaTelaTituloReceber = false;
  bool vErroHomologacao = false;
  bool vMostrouTelaImpressaoBoleto = false;
  // The instalment generator, created with the detail.
  TF_GerarParcelasContasReceber* F_GerarParcelas = nullptr;

  void FormActivate(TObject* Sender) override;
  void B_SairClick(TObject* Sender) override;
  // True while the goods-return wizard drives the list for the return's receivable: saved without
  // the receivable's rules and recorded as a piece of the return.
  bool ModoDevolucao() const;
  // The locks of the opening by the row's situation (new, origin, the user's right).
  void BloqueiaCamposSituacao();
  // Collection-parameters consult mode: every edit of the form locked but "&Sair".
  void BloqueiaFormulario();
  // A receivable paid by card keeps only "Visualiza" and "Envia" of the boleto buttons.
  void HabilitaBoletoCartao();
  // The first focusable writable edit of the opening order gets the focus.
  void FocaPrimeiroCampo();

  // --- boleto and Serasa/PEFIN tabs ---
  TTabSheet* TabBoleto;  // "Boleto"
  TDBGrid* DBGridBoleto;
  TPanel* PanelBotoesBoleto;
  TSpeedButton* btnVisualizaBoleto;   // "Visualiza"
  TSpeedButton* btnEnvia;             // "Envia"
  TSpeedButton* btnNovoBoleto;        // "Atualizar"
  TSpeedButton* btnSubstituirBoleto;  // "Substituir"
  TSpeedButton* btnComplementar;      // "Complementar"
  // The boleto files produced for the receivable, newest first (parameter SEQUENCIAL_TITULO_RECEBER).
  data::Query qryTituloReceberBoleto;
  data::DataSource DS_TituloReceberBoleto;
  TTabSheet* TabSerasa;  // "Serasa/PEFIN"
  TDBGrid* DBGridOrigemSerasa;
  TDBGrid* DBGridBoletoSerasa;
  TSpeedButton* btnVisualizaBoletoSerasa;  // "Visualiza"
  // The receivables of the PEFIN item that holds the receivable, and the item's boleto.
  data::Query Q_OrigemSerasa;
  data::DataSource DS_OrigemSerasa;
  data::Query Q_BoletoSerasa;
  data::DataSource DS_BoletoSerasa;
  void ReabreBoleto();
  void ReabreSerasa();
  // The five boleto buttons follow the collection species, the note and the origin.
  void HabilitaBotoesBoleto();
  // Ends the operation when the receivable's electronic note is not authorised.
  void VerificaSituacaoNota(double p_sequencial_titulo_receber);
  void btnVisualizaBoletoClick(TObject* Sender);
  void btnEnviaClick(TObject* Sender);
  void btnNovoBoletoClick(TObject* Sender);
  // "Atualizar" over the list's batch: the ticked receivables without a boleto get theirs, the
  // boleto form shown for the first, its answers reused for the others; problems become
  // inconsistencies of each receivable.
  void AtualizarLote();
  void btnSubstituirBoletoClick(TObject* Sender);
  void btnComplementarClick(TObject* Sender);
  // The checks of "Substituir" (substituto) and "Complementar" before the new receivable is made.
  void BoletoConvertido(bool substituto);
  // Opens the complementary (false) or substitute (true) boleto form, then refreshes the receivable.
  void AbreBoletoComplementar(bool substituto);
  void btnVisualizaBoletoSerasaClick(TObject* Sender);

 private:
  void construirBoleto();
  void construirResumo();
  void construirBordero();
  void construirBaixas();
  void construirCancelamentos();
  void construirCampos();
  void construirInstrucoes();
  void construirComentarios();
  void construirObservacoes();
  TDBEdit* Campo(const std::string& name, const std::string& field);
  TDBText* Texto(TWinControl* parent, const std::string& name, const std::string& field);
  void construirAprovacao();
  void construirContabil();
  void construirConversao();
  void construirRegras();
  void construirContaCorrente();
  void construirComissao();
  void construirAcoes();
  // Places the "Documento" page's boxes in rows, each under its caption.
  void construirDisposicao();
  // The company rule of an existing receivable: the company is locked while data replication is on.
  void BloqueiaEmpresaReplicacao();
  data::Query& Titulo() const;
  // Clears the account and refuses the post with the focus on the account number.
  [[noreturn]] void RecusaConta(const std::string& mensagem, TMsgDlgType tipo);

  TF_Titulo_Receber_Novo& lista_;
};

// The detail of the list while it exists.
extern TF_Titulo_Receber_Novo_Detalhe* F_Titulo_Receber_Novo_Detalhe;

// Makes an edit writable and white, or read-only and grey.
void AlteraModoEdicao(TWinControl* control, bool editavel);

}  // namespace korva::finance
