// The manager's cancellation of authorised NF-e (and service notes, NFS-e): the selection checks,
// the cancellation dialog, and per note the database cancellation and the service's request
// inside one transaction that is committed only when the service reports the note cancelled.
#include "edoc/dialogs/f_edoc_cancelamento.h"
#include "edoc/lifecycle/cancelamento_nao_gravado.h"
#include "edoc/lifecycle/nfe_requisicoes.h"
#include "edoc/lifecycle/nfe_situacao.h"
#include "edoc/manager/edoc_form.h"
#include "frame/korva_lookups.h"
#include "platform/base/datetime.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/database.h"
#include "platform/ui/dialogs.h"

namespace korva::edoc {

namespace {

constexpr int kFormaSCAN = 3;

std::string Zeros(const std::string& numero, size_t largura) {
  return numero.size() >= largura ? numero : std::string(largura - numero.size(), '0') + numero;
}

// The line of the cancellation request: the key and the justification, then the company's CNPJ
// and group. The justification is encoded so that a "&", "+", "%" or a line break in it reaches
// the service as typed instead of cutting or changing it.
std::vector<TCampoForm> CamposCancelamentoNFe(const std::string& chave, const std::string& justificativa,
                                              const std::string& cnpj, const std::string& grupo) {
  return {{"ChaveNota", chave, false},
          {"Justificativa", justificativa, true},
          {"CNPJ", cnpj, false},
          {"Grupo", grupo, false}};
}

}  // namespace

bool TF_eDoc::VerificaBO(int idNota) {
  data::Query query;
  query.SQL.SetText(
      "SELECT COUNT(*) quantidade\n"
      "  FROM korva_mat.nota_saida ns, korva_ven.boletim_ocorrencia_dev b, korva_ven.boletim_ocorrencia_dev_item i\n"
      " WHERE ns.id_nota_fiscal = :id_nota_fiscal\n"
      "   AND b.sequencial_pedido = ns.sequencial_pedido\n"
      "   AND i.id_boletim_ocorrencia_dev = b.id_boletim_ocorrencia_dev");
  query.ParamByName("id_nota_fiscal").SetAsInteger(idNota);
  query.Open();
  return query.FieldByName("QUANTIDADE").AsInteger() > 0;
}

void TF_eDoc::verificaSelecaoCancelamento(data::Query& selecao) {
  vValidaReimpressao = "0";
  std::string recusadas;
  int notas = 0;
  int notasSCAN = 0;
  for (selecao.First(); !selecao.Eof(); selecao.Next()) {
    if (VerificaBO(selecao.FieldByName("ID_NOTA_FISCAL").AsInteger())) {
      MessageDlg("Nota fiscal [" + Zeros(selecao.FieldByName("NUMERO_DOCUMENTO").AsString(), 8) + "] \r" +
                     "contem Ocorrencia de Devolução não podendo ser cancelada!",
                 mtInformation, {mbOK});
      continue;
    }
    if (selecao.FieldByName("SITUACAO").AsString() != "A") {
      if (!recusadas.empty()) recusadas += ",";
      recusadas += selecao.FieldByName("NUMERO_DOCUMENTO").AsString();
    }
    if (selecao.FieldByName("TIPO_DOCUMENTO").AsString() == "1") vValidaReimpressao = "1";
    if (selecao.FieldByName("FORMA_EMISSAO").AsInteger() == kFormaSCAN) ++notasSCAN;
    ++notas;
  }
  if (!recusadas.empty()) {
    MessageDlg("Não é permitido o cancelamento da(s) nota(s) " + recusadas +
                   " pois somente é permitido o cancelamento de notas fiscais Autorizadas! ",
               mtWarning, {mbOK});
    Abort();
  }
  if (notas == 0) {
    MessageDlg("Atenção! Selecione uma nota para prosseguir! ", mtWarning, {mbOK});
    Abort();
  }
  if (notasSCAN > 0 && formaEmissaoNFe().codigo != kFormaSCAN) {
    MessageDlg("Atenção! Para prosseguir altere o modo de emissão para SCAN, pois existe NFe selecionada transmitida em "
               "Contigência SCAN ",
               mtWarning, {mbOK});
    Abort();
  }
  if (V_ValidaSigSifApuracaoFechamentoAbate) {
    MessageDlg("Atenção! Operação não permitida, Data de Abate está fechada na Apuração do Mapa de Abate SIGSIF. Caso "
               "seja necessário reabra a apuração.!",
               mtWarning, {mbOK});
    Abort();
  }
  if (V_ExistGuiaRecolhimento) {
    MessageDlg("Atenção! Operação não permitida, Nota(s) de Entrada de Acerto selecionada(s) possui(em) Guia(s) de "
               "Recolhimento de ICMS vinculada(s). Deverá excluir todas as Guia Recolhimento ICMS Antes de prosseguir "
               "com o cancelamento.",
               mtWarning, {mbOK});
    Abort();
  }
}

void TF_eDoc::gerenciaCancelamento(data::Query& selecao) {
  Q_ParametrosVendas.Close();
  Q_ParametrosVendas.ParamByName("codigo_empresa")
      .SetValue(Q_Parametros.Active() && !Q_Parametros.IsEmpty() ? Q_Parametros.FieldByName("CODIGO_EMPRESA").AsVariant()
                                                                 : Variant(empresaAtiva()));
  Q_ParametrosVendas.Open();
  // The facade created the dialog (owner this manager) before the run.
  TF_eDocCancelamento* dialogo = F_eDocCancelamento;
  if (dialogo == nullptr) throw Exception("O diálogo de cancelamento não foi criado.");
  dialogo->MemoJustificativaCancelamento->SetText("");
  dialogo->validaReimpressao(vValidaReimpressao);
  dialogo->ShowModal();
  if (!cancelamento.cancelamento_nota) return;
  const bool servico = Q_ParametrosVendas.IsEmpty() || Q_ParametrosVendas.FieldByName("UTILIZA_NFE").AsInteger() != 0;
  for (selecao.First(); !selecao.Eof(); selecao.Next()) {
    const double id = selecao.FieldByName("ID_NOTA_FISCAL").AsFloat();
    if (servico) {
      cancelarNFeManager(selecao.FieldByName("CHAVE_ACESSO").AsString(), id);
    } else {
      cancelarNotaFormulario(id);
    }
  }
  remarcarSelecaoNFe(selecao);
}

void TF_eDoc::cancelarNFeManager(const std::string& chave, double id) {
  const TDadosCancelamentoNota nota = dadosCancelamentoNota(id);
  if (nota.situacao != "A") {
    MessageDlg("Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação \"Autorizada\"!", mtWarning,
               {mbOK});
    return;
  }
  if (const auto& vinculado = Servicos().situacaoMDFeVinculado) {
    const std::string situacaoMDFe = vinculado(*this, id);
    if (!situacaoMDFe.empty()) {
      MessageDlg("Atenção! A Nota Fiscal não poderá ser cancelada pois está ligada a um MDFe que está com a situação \"" +
                     situacaoMDFe + "\"!",
                 mtWarning, {mbOK});
      return;
    }
  }
  vRetornoCancelamento.clear();
  if (!cancelamento.cancelamento_nota) return;

  // The note keeps its state until the service has answered: a refused cancellation leaves it
  // authorised, as the authority holds it. Only once the request left without an answer that
  // says what became of it, or the service cancelled it and recording that failed, does it wait
  // in processing, and the clerk is told to resolve it.
  data::Database& database = data::DatabaseByName("Data_Base");
  const bool propria = !database.InTransaction();
  bool enviada = false;
  bool respondida = false;
  try {
    exibirLog("Configurando Cancelamento...", clBlack);
    if (propria) database.StartTransaction();
    // Read again under the write lock: another clerk may have cancelled the note meanwhile.
    if (dadosCancelamentoNota(id).situacao != "A") {
      if (propria && database.InTransaction()) database.Rollback();
      MessageDlg("Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação \"Autorizada\"!",
                 mtWarning, {mbOK});
      return;
    }
    registrarCancelamentoNFe(id, nota.data_cancelamento_nfe);
    TRetornoManager retorno;
    exibirLog("Carregando dados Cancelamento...", clBlack);
    exibirLog("Recebendo Retorno...", clBlack);
    const bool nfse = abaNFSeAtiva();
    const std::string endereco = edoc.ServerURL() + (nfse ? "/ManagerAPIWeb/nfse/cancela" : "/ManagerAPIWeb/nfe/cancela");
    std::vector<TCampoForm> campos;
    if (nfse) {
      campos.push_back({"NomeCidade", Q_Parametros.FieldByName("CIDADE").AsString(), false});
      campos.push_back({"SerieRPS", nota.serie.AsString(), false});
      campos.push_back({"NumRPS", nota.numero_documento.AsString(), false});
      campos.push_back({"IDIntegracao", FormatFloat("0", id), false});
      campos.push_back({"CNPJ", edoc.cnpj(), false});
      campos.push_back({"Grupo", Q_Parametros.FieldByName("EDOC_GRUPO").AsString(), false});
    } else {
      campos = CamposCancelamentoNFe(chave, cancelamento.justificativa, edoc.cnpj(),
                                     Q_Parametros.FieldByName("EDOC_GRUPO").AsString());
    }
    std::string resposta;
    try {
      resposta = edoc.Post(endereco, campos);
    } catch (const net::ENetError& falha) {
      enviada = PedidoPodeTerChegado(falha);
      throw;
    }
    enviada = true;
    edoc.validaException(resposta);
    respondida = true;
    validaRetornoCancelamento(resposta, chave, retorno, id);
    if (nfse) {
      // The city hall answers no consultable cancellation: a request that raised nothing stands.
      retorno.situacao = "C";
      retorno.protocoloCancelamento.clear();
      retorno.dataCancelamento = DateToStr(DataServidor());
      vRetornoCancelamento = "Cancelamento de NFSe feito com sucesso!";
    }
    if (retorno.situacao != "C") {
      if (propria && database.InTransaction()) database.Rollback();
      exibirLog("", clGreen);
    } else {
      if (propria && database.InTransaction()) database.Commit();
      if (!nfse) {
        setarSituacaoNFeCancelada(chave, retorno.protocoloCancelamento, retorno.dataCancelamento, id);
        cancelarFaturamentoSupplierPay(id);
      }
      exibirLog("", clGreen);
    }
    exibirLog(vRetornoCancelamento, clGreen);
    vRetornoCancelamento.clear();
  } catch (const Exception& erro) {
    // Undone before the box is shown: no other user waits while this one reads it.
    if (propria && database.InTransaction()) database.Rollback();
    if (enviada && (respondida || dynamic_cast<const net::ENetError*>(&erro) != nullptr)) {
      emProcessamentoAposCancelamento(id, erro.what());
    } else if (utilizaNFe()) {
      MessageBox("Ocorreu um erro durante o cancelamento da NFe.\rVerifique a mensagem destacada em vermelho no campo "
                 "\"Progresso\" !",
                 Caption, MB_OK + MB_ICONERROR);
    } else {
      MessageBox(std::string("Ocorreu um erro durante o cancelamento da NFe.\rSegue abaixo o erro retornado.\r") +
                     erro.what(),
                 Caption, MB_OK + MB_ICONERROR);
    }
    throw Exception(erro.what());
  }
}

void TF_eDoc::emProcessamentoAposCancelamento(double id, const std::string& erro) {
  // Only a note still authorised goes to processing: one whose cancellation was already
  // committed keeps it.
  std::string situacao = "A nota ficou em processamento";
  try {
    data::Query processamento;
    processamento.SQL.SetText(
        "UPDATE korva_nfe.nota_fiscal SET situacao = 'P', usuario_transmissao = TRIM(USER)\n"
        " WHERE id_nota_fiscal = :id_nota_fiscal AND situacao = 'A'");
    processamento.ParamByName("id_nota_fiscal").SetAsFloat(id);
    processamento.ExecSQL();
    if (processamento.RowsAffected() == 0)
      situacao = "A nota ficou na situação \"" + dadosCancelamentoNota(id).situacao + "\"";
  } catch (const Exception& falha) {
    situacao = std::string("Não foi possível colocar a nota em processamento (") + falha.what() + ")";
  }
  MessageBox(AvisoCancelamentoNaoGravado("NFe", situacao, erro), Caption, MB_OK + MB_ICONERROR);
}

void TF_eDoc::validaRetornoCancelamento(const std::string& retorno, const std::string& chave,
                                        TRetornoManager& resultado, double id) {
  const std::string& delimitador = edoc.delimitador();
  size_t posicao = delimitador.empty() ? std::string::npos : retorno.find(delimitador);
  if (posicao != std::string::npos) posicao = retorno.find(delimitador, posicao + delimitador.size());
  vRetornoCancelamento = posicao == std::string::npos ? std::string() : Trim(retorno.substr(posicao + delimitador.size()));
  consultarNFeManager(chave, resultado, id);
}

}  // namespace korva::edoc
