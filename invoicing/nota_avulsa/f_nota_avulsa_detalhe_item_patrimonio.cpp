// The manual-invoice item's stock location and the fixed assets it moves. A location is valid for
// the item when it is one of the company's and holds a stock row of the item's material; an asset
// link is written at once, after the item row was saved.
#include <string>

#include "frame/korva_lookups.h"
#include "frame/search/pesquisa_global5.h"
#include "invoicing/nota_avulsa/f_nota_avulsa.h"
#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe.h"
#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe_item.h"
#include "platform/base/exceptions.h"
#include "platform/ui/dialogs.h"
#include "sales/orders/pedido_consultas.h"

namespace korva::invoicing {

namespace {

using sales::TextoNumero;

}  // namespace

// Returns a condition on alias A, so the query it goes into must name the location view A. The
// search and the exit check share it, and therefore accept the same locations. The EXISTS asks
// only for a stock row, whatever its quantity.
std::string TF_Nota_Avulsa_Detalhe_Item::CondicaoAlmoxarifadoValido() const {
  // Both codes are numbers of the database, never text typed by the user.
  data::Query& empresas = lista_.Q_Empresa;
  // The company chosen in the list form wins while its query is open and has a row; otherwise the
  // note's own company is used.
  const Variant empresa = empresas.Active() && !empresas.IsEmpty() ? empresas.FieldByName("CODIGO_EMPRESA").Value()
                                                                   : nota().FieldByName("CODIGO_EMPRESA").Value();
  return "A.CODIGO_EMPRESA = " + TextoNumero(Variant(empresa.AsDouble())) +
         " AND EXISTS (SELECT 1 FROM korva_mat.ESTOQUE E WHERE E.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO"
         " AND E.CODIGO_MATERIAL = " +
         TextoNumero(Variant(valor("CODIGO_MATERIAL"))) + ")";
}

// CondicaoAlmoxarifadoValido builds the material code into its SQL, so callers check for it first.
// Abort throws and thus ends the calling handler as well.
void TF_Nota_Avulsa_Detalhe_Item::ExigeMaterial() {
  if (!item().FieldByName("CODIGO_MATERIAL").IsNull()) return;
  MessageDlg("É Necessário Informar o Produtos!", mtWarning, {mbOK});
  if (DBEdit9->CanFocus()) DBEdit9->SetFocus();
  Abort();
}

void TF_Nota_Avulsa_Detalhe_Item::btnAlmoxarifadoEstoqueClick(TObject* /*Sender*/) {
  ExigeMaterial();
  const Variant codigo = F_PesquisaGlobal5->Open(
      "SELECT /*PRG# 4489*/ A.CODIGO_ALMOXARIFADO \"Código\", A.NOME \"Descrição\" FROM korva_mat.V_ALMOXARIFADO A "
      "WHERE " +
          CondicaoAlmoxarifadoValido() + " ORDER BY A.NOME",
      1, 2, 1, pgWordSearch);
  if (codigo.IsNull()) return;
  escreve("CODIGO_ALMOXARIFADO", codigo);
  if (edtAlmoxarifado->CanFocus()) edtAlmoxarifado->SetFocus();
  Sai(edtAlmoxarifado);
}

void TF_Nota_Avulsa_Detalhe_Item::edtAlmoxarifadoExit(TObject* /*Sender*/) {
  // Comes before ExigeMaterial so that the location can be emptied on an item that has no material
  // yet.
  if (valor("CODIGO_ALMOXARIFADO") == 0) {
    escreve("DESCRICAO_ALMOXARIFADO", Variant::Null());
    return;
  }
  ExigeMaterial();
  // Null means the code does not exist, belongs to another company or has no stock row for this
  // material.
  const Variant nome = BuscaValor("korva_mat.V_ALMOXARIFADO A", "A.NOME", "A.CODIGO_ALMOXARIFADO",
                                  CondicaoAlmoxarifadoValido(), item().FieldByName("CODIGO_ALMOXARIFADO").Value());
  if (!nome.IsNull()) {
    escreve("DESCRICAO_ALMOXARIFADO", nome);
    return;
  }
  MessageBox("Almoxarifado não localizado ou inativo!\nVerifique se o código foi digitado corretamente.", " Atenção ",
             MB_OK + MB_ICONWARNING);
  if (edtAlmoxarifado->CanFocus()) edtAlmoxarifado->SetFocus();
  // There is no Abort here: the rejected code is removed together with its description, so the row
  // does not keep a location that failed the check.
  escreve("CODIGO_ALMOXARIFADO", Variant::Null());
  escreve("DESCRICAO_ALMOXARIFADO", Variant::Null());
}

void TF_Nota_Avulsa_Detalhe_Item::B_AdicionaAdiantamentoClick(TObject* /*Sender*/) {
  // The link row carries the item's key, so the item has to be saved before anything else happens.
  GravaItemAntes();
  // With a quantity of 3, a third asset can be added while two are linked; once three are, the
  // next is refused.
  if (Q_Bens.RecordCount() >= valor("QUANTIDADE")) {
    MessageDlg("A quantidade de bens não pode ser maior que a quantidade total de itens!", mtWarning, {mbOK});
    if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
    Abort();
  }
  const std::string chave = TextoNumero(Variant(valor("SEQUENCIAL_ITEM_NOTA_SERVICO")));
  // Leaves out assets with a write-off date and those already linked to this item; a link to
  // another item does not exclude one.
  const Variant bem = F_PesquisaGlobal5->Open(
      "SELECT /*PRG# 4489*/ B.DESCRICAO \"Descrição\", B.CODIGO_BEM \"Código\", B.ID_BEM \"ID\" FROM korva_fis.BEM B "
      "WHERE B.DATA_BAIXA IS NULL AND NOT EXISTS (SELECT 1 FROM korva_mat.ITEM_NOTA_SERVICO_BEM X "
      "WHERE X.ID_BEM = B.ID_BEM AND X.SEQUENCIAL_ITEM_NOTA_SERVICO = " +
          chave + ")",
      3, 1, 1, pgWordSearch);
  if (bem.IsNull()) return;
  // Append fires AfterInsert, which gives the row its key. Post only completes the row locally;
  // ApplyUpdates sends it and CommitUpdates clears the pending change, so the order matters.
  // Closing and opening reads the list back from the database.
  Q_Bens.Append();
  Q_Bens.FieldByName("ID_BEM").SetValue(bem);
  Q_Bens.FieldByName("SEQUENCIAL_ITEM_NOTA_SERVICO").SetValue(item().FieldByName("SEQUENCIAL_ITEM_NOTA_SERVICO").Value());
  Q_Bens.Post();
  Q_Bens.ApplyUpdates();
  Q_Bens.CommitUpdates();
  Q_Bens.Close();
  Q_Bens.Open();
}

void TF_Nota_Avulsa_Detalhe_Item::B_ExcluiAdiantamentoClick(TObject* /*Sender*/) {
  GravaItemAntes();
  if (Q_Bens.IsEmpty()) return;
  if (MessageDlg("Deseja excluir registro?", mtConfirmation, mbYesNo) != mrYes) return;
  // The deletion is sent at once as well and does not wait for the item to be saved again.
  Q_Bens.Delete();
  Q_Bens.ApplyUpdates();
  Q_Bens.CommitUpdates();
}

void TF_Nota_Avulsa_Detalhe_Item::ligarPatrimonio() {
  btnAlmoxarifadoEstoque->OnClick = [this](TObject* sender) { btnAlmoxarifadoEstoqueClick(sender); };
  edtAlmoxarifado->OnExit = [this](TObject* sender) { edtAlmoxarifadoExit(sender); };
  B_AdicionaAdiantamento->OnClick = [this](TObject* sender) { B_AdicionaAdiantamentoClick(sender); };
  B_ExcluiAdiantamento->OnClick = [this](TObject* sender) { B_ExcluiAdiantamentoClick(sender); };
  // The key is drawn from the sequence as soon as a row is inserted, so it is in place before
  // Post.
  Q_Bens.AfterInsert = [this](data::DataSet&) {
    Q_Bens.FieldByName("ID_ITEM_NOTA_SERVICO_BEM").SetAsFloat(ProximoValorSequencia("korva_mat.sq_item_nota_servico_bem"));
  };
}

}  // namespace korva::invoicing
