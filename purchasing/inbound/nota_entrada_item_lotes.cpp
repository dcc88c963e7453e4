// The batches and validity of an inbound item (tab "Lote Validade"): the item's stock quantity
// split into batches of its material's products, each with its validity, factory batch,
// certificate and reference values; each batch is written as it is posted or deleted, the
// server makes the first batches when the tab is first entered, and the form cannot be left
// while the batches do not add up to the item's stock quantity.
#include <string>

#include "frame/control_state.h"
#include "frame/forms/toolbar_strip.h"
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "frame/search/pesquisa_global.h"
#include "platform/base/exceptions.h"
#include "platform/ui/dialogs.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_item_novo.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "purchasing/inbound/f_nota_entrada_novo.h"

namespace korva::purchasing {

namespace {

// The item's own batches (less those a transfer lists for the same item) and the batches
// transferred to it, with the transferred quantity.
constexpr const char* kSqlLoteValidade = R"(SELECT LV.ID_LOTE_VALIDADE, P.CODIGO_PRODUTO, P.DESCRICAO,
       U.DESCRICAO DESCRICAO_UNIDADE_MEDIDA, LV.QUANTIDADE, LV.DATA_VALIDADE, LV.NUMERO_LOTE_FABRICA, LV.DOCUMENTO,
       LV.REFERENCIA, LV.REFERENCIA2, LV.SEQUENCIAL_ITEM_ENTRADA, LV.SEQUENCIAL_PRODUTO, LV.ID_ITEM_COMPRA,
       LV.ID_DEVOLUCAO_CLIENTE_ITEM, LV.ETIQUETA_IMPRESSA
  FROM korva_mat.LOTE_VALIDADE LV
       INNER JOIN korva_ven.PRODUTO P ON P.SEQUENCIAL_PRODUTO = LV.SEQUENCIAL_PRODUTO
       LEFT JOIN korva_mat.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = P.CODIGO_UNIDADE_MEDIDA
 WHERE LV.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA
   AND NOT EXISTS (SELECT 1 FROM korva_mat.LOTE_VALIDADE_TRANSFERENCIA T
                    WHERE T.ID_LOTE_VALIDADE = LV.ID_LOTE_VALIDADE
                      AND T.SEQUENCIAL_ITEM_ENTRADA = LV.SEQUENCIAL_ITEM_ENTRADA)
UNION ALL
SELECT LV.ID_LOTE_VALIDADE, P.CODIGO_PRODUTO, P.DESCRICAO, U.DESCRICAO DESCRICAO_UNIDADE_MEDIDA, LVT.QUANTIDADE,
       LV.DATA_VALIDADE, LV.NUMERO_LOTE_FABRICA, LV.DOCUMENTO, LV.REFERENCIA, LV.REFERENCIA2,
       NVL(LV.SEQUENCIAL_ITEM_ENTRADA, LVT.SEQUENCIAL_ITEM_ENTRADA), LV.SEQUENCIAL_PRODUTO, LV.ID_ITEM_COMPRA,
       LV.ID_DEVOLUCAO_CLIENTE_ITEM, LV.ETIQUETA_IMPRESSA
  FROM korva_mat.LOTE_VALIDADE_TRANSFERENCIA LVT
       INNER JOIN korva_mat.LOTE_VALIDADE LV ON LV.ID_LOTE_VALIDADE = LVT.ID_LOTE_VALIDADE
       INNER JOIN korva_ven.PRODUTO P ON P.SEQUENCIAL_PRODUTO = LV.SEQUENCIAL_PRODUTO
       LEFT JOIN korva_mat.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = P.CODIGO_UNIDADE_MEDIDA
 WHERE LVT.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA
 ORDER BY 1)";

constexpr const char* kSqlInsereLote = R"(INSERT INTO korva_mat.LOTE_VALIDADE
  (ID_LOTE_VALIDADE, SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_PRODUTO, QUANTIDADE, DATA_VALIDADE, NUMERO_LOTE_FABRICA,
   DOCUMENTO, REFERENCIA, REFERENCIA2)
VALUES
  (:ID_LOTE_VALIDADE, :SEQUENCIAL_ITEM_ENTRADA, :SEQUENCIAL_PRODUTO, :QUANTIDADE, :DATA_VALIDADE, :NUMERO_LOTE_FABRICA,
   :DOCUMENTO, :REFERENCIA, :REFERENCIA2))";

