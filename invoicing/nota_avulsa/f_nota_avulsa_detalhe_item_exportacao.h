#pragma once
// The two record editors of a manual-invoice item's export references ("Detalhes Serviços
// Exportação"): an inbound note of goods bought for export (indirect export) and an outbound
// remittance note for lot formation, each with the export registration (R.E.) number and the
// quantity exported. The item form owns both; they edit the current row of its reference data
// sets and have no data set of their own.
#include <string>

#include "frame/bases/detail_grid5.h"
#include "platform/data/data_source.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/standard_controls.h"

namespace korva::invoicing {

class TF_Nota_Avulsa_Detalhe_Item;

// What both editors show: the R.E. number, the referenced note's key with its search button and
// the quantity exported, then the note's number, series, date and partner.
class ItemExportacaoEditor : public TF_DetailGrid5 {
  KORVA_COMPONENT(ItemExportacaoEditor, TF_DetailGrid5)

 public:
  TDBEdit* DBEditRE;     // NUMERO_RE
  TDBEdit* DBEditnota;   // the referenced note's key
  TSpeedButton* btnNE;
  TDBEdit* DBEditqtd;    // QUANTIDADE_EXPORTADA
  TDBText* DBTextnfe;
  TDBText* DBTextSerie;
  TDBText* DBTextDataEntrada;
  TDBText* DBTextForn;

  virtual void btnNEClick(TObject* Sender) = 0;
  virtual void DBEditnotaExit(TObject* Sender) = 0;

 protected:
  struct Rotulos {
    const char* campoNota;
    const char* chave;
    const char* campoNumero;
    const char* numero;
    const char* campoData;
    const char* data;
    const char* campoParceiro;
    const char* parceiro;
  };
  ItemExportacaoEditor(TComponent* owner, data::DataSource& referencias, TF_Nota_Avulsa_Detalhe_Item& item,
                       const Rotulos& rotulos);

  data::DataSet& Referencia() const;
  TF_Nota_Avulsa_Detalhe_Item& item_;
};

// TF_Nota_Avulsa_Detalhe_item_exportacao: the reference to an inbound note (on DS_ItemExportacao).
class TF_Nota_Avulsa_Detalhe_item_exportacao : public ItemExportacaoEditor {
  KORVA_COMPONENT(TF_Nota_Avulsa_Detalhe_item_exportacao, ItemExportacaoEditor)

 public:
  TF_Nota_Avulsa_Detalhe_item_exportacao(TComponent* owner, data::DataSource& DS_ItemExportacao,
                                         TF_Nota_Avulsa_Detalhe_Item& item);

  // Inbound notes with an item of the product's material bought for export (CFOP 1501 or 2501)
  // whose balance is not yet exported, and that this item does not reference yet.
  void btnNEClick(TObject* Sender) override;
  // The note must still have export balance; its number, date, series and supplier are shown.
  void DBEditnotaExit(TObject* Sender) override;
};

// TF_NotaAvulsaDetalheItemExportacaoRemessa: the reference to an outbound remittance note for lot
// formation (on ds_ItemExportacaoSaida).
class TF_NotaAvulsaDetalheItemExportacaoRemessa : public ItemExportacaoEditor {
  KORVA_COMPONENT(TF_NotaAvulsaDetalheItemExportacaoRemessa, ItemExportacaoEditor)

 public:
  TF_NotaAvulsaDetalheItemExportacaoRemessa(TComponent* owner, data::DataSource& ds_ItemExportacaoSaida,
                                            TF_Nota_Avulsa_Detalhe_Item& item);

  // The note key when the editor was shown.
  double vOldSequencialNotaSaida = 0;

  void FormShow(TObject* Sender) override;
  // Authorised outbound notes with an item of a lot-formation CFOP and a lot balance, that no
  // export reference points to yet.
  void btnNEClick(TObject* Sender) override;
  void DBEditnotaExit(TObject* Sender) override;
  // The CFOPs of lot-formation remittances as a comma list; "0" when there is none.
  void NaturezasRemessaFormacaoLote(std::string& lista);

 private:
  // The remittance notes as the search lists them (one row per note), optionally only one.
  std::string ConsultaRemessas(const std::string& somenteNota);
};

}  // namespace korva::invoicing
