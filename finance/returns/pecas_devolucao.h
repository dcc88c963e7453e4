#pragma once
// What a goods-return wizard's run writes for its open return, piece by piece. No transaction is
// held across the wizard's pages: each step, and each screen the wizard opens in return mode,
// commits what it writes in a short transaction of its own and records there, in the same
// transaction, the piece it wrote (korva_ven.devolucao_aberta_peca): its kind, its key, what its
// undo needs and the state the run leaves it in. The wizard's "&Concluir" keeps the pieces (they
// are checked under the lock, then the record goes); its "&Cancelar", or a wizard closed any other
// way, undoes them, last first, each only while it is still in the state the run left it; a run
// that was killed leaves its pieces recorded for the next opening of that return.
//
//   data::Transaction transacao(banco);
//   ... the write ...
//   finance::RegistraPecaDevolucao(finance::TipoPeca::TituloPagar, chave);
//   transacao.Commit();
#include <optional>
#include <string>
#include <vector>

namespace korva::finance {

enum class TipoPeca {
  Devolucao,       // the return record with its products booked on the returned order
  Instrucao,       // a collection instruction given to a receivable, tied to the return
  BaixaFatura,     // a write-off by invoice receipt (korva_fin.recebimento_fatura)
  BaixaMovimento,  // a write-off by bank movement (korva_fin.movimento_bancario)
  BaixaCheque,     // a post-dated cheque with the receipts it paid
  BaixaConversao,  // a conversion of receivables (korva_fin.conversao_titulo_receber)
  TituloPagar,     // the payable to the client
  TituloReceber,   // the new receivable
  Ocorrencia,      // the re-invoicing order's numbering event (korva_ven.ocorrencia_pedido)
  Pedido,          // the re-invoicing order with its items
  Romaneio,        // the re-invoicing order's load list
  Caixa            // an expedited box moved to the re-invoicing order (dados: its item before)
};

const char* NomeTipoPeca(TipoPeca tipo);
std::optional<TipoPeca> TipoPecaDeNome(const std::string& nome);
// The piece as the clerk reads it: "o título a pagar 1234", "a caixa 910100001"...
std::string DescricaoPeca(TipoPeca tipo, double chave);

struct PecaDevolucao {
  double id = 0;
  TipoPeca tipo = TipoPeca::Devolucao;
  double chave = 0;
  std::string dados;
  std::string estado;
};

// Records the piece for the return running in this process, inside the transaction that wrote it
// (its state is read now); a piece already recorded keeps its record. Without a running return,
// nothing (the screens write the same way outside a return). Raises, so that the write is undone,
// when the run no longer holds the return (another clerk took it over).
void RegistraPecaDevolucao(TipoPeca tipo, double chave, const std::string& dados = "");
// Forgets a piece the step that wrote it removed again itself (an order the order entry deletes),
// inside the transaction that removed it.
void EsquecePecaDevolucao(TipoPeca tipo, double chave);
// Forgets the running return's pieces of `tipo` that are gone: those the screen that wrote them
// removed again itself (the instructions it takes back at the integral return's check), inside a
// transaction of the caller's.
void EsquecePecasRemovidas(TipoPeca tipo);
// A recorded piece the run changed again itself (a write-off partly cancelled on the receipt
// screen): its state is read again, and a piece gone is forgotten. Inside the transaction of the
// change; nothing for a piece the running return did not record.
void AtualizaPecaDevolucao(TipoPeca tipo, double chave);

// The running return's record of the piece, when it has one.
std::optional<PecaDevolucao> PecaRegistrada(TipoPeca tipo, double chave);

// The piece's state now, as another clerk's change alters it; "" when it is gone.
std::string EstadoPeca(TipoPeca tipo, double chave);

// The pieces recorded for open return `idDevolucaoAberta`, in the order written.
std::vector<PecaDevolucao> PecasDevolucao(double idDevolucaoAberta);

}  // namespace korva::finance
