// The coupon's situation and the columns the NFC-e answers fill, written on the point-of-sale
// connection; and the small lookups of the point-of-sale operations.
#include "edoc/manager/edoc_form.h"
#include "edoc/pdv/conexao_pdv.h"
#include "edoc/pdv/nfce_retorno.h"
#include "edoc/pdv/operacoes_pdv.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/os/folders.h"
#include "platform/ui/dialogs.h"

namespace korva::edoc {

namespace {

// The first column of the first row of a query on `database`; Null when there is no row.
Variant Valor(data::Database& database, const std::string& sql,
              const std::vector<std::pair<std::string, Variant>>& parametros) {
  data::Query query;
  query.SetDatabase(&database);
  query.SQL.SetText(sql);
  for (const auto& [nome, valor] : parametros) query.ParamByName(nome).SetValue(valor);
  query.Open();
  return query.IsEmpty() ? Variant::Null() : query.Fields(0).Value();
}

}  // namespace

void TOperacoesPDV::setarSituacaoNFCeAutorizada(const TRetornoManager& retorno) {
  try {
    TDateTime autorizacao = 0;
    if (Trim(retorno.dataAutorizacao).empty())
      autorizacao = Now();
    else
      autorizacao = StrToDateTime(Trim(retorno.dataAutorizacao));
    executarPDV(
        "BEGIN\n"
        "  UPDATE korva_pdv.cupom\n"
        "     SET situacao = 'A', numero_protocolo = :protocolo, data_autorizacao = :data_autorizacao,\n"
        "         chave_acesso = :chave\n"
        "   WHERE id_cupom = :id;\n"
        "END;",
        {{"protocolo", Variant(retorno.protocolo)},
         {"data_autorizacao", Variant::FromDate(autorizacao)},
         {"chave", Variant(retorno.chaveAcesso)},
         {"id", Variant(retorno.id_documento)}});
  } catch (const std::exception& erro) {
    throw Exception(std::string("Ocorreu o seguinte erro ao atualizar a NFCe com autorizada: ") + erro.what());
  }
}

namespace {

// Runs a situation change and raises its failure again after the prefix.
void Situacao(const std::function<void()>& executar, const std::string& prefixo) {
  try {
    executar();
  } catch (const std::exception& erro) {
    throw Exception(prefixo + erro.what());
  }
}

std::string BlocoSituacao(const char* letra) {
  return std::string("BEGIN\n  UPDATE korva_pdv.cupom SET situacao = '") + letra +
         "' WHERE id_cupom = :ID_CUPOM;\nEND;";
}

}  // namespace

void TOperacoesPDV::setarSituacaoNFCeDenegada(double id) {
  Situacao([&] { executarPDV(BlocoSituacao("G"), {{"ID_CUPOM", Variant(id)}}); },
           "Problemas ao setar a situação da NFCe para Denegada!\r");
}

void TOperacoesPDV::setarSituacaoNFCeDigitacao(double id) {
  Situacao([&] { executarPDV(BlocoSituacao("D"), {{"ID_CUPOM", Variant(id)}}); },
           "Problemas ao setar a situação da NFCe para Digitação\r");
}

void TOperacoesPDV::setarSituacaoNFCeProcessamento(double id) {
  Situacao([&] { executarPDV(BlocoSituacao("P"), {{"ID_CUPOM", Variant(id)}}); },
           "Problemas ao setar a situação da NFCe para Em Processamento!\r");
}

namespace {

// Moves the coupon from one situation to another with one guarded write; true when it moved.
bool MudaSituacao(double id, const char* de, const char* para) {
  data::Query mudanca;
  mudanca.SetDatabase(&ConexaoPDV());
  mudanca.SQL.SetText(std::string("UPDATE korva_pdv.cupom SET situacao = '") + para +
                      "' WHERE id_cupom = :id_cupom AND situacao = '" + de + "'");
  mudanca.ParamByName("id_cupom").SetValue(Variant(id));
  mudanca.ExecSQL();
  return mudanca.RowsAffected() == 1;
}

}  // namespace

bool TOperacoesPDV::tomarNFCeParaEnvio(double id) {
  bool tomado = false;
  Situacao([&] { tomado = MudaSituacao(id, "D", "P"); },
           "Problemas ao setar a situação da NFCe para Em Processamento!\r");
  return tomado;
}

bool TOperacoesPDV::devolverNFCeDigitacao(double id) {
  bool devolvido = false;
  Situacao([&] { devolvido = MudaSituacao(id, "P", "D"); }, "Problemas ao setar a situação da NFCe para Digitação\r");
  return devolvido;
}

void TOperacoesPDV::setarSituacaoNFCeCancelado(const std::string& data, const std::string& motivo,
                                               const std::string& usuario, double id) {
  executarPDV(
      "BEGIN\n"
      "  UPDATE korva_pdv.cupom\n"
      "     SET situacao = 'C', cancelamento_data = TO_DATE(:data, 'DD/MM/YYYY HH24:MI:ss'),\n"
      "         cancelamento_motivo = :motivo, cancelamento_user = :usuario, situacao_ws_offline = 'P'\n"
      "   WHERE id_cupom = :id;\n"
      "  UPDATE korva_pdv.cupom_recebimento\n"
      "     SET recebimento_enviado = 0\n"
      "   WHERE id_cupom = :id\n"
      "     AND EXISTS (SELECT 1 FROM korva_pdv.forma_pagamento f\n"
      "                  WHERE f.ativo = 1 AND f.codigo_forma_pgto_sefaz = '05');\n"
      "END;",
      {{"data", Variant(data)}, {"motivo", Variant(motivo)}, {"usuario", Variant(usuario)}, {"id", Variant(id)}});
}

void TOperacoesPDV::atualizarDataEmissaoCupom(double id) {
  executarPDV(
      "UPDATE korva_pdv.cupom SET data_emissao = SYSDATE\n"
      " WHERE id_cupom = :id AND data_autorizacao IS NULL\n"
      "   AND TO_CHAR(data_emissao, 'YYYYMM') = TO_CHAR(SYSDATE, 'YYYYMM')",
      {{"id", Variant(id)}});
}

void TOperacoesPDV::GravarXMLRetornoSefaz(const std::string& XMLEnvio_RetornadoSEFAZ, const std::string& RetornoSEFAZ,
                                          double id_cupom) {
  try {
    executarPDV("UPDATE korva_pdv.cupom SET xml_sefaz = :xml, retorno_sefaz = :retorno WHERE id_cupom = :id",
                {{"xml", Variant(removerCDATA(XMLEnvio_RetornadoSEFAZ))},
                 {"retorno", Variant(RetornoSEFAZ)},
                 {"id", Variant(id_cupom)}});
  } catch (const std::exception& erro) {
    throw Exception(std::string("Ocorreu o seguinte erro ao gravar o XML de retorno: ") + erro.what());
  }
}

void TOperacoesPDV::TratarRejeicaoManagerNFCe(const std::string& retorno, double idCupom) {
  const std::string u = AnsiUpperCase(retorno);
  if (u.find("DATA-HORA DE EMISSAO ATRASADA") == std::string::npos &&
      u.find("ESPDMANNFCESTANDBYEXCEPTION") == std::string::npos)
    return;
  executarPDV(
      "UPDATE korva_pdv.cupom SET resolver_contingencia_offline = 0 WHERE id_cupom = :id AND resolver_contingencia_offline = 1",
      {{"id", Variant(idCupom)}});
}

std::string TOperacoesPDV::descricaoSituacaoNFCe(const std::string& letra) {
  try {
    return Valor(ConexaoPDV(), "SELECT SUBSTR(korva_pdv.DESCRICAO_SITUACAO(:letra), 1, 100) FROM DUAL",
                 {{"letra", Variant(letra)}})
        .AsString();
  } catch (const std::exception& erro) {
    MessageDlg(std::string("Ocorreu o seguinte erro ao buscar a situação da NFCe:") + erro.what(), mtWarning, {mbOK});
    return "";
  }
}

double TOperacoesPDV::empresaCupom(double id) {
  const Variant empresa =
      Valor(ConexaoPDV(), "SELECT codigo_empresa FROM korva_pdv.cupom WHERE id_cupom = :id", {{"id", Variant(id)}});
  return empresa.IsNullOrEmpty() ? 0 : empresa.AsDouble();
}

std::string TOperacoesPDV::numeroCupom(double id) {
  return Valor(ConexaoPDV(), "SELECT numero_cupom FROM korva_pdv.cupom WHERE id_cupom = :id", {{"id", Variant(id)}})
      .AsString();
}

double TOperacoesPDV::categoriaCupom(double id) {
  const Variant categoria = Valor(data::DatabaseByName("Data_Base"),
                                  "SELECT sequencial_categoria_pedido FROM korva_pdv.cupom WHERE id_cupom = :id",
                                  {{"id", Variant(id)}});
  return categoria.IsNullOrEmpty() ? 0 : categoria.AsDouble();
}

std::string TOperacoesPDV::cnpjIntermediadorCategoriaPDV(double categoria) {
  return Valor(data::DatabaseByName("Data_Base"),
               "SELECT cnpj_intermediador FROM korva_pdv.categoria_pedido WHERE sequencial_categoria_pedido = :categoria",
               {{"categoria", Variant(categoria)}})
      .AsString();
}

TDateTime TOperacoesPDV::ServerDate() { return Valor(ConexaoPDV(), "SELECT SYSDATE FROM DUAL", {}).AsDateTime(); }

TDateTime TOperacoesPDV::fDataServidor() {
  try {
    return ServerDate();
  } catch (const std::exception&) {
    throw Exception("Erro ao buscar a Data Servidor");
  }
}

std::string TOperacoesPDV::GetNomeDiretorioTemp() {
  try {
    return os::TempFolder();
  } catch (const std::exception&) {
    return "";
  }
}

}  // namespace korva::edoc
