#include "sales/order_item/f_digitacao_pedido_detalhe_reserva.h"

#include <cmath>

#include "frame/filters/filter_values.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"
#include "sales/order_item/f_digitacao_pedido_detalhe_produto.h"

namespace korva {

namespace {

// Boxes of a principal product old enough for sale, on a pallet in the cold store ('C') or in
// stock ('I'), at an address of a selling company's warehouse in a chamber open for sale that is
// not its separation chamber, neither shipped nor cancelled, with neither the box nor its pallet
// reserved and no open separation occurrence on the pallet.
#define KORVA_CAIXAS_LIVRES                                                                                   \
  "  FROM korva_pcp.lote_entrada L\n"                                                                         \
  "  JOIN korva_ven.produto PR ON PR.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO\n"                             \
  "  JOIN korva_pcp.pallet PA ON PA.ID_PALLET = L.ID_PALLET\n"                                                \
  "  JOIN korva_mat.endereco_almoxarifado E\n"                                                                \
  "    ON E.ID_ENDERECO_ALMOXARIFADO = NVL(PA.ID_ENDERECO_ALMOXARIFADO, L.ID_ENDERECO_ALMOXARIFADO)\n"         \
  "  JOIN korva_mat.camara C ON C.CODIGO_CAMARA = E.CODIGO_CAMARA\n"                                          \
  "  JOIN korva_mat.almoxarifado A ON A.ID_ALMOXARIFADO = E.ID_ALMOXARIFADO\n"                                \
  "  JOIN korva_ven.parametros PAR ON PAR.CODIGO_EMPRESA = A.CODIGO_EMPRESA\n"                                \
  " WHERE L.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO\n"                                                       \
  "   AND NVL(PR.PRINCIPAL, 0) = 1\n"                                                                         \
  "   AND NVL(L.DATA_IMPRESSA, NVL(L.DATA_ETIQUETA, L.DATA_PRODUCAO)) <= SYSDATE - NVL(PR.TEMPO_INCUBACAO, 0) / 24\n" \
  "   AND PA.SITUACAO IN ('C', 'I')\n"                                                                        \
  "   AND NVL(C.NAO_DISPONIVEL_VENDA, 0) = 0\n"                                                               \
  "   AND C.CODIGO_CAMARA <> NVL(PAR.ID_CAMARA_SEPARACAO, -1)\n"                                              \
  "   AND NVL(L.EXPEDIDO, 0) = 0 AND NVL(L.CANCELADO, 0) = 0\n"                                               \
  "   AND NOT EXISTS (SELECT 1 FROM korva_ven.lote_separacao_ocorrencia O\n"                                  \
  "                    WHERE O.ID_PALLET = L.ID_PALLET AND O.DATA_ESTORNO IS NULL)\n"                         \
  "   AND NOT EXISTS (SELECT 1 FROM korva_ven.item_reserva_pallet RP WHERE RP.ID_PALLET = L.ID_PALLET)\n"    \
  "   AND NOT EXISTS (SELECT 1 FROM korva_ven.item_reserva_caixa RC WHERE RC.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA)\n"

constexpr const char* kSqlCaixas =
    "SELECT /*PRG# 271*/ T.* FROM (\n"
    "SELECT 0 SELECIONADO, L.ID_LOTE_ENTRADA, L.NUMERO_CAIXA, L.ID_PALLET, C.DESCRICAO CAMARA, E.DESCRICAO ENDERECO,\n"
    "       NVL(L.DATA_IMPRESSA, NVL(L.DATA_ETIQUETA, L.DATA_PRODUCAO)) DATA_PRODUCAO, L.DATA_VALIDADE\n" KORVA_CAIXAS_LIVRES
    ") T";

constexpr const char* kSqlPallets =
    "SELECT /*PRG# 271*/ TMP.* FROM (\n"
    "SELECT 0 SELECIONADO, L.ID_PALLET, C.DESCRICAO CAMARA, E.DESCRICAO ENDERECO,\n"
    "       MIN(NVL(L.DATA_IMPRESSA, NVL(L.DATA_ETIQUETA, L.DATA_PRODUCAO))) DATA_PRODUCAO,\n"
    "       MIN(L.DATA_VALIDADE) DATA_VALIDADE,\n"
    "       SUM(CASE WHEN PR.FORMA_MOVIMENTACAO = 'L' THEN NVL(L.QUANTIDADE, 0) ELSE 1 END) QUANTIDADE\n" KORVA_CAIXAS_LIVRES
    " GROUP BY L.ID_PALLET, C.DESCRICAO, E.DESCRICAO) TMP";

#undef KORVA_CAIXAS_LIVRES

// Half to even, as the reservations count whole units.
double Inteiro(double valor) { return std::nearbyint(valor); }

}  // namespace

TF_DigitacaoPedidoDetalheReservaCaixa* F_DigitacaoPedidoDetalheReservaCaixa = nullptr;
TF_DigitacaoPedidoDetalheReservaPallet* F_DigitacaoPedidoDetalheReservaPallet = nullptr;

SeletorReserva::SeletorReserva(TF_DigitacaoPedidoDetalheProduto& item, const std::string& sql, const std::string& chave,
                               const std::string& campoPesquisa)
    : TF_DetailGrid5(&item), Item(item), sqlBase_(sql), campoPesquisa_(campoPesquisa) {
  B_Novo->Visible = false;
  B_Grava->Caption = "&Reservar";
  Add<TLabel>("lblPesquisa")->Caption = "Número";
  edtPesquisa = Add<TEdit>("edtPesquisa");
  edtPesquisa->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
    if (Key == VK_RETURN) {
      Key = 0;
      Pesquisa();
    }
  };
  B_Pesquisa = Add<TSpeedButton>("B_Pesquisa");
  B_Pesquisa->OtherCaptions = {"&Pesquisar Caixa", "&Pesquisar Pallet"};
  B_Pesquisa->OnClick = [this](TObject*) { Pesquisa(); };
  B_SelecionarTodos = Add<TSpeedButton>("B_SelecionarTodos");
  B_SelecionarTodos->Caption = "Selecionar Todos";
  B_SelecionarTodos->OnClick = [this](TObject*) { MarcaTodos(1); };
  B_DesmarcarTodos = Add<TSpeedButton>("B_DesmarcarTodos");
  B_DesmarcarTodos->Caption = "Desmarcar Todos";
  B_DesmarcarTodos->OnClick = [this](TObject*) { MarcaTodos(0); };

