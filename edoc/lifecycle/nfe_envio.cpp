// Sending the selected NF-e to the document service as one batch, reading the batch's answers
// back and applying each to its note; the single-note send that ignores the service's mode.
#include <optional>
#include <string>

#include "edoc/lifecycle/envio_outro_usuario.h"
#include "edoc/lifecycle/nfe_requisicoes.h"
#include "edoc/lifecycle/nfe_situacao.h"
#include "edoc/manager/edoc_form.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/query.h"
#include "platform/data/transaction.h"
#include "platform/sql/sql_error.h"
#include "platform/ui/dialogs.h"

namespace korva::edoc {

namespace {

constexpr int kMaximoNotasLote = 50;

void Aviso(const std::string& texto) { MessageDlg(texto, mtWarning, {mbOK}); }

// The database itself failed: the connection was lost, or the server lets no session in.
bool SemBanco(const std::exception& erro) {
  const auto* banco = dynamic_cast<const EDatabaseError*>(&erro);
  return banco != nullptr && (sql::IsConnectionLost(erro) || banco->ErrorCode() == sql::kServerUnreachableCode);
}

// After a failure that may have come from the database under another error's words (an answer
// that could not be recorded, a batch lost as the server went away): the database's own error
// when the session no longer reaches it, none when it does.
std::optional<std::string> FalhaDoBanco() {
  try {
    data::Query consulta;
    consulta.SQL.SetText("SELECT 1 FROM DUAL");
    consulta.Open();
    return std::nullopt;
  } catch (const EDatabaseError& erro) {
    if (SemBanco(erro)) return std::string(erro.what());
    throw;
  }
}

// The access key of a consult line: the text between its first and second "|".
std::string ChaveDaLinha(const std::string& linha) {
  const size_t primeiro = linha.find('|');
  if (primeiro == std::string::npos) return "";
  const size_t segundo = linha.find('|', primeiro + 1);
  return linha.substr(primeiro + 1, segundo == std::string::npos ? std::string::npos : segundo - primeiro - 1);
}

// What the user must know after a send that failed once its notes were numbered: which of them
// are in processing, and that "Resolve" settles them (it asks the service and applies its answer,
// or puts back to typing a note the service never received). Told from what the send kept, not
// asked of the database, which may be what failed.
std::string AvisoNotasEmProcessamento(const TF_eDoc::TEnvioNFe& envio) {
  if (envio.emProcessamento.empty()) return "";
  std::string lista;
  for (const auto& [id, numero] : envio.emProcessamento) lista += (lista.empty() ? "" : ", ") + numero;
  if (envio.emProcessamento.size() == 1)
    return "A NF-e " + lista + " ficou em Processamento: utilize o botão Resolve para concluí-la.";
  return "As NF-e " + lista + " ficaram em Processamento: utilize o botão Resolve para concluí-las.";
}

// The authorised XML of an answer: the one it carries, else the service's for its key (two blanks
// when the service answers an error).
std::string XmlAutorizado(TEDocClient& edoc, const TRetornoManager& retorno) {
  if (!retorno.xmlDestinatario.empty()) return retorno.xmlDestinatario;
  const std::string xml = xmlNFe(edoc, retorno.chaveAcesso);
  return TEDocClient::validaExceptionSemRetornarExcecao(xml) ? "  " : xml;
}

// The selected notes that are no longer in typing, by their number (their id when they have
// none): after a send found one of them taken by another session.
std::vector<std::string> NotasForaDeDigitacao(data::Query& selecao) {
  std::vector<std::string> numeros;
  for (selecao.First(); !selecao.Eof(); selecao.Next()) {
    data::Query nota;
    nota.SQL.SetText(
        "SELECT NVL(TO_CHAR(numero_documento), TO_CHAR(id_nota_fiscal)) numero FROM korva_nfe.nota_fiscal "
        "WHERE id_nota_fiscal = :id_nota_fiscal AND NVL(situacao, '-') <> 'D'");
    nota.ParamByName("id_nota_fiscal").SetValue(selecao.FieldByName("ID_NOTA_FISCAL").Value());
    nota.Open();
    if (!nota.IsEmpty()) numeros.push_back(nota.FieldByName("NUMERO").AsString());
  }
  return numeros;
}

}  // namespace

void TF_eDoc::verificarDataFaturamentoRomaneio() {
  if (vParametroDataFaturamento != 1 || !Q_Romaneio.Active() || Q_Romaneio.IsEmpty()) return;
  const data::Bookmark posicao = Q_Romaneio.GetBookmark();
  Q_Romaneio.DisableControls();
  try {
    for (Q_Romaneio.First(); !Q_Romaneio.Eof(); Q_Romaneio.Next()) {
      if (Q_Romaneio.FieldByName("FORMA_EMISSAO").AsInteger() != 1) continue;
      validarDataFaturamento(vDataFaturamento, DateToStr(Q_Romaneio.FieldByName("DATA_SAIDA_ENTRADA").AsDateTime()),
                             vCodigoEmpresa);
    }
  } catch (...) {
    Q_Romaneio.GotoBookmark(posicao);
    Q_Romaneio.EnableControls();
    throw;
  }
  Q_Romaneio.GotoBookmark(posicao);
  Q_Romaneio.EnableControls();
}

void TF_eDoc::validarDataFaturamento(const std::string& dataFaturamento, const std::string& dataSaida, int empresa) {
  const TDateTime faturamento = StrToDate(dataFaturamento);
  data::Query controle;
  controle.SQL.SetText(
      "SELECT situacao FROM korva_fis.controle_data_faturamento "
      "WHERE data_faturamento = :data_faturamento AND codigo_empresa = :codigo_empresa");
  controle.ParamByName("data_faturamento").SetAsDateTime(faturamento);
  controle.ParamByName("codigo_empresa").SetAsInteger(empresa);
  controle.Open();
  const std::string situacao = controle.IsEmpty() ? "" : controle.FieldByName("SITUACAO").AsString();
  auto recusar = [](const std::string& texto) {
    MessageDlg(texto, mtError, {mbOK});
    Abort();
  };
  if (situacao.empty() || situacao == "P")
    recusar("Operação não permitida! A Data de Faturamento escolhida não foi aberta! ");
  if (situacao == "F") recusar("Operação não permitida! A Data de Faturamento escolhida está Fechada! ");
  const TDateTime saida = StrToDate(dataSaida);
  if (saida < faturamento)
    recusar(
        "Operação não permitida! A nota selecionada não pertence a mesma data de faturamento escolhida na tela "
        "principal! (Data Saída Nota: " +
        dataSaida + " Data de Faturamento: " + dataFaturamento + ")");
  if (saida > faturamento)
    recusar("A Data Movimento " + dataSaida + " maior que a Data do Faturamento " + dataFaturamento);
}

bool TF_eDoc::verificaSelecaoEnvio(const std::string& operacao) {
  data::Query& selecao = Q_NFeSelecionada;
  bool valido = true;
  if (selecao.IsEmpty()) {
    Aviso("Atenção! Selecione uma nota para prosseguir! ");
    valido = false;
  }
  if (operacao == "E" && selecao.RecordCount() > kMaximoNotasLote) {
    Aviso("Atenção! Envio não permitido, selecione no máximo 50 NFe´s");
    return false;
  }
  const std::string exigida = operacao == "E" ? "D" : "P";
  bool foraDaSituacao = false;
  for (selecao.First(); !selecao.Eof(); selecao.Next())
    if (selecao.FieldByName("SITUACAO").AsString() != exigida) foraDaSituacao = true;
  selecao.First();
  if (foraDaSituacao) {
    Aviso(operacao == "E" ? "Atenção! Somente é permitido enviar NFe em Digitação!\rUtilize o botão resolver caso "
                            "tenha NFe em Processamento."
                          : "Atenção! Somente é permitido resolver NFe em Processamento!\rUtilize o botão enviar caso "
                            "tenha NFe em Digitação.");
    valido = false;
  }
  if (operacao == "E" && formaEmissaoNFe().codigo != 1) {
    // The note carries the reason (its xJust), which the layout takes with 15 to 256 characters.
    const int motivo = Length(Trim(motivoContingencia()));
    if (motivo == 0) {
      Aviso("Atenção! Informe o motivo da Contingência para prosseguir! ");
      valido = false;
    } else if (motivo < 15 || motivo > 256) {
      Aviso("Atenção! O motivo da Contingência deve ter de 15 a 256 caracteres (informados: " + std::to_string(motivo) +
            ")! ");
      valido = false;
    }
  }
  return valido;
}

bool TF_eDoc::gerenciaEnvioNFe(data::Query& selecao) {
  if (reenviarSafeTracePendente(selecao)) return false;
  if (!verificaSelecaoEnvio("E")) return false;
  limparLog();
  // The card steps of the load lists' notes run around the batch; the selection (IN-list 1)
  // stays the one the user ticked.
  const bool romaneio = TabSheetRomaneio->TabVisible;
  TEnvioNFe envio;
  try {
    if (romaneio) {
      validarPreAutorizacoesSupplierPay();
      verificarVendasCartao();
    }
    TRetornoManager retorno;
    enviarLoteNFeSelecionadas(selecao, retorno, envio);
    if (romaneio) {
      enviarFaturamentoSupplierPay();
      solicitarBoletosSupplierPay();
      capturarVendasCartao();
    }
    exibirLog("", clBlack);
    gerenciarBoletosPosEnvio(selecionarNFe());
    remarcarSelecaoNFe(selecao);
    if (utilizaSistemaMonitoramento) enviarXMLViagemMonitoramento();
    if (utilizaIntegracaoSafeTrace) enviarXMLSafeTrace();
    // The load lists sent go to trip monitoring, where the MDF-e page (which hands them) is attached.
    if (fluxosMDFe.selecionar) enviarMonitoramentoViagem();
  } catch (const EAbort&) {
    remarcarSelecaoNFe(selecao);
    throw;
  } catch (const Exception& erro) {
    // The notes that stayed in processing are told before anything else is tried: what follows
    // may meet the same failure.
    const std::string aviso = AvisoNotasEmProcessamento(envio);
    exibirLog("", clRed);
    exibirLog(erro.what(), clRed);
    if (!aviso.empty()) exibirLog(aviso, clRed);
    // Without its database the send can do nothing more, and no step after it runs: the clerk is
    // shown which notes stayed in processing, as the error of the next step would hide them.
    const std::optional<std::string> falha = SemBanco(erro) ? std::optional<std::string>() : FalhaDoBanco();
    if (SemBanco(erro) || falha) {
      if (falha) exibirLog(*falha, clRed);
      if (!aviso.empty()) Aviso(aviso);
      return false;
    }
    remarcarSelecaoNFe(selecao);
  }
  return envio.loteEntregue;
}

// The number, series and key the database gave the note as it entered processing, copied into
// the selection row and the matching row of the current list.
void TF_eDoc::copiarNumeracao(data::Query& selecao, double id) {
  const TNumeracaoNFe numeracao = numeracaoNFe(id);
  auto copiar = [&](data::DataSet& lista) {
    lista.Edit();
    lista.FieldByName("NUMERO_DOCUMENTO").SetValue(numeracao.numero_documento);
    lista.FieldByName("SERIE").SetValue(numeracao.serie);
    lista.FieldByName("CHAVE_ACESSO").SetValue(numeracao.chave_acesso);
    lista.Post();
  };
  copiar(selecao);
  data::Query* atual = queryAtiva();
  if (atual != nullptr && atual != &selecao && atual->CanModify() && atual->Locate("ID_NOTA_FISCAL", Variant(id)))
    copiar(*atual);
}

void TF_eDoc::enviarLoteNFeSelecionadas(data::Query& selecao, TRetornoManager& retorno, TEnvioNFe& envio) {
  if (numeracaoAutomaticaNFe(edoc))
    throw Exception(
        "Atenção! Operação não permitida!\r    O ducumento NF-e está com numeração\r      automática ativa no "
        "ManagerEdoc.");
  if (TabSheetOrdemCompra->TabVisible) {
    bool saida = false, entrada = false;
    for (selecao.First(); !selecao.Eof(); selecao.Next())
      (selecao.FieldByName("TIPO_DOCUMENTO").AsInteger() == 1 ? saida : entrada) = true;
    if (saida && entrada) {
      MessageDlg("Por favor, selecione e envie primeiro a Nota de Entrada e depois a Nota de Devolução!", mtError,
                 {mbOK});
      Abort();
    }
  }

  exibirLog("Montando lote de envio NFe...", clBlack);
  StringList lote;
  const double numeroLote = gerarNumeroLoteNFe(lote);
  lote.Add("Formato=tx2");
  {
    // The notes enter processing with their numbers all together or not at all: a failure on
    // any note leaves the whole selection in typing, as it was, and no number taken. A note is
    // taken only while it is still in typing: another user who sent it since this selection was
    // read keeps it, and this send sends nothing (told once the transaction is undone).
    data::Transaction numeracao(selecao.GetDatabase());
    bool tomadas = true;
    for (selecao.First(); tomadas && !selecao.Eof(); selecao.Next()) {
      TNFe nfe;
      nfe.id_nota = selecao.FieldByName("ID_NOTA_FISCAL").AsInteger();
      if (selecao.FieldByName("FORMA_EMISSAO").AsInteger() == 1) gravarFormaEmissaoNFe(nfe);
      if (!tomarNFeParaEnvio(nfe.id_nota)) {
        tomadas = false;
        break;
      }
      validarRegraTransportadora(nfe.id_nota);
      copiarNumeracao(selecao, nfe.id_nota);
      MontarTX2NFe(nfe);
      lote.AddStrings(nfe.NFe);
      exibirLog("NFe " + selecao.FieldByName("NUMERO_DOCUMENTO").AsString() + " adicionado ao lote.", clBlack);
    }
    if (!tomadas) {
      numeracao.Rollback();
      MessageDlg(AvisoEnviadosPorOutroUsuario("NFe", true, NotasForaDeDigitacao(selecao), true), mtWarning, {mbOK});
      Abort();
    }
    // Committed before the batch leaves: a number the service may have received is never given
    // again.
    numeracao.Commit();
  }
  for (selecao.First(); !selecao.Eof(); selecao.Next())
    envio.emProcessamento.emplace_back(selecao.FieldByName("ID_NOTA_FISCAL").AsFloat(),
                                       selecao.FieldByName("NUMERO_DOCUMENTO").AsString());

  exibirLog("Enviando Lote...aguardando retorno da SEFAZ", clBlack);
  edoc.validaException(enviarLoteTX2(edoc, lote));
  envio.loteEntregue = true;
  exibirLog("Processando retorno...", clBlack);

  const std::string modo = nomeModoAtual();
  for (const std::string& linha : linhasRetorno(consultarLoteNFe(edoc, numeroLote))) {
    const std::string chave = ChaveDaLinha(linha);
    if (chave.empty() || !selecao.Locate("CHAVE_ACESSO", Variant(chave))) continue;
    TRetornoManager lido;
    const double id = selecao.FieldByName("ID_NOTA_FISCAL").AsFloat();
    TratarRetorno(id, chave, lido, false, modo, linha);
    AplicarRetornoNFe(lido, true);
    // An answer that moves the note on (applied above) takes it out of processing.
    if (lido.situacao == "A" || lido.situacao == "G" || lido.situacao == "C" || lido.situacao == "D")
      std::erase_if(envio.emProcessamento, [id](const auto& nota) { return nota.first == id; });
    exibirRetornoNFe(lido, "NFe", [this](const std::string& texto, TColor cor) { exibirLog(texto, cor); });
    retorno = lido;
  }
}

void TF_eDoc::EnviarLoteNFe(const std::string& id, const std::string& chave, TRetornoManager& retorno) {
  exibirLog("Envio NFe...", clBlack);
  StringList lote;
  const double numeroLote = gerarNumeroLoteNFe(lote);
  lote.Add("Formato=tx2");
  TNFe nfe;
  nfe.id_nota = static_cast<int>(StrToFloat(id));
  setarSituacaoNFeProcessamento(nfe.id_nota);
  MontarTX2NFe(nfe);
  lote.AddStrings(nfe.NFe);
  lote.Add("ignorarmodo=true");
  exibirLog("Enviando NFe...aguardando retorno da SEFAZ", clBlack);
  edoc.validaException(enviarLoteTX2(edoc, lote));
  exibirLog("Processando retorno...", clBlack);
  const std::vector<std::string> linhas = linhasRetorno(consultarLoteNFe(edoc, numeroLote));
  TratarRetorno(nfe.id_nota, chave, retorno, false, nomeModoAtual(), linhas.empty() ? std::string() : linhas.front());
  AplicarRetornoNFe(retorno, false);
  exibirRetornoNFe(retorno, "NFe", [this](const std::string& texto, TColor cor) { exibirLog(texto, cor); });
}

void TF_eDoc::AplicarRetornoNFe(const TRetornoManager& retorno, bool reenvio) {
  const double id = retorno.id_documento;
  if (retorno.situacao == "A") {
    // The authorisation and its XML are recorded together: a note is never authorised without
    // its XML. The XML is asked of the service first, with no transaction open.
    TRetornoManager autorizada = retorno;
    autorizada.xmlDestinatario = XmlAutorizado(edoc, retorno);
    data::Transaction autorizacao(data::DatabaseByName("Data_Base"));
    setarSituacaoNFeAutorizada(autorizada);
    gravarXMLNFe(autorizada);
    autorizacao.Commit();
  } else if (retorno.situacao == "G") {
    setarSituacaoNFeDenegada(id);
  } else if (retorno.situacao == "C") {
    setarSituacaoNFeCancelada(retorno.chaveAcesso, retorno.protocoloCancelamento, retorno.dataCancelamento, id);
  } else if (retorno.situacao == "P") {
    setarSituacaoNFeProcessamento(id);
    validarRegraTransportadora(id);
    if (retorno.EPEC && reenvio) {
      // The EPEC note leaves the service and goes again on its own, whatever the service's mode.
      descartarNFeManager(retorno.chaveAcesso);
      TRetornoManager reenviado;
      EnviarLoteNFe(FormatFloat("0", id), retorno.chaveAcesso, reenviado);
    }
  } else if (retorno.situacao == "D") {
    descartarNFeManager(retorno.chaveAcesso);
    setarSituacaoNFeDigitacao(id);
    setarFormaEmissaoNFe(id, 1, motivoContingencia());
  }
}

void TF_eDoc::gravarXMLNFe(const TRetornoManager& retorno) {
  gravarArquivoNFe(retorno.id_documento, XmlAutorizado(edoc, retorno));
}

void TF_eDoc::MontarTX2NFe(TNFe& nfe) {
  TContextoTX2NFe& contexto = montadorTX2.contexto;
  contexto.ambiente = lblAmbiente->Caption;
  // The service prints the DANFE on the user's stored printer only when the user prints through it
  // and picked one other than the first entry (the service's default).
  contexto.impressoraEdoc = impressoraPreferenciaTX2();
  contexto.exibirLog = [this](const std::string& texto, TColor cor) { exibirLog(texto, cor); };
  contexto.setarSituacaoNFeDigitacao = [](int id) { setarSituacaoNFeDigitacao(id); };
  montadorTX2.MontarTX2NFe(nfe);
}

TContextoRetorno TF_eDoc::contextoRetorno() {
  TContextoRetorno contexto;
  contexto.delimitador = edoc.delimitador();
  contexto.aba = TAbaRetorno::NFe;
  contexto.consultarDocumento = [this](const std::string& chave, TRetornoManager& retorno, double id) {
    consultarNFeManager(chave, retorno, id);
  };
  return contexto;
}

void TF_eDoc::TratarRetorno(double id, const std::string& chave, TRetornoManager& retorno, bool consultarNovamente,
                            const std::string& nomeModo, const std::string& linha) {
  TratarRetornoManager(id, chave, retorno, consultarNovamente, nomeModo, linha, contextoRetorno());
}

void TF_eDoc::remarcarSelecaoNFe(data::Query& selecao) {
  try {
    data::Query* atual = queryAtiva();
    if (atual == nullptr || !selecao.Active()) return;
    atual->Close();
    atual->Open();
    aplicarFormatos();
    for (selecao.First(); !selecao.Eof(); selecao.Next()) {
      if (!atual->Locate("ID_NOTA_FISCAL", selecao.FieldByName("ID_NOTA_FISCAL").Value())) continue;
      if (data::Field* sel = atual->FindField("SEL"); sel != nullptr && atual->CanModify()) {
        atual->Edit();
        sel->SetAsInteger(1);
        atual->Post();
      }
      if (TabSheetNFe->TabVisible && atual->FieldByName("SITUACAO").AsString() == "C") GroupCancelamento->Visible = true;
    }
  } catch (const Exception& erro) {
    exibirLog(erro.what(), clBlack);
  }
}

}  // namespace korva::edoc
