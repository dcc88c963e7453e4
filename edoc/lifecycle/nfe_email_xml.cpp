// After authorisation (or cancellation): the NF-e e-mail the document service sends again to the
// customer's billing addresses, and the XML of the notes saved into a folder.
#include <fstream>
#include <functional>
#include <sstream>

#include "edoc/lifecycle/nfe_requisicoes.h"
#include "edoc/lifecycle/nfe_situacao.h"
#include "edoc/manager/edoc_form.h"
#include "platform/base/datetime.h"
#include "platform/base/file_writes.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/net/url_encoder.h"
#include "platform/os/folders.h"
#include "platform/ui/dialogs.h"

namespace korva::edoc {

namespace {

// A note may be mailed or exported once authorised or cancelled.
bool AutorizadaOuCancelada(const std::string& situacao) {
  return !situacao.empty() && (situacao[0] == 'A' || situacao[0] == 'C');
}

// Aborts after a warning when a note of the selection is neither authorised nor cancelled (the
// message names the numbers they have, joined by ","), or when nothing is selected. The refused
// notes are counted: a note never sent has no number, and is refused all the same.
void VerificaAutorizadasOuCanceladas(data::Query& selecao,
                                     const std::function<std::string(const std::string& recusadas)>& mensagem) {
  int notas = 0;
  int recusadas = 0;
  std::string numeros;
  for (selecao.First(); !selecao.Eof(); selecao.Next()) {
    ++notas;
    if (AutorizadaOuCancelada(selecao.FieldByName("SITUACAO").AsString())) continue;
    ++recusadas;
    const std::string numero = selecao.FieldByName("NUMERO_DOCUMENTO").AsString();
    if (numero.empty()) continue;
    if (!numeros.empty()) numeros += ",";
    numeros += numero;
  }
  if (recusadas > 0) {
    MessageDlg(mensagem(numeros), mtWarning, {mbOK});
    Abort();
  }
  if (notas == 0) {
    MessageDlg("Atenção! Selecione uma nota para prosseguir! ", mtWarning, {mbOK});
    Abort();
  }
}

// Lines "name=value" joined by CR LF, the whole text passed through the URL encoder: the body the
// service's e-mail and export requests read.
std::string CorpoCodificado(const std::vector<std::pair<std::string, std::string>>& campos) {
  std::string texto;
  for (const auto& [nome, valor] : campos) {
    if (!texto.empty()) texto += "\r\n";
    texto += nome + "=" + valor;
  }
  return net::UrlEncode(texto);
}

std::string LerArquivo(const std::string& caminho) {
  std::ifstream entrada(caminho, std::ios::binary);
  std::ostringstream texto;
  texto << entrada.rdbuf();
  return texto.str();
}

void GravarArquivo(const std::string& caminho, const std::string& texto) {
  WriteWholeFile(caminho, texto, "Não foi possível gravar o arquivo " + caminho);
}

}  // namespace

void TF_eDoc::verificaSelecaoReenviarEmail(data::Query& selecao) {
  VerificaAutorizadasOuCanceladas(selecao, [](const std::string& recusadas) {
    return "Para a(s) nota(s) " + recusadas +
           " selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de notas fiscais "
           "Autorizadas ou Canceladas! ";
  });
}

void TF_eDoc::verificaSelecaoExportaXml(data::Query& selecao) {
  VerificaAutorizadasOuCanceladas(selecao, [](const std::string& recusadas) {
    return "A(s) nota(s) " + recusadas +
           " selecionada(s) não podem ser exportadas! Somente é permitido exportar XML de notas fiscais Autorizadas "
           "ou Canceladas! ";
  });
}

void TF_eDoc::gerenciaReenvioemails(data::Query& selecao) {
  for (selecao.First(); !selecao.Eof(); selecao.Next())
    enviarEmailNFe(selecao.FieldByName("CHAVE_ACESSO").AsString(), selecao.FieldByName("NOME_DEST").AsString(),
                   selecao.FieldByName("NUMERO_DOCUMENTO").AsString(), selecao.FieldByName("ID_ENTIDADE_DEST").Value());
}

void TF_eDoc::enviarEmailNFe(const std::string& chave, const std::string& nomeDestinatario, const std::string& numero,
                             const Variant& idEntidade) {
  try {
    exibirLog("Configurando envio de email...", clBlack);
    exibirLog("Carregando parâmetros...", clBlack);
    Q_email.Close();
    Q_email.ParamByName("id_entidade").SetValue(idEntidade);
    Q_email.Open();
    if (Q_email.IsEmpty())
      exibirLog("Não  existe email cadastrado para destinatário: " + nomeDestinatario + ", nota :" + numero, clRed);
    for (Q_email.First(); !Q_email.Eof(); Q_email.Next()) {
      // The copy fields are set empty, which leaves them out of the list.
      const std::string corpo =
          CorpoCodificado({{"EmailDestinatario", Q_email.FieldByName("EMAIL").AsString()},
                           {"ChaveNota", chave},
                           {"Assunto", "NOTA FISCAL ELETRÔNICA : " + numero},
                           {"Texto", "Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica"},
                           {"AnexaPDF", "1"}});
      exibirLog("Enviando email...", clBlack);
      const std::string resposta = edoc.PostTexto(edoc.ServerURL() + "/ManagerAPIWeb/nfe/email", corpo);
      exibirLog("Recuperando retorno...", clBlack);
      edoc.validaException(resposta);
      exibirLog(Trim(resposta) + "! Nota: " + numero + " ! Destinatário :" + nomeDestinatario, clGreen);
    }
  } catch (const Exception& erro) {
    habilitaBotoesEdoc(true, true);
    exibirLog(erro.what(), clRed);
  }
}

void TF_eDoc::gerenciaExportacao(data::Query& selecao, const std::string& pasta) {
  auto exportar = [&](const TFluxosDocumento& fluxos) {
    if (!fluxos.exportarXml) throw Exception("Exportação de XML de " + fluxos.documento + " não disponível.");
    fluxos.exportarXml(selecao, pasta);
  };
  for (selecao.First(); !selecao.Eof(); selecao.Next()) {
    if (abaMDFeAtiva())
      exportar(fluxosMDFe);
    else if (abaCTeAtiva())
      exportar(fluxosCTe);
    else
      exportarXMLNFe(selecao.FieldByName("CHAVE_ACESSO").AsString(), pasta,
                     selecao.FieldByName("ID_NOTA_FISCAL").AsFloat());
  }
}

void TF_eDoc::exportarXMLNFe(const std::string& chave, const std::string& pasta, double id) {
  try {
    exibirLog("Recuperando XML", clBlack);
    if (abaNFSeAtiva()) {
      const TDadosCancelamentoNota nota = dadosCancelamentoNota(id);
      const std::string emissao =
          nota.data_emissao.IsNullOrEmpty() ? std::string() : DateToStr(nota.data_emissao.AsDouble());
      const std::string numero = nota.numero_documento.AsString();
      const std::string corpo = CorpoCodificado({{"DtInicial", emissao},
                                                 {"DtFinal", emissao},
                                                 {"NInicial", numero},
                                                 {"NFinal", numero},
                                                 {"Tipo", "EMISSAO"},
                                                 {"NomeCidade", Q_Parametros.FieldByName("CIDADE").AsString()},
                                                 {"URL", "1"},
                                                 {"CNPJ", edoc.cnpj()}});
      const std::string endereco = Trim(edoc.PostTexto(edoc.ServerURL() + "/ManagerAPIWeb/nfse/exportaxml", corpo));
      edoc.validaException(endereco);
      // The folder is used as given, the note's number right after it.
      const std::string arquivo = pasta + numero + ".xml";
      edoc.Download(endereco, arquivo);
      GravarArquivo(arquivo, Utf8ToCp1252(LerArquivo(arquivo)));
      return;
    }
    if (chave.empty() || chave.find_first_not_of("0123456789") != std::string::npos)
      throw Exception("Chave de acesso inválida: " + chave);
    const std::string xml = xmlNFe(edoc, chave);
    edoc.validaException(xml);
    GravarArquivo(pasta + "/" + chave + ".xml", xml);
  } catch (const Exception& erro) {
    MessageBox(std::string("Problemas ao exportar XML!\r") + erro.what(), Caption, MB_OK + MB_ICONERROR);
    habilitaBotoesEdoc(true, true);
    throw Exception(std::string("Problemas ao exportar XML!\r") + erro.what());
  }
}

}  // namespace korva::edoc