  // The ticks stay in the list: the cached rows are never written back.
  Q_Selecao.Name = "Q_Selecao";
  Q_Selecao.SetCachedUpdates(true);
  Q_Selecao.OnUpdateRecord = [](data::DataSet&, data::UpdateKind, data::UpdateAction& action) {
    action = data::uaApplied;
  };
  DS_Selecao.SetDataSet(&Q_Selecao);
  cxGridSelecaoDBTV = Add<TGridView>("cxGridSelecaoDBTV");
  cxGridSelecaoDBTV->SetDataSource(&DS_Selecao);
  cxGridSelecaoDBTV->KeyFieldNames = chave;
  TGridColumn* selecionado = Coluna("SELECIONADO", "", 30);
  selecionado->Properties.Kind = TGridColumnKind::CheckBox;
  selecionado->Editing = true;
  selecionado->Properties.ImmediatePost = true;
}

TGridColumn* SeletorReserva::Coluna(const char* campo, const char* titulo, int largura) {
  auto* coluna = Add<TGridColumn>(std::string("cxGridSelecaoDBTV") + campo, cxGridSelecaoDBTV);
  coluna->FieldName = campo;
  coluna->Caption = titulo;
  coluna->Width = largura;
  coluna->Editing = false;
  return coluna;
}

