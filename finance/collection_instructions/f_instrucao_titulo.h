#pragma once
// TF_Instrucao_Titulo ("Instruções"): collection instructions for many open receivables at once.
// The user finds titles (period, closed folders, a text filter, search and include), chooses an
// instruction (for one that changes the collection species also the species, the local company
// and a current account), adds it to the selected titles with its complement, date and remark
// (TF_Instrucao_Titulo_Detalhe), and confirms: one korva_fin.instrucao_titulo row per listed
// title, in one transaction; a species change to a bank slip of another bank also recomputes the
// title's fine and daily interest (f_instrucao_titulo_lista.cpp).
//
// In return mode the goods-return wizard opens it on the open receivables of the returned order:
// the instruction is preset from the company's collection parameters, the complement proposed
// from the returned items, each recorded instruction tied to the return, and closing checks that
// an integral return's instructions add up to its total (instrucao_titulo_devolucao.cpp):
//
//   DevolucaoInstrucao devolucao{...};  // what the open return holds
//   MostraInstrucaoTituloDevolucao(owner, devolucao);
#include <memory>
#include <string>
#include <vector>

#include "finance/collection_instructions/conta_corrente.h"
#include "frame/forms/global_form.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/data/update_sql.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/edits.h"
#include "platform/ui/lists.h"

namespace korva {

class TF_Instrucao_Titulo_Detalhe;

// What the clerk is told when adding, or searching and including, with no instruction typed.
inline constexpr const char* kInformeInstrucao =
    "Informe a instrução de cobrança a incluir: digite o código no campo \"Instrução\" ou pressione F3 para "
    "escolher na lista.";

// What the instructions screen reads of an open goods return, and what the wizard sets on it.
struct DevolucaoInstrucao {
  int tipo = 0;              // return kind 0..8 ("Devolução" … "Devolução com Abatimento Outra Venda")
  int extensao = 0;          // 0 "Parcial", 1 "Integral"
  bool quebra_peso = false;  // "Quebra de Peso"
  int distribuicao = 0;      // 1: the returned order belongs to an order distribution
  double sequencial_pedido = 0;    // the returned order
  double id_devolucao_pedido = 0;  // the return record
  Variant codigo_instrucao_integral;  // of the open return's collection parameters
  // Totals over the returned items.
  double TOTAL_GERAL = 0, TOTAL_DESCONTO = 0, TOTAL_DESCONTO_2 = 0, TOTAL_VALOR_ICMS_ST = 0;
  double DESCONTO_SOBREPRECO = 0;
  std::string composicao;  // COMPOSICAO of the returned order's agent ("O": price-premium commission)

  // Set by the wizard: the titles statement (parameter SEQUENCIAL_PEDIDO) and its order, the
  // preset instruction (Null: none) and whether the period, company and select-all are locked.
  std::string sql_titulos;
  double pedido_titulos = 0;
  Variant codigo_instrucao;
  std::string descricao_instrucao;
  bool trava_selecao = false;
};

class TF_Instrucao_Titulo : public TF_Single_Form {
  KORVA_COMPONENT(TF_Instrucao_Titulo, TF_Single_Form)

 public:
  explicit TF_Instrucao_Titulo(TComponent* owner);
  ~TF_Instrucao_Titulo() override;

  // --- instruction entry ---
  TEdit* Edit_Instrucao;  // "Ins&trução"
  TSpeedButton* b_instrucao;
  TLabel* Lb_Instrucao;
  TEdit* Edit_Especie;  // "Espécie Co&brança"
  TSpeedButton* b_especie;
  TLabel* Lb_Especie;
  TPanel* pnlContaCorrente;  // only for a species of type "CO"
  TEdit* EdtContaCorrente;   // "Conta Corrente "
  TSpeedButton* b_pesquisaContaCorrente;
  TLabel* lblDescricaoContaCorrente;
  TLabel* lblDescricaoBanco;
  TLabel* lblDescricaoAgencia;
  TEdit* EdtEmpresaLocal;  // "Local "
  TSpeedButton* b_pesquisaEmpresaLocal;
  TLabel* lblDescricaoEmpresaLocal;
  // --- title filters (" Títulos ") ---
  TGroupBox* GroupBox1;
  TDBLookupComboBox* DBLookupComboBox1;  // "E&mpresa"
  TCheckBox* CheckBox1;                  // "Período"
  TRadioButton* RadioButton1;            // "Vencimento"
  TRadioButton* RadioButton2;            // "Emissão"
  TLabel* Label_De;   // "De", before the first date
  TDateEdit* DateEdit1;
  TDateEdit* DateEdit2;
  TLabel* Label_Ate;  // "a", between the two dates
  TCheckBox* CheckBox2;  // "Todos os Títulos de Pastas Fechadas"
  TCheckBox* cbEspecie;  // "Espécie"
  TEdit* edEspecie;
  TSpeedButton* SpeedButton1;
  TLabel* lbEspecie;
  TComboBox* ComboBox1;  // filter column
  TComboBox* ComboBox2;  // filter operator
  TEdit* Word_Search;
  TRadioButton* RadioMaiuscula;
  TRadioButton* RadioMinuscula;
  TRadioButton* RadioIdentico;
  TButton* B_Pesquisa;        // "&Pesquisar"
  TButton* SpeedButton2;      // "Pesquisar e &Incluir"
  TButton* b_seleciona;       // "Selecionar &Todos"
  TDBGrid* DBGrid1;           // titles
  TGroupBox* GroupBox2;       // "Instruções"
  TDBGrid* DBGrid2;           // instruction list
  TLabel* Label_Total;        // "Total"
  TLabel* Lb_Total;
  TButton* b_adiciona;        // "&Adiciona"
  TButton* b_remove;          // "&Remove"
  TSpeedButton* b_confirmar;  // "&Confirmar"
  TPopupMenu* PopupMenu1;
  TMenuItem* Adiciona1;  // Insert
  TMenuItem* Remove1;    // Ctrl+Delete

