#include "finance/returns/pecas_devolucao.h"

#include <map>

#include "finance/returns/devolucao_aberta.h"
#include "frame/korva_queries.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"

namespace korva::finance {
namespace {

// The receipts of a receivable: its invoice, bank and cheque receipts counted.
#define KORVA_RECEBIMENTOS(TITULO)                                                                                \
  "(SELECT COUNT(*) FROM korva_fin.recebimento_fatura RF WHERE RF.SEQUENCIAL_TITULO_RECEBER = " TITULO ") || '/' || " \
  "(SELECT COUNT(*) FROM korva_fin.recebimento_titulo RT WHERE RT.SEQUENCIAL_TITULO_RECEBER = " TITULO ") || '/' || " \
  "(SELECT COUNT(*) FROM korva_fin.recebimento_titulo_cheque RC WHERE RC.SEQUENCIAL_TITULO_RECEBER = " TITULO ")"

struct Tipo {
  const char* nome;
  const char* descricao;  // "o título a pagar" …, followed by the key
  // One row, one column: the piece's state as another clerk's change alters it; no row when the
  // piece is gone. Parameter :CHAVE.
  const char* estado;
};

const std::map<TipoPeca, Tipo>& Tipos() {
  static const std::map<TipoPeca, Tipo> tipos = {
      {TipoPeca::Devolucao,
       {"DEVOLUCAO", "o registro da devolução",
        "SELECT D.SEQUENCIAL_PEDIDO || '/' || (SELECT COUNT(*) FROM korva_ven.devolucao_pedido_item I\n"
        "  WHERE I.ID_DEVOLUCAO_PEDIDO = D.ID_DEVOLUCAO_PEDIDO)\n"
        "  FROM korva_ven.devolucao_pedido D WHERE D.ID_DEVOLUCAO_PEDIDO = :CHAVE"}},
      // An instruction is taken back last in, first out: it must still be the latest of its
      // receivable, and the receivable must have the receipts it had.
      {TipoPeca::Instrucao,
       {"INSTRUCAO", "a instrução de cobrança",
        "SELECT I.SEQUENCIAL_TITULO_RECEBER || '/' || (SELECT COUNT(*) FROM korva_fin.instrucao_titulo O\n"
        "  WHERE O.SEQUENCIAL_TITULO_RECEBER = I.SEQUENCIAL_TITULO_RECEBER\n"
        "    AND O.SEQUENCIAL_INSTRUCAO_RECEBER > I.SEQUENCIAL_INSTRUCAO_RECEBER) || '/' ||\n"
        "  " KORVA_RECEBIMENTOS("I.SEQUENCIAL_TITULO_RECEBER") "\n"
        "  FROM korva_fin.instrucao_titulo I WHERE I.SEQUENCIAL_INSTRUCAO_RECEBER = :CHAVE"}},
      {TipoPeca::BaixaFatura,
       {"BAIXA_FATURA", "a baixa do título",
        "SELECT R.SEQUENCIAL_TITULO_RECEBER || '/' || R.VALOR_BRUTO FROM korva_fin.recebimento_fatura R\n"
        " WHERE R.SEQUENCIAL_RECEBIMENTO_FATURA = :CHAVE"}},
      {TipoPeca::BaixaMovimento,
       {"BAIXA_MOVIMENTO", "a baixa pelo movimento bancário",
        "SELECT M.VALOR || '/' || (SELECT COUNT(*) FROM korva_fin.recebimento_titulo R\n"
        "  WHERE R.SEQUENCIAL_MOVIMENTO_BANCARIO = M.SEQUENCIAL_MOVIMENTO_BANCARIO)\n"
        "  FROM korva_fin.movimento_bancario M WHERE M.SEQUENCIAL_MOVIMENTO_BANCARIO = :CHAVE"}},
      {TipoPeca::BaixaCheque,
       {"BAIXA_CHEQUE", "a baixa pelo cheque",
        "SELECT C.VALOR || '/' || (SELECT COUNT(*) FROM korva_fin.link_recebimento_cheque L\n"
        "  WHERE L.SEQUENCIAL_CHEQUE_PRE = C.SEQUENCIAL_CHEQUE_PRE)\n"
        "  FROM korva_fin.cheque_pre C WHERE C.SEQUENCIAL_CHEQUE_PRE = :CHAVE"}},
      // A conversion is undone only while nothing of the receivables it created was received.
      {TipoPeca::BaixaConversao,
       {"BAIXA_CONVERSAO", "a conversão de títulos",
        "SELECT C.SEQUENCIAL_CONVERSAO || '/' || (SELECT COUNT(*) FROM korva_fin.item_conversao_receber I,\n"
        "  korva_fin.titulo_receber T WHERE I.SEQUENCIAL_CONVERSAO = C.SEQUENCIAL_CONVERSAO\n"
        "  AND T.SEQUENCIAL_TITULO_RECEBER = I.SEQUENCIAL_TITULO_DESTINO AND NVL(T.VALOR_RECEBIDO, 0) <> 0)\n"
        "  FROM korva_fin.conversao_titulo_receber C WHERE C.SEQUENCIAL_CONVERSAO = :CHAVE"}},
      {TipoPeca::TituloPagar,
       {"TITULO_PAGAR", "o título a pagar",
        "SELECT T.VALOR || '/' || NVL(T.VALOR_PAGO, 0) || '/' || NVL(T.SITUACAO_APROVACAO, '-') || '/' ||\n"
        "  (SELECT COUNT(*) FROM korva_fin.pagamento_titulo P WHERE P.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)\n"
        "  FROM korva_fin.titulo_pagar T WHERE T.SEQUENCIAL_TITULO_PAGAR = :CHAVE"}},
      {TipoPeca::TituloReceber,
       {"TITULO_RECEBER", "o título a receber",
        "SELECT T.VALOR || '/' || NVL(T.VALOR_RECEBIDO, 0) || '/' || NVL(T.ABATIMENTO, 0) || '/' ||\n"
        "  " KORVA_RECEBIMENTOS("T.SEQUENCIAL_TITULO_RECEBER") " || '/' ||\n"
        "  (SELECT COUNT(*) FROM korva_fin.instrucao_titulo I WHERE I.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER)\n"
        "  FROM korva_fin.titulo_receber T WHERE T.SEQUENCIAL_TITULO_RECEBER = :CHAVE"}},
      {TipoPeca::Ocorrencia,
       {"OCORRENCIA", "a ocorrência do pedido",
        "SELECT O.SEQUENCIAL_PEDIDO FROM korva_ven.ocorrencia_pedido O WHERE O.ID_OCORRENCIA_PEDIDO = :CHAVE"}},
      // The re-invoicing order: not invoiced nor cancelled, without boxes once the run's are back.
      {TipoPeca::Pedido,
       {"PEDIDO", "o pedido",
        "SELECT NVL(P.SITUACAO, '-') || '/' || (SELECT COUNT(*) FROM korva_mat.nota_saida N\n"
        "  WHERE N.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) || '/' || (SELECT COUNT(*) FROM korva_ven.item_pedido_lote L,\n"
        "  korva_ven.item_pedido I WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO\n"
        "  AND I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)\n"
        "  FROM korva_ven.pedido P WHERE P.SEQUENCIAL_PEDIDO = :CHAVE"}},
      {TipoPeca::Romaneio,
       {"ROMANEIO", "o romaneio",
        "SELECT (SELECT COUNT(*) FROM korva_ven.pedido P WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO) || '/' ||\n"
        "  (SELECT COUNT(*) FROM korva_mat.nota_saida N WHERE N.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO)\n"
        "  FROM korva_ven.romaneio R WHERE R.SEQUENCIAL_ROMANEIO = :CHAVE"}},
      {TipoPeca::Caixa,
       {"CAIXA", "a caixa",
        "SELECT L.SEQUENCIAL_ITEM_PEDIDO || '/' || NVL(P.SITUACAO, '-') FROM korva_ven.item_pedido_lote L,\n"
        "  korva_ven.item_pedido I, korva_ven.pedido P WHERE I.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO\n"
        "  AND P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO AND L.ID_ITEM_PEDIDO_LOTE = :CHAVE"}},
  };
  return tipos;
}

#undef KORVA_RECEBIMENTOS

const Tipo& DoTipo(TipoPeca tipo) { return Tipos().at(tipo); }

double Numero(const Variant& valor) { return valor.IsNullOrEmpty() ? 0.0 : valor.AsDouble(); }

}  // namespace

const char* NomeTipoPeca(TipoPeca tipo) { return DoTipo(tipo).nome; }

std::optional<TipoPeca> TipoPecaDeNome(const std::string& nome) {
  for (const auto& [tipo, dados] : Tipos())
    if (nome == dados.nome) return tipo;
  return std::nullopt;
}

std::string DescricaoPeca(TipoPeca tipo, double chave) {
  if (tipo == TipoPeca::Caixa) {
    const Variant numero = ValorSQL("SELECT NUMERO_CAIXA FROM korva_ven.item_pedido_lote WHERE ID_ITEM_PEDIDO_LOTE = :c",
                                    {{"c", Variant(chave)}});
    if (!numero.IsNullOrEmpty()) return std::string(DoTipo(tipo).descricao) + " " + numero.AsString();
  }
  if (tipo == TipoPeca::TituloPagar || tipo == TipoPeca::TituloReceber) {
    const std::string tabela = tipo == TipoPeca::TituloPagar ? "titulo_pagar" : "titulo_receber";
    const Variant numero = ValorSQL("SELECT NUMERO_TITULO FROM korva_fin." + tabela + " WHERE SEQUENCIAL_" + tabela +
                                        " = :c",
                                    {{"c", Variant(chave)}});
    if (!numero.IsNullOrEmpty()) return std::string(DoTipo(tipo).descricao) + " " + numero.AsString();
  }
  return std::string(DoTipo(tipo).descricao) + " " + FormatFloat("0", chave);
}

std::string EstadoPeca(TipoPeca tipo, double chave) {
  const Variant estado = ValorSQL(DoTipo(tipo).estado, {{"CHAVE", Variant(chave)}});
  return estado.IsNullOrEmpty() ? std::string() : estado.AsString();
}

void RegistraPecaDevolucao(TipoPeca tipo, double chave, const std::string& dados) {
  const DevolucaoAberta* devolucao = DevolucaoAtual();
  if (devolucao == nullptr || devolucao->id_execucao == 0) return;
  // Under the lock the write took: a clerk who took over the return (thinking this run dead) has
  // undone what it wrote, and nothing more is written for it.
  if (ValorSQL("SELECT 1 FROM korva_ven.devolucao_aberta_execucao WHERE ID_DEVOLUCAO_ABERTA = :ABERTA "
               "AND ID_EXECUCAO = :EXECUCAO",
               {{"ABERTA", Variant(devolucao->id_devolucao_aberta)}, {"EXECUCAO", Variant(devolucao->id_execucao)}})
          .IsNullOrEmpty())
    throw Exception("A devolução " + FormatFloat("0", devolucao->id_devolucao_aberta) +
                    " foi retomada por outro usuário, que desfez o que este assistente gravou: nada mais é gravado "
                    "para ela aqui. Feche o assistente.");
  const ParametrosSQL chaves{{"ABERTA", Variant(devolucao->id_devolucao_aberta)},
                             {"TIPO", Variant(std::string(NomeTipoPeca(tipo)))},
                             {"CHAVE", Variant(chave)}};
  if (!ValorSQL("SELECT 1 FROM korva_ven.devolucao_aberta_peca WHERE ID_DEVOLUCAO_ABERTA = :ABERTA AND TIPO = :TIPO "
                "AND CHAVE = :CHAVE",
                chaves)
           .IsNullOrEmpty())
    return;
  const std::string estado = EstadoPeca(tipo, chave);
  if (estado.empty())
    throw Exception("Não foi possível registrar " + DescricaoPeca(tipo, chave) + " na devolução: não foi encontrado.");
  ExecutaSQL("INSERT INTO korva_ven.devolucao_aberta_peca (ID_DEVOLUCAO_ABERTA_PECA, ID_DEVOLUCAO_ABERTA, ID_EXECUCAO,\n"
             "  TIPO, CHAVE, DADOS, ESTADO, DATA_GRAVACAO)\n"
             "VALUES (korva_ven.sq_devolucao_aberta_peca.NEXTVAL, :ABERTA, :EXECUCAO, :TIPO, :CHAVE, :DADOS, :ESTADO, "
             "SYSDATE)",
             {{"ABERTA", Variant(devolucao->id_devolucao_aberta)},
              {"EXECUCAO", Variant(devolucao->id_execucao)},
              {"TIPO", Variant(std::string(NomeTipoPeca(tipo)))},
              {"CHAVE", Variant(chave)},
              {"DADOS", dados.empty() ? Variant::Null() : Variant(dados)},
              {"ESTADO", Variant(estado)}});
}

void EsquecePecaDevolucao(TipoPeca tipo, double chave) {
  const DevolucaoAberta* devolucao = DevolucaoAtual();
  if (devolucao == nullptr) return;
  ExecutaSQL("DELETE FROM korva_ven.devolucao_aberta_peca WHERE ID_DEVOLUCAO_ABERTA = :ABERTA AND TIPO = :TIPO "
             "AND CHAVE = :CHAVE",
             {{"ABERTA", Variant(devolucao->id_devolucao_aberta)},
              {"TIPO", Variant(std::string(NomeTipoPeca(tipo)))},
              {"CHAVE", Variant(chave)}});
}

std::optional<PecaDevolucao> PecaRegistrada(TipoPeca tipo, double chave) {
  const DevolucaoAberta* devolucao = DevolucaoAtual();
  if (devolucao == nullptr) return std::nullopt;
  for (const PecaDevolucao& peca : PecasDevolucao(devolucao->id_devolucao_aberta))
    if (peca.tipo == tipo && peca.chave == chave) return peca;
  return std::nullopt;
}

void EsquecePecasRemovidas(TipoPeca tipo) {
  const DevolucaoAberta* devolucao = DevolucaoAtual();
  if (devolucao == nullptr) return;
  for (const PecaDevolucao& peca : PecasDevolucao(devolucao->id_devolucao_aberta))
    if (peca.tipo == tipo && EstadoPeca(peca.tipo, peca.chave).empty()) EsquecePecaDevolucao(peca.tipo, peca.chave);
}

void AtualizaPecaDevolucao(TipoPeca tipo, double chave) {
  const DevolucaoAberta* devolucao = DevolucaoAtual();
  if (devolucao == nullptr) return;
  const std::string estado = EstadoPeca(tipo, chave);
  if (estado.empty()) {
    EsquecePecaDevolucao(tipo, chave);
    return;
  }
  ExecutaSQL("UPDATE korva_ven.devolucao_aberta_peca SET ESTADO = :ESTADO WHERE ID_DEVOLUCAO_ABERTA = :ABERTA "
             "AND TIPO = :TIPO AND CHAVE = :CHAVE",
             {{"ESTADO", Variant(estado)},
              {"ABERTA", Variant(devolucao->id_devolucao_aberta)},
              {"TIPO", Variant(std::string(NomeTipoPeca(tipo)))},
              {"CHAVE", Variant(chave)}});
}

std::vector<PecaDevolucao> PecasDevolucao(double idDevolucaoAberta) {
  auto linhas = ConsultaSQL("SELECT ID_DEVOLUCAO_ABERTA_PECA, TIPO, CHAVE, DADOS, ESTADO FROM korva_ven.devolucao_aberta_peca\n"
                            " WHERE ID_DEVOLUCAO_ABERTA = :ABERTA ORDER BY ID_DEVOLUCAO_ABERTA_PECA",
                            {{"ABERTA", Variant(idDevolucaoAberta)}});
  std::vector<PecaDevolucao> pecas;
  for (linhas->First(); !linhas->Eof(); linhas->Next()) {
    const std::string nome = linhas->FieldByName("TIPO").AsString();
    const std::optional<TipoPeca> tipo = TipoPecaDeNome(nome);
    if (!tipo) throw Exception("Peça de devolução de tipo desconhecido: " + nome + ".");
    PecaDevolucao peca;
    peca.id = Numero(linhas->FieldByName("ID_DEVOLUCAO_ABERTA_PECA").Value());
    peca.tipo = *tipo;
    peca.chave = Numero(linhas->FieldByName("CHAVE").Value());
    peca.dados = linhas->FieldByName("DADOS").AsString();
    peca.estado = linhas->FieldByName("ESTADO").AsString();
    pecas.push_back(peca);
  }
  return pecas;
}

}  // namespace korva::finance
