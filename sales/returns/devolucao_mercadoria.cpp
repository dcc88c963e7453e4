#include "sales/returns/devolucao_mercadoria.h"

#include "finance/returns/devolucao_aberta.h"
#include "frame/korva_queries.h"
#include "platform/base/exceptions.h"
#include "platform/data/database.h"
#include "platform/data/transaction.h"
#include "sales/returns/f_devolucao_mercadoria_assistente.h"

namespace korva::sales {

namespace {

// The open return is the process's current one while the wizard runs.
struct DevolucaoEmAndamento {
  explicit DevolucaoEmAndamento(finance::DevolucaoAberta& devolucao) { finance::DefineDevolucaoAtual(&devolucao); }
  ~DevolucaoEmAndamento() { finance::DefineDevolucaoAtual(nullptr); }
};

}  // namespace

void ExecutaDevolucaoMercadoria(double id) {
  if (finance::DevolucaoAtual() != nullptr) throw Exception("Já há uma devolução em andamento no assistente.");
  std::unique_ptr<finance::DevolucaoAberta> devolucao = finance::LeDevolucaoAberta(id);
  DevolucaoEmAndamento emAndamento(*devolucao);
  data::Database& banco = data::DatabaseByName("Data_Base");
  {
    data::Transaction transacao(banco);
    const data::WriteLockAcrossDialogs retida(
        "the goods-return wizard: what its steps write is committed when it concludes and undone when it is "
        "cancelled, so the whole of it is one transaction");
    {
      auto assistente = CreateForm<TF_DevolucaoMercadoriaAssistente>();
      assistente->ShowModal();
    }
    if (devolucao->concluido)
      transacao.Commit();
    else
      transacao.Rollback();
  }
  // A cancelled return leaves the goods-return screen without its returned products.
  if (!devolucao->concluido && devolucao->itens_removidos)
    ExecutaSQL("DELETE FROM korva_ven.temp_item_pedido WHERE ID_DEVOLUCAO_ABERTA = :ID", {{"ID", Variant(id)}});
  finance::GravaResultadoDevolucao(*devolucao);
}

void ExecutaDevolucaoMercadoriaListada() {
  const Variant id = ValorSQL("SELECT MIN(numero) FROM korva.clausula_in WHERE chave = :chave",
                              {{"chave", Variant(kClausulaDevolucaoAberta)}});
  if (id.IsNullOrEmpty())
    throw Exception("Nenhuma devolução informada: liste a devolução a concluir antes de abrir o assistente.");
  ExecutaDevolucaoMercadoria(id.AsDouble());
}

}  // namespace korva::sales