constexpr const char* kSqlAlteraLote = R"(UPDATE korva_mat.LOTE_VALIDADE
   SET SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO,
       QUANTIDADE = :QUANTIDADE,
       DATA_VALIDADE = :DATA_VALIDADE,
       NUMERO_LOTE_FABRICA = :NUMERO_LOTE_FABRICA,
       DOCUMENTO = :DOCUMENTO,
       REFERENCIA = :REFERENCIA,
       REFERENCIA2 = :REFERENCIA2
 WHERE ID_LOTE_VALIDADE = :OLD_ID_LOTE_VALIDADE)";

// Batches made elsewhere (invoice origin "R"): only their validity changes.
constexpr const char* kSqlAlteraValidadeLote = R"(UPDATE korva_mat.LOTE_VALIDADE
   SET DATA_VALIDADE = :DATA_VALIDADE
 WHERE ID_LOTE_VALIDADE = :OLD_ID_LOTE_VALIDADE)";

constexpr const char* kSqlExcluiLote = "DELETE FROM korva_mat.LOTE_VALIDADE WHERE ID_LOTE_VALIDADE = :OLD_ID_LOTE_VALIDADE";

constexpr const char* kSqlContaProdutosMaterial = R"(SELECT COUNT(*)
  FROM korva_ven.PRODUTO PR, korva_ven.PRODUTO P, korva_mat.MATERIAL M
 WHERE PR.CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND P.CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND M.CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND P.CODIGO_UNIDADE_MEDIDA = M.CODIGO_UNIDADE_MEDIDA
   AND P.QUANTIDADE_CAIXA = 1)";

std::string PesquisaProdutosLote(bool outrasUnidades) {
  std::string sql = R"(SELECT P.CODIGO_PRODUTO "Código", P.DESCRICAO "Descrição", U.DESCRICAO "Unidade Medida"
  FROM korva_ven.PRODUTO P
       LEFT JOIN korva_mat.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = P.CODIGO_UNIDADE_MEDIDA
 WHERE P.CODIGO_MATERIAL = :CODIGO_MATERIAL)";
  if (outrasUnidades)
    sql += "\n   AND P.CODIGO_UNIDADE_MEDIDA <> (SELECT M.CODIGO_UNIDADE_MEDIDA FROM korva_mat.MATERIAL M\n"
           "                                  WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL)";
  sql += "\n   AND UPPER(P.DESCRICAO) LIKE :WORDSEARCH ESCAPE '\\'\n ORDER BY P.DESCRICAO";
  return sql;
}

constexpr const char* kSqlProdutoLote = R"(SELECT P.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, P.DESCRICAO,
       U.DESCRICAO DESCRICAO_UNIDADE_MEDIDA
  FROM korva_ven.PRODUTO P
       LEFT JOIN korva_mat.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = P.CODIGO_UNIDADE_MEDIDA
 WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO
   AND P.CODIGO_MATERIAL = :CODIGO_MATERIAL)";

bool EmEdicao(const data::DataSet& linha) {
  return linha.State() == data::dsEdit || linha.State() == data::dsInsert;
}

