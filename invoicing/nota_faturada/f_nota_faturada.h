#pragma once
// TF_Nota_Faturada ("Notas Faturadas"): the outbound notes of one load list after the invoicing
// run. The user reviews them, adds, changes and deletes notes by hand, cancels a printed paper
// note, releases printed notes for a new print, undoes the invoicing of an order, edits volumes
// and body remarks, starts the load list's road freight bills, and prints. Everything the screen
// needs of the load list it reads, when shown, from the invoicing screen (F_Faturamento), which
// must exist while this screen works.
//
// The same object is the input of the outbound-invoice and duplicata print layouts: they receive
// the address of F_Nota_Faturada and read its data sets and public fields, so those keep the
// names and contents the layouts rely on.
//
// The screen's parts live in several files: construction, the public operations and the
// shared instance (f_nota_faturada.cpp), showing and the per-note button states
// (nota_faturada_estado.cpp), adding, changing, posting and deleting notes
// (nota_faturada_edicao.cpp) and the other buttons (nota_faturada_acoes.cpp).
#include <optional>
#include <string>

#include "frame/bases/detail_grid2.h"
#include "frame/bases/entry_grid2.h"
#include "invoicing/nota_faturada/nota_faturada_formularios.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/data/update_sql.h"
#include "platform/ui/db_controls.h"
#include "platform/print/amount_in_words.h"
#include "platform/print/rdprint.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/menus.h"
#include "platform/ui/standard_controls.h"

namespace korva {

class TF_Nota_Faturada : public TF_EntryGrid2 {
  KORVA_COMPONENT(TF_Nota_Faturada, TF_EntryGrid2)

 public:
  explicit TF_Nota_Faturada(TComponent* owner);
  ~TF_Nota_Faturada() override;

  // --- right panel and tool bar ---
  TPanel* Panel_Botoes;
  TSpeedButton* B_Desfazer;
  TSpeedButton* b_imprime_nota;
  TSpeedButton* b_imprime_boleto;
  TSpeedButton* b_imprime_duplicata;
  TSpeedButton* b_Selecionar;
  TSpeedButton* b_volumes;
  TSpeedButton* b_Exportacao_Frete;
  TSpeedButton* SpeedButton2;
  TSpeedButton* SpeedButton1;
  TSpeedButton* b_ordem_entrega;
  TSpeedButton* b_Adiciona;
  TSpeedButton* b_modifica;
  TSpeedButton* b_excluir;
  TSpeedButton* b_Cancelar;
  TSpeedButton* b_receituario;

  // --- pop-up menu of the grid ---
  TPopupMenu* PopupMenu2;
  TMenuItem* NotaFiscal1;
  TMenuItem* Boleto1;
  TMenuItem* Duplicata1;
  TMenuItem* SelecionarTodos1;
  TMenuItem* Adiciona1;
  TMenuItem* Modifica1;
  TMenuItem* Exclui2;
  TMenuItem* Cancela1;
  TMenuItem* Legenda1;

  // --- grid, legend and totals ---
  TDBGrid* DBGrid1;
  TPanel* Panel_Legenda;
  TLabel* Label_Legenda;
  TLabel* Label_Gerada;
  TLabel* Label_Impressa;
  TLabel* Label_Cancelada;
  TLabel* Label_Denegada;
  TPanel* Panel_Totais;
  TLabel* Label1;   // "Quantidade"
  TLabel* Label3;   // the number of notes
  TLabel* Label2;   // "Peso Total"
  TDBText* DBText1; // Q_Peso_Romaneio.PESO
  TLabel* Label5;   // "Valor Total"
  TLabel* Label4;   // Q_Total.VALOR_TOTAL, "###,###,##0.00"

