// The emission modes of the document service (NFC-e and NF-e) and of the points of sale, the log
// of every change of the points of sale's emission type, and the re-send of a coupon whose state
// at the service has to be found out first.
#include "edoc/manager/edoc_form.h"
#include "edoc/pdv/conexao_pdv.h"
#include "edoc/pdv/nfce_status.h"
#include "edoc/pdv/operacoes_pdv.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/net/url_encoder.h"
#include "platform/ui/dialogs.h"

namespace korva::edoc {

namespace {

// The service word of an NFC-e mode code: normal, FS-DA and offline contingency.
std::string PalavraModoNFCe(const std::string& codigo) {
  // The codes handled here are the ones the points of sale keep; a code outside the three gives an
  // empty word. SetarModoManagerNFCe puts the result straight into its request, so a new mode
  // needs a line here first.
  if (codigo == "1") return "1";
  if (codigo == "5") return "FSDA";
  if (codigo == "9") return "10";
  return "";
}

// ConexaoPDV() is called only for tcDBE, so work on the module's own session does not touch the
// point-of-sale connection.
data::Database& Conexao(TTipoConexao tipo) {
  return tipo == TTipoConexao::tcDBE ? ConexaoPDV() : data::DatabaseByName("Data_Base");
}

// Runs one statement on the connection the caller chose, whereas executarPDV uses the
// point-of-sale one in every case. The names in the pairs are written without the colon and must
// match those in the SQL.
void Executar(data::Database& conexao, const std::string& sql,
              const std::vector<std::pair<std::string, Variant>>& parametros) {
  data::Query query;
  query.SetDatabase(&conexao);
  query.SQL.SetText(sql);
  for (const auto& [nome, valor] : parametros) query.ParamByName(nome).SetValue(valor);
  query.ExecSQL();
}

}  // namespace

// The answer goes back as the service wrote it, with no check for an exception text, so the caller
// has to read or check it.
std::string TOperacoesPDV::ConsultaFormaEmissaoNFCE() {
  return gerenciador_.edoc.Get(gerenciador_.edoc.ServerURL() + "/ManagerAPIWeb/nfce/modo?GetConfig=1");
}

// Works as ConsultaFormaEmissaoNFCE does, on the "nfe" path: raw answer, nothing checked.
std::string TOperacoesPDV::ConsultaFormaEmissaoNFE() {
  return gerenciador_.edoc.Get(gerenciador_.edoc.ServerURL() + "/ManagerAPIWeb/nfe/modo?GetConfig=1");
}

// The mode path without a query string serves as a probe: the result is true when the answer is
// not an exception text. A failure thrown by Get itself is not caught here and reaches the caller.
bool TOperacoesPDV::verificarManagerAtivoNFCe() {
  return !TEDocClient::validaExceptionSemRetornarExcecao(
      gerenciador_.edoc.Get(gerenciador_.edoc.ServerURL() + "/ManagerAPIWeb/nfce/modo"));
}

// Takes the numeric code and sends its service word, so "9" requests modo=10. A thrown error ends
// in the dialog and goes no further; the caller gets no sign of it.
void TOperacoesPDV::SetarModoManagerNFCe(const std::string& modo) {
  try {
    gerenciador_.edoc.Get(gerenciador_.edoc.ServerURL() + "/ManagerAPIWeb/nfce/modo?modo=" +
                          net::UrlEncode(PalavraModoNFCe(modo)));
  } catch (const std::exception& erro) {
    MessageDlg(std::string("Problemas ao alterar Modo!\r") + erro.what(), mtError, {mbOK});
  }
}

// Takes the mode's word and not a numeric code as SetarModoManagerNFCe does. Only "FS-DA" is
// rewritten, to "FSDA"; other words go out as given. An empty mode sends no request and shows no
// message.
void TOperacoesPDV::AlterarModoNFeParametros(const std::string& modo) {
  if (modo.empty()) return;
  try {
    const std::string palavra = modo == "FS-DA" ? std::string("FSDA") : modo;
    gerenciador_.edoc.Get(gerenciador_.edoc.ServerURL() + "/ManagerAPIWeb/nfe/modo?Modo=" + net::UrlEncode(palavra));
    // The comparison ignores case: "Normal" gets the plain message, while "SCAN" is announced as a
    // contingency.
    if (AnsiUpperCase(modo) != "NORMAL")
      MessageDlg("Modo de Emissão alterado com sucesso para Contingência " + modo + "\r", mtInformation, {mbOK});
    else
      MessageDlg("Modo de Emissão alterado com sucesso para " + modo, mtInformation, {mbOK});
  } catch (const EAbort&) {
    // An EAbort goes on to the caller without a dialog. Handlers are tried in order, so this one
    // has to stay above the general one.
    throw;
  } catch (const std::exception& erro) {
    MessageDlg(std::string("Problemas ao alterar Modo!\r") + erro.what(), mtError, {mbOK});
  }
}

// The certificate is checked before the general exception check, and an expired one gives an empty
// string instead of an exception. Callers have to tell that empty result from a status text before
// reading it.
std::string TOperacoesPDV::ConsultarStatusNFeParametros() {
  const std::string retorno = gerenciador_.edoc.Get(gerenciador_.edoc.ServerURL() + "/ManagerAPIWeb/nfe/status");
  if (gerenciador_.verificarCertificadoVencido(retorno)) return "";
  gerenciador_.edoc.validaException(retorno);
  return retorno;
}

// The namespace qualifier is needed: without it the name would find this method first and the call
// would recurse without end.
TStatusNFCe TOperacoesPDV::ValidarStatusNFeParametros(const std::string& retorno) {
  return edoc::ValidarStatusNFeParametros(retorno);
}

// Gives all active points of sale of the company the same emission type, date and reason in one
// update. The reason is written on each call, so a return to normal emission must pass the reason
// that is to remain.
void TOperacoesPDV::AtualizarTipoEmissaoPDVs(const std::string& TipoEmissao, TTipoConexao TipoConexao,
                                             double Codigo_Empresa, const std::string& Motivo_Contingencia,
                                             TDateTime Data_Contingencia) {
  // A date of zero or below is bound as null and clears contingencia_data. Any other date travels
  // as text in this fixed layout, which FORMAT_DATE_PDV reads in the database, so the two must
  // change together.
  const Variant data = Data_Contingencia <= 0
                           ? Variant::Null()
                           : Variant(FormatDateTime("dd/mm/yyyy hh:nn:ss", Data_Contingencia));
  Executar(Conexao(TipoConexao),
           "BEGIN\n"
           "  UPDATE korva_pdv.pdv\n"
           "     SET tipo_emissao = :tipo_emissao,\n"
           "         contingencia_data = CASE WHEN :data IS NULL THEN NULL ELSE korva_pdv.FORMAT_DATE_PDV(:data) END,\n"
           "         contingencia_motivo = :motivo\n"
           "   WHERE codigo_empresa = :empresa AND ativo = 1;\n"
           "END;",
           {{"tipo_emissao", Variant(TipoEmissao)},
            {"data", data},
            {"motivo", Variant(Motivo_Contingencia)},
            {"empresa", Variant(Codigo_Empresa)}});
}

// Writes one log row for each active point of sale of the company whose modo_integracao is
// 'ONLINE', a narrower set than AtualizarTipoEmissaoPDVs updates. The row's date is the
// contingencia_data stored at that moment, or the database clock when there is none, so the log
// carries a new contingency date only if that update ran before.
void TOperacoesPDV::InserirLogTipoEmissao(double SequencialPDV, double TipoEmissao, double IdUsuario,
                                          double CodigoEmpresa, const std::string& Motivo, const std::string& Usuario,
                                          const std::string& ContingenciaForma, TTipoConexao TipoConexao) {
  // The other points of sale of the company are told which one made the change.
  const std::string motivoOutros =
      Copy("Tipo Emissão Alterado pelo PDV:  " + FormatFloat("0", SequencialPDV) + " Motivo: " + Motivo, 1, 256);
  // With point of sale 3 and the reason "Sem internet", the row of 3 holds "Sem internet" and the
  // others "Tipo Emissão Alterado pelo PDV:  3 Motivo: Sem internet". Only the composed text is
  // cut to 256 characters; Motivo itself is bound whole.
  Executar(Conexao(TipoConexao),
           "BEGIN\n"
           "  FOR p IN (SELECT sequencial_pdv, contingencia_data FROM korva_pdv.pdv\n"
           "             WHERE codigo_empresa = :empresa AND ativo = 1 AND modo_integracao = 'ONLINE'\n"
           "             ORDER BY sequencial_pdv) LOOP\n"
           "    INSERT INTO korva_pdv.pdv_log_tipo_emissao\n"
           "      (id_pdv_log_tipo_emissao, sequencial_pdv, data, motivo, tipo_emissao, usuario, id_usuario,\n"
           "       contingencia_forma)\n"
           "    VALUES (korva_pdv.SQ_PDV_LOG_TIPO_EMISSAO, p.sequencial_pdv, NVL(p.contingencia_data, SYSTIMESTAMP),\n"
           "            CASE WHEN p.sequencial_pdv = :pdv THEN :motivo ELSE :motivo_outros END, :tipo_emissao,\n"
           "            :usuario, :id_usuario, :contingencia_forma);\n"
           "  END LOOP;\n"
           "END;",
           {{"empresa", Variant(CodigoEmpresa)},
            {"pdv", Variant(SequencialPDV)},
            {"motivo", Variant(Motivo)},
            {"motivo_outros", Variant(motivoOutros)},
            {"tipo_emissao", Variant(FormatFloat("0", TipoEmissao))},
            {"usuario", Variant(Usuario)},
            {"id_usuario", Variant(IdUsuario)},
            {"contingencia_forma", Variant(ContingenciaForma)}});
}

// Asks the service about the coupon's key before anything is sent, so that a coupon it already
// holds is settled by its answer and not sent again. EnviarNFCe is reached only when the service
// returns no situation at all.
bool TOperacoesPDV::ReenviarNFCe(double idCupom, TRichEdit* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                                 const std::string& UserName, TTipoEnvioNFCe TipoEnvio, int docPendente) {
  // Called for its effect alone, before the coupon is read; setarParametrosEDocNFCe and parametro
  // do the same before they open their query.
  ConexaoPDV();
  reabrirCupom(idCupom);
  if (Q_NFCe.IsEmpty()) return false;
  // Copied out now, so the branches below compare the state the coupon had at the start even if a
  // later call reopens Q_NFCe.
  const std::string chave = Q_NFCe.FieldByName("chave_acesso").AsString();
  const std::string situacaoCupom = Q_NFCe.FieldByName("situacao").AsString();
  const std::string ignorado = Q_NFCe.FieldByName("situacao_cupom_ignorado").AsString();
  // Without a key there is nothing to ask the service about, so the coupon is neither consulted
  // nor sent.
  if (Trim(chave).empty()) return false;

  TRetornoManager retorno;
  consultarNFCePorChave(chave, TipoEnvio, retorno, idCupom);
  const std::string& s = retorno.situacao;
  // A coupon authorised on both sides returns true with nothing written or logged; the local row
  // is updated only when it lags behind.
  if (s == "A") {
    if (situacaoCupom != "A") {
      RegistrarLogNFCe(
          "O Cupom está AUTORIZADO na SEFAZ e no sistema não. Será feita a atualização da situação no sistema.", mmFita,
          idCupom);
      setarSituacaoNFCeAutorizada(retorno);
      RegistrarLogNFCe("Atualização realizada!", mmFita, idCupom);
      RegistrarLogNFCe(retorno.descricaoRetorno, mmFita, idCupom);
    }
    return true;
  }
  if (s == "C") {
    RegistrarLogNFCe(
        "O Cupom está CANCELADO na SEFAZ e no sistema não. Será feita a atualização da situação no sistema.", mmFita,
        idCupom);
    // The cancellation is stored once: a row already "C" keeps its data. The result is false
    // either way, since a cancelled coupon does not count as authorised.
    if (situacaoCupom != "C") {
      setarSituacaoNFCeCancelado(retorno.dataCancelamento, "Cancelamento da NFCe", UserName, idCupom);
      RegistrarLogNFCe("Atualização realizada!", mmFita, idCupom);
      RegistrarLogNFCe(retorno.descricaoRetorno, mmFita, idCupom);
    }
    return false;
  }
  // The service holds the coupon but has not finished with it. ResolverNFCe acts first, and its
  // answer goes to the rejection handling only when docPendente is 1.
  if (s == "RECEBIDA" || s == "ENVIADA" || s == "REGISTRADA" || s == "P") {
    const std::string resolvido = ResolverNFCe(idCupom, chave, mmFita, TipoEnvio);
    if (docPendente == 1) TratarRejeicaoManagerNFCe(resolvido, idCupom);
    TRetornoManager consulta;
    // Asked again because the first answer dates from before ResolverNFCe. This second one is
    // applied to the coupon and decides the result.
    consultarNFCePorChave(chave, TipoEnvio, consulta, idCupom);
    aplicarRetornoNFCe(consulta, mmFita, TipoEnvio);
    return consulta.situacao == "A";
  }
  // Any other situation is only logged, with no change to the coupon here. True then means that
  // the description is not an exception text.
  if (!s.empty()) {
    TRetornoManager consulta;
    consultarNFCePorChave(chave, TipoEnvio, consulta, idCupom);
    RegistrarLogNFCe(consulta.descricaoRetorno, mmFita, idCupom);
    return !TEDocClient::validaExceptionSemRetornarExcecao(consulta.descricaoRetorno);
  }
  // The service does not know the coupon.
  if (situacaoCupom == "P") setarSituacaoNFCeDigitacao(idCupom);
  // A coupon stored as "I" and not marked as ignored is closed as 'B' instead of being sent. A
  // coupon read as "P" fails this test, because situacaoCupom still holds the old value, and goes
  // on to the send.
  if (ignorado == "N" && situacaoCupom == "I") {
    try {
      executarPDV("BEGIN\n  UPDATE korva_pdv.cupom SET situacao = 'B' WHERE id_cupom = :id;\nEND;", {{"id", Variant(idCupom)}});
    } catch (const std::exception& erro) {
      // Thrown on, so the "ANULADA" line below is logged only after the update went through.
      throw Exception(std::string("Problemas ao setar a situação da NFCe para Não Transmitido\r") + erro.what());
    }
    RegistrarLogNFCe("Documento Não encontrado. Cupom foi ANULADA", mmFita, idCupom);
    return false;
  }
  return EnviarNFCe(idCupom, mmFita, FormaEmissaoSelecionada, TipoEnvio);
}

}  // namespace korva::edoc