// An error that selects a column of the batch grid and stops the post.
[[noreturn]] void Recusa(TDBGrid* grade, const std::string& mensagem, int coluna = -1) {
  MessageDlg(mensagem, mtError, {mbOK});
  if (coluna >= 0) grade->SetSelectedIndex(coluna);
  Abort();
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Item_Novo::construirLotes() {
  tsLoteValidade = Add<TTabSheet>("tsLoteValidade", PageControl1);
  tsLoteValidade->Caption = "Lote Validade";
  tsLoteValidade->TabVisible = false;

  Q_LoteValidade.Name = "Q_LoteValidade";
  Q_LoteValidade.SQL.SetText(kSqlLoteValidade);
  Q_LoteValidade.AddField("DATA_VALIDADE", data::ftDateTime);
  Q_LoteValidade.SetCachedUpdates(true);
  Upd_LoteValidade.Name = "Upd_LoteValidade";
  Upd_LoteValidade.InsertSQL.SetText(kSqlInsereLote);
  Upd_LoteValidade.ModifySQL.SetText(kSqlAlteraLote);
  Upd_LoteValidade.DeleteSQL.SetText(kSqlExcluiLote);
  Q_LoteValidade.SetUpdateObject(&Upd_LoteValidade);
  DS_LoteValidade.SetDataSet(&Q_LoteValidade);
  DS_TotalLote.SetDataSet(&Q_TotalLote);
  // The display formats, also for a row just inserted.
  Q_LoteValidade.AfterOpen = [](data::DataSet& lotes) {
    lotes.FieldByName("QUANTIDADE").DisplayFormat = "###,###,##0.000";
    lotes.FieldByName("DATA_VALIDADE").EditMask = "!99/99/0000;1;_";
  };
  Q_LoteValidade.AfterInsert = Q_LoteValidade.AfterOpen;
  Q_LoteValidade.BeforeInsert = [](data::DataSet& lotes) {
    // Inserting a batch by other means than Adiciona is refused until the item allows it.
    if (lotes.Tag == 0) Abort();
  };
  Q_LoteValidade.BeforePost = [this](data::DataSet& lote) {
    struct Postando {
      bool& flag;
      explicit Postando(bool& f) : flag(f) { flag = true; }
      ~Postando() { flag = false; }
    } postando(postandoLote_);
    if (!ClickAdiciona) {
      if (lote.FieldByName("QUANTIDADE").IsNull() || lote.FieldByName("QUANTIDADE").AsFloat() == 0)
        Recusa(DBGrid2, "Quantidade do Lote não pode ser zero! ", 4);
      if (lote.FieldByName("DATA_VALIDADE").IsNull()) Recusa(DBGrid2, "Data de Validade não pode ser nula! ", 5);
      if (lote.FieldByName("NUMERO_LOTE_FABRICA").AsString().empty())
        Recusa(DBGrid2, "Número do Lote não pode ser nulo! ", 6);
      // A validity of today is not later than the server's present moment.
      if (!(lote.FieldByName("DATA_VALIDADE").AsFloat() > DataServidor()))
        Recusa(DBGrid2, "Data de Validade tem que ser maior que a Data Atual !", 5);
    }
    if (lote.FieldByName("SEQUENCIAL_ITEM_ENTRADA").IsNull()) Recusa(DBGrid2, "Sequencial Item Entrada não pode ser nulo !");
  };
  Q_LoteValidade.AfterPost = [this](data::DataSet& lote) {
    // A row without product is not a batch.
    if (lote.FieldByName("CODIGO_PRODUTO").IsNull()) {
      lote.Delete();
      Abort();
    }
    Q_LoteValidade.ApplyUpdates();
    Q_LoteValidade.CommitUpdates();
    AbreTotalLote();
    data::Query& item = detalhe_.Q_Item_Entrada;
    if (Q_TotalLote.FieldByName("QUANTIDADE").AsFloat() > item.FieldByName("QUANTIDADE_UND").AsFloat()) {
      MessageDlg("Quantidade do Lote não pode ser maior que a Quantidade da Nota !", mtError, {mbOK});
      Abort();
    }
  };
  Q_LoteValidade.AfterDelete = [this](data::DataSet&) {
    Q_LoteValidade.ApplyUpdates();
    Q_LoteValidade.CommitUpdates();
  };
  Q_TotalLote.AfterOpen = [](data::DataSet& total) { total.FieldByName("QUANTIDADE").DisplayFormat = "###,###,##0.000"; };

  DBGrid2 = Add<TDBGrid>("DBGrid2", tsLoteValidade);
  DBGrid2->SetDataSource(&DS_LoteValidade);
  const auto coluna = [&](const char* campo, const char* titulo, bool somenteLeitura) {
    TColumn& c = DBGrid2->AddColumn(campo, titulo);
    c.ReadOnly = somenteLeitura;
  };
  coluna("ID_LOTE_VALIDADE", "Nº Lote", true);
  coluna("CODIGO_PRODUTO", "Código", true);
  coluna("DESCRICAO", "Produto", true);
  coluna("DESCRICAO_UNIDADE_MEDIDA", "Unidade", false);
  coluna("QUANTIDADE", "Qtde", false);
  coluna("DATA_VALIDADE", "Validade", false);
  coluna("NUMERO_LOTE_FABRICA", "N° Lote Fábrica", false);
  coluna("DOCUMENTO", "At./Cert.", false);
  coluna("REFERENCIA", "Pureza", false);
  coluna("REFERENCIA2", "Germinação", false);
  DBGrid2->OnColExit = [this](TObject* s) { DBGrid2ColExit(s); };

  b_AdicionaLote = Add<TButton>("b_AdicionaLote", tsLoteValidade);
  b_AdicionaLote->Caption = "Adiciona";
  b_AdicionaLote->OnClick = [this](TObject* s) { b_AdicionaLoteClick(s); };
  b_ModificaLote = Add<TButton>("b_ModificaLote", tsLoteValidade);
  b_ModificaLote->Caption = "Modifica";
  b_ModificaLote->OnClick = [this](TObject* s) { b_ModificaLoteClick(s); };
  b_ExcluiLote = Add<TButton>("b_ExcluiLote", tsLoteValidade);
  b_ExcluiLote->Caption = "Exclui   ";
  b_ExcluiLote->OnClick = [this](TObject* s) { b_ExcluiLoteClick(s); };
  PopupMenuLote = Add<TPopupMenu>("PopupMenuLote");
  Adiciona2 = AddMenuItem(*this, "Adiciona2", PopupMenuLote, "Adiciona", "Ins");
  Adiciona2->OnClick = [this](TObject*) {
    if (b_AdicionaLote->Enabled) b_AdicionaLote->Click();
  };
  Exclui2 = AddMenuItem(*this, "Exclui2", PopupMenuLote, "Exclui", "Ctrl+Del");
  Exclui2->OnClick = [this](TObject*) {
    if (b_ExcluiLote->Enabled) b_ExcluiLote->Click();
  };
  DBGrid2->PopupMenu = PopupMenuLote;

  Add<TLabel>("lblTotalLote", tsLoteValidade)->Caption = "Total do Lote";
  DBEditTotalLote = Add<TDBEdit>("DBEditTotalLote", tsLoteValidade);
  DBEditTotalLote->SetDataSource(&DS_TotalLote);
  DBEditTotalLote->SetDataField("QUANTIDADE");
  DBEditTotalLote->ReadOnly = true;
  DBEditUnidadeLote = Add<TDBEdit>("DBEditUnidadeLote", tsLoteValidade);
  DBEditUnidadeLote->SetDataSource(&detalhe_.DS_Item_Entrada);
  DBEditUnidadeLote->SetDataField("CODIGO_UNIDADE_MEDIDA");
  DBEditUnidadeLote->ReadOnly = true;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::AbreLoteValidade() {
  Q_LoteValidade.Close();
  Q_LoteValidade.ParamByName("SEQUENCIAL_ITEM_ENTRADA")
      .SetValue(detalhe_.Q_Item_Entrada.FieldByName("SEQUENCIAL_ITEM_ENTRADA").Value());
  Q_LoteValidade.Open();
}

double TF_Nota_Entrada_Detalhe_Item_Novo::contaProdutosMaterial() {
  const Variant contagem = ValorSQL(kSqlContaProdutosMaterial,
                                    {{"CODIGO_MATERIAL", detalhe_.Q_Item_Entrada.FieldByName("CODIGO_MATERIAL").Value()}});
  return contagem.IsNullOrEmpty() ? 0 : contagem.AsDouble();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::BloqueiaColunasLote() {
  for (int i = 0; i < DBGrid2->ColumnCount(); ++i) DBGrid2->Columns(i).ReadOnly = i != 5;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_AdicionaLoteClick(TObject* /*Sender*/) {
  // 1.
  ClickAdiciona = true;
  data::Query& item = detalhe_.Q_Item_Entrada;
  if (!EmEdicao(item)) return;
  // 2. The batches hang on the saved item.
  Grava();
  if (item.State() == data::dsBrowse) item.Edit();
  Q_LoteValidade.Tag = 1;
  // 3. A material with at most one box-of-one product in its own unit offers all its products;
  // otherwise only those in other units.
  const Variant material = item.FieldByName("CODIGO_MATERIAL").Value();
  F_PesquisaGlobal->Query.Close();
  F_PesquisaGlobal->Query.SQL.SetText(PesquisaProdutosLote(contaProdutosMaterial() > 1));
  F_PesquisaGlobal->Query.ParamByName("CODIGO_MATERIAL").SetValue(material);
  F_PesquisaGlobal->ResultField = 1;
  F_PesquisaGlobal->WordSearch = true;
  const Variant escolhido = F_PesquisaGlobal->Open();
  // 4. The chosen product's batch, of quantity 0, written at once.
  if (!escolhido.IsNullOrEmpty()) {
    const auto produto = ConsultaSQL(kSqlProdutoLote, {{"CODIGO_PRODUTO", escolhido}, {"CODIGO_MATERIAL", material}});
    if (!produto->IsEmpty()) {
      const double chave = ProximoValorSequencia("korva_mat.sq_lote_validade");
      if (!Q_LoteValidade.Active()) AbreLoteValidade();
      Q_LoteValidade.Last();
      Q_LoteValidade.Append();
      Q_LoteValidade.FieldByName("SEQUENCIAL_ITEM_ENTRADA").SetValue(item.FieldByName("SEQUENCIAL_ITEM_ENTRADA").Value());
      Q_LoteValidade.FieldByName("ID_LOTE_VALIDADE").SetAsFloat(chave);
      for (const char* campo : {"SEQUENCIAL_PRODUTO", "CODIGO_PRODUTO", "DESCRICAO", "DESCRICAO_UNIDADE_MEDIDA"})
        Q_LoteValidade.FieldByName(campo).SetValue(produto->FieldByName(campo).Value());
      Q_LoteValidade.FieldByName("QUANTIDADE").SetAsFloat(0);
      Q_LoteValidade.Post();
      AbreLoteValidade();
      if (Q_LoteValidade.Locate("SEQUENCIAL_PRODUTO", produto->FieldByName("SEQUENCIAL_PRODUTO").Value()))
        Q_LoteValidade.Edit();
      Q_LoteValidade.Last();
      if (DBGrid2->CanFocus()) DBGrid2->SetFocus();
    }
  }
  // 5.
  if (Q_LoteValidade.Active() && !Q_LoteValidade.IsEmpty()) {
    if (DBGrid2->CanFocus()) DBGrid2->SetFocus();
    DBGrid2->SetSelectedIndex(4);
  }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_ModificaLoteClick(TObject* /*Sender*/) {
  ClickAdiciona = false;
  if (Q_LoteValidade.Active() && !Q_LoteValidade.IsEmpty() && Q_LoteValidade.State() == data::dsBrowse)
    Q_LoteValidade.Edit();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_ExcluiLoteClick(TObject* /*Sender*/) {
  if (!Q_LoteValidade.Active() || Q_LoteValidade.IsEmpty()) return;
  if (MessageDlg("Deseja excluir registro?", mtConfirmation, mbYesNo) != mrYes) return;
  Q_LoteValidade.Delete();
  AbreTotalLote();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBGrid2ColExit(TObject* /*Sender*/) {
  // 1.
  if (!Q_LoteValidade.Active() || Q_LoteValidade.IsEmpty() || postandoLote_) {
    colunaLote_ = DBGrid2->SelectedIndex();
    return;
  }
  // The column just left: the grid has already moved to the next one.
  const int deixada = colunaLote_;
  colunaLote_ = DBGrid2->SelectedIndex();
  // 2.
  if (deixada == 6 || deixada == 9) {
    if (Q_LoteValidade.FieldByName("CODIGO_PRODUTO").IsNull()) {
      Q_LoteValidade.Delete();
      return;
    }
    if (EmEdicao(Q_LoteValidade)) Q_LoteValidade.Post();
    return;
  }
  // 3. A complete batch is posted on leaving its quantity or validity.
  if ((deixada == 4 || deixada == 5) && Q_LoteValidade.State() == data::dsEdit &&
      !Q_LoteValidade.FieldByName("DATA_VALIDADE").IsNull() && !Q_LoteValidade.FieldByName("QUANTIDADE").IsNull() &&
      !Q_LoteValidade.FieldByName("NUMERO_LOTE_FABRICA").AsString().empty())
    Q_LoteValidade.Post();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::MostraAbaLote() {
  data::Query& item = detalhe_.Q_Item_Entrada;
  data::Query& nota = detalhe_.Lista().Q_Nota_Entrada;
  const std::string situacao = nota.FieldByName("SITUACAO").AsString().substr(0, 1);
  tsLoteValidade->TabVisible = item.FieldByName("UTILIZA_LOTE_VALIDADE").AsString() == "S" &&
                               nota.FieldByName("TRANSFERENCIA").AsInteger() == 0 && situacao != "C" &&
                               situacao != "R" && situacao != "O";
  AbreLoteValidade();
  AbreTotalLote();
  ClickAdiciona = false;
  colunaLote_ = DBGrid2->SelectedIndex();
  // Batches made elsewhere (origin "R") only take their validity date.
  const bool externos = nota.FieldByName("ORIGEM").AsString() == "R";
  b_AdicionaLote->Enabled = b_ExcluiLote->Enabled = !externos;
  b_ModificaLote->Enabled = true;
  if (externos) {
    BloqueiaColunasLote();
    Upd_LoteValidade.ModifySQL.SetText(kSqlAlteraValidadeLote);
  } else {
    for (int i = 3; i < DBGrid2->ColumnCount(); ++i) DBGrid2->Columns(i).ReadOnly = false;
    Upd_LoteValidade.ModifySQL.SetText(kSqlAlteraLote);
  }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::PageControl1Change(TObject* Sender) {
  data::Query& item = detalhe_.Q_Item_Entrada;
  data::Query& nota = detalhe_.Lista().Q_Nota_Entrada;
  if (PageControl1->ActivePage() == tsPatrimonio) {
    TabSheet1Enter(Sender);
    if (ObjetoCustoNaTela()) TotalLocalizacaoBem();
  }
  // 1. A new item is saved before any of its tabs writes rows of its own.
  if (item.State() == data::dsInsert) {
    Grava();
    if (item.State() == data::dsBrowse) item.Edit();
    Q_LoteValidade.Tag = 1;
  }
  // 2.
  const std::string situacao = nota.FieldByName("SITUACAO").AsString().substr(0, 1);
  if (PageControl1->ActivePage() != tsLoteValidade || item.FieldByName("UTILIZA_LOTE_VALIDADE").AsString() != "S" ||
      nota.FieldByName("TRANSFERENCIA").AsInteger() != 0 || situacao == "C" || situacao == "R")
    return;
  DBGrid2->Enabled = true;
  if (nota.FieldByName("ORIGEM").AsString() != "R")
    for (TButton* botao : {b_AdicionaLote, b_ModificaLote, b_ExcluiLote}) botao->Enabled = true;
  AbreLoteValidade();
  // 3. The first visit to the tab of an item without batches has the server make them.
  if (Q_LoteValidade.IsEmpty()) {
    ExecutaSQL("BEGIN\n  korva_mat.pkg_lote_validade.gera_lote_validade(:sequencial_item, :codigo_material);\n  "
               "COMMIT;\nEND;",
               {{"SEQUENCIAL_ITEM", item.FieldByName("SEQUENCIAL_ITEM_ENTRADA").Value()},
                {"CODIGO_MATERIAL", item.FieldByName("CODIGO_MATERIAL").Value()}});
    AbreLoteValidade();
    AbreTotalLote();
    if (!Q_LoteValidade.IsEmpty()) {
      if (DBGrid2->CanFocus()) DBGrid2->SetFocus();
      DBGrid2->SetSelectedIndex(0);
    }
  }
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::FechaLotes() {
  data::Query& item = detalhe_.Q_Item_Entrada;
  data::Query& nota = detalhe_.Lista().Q_Nota_Entrada;
  const std::string situacao = nota.FieldByName("SITUACAO").AsString().substr(0, 1);
  if (item.FieldByName("UTILIZA_LOTE_VALIDADE").AsString() != "S" || nota.FieldByName("TRANSFERENCIA").AsInteger() != 0 ||
      situacao == "C" || situacao == "R")
    return true;
  // 1.
  AbreTotalLote();
  if (Q_TotalLote.FieldByName("QUANTIDADE").AsFloat() != item.FieldByName("QUANTIDADE_UND").AsFloat()) {
    MessageDlg("Quantidade da Nota divergente da Quantidade do Lote!", mtError, {mbOK});
    if (item.State() == data::dsBrowse) item.Edit();
    return false;
  }
  // 2. and 3. A batch still being typed is posted; the empty ones go.
  if (Q_LoteValidade.Active() && EmEdicao(Q_LoteValidade)) Q_LoteValidade.Post();
  ExecutaSQL("DELETE FROM korva_mat.LOTE_VALIDADE WHERE QUANTIDADE = 0 AND SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA",
             {{"SEQUENCIAL_ITEM_ENTRADA", item.FieldByName("SEQUENCIAL_ITEM_ENTRADA").Value()}});
  return true;
}

}  // namespace korva::purchasing
