// Sending the ticked manifests to the document service as one batch, consulting each key the
// batch answer names and applying the answers to the manifests; the result line of an answer.
#include <map>

#include "edoc/lifecycle/envio_outro_usuario.h"
#include "edoc/manager/edoc_form.h"
#include "edoc/mdfe/gerenciador_mdfe.h"
#include "edoc/mdfe/mdfe_requisicoes.h"
#include "edoc/mdfe/mdfe_retorno.h"
#include "frame/korva_lookups.h"
#include "platform/base/format.h"
#include "platform/base/string_list.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"

namespace korva::edoc {

namespace {

void Aviso(const std::string& texto) { MessageDlg(texto, mtWarning, {mbOK}); }

// An outbound note of the load list that is neither authorised, returned nor cancelled, and not
// in typing for a contingency emission: the manifest cannot leave before it.
bool PossuiNotaPendente(const Variant& romaneio) {
  data::Query notas;
  notas.SQL.SetText(
      "SELECT COUNT(*) FROM korva_mat.nota_saida ns, korva_nfe.nota_fiscal nf "
      " WHERE ns.sequencial_romaneio = :sequencial_romaneio "
      "   AND nf.id_nota_fiscal = ns.id_nota_fiscal "
      "   AND NVL(nf.situacao, '-') NOT IN ('A', 'T', 'C') "
      "   AND NOT (NVL(nf.situacao, '-') = 'D' AND NVL(nf.forma_emissao, 1) = 2)");
  notas.ParamByName("sequencial_romaneio").SetValue(romaneio);
  notas.Open();
  return notas.Fields(0).AsInteger() > 0;
}

}  // namespace

TContextoRetorno TGerenciadorMDFe::contextoRetornoMDFe() {
  TContextoRetorno contexto;
  contexto.delimitador = form.edoc.delimitador();
  contexto.aba = TAbaRetorno::MDFe;
  contexto.consultarDocumento = [this](const std::string& chave, TRetornoManager& retorno, double id) {
    retorno = consultarMDFe(chave, static_cast<int>(id));
  };
  return contexto;
}

void TGerenciadorMDFe::enviarMDFe(data::Query& selecionados) {
  if (selecionados.Active() && !selecionados.IsEmpty()) {
    selecionados.First();
    if (PossuiNotaPendente(selecionados.FieldByName("SEQUENCIAL_ROMANEIO").Value())) {
      Aviso("Atenção! Não foi possível transmitir MDFe: Documento " + selecionados.FieldByName("NUMERO_MDFE").AsString() +
            "\rPossui nota(s) em que a situação não está Autorizada, Cancelada ou Contingência.");
      Abort();
    }
  }
  reselecionandoAoFalhar(selecionados, [&] {
    if (!verificaSelecaoMDFe("E")) return;
    if (!selecionados.IsEmpty()) consultarStatusMDFe();
    form.limparLog();
    enviarLoteMDFe(selecionados);
    form.exibirLog("", clBlack);
    reselecionarMDFe(selecionados);
  });
}

void TGerenciadorMDFe::reselecionandoAoFalhar(data::Query& selecionados, const std::function<void()>& passo) {
  try {
    passo();
  } catch (const EAbort&) {
    reselecionarMDFe(selecionados);
    throw;
  } catch (const Exception& erro) {
    reselecionarMDFe(selecionados);
    form.exibirLog(erro.what(), clRed);
  }
}

bool TGerenciadorMDFe::verificaSelecaoMDFe(const std::string& operacao) {
  data::Query& selecionados = Q_MDFeSelecionado;
  bool valido = true;
  if (selecionados.IsEmpty()) {
    Aviso("Atenção! Selecione um MDFe para prosseguir! ");
    valido = false;
  }
  const std::string exigida = operacao == "E" ? "D" : "P";
  bool foraDaSituacao = false;
  for (selecionados.First(); !selecionados.Eof(); selecionados.Next())
    if (selecionados.FieldByName("SITUACAO_MDFE").AsString() != exigida) foraDaSituacao = true;
  selecionados.First();
  if (foraDaSituacao) {
    Aviso(operacao == "E" ? "Atenção! Somente é permitido enviar MDFe em Digitação!\rUtilize o botão resolver caso "
                            "tenha MDFe em Processamento."
                          : "Atenção! Somente é permitido resolver MDFe em Processamento!\rUtilize o botão enviar caso "
                            "tenha MDFe em Digitação.");
    valido = false;
  }
  if (operacao == "E" && formaEmissaoMDFe().codigo == 2 && Trim(form.motivoContingencia()).empty()) {
    Aviso("Atenção! Informe o motivo da Contingência para prosseguir! ");
    valido = false;
  }
  return valido;
}

void TGerenciadorMDFe::enviarLoteMDFe(data::Query& selecionados) {
  std::string numeracaoAutomatica;
  form.consultarNumeracaoAutomatica("MDFE", numeracaoAutomatica);
  if (numeracaoAutomatica == "1")
    throw Exception(
        "Atenção! Operação não permitida!\r    O ducumento MDF-e está com numeração\r      automática ativa no "
        "ManagerEdoc.");

  form.exibirLog("Montando lote de envio MDFe...", clBlack);
  const double lote = TMontadorTX2MDFe::gerarNumeroLoteMDFe();
  StringList texto;
  texto.Add("Formato=tx2");
  // The manifests of the batch by the key each carries now (given as it entered processing).
  struct TEnviado {
    int id = 0;
  };
  std::map<std::string, TEnviado> enviados;
  // The manifests another user sent after this selection was read: left out, and told.
  std::vector<std::string> jaEnviados;
  montadorTX2MDFe.ambiente = form.lblAmbiente->Caption;
  for (selecionados.First(); !selecionados.Eof(); selecionados.Next()) {
    TMDFe mdfe;
    mdfe.id_mdfe = selecionados.FieldByName("ID_MDFE").AsInteger();
    if (!tomarMDFeParaEnvio(mdfe)) {
      jaEnviados.push_back(selecionados.FieldByName("NUMERO_MDFE").AsString());
      continue;
    }
    montadorTX2MDFe.montarTX2MDFe(mdfe, lote);
    texto.AddStrings(mdfe.MDFe);
    enviados[mdfe.chave_acesso] = {mdfe.id_mdfe};
    form.exibirLog("MDFe " + selecionados.FieldByName("NUMERO_MDFE").AsString() + " adicionado ao lote.", clBlack);
  }

  if (!jaEnviados.empty()) Aviso(AvisoEnviadosPorOutroUsuario("MDFe", false, jaEnviados, false));
  form.exibirLog("Enviando Lote...aguardando retorno da SEFAZ", clBlack);
  const std::string retorno = enviarTX2MDFe(form.edoc, texto.Text());
  form.edoc.validaException(retorno);

  const std::string d = form.edoc.delimitador();
  StringList respostas;
  for (const std::string& chave : chavesLoteMDFe(retorno, d)) respostas.Add(consultarEnvioMDFe(form.edoc, chave));
  StringList linhas;
  linhas.SetText(respostas.Text());

  const std::string modo = formaEmissaoMDFe().descricao;
  for (int i = 0; i < linhas.Count(); ++i) {
    const std::string linha = linhas[i];
    const std::string chave = chaveLinhaMDFe(linha, d);
    const auto enviado = enviados.find(chave);
    if (chave.empty() || enviado == enviados.end()) continue;
    try {
      TRetornoManager lido;
      TratarRetornoManager(enviado->second.id, chave, lido, false, modo, linha, contextoRetornoMDFe());
      aplicarRetornoMDFe(lido, false);
      exibirRetornoMDFe(lido);
    } catch (const EAbort&) {
      throw;
    } catch (const Exception& erro) {
      try {
        TMDFe mdfe;
        mdfe.id_mdfe = enviado->second.id;
        setarFormaEmissaoMDFe(mdfe);
      } catch (const Exception&) {
        // Only the line's own failure is reported.
      }
      form.exibirLog(erro.what(), clRed);
    }
  }
}

void TGerenciadorMDFe::atribuirFormaEmissaoMDFe(const TFormaEmissao& forma, int idMdfe, data::Query& query) {
  query.ParamByName("forma_emissao").SetAsInteger(forma.codigo);
  if (forma.codigo == 2) {
    query.ParamByName("contingencia_data").SetAsDate(DateOf(DataServidor()));
    query.ParamByName("contingencia_justificativa").SetAsString(form.motivoContingencia());
  } else {
    query.ParamByName("contingencia_data").SetValue(Variant::Null());
    query.ParamByName("contingencia_justificativa").SetValue(Variant::Null());
  }
  query.ParamByName("id_mdfe").SetAsInteger(idMdfe);
}

void TGerenciadorMDFe::setarFormaEmissaoMDFe(TMDFe& mdfe) {
  const TFormaEmissao forma = formaEmissaoMDFe();
  mdfe.descricaoFormaEmissao = forma.descricao;
  try {
    data::Query bloco;
    bloco.SQL.SetText(
        "BEGIN\n"
        "  UPDATE korva_fis.mdfe\n"
        "     SET forma_emissao = :forma_emissao,\n"
        "         contingencia_data = :contingencia_data,\n"
        "         contingencia_justificativa = :contingencia_justificativa\n"
        "   WHERE id_mdfe = :id_mdfe;\n"
        "  COMMIT;\n"
        "END;");
    atribuirFormaEmissaoMDFe(forma, mdfe.id_mdfe, bloco);
    bloco.ExecSQL();
  } catch (const Exception& erro) {
    throw Exception(std::string("Problemas ao setar a forma de Emissão do MDFe! ") + erro.what());
  }
}

bool TGerenciadorMDFe::tomarMDFeParaEnvio(TMDFe& mdfe) {
  const TFormaEmissao forma = formaEmissaoMDFe();
  mdfe.descricaoFormaEmissao = forma.descricao;
  try {
    data::Query tomada;
    tomada.SQL.SetText(
        "UPDATE korva_fis.mdfe\n"
        "   SET forma_emissao = :forma_emissao,\n"
        "       contingencia_data = :contingencia_data,\n"
        "       contingencia_justificativa = :contingencia_justificativa,\n"
        "       situacao_mdfe = 'P',\n"
        "       usuario_transmissao = TRIM(USER)\n"
        " WHERE id_mdfe = :id_mdfe\n"
        "   AND situacao_mdfe = 'D'");
    atribuirFormaEmissaoMDFe(forma, mdfe.id_mdfe, tomada);
    tomada.ExecSQL();
    return tomada.RowsAffected() == 1;
  } catch (const Exception& erro) {
    throw Exception(std::string("Problemas ao setar a MDFe em processamento\r") + erro.what());
  }
}

void TGerenciadorMDFe::aplicarRetornoMDFe(const TRetornoManager& retorno, bool resolvendo) {
  gravarXMLMDFe(retorno);
  const int id = static_cast<int>(retorno.id_documento);
  if (retorno.situacao == "E") {
    setarSituacaoMDFeEncerrado(retorno);
  } else if (retorno.situacao == "A") {
    setarSituacaoMDFeAutorizado(retorno);
  } else if (retorno.situacao == "G") {
    setarSituacaoMDFeDenegado(id);
  } else if (retorno.situacao == "C") {
    setarSituacaoMDFeCancelado(id, retorno.chaveAcesso);
  } else if (retorno.situacao == "P") {
    setarSituacaoMDFeProcessamento(id);
  } else if (retorno.situacao == "D" && resolvendo) {
    setarSituacaoMDFeDigitacao(id);
    descartarMDFe(retorno.chaveAcesso);
  }
}

void TGerenciadorMDFe::exibirRetornoMDFe(const TRetornoManager& retorno) {
  const std::string inicio = "MDFe: " + retorno.numero_documento + " : Resultado: ";
  const std::string textoA = inicio + Trim(retorno.codigoRetorno) + "  " + retorno.descricaoRetorno;
  const std::string textoB = inicio + retorno.descricaoRetorno;
  const std::string& s = retorno.situacao;
  if (s == "C" || (s == "P" && retorno.descricaoFormaEmissao == "CONTINGENCIA"))
    form.exibirLog(textoB, clGreen);
  else if (s == "P" || s == "D" || s == "G")
    form.exibirLog(textoA, clRed);
  else if (s == "A" || s == "E")
    form.exibirLog(textoA, clGreen);
  else
    form.exibirLog(textoA, clBlack);
}

}  // namespace korva::edoc