  // --- data ---
  data::Query Q_Nota_Fiscal;
  data::UpdateSql Upd_Nota_Fiscal;
  data::DataSource DS_Nota_Fiscal;
  data::Query Q_Total;
  data::Query Q_Peso_Romaneio;
  data::DataSource DS_Peso_Romaneio;
  data::Query Q_Parametros;
  data::Query Q_Romaneio;
  data::Query Q_VerificaFreteCTRC;
  data::Query Q_VerificaMarchant;
  data::Query Q_VerificaDistribuicao;
  data::Query Q_Distribuido;
  data::Query Q_VerificaBExcluir;
  // --- what the outbound-invoice and duplicata layouts read and write (nota_faturada_impressao_fontes.cpp) ---
  // The notes to print (its text is sql_impressao); the layouts append their selection.
  data::Query Q_Imprime_Nota;
  // Per-note item sources (Q_Item_Nota as declared, the others as statement sources the layouts
  // copy into it or read directly), remarks, freight, weights, instalments and ICMS summary.
  data::Query Q_Item_Nota;
  data::Query Q_Item_Nota_MetodoC;
  data::Query Q_Item_Nota_Frig;
  data::Query Q_Item_Nota_Jorvesta;
  data::Query Q_Item_Nota_Geral;
  data::Query Q_Item_Nota_Morvaldi;
  data::Query Q_Item_Pedido;
  data::Query Q_Observacao;
  data::Query Q_Observacao_MetodoC;
  data::Query Q_ObservacaoMarchant;
  data::Query Q_Obs_Olmo;
  data::Query Q_Frete;
  data::Query Q_PesoNota;
  data::Query Q_Fatura;
  data::Query Q_TituloNota;
  data::Query Q_Resumo;
  data::Query Q_Nota_Farinha;
  data::Query Q_VerificaPauta;
  data::Query Q_VerificaReducao;
  data::Query Q_PesquisaEmpresa;
  // The blocks that write a printed note back (each commits).
  data::Query Q_Atualiza_Nota;
  data::Query Q_Atualiza_NotaC;
  data::Query Q_Atualiza_Titulo;
  // Duplicata sources: the screen hands one of the first four to the duplicata layouts when it is
  // shown (sql_impressao_duplicata); one layout reads the Olmatra source whole; the receivable
  // remarks have no statement until a layout gives one.
  data::Query Q_Impressao_Duplicata;
  data::Query Q_Impressao_Duplicata_MetodoC;
  data::Query Q_DuplicataSemTitulo;
  data::Query Q_Duplicata_Marchant;
  data::Query Q_Impressao_Duplicata_Olmatra;
  data::Query Q_Titulo_Observacao;
  // The amount in words of the duplicata layouts (real, reais, centavo, centavos).
  print::TExtenso Extenso1;
  // Print components as the layouts find them, and the printer dialog they show.
  print::TRDprint RDprint{"RDprint"};
  print::TRDprint RDprint1{"RDprint1"};
  print::TRDprint RDprint2{"RDprint2"};
  print::TRDprint RDprint3{"RDprint3"};
  print::TRDprint RDprint4{"RDprint4"};
  print::TRDprint RDPrintDup{"RDPrintDup"};
  TPrintDialog* PrintDialog1;
  // The prescriptions of IN-list key 0 and the component they print on.
  data::Query Q_Receituario;
  print::TRDprint RDReceituario{"RDReceituario"};

  // --- state (public: the note editors and the print layouts read and write them) ---
  int utiliza_nfe = 0;
  int tipo_ambiente = 0;
  int tipo_emissor = 0;
  int num = 0;
  int novo_registro = 0;
  std::string clausula_in;
  std::string sql_impressao;
  std::string sql_impressao_duplicata;
  // The amount in words of the duplicata being printed and its three printed pieces.
  std::string extenso;
  std::string texto1;
  std::string texto2;
  std::string texto3;
  // The special-condition text one duplicata layout reads once per print.
  std::string CondEspeciais;
  bool VerificouCondEspeciais = false;
  double numero_nota_inicial = 0;
  double controla_formulario = 0;
  double v_numero_aux = 0;
  std::string v_aux;
  std::string forma_faturamento;
  double numero_nota = 0;

  // --- public operations ---
  // Reloads the notes of a load list, staying on the current note when it is still there, and
  // the load list's total value.
  void Ativa_Query(double Sequencial_Romaneio);
  // Reloads the weight of the invoicing screen's current load list.
  void CalculaPeso();
  // Rec right-aligned in QUANT columns with blanks (RetRec) or zeros (RetZero); never cut.
  std::string RetRec(const std::string& Rec, int QUANT) const;
  std::string RetZero(const std::string& ZEROS, int QUANT) const;
  // Space left-aligned in QUANT columns, cut to QUANT.
  std::string RetSpace(const std::string& Space, int QUANT) const;
  // Writes `num` line ends to the text file F.
  void pula_linha(TObject* Sender);
  // The text file the layouts that print through a file write to (open while they use it).
  std::string F;

  // The selection rule of print, release and prescriptions: at least one selected note and the
  // current note among them; otherwise the message, the focus to the grid and a silent abort.
  void ExigeSelecaoComNotaAtual();

  // The note print of the selected notes (nota_faturada_impressao.cpp).
  void ImprimeNotasSelecionadas();
  // The duplicata print of the selected notes through the configured duplicata layout.
  void ImprimeDuplicatasSelecionadas();
  // Prints the prescriptions whose issue keys stand in IN-list key 0 on the prescription form.
  void Imprime_Receituario();

  // True when the line of business of the current note's company is 'FRIG' or 'SOAP'.
  bool EmpresaFrigorifico();
  // True when the invoicing screen's current load list has butcher orders or is marked for
  // distribution.
  bool RomaneioMarchant();

  // --- life ---
  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void FormDestroy(TObject* Sender) override;

