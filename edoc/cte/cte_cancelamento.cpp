// The cancellation of authorised CT-e at the document service and in the database, and the
// recording of a cancellation learned from a service answer.
#include "edoc/cte/cte_requisicoes.h"
#include "edoc/cte/cte_situacao.h"
#include "edoc/cte/gerenciador_cte.h"
#include "edoc/dialogs/f_edoc_cancelamento.h"
#include "edoc/lifecycle/cancelamento_nao_gravado.h"
#include "edoc/lifecycle/nfe_requisicoes.h"
#include "edoc/manager/edoc_form.h"
#include "platform/base/text.h"
#include "platform/data/database.h"
#include "platform/ui/dialogs.h"

namespace korva::edoc {

namespace {

constexpr const char* kJustificativaPadrao = "Erro na Digitação da Nota Fiscal";

void Aviso(const std::string& texto) { MessageDlg(texto, mtWarning, {mbOK}); }

// The situation of the first manifest carrying the CT-e when that manifest is neither in typing
// nor cancelled; "" otherwise.
std::string SituacaoMDFeVinculado(double idCte) {
  data::Query Q_MDFeDocumentos;
  Q_MDFeDocumentos.SQL.SetText(
      "SELECT m.situacao_mdfe situacao, DECODE(m.situacao_mdfe, 'D', 'Digitação', 'P', 'Processamento', "
      "'A', 'Autorizada', 'E', 'Encerrada', 'C', 'Cancelada', 'G', 'Denegada', m.situacao_mdfe) descricao_situacao "
      "FROM korva_fis.mdfe_documento d, korva_fis.mdfe m WHERE d.id_cte = :id_cte AND m.id_mdfe = d.id_mdfe "
      "ORDER BY d.id_mdfe_documento");
  Q_MDFeDocumentos.ParamByName("id_cte").SetValue(Variant(idCte));
  Q_MDFeDocumentos.Open();
  if (Q_MDFeDocumentos.IsEmpty()) return "";
  const std::string situacao = Q_MDFeDocumentos.FieldByName("SITUACAO").AsString();
  if (situacao == "D" || situacao == "C") return "";
  return Q_MDFeDocumentos.FieldByName("DESCRICAO_SITUACAO").AsString();
}

// A receivable of the CT-e already received, in part or whole.
bool TituloRecebido(double idCte) {
  data::Query titulos;
  titulos.SQL.SetText(
      "SELECT COUNT(*) FROM korva_fis.cte_titulo_receber t WHERE t.id_cte = :id_cte "
      "AND korva_fin.pkg_titulo_receber.valor_recebido_todos(t.sequencial_titulo_receber) > 0");
  titulos.ParamByName("id_cte").SetValue(Variant(idCte));
  titulos.Open();
  return titulos.Fields(0).AsInteger() > 0;
}

}  // namespace

void TGerenciadorCTe::verificaSelecaoCancelamentoCTe(data::Query& selecao) {
  vValidaReimpressaoCTe = "0";
  std::string numeros;
  int linhas = 0, scan = 0;
  for (selecao.First(); !selecao.Eof(); selecao.Next()) {
    ++linhas;
    if (selecao.FieldByName("SITUACAO").AsString() != "A")
      numeros += (numeros.empty() ? "" : ",") + selecao.FieldByName("NUMERO_DOCUMENTO").AsString();
    if (selecao.FieldByName("FORMA_EMISSAO").AsInteger() == 3) ++scan;
  }
  selecao.First();
  if (!numeros.empty()) {
    Aviso("Não é permitido o cancelamento da(s) CTe(s) " + numeros +
          " pois somente é permitido o cancelamento de CTe Autorizadas! ");
    Abort();
  }
  if (linhas == 0) {
    Aviso("Atenção! Selecione uma CTe para prosseguir! ");
    Abort();
  }
  if (scan > 0 && form.formaEmissaoNFe().codigo != 3) {
    Aviso("Atenção! Para prosseguir altere o modo de emissão para SCAN, pois existe CTe selecionada transmitida em "
          "Contigência SCAN ");
    Abort();
  }
}

void TGerenciadorCTe::gerenciaCancelamentoCTe(data::Query& selecao) {
  TF_eDocCancelamento* dialogo = F_eDocCancelamento;
  if (dialogo == nullptr) throw Exception("O diálogo de cancelamento não foi criado.");
  dialogo->MemoJustificativaCancelamento->SetText("");
  dialogo->validaReimpressao(vValidaReimpressaoCTe);
  dialogo->ShowModal();
  if (!form.cancelamento.cancelamento_nota) return;
  consultarStatusCTe();
  for (selecao.First(); !selecao.Eof(); selecao.Next()) cancelarCTeManager(selecao.FieldByName("ID_CTE").AsFloat());
  remarcarSelecaoCTe(selecao);
}

void TGerenciadorCTe::cancelarCTeManager(double id) {
  Q_CancelamentoCTe.Close();
  Q_CancelamentoCTe.ParamByName("id_cte").SetValue(Variant(id));
  Q_CancelamentoCTe.Open();
  if (Q_CancelamentoCTe.IsEmpty() || Q_CancelamentoCTe.FieldByName("SITUACAO").AsString() != "A") {
    Aviso("Atenção! Somente é permitido cancelar uma CTe na situação \"Autorizada\"!");
    return;
  }
  const std::string manifesto = SituacaoMDFeVinculado(id);
  if (!manifesto.empty()) {
    Aviso("Atenção! O CTe não poderá ser cancelado pois está ligado a um MDFe que está com a situação \"" + manifesto +
          "\"!");
    return;
  }
  if (TituloRecebido(id)) {
    Aviso("Atenção! O CTe não poderá ser cancelado pois existe titulo receber baixado. Por favor cancele a baixa do "
          "Titulo se quiser continuar o Cancelamento!\"");
    return;
  }
  const std::string chave = Q_CancelamentoCTe.FieldByName("CHAVE_ACESSO").AsString();
  const std::string cnpj = Q_CancelamentoCTe.FieldByName("CNPJ").AsString();
  const std::string fuso = Q_CancelamentoCTe.FieldByName("FUSO").AsString();
  const std::string dataCancelamento = Q_CancelamentoCTe.FieldByName("DATA_CANCELAMENTO_CTE").AsString();
  const bool foraDoSistema = Q_CancelamentoCTe.FieldByName("DOCUMENTO_EMITIDO_FORA_SISTEMA").AsInteger() != 0;
  std::string justificativa = form.cancelamento.justificativa;
  if (Trim(justificativa).empty())
    justificativa = Q_CancelamentoCTe.FieldByName("JUSTIFICATIVA_CANCELAMENTO").IsNull()
                        ? kJustificativaPadrao
                        : Q_CancelamentoCTe.FieldByName("JUSTIFICATIVA_CANCELAMENTO").AsString();

  setarSituacaoCTeProcessamento(id);
  vRetornoCancelamentoCTe.clear();
  form.exibirLog("Configurando Cancelamento...", clBlack);
  data::Database& database = Q_CancelamentoCTe.GetDatabase();
  const bool propria = !database.InTransaction();
  if (propria) database.StartTransaction();
  // Set once the request may have reached the service, and the status it answered.
  bool enviada = false;
  std::string cStat;
  try {
    cancelarCTeBanco(id, dataCancelamento);
    if (foraDoSistema) {
      // A CT-e issued by another system never reached the service: its cancellation is the
      // database's alone, made permanent here.
      if (propria) database.Commit();
      form.exibirLog("CTe cancelada no sistema (emitida fora do sistema).", clGreen);
      return;
    }
    form.exibirLog("Carregando dados Cancelamento...", clBlack);
    form.exibirLog("Recebendo Retorno...", clBlack);
    std::string resposta;
    try {
      resposta = cancelarChaveCTe(form.edoc, chave, justificativa, fuso, cnpj,
                                  form.Q_Parametros.FieldByName("edoc_grupo").AsString());
    } catch (const net::ENetError& falha) {
      enviada = PedidoPodeTerChegado(falha);
      throw;
    }
    form.edoc.validaException(resposta);
    validaRetornoCancelamentoCTe(resposta, cStat, id);
    if (cStat == "101" || cStat == "135") {
      if (database.InTransaction()) database.Commit();
      setarSituacaoCTeCancelado(chave, "N", id);
    }
  } catch (const Exception& erro) {
    // Undone before the box is shown: no other user waits while this one reads it.
    if (propria && database.InTransaction()) database.Rollback();
    // The service cancelled the CT-e (or may have) but the system did not record it: it stays in
    // processing, and the clerk is told how to record it.
    if (cStat == "101" || cStat == "135" || enviada)
      MessageDlg(AvisoCancelamentoNaoGravado("CTe", "A CTe ficou em processamento", erro.what()), mtError, {mbOK});
    else
      MessageDlg("Ocorreu um erro durante o cancelamento da CTe.\rVerifique a mensagem destacada em vermelho no campo "
                 "\"Progresso\" !\r" +
                     OrientacaoEmProcessamento("A CTe ficou em processamento"),
                 mtError, {mbOK});
    throw Exception(erro.what());
  }
}

void TGerenciadorCTe::validaRetornoCancelamentoCTe(const std::string& retorno, std::string& cStat, double id) {
  const std::string& d = form.edoc.delimitador();
  std::string resto = retorno;
  auto campo = [&]() {
    const size_t posicao = d.empty() ? std::string::npos : resto.find(d);
    if (posicao == std::string::npos) return std::string();
    std::string valor = resto.substr(0, posicao);
    resto.erase(0, posicao + d.size());
    return valor;
  };
  const std::string protocolo = campo();
  cStat = campo();
  vRetornoCancelamentoCTe = resto;
  if (cStat != "101" && cStat != "135") throw Exception(resto);
  std::string justificativa = form.cancelamento.justificativa;
  if (Trim(justificativa).empty()) justificativa = Q_CancelamentoCTe.FieldByName("JUSTIFICATIVA_CANCELAMENTO").AsString();
  if (Trim(justificativa).empty()) justificativa = kJustificativaPadrao;
  gravarProtocoloCancelamentoCTe(id, protocolo, justificativa);
  form.exibirLog("", clGreen);
  form.exibirLog(resto, clGreen);
}

std::string TGerenciadorCTe::buscarXMLCancelamentoCTe(const std::string& chave) {
  try {
    const std::string resposta = xmlCancelamentoCTe(form.edoc, chave);
    form.edoc.validaException(resposta);
    std::string xml = Copy(resposta, 10);
    const std::string fim = "</procEventoCTe>";
    const size_t posicao = xml.find(fim);
    return posicao == std::string::npos ? xml : xml.substr(0, posicao + fim.size());
  } catch (const Exception&) {
    return "";
  }
}

void TGerenciadorCTe::setarSituacaoCTeCancelado(const std::string& chave, const std::string& tipo, double id) {
  TRetornoManager consulta;
  std::string dataCancelamento;
  try {
    consultarCTeManager(chave, consulta, id);
    dataCancelamento = consulta.dataCancelamento;
  } catch (const Exception& erro) {
    throw Exception(std::string("Problemas ao setar a CTe Cancelado\r") + erro.what());
  }
  registrarCancelamentoCTe(id, buscarXMLCancelamentoCTe(chave), dataCancelamento, tipo);
}

}  // namespace korva::edoc
