#pragma once
// TF_LiberacaoPreco ("Liberação de Preço"): the price releases of one company. A release fixes the
// price one client pays for one product under a price table and payment condition from a date
// on; whether the user may release a reduction is decided by his release bands
// (VerificarFaixaLiberacao), and a user allowed to release outside them marks the release as
// released outside his authority. The order detail creates the list hidden and drives it
// through B_LocalizaClick and B_NovoClick to release the price of an order item; the release
// itself is edited in TF_LiberacaoPrecoDetalhe, many products at once in the release sheet.
#include <optional>
#include <string>

#include "frame/bases/entry_grid5.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/db_grid.h"

namespace korva {

class TF_LiberacaoPrecoDetalhe;

class TF_LiberacaoPreco : public TF_EntryGrid5 {
  KORVA_COMPONENT(TF_LiberacaoPreco, TF_EntryGrid5)

 public:
  explicit TF_LiberacaoPreco(TComponent* owner);

  TPanel* Panel1;
  TDBLookupComboBox* DBLookupComboBox1;  // the company
  TSpeedButton* SpeedButton1;            // "Planilha de Liberação"
  TDBGrid* DBGrid1;

  data::Query Q_Empresa{"Data_Base"};
  data::DataSource DS_Empresa;
  data::Query Q_Parametros{"Data_Base"};
  data::Query Q_PermissaoUsuario{"Data_Base"};

  // The release detail, created with the list and released with it.
  TF_LiberacaoPrecoDetalhe* Detalhe = nullptr;

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void FormDestroy(TObject* Sender) override;
  void B_LocalizaClick(TObject* Sender) override;
  // New (B_Novo), change (B_Altera, the grid) or delete (B_Exclui) the current release.
  void B_NovoClick(TObject* Sender);
  void DBLookupComboBox1CloseUp(TObject* Sender);
  // The release sheet, modally; the list is read again afterwards.
  void SpeedButton1Click(TObject* Sender);
  void B_PrintClick(TObject* Sender) override;
  void MainTableAfterOpen(data::DataSet& DataSet) override;
  void MainTableAfterInsert(data::DataSet& DataSet);
  void MainTableBeforePost(data::DataSet& DataSet);

  // The table price of a release: the product's price under the table (its quantity band when
  // the table varies with the units sold) with the condition's surcharge and discount limit.
  struct PrecoLiberacao {
    double PRECO = 0;
    double PRECO_CUSTO = 0;
    int VENDA_LIBERADA = 0;
  };
  static std::optional<PrecoLiberacao> PrecoTabelaLiberacao(const Variant& tabela, const Variant& produto,
                                                           const Variant& condicao, double quantidade);

  // Enforce: before the post (refusals abort it, the record's releasing user and outside-bands
  // flag are set); Avisa: leaving the released price (warns only).
  enum class ModoFaixa { Exige, Avisa };
  // The band check of a reduction from `anterior` to `liberado`; true when one of the user's
  // bands covers it.
  bool VerificarFaixaLiberacao(double anterior, double liberado, ModoFaixa modo);
  // The payment condition may be used with the table for the client (through the client's
  // situation); a null condition never may.
  static bool CondicaoValidaTabela(const Variant& cliente, const Variant& tabela, const Variant& condicao);
  // The conditions (CODIGO_CONDICAO_PAGAMENTO, DESCRICAO, SEQUENCIAL_CONDICAO_PAGAMENTO) of the
  // client's situation that the table admits; parameters CODIGO_CLIENTE and
  // SEQUENCIAL_TABELA_PRECO.
  static const char* SqlCondicoesValidasDaSituacao();
  // Price tables belong to the release's company (tabela_preco_descentralizada 1).
  bool TabelaDescentralizada() const;
  // The company selected in the combo.
  Variant EmpresaSelecionada() const;
  // Whether the user may release outside his bands (Q_PermissaoUsuario read again).
  bool PermiteForaDaFaixa();

 private:
  void AbreParametros();
};

}  // namespace korva
