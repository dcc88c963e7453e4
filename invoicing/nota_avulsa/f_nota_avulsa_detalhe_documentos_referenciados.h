#pragma once
// TF_Nota_Avulsa_Detalhe_Documentos_Referenciados ("Detalhes da Nota Fiscal de Saída Manual -
// Documentos Referenciados"): a chooser that inserts references of a manual invoice to other
// electronic notes (inbound or outbound, of an entity, category and emission period), or to a
// third party's access key, into korva_mat.nota_saida_documentos. The header creates it for each
// use, gives it the note key, shows it modally and releases it; what it leaves behind is the
// references it inserted and committed as one transaction.
#include <string>

#include "frame/forms/global_form.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/data/update_sql.h"
#include "platform/ui/edits.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/lists.h"
#include "platform/ui/standard_controls.h"

namespace korva::invoicing {

class TF_Nota_Avulsa_Detalhe_Documentos_Referenciados : public TF_Consult_Form {
  KORVA_COMPONENT(TF_Nota_Avulsa_Detalhe_Documentos_Referenciados, TF_Consult_Form)

 public:
  // `Q_Nota_Saida`: the note being edited (its CODIGO_CLIENTE is the entity proposed).
  TF_Nota_Avulsa_Detalhe_Documentos_Referenciados(TComponent* owner, data::Query& Q_Nota_Saida);

  // The note that refers to the documents.
  double vSeqeuncialNotaSaida = 0;

  TRadioButton* RBNotaEntrada;
  TRadioButton* RBNotaSaida;
  TRadioButton* rdbTerceiro;
  TPanel* PnlFiltros;
  TEdit* EdtCategora;
  TSpeedButton* BCategoria;
  TLabel* LblCategoria;
  TEdit* EdtEntidade;
  TSpeedButton* BEntidade;
  TLabel* LblEntidade;
  TDateEdit* EdtDataEmissaoInicial;
  TDateEdit* EdtDataEmissaoFinal;
  TPanel* pnlChave;
  TEdit* edtChaveAcesso;
  TSpeedButton* blocaliza;
  TSpeedButton* bConfirmar;
  TSpeedButton* bCancelar;
  TGridView* cxGrid2;
  TGridColumn* cxGrid2Selecionar;

  // The candidate documents (cached updates with an update object that writes nothing).
  data::Query Q_Documentos;
  data::UpdateSql UPD_Documentos;
  data::DataSource DsDocumentos;
  // One reference: key, note, referenced electronic note or the third party's access key.
  data::Query Q_InsereDocumentos;

  void FormShow(TObject* Sender) override;
  void RBNotaEntradaClick(TObject* Sender);
  void RBNotaSaidaClick(TObject* Sender);
  void rdbTerceiroClick(TObject* Sender);
  void BCategoriaClick(TObject* Sender);
  void EdtCategoraExit(TObject* Sender);
  void BEntidadeClick(TObject* Sender);
  void EdtEntidadeExit(TObject* Sender);
  void blocalizaClick(TObject* Sender);
  void bConfirmarClick(TObject* Sender);
  void LimpaCategoria();
  // Shows the access-key panel (a third party's document) or the filters and the candidates.
  void AlternaModoTerceiro(bool terceiro);

 private:
  // Inserts one reference; true when it was inserted.
  void InsereReferencia(const Variant& notaFiscal, const Variant& chaveAcesso);
  data::Query& nota_;
};

}  // namespace korva::invoicing