  // --- handlers ---
  void Q_Nota_FiscalAfterOpen(data::DataSet& DataSet);
  void Q_Nota_FiscalAfterScroll(data::DataSet& DataSet);
  void Q_Nota_FiscalBeforeInsert(data::DataSet& DataSet);
  void Q_Nota_FiscalAfterInsert(data::DataSet& DataSet);
  void Q_Nota_FiscalBeforePost(data::DataSet& DataSet);
  // In the save's transaction, under the lock: a new note keeps the number its insert proposed
  // only while no note of its series took it meanwhile, else takes the next one (the clerk told
  // once it is stored).
  void ConfirmaNumeroSerie(data::DataSet& DataSet);
  // The series' next number a new note was given as it was inserted (a meat plant's note).
  std::optional<double> numeroSerieProposto;
  void Q_Nota_FiscalAfterPost(data::DataSet& DataSet);
  void Q_Nota_FiscalBeforeDelete(data::DataSet& DataSet);
  void Q_Nota_FiscalAfterDelete(data::DataSet& DataSet);
  void DBGrid1DrawColumnCell(TObject* Sender, const TRect& Rect, int DataCol, TColumn* Column, TGridDrawState State);

  void b_SelecionarClick(TObject* Sender);
  void b_AdicionaClick(TObject* Sender);
  void b_modificaClick(TObject* Sender);
  void b_excluirClick(TObject* Sender);
  void b_CancelarClick(TObject* Sender);
  void SpeedButton1Click(TObject* Sender);
  void SpeedButton2Click(TObject* Sender);
  void B_DesfazerClick(TObject* Sender);
  void b_volumesClick(TObject* Sender);
  void b_Exportacao_FreteClick(TObject* Sender);
  void b_ordem_entregaClick(TObject* Sender);
  void b_imprime_notaClick(TObject* Sender);
  void b_imprime_boletoClick(TObject* Sender);
  void b_imprime_duplicataClick(TObject* Sender);
  void b_receituarioClick(TObject* Sender);
  void Legenda1Click(TObject* Sender);

 private:
  // Building the screen.
  void construirConsultas();
  void construirBotoes();
  void construirMenu();
  void construirGrade();
  void construirRodape();
  void construirImpressao();

  // The invoicing screen's current load list and company.
  double RomaneioAtual() const;
  double EmpresaFaturamento() const;
  // Q_Parametros values read as numbers (0 while it is closed or null).
  int ParametroInteiro(const std::string& coluna) const;
  bool UtilizaSeloFiscal() const { return ParametroInteiro("UTILIZA_SELO_FISCAL") == 1; }
  bool EmissorProprio() const { return utiliza_nfe == 1 && tipo_ambiente == 1 && tipo_emissor == 1; }
  bool FaturamentoDistribuido() const;
  // The "Selo Fiscal" column and the seal field's input mask.
  TColumn& ColunaSeloFiscal() const;
  void MascaraSeloFiscal();
  // The freight-bill button's caption from Q_VerificaFreteCTRC, reopened.
  void LegendaBotaoFrete();
  // The two total labels from the first note's LINHA and Q_Total.
  void MostraTotais();
  // The number of the first receivable already received (in whole or in part) of the current
  // note's order on the load list `romaneio`; empty when none is. Its undo is refused.
  std::string TituloRecebidoDoPedido(double romaneio) const;
  // The same among the receivables of the note `nota`: a meat-plant company's note with one is
  // not deleted.
  std::string TituloRecebidoDaNota(const Variant& nota) const;
  // Whether a row of the grid is among the user's marked rows.
  bool LinhaMarcada(const Variant& chave);
  // A menu item runs its button only while the button may be used.
  void ClicaBotao(TSpeedButton* botao, bool exigeVisivel);
  // The audit line of this screen.
  void GravaLog(const std::string& texto, const std::string& acao);
  std::string UsuarioData() const;
  // The outbound-note editor; raises when its unit gave none.
  TF_DetailGrid2& EdicaoNota();

  // The note print's check of an order's note value against its receivables.
  bool ConfereValorPedido();

  TF_DetailGrid2* edicaoNota_ = nullptr;
  bool Permite_Cancelar = false;
  // The row being deleted belongs to a meat-plant company (read before the row goes).
  bool excluindoFrigorifico_ = false;
};

// The invoiced-notes screen while it exists (the shared instance below).
extern TF_Nota_Faturada* F_Nota_Faturada;

// The invoicing screen and the manual-invoice list each create the screen when they are created
// and release it when they are destroyed. They share one instance, owned by the application
// object: the first creation makes it, the last release frees it, so that neither creator frees
// the instance while the other's screens still use it.
TF_Nota_Faturada* CriaNotaFaturada();
void LiberaNotaFaturada();

}  // namespace korva
