#pragma once
// TF_NotasFiscaisGadoItensDetalhe ("Detalhes Item"): the record editor of one item of a livestock
// return note (korva_pec.item_nota_devolucao joined to the service item of the issued note that
// carries its description). It owns no data but Q_UF: its controls are bound to the note detail's
// DS_Item_Gado and its MainTable is the detail's Q_Item_Gado; saving is the base's, and the
// detail copies the item to its service item after the post.
#include "frame/bases/detail_grid5.h"
#include "platform/data/query.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/standard_controls.h"

namespace korva::notes {

class TF_NotasFiscaisDetalhe;

class TF_NotasFiscaisGadoItensDetalhe : public TF_DetailGrid5 {
  KORVA_COMPONENT(TF_NotasFiscaisGadoItensDetalhe, TF_DetailGrid5)

 public:
  TF_NotasFiscaisGadoItensDetalhe(TComponent* owner, TF_NotasFiscaisDetalhe& detalhe);

  TDBText* DBTextNotaEntrada;   // NOTA_ENTRADA
  TDBEdit* DBEdit8;             // DESCRICAO
  TDBEdit* DBEdit11;            // CODIGO_UNIDADE_MEDIDA
  TSpeedButton* b_unidade;
  TDBText* DBTextUnidade;       // UNIDADE_MEDIDA
  TDBEdit* DBEdit2;             // CODIGO_NATUREZA_OPERACAO
  TSpeedButton* SpeedButton1;
  TDBText* DBTextNatureza;      // DESCRICAO_NATUREZA_OPERACAO
  TDBEdit* DBEdit25;            // SITUACAO_TRIBUTARIA_ICMS
  TSpeedButton* b_situacao_ICMS;
  TDBText* DBTextSituacaoICMS;  // DESCRICAO_SITUACAO_ICMS
  TDBEdit* DBEdit1;             // SITUACAO_TRIBUTARIA_IPI
  TSpeedButton* b_situacao_IPI;
  TDBText* DBTextSituacaoIPI;   // DESCRICAO_SITUACAO_IPI
  TDBEdit* DBEdit5;             // QUANTIDADE
  TDBEdit* DBEdit3;             // VALOR_UNITARIO
  TDBText* DBTextValorTotal;    // VALOR_TOTAL

  // UF of the note's client or supplier.
  data::Query Q_UF;

  void FormShow(TObject* Sender) override;
  void DBEdit5Exit(TObject* Sender);
  void DBEdit3Exit(TObject* Sender);
  void b_unidadeClick(TObject* Sender);
  void DBEdit11Exit(TObject* Sender);
  void b_situacao_ICMSClick(TObject* Sender);
  void DBEdit25Exit(TObject* Sender);
  void b_situacao_IPIClick(TObject* Sender);
  void DBEdit1Exit(TObject* Sender);
  void SpeedButton1Click(TObject* Sender);
  void DBEdit2Exit(TObject* Sender);

 private:
  data::Query& item() const;
  bool Editando() const;
  // VALOR_TOTAL := QUANTIDADE × VALOR_UNITARIO, unrounded.
  void Total();
  void ReabreUF(const Variant& sequencialNotaSaida);
  // Error box, focus back to the CFOP edit, silent abort.
  [[noreturn]] void RecusaNatureza(const std::string& mensagem);

  TF_NotasFiscaisDetalhe& detalhe_;
};

}  // namespace korva::notes