  data::Query Q_Titulo{"Data_Base"};
  data::DataSource DS_Titulo;
  data::Query Q_Instrucao{"Data_Base"};
  data::UpdateSql Upd_Instrucao;
  data::DataSource DS_Instrucao;
  data::Query Q_Empresa{"Data_Base"};
  data::DataSource DS_Empresa;
  data::Query Q_Parametro{"Data_Base"};
  data::Query Q_Auxiliar{"Data_Base"};
  data::Query Q_Parametros_Financeiro{"Data_Base"};
  data::Query Q_VerificaInstrucao{"Data_Base"};

  // Public fields.
  std::string sql_anterior_titulo;  // the titles statement as designed
  std::string sql_apos_pesquisa;    // the titles statement of the last search
  std::string sql_apos_pesquisa2;   // the search-and-include statement
  std::string filtro_pesquisar_incluir;
  bool devolucao = false;  // return mode
  double valor_total = 0;  // sum of the listed instructions' title values
  std::unique_ptr<TContaCorrente> contaCorrenteSelecionada;
  // The open return of return mode.
  DevolucaoInstrucao Devolucao;

  TF_Instrucao_Titulo_Detalhe* Detalhe = nullptr;

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void FormDestroy(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action);

  // Return mode: the wizard's titles, preset instruction and locked filters (before showing).
  void AbreDevolucao(const DevolucaoInstrucao& devolucao);

  // --- titles (f_instrucao_titulo_pesquisa.cpp) ---
  void B_PesquisaClick(TObject* Sender);
  void SpeedButton2Click(TObject* Sender);
  void b_selecionaClick(TObject* Sender);
  void OrdenaTitulos(TColumn* Column);
  void Montar_SQL_Titulo();
  void CheckBox1Click(TObject* Sender);
  void CheckBox2Click(TObject* Sender);
  void cbEspecieClick(TObject* Sender);

  // --- instruction entry ---
  void Edit_InstrucaoExit(TObject* Sender);
  void Edit_EspecieExit(TObject* Sender);
  void edEspecieExit(TObject* Sender);
  void b_instrucaoClick(TObject* Sender);
  void b_especieClick(TObject* Sender);
  void SpeedButton1Click(TObject* Sender);
  void ValidaEmpresaLocal(bool pesquisa);
  bool ValidaContaCorrente(bool pesquisa);

  // --- the list (f_instrucao_titulo_lista.cpp) ---
  void b_adicionaClick(TObject* Sender);
  void b_removeClick(TObject* Sender);
  void b_confirmarClick(TObject* Sender);
  void Atualiza_Dados();

  // --- return mode (instrucao_titulo_devolucao.cpp) ---
  // `valor` rounded to two decimals, half up on the third.
  static double Truncar(double valor);
  // The complement proposed for the current title from the returned items.
  std::string ComplementoDevolucao() const;
  // The instruction the species' kind and the return kind preset (after the species check).
  void PresetInstrucaoDevolucao();

 private:
  // The open titles of the selected companies, as designed.
  static std::string BaseTitulosProjetada();
  // The titles statement chosen by the filters (period, closed folders or as designed), and the
  // condition of the text filter with its value.
  std::string BaseTitulos() const;
  std::string CondicaoFiltro() const;
  Variant ValorFiltro() const;
  // Binds the parameters the statement has, then opens.
  void AbreTitulos(data::Query& query);
  // "Chave NOT IN (…)" of the listed titles, empty when the list is empty.
  std::string ExcluiListados();
  void MostraTotal();
  void AjustaBotoesLista();
  // The instruction typed: no row or no permission stops (messages as in the exit check).
  void LeInstrucao(std::string& campoModificacao, std::string& tipoComplemento, bool& complemento,
                   std::string& descricao);
  // Locks the species and clears it with the local company and the account.
  void LimpaEspecie();
  // Clears the species, the local company, the account and their labels; hides the account.
  void LimpaEspecieConta();
  // The pending list row from the current title.
  void PreencheTitulo(const std::string& codigo, bool especieMuda);
  // The complement rules of the instruction on the pending row and the detail dialog.
  void RegrasComplemento(const std::string& tipoComplemento, bool complemento);
  void RelacionaDevolucao(double sequencialInstrucao, double titulo);
  void AjustaMultaMora(double titulo, const Variant& especie);
  void FechaDevolucao(TCloseAction& Action);
};

// Return mode: creates the screen, applies the open return, shows it modally and releases it.
void MostraInstrucaoTituloDevolucao(TComponent& owner, const DevolucaoInstrucao& devolucao);

extern TF_Instrucao_Titulo* F_Instrucao_Titulo;

}  // namespace korva
