// The e-mail of authorised or cancelled service notes sent again by the document service to the
// recipients' billing addresses.
#include "edoc/manager/edoc_form.h"
#include "edoc/nfse/gerenciador_nfse.h"
#include "platform/base/text.h"
#include "platform/net/url_encoder.h"
#include "platform/ui/dialogs.h"

namespace korva::edoc {

namespace {

// Lines "name=value" joined by CR LF, the whole text passed through the URL encoder.
std::string CorpoCodificado(const std::vector<std::pair<std::string, std::string>>& campos) {
  std::string texto;
  for (const auto& [nome, valor] : campos) {
    if (!texto.empty()) texto += "\r\n";
    texto += nome + "=" + valor;
  }
  return net::UrlEncode(texto);
}

}  // namespace

void TGerenciadorNFSe::verificaSelecaoReenviarEmailNFSe(data::Query& selecionadas) {
  int notas = 0;
  std::string recusadas;
  // The walk starts at the query's current row.
  for (; !selecionadas.Eof(); selecionadas.Next()) {
    ++notas;
    const std::string situacao = selecionadas.FieldByName("SITUACAO").AsString();
    if (!situacao.empty() && (situacao[0] == 'A' || situacao[0] == 'C')) continue;
    recusadas += (recusadas.empty() ? "" : ",") + selecionadas.FieldByName("NUMERO_DOCUMENTO").AsString();
  }
  if (!recusadas.empty()) {
    MessageDlg("Para a(s) NFSe(s) " + recusadas +
                   " selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de NFSes "
                   "Autorizadas ou Canceladas! ",
               mtWarning, {mbOK});
    Abort();
  }
  if (notas == 0) {
    MessageDlg("Atenção! Selecione uma NFS-e para prosseguir! ", mtWarning, {mbOK});
    Abort();
  }
}

void TGerenciadorNFSe::gerenciaReenvioemailsNFSe(data::Query& selecionadas) {
  verificaSelecaoReenviarEmailNFSe(selecionadas);
  if (MessageDlg("Deseja reenviar o email da NFS-e?", mtConfirmation, mbYesNo) != mrYes) return;
  form.limparLog();
  TBotoesEdocDesabilitados botoes(form);
  for (selecionadas.First(); !selecionadas.Eof(); selecionadas.Next())
    enviarEmailNFSe(selecionadas.FieldByName("ID_NOTA_FISCAL").AsFloat(), selecionadas.FieldByName("NOME_DEST").AsString(),
                    selecionadas.FieldByName("NUMERO_DOCUMENTO").AsString(),
                    selecionadas.FieldByName("ID_ENTIDADE_DEST").Value());
}

void TGerenciadorNFSe::gerenciaEnvioemailsNFSe(data::Query& notas) {
  TBotoesEdocDesabilitados botoes(form);
  for (notas.First(); !notas.Eof(); notas.Next())
    enviarEmailNFSe(notas.FieldByName("ID_NOTA_FISCAL").AsFloat(), notas.FieldByName("NOME_DEST").AsString(),
                    notas.FieldByName("NUMERO_DOCUMENTO").AsString(), notas.FieldByName("ID_ENTIDADE_DEST").Value());
}

void TGerenciadorNFSe::enviarEmailNFSe(double id, const std::string& nomeDestinatario, const std::string& numero,
                                       const Variant& idEntidade) {
  try {
    const std::string assunto = "Envio de Nota de Serviço Eletronica - " + numero;
    const std::string texto = "Segue em anexo o XML e o PDF da Nota de Servico Eletronica, numero documento: " + numero;
    form.exibirLog("Configurando envio de email...", clBlack);
    form.exibirLog("Carregando parâmetros...", clBlack);
    data::Query& enderecos = form.Q_email;
    enderecos.Close();
    enderecos.ParamByName("id_entidade").SetValue(idEntidade);
    enderecos.Open();
    if (enderecos.IsEmpty())
      form.exibirLog("Não existe email cadastrado para destinatário: " + nomeDestinatario + ", nota :" + numero, clRed);
    for (enderecos.First(); !enderecos.Eof(); enderecos.Next()) {
      const std::string corpo = CorpoCodificado({{"EmailTomador", enderecos.FieldByName("EMAIL").AsString()},
                                                 {"Handle", handleNFSe(id)},
                                                 {"CNPJ", form.edoc.cnpj()},
                                                 {"NomeCidade", cidadeServico()},
                                                 {"Assunto", assunto},
                                                 {"Texto", texto}});
      form.exibirLog("Enviando email...", clBlack);
      const std::string resposta = form.edoc.PostTexto(form.edoc.ServerURL() + "/ManagerAPIWeb/nfse/email", corpo);
      form.exibirLog("Recuperando retorno...", clBlack);
      form.edoc.validaException(resposta);
      form.exibirLog(Trim(resposta) + "! Nota: " + numero + " ! Destinatário :" + nomeDestinatario, clGreen);
    }
  } catch (const EAbort&) {
    throw;
  } catch (const Exception& erro) {
    form.habilitaBotoesEdoc(true, true);
    form.exibirLog(erro.what(), clRed);
  }
}

}  // namespace korva::edoc
