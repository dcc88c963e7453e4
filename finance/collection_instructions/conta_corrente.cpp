#include "finance/collection_instructions/conta_corrente.h"

#include "platform/data/query.h"

namespace korva {

void TContaCorrente::carregaDados(double sequencial) {
  data::Query conta("Data_Base");
  conta.SQL.SetText(
      "SELECT /*PRG#4062*/ CC.NUMERO_CONTA, CC.NOME NOME_CONTA, A.CODIGO_AGENCIA, A.NOME NOME_AGENCIA,\n"
      "       B.CODIGO_BANCO, B.NOME NOME_BANCO\n"
      "  FROM korva_fin.conta_corrente CC, korva_fin.agencia A, korva_fin.banco B\n"
      " WHERE A.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA AND B.CODIGO_BANCO = A.CODIGO_BANCO\n"
      "   AND CC.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL");
  conta.ParamByName("SEQUENCIAL").SetAsFloat(sequencial);
  conta.Open();
  if (conta.IsEmpty()) {
    limpaDados();
    return;
  }
  sequencialContaCorrente = sequencial;
  numeroConta = conta.FieldByName("NUMERO_CONTA").AsString();
  descricaoConta = conta.FieldByName("NOME_CONTA").AsString();
  codigoAgencia = conta.FieldByName("CODIGO_AGENCIA").AsString();
  nomeAgencia = conta.FieldByName("NOME_AGENCIA").AsString();
  codigoBanco = conta.FieldByName("CODIGO_BANCO").AsFloat();
  nomeBanco = conta.FieldByName("NOME_BANCO").AsString();
}

void TContaCorrente::limpaDados() { *this = TContaCorrente{}; }

}  // namespace korva
