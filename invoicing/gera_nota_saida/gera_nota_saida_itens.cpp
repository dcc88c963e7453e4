// The hand-built outbound notes: generating a note's header, adding and removing its items with
// their lots, and the note's totals and weights.
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "invoicing/faturamento/f_faturamento.h"
#include "invoicing/gera_nota_saida/f_gera_nota_saida.h"
#include "invoicing/gera_nota_saida/f_gera_nota_saida_produto.h"
#include "invoicing/gera_nota_saida/gera_nota_saida_queries.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/database.h"
#include "platform/data/transaction.h"
#include "platform/ui/dialogs.h"

namespace korva::invoicing {

namespace {

using namespace gera_nota_saida;

// Shows the message itself and then leaves by the exception that Abort raises, so a caller needs
// no return after it and the steps below the call do not run.
[[noreturn]] void Erro(const std::string& mensagem) {
  MessageDlg(mensagem, mtError, {mbOK});
  Abort();
}

// A null or empty result counts as 0, which lets the callers compare and add counts, sums and
// settings without testing for null first.
double Numero(const Variant& valor) { return valor.IsNullOrEmpty() ? 0 : valor.AsDouble(); }

// The product form while an item is added or removed; it frees itself with its owner's scope.
template <class Acao>
void ComFormularioProduto(TF_Gera_Nota_Saida& tela, Acao acao) {
  // The global pointer must be set before the action runs, because Q_Item_SaidaBeforePost reaches
  // the form through it and refuses a post while it is null.
  F_Gera_Nota_Saida_Produto = CreateOwned<TF_Gera_Nota_Saida_Produto>(tela);
  Owned<TF_Gera_Nota_Saida_Produto> produto(F_Gera_Nota_Saida_Produto);
  struct Limpa {
    // Declared after the owner of the form, so it is destroyed first: the global is already null
    // when the form is freed, also when the action throws.
    ~Limpa() { F_Gera_Nota_Saida_Produto = nullptr; }
  } limpa;
  acao(*produto);
}

}  // namespace

// --- generating a note ---

void TF_Gera_Nota_Saida::b_gerar_notaClick(TObject* /*Sender*/) {
  // The invoicing form must exist by now, with Q_Empresa and Q_Romaneio open: the company, the
  // parameters and the carrier of the note are read from them.
  TF_Faturamento& faturamento = *F_Faturamento;
  const std::string cliente = Trim(Edit2->Text());
  const std::string categoria = Trim(Edit3->Text());
  // 1.
  if (cliente.empty() || categoria.empty()) {
    MessageDlg("É necessário digitar os parâmetros corretamente! ", mtError, {mbOK});
    if (Edit2->CanFocus()) Edit2->SetFocus();
    return;
  }
  // Text that is not a number becomes code 0 here instead of raising an error. InsereNota converts
  // the same edit in the same way, so the code checked is the code stored.
  const Variant codigoCliente(StrToFloatDef(cliente, 0));
  // 2.
  if (VarToStr(ValorSQL(kSqlClienteBloqueado, {{"CLIENTE", codigoCliente}})) == "B")
    Erro("Não é possível realizar esta operação com um Cliente Bloqueado!");
  // 3.
  const Variant empresaFaturamento = faturamento.Q_Empresa.FieldByName("CODIGO_EMPRESA").Value();
  // Q_Parametros stays open after this check, since step 5 takes the species and series of an
  // electronic note from it.
  ReabreCom(Q_Parametros, {{"CODIGO_EMPRESA", empresaFaturamento}});
  if (!Q_Parametros.IsEmpty() && Q_Parametros.FieldByName("CONSULTA_SINTEGRA_MARCHANT").AsInteger() == 1) {
    // The check depends on the layout of OBSERVACAO: the eight characters from position 39 to 46
    // must hold the order's key, which is compared as a number.
    const Variant consultado = ValorSQL(
        "SELECT COUNT(*) FROM korva_fin.ANEXO_CLIENTE A WHERE A.CODIGO_CLIENTE = :cliente "
        "AND TO_NUMBER(TRIM(SUBSTR(A.OBSERVACAO, 39, 8))) = :pedido",
        {{"cliente", codigoCliente}, {"pedido", Q_Pedido.FieldByName("SEQUENCIAL_PEDIDO").Value()}});
    if (Numero(consultado) == 0) Erro("Cliente sem consulta no Sintegra para este Pedido!");
  }
  // 4.
  if (Numero(ValorSQL("SELECT COUNT(*) FROM korva_mat.NOTA_SAIDA WHERE CODIGO_CLIENTE = :cliente "
                      "AND DATA_EMISSAO = TRUNC(:emissao)",
                      {{"cliente", codigoCliente}, {"emissao", Variant::FromDate(AdrockDateTimeEdit1->Date())}})) > 0 &&
      MessageDlg("Já existe Nota para o cliente nesta data! Deseja continuar?", mtConfirmation, mbYesNo) != mrYes)
    Abort();
  // 5. Number, species and series, read under the lock of the transaction that writes the note,
  // so that two clerks' notes never take the same.
  data::Transaction gravacao(data::DatabaseByName("Data_Base"));
  const Variant empresa = faturamento.Q_Romaneio.FieldByName("CODIGO_EMPRESA").Value();
  // With 1500 as the company's highest 'NF' number this gives 1700, and with no note at all 200.
  // It is the default, along with the species and series below; both branches of the electronic
  // case replace all three.
  double numero = Numero(ValorSQL("SELECT NVL(MAX(NOTA_SAIDA), 0) + 200 FROM korva_mat.NOTA_SAIDA "
                                  "WHERE CODIGO_EMPRESA = :empresa AND ESPECIE = 'NF'",
                                  {{"empresa", empresa}}));
  std::string especie = "NF";
  std::string serie = Numero(ValorConfig("controla_formulario")) == 0 ? "U" : "-";
  // Both settings must be 1 for the electronic case; otherwise the defaults above go into the note
  // unchanged.
  if (utiliza_nfe == 1 && tipo_ambiente == 1) {
    ReabreCom(Q_CategoriaPedido, {{"SEQUENCIAL_ROMANEIO", Variant(Romaneio())}});
    // The category is looked up by load list, not by the order on the screen. Any value but 1
    // takes the number from Q_NumeroNFe.
    if (Q_CategoriaPedido.FieldByName("GERA_DOC_SEM_VALIDADE_FISCAL").AsInteger() != 1) {
      ReabreCom(Q_NumeroNFe, {{"EMPRESA", empresa}});
      numero = Q_NumeroNFe.FieldByName("NUMERO").AsFloat();
      especie = Q_Parametros.FieldByName("ESPECIE").AsString();
      serie = Q_Parametros.FieldByName("SERIE").AsString();
    } else {
      especie = Q_CategoriaPedido.FieldByName("ESPECIE_CATEGORIA").AsString();
      serie = Q_CategoriaPedido.FieldByName("SERIE_CATEGORIA").AsString();
      // The species and series have to be read first, as they choose the run of numbers that is
      // continued. If the highest of that run is 41, the note gets 42; a run without notes starts
      // at 1.
      numero = Numero(ValorSQL("SELECT NVL(MAX(NOTA_SAIDA), 0) + 1 FROM korva_mat.NOTA_SAIDA "
                               "WHERE CODIGO_EMPRESA = :empresa AND ESPECIE = :especie AND SERIE = :serie",
                               {{"empresa", empresa}, {"especie", Variant(especie)}, {"serie", Variant(serie)}}));
    }
  }
  // 6.
  InsereNota(numero, especie, serie);
  gravacao.Commit();
  lbNumero->Caption = FormatFloat("0", numero);
  // 7.
  Q_Item_Pedido.First();
  b_adiciona->Enabled = true;
  b_remove->Enabled = true;
  b_gerar_nota->Enabled = false;
  // Opens the item form at once for the new note. This must come after InsereNota, because the
  // items take their note key from nota_saida.
  b_adiciona->Click();
}

// Draws the note's key from the sequence into nota_saida, which the item, total and list methods
// then use to find the note. The key is not the number shown to the clerk; that one arrives as
// numero.
void TF_Gera_Nota_Saida::InsereNota(double numero, const std::string& especie, const std::string& serie) {
  TF_Faturamento& faturamento = *F_Faturamento;
  nota_saida = ProximoValorSequencia("korva_mat.sq_nota_saida");
  // The volume species and the mark come from the order item under the cursor. A closed or empty
  // list has no such row, so both are stored as null.
  const bool semItens = !Q_Item_Pedido.Active() || Q_Item_Pedido.IsEmpty();
  ExecutaSQL(kSqlInsereNota,
             {{"nota_saida", Variant(nota_saida)},
              {"numero", Variant(numero)},
              {"sequencial_pedido", Q_Pedido.FieldByName("SEQUENCIAL_PEDIDO").Value()},
              {"codigo_empresa", faturamento.Q_Romaneio.FieldByName("CODIGO_EMPRESA").Value()},
              {"especie", Variant(especie)},
              {"serie", Variant(serie)},
              {"data_saida", Variant::FromDate(AdrockDateTimeEdit2->Date())},
              {"data_emissao", Variant::FromDate(AdrockDateTimeEdit1->Date())},
              {"especie_volumes", semItens ? Variant::Null() : Q_Item_Pedido.FieldByName("ESPECIE_VOLUME").Value()},
              {"marca", semItens ? Variant::Null() : Q_Item_Pedido.FieldByName("MARCA").Value()},
              {"sequencial_romaneio", Variant(Romaneio())},
              {"codigo_cliente", Variant(StrToFloatDef(Trim(Edit2->Text()), 0))},
              {"sequencial_transportadora", faturamento.Q_Romaneio.FieldByName("SEQUENCIAL_TRANSPORTADORA").Value()},
              {"sequencial_categoria_pedido", Variant(StrToFloatDef(Trim(Edit3->Text()), 0))}});
}

// --- items ---

void TF_Gera_Nota_Saida::b_adicionaClick(TObject* /*Sender*/) {
  ReabreCom(Q_Item_Saida, {{"SEQUENCIAL_NOTA_SAIDA", Variant(nota_saida)}});
  // The note's totals and weights follow whatever the item form did.
  try {
    // During this call the data set's events do their part: the insert gives the row its keys, the
    // check before the post goes to this form, and the event after the post moves the order items
    // on.
    ComFormularioProduto(*this, [this](TF_Gera_Nota_Saida_Produto& produto) { produto.NovoRegistro(Q_Item_Saida); });
  } catch (...) {
    GravaTotaisPesos();
    AtualizaListas();
    // An Abort from the item check can pass here too; it is thrown on after the refresh, so the
    // click still ends as the form ended it.
    throw;
  }
  GravaTotaisPesos();
  AtualizaListas();
}

void TF_Gera_Nota_Saida::b_removeClick(TObject* /*Sender*/) {
  if (!Q_Item_Saida.Active() || Q_Item_Saida.IsEmpty()) return;
  // Read before the deletion, while the row is still the current one.
  item_saida = Q_Item_Saida.FieldByName("ID_ITEM_SAIDA_PRODUTO").AsFloat();
  ComFormularioProduto(*this, [this](TF_Gera_Nota_Saida_Produto& produto) { produto.ExcluiRegistro(Q_Item_Saida); });
  // The running weights are those of the items left, so that the note's stored weights and totals
  // agree with them at once.
  peso_liquido = Numero(ValorSQL("SELECT NVL(SUM(PESO), 0) FROM korva_ven.ITEM_SAIDA_PRODUTO "
                                 "WHERE SEQUENCIAL_NOTA_SAIDA = :nota",
                                 {{"nota", Variant(nota_saida)}}));
  // The gross weight is summed over lots joined to the items still stored, so the lots of a
  // deleted item drop out with its row.
  peso_bruto = Numero(ValorSQL("SELECT NVL(SUM(L.PESO), 0) FROM korva_ven.ITEM_PEDIDO_LOTE L, "
                               "korva_ven.ITEM_SAIDA_PRODUTO I WHERE I.SEQUENCIAL_NOTA_SAIDA = :nota "
                               "AND L.ID_ITEM_SAIDA_PRODUTO = I.ID_ITEM_SAIDA_PRODUTO",
                               {{"nota", Variant(nota_saida)}}));
  GravaTotaisPesos();
  AtualizaListas();
}

// Sums the stored items again rather than adding differences, so it can be repeated freely. The
// weights are not summed here: peso_liquido and peso_bruto must be up to date before the call. Key
// 0 means that no note has been generated, and nothing is written.
void TF_Gera_Nota_Saida::GravaTotaisPesos() {
  if (nota_saida == 0) return;
  const Variant frete = Q_Pedido.IsEmpty() ? Variant::Null() : Q_Pedido.FieldByName("VALOR_FRETE").Value();
  ReabreCom(Q_Totais, {{"NOTA", Variant(nota_saida)}, {"VALOR_FRETE", frete}});
  ExecutaSQL(kSqlAtualizaTotais, {{"valor_total", Q_Totais.FieldByName("TOTAL_NOTA").Value()},
                                  {"total_produtos", Q_Totais.FieldByName("TOTAL_PRODUTOS").Value()},
                                  {"nota", Variant(nota_saida)}});
  ExecutaSQL(kSqlAtualizaPesos, {{"peso_liquido", Variant(peso_liquido)},
                                 {"peso_bruto", Variant(peso_bruto)},
                                 {"nota", Variant(nota_saida)}});
}

// Reopens both lists from the database and puts the cursor back on the product it was on.
void TF_Gera_Nota_Saida::AtualizaListas() {
  const Variant produto = Q_Item_Pedido.Active() && !Q_Item_Pedido.IsEmpty()
                              ? Q_Item_Pedido.FieldByName("SEQUENCIAL_PRODUTO").Value()
                              : Variant::Null();
  Q_Item_Pedido.Close();
  // The list is closed before its text changes, and its parameter is bound after that, against the
  // new text. Q_ItemPedidoDistribuir only lends its SQL here.
  Q_Item_Pedido.SQL.SetText(Distribuir() == "C" ? Q_ItemPedidoDistribuir.SQL.Text() : kSqlItemPedido);
  Q_Item_Pedido.ParamByName("SEQUENCIAL_ROMANEIO").SetValue(Variant(Romaneio()));
  Q_Item_Pedido.Open();
  // A product expedited with 10 pieces and invoiced with 4 comes back with 6; at 10 it has left
  // the list and Locate finds no row.
  if (!produto.IsNull()) Q_Item_Pedido.Locate("SEQUENCIAL_PRODUTO", produto);
  ReabreCom(Q_Item_Saida, {{"SEQUENCIAL_NOTA_SAIDA", Variant(nota_saida)}});
  b_nova_nota->Enabled = !Q_Item_Saida.IsEmpty();
}

// Needs nota_saida to be set already. The three figures start at 0 instead of null, so the form
// works with numbers from the start.
void TF_Gera_Nota_Saida::Q_Item_SaidaAfterInsert(data::DataSet& DataSet) {
  DataSet.FieldByName("ID_ITEM_SAIDA_PRODUTO").SetValue(Variant(ProximoValorSequencia("korva_ven.sq_item_saida_produto")));
  DataSet.FieldByName("SEQUENCIAL_NOTA_SAIDA").SetValue(Variant(nota_saida));
  for (const char* campo : {"VALOR_UNITARIO", "QUANTIDADE", "DESCONTO"}) DataSet.FieldByName(campo).SetValue(Variant(0.0));
}

// An exception from VerificaItem stops the post, so an item that fails the check is not written.
void TF_Gera_Nota_Saida::Q_Item_SaidaBeforePost(data::DataSet& DataSet) {
  if (F_Gera_Nota_Saida_Produto == nullptr) throw Exception("Os itens da nota são incluídos pelo botão Adiciona.");
  F_Gera_Nota_Saida_Produto->VerificaItem(DataSet);
}

void TF_Gera_Nota_Saida::Q_Item_SaidaAfterPost(data::DataSet& /*DataSet*/) {
  // Moves to the next product for the next item. With A, B and C listed and A just posted, the
  // cursor goes to B, and AtualizaListas finds B again even if A has left the list.
  if (!Q_Item_Pedido.Eof()) Q_Item_Pedido.Next();
  ReabreCom(Q_Peso_Romaneio, {{"SEQUENCIAL_ROMANEIO", Variant(Romaneio())}});
}

}  // namespace korva::invoicing