void SeletorReserva::Abre() {
  Q_Selecao.Close();
  Q_Selecao.SQL.SetText(sqlBase_ + " ORDER BY DATA_PRODUCAO, ENDERECO");
  Q_Selecao.ParamByName("SEQUENCIAL_PRODUTO").SetValue(Item.MainTable->FieldByName("SEQUENCIAL_PRODUTO").AsVariant());
  Q_Selecao.Open();
}

// The search text is bound, never spliced into the statement.
void SeletorReserva::Pesquisa() {
  const std::string texto = Trim(edtPesquisa->Text());
  std::string sql = sqlBase_;
  // The text typed is the text searched: its wildcards are escaped.
  if (!texto.empty()) sql += " WHERE " + campoPesquisa_ + " LIKE :PESQUISA ESCAPE " + kEscapeLike;
  Q_Selecao.Close();
  Q_Selecao.SQL.SetText(sql + " ORDER BY DATA_PRODUCAO, ENDERECO");
  if (!texto.empty()) Q_Selecao.ParamByName("PESQUISA").SetAsString("%" + TextoLiteralLike(texto) + "%");
  Q_Selecao.ParamByName("SEQUENCIAL_PRODUTO").SetValue(Item.MainTable->FieldByName("SEQUENCIAL_PRODUTO").AsVariant());
  Q_Selecao.Open();
}

void ExecutaReserva(const std::string& instrucao, const std::vector<std::pair<std::string, Variant>>& valores) {
  data::Query q("Data_Base");
  q.SQL.SetText("BEGIN\n" + instrucao + ";\n  COMMIT;\nEND;");
  for (const auto& [nome, valor] : valores) q.ParamByName(nome).SetValue(valor);
  q.ExecSQL();
}

// Whatever was written stays, also after a failure; the item form shows it and the picker closes.
void SeletorReserva::Reserva(const std::function<void()>& grava) {
  try {
    grava();
  } catch (...) {
    Item.AtualizaDadosReserva();
    Close();
    throw;
  }
  Item.AtualizaDadosReserva();
  Close();
}

void SeletorReserva::MarcaTodos(int valor) {
  cxGridSelecaoDBTV->FullExpand();
  const std::string chave = cxGridSelecaoDBTV->KeyFieldNames;
  for (int record : cxGridSelecaoDBTV->DisplayOrder()) {
    if (!Q_Selecao.Locate(chave, cxGridSelecaoDBTV->RecordValue(record, chave))) continue;
    Q_Selecao.Edit();
    Q_Selecao.FieldByName("SELECIONADO").SetAsInteger(valor);
    Q_Selecao.Post();
  }
}

KORVA_REGISTER_FORM_BUILT(TF_DigitacaoPedidoDetalheReservaCaixa, TF_DigitacaoPedidoDetalheProduto,
                          [](TComponent&, TF_DigitacaoPedidoDetalheProduto& item) { return new TF_DigitacaoPedidoDetalheReservaCaixa(item); });

TF_DigitacaoPedidoDetalheReservaCaixa::TF_DigitacaoPedidoDetalheReservaCaixa(TF_DigitacaoPedidoDetalheProduto& item)
    : SeletorReserva(item, kSqlCaixas, "ID_LOTE_ENTRADA", "T.NUMERO_CAIXA") {
  Caption = "Detalhe - Seleção de Caixas";
  SetName("F_DigitacaoPedidoDetalheReservaCaixa");
  B_Pesquisa->Caption = "&Pesquisar Caixa";
  Coluna("NUMERO_CAIXA", "Caixa", 90);
  Coluna("ID_PALLET", "Pallet", 70);
  Coluna("CAMARA", "Câmara", 120);
  Coluna("ENDERECO", "Endereço", 120);
  Coluna("DATA_PRODUCAO", "Data Produção", 90);
  Coluna("DATA_VALIDADE", " Data Validade", 90);
}

