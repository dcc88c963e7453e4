/*
 * Edits one addition row through the data source it is given: its number, its manufacturer and a
 * discount. The manufacturer's code is typed or picked from a search, and both ways end in
 * DBEdtCodFabricanteExit, which fills the manufacturer's name and entity ID from the active
 * suppliers. The editor keeps only a reference to the data source, so its owner must keep that
 * alive.
 */
#include "purchasing/inbound/f_nota_entrada_detalhe_item_adicao_novo.h"

#include "frame/korva_queries.h"
#include "frame/search/pesquisa_global2.h"
#include "platform/ui/form_classes.h"

namespace korva::purchasing {

namespace {

// Virtual key code of F3, handled in DBEdtCodFabricanteKeyDown.
constexpr Word kF3 = 114;

constexpr const char* kSqlFabricantes = R"(SELECT CODIGO_FORNECEDOR "Código", RAZAO_SOCIAL "Razão Social", CGC "CGC",
       NOME_FANTASIA "Fantasia"
  FROM korva_mat.FORNECEDOR
 WHERE SITUACAO = 'A'
 ORDER BY RAZAO_SOCIAL)";

// Has the same SITUACAO condition as the search, so a supplier that is not active is treated like
// an unknown code.
constexpr const char* kSqlFabricante = R"(SELECT CODIGO_FORNECEDOR, RAZAO_SOCIAL, ID_ENTIDADE
  FROM korva_mat.FORNECEDOR
 WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
   AND SITUACAO = 'A')";

}  // namespace

// Outside an item form the editor stands on no additions.
KORVA_REGISTER_FORM_MADE(TF_NotaEntradaDetalheItemAdicao_Novo, [](TComponent& owner) {
  // Static because the editor holds a reference to it after this function returns; a local one
  // would be gone by then.
  static data::DataSource semAdicoes;
  return new TF_NotaEntradaDetalheItemAdicao_Novo(&owner, semAdicoes);
});

TF_NotaEntradaDetalheItemAdicao_Novo::TF_NotaEntradaDetalheItemAdicao_Novo(TComponent* owner,
                                                                           data::DataSource& adicoes)
    : TF_DetailGrid5(owner), adicoes_(adicoes) {
  Caption = "Adição";
  // Makes a label and its bound edit as a pair; the label's name is built from the edit's, so
  // DBEdit1 gets lblDBEdit1.
  const auto campo = [this](const char* nome, const char* rotulo, const char* coluna) {
    Add<TLabel>(std::string("lbl") + nome)->Caption = rotulo;
    TDBEdit* edit = Add<TDBEdit>(nome);
    edit->SetDataSource(&adicoes_);
    edit->SetDataField(coluna);
    edit->TabStop = true;
    return edit;
  };
  DBEdit1 = campo("DBEdit1", "Número Adição", "NUMERO_ADICAO");
  DBEdit1->MaxLength = 3;
  DBEdtCodFabricante = campo("DBEdtCodFabricante", "Código Fabricante", "CODIGO_FORNECEDOR");
  DBEdtCodFabricante->OnExit = [this](TObject* sender) { DBEdtCodFabricanteExit(sender); };
  DBEdtCodFabricante->OnKeyDown = [this](TObject* sender, Word& key, TShiftState shift) {
    DBEdtCodFabricanteKeyDown(sender, key, shift);
  };
  B_CodFabricante = Add<TSpeedButton>("B_CodFabricante");
  B_CodFabricante->OnClick = [this](TObject* sender) { B_CodFabricanteClick(sender); };
  DBTxtEsportador = Add<TDBText>("DBTxtEsportador");
  DBTxtEsportador->SetDataSource(&adicoes_);
  DBTxtEsportador->SetDataField("RAZAO_SOCIAL_FABRICANTE");
  DBEdit3 = campo("DBEdit3", "Desconto", "DESCONTO");
  FirstTabField = DBEdit1;
}

// Picks a manufacturer, puts the code in the row and runs the exit handler by hand, as setting a
// field fires no exit event.
void TF_NotaEntradaDetalheItemAdicao_Novo::B_CodFabricanteClick(TObject* /*Sender*/) {
  if (DBEdtCodFabricante->CanFocus()) DBEdtCodFabricante->SetFocus();
  const Variant codigo = F_PesquisaGlobal2->Open(kSqlFabricantes, 1, 1, 1, pgWordSearch);
  if (codigo.IsNullOrEmpty()) return;
  data::DataSet& adicao = *adicoes_.GetDataSet();
  // Besides allowing the write, leaving browse state is what makes the exit handler called below
  // do its work.
  if (adicao.State() == data::dsBrowse) adicao.Edit();
  adicao.FieldByName(DBEdtCodFabricante->DataField()).SetValue(codigo);
  DBEdtCodFabricanteExit(DBEdtCodFabricante);
}

void TF_NotaEntradaDetalheItemAdicao_Novo::DBEdtCodFabricanteExit(TObject* /*Sender*/) {
  data::DataSet& adicao = *adicoes_.GetDataSet();
  // In browse state nothing is being edited, so leaving the field must neither look anything up
  // nor write to the row.
  if (adicao.State() == data::dsBrowse) return;
  const auto fabricante =
      ConsultaSQL(kSqlFabricante, {{"CODIGO_FORNECEDOR", adicao.FieldByName("CODIGO_FORNECEDOR").Value()}});
  // An unknown, inactive or empty code gives no message: name and ID are cleared, so that those of
  // the previous manufacturer do not stay beside the new code, and the typed code remains.
  if (fabricante->IsEmpty()) {
    adicao.FieldByName("RAZAO_SOCIAL_FABRICANTE").Clear();
    adicao.FieldByName("CODIGO_FABRICANTE").Clear();
    return;
  }
  adicao.FieldByName("RAZAO_SOCIAL_FABRICANTE").SetValue(fabricante->FieldByName("RAZAO_SOCIAL").Value());
  // CODIGO_FABRICANTE receives the supplier's ID_ENTIDADE, not the code typed, which stays in
  // CODIGO_FORNECEDOR.
  adicao.FieldByName("CODIGO_FABRICANTE").SetValue(fabricante->FieldByName("ID_ENTIDADE").Value());
}

void TF_NotaEntradaDetalheItemAdicao_Novo::DBEdtCodFabricanteKeyDown(TObject* /*Sender*/, Word& Key,
                                                                     TShiftState /*Shift*/) {
  // F3 follows the button's state, so disabling the button turns off the key too.
  if (Key == kF3 && B_CodFabricante->Enabled) B_CodFabricante->Click();
}

}  // namespace korva::purchasing
