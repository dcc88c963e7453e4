// The database side of a manifest's life: each situation update is one PL/SQL block with its own
// COMMIT, whose failure is raised again after a fixed prefix and a line break; the cancelled and
// denied updates run inside the database's replication mode, switched off again also when they
// fail. The manifest's XML as the service hands it out, and its cancellation XML.
#include "edoc/manager/edoc_form.h"
#include "edoc/mdfe/gerenciador_mdfe.h"
#include "edoc/mdfe/mdfe_retorno.h"
#include "edoc/mdfe/mdfe_requisicoes.h"
#include "edoc/service/service_errors.h"
#include "platform/data/query.h"

namespace korva::edoc {

namespace {

using Parametros = std::vector<std::pair<std::string, Variant>>;

// Runs a block through a query of its own and raises its failure as the prefix, a line break and
// the error text.
void Bloco(const std::string& prefixo, const std::string& sql, const Parametros& parametros) {
  try {
    data::Query query;
    query.SQL.SetText(sql);
    for (const auto& [nome, valor] : parametros) query.ParamByName(nome).SetValue(valor);
    query.ExecSQL();
  } catch (const Exception& erro) {
    throw Exception(prefixo + "\r" + erro.what());
  }
}

// An update inside the replication mode, which is switched off again whatever happens.
std::string EmModoReplicacao(const std::string& update) {
  return "BEGIN\n"
         "  BEGIN\n"
         "    korva.pkg_rpl.enable_replication_mode;\n" +
         update +
         "    COMMIT;\n"
         "    korva.pkg_rpl.disable_replication_mode;\n"
         "  EXCEPTION\n"
         "    WHEN OTHERS THEN\n"
         "      korva.pkg_rpl.disable_replication_mode;\n"
         "      RAISE;\n"
         "  END;\n"
         "  COMMIT;\n"
         "END;";
}

}  // namespace

void TGerenciadorMDFe::setarSituacaoMDFeAutorizado(const TRetornoManager& retorno) {
  if (retorno.situacao != "A") return;
  Bloco("Problemas ao setar a MDFe para Autorizada",
        "BEGIN\n"
        "  UPDATE korva_fis.mdfe\n"
        "     SET situacao_mdfe = 'A',\n"
        "         data_autorizacao = TO_DATE(:data_autorizacao, 'dd/MM/YYYY HH24:MI:ss'),\n"
        "         numero_protocolo = :numero_protocolo\n"
        "   WHERE id_mdfe = :id_mdfe;\n"
        "  COMMIT;\n"
        "END;",
        {{"data_autorizacao", Variant(retorno.dataAutorizacao)},
         {"numero_protocolo", Variant(retorno.protocolo)},
         {"id_mdfe", Variant(retorno.id_documento)}});
}

void TGerenciadorMDFe::setarSituacaoMDFeDenegado(int id) {
  Bloco("Problemas ao setar a MDFe para Denegada",
        EmModoReplicacao("    UPDATE korva_fis.mdfe SET situacao_mdfe = 'G' WHERE id_mdfe = :id_mdfe;\n"),
        {{"id_mdfe", Variant(id)}});
}

void TGerenciadorMDFe::setarSituacaoMDFeDigitacao(int id) {
  Bloco("Problemas ao setar a MDFe em digitação",
        "BEGIN\n"
        "  UPDATE korva_fis.mdfe SET situacao_mdfe = 'D', forma_emissao = 1 WHERE id_mdfe = :id_mdfe;\n"
        "  COMMIT;\n"
        "END;",
        {{"id_mdfe", Variant(id)}});
}

void TGerenciadorMDFe::setarSituacaoMDFeProcessamento(int id) {
  Bloco("Problemas ao setar a MDFe em processamento",
        "BEGIN\n"
        "  UPDATE korva_fis.mdfe SET situacao_mdfe = 'P', usuario_transmissao = TRIM(USER) WHERE id_mdfe = :id_mdfe;\n"
        "  COMMIT;\n"
        "END;",
        {{"id_mdfe", Variant(id)}});
}

void TGerenciadorMDFe::setarSituacaoMDFeCancelado(int id, const std::string& chave) {
  try {
    const TRetornoManager consulta = consultarMDFe(chave, id);
    const std::string xml = buscarXMLCancelamentoMDFe(chave);
    Bloco("Problemas ao setar a MDFe Cancelado",
          EmModoReplicacao("    UPDATE korva_fis.mdfe\n"
                           "       SET situacao_mdfe = 'C',\n"
                           "           usuario_cancelamento = USER,\n"
                           "           xml_cancelamento = :xml_cancelamento,\n"
                           "           data_cancelamento = TO_DATE(:data_cancelamento, 'DD/MM/YYYY HH24:MI:SS')\n"
                           "     WHERE id_mdfe = :id_mdfe;\n"),
          {{"xml_cancelamento", Variant(xml)},
           {"data_cancelamento", Variant(consulta.dataCancelamento)},
           {"id_mdfe", Variant(id)}});
  } catch (const EAbort&) {
    throw;
  } catch (const Exception& erro) {
    const std::string texto = erro.what();
    if (texto.rfind("Problemas ao setar a MDFe Cancelado", 0) == 0) throw;
    throw Exception("Problemas ao setar a MDFe Cancelado\r" + texto);
  }
}

std::string TGerenciadorMDFe::buscarXMLCancelamentoMDFe(const std::string& chave) {
  try {
    const std::string retorno = xmlCancelamentoChaveMDFe(form.edoc, chave);
    form.edoc.validaException(retorno);
    return xmlCancelamentoMDFe(retorno);
  } catch (const Exception&) {
    return "";
  }
}

void TGerenciadorMDFe::setarSituacaoMDFeEncerrado(const TRetornoManager& retorno) {
  if (retorno.situacao != "E") return;
  Bloco("Problemas ao setar a MDFe para Encerrada",
        "BEGIN\n"
        "  UPDATE korva_fis.mdfe\n"
        "     SET situacao_mdfe = 'E',\n"
        "         data_encerramento = TO_DATE(:data_encerramento, 'dd/MM/YYYY HH24:MI:ss'),\n"
        "         numero_protocolo_encerramento = :numero_protocolo_encerramento,\n"
        "         usuario_encerramento = USER\n"
        "   WHERE id_mdfe = :id_mdfe;\n"
        "  COMMIT;\n"
        "END;",
        {{"data_encerramento", Variant(retorno.dataEncerramento)},
         {"numero_protocolo_encerramento", Variant(retorno.protocoloEncerramento)},
         {"id_mdfe", Variant(retorno.id_documento)}});
}

void TGerenciadorMDFe::gravarXMLMDFe(const TRetornoManager& retorno) {
  std::string xml = retorno.xmlDestinatario;
  if (xml.empty()) {
    try {
      const std::string resposta = xmlArmazenarChaveMDFe(form.edoc, retorno.chaveAcesso);
      if (!TEDocClient::validaExceptionSemRetornarExcecao(resposta))
        xml = campoUnicoRetorno(resposta, form.edoc.delimitador());
    } catch (const Exception&) {
      xml.clear();
    }
  }
  if (xml.empty()) return;
  Bloco("Problemas ao setar o XML no MDFe!",
        "BEGIN\n"
        "  UPDATE korva_fis.mdfe SET arquivo_mdfe = :arquivo_mdfe WHERE id_mdfe = :id_mdfe;\n"
        "  COMMIT;\n"
        "END;",
        {{"arquivo_mdfe", Variant(xml)}, {"id_mdfe", Variant(retorno.id_documento)}});
}

}  // namespace korva::edoc
