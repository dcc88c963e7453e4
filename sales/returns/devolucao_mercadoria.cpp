#include "sales/returns/devolucao_mercadoria.h"

#include <functional>

#include "finance/returns/devolucao_aberta.h"
#include "finance/returns/pecas_devolucao.h"
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/data/database.h"
#include "platform/data/transaction.h"
#include "platform/ui/dialogs.h"
#include "sales/returns/devolucao_pecas.h"
#include "sales/returns/f_devolucao_mercadoria_assistente.h"

namespace korva::sales {

namespace {

// The open return is the process's current one while the wizard runs.
struct DevolucaoEmAndamento {
  explicit DevolucaoEmAndamento(finance::DevolucaoAberta& devolucao) { finance::DefineDevolucaoAtual(&devolucao); }
  ~DevolucaoEmAndamento() { finance::DefineDevolucaoAtual(nullptr); }
};

data::Database& Banco() { return data::DatabaseByName("Data_Base"); }

std::string Numero(double valor) { return FormatFloat("0", valor); }

ParametrosSQL DaDevolucao(const finance::DevolucaoAberta& devolucao) {
  return {{"ID", Variant(devolucao.id_devolucao_aberta)}};
}

const char* const kSqlExecucao =
    "SELECT ID_EXECUCAO, USUARIO, DATA_INICIO FROM korva_ven.devolucao_aberta_execucao WHERE ID_DEVOLUCAO_ABERTA = :ID";

// True while the return's claim is this run's: another clerk may have taken over a run he thought
// dead and undone its pieces.
bool ExecucaoPropria(const finance::DevolucaoAberta& devolucao) {
  ParametrosSQL parametros = DaDevolucao(devolucao);
  parametros.emplace_back("EXECUCAO", Variant(devolucao.id_execucao));
  return !ValorSQL("SELECT 1 FROM korva_ven.devolucao_aberta_execucao WHERE ID_DEVOLUCAO_ABERTA = :ID "
                   "AND ID_EXECUCAO = :EXECUCAO",
                   parametros)
              .IsNullOrEmpty();
}

void InsereExecucao(const finance::DevolucaoAberta& devolucao) {
  ExecutaSQL("INSERT INTO korva_ven.devolucao_aberta_execucao (ID_DEVOLUCAO_ABERTA, ID_EXECUCAO, USUARIO, DATA_INICIO) "
             "VALUES (:ID, :EXECUCAO, USER, SYSDATE)",
             {{"ID", Variant(devolucao.id_devolucao_aberta)}, {"EXECUCAO", Variant(devolucao.id_execucao)}});
}

void ExcluiExecucao(const finance::DevolucaoAberta& devolucao) {
  ExecutaSQL("BEGIN\n"
             "  DELETE FROM korva_ven.devolucao_aberta_peca WHERE ID_DEVOLUCAO_ABERTA = :ID;\n"
             "  DELETE FROM korva_ven.devolucao_aberta_execucao WHERE ID_DEVOLUCAO_ABERTA = :ID;\n"
             "END;",
             DaDevolucao(devolucao));
}

// Takes the return for this run. A claim already there is a run that has not ended: killed, or
// still open on another station. The clerk is shown what it wrote and, on Yes, its pieces are undone
// (each only while as that run left it) and the return is this run's; No leaves everything as it is.
bool AssumeDevolucao(finance::DevolucaoAberta& devolucao) {
  const double execucao = ProximoValorSequencia("korva_ven.sq_devolucao_aberta_execucao");
  double anterior = 0;
  std::string pergunta;
  {
    data::Transaction claim(Banco());
    auto outra = ConsultaSQL(kSqlExecucao, DaDevolucao(devolucao));
    if (outra->IsEmpty()) {
      devolucao.id_execucao = execucao;
      InsereExecucao(devolucao);
      claim.Commit();
      return true;
    }
    anterior = outra->FieldByName("ID_EXECUCAO").AsFloat();
    const std::vector<finance::PecaDevolucao> pecas = finance::PecasDevolucao(devolucao.id_devolucao_aberta);
    const data::Field& inicio = outra->FieldByName("DATA_INICIO");
    pergunta = "A devolução " + Numero(devolucao.id_devolucao_aberta) + " foi aberta no assistente por " +
               outra->FieldByName("USUARIO").AsString() +
               (inicio.IsNull() ? std::string() : " em " + FormatDateTime("dd/mm/yyyy hh:nn", inicio.AsDateTime())) +
               " e não foi concluída" +
               (pecas.empty() ? std::string(".") : ". Ela gravou:" + ListaPecasDevolucao(pecas)) +
               "\rSe ela ainda está aberta em outra estação, responda Não. Deseja desfazer o que ela gravou e "
               "recomeçar a devolução?";
  }
  // Asked with no lock held.
  if (MessageDlg(pergunta, mtConfirmation, {mbYes, mbNo}) != mrYes) return false;
  data::Transaction retomada(Banco());
  ParametrosSQL parametros = DaDevolucao(devolucao);
  parametros.emplace_back("ANTERIOR", Variant(anterior));
  if (ValorSQL("SELECT 1 FROM korva_ven.devolucao_aberta_execucao WHERE ID_DEVOLUCAO_ABERTA = :ID "
               "AND ID_EXECUCAO = :ANTERIOR",
               parametros)
          .IsNullOrEmpty())
    throw Exception("A devolução " + Numero(devolucao.id_devolucao_aberta) +
                    " foi retomada ou encerrada por outro usuário enquanto a pergunta estava aberta. Abra-a de novo.");
  // The pieces as they are now, under the lock: the other run may have written more meanwhile.
  DesfazPecasDevolucao(finance::PecasDevolucao(devolucao.id_devolucao_aberta));
  ExcluiExecucao(devolucao);
  devolucao.id_execucao = execucao;
  InsereExecucao(devolucao);
  retomada.Commit();
  return true;
}

}  // namespace

namespace {

// Ends the run's claim by `passo`, in one short transaction: true once it is committed; a refusal
// (an Exception naming why) leaves nothing of it and is told once the lock is given back.
bool EncerraExecucao(finance::DevolucaoAberta& devolucao, const std::function<void()>& passo) {
  std::string recusa;
  try {
    data::Transaction encerramento(Banco());
    passo();
    encerramento.Commit();
  } catch (const EAbort&) {
    throw;
  } catch (const Exception& erro) {
    recusa = erro.what();
  }
  if (recusa.empty()) {
    devolucao.id_execucao = 0;
    return true;
  }
  MessageDlg(recusa, mtWarning, {mbOK});
  return false;
}

}  // namespace

bool ConcluiDevolucao(finance::DevolucaoAberta& devolucao) {
  if (devolucao.id_execucao == 0) {
    devolucao.concluido = true;
    return true;
  }
  bool concluida = false;
  try {
    concluida = EncerraExecucao(devolucao, [&devolucao] {
      if (!ExecucaoPropria(devolucao))
        throw Exception("A devolução " + Numero(devolucao.id_devolucao_aberta) +
                        " foi retomada por outro usuário, que desfez o que este assistente gravou: ela não pode ser "
                        "concluída aqui.");
      VerificaPecasDevolucao(devolucao, finance::PecasDevolucao(devolucao.id_devolucao_aberta));
      ExcluiExecucao(devolucao);
      devolucao.concluido = true;
      finance::GravaResultadoDevolucao(devolucao);
    });
  } catch (...) {
    devolucao.concluido = false;
    throw;
  }
  devolucao.concluido = concluida;
  return concluida;
}

bool DesfazDevolucao(finance::DevolucaoAberta& devolucao) {
  if (devolucao.id_execucao == 0) return true;
  return EncerraExecucao(devolucao, [&devolucao] {
    // A run another clerk took over has nothing of its own left: that clerk undid it.
    if (!ExecucaoPropria(devolucao)) return;
    DesfazPecasDevolucao(finance::PecasDevolucao(devolucao.id_devolucao_aberta));
    ExcluiExecucao(devolucao);
  });
}

void ExecutaDevolucaoMercadoria(double id) {
  if (finance::DevolucaoAtual() != nullptr) throw Exception("Já há uma devolução em andamento no assistente.");
  std::unique_ptr<finance::DevolucaoAberta> devolucao = finance::LeDevolucaoAberta(id);
  DevolucaoEmAndamento emAndamento(*devolucao);
  if (!AssumeDevolucao(*devolucao)) return;
  try {
    auto assistente = CreateForm<TF_DevolucaoMercadoriaAssistente>();
    assistente->ShowModal();
  } catch (...) {
    // A wizard that fails leaves nothing of the return, as one closed without concluding; a piece
    // another clerk changed keeps the run's pieces for the next opening (told by DesfazDevolucao).
    if (!devolucao->concluido) DesfazDevolucao(*devolucao);
    throw;
  }
  // Closed without "&Concluir" (by its window, not by "&Cancelar"): nothing of it stays.
  if (!devolucao->concluido) DesfazDevolucao(*devolucao);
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
