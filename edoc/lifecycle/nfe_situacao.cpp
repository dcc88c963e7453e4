#include "edoc/lifecycle/nfe_situacao.h"

#include "frame/errors/mensagem_erro.h"
#include "frame/korva_lookups.h"
#include "platform/data/query.h"

namespace korva::edoc {

namespace {

using Parametros = std::vector<std::pair<std::string, Variant>>;

void Executar(const std::string& sql, const Parametros& parametros) {
  data::Query query;
  query.SQL.SetText(sql);
  for (const auto& [nome, valor] : parametros) query.ParamByName(nome).SetValue(valor);
  query.ExecSQL();
}

// Runs a block and raises its failure again as the prefix followed by the database's error in the
// clerk's words (MensagemDoErro: the engine's text goes to the technical log), with the database's
// code (a lost connection is still told as one).
void Bloco(const std::string& prefixo, const std::string& sql, const Parametros& parametros) {
  try {
    Executar(sql, parametros);
  } catch (const EDatabaseError& erro) {
    throw EDatabaseError(prefixo + MensagemDoErro(erro), erro.ErrorCode());
  }
}

}  // namespace

void setarSituacaoNFeProcessamento(double id) {
  Bloco("Problemas ao setar a NFe em processamento\r",
        "BEGIN\n"
        "  UPDATE korva_nfe.nota_fiscal\n"
        "     SET situacao = 'P',\n"
        "         usuario_transmissao = TRIM(USER)\n"
        "   WHERE id_nota_fiscal = :id_nota_fiscal;\n"
        "END;",
        {{"id_nota_fiscal", Variant(id)}});
}

bool tomarNFeParaEnvio(double id) {
  try {
    data::Query query;
    query.SQL.SetText(
        "UPDATE korva_nfe.nota_fiscal\n"
        "   SET situacao = 'P',\n"
        "       usuario_transmissao = TRIM(USER)\n"
        " WHERE id_nota_fiscal = :id_nota_fiscal\n"
        "   AND situacao = 'D'");
    query.ParamByName("id_nota_fiscal").SetValue(Variant(id));
    query.ExecSQL();
    return query.RowsAffected() == 1;
  } catch (const EDatabaseError& erro) {
    throw Exception(std::string("Problemas ao setar a NFe em processamento\r") + MensagemDoErro(erro));
  }
}

void setarSituacaoNFeDigitacao(double id) {
  Bloco("Problemas ao setar a NFe em digitação\r",
        "BEGIN\n"
        "  UPDATE korva_nfe.nota_fiscal\n"
        "     SET situacao = 'D'\n"
        "   WHERE id_nota_fiscal = :id_nota_fiscal;\n"
        "END;",
        {{"id_nota_fiscal", Variant(id)}});
}

void setarSituacaoNFeAutorizada(const TRetornoManager& retorno) {
  Bloco("Problemas ao setar a NFe para Autorizada\r",
        "BEGIN\n"
        "  UPDATE korva_nfe.nota_fiscal\n"
        "     SET situacao = 'A',\n"
        "         data_autorizacao = TO_DATE(:data_autorizacao, 'dd/MM/YYYY HH24:MI:ss'),\n"
        "         numero_protocolo = :numero_protocolo\n"
        "   WHERE id_nota_fiscal = :id_nota_fiscal;\n"
        "END;",
        {{"data_autorizacao", Variant(retorno.dataAutorizacao)},
         {"numero_protocolo", Variant(retorno.protocolo)},
         {"id_nota_fiscal", Variant(retorno.id_documento)}});
}

void setarSituacaoNFeDenegada(double id) {
  Bloco("Problemas ao setar a situação da NFe para Denegada!\r",
        "BEGIN\n"
        "  korva_nfe.pkg_nota_fiscal.denegar_nfe_facade(:id_nota_fiscal);\n"
        "END;",
        {{"id_nota_fiscal", Variant(id)}});
}

void validarRegraTransportadora(double id) {
  Bloco("Problemas na Validação\r",
        "BEGIN\n"
        "  korva_nfe.pkg_nota_fiscal.validaregratransportadora(:id_nota_fiscal);\n"
        "END;",
        {{"id_nota_fiscal", Variant(id)}});
}

void gravarArquivoNFe(double id, const std::string& xml) {
  Executar("UPDATE korva_nfe.nota_fiscal SET arquivo_nfe = :arquivo_nfe WHERE id_nota_fiscal = :id_nota_fiscal",
           {{"arquivo_nfe", Variant(xml)}, {"id_nota_fiscal", Variant(id)}});
}

TNumeracaoNFe numeracaoNFe(double id) {
  data::Query query;
  query.SQL.SetText(
      "SELECT numero_documento, serie, chave_acesso FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = :id_nota_fiscal");
  query.ParamByName("id_nota_fiscal").SetAsFloat(id);
  query.Open();
  if (query.IsEmpty()) return {};
  return {query.FieldByName("numero_documento").Value(), query.FieldByName("serie").Value(),
          query.FieldByName("chave_acesso").Value()};
}

TDadosCancelamentoNota dadosCancelamentoNota(double id) {
  data::Query query;
  query.SQL.SetText(
      "SELECT chave_acesso, id_nota_fiscal, numero_documento, serie, situacao, justificativa_cancelamento, data_emissao, "
      "NVL(data_cancelamento, SYSDATE) data_cancelamento_nfe FROM korva_nfe.nota_fiscal "
      "WHERE id_nota_fiscal = :id_nota_fiscal");
  query.ParamByName("id_nota_fiscal").SetAsFloat(id);
  query.Open();
  if (query.IsEmpty()) return {};
  return {query.FieldByName("chave_acesso").Value(),
          query.FieldByName("numero_documento").Value(),
          query.FieldByName("serie").Value(),
          query.FieldByName("situacao").AsString(),
          query.FieldByName("justificativa_cancelamento").Value(),
          query.FieldByName("data_emissao").Value(),
          query.FieldByName("data_cancelamento_nfe").Value()};
}

void cancelarNFeBanco(const TCancelamentoBanco& cancelamento) {
  try {
    Executar(
        "BEGIN\n"
        "  korva.pkg_korva.set_usuario(USER);\n"
        "  korva_nfe.pkg_nota_fiscal.cancelar_nfe(:id_nota_fiscal, :reimprime_nota, :justificativa,\n"
        "                                         :data_cancelamento, :motivo_cancelamento,\n"
        "                                         :id_recepcao_fisica, :sequencia_pedido_destino);\n"
        "END;",
        {{"id_nota_fiscal", Variant(cancelamento.id)},
         {"reimprime_nota", Variant(cancelamento.reimprime)},
         {"justificativa", Variant(cancelamento.justificativa)},
         {"data_cancelamento", cancelamento.data_cancelamento},
         {"motivo_cancelamento", Variant(cancelamento.motivo)},
         {"id_recepcao_fisica", cancelamento.id_recepcao_fisica},
         {"sequencia_pedido_destino", cancelamento.sequencia_pedido_destino}});
  } catch (const EDatabaseError& erro) {
    throw Exception(MensagemPkg(erro.what()));
  }
}

void gravarCancelamentoNFe(double id, const std::string& xml, const std::string& protocolo,
                           const std::string& dataCancelamento) {
  Executar(
      "BEGIN\n"
      "  korva.pkg_rpl.enable_replication_mode;\n"
      "  BEGIN\n"
      "    UPDATE korva_nfe.nota_fiscal\n"
      "       SET xml_cancelamento = :xml_cancelamento,\n"
      "           numero_protocolo_cancelamento = :numero_protocolo_cancelamento,\n"
      "           situacao = 'C',\n"
      "           data_cancelamento = TO_DATE(:data_cancelamento, 'dd/MM/YYYY HH24:MI:ss')\n"
      "     WHERE id_nota_fiscal = :id_nota_fiscal;\n"
      "  EXCEPTION\n"
      "    WHEN OTHERS THEN\n"
      "      korva.pkg_rpl.disable_replication_mode;\n"
      "      RAISE;\n"
      "  END;\n"
      "  korva.pkg_rpl.disable_replication_mode;\n"
      "END;",
      {{"xml_cancelamento", Variant(xml)},
       {"numero_protocolo_cancelamento", Variant(protocolo)},
       {"data_cancelamento", Variant(dataCancelamento)},
       {"id_nota_fiscal", Variant(id)}});
}

}  // namespace korva::edoc
