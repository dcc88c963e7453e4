// XML export of CT-e to a folder and the re-send of CT-e e-mails through the document service.
#include <fstream>

#include "edoc/cte/cte_requisicoes.h"
#include "edoc/cte/gerenciador_cte.h"
#include "edoc/manager/edoc_form.h"
#include "platform/base/file_writes.h"
#include "platform/base/string_list.h"
#include "platform/base/text.h"
#include "platform/net/url_encoder.h"
#include "platform/os/folders.h"
#include "platform/ui/dialogs.h"

namespace korva::edoc {

namespace {

// The numbers of the selected CT-e that are neither authorised nor cancelled, joined by ",";
// raises after `aviso` (and after the empty-selection warning when there is none).
void VerificarAutorizadasOuCanceladas(data::Query& selecao, const std::string& inicio, const std::string& fim) {
  std::string numeros;
  for (selecao.First(); !selecao.Eof(); selecao.Next()) {
    const std::string situacao = selecao.FieldByName("SITUACAO").AsString();
    if (!StartsStr("A", situacao) && !StartsStr("C", situacao))
      numeros += (numeros.empty() ? "" : ",") + selecao.FieldByName("NUMERO_DOCUMENTO").AsString();
  }
  if (!numeros.empty()) {
    MessageDlg(inicio + numeros + fim, mtWarning, {mbOK});
    Abort();
  }
  if (selecao.IsEmpty()) {
    MessageDlg("Atenção! Selecione uma CTe para prosseguir! ", mtWarning, {mbOK});
    Abort();
  }
  selecao.First();
}

}  // namespace

void TGerenciadorCTe::verificaSelecaoExportaXMLCTe(data::Query& selecao) {
  VerificarAutorizadasOuCanceladas(
      selecao, "A(s) CTe(s) ",
      " selecionada(s) não podem ser exportadas! Somente é permitido exportar XML de CTes Autorizadas ou Canceladas! ");
}

void TGerenciadorCTe::exportarXMLCTe(const std::string& chave, const std::string& pasta) {
  try {
    form.exibirLog("Recuperando XML", clBlack);
    if (!form.Q_Parametros.Active()) form.Q_Parametros.Open();
    const std::string xml = xmlExportacaoCTe(form.edoc, form.Q_Parametros.FieldByName("edoc_grupo").AsString(),
                                             form.Q_Parametros.FieldByName("cnpj").AsString(), chave);
    form.edoc.validaException(xml);
    const std::string arquivo = os::SafeJoin(pasta, chaveCTeSegura(chave) + ".xml");
    WriteWholeFile(arquivo, xml, "Não foi possível gravar o arquivo " + arquivo);
  } catch (const Exception& erro) {
    MessageDlg(std::string("Problemas ao exportar XML!\r") + erro.what(), mtError, {mbOK});
    form.habilitaBotoesEdoc(true, false);
    throw Exception(std::string("Problemas ao exportar XML!\r") + erro.what());
  }
}

void TGerenciadorCTe::verificaSelecaoReenviarEmailCTe(data::Query& selecao) {
  VerificarAutorizadasOuCanceladas(selecao, "Para a(s) cte(s) ",
                                   " selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail "
                                   "de CTes Autorizadas ou Canceladas! ");
}

void TGerenciadorCTe::gerenciaReenvioEmailsCte(data::Query& selecao) {
  static const char* const kPapeis[] = {"REMETENTE", "EXPEDIDOR", "RECEBEDOR", "DESTINATARIO", "TOMADOR"};
  for (selecao.First(); !selecao.Eof(); selecao.Next()) {
    const int papel = selecao.FieldByName("TOMADOR_PAPEL").IsNull() ? -1 : selecao.FieldByName("TOMADOR_PAPEL").AsInteger();
    Variant id(0);
    std::string nome;
    if (papel >= 0 && papel <= 4) {
      id = selecao.FieldByName(std::string(kPapeis[papel]) + "_ID_ENTIDADE").AsVariant();
      nome = selecao.FieldByName(std::string(kPapeis[papel]) + "_RAZAO_SOCIAL").AsString();
    }
    enviarEmailCTe(selecao.FieldByName("CHAVE_ACESSO").AsString(), nome,
                   selecao.FieldByName("NUMERO_DOCUMENTO").AsString(), id);
  }
}

void TGerenciadorCTe::enviarEmailCTe(const std::string& chave, const std::string& nome, const std::string& numero,
                                     const Variant& idEntidade) {
  try {
    const std::string assunto = "Envio de Conhecimento Transporte Eletrônico CT-e: " + numero;
    const std::string texto = "Segue em anexo o XML e o PDF do Conhecimento Transporte Eletrônico";
    form.exibirLog("Configurando envio de email...", clBlack);
    form.exibirLog("Carregando parâmetros...", clBlack);
    data::Query Q_email;
    Q_email.Name = "Q_email";
    Q_email.SQL.SetText(
        "SELECT email FROM korva_ven.entidade_email WHERE id_entidade = :id_entidade AND tipo_mail = 'FA' "
        "ORDER BY id_entidade_email");
    Q_email.ParamByName("id_entidade").SetValue(idEntidade);
    Q_email.Open();
    if (Q_email.IsEmpty()) {
      form.exibirLog("Não existe email cadastrado para destinatário: " + nome + ", cte :" + numero, clRed);
      return;
    }
    for (Q_email.First(); !Q_email.Eof(); Q_email.Next()) {
      StringList campos;
      campos.Add("EmailDestinatario=" + Q_email.FieldByName("email").AsString());
      campos.Add("ChaveNota=" + chave);
      campos.Add("EmailCCo=");
      campos.Add("EmailCC=");
      campos.Add("Assunto=" + assunto);
      campos.Add("Texto=" + texto);
      campos.Add("AnexaPDF=1");
      form.exibirLog("Enviando email...", clBlack);
      const std::string resposta = enviarEmailChaveCTe(form.edoc, net::UrlEncode(campos.Text()));
      form.exibirLog("Recuperando retorno...", clBlack);
      form.edoc.validaException(resposta);
      form.exibirLog(resposta + "! CTe: " + numero + " ! Destinatário :" + nome, clGreen);
    }
  } catch (const Exception& erro) {
    form.habilitaBotoesEdoc(true, false);
    form.exibirLog(erro.what(), clRed);
  }
}

}  // namespace korva::edoc
