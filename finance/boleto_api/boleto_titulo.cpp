#include "finance/boleto_api/boleto_titulo.h"

#include "frame/errors/mensagem_erro.h"
#include "platform/base/exceptions.h"
#include "platform/data/query.h"
#include "platform/ui/dialogs.h"

namespace korva {

std::string TipoRemessaConta(double sequencialContaCorrente) {
  data::Query query;
  query.SQL.SetText(
      "SELECT TIPO_REMESSA FROM korva_fin.conta_corrente WHERE SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE");
  query.ParamByName("SEQUENCIAL_CONTA_CORRENTE").SetAsFloat(sequencialContaCorrente);
  query.Open();
  return query.IsEmpty() ? "" : query.FieldByName("TIPO_REMESSA").AsString();
}

void AtualizarIntegracaoTitulo(double sequencialTitulo, const std::string& idIntegracao,
                               const std::string& tipoRemessa) {
  data::Query query;
  query.SQL.SetText(
      "UPDATE korva_fin.titulo_receber"
      "   SET ID_INTEGRACAO_PLUGBOLETO = :ID_INTEGRACAO_PLUGBOLETO, TIPO_REMESSA = :TIPO_REMESSA"
      " WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER");
  query.ParamByName("ID_INTEGRACAO_PLUGBOLETO").SetAsString(idIntegracao);
  query.ParamByName("TIPO_REMESSA").SetAsString(tipoRemessa);
  query.ParamByName("SEQUENCIAL_TITULO_RECEBER").SetAsFloat(sequencialTitulo);
  query.ExecSQL();
}

bool TituloSemBoletoGravado(double sequencialTitulo) {
  data::Query query;
  query.SQL.SetText(
      "SELECT COUNT(*) QUANTIDADE FROM korva_fin.titulo_receber_boleto"
      " WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER");
  query.ParamByName("SEQUENCIAL_TITULO_RECEBER").SetAsFloat(sequencialTitulo);
  query.Open();
  return query.FieldByName("QUANTIDADE").AsInteger() == 0;
}

void GravarBoletoTitulo(const TDadosBoleto& dados, const std::string& modulo, const std::string& justificativa) {
  std::string origem;
  std::string textoJustificativa;
  if (modulo == "FINANCEIRO" || modulo == "GESTAO_VENDAS") {
    origem = modulo == "FINANCEIRO" ? "M" : "A";
    textoJustificativa = justificativa;
  }
  // The PDF is bound as a blob straight from memory: no temporary copy on disk.
  try {
    data::Query query;
    query.SQL.SetText(
        "INSERT INTO korva_fin.titulo_receber_boleto"
        " (ID_TITULO_RECEBER_BOLETO, SEQUENCIAL_TITULO_RECEBER, NOME_ARQUIVO, BOLETO_IMPRESSO, USUARIO_CRIACAO,"
        "  DATA_CRIACAO, ORIGEM, VALOR_BOLETO, JUSTIFICATIVA)"
        " VALUES (korva_fin.sq_titulo_receber_boleto.NEXTVAL, :SEQUENCIAL_TITULO_RECEBER, :NOME_ARQUIVO,"
        "  :BOLETO_IMPRESSO, USER, SYSDATE, :ORIGEM, :VALOR_BOLETO, :JUSTIFICATIVA)");
    query.ParamByName("SEQUENCIAL_TITULO_RECEBER").SetAsFloat(dados.sequencialTitulo);
    query.ParamByName("NOME_ARQUIVO").SetAsString(dados.nomeArquivo);
    query.ParamByName("BOLETO_IMPRESSO").SetAsBlob(Bytes(dados.arquivoBoleto.begin(), dados.arquivoBoleto.end()));
    query.ParamByName("ORIGEM").SetAsString(origem);
    query.ParamByName("VALOR_BOLETO").SetAsFloat(dados.valorBoleto);
    query.ParamByName("JUSTIFICATIVA").SetAsString(textoJustificativa);
    query.ExecSQL();
  } catch (const EDatabaseError& erro) {
    ShowMessage(MensagemDoErro(erro));
  }
}

}  // namespace korva