void TF_DigitacaoPedidoDetalheReservaCaixa::B_GravaClick(TObject* /*Sender*/) {
  if (MessageDlg("Deseja incluir as Caixas selecionados na reserva?", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  const Variant itemPedido = Item.MainTable->FieldByName("SEQUENCIAL_ITEM_PEDIDO").AsVariant();
  Reserva([&] {
    for (Q_Selecao.First(); !Q_Selecao.Eof(); Q_Selecao.Next()) {
      if (Q_Selecao.FieldByName("SELECIONADO").AsInteger() != 1) continue;
      ExecutaReserva(
          "INSERT /*PRG# 271*/ INTO korva_ven.item_reserva_caixa\n"
          "  (id_item_reserva_caixa, sequencial_item_pedido, id_lote_entrada, data_reserva, usuario_reserva)\n"
          "VALUES (korva_ven.sq_item_reserva_caixa.NEXTVAL, :ITEM, :LOTE, SYSDATE, USER)",
          {{"ITEM", itemPedido}, {"LOTE", Q_Selecao.FieldByName("ID_LOTE_ENTRADA").AsVariant()}});
    }
  });
}

KORVA_REGISTER_FORM_BUILT(TF_DigitacaoPedidoDetalheReservaPallet, TF_DigitacaoPedidoDetalheProduto,
                          [](TComponent&, TF_DigitacaoPedidoDetalheProduto& item) { return new TF_DigitacaoPedidoDetalheReservaPallet(item); });

TF_DigitacaoPedidoDetalheReservaPallet::TF_DigitacaoPedidoDetalheReservaPallet(TF_DigitacaoPedidoDetalheProduto& item)
    : SeletorReserva(item, kSqlPallets, "ID_PALLET", "TMP.ID_PALLET") {
  Caption = "Detalhe - Seleção de Pallet";
  SetName("F_DigitacaoPedidoDetalheReservaPallet");
  B_Pesquisa->Caption = "&Pesquisar Pallet";
  Coluna("ID_PALLET", "Pallet", 70);
  Coluna("CAMARA", "Câmara", 120);
  Coluna("ENDERECO", "Endereço", 120);
  Coluna("DATA_PRODUCAO", "Menor Data Produção", 110);
  Coluna("DATA_VALIDADE", "Menor Data Validade", 110);
  Coluna("QUANTIDADE", "Disponível", 80);
}

// Pallets in the list's order until the item's quantity is covered; the last one takes only what
// is still missing.
void TF_DigitacaoPedidoDetalheReservaPallet::B_GravaClick(TObject* /*Sender*/) {
  if (MessageDlg("Deseja incluir os Pallet's selecionados na reserva?", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  const Variant itemPedido = Item.MainTable->FieldByName("SEQUENCIAL_ITEM_PEDIDO").AsVariant();
  double restante = Inteiro(Item.MainTable->FieldByName("QUANTIDADE").AsFloat()) - Inteiro(Item.TotalReserva());
  Reserva([&] {
    for (Q_Selecao.First(); !Q_Selecao.Eof(); Q_Selecao.Next()) {
      if (restante <= 0) break;
      if (Q_Selecao.FieldByName("SELECIONADO").AsInteger() != 1) continue;
      const double quantidade = Q_Selecao.FieldByName("QUANTIDADE").AsFloat();
      ExecutaReserva(
          "INSERT /*PRG# 271*/ INTO korva_ven.item_reserva_pallet\n"
          "  (id_item_reserva_pallet, sequencial_item_pedido, id_pallet, data_reserva, usuario_reserva,\n"
          "   quantidade_reservada)\n"
          "VALUES (korva_ven.sq_item_reserva_pallet.NEXTVAL, :ITEM, :PALLET, SYSDATE, USER, :QUANTIDADE)",
          {{"ITEM", itemPedido},
           {"PALLET", Q_Selecao.FieldByName("ID_PALLET").AsVariant()},
           {"QUANTIDADE", Variant(quantidade <= restante ? quantidade : restante)}});
      restante -= Inteiro(quantidade);
    }
  });
}

}  // namespace korva
