// The move of expedited boxes between two orders: each selected box re-attached to the first
// matching item of the other order (the item's product, or one of its composition children or
// grandchildren), the item quantities of both orders recomputed from their boxes, the reception
// consistency of the box cleared, and one control record per box and pair of orders. Either order
// may be one of the master database (reached through the database link MASTER), where the box
// is copied to and removed from the other database. The whole selection is one transaction.
#include "finance/returns/pecas_devolucao.h"
#include "frame/korva_clausula_in.h"
#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/data/database.h"
#include "platform/ui/dialogs.h"
#include "sales/expedited_transfer/exportacao_produtos_sql.h"
#include "sales/expedited_transfer/f_exportacao_produtos_expedidos.h"
#include "sales/orders/pedido_consultas.h"

namespace korva::sales {

namespace {

constexpr int kItensOrigem = 1;
constexpr int kItensDestino = 2;

void Executa(const std::string& sql, const ParametrosSql& parametros) {
  data::Query query("Data_Base");
  query.SQL.SetText(sql);
  for (const auto& [nome, valor] : parametros) query.ParamByName(nome).SetValue(valor);
  query.ExecSQL();
}

// In a goods return a moved box is a piece of the return, with the item it came from; a box moved
// back to that item is the return's no more.
void RegistraCaixaDevolucao(double caixa, double itemOrigem, double itemDestino) {
  const std::optional<finance::PecaDevolucao> peca = finance::PecaRegistrada(finance::TipoPeca::Caixa, caixa);
  if (!peca)
    finance::RegistraPecaDevolucao(finance::TipoPeca::Caixa, caixa, FormatFloat("0", itemOrigem));
  else if (peca->dados == FormatFloat("0", itemDestino))
    finance::EsquecePecaDevolucao(finance::TipoPeca::Caixa, caixa);
  else
    finance::AtualizaPecaDevolucao(finance::TipoPeca::Caixa, caixa);
}

void Erro(const std::string& texto) {
  MessageDlg(texto, mtError, {mbOK});
  Abort();
}

}  // namespace

bool TF_ExportacaoProdutosExpedidos::DesfazControleEtiqueta(const std::string& caixa, double pedidoDestino,
                                                            double pedidoOrigem) {
  auto controle = AbreConsulta(exportacao_sql::kControle, {{"numero_caixa", Variant(caixa)}});
  if (controle->IsEmpty()) return false;
  const double id = controle->FieldByName("ID_CONTROLE_ETIQUETA").AsFloat();
  const double origem = controle->FieldByName("SEQUENCIAL_PEDIDO_ORIGEM").AsFloat();
  const double destino = controle->FieldByName("SEQUENCIAL_PEDIDO_DESTINO").AsFloat();
  const bool mesmoPar = (origem == pedidoOrigem && destino == pedidoDestino) ||
                        (origem == pedidoDestino && destino == pedidoOrigem);
  if (!mesmoPar || id <= 0) return false;
  Executa(exportacao_sql::kExcluiControle, {{"id_controle_etiqueta", Variant(id)}});
  return true;
}

void TF_ExportacaoProdutosExpedidos::TransfereEtiquetas(TDBGrid& origem, TDBGrid& destino, bool todos,
                                                        const std::string& tipoDestino, const std::string& tipoOrigem,
                                                        double itemDestino, double pedidoDestino, double pedidoOrigem) {
  LimpaClausulaIn(kItensOrigem);
  LimpaClausulaIn(kItensDestino);
  data::DataSet& fonte = *origem.DataSet();
  if (!fonte.Active() || fonte.IsEmpty()) {
    if (vDesfazerTransferenciaPedido) return;
    Erro("Nenhum Registro encontrado para transferir !");
  }
  if (Edt_ItemOrigem->Value() != 0 && Edt_ItemDestino->Value() == 0) Erro("Selecione o item de destino!");
  if (todos) {
    origem.SelectedRows().Clear();
    for (fonte.First(); !fonte.Eof(); fonte.Next()) origem.SelectedRows().SetCurrentRowSelected(true);
  }
  if (origem.SelectedRows().Count() == 0)
    Erro("Selecione a(s) etiqueta(s) mantendo a tecla CTRL pressionada e clicando na linha desejada !");
  if (pedidoOrigem == 0) Erro("É necessário selecionar o pedido onde se encontram as etiquetas !");
  if (pedidoDestino == 0) Erro("É necessário selecionar o pedido para onde serão movidas as etiquetas !");
  // A goods return undoes its moves when it is not concluded, which it can do for the local
  // database's boxes only.
  if (executandoDevolucao && (tipoOrigem != "LOCAL" || tipoDestino != "LOCAL"))
    Erro("Na devolução só são transferidas caixas entre pedidos do banco local: transfira as caixas do banco "
         "mestre pela Exportação de Produtos Expedidos, fora da devolução.");
  if (!executandoDevolucao && !executandoCancelamentoNFe) {
    auto situacao = AbreConsulta(exportacao_sql::kSituacaoPedido, {{"sequencial_pedido", Variant(pedidoOrigem)}});
    if (!situacao->IsEmpty() && situacao->FieldByName("SITUACAO").AsString() == "F")
      Erro("Não é permitido exportar caixas de Pedidos já Faturados!");
  }

  fonte.DisableControls();
  data::Database& banco = data::DatabaseByName("Data_Base");
  const bool propria = !banco.InTransaction();
  const std::vector<data::Bookmark> selecionadas = origem.SelectedRows().ItemList();
  std::string naoEncontrados;
  try {
    if (propria) banco.StartTransaction();
    const std::string movimenta = exportacao_sql::Movimenta(tipoOrigem, tipoDestino);
    const std::string itemDestinoSql = exportacao_sql::ItemPedidoDestino(tipoDestino != "LOCAL");
    const bool geraConsistencia =
        AbreConsulta(exportacao_sql::kGeraConsistencia, {{"sequencial_pedido", Variant(pedidoOrigem)}})
            ->FieldByName("GERA_CONSISTENCIA_ENTRADA")
            .AsInteger() == 1;
    std::string ultimoProduto;
    bool moveu = false;
    for (const data::Bookmark& marca : selecionadas) {
      fonte.GotoBookmark(marca);
      const Variant caixa = fonte.FieldByName("ID_ITEM_PEDIDO_LOTE").AsVariant();
      auto item = AbreConsulta(itemDestinoSql, {{"sequencial_produto_expedido", fonte.FieldByName("PRODUTO_EXPEDIDO").AsVariant()},
                                                {"sequencial_pedido", Variant(pedidoDestino)},
                                                {"sequencial_item_pedido", Variant(itemDestino)}});
      if (item->IsEmpty()) {
        const std::string produto = fonte.FieldByName("PRODUTO").AsString();
        if (produto != ultimoProduto) {
          naoEncontrados += naoEncontrados.empty()
                                ? "Os seguintes produtos não estão cadastrados no pedido destino e não puderam ser "
                                  "transferidos.\r" + produto
                                : "\r" + produto;
          ultimoProduto = produto;
        }
      } else {
        Executa(movimenta, {{"seq_item_pedido_destino", item->FieldByName("SEQUENCIAL_ITEM_PEDIDO").AsVariant()},
                            {"id_item_pedido_lote", caixa}});
        if (executandoDevolucao)
          RegistraCaixaDevolucao(caixa.AsDouble(), fonte.FieldByName("SEQUENCIAL_ITEM_PEDIDO").AsFloat(),
                                 item->FieldByName("SEQUENCIAL_ITEM_PEDIDO").AsFloat());
        InsereClausulaIn(kItensOrigem, fonte.FieldByName("SEQUENCIAL_ITEM_PEDIDO").AsVariant());
        InsereClausulaIn(kItensDestino, item->FieldByName("SEQUENCIAL_ITEM_PEDIDO").AsVariant());
        moveu = true;
      }
      if (geraConsistencia)
        Executa(exportacao_sql::kExcluiConsistencia, {{"numero_caixa", fonte.FieldByName("NUMERO_CAIXA").AsVariant()},
                                                      {"sequencial_pedido", Variant(pedidoOrigem)}});
    }
    if (moveu) {
      std::string bloco = "BEGIN\n";
      if (tipoOrigem == "LOCAL" && !executandoDevolucao && !executandoCancelamentoNFe)
        bloco += exportacao_sql::AtualizaItens(kItensOrigem, false, false);
      bloco += exportacao_sql::AtualizaItens(kItensDestino, true, tipoDestino != "LOCAL");
      bloco += "END;";
      Executa(bloco, {});
    }
    // The products left behind are told once the move is written, with no lock held.
    if (naoEncontrados.empty()) {
      // The boxes whose moves are recorded: all of a "todos" move, else the last selected one.
      data::DataSet& lista = nTodos == 1 ? Q_Origem : nTodos == 2 ? static_cast<data::DataSet&>(Q_Destino) : fonte;
      std::vector<std::string> caixas;
      if (nTodos == 0) {
        caixas.push_back(fonte.FieldByName("NUMERO_CAIXA").AsString());
      } else {
        lista.DisableControls();
        for (lista.First(); !lista.Eof(); lista.Next()) caixas.push_back(lista.FieldByName("NUMERO_CAIXA").AsString());
        lista.EnableControls();
      }
      for (const std::string& numero : caixas)
        if (!DesfazControleEtiqueta(numero, pedidoDestino, pedidoOrigem))
          Executa(exportacao_sql::kInsereControle, {{"numero_caixa", Variant(numero)},
                                                    {"origem", Variant(pedidoOrigem)},
                                                    {"destino", Variant(pedidoDestino)},
                                                    {"data", Variant::FromDate(Now())}});
    }
    fonte.EnableControls();
    if (propria && banco.InTransaction()) banco.Commit();
  } catch (const EAbort&) {
    fonte.EnableControls();
    if (propria && banco.InTransaction()) banco.Rollback();
    throw;
  } catch (const std::exception& erro) {
    fonte.EnableControls();
    if (propria && banco.InTransaction()) banco.Rollback();
    Q_Origem.Close();
    Q_Origem.Open();
    Q_Destino.Close();
    Q_Destino.Open();
    throw Exception(erro.what());
  }
  origem.SelectedRows().Clear();
  destino.SelectedRows().Clear();
  Q_Origem.Close();
  Q_Origem.Open();
  Q_Destino.Close();
  Q_Destino.Open();
  if (!naoEncontrados.empty()) MessageDlg(naoEncontrados, mtInformation, {mbOK});
}

}  // namespace korva::sales
